/*
 * Fills the context panel's list with one pupil's marks when it is constructed. The constructor
 * reads the events once and passes each through addVorfall, which puts the values in the order of
 * the column titles; a mark stored later shows up only if addVorfall is called for it.
 */
#include "apps/bewertung15_0/ListModelBewertung15_0.h"

#include "model/MyModel.h"

ListModelBewertung15_0::ListModelBewertung15_0(const QString& appName, const QString& personId,
                                               const QString& bereich, MyModel* model, int rowHeight,
                                               QObject* parent)
    : VorfallListModel({QStringLiteral("Bew."), QStringLiteral("Gez."), QStringLiteral("Anlass"),
                        QStringLiteral("Kurs"), QStringLiteral("Datum")},
                       appName, bereich, rowHeight, parent)
{
    for (const QHash<QString, QString>& event : model->getVorfallList(personId, appName, bereich)) {
        const QString gezeigt =
            event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja") ? QStringLiteral("gez.") : QString();
        addVorfall(event.value(QStringLiteral("ID")), event.value(QStringLiteral("Wert")), gezeigt,
                   event.value(QStringLiteral("Anlass")), event.value(QStringLiteral("Kurs")), dateTimeOf(event),
                   rowHeight);
    }
}

ListModelBewertung15_0::~ListModelBewertung15_0() = default;

void ListModelBewertung15_0::addVorfall(const QString& vorfallId, const QString& wert, const QString& gezeigt,
                                        const QString& anlass, const QString& kurs, const QDateTime& dateTime,
                                        int rowHeight)
{
    // The values must stay in the order of the titles given to the base constructor. The date goes
    // in as a QDateTime, because day-first text would sort by day before month.
    addRow(vorfallId, {wert, gezeigt, anlass, kurs, dateTime}, rowHeight);
}
