/*
 * Checks the functions of ImportLook: sizes and fonts derived from a control height, style sheet
 * texts built from the colour strings of a MyModel, and helpers that change widgets directly.
 * init() builds a store for each test row and cleanup() drops it, so a colour changed in one test
 * can't reach the next. Several tests first swap in letter colours with useLetterScheme(), then
 * compare whole sheets or their parts. Where a function has to find a window, it gets a plain
 * QObject child of a stack widget as its anchor. Data functions can't use the shared store,
 * because they run before init().
 */
#include "support/MainDataFixture.h"
#include "support/TestSupport.h"

#include "import/ImportLook.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FlickCharm.h"

#include <QComboBox>
#include <QMainWindow>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

// One slot may have a partner with the suffix _data; QtTest calls that partner once to fill the
// table and then runs the slot for each row, with init() and cleanup() around every run.
class TestImportLook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesFollowTheControlHeight_data();
    void valuesFollowTheControlHeight();
    void valuesOfTheMainWindow();
    void sheetsAreExactTexts_data();
    void sheetsAreExactTexts();
    void helpButtonOfTheDefaultScheme();
    void arrowsAreAQuarterOfTheHeight_data();
    void arrowsAreAQuarterOfTheHeight();
    void sheetsCarryTheStoresOwnSheets();
    void aChangedSchemeShowsAtTheNextRun();
    void fixedSizesAndBarSheets();
    void everyRunInstallsANewComboDelegate();
    void flickScrollingKeepsTheBarsUnlessNein_data();
    void flickScrollingKeepsTheBarsUnlessNein();

private:
    // Plain colour names, so that each expected sheet reads as the template it is.
    static void useLetterScheme(MyModel& m);

    // Null outside the span from init() to cleanup(), so a data function that used it would
    // dereference a null pointer. Tests may write to the model it holds, because the next init()
    // replaces the whole fixture.
    std::unique_ptr<tafeltest::MainDataFixture> m_data;
};

void TestImportLook::init()
{
    // The assignment comes before the check because isRead() is asked of the new object. A failed
    // QVERIFY in init() makes QtTest skip the test function, so no test runs against a store whose
    // data could not be read.
    m_data = std::make_unique<tafeltest::MainDataFixture>();
    QVERIFY(m_data->isRead());
}

void TestImportLook::cleanup()
{
    m_data.reset();
}

// Writes straight into the public colour strings of the model passed in, so it has to run before a
// sheet is built; a sheet made earlier keeps the old colours. The short names need not be valid
// colours, since the sheets made from them are only compared as text here and never set on a
// widget.
void TestImportLook::useLetterScheme(MyModel& m)
{
    m.colorString1 = QStringLiteral("c1");
    m.colorString2 = QStringLiteral("c2");
    m.colorString3 = QStringLiteral("c3");
    m.colorString4 = QStringLiteral("c4");
    m.colorString5 = QStringLiteral("c5");
}

void TestImportLook::valuesFollowTheControlHeight_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("buttonPixels");
    QTest::addColumn<int>("textPixels");

    // Traced for 24: s is two thirds in whole numbers, 2 * 24 / 3 = 16, and the font gets 0.6 of
    // that, 9.6, cut to 9 pixels.
    QTest::newRow("24") << 24 << 16 << 9 << 9;
    // 2 * 23 / 3 is 46 / 3 and gives 15, not 16, so the division cuts. The font still comes to 9
    // pixels, from 15 * 0.6.
    QTest::newRow("23 (odd)") << 23 << 15 << 9 << 9;
    QTest::newRow("45") << 45 << 30 << 18 << 18;
    // Shows that both steps cut: 14 / 3 gives 4, and 4 * 0.6 = 2.4 gives 2 pixels.
    QTest::newRow("7: s*0.6 cut") << 7 << 4 << 2 << 2;
    // Here s itself may fall to 0, but the font may not: QFont::setPixelSize() refuses sizes of 0
    // or less with a warning, so the pixel size is held at 1 or more.
    QTest::newRow("tiny: at least 1") << 1 << 0 << 1 << 1;
}

