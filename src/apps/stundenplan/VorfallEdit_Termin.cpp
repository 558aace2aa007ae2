/*
 * Loads one appointment into a map of edited values and writes it back to the timetable only after
 * every check has passed. createFields fills changedValues from the models and builds the rows
 * from it. The time is given either as a first and last lesson or as two clock times; "ZeitenTyp"
 * decides which pair of rows shows and which pair vorfallUebernehmen reads. While editing,
 * attributeChanged moves the end lesson along with the first lesson and lineBeingChanged moves the
 * end time along with the begin, both by the span as loaded.
 */
#include "apps/stundenplan/VorfallEdit_Termin.h"

#include "apps/stundenplan/StundenplanLogging.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyTimeEdit.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Passed both when a lesson number is turned into a label to search for and when a label is read
// back into its number, so both directions must use the same text.
const QString StundeSuffix = QStringLiteral("Stunde");
// These two texts are the entries on display and also the values compared in attributeChanged and
// vorfallUebernehmen.
const QString Standardzeiten = QStringLiteral("Standardzeiten");
const QString FreieZeiten = QStringLiteral("Freie Zeiten");

// A begin lies from 04:00 to 22:30, an end from 04:30 to 23:00; an end before its begin moves to
// 45 minutes after it.
const QTime BeginnMin(4, 0);
const QTime BeginnMax(22, 30);
const QTime EndeMin(4, 30);
const QTime EndeMax(23, 0);
const int Lesson = 2700;

// Seconds since midnight, so that durations can be added and subtracted as plain numbers; an
// invalid time counts as 0.
int secs(const QTime& t)
{
    return t.msecsSinceStartOfDay() / 1000;
}

QTime clamp(const QTime& t, const QTime& low, const QTime& high)
{
    return t < low ? low : (t > high ? high : t);
}

// A clock time moved by delta seconds, held inside the day and the bounds instead of turning
// round at midnight.
QTime shifted(const QTime& t, int delta, const QTime& low, const QTime& high)
{
    // With a begin of 22:45 and a delta of 2700 the sum is 23:30, which the upper bound of 23:00
    // cuts to 23:00.
    return QTime(0, 0).addSecs(qBound(secs(low), secs(t) + delta, secs(high)));
}

} // namespace

VorfallEdit_Termin::VorfallEdit_Termin(const QString& id, const QString& appName, const QString& bereich,
                                       const QString& vorfallId, const Stores& stores, QWidget* parent,
                                       Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags)
{
    // With both at -1 the span between them is 0, so an appointment without standard lessons gets
    // an end lesson equal to the first lesson chosen.
    anfangsstunde = -1;
    endstunde = -1;
    loadedBeginn = QTime();
    loadedEnde = QTime();
    createFields();
    finishLayout();
    neuButton->hide();
    setWindowTitle(QStringLiteral("Termin bearbeiten"));
}

