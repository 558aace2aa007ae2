/*
 * Edits a standard lesson's times and coupling as well as the range of visible lessons, and writes
 * the differences to the schedule model. Edits gather in changedValues; lineBeingChanged keeps
 * begin and end in order meanwhile, and vorfallUebernehmen stores them. Choosing another lesson
 * number first saves the pending edits under the old number, then changeStunde loads the new
 * lesson. A coupling is recorded on both lessons, so one choice can touch up to four of them in
 * writeKopplung. The flag loading silences lineBeingChanged while code fills the fields.
 */
#include "apps/stundenplan/VorfallEdit_StandardStunde.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyTimeEdit.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Text for the combo box only; the model stores "nein" instead, and writeKopplung translates
// between them.
const QString KeineKopplung = QStringLiteral("keine Kopplung");
const QString Kopplung = QStringLiteral("Doppelkopplung");
const QString StundeSuffix = QStringLiteral("Stunde");

// A begin lies from 04:00 to 22:30, an end from 04:30 to 23:00; a lesson lasts 45 minutes.
const QTime BeginnMin(4, 0);
const QTime BeginnMax(22, 30);
const QTime EndeMin(4, 30);
const QTime EndeMax(23, 0);
const int Lesson = 2700;

bool isKopplung(const QString& text)
{
    return !text.isEmpty() && text != QLatin1String("nein");
}

QString label(int nr)
{
    return MySchedModel::stundeLabel(nr, StundeSuffix);
}

int numberOf(const QString& label)
{
    return MySchedModel::stundeNrFromLabel(label, StundeSuffix);
}

// Writes a lesson's value only when it differs: true when the timetable changed.
bool setStunde(MySchedModel* sched, int nr, const QString& key, const QString& value)
{
    // A lesson that does not exist is skipped and counts as unchanged.
    if (sched->findStunde(nr).isNull() || sched->getStundeValue(nr, key) == value)
        return false;
    return sched->setStundeValue(nr, key, value);
}

QTime clamp(const QTime& t, const QTime& low, const QTime& high)
{
    return t < low ? low : (t > high ? high : t);
}

// Seconds since midnight moved by delta, held inside the day and the bounds.
QTime shifted(const QTime& t, int delta, const QTime& low, const QTime& high)
{
    // Plain seconds are used because QTime wraps at midnight. A begin of 22:30 is 81000; adding
    // 2700 gives 83700, which the upper bound of 82800 holds at 23:00.
    const int s = qBound(low.msecsSinceStartOfDay() / 1000, t.msecsSinceStartOfDay() / 1000 + delta,
                         high.msecsSinceStartOfDay() / 1000);
    return QTime(0, 0).addSecs(s);
}

} // namespace

VorfallEdit_StandardStunde::VorfallEdit_StandardStunde(const QString& id, const QString& appName,
                                                       const QString& bereich, const QString& vorfallId,
                                                       const Stores& stores, QWidget* parent,
                                                       Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags)
{
    loading = false;
    // Set before createFields, which takes the list of numbers and its range check from it.
    maxStundenNr = 16;
    bool ok = false;
    // The lesson number follows the first ten characters of the id. Text that is not a number
    // falls back to lesson 0, while a number out of range is reported by createFields.
    stundenNr = vorfallId.mid(10).toInt(&ok);
    if (!ok)
        stundenNr = 0;
    createFields();
    finishLayout();
    neuButton->hide();
    loeschenButton->hide();
    setWindowTitle(QStringLiteral("Standardstunde bearbeiten"));
}

QStringList VorfallEdit_StandardStunde::kopplungsListe(int nr) const
{
    // Only direct neighbours can be coupled. Lesson 5 offers 4, none and 6; lesson 0 has no lower
    // neighbour and lesson 16 no higher one.
    QStringList list;
    if (nr >= 1)
        list << QString::number(nr - 1);
    list << KeineKopplung;
    if (nr < maxStundenNr)
        list << QString::number(nr + 1);
    return list;
}

