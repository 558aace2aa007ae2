#pragma once

#include "framework/Stores.h"
#include "model/VorfallRef.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

class AppTabelle;
class ButtonItem;
class HelperButton;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class NotizButton;
class QGraphicsItem;
class QGraphicsScene;

// The base of every App. The main window makes one App at a time and drives it through the
// virtual operations below; the App reaches the data only through the stores and the main window
// only through signals. The base owns the App's four desk buttons (previous and next App, help
// and note), the maps between pupil buttons and person ids and the geometry of the table toolbar.
class AbstractApp : public QObject
{
    Q_OBJECT

public:
    AbstractApp(const QString& appName, const QString& kursName, const QString& roomId, const Stores& stores,
                QObject* parent);
    ~AbstractApp() override;

    void setAppName(const QString& appName) { m_appName = appName; }
    QString getAppName() const { return m_appName; }
    void setKursName(const QString& kursName) { m_kursName = kursName; }
    QString getKursName() const { return m_kursName; }
    QString getRoomId() const { return m_roomId; }
    // The room builder stays while the room changes: its requests (arrows, ends) name the room shown.
    void setRoomId(const QString& roomId) { m_roomId = roomId; }
    void setPersonButtonHashes(const QHash<ButtonItem*, QString>& buttonToId,
                               const QHash<QString, ButtonItem*>& idToButton);
    static QString getCurrentDateString();
    static QString getCurrentTimeString();
    // The sum of two decimal integers (no number counts 0), written out in full.
    static QString sumAsString(const QString& a, const QString& b);

    // The person's event of the day in this App and course: of the events dated today the latest
    // by time; empty when there is none. Events of other days, later ones included, never count.
    // With a key, only events whose field key holds value count (an App keeping several kinds).
    QHash<QString, QString> getVorfallOfTheDay(const QString& personId, const QString& key = QString(),
                                               const QString& value = QString()) const;
    // The same rule over events seen one by one where the store keeps them (MyModel::forEachVorfall),
    // for a road that also sums the pupil's events: only the event found is copied.
    class VorfallOfTheDayPick
    {
    public:
        explicit VorfallOfTheDayPick(const QString& key = QString(), const QString& value = QString());
        void see(const VorfallRef& event);
        bool found() const { return !m_found.isNull(); }
        // Empty when no event of the day was seen.
        QHash<QString, QString> fields() const;

    private:
        QString m_today;
        QString m_key;
        QString m_value;
        QDomElement m_found;
        QString m_time;
    };
    // The id of the event of the day, created when there is none (today's date, the time now, the
    // course and the fields given), after createAnwendung when the person has no element of this
    // App yet; empty when it could not be created. *created tells whether it is new. With a
    // matchKey, the event of the day is the one whose field matchKey holds fields[matchKey].
    QString ensureVorfallOfTheDay(const QString& personId, const QHash<QString, QString>& fields = {},
                                  bool* created = nullptr, const QString& matchKey = QString());

    int getButtonSize(bool force);
    int getButtonBarY(bool force);
    QPointF getTableButtonPos(int i);

    // "(n.v.)" stands for no such App.
    void setLinksButtonApp(const QString& appName);
    void setRechtsButtonApp(const QString& appName);
    void placeHelperButton();

    // Ends the App: clears it and hands it to deleteLater(), so that the signal that led here
    // (an arrow's click, a note button's drop) finishes before anything of the App is deleted.
    void retire();

    // The four desk buttons, for the Apps and their tests.
    ButtonItem* linksButton() const { return m_linksButton; }
    ButtonItem* rechtsButton() const { return m_rechtsButton; }
    HelperButton* helperButton() const { return m_helperButton; }
    NotizButton* notizButton() const { return m_notizButton; }
    bool clicksBlocked() const { return m_clicksBlocked; }

public slots:
    void nextApp();
    void previousApp();
    void changeApp(QString appName);
    void kursChangeSlot(QString kursName);
    void roomChangeSlot(QString kursName);
    void personChangeSlot(QString personName);
    void editAppsSlot();
    void editKurseSlot();
    void editRoomsSlot();
    void editPersonsSlot();

