// Taps on the attendance App's desk through the real view: synthetic presses and releases on the
// viewport, each timed from the press to the repainted button. 200 taps walk the pupils of one
// course through the whole cycle (the two questions and the hour pad answered by their seams, as a
// teacher's answer would come), on the example data and on a large generated file with a course of
// 32. Also checks that the taps write no preference file. Build in release mode.

#include "BenchSupport.h"
#include "DeskBench.h"
#include "MainDataGenerator.h"

#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsView.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/ZahlWahlfeld.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <sys/stat.h>

#include <algorithm>
#include <vector>

using namespace tafelbench;

namespace {

const int Taps = 200;

// The preference file is replaced on every write (temporary file, then rename): a new inode.
quint64 fileId(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

struct Result
{
    double median = 0;
    double worst = 0;
    double worstWithoutQuestion = 0;
    int pupils = 0;
    int events = 0;
};

Result run(const char* label, const QByteArray& mainData, const QString& kurs, const QString& prefsPath)
{
    Result result;
    DeskBench desk;
    if (!desk.readMainData(mainData)) {
        note(QStringLiteral("%1: the main data could not be read").arg(QLatin1String(label)));
        return result;
    }
    ClassroomGraphicsView* view = desk.addView();
    desk.show();

    // The desk as the main window builds it: the pupils' buttons, then the App, which draws them.
    const QStringList ids = desk.model.getPersonsOfKurs(kurs, true);
    result.pupils = ids.size();
    QHash<ButtonItem*, QString> buttonToId;
    QHash<QString, ButtonItem*> idToButton;
    const double edge = 90;
    for (int i = 0; i < ids.size(); ++i) {
        auto* button = new ButtonItem(edge, &desk.model, nullptr, desk.scene);
        desk.scene->addItem(button);
        button->setPos(40 + (i % 8) * (edge + 110), 30 + (i / 8) * (edge + 60));
        button->setPhoto(desk.model.getBildname(ids.at(i)),
                         desk.model.getDataPath() + QStringLiteral("bilder/"), false);
        button->setTopText(desk.model.getVorname(ids.at(i)), QStringLiteral("#000000"), false);
        button->setBottomText(desk.model.getPersonValue(ids.at(i), QStringLiteral("Nachname")),
                              QStringLiteral("#000000"), true);
        buttonToId.insert(button, ids.at(i));
        idToButton.insert(ids.at(i), button);
    }
    App_Anwesenheit app(QStringLiteral("Anwesenheit"), kurs, QStringLiteral("1"),
                        Stores{&desk.model, &desk.rooms, &desk.sched, &desk.prefs, desk.scene}, &desk.window);
    if (VorfallEdit_EinzelDoppel* edit = app.einzelDoppelEdit())
        edit->close();
    app.updateEinzelDoppelButton(Clock::currentTime().addSecs(-12 * 60), false);
    app.setPersonButtonHashes(buttonToId, idToButton);
    for (ButtonItem* button : buttonToId.keys())
        QObject::connect(button, &ButtonItem::buttonClicked, &app, &AbstractApp::buttonClicked);
    measure(qPrintable(QStringLiteral("%1: draw %2 pupil buttons").arg(QLatin1String(label)).arg(ids.size())),
            [&] {
                for (auto it = idToButton.cbegin(); it != idToButton.cend(); ++it)
                    app.updateButtonData(it.value(), it.key());
            });
    QApplication::processEvents();

    ZahlWahlfeld::Seam::set([](const ZahlWahlfeld::Request&) { return QStringLiteral("1"); });
    int questions = 0;
    MyMessageBox::Seam::set([&questions](const MyMessageBox::Shown&) {
        ++questions;
        return MyMessageBox::ownButtonAnswer(0);
    });

    const auto tap = [&](ButtonItem* button) {
        const QPoint at = view->mapFromScene(button->sceneBoundingRect().center());
        const QRect region =
            view->mapFromScene(button->sceneBoundingRect()).boundingRect().adjusted(-2, -2, 2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QElapsedTimer timer;
        timer.start();
        QApplication::sendEvent(view->viewport(), &press);
        QApplication::sendEvent(view->viewport(), &release);
        view->viewport()->repaint(region);
        return double(timer.nsecsElapsed()) / 1.0e6;
    };

    // One tap before the measured ones marks the data as changed, as the first tap of a lesson does.
    tap(idToButton.value(ids.first()));
    QApplication::processEvents();
    const quint64 prefsBefore = fileId(prefsPath);

    std::vector<double> times;
    std::vector<double> plain;
    for (int i = 0; i < Taps; ++i) {
        Clock::setFixed(Clock::now().addSecs(1));
        const int asked = questions;
        const double ms = tap(idToButton.value(ids.at((i + 1) % ids.size())));
        times.push_back(ms);
        if (questions == asked)
            plain.push_back(ms);
        QApplication::processEvents();
    }
    const bool prefsWritten = fileId(prefsPath) != prefsBefore;
    MyMessageBox::Seam::set({});
    ZahlWahlfeld::Seam::set({});

    std::sort(times.begin(), times.end());
    std::sort(plain.begin(), plain.end());
    result.median = times[times.size() / 2];
    result.worst = times.back();
    result.worstWithoutQuestion = plain.empty() ? 0 : plain.back();
    int events = 0;
    for (const QString& id : ids)
        events += desk.model.getVorfallListOfAllKurse(id, QStringLiteral("Anwesenheit")).size();
    result.events = events;
    note(QStringLiteral("%1: %2 pupils with %3 attendance events; %4 taps (%5 answered a question): median "
                        "%6 ms, worst %7 ms, worst without a question %8 ms; preference file written during "
                        "the taps: %9")
             .arg(QLatin1String(label))
             .arg(result.pupils)
             .arg(result.events)
             .arg(Taps)
             .arg(questions)
             .arg(result.median, 0, 'f', 2)
             .arg(result.worst, 0, 'f', 2)
             .arg(result.worstWithoutQuestion, 0, 'f', 2)
             .arg(prefsWritten ? QStringLiteral("yes") : QStringLiteral("no")));
    app.clear();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    copyFolder(QStringLiteral(TAFEL_PROGRAM_FOLDER "/icons"), bench.filePath(QStringLiteral("icons")));
    const QString prefsPath = bench.filePath(MyPrefModel::FileName);
    writeSavedPreferences(prefsPath);
    // A Monday morning inside a lesson; no autosave runs here: only the main window arms it.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(8, 12, 0)));

    QFile example(QStringLiteral(TAFEL_ASSETS "/programmordner/beispieldaten/hauptdaten.xmld"));
    if (!example.open(QIODevice::ReadOnly)) {
        note(QStringLiteral("example data not found"));
        return 1;
    }
    const Result small = run("example data", example.readAll(), QStringLiteral("7b Mathematik"), prefsPath);

    MainDataShape shape;
    shape.persons = 640; // 40 courses of 32
    shape.events = 200000;
    MainDataFacts facts;
    QByteArray large;
    measure("generate the large file", [&] { large = generateMainData(shape, &facts); });
    note(QStringLiteral("large file: %1 MB, %2 persons, %3 events")
             .arg(large.size() / 1.0e6, 0, 'f', 1)
             .arg(facts.persons)
             .arg(facts.events));
    const Result big = run("large file", large, facts.courseTitles.first(), prefsPath);

    note(QStringLiteral("worst tap: %1 ms (example) and %2 ms (large), goal under 16 ms; large / example "
                        "median %3, worst %4 (goal at most 1.5)")
             .arg(small.worst, 0, 'f', 2)
             .arg(big.worst, 0, 'f', 2)
             .arg(small.median > 0 ? big.median / small.median : 0, 0, 'f', 2)
             .arg(small.worst > 0 ? big.worst / small.worst : 0, 0, 'f', 2));
    return 0;
}
