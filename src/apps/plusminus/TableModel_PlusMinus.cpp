#include "apps/plusminus/TableModel_PlusMinus.h"

#include "apps/plusminus/PlusMinusAuswertung.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/MarkColumnKeys.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QBrush>
#include <QGraphicsScene>
#include <QTextDocument>

namespace {
const QString KeyWert = QStringLiteral("Wert");
const QString KeyDatum = QStringLiteral("Datum");
const QString KeyAnlass = QStringLiteral("Anlass");
const QColor EventBackground(255, 245, 190);

void setBackground(TableCell* cell, const QColor& colour)
{
    cell->setData(QBrush(colour), Qt::BackgroundRole);
}
} // namespace

TableModel_PlusMinus::TableModel_PlusMinus(QString appName, QString kursName, const Stores& stores,
                                           QObject* parent)
    : AppTableModel(appName, kursName, stores, parent), m_scene(stores.scene), m_color1(stores.model->color1),
      m_color2(stores.model->color2), m_alarm(stores.model->color5)
{
    m_alarm.setAlpha(170);
    build();
    alignHeaders();
}

TableModel_PlusMinus::~TableModel_PlusMinus() = default;

std::optional<EventBlockColumns> TableModel_PlusMinus::eventBlocks() const
{
    return EventBlockColumns(FixedColumns, m_anlassColumnsBegin, m_reiheColumnsBegin, m_columnCount);
}

void TableModel_PlusMinus::setNarrowHeaders(bool narrow)
{
    setShortLabels(narrow);
    alignHeaders();
}

void TableModel_PlusMinus::alignHeaders()
{
    setHeaderAlignment(Qt::AlignLeft);
}

int TableModel_PlusMinus::getWertSortRank(const QString& value)
{
    static const QHash<QString, int> ranks{{QStringLiteral("++"), 10}, {QStringLiteral("+"), 9},
                                           {QStringLiteral("0"), 8},   {QStringLiteral("-"), 7},
                                           {QStringLiteral("--"), 6},  {QStringLiteral("T!"), 5},
                                           {QStringLiteral("NB"), 4}};
    return ranks.value(value, 0);
}

void TableModel_PlusMinus::calculatePersonStats(const QString& personId, std::optional<int>* averagePercent,
                                                std::optional<int>* points, QString* gradeText,
                                                int* ratedCount, int* plusPlus, int* plus, int* null,
                                                int* minus, int* minusMinus, int* nb, int* tVersuch) const
{
    calculatePersonStats(personId, m_model->getVorfallList(personId, m_appName, m_kurs), averagePercent,
                         points, gradeText, ratedCount, plusPlus, plus, null, minus, minusMinus, nb,
                         tVersuch);
}

void TableModel_PlusMinus::calculatePersonStats(const QString& personId,
                                                const QList<QHash<QString, QString>>& events,
                                                std::optional<int>* averagePercent,
                                                std::optional<int>* points, QString* gradeText,
                                                int* ratedCount, int* plusPlus, int* plus, int* null,
                                                int* minus, int* minusMinus, int* nb, int* tVersuch) const
{
    const PlusMinusAuswertung result =
        calculatePlusMinusDetails(m_model, m_prefs, m_appName, m_kurs, personId, events);
    *ratedCount += result.divisor();
    *plusPlus += result.plusPlus;
    *plus += result.plus;
    *null += result.null;
    *minus += result.minus;
    *minusMinus += result.minusMinus;
    *nb += result.nb;
    *tVersuch += result.tVersuch;
    if (!result.hasRating()) {
        averagePercent->reset();
        points->reset();
        gradeText->clear();
        return;
    }
    *averagePercent = int(result.averagePercent);
    *points = int(result.points);
    *gradeText = MyModel::punkteToNote(**points);
}

