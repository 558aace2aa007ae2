/*
 * Pins the pixel geometry that MyModel derives from a scene rectangle, and the zoom it takes from
 * a window, a preference or the seats. Tests that need a model build their own Store, set the
 * scene, then compute the bar and after it the desk, because the desk is placed on the bar height
 * stored at that moment. Static helpers such as pultRectFor get their inputs as arguments and need
 * no such sequence. The cached resolution is static, so it is set to 96 dpi before each test,
 * which makes 1 mm about 3.78 px in the expected numbers.
 */
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QMainWindow>

using Prefs = QList<QPair<QString, QString>>;

// One program folder with a preference file, its preference store and the main data store.
struct Store
{
    // The preference file is written before MyPrefModel is built, and the model is handed a plain
    // pointer to that store, so these steps have to keep their order.
    explicit Store(const Prefs& values = {})
    {
        folder.writePreferences(values);
        prefs.reset(new MyPrefModel(nullptr));
        model.reset(new MyModel(prefs.data(), nullptr));
    }
    // Members are destroyed in reverse order: first the model, then the preferences it points to,
    // then the folder. Another field order could leave the model with a dangling pointer.
    tafeltest::ProgramFolder folder;
    QScopedPointer<MyPrefModel> prefs;
    QScopedPointer<MyModel> model;
};

class TestMyModelLayout : public QObject
{
    Q_OBJECT

private slots:
    void init() { MyModel::setCachedDpi(96); }
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void workedLayout()
    {
        Store store;
        MyModel& model = *store.model;
        QCOMPARE(model.getSceneRect(), QRectF());
        model.setSceneRect(QRectF(0, 0, 1000, 600));

        // 600 px are 158.75 mm; a twelfth of that is taken as 13 mm, which is 49 px. The call
        // returns the height and also stores the rectangle read on the next line.
        QCOMPARE(model.calcSteuerleisteRect(nullptr), 49);
        QCOMPARE(model.getSteuerleisteRect(), QRectF(26, 551, 949, 49));
        model.calcPultRect(nullptr);
        // The desk is 600 / 4.5 = 133 px high and stands on the bar, so its top is at 551 - 133 =
        // 418.
        QCOMPARE(model.getPultRect(), QRectF(100, 418, 800, 133));

        QMainWindow window;
        window.resize(1400, 900);
        QObject child(&window);
        // The width is that of the window above the child; the height is the desk's top at 418,
        // not derived from the window's 900.
        QCOMPARE(model.getKursAreaSize(&child), QSize(1400, 418));
    }

    void steuerleisteLimits_data()
    {
        QTest::addColumn<QSizeF>("scene");
        QTest::addColumn<QRectF>("expected");
        // 1134 px = 300 mm: 25 mm computed, 15 mm = 57 px.
        QTest::newRow("height limited to 15 mm") << QSizeF(1000, 1134) << QRectF(26, 1077, 949, 57);
        // 151 px = 40 mm: 3.3 -> 3 mm, raised to 5 mm = 19 px.
        QTest::newRow("height raised to 5 mm") << QSizeF(1000, 151) << QRectF(26, 132, 949, 19);
        // 2000 px = 529 mm: the bar stops at 350 mm = 1323 px.
        QTest::newRow("width limited to 350 mm") << QSizeF(2000, 600) << QRectF(339, 551, 1323, 49);
        QTest::newRow("fractions cut before use") << QSizeF(1000.9, 600.9) << QRectF(26, 551, 949, 49);
    }
    void steuerleisteLimits()
    {
        QFETCH(QSizeF, scene);
        QFETCH(QRectF, expected);
        Store store;
        store.model->setSceneRect(QRectF(QPointF(0, 0), scene));
        // The bar stays centred when its width is capped: (2000 - 1323) / 2 = 338.5, stored as
        // 339.
        QCOMPARE(store.model->calcSteuerleisteRect(nullptr), int(expected.height()));
        QCOMPARE(store.model->getSteuerleisteRect(), expected);
    }

