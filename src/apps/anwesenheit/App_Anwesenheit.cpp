/*
 * Runs the attendance of a course on the desk. A tap on a pupil's button moves today's event one
 * step on: present, absent, late, absent for school reasons, late for school reasons, present
 * again. The tap changes the event, then updateData sums the events, derives the state of the day
 * and stores both as values of the person; the next tap starts from that stored state. A separate
 * button holds the start and length of the lesson, which give the minutes late and the automatic
 * hours. The table's delegates and its export are set up here too.
 */
#include "apps/anwesenheit/App_Anwesenheit.h"

#include "apps/anwesenheit/AnwesenheitSummen.h"
#include "apps/anwesenheit/TableModel_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "desk/ButtonItem.h"
#include "framework/app/PultSlotButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/AktuelleStunde.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/ZahlWahlfeld.h"

#include <QGraphicsScene>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace {

// The store knows the attendance App by this name whatever the App is called on the desk.
const QString App = QStringLiteral("Anwesenheit");
// Keys and values as they stand in the store, umlauts included. They are compared exactly, so a
// changed text would no longer match the entries already saved.
const QString Kurs = QStringLiteral("Kurs");
const QString Stand = QStringLiteral("Stand");
const QString Zustand = QStringLiteral("Zustand");
const QString Typ = QStringLiteral("Typ");
const QString Zaehlbar = QStringLiteral("Zählbar");
const QString Stundenzahl = QStringLiteral("Stundenzahl");
const QString Verspaetung = QStringLiteral("Verspätung");
const QString Entschuldigt = QStringLiteral("Entschuldigt");
const QString Uhrzeit = QStringLiteral("Uhrzeit");
const QString Fehlstunden = QStringLiteral("Fehlstunden");
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");

// The states kept under "Zustand". lookOf produces them and buttonClicked chooses its branch by
// them, so both must use the same texts.
const QString Anwesend = QStringLiteral("anwesend");
const QString Abwesend = QStringLiteral("abwesend");
const QString Verspaetet = QStringLiteral("verspätet");
const QString SchulischAbwesend = QStringLiteral("schulisch abwesend");
const QString SchulischVerspaetet = QStringLiteral("schulisch verspätet");

const QString Crossed = QStringLiteral("crossedoutsingle.png");
const QString UhrRot = QStringLiteral("uhrrot.png");
const QString UhrGruen = QStringLiteral("uhrgruen.png");
const QString Yellow = QStringLiteral("yellow");
const QString Red = QStringLiteral("red");
const QString White = QStringLiteral("white");

// A sum of 0 becomes an empty text, which leaves that corner of the button blank.
QString figure(int value)
{
    return value == 0 ? QString() : QString::number(value);
}

// The same for the stored sums, which are already texts; a value never stored is empty and stays
// so.
QString zeroEmpty(const QString& text)
{
    return text == QLatin1String("0") ? QString() : text;
}

// The state of the day and its look, by the type of the day's event and whether it counts.
struct DayLook
{
    QString zustand = Anwesend;
    // Whether the pupil's button is faded; of the looks in lookOf, the counted absence alone sets
    // it.
    bool schatten = false;
    QString overlay;
    QString icon;
};

DayLook lookOf(const QHash<QString, QString>& event)
{
    // An event whose type is still empty matches no branch and keeps the defaults, so it reads as
    // "anwesend". Hours and minutes play no part: an absence without a number still gives
    // "abwesend", which buttonClicked relies on.
    DayLook look;
    const QString typ = event.value(Typ);
    const QString zaehlbar = event.value(Zaehlbar);
    if (typ == Fehlstunden && zaehlbar == Ja)
        look = {Abwesend, true, Crossed, QString()};
    else if (typ == Fehlstunden && zaehlbar == Nein)
        look = {SchulischAbwesend, false, Crossed, QString()};
    else if (typ == Verspaetung && zaehlbar == Ja)
        look = {Verspaetet, false, QString(), UhrRot};
    else if (typ == Verspaetung && zaehlbar == Nein)
        look = {SchulischVerspaetet, false, QString(), UhrGruen};
    return look;
}

} // namespace