// Runs on plain numbers, without a window or a store. The height has to come back unchanged in h,
// because callers read h, s and both fonts from the one Values object.
void TestImportLook::valuesFollowTheControlHeight()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, buttonPixels);
    QFETCH(int, textPixels);

    const ImportLook::Values v = ImportLook::valuesFor(h);
    QCOMPARE(v.h, h);
    QCOMPARE(v.s, s);
    QCOMPARE(v.buttonFont.family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(v.buttonFont.pixelSize(), buttonPixels);
    QCOMPARE(v.buttonFont.italic(), false);
    QCOMPARE(v.textFont.family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(v.textFont.pixelSize(), textPixels);
}

// values() differs from valuesFor() in that it finds the height itself, starting from the anchor.
// The expected height is therefore asked of MyModel with the same anchor instead of being written
// as a number, and s is recomputed from it with the same cutting division.
void TestImportLook::valuesOfTheMainWindow()
{
    QMainWindow window;
    window.resize(800, 600);
    // The anchor is declared after the window, so it is destroyed first and takes itself off the
    // window's list of children. In the other order the window's destructor would try to delete an
    // object on the stack.
    QObject anchor(&window);
    const ImportLook::Values v = ImportLook::values(&anchor);
    QCOMPARE(v.h, MyModel::getWidgetHeight(&anchor));
    QCOMPARE(v.s, 2 * v.h / 3);
}

// Builds the finished sheets here and stores them as text in the table, next to the text expected.
// The local store can therefore go away at the end of the function. Every blank, tab and missing
// semicolon counts, so a change to a template in ImportLook needs the same change in its row.
void TestImportLook::sheetsAreExactTexts_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("expected");

    // Data functions run before init(): a store of their own.
    tafeltest::MainDataFixture data;
    MyModel& m = data.model();
    // Has to precede the rows: each newRow() line calls its ImportLook function at once, with the
    // colours the model holds at that moment.
    useLetterScheme(m);
    const QString icons = m.getIconsPath();

    QTest::newRow("w1") << ImportLook::w1(m) << "QDialog {background-color: c1;color: c2;}";
    QTest::newRow("w2") << ImportLook::w2(m) << "QDialog {background-color: c1;}";
    QTest::newRow("w3") << ImportLook::w3(m, 30)
                        << "QDialog {background-color: c1;color: c2;}QLabel {background-color: c1;color: c2;}"
                           "QWidget {color: c2;}QPushButton { background-color: c2; color: c1; border: 3px solid  "
                           "c2; height:30; border-radius: 3px;}";
    QTest::newRow("l1") << ImportLook::l1(m) << "QLabel {background-color: c1;color: c2;}";
    QTest::newRow("l2") << ImportLook::l2(m, 16)
                        << "QLabel{background-color: c1;color: c2;min-height:16px;max-height:16px;}";
    QTest::newRow("l3") << ImportLook::l3(m, 16) << "QLabel {background-color: c1;color: c2;min-height: 16px;}";
    QTest::newRow("l4") << ImportLook::l4(m) << "background-color: c1;color: c2;";
    QTest::newRow("l5") << ImportLook::l5(m) << "color: c2;background-color: c1;";
    // The icon path is joined to the file names without a separator, so getIconsPath() has to
    // deliver a path that already ends in one. It is taken from the model because it depends on
    // where the program runs; the rest of the row is fixed text.
    QTest::newRow("cb 16") << ImportLook::cb(m, 16)
                           << "QCheckBox {color: c2;  background: c1; margin: 0px; margin-left:5px; border-width: 0px; "
                              "padding: 0px;} QCheckBox::indicator { width: 16px; height: 16px;}"
                              "QCheckBox::indicator:checked {image: url(" +
                                  icons + "checkbox_c.png);}QCheckBox::indicator:unchecked {image: url(" + icons +
                                  "checkbox_u.png);}";
    QTest::newRow("b1") << ImportLook::b1(m, 24)
                        << "QPushButton {border: 1px solid c2;border-radius: 3px;padding: 0px; min-height: 24px;"
                           "max-height: 24px;margin: 0px;background-color: c2; color: c1;}"
                           "QPushButton:disabled {background-color: c1; color: c2;}";
    QTest::newRow("b2") << ImportLook::b2(m, 24, 80)
                        << "QPushButton { border: 1px solid c2;border-radius: 3px;padding: 0px; min-height: 24px;"
                           "max-height: 24px;min-width: 80px;margin: 0px;background-color: c2; color: c1;}";
    QTest::newRow("b3") << ImportLook::b3(m, 24)
                        << "QPushButton { border: 1px solid c2;border-radius: 3px;padding: 0px; min-height: 24px;"
                           "max-height: 24px;margin: 0px;background-color: c2; color: c1;}";
    // The odd height 23 gives a radius of 11 pixels. helpButtonOfTheDefaultScheme() expects 11 for
    // 24 as well, so the radius stays below half the height for even heights too.
    QTest::newRow("hb 23") << ImportLook::hb(m, 23)
                           << "QPushButton {background-color: c5; color: white;border: 0px solid c5;"
                              "border-radius: 11px;}";
    QTest::newRow("t1") << ImportLook::t1(m)
                        << "QTableView {color: c2;background-color: c1;alternate-background-color: c4;}"
                           "QHeaderView::section {background-color: c2;color: c1;padding-left: 4px;"
                           "border: 1px solid c1;}QTableView QTableCornerButton::section {background-color: c2;"
                           "border: 0px solid black;}";
    // The number passed in turns up as the height of the box and its items and as the width of the
    // scroll bar and the drop-down. The arrow is made of borders of a quarter of it, 24 / 4 = 6
    // pixels. The declarations after the last brace belong to the expected text.
    QTest::newRow("k1 24")
        << ImportLook::k1(m, 24)
        << "QComboBox {margin: 0px;border: 0px solid c2;border-radius: 3px;padding: 1px 1px 1px 3px;color: c1; "
           "background-color: c2; min-height:24px;max-height:24px;}QWidget QScrollBar {background: c2; color: c1; "
           "width: 24px; }QComboBox QAbstractItemView::item {color: c2; background-color: c1;min-height:24px;"
           "border: 0px solid c2;selection-background-color: c2;}QComboBox::drop-down { background-color: c2; "
           "width:24px;}QComboBox::down-arrow { border-left: 6px solid none;border-right: 6px solid none;"
           "border-top: 6px solid c1;width: 0px; height: 0px; }padding-top: 0px; padding-bottom: 0px; "
           "background-color: c2; ";
    // The comment marks inside this text are part of the sheet itself, so they are compared like
    // the rest. Of the lengths, 18px, 6em and 30px stand beside the 20 that was passed in.
    QTest::newRow("k4 20")
        << ImportLook::k4(m, 20)
        << "QComboBox { border: 1px solid c2; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em; "
           "min-height: 30px }QComboBox QAbstractItemView::item       {min-height:20px; /*margin-left:3px;*/}"
           "QComboBox QAbstractItemView::item:hover {min-height:20px; color: c1; background: c2; }"
           "QComboBox { margin: 0px;padding: 0px;min-height: 20px;/* border-width: 0px;padding-left:3px; "
           "background-color: white;*/ background-color: c2; color: c1;}QComboBox::drop-down { width: 20px;}"
           "QComboBox QListView QScrollBar {background: c2; color: c1;width: 20px;}margin: 0px; padding: 0px; "
           "border: 0px; min-height: 20px; background-color: c2; color: c1;";
    QTest::newRow("e1") << ImportLook::e1(m)
                        << "background-color: c3;color: c2;border: 0px solid black; border-bottom: 2px solid c2;";
    QTest::newRow("e2") << ImportLook::e2(m, 16)
                        << "QLineEdit {background-color: c3;color: c2;border: 0px solid black;border-bottom: 2px "
                           "solid c2;min-height: 16px;}QLineEdit:disabled {background-color: c3;color: gray;"
                           "border: 0px solid black;border-bottom: 2px solid c2;min-height: 16px;}";
    QTest::newRow("e3") << ImportLook::e3(m)
                        << "color: c2; background-color: c1; padding-top: 0px; padding-bottom: 0px; margin:0px; ";
    QTest::newRow("a1") << ImportLook::a1(m)
                        << "QWidget#scrollAreaWidgetContents {background-color: c1;color: c2;border: 0px solid "
                           "black;}QWidget{color: c1;background-color: c2;}";
    // The sheet has a real tab after its first brace, written here as an escape; an editor that
    // turns it into blanks in ImportLook would make this row fail.
    QTest::newRow("lw") << ImportLook::lw(m, 20)
                        << "QListWidget {\tbackground-color: c3;border: 0px solid black; border-bottom: 2px solid "
                           "c2;alternate-background-color: c4; }QListWidget::item { padding: 5px; color: c1; "
                           "background-color: c2;min-height: 20px; max-height: 20px; }QScrollBar {background: c2;"
                           "color: c1; width: 20px; }";
}

