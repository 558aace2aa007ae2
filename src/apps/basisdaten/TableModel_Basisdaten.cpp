/*
 * Turns the pupils of a course into table rows. A static field table fixes the first fourteen
 * columns, and the courses these pupils attend add further ones behind them. Columns have to be
 * built before rows, since buildColumns fills the titles and member sets that buildRow looks up
 * for each pupil. The same field table answers personField, which tells the App where an edited
 * cell is stored.
 */
#include "apps/basisdaten/TableModel_Basisdaten.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QSet>

namespace {
// The blanks at both ends belong to the name; a course name without them would be looked up as an
// ordinary course.
const QString KurslosName = QStringLiteral(" [kurslos] ");

// One entry is one column, in display order. The Column enum counts these positions from zero:
// Notizen is the fourteenth entry, so NotizenColumn is 13.
struct Field
{
    const char* key;
    const char* longLabel;
    const char* shortLabel;
    const char* element; // the person's element; null: computed or not written
};

const Field Fields[] = {
    {"Nachname", "Nachname", "Name", nullptr},     {"Vorname", "Vorname", "Vorn.", nullptr},
    {"Klasse", "Klasse", "Kl", "Klasse"},          {"Geburtstag", "Geburtstag", "geb.", "Geburtstag"},
    {"m/w", "m/w", "m/w", "Geschlecht"},           {"Email", "Email", "Mail", "Email"},
    {"Telefon", "Telefon", "Tel", "Telefon"},      {"Telefon2", "Tel.2", "Tel2", "Telefon2"},
    {"Eltern", "Eltern", "Eltern", "Eltern"},      {"Straße", "Straße", "Str", "Adresse"},
    {"PLZ", "PLZ", "PLZ", "PLZ"},                  {"Stadt", "Stadt", "Ort", "Stadt"},
    {"Eltern-Email", "Eltern-Email", "EltM", "EmailEltern"}, {"Notizen", "Notizen", "Notizen", nullptr},
};
} // namespace

TableModel_Basisdaten::TableModel_Basisdaten(const QString& appName, const QString& kursName,
                                             const Stores& stores, QObject* parent)
    : AppTableModel(appName, kursName, stores, parent)
{
    setHeaderAlignment(Qt::AlignLeft);
    // Called here because virtual calls reach this class's overrides only after the base
    // constructor has finished.
    build();
}

// An empty result means either an unknown key, such as "Kurs1", or a column that is not written
// through this way; callers treat both alike. The keys are UTF-8 because of "Straße", so a Latin-1
// comparison would miss that one.
QString TableModel_Basisdaten::personField(const QString& columnKey)
{
    for (const Field& field : Fields) {
        if (columnKey == QString::fromUtf8(field.key))
            return field.element ? QString::fromUtf8(field.element) : QString();
    }
    return QString();
}

QStringList TableModel_Basisdaten::buildRowIds()
{
    m_rowIds.clear();
    if (m_model)
        m_rowIds = m_kurs == KurslosName ? m_model->getPersonsWithoutKurs() : m_model->getPersonsOfKurs(m_kurs, true);
    return m_rowIds;
}

QList<AppTableModel::ColumnInfo> TableModel_Basisdaten::buildColumns()
{
    QList<ColumnInfo> columns;
    for (const Field& field : Fields)
        columns.append({QString::fromUtf8(field.key), QString::fromUtf8(field.longLabel),
                        QString::fromUtf8(field.shortLabel)});
    // The course columns: the courses, in title order, that hold one of the rows' pupils.
    m_kursTitles.clear();
    m_kursMembers.clear();
    if (!m_model)
        return columns;
    // Fetches the ids anew instead of using m_rowIds, so the course columns fit the present pupils
    // whether or not the rows were built before.
    const QStringList ids = buildRowIds();
    const QSet<QString> rows(ids.begin(), ids.end());
    QStringList kurse = m_model->getKurse();
    std::sort(kurse.begin(), kurse.end());
    for (const QString& kurs : kurse) {
        const QStringList members = m_model->getPersonsOfKurs(kurs, false);
        QSet<QString> inTable;
        for (const QString& id : members)
            if (rows.contains(id))
                inTable.insert(id);
        if (inTable.isEmpty())
            continue;
        m_kursTitles.append(kurs);
        m_kursMembers.append(inTable);
        // The number is taken after the append and so starts at 1, matching k + 1 in buildRow. If
        // only the first and third of three courses hold a pupil of the table, the third becomes
        // "Kurs2" and stands in column 15.
        const QString key = QStringLiteral("Kurs") + QString::number(m_kursTitles.size());
        columns.append({key, key, key});
    }
    return columns;
}

// The cells have to come in the order and number of buildColumns: first the field table, then one
// cell per course.
TableRow TableModel_Basisdaten::buildRow(const QString& id)
{
    TableRow cells;
    if (!m_model)
        return cells;
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    for (const Field& field : Fields) {
        const QString key = QString::fromUtf8(field.key);
        const QString element = field.element ? QString::fromUtf8(field.element) : QString();
        if (key == QLatin1String("Nachname")) {
            // The other name is appended to the sort key, so pupils who share a surname are
            // ordered by first name, and the reverse in the next column.
            cells.append(makeCell(nachname, id, key, MyModel::getSortKey(nachname + QLatin1Char(' ') + vorname, false)));
        } else if (key == QLatin1String("Vorname")) {
            cells.append(makeCell(vorname, id, key, MyModel::getSortKey(vorname + QLatin1Char(' ') + nachname, false)));
        } else if (key == QLatin1String("Geburtstag")) {
            const QString stored = m_model->getPersonValue(id, element);
            const QDate date = stored.isEmpty() ? QDate() : QDate::fromString(stored, QStringLiteral("yyyyMMdd"));
            // An unparsable birthday shows empty and sorts first, as a missing one.
            cells.append(makeCell(date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : QString(), id, key,
                                  QVariant(date)));
        } else if (key == QLatin1String("m/w")) {
            const QString gender = m_model->getPersonValue(id, element).toLower();
            cells.append(makeCell(gender, id, key, gender));
        } else if (key == QLatin1String("Notizen")) {
            // One document serves all rows; clearing it first keeps the notes of the pupil before
            // out of this row.
            m_scratch.clear();
            m_model->openTextFile(&m_scratch, id + QStringLiteral("_Basisdaten_Notizen.htm"), false);
            cells.append(makeCell(m_scratch.toPlainText(), id, key));
        } else {
            cells.append(makeCell(m_model->getPersonValue(id, element), id, key));
        }
    }
    for (int k = 0; k < m_kursTitles.size(); ++k) {
        const QString key = QStringLiteral("Kurs") + QString::number(k + 1);
        // A member's cell holds the course title itself; for the others it stays empty.
        cells.append(makeCell(m_kursMembers.at(k).contains(id) ? m_kursTitles.at(k) : QString(), id, key));
    }
    return cells;
}