const TableAppFamily App_Anwesenheit::family{QStringLiteral("Spezialtyp"), QStringLiteral("tabelleAnwesenheit")};

App_Anwesenheit::App_Anwesenheit(const QString& appName, const QString& kursName, const QString& roomId,
                                 const Stores& stores, QObject* parent)
    : FamilyTableApp(appName, kursName, roomId, stores, parent)
{
    // The button has to exist before findStunde, which may write the lesson found onto it.
    // showBeginn then labels the button also when no lesson was found and an editor is still
    // waiting for the answer.
    createEinzelDoppelButton();
    findStunde();
    showBeginn();
}

App_Anwesenheit::~App_Anwesenheit()
{
    // An App deleted without clear() leaves no modal lesson editor behind either.
    closeLessonEditors();
}

void App_Anwesenheit::closeLessonEditors()
{
    // They delete themselves once closed.
    for (VorfallEdit_EinzelDoppel* edit : {m_einzelDoppelEdit.data(), m_tapEdit.data()})
        if (edit)
            edit->close();
}

// --- the lesson ------------------------------------------------------------------------------

void App_Anwesenheit::createEinzelDoppelButton()
{
    m_einzelDoppelButton = new ButtonItem(pultIconEdge(), m_model, nullptr, m_scene);
    m_einzelDoppelButton->setZValue(PultSlotButton::StackingValue);
    m_einzelDoppelButton->setData(0, QStringLiteral("EinzelDoppelButton"));
    m_einzelDoppelButton->setBackground(QString(), QString(), false);
    // The picture of a single lesson is the starting point; updateEinzelDoppelButton replaces it
    // as soon as the lesson is known.
    m_einzelDoppelButton->setPhoto(QStringLiteral("einzelstunde.png"), m_model->getIconsPath(), false);
    m_einzelDoppelButton->setMovable(false);
    m_einzelDoppelButton->setClickOnly();
    m_scene->addItem(m_einzelDoppelButton);
    placeEinzelDoppelButton();
    connect(m_einzelDoppelButton, &ButtonItem::buttonClicked, this, &App_Anwesenheit::toggleEinzelDoppel,
            Qt::UniqueConnection);
}

void App_Anwesenheit::placeEinzelDoppelButton()
{
    PultSlotButton::place(m_einzelDoppelButton, m_model, 1);
}

void App_Anwesenheit::findStunde()
{
    // What the teacher entered by hand goes before the timetable for as long as it holds; the
    // timetable is asked only after that.
    if (loadManuelleStunde())
        return;
    const AktuelleStunde stunde(m_schedModel, m_prefModel, Clock::now());
    if (stunde.isGefunden()) {
        updateEinzelDoppelButton(stunde.getBeginn(), stunde.isDoppelstunde());
        return;
    }
    // Before the lesson, just after it or outside the timetable: the teacher says which lesson runs.
    m_einzelDoppelEdit = openEinzelDoppelEdit(stunde.getBeginn(), stunde.isDoppelstunde());
    // The flag stays set until the editor is destroyed, which follows its closing, whatever the
    // teacher answered.
    m_hasEinzelDoppelVorfallEdit = true;
    connect(m_einzelDoppelEdit, &QObject::destroyed, this,
            &App_Anwesenheit::setHasEinzelDoppelVorfallEditToFalse, Qt::UniqueConnection);
}

VorfallEdit_EinzelDoppel* App_Anwesenheit::openEinzelDoppelEdit(const QTime& beginn, bool doppelstunde)
{
    // The call does not wait for the answer: show() returns at once and the lesson arrives later
    // through updateStundenStatus. Until then the start and length known so far stay in force.
    auto* edit = new VorfallEdit_EinzelDoppel(QString(), m_appName, m_kursName, QString(), stores(), beginn,
                                              doppelstunde);
    connect(edit, &VorfallEdit_EinzelDoppel::updateStundenStatus, this,
            &App_Anwesenheit::updateEinzelDoppelButton, Qt::UniqueConnection);
    edit->setModal(true);
    edit->show();
    return edit;
}

