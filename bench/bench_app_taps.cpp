// Taps on pupils' buttons in every App that records a tap (attendance, homework, grading on 15 to 0
// points, plus/minus, counting, status), through the real view of the test desk, each timed from
// the press to the repainted button: on the example data and on a generated large main data file
// (1,000 persons, 200,000 events, an App of every kind), side by side with their ratio (goal at
// most 1.5); and, on the large file, taps on four pupils holding 1, 100, 400 and 1,600 events in
// the App (goal at 1,600: median under 5 ms, worst under one frame, 16 ms). Pads and questions are
// answered through their test seams, as a teacher's answer would come.
// Not a test: it prints one line per App and figure. Build in release mode for meaningful numbers.
// Arguments: the kinds to measure ("Zählen", "Anwesenheit", ...); none: all of them.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "support/AppFixture.h"

#include "apps/AppFamilyList.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsView.h"
#include "framework/app/AbstractApp.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/Wahlfeld.h"
#include "widgets/ZahlWahlfeld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

using namespace tafelbench;

namespace {

// One App whose taps are measured: its kind, the App's name and course in each data set, the
// values its pad answers in turn, and the fields of the older events the series gives a pupil.
struct TapApp
{
    QString kind;
    QString exampleName;
    QString exampleKurs;
    QString largeName;
    QStringList padValues;
    QHash<QString, QString> olderEvent;
};

struct Figures
{
    double median = 0;
    double worst = 0;
    int taps = 0;
};

Figures figuresOf(std::vector<double> times)
{
    Figures figures;
    if (times.empty())
        return figures;
    std::sort(times.begin(), times.end());
    figures.median = times[times.size() / 2];
    figures.worst = times.back();
    figures.taps = int(times.size());
    return figures;
}

QString largestCourse(MyModel* model)
{
    QString best;
    int most = -1;
    for (const QString& kurs : model->getKurse()) {
        const int size = model->getPersonsOfKurs(kurs, false).size();
        if (size > most) {
            most = size;
            best = kurs;
        }
    }
    return best;
}

// A desk with the App of the kind started on the course; before runs on the store first.
class TapDesk
{
public:
    TapDesk(const TapApp& app, const QString& appName, const QByteArray& data)
        : m_fixture(
              [kind = app.kind, appName](tafeltest::AppFixture& f, const QString& kurs, const QString& room) {
                  return tafeltest::AppFixture::familyApp(f, kind, appName, kurs, room);
              },
              data),
          m_padValues(app.padValues)
    {
    }

    MyModel* model() const { return m_fixture.model(); }

    bool start(const QString& kurs)
    {
        m_kurs = kurs;
        if (!m_fixture.start(kurs, QStringLiteral("1")))
            return false;
        m_pupils = model()->getPersonsOfKurs(kurs, true);
        // Every button inside the view, ten to a row.
        for (int i = 0; i < m_pupils.size(); ++i)
            m_fixture.personButton(m_pupils.at(i))->setPos(20 + (i % 10) * 110, 10 + (i / 10) * 95);
        QApplication::processEvents();
        return true;
    }

    const QStringList& pupils() const { return m_pupils; }

