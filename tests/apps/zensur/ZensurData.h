#pragma once

#include "model/MyModel.h"

#include <QString>
#include <QStringList>

namespace zensurtest {

// The standard template "Wert": 15 points from 95 %, 14 from 90 % ... 9 from 65 % ... 1 from 20 %.
inline void addWertTemplate(MyModel* model)
{
    static const int thresholds[] = {0, 20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    for (int points = 1; points <= 15; ++points)
        model->setMetaDBValue(QStringLiteral("Prozent"), QString::number(thresholds[points]), QStringLiteral("Wert"),
                              QString::number(points));
}

struct Component
{
    QString name;
    QString weight;
    QString fix;
    QString obligat;
};

// The three component Apps of a course: "Klausur" grades on 15 to 0 points by its average points,
// "Beteiligung" gives plus/minus marks ("+" is worth plusWorth percent), "Vorzensur" is a grades App.
inline void addComponentApps(MyModel* model, const QString& kurs, const QString& plusWorth = QStringLiteral("65"))
{
    model->createMetaApp(QStringLiteral("Klausur"), QStringLiteral("Bewertung15_0"), kurs);
    model->setMetaAppValue(QStringLiteral("Klausur"), kurs, QStringLiteral("Anzeigemodus"),
                           QStringLiteral("Noten-Durchschnitt"));
    model->createMetaApp(QStringLiteral("Beteiligung"), QStringLiteral("Bewertung+-"), kurs);
    model->setMetaAppValue(QStringLiteral("Beteiligung"), kurs, QStringLiteral("Prozent"), plusWorth,
                           QStringLiteral("Wert"), QStringLiteral("+"));
    model->setMetaAppValue(QStringLiteral("Beteiligung"), kurs, QStringLiteral("Prozent"), QStringLiteral("100"),
                           QStringLiteral("Wert"), QStringLiteral("++"));
    model->createMetaApp(QStringLiteral("Vorzensur"), QStringLiteral("Zensur"), kurs);
}

// The grades App appName with its components (an empty list: "(keine)"), mode and rounding.
inline void setZensur(MyModel* model, const QString& appName, const QString& kurs, const QList<Component>& components,
                      const QString& mode, const QString& rundung = QString())
{
    if (!model->hasMetaApp(appName, kurs))
        model->createMetaApp(appName, QStringLiteral("Zensur"), kurs);
    for (int i = 0; i < 10; ++i) {
        const QString prefix = QStringLiteral("Bewertung") + QString::number(i);
        const Component c = i < components.size() ? components.at(i) : Component{QStringLiteral("(keine)"), "", "", ""};
        model->setMetaAppValue(appName, kurs, prefix + "Name", c.name);
        model->setMetaAppValue(appName, kurs, prefix + "GewichtProz", c.weight);
        model->setMetaAppValue(appName, kurs, prefix + "Fix", c.fix);
        model->setMetaAppValue(appName, kurs, prefix + "Obligat", c.obligat);
    }
    model->setMetaAppValue(appName, kurs, QStringLiteral("Berechnungsmodus"), mode);
    model->setMetaAppValue(appName, kurs, QStringLiteral("Punkterundung"), rundung);
}

// The pupil's marks in an event App of the course, one event each.
inline void giveMarks(MyModel* model, const QString& personId, const QString& appName, const QString& typ,
                      const QString& kurs, const QStringList& marks)
{
    if (!model->hasPersonApp(personId, appName, kurs))
        model->addAppToPerson(personId, appName, typ, kurs);
    int minute = 10;
    for (const QString& mark : marks)
        model->createVorfall(personId, appName, kurs,
                             {{"Datum", "20260310"}, {"Uhrzeit", "09" + QString::number(minute++) + "00"},
                              {"Kurs", kurs}, {"Wert", mark}});
}

// The pupil's given grade in a grades App of the course.
inline void giveGrade(MyModel* model, const QString& personId, const QString& appName, const QString& kurs,
                      const QString& grade)
{
    if (!model->hasPersonApp(personId, appName, kurs))
        model->addAppToPerson(personId, appName, QStringLiteral("Zensur"), kurs);
    model->setAppValue(personId, appName, kurs, QStringLiteral("Data1"), grade, QStringLiteral("Kurs"), kurs);
}

} // namespace zensurtest
