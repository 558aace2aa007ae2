// The photo import of a folder of phone photos: 100 pictures of 4000 × 3000 pixels for a class of
// 30, from the folder to the shown import window. Reports the time, the peak resident memory of
// the importing process and how long the event loop was kept waiting at most (a timer that should
// fire every 10 ms, and the progress dialog's repaints once it shows).
//
// The pictures are generated at run time in a temporary folder by a first run of this program;
// a second run, started on that folder, measures, so that the memory of the generation does not
// count.

#include "BenchSupport.h"

#include "import/FotoImportFenster.h"
#include "import/FotoImportModel.h"
#include "model/MyModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyMessageBox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

using namespace tafelbench;

namespace {

constexpr int Pictures = 100;
constexpr int ClassSize = 30;

const char* const Vornamen[] = {"Amelie", "Ben", "Charlotte", "Deniz", "Elif", "Finn", "Greta", "Hannes", "Ida", "Jonas"};
const char* const Nachnamen[] = {"Brandauer", "Achterberg", "Hagen"};

QString pupil(int i)
{
    return QLatin1String(Vornamen[i % 10]) + QLatin1Char(' ') + QLatin1String(Nachnamen[i / 10]) +
           QString::number(i);
}

// A photo-like picture: smooth shading with some structure, so that it compresses like a photo.
void writePicture(const QString& path, int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor::fromHsv((seed * 37) % 360, 120, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 91) % 360, 200, 90));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator random{quint32(seed)};
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv(random.bounded(360), random.bounded(255), random.bounded(255)));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), random.bounded(20, 300),
                            random.bounded(20, 300));
    }
    painter.end();
    image.save(path, "JPG", 88);
}

int generate(const QString& folder)
{
    QThreadPool pool;
    for (int i = 0; i < Pictures; ++i) {
        // The class's pupils first, in the spellings of a phone folder; then the other classes'.
        const QString name = i < ClassSize ? pupil(i).replace(QLatin1Char(' '), QLatin1Char('_'))
                                           : QStringLiteral("IMG_%1").arg(20260316 + i);
        const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
        pool.start([path, i] { writePicture(path, i); });
    }
    pool.waitForDone();
    return 0;
}

qint64 peakResidentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (clock.isValid())
                maxGap = qMax(maxGap, clock.restart());
            else
                clock.start();
            ++paints;
        }
        return false;
    }
    QElapsedTimer clock;
    qint64 maxGap = 0;
    int paints = 0;
};

int measure(const QString& folder)
{
    MyModel model(nullptr, nullptr);
    QByteArray empty("<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><PersonMaxID>0</PersonMaxID>"
                     "</META_DB></schoolxbel>");
    QBuffer buffer(&empty);
    buffer.open(QIODevice::ReadOnly);
    model.read(nullptr, &buffer);
    for (int i = 0; i < ClassSize; ++i)
        model.createPerson(QLatin1String(Nachnamen[i / 10]) + QString::number(i), QLatin1String(Vornamen[i % 10]));

    QMainWindow mainWindow;
    mainWindow.resize(1600, 900);
    mainWindow.show();
    auto* anchor = new QObject(&mainWindow);
    MyMessageBox::setTestHook([](const MyMessageBox::Shown&) { return MyMessageBox::ownButtonAnswer(0); });

    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));

    PaintWatch paints;
    FotoImportModel::setStepHook([&paints](FortschrittsDialog* dialog, int k) {
        if (k == 1)
            dialog->installEventFilter(&paints);
    });
    QElapsedTimer tick;
    qint64 maxTickGap = 0;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        maxTickGap = qMax(maxTickGap, tick.restart());
    });

    const qint64 before = peakResidentKB();
    QElapsedTimer clock;
    clock.start();
    tick.start();
    timer.start();
    auto* fotoModel = new FotoImportModel(paths, &model, nullptr, nullptr, nullptr, anchor);
    timer.stop();
    maxTickGap = qMax(maxTickGap, tick.elapsed()); // up to the end of the run
    auto* window = new FotoImportFenster(QString(), &model, nullptr, nullptr, nullptr, fotoModel, anchor);
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    window->show();
    QCoreApplication::processEvents();
    const qint64 elapsed = clock.elapsed();
    const qint64 peak = peakResidentKB();

    int sure = 0;
    for (int r = 0; r < fotoModel->rowCount(); ++r)
        sure += fotoModel->stateOf(r) == FotoImportModel::sicher() ? 1 : 0;
    std::printf("photo import, %d pictures of 4000 x 3000 for a class of %d, %d worker threads at most\n", Pictures,
                ClassSize, qMin(4, QThread::idealThreadCount()));
    std::printf("  window shown after        %7lld ms  (goal < 5000 ms)\n", elapsed);
    std::printf("  peak resident memory      %7lld MB  (goal < 300 MB; %lld MB before the import)\n",
                peak / 1024, before / 1024);
    std::printf("  longest event-loop wait   %7lld ms  (a 10 ms timer)\n", maxTickGap);
    std::printf("  progress dialog repaints  %7d, longest gap %lld ms  (goal <= 200 ms)\n", paints.paints,
                paints.maxGap);
    std::printf("  rows %d, sure %d, complete %s\n", fotoModel->rowCount(), sure,
                fotoModel->isComplete() ? "yes" : "no");
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    BenchApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int at = arguments.indexOf(QStringLiteral("--folder"));
    if (at > 0 && at + 1 < arguments.size())
        return measure(arguments.at(at + 1));

    QTemporaryDir pictures;
    std::printf("generating %d pictures in %s ...\n", Pictures, qPrintable(pictures.path()));
    std::fflush(stdout);
    generate(pictures.path());
    // The measuring run in a process of its own: the generation's memory stays out of its peak.
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--folder"), pictures.path()});
    run.waitForFinished(-1);
    return run.exitCode();
}
