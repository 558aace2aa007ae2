#include "apps/zaehlen/ListModelZaehlen.h"

#include "model/MyModel.h"

ListModelZaehlen::ListModelZaehlen(const QString& appName, const QString& kursName, const QString& personId,
                                   MyModel* model, int rowHeight, QObject* parent)
    : VorfallListModel({QStringLiteral("Wert"), QStringLiteral("+/-"), QStringLiteral("Kurs"),
                        QStringLiteral("Datum")},
                       appName, kursName, rowHeight, parent)
{
    for (const QHash<QString, QString>& event : model->getVorfallList(personId, appName, kursName)) {
        const QString wert = event.value(QStringLiteral("Wert"));
        addVorfall(event.value(QStringLiteral("ID")), wert, direction(wert), event.value(QStringLiteral("Kurs")),
                   dateTimeOf(event), rowHeight);
    }
}

ListModelZaehlen::~ListModelZaehlen() = default;

QString ListModelZaehlen::direction(const QString& wert)
{
    const int value = wert.toInt();
    return value > 0 ? QStringLiteral("auf") : value < 0 ? QStringLiteral("ab") : QStringLiteral("-");
}

void ListModelZaehlen::addVorfall(const QString& vorfallId, const QString& wert, const QString& direction,
                                  const QString& kurs, const QDateTime& dateTime, int rowHeight)
{
    addRow(vorfallId, {wert, direction, kurs, dateTime}, rowHeight);
}