void TestImportLook::sheetsAreExactTexts()
{
    QFETCH(QString, sheet);
    QFETCH(QString, expected);
    QCOMPARE(sheet, expected);
}

// Uses the colours the fixture's store brings along instead of the letters. The same colour has to
// appear twice, once as background and once in the border, as the letter row for this sheet shows
// with c5.
void TestImportLook::helpButtonOfTheDefaultScheme()
{
    const QString sheet = ImportLook::hb(m_data->model(), 24);
    QCOMPARE(sheet.count(QStringLiteral("rgb(209,87,13)")), 2);
    QVERIFY(sheet.endsWith(QStringLiteral("border-radius: 11px;}")));
}

void TestImportLook::arrowsAreAQuarterOfTheHeight_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("border");
    // The quarter is cut to whole pixels: 24 / 4 = 6, while 23 / 4 = 5.75 becomes 5.
    QTest::newRow("24") << 24 << "6px";
    QTest::newRow("23") << 23 << "5px";
}

void TestImportLook::arrowsAreAQuarterOfTheHeight()
{
    QFETCH(int, x);
    QFETCH(QString, border);
    useLetterScheme(m_data->model());
    QWidget window;
    QObject anchor(&window);
    const MyModel& m = m_data->model();
    // The same width has to stand in all three borders, since together they draw the triangle; the
    // top one carries the colour. A text search is enough here, because the surrounding rules
    // differ between the three sheets.
    const QString arrow = QStringLiteral("QComboBox::down-arrow { border-left: ") + border +
                          QStringLiteral(" solid none;border-right: ") + border +
                          QStringLiteral(" solid none;border-top: ") + border + QStringLiteral(" solid c1;");
    for (const QString& sheet : {ImportLook::k1(m, x), ImportLook::k2(m, &anchor, x), ImportLook::k3(m, &anchor, x)})
        QVERIFY2(sheet.contains(arrow), qPrintable(sheet));
}

