#include "apps/status/ListModelStatus.h"

#include "model/MyModel.h"

ListModelStatus::ListModelStatus(const QString& appName, const QString& kursName, const QString& personId,
                                 MyModel* model, int rowHeight, QObject* parent)
    : VorfallListModel({QStringLiteral("Status"), QStringLiteral("Kurs"), QStringLiteral("Datum")}, appName,
                       kursName, rowHeight, parent)
{
    for (const QHash<QString, QString>& event : model->getVorfallList(personId, appName, kursName)) {
        addVorfall(event.value(QStringLiteral("ID")), event.value(QStringLiteral("Statusname")),
                   event.value(QStringLiteral("Kurs")), dateTimeOf(event), rowHeight);
    }
}

ListModelStatus::~ListModelStatus() = default;

void ListModelStatus::addVorfall(const QString& vorfallId, const QString& statusname, const QString& kurs,
                                 const QDateTime& dateTime, int rowHeight)
{
    addRow(vorfallId, {statusname, kurs, dateTime}, rowHeight);
}
