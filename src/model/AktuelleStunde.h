#pragma once

#include "model/Clock.h"

#include <QDateTime>
#include <QString>
#include <QTime>

class MySchedModel;
class MyPrefModel;

// Finds, for one moment, the lesson that is running, about to begin or has just ended: first
// an appointment of the timetable, else a standard lesson. The whole search runs in the
// constructor; afterwards the object only answers. Every result follows from the moment, so
// the same moment always gives the same answer.
class AktuelleStunde
{
public:
    AktuelleStunde(MySchedModel* sched, MyPrefModel* prefs, const QDateTime& zeitpunkt = Clock::now());

    bool isGefunden() const { return gefunden; }
    QString getKursname() const { return kursname; }
    QString getRaumID() const { return raumId; }
    QTime getBeginn() const { return beginn; }
    bool isDoppelstunde() const { return doppelstunde; }
    bool isStandardStunde() const { return standardStunde; }
    bool isVorBeginn() const { return vorBeginn; }
    bool isNachEnde() const { return nachEnde; }
    QString getTerminID() const { return terminId; }
    int getStundeNr() const { return stundeNr; }
    // Whole minutes from the begin to the moment, cut toward zero.
    int getMinutenSeitBeginn() const;

private:
    bool findeStunde();
    bool findeTermin();
    bool findeStandardStunde();

    MySchedModel* sched;
    QDateTime zeitpunkt;
    bool doppelstunde = false;
    bool gefunden = false;
    bool standardStunde = false;
    bool vorBeginn = false;
    bool nachEnde = false;
    QString terminId;
    int stundeNr = -1;
    QString raumId;
    QString kursname;
    int toleranzVorher = 5;
    int toleranzNachher = 10;
    QTime beginn;
    QTime ende;
};
