#pragma once

#include "apps/anwesenheit/TableModel_Anwesenheit.h"
#include "framework/app/FamilyTableApp.h"

#include <QHash>
#include <QPointer>
#include <QTime>

class VorfallEdit_EinzelDoppel;

// The attendance App: a tap on a pupil walks today's event of the pupil in the course through
// "anwesend", "abwesend", "verspätet", "schulisch abwesend" and "schulisch verspätet". The lesson
// begin and whether it is a double lesson come from a lesson set by hand, the timetable, or the
// teacher's answer in the lesson editor; they give the minutes of lateness and the missed hours.
// The pupils' buttons are drawn from figures cached in the store, recomputed only on a change.
// The display "Tabelle" shows the course's sums and events; of its cells only the names are
// written back.
class App_Anwesenheit : public FamilyTableApp<App_Anwesenheit, TableModel_Anwesenheit>
{
    Q_OBJECT

public:
    App_Anwesenheit(const QString& appName, const QString& kursName, const QString& roomId,
                    const Stores& stores, QObject* parent);
    ~App_Anwesenheit() override;

    void clear() override;
    void createAnwendung(QString personId) override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void viewportResize() override;
    bool applyZoom() override;
    void showAppButtons(bool visible) override;
    // The table with the event columns while they are shown, the notes column while it is shown,
    // a row of sums under it.
    void xlsExport() override;

    ButtonItem* einzelDoppelButton() const { return m_einzelDoppelButton; }
    QTime stundenBeginn() const { return m_beginn; }
    bool isDoppelstunde() const { return m_doppelstunde; }
    // The lesson editor the App opened by itself at start; null once it is gone.
    VorfallEdit_EinzelDoppel* einzelDoppelEdit() const { return m_einzelDoppelEdit.data(); }
    bool hasEinzelDoppelVorfallEdit() const { return m_hasEinzelDoppelVorfallEdit; }

    // The missed hours of a tap: 1 or 2 (double lesson), or asked on the number pad when the
    // course says "FehlstundenAutomatisch" "nein"; empty when the pad was left without a number.
    QString getStundenzahl(const QString& vorschlag);
    // Whole minutes since the lesson begin; 0, after a warning, for a tap before the begin.
    QString getVerspaetung();

public slots:
    void buttonClicked(ButtonItem* button) override;
    void buttonDownClicked(ButtonItem* button) override;
    void toggleEinzelDoppel(ButtonItem* dummy);
    void updateData(QString id = QString()) override;
    void updateEinzelDoppelButton(QTime beginn, bool doppelstunde);
    void setHasEinzelDoppelVorfallEditToFalse();

protected:
    int notesColumn() const override;
    int firstBlockColumn() const override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;

private:
    void createEinzelDoppelButton();
    void placeEinzelDoppelButton();
    void findStunde();
    bool loadManuelleStunde();
    void showBeginn();
    QString personValue(const QString& personId, const QString& key) const;
    void setPersonValue(const QString& personId, const QString& key, const QString& value);
    VorfallEdit_EinzelDoppel* openEinzelDoppelEdit(const QTime& beginn, bool doppelstunde);
    void closeLessonEditors();

    ButtonItem* m_einzelDoppelButton = nullptr;
    QTime m_beginn;
    bool m_doppelstunde = false;
    QPointer<VorfallEdit_EinzelDoppel> m_einzelDoppelEdit;
    // The lesson editor a tap on the lesson button opened; one at a time, closed with the App.
    QPointer<VorfallEdit_EinzelDoppel> m_tapEdit;
    bool m_hasEinzelDoppelVorfallEdit = false;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
