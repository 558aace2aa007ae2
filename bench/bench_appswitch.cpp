// The teacher's switches on the desk: a course of 32 pupils with photos put on the desk, an App
// switch, one zoom step, and 100 switches back and forth, after which the scene holds as many items
// and the process about as much memory as before. Offscreen, on the large generated main data file.

#include "BenchSupport.h"
#include "LargeDataFolder.h"
#include "MainDataGenerator.h"

#include "app/AppFactory.h"
#include "app/MainWindow.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QFile>
#include <QImage>

#include <algorithm>
#include <unistd.h>

using namespace tafelbench;

namespace {

// A pupil App that draws each button's names, as every pupil App does at least.
class BenchApp : public AbstractApp
{
public:
    using AbstractApp::AbstractApp;
    // Two lookups and two texts are all the work per button. As main registers this class for
    // every kind, the switch times show the cost of window and desk, not of any single App's own
    // drawing.
    void updateButtonData(ButtonItem* button, QString personId) override
    {
        button->setTopText(m_model->getVorname(personId), QStringLiteral("#000000"), false);
        button->setBottomText(m_model->getNachname(personId), QStringLiteral("#000000"), true);
    }
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    // This has to name a state that getDisplayStates offers; there is just the one.
    QString getDisplayState() override { return QStringLiteral("Sitzplan"); }
    QStringList getDisplayStates() override { return {QStringLiteral("Sitzplan")}; }
};

// The list is taken by value, so sorting leaves the caller's order alone. Nine values give index
// 4, the fifth smallest; an even count would give the upper of the two middle values. The list
// must not be empty.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Only what work does before it returns is counted, in milliseconds. Events it merely posts are
// left to the settle() that follows each call.
template <typename Work> double timeOnce(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1.0e6;
}

// The second field of statm is the number of resident pages. With pages of 4096 bytes, 25,000
// pages give 25,000 * 4 = 100,000 kB. Where the file cannot be opened the result is -1, which is
// then printed as it is.
long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    answerDeskDialogs();
    // The kinds are registered before the window is created, so that the Apps it starts later are
    // BenchApps.
    for (const QString& kind : AppFactory::kinds())
        AppFactory::registerKind(kind, AppFamily::appOf<BenchApp>());

    MainDataFacts facts;
    const QString data = prepareLargeDataFolder(bench, &facts);

    MainWindow window;
    if (!startWindow(window))
        return 1;
    MyModel* model = window.mainModel();
    const QString kurs = facts.courseTitles.first();
    const QStringList pupils = model->getPersonsOfKurs(kurs, false);
    // A photo for every pupil of the course.
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // Each pupil gets a file of their own although the pictures are alike, so a cache keyed by
    // file name cannot serve the whole course from one entry.
    for (const QString& id : pupils) {
        const QString name = id + QStringLiteral(".jpg");
        photo.save(data + QStringLiteral("bilder/") + name);
        model->setPersonValue(id, QStringLiteral("Bildname"), name);
    }
    note(QStringLiteral("course %1: %2 pupils with photos, %3 persons and %4 events in the file")
             .arg(kurs)
             .arg(pupils.size())
             .arg(facts.persons)
             .arg(facts.events));

    // This first start is not timed; it puts course and App on the desk, so that the series below
    // measure repeated work.
    window.appDispatcher(QStringLiteral("Anwesenheit"), window.currentRoom(), kurs);
    settle();

    QList<double> shows;
    for (int i = 0; i < 9; ++i) {
        shows << timeOnce([&] { window.showKurs(kurs); });
        settle();
    }
    QList<double> switches;
    // Attendance is showing at the start, so the even turns go to the course's other App and the
    // odd ones back. Asking for the App already on the desk would not time a switch.
    for (int i = 0; i < 9; ++i) {
        switches << timeOnce(
            [&] { window.appDispatcher(i % 2 ? QStringLiteral("Anwesenheit") : facts.courseApp); });
        settle();
    }
    QList<double> zooms;
    // Zooming in and out alternate, so the view stays within one step of where it began; after
    // nine turns it is left one step in.
    for (int i = 0; i < 9; ++i) {
        zooms << timeOnce([&] {
            if (i % 2)
                window.zoomMinus();
            else
                window.zoomPlus();
        });
        settle();
    }
    note(QStringLiteral("showKurs: %1 ms, App switch: %2 ms, zoom step: %3 ms (medians of 9)")
             .arg(median(shows), 0, 'f', 1)
             .arg(median(switches), 0, 'f', 1)
             .arg(median(zooms), 0, 'f', 1));

    // The series above ended on the course's other App. Both baselines are taken with attendance
    // showing and settled, the same state the second count is taken in, as the items of two
    // different Apps could not be compared.
    window.appDispatcher(QStringLiteral("Anwesenheit"));
    settle();
    const int itemsBefore = window.deskScene()->items().size();
    const long memoryBefore = residentKb();
    // The last turn, i = 99, is odd and so ends on attendance again.
    for (int i = 0; i < 100; ++i) {
        window.appDispatcher(i % 2 ? QStringLiteral("Anwesenheit") : facts.courseApp);
        settle();
    }
    window.appDispatcher(QStringLiteral("Anwesenheit"));
    settle();
    // The figures are only printed for comparison; growth in items or memory does not change the
    // exit code.
    note(QStringLiteral(
             "100 switches: scene items %1 before, %2 after; resident memory %3 kB before, %4 kB after")
             .arg(itemsBefore)
             .arg(window.deskScene()->items().size())
             .arg(memoryBefore)
             .arg(residentKb()));
    return 0;
}
