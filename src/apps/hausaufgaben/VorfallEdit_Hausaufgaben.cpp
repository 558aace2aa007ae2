/*
 * Edits one homework event and keeps its value list and its outbox entry in step with its type.
 * createFields() fills the rows from the store and notes in m_wasMail whether the event was opened
 * as an e-mail. Later edits reach attributeChanged(), and held() puts them before the stored
 * values. On saving or deleting, m_wasMail decides whether the teacher is asked first; the outbox
 * is then changed before the base class writes or removes the event.
 */
#include "apps/hausaufgaben/VorfallEdit_Hausaufgaben.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"

#include <QPushButton>
#include <QSignalBlocker>

namespace {
const QString App = QStringLiteral("Hausaufgaben");
const QString Typ = QStringLiteral("Typ");
const QString Datum = QStringLiteral("Datum");
const QString Wert = QStringLiteral("Wert");
const QString Gezeigt = QStringLiteral("Gezeigt");
const QString Verschickt = QStringLiteral("Verschickt");
const QString Uhrzeit = QStringLiteral("Uhrzeit");
const QString Planstunde = QStringLiteral("Planstunde");
const QString Kurs = QStringLiteral("Kurs");
const QString Email = QStringLiteral("Email");
const QString Ja = QStringLiteral("ja");
const QString Postausgang = QStringLiteral("Postausgang");
const QString Vorfall = QStringLiteral("Vorfall");
const QString Rebuilt =
    QStringLiteral("Das ist nur selten sinnvoll, da sofort automatisch ein neuer Email-Vorfall "
                   "erzeugt wird (mit heutigem Datum), falls die Schwelle für das Versenden "
                   "einer Mail noch immer überschritten ist.");
} // namespace

// fillValues() falls back on the second entry, so a list passed to it needs at least two.
const QStringList VorfallEdit_Hausaufgaben::MarkValues{QStringLiteral("0.5"), QStringLiteral("1"),
                                                       QStringLiteral("1.5"), QStringLiteral("2")};
const QStringList VorfallEdit_Hausaufgaben::MailValuesAtOpening{QStringLiteral("-2.5"), QStringLiteral("-3"),
                                                                QStringLiteral("-3.5"), QStringLiteral("-4")};
const QStringList VorfallEdit_Hausaufgaben::MailValues{QStringLiteral("-2.5"), QStringLiteral("-3"),
                                                       QStringLiteral("-3.5"), QStringLiteral("-4"),
                                                       QStringLiteral("-4.5")};

VorfallEdit_Hausaufgaben::VorfallEdit_Hausaufgaben(QString id, QString appName, QString bereich,
                                                   QString vorfallId, const Stores& stores, QWidget* parent,
                                                   Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, {}, parent, flags)
{
    // The homework App's name is its kind: the events live under that name whatever title was given.
    this->appName = App;
    // Reads the store under appName, so the name has to be set before this call.
    createFields();
    finishLayout();
    neuButton->hide();
    // From here on attributeChanged() reacts; until now the rows were only being filled.
    m_building = false;
}

VorfallEdit_Hausaufgaben::~VorfallEdit_Hausaufgaben() = default;

void VorfallEdit_Hausaufgaben::createFields()
{
    QHash<QString, QString> stored;
    // For a new event stored stays empty, and the rows below start from their defaults.
    if (!vorfallId.isEmpty()) {
        // The course is looked up under the caller's scope first. If there is one, bereich becomes
        // the event's own course, and the reads below, the outbox and the saving use it; an empty
        // course leaves the caller's scope in place.
        const QString kurs = model->getVorfallValue(id, appName, bereich, vorfallId, Kurs);
        if (!kurs.isEmpty())
            bereich = kurs;
        for (const QString& key : {Kurs, Datum, Uhrzeit, Wert, Gezeigt, Typ, Verschickt})
            stored.insert(key, model->getVorfallValue(id, appName, bereich, vorfallId, key));
    }
    // Reports of changes that arrive while the rows are added must not count as edits;
    // attributeChanged() drops them as long as this is set.
    m_building = true;
    const QString typ = stored.value(Typ);
    m_wasMail = typ == Email;
    const QStringList types{QStringLiteral("Hausaufgaben"), QStringLiteral("Material"), Email};
    // indexOf() gives -1 for an empty or unknown type; qMax turns that into 0, so the row starts
    // at "Hausaufgaben". The course row below does the same.
    m_typ = addComboBoxRow(QStringLiteral("Typ: Hausaufgaben/Material"), Typ, types,
                           qMax(0, types.indexOf(typ)), true);
    addDateEditRow(QStringLiteral("Datum"), Datum, MyModel::stringToDate(stored.value(Datum)));
    // A value the list does not offer ("-5" of a threshold of 5) stays stored until a choice is made.
    m_wert = addComboBoxRow(QStringLiteral("Wert"), Wert, m_wasMail ? MailValuesAtOpening : MarkValues,
                            stored.value(Wert), true);
    // Anything but "ja" counts as not shown, a missing value included.
    addYesNoRow(QStringLiteral("Gezeigt"), Gezeigt, stored.value(Gezeigt) != Ja, {});
    addYesNoRow(QStringLiteral("Verschickt"), Verschickt, stored.value(Verschickt) != Ja, {});
    // The row exists for every type and is merely hidden, so that attributeChanged() can bring it
    // up when the type becomes "Email".
    setRowHidden(Verschickt, !m_wasMail);
    addTimeEditRow(QStringLiteral("Uhrzeit"), Uhrzeit, MySchedModel::stringToTime(stored.value(Uhrzeit)),
                   true);
    addCheckBoxRow(QStringLiteral("Zeit der letzten Stunde verwenden"), Planstunde, true);
    const QStringList kurse = model->getKurseOfPerson(id);
    addComboBoxRow(QStringLiteral("Kurs"), Kurs, kurse, qMax(0, kurse.indexOf(stored.value(Kurs))), true);
}

