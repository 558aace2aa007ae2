// Seating drops in the seating plan App of the main window, on the large generated main data file
// (640 persons, 200 000 events, 40 courses of 32) in a room of 32 seats (eight tables of four).
// The pointer drags one pupil's button through the desk's view onto a seat (press, two moves,
// release); each drop is timed from the release to the stored seat, which is checked against the
// button's place. Goal: within one frame, 16 ms. For comparison, the time of writing every pupil of
// the course, which a drop used to do. Offscreen; build in release mode.

#include "BenchSupport.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <algorithm>
#include <vector>

using namespace tafelbench;

namespace {

// With 32 pupils, 200 drops go round the whole course six times and start on the first eight
// pupils a seventh time.
const int Drops = 200;
// Tables times SeatsPerTable is the number of seats the room must show; main stops before timing
// unless the window reports exactly that many.
const int Tables = 8;
const int SeatsPerTable = 4;

// Lays the tables out in two rows of four: t % 4 gives the column and t / 4 the row. For t = 5
// that is PosX 120 + 420 = 540 and PosY 60 + 300 = 360. The IDs run from 1 to Tables, so
// MaxTischID equals the last one used.
QByteArray roomFile()
{
    QByteArray xml = "<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE schoolroomxbel>\n"
                     "<schoolroomxbel version=\"1.0\">\n<META_DB><LastUsedRoomID>1</LastUsedRoomID>"
                     "<RaumMaxID>1</RaumMaxID></META_DB>\n<Raum><Name>Raum 1</Name><RaumID>1</RaumID>"
                     "<MaxTischID>" +
                     QByteArray::number(Tables) +
                     "</MaxTischID>"
                     "<StandardTischSitze>4</StandardTischSitze>\n";
    for (int t = 0; t < Tables; ++t) {
        xml += "<Tisch><TischID>" + QByteArray::number(t + 1) + "</TischID><PosX>" +
               QByteArray::number(120 + (t % 4) * 420) + ".00</PosX><PosY>" +
               QByteArray::number(60 + (t / 4) * 300) + ".00</PosY><Winkel>0</Winkel><Sitze>" +
               QByteArray::number(SeatsPerTable) + "</Sitze></Tisch>\n";
    }
    return xml + "</Raum>\n</schoolroomxbel>\n";
}

// processEvents on its own does not carry out deleteLater requests while no event loop is running,
// and main never starts one. The deferred deletions are therefore sent explicitly first.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// sendEvent returns only after the handlers have run, which is what lets a caller time a release
// by timing this call. "button" is the one that caused the event, "buttons" those still held
// afterwards: a move has NoButton with LeftButton held, the release LeftButton with none held.
void send(QWidget* viewport, QEvent::Type type, const QPoint& at, Qt::MouseButton button,
          Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    // Nobody is there to answer a dialog, so both hooks return a fixed answer. They are set before
    // the window exists, so start-up is covered too.
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return 0; });
    VorfallEdit_AlternativSitzplan::Seam::set(
        [](const VorfallEdit_AlternativSitzplan::Request&) { return -1; });

    // The order matters: the timetable copied below comes out of this copy, and QFile::copy
    // creates no folders, so mkpath has to make the target first.
    copyFolder(QStringLiteral(TAFEL_PROGRAM_FOLDER), bench.path());
    const QString data = bench.path() + QStringLiteral("/gross/");
    QDir().mkpath(data + QStringLiteral("bilder"));
    QFile::copy(bench.path() + QStringLiteral("/beispieldaten/stundenplan.xmlt"),
                data + QStringLiteral("stundenplan.xmlt"));
    MainDataShape shape;
    shape.persons = 640; // 40 courses of 32 pupils
    MainDataFacts facts;
    QByteArray mainData = generateMainData(shape, &facts);
    // The seating plan App, as every data folder has it.
    const int firstPerson = mainData.indexOf("    <Person>");
    // The search text includes the indent, so the new element goes in at the start of a line,
    // before the first person. Its name must stay the one given to appDispatcher and compared with
    // currentAppName below.
    mainData.insert(firstPerson,
                    "    <META_Anwendung><Anwendungsname Bereich=\"global\">Sitzplan</Anwendungsname>"
                    "<Typ>Spezialtyp</Typ><Position>3</Position></META_Anwendung>\n");
    {
        // The files are closed, and their buffers written out, when this block ends. Without the
        // block they would stay open while initProgram runs.
        QFile file(data + QStringLiteral("hauptdaten.xmld"));
        file.open(QIODevice::WriteOnly);
        file.write(mainData);
        QFile rooms(data + QStringLiteral("raumliste.xmlr"));
        rooms.open(QIODevice::WriteOnly);
        rooms.write(roomFile());
        QFile prefs(bench.filePath(QStringLiteral("einstellungen.xmlp")));
        prefs.open(QIODevice::WriteOnly);
        // Datapath names the generated folder, not the sample data copied along with the program.
        prefs.write("<schoolprefxbel version=\"1.0\"><META_DB><SaveState>saved</SaveState><Welcomedialog>nein"
                    "</Welcomedialog><Zoom>1.00</Zoom><SitzplanFehltVerteilen>nein</SitzplanFehltVerteilen>"
                    "<SitzplanFehltAnderenVerwenden>nein</SitzplanFehltAnderenVerwenden><Datapath>" +
                    data.toUtf8() + "</Datapath></META_DB></schoolprefxbel>\n");
    }

    MainWindow window;
    window.resize(1920, 1080);
    window.show();
    if (!window.initProgram()) {
        note(QStringLiteral("start-up failed"));
        return 1;
    }
    MyModel* model = window.mainModel();
    const QString kurs = facts.courseTitles.first();
    const QString room = QStringLiteral("1");
    window.appDispatcher(QStringLiteral("Sitzplan"), room, kurs);
    settle();
    const QList<QPointF> seats = window.seatPositions();
    const QStringList pupils = model->getPersonsOfKurs(kurs, false);
    if (window.currentAppName() != QLatin1String("Sitzplan") || seats.size() != Tables * SeatsPerTable ||
        pupils.size() != 32) {
        note(QStringLiteral("no seating plan App on a room of 32 seats (App %1, %2 seats, %3 pupils)")
                 .arg(window.currentAppName())
                 .arg(seats.size())
                 .arg(pupils.size()));
        return 1;
    }
    note(QStringLiteral("course %1: %2 pupils, room of %3 seats; %4 persons and %5 events in the file")
             .arg(kurs)
             .arg(pupils.size())
             .arg(seats.size())
             .arg(facts.persons)
             .arg(facts.events));

    ClassroomGraphicsView* view = window.deskView();
    QWidget* viewport = view->viewport();
    // Buttons stand in zoomed scene units, while stored seats are divided by the zoom; every
    // comparison and every write below converts with this value.
    const double zoom = model->getZoomFactor(nullptr);
    std::vector<double> drops;
    // Counts drops without a button to grab as well as those whose stored seat differs; it alone
    // decides the exit code after the drops.
    int wrong = 0;
    for (int i = 0; i < Drops; ++i) {
        ButtonItem* first = window.personButton(pupils.at(i % pupils.size()));
        if (!first) {
            ++wrong;
            continue;
        }
        // Half the size in both directions grips the button at its middle.
        const QPointF grip(first->getSize() / 2, first->getSize() / 2);
        const QPoint from = view->mapFromScene(first->scenePos() + grip);
        // The pupils overlap on the generated places: the pointer takes the topmost button there.
        ButtonItem* button = nullptr;
        // items() lists the topmost item first, so the first match is the button the press will
        // reach. The point goes from view to scene again because "from" is rounded to whole
        // pixels. Items that are no graphics objects give a null pointer, which the cast passes on
        // as null.
        for (QGraphicsItem* item : window.deskScene()->items(view->mapToScene(from))) {
            if (auto* pupil = qobject_cast<ButtonItem*>(item->toGraphicsObject()))
                if (window.personButtonItems().contains(pupil)) {
                    button = pupil;
                    break;
                }
        }
        if (!button) {
            ++wrong;
            continue;
        }
        QString id;
        // The button on top may belong to another pupil than the one picked by i, so the ID is
        // looked up from the button actually dragged. If none matches, it stays empty and the drop
        // counts as wrong.
        for (const QString& each : pupils)
            if (window.personButton(each) == button)
                id = each;
        // Near a seat, within reach: it snaps onto it.
        const QPoint to = view->mapFromScene(seats.at((i * 7) % seats.size()) + QPointF(12, -9));
        // 7 and 32 share no factor, so i * 7 % 32 reaches every seat once in 32 drops: 0, 7, 14,
        // 21, 28, 3 and so on.
        send(viewport, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
        send(viewport, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QElapsedTimer timer;
        // Runs after the App's own slot: the stored seat is written by then.
        double stored = -1;
        // The lambda holds references to locals of this pass, so it must be disconnected before
        // the pass ends; otherwise a later move of the same button would write to variables that
        // are gone.
        const QMetaObject::Connection written = QObject::connect(
            button, &ButtonItem::buttonHasBeenMoved, [&] { stored = double(timer.nsecsElapsed()) / 1.0e6; });
        // Started only now, so that neither the drag nor making the connection counts.
        timer.start();
        send(viewport, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        const double ms = double(timer.nsecsElapsed()) / 1.0e6;
        QObject::disconnect(written);
        // If the signal never came, stored is still -1 and the time of the whole release stands in
        // for it.
        drops.push_back(stored >= 0 ? stored : ms);
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE") && ms > 2)
            note(QStringLiteral("drop %1: %2 ms to the stored seat, %3 ms the whole release")
                     .arg(i)
                     .arg(stored, 0, 'f', 3)
                     .arg(ms, 0, 'f', 3));
        // The stored seat is the one shown.
        const double x =
            model->getPersonKursValue(id, kurs, QStringLiteral("PosX"), QStringLiteral("Raum"), room)
                .toDouble();
        const double y =
            model->getPersonKursValue(id, kurs, QStringLiteral("PosY"), QStringLiteral("Raum"), room)
                .toDouble();
        // Two decimals, as the loop below writes them, can be off by up to 0.005, so 0.006 lets
        // rounding pass: 123.4567 stored as 123.46 differs by 0.0033. The comparison is with the
        // button's own place, not with the seat aimed at.
        if (id.isEmpty() || qAbs(x - button->x() / zoom) > 0.006 || qAbs(y - button->y() / zoom) > 0.006)
            ++wrong;
        // Work left in the queue is done here, outside the timed part, so that it does not fall
        // into the next drop's time.
        settle();
    }
    // What a drop used to write: every pupil of the course.
    std::vector<double> all;
    // Each round writes both coordinates of all 32 pupils, 64 values, from where the buttons stand
    // after the last drop.
    for (int round = 0; round < 21; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (const QString& id : pupils) {
            ButtonItem* button = window.personButton(id);
            model->setPersonKursValue(id, kurs, QStringLiteral("PosX"),
                                      QString::number(button->x() / zoom, 'f', 2), QStringLiteral("Raum"),
                                      room);
            model->setPersonKursValue(id, kurs, QStringLiteral("PosY"),
                                      QString::number(button->y() / zoom, 'f', 2), QStringLiteral("Raum"),
                                      room);
        }
        all.push_back(double(timer.nsecsElapsed()) / 1.0e6);
    }

    // Sorting works on a copy because drops must keep its order: its front is reported as the
    // first drop.
    std::vector<double> sorted = drops;
    std::sort(sorted.begin(), sorted.end());
    // The first drop marks the data as changed, once per session.
    std::vector<double> later(drops.begin() + (drops.empty() ? 0 : 1), drops.end());
    std::sort(later.begin(), later.end());
    note(QStringLiteral("first drop %1 ms; worst of the others %2 ms")
             .arg(drops.empty() ? 0 : drops.front(), 0, 'f', 3)
             .arg(later.empty() ? 0 : later.back(), 0, 'f', 3));
    // For 200 drops the percentile index is 200 * 9 / 10 = 180, the 181st smallest time. The index
    // stays below the size for any list that is not empty; an empty one prints 0.
    note(QStringLiteral("%1 drops, release to stored seat: median %2 ms, 90th percentile %3 ms, worst %4 ms "
                        "(goal within 16 ms); stored seat differing from the shown one: %5")
             .arg(drops.size())
             .arg(median(drops), 0, 'f', 3)
             .arg(sorted.empty() ? 0 : sorted[sorted.size() * 9 / 10], 0, 'f', 3)
             .arg(sorted.empty() ? 0 : sorted.back(), 0, 'f', 3)
             .arg(wrong));
    note(QStringLiteral("writing all %1 pupils' seats, as a drop used to: median %2 ms")
             .arg(pupils.size())
             .arg(median(all), 0, 'f', 3));
    // Only wrong seats make the run fail; the 16 ms goal is printed beside the figures but not
    // enforced.
    return wrong == 0 ? 0 : 1;
}