void VorfallEdit_Termin::createFields()
{
    // The values must be in changedValues before the rows are added, since each row takes its
    // starting value from there.
    if (!vorfallId.isEmpty()) {
        for (const char* key : {"Kursname", "Tag", "Beginn", "Ende", "Woche"})
            changedValues.insert(QString::fromLatin1(key),
                                 schedModel->getTerminValue(vorfallId, QString::fromLatin1(key)));
        changedValues.insert(QStringLiteral("Raumname"), roomModel->getRaumName(schedModel->getTerminValue(
                                                             vorfallId, QStringLiteral("RaumID"))));
    }
    loadedRaumName = changedValues.value(QStringLiteral("Raumname"));

    // A stored value that no entry offers (a renamed course, "Gerade") is shown as it stands and
    // kept unless the teacher chooses an entry.
    addComboBoxRow(QStringLiteral("Kurs"), QStringLiteral("Kursname"), model->getKurse(),
                   changedValues.value(QStringLiteral("Kursname")), true);
    addComboBoxRow(QStringLiteral("Raum"), QStringLiteral("Raumname"), roomModel->getRaumNames(),
                   changedValues.value(QStringLiteral("Raumname")), true);
    QStringList tage;
    for (int tag = MySchedModel::Montag; tag <= MySchedModel::Sonntag; ++tag)
        tage << MySchedModel::tagToString(tag);
    addComboBoxRow(QStringLiteral("Tag"), QStringLiteral("Tag"), tage,
                   changedValues.value(QStringLiteral("Tag")), true);
    MyComboBox* zeitenTyp = addComboBoxRow(QStringLiteral("Zeitangaben"), QStringLiteral("ZeitenTyp"),
                                           {Standardzeiten, FreieZeiten}, 0, true);
    const QStringList labels = schedModel->getStundenLabels();
    anfangsstundeCombo = addComboBoxRow(QStringLiteral("Anfangs-Stunde"), QStringLiteral("Anfangsstunde"),
                                        labels, labels.isEmpty() ? -1 : 0, true);
    endstundeCombo = addComboBoxRow(QStringLiteral("End-Stunde"), QStringLiteral("Endstunde"), labels,
                                    labels.isEmpty() ? -1 : 0, true);

    // Kept unchanged while editing: their difference is the duration that lineBeingChanged carries
    // along.
    loadedBeginn = MySchedModel::stringToTime(changedValues.value(QStringLiteral("Beginn")));
    loadedEnde = MySchedModel::stringToTime(changedValues.value(QStringLiteral("Ende")));
    beginnEdit = addTimeEditRow(QStringLiteral("Beginn"), QStringLiteral("Beginn"), loadedBeginn, false);
    endeEdit = addTimeEditRow(QStringLiteral("Ende"), QStringLiteral("Ende"), loadedEnde, false);

    // The stored times alone decide the mode: lessons found for them mean standard times, an empty
    // list means free clock times.
    const QList<int> stunden = schedModel->getStundenNrs(loadedBeginn, loadedEnde, false);
    if (stunden.isEmpty()) {
        // Index 1 is the entry for free times in the list given to the row above, so the order of
        // that list matters.
        zeitenTyp->setCurrentIndex(1);
        // Recorded directly as well, because vorfallUebernehmen chooses the pair of values to save
        // by this key.
        changedValues.insert(QStringLiteral("ZeitenTyp"), FreieZeiten);
        setRowHidden(QStringLiteral("Anfangsstunde"), true);
        setRowHidden(QStringLiteral("Endstunde"), true);
    } else {
        changedValues.insert(QStringLiteral("ZeitenTyp"), Standardzeiten);
        // First and last lesson fix the span for later changes: lessons 3 to 4 give a difference
        // of 1.
        anfangsstunde = stunden.first();
        endstunde = stunden.last();
        setRowHidden(QStringLiteral("Beginn"), true);
        setRowHidden(QStringLiteral("Ende"), true);
        const int index =
            anfangsstundeCombo->findText(MySchedModel::stundeLabel(anfangsstunde, StundeSuffix));
        // Reported even when the entry is selected already: the end lesson follows from it.
        if (index == anfangsstundeCombo->currentIndex())
            lineChanged(anfangsstundeCombo);
        else
            anfangsstundeCombo->setCurrentIndex(index);
    }

    addComboBoxRow(QStringLiteral("Woche"), QStringLiteral("Woche"),
                   {MySchedModel::wocheToString(MySchedModel::JedeWoche),
                    MySchedModel::wocheToString(MySchedModel::UngeradeWoche),
                    MySchedModel::wocheToString(MySchedModel::GeradeWoche)},
                   changedValues.value(QStringLiteral("Woche")), true);
}

void VorfallEdit_Termin::showTimeRows(bool standard)
{
    setRowHidden(QStringLiteral("Anfangsstunde"), !standard);
    setRowHidden(QStringLiteral("Endstunde"), !standard);
    setRowHidden(QStringLiteral("Beginn"), standard);
    setRowHidden(QStringLiteral("Ende"), standard);
    // Rows can be switched while the fields are still being built; without the spacer the layout
    // is left alone.
    if (bottomSpacer)
        updateLayout();
}