    void pultPreferences_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("least");
        QTest::addColumn<double>("height");
        // The scene is 600 px = 158.75 mm high.
        QTest::newRow("defaults 4.5 and 12 mm") << ""
                                                << "" << 133.0;
        QTest::newRow("least height decides") << ""
                                              << "40" << 151.0;
        QTest::newRow("ratio 20 falls below 12 mm") << "20"
                                                    << "" << 45.0;
        // A least height of 0 raises nothing, so 600 / 20 = 30 remains; there is no fallback to 12
        // mm in this case.
        QTest::newRow("12.5 is no integer and reads as 0") << "20"
                                                           << "12.5" << 30.0;
        // A ratio of 0 cannot be divided by and falls back to 4.5, unlike the least height, where
        // 0 is kept.
        QTest::newRow("ratio 0 counts as unset") << "0"
                                                 << "" << 133.0;
        QTest::newRow("ratio that is no number counts as unset") << "hoch"
                                                                 << "" << 133.0;
        // The ratio, in contrast to the least height, may have decimals: 600 / 3.5 = 171.4, giving
        // 171.
        QTest::newRow("decimal ratio") << "3.5"
                                       << "" << 171.0;
    }
    void pultPreferences()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, least);
        QFETCH(double, height);
        Store store({{QStringLiteral("PultRatio"), ratio}, {QStringLiteral("PultMindesthöhe"), least}});
        MyModel& model = *store.model;
        model.setSceneRect(QRectF(0, 0, 1000, 600));
        model.calcSteuerleisteRect(nullptr);
        model.calcPultRect(nullptr);
        QCOMPARE(model.getPultRect(), QRectF(100, 600 - height - 49, 800, height));
    }

    // Once the data holds an icon size, the desk has to be high enough for an upper and a lower
    // row of buttons. No window is passed, so the zoom is fixed by the preference and turns icons
    // of 60 into 90.
    void pultHoldsBothRowsOfButtons()
    {
        Store store({{QStringLiteral("Zoom"), QStringLiteral("1.50")}});
        MyModel& model = *store.model;
        model.setSceneRect(QRectF(0, 0, 1000, 600));
        model.calcSteuerleisteRect(nullptr);
        // Without icons the preferences alone decide.
        model.calcPultRect(nullptr);
        QCOMPARE(model.getPultRect().height(), 133.0);
        QCOMPARE(model.pultIconRowsHeight(nullptr), 0.0);

        // Icons of 60 at zoom 1.5: each row one eightieth of the desk's width (10) inside its edge,
        // the upper one with the icons (90) and their two name lines, the lower one with the Apps'
        // buttons (90, set their total height less a name line above the edge).
        QByteArray data("<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><PultIconGröße>60</PultIconGröße>"
                        "</META_DB></schoolxbel>\n");
        // QBuffer keeps a pointer to the array instead of a copy, so data has to outlive buffer.
        QBuffer buffer(&data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QVERIFY(model.read(nullptr, &buffer));
        QFont names = MyModel::getButtonNameFont(90, nullptr);
        names.setBold(true);
        const double line = QFontMetricsF(names).height();
        const double rows = model.pultIconRowsHeight(nullptr);
        // With a line of 15 this is 30 - 20 - 6.67 = 3.33; with a line of 12 it is 0, and the rows
        // come to 124 + 108 + 2 = 234. The equality below holds only while the sum stays under
        // half the scene, 300.
        const double raise = qMax(0.0, 2 * line - 20 - 2 * 10.0 / 3);
        QCOMPARE(rows, (10 + 90 + 2 * line) + (10 + 90 + 20 - line + raise) + 2);
        model.calcPultRect(nullptr);
        QCOMPARE(model.getPultRect(), QRectF(100, 600 - rows - 49, 800, rows));
        // It never takes more than half the scene.
        QVERIFY(model.setMetaDBValue(QStringLiteral("PultIconGröße"), QStringLiteral("400")));
        QCOMPARE(model.pultIconRowsHeight(nullptr), 300.0);
        // And where the preferences ask for more, they decide.
        QCOMPARE(MyModel::pultRectFor(QRectF(0, 0, 1000, 600), 49, 96, QString(), QString(), 50.0).height(), 133.0);
        // The last argument is the height the rows need: 50 stays below the default 133, while 250
        // exceeds it and is used.
        QCOMPARE(MyModel::pultRectFor(QRectF(0, 0, 1000, 600), 49, 96, QString(), QString(), 250.0).height(), 250.0);
    }

    // The bar's height reaches the desk only when calcPultRect runs. Computing the bar afterwards
    // leaves the desk's bottom at 600 until the next calcPultRect moves it up by 49 to 551.
    void pultStandsOnTheStoredBar()
    {
        Store store;
        MyModel& model = *store.model;
        model.setSceneRect(QRectF(0, 0, 1000, 600));
        model.calcPultRect(nullptr);
        QCOMPARE(model.getPultRect().bottom(), 600.0);
        model.calcSteuerleisteRect(nullptr);
        QCOMPARE(model.getPultRect().bottom(), 600.0);
        model.calcPultRect(nullptr);
        QCOMPARE(model.getPultRect().bottom(), 551.0);
    }

    // Slot n has its mark at 100 + 80 n, and a button of 60 starts 30 to the left of it: slot 5
    // gives 500 - 30 = 470. Slots 1 to 9 are valid; the others tested here give the origin.
    void pultButtonPos_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("unten");
        QTest::addColumn<QPointF>("expected");
        // Desk (100, 418, 800 x 133), buttons of 60: slots every 80 px, 10 px inside the edge.
        QTest::newRow("slot 0") << 0 << false << QPointF(0, 0);
        QTest::newRow("slot 10") << 10 << true << QPointF(0, 0);
        QTest::newRow("slot -1") << -1 << false << QPointF(0, 0);
        QTest::newRow("slot 1 upper") << 1 << false << QPointF(150, 428);
        QTest::newRow("slot 5 upper: the middle") << 5 << false << QPointF(470, 428);
        QTest::newRow("slot 5 lower") << 5 << true << QPointF(470, 541);
        QTest::newRow("slot 9 lower") << 9 << true << QPointF(790, 541);
    }
    void pultButtonPos()
    {
        QFETCH(int, slot);
        QFETCH(bool, unten);
        QFETCH(QPointF, expected);
        QCOMPARE(MyModel::pultButtonPosFor(QRectF(100, 418, 800, 133), slot, unten, 60), expected);
    }

    void pultButtonPosWithoutButtonSize()
    {
        // No "ButtonGröße" in the data: the point lies on the slot's mark itself.
        Store store;
        store.model->setSceneRect(QRectF(0, 0, 1000, 600));
        store.model->calcSteuerleisteRect(nullptr);
        store.model->calcPultRect(nullptr);
        QCOMPARE(store.model->getPultButtonPos(5, false), QPointF(500, 428));
        QCOMPARE(store.model->getPultButtonPos(0, false), QPointF(0, 0));
    }

    // Places count from 1. The first lies half a spacing from the left and a sixth of a spacing
    // from the top, and the origin is the answer when there is no place.
    void appIconGrid_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<int>("n");
        QTest::addColumn<QPointF>("expected");
        // Scene 1000 x 600: a row ends at x 850, the last row may start at y 550.
        const double top = 100.0 / 6;
        QTest::newRow("first icon") << 100.0 << 1 << QPointF(50, top);
        QTest::newRow("below 1 is the first place") << 100.0 << 0 << QPointF(50, top);
        QTest::newRow("second icon") << 100.0 << 2 << QPointF(150, top);
        QTest::newRow("ninth icon ends the row at 850") << 100.0 << 9 << QPointF(850, top);
        QTest::newRow("tenth icon wraps") << 100.0 << 10 << QPointF(50, top + 100);
        QTest::newRow("last place of the sixth row") << 100.0 << 54 << QPointF(850, top + 500);
        QTest::newRow("seventh row does not fit") << 100.0 << 55 << QPointF(0, 0);
        QTest::newRow("far beyond the scene") << 100.0 << std::numeric_limits<int>::max() << QPointF(0, 0);
        QTest::newRow("no spacing") << 0.0 << 3 << QPointF(0, 0);
        // At 150 the fifth icon is at 675 and the next would be at 825, too far right, so the
        // sixth opens the second row at 25 + 150.
        QTest::newRow("zoomed spacing") << 150.0 << 6 << QPointF(75, 25 + 150);
    }
    void appIconGrid()
    {
        QFETCH(double, spacing);
        QFETCH(int, n);
        QFETCH(QPointF, expected);
        const QPointF pos = MyModel::appIconPosFor(QSizeF(1000, 600), spacing, n);
        // qFuzzyCompare does not work when a value is 0, so 1 is added on both sides. The
        // tolerance is needed for sums built on 100 / 6.
        QVERIFY2(qFuzzyCompare(pos.x() + 1, expected.x() + 1) && qFuzzyCompare(pos.y() + 1, expected.y() + 1),
                 qPrintable(QStringLiteral("(%1, %2)").arg(pos.x()).arg(pos.y())));
    }

    void appIconRowsLeaveRoomForTheNames()
    {
        // A row step below the spacing changes nothing; a larger one moves the next rows down.
        QCOMPARE(MyModel::appIconPosFor(QSizeF(1000, 600), 150.0, 6, 100.0), QPointF(75, 25 + 150));
        QCOMPARE(MyModel::appIconPosFor(QSizeF(1000, 600), 150.0, 6, 190.0), QPointF(75, 25 + 190));
        // Only the rows move: columns keep the spacing of 150, so the fifth icon stays at 75 + 4 *
        // 150 = 675.
        QCOMPARE(MyModel::appIconPosFor(QSizeF(1000, 600), 150.0, 5, 190.0), QPointF(675, 25));
    }

    void zoomOfAWindowIsCachedButNotStored_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::newRow("auto") << "auto";
        QTest::newRow("empty") << "";
    }
    void zoomOfAWindowIsCachedButNotStored()
    {
        QFETCH(QString, preference);
        Store store({{QStringLiteral("Zoom"), preference}});
        MyModel& model = *store.model;
        QMainWindow window;
        window.resize(1400, 900);
        QObject child(&window);
        // Taken before the first zoom query, so that a write caused by the query would show in the
        // comparison below.
        const QByteArray file = store.folder.readFile(QStringLiteral("einstellungen.xmlp"));

        // The shorter side is measured against 700 and the longer against 900, and the smaller
        // result counts: 900 / 700 = 1.29 is below 1400 / 900 = 1.56.
        QCOMPARE(model.getZoomFactor(&child), 900.0 / 700.0);
        // The automatic zoom stays automatic: the next run computes it for its own window.
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), preference);
        QCOMPARE(store.folder.readFile(QStringLiteral("einstellungen.xmlp")), file);

        // Cached: a new window size changes nothing until the cache is cleared.
        window.resize(700, 700);
        QCOMPARE(model.getZoomFactor(&child), 900.0 / 700.0);
        // 0 clears the cache, so the next call measures the 700 x 700 window, where 700 / 900 is
        // below 700 / 700.
        model.setZoomFactor(0);
        QCOMPARE(model.getZoomFactor(&child), 700.0 / 900.0);
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), preference);
    }

    // A numeric preference is read again at each call, so a changed value counts at once. A zoom
    // given to setZoomFactor takes precedence and leaves the stored preference alone.
    void zoomFromThePreferenceIsNotCached()
    {
        Store store({{QStringLiteral("Zoom"), QStringLiteral("1.5")}});
        MyModel& model = *store.model;
        QCOMPARE(model.getZoomFactor(nullptr), 1.5);
        store.prefs->setValue(QStringLiteral("Zoom"), QStringLiteral("2"));
        QCOMPARE(model.getZoomFactor(nullptr), 2.0);
        model.setZoomFactor(0.75);
        QCOMPARE(model.getZoomFactor(nullptr), 0.75);
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), QStringLiteral("2"));
    }

    void zoomWithAutoPreference_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::newRow("auto") << "auto";
        QTest::newRow("empty") << "";
        QTest::newRow("no number") << "gross";
    }
    void zoomWithAutoPreference()
    {
        QFETCH(QString, preference);
        Store store({{QStringLiteral("Zoom"), preference}});
        QMainWindow window;
        window.resize(900, 1800);
        QObject child(&window);
        // min(900 / 700, 1800 / 900)
        QCOMPARE(store.model->getZoomFactor(&child), 900.0 / 700.0);
    }

    void zoomWithoutAWindow()
    {
        Store store;
        MyModel& model = *store.model;
        // No scene yet: nothing decided, nothing stored.
        QCOMPARE(model.getZoomFactor(nullptr), 0.0);
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), QString());

        // No seats in the data: 1, cached, and the preference stays as it was.
        model.setSceneRect(QRectF(0, 0, 1000, 600));
        QCOMPARE(model.getZoomFactor(nullptr), 1.0);
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), QString());
        store.prefs->setValue(QStringLiteral("Zoom"), QStringLiteral("auto"));
        QCOMPARE(model.getZoomFactor(nullptr), 1.0);
    }

    // An object with no window above it offers no size to measure; the zoom is then 0, the same
    // value that stands for an empty cache.
    void zoomWithAWindowThatHasNoSize()
    {
        Store store;
        QObject orphan;
        QCOMPARE(store.model->getZoomFactor(&orphan), 0.0);
        QCOMPARE(store.prefs->getValue(QStringLiteral("Zoom")), QString());
    }

    // The count, not the positions, tells that there are no seats: one seat at the origin gives
    // 1000 / 180 = 5.56, while a count of 0 gives 1.
    void zoomForSeats_data()
    {
        QTest::addColumn<double>("maxPosX");
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("maxPosY");
        QTest::addColumn<double>("expected");
        // Scene 1000 x 600, desk 133, bar 49: a = 418 / (q + 180), b = 1000 / (m + 180).
        QTest::newRow("no seats") << 0.0 << 0 << 0.0 << 1.0;
        QTest::newRow("the greater of both: width") << 500.0 << 3 << 300.0 << 1000.0 / 680;
        QTest::newRow("the greater of both: height") << 2000.0 << 3 << 300.0 << 418.0 / 480;
        QTest::newRow("seats at the origin") << 0.0 << 1 << 0.0 << 1000.0 / 180;
    }
    void zoomForSeats()
    {
        QFETCH(double, maxPosX);
        QFETCH(int, count);
        QFETCH(double, maxPosY);
        QFETCH(double, expected);
        QCOMPARE(MyModel::zoomFactorForSeats(QRectF(0, 0, 1000, 600), 133, 49, maxPosX, count, maxPosY),
                 expected);
    }

    void placementGrid()
    {
        Store store;
        QVERIFY(store.model->isGridOn());
        store.model->setGridOn(false);
        QVERIFY(!store.model->isGridOn());
    }
};

TAFEL_TEST_MAIN(TestMyModelLayout)
#include "tst_mymodel_layout.moc"
