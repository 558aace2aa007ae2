/*
 * Builds a table of note texts: one row for the course, whose id is the empty string, then one row
 * per course member. Each row loads its note through the store into one shared document, takes the
 * plain text from it and asks for the file date only when there is text.
 */
#include "apps/notizen/TableModel_Notizen.h"

#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QDate>

namespace {
const QString Nachname = QStringLiteral("Nachname");
const QString Vorname = QStringLiteral("Vorname");
const QString Aenderung = QStringLiteral("Letzte Änderung");
const QString Klebezettel = QStringLiteral("Klebezettel");
} // namespace

TableModel_Notizen::TableModel_Notizen(const QString& appName, const QString& kursName, const Stores& stores,
                                       QObject* parent)
    : AppTableModel(appName, kursName, stores, parent)
{
    setHeaderAlignment(Qt::AlignLeft);
    build();
}

QString TableModel_Notizen::personNoteFileName(const QString& id)
{
    return id + QStringLiteral("_Klebezettel_Notizen.htm");
}

QList<AppTableModel::ColumnInfo> TableModel_Notizen::buildColumns()
{
    return {{Nachname, QStringLiteral("Nachname"), QStringLiteral("Name")},
            {Vorname, QStringLiteral("Vorname"), QStringLiteral("Vorn.")},
            {Aenderung, QStringLiteral("Letzte Änderung"), QStringLiteral("Änder.")},
            {Klebezettel, QStringLiteral("Klebezettel"), QStringLiteral("Klebezettel")}};
}

QStringList TableModel_Notizen::buildRowIds()
{
    // The course row has no person id.
    QStringList ids{QString()};
    if (m_model)
        ids += m_model->getPersonsOfKurs(m_kurs, true);
    return ids;
}

TableRow TableModel_Notizen::buildRow(const QString& id)
{
    const bool kursRow = id.isEmpty();
    const QString fileName = kursRow ? MyModel::kursNoteFileName(m_kurs) : personNoteFileName(id);
    // The document still holds the previous row's note, and nothing is loaded into it without a
    // model, so it is emptied before each row.
    m_scratch.clear();
    if (m_model)
        m_model->openTextFile(&m_scratch, fileName, false);
    const QString text = m_scratch.toPlainText();
    // The date goes through the store's mapping of note names to files: a title such as "Mathe 7/8"
    // is one file inside texte/. It is the saved note's date, also while an edit waits in its
    // pending copy.
    QDate changed;
    if (!text.isEmpty() && m_model)
        changed = m_model->textFileLastModified(fileName).date();
    // 5 March shows as "05.03"; a row without text keeps an invalid date and shows nothing.
    const QString dateText = changed.isValid() ? changed.toString(QStringLiteral("dd.MM")) : QString();

    QString nachname, vorname;
    QVariant nachnameKey, vornameKey;
    if (kursRow) {
        nachname = QStringLiteral("[Kurs:]");
        vorname = QLatin1Char('[') + m_kurs + QLatin1Char(']');
        // Both name columns sort the course row by this fixed key, so the course's title has no
        // influence on its place.
        nachnameKey = vornameKey = QStringLiteral("[]");
    } else if (m_model) {
        nachname = m_model->getNachname(id);
        vorname = m_model->getVorname(id);
        // Each key starts with its own column's name and adds the other one, so that two members
        // with the same surname still differ by first name.
        nachnameKey = MyModel::getSortKey(nachname + QLatin1Char(' ') + vorname, false);
        vornameKey = MyModel::getSortKey(vorname + QLatin1Char(' ') + nachname, false);
    }
    // The date cell sorts by the QDate and not by its text, which has no year and would put
    // "01.12" before "02.01".
    return {makeCell(nachname, id, Nachname, nachnameKey), makeCell(vorname, id, Vorname, vornameKey),
            makeCell(dateText, id, Aenderung, QVariant(changed)), makeCell(text, id, Klebezettel, text)};
}
