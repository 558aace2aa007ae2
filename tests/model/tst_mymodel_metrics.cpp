/*
 * Checks the conversions between millimetres and pixels, the cached resolution behind them, and
 * the control, dialog and font sizes computed from the main window. Windows are resized without
 * being shown, and a QObject child leads MyModel to its window. The cache is static, so it is set
 * to 96 before each test and to -1, meaning not measured, at the end. Tests of the cache itself
 * first set the value they start from.
 */
#include "model/MyModel.h"
#include "support/TestSupport.h"

#include <QMainWindow>
#include <QScreen>

namespace {

// Resizes the window until the screen reports the wanted size in millimetres.
bool resizeToMM(QMainWindow& window, int widthMM, int heightMM)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double pxPerMMx = screen->geometry().width() / screen->physicalSize().width();
    const double pxPerMMy = screen->geometry().height() / screen->physicalSize().height();
    int w = int(widthMM * pxPerMMx);
    int h = int(heightMM * pxPerMMy);
    window.resize(w, h);
    // widthMM() and heightMM() return whole millimetres and the window only grows, so a start
    // above the target, or a pixel step that skips it, ends in false.
    while (window.widthMM() < widthMM)
        window.resize(++w, h);
    while (window.heightMM() < heightMM)
        window.resize(w, ++h);
    return window.widthMM() == widthMM && window.heightMM() == heightMM;
}

} // namespace

class TestMyModelMetrics : public QObject
{
    Q_OBJECT

private slots:
    void init() { MyModel::setCachedDpi(96); }
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    // Whole pixels are rounded: 10 mm are 37.8 px, giving 38, and 5 mm are 18.9, giving 19. The
    // way back to millimetres keeps its fraction.
    void conversionsAt96Dpi()
    {
        QCOMPARE(MyModel::mmToPx(10, nullptr), 38);
        QCOMPARE(MyModel::mmToPx(6, nullptr), 23);
        QCOMPARE(MyModel::mmToPx(5, nullptr), 19);
        QCOMPARE(MyModel::pxToMm(96, nullptr), 25.4);
        QCOMPARE(MyModel::getPxPerCm(nullptr), 38);
    }

    void firstConversionFillsTheCache()
    {
        QMainWindow window;
        QObject child(&window);
        MyModel::setCachedDpi(-1);
        QCOMPARE(MyModel::getDpi(&child), window.logicalDpiX());
        QCOMPARE(MyModel::cachedDpi(), window.logicalDpiX());

        // Later calls use the cached value, whichever child they pass.
        MyModel::setCachedDpi(120);
        QMainWindow other;
        QObject otherChild(&other);
        QCOMPARE(MyModel::getDpi(&otherChild), 120);
        // 25.4 mm are one inch, so the result is the resolution itself.
        QCOMPARE(MyModel::mmToPx(25.4, &otherChild), 120);

        // 0 counts as not measured: the next conversion measures again.
        MyModel::setCachedDpi(0);
        QCOMPARE(MyModel::mmToPx(25.4, &child), window.logicalDpiX());
        QCOMPARE(MyModel::cachedDpi(), window.logicalDpiX());
    }

    // The fallback has to be above 0, or pxToMm would not stay finite. It must not be cached
    // either, because a later call with a window would then use it instead of measuring.
    void noWindowGivesAUsableResolutionWithoutCachingIt()
    {
        MyModel::setCachedDpi(-1);
        QObject orphan;
        QVERIFY(MyModel::getDpi(&orphan) > 0);
        QVERIFY(MyModel::getDpi(nullptr) > 0);
        QVERIFY(qIsFinite(MyModel::pxToMm(10, nullptr)));
        QCOMPARE(MyModel::cachedDpi(), -1);
        QCOMPARE(MyModel::mainWindowSize(&orphan), QSize(0, 0));
    }