// Covers the sheets that embed text from getScrollAreaStyleSheet(), which needs an anchor and so
// can't be spelled out in the data table. The expected text is put together from the store's own
// answer for the same anchor and height.
void TestImportLook::sheetsCarryTheStoresOwnSheets()
{
    useLetterScheme(m_data->model());
    QWidget window;
    window.resize(800, 600);
    QObject anchor(&window);
    const MyModel& m = m_data->model();
    // 16 serves twice: it is the height passed to t2 and t3, and it is two thirds of the 24 passed
    // to k2 below.
    const QString scroll16 = m.getScrollAreaStyleSheet(&anchor, 16);

    // Only the first rule differs between the table sheets, so it is written out. The header and
    // corner rules are cut from t1, starting at its first QHeaderView, and the scroll sheet has to
    // follow them directly.
    QCOMPARE(ImportLook::t2(m, &anchor, 16),
             QStringLiteral("QTableView {background-color: c1;color: c2;alternate-background-color: c4;}") +
                 ImportLook::t1(m).mid(ImportLook::t1(m).indexOf(QStringLiteral("QHeaderView"))) + scroll16);
    QCOMPARE(ImportLook::t3(m, &anchor, 16),
             QStringLiteral("QTableView {background-color: c1;color: c2;border: 1px solid c2;"
                            "alternate-background-color: c4;}") +
                 ImportLook::t1(m).mid(ImportLook::t1(m).indexOf(QStringLiteral("QHeaderView"))) + scroll16);

    // k2: the store's scroll sheet of two thirds of the height after the first rule; k3: the bar
    // rule and the full-height sheet, and the light text colour at the end as well.
    const QString k2 = ImportLook::k2(m, &anchor, 24);
    QVERIFY(k2.startsWith(QStringLiteral("QComboBox {margin: 0px;border: 0px solid c2;border-radius: 3px;padding: "
                                         "1px 1px 1px 3px;color: c1; background-color: c2; min-height:24px;"
                                         "max-height:24px;}") +
                          scroll16 + QStringLiteral("QComboBox QAbstractItemView::item {")));
    QVERIFY(k2.contains(QStringLiteral("QComboBox QAbstractItemView::item:hover {background-color: c2; color: c1;"
                                       "min-height:24px;border: 0px solid c2;selection-background-color: c2;}"
                                       "QComboBox QAbstractItemView::item:selected {background-color: c2; color: c1;"
                                       "min-height:24px;border: 0px solid c2;selection-background-color: c2;}")));
    QVERIFY(k2.endsWith(QStringLiteral("padding-top: 0px; padding-bottom: 0px; background-color: c2; ")));

    const QString k3 = ImportLook::k3(m, &anchor, 24);
    QVERIFY(k3.startsWith(
        QStringLiteral("QComboBox {margin: 0px;border: 0px solid c2;border-radius: 3px;padding: "
                       "1px 1px 1px 3px;color: c1; background-color: c2; min-height:24px;"
                       "max-height:24px;}QWidget QScrollBar {background: c2; color: c1; "
                       "width: 24px; }") +
        m.getScrollAreaStyleSheet(&anchor, 24) + QStringLiteral("QComboBox QAbstractItemView")));
    QVERIFY(k3.endsWith(
        QStringLiteral("padding-top: 0px; padding-bottom: 0px; background-color: c2; color: c1;")));
    // The search text ends in a blank and a brace, so it finds the plain item rule and not the
    // ones for hover or selected. From there on k3 has to equal k2 plus one declaration, which
    // keeps the two sheets in step when either is changed.
    QCOMPARE(k3.mid(k3.indexOf(QStringLiteral("QComboBox QAbstractItemView::item {"))),
             k2.mid(k2.indexOf(QStringLiteral("QComboBox QAbstractItemView::item {"))) +
                 QStringLiteral("color: c1;"));
}