void VorfallEdit_Hausaufgaben::changeToNew()
{
    AbstractVorfallEdit::changeToNew();
}

QString VorfallEdit_Hausaufgaben::held(const QString& key) const
{
    // Asks for the key and not for a non-empty text, so a field that was edited to be empty does
    // not fall back to the stored value.
    return changedValues.contains(key) ? changedValues.value(key)
                                       : model->getVorfallValue(id, appName, bereich, vorfallId, key);
}

void VorfallEdit_Hausaufgaben::fillValues(const QStringList& values)
{
    const QString before = m_wert->currentText();
    // A value found in both lists stays: from "Hausaufgaben" to "Material" a "1.5" is kept. Marks
    // and e-mails share no value, so a change to "Email" gives "-3" and a change back gives "1".
    const int index = values.contains(before) ? values.indexOf(before) : 1;
    {
        // clear() and addItems() move the current entry and would report values nobody chose. The
        // final value is passed on below, once the list is complete.
        const QSignalBlocker blocker(m_wert);
        m_wert->clear();
        m_wert->addItems(values);
    }
    // Taken as the teacher's choice: the value goes with the new type.
    setFieldValue(Wert, values.at(index));
    // Entered directly, so that held() returns the new value and not the stored one of the old
    // type.
    changedValues.insert(Wert, values.at(index));
}

void VorfallEdit_Hausaufgaben::attributeChanged(const QString& attribute, const QString& value, QObject*)
{
    if (m_building)
        return;
    if (attribute == Typ) {
        // An empty type names no value list; the rows stay as they are.
        if (value.isEmpty())
            return;
        const bool mail = value == Email;
        fillValues(mail ? MailValues : MarkValues);
        setRowHidden(Verschickt, !mail);
        updateLayout();
    } else if (attribute == Planstunde) {
        applyLessonTime(value == Ja, Uhrzeit);
    }
}

QString VorfallEdit_Hausaufgaben::storedDate() const
{
    // The date is stored as year, month, day without separators: "20310524" becomes "24.05.2031".
    // It is the date in the database, not one just edited, because the questions speak of the
    // stored event.
    const QString datum = model->getVorfallValue(id, appName, bereich, vorfallId, Datum);
    return datum.mid(6, 2) + QLatin1Char('.') + datum.mid(4, 2) + QLatin1Char('.') + datum.mid(0, 4);
}

void VorfallEdit_Hausaufgaben::vorfallUebernehmen(bool closeAndUpdate)
{
    const QString typ = held(Typ);
    // Asked before anything is written: with any answer but Yes, the outbox and the event stay
    // untouched and the editor keeps its edits.
    if (m_wasMail && typ != Email) {
        const int answer = MyMessageBox::ask(
            MyMessageBox::Question, model, prefModel, owner, this, model->getName(id),
            QStringLiteral("Hiermit überschreiben/ersetzen Sie den Email-Vorfall vom ") + storedDate() +
                QStringLiteral(" aus der Datenbank durch einen Vorfall des Typs ") + typ + QLatin1Char('.'),
            Rebuilt + QStringLiteral("\n\nSind Sie sicher?"), {UserGateway::Yes, UserGateway::No});
        if (answer != UserGateway::Yes)
            return;
    }
    // The outbox is set only for an event that is there to be saved; the base reports a missing one.
    if (!model->findVorfall(id, appName, bereich, vorfallId).isNull()) {
        model->setUpdateNotwendig(id, appName, bereich, true);
        // The entry is first removed and then set again only for an unsent e-mail. An e-mail
        // turned into "Material" or marked sent thus leaves the outbox, and a mark turned into
        // "Email" enters it. held() is used because the edits are not saved yet at this point.
        model->deleteMetaAppValue(appName, bereich, Postausgang, id, Vorfall, vorfallId);
        if (typ == Email && held(Verschickt) != Ja)
            model->setMetaAppValue(appName, bereich, Postausgang, id, Vorfall, vorfallId);
    }
    AbstractVorfallEdit::vorfallUebernehmen(closeAndUpdate);
}

void VorfallEdit_Hausaufgaben::vorfallLoeschen()
{
    // What counts is the type at opening, not the one now chosen in the row: an e-mail whose type
    // was changed without saving is still deleted as an e-mail.
    if (!m_wasMail || isNew()) {
        AbstractVorfallEdit::vorfallLoeschen();
        return;
    }
    const int answer = MyMessageBox::ask(
        MyMessageBox::Question, model, prefModel, owner, this, model->getName(id),
        QStringLiteral("Hiermit löschen Sie den Email-Vorfall vom ") + storedDate() +
            QStringLiteral(" aus der Datenbank."),
        Rebuilt +
            QStringLiteral("\n\nRückgängig können Sie diesen Vorgang auch nicht machen.\n\nSind Sie sicher?"),
        {UserGateway::Yes, UserGateway::No});
    if (answer != UserGateway::Yes)
        return;
    // The outbox refers to the event by its id; without this step the entry would remain after the
    // event is gone.
    model->deleteMetaAppValue(appName, bereich, Postausgang, id, Vorfall, vorfallId);
    deleteConfirmed();
}
