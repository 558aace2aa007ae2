/*
 * Builds the demo window in-process and checks it from three sides: how it draws, where it keeps
 * its files, and how its message button reacts. Each test makes its own WidgetDemo and asks
 * isValid() before touching anything else of it. The drawing test also routes Qt's messages
 * through collectWarnings, which fills a list shared at namespace level.
 */
#include "support/TestSupport.h"

#include "widgetdemo/WidgetDemo.h"

#include "model/MyModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MyYesNoWidget.h"
#include "widgets/OrientationButton.h"
#include "widgets/SelectSingleCharLineEdit.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Warnings while the demo is built and drawn: style sheets that do not parse, layouts that fail.
QStringList warnings;
// The handler that was active before the test. collectWarnings passes messages on to it, so they
// still reach the test output, and the test puts it back afterwards.
QtMessageHandler previousHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says what it cannot do for windows; that is no fault of the demo.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.startsWith(QLatin1String("This plugin does not support")))
        warnings.append(message);
    previousHandler(type, context, message);
}
} // namespace

class TestWidgetDemo : public QObject
{
    Q_OBJECT

private slots:
    void rendersToAPng();
    void worksInItsOwnProgramFolder();
    void questionGoesThroughTheMessageBox();
};

void TestWidgetDemo::rendersToAPng()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString path = out.filePath(QStringLiteral("widgetdemo.png"));

    // The list outlives a single test function, so it starts empty here.
    warnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
    QString error;
    bool saved = false;
    QSize windowSize;
    {
        // The inner scope ends the demo while collectWarnings is still installed, so warnings from
        // its destruction count too. What is needed later, saved and windowSize, is therefore
        // copied out.
        WidgetDemo demo;
        QVERIFY2(demo.isValid(), qPrintable(demo.errorText()));
        saved = demo.saveScreenshot(path, &error);
        windowSize = demo.window()->size();

        // Every control of the demo is there, in the window.
        QMainWindow* window = demo.window();
        QVERIFY(window->findChild<MyComboBox*>());
        QVERIFY(window->findChild<MyDateEdit*>());
        QVERIFY(window->findChild<MyExtendedSpinBox*>());
        QVERIFY(window->findChild<MyYesNoWidget*>());
        QVERIFY(window->findChild<SelectSingleCharLineEdit*>());
        QCOMPARE(window->findChildren<OrientationButton*>().size(), 4);
        auto* progress = window->findChild<FortschrittsDialog*>();
        QVERIFY(progress);
        QVERIFY(progress->isVisible());
        QCOMPARE(progress->value(), 400);
    }
    qInstallMessageHandler(previousHandler);
    QVERIFY2(saved, qPrintable(error));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    QImage image;
    QVERIFY(image.load(path, "PNG"));
    // Holds for a picture with one image pixel per window unit; a scaled screen would give a
    // larger image.
    QCOMPARE(image.size(), windowSize);
    // Drawn on the program's light ground, with more than that one colour on it.
    QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(253, 231, 146));
    // Looks at every seventh pixel in both directions, which is enough to estimate how much of the
    // picture is bare ground.
    int ground = 0;
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            ground += image.pixelColor(x, y) == QColor(253, 231, 146);
    // Adding 6 before dividing by 7 rounds up, because the loops start at 0: a width of 100 is
    // sampled at 0, 7, ... 98, and 106 / 7 gives these 15.
    const int samples = ((image.height() + 6) / 7) * ((image.width() + 6) / 7);
    // With 1000 samples, 334 to 899 of them must show the ground: fewer means that it was not
    // painted, more that hardly a control was drawn.
    QVERIFY(ground > samples / 3);
    QVERIFY(ground < samples - samples / 10);
}

void TestWidgetDemo::worksInItsOwnProgramFolder()
{
    // Taken before the demo exists, for comparison once it is gone.
    const QString before = QDir::currentPath();
    QString programFolder;
    {
        WidgetDemo demo;
        QVERIFY(demo.isValid());
        programFolder = demo.model()->getProgramPath();
        QVERIFY(programFolder != before + QLatin1Char('/'));
        QVERIFY(QFile::exists(programFolder + QStringLiteral("einstellungen.xmlp")));
        // The size reference stands where the stores expect it: its parent is the main window.
        QCOMPARE(demo.sizeReference()->parent(), demo.window());
        QVERIFY(MyModel::getWidgetHeight(demo.sizeReference()) > 0);
    }
    // Checked after the scope, since the end of the demo has to leave the current folder as it was
    // and remove its own.
    QCOMPARE(QDir::currentPath(), before);
    QVERIFY(!QDir(programFolder).exists());
}

void TestWidgetDemo::questionGoesThroughTheMessageBox()
{
    // One answer per expected question, used in order: Yes for the first click, 0 for the second,
    // which stands for a box closed without a choice. It has to exist before the first click.
    tafeltest::MessageBoxRecorder boxes({QMessageBox::Yes, 0});
    WidgetDemo demo;
    QVERIFY(demo.isValid());
    QTest::mouseClick(demo.messageButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Ungesicherte Daten!"));
    QCOMPARE(boxes.last().buttons, (QList<int>{QMessageBox::Yes, QMessageBox::No}));
    QCOMPARE(demo.answerLabel()->text(), QStringLiteral("Antwort: Ja"));
    QTest::mouseClick(demo.messageButton(), Qt::LeftButton);
    QCOMPARE(demo.answerLabel()->text(), QStringLiteral("Antwort: keine"));
}

TAFEL_TEST_MAIN(TestWidgetDemo)
#include "tst_widgetdemo.moc"