    // One tap on the upper half of the pupil's button, through the view, until the button is
    // repainted.
    double tap(const QString& id)
    {
        ButtonItem* button = m_fixture.personButton(id);
        ClassroomGraphicsView* view = m_fixture.view();
        const QPointF upper = button->scenePos() + QPointF(35, 15);
        const QRect region =
            view->mapFromScene(button->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
        Clock::setFixed(Clock::now().addSecs(1));
        const QString value =
            m_padValues.isEmpty() ? QString() : m_padValues.at(m_padTurn++ % m_padValues.size());
        Wahlfeld::Seam::set([value](const Wahlfeld::Request& request) {
            Wahlfeld::Choice choice;
            choice.value = value;
            choice.id = request.id;
            return choice;
        });
        QElapsedTimer timer;
        timer.start();
        m_fixture.click(upper);
        QCoreApplication::processEvents();
        view->viewport()->repaint(region);
        return double(timer.nsecsElapsed()) / 1.0e6;
    }

private:
    tafeltest::AppFixture m_fixture;
    QStringList m_padValues;
    int m_padTurn = 0;
    QString m_kurs;
    QStringList m_pupils;
};

// Taps walking the pupils of a course on the example data and on the large file in turn, one
// tap on each before them marking the data changed: the two desks meet the same load of the
// machine, so that their ratio holds from run to run.
std::pair<Figures, Figures> tapCourses(const TapApp& app, const QByteArray& example, const QByteArray& large,
                                       int taps)
{
    TapDesk small(app, app.exampleName, example);
    TapDesk big(app, app.largeName, large);
    if (!small.start(app.exampleKurs) || small.pupils().isEmpty() || !big.start(largestCourse(big.model())) ||
        big.pupils().isEmpty())
        return {};
    small.tap(small.pupils().first());
    big.tap(big.pupils().first());
    std::vector<double> smallTimes;
    std::vector<double> bigTimes;
    for (int i = 0; i < taps; ++i) {
        smallTimes.push_back(small.tap(small.pupils().at((i + 1) % small.pupils().size())));
        bigTimes.push_back(big.tap(big.pupils().at((i + 1) % big.pupils().size())));
    }
    return {figuresOf(smallTimes), figuresOf(bigTimes)};
}

// Gives the pupil exactly count events of the App in the course, older ones dated before today.
void giveEvents(MyModel* model, const TapApp& app, const QString& appName, const QString& kurs,
                const QString& id, int count)
{
    const QString typ = model->getAppType(appName, kurs);
    if (!model->hasPersonApp(id, appName, kurs))
        model->addAppToPerson(id, appName, typ, kurs);
    QList<QHash<QString, QString>> events = model->getVorfallList(id, appName, kurs);
    for (int i = 0; i < events.size() - count; ++i)
        model->deleteVorfall(id, appName, kurs, events.at(i).value(QStringLiteral("ID")));
    const QDate first = Clock::today().addDays(-1);
    for (int i = events.size(); i < count; ++i) {
        QHash<QString, QString> fields = app.olderEvent;
        // Several events a day, as years of marks and lessons give them.
        fields.insert(QStringLiteral("Datum"), first.addDays(-i / 4).toString(QStringLiteral("yyyyMMdd")));
        fields.insert(QStringLiteral("Uhrzeit"),
                      QStringLiteral("%1%2000").arg(8 + i % 4, 2, 10, QLatin1Char('0')).arg(i % 6));
        fields.insert(QStringLiteral("Kurs"), kurs);
        model->createVorfall(id, appName, kurs, fields);
    }
}

// Taps on four pupils holding 1, 100, 400 and 1,600 events of the App.
QList<Figures> tapSeries(const TapApp& app, const QByteArray& data, const QList<int>& counts, int rounds)
{
    QList<Figures> result;
    TapDesk desk(app, app.largeName, data);
    const QString kurs = largestCourse(desk.model());
    const QStringList members = desk.model()->getPersonsOfKurs(kurs, true);
    if (members.size() < counts.size())
        return result;
    for (int i = 0; i < counts.size(); ++i)
        giveEvents(desk.model(), app, app.largeName, kurs, members.at(i), counts.at(i));
    if (!desk.start(kurs))
        return result;
    std::vector<std::vector<double>> times(counts.size());
    desk.tap(members.first());
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < counts.size(); ++i)
            times[i].push_back(desk.tap(members.at(i)));
    }
    for (const std::vector<double>& pupil : times)
        result.append(figuresOf(pupil));
    return result;
}

