#include "apps/hausaufgaben/ListModelHausaufgaben.h"

#include "model/MyModel.h"

namespace {
const QString App = QStringLiteral("Hausaufgaben");
} // namespace

ListModelHausaufgaben::ListModelHausaufgaben(const QString& kurs, const QString& personId, MyModel* model,
                                             int rowHeight, QObject* parent)
    : VorfallListModel({QStringLiteral("Typ"), QStringLiteral("gez."), QStringLiteral("Wert"), QStringLiteral("Kurs"),
                        QStringLiteral("Datum")},
                       App, kurs, rowHeight, parent)
{
    for (const QHash<QString, QString>& event : model->getVorfallList(personId, App, kurs))
        addVorfall(event.value(QStringLiteral("ID")), event.value(QStringLiteral("Typ")),
                   event.value(QStringLiteral("Gezeigt")), event.value(QStringLiteral("Wert")),
                   event.value(QStringLiteral("Kurs")), dateTimeOf(event), rowHeight);
}

ListModelHausaufgaben::~ListModelHausaufgaben() = default;

QString ListModelHausaufgaben::wertText(const QString& wert)
{
    QString text = QString::number(wert.toDouble(), 'f', 1);
    text.replace(QStringLiteral(".0"), QString());
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void ListModelHausaufgaben::addVorfall(const QString& vorfallId, const QString& typ, const QString& gezeigt,
                                       const QString& wert, const QString& kurs, const QDateTime& zeit,
                                       int rowHeight)
{
    addRow(vorfallId,
           {typ, gezeigt == QLatin1String("ja") ? QStringLiteral("gez.") : QStringLiteral("-"), wertText(wert), kurs,
            zeit},
           rowHeight);
}
