/*
 * Fills the course table: columns, row ids and cells are computed from the person, timetable and
 * room models. The column step also reads the timetable, groups its entries by course in m_termine
 * and stores the largest group size in m_terminPairs. The row step uses both members, so it must
 * not run before the column step. The number of columns therefore depends on the data: four fixed
 * ones, then a pair for day and room per entry of the busiest course.
 */
#include "apps/kursverwaltung/TableModel_KursVerwaltung.h"

#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QTextDocument>
#include <QTime>

namespace {
const QString Kursname = QStringLiteral("Kursname");
const QString Personen = QStringLiteral("Personen");
const QString Mw = QStringLiteral("m/w");
const QString Notizen = QStringLiteral("Notizen");
const QString Termin = QStringLiteral("Termin");
const QString Ort = QStringLiteral("Ort");
} // namespace

TableModel_KursVerwaltung::TableModel_KursVerwaltung(const QString& appName, const QString& kursName,
                                                     const Stores& stores, QObject* parent)
    : AppTableModel(appName, kursName, stores, parent)
{
    setHeaderAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Calling build() in this constructor's body lets it reach the overrides below; from the base
    // constructor it would not, because this class would not be set up yet.
    build();
}

QString TableModel_KursVerwaltung::terminText(const QHash<QString, QString>& termin,
                                              const MySchedModel* schedModel)
{
    // An entry for "Montag" in a "gerade" week that covers lessons 3 and 4 grows from "Mo" to
    // "Mo(ger)" and ends as "Mo(ger),3.-+4. Std". Any other week value adds no mark.
    QString text = termin.value(QStringLiteral("Tag")).left(2);
    const QString woche = termin.value(QStringLiteral("Woche"));
    if (woche == QLatin1String("gerade"))
        text += QStringLiteral("(ger)");
    else if (woche == QLatin1String("ungerade"))
        text += QStringLiteral("(ung)");
    text += QLatin1Char(',');
    const QTime begin = MySchedModel::stringToTime(termin.value(QStringLiteral("Beginn")));
    const QTime end = MySchedModel::stringToTime(termin.value(QStringLiteral("Ende")));
    const QList<int> stunden = schedModel ? schedModel->getStundenNrs(begin, end, false) : QList<int>();
    // An empty list also arises when there is no timetable model, so the begin time is the
    // fallback in both cases.
    if (stunden.isEmpty())
        text += begin.toString(QStringLiteral("hh:mm"));
    else if (stunden.size() == 1)
        text += QString::number(stunden.first()) + QStringLiteral(". Std");
    else
        text += QString::number(stunden.first()) + QStringLiteral(".-+") + QString::number(stunden.at(1)) +
                QStringLiteral(". Std");
    return text;
}

QList<AppTableModel::ColumnInfo> TableModel_KursVerwaltung::buildColumns()
{
    // Both members are reset first, since a rebuild would otherwise append the same entries again
    // and keep pairs that are no longer needed.
    m_termine.clear();
    m_terminPairs = 0;
    if (m_schedModel) {
        const QList<QHash<QString, QString>> termine = m_schedModel->getTerminList();
        for (const QHash<QString, QString>& termin : termine) {
            QList<QHash<QString, QString>>& group = m_termine[termin.value(Kursname)];
            group.append(termin);
            m_terminPairs = qMax(m_terminPairs, group.size());
        }
    }
    QList<ColumnInfo> columns{{Kursname, Kursname, QStringLiteral("Kurs")},
                              {Personen, Personen, QStringLiteral("ges.")},
                              {Mw, Mw, Mw},
                              {Notizen, Notizen, Notizen}};
    // If the busiest course has 3 entries, columns Termin1, Ort1 to Termin3, Ort3 follow and the
    // table has 4 + 2 * 3 = 10 columns.
    for (int n = 1; n <= m_terminPairs; ++n) {
        const QString termin = Termin + QString::number(n);
        const QString ort = Ort + QString::number(n);
        columns.append({termin, termin, termin});
        columns.append({ort, ort, ort});
    }
    return columns;
}

QStringList TableModel_KursVerwaltung::buildRowIds()
{
    return m_model->getKurse();
}

TableCell TableModel_KursVerwaltung::readOnlyCell(const QVariant& display, const QString& kurs,
                                                  const QString& key, const QVariant& sortKey) const
{
    TableCell cell = makeCell(display, kurs, key, sortKey);
    // Nothing of the course table is written back: an edit would only pretend to change the data.
    cell.setEditable(false);
    return cell;
}

TableRow TableModel_KursVerwaltung::buildRow(const QString& kurs)
{
    const QStringList members = m_model->getPersonsOfKurs(kurs, false);
    int w = 0;
    for (const QString& id : members) {
        // Case is ignored, and whoever is not "w" counts as m, also a person with no gender
        // stored.
        if (m_model->getPersonValue(id, QStringLiteral("Geschlecht")).toLower() == QLatin1String("w"))
            ++w;
    }
    const int m = members.size() - w;

    // The course's own note, the file its sticky note and the notes App write.
    QTextDocument document;
    m_model->openTextFile(&document, MyModel::kursNoteFileName(kurs), false);
    const QString notes = document.toPlainText();

    // The counts are negated as sort keys, so an ascending sort puts the largest course first. The
    // m/w key orders by m and then by w: 12/15 becomes -12015, ahead of 12/9 with -12009. This
    // holds while w stays below 1000.
    TableRow row{
        readOnlyCell(kurs, kurs, Kursname, MyModel::getSortKey(kurs, false)),
        readOnlyCell(QString::number(members.size()), kurs, Personen, -members.size()),
        readOnlyCell(QString::number(m) + QLatin1Char('/') + QString::number(w), kurs, Mw, -(1000 * m + w)),
        readOnlyCell(notes, kurs, Notizen, notes)};
    const QList<QHash<QString, QString>> termine = m_termine.value(kurs);
    for (int n = 0; n < m_terminPairs; ++n) {
        const QString termin = Termin + QString::number(n + 1);
        const QString ort = Ort + QString::number(n + 1);
        if (n < termine.size()) {
            const QString text = terminText(termine.at(n), m_schedModel);
            const QString raum =
                m_roomModel ? m_roomModel->getRaumName(termine.at(n).value(QStringLiteral("RaumID"))) : QString();
            row.append(readOnlyCell(text, kurs, termin, text));
            row.append(readOnlyCell(raum, kurs, ort, raum));
        } else {
            // Courses with fewer entries are padded with empty cells, so that every row has as
            // many cells as there are columns.
            row.append(readOnlyCell(QString(), kurs, termin, QString()));
            row.append(readOnlyCell(QString(), kurs, ort, QString()));
        }
    }
    return row;
}