bool App_Anwesenheit::loadManuelleStunde()
{
    // A lesson entered by hand is kept as three values of the App in this course: when it was set,
    // its start and its type. If one is missing or unreadable, the result is false and the current
    // lesson stays untouched.
    const QString stand = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("ManuellStand"));
    if (stand.isEmpty())
        return false;
    // The first eight characters hold the date; an entry from an earlier day has run out.
    const QDate day = MySchedModel::stringToDate(stand.left(8));
    if (!day.isValid() || day < Clock::today())
        return false;
    const QString beginnText =
        m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("ManuellBeginn"));
    const QString typ = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("ManuellTyp"));
    if (beginnText.isEmpty() || typ.isEmpty())
        return false;
    const QTime beginn = MySchedModel::stringToTime(beginnText);
    if (!beginn.isValid())
        return false;
    // The length in seconds is taken from the first lesson of the timetable and used for whichever
    // lesson was entered. Without a timetable or readable times it stays 0, and the entry then
    // holds only until its own start.
    int length = 0;
    if (m_schedModel) {
        const QTime von =
            MySchedModel::stringToTime(m_schedModel->getStundeValue(1, QStringLiteral("Beginn")));
        const QTime bis = MySchedModel::stringToTime(m_schedModel->getStundeValue(1, QStringLiteral("Ende")));
        if (von.isValid() && bis.isValid())
            length = von.secsTo(bis);
    }
    const bool doppel = typ == QLatin1String("Doppelstunde");
    // With a first lesson from 08:00 to 08:45 the length is 2700 seconds, so a double lesson
    // entered for 10:00 ends at 11:30; a break in between is not added. From 11:30 on the entry no
    // longer holds and findStunde turns to the timetable.
    const QDateTime ende = QDateTime(Clock::today(), beginn).addSecs(qint64(length) * (doppel ? 2 : 1));
    if (!(Clock::now() < ende))
        return false;
    updateEinzelDoppelButton(beginn, doppel);
    return true;
}

void App_Anwesenheit::showBeginn()
{
    const QString text = m_beginn.isNull() ? QStringLiteral("Beginn: ")
                                           : QStringLiteral("Beginn: ") +
                                                 MySchedModel::formatTime(m_beginn, QStringLiteral("hh:mm"));
    // The rich text of the button knows no "rgb(...)" colours.
    m_einzelDoppelButton->setTopText(text, MyModel::colorToHex(m_model->color1), true);
    m_einzelDoppelButton->centerTopText();
    // With its line the button may have to stand higher on the desk.
    placeEinzelDoppelButton();
}

void App_Anwesenheit::updateEinzelDoppelButton(QTime beginn, bool doppelstunde)
{
    // Both values are stored before the button is drawn, because showBeginn reads the start from
    // the member. getStundenzahl and getVerspaetung use them from the next tap on; events already
    // written keep their figures.
    m_beginn = beginn;
    m_doppelstunde = doppelstunde;
    m_einzelDoppelButton->setPhoto(doppelstunde ? QStringLiteral("doppelstunde.png")
                                                : QStringLiteral("einzelstunde.png"),
                                   m_model->getIconsPath(), false);
    showBeginn();
}

