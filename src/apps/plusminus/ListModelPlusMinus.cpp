/*
 * Fills a five-column list with one pupil's events, read from the store once at construction. The
 * constructor turns the date and time texts into values and hands each event to addVorfallRow(),
 * which puts it above the earlier ones.
 */
#include "apps/plusminus/ListModelPlusMinus.h"

#include "model/MyModel.h"

ListModelPlusMinus::ListModelPlusMinus(QString appName, QString personId, QString scope, MyModel* model,
                                       int rowHeight, QObject* parent)
    : QStandardItemModel(0, 5, parent)
{
    setHorizontalHeaderLabels({tr("Bew."), tr("Gez."), tr("Anlass"), tr("Kurs"), tr("Datum")});
    setHeaderData(0, Qt::Horizontal, QSize(1, rowHeight), Qt::SizeHintRole);
    const QList<QHash<QString, QString>> events = model->getVorfallList(personId, appName, scope);
    for (const QHash<QString, QString>& event : events) {
        const QString datum = event.value(QStringLiteral("Datum"));
        const QString uhrzeit = event.value(QStringLiteral("Uhrzeit"));
        // The texts are cut at fixed positions: "20240307" gives 7 March 2024 and "081530" gives
        // 08:15:30. An empty date becomes QDate(0, 0, 0), which is invalid, while an empty time
        // becomes midnight.
        const QDate date(datum.mid(0, 4).toInt(), datum.mid(4, 2).toInt(), datum.mid(6, 2).toInt());
        const QTime time(uhrzeit.mid(0, 2).toInt(), uhrzeit.mid(2, 2).toInt(), uhrzeit.mid(4, 2).toInt());
        const QString gezeigt =
            event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja") ? QStringLiteral("gez.") : QString();
        addVorfallRow(event.value(QStringLiteral("ID")), event.value(QStringLiteral("Wert")), gezeigt,
                      event.value(QStringLiteral("Anlass")), event.value(QStringLiteral("Kurs")),
                      QDateTime(date, time), rowHeight);
    }
}

void ListModelPlusMinus::addVorfallRow(QString eventId, QString wert, QString gezeigtText, QString anlass,
                                       QString kurs, QDateTime dateTime, int rowHeight)
{
    auto* first = new QStandardItem(wert);
    first->setData(eventId, EventIdRole);
    first->setSizeHint(QSize(1, rowHeight));
    auto* datum = new QStandardItem;
    // Set as a QDateTime through setData(), since the item's constructor would take only text.
    datum->setData(dateTime, Qt::DisplayRole);
    // The model takes ownership of the five items, so they are not deleted here.
    insertRow(0, {first, new QStandardItem(gezeigtText), new QStandardItem(anlass), new QStandardItem(kurs), datum});
}