void VorfallEdit_StandardStunde::createFields()
{
    // No fields are made in this case, which is why lineBeingChanged and changeStunde test their
    // pointers before use.
    if (stundenNr < 0 || stundenNr > maxStundenNr) {
        MyMessageBox::message(model, prefModel, owner, this, QStringLiteral("Fehler"),
                              QStringLiteral("Das Element konnte keiner Standardstunde zugeordnet werden.\n\n"
                                             "Dies sollte eigentlich nicht passieren.\n\n"
                                             "Der Entwickler freut sich über eine Nachricht, dass dies doch "
                                             "passiert ist."));
        return;
    }
    QStringList nummern;
    for (int i = 0; i <= maxStundenNr; ++i)
        nummern << label(i);
    stundenNummerCombo = addComboBoxRow(QStringLiteral("Sie bearbeiten die:"),
                                        QStringLiteral("StundenNummer"), nummern, stundenNr, true);
    beginnEdit = addTimeEditRow(
        QStringLiteral("Beginn"), QStringLiteral("Beginn"),
        MySchedModel::stringToTime(schedModel->getStundeValue(stundenNr, QStringLiteral("Beginn"))), false);
    endeEdit = addTimeEditRow(
        QStringLiteral("Ende"), QStringLiteral("Ende"),
        MySchedModel::stringToTime(schedModel->getStundeValue(stundenNr, QStringLiteral("Ende"))), false);
    const QStringList kopplungen = kopplungsListe(stundenNr);
    int kopplung = kopplungen.indexOf(schedModel->getStundeValue(stundenNr, Kopplung));
    // The stored "nein", an empty value or a lesson that is no neighbour is not in the list and
    // shows as no coupling.
    if (kopplung < 0)
        kopplung = kopplungen.indexOf(KeineKopplung);
    doppelCombo = addComboBoxRow(QStringLiteral("Doppelstunde mit:"), QStringLiteral("Doppel"), kopplungen,
                                 kopplung, true);

    // Only a stored 0 selects lesson 0; anything else, an empty value included, shows lesson 1.
    const QString von = schedModel->getMetaDBValue(QStringLiteral("StandardStundenVon"));
    addComboBoxRow(QStringLiteral("Sichtbar von:"), QStringLiteral("SichtbarVon"), {label(0), label(1)},
                   von == QLatin1String("0") ? 0 : 1, true);
    QStringList bisListe;
    for (int i = 6; i <= 16; ++i)
        bisListe << label(i);
    const QString bis = schedModel->getMetaDBValue(QStringLiteral("StandardStundenBis"));
    // The list starts at lesson 6, so a stored 12 becomes index 6. Without a value index 4 is
    // taken, which is lesson 10. A stored 5 gives -1 and leaves the box without a choice.
    int bisIndex = bis.isEmpty() ? 4 : bis.toInt() - 6;
    if (bisIndex < 0 || bisIndex >= bisListe.size())
        bisIndex = -1;
    addComboBoxRow(QStringLiteral("Sichtbar bis:"), QStringLiteral("SichtbarBis"), bisListe, bisIndex, true);
}

void VorfallEdit_StandardStunde::lineBeingChanged()
{
    // The sender's object name decides which field changed, so a direct call without a sender does
    // nothing.
    if (loading || !sender())
        return;
    const QString key = sender()->objectName();
    if (key == QLatin1String("Beginn") && beginnEdit && endeEdit) {
        const QTime t = clamp(beginnEdit->time(), BeginnMin, BeginnMax);
        if (t != beginnEdit->time()) {
            // The corrected time is the teacher's entry.
            setFieldValue(QStringLiteral("Beginn"), MySchedModel::timeToString(t));
            lineChanged(beginnEdit);
        }
        // An end before the begin is moved to one lesson after it: begin 10:00 with end 09:30
        // gives an end of 10:45. Equal times are left alone.
        if (endeEdit->time() < t) {
            // The end as the control can show it is the end that is stored.
            setFieldValue(QStringLiteral("Ende"),
                          MySchedModel::timeToString(shifted(t, Lesson, EndeMin, EndeMax)));
            lineChanged(endeEdit);
        }
    } else if (key == QLatin1String("Ende") && beginnEdit && endeEdit) {
        const QTime t = clamp(endeEdit->time(), EndeMin, EndeMax);
        if (t != endeEdit->time()) {
            setFieldValue(QStringLiteral("Ende"), MySchedModel::timeToString(t));
            lineChanged(endeEdit);
        }
        // The mirror case moves the begin: end 08:00 with begin 09:00 gives a begin of 07:15.
        if (beginnEdit->time() > t) {
            setFieldValue(QStringLiteral("Beginn"),
                          MySchedModel::timeToString(shifted(t, -Lesson, BeginnMin, BeginnMax)));
            lineChanged(beginnEdit);
        }
    } else if (key == QLatin1String("StundenNummer") && stundenNummerCombo) {
        QString text = stundenNummerCombo->currentText();
        if (text.isEmpty())
            return;
        const int n = numberOf(text);
        // The number selects a lesson and is no value of it, so it leaves the pending edits.
        changedValues.remove(QStringLiteral("StundenNummer"));
        // Must come before changeStunde: stundenNr still names the old lesson here, and
        // changeStunde discards the edits. With false the dialog stays open and no redraw is
        // requested.
        vorfallUebernehmen(false);
        changeStunde(n);
    }
}

void VorfallEdit_StandardStunde::selectKopplung(int nr)
{
    const QStringList kopplungen = kopplungsListe(nr);
    int index = kopplungen.indexOf(schedModel->getStundeValue(nr, Kopplung));
    if (index < 0)
        index = kopplungen.indexOf(KeineKopplung);
    // The neighbours depend on the lesson, so the entries are replaced along with the choice.
    doppelCombo->clear();
    doppelCombo->addItems(kopplungen);
    doppelCombo->setCurrentIndex(index);
}