QList<AppTableModel::ColumnInfo> TableModel_PlusMinus::buildColumns()
{
    m_events.clear();
    m_reiheCount = 0;
    MarkColumnKeys keys;
    const QStringList ids = buildRowIds();
    for (const QString& id : ids) {
        PupilEvents& pupil = m_events[id];
        pupil.list = m_model->getVorfallList(id, m_appName, m_kurs);
        keys.add(pupil.list, pupil.byDate, pupil.byAnlass);
        m_reiheCount = qMax(m_reiheCount, int(pupil.list.size()));
    }
    keys.finish();
    m_dateKeys = keys.dateKeys();
    m_anlassKeys = keys.anlassKeys();

    QList<ColumnInfo> columns{
        {QStringLiteral("Nachname"), QStringLiteral("Nachname"), QStringLiteral("Name")},
        {QStringLiteral("Vorname"), QStringLiteral("Vorname"), QStringLiteral("Vorn.")},
        {QStringLiteral("Durchschnitts-%"), QStringLiteral("Durchschnitts-%"), QStringLiteral("D-%")},
        {QStringLiteral("Punkte-Vorschlag"), QStringLiteral("Punkte-Vorschlag"), QStringLiteral("Pkt")},
        {QStringLiteral("Noten-Vorschlag"), QStringLiteral("Noten-Vorschlag"), QStringLiteral("Note")},
        {QStringLiteral("Anzahl:++"), QStringLiteral("Anzahl:++"), QStringLiteral("++")},
        {QStringLiteral("Anzahl:+"), QStringLiteral("Anzahl:+"), QStringLiteral("+")},
        {QStringLiteral("Anzahl:0"), QStringLiteral("Anzahl:0"), QStringLiteral("0")},
        {QStringLiteral("Anzahl:-"), QStringLiteral("Anzahl:-"), QStringLiteral("-")},
        {QStringLiteral("Anzahl:--"), QStringLiteral("Anzahl:--"), QStringLiteral("--")},
        {QStringLiteral("Nicht bewertbar"), QStringLiteral("Nicht bewertbar"), QStringLiteral("NB")},
        {QStringLiteral("Täuschungsversuch"), QStringLiteral("Täuschungsversuch"), QStringLiteral("T!")},
        {QStringLiteral("Notizen"), QStringLiteral("Notizen"), QStringLiteral("Notizen")}};
    auto add = [&columns](const QString& label, const QString& shortLabel) {
        columns.append({label, label, shortLabel});
    };
    for (const QString& key : qAsConst(m_dateKeys)) {
        const QString label =
            MySchedModel::formatDate(MyModel::stringToDate(key.left(8)), QStringLiteral("dd.MM.yy"));
        add(label, label.left(6));
        add(KeyAnlass, QStringLiteral("Anl."));
    }
    m_anlassColumnsBegin = int(columns.size());
    for (const QString& key : qAsConst(m_anlassKeys)) {
        add(key, key.left(8));
        add(KeyDatum, QStringLiteral("Dat"));
    }
    m_reiheColumnsBegin = int(columns.size());
    for (int k = 0; k < m_reiheCount; ++k) {
        add(KeyWert, KeyWert);
        add(KeyDatum, QStringLiteral("Dat"));
        add(KeyAnlass, QStringLiteral("Anl."));
    }
    m_columnCount = int(columns.size());
    return columns;
}

QStringList TableModel_PlusMinus::buildRowIds()
{
    return m_model->getPersonsOfKurs(m_kurs, true);
}

QString TableModel_PlusMinus::notesText(const QString& id) const
{
    QTextDocument document;
    m_model->openTextFile(&document, id + QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"),
                          false);
    return document.toPlainText();
}

void TableModel_PlusMinus::fillEventCell(TableCell* mark, TableCell* second, const Event* event,
                                         bool secondIsDate) const
{
    if (!event) {
        if (mark)
            mark->setData(-1, AppTabelle::SortRole);
        if (second)
            second->setData(secondIsDate ? QVariant(QDate()) : QVariant(QString()), AppTabelle::SortRole);
        return;
    }
    if (mark) {
        mark->setData(event->value(KeyWert), Qt::DisplayRole);
        mark->setData(getWertSortRank(event->value(KeyWert)), AppTabelle::SortRole);
        setBackground(mark, EventBackground);
    }
    if (second && secondIsDate) {
        const QDate date = MyModel::stringToDate(event->value(KeyDatum));
        second->setData(MySchedModel::formatDate(date, QStringLiteral("dd.MM.")), Qt::DisplayRole);
        second->setData(date, AppTabelle::SortRole);
        setBackground(second, EventBackground);
    } else if (second) {
        second->setData(event->value(KeyAnlass), Qt::DisplayRole);
        second->setData(event->value(KeyAnlass), AppTabelle::SortRole);
        setBackground(second, EventBackground);
    }
}