    virtual void buttonClicked(ButtonItem* button);
    virtual void buttonUpClicked(ButtonItem* button);
    virtual void buttonDownClicked(ButtonItem* button);
    virtual void buttonNameClicked(ButtonItem* button);
    virtual void buttonDoubleClicked(ButtonItem* button);
    virtual void buttonWasMoved(ButtonItem* button, bool shiftPressed = false);
    virtual void buttonHoverEnter(ButtonItem* button);
    virtual void buttonHoverMove(ButtonItem* button);
    virtual void buttonHoverLeave(ButtonItem* button);
    virtual void sceneWasClicked(QPointF pos);
    virtual void sceneWasRightClicked(QPointF pos);
    virtual void updateData(QString id = QString());
    virtual void updateTabelle();
    virtual void tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight);
    virtual void enableClicks();

    void linksButtonNormal(ButtonItem* button);
    void rechtsButtonNormal(ButtonItem* button);
    void propagateHelp(QString objekt, QString zusatzInfo, QRectF rect);
    void notizButtonDropped(QString objekt, QString zusatzInfo, QRectF rect, QGraphicsItem* item);

public:
    // Every App removes its own desk items and then calls this base part.
    virtual void clear();
    virtual void createAnwendung(QString personId);
    virtual void updateButtonData(ButtonItem* button, QString personId) = 0;
    // Every App places its own items and then calls this base part.
    virtual void viewportResize();
    // The zoom factor changed: the App's desk items take their sizes for it in place, keeping what
    // they show (events, tables, editors), and viewportResize places them. False when the App
    // cannot, and then has changed nothing: the main window builds it anew. The base knows nothing
    // of an App's own items and cannot; the base of the pupils' Apps can (AbstractTableApp).
    virtual bool applyZoom();
    virtual void showAppButtons(bool visible);
    virtual bool showsPersons() = 0;
    virtual bool showsRoom() = 0;
    virtual void showTabelle();
    virtual void hideTabelle();
    virtual QString getDisplayState() = 0;
    virtual void setClicksBlocked(bool blocked);
    virtual QStringList getDisplayStates() = 0;

signals:
    void ends(QString successor, QString roomId, QString kursName);
    void kursChangeSignal(QString kursName);
    void roomChangeSignal(QString roomId);
    void personChangeSignal(QString personName);
    void editAppsSignal();
    void editKurseSignal();
    void editRoomsSignal();
    void editPersonsSignal();
    void helpNeeded(QString objekt, QString zusatzInfo, QString appName, QRectF rect);
    void notizPersonNeeded(QString id);
    void notizKursNeeded(QString kursName);
    void displayStateSignal(QString displayState);
    void kursListUpdateNeeded();
    void reDrawNecessary();
    void tabelleEditedSignal(QString id, QString dataRole, QString data, QModelIndex& index);
    void openContext(QString id);

protected:
    // A marks pad over a pupil's button: the values row by row, the empty value shows the pupil's
    // photo, the cancel value and the highlighted value stand in the accent colour.
    struct MarksPad
    {
        int rows = 0;
        int columns = 0;
        QStringList values;
        QString cancelValue;
        QString highlighted; // empty: none
        QString accentColour;
        QString anlass;
        bool anlassVisible = true;
    };
    // Opens the pad centred over the button; it goes by itself after its one answer, and with the
    // App. done gets the person's id, the value chosen (empty for none) and the occasion.
    // The grades pad, 5 rows of 4: "X", the grades 1- to 5+ with "NB", "T!" and "6" at the row ends,
    // and the photo.
    static const QStringList& gradePadValues();
    using MarksPadDone = std::function<void(const QString& id, const QString& value, const QString& anlass)>;
    void openMarksPad(ButtonItem* button, const MarksPad& pad, MarksPadDone done);

    Stores stores() const { return {m_model, m_roomModel, m_schedModel, m_prefModel, m_scene}; }
    // The edge of the icons on the desk (help, note, an App's own desk buttons) and of the arrows,
    // at the zoom factor in force.
    double pultIconEdge() const;
    double arrowEdge() const;
    // The base's four desk buttons at the sizes of the zoom factor in force; the sizes derived from
    // it (getButtonSize, getButtonBarY) are computed anew.
    void resizeDeskButtons();

    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefModel;
    QGraphicsScene* m_scene;
    QObject* m_parent;
    QString m_appName;
    ButtonItem* m_linksButton = nullptr;
    ButtonItem* m_rechtsButton = nullptr;
    HelperButton* m_helperButton = nullptr;
    NotizButton* m_notizButton = nullptr;
    QString m_kursName;
    QString m_roomId;
    QHash<ButtonItem*, QString> m_buttonToId;
    QHash<QString, ButtonItem*> m_idToButton;
    QList<ButtonItem*> m_tableButtons;
    int m_buttonBarY = 0;
    int m_buttonSize = 0;
    bool m_clicksBlocked = false;
    AppTabelle* m_tabelle = nullptr;

private:
    ButtonItem* makeArrowButton(const QString& tag, const QString& picture, const QString& caption);
    void setArrowApp(ButtonItem* button, const QString& appName);
    void placeAtSlot(HelperButton* button, int slot);
    bool m_cleared = false;
};
