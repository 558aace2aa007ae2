/*
 * Builds a classroom desk from the real scene, model and item classes, without the main window.
 * The pictures are first copied into a temporary folder that becomes the current directory, then
 * the model computes the bar and desk rectangles from the scene size, and the items are placed by
 * them or by fixed coordinates. The finished window either enters the event loop or goes to
 * savePicture(). Teardown has an order too: window, model, current directory, temporary folder.
 */
#include "DemoCommandLine.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/GraphicsPushButton.h"
#include "desk/PultObject.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QGraphicsRectItem>
#include <QMainWindow>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace {

// One row of the demo class. The strings are UTF-8 and must not be null; an empty corner means no
// text in the button's corner.
struct Pupil
{
    const char* vorname;
    const char* nachname;
    bool female;
    const char* corner;
};

// The position in this table also picks the extras in main(): the third pupil gets the clock icon,
// the sixth the red overlay and the eighth is faded. Reordering the rows moves these to other
// pupils.
const Pupil Pupils[] = {
    {"Anna", "Berger", true, "2"},   {"Ben", "Schulz", false, ""},        {"Clara", "Yılmaz", true, "1"},
    {"David", "Nowak", false, "3"},  {"Emma", "Fischer", true, ""},       {"Felix", "Wagner", false, "5"},
    {"Greta", "Hoffmann", true, ""}, {"Hannes", "Zimmermann", false, ""},
};

// Shows the window and handles pending events first, so that layout and painting are done before
// grab(). Returns false after writing the reason to err.
bool savePicture(QWidget* window, const QString& path, QTextStream& err)
{
    window->show();
    QApplication::processEvents();
    QByteArray png;
    QBuffer buffer(&png);
    const QPixmap picture = window->grab();
    // The PNG is encoded in memory, so a failure here leaves the target file untouched. The buffer
    // is opened before save() because || works from left to right.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")) {
        err << "Das Fenster liefert kein Bild.\n";
        return false;
    }
    QString error;
    if (!FileWriter::write(path, png, &error)) {
        err << "Das Bild kann nicht geschrieben werden: " << error << '\n';
        return false;
    }
    return true;
}

} // namespace