void App_Anwesenheit::toggleEinzelDoppel(ButtonItem*)
{
    if (m_clicksBlocked)
        return;
    m_einzelDoppelButton->setZValue(5);
    // A second tap while an editor is open brings that one forward: one Ok ends the question.
    for (VorfallEdit_EinzelDoppel* open : {m_einzelDoppelEdit.data(), m_tapEdit.data()}) {
        // The pointer alone does not tell whether an editor is still on the screen, so its
        // visibility is asked too.
        if (open && open->isVisible()) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    m_tapEdit = openEinzelDoppelEdit(m_beginn, m_doppelstunde);
}

void App_Anwesenheit::setHasEinzelDoppelVorfallEditToFalse()
{
    m_hasEinzelDoppelVorfallEdit = false;
}

QString App_Anwesenheit::getStundenzahl(const QString& vorschlag)
{
    // Only the setting "nein" leads to the question; a course without the setting gets its hours
    // from the length of the lesson.
    if (m_model->getMetaKursValue(m_kursName, QStringLiteral("FehlstundenAutomatisch")) != Nein)
        return m_doppelstunde ? QStringLiteral("2") : QStringLiteral("1");
    // The question gets its own copy, so the caller's proposal stays as it was. The answer can be
    // empty, which buttonClicked takes as no absence when the pupil was present.
    QString proposal = vorschlag;
    return ZahlWahlfeld::ask(m_model, m_scene, QStringLiteral("Stundenzahl:"), 0, 12, proposal, true, true);
}

QString App_Anwesenheit::getVerspaetung()
{
    if (m_beginn.isNull())
        return QStringLiteral("0");
    // Whole minutes, cut toward zero: with a start at 08:00, 08:07:40 gives 460 / 60 = 7. A tap 30
    // seconds early gives 0 without a warning, one 90 seconds early gives -1 and the message.
    const int minutes = m_beginn.secsTo(Clock::currentTime()) / 60;
    if (minutes < 0) {
        MyMessageBox::message(
            m_model, m_prefModel, m_scene, nullptr, QStringLiteral("Warnung"),
            QStringLiteral("Eine Verspätung von ") + QString::number(minutes) +
                QStringLiteral(" Minuten macht keinen Sinn.\n\nEs werden 0 Minuten gespeichert."));
        return QStringLiteral("0");
    }
    return QString::number(minutes);
}

// --- the click cycle -------------------------------------------------------------------------

QString App_Anwesenheit::personValue(const QString& personId, const QString& key) const
{
    // Same App name, course and keys as in setPersonValue, so what one writes the other finds.
    return m_model->getAppValue(personId, App, m_kursName, key, Kurs, m_kursName);
}

void App_Anwesenheit::setPersonValue(const QString& personId, const QString& key, const QString& value)
{
    // The button's cache, computed from the events: drawing it is no change of the data.
    MyModel::UnmarkedWrites cache(m_model);
    m_model->setAppValue(personId, App, m_kursName, key, value, Kurs, m_kursName);
}

void App_Anwesenheit::createAnwendung(QString personId)
{
    m_model->addAppToPerson(personId, App, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
}

// Pressing the button changes nothing; the state moves on in buttonClicked.
void App_Anwesenheit::buttonDownClicked(ButtonItem*) {}

void App_Anwesenheit::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked)
        return;
    // A button that stands for no pupil gives an empty id and is passed over.
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QString today = getCurrentDateString();
    // The first tap in this course creates the pupil's element, which has to be there before
    // values can be written to it.
    if (!m_model->hasPersonApp(id, App, m_kursName)) {
        createAnwendung(id);
        setPersonValue(id, Stand, today);
        setPersonValue(id, Zustand, Anwesend);
    } else {
        setPersonValue(id, Stand, today);
    }

    // Today's event of the course; a new day or course starts a new one.
    bool created = false;
    // The fields given here are for a new event. Its type is empty, so until a branch below sets
    // one it counts in no sum and reads as "anwesend".
    const QString vorfallId = ensureVorfallOfTheDay(id,
                                                    {{Stundenzahl, QStringLiteral("0")},
                                                     {Verspaetung, QStringLiteral("0")},
                                                     {Entschuldigt, Nein},
                                                     {QStringLiteral("Grund"), QString()},
                                                     {Zaehlbar, Ja},
                                                     {Typ, QString()}},
                                                    &created);
    if (vorfallId.isEmpty())
        return;
    // A new event starts the cycle afresh. Without this, a pupil stored as "abwesend" from an
    // earlier day would become late at today's first tap instead of absent.
    if (created)
        setPersonValue(id, Zustand, Anwesend);
    else
        m_model->setVorfallValue(id, App, m_kursName, vorfallId, Uhrzeit, getCurrentTimeString());
    const auto write = [&](const QString& key, const QString& value) {
        m_model->setVorfallValue(id, App, m_kursName, vorfallId, key, value);
    };

    // Read after the reset above, so the branch follows today's state.
    const QString zustand = personValue(id, Zustand);
    const QString name = m_model->getName(id);
    if (zustand == SchulischVerspaetet) {
        const int answer = MyMessageBox::choose(
            MyMessageBox::NoIcon, m_model, m_prefModel, m_scene, nullptr, name,
            QStringLiteral("Dieser Vorgang löscht die 'schulische Verspätung' und stellt die Person "
                           "zurück auf 'anwesend'."),
            {{QStringLiteral("Anwesend"), QMessageBox::AcceptRole},
             {QStringLiteral("Schulisch verspätet"), QMessageBox::RejectRole}});
        // With the event gone, updateData finds none for today and puts the button back to
        // "anwesend". Another answer leaves the event as it is.
        if (answer == 0)
            m_model->deleteVorfall(id, App, m_kursName, vorfallId);
    } else if (zustand == Anwesend) {
        const QString hours = getStundenzahl(QString());
        write(Stundenzahl, hours);
        write(Typ, Fehlstunden);
        write(Entschuldigt, Nein);
        write(Zaehlbar, Ja);
        // This can happen only when the teacher is asked for the hours.
        if (hours.isEmpty()) {
            // Left without a number: the pupil was late rather than absent.
            updateData(id);
            // updateData has just derived "abwesend" from the type and "Zählbar" alone, so the
            // second call takes the branch below and records lateness. That branch does not call
            // again, and the inner call has already refreshed the button, hence the return.
            if (personValue(id, Zustand) == Abwesend)
                buttonClicked(button);
            return;
        }
    } else if (zustand == Abwesend) {
        // The hours stay in the event although it is now a lateness: the sums ignore them for this
        // type, and the next tap offers them again as the proposal. "Zählbar" is not touched, so
        // the lateness keeps counting.
        write(Typ, Verspaetung);
        write(Verspaetung, getVerspaetung());
    } else if (zustand == Verspaetet) {
        const QString vorschlag = m_model->getVorfallValue(id, App, m_kursName, vorfallId, Stundenzahl);
        write(Stundenzahl, getStundenzahl(vorschlag));
        write(Typ, Fehlstunden);
        // This moves the hours from the counted sums to those for school reasons.
        write(Zaehlbar, Nein);
        write(Entschuldigt, Nein);
    } else if (zustand == SchulischAbwesend) {
        enum { StehenLassen, Loeschen };
        const int answer = MyMessageBox::choose(
            MyMessageBox::NoIcon, m_model, m_prefModel, m_scene, nullptr, name,
            QStringLiteral("Sie können den Vorfall als schulische Verspätung stehen lassen. Er wird "
                           "dann nicht zu der Verspätungs-Gesamtzeit hinzugerechnet. \r\n\r\n Sie "
                           "können ihn aber auch komplett löschen und aus der Datenbank entfernen."),
            {{QStringLiteral("Schulisch verspätet"), QMessageBox::AcceptRole},
             {QStringLiteral("Vorfall löschen"), QMessageBox::RejectRole}});
        // Closing the box is no answer: the event stays as it is.
        if (answer == StehenLassen) {
            write(Typ, Verspaetung);
            write(Zaehlbar, Nein);
            // The minutes are measured anew at this tap, not taken over from the earlier lateness.
            write(Verspaetung, getVerspaetung());
        } else if (answer == Loeschen) {
            m_model->deleteVorfall(id, App, m_kursName, vorfallId);
        }
    }
    // The stored state must follow the event just changed or deleted, or the next tap would start
    // from the wrong step.
    updateData(id);
}