QByteArray exampleData()
{
    QFile file(QStringLiteral(TAFEL_PROGRAM_FOLDER "/beispieldaten/hauptdaten.xmld"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString ms(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    WidgetUserGateway::install();
    // The families the App fixture looks up, as the main window installs them.
    AppFamilyList::install();
    // A Monday morning; the events of the data lie before it.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));
    // Questions are answered with their first button, the hour pad with one hour.
    int questions = 0;
    MyMessageBox::Seam::set([&questions](const MyMessageBox::Shown&) {
        ++questions;
        return MyMessageBox::ownButtonAnswer(0);
    });
    ZahlWahlfeld::Seam::set([](const ZahlWahlfeld::Request&) { return QStringLiteral("1"); });

    const QByteArray example = exampleData();
    if (example.isEmpty()) {
        note(QStringLiteral("example data not found under " TAFEL_PROGRAM_FOLDER));
        return 1;
    }
    MainDataShape shape;
    shape.everyTapKind = true;
    MainDataFacts facts;
    QByteArray large;
    measure("generate the large file", [&] { large = generateMainData(shape, &facts); });
    note(QStringLiteral("large file: %1 MB, %2 persons, %3 events")
             .arg(large.size() / 1.0e6, 0, 'f', 1)
             .arg(facts.persons)
             .arg(facts.events));

    const QString seven = QStringLiteral("7b Mathematik");
    const QList<TapApp> apps{
        {QStringLiteral("Anwesenheit"),
         QStringLiteral("Anwesenheit"),
         seven,
         QStringLiteral("Anwesenheit"),
         {},
         {{QStringLiteral("Typ"), QStringLiteral("Fehlstunden")},
          {QStringLiteral("Stundenzahl"), QStringLiteral("1")},
          {QStringLiteral("Verspätung"), QStringLiteral("0")},
          {QStringLiteral("Entschuldigt"), QStringLiteral("ja")},
          {QStringLiteral("Zählbar"), QStringLiteral("ja")}}},
        {QStringLiteral("Hausaufgaben"),
         QStringLiteral("Hausaufgaben"),
         seven,
         QStringLiteral("Hausaufgaben"),
         {},
         {{QStringLiteral("Typ"), QStringLiteral("Hausaufgaben")},
          {QStringLiteral("Wert"), QStringLiteral("1")},
          {QStringLiteral("Gezeigt"), QStringLiteral("ja")}}},
        {QStringLiteral("Bewertung15_0"),
         QStringLiteral("Tests"),
         seven,
         QStringLiteral("Tests"),
         {QStringLiteral("2"), QStringLiteral("3+"), QStringLiteral("2")},
         {{QStringLiteral("Wert"), QStringLiteral("2-")},
          {QStringLiteral("Anlass"), QStringLiteral("Test")}}},
        {QStringLiteral("Bewertung+-"),
         QStringLiteral("Mitarbeit"),
         seven,
         QStringLiteral("Plusminus"),
         {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("-")},
         {{QStringLiteral("Wert"), QStringLiteral("+")},
          {QStringLiteral("Anlass"), QStringLiteral("Mündlich")}}},
        {QStringLiteral("Zählen"),
         QStringLiteral("Ermahnungen"),
         seven,
         QStringLiteral("Ermahnungen"),
         {},
         {{QStringLiteral("Wert"), QStringLiteral("1")}}},
        {QStringLiteral("Status"),
         QStringLiteral("Projektstand"),
         QStringLiteral("Informatik-AG"),
         QStringLiteral("Projekt"),
         {},
         {{QStringLiteral("Statusname"), QStringLiteral("fertig")}}},
    };

    // A kind given on the command line measures that App alone.
    const QStringList only = application.arguments().mid(1);
    const auto chosen = [&only](const TapApp& app) { return only.isEmpty() || only.contains(app.kind); };
    const int taps = 200;
    for (const TapApp& app : apps) {
        if (!chosen(app))
            continue;
        const std::pair<Figures, Figures> both = tapCourses(app, example, large, taps);
        const Figures& small = both.first;
        const Figures& big = both.second;
        const QString line =
            QStringLiteral(
                "%1: example data median %2 ms, worst %3 ms; large file median %4 ms, worst %5 ms; "
                "large / example median %6, worst %7 (goal at most 1.5)")
                .arg(app.kind, ms(small.median), ms(small.worst), ms(big.median), ms(big.worst))
                .arg(small.median > 0 ? big.median / small.median : 0, 0, 'f', 2)
                .arg(small.worst > 0 ? big.worst / small.worst : 0, 0, 'f', 2);
        note(line);
    }

    const QList<int> counts{1, 100, 400, 1600};
    for (const TapApp& app : apps) {
        if (!chosen(app))
            continue;
        const QList<Figures> series = tapSeries(app, large, counts, 30);
        QStringList parts;
        for (int i = 0; i < series.size(); ++i)
            parts.append(QStringLiteral("%1 events median %2 ms, worst %3 ms")
                             .arg(counts.at(i))
                             .arg(ms(series.at(i).median), ms(series.at(i).worst)));
        note(QStringLiteral("%1, one pupil's events in the App on the large file: %2 (goal at 1600: median "
                            "under 5 ms, worst under 16 ms)")
                 .arg(app.kind, parts.join(QStringLiteral("; "))));
    }
    note(QStringLiteral("questions answered: %1").arg(questions));
    return 0;
}