void VorfallEdit_StandardStunde::changeStunde(int nr)
{
    if (!beginnEdit)
        return;
    // Edits left here would be saved to the newly chosen lesson.
    changedValues.clear();
    // Without this, a new begin of 10:00 would be compared with the old lesson's end of 08:45
    // still on show, and the end would be corrected to 10:45.
    loading = true;
    stundenNr = nr;
    setFieldValue(QStringLiteral("Beginn"), MySchedModel::timeToString(MySchedModel::stringToTime(
                                                schedModel->getStundeValue(nr, QStringLiteral("Beginn")))));
    setFieldValue(QStringLiteral("Ende"), MySchedModel::timeToString(MySchedModel::stringToTime(
                                              schedModel->getStundeValue(nr, QStringLiteral("Ende")))));
    // The refill reports its choices as the teacher's would: the edited values then hold the
    // coupling shown, which leaves both lessons as they are when it is saved.
    selectKopplung(nr);
    lineChanged(doppelCombo);
    loading = false;
}

void VorfallEdit_StandardStunde::vorfallUebernehmen(bool closeAndUpdate)
{
    QStringList keys = changedValues.keys();
    // Gives a fixed order of writing, whatever order the container returns.
    std::sort(keys.begin(), keys.end());
    bool written = false;
    for (const QString& key : qAsConst(keys)) {
        const QString value = changedValues.value(key);
        if (key == QLatin1String("Beginn") || key == QLatin1String("Ende")) {
            // Only the first four characters are stored, so 080000 would be kept as 0800.
            written |= setStunde(schedModel, stundenNr, key, value.left(4));
        } else if (key == QLatin1String("Doppel")) {
            written |= writeKopplung(value);
        } else if (key == QLatin1String("SichtbarVon") || key == QLatin1String("SichtbarBis")) {
            // A box without a choice must not overwrite the stored limit.
            if (value.isEmpty())
                continue;
            QString nr = value;
            // Leaves the bare number, "10" from "10. Stunde", which is the form createFields reads
            // back.
            nr.remove(QStringLiteral(". ") + StundeSuffix);
            const QString metaKey = key == QLatin1String("SichtbarVon")
                                        ? QStringLiteral("StandardStundenVon")
                                        : QStringLiteral("StandardStundenBis");
            if (schedModel->getMetaDBValue(metaKey) != nr)
                written |= schedModel->setMetaDBValue(metaKey, nr);
        }
    }
    // Set only after a write that reported a change, so saving equal values leaves the model
    // unmodified.
    if (written)
        model->setModified(true);
    if (!closeAndUpdate)
        return;
    emit dataNeedsUpdate(vorfallId);
    QDialog::accept();
}

// Moves lesson n from its partner q to the chosen p and releases p's former partner r. With 3 and
// 4 coupled and 5 and 6 coupled, choosing 5 for lesson 4 gives q = 3 and r = 6; afterwards 4 and 5
// point to each other, and 3 and 6 hold "nein".
bool VorfallEdit_StandardStunde::writeKopplung(const QString& v)
{
    const int n = stundenNr;
    if (schedModel->findStunde(n).isNull())
        return false;
    int q = -1;
    const QString nk = schedModel->getStundeValue(n, Kopplung);
    if (isKopplung(nk)) {
        // The partner counts only if it points back to n. Otherwise q stays -1 and that lesson,
        // perhaps coupled with a third one, keeps its entry.
        const QString back = schedModel->getStundeValue(nk.toInt(), Kopplung);
        if (isKopplung(back) && back.toInt() == n)
            q = nk.toInt();
    }
    const QString nein = QStringLiteral("nein");
    bool changed = false;
    if (v == KeineKopplung) {
        if (q >= 0)
            changed |= setStunde(schedModel, q, Kopplung, nein);
        changed |= setStunde(schedModel, n, Kopplung, nein);
        return changed;
    }
    const int p = v.toInt();
    QString pk = schedModel->getStundeValue(p, Kopplung);
    if (p == q)
        pk = nein;
    int r = -1;
    // Asks only when p belongs to a third lesson; a free p, or one already pointing to n, is
    // coupled without a question.
    if (isKopplung(pk) && pk.toInt() != n) {
        const int answer = MyMessageBox::warning(
            model, prefModel, owner, this, QStringLiteral("Andere Kopplung"),
            QStringLiteral("Sie wollen die ") + QString::number(n) + QStringLiteral(". Stunde mit der ") +
                QString::number(p) + QStringLiteral(". koppeln.\n\nLetztere ist aber schon mit der ") + pk +
                QStringLiteral(
                    ". Stunde verkoppelt.\n\nWenn Sie fortfahren, wird die alte Kopplung durch die "
                    "neue ersetzt.\n\nWollen Sie das?"),
            UserGateway::Yes, UserGateway::No);
        // Nothing has been written up to here, so declining leaves the couplings as they were.
        if (answer != UserGateway::Yes)
            return false;
        r = pk.toInt();
    }
    // Must precede the write for p: when the old partner is chosen again, p equals q, and the
    // later write restores its entry. In reverse order the coupling would end up one-sided.
    if (q >= 0)
        changed |= setStunde(schedModel, q, Kopplung, nein);
    changed |= setStunde(schedModel, n, Kopplung, v);
    changed |= setStunde(schedModel, p, Kopplung, QString::number(n));
    if (r >= 0)
        changed |= setStunde(schedModel, r, Kopplung, nein);
    return changed;
}
