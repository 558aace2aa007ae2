/*
 * Turns a pupil's events into table rows: headersOf makes the titles, and addEvents reads the
 * events from the store and writes them through addRow. Both put "Kurs" and "Datum" after the
 * given columns, so titles and cells line up only when both get the same column list. The App and
 * course given at construction select the events.
 */
#include "framework/panels/VorfallListModel.h"

#include "model/MyModel.h"

#include <QSize>
#include <QStandardItem>

VorfallListModel::VorfallListModel(const QStringList& headers, const QString& appName, const QString& kursName,
                                   int rowHeight, QObject* parent)
    : QStandardItemModel(0, headers.size(), parent), m_appName(appName), m_kursName(kursName)
{
    // The header text itself is the translation key; tr() returns it unchanged when there is no
    // translation.
    for (int c = 0; c < headers.size(); ++c)
        setHeaderData(c, Qt::Horizontal, tr(headers.at(c).toUtf8().constData()));
    setHeaderData(0, Qt::Horizontal, QSize(1, rowHeight), Qt::SizeHintRole);
}

VorfallListModel::~VorfallListModel() = default;

QDateTime VorfallListModel::dateTimeOf(const QHash<QString, QString>& event)
{
    const QString datum = event.value(QStringLiteral("Datum"));
    const QString zeit = event.value(QStringLiteral("Uhrzeit"));
    // The parts are cut by position: "20240305" and "081500" give 5 March 2024, 08:15:00. An empty
    // date yields month 0 and so an invalid date, an empty time yields midnight.
    return QDateTime(QDate(datum.midRef(0, 4).toInt(), datum.midRef(4, 2).toInt(), datum.midRef(6, 2).toInt()),
                     QTime(zeit.midRef(0, 2).toInt(), zeit.midRef(2, 2).toInt(), zeit.midRef(4, 2).toInt()));
}

void VorfallListModel::addRow(const QString& vorfallId, const QList<QVariant>& values, int rowHeight)
{
    QList<QStandardItem*> cells;
    for (const QVariant& value : values) {
        auto* cell = new QStandardItem;
        cell->setData(value, Qt::EditRole);
        cells.append(cell);
    }
    if (!cells.isEmpty()) {
        cells.first()->setSizeHint(QSize(1, rowHeight));
        cells.first()->setData(vorfallId, VorfallIdRole);
    }
    insertRow(0, cells);
}

QStringList VorfallListModel::headersOf(const QList<Column>& columns)
{
    QStringList headers;
    for (const Column& column : columns)
        headers.append(column.header);
    return headers << QStringLiteral("Kurs") << QStringLiteral("Datum");
}

void VorfallListModel::addEvents(const QList<Column>& columns, MyModel* model, const QString& personId,
                                 int rowHeight)
{
    for (const QHash<QString, QString>& event : model->getVorfallList(personId, m_appName, m_kursName)) {
        QList<QVariant> values;
        for (const Column& column : columns) {
            if (column.ofEvent) {
                values.append(column.ofEvent(event));
                continue;
            }
            const QString value = event.value(column.key);
            values.append(column.shown ? column.shown(value) : value);
        }
        // Same order as in headersOf. The date stays a QDateTime, so that sorting goes by time and
        // not by text.
        values << event.value(QStringLiteral("Kurs")) << dateTimeOf(event);
        addRow(event.value(QStringLiteral("ID")), values, rowHeight);
    }
}