void VorfallEdit_Termin::attributeChanged(const QString& attribute, const QString& value, QObject*)
{
    if (attribute == QLatin1String("ZeitenTyp")) {
        if (value == Standardzeiten) {
            showTimeRows(true);
            // The rows just shown are reported again, so that their present contents count rather
            // than what was recorded before the switch.
            lineChanged(anfangsstundeCombo);
            lineChanged(endstundeCombo);
        } else {
            showTimeRows(false);
            lineChanged(beginnEdit);
            lineChanged(endeEdit);
        }
    } else if (attribute == QLatin1String("Anfangsstunde") && endstundeCombo) {
        const int s = MySchedModel::stundeNrFromLabel(value, StundeSuffix);
        {
            // One report of the end lesson once it is chosen, not one per step of the refill.
            const QSignalBlocker blocker(endstundeCombo);
            endstundeCombo->clear();
            endstundeCombo->addItems(schedModel->getStundenLabels());
            // Lessons before the chosen one are dropped from the front, which relies on the labels
            // being in ascending order. With 5 chosen, 1 to 4 go and the list starts at 5.
            while (endstundeCombo->count() > 0 &&
                   MySchedModel::stundeNrFromLabel(endstundeCombo->itemText(0), StundeSuffix) < s)
                endstundeCombo->removeItem(0);
            // Keeps the loaded span: an appointment of lessons 3 to 4 moved to 5 ends at 6. If no
            // entry exists for the result, findText gives -1 and no end lesson is selected.
            const int e = s + endstunde - anfangsstunde;
            endstundeCombo->setCurrentIndex(
                endstundeCombo->findText(MySchedModel::stundeLabel(e, StundeSuffix)));
        }
        lineChanged(endstundeCombo);
    }
}

void VorfallEdit_Termin::lineBeingChanged()
{
    // The field is recognised by its sender's object name, so a direct call without a sender does
    // nothing, nor does one before both time fields exist.
    if (!sender() || !beginnEdit || !endeEdit)
        return;
    const QString key = sender()->objectName();
    if (key == QLatin1String("Beginn")) {
        // A begin of 03:15 becomes 04:00, one of 22:50 becomes 22:30.
        const QTime b = clamp(beginnEdit->time(), BeginnMin, BeginnMax);
        if (b != beginnEdit->time()) {
            // The corrected time is the teacher's entry.
            setFieldValue(QStringLiteral("Beginn"), MySchedModel::timeToString(b));
            lineChanged(beginnEdit);
        }
        // The duration as loaded travels with the begin, held inside the day; what the end control
        // then shows is the end that is recorded.
        QTime e = shifted(b, secs(loadedEnde) - secs(loadedBeginn), EndeMin, EndeMax);
        // Reached when the loaded end lay before the loaded begin: the negative duration would put
        // the new end before the new begin too.
        if (b > e)
            e = shifted(b, Lesson, EndeMin, EndeMax);
        setFieldValue(QStringLiteral("Ende"), MySchedModel::timeToString(e));
        lineChanged(endeEdit);
    } else if (key == QLatin1String("Ende")) {
        QTime e = clamp(endeEdit->time(), EndeMin, EndeMax);
        // With a begin of 10:00, an end of 09:00 becomes 10:45.
        if (beginnEdit->time() > e)
            e = shifted(beginnEdit->time(), Lesson, EndeMin, EndeMax);
        // Written back only when corrected; otherwise the field already shows the valid end.
        if (e != endeEdit->time()) {
            setFieldValue(QStringLiteral("Ende"), MySchedModel::timeToString(e));
            lineChanged(endeEdit);
        }
    }
}

void VorfallEdit_Termin::refuse(const QString& text)
{
    MyMessageBox::warning(model, prefModel, owner, this, QStringLiteral("Nicht möglich"), text,
                          UserGateway::Ok);
}

