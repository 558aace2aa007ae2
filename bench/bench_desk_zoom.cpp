// The desk's zoom and its pictures, in one run: zoom steps on a course of 32 pupils in the
// attendance App (median and worst of 40, each with the deletions it leaves to the event loop), and
// a course of 30 pupils whose photos are phone pictures (4032 x 3024 JPEG of about 4 MB each):
// its first showing (and when its photos, read meanwhile, are all on their buttons), the next
// showing and a zoom step on it. Offscreen, on the large generated
// main data file, with the program's own App families.

#include "BenchSupport.h"
#include "LargeDataFolder.h"
#include "MainDataGenerator.h"

#include "app/MainWindow.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

using namespace tafelbench;

namespace {

const QString Anwesenheit = QStringLiteral("Anwesenheit");
const QString PhoneCourse = QStringLiteral("Handyfotos");
const int PhonePupils = 30;
const int ZoomSteps = 40;

template <typename Work> double timeOnce(Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    // What the step left for the event loop to delete belongs to it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return double(timer.nsecsElapsed()) / 1.0e6;
}

// A phone picture: 4032 x 3024 with fine grain, so that it compresses about as badly as a photo.
QByteArray phonePicture()
{
    QImage image(4032, 3024, QImage::Format_RGB32);
    QRandomGenerator random(4032);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(32u));
            line[x] = qRgb(90 + x / 32 + grain, 120 + y / 40 + grain, 160 - x / 48 + grain);
        }
    }
    QPainter painter(&image);
    painter.setBrush(QColor(240, 210, 180));
    painter.drawEllipse(1200, 500, 1600, 2000);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication bench(argc, argv);
    answerDeskDialogs();

    MainDataFacts facts;
    const QString bilder = prepareLargeDataFolder(bench, &facts) + QStringLiteral("bilder/");

    MainWindow window;
    if (!startWindow(window))
        return 1;
    MyModel* model = window.mainModel();
    const QString room = window.currentRoom();

    // The zoom course: every pupil with a small photo.
    const QString kurs = facts.courseTitles.first();
    QImage photo(300, 400, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    for (const QString& id : model->getPersonsOfKurs(kurs, false)) {
        const QString name = id + QStringLiteral(".jpg");
        photo.save(bilder + name);
        model->setPersonValue(id, QStringLiteral("Bildname"), name);
    }

    // The phone course: 30 pupils of a course that shares none with the first (a pupil is in two
    // neighbouring courses), seated in rows, each with a phone picture.
    const QByteArray phone = phonePicture();
    const QStringList phoneIds = model->getPersonsOfKurs(facts.courseTitles.at(2), false).mid(0, PhonePupils);
    model->createMetaKurs(PhoneCourse);
    model->setKursMembers(phoneIds, PhoneCourse, false);
    for (int i = 0; i < phoneIds.size(); ++i) {
        const QString& id = phoneIds.at(i);
        const QString name = QStringLiteral("handy_%1.jpg").arg(id);
        QFile file(bilder + name);
        file.open(QIODevice::WriteOnly);
        file.write(phone);
        file.close();
        model->setPersonValue(id, QStringLiteral("Bildname"), name);
        model->setPersonKursValue(id, PhoneCourse, QStringLiteral("PosX"),
                                  QString::number(40 + (i % 6) * 150), QStringLiteral("Raum"), room);
        model->setPersonKursValue(id, PhoneCourse, QStringLiteral("PosY"),
                                  QString::number(20 + (i / 6) * 125), QStringLiteral("Raum"), room);
    }
    note(QStringLiteral("course %1: %2 pupils; course %3: %4 pupils with phone pictures of %5 MB (%6 x %7)")
             .arg(kurs)
             .arg(model->getPersonsOfKurs(kurs, false).size())
             .arg(PhoneCourse)
             .arg(phoneIds.size())
             .arg(phone.size() / 1.0e6, 0, 'f', 1)
             .arg(4032)
             .arg(3024));

    window.appDispatcher(Anwesenheit, room, kurs);
    settle();
    std::vector<double> zooms;
    for (int i = 0; i < ZoomSteps; ++i) {
        zooms.push_back(timeOnce([&] {
            if (i % 2)
                window.zoomMinus();
            else
                window.zoomPlus();
        }));
        settle();
    }

    // The course is shown at once; its photos are read side by side and follow on their buttons.
    const int loadsBefore = model->getPixmapLoadCount();
    const double first = timeOnce([&] { window.appDispatcher(Anwesenheit, room, PhoneCourse); });
    const double photosIn = first + timeOnce([&] { window.waitForPhotos(); });
    const int loadsFirst = model->getPixmapLoadCount() - loadsBefore;
    settle();
    window.appDispatcher(Anwesenheit, room, kurs);
    settle();
    const double next = timeOnce([&] { window.appDispatcher(Anwesenheit, room, PhoneCourse); });
    settle();
    const double phoneZoom = timeOnce([&] { window.zoomPlus(); });
    settle();

    note(QStringLiteral("zoom step (32 pupils): median %1 ms, worst %2 ms of %3 | phone photos (30 pupils): "
                        "first showing %4 ms (all %5 photos on their buttons after %6 ms), next showing %7 "
                        "ms, zoom step %8 ms")
             .arg(median(zooms), 0, 'f', 1)
             .arg(*std::max_element(zooms.begin(), zooms.end()), 0, 'f', 1)
             .arg(zooms.size())
             .arg(first, 0, 'f', 1)
             .arg(loadsFirst)
             .arg(photosIn, 0, 'f', 1)
             .arg(next, 0, 'f', 1)
             .arg(phoneZoom, 0, 'f', 1));
    return 0;
}