    void mainWindowSizes()
    {
        QMainWindow window;
        window.resize(1400, 900);
        QObject child(&window);
        QCOMPARE(MyModel::mainWindowSize(&child), QSize(1400, 900));
        QCOMPARE(MyModel::mainWindowSizeMM(&child), QSizeF(window.widthMM(), window.heightMM()));
    }

    void sizesFromTheWindowInMM_data()
    {
        QTest::addColumn<int>("widthMM");
        QTest::addColumn<int>("heightMM");
        QTest::addColumn<int>("widgetHeight");
        QTest::addColumn<QSize>("dialogSize");
        // Control height: a tenth of the smaller side within 6..10 mm. Dialog: 80 mm wide when the
        // window is wider than 100 mm, at most 50 mm high; 80 mm = 302.36 px and 50 mm = 188.98 px
        // are cut, not rounded.
        QTest::newRow("300 x 200: 20 mm limited to 10") << 300 << 200 << 38 << QSize(302, 188);
        QTest::newRow("40 x 30: 3 mm raised to 6") << 40 << 30 << 23 << QSize(151, 113);
        QTest::newRow("300 x 80: exactly 8 mm") << 300 << 80 << 30 << QSize(302, 188);
        // A tenth of 75 mm is 7.5 mm, giving 28 px; cutting it to 7 mm first would give 26.
        QTest::newRow("75 x 120: the smaller side decides") << 75 << 120 << 28 << QSize(283, 188);
        QTest::newRow("101 x 70: above 100 mm becomes 80 mm") << 101 << 70 << 26 << QSize(302, 188);
        // The limit to 80 mm applies only above 100 mm, so this width stays and its 377.95 px are
        // cut to 377.
        QTest::newRow("100 x 40: 100 mm stays") << 100 << 40 << 23 << QSize(377, 151);
    }
    // The window is sized by the screen's own millimetres, while the pixel results use the fixed
    // 96 dpi. Control heights are rounded, 37.8 to 38, in contrast to the dialog's sides.
    void sizesFromTheWindowInMM()
    {
        QFETCH(int, widthMM);
        QFETCH(int, heightMM);
        QFETCH(int, widgetHeight);
        QFETCH(QSize, dialogSize);
        QMainWindow window;
        QVERIFY(resizeToMM(window, widthMM, heightMM));
        QObject child(&window);
        QCOMPARE(MyModel::getWidgetHeight(&child), widgetHeight);
        QCOMPARE(MyModel::getDialogSize(&child), dialogSize);
    }

    // The size is a thirtieth of the window's smaller side, held between 3 and 5 mm, which are 11
    // and 19 px. For 500 x 1500 it is 16.7, cut to 16.
    void standardFont_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("pixels");
        QTest::newRow("36 px = 9.5 mm lowered to 5 mm") << QSize(1920, 1080) << 19;
        QTest::newRow("10 px = 2.6 mm raised to 3 mm") << QSize(480, 300) << 11;
        QTest::newRow("15 px = 4 mm stays") << QSize(600, 450) << 15;
        QTest::newRow("portrait: the smaller side decides") << QSize(500, 1500) << 16;
    }
    void standardFont()
    {
        QFETCH(QSize, window);
        QFETCH(int, pixels);
        QMainWindow mainWindow;
        mainWindow.resize(window);
        QObject child(&mainWindow);
        const QFont font = MyModel::getStandardFont(&child);
        QCOMPARE(font.pixelSize(), pixels);
        // family() returns the requested name, so this holds even where the font is not installed.
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Condensed"));
        QCOMPARE(font.weight(), int(QFont::Normal));
        QVERIFY(!font.italic());
    }

    // CustomizeWindowHint switches off the default title bar hints, so each wanted button needs
    // its own flag.
    void windowFlagsHaveNoSystemMenu()
    {
        const Qt::WindowFlags flags = MyModel::getWindowFlags();
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
    }
};

TAFEL_TEST_MAIN(TestMyModelMetrics)
#include "tst_mymodel_metrics.moc"