// --- the pupils' buttons ---------------------------------------------------------------------

void App_Anwesenheit::updateData(QString id)
{
    if (id.isEmpty())
        return;
    // A pupil without a button on the desk is left alone, stored values included.
    ButtonItem* button = m_idToButton.value(id);
    if (!button)
        return;
    // One walk over the pupil's events gives the sums and the event of the day; none is copied.
    AnwesenheitSummen sums;
    VorfallOfTheDayPick pick;
    m_model->forEachVorfall(id, App, m_kursName, [&](const VorfallRef& event) {
        // The same course test as in AnwesenheitSummen::of, so the desk adds up the same events as
        // a list summed there.
        if (m_kursName.isEmpty() || event.hasValue(Kurs, m_kursName))
            sums.add(event);
        pick.see(event);
    });
    // Stored as texts so that updateButtonData can draw the button without walking the events
    // again.
    setPersonValue(id, QStringLiteral("Data1"), QString::number(sums.gezaehlteStunden));
    setPersonValue(id, QStringLiteral("Data2"), QString::number(sums.unentschuldigteStunden));
    setPersonValue(id, QStringLiteral("Data3"), QString::number(sums.verspaetungsMinuten));
    // Red asks for something still to be excused. If all unexcused hours are marked "nie", the
    // figure remains but turns yellow.
    const bool offen = sums.offeneStunden != 0;
    setPersonValue(id, QStringLiteral("offeneFehlstunden"), offen ? Ja : Nein);
    button->setTopRightText(figure(sums.gezaehlteStunden), Yellow, false);
    button->setMiddleRightText(figure(sums.unentschuldigteStunden), offen ? Red : Yellow, false);
    button->setBottomRightText(figure(sums.verspaetungsMinuten), White, false);

    // The state of the day follows today's event only; events of other days leave "anwesend".
    const QHash<QString, QString> event = pick.fields();
    const DayLook look = event.isEmpty() ? DayLook() : lookOf(event);
    // Without an event for today "Stand" keeps its date, while the look below goes back to the
    // defaults.
    if (!event.isEmpty())
        setPersonValue(id, Stand, event.value(QStringLiteral("Datum")));
    setPersonValue(id, QStringLiteral("Schatten"), look.schatten ? Ja : Nein);
    setPersonValue(id, QStringLiteral("Overlay"), look.overlay);
    setPersonValue(id, Zustand, look.zustand);
    setPersonValue(id, QStringLiteral("Icon"), look.icon);
    const QString icons = m_model->getIconsPath();
    button->setTopLeftIcon(look.icon, icons, false);
    button->setFaded(look.schatten, 0, false);
    button->setOverlay2(look.overlay, icons, false);
    button->reDraw();
}

