/*
 * Supplies a small timetable and two rooms as XML bytes and loads them into a fixture's models.
 * The pieces depend on each other: appointments name rooms 3 and 4 from rooms(), and file() wraps
 * lessons and appointments into the document that load reads. A test can pass its own parts to
 * file() to vary one of them.
 */
#include "support/TimetableFixture.h"

#include "apps/stundenplan/App_Stundenplan.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QBuffer>

namespace tafeltest {
namespace Timetable {

namespace {

QByteArray stunde(int nr, const char* beginn, const char* ende, const char* kopplung = "nein")
{
    return "<Stunde><Nr>" + QByteArray::number(nr) + "</Nr><Beginn>" + beginn + "</Beginn><Ende>" + ende +
           "</Ende><Doppelkopplung>" + kopplung + "</Doppelkopplung></Stunde>\n";
}

QByteArray termin(int id, const char* kurs, const char* raum, const char* tag, const char* beginn,
                  const char* ende, const char* woche)
{
    return "<Termin><TerminID>" + QByteArray::number(id) + "</TerminID><Kursname>" + kurs +
           "</Kursname><RaumID>" + raum + "</RaumID><Tag>" + tag + "</Tag><Beginn>" + beginn +
           "</Beginn><Ende>" + ende + "</Ende><Woche>" + woche + "</Woche></Termin>\n";
}

// The bytes are taken by value because QBuffer needs an array it can point to for as long as the
// reading lasts.
bool readInto(QByteArray bytes, MySchedModel* sched)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return sched->read(nullptr, &buffer);
}

} // namespace

// Lessons 2 and 3 name each other as coupled, while the rest keep the default "nein". Lessons 8, 9
// and 10 follow without a break, each beginning when the one before ends.
QByteArray lessons()
{
    return stunde(1, "0800", "0845") + stunde(2, "0850", "0935", "3") + stunde(3, "0940", "1025", "2") +
           stunde(4, "1040", "1125") + stunde(5, "1130", "1215") + stunde(6, "1220", "1305") +
           stunde(7, "1310", "1355") + stunde(8, "1400", "1445") + stunde(9, "1445", "1530") +
           stunde(10, "1530", "1615");
}

// The set mixes weekly, odd-week and even-week entries. Appointment 7, from 0900 to 0930, lies
// inside lesson 2 (0850 to 0935) without sharing its limits, and appointment 5 falls on a
// Saturday.
QByteArray appointments()
{
    return termin(1, "10a", "3", "Montag", "0800", "0845", "jede") +
           termin(2, "11b", "4", "Montag", "0850", "0935", "ungerade") +
           termin(3, "10a", "3", "Mittwoch", "0940", "1025", "gerade") +
           termin(4, "Alt", "3", "Donnerstag", "0800", "0845", "jede") +
           termin(5, "10a", "3", "Samstag", "0800", "0845", "jede") +
           termin(6, "11b", "4", "Donnerstag", "0940", "1025", "jede") +
           termin(7, "11b", "4", "Freitag", "0900", "0930", "gerade");
}

// The highest appointment id is written as 7 whatever is passed in, which fits appointments(). The
// extra meta elements go inside META_DB, after that id.
QByteArray file(const QByteArray& lessons, const QByteArray& appointments, const QByteArray& meta)
{
    return "<!DOCTYPE schooltimerxbel>\n<schooltimerxbel "
           "version=\"1.0\">\n<META_DB><TerminMaxID>7</TerminMaxID>" +
           meta + "</META_DB>\n<META_Standardzeiten>\n" + lessons + "</META_Standardzeiten>\n" +
           appointments + "</schooltimerxbel>\n";
}

QByteArray rooms()
{
    return "<!DOCTYPE schoolroomxbel>\n<schoolroomxbel "
           "version=\"1.0\">\n<META_DB><RaumMaxID>4</RaumMaxID></META_DB>\n"
           "<Raum><RaumID>3</RaumID><Name>Raum 3</Name></Raum>\n"
           "<Raum><RaumID>4</RaumID><Name>Physik</Name></Raum>\n"
           "</schoolroomxbel>\n";
}

AppFixture::Factory appFactory()
{
    return [](AppFixture& f, const QString& kurs, const QString& room) -> AbstractApp* {
        return new App_Stundenplan(QStringLiteral("Stundenplan"), kurs, room, f.stores(), f.window());
    };
}

// A Monday in ISO week 11, an odd one, half an hour before the first lesson begins at 0800.
QDateTime moment()
{
    return QDateTime(QDate(2026, 3, 9), QTime(7, 30));
}

bool load(AppFixture& fixture, const QByteArray& timetable)
{
    fixture.writePicture(QStringLiteral("icons/notizenicon.png"), 64, 64, DeskColours::Other);
    fixture.writePicture(QStringLiteral("icons/movingPlan.png"), 64, 64, DeskColours::Ghost);
    QByteArray roomBytes = rooms();
    QBuffer roomBuffer(&roomBytes);
    roomBuffer.open(QIODevice::ReadOnly);
    // The rooms are read first; if that fails, the timetable is not read at all and the result is
    // false.
    return fixture.roomModel()->read(nullptr, &roomBuffer) && readInto(timetable, fixture.schedModel());
}

} // namespace Timetable
} // namespace tafeltest
