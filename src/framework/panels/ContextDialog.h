#pragma once

#include "framework/Stores.h"

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class ContextWidget;
class FlickCharm;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QCloseEvent;
class QComboBox;
class QPushButton;
class QVBoxLayout;

// The window that hosts one context panel at a time. Its combo lists the course's Apps that have
// a context panel; choosing another one asks (changeCurrentWidget) for that App's panel of the same
// person and course, which arrives through setWidget.
class ContextDialog : public QDialog
{
    Q_OBJECT

public:
    // The App kinds that have a context panel.
    static const QStringList ContextKinds;
    // The window's size for a desk scene of that size and a letter "X" of that width.
    static QSize sizeFor(const QSizeF& sceneSize, int xWidth);
    // The names of the Apps, in the map's order, whose kind (or, for "Spezialtyp", name) has a panel.
    static QStringList contextAppNames(const QMap<QString, QString>& appTypes);

    ContextDialog(const QString& title, const Stores& stores, QWidget* parent, Qt::WindowFlags flags);
    ~ContextDialog() override;

    ContextWidget* currentWidget() const { return m_panel; }
    QComboBox* appCombo() const { return m_combo; }
    QPushButton* closeButton() const { return m_closeButton; }
    QString getId() const;
    QString getKurs() const;
    QString getAppName() const;
    QString getAppType() const;
    bool hasUnsavedData() const;

public slots:
    // Takes the panel over and shows it in place of the old one. When the user keeps the old
    // panel's unsaved input, the offered panel is disposed of and the combo names the shown App
    // again; the result is then false. A null panel changes nothing.
    bool setWidget(ContextWidget* newWidget);
    void contextComboChanged(const QString& appName);
    void rewriteCurrentWidget();
    void fillCombo();
    void dataNeedsUpdate();
    void closeButtonClicked();
    // Escape: the window closes as by its close button, asking about unsaved input.
    void reject() override;

signals:
    void changeCurrentWidget(QString appName, QString appType, QString id, QString kurs);
    void isBeingClosed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_width = -1;
    int m_height = -1;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefs;
    QObject* m_owner;
    QPointer<ContextWidget> m_panel;
    QVBoxLayout* m_contentLayout = nullptr;
    QComboBox* m_combo = nullptr;
    QPushButton* m_closeButton = nullptr;
    QWidget* m_topBar = nullptr;
    FlickCharm* m_flickCharm = nullptr;
};