void App_Anwesenheit::updateButtonData(ButtonItem* button, QString personId)
{
    if (!button)
        return;
    // The events are walked only when the pupil is marked as out of date; otherwise the stored
    // values are enough to draw the button.
    if (m_model->isUpdateNotwendig(personId, App, m_kursName)) {
        m_model->setUpdateNotwendig(personId, App, m_kursName, false);
        updateData(personId);
    }
    button->setTopRightText(zeroEmpty(personValue(personId, QStringLiteral("Data1"))), Yellow, false);
    // A value never stored is not "nein" and so gives red, which does not show as long as the
    // figure itself is empty.
    const bool offen = personValue(personId, QStringLiteral("offeneFehlstunden")) != Nein;
    button->setMiddleRightText(zeroEmpty(personValue(personId, QStringLiteral("Data2"))),
                               offen ? Red : Yellow, false);
    button->setBottomRightText(zeroEmpty(personValue(personId, QStringLiteral("Data3"))), White, false);
    const QString today = getCurrentDateString();
    const QString icons = m_model->getIconsPath();
    // "Stand" tells whether the stored look belongs to today. The sums above hold for all days and
    // are shown either way.
    if (personValue(personId, Stand) == today) {
        if (personValue(personId, QStringLiteral("Schatten")) == Ja)
            button->setFaded(true, 0, false);
        button->setTopLeftIcon(personValue(personId, QStringLiteral("Icon")), icons, false);
        button->setOverlay2(personValue(personId, QStringLiteral("Overlay")), icons, false);
    } else {
        // A look from another day is taken off the button, and the stored state is set back with
        // it, so that picture and next tap agree.
        button->setFaded(false, 0, false);
        button->setTopLeftIcon(QString(), icons, false);
        button->setOverlay2(QString(), icons, false);
        // Only a pupil who has the App's element keeps a state; the writers need the element.
        if (m_model->hasPersonApp(personId, App, m_kursName)) {
            setPersonValue(personId, QStringLiteral("Schatten"), Nein);
            setPersonValue(personId, QStringLiteral("Overlay"), QString());
            setPersonValue(personId, QStringLiteral("Icon"), QString());
            setPersonValue(personId, Stand, today);
            setPersonValue(personId, Zustand, Anwesend);
        }
    }
    button->reDraw();
}

// --- display ---------------------------------------------------------------------------------

void App_Anwesenheit::showAppButtons(bool visible)
{
    // clear() leaves this pointer null, hence the test here, in applyZoom and in viewportResize.
    if (m_einzelDoppelButton)
        m_einzelDoppelButton->setVisible(visible);
    AbstractTableApp::showAppButtons(visible);
}

