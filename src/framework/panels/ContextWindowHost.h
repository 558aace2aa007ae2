#pragma once

#include "framework/Stores.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ContextDialog;
class ContextWidget;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;

// The main window's side of the context windows: opens the window for a person, builds its panels
// through the factory the main window supplies (which knows the Apps' panel classes), wires panel
// and window, switches panels on request and reports the window's end. The main window connects
// the requests below to its own slots and refreshes the desk on contextClosed.
class ContextWindowHost : public QObject
{
    Q_OBJECT

public:
    // A new panel of the kind (for "Spezialtyp" the App's name), or null when the kind has none.
    using PanelFactory = std::function<ContextWidget*(const QString& appName, const QString& appType,
                                                      const QString& id, const QString& kurs)>;

    ContextWindowHost(const Stores& stores, PanelFactory factory, QObject* parent = nullptr);
    ~ContextWindowHost() override;

    // "[current]" as first App stands for this one.
    void setCurrentApp(const QString& appName) { m_currentApp = appName; }
    void setCurrentKurs(const QString& kurs) { m_currentKurs = kurs; }

    ContextDialog* window() const { return m_window; }
    bool isOpen() const { return !m_window.isNull(); }

    // A panel of the factory with its requests passed on as the host's signals.
    ContextWidget* getContextWidget(const QString& appName, const QString& appType, const QString& id,
                                    const QString& kurs);
    void connectContext(ContextWidget* widget);

public slots:
    // Opens the window with firstApp's panel of the person in the current course; nothing (null)
    // when that App has no panel. The window deletes itself on close.
    ContextDialog* openContext(const QString& id, const QString& firstApp);
    void changeContextWidget(const QString& appName, const QString& appType, const QString& id,
                             const QString& kurs);
    void contextIsBeingClosed();

signals:
    void vorfallZuBearbeiten(QString id, QString appName, QString bereich, QString vorfallId,
                             bool closeSender);
    void vorfallNeuErstellen(QString id, QString appName, QString bereich, bool closeSender);
    void showKursPlease();
    void editAppsSignal(QString appName, QString kurs);
    // The window is closing: the desk buttons and the App's table want refreshing.
    void contextClosed();

private:
    Stores m_stores;
    PanelFactory m_factory;
    QString m_currentApp;
    QString m_currentKurs;
    QPointer<ContextDialog> m_window;
};
