#pragma once

#include "model/SitzplatzEintrag.h"

#include <QList>
#include <QString>

// A seating plan offered to pupils who have no seat in the room: the room and course of the plan
// and how many of those pupils have a seat in it.
struct SitzplanAlternative
{
    QString raumId;
    QString kurstitel;
    int anzahl = 0;

    // Seats in the order of their room id, then course title, both as plain texts (so the room
    // "10" comes before "9").
    static void sortSeats(QList<SitzplatzEintrag>& seats);
    // One alternative per run of equal room and course in the sorted seats, the largest first.
    static QList<SitzplanAlternative> fromSeats(QList<SitzplatzEintrag> seats);
};

// The seating plan editor's name for the same record.
using SitzplanVorschlag = SitzplanAlternative;
