/*
 * Builds the rows for one stored event and creates new events. createFields reads the event's
 * values into m_stored and makes a row from each, leaving the value row to the virtual
 * addValueRow, which can pass it on to addFamilyRow. Because that method is pure virtual here,
 * buildRows has to be called from the subclass constructor and not from this one. createNewVorfall
 * is static and needs no editor.
 */
#include "framework/editor/KursVorfallEdit.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QPushButton>

namespace {
const QString Datum = QStringLiteral("Datum");
const QString Uhrzeit = QStringLiteral("Uhrzeit");
const QString Kurs = QStringLiteral("Kurs");
const QString AlleBereiche = QStringLiteral("[alle Bereiche]");
} // namespace

KursVorfallEdit::KursVorfallEdit(const QString& valueKey, const QString& id, const QString& appName,
                                 const QString& bereich, const QString& vorfallId, const Stores& stores,
                                 QWidget* parent, Qt::WindowFlags flags)
    : AbstractVorfallEdit(id, appName, bereich, vorfallId, stores, QStringList(), parent, flags),
      m_valueKey(valueKey)
{
}

KursVorfallEdit::~KursVorfallEdit() = default;

void KursVorfallEdit::buildRows()
{
    createFields();
    finishLayout();
    neuButton->hide();
}

// Without an event id m_stored stays empty and the rows start from empty values.
void KursVorfallEdit::createFields()
{
    if (!vorfallId.isEmpty()) {
        // A panel showing all courses passes no scope: the event is then looked for in all of them.
        const QString scope = bereich.isEmpty() ? AlleBereiche : bereich;
        // The course has to be read first, in the wide scope, because it decides the scope the
        // other values are read from.
        const QString kurs = model->getVorfallValue(id, appName, scope, vorfallId, Kurs);
        // From here on the event is addressed in the App instance of its own course.
        bereich = kurs.isEmpty() ? scope : kurs;
        for (const QString& key : {Datum, Uhrzeit, Kurs, m_valueKey})
            m_stored.insert(key, model->getVorfallValue(id, appName, bereich, vorfallId, key));
    }
    addValueRow(m_stored.value(m_valueKey));
    const QString datum = m_stored.value(Datum);
    // 20151224 is cut into 2015, 12 and 24. An empty text gives three zeros, which is an invalid
    // QDate.
    addDateEditRow(Datum, Datum,
                   QDate(datum.midRef(0, 4).toInt(), datum.midRef(4, 2).toInt(), datum.midRef(6, 2).toInt()));
    const QString zeit = m_stored.value(Uhrzeit);
    // Cut by position, so a text without seconds works: 0815 gives 08:15:00. An empty text gives
    // midnight, which is a valid time, unlike the empty date above.
    addTimeEditRow(Uhrzeit, Uhrzeit,
                   QTime(zeit.midRef(0, 2).toInt(), zeit.midRef(2, 2).toInt(), zeit.midRef(4, 2).toInt()),
                   true);
    addComboBoxRow(Kurs, Kurs, model->getKurseOfPerson(id), m_stored.value(Kurs), true);
}

// No field here depends on another; lineChanged records the change in changedValues without help
// from this method.
void KursVorfallEdit::attributeChanged(const QString&, const QString&, QObject*) {}

QString KursVorfallEdit::createNewVorfall(MyModel* model, const QString& appType, const QString& id,
                                          const QString& appName, const QString& bereich,
                                          const QHash<QString, QString>& values)
{
    if (!model || bereich.isEmpty())
        return QString();
    if (!model->hasPersonApp(id, appName, bereich)) {
        // An App that exists globally is attached to the person in the global scope, any other in
        // the course itself.
        const QString scope =
            model->hasMetaApp(appName, QStringLiteral("global")) ? QStringLiteral("global") : bereich;
        model->addAppToPerson(id, appName, appType, scope);
    }
    QHash<QString, QString> all = values;
    // Inserted after the copy, so course, date and time win over entries of the same name in the
    // given values.
    all.insert(Kurs, bereich);
    all.insert(Datum, MySchedModel::dateToString(Clock::today()));
    all.insert(Uhrzeit, MySchedModel::formatDateTime(Clock::now(), QStringLiteral("hhmmss")));
    return model->createVorfall(id, appName, bereich, all);
}

void KursVorfallEdit::addFamilyRow(const Family& family, const QString& value)
{
    if (!family.choices) {
        addSpinBoxRow(family.caption, family.valueKey, value, family.minimum, family.maximum);
        return;
    }
    QStringList choices = family.choices(model, appName, bereich);
    // The stored value must be in the list for indexOf to find it: with choices A and B and a
    // stored C the list becomes A, B, C and index 2 is selected. An empty value is added as a
    // blank entry in the same way.
    if (!choices.contains(value))
        choices.append(value);
    addComboBoxRow(family.caption, family.valueKey, choices, choices.indexOf(value), true);
}
