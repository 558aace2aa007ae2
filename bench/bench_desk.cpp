// The desk of a full course: 40 pupil buttons with photos on the desk scene. Times the building
// of the buttons (photo, names, a corner text each) and one full repaint of the view at
// 1920 x 1080, and counts the pictures read from disk: each picture must be read once.
// Not a test: it prints one line per timed section. Build in release mode for meaningful numbers.

#include "BenchSupport.h"
#include "DeskBench.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "model/MyModel.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>
#include <vector>

using namespace tafelbench;

namespace {

const int Buttons = 40;
const double Edge = 90;

void writePicture(const QString& path, int width, int height, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    // Something to scale: a face-like pale oval on the backdrop.
    QPainter painter(&image);
    painter.setBrush(QColor(240, 210, 180));
    painter.drawEllipse(width / 4, height / 6, width / 2, height / 2);
    painter.end();
    image.save(path);
}

std::vector<ButtonItem*> buildDesk(MyModel& model, ClassroomGraphicsScene& scene, const QString& bilder)
{
    std::vector<ButtonItem*> buttons;
    for (int i = 0; i < Buttons; ++i) {
        auto* button = new ButtonItem(Edge, &model, nullptr, &scene);
        scene.addItem(button);
        button->setPos(40 + (i % 10) * (Edge + 60), 40 + (i / 10) * (Edge + 50));
        button->setPhoto(QStringLiteral("schueler%1.jpg").arg(i), bilder, false);
        button->setTopText(QStringLiteral("Vorname%1").arg(i), QStringLiteral("#000000"), false);
        button->setBottomText(QStringLiteral("Nachname%1").arg(i), QStringLiteral("#000000"), false);
        button->setTopRightText(QString::number(i % 7), QString(), true);
        button->centerTopText();
        button->centerBottomText();
        buttons.push_back(button);
    }
    return buttons;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    const QString icons = bench.filePath(QStringLiteral("icons/"));
    writePicture(icons + QStringLiteral("background.png"), 256, 256, QColor(222, 202, 128));
    writePicture(icons + QStringLiteral("emptyf.png"), 300, 400, Qt::gray);
    writePicture(icons + QStringLiteral("moving.png"), 256, 256, Qt::red);
    writePicture(icons + QStringLiteral("pult.png"), 1920, 320, QColor(120, 60, 0));
    const QString bilder = bench.filePath(QStringLiteral("daten/bilder/"));
    for (int i = 0; i < Buttons; ++i)
        writePicture(bilder + QStringLiteral("schueler%1.jpg").arg(i), 600, 800,
                     QColor::fromHsv(i * 9, 160, 200));

    DeskWindow desk;
    MyModel model(nullptr, desk.scene);
    desk.layOut(model)->setTitle(QStringLiteral("Anwesenheit"));
    ClassroomGraphicsView* view = desk.addView();
    desk.show();

    const int loadsBefore = model.getPixmapLoadCount();
    std::vector<ButtonItem*> first;
    measure("build 40 buttons with photos", [&] { first = buildDesk(model, *desk.scene, bilder); });
    const int loadsFirst = model.getPixmapLoadCount() - loadsBefore;
    std::vector<ButtonItem*> second;
    measure("build the same 40 buttons again (pictures cached)",
            [&] { second = buildDesk(model, *desk.scene, bilder); });
    const int loadsSecond = model.getPixmapLoadCount() - loadsBefore - loadsFirst;
    note(QStringLiteral("pictures read from disk: %1 for the first desk (%2 photos, background, placeholder, "
                        "ghost), %3 for the second")
             .arg(loadsFirst)
             .arg(Buttons)
             .arg(loadsSecond));
    for (ButtonItem* button : second)
        delete button;

    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    const auto repaint = [&] {
        QPainter painter(&target);
        view->render(&painter);
    };
    repaint(); // first paint builds the scene's index
    std::vector<double> times;
    for (int i = 0; i < 20; ++i)
        times.push_back(measure("full repaint of the view at 1920x1080", repaint));
    std::sort(times.begin(), times.end());
    note(QStringLiteral("repaint: median %1 ms, best %2 ms over %3 runs")
             .arg(times[times.size() / 2], 0, 'f', 1)
             .arg(times.front(), 0, 'f', 1)
             .arg(times.size()));
    note(QStringLiteral("pictures read from disk in all: %1").arg(model.getPixmapLoadCount()));
    return 0;
}
