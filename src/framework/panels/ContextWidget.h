#pragma once

#include "framework/Stores.h"

#include <QString>
#include <QWidget>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QCloseEvent;
class QResizeEvent;
class QTimer;

// The base of the per-person context panels: everything one App knows about one person. A
// ContextDialog hosts one panel at a time. The owner is the desk scene; sizes are computed and
// message boxes anchored through it.
class ContextWidget : public QWidget
{
    Q_OBJECT

public:
    ContextWidget(const QString& appName, const QString& appType, const QString& id, const QString& kurs,
                  const Stores& stores, QWidget* parent = nullptr);
    ~ContextWidget() override;

    QString getAppName() const { return m_appName; }
    QString getAppType() const { return m_appType; }
    QString getId() const { return m_id; }
    QString getKurs() const { return m_kurs; }
    MyModel* model() const { return m_model; }
    MyPrefModel* prefs() const { return m_prefs; }

    // The delay after the last resize before the panel redraws: a window dragged to a new size
    // rebuilds the panel once, not on every step.
    static constexpr int ResizeRedrawDelayMs = 40;
    bool redrawPending() const;

    // Input held by the panel that has not reached the store.
    virtual bool hasUnsavedData();

    // The title of the window that shows the panel: the App and the person shown; the App followed
    // by " - Kontextmenü" while the panel shows no person.
    QString contextTitle() const;

    // Asks whether unsaved input may be dropped; true when there is none or the answer is Yes.
    static bool mayDiscard(MyModel* model, MyPrefModel* prefs, QObject* owner, const QString& title,
                           const QString& text);

public slots:
    // Reloads the panel's data from the store.
    virtual void dataNeedsUpdate();
    virtual void draw(bool firstTime) = 0;
    void draw() { draw(false); }

signals:
    void vorfallZuBearbeiten(QString id, QString appName, QString bereich, QString vorfallId,
                             bool closeSender);
    void vorfallNeuErstellen(QString id, QString appName, QString bereich, bool closeSender);
    void showKursPlease();
    void changeContextWidgetTo(QString appName);
    void editAppsSignal(QString appName, QString kurs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Asks whether unsaved input may go and keeps the panel otherwise. The hosting window closes
    // only through it, so a panel's own override ends in this one.
    void closeEvent(QCloseEvent* event) override;
    // Titles the panel's window after the person shown, by name; without a name, after the App.
    void titleByPerson(const QString& name);

    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefs;
    QObject* m_owner;
    QString m_id;
    QString m_kurs;
    QString m_appName;
    QString m_appType;

private:
    QTimer* m_resizeRedraw;
    // The title naming the person shown; empty while the panel shows none.
    QString m_contextTitle;
};