// Guards against sheets being remembered between calls. The first check proves the store's own
// first colour is in use; after the change only the background may differ, while the text colour
// keeps its value.
void TestImportLook::aChangedSchemeShowsAtTheNextRun()
{
    MyModel& m = m_data->model();
    QVERIFY(ImportLook::w1(m).contains(QStringLiteral("rgb(253,231,146)")));
    m.colorString1 = QStringLiteral("navy");
    QCOMPARE(ImportLook::w1(m), QStringLiteral("QDialog {background-color: navy;color: rgb(90,31,0);}"));
}

void TestImportLook::fixedSizesAndBarSheets()
{
    QWidget window;
    QObject anchor(&window);
    // As a child of a window on the stack, the table has to be declared after it, so that it is
    // destroyed before its parent.
    QTableView table(&window);
    // A fixed height means that minimum and maximum are equal, so both are read back; checking one
    // alone would miss a size that can still grow or shrink.
    ImportLook::setFixedHeight(&table, 33);
    QCOMPARE(table.minimumHeight(), 33);
    QCOMPARE(table.maximumHeight(), 33);
    QWidget box(&window);
    ImportLook::setFixedSize(&box, 21);
    QCOMPARE(box.minimumSize(), QSize(21, 21));
    QCOMPARE(box.maximumSize(), QSize(21, 21));

    ImportLook::setBarSheets(m_data->model(), &anchor, &table);
    // setBarSheets() takes no height, and its result equals the store's sheet for height 0. Both
    // bars get the same text.
    const QString expected = m_data->model().getScrollAreaStyleSheet(&anchor, 0);
    QCOMPARE(table.horizontalScrollBar()->styleSheet(), expected);
    QCOMPARE(table.verticalScrollBar()->styleSheet(), expected);
}

