// Taps on pupils' buttons in the homework App, through the real view of the test desk: the
// example data and a generated large main data file. Each tap runs the whole road (event of the
// day, lock, balance with parent e-mails and outbox, cached values, redraw of the button); the goal
// is the worst tap under one frame (16.7 ms) on the large file.
// Not a test: it prints one line per data set. Build in release mode for meaningful numbers.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "support/AppFixture.h"

#include "apps/AppFamilyList.h"
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <vector>

using namespace tafelbench;

namespace {

QString largestCourse(const QByteArray& data)
{
    tafeltest::AppFixture probe(
        [](tafeltest::AppFixture&, const QString&, const QString&) { return nullptr; }, data);
    QString best;
    int most = -1;
    for (const QString& kurs : probe.model()->getKurse()) {
        const int size = probe.model()->getPersonsOfKurs(kurs, false).size();
        if (size > most) {
            most = size;
            best = kurs;
        }
    }
    return best;
}

void tapAll(const QString& label, const QByteArray& data, int rounds)
{
    const QString kurs = largestCourse(data);
    tafeltest::AppFixture fixture(
        [](tafeltest::AppFixture& f, const QString& k, const QString& room) -> AbstractApp* {
            return new App_Hausaufgaben(App_Hausaufgaben::Name, k, room, f.stores(), f.window());
        },
        data);
    MyModel* model = fixture.model();
    if (!model->hasMetaApp(App_Hausaufgaben::Name, QStringLiteral("global")))
        model->createMetaApp(App_Hausaufgaben::Name, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
    // A low threshold and half marks: taps keep creating e-mails and run through every state.
    model->setMetaAppValue(App_Hausaufgaben::Name, kurs, QStringLiteral("Schwelle"), QStringLiteral("3"));
    model->setMetaAppValue(App_Hausaufgaben::Name, kurs, QStringLiteral("HalbeStriche"),
                           QStringLiteral("ja"));

    QElapsedTimer startTimer;
    startTimer.start();
    fixture.start(kurs, QStringLiteral("1"));
    const double startMs = double(startTimer.nsecsElapsed()) / 1.0e6;

    const QStringList pupils = model->getPersonsOfKurs(kurs, true);
    // Every button inside the view, ten to a row.
    for (int i = 0; i < pupils.size(); ++i)
        fixture.personButton(pupils.at(i))->setPos(20 + (i % 10) * 110, 10 + (i / 10) * 95);

    // The desk drawn once, as the teacher sees it before the first tap: else the first tap's time
    // holds the first drawing of the whole desk.
    QCoreApplication::processEvents();
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& id : pupils) {
            const QPointF upper = fixture.personButton(id)->scenePos() + QPointF(35, 15);
            QElapsedTimer timer;
            timer.start();
            fixture.click(upper);
            QCoreApplication::processEvents();
            times.push_back(double(timer.nsecsElapsed()) / 1.0e6);
        }
    }
    // Which tap was the worst, and the first one's time: the first meets what is drawn or read for the
    // first time.
    const auto worst = std::max_element(times.begin(), times.end());
    const int worstTap = int(worst - times.begin());
    const double first = times.front();
    if (qEnvironmentVariableIsSet("BENCH_VERBOSE")) {
        QStringList firstFew;
        for (int i = 0; i < 8 && i < int(times.size()); ++i)
            firstFew << QString::number(times[i], 'f', 2);
        note(QStringLiteral("first taps: ") + firstFew.join(QStringLiteral(", ")));
    }
    std::sort(times.begin(), times.end());
    note(QStringLiteral(
             "%1: course \"%2\" with %3 pupils, App start with drawing %4 ms; %5 taps: median %6 ms, "
             "90% %7 ms, worst %8 ms (tap %9), the first %10 ms")
             .arg(label, kurs)
             .arg(pupils.size())
             .arg(startMs, 0, 'f', 1)
             .arg(times.size())
             .arg(times[times.size() / 2], 0, 'f', 2)
             .arg(times[times.size() * 9 / 10], 0, 'f', 2)
             .arg(times.back(), 0, 'f', 2)
             .arg(worstTap)
             .arg(first, 0, 'f', 2));
}

QByteArray exampleData()
{
    QFile file(QStringLiteral(TAFEL_PROGRAM_FOLDER "/beispieldaten/hauptdaten.xmld"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    WidgetUserGateway::install();
    // The families the App fixture looks up, as the main window installs them.
    AppFamilyList::install();
    // Negative balances in generated data would ask; the benchmark answers Ok and counts them.
    int boxes = 0;
    MyMessageBox::Seam::set([&boxes](const MyMessageBox::Shown&) {
        ++boxes;
        return 0;
    });

    const QByteArray example = exampleData();
    if (example.isEmpty()) {
        note(QStringLiteral("example data not found under " TAFEL_PROGRAM_FOLDER));
        return 1;
    }
    tapAll(QStringLiteral("example data"), example, 4);
    MainDataFacts facts;
    tapAll(QStringLiteral("large file (1000 persons, 200000 events)"),
           generateMainData(MainDataShape(), &facts), 4);
    note(QStringLiteral("message boxes answered: %1").arg(boxes));
    return 0;
}