// Lessons are first translated into clock times, so both modes pass the same checks. Every refusal
// returns before the first setTerminValue, which leaves the stored appointment as it was.
void VorfallEdit_Termin::vorfallUebernehmen(bool closeAndUpdate)
{
    qCDebug(lcStundenplan) << "appointment" << vorfallId << "edited:" << changedValues;
    QString beginText;
    QString endText;
    if (changedValues.value(QStringLiteral("ZeitenTyp")) == Standardzeiten) {
        const QString von = changedValues.value(QStringLiteral("Anfangsstunde"));
        const QString bis = changedValues.value(QStringLiteral("Endstunde"));
        // No lesson chosen is no lesson, not lesson 0.
        if (von.isEmpty() || bis.isEmpty()) {
            refuse(QStringLiteral(
                "Für diesen Termin ist keine Anfangs- oder End-Stunde gewählt - keine Änderung "
                "vorgenommen."));
            return;
        }
        // The span runs from the begin of the first lesson to the end of the last, including the
        // breaks between them.
        beginText = schedModel->getStundeValue(MySchedModel::stundeNrFromLabel(von, StundeSuffix),
                                               QStringLiteral("Beginn"));
        endText = schedModel->getStundeValue(MySchedModel::stundeNrFromLabel(bis, StundeSuffix),
                                             QStringLiteral("Ende"));
    } else {
        beginText = changedValues.value(QStringLiteral("Beginn"));
        endText = changedValues.value(QStringLiteral("Ende"));
    }
    const QTime begin = MySchedModel::stringToTime(beginText);
    const QTime end = MySchedModel::stringToTime(endText);
    // An end equal to the begin is refused as well, since the begin must be strictly earlier.
    if (MySchedModel::isEmptyTimeText(beginText) || MySchedModel::isEmptyTimeText(endText) ||
        !(begin < end)) {
        refuse(QStringLiteral(
            "Das Ende dieses Termins liegt nicht nach seinem Beginn - keine Änderung vorgenommen."));
        return;
    }
    const int tag = MySchedModel::tagFromString(changedValues.value(QStringLiteral("Tag")));
    const int woche = MySchedModel::wocheFromString(changedValues.value(QStringLiteral("Woche")));
    // Weekday and weeks are tested together with the times, so changing only one of those can also
    // cause a refusal.
    if (!schedModel->isTerminFree(tag, woche, begin, end, vorfallId)) {
        refuse(QStringLiteral(
            "Dieser Termin überlappt mit einem anderen - keine Änderung vorgenommen.<br><br>"
            "Möglicherweise überlappt der Termin auch mit einem gerade nicht sichtbaren Termin der "
            "alternierenden Woche."));
        return;
    }
    // Only the first four characters of each time text are stored.
    schedModel->setTerminValue(vorfallId, QStringLiteral("Beginn"), beginText.left(4));
    schedModel->setTerminValue(vorfallId, QStringLiteral("Ende"), endText.left(4));
    schedModel->setTerminValue(vorfallId, QStringLiteral("Kursname"),
                               changedValues.value(QStringLiteral("Kursname")));
    schedModel->setTerminValue(vorfallId, QStringLiteral("Tag"), changedValues.value(QStringLiteral("Tag")));
    schedModel->setTerminValue(vorfallId, QStringLiteral("Woche"),
                               changedValues.value(QStringLiteral("Woche")));
    const QString raumName = changedValues.value(QStringLiteral("Raumname"));
    if (raumName != loadedRaumName)
        schedModel->setTerminValue(vorfallId, QStringLiteral("RaumID"), roomModel->getRaumId(raumName));
    model->setModified(true);
    // Without closeAndUpdate the values are stored and the model is marked as modified, but no
    // update is signalled and the editor stays open.
    if (!closeAndUpdate)
        return;
    emit dataNeedsUpdate(vorfallId);
    closeAfter(true);
}

void VorfallEdit_Termin::removeNewRecord()
{
    removeTermin();
}

void VorfallEdit_Termin::removeTermin()
{
    if (schedModel->deleteTermin(vorfallId))
        model->setModified(true);
    else
        qCWarning(lcStundenplan) << "appointment to delete not found:" << vorfallId;
    // Sent even when nothing was found to delete, so that listeners refresh in either case.
    emit dataNeedsUpdate(vorfallId);
}

void VorfallEdit_Termin::vorfallLoeschen()
{
    // An appointment created just now goes without a question; an existing one needs an explicit
    // Yes, and any other answer leaves it untouched.
    if (!neuAngelegt) {
        const int answer = MyMessageBox::ask(
            MyMessageBox::NoIcon, model, prefModel, owner, this, QString(),
            QStringLiteral("Das Löschen eines Termins kann nicht rückgängig gemacht werden."),
            QStringLiteral("Sind Sie sicher, dass Sie ihn aus dem Stundenplan entfernen wollen?"),
            {UserGateway::Yes, UserGateway::No});
        if (answer != UserGateway::Yes)
            return;
    }
    // Read before the removal, whose signal runs foreign code, so that closing depends on the
    // state at the time of the call.
    const bool wasNew = neuAngelegt;
    removeTermin();
    closeAfter(!wasNew);
}

void VorfallEdit_Termin::changeToNew()
{
    // The base goes first, so that the title set here is the one that remains.
    AbstractVorfallEdit::changeToNew();
    setWindowTitle(QStringLiteral("Termin erstellen"));
}
