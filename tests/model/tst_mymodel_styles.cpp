/*
 * Pins the style sheet texts that MyModel builds for its controls and finally lets Qt parse them.
 * init() fixes dpi and window size so that a standard control is 38 px high; the expected sizes
 * follow from that or from the size a test passes in. ruleOf() cuts a single rule out of a sheet,
 * so that a check cannot be met by a similar text in another rule. The icon paths in the sheets
 * point into the ProgramFolder, which is made before the model and removed after it.
 */
#include "model/MyModel.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>

namespace {

// At namespace scope because a Qt message handler is a plain function and cannot capture a local
// list.
QStringList parseWarnings;

// While installed it swallows the other messages; only the parser's complaints are kept.
void collectParseWarnings(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse")))
        parseWarnings.append(message);
}

// The rule of one selector, from the selector to its closing brace.
QString ruleOf(const QString& sheet, const QString& selector)
{
    // The blank and brace end the selector, so "QRadioButton" does not match
    // "QRadioButton::indicator {". The first occurrence counts, and upper and lower case must
    // agree.
    const int start = sheet.indexOf(selector + QStringLiteral(" {"));
    // The empty result makes the caller's comparison or contains() fail, so a missing rule is
    // noticed.
    if (start < 0)
        return QString();
    // The + 1 takes in the closing brace: a rule from index 10 with its brace at 40 has 31
    // characters.
    return sheet.mid(start, sheet.indexOf(QLatin1Char('}'), start) - start + 1);
}

} // namespace