bool App_Anwesenheit::applyZoom()
{
    if (m_einzelDoppelButton)
        m_einzelDoppelButton->setSize(pultIconEdge());
    return AbstractTableApp::applyZoom();
}

void App_Anwesenheit::viewportResize()
{
    AbstractTableApp::viewportResize();
    if (m_einzelDoppelButton)
        placeEinzelDoppelButton();
}

void App_Anwesenheit::clear()
{
    // The lesson editors ask about this App's lesson only.
    closeLessonEditors();
    if (m_einzelDoppelButton) {
        // Hidden at once, deleted only when control is back in the event loop, so a click of this
        // button still being handled does not lose its sender. The null pointer keeps later calls
        // away from it.
        m_einzelDoppelButton->hide();
        m_einzelDoppelButton->deleteLater();
        m_einzelDoppelButton = nullptr;
    }
    AbstractTableApp::clear();
}

// --- the table -------------------------------------------------------------------------------

int App_Anwesenheit::notesColumn() const
{
    return TableModel_Anwesenheit::NotizenColumn;
}

int App_Anwesenheit::firstBlockColumn() const
{
    return TableModel_Anwesenheit::FirstEventColumn;
}

void App_Anwesenheit::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount)
{
    // The names keep the view's own editor; nothing else but the notes is edited in the table.
    struct Sums
    {
        int column;
        const char* suffix;
        int line;
    };
    // Hours, minutes and numbers of events differ only in the suffix behind the figure and in the
    // line value handed to the delegate.
    static const Sums sums[] = {{TableModel_Anwesenheit::FehlstundenColumn, " Std.", 3},
                                {TableModel_Anwesenheit::UnentschuldigtStundenColumn, " Std.", 0},
                                {TableModel_Anwesenheit::SchulischStundenColumn, " Std.", 0},
                                {TableModel_Anwesenheit::VerspaetungZeitColumn, " Min.", 0},
                                {TableModel_Anwesenheit::FehlstundenEreignisseColumn, " x", 3},
                                {TableModel_Anwesenheit::UnentschuldigtEreignisseColumn, " x", 0},
                                {TableModel_Anwesenheit::SchulischEreignisseColumn, " x", 0},
                                {TableModel_Anwesenheit::VerspaetungEreignisseColumn, " x", 0}};
    for (const Sums& s : sums) {
        setColumnDelegate(
            view, s.column,
            new MyExtensionDelegate(m_model, m_scene, QString::fromUtf8(s.suffix), false, s.line));
    }
    // The height is worked out once, from row 1 as it stands now; a later change of the row height
    // does not reach the delegate.
    setColumnDelegate(view, TableModel_Anwesenheit::NotizenColumn,
                      new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3));
    // Dates are read-only: the table writes no date to the store.
    for (int c = TableModel_Anwesenheit::FirstEventColumn; c < columnCount;
         c += TableModel_Anwesenheit::ColumnsPerEvent) {
        // Each event takes a block of columns, a value, a list and a value. The first block gets
        // the line value 3, the following ones 2.
        const bool firstSlot = c == TableModel_Anwesenheit::FirstEventColumn;
        setValueDelegate(view, c, QString(), firstSlot ? 3 : 2);
        // The tests keep the delegates within the table if its last block is cut short.
        if (c + 1 < columnCount)
            setListDelegate(view, c + 1, 0);
        if (c + 2 < columnCount)
            setValueDelegate(view, c + 2, QString(), 0);
    }
}

void App_Anwesenheit::xlsExport()
{
    QSortFilterProxyModel* proxy = tableProxy();
    // Without a table there is no proxy and nothing to export.
    if (!proxy)
        return;
    XlsTableExport::Parameters parameters = exportParameters();
    // Above 255 columns only the event columns can be cut: asked only while they are shown.
    parameters.askAboveLimit = eventColumnsShown();
    parameters.sumRow = true;
    // The export is given the proxy rather than the model behind it, so it works on the rows as
    // the proxy orders and filters them.
    XlsTableExport(m_model, m_prefModel, m_scene).run(proxy, parameters);
}
