#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class AbstractRClickMenu;

// The main window's side of the right-click panels: at most one is open. An empty panel is
// discarded at once; an open one is closed on its own close signal and disposed of through the
// event loop, because that signal may come from a click on the panel's own button or from inside
// its closeEvent.
class RClickMenuHost : public QObject
{
    Q_OBJECT

public:
    explicit RClickMenuHost(QObject* parent = nullptr);
    ~RClickMenuHost() override;

    // Takes the panel over. False, the panel hidden and deleted later, when it has no rows; else it is
    // titled and wired.
    // A panel still open is closed first.
    bool open(AbstractRClickMenu* panel, const QString& title);
    AbstractRClickMenu* panel() const { return m_panel; }
    bool isOpen() const { return !m_panel.isNull(); }

public slots:
    void closeRClickMenu();

signals:
    void vorfallZuBearbeiten(QString id, QString appName, QString bereich, QString vorfallId, bool closeFlag,
                             QStringList data);
    // The panel has gone: the pupils' buttons want their data drawn again.
    void rClickMenuClosed();

private:
    QPointer<AbstractRClickMenu> m_panel;
};
