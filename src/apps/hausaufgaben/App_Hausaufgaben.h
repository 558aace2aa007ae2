#pragma once

#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"
#include "framework/app/FamilyTableApp.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

class MyModel;
class RClick_HausaufgabenMails;
class VorfallEdit_Hausaufgaben;

// The homework App: a tap on the upper half of a pupil's button records missing homework, on the
// lower half forgotten material (or homework too, unless materials are kept apart). Each tap moves
// the pupil's state of the day one step (ok, forgotten, half, ok again) and recomputes the pupil's
// balance in the course; a balance that reaches the App's threshold becomes a parent e-mail event
// with an entry in the outbox, which the mail tray on the desk shows. A dice picks a pupil.
//
// Everything lives in the main data store: the pupil's one homework element (scope "global") holds
// the events of every course and, per course (attribute "Kurs"), the cached display values.
class App_Hausaufgaben : public FamilyTableApp<App_Hausaufgaben, TableModel_Hausaufgaben>
{
    Q_OBJECT

public:
    App_Hausaufgaben(const QString& appName, const QString& kursName, const QString& roomId,
                     const Stores& stores, QObject* parent);
    ~App_Hausaufgaben() override;

    static const QString Name;

    void clear() override;
    void createAnwendung(QString personId) override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void viewportResize() override;
    bool applyZoom() override;
    void showAppButtons(bool visible) override;

    TableModel_Hausaufgaben* tableModel() const;

    bool isMaterialUnabhaengig() const { return m_material; }
    bool hasHalbeStriche() const { return m_halbeStriche; }
    ButtonItem* mailTrayButton() const { return m_mailTray; }
    ButtonItem* diceButton() const { return m_dice; }
    RClick_HausaufgabenMails* mailPanel() const;
    VorfallEdit_Hausaufgaben* mailEditor() const;
    // Drops the outbox entries that name no unsent e-mail of a pupil in its course (a pupil who
    // left the course, an e-mail sent or deleted elsewhere), so that nothing nags about an empty
    // outbox.
    void cleanOutbox();
    // Whether the course's outbox holds an e-mail that its panel lists: an entry that names an
    // unsent e-mail of a pupil in its course. The mail tray's mark and the start's reminder ask
    // this, so that neither points to an outbox that opens empty.
    static bool hasOutboxMails(const MyModel* model, const QString& kursName);

    // The threshold of the setting "Schwelle": a whole number above 0; 0 (e-mails off) for 0, a
    // negative number, the empty text or anything that is no whole number.
    static int readSchwelle(const QString& text);
    // One decimal, without a trailing ".0": "3", "2.5".
    static QString formatSum(double sum);

public slots:
    void buttonUpClicked(ButtonItem* button) override;
    void buttonDownClicked(ButtonItem* button) override;
    void updateData(QString id = QString()) override;
    void updateMailTray();
    void diceWasClicked(ButtonItem* button);
    // Opens the outbox panel over the desk; an outbox without unsent e-mails opens nothing.
    void trayWasClicked(ButtonItem* button);
    void closeRClickMenu();
    // The outbox panel's edit: the e-mail event in the homework event editor, modal over the desk.
    void openMailEdit(QString id, QString appName, QString bereich, QString vorfallId, bool closeFlag,
                      QStringList data);

protected:
    // The notes column is never shown; the event columns show and hide with the button
    // "Ereignisse". The export adds the row of sums and asks above the column limit only while
    // the event columns are shown.
    int notesColumn() const override;
    int firstBlockColumn() const override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;
    bool exportAsksAboveLimit() const override { return eventColumnsShown(); }
    bool exportSumRow() const override { return true; }

private:
    struct Sums
    {
        double homework = 0;
        double material = 0;
        double mail = 0;
        int mails = 0;
        bool unsignedMail = false;
        // Whether the pupil has an event of the day of each half.
        bool homeworkToday = false;
        bool materialToday = false;
    };

    void tap(ButtonItem* button, const QString& stateKey, const QString& typ);
    void addHomeworkElement(const QString& personId, const QString& firstStateKey);
    bool isLocked(const QString& personId) const;
    void showLockMessage(const QString& personId);
    void createMail(const QString& personId, int schwelle);
    void withdrawMail(const QString& personId);
    void showNegativeBalance(const QString& personId, bool sent);
    Sums sums(const QString& personId) const;
    // Fades the halves whose state of the day counts (homework, material) by the cached states.
    void drawFaded(ButtonItem* button, const QString& personId, bool homework, bool material);
    // Sets a half's state of the day back to "ok" when that half has no event of the day.
    void dropStateWithoutEvent(const QString& personId, const QString& stateKey, bool eventToday);

    QString cached(const QString& personId, const QString& key) const;
    void setCached(const QString& personId, const QString& key, const QString& value);
    QString setting(const QString& key) const;

    enum class Outbox
    {
        Mails, // the entries that name an unsent e-mail of a pupil in its course
        Stale  // the others
    };
    // The course's outbox entries of one kind, (person id, event id) each, in stored order; with
    // atMost, no more than that many.
    static QList<QPair<QString, QString>> outboxEntries(const MyModel* model, const QString& kursName,
                                                        Outbox which, int atMost = -1);

    ButtonItem* makeDeskIcon(const QString& tag, const QString& picture);
    void placeDeskIcons();
    void dropMailPanel();

    bool m_material = false;
    bool m_halbeStriche = false;
    ButtonItem* m_mailTray = nullptr;
    ButtonItem* m_dice = nullptr;
    QPointer<RClick_HausaufgabenMails> m_mailPanel;
    QPointer<VorfallEdit_Hausaufgaben> m_mailEdit;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