class TestMyModelStyles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        MyModel::setCachedDpi(96);
        m_folder.reset(new tafeltest::ProgramFolder);
        m_model.reset(new MyModel(nullptr, nullptr));
        // A window with sides above 100 mm: the standard control height is 10 mm = 38 px.
        m_window.reset(new QMainWindow);
        // At 96 dpi 1200 px are about 317 mm.
        m_window->resize(1200, 1200);
        // The window owns this object and deletes it in cleanup().
        m_child = new QObject(m_window.data());
        // The tests below calculate with 38, so a different height is reported here first.
        QCOMPARE(MyModel::getWidgetHeight(m_child), 38);
    }
    void cleanup()
    {
        m_window.reset();
        m_model.reset();
        m_folder.reset();
    }
    // The dpi is static and outlives each model, so it is reset once after the last test.
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void plainSheetIsExact()
    {
        QCOMPARE(m_model->getPlainStyleSheet(m_child, 40),
                 QStringLiteral("background-color: rgb(253,231,146);color: rgb(90,31,0);min-height: 40px;"
                                "margin: 0px; /*padding: 0px;*/ border: 0px;"));
    }

    // The standard height replaces any size up to 0, and 1 is the smallest size taken as given.
    // The scroll area derives its size differently and has its own test.
    void standardSize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("minHeight");
        QTest::newRow("0 is the standard height") << 0 << "min-height: 38px;";
        QTest::newRow("below 0 too") << -5 << "min-height: 38px;";
        QTest::newRow("1 stays") << 1 << "min-height: 1px;";
    }
    void standardSize()
    {
        QFETCH(int, size);
        QFETCH(QString, minHeight);
        QVERIFY(m_model->getPlainStyleSheet(m_child, size).contains(minHeight));
        // Only the control's own rule is searched, because a sheet also holds sizes of its parts.
        QVERIFY(ruleOf(m_model->getRadioButtonStyleSheet(m_child, size), QStringLiteral("QRadioButton"))
                    .contains(minHeight));
        QVERIFY(ruleOf(m_model->getComboBoxStyleSheet(m_child, size), QStringLiteral("QComboBox"))
                    .contains(minHeight));
        QVERIFY(ruleOf(m_model->getDateEditStyleSheet(m_child, size), QStringLiteral("QDateEdit"))
                    .contains(minHeight));
    }

    // Without a given size the bar is two thirds of the standard height, in whole numbers. The
    // margins at both ends have the same 25 px as the arrow buttons, which leaves room for them.
    void scrollBarsOfTheStandardSize()
    {
        const QString sheet = m_model->getScrollAreaStyleSheet(m_child, 0);
        // 2 x 38 / 3 = 25
        QCOMPARE(
            ruleOf(sheet, QStringLiteral("QScrollBar:vertical")),
            QStringLiteral("QScrollBar:vertical { background-color: rgb(90,31,0); color: rgb(253,231,146); "
                           "width: 25px; border: none; margin: 25px 0px 25px 0px; }"));
        const QString icons = m_folder->path() + QStringLiteral("/icons/");
        QCOMPARE(
            ruleOf(sheet, QStringLiteral("QScrollBar::add-Line:horizontal")),
            QStringLiteral("QScrollBar::add-Line:horizontal { image: url(") + icons +
                QStringLiteral("dreieckrechts.png); width: 25px; height: 25px; subcontrol-position: right; "
                               "subcontrol-origin: margin; background-color: rgb(90,31,0); }"));
        QVERIFY(sheet.contains(QStringLiteral("url(") + icons + QStringLiteral("dreieckaufw.png)")));
        // A given size is the bar's thickness itself: 12 stays 12 and is not cut to two thirds.
        QVERIFY(ruleOf(m_model->getScrollAreaStyleSheet(m_child, 12), QStringLiteral("QScrollBar:horizontal"))
                    .contains(QStringLiteral("height: 12px;")));
    }

    // An odd size shows the rounding down: 31 / 2 gives 15 for the arrow's borders and 2 x 31 / 3
    // gives 20 for the scroll bar. The arrow is an empty box whose coloured top border forms a
    // triangle.
    void comboBoxDerivedSizes()
    {
        const QString sheet = m_model->getComboBoxStyleSheet(m_child, 31);
        QCOMPARE(ruleOf(sheet, QStringLiteral("QComboBox::down-arrow")),
                 QStringLiteral(
                     "QComboBox::down-arrow { border-left: 15px solid none; border-right: 15px solid none; "
                     "border-top: 15px solid rgb(253,231,146); width: 0px; height: 0px; }"));
        QVERIFY(
            ruleOf(sheet, QStringLiteral("QScrollBar:vertical")).contains(QStringLiteral("width: 20px;")));
        QVERIFY(sheet.startsWith(QStringLiteral("QComboBox {")));
        // The scroll area's sheet is embedded whole, so a change to it also changes the combo box.
        QVERIFY(sheet.contains(m_model->getScrollAreaStyleSheet(m_child, 20)));
    }

    // The year field is two and a half times the size and keeps its fraction: 31 gives 77.5, while
    // 30 gives 75 without decimals.
    void dateEditYearWidth_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("width");
        QTest::newRow("30") << 30 << "width: 75px;";
        QTest::newRow("31") << 31 << "width: 77.5px;";
    }
    void dateEditYearWidth()
    {
        QFETCH(int, size);
        QFETCH(QString, width);
        const QString sheet = m_model->getDateEditStyleSheet(m_child, size);
        QVERIFY(ruleOf(sheet, QStringLiteral("QCalendarWidget QSpinBox")).contains(width));
        QVERIFY(ruleOf(sheet, QStringLiteral("QCalendarWidget QSpinBox"))
                    .contains(QStringLiteral("selection-background-color: rgb(255,245,190);")));
        // Counted because ruleOf() would see only the first of the two rules.
        QCOMPARE(sheet.count(QStringLiteral("QDateEdit::up-button {")), 2);
    }

    void radioButtonIndicators()
    {
        const QString sheet = m_model->getRadioButtonStyleSheet(m_child, 24);
        const QString icons = m_folder->path() + QStringLiteral("/icons/");
        QCOMPARE(ruleOf(sheet, QStringLiteral("QRadioButton::indicator")),
                 QStringLiteral("QRadioButton::indicator { width: 24px; height: 24px; }"));
        QCOMPARE(ruleOf(sheet, QStringLiteral("QRadioButton::indicator:checked")),
                 QStringLiteral("QRadioButton::indicator:checked { image: url(") + icons +
                     QStringLiteral("radiobutton_c.png); }"));
    }

    // The colour goes into the sheets as the text from the file. Reading it as numbers and
    // printing it again would turn 010,20,030 into 10,20,30.
    void colourFileTextsAreKept()
    {
        m_folder->writeFile(QStringLiteral("icons/colors.txt"),
                            "a;1;2;3\n"
                            "b;010;20;030\n"
                            "c;4;5;6\nd;7;8;9\ne;10;11;12\nf;13;14;15\ng;16;17;18\n");
        // m_model was made before the file was written, so a new model has to read it.
        MyModel model(nullptr, nullptr);
        QCOMPARE(model.colorString2, QStringLiteral("rgb(010,20,030)"));
        const QString sheets[] = {
            model.getPlainStyleSheet(m_child, 0), model.getRadioButtonStyleSheet(m_child, 0),
            model.getScrollAreaStyleSheet(m_child, 0), model.getComboBoxStyleSheet(m_child, 0),
            model.getDateEditStyleSheet(m_child, 0)};
        for (const QString& sheet : sheets)
            QVERIFY2(sheet.contains(QStringLiteral("rgb(010,20,030)")), qPrintable(sheet));
    }

    // Qt answers a malformed sheet with a warning only and carries on, so the warnings are
    // collected and must stay away.
    void toolkitParsesEverySheet()
    {
        QWidget host;
        auto* plain = new QWidget(&host);
        auto* radio = new QRadioButton(&host);
        auto* area = new QScrollArea(&host);
        auto* combo = new QComboBox(&host);
        auto* date = new QDateEdit(&host);
        date->setCalendarPopup(true);

        parseWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
        plain->setStyleSheet(m_model->getPlainStyleSheet(m_child, 0));
        radio->setStyleSheet(m_model->getRadioButtonStyleSheet(m_child, 0));
        area->setStyleSheet(m_model->getScrollAreaStyleSheet(m_child, 0));
        combo->setStyleSheet(m_model->getComboBoxStyleSheet(m_child, 0));
        date->setStyleSheet(m_model->getDateEditStyleSheet(m_child, 0));
        // Shown and processed while the handler is installed, since Qt may put off parsing until a
        // widget is polished.
        host.show();
        QCoreApplication::processEvents();
        // Restored before the check, because a failing QVERIFY2 leaves the function at once.
        qInstallMessageHandler(previous);
        QVERIFY2(parseWarnings.isEmpty(), qPrintable(parseWarnings.join(QLatin1Char('\n'))));
    }

private:
    QScopedPointer<tafeltest::ProgramFolder> m_folder;
    QScopedPointer<MyModel> m_model;
    QScopedPointer<QMainWindow> m_window;
    // Owned by m_window; it dangles from cleanup() until the next init().
    QObject* m_child = nullptr;
};

TAFEL_TEST_MAIN(TestMyModelStyles)
#include "tst_mymodel_styles.moc"