void TestImportLook::everyRunInstallsANewComboDelegate()
{
    QComboBox combo;
    ImportLook::setComboDelegate(&combo);
    // A QPointer turns null by itself when its object is destroyed. That is what lets the last
    // check ask about the first delegate without touching freed memory. No event loop runs in
    // between, so the delegate has to be deleted at once and not with deleteLater().
    QPointer<QAbstractItemDelegate> first = combo.itemDelegate();
    QVERIFY(qobject_cast<QStyledItemDelegate*>(first.data()));
    ImportLook::setComboDelegate(&combo);
    QVERIFY(combo.itemDelegate() != nullptr);
    QVERIFY(first.isNull()); // the old one is gone, not leaked
}

void TestImportLook::flickScrollingKeepsTheBarsUnlessNein_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("bars");
    // A null string stands for a preference that isn't written at all, which is not the same as
    // one written with an empty value. The bars then stay.
    QTest::newRow("missing") << QString() << true;
    QTest::newRow("ja") << "ja" << true;
    QTest::newRow("nein") << "nein" << false;
    // The comparison is exact, including case: only the lower-case word hides the bars, and any
    // other value in this table leaves them.
    QTest::newRow("Nein is not nein") << "Nein" << true;
}

void TestImportLook::flickScrollingKeepsTheBarsUnlessNein()
{
    QFETCH(QString, value);
    QFETCH(bool, bars);
    // The folder and its preferences are set up before MyPrefModel is built, so the values are in
    // place when the model is asked for them.
    tafeltest::ProgramFolder folder;
    if (!value.isNull())
        folder.writePreferences({{QStringLiteral("ScrollbarWithFlickcharm"), value}});
    else
        folder.writePreferences({});
    MyPrefModel prefs(nullptr);
    QCOMPARE(ImportLook::showScrollbarsWithFlickcharm(&prefs), bars);

    QWidget owner;
    QTableView table(&owner);
    QPointer<FlickCharm> charm = ImportLook::addFlickScrolling(&owner, &prefs, &table);
    // Also protects the next line, which would otherwise call through a null pointer. The charm
    // belongs to the owner widget and is deleted with it, so the test doesn't delete it.
    QVERIFY(charm);
    QCOMPARE(charm->parent(), &owner);
    // Only the policy that always hides the bar is told apart. With bars wanted, a bar shown as
    // needed passes just as one that is always shown.
    QCOMPARE(table.verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff, !bars);
}

TAFEL_TEST_MAIN(TestImportLook)
#include "tst_importlook.moc"