// Shows the demo desk; with --screenshot FILE writes its picture instead and ends
// (QT_QPA_PLATFORM=offscreen works without a display).
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The stores' messages and file choices are shown by the widgets.
    WidgetUserGateway::install();
    const DemoCommandLine commandLine(app, QStringLiteral("Tafelkompass-Pult"),
                                      QStringLiteral("Zeigt das Pult von Tafelkompass mit einigen Knöpfen."));
    QTextStream err(stderr);

    // A program folder of its own, with the assembled pictures; the previous folder comes back at the end.
    const QString previous = QDir::currentPath();
    // Declared outside the block below, so the folder is deleted after the window and the model
    // are gone.
    QTemporaryDir programFolder;
    const QDir pictures(QStringLiteral(TAFEL_DEMO_PICTURES));
    // QFile::copy() creates no folders, so icons has to exist before the loop.
    QDir().mkpath(programFolder.filePath(QStringLiteral("icons")));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), programFolder.filePath(QStringLiteral("icons/") + name));
    if (!programFolder.isValid() || !QDir::setCurrent(programFolder.path())) {
        err << "Kein temporärer Programmordner.\n";
        return 1;
    }

    int result = 0;
    {
        auto window = std::make_unique<QMainWindow>();
        window->setObjectName(QStringLiteral("mainwin"));
        window->setWindowTitle(QStringLiteral("Tafelkompass – Pult"));
        window->resize(1280, 800);
        // The window owns the scene, and the scene owns the items added to it.
        auto* scene = new ClassroomGraphicsScene(window.get());
        MyModel model(nullptr, scene);

        const QRectF sceneRect(0, 0, 1280, 800);
        scene->setSceneRect(sceneRect);
        scene->setBackgroundBrush(model.color1);
        // The model needs the scene's size before the two calculations, whose results are read
        // below for the bar and the desk.
        model.setSceneRect(sceneRect);
        model.calcSteuerleisteRect(scene);
        model.calcPultRect(scene);

        // Stand-in for the control bar, which the main window draws.
        auto* steuerleiste = new QGraphicsRectItem(model.getSteuerleisteRect());
        steuerleiste->setBrush(model.color2);
        steuerleiste->setPen(Qt::NoPen);
        steuerleiste->setData(0, QStringLiteral("Steuerleiste"));
        scene->addItem(steuerleiste);

        auto* pult = new PultObject(scene, nullptr, &model);
        scene->addItem(pult);
        pult->setPos(model.getPultRect().topLeft());
        pult->updatePultPixmap();
        pult->setTitle(QStringLiteral("Anwesenheit"));

        const double edge = 110;
        const QString icons = model.getIconsPath();
        int i = 0;
        for (const Pupil& pupil : Pupils) {
            auto* button = new ButtonItem(edge, &model, nullptr, scene);
            scene->addItem(button);
            // Four buttons per row: index 5 is column 1, row 1, at x = 90 + 290 = 380 and y = 40 +
            // 190 = 230.
            button->setPos(90 + (i % 4) * 290, 40 + (i / 4) * 190);
            button->setPhoto(pupil.female ? QStringLiteral("emptyf.jpg") : QStringLiteral("emptym.jpg"),
                             icons, false);
            button->setTopText(QString::fromUtf8(pupil.vorname), QStringLiteral("#000000"), false);
            button->setBottomText(QString::fromUtf8(pupil.nachname), QStringLiteral("#000000"), false);
            // Tests the first character; an empty string starts with the terminating zero.
            if (*pupil.corner)
                button->setTopRightText(QString::fromUtf8(pupil.corner), QString(), false);
            if (i == 2)
                button->setTopLeftIcon(QStringLiteral("uhrrot.png"), icons, false);
            if (i == 5)
                button->setOverlay(QStringLiteral("statusred.png"), icons, false);
            if (i == 7)
                button->setFaded(true, 3, false);
            // Drawn once after the setters. The texts are centred last, since their position
            // depends on the names set above.
            button->reDraw();
            button->centerTopText();
            button->centerBottomText();
            ++i;
        }

        // A room desk with its push buttons, as the room building shows them.
        auto* tisch = new QGraphicsRectItem(0, 0, 260, 70);
        tisch->setBrush(model.color4);
        scene->addItem(tisch);
        tisch->setPos(980, 430);
        const char* tischIcons[] = {
            "counterclockwise.png", "clockwise.png", "plus.png", "minus.png", "clone.png", "close.png"};
        int n = 0;
        for (const char* name : tischIcons) {
            // As children of the desk the buttons use its coordinates, move with it and are
            // deleted with it.
            auto* push = new GraphicsPushButton(QString(), tisch);
            push->setSize(36, 36);
            push->setIcon(QString::fromLatin1(name), icons);
            // The sixth button starts at 8 + 5 * 42 = 218 and ends at 254, inside the width of
            // 260; 17 above and below 36 fill the height of 70.
            push->setPos(8 + n * 42, 17);
            ++n;
        }

        auto* view = new ClassroomGraphicsView(scene, window.get());
        view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                             QPainter::TextAntialiasing);
        // Scene and window are both 1280 × 800, so scroll bars or a frame would take room from the
        // picture.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        window->setCentralWidget(view);

        if (commandLine.wantsScreenshot()) {
            result = savePicture(window.get(), commandLine.screenshotPath(), err) ? 0 : 1;
        } else {
            window->show();
            result = app.exec();
        }
        // The model was declared after the window and would be destroyed first, while items still
        // hold its address. Resetting the window here removes the scene and its items while the
        // model is alive.
        window.reset();
    }
    // Leaves the temporary folder before it is deleted; some systems refuse to remove a current
    // directory.
    QDir::setCurrent(previous);
    return result;
}