TableRow TableModel_PlusMinus::buildRow(const QString& id)
{
    std::optional<int> average;
    std::optional<int> points;
    int rated = 0;
    int counts[7] = {0, 0, 0, 0, 0, 0, 0};
    QString grade;
    // The events read for the columns just before.
    const auto read = m_events.constFind(id);
    const QList<Event> events =
        read != m_events.constEnd() ? read->list : m_model->getVorfallList(id, m_appName, m_kurs);
    calculatePersonStats(id, events, &average, &points, &grade, &rated, &counts[0], &counts[1], &counts[2],
                         &counts[3], &counts[4], &counts[5], &counts[6]);
    const QString zustand = m_model->getAppValue(id, QStringLiteral("Anwesenheit"), m_kurs,
                                                 QStringLiteral("Zustand"), QStringLiteral("Kurs"), m_kurs);
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    const QList<ColumnInfo> infos = columns();

    TableRow cells;
    for (int c = 0; c < infos.size(); ++c) {
        const QString& key = infos.at(c).key;
        TableCell cell;
        // A number cell: empty (no background, sort key 0) without a value.
        auto number = [&](const std::optional<int>& value, bool alarm) {
            cell =
                makeCell(value ? QString::number(*value) : QString(), id, key, value ? -*value : 0, zustand);
            if (!value)
                cell.setData(QVariant(), Qt::BackgroundRole);
            else if (alarm)
                setBackground(&cell, m_alarm);
        };
        switch (c) {
        case Nachname:
            cell = makeCell(nachname, id, key, MyModel::tableNameKey(nachname, vorname), zustand);
            break;
        case Vorname:
            cell = makeCell(vorname, id, key, MyModel::tableNameKey(vorname, nachname), zustand);
            break;
        case Durchschnitt:
            number(average, false);
            break;
        case PunkteVorschlag:
            number(points, points && *points <= 4);
            break;
        case NotenVorschlag:
            cell = makeCell(grade, id, key, grade.isEmpty() ? 0 : -average.value_or(0), zustand);
            if (grade.isEmpty())
                cell.setData(QVariant(), Qt::BackgroundRole);
            else if (points && *points <= 4)
                setBackground(&cell, m_alarm);
            break;
        case Notizen: {
            const QString text = notesText(id);
            cell = makeCell(text, id, key, text, zustand);
            break;
        }
        default:
            if (c >= AnzahlPlusPlus && c <= Taeuschung) {
                const int count = counts[c - AnzahlPlusPlus];
                number(count == 0 ? std::nullopt : std::optional<int>(count), false);
            } else {
                cell = makeCell(QString(), id, key, QVariant(), zustand);
                cell.setData(QVariant(), AppTabelle::SortRole);
            }
        }
        cell.setData(QBrush(m_color2), Qt::ForegroundRole);
        cells.append(cell);
    }

    // The cell of a column, null beyond the row.
    const auto at = [&cells](int column) { return column < cells.size() ? &cells[column] : nullptr; };
    const PupilEvents pupil = m_events.value(id);
    for (int k = 0; k < m_dateKeys.size(); ++k) {
        const int column = FixedColumns + 2 * k;
        auto it = pupil.byDate.constFind(m_dateKeys.at(k));
        fillEventCell(at(column), at(column + 1),
                      it == pupil.byDate.constEnd() ? nullptr : &it.value(), false);
    }
    for (int k = 0; k < m_anlassKeys.size(); ++k) {
        const int column = m_anlassColumnsBegin + 2 * k;
        auto it = pupil.byAnlass.constFind(m_anlassKeys.at(k));
        fillEventCell(at(column), at(column + 1),
                      it == pupil.byAnlass.constEnd() ? nullptr : &it.value(), true);
    }
    for (int k = 0; k < pupil.list.size(); ++k) {
        const int column = m_reiheColumnsBegin + 3 * k;
        fillEventCell(at(column), at(column + 1), &pupil.list.at(k), true);
        fillEventCell(nullptr, at(column + 2), &pupil.list.at(k), false);
    }
    return cells;
}
