// Times the room and timetable stores on large generated files: reading, writing, the lookups
// a timetable or room view makes for every element it draws, the free-slot test and the
// lesson finder. Prints one line per measurement.

#include "BenchSupport.h"

#include "model/AktuelleStunde.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

namespace {
void report(const char* what, qint64 nanoseconds, int count = 1)
{
    std::printf("%-58s %10.3f ms", what, double(nanoseconds) / 1e6);
    if (count > 1)
        std::printf("   (%8.2f us each)", double(nanoseconds) / 1e3 / count);
    std::printf("\n");
}

QByteArray timetableFile(int termine)
{
    QByteArray xml =
        "<?xml version='1.0' encoding='UTF-8'?>\n<schooltimerxbel version=\"1.0\">\n<META_DB><TerminMaxID>" +
        QByteArray::number(termine) + "</TerminMaxID></META_DB>\n<META_Standardzeiten>\n";
    for (int nr = 1; nr <= 10; ++nr) {
        const QTime begin = QTime(8, 0).addSecs((nr - 1) * 45 * 60);
        xml += "<Stunde><Nr>" + QByteArray::number(nr) + "</Nr><Beginn>" + begin.toString("hhmm").toLatin1() +
               "</Beginn><Ende>" + begin.addSecs(45 * 60).toString("hhmm").toLatin1() +
               "</Ende><Doppelkopplung>" +
               (nr % 2 ? QByteArray::number(nr + 1) : QByteArray::number(nr - 1)) +
               "</Doppelkopplung></Stunde>\n";
    }
    xml += "</META_Standardzeiten>\n";
    const char* const tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag"};
    const char* const wochen[] = {"jede", "ungerade", "gerade"};
    for (int id = 1; id <= termine; ++id) {
        const QTime begin = QTime(7, 0).addSecs((id * 7 % 600) * 60);
        xml += "<Termin><TerminID>" + QByteArray::number(id) + "</TerminID><Kursname>Kurs " +
               QByteArray::number(id % 300) + "</Kursname><RaumID>" + QByteArray::number(id % 200 + 1) +
               "</RaumID><Tag>" + tage[id % 5] + "</Tag><Beginn>" + begin.toString("hhmm").toLatin1() +
               "</Beginn><Ende>" + begin.addSecs(45 * 60).toString("hhmm").toLatin1() + "</Ende><Woche>" +
               wochen[id % 3] +
               "</Woche><Notizen Filename=\"Kurs_KursNotizen.htm\">nein</Notizen></Termin>\n";
    }
    return xml + "</schooltimerxbel>\n";
}

QByteArray roomFile(int raeume, int tische)
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<schoolroomxbel version=\"1.0\">\n<META_DB>"
                     "<LastUsedRoomID>1</LastUsedRoomID><RaumMaxID>" +
                     QByteArray::number(raeume) + "</RaumMaxID></META_DB>\n";
    for (int raum = 1; raum <= raeume; ++raum) {
        xml += "<Raum folded=\"no\"><RaumID>" + QByteArray::number(raum) + "</RaumID><Name>Raum " +
               QByteArray::number(raum) + "</Name><MaxTischID>" + QByteArray::number(tische) +
               "</MaxTischID><StandardTischSitze>2</StandardTischSitze><Stand>0</Stand>\n";
        for (int tisch = 1; tisch <= tische; ++tisch)
            xml += "<Tisch folded=\"no\"><TischID>" + QByteArray::number(tisch) + "</TischID><PosX>" +
                   QByteArray::number(tisch * 10) + ".00</PosX><PosY>" + QByteArray::number(tisch * 5) +
                   ".00</PosY><Winkel>0</Winkel><Sitze>2</Sitze></Tisch>\n";
        xml += "</Raum>\n";
    }
    return xml + "</schoolroomxbel>\n";
}

template <class Store> qint64 timeWrite(const Store& store)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QElapsedTimer timer;
    timer.start();
    store.write(&buffer);
    return timer.nsecsElapsed();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int termine = 5000;
    const int raeume = 200;
    const int tische = 40;

    MySchedModel sched(nullptr, nullptr, nullptr);
    const QByteArray timetable = timetableFile(termine);
    QElapsedTimer timer;
    timer.start();
    if (!tafelbench::readInto(sched, timetable))
        return 1;
    std::printf("timetable: %d appointments, %d kB\n", termine, int(timetable.size() / 1024));
    report("read timetable", timer.nsecsElapsed());
    report("write timetable", timeWrite(sched));

    // What a timetable view reads per appointment it draws.
    const QStringList keys = {QStringLiteral("Kursname"), QStringLiteral("RaumID"), QStringLiteral("Tag"),
                              QStringLiteral("Beginn"),   QStringLiteral("Ende"),   QStringLiteral("Woche")};
    timer.restart();
    int sum = 0;
    for (int id = 1; id <= termine; ++id)
        for (const QString& key : keys)
            sum += sched.getTerminValue(QString::number(id), key).size();
    report("6 values of every appointment by id", timer.nsecsElapsed(), termine);

    timer.restart();
    int free = 0;
    for (int i = 0; i < 100; ++i)
        free += sched.isTerminFree(i % 5, i % 3, QTime(7, 0).addSecs(i * 300), QTime(7, 45).addSecs(i * 300),
                                   QString::number(i + 1));
    report("isTerminFree", timer.nsecsElapsed(), 100);

    timer.restart();
    int found = 0;
    for (int i = 0; i < 100; ++i)
        found += AktuelleStunde(&sched, nullptr,
                                QDateTime(QDate(2026, 3, 16 + i % 5), QTime(7, 0).addSecs(i * 360)))
                     .isGefunden();
    report("lesson finder", timer.nsecsElapsed(), 100);

    timer.restart();
    for (int i = 0; i < 100; ++i)
        sched.createTermin();
    report("createTermin", timer.nsecsElapsed(), 100);

    MyRoomModel rooms(nullptr, nullptr, nullptr);
    const QByteArray roomBytes = roomFile(raeume, tische);
    timer.restart();
    if (!tafelbench::readInto(rooms, roomBytes))
        return 1;
    std::printf("rooms: %d rooms with %d tables, %d kB\n", raeume, tische, int(roomBytes.size() / 1024));
    report("read rooms", timer.nsecsElapsed());
    report("write rooms", timeWrite(rooms));

    // What drawing a room reads per table, for every room once.
    timer.restart();
    double total = 0;
    for (int raum = 1; raum <= raeume; ++raum) {
        const QString raumId = QString::number(raum);
        for (const QString& tischId : rooms.getTischIds(raumId))
            total += rooms.getTischPos(raumId, tischId).x() + rooms.getTischWinkel(raumId, tischId) +
                     rooms.getTischSitze(raumId, tischId);
    }
    report("position, angle and seats of every table", timer.nsecsElapsed(), raeume * tische);

    timer.restart();
    for (int i = 1; i <= 40; ++i)
        rooms.setTischPos(QString::number(raeume), QString::number(i), QPointF(i, i));
    report("moving tables of the last room", timer.nsecsElapsed(), 40);

    std::printf("(checksums %d %d %d %.0f)\n", sum, free, found, total);
    return 0;
}
