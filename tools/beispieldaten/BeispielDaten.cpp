/*
 * Builds an example data set, a class with courses, a room, a timetable and three weeks of events,
 * from empty templates and writes it into a target folder. BeispielDaten::generate() prepares the
 * folder and hands over to Builder, whose run() fills three models in a fixed order: persons,
 * courses, seats and lessons first, then the events that refer to them, then the files. The steps
 * share the list of person ids, the lessons and the absences. Random choices come from one seeded
 * source, so the order of the draws is part of the result.
 */
#include "BeispielDaten.h"

#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "model/RandomSource.h"
#include "model/SafeFileName.h"

#include <algorithm>

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTextDocument>
#include <QTime>
#include <QVector>

namespace {

const QString Hauptdaten = QStringLiteral("hauptdaten.xmld");
const QString Raumliste = QStringLiteral("raumliste.xmlr");
const QString Stundenplan = QStringLiteral("stundenplan.xmlt");
const QString EmailText = QStringLiteral("texte/Hausaufgaben__EmailText.htm");

// The course names also serve as keys in the models and as part of the note's file name. They must
// stay defined above Wochenplan, which copies them while the globals are initialised from top to
// bottom.
const QString Mathe = QStringLiteral("7b Mathematik");
const QString Physik = QStringLiteral("7b Physik");
const QString Informatik = QStringLiteral("Informatik-AG");

// The Apps that the example adds to the built-in ones of the template.
const QString Anwesenheit = QStringLiteral("Anwesenheit");
const QString Hausaufgaben = QStringLiteral("Hausaufgaben");
const QString Tests = QStringLiteral("Tests");
const QString Mitarbeit = QStringLiteral("Mitarbeit");
const QString Ermahnungen = QStringLiteral("Ermahnungen");
const QString Projektstand = QStringLiteral("Projektstand");
const QString Global = QStringLiteral("global");
const QString Spezialtyp = QStringLiteral("Spezialtyp");

// Every person of the example is invented; addresses use the reserved domain example.org.
struct Schueler
{
    const char* vorname;
    const char* nachname;
    // Name particle such as "von" or "van den"; it is stored apart from the surname, so file names
    // and addresses are built without it.
    const char* titel;
    char geschlecht;
    const char* geburtstag;
    const char* eltern;
    bool foto;
    bool informatik;
};

// The position in this table is used as a key throughout: addPersons() keeps m_personIds in the
// same order, and fixed indices pick out the representatives (6 and 9), the forgetful (5 and 17)
// and the talkative (1, 3, 15, 21). Inserting or moving a row changes who they are. The physics
// seating has places for 25 pupils, which is the present number of rows.
const Schueler Klasse[] = {
    {"Amelie", "Brandauer", "", 'w', "20120914", "Katrin und Jens Brandauer", true, false},
    {"Ben", "Achterberg", "", 'm', "20130203", "Silke Achterberg", false, true},
    {"Charlotte", "Hagen", "von", 'w', "20120622", "Dr. Ulrike von Hagen", true, false},
    {"Deniz", "Aydemir", "", 'm', "20121130", "Selin und Murat Aydemir", false, true},
    {"Elif", "Karaman", "", 'w', "20120417", "Aylin Karaman", true, true},
    {"Finn", "Düsterhoff", "", 'm', "20120808", "Marion und Olaf Düsterhoff", false, false},
    {"Greta", "Lindqvist", "", 'w', "20130119", "Anna Lindqvist", false, false},
    {"Hannes", "Brook", "van den", 'm', "20120305", "Pieter und Ines van den Brook", true, true},
    {"Ida", "Sommerfeld", "", 'w', "20121024", "Birgit Sommerfeld", false, false},
    {"Jonas", "Wetterau", "", 'm', "20120711", "Thomas Wetterau", false, false},
    {"Klara", "Mehnert", "", 'w', "20120529", "Sabine und Frank Mehnert", true, false},
    {"Leon", "Fabricius", "", 'm', "20121217", "Nadine Fabricius", false, true},
    {"Mia", "Ostendorp", "", 'w', "20120902", "Claudia und Stefan Ostendorp", false, false},
    {"Noah", "Pietsch", "", 'm', "20130227", "Jana Pietsch", false, false},
    {"Paula", "Rautenberg", "", 'w', "20120613", "Heike und Dirk Rautenberg", true, false},
    {"Quentin", "Seeberger", "", 'm', "20121009", "Martina Seeberger", false, true},
    {"Romy", "Trautwein", "", 'w', "20120120", "Kerstin und Ralf Trautwein", false, false},
    {"Samuel", "Ulbrich", "", 'm', "20120426", "Andrea Ulbrich", false, false},
    {"Tilda", "Vogelsang", "", 'w', "20121105", "Susanne und Mark Vogelsang", false, true},
    {"Vincent", "Lieth", "de la", 'm', "20120718", "Isabelle de la Lieth", true, false},
    {"Wiebke", "Zimmerling", "", 'w', "20130308", "Petra Zimmerling", false, false},
    {"Xaver", "Eichhorst", "", 'm', "20120830", "Monika und Georg Eichhorst", false, true},
    {"Yasmin", "Haddadi", "", 'w', "20121201", "Leila Haddadi", false, false},
    {"Emil", "Kornmesser", "", 'm', "20120216", "Ute und Bernd Kornmesser", false, true},
    {"Lotta", "Niederegger", "", 'w', "20120930", "Franziska Niederegger", false, false},
};
constexpr int KlassenGroesse = int(sizeof(Klasse) / sizeof(Klasse[0]));

// The pupil who forgets the homework most, and has a sticky note about it.
constexpr int Vergesslich = 5;

// Surname as a sort key without spaces, for file names and e-mail addresses. The table holds UTF-8
// bytes, which must be decoded as such for names like "Düsterhoff" to come out right.
QString familienName(const Schueler& s)
{
    return MyModel::getSortKey(QString::fromUtf8(s.nachname), true).remove(QLatin1Char(' '));
}

// Empty for a pupil without a photo, and addPersons() stores no Bildname for an empty text.
// photoFiles() uses the same function, so its list and the stored names agree.
QString photoName(const Schueler& s)
{
    return s.foto ? QStringLiteral("%1_%2.png")
                        .arg(MyModel::getSortKey(QString::fromUtf8(s.vorname), true), familienName(s))
                  : QString();
}

// Person ids count from 1 in the empty template, in the order of the class list.
QString klebezettelName()
{
    return QString::number(Vergesslich + 1) + QStringLiteral("_Klebezettel_Notizen.htm");
}

// One weekly lesson of the timetable; the example's events fall on these lessons.
struct Unterricht
{
    QString kurs;
    int tag;           // 0 Monday .. 4 Friday
    int ersteStunde;   // number of the standard lesson it begins with
    int stunden;       // 1 single, 2 double lesson
    QString woche;     // "jede", "gerade", "ungerade"
};

// Only the lessons from this table get events. addStundenplan() puts each row into all three weeks
// without looking at woche, which fits because all rows say "jede". Per week that makes three
// lessons of mathematics, two of physics and one of the club; the fixed lesson numbers in
// addTests() and addAnwesenheit() count on it.
const QVector<Unterricht> Wochenplan = {
    {Mathe, 0, 1, 2, QStringLiteral("jede")},
    {Physik, 1, 3, 2, QStringLiteral("jede")},
    {Mathe, 2, 3, 2, QStringLiteral("jede")},
    {Physik, 3, 1, 1, QStringLiteral("jede")},
    {Informatik, 3, 7, 2, QStringLiteral("jede")},
    {Mathe, 4, 5, 1, QStringLiteral("jede")},
};

// The three school weeks that the events cover.
const QDate ErsterTag(2026, 1, 12);
// Must stay at least 3: addTests() asks for mathematics lesson 8, counted from 0, and three weeks
// with three lessons each give just the numbers 0 to 8.
constexpr int Wochen = 3;

struct Stunde
{
    QDate datum;
    QTime beginn;
    // Points into Wochenplan, which is constant and lives as long as the program, so copies of a
    // Stunde can share it.
    const Unterricht* unterricht;
};

// Two decimals with a point whatever the default locale is, because QString::number() does not use
// it: 60 becomes "60.00".
QString fixed2(double value)
{
    return QString::number(value, 'f', 2);
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString timeText(const QTime& time)
{
    return time.toString(QStringLiteral("hhmmss"));
}

// A number in [0, bound).
int pick(int bound)
{
    return int(RandomSource::bounded(quint32(bound)));
}

// pick(100) gives 0 to 99, so chance(55) holds for the 55 values 0 to 54. Each call uses up one
// draw whatever the answer, and adding, removing or moving a call changes what is drawn after it.
bool chance(int percent)
{
    return pick(100) < percent;
}

// Holds the models while the set is made; generate() creates one for a single run(). The members
// must keep their order: m_model is declared first because m_rooms and m_sched receive its address
// in the constructor, and it is destroyed after them.
class Builder
{
public:
    Builder(const QString& leer, const QString& ziel)
        : m_leer(leer), m_ziel(ziel), m_model(nullptr, nullptr), m_rooms(&m_model, nullptr, nullptr),
          m_sched(&m_model, nullptr, nullptr)
    {
    }

    bool run(QString* error);

private:
    bool readTemplates(QString* error);
    void addPersons();
    void addKurse();
    void addRaum();
    void addStundenplan();
    void addApps();
    void addAnwesenheit();
    void addHausaufgaben();
    void addTests();
    void addMitarbeit();
    void addErmahnungen();
    void addProjektstand();
    void markForRecomputation();
    bool addNotes(QString* error);
    bool writeAll(QString* error);
    bool writePhotos(QString* error);

    QString event(const QString& personId, const QString& app, const QString& typ, const Stunde& stunde,
                  int minuteInLesson, QHash<QString, QString> fields);
    QStringList members(const QString& kurs) const { return m_model.getPersonsOfKurs(kurs, false); }
    QList<Stunde> stundenOf(const QString& kurs) const;
    bool isAbsent(const QString& personId, const Stunde& stunde) const;

    QString m_leer;
    QString m_ziel;
    MyModel m_model;
    MyRoomModel m_rooms;
    MySchedModel m_sched;
    QString m_raumId;
    QStringList m_personIds; // in the order of Klasse
    QList<Stunde> m_stunden; // every lesson of the covered weeks, in time order
    QSet<QString> m_absent;  // person id + date + course of the absences
};

// A step that reports failure ends the run at once and leaves its reason in error. The steps rely
// on what earlier ones stored: seats need the courses, appointments need the room, events need
// m_stunden, and addAnwesenheit() must precede the other event steps because they ask isAbsent().
// addNotes() marks the appointments, so it has to come before writeAll() saves them.
bool Builder::run(QString* error)
{
    // The set must come out the same on every run.
    RandomSource::seed(20260112);
    if (!readTemplates(error))
        return false;
    // Set after reading: the templates come from m_leer by their full names, while from here on
    // the data path is the target folder.
    m_model.setDataPath(m_ziel);
    addPersons();
    addKurse();
    addRaum();
    addStundenplan();
    addApps();
    addAnwesenheit();
    addHausaufgaben();
    addTests();
    addMitarbeit();
    addErmahnungen();
    addProjektstand();
    markForRecomputation();
    return addNotes(error) && writeAll(error) && writePhotos(error);
}

bool Builder::readTemplates(QString* error)
{
    QFile main(m_leer + Hauptdaten);
    QFile rooms(m_leer + Raumliste);
    QFile sched(m_leer + Stundenplan);
    for (QFile* file : {&main, &rooms, &sched}) {
        if (!file->open(QIODevice::ReadOnly)) {
            *error = file->fileName() + QStringLiteral(": ") + file->errorString();
            return false;
        }
    }
    if (!m_model.read(nullptr, &main) || !m_rooms.read(nullptr, &rooms) || !m_sched.read(nullptr, &sched)) {
        *error = QStringLiteral("Die Vorlagen in %1 sind keine gültigen Datendateien.").arg(m_leer);
        return false;
    }
    return true;
}

void Builder::addPersons()
{
    for (int i = 0; i < KlassenGroesse; ++i) {
        const Schueler& s = Klasse[i];
        const QString vorname = QString::fromUtf8(s.vorname);
        const QString nachname = QString::fromUtf8(s.nachname);
        const QString titel = QString::fromUtf8(s.titel);
        // The ids go into m_personIds in table order. klebezettelName() counts on the first one
        // being 1, so the template must not hold persons of its own.
        const QString id = m_model.createPerson(nachname, vorname);
        m_personIds.append(id);
        // Addresses and telephone numbers are computed from the index, so they vary without random
        // draws. For i = 9 the street is entry 9 % 5 = 4, "Hofgartenring", with number 3 + 63 % 40
        // = 26, and the telephone number ends in 560100 + 9 * 37 = 560433. The representatives 6
        // and 9 are the ones addAnwesenheit() sends to the meeting.
        const QList<QPair<QString, QString>> values = {
            {QStringLiteral("Namenstitel"), titel},
            {QStringLiteral("Geschlecht"), QString(QLatin1Char(s.geschlecht))},
            {QStringLiteral("Status"), QStringLiteral("aktiv")},
            {QStringLiteral("Klasse"), QStringLiteral("7b")},
            {QStringLiteral("Klassenlehrer"), QStringLiteral("Frau Holzapfel")},
            {QStringLiteral("Funktion"), i == 6 ? QStringLiteral("Klassensprecherin")
                                         : i == 9 ? QStringLiteral("Klassensprecher")
                                                  : QString()},
            {QStringLiteral("Geburtstag"), QString::fromLatin1(s.geburtstag)},
            {QStringLiteral("Adresse"), QStringLiteral("%1 %2")
                                            .arg(QStringList{QStringLiteral("Lindenweg"), QStringLiteral("Am Mühlbach"),
                                                             QStringLiteral("Birkenallee"), QStringLiteral("Kastanienstraße"),
                                                             QStringLiteral("Hofgartenring")}[i % 5])
                                            .arg(3 + (i * 7) % 40)},
            {QStringLiteral("PLZ"), QStringLiteral("12345")},
            {QStringLiteral("Stadt"), QStringLiteral("Musterstadt")},
            {QStringLiteral("Telefon"), QStringLiteral("01234 %1").arg(560100 + i * 37)},
            {QStringLiteral("Eltern"), QString::fromUtf8(s.eltern)},
            {QStringLiteral("EmailEltern"), QStringLiteral("familie.%1@example.org").arg(familienName(s))},
            {QStringLiteral("Bildname"), photoName(s)},
        };
        for (const auto& value : values) {
            if (!value.second.isEmpty())
                m_model.setPersonValue(id, value.first, value.second);
        }
    }
}

void Builder::addKurse()
{
    for (const QString& kurs : {Mathe, Physik, Informatik})
        m_model.createMetaKurs(kurs);
    m_model.setMetaKursValue(Mathe, QStringLiteral("Icon"), QStringLiteral("kurse.png"), true);
    m_model.setMetaKursValue(Physik, QStringLiteral("Icon"), QStringLiteral("kurse.png"), true);
    m_model.setMetaKursValue(Informatik, QStringLiteral("Icon"), QStringLiteral("appIcon.png"), true);
    QStringList ag;
    for (int i = 0; i < KlassenGroesse; ++i) {
        if (Klasse[i].informatik)
            ag.append(m_personIds.at(i));
    }
    const QList<QPair<QString, QStringList>> kurse = {{Mathe, m_personIds}, {Physik, m_personIds}, {Informatik, ag}};
    // Membership is stored on both sides, in the course and in each person. It has to be complete
    // before addRaum(), which asks members() for the club.
    for (const auto& kurs : kurse) {
        m_model.setKursMembers(kurs.second, kurs.first, false);
        for (const QString& id : kurs.second)
            m_model.addKursToPerson(id, kurs.first);
    }
}

void Builder::addRaum()
{
    m_raumId = m_rooms.createRaum();
    m_rooms.setRaumValue(m_raumId, QStringLiteral("Name"), QStringLiteral("Raum 204"));
    m_rooms.setMetaDBValue(QStringLiteral("LastUsedRoomID"), m_raumId);

    // Three columns of four rows of tables for two, and one more beside the last row: 26 seats.
    // The rows lie close enough for the whole class with its names to stand above the desk at the
    // automatic zoom of common screens (the zoom scales a 900 x 700 window's desk to the screen).
    const double unit = m_rooms.getTischSize();
    // The tables are listed row by row, so seats 0 to 5 are the first row and 24 and 25 belong to
    // the extra table. With a unit of 80, say, the tables of a row begin at x = 60, 330 and 600,
    // since a table is 160 wide and the gap is 110.
    QList<QPointF> tische;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            tische.append(QPointF(60 + column * (2 * unit + 110), 15 + row * (unit + 20)));
    }
    tische.append(QPointF(60 + 3 * (2 * unit + 110), 15 + 3 * (unit + 20)));
    QList<QPointF> seats;
    for (const QPointF& pos : qAsConst(tische)) {
        const QString tischId = m_rooms.newTischId(m_raumId);
        m_rooms.createTisch(m_raumId, {{QStringLiteral("TischID"), tischId},
                                       {QStringLiteral("Sitze"), QStringLiteral("2")},
                                       {QStringLiteral("Winkel"), QStringLiteral("0")},
                                       {QStringLiteral("PosX"), fixed2(pos.x())},
                                       {QStringLiteral("PosY"), fixed2(pos.y())}});
        // Each seat is one unit wide and its point is the middle: for a table at (60, 15) and a
        // unit of 80 the two seats lie at (100, 55) and (180, 55).
        for (int seat = 0; seat < 2; ++seat)
            seats.append(pos + QPointF((seat + 0.5) * unit, unit / 2));
    }

    // A pupil's button sits with its middle on the seat and its name below it.
    const auto sitPlan = [&](const QString& kurs, const QStringList& ids, const QList<int>& seatOrder) {
        // seatOrder gives the seat for each pupil by position and needs at least as many entries
        // as ids; spare seats stay empty. The position is stored per person, course and room, so
        // each course has its own plan.
        for (int i = 0; i < ids.size(); ++i) {
            const QPointF seat = seats.at(seatOrder.at(i));
            // Half the button size leads from the middle of the button to its top left corner, and
            // 10 more upwards leaves room for the name.
            const QPointF button = seat - QPointF(BeispielDaten::ButtonSize / 2.0, BeispielDaten::ButtonSize / 2.0 + 10);
            m_model.setPersonKursValue(ids.at(i), kurs, QStringLiteral("PosX"), fixed2(button.x()),
                                       QStringLiteral("Raum"), m_raumId);
            m_model.setPersonKursValue(ids.at(i), kurs, QStringLiteral("PosY"), fixed2(button.y()),
                                       QStringLiteral("Raum"), m_raumId);
        }
    };
    QList<int> inOrder;
    for (int i = 0; i < seats.size(); ++i)
        inOrder.append(i);
    sitPlan(Mathe, m_personIds, inOrder);
    // In physics the class sits in mixed pairs from the back.
    QList<int> physik;
    // Begins at seat 24, the second last, and ends at 0, which makes exactly 25 places for the 25
    // pupils. Pupil 0 gets seat 24 and pupil 24 seat 0; seat 25 stays free.
    for (int i = seats.size() - 2; i >= 0; --i)
        physik.append(i);
    sitPlan(Physik, m_personIds, physik);
    QStringList ag = members(Informatik);
    sitPlan(Informatik, ag, inOrder);
}

void Builder::addStundenplan()
{
    for (const Unterricht& u : Wochenplan) {
        const QString id = m_sched.createTermin();
        const QString beginn = m_sched.getStundeValue(u.ersteStunde, QStringLiteral("Beginn"));
        // The appointment ends with its last lesson, first + count - 1: the club begins with
        // lesson 7 and has 2, so it ends with lesson 8. For a single lesson both numbers are the
        // same.
        const QString ende = m_sched.getStundeValue(u.ersteStunde + u.stunden - 1, QStringLiteral("Ende"));
        m_sched.setTerminValue(id, QStringLiteral("Kursname"), u.kurs);
        m_sched.setTerminValue(id, QStringLiteral("RaumID"), m_raumId);
        m_sched.setTerminValue(id, QStringLiteral("Tag"), MySchedModel::tagToString(u.tag));
        m_sched.setTerminValue(id, QStringLiteral("Beginn"), beginn);
        m_sched.setTerminValue(id, QStringLiteral("Ende"), ende);
        m_sched.setTerminValue(id, QStringLiteral("Woche"), u.woche);
    }
    // In odd weeks the AG meets a second time, on Tuesday afternoon: an appointment that only one
    // of the two weeks shows. Like every appointment it names its course and room, which its double
    // tap opens; the example's events keep to the weekly lessons.
    const QString projekt = m_sched.createTermin();
    m_sched.setTerminValue(projekt, QStringLiteral("Kursname"), Informatik);
    m_sched.setTerminValue(projekt, QStringLiteral("RaumID"), m_raumId);
    m_sched.setTerminValue(projekt, QStringLiteral("Tag"), MySchedModel::tagToString(1));
    m_sched.setTerminValue(projekt, QStringLiteral("Beginn"),
                           m_sched.getStundeValue(7, QStringLiteral("Beginn")));
    m_sched.setTerminValue(projekt, QStringLiteral("Ende"),
                           m_sched.getStundeValue(8, QStringLiteral("Ende")));
    m_sched.setTerminValue(projekt, QStringLiteral("Woche"), QStringLiteral("ungerade"));

    for (int week = 0; week < Wochen; ++week) {
        for (int tag = 0; tag < 5; ++tag) {
            const QDate datum = ErsterTag.addDays(week * 7 + tag);
            for (const Unterricht& u : Wochenplan) {
                if (u.tag != tag)
                    continue;
                const QTime beginn = MySchedModel::stringToTime(
                    m_sched.getStundeValue(u.ersteStunde, QStringLiteral("Beginn")));
                // &u stays valid since the loop runs over the constant Wochenplan itself and not
                // over a copy.
                m_stunden.append({datum, beginn, &u});
            }
        }
    }
    // The lessons already come day by day; sorting by start time as well keeps the numbering of
    // stundenOf() right even if two rows of the same day are listed the other way round in
    // Wochenplan.
    std::stable_sort(m_stunden.begin(), m_stunden.end(), [](const Stunde& a, const Stunde& b) {
        return a.datum != b.datum ? a.datum < b.datum : a.beginn < b.beginn;
    });
}

void Builder::addApps()
{
    m_model.createMetaApp(Tests, QStringLiteral("Bewertung15_0"), Global);
    m_model.setMetaAppValue(Tests, Global, QStringLiteral("Icon"), QStringLiteral("bew15_0.png"));
    m_model.setMetaAppValue(Tests, Global, QStringLiteral("Mehrfacheingabe"), QStringLiteral("nein"));
    m_model.setMetaAppValue(Tests, Global, QStringLiteral("Prozent"), QStringLiteral("0"), QStringLiteral("Wert"),
                            QStringLiteral("T!"));
    m_model.setMetaAppValue(Tests, Global, QStringLiteral("Punkte"), QStringLiteral("0"), QStringLiteral("Wert"),
                            QStringLiteral("T!"));
    m_model.setMetaAppValue(Tests, Global, QStringLiteral("Anzeigemodus"), QStringLiteral("Noten-Durchschnitt"));
    m_model.setPultPosition(Tests, 6);

    m_model.createMetaApp(Mitarbeit, QStringLiteral("Bewertung+-"), Global);
    m_model.setMetaAppValue(Mitarbeit, Global, QStringLiteral("Icon"), QStringLiteral("plusminus.png"));
    m_model.setMetaAppValue(Mitarbeit, Global, QStringLiteral("Mehrfacheingabe"), QStringLiteral("nein"));
    // One Prozent entry per mark, told apart by the attribute Wert. The marks that addMitarbeit()
    // draws must all be in this list.
    const QList<QPair<QString, QString>> prozente = {{QStringLiteral("++"), QStringLiteral("100")},
                                                     {QStringLiteral("+"), QStringLiteral("80")},
                                                     {QStringLiteral("0"), QStringLiteral("60")},
                                                     {QStringLiteral("-"), QStringLiteral("30")},
                                                     {QStringLiteral("--"), QStringLiteral("0")},
                                                     {QStringLiteral("T!"), QStringLiteral("0")}};
    for (const auto& p : prozente)
        m_model.setMetaAppValue(Mitarbeit, Global, QStringLiteral("Prozent"), p.second, QStringLiteral("Wert"), p.first);
    m_model.setPultPosition(Mitarbeit, 7);

    m_model.createMetaApp(Ermahnungen, QStringLiteral("Zählen"), Global);
    m_model.setMetaAppValue(Ermahnungen, Global, QStringLiteral("Schwelle1"), QStringLiteral("3"));
    m_model.setMetaAppValue(Ermahnungen, Global, QStringLiteral("Schwelle2"), QStringLiteral("5"));
    m_model.setMetaAppValue(Ermahnungen, Global, QStringLiteral("Icon1"), QStringLiteral("cardyellow.png"));
    m_model.setMetaAppValue(Ermahnungen, Global, QStringLiteral("Icon2"), QStringLiteral("cardred.png"));
    m_model.setMetaAppValue(Ermahnungen, Global, QStringLiteral("Icon"), QStringLiteral("zaehlen.png"));
    m_model.setPultPosition(Ermahnungen, 8);

    // The project status belongs to the club only.
    m_model.createMetaApp(Projektstand, QStringLiteral("Status"), Informatik);
    // Statusanzahl is 3, so the last two names and colours lie beyond the count. The first three
    // names must match the list in addProjektstand(), which writes them into the events as text.
    const QStringList namen = {QStringLiteral("nicht begonnen"), QStringLiteral("in Arbeit"), QStringLiteral("fertig"),
                               QStringLiteral("Drei"), QStringLiteral("Vier")};
    const QStringList farben = {QStringLiteral("keine"), QStringLiteral("gelb"), QStringLiteral("grün"),
                                QStringLiteral("rot"), QStringLiteral("blau")};
    m_model.setMetaAppValue(Projektstand, Informatik, QStringLiteral("Statusanzahl"), QStringLiteral("3"));
    for (int i = 0; i < namen.size(); ++i)
        m_model.setMetaAppValue(Projektstand, Informatik, QStringLiteral("Statusname%1").arg(i), namen.at(i));
    for (int i = 0; i < farben.size(); ++i)
        m_model.setMetaAppValue(Projektstand, Informatik, QStringLiteral("Statusfarbe%1").arg(i), farben.at(i));
    m_model.setMetaAppValue(Projektstand, Informatik, QStringLiteral("Icon"), QStringLiteral("status.png"));
    m_model.setMetaAppValue(Projektstand, Informatik, QStringLiteral("Pultposition"), QStringLiteral("9"));
}

QList<Stunde> Builder::stundenOf(const QString& kurs) const
{
    QList<Stunde> result;
    for (const Stunde& stunde : m_stunden) {
        if (stunde.unterricht->kurs == kurs)
            result.append(stunde);
    }
    return result;
}

// The key must be joined exactly as in addAnwesenheit(); a lesson of another course on the same
// day has another key.
bool Builder::isAbsent(const QString& personId, const Stunde& stunde) const
{
    return m_absent.contains(personId + dateText(stunde.datum) + stunde.unterricht->kurs);
}

// An event as the App's own click makes it: the person's App element first, then the event with
// the day, the time in the lesson and the course.
QString Builder::event(const QString& personId, const QString& app, const QString& typ, const Stunde& stunde,
                       int minuteInLesson, QHash<QString, QString> fields)
{
    const QString kurs = stunde.unterricht->kurs;
    if (!m_model.hasPersonApp(personId, app, kurs))
        m_model.addAppToPerson(personId, app, typ, kurs);
    fields.insert(QStringLiteral("Datum"), dateText(stunde.datum));
    // The seconds are random within the minute: minuteInLesson 2 and a draw of 37 put the event
    // 157 seconds after the start. The caller's own draws are done by then, since arguments are
    // evaluated before the body runs.
    fields.insert(QStringLiteral("Uhrzeit"), timeText(stunde.beginn.addSecs(minuteInLesson * 60 + pick(50))));
    fields.insert(QStringLiteral("Kurs"), kurs);
    return m_model.createVorfall(personId, app, kurs, fields);
}

void Builder::addAnwesenheit()
{
    for (const Stunde& stunde : qAsConst(m_stunden)) {
        const QStringList ids = members(stunde.unterricht->kurs);
        const QString stunden = QString::number(stunde.unterricht->stunden);
        // Now and then someone is ill (the whole day), late, or away on school business.
        if (chance(55)) {
            const QString id = ids.at(pick(ids.size()));
            m_absent.insert(id + dateText(stunde.datum) + stunde.unterricht->kurs);
            const bool excused = chance(70);
            event(id, Anwesenheit, Spezialtyp, stunde, 2,
                  {{QStringLiteral("Typ"), QStringLiteral("Fehlstunden")},
                   {QStringLiteral("Stundenzahl"), stunden},
                   {QStringLiteral("Verspätung"), QStringLiteral("0")},
                   {QStringLiteral("Entschuldigt"), excused ? QStringLiteral("ja") : QStringLiteral("nein")},
                   {QStringLiteral("Zählbar"), QStringLiteral("ja")},
                   {QStringLiteral("Grund"), QString()}});
        }
        // Drawn after the absence, so that somebody already away in this lesson cannot also come
        // late; the late arrival is then dropped, not given to another pupil. The delay is 3 to 15
        // minutes.
        if (chance(35)) {
            const QString id = ids.at(pick(ids.size()));
            if (!isAbsent(id, stunde)) {
                event(id, Anwesenheit, Spezialtyp, stunde, 3,
                      {{QStringLiteral("Typ"), QStringLiteral("Verspätung")},
                       {QStringLiteral("Stundenzahl"), QStringLiteral("0")},
                       {QStringLiteral("Verspätung"), QString::number(3 + pick(13))},
                       {QStringLiteral("Entschuldigt"), QStringLiteral("nein")},
                       {QStringLiteral("Zählbar"), QStringLiteral("ja")},
                       {QStringLiteral("Grund"), QString()}});
            }
        }
    }
    // The class representatives at a meeting of the pupils' council: away on school business.
    const Stunde sitzung = stundenOf(Mathe).at(4);
    // Runs after the random absences: a representative who is already missing in that lesson keeps
    // that entry and gets no second one. Lesson 4 of mathematics, counted from 0, is the Wednesday
    // of the second week. Zählbar "nein" sets these hours apart from the absences above.
    for (int i : {6, 9}) {
        const QString id = m_personIds.at(i);
        if (isAbsent(id, sitzung))
            continue;
        m_absent.insert(id + dateText(sitzung.datum) + Mathe);
        event(id, Anwesenheit, Spezialtyp, sitzung, 2,
              {{QStringLiteral("Typ"), QStringLiteral("Fehlstunden")},
               {QStringLiteral("Stundenzahl"), QString::number(sitzung.unterricht->stunden)},
               {QStringLiteral("Verspätung"), QStringLiteral("0")},
               {QStringLiteral("Entschuldigt"), QStringLiteral("ja")},
               {QStringLiteral("Zählbar"), QStringLiteral("nein")},
               {QStringLiteral("Grund"), QString()}});
    }
}

void Builder::addHausaufgaben()
{
    // Comes from the template. toInt() gives 0 for a missing or unreadable number, and the balance
    // below needs a threshold of at least 1.
    const int schwelle = m_model.getMetaAppValue(Hausaufgaben, Global, QStringLiteral("Schwelle")).toInt();
    // Two pupils forget their homework more often than the rest.
    const QSet<int> vergesslich = {Vergesslich, 17};
    // One balance per course, so forgotten homework in mathematics and in physics is not added up.
    QMap<QString, int> bilanz; // course + person id
    int emails = 0;
    for (const Stunde& stunde : qAsConst(m_stunden)) {
        const QString kurs = stunde.unterricht->kurs;
        if (kurs == Informatik)
            continue;
        for (int i = 0; i < KlassenGroesse; ++i) {
            const QString id = m_personIds.at(i);
            // An absent pupil is passed over before the draw and uses none up.
            if (isAbsent(id, stunde) || !chance(vergesslich.contains(i) ? 45 : 5))
                continue;
            event(id, Hausaufgaben, Spezialtyp, stunde, 1,
                  {{QStringLiteral("Typ"), QStringLiteral("Hausaufgaben")},
                   {QStringLiteral("Wert"), QStringLiteral("1")},
                   {QStringLiteral("Gezeigt"), chance(40) ? QStringLiteral("ja") : QStringLiteral("nein")}});
            // The balance reaching the threshold makes a parent e-mail that takes the marks back.
            if (++bilanz[kurs + id] < schwelle)
                continue;
            // With a threshold of 3, the third mark raises the balance to 3, an event worth -3 is
            // added and the balance is back at 0, just as the sum of the events is.
            bilanz[kurs + id] -= schwelle;
            // True for the very first e-mail only, across courses and pupils. Later ones are
            // entered in the course's Postausgang with the person's id and the event, so they
            // count as waiting to be sent.
            const bool verschickt = emails++ == 0;
            const QString mail = event(id, Hausaufgaben, Spezialtyp, stunde, 2,
                                       {{QStringLiteral("Typ"), QStringLiteral("Email")},
                                        {QStringLiteral("Wert"), QStringLiteral("-%1").arg(schwelle)},
                                        {QStringLiteral("Gezeigt"), verschickt ? QStringLiteral("ja") : QStringLiteral("nein")},
                                        {QStringLiteral("Verschickt"), verschickt ? QStringLiteral("ja") : QStringLiteral("nein")}});
            if (!verschickt)
                m_model.setMetaAppValue(Hausaufgaben, kurs, QStringLiteral("Postausgang"), id, QStringLiteral("Vorfall"), mail);
        }
    }
}

void Builder::addTests()
{
    struct Arbeit
    {
        QString kurs;
        // Index into stundenOf(), counted from 0: mathematics 5 is the Friday of the second week,
        // 8 the Friday of the third, and physics 4 the Tuesday of the third.
        int stunde;
        QString anlass;
        int mittel;
    };
    const QList<Arbeit> arbeiten = {{Mathe, 5, QStringLiteral("Klassenarbeit Nr. 2"), 9},
                                    {Physik, 4, QStringLiteral("Test Optik"), 10},
                                    {Mathe, 8, QStringLiteral("Kopfrechnen"), 11}};
    for (const Arbeit& arbeit : arbeiten) {
        const Stunde stunde = stundenOf(arbeit.kurs).at(arbeit.stunde);
        for (const QString& id : members(arbeit.kurs)) {
            if (isAbsent(id, stunde))
                continue;
            // Two draws of 0 to 5 add up to 5 on average and favour the middle. For mittel 9 the
            // result is 4 to 14; for 11 the sum reaches 6 to 16, and qBound() cuts 16 down to 15.
            const int punkte = qBound(0, arbeit.mittel - 5 + pick(6) + pick(6), 15);
            event(id, Tests, QStringLiteral("Bewertung15_0"), stunde, 40,
                  {{QStringLiteral("Wert"), MyModel::punkteToNote(punkte)},
                   {QStringLiteral("Anlass"), arbeit.anlass},
                   {QStringLiteral("Gezeigt"), chance(60) ? QStringLiteral("ja") : QStringLiteral("nein")}});
        }
    }
}

void Builder::addMitarbeit()
{
    // "+" and "0" are listed twice and so come up twice as often as the other marks, 2 in 7
    // against 1 in 7.
    const QStringList marks = {QStringLiteral("++"), QStringLiteral("+"), QStringLiteral("+"), QStringLiteral("0"),
                               QStringLiteral("0"), QStringLiteral("-"), QStringLiteral("--")};
    for (const Stunde& stunde : qAsConst(m_stunden)) {
        const QStringList ids = members(stunde.unterricht->kurs);
        QSet<QString> done;
        // 3 to 6 attempts, not marks: an absent pupil or one who already has a mark in this lesson
        // uses up an attempt.
        const int count = 3 + pick(4);
        for (int n = 0; n < count; ++n) {
            const QString id = ids.at(pick(ids.size()));
            if (isAbsent(id, stunde) || done.contains(id))
                continue;
            done.insert(id);
            // The draws one by one, in the order the shipped set was made with: in the arguments of
            // one call their order would be the compiler's.
            const QString wert = marks.at(pick(marks.size()));
            const QString anlass = chance(30) ? QStringLiteral("Tafelanschrieb") : QString();
            const int minute = 10 + pick(30);
            event(id, Mitarbeit, QStringLiteral("Bewertung+-"), stunde, minute,
                  {{QStringLiteral("Wert"), wert}, {QStringLiteral("Anlass"), anlass}});
        }
    }
}

void Builder::addErmahnungen()
{
    // Most of the reminders go to a few talkative pupils.
    const QList<int> redselig = {1, 3, 15, 21};
    for (const Stunde& stunde : qAsConst(m_stunden)) {
        if (!chance(60))
            continue;
        const QStringList ids = members(stunde.unterricht->kurs);
        // In 70 of 100 cases one of the talkative four, otherwise anybody of the course. The four
        // are chosen from the whole class, hence the check below that the pupil attends this
        // course; a miss is not drawn again.
        const QString id = chance(70) ? m_personIds.at(redselig.at(pick(redselig.size()))) : ids.at(pick(ids.size()));
        if (!ids.contains(id) || isAbsent(id, stunde))
            continue;
        // Taps keep one event per pupil and day; a second tap in the lesson counts 2.
        const QString wert = QString::number(double(chance(25) ? 2 : 1), 'g', 6);
        const int minute = 15 + pick(25);
        event(id, Ermahnungen, QStringLiteral("Zählen"), stunde, minute, {{QStringLiteral("Wert"), wert}});
    }
}

void Builder::addProjektstand()
{
    const QStringList namen = {QStringLiteral("nicht begonnen"), QStringLiteral("in Arbeit"), QStringLiteral("fertig")};
    QMap<QString, int> stand;
    // A member moves forward by at most one step per lesson and never back. stand counts from 0
    // for a person not yet in the map, so the first event says "in Arbeit" and the second
    // "fertig"; "nicht begonnen" is never written. The limit of 2 also keeps namen.at() inside its
    // three entries.
    for (const Stunde& stunde : stundenOf(Informatik)) {
        for (const QString& id : members(Informatik)) {
            if (isAbsent(id, stunde) || stand.value(id) >= 2 || !chance(45))
                continue;
            stand[id] += 1;
            event(id, Projektstand, QStringLiteral("Status"), stunde, 60 + pick(25),
                  {{QStringLiteral("Statusname"), namen.at(stand.value(id))}});
        }
    }
}

void Builder::markForRecomputation()
{
    // The Apps draw their buttons from cached values, which the example does not compute: the
    // flag makes each App compute them from the events on first sight.
    for (const QString& id : qAsConst(m_personIds)) {
        for (const QString& app : {Anwesenheit, Hausaufgaben, Tests, Mitarbeit, Ermahnungen, Projektstand}) {
            // addApps() creates Projektstand in the club's course only; the other Apps are looked
            // up in the global scope. Persons without the App are left out.
            const QString scope = app == Projektstand ? Informatik : Global;
            if (m_model.hasPersonApp(id, app, scope))
                m_model.setUpdateNotwendig(id, app, scope, true);
        }
    }
}

bool Builder::addNotes(QString* error)
{
    const auto note = [&](const QString& fileName, const QString& html) {
        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        document.setHtml(html);
        return m_model.saveTextFile(&document, fileName, false);
    };
    const QString kursNotiz = Mathe + QStringLiteral("_KursNotizen.htm");
    const bool ok =
        note(kursNotiz, QStringLiteral("<p><b>Nächste Woche:</b> Klassenarbeit Nr. 2 zurückgeben und besprechen.</p>"
                                       "<p>Zirkel und Geodreieck für die Konstruktionen mitbringen lassen.</p>")) &&
        note(klebezettelName(),
             QStringLiteral("<p>Vergisst oft die Hausaufgaben – beim Elternsprechtag ansprechen.</p>")) &&
        m_model.commitTempFiles();
    if (!ok) {
        *error = QStringLiteral("Die Notizen konnten nicht geschrieben werden.");
        return false;
    }
    for (const QString& termin : m_sched.getTermineOfKurs(Mathe))
        m_sched.setTerminValue(termin, QStringLiteral("Notizen"), QStringLiteral("ja"), QStringLiteral("Filename"), kursNotiz);
    return true;
}

bool Builder::writeAll(QString* error)
{
    // Opened before anything is saved here, so that a missing template stops the step with none of
    // the data files written.
    QFile emailText(m_leer + EmailText);
    if (!emailText.open(QIODevice::ReadOnly)) {
        *error = emailText.fileName() + QStringLiteral(": ") + emailText.errorString();
        return false;
    }
    // The chain stops at the first file that cannot be written. The folder texte already exists,
    // made by generate(). Only FileWriter::write() is given error; for the other three the general
    // message below fills in, since generate() would take an empty text for success.
    const bool written = m_model.saveFile(m_ziel + Hauptdaten, true) && m_rooms.writeFile(m_ziel + Raumliste) &&
                         m_sched.writeFile(m_ziel + Stundenplan) &&
                         FileWriter::write(m_ziel + EmailText, emailText.readAll(), error);
    if (!written && error->isEmpty())
        *error = QStringLiteral("Die Datendateien konnten nicht geschrieben werden.");
    return written;
}

// A drawn head and shoulders in the pupil's own colours; no photo of anybody.
QImage portrait(int index, bool female)
{
    // The image starts with undefined pixels; the gradient covers all of them. The shapes have
    // fixed coordinates around the middle line x = 120 and do not scale with PhotoWidth and
    // PhotoHeight.
    QImage image(BeispielDaten::PhotoWidth, BeispielDaten::PhotoHeight, QImage::Format_RGB32);
    // The index alone sets the colours, so no draw is needed. Index 2 gives the background hue 94
    // and the shirt hue 254; the remainders keep hue, saturation and value within the ranges of
    // fromHsv().
    const QColor background = QColor::fromHsv((index * 47) % 360, 60, 235);
    const QColor shirt = QColor::fromHsv((index * 47 + 160) % 360, 150, 170);
    const QColor skin = QColor::fromHsv(20 + (index * 3) % 15, 60 + (index * 11) % 70, 235 - (index * 13) % 90);
    const QColor hair = QColor::fromHsv(25, 120 + (index * 17) % 100, 40 + (index * 29) % 150);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, image.height());
    gradient.setColorAt(0, background.lighter(110));
    gradient.setColorAt(1, background.darker(115));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shirt);
    // Painted from back to front: shoulders, neck, long hair, face, then the hair on top. Changing
    // the order would hide the face behind the hair.
    painter.drawEllipse(QRectF(20, 215, 200, 170));
    painter.setBrush(skin.darker(105));
    painter.drawRect(QRectF(100, 175, 40, 50));
    if (female) {
        painter.setBrush(hair);
        painter.drawRoundedRect(QRectF(55, 55, 130, 170), 60, 60);
    }
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(70, 70, 100, 125));
    painter.setBrush(hair);
    QPainterPath top;
    top.moveTo(66, 125);
    top.cubicTo(60, 40, 180, 40, 174, 125);
    top.cubicTo(160, 85, 90, 80, 66, 125);
    painter.drawPath(top);
    painter.setBrush(QColor(60, 45, 40));
    painter.drawEllipse(QRectF(97, 122, 10, 10));
    painter.drawEllipse(QRectF(133, 122, 10, 10));
    painter.setPen(QPen(skin.darker(140), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: from 200
    // degrees through 140 more to 340, the lower part of the ellipse, which makes a smile.
    painter.drawArc(QRectF(102, 140, 36, 26), 200 * 16, 140 * 16);
    return image;
}

bool Builder::writePhotos(QString* error)
{
    for (int i = 0; i < KlassenGroesse; ++i) {
        const QString name = m_model.getBildname(m_personIds.at(i));
        if (name.isEmpty())
            continue;
        // The PNG is made in memory first, so a failing encoder leaves no half-written picture.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QString path = SafeFileName::pathInside(m_ziel + QStringLiteral("bilder/"), name);
        if (path.isEmpty() || !portrait(i, Klasse[i].geschlecht == 'w').save(&buffer, "PNG") ||
            !QDir().mkpath(m_ziel + QStringLiteral("bilder")) || !FileWriter::write(path, bytes, error)) {
            if (error->isEmpty())
                *error = QStringLiteral("Das Foto %1 konnte nicht geschrieben werden.").arg(name);
            return false;
        }
    }
    return true;
}

// Paths are made by joining texts, so the slash has to be there: "aus" becomes "aus/", and "aus/"
// stays as it is. An empty name becomes "/".
QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace

// The result of run() is not looked at: the call counts as successful when error stayed empty, so
// a failing step of Builder must leave a text. errorText may be null; on success it receives an
// empty text. Files written before a failure are not removed.
bool BeispielDaten::generate(const QString& leerFolder, const QString& zielFolder, QString* errorText)
{
    QString error;
    const QString ziel = withSlash(zielFolder);
    if (!QDir().mkpath(ziel + QStringLiteral("texte"))) {
        error = QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(ziel);
    } else {
        Builder builder(withSlash(leerFolder), ziel);
        builder.run(&error);
    }
    if (errorText)
        *errorText = error;
    return error.isEmpty();
}

// Names relative to the target folder, for the files other than the photos. The list has to follow
// writeAll() and addNotes(): a file added or renamed there must be changed here too.
QStringList BeispielDaten::dataFiles()
{
    return {Hauptdaten, Raumliste, Stundenplan, EmailText,
            QStringLiteral("texte/") + Mathe + QStringLiteral("_KursNotizen.htm"),
            QStringLiteral("texte/") + klebezettelName()};
}

QStringList BeispielDaten::photoFiles()
{
    QStringList files;
    for (const Schueler& s : Klasse) {
        if (s.foto)
            files.append(QStringLiteral("bilder/") + photoName(s));
    }
    return files;
}
