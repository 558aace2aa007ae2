/*
 * Tests a modal pad of buttons on which a value is chosen, together with an editable line for the
 * occasion. One group of tests builds pads through makePad and checks sizes, placement, colours,
 * pictures and the signal of a press. The other goes through Wahlfeld::open, which reports the
 * choice to a callback: with a WahlfeldRecorder it answers without a pad, with RealWahlfelder it
 * shows one. Button sizes depend on the main window and a fixed screen resolution, so both are set
 * up before a pad is created.
 */
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "widgets/Wahlfeld.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using tafeltest::ProgramFolder;
using tafeltest::RealWahlfelder;
using tafeltest::WahlfeldRecorder;

namespace {

// Leaves the picture and the two pressed colours at their defaults; a test that needs them sets
// them on the result.
Wahlfeld::Key keyOf(const QString& text, const QString& textColour = QString(), const QString& background = QString())
{
    Wahlfeld::Key key;
    key.text = text;
    key.textColour = textColour;
    key.background = background;
    return key;
}

// Runs the deferred deletions that deleteLater posted.
void runDeferredDeletes()
{
    // A null receiver means all objects. The tests call this themselves because deferred deletions
    // wait for an event loop to take control again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Folder and model live for the whole run, while window, scene and pad are made afresh around each
// test. The pad refers to the model and the scene, so it has to go before either of them.
class TestWahlfeld : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void sizeFollowsTheMainWindow_data();
    void sizeFollowsTheMainWindow();
    void placementIsClampedToTheWindow_data();
    void placementIsClampedToTheWindow();
    void moveToPlacesThePad();
    void buttonsLieInTheGrid();
    void colourSettersTouchOneButton();
    void outsideTheGridNothingHappens();
    void pressesYieldValueAndOccasion();
    void closeRequestsAreRefused();
    void longNameShrinksTheTitle();
    void pictureFromIconsOrPhotos();
    void zeroRowsBuildNothing();
    void seamAnswersWithoutBuilding();
    void openedPadEndsAtTheFirstValue();
    void escapeEndsWithoutChoice();
    void padGoesWithItsContext();

private:
    // The pad belongs to m_pad; a second call in the same test deletes the first one, and pointers
    // to it become invalid.
    Wahlfeld* makePad(int rows = 5, int columns = 4, const QString& id = QString());

    std::unique_ptr<ProgramFolder> m_folder;
    std::unique_ptr<MyModel> m_model;
    std::unique_ptr<QMainWindow> m_window;
    // Not owned here: it is a child of m_window and is deleted with it.
    QObject* m_scene = nullptr;
    std::unique_ptr<Wahlfeld> m_pad;
};

void TestWahlfeld::initTestCase()
{
    // 10 mm at 102 dpi: a standard control height of 40 pixels.
    MyModel::setCachedDpi(102);
    m_folder = std::make_unique<ProgramFolder>();
    QDir().mkpath(m_folder->filePath(QStringLiteral("icons")));
    // Twice as high as wide, so that the picture test can tell whether the proportions are kept.
    QImage picture(20, 40, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(m_folder->filePath(QStringLiteral("icons/emptym.png"))));
    m_model = std::make_unique<MyModel>(nullptr, nullptr);
}

void TestWahlfeld::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_window->resize(1600, 900);
    m_scene = new QObject(m_window.get());
    // 10 mm are 10 / 25.4 x 102 = 40.16 pixels, taken as 40. The expected sizes in the tests below
    // rest on this value.
    QCOMPARE(MyModel::getWidgetHeight(m_scene), 40);
}

void TestWahlfeld::cleanup()
{
    // The pad goes first because it was given m_scene, which is deleted along with the window.
    // Deletions still pending are then run, so that no pad is carried into the next test.
    m_pad.reset();
    m_window.reset();
    runDeferredDeletes();
}

void TestWahlfeld::cleanupTestCase()
{
    m_model.reset();
    m_folder.reset();
    // Takes the fixed resolution out of the static cache again, where it would otherwise outlast
    // the model.
    MyModel::setCachedDpi(-1);
}

Wahlfeld* TestWahlfeld::makePad(int rows, int columns, const QString& id)
{
    // The 0.0 after the columns asks for a button size computed from the main window instead of a
    // given one.
    m_pad = std::make_unique<Wahlfeld>(10.0, 20.0, rows, columns, 0.0, id, QStringLiteral("7a"), nullptr,
                                       m_model.get(), nullptr, m_scene);
    return m_pad.get();
}

void TestWahlfeld::sizeFollowsTheMainWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("titleHeight");
    // The bounds in the rows are width / (4 x columns) and height / (4 x (rows + 1)). The title
    // takes two thirds of a button, and the pad holds the grid plus two lines of that height,
    // title and occasion: 4 x 48 = 192 wide and 5 x 48 + 2 x 32 = 304 high.
    QTest::addColumn<QSize>("pad");
    // max(min(1600 / 16, 900 / 24), 1.2 x 40): the floor from the control height wins.
    QTest::newRow("1600x900") << QSize(1600, 900) << 5 << 4 << 48.0 << 32 << QSize(192, 304);
    // max(min(240, 90), 48): the height bound wins.
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 5 << 4 << 90.0 << 60 << QSize(360, 570);
    // max(min(2560 / 12, 1440 / 16), 48) = 90
    QTest::newRow("3x3 on 2560x1440") << QSize(2560, 1440) << 3 << 3 << 90.0 << 60 << QSize(270, 390);
}

void TestWahlfeld::sizeFollowsTheMainWindow()
{
    QFETCH(QSize, window);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(double, size);
    QFETCH(int, titleHeight);
    QFETCH(QSize, pad);
    m_window->resize(window);
    QCOMPARE(Wahlfeld::computeButtonSize(m_scene, rows, columns, 0.0), size);
    // A size given explicitly is used as it is, even below the floor of 48.
    QCOMPARE(Wahlfeld::computeButtonSize(m_scene, rows, columns, 33.0), 33.0);
    Wahlfeld* wahlfeld = makePad(rows, columns);
    QCOMPARE(wahlfeld->getButtonSize(), size);
    QCOMPARE(wahlfeld->getTitleHeight(), titleHeight);
    // Equal minimum and maximum sizes keep the pad from being resized.
    QCOMPARE(wahlfeld->minimumSize(), pad);
    QCOMPARE(wahlfeld->maximumSize(), pad);
    QCOMPARE(wahlfeld->buttonAt(0, 0)->size(), QSize(int(size), int(size)));
    QCOMPARE(wahlfeld->gridWidth(), columns * size);
    // The height counts the title but not the occasion line: 5 x 48 + 32 = 272, where the whole
    // pad is 304 high.
    QCOMPARE(wahlfeld->titleAndGridHeight(), rows * size + titleHeight);
    QVERIFY(wahlfeld->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(wahlfeld->isModal());
}

void TestWahlfeld::placementIsClampedToTheWindow_data()
{
    // The 5 x 4 pad of 48 pixels: 192 x 304, centred with half a title line less above.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QPoint>("topLeft");
    // The 96 is half the width of 192, and the 136 is half of title and grid, (5 x 48 + 32) / 2.
    QTest::newRow("inside") << QPoint(800, 450) << QPoint(800 - 96, 450 - 136);
    QTest::newRow("near the left edge") << QPoint(50, 450) << QPoint(0, 314);
    QTest::newRow("near the top edge") << QPoint(800, 60) << QPoint(704, 0);
    QTest::newRow("near the right edge") << QPoint(1590, 450) << QPoint(1600 - 192, 314);
    QTest::newRow("near the bottom edge") << QPoint(800, 880) << QPoint(704, 900 - 304);
    QTest::newRow("bottom right corner") << QPoint(1600, 900) << QPoint(1408, 596);
    QTest::newRow("top left corner") << QPoint(0, 0) << QPoint(0, 0);
    QTest::newRow("outside, left above") << QPoint(-500, -500) << QPoint(0, 0);
    // 1504 - 96 = 1408 is exactly 1600 - 192, the largest left edge that still fits, so the bound
    // changes nothing here.
    QTest::newRow("exactly flush right") << QPoint(1504, 450) << QPoint(1408, 314);
}

void TestWahlfeld::placementIsClampedToTheWindow()
{
    QFETCH(QPoint, point);
    QFETCH(QPoint, topLeft);
    // Columns come before rows in this call, the reverse of makePad and computeButtonSize;
    // swapping them would go unnoticed on a square grid.
    QCOMPARE(Wahlfeld::placement(point.x(), point.y(), 4, 5, 48.0, 32, QSize(1600, 900)), topLeft);
}

// When the pad does not fit, the right and lower bounds win over 0: a width of 192 in a window of
// 150 gives -42, and a height of 304 in one of 200 gives -104.
void TestWahlfeld::moveToPlacesThePad()
{
    Wahlfeld* pad = makePad();
    pad->moveTo(1590, 880);
    // Centred on the point, the pad would start at (1494, 744); both values are cut back to the
    // last position that fits.
    QCOMPARE(pad->pos(), QPoint(1408, 596));
    // A pad larger than the window keeps its left edge off the screen, as the bounds say.
    QCOMPARE(Wahlfeld::placement(100, 100, 4, 5, 48.0, 32, QSize(150, 200)), QPoint(150 - 192, 200 - 304));
}

void TestWahlfeld::buttonsLieInTheGrid()
{
    Wahlfeld* pad = makePad();
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 4; ++column)
            pad->setButtonText(row, column, QString::number(row * 4 + column), QString());
    pad->show();
    QVERIFY(QTest::qWaitForWindowExposed(pad));
    // Setting this variable to a file name saves a picture of the pad for looking at; the checks
    // do not depend on it.
    if (!qEnvironmentVariableIsEmpty("TAFEL_GRAB"))
        pad->grab().save(qEnvironmentVariable("TAFEL_GRAB"));
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRect geometry = pad->buttonAt(row, column)->geometry();
            QVERIFY2(QRect(QPoint(0, 0), pad->size()).contains(geometry),
                     qPrintable(QStringLiteral("button %1,%2 outside the pad").arg(row).arg(column)));
            // Looking left and up from each button compares every pair of direct neighbours
            // exactly once.
            if (column > 0)
                QVERIFY(!geometry.intersects(pad->buttonAt(row, column - 1)->geometry()));
            if (row > 0)
                QVERIFY(!geometry.intersects(pad->buttonAt(row - 1, column)->geometry()));
        }
    }
    const QLabel* title = pad->findChildren<QLabel*>().value(0);
    QVERIFY(title);
    // QRect::bottom is the last row inside the rectangle, so strictly smaller means that title and
    // buttons share no pixel row.
    QVERIFY(title->geometry().bottom() < pad->buttonAt(0, 0)->geometry().top());
    const QLineEdit* anlass = pad->findChild<QLineEdit*>();
    QVERIFY(anlass->geometry().top() > pad->buttonAt(4, 0)->geometry().bottom());
    QVERIFY(anlass->inputMethodHints() & Qt::ImhNoPredictiveText);
}

void TestWahlfeld::colourSettersTouchOneButton()
{
    Wahlfeld* pad = makePad();
    const QString accent = m_model->colorString5;
    // Kept as text, to show later that recolouring the neighbour at (0, 3) left this button's
    // style sheet alone.
    const QString untouched = pad->buttonAt(0, 2)->styleSheet();
    QVERIFY(untouched.startsWith(QStringLiteral("QPushButton{background-color: rgb(90,31,0); color: rgb(253,231,146); "
                                                "border: 1px solid  rgb(253,231,146);")));
    QVERIFY(untouched.contains(QStringLiteral("QPushButton:hover{background-color: rgb(98,39,9); color: ") +
                               accent));
    QVERIFY(untouched.contains(QStringLiteral("QPushButton:pressed{background-color: ") + accent +
                               QStringLiteral("; color: white;")));

    // The text colour comes first, then the background. An empty background keeps the default
    // fill.
    pad->setButtonColors(0, 3, accent, QString());
    const QString coloured = pad->buttonAt(0, 3)->styleSheet();
    QVERIFY(coloured.startsWith(QStringLiteral("QPushButton{background-color: rgb(90,31,0); color: ") + accent +
                                QStringLiteral(";")));
    QCOMPARE(pad->buttonAt(0, 2)->styleSheet(), untouched);

    // An empty text colour, by contrast, is not replaced by a default: it goes into the style
    // sheet as it is.
    pad->setButtonColors(0, 3, QString(), QString());
    QVERIFY(pad->buttonAt(0, 3)->styleSheet().startsWith(
        QStringLiteral("QPushButton{background-color: rgb(90,31,0); color: ;")));

    pad->setButtonPressedColors(1, 1, QStringLiteral("black"), QStringLiteral("lightgray"));
    QVERIFY(pad->buttonAt(1, 1)->styleSheet().contains(
        QStringLiteral("QPushButton:pressed{background-color: lightgray; color: black;")));

    pad->setButtonText(2, 2, QStringLiteral("1+"), QStringLiteral("white"));
    QCOMPARE(pad->buttonAt(2, 2)->text(), QStringLiteral("1+"));
    // Half the button size of 48.
    QCOMPARE(pad->buttonAt(2, 2)->font().pixelSize(), 24);
    QVERIFY(pad->buttonAt(2, 2)->styleSheet().contains(QStringLiteral("; color: white;")));
}

void TestWahlfeld::outsideTheGridNothingHappens()
{
    Wahlfeld* pad = makePad();
    QCOMPARE(pad->buttonAt(9, 9), nullptr);
    QCOMPARE(pad->buttonAt(-1, 0), nullptr);
    // Five rows and four columns allow 0 to 4 and 0 to 3, so this and the next line ask for the
    // first index beyond each range.
    QCOMPARE(pad->buttonAt(5, 0), nullptr);
    QCOMPARE(pad->buttonAt(0, 4), nullptr);
    pad->setButtonText(9, 9, QStringLiteral("X"), QStringLiteral("red"));
    pad->setButtonColors(9, 9, QStringLiteral("red"), QStringLiteral("red"));
    pad->setButtonPicture(9, 9, QStringLiteral("emptym.png"));
    // Looks at all buttons, in case a position outside the grid had been mapped onto one inside
    // it.
    for (QPushButton* button : pad->findChildren<QPushButton*>())
        QVERIFY(button->text().isEmpty());
}

void TestWahlfeld::pressesYieldValueAndOccasion()
{
    Wahlfeld* pad = makePad();
    pad->setButtonText(0, 1, QStringLiteral("2-"), QString());
    pad->setAnlass(QStringLiteral("Test"));
    QCOMPARE(pad->getAnlass(), QStringLiteral("Test"));
    QSignalSpy spy(pad, &Wahlfeld::yieldsResult);
    QTest::mouseClick(pad->buttonAt(0, 1), Qt::LeftButton);
    // The occasion is read at the moment of a press, so the same button yields "Test" before this
    // change and "Vokabeln" after it.
    pad->findChild<QLineEdit*>()->setText(QStringLiteral("Vokabeln"));
    QTest::mouseClick(pad->buttonAt(0, 1), Qt::LeftButton);
    QTest::mouseClick(pad->buttonAt(3, 3), Qt::LeftButton);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0), (QVariantList{QStringLiteral("2-"), QStringLiteral("Test")}));
    QCOMPARE(spy.at(1), (QVariantList{QStringLiteral("2-"), QStringLiteral("Vokabeln")}));
    // A button without text yields the empty text.
    QCOMPARE(spy.at(2), (QVariantList{QString(), QStringLiteral("Vokabeln")}));
    QCOMPARE(pad->getAnlass(), QStringLiteral("Vokabeln"));

    pad->setAnlassVisible(false);
    // isHidden asks whether the field itself was hidden. isVisible would be false here in either
    // case, as the pad has not been shown.
    QVERIFY(pad->findChild<QLineEdit*>()->isHidden());
}

void TestWahlfeld::closeRequestsAreRefused()
{
    Wahlfeld* pad = makePad();
    pad->show();
    // close returns false when the widget ignores the close event, so the pad stays until a choice
    // or Escape ends it.
    QVERIFY(!pad->close());
    QVERIFY(pad->isVisible());
}

void TestWahlfeld::longNameShrinksTheTitle()
{
    Wahlfeld* pad = makePad();
    const QFont font = pad->findChildren<QLabel*>().value(0)->font();
    // Three fifths of the title height in whole numbers: 96 / 5 = 19.
    QCOMPARE(font.pixelSize(), 3 * 32 / 5);
    // A name that already fits keeps the size it came with; the search only goes downwards.
    QCOMPARE(Wahlfeld::titlePixelSize(font, QStringLiteral("Anna"), 192, 19), 19);
    const QString longName = QStringLiteral("Annalena-Charlotte von Hohenzollern-Sigmaringen");
    const int shrunk = Wahlfeld::titlePixelSize(font, longName, 192, 19);
    QVERIFY(shrunk < 19);
    QFont fitted = font;
    fitted.setPixelSize(shrunk);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(longName) <= 192);
    // One pixel more is too wide, so the result is the largest size that fits and not just some
    // smaller one.
    fitted.setPixelSize(shrunk + 1);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(longName) > 192);
    // The size stops at 1 even when the text is still too wide, because a font's pixel size must
    // be greater than zero.
    QCOMPARE(Wahlfeld::titlePixelSize(font, QString(5000, QLatin1Char('W')), 192, 19), 1);
    pad->setTitleText(longName);
    // Only the font shrinks; the name itself is not cut.
    QCOMPARE(pad->titleText(), longName);
}

void TestWahlfeld::pictureFromIconsOrPhotos()
{
    Wahlfeld* pad = makePad();
    const int before = pad->findChildren<QLabel*>().size();
    pad->setButtonPicture(1, 0, QStringLiteral("emptym.png"));
    QCOMPARE(pad->findChildren<QLabel*>().size(), before + 1);
    // A newly created child stands last in its parent's list, so this is the label that was just
    // added.
    const QLabel* picture = pad->findChildren<QLabel*>().last();
    QCOMPARE(picture->pixmap().height(), 48);
    // The 20 x 40 picture is scaled to the button height of 48, which makes it 20 x 48 / 40 = 24
    // wide.
    QCOMPARE(picture->pixmap().width(), 24);
    // No photo of that name in bilder/, and no name at all: the button stays as it was.
    pad->setButtonPicture(1, 1, QStringLiteral("fehlt.png"));
    pad->setButtonPicture(1, 2, QString());
    QCOMPARE(pad->findChildren<QLabel*>().size(), before + 1);
}

void TestWahlfeld::zeroRowsBuildNothing()
{
    // Built directly on the stack, with zero rows but four columns: one missing dimension is
    // enough to leave the pad empty.
    Wahlfeld pad(0, 0, 0, 4, 0.0, QString(), QString(), nullptr, m_model.get(), nullptr, m_scene);
    QVERIFY(pad.findChildren<QPushButton*>().isEmpty());
    QCOMPARE(pad.buttonAt(0, 0), nullptr);
    // The setters must also cope with a pad that has neither buttons nor an occasion field.
    pad.setButtonText(0, 0, QStringLiteral("1"), QString());
    pad.setAnlass(QStringLiteral("x"));
    QCOMPARE(pad.titleText(), QString());
}

void TestWahlfeld::seamAnswersWithoutBuilding()
{
    Wahlfeld::Choice answer;
    answer.value = QStringLiteral("2+");
    answer.anlass = QStringLiteral("Referat");
    // Holds the prepared answer. While it is in place, open passes the request to it, returns null
    // and calls the callback before returning.
    WahlfeldRecorder recorder({answer});
    Wahlfeld::Request request;
    request.id = QStringLiteral("17");
    request.rows = 5;
    request.columns = 4;
    request.keys = {keyOf(QStringLiteral("X")), keyOf(QStringLiteral("1+"))};
    request.anlass = QStringLiteral("Referat");
    QList<Wahlfeld::Choice> choices;
    Wahlfeld* pad = Wahlfeld::open(request, m_model.get(), m_scene, nullptr, nullptr, this,
                                   [&](const Wahlfeld::Choice& choice) { choices << choice; });
    QCOMPARE(pad, nullptr);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().keys.value(1).text, QStringLiteral("1+"));
    // The request carried an id but no title; open looked the name up in the model before handing
    // the request on.
    QCOMPARE(recorder.last().title, m_model->getName(QStringLiteral("17")));
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.at(0).value, QStringLiteral("2+"));
    QCOMPARE(choices.at(0).anlass, QStringLiteral("Referat"));
    // The prepared answer has no id, so this one was taken over from the request.
    QCOMPARE(choices.at(0).id, QStringLiteral("17"));
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<Wahlfeld*>(widget));

    request.rows = 0;
    // Without rows there is nothing to choose: neither the recorder nor the callback is called,
    // and both counts stay at 1.
    QCOMPARE(Wahlfeld::open(request, m_model.get(), m_scene, nullptr, nullptr, this,
                            [&](const Wahlfeld::Choice& choice) { choices << choice; }),
             nullptr);
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(choices.size(), 1);
}

void TestWahlfeld::openedPadEndsAtTheFirstValue()
{
    // While this object lives, open builds and shows a pad instead of answering from a recorder.
    RealWahlfelder real;
    Wahlfeld::Request request;
    request.id = QStringLiteral("4");
    request.rows = 3;
    request.columns = 3;
    Wahlfeld::Key highlighted = keyOf(QStringLiteral("+"), QStringLiteral("white"), QStringLiteral("blue"));
    highlighted.pressedTextColour = QStringLiteral("black");
    highlighted.pressedBackground = QStringLiteral("lightgray");
    Wahlfeld::Key photo;
    photo.picture = QStringLiteral("emptym.png");
    // Keys fill the grid row by row. With three columns the fourth key, index 3, lands in row 3 /
    // 3 = 1 and column 3 % 3 = 0, which is where the photo is pressed below.
    request.keys = {keyOf(QStringLiteral("X"), QStringLiteral("red")), keyOf(QStringLiteral("++")), highlighted,
                    photo};
    request.anlass = QStringLiteral("Mitarbeit");
    request.screenPoint = QPoint(800, 450);
    QList<Wahlfeld::Choice> choices;
    // The QPointer turns null when the pad is deleted, which is how the test notices the deletion.
    QPointer<Wahlfeld> pad = Wahlfeld::open(request, m_model.get(), m_scene, nullptr, nullptr, this,
                                            [&](const Wahlfeld::Choice& choice) { choices << choice; });
    QVERIFY(pad);
    QVERIFY(pad->isVisible());
    QCOMPARE(pad->pos(), Wahlfeld::placement(800, 450, 3, 3, pad->getButtonSize(), pad->getTitleHeight(),
                                             QSize(1600, 900)));
    QCOMPARE(pad->buttonAt(0, 1)->text(), QStringLiteral("++"));
    QVERIFY(pad->buttonAt(0, 0)->styleSheet().contains(QStringLiteral("color: red;")));
    QVERIFY(pad->buttonAt(0, 2)->styleSheet().contains(QStringLiteral("background-color: blue; color: white;")));
    QVERIFY(pad->buttonAt(0, 2)->styleSheet().contains(
        QStringLiteral(":pressed{background-color: lightgray; color: black;")));
    QCOMPARE(pad->findChild<QLineEdit*>()->text(), QStringLiteral("Mitarbeit"));

    // The photo carries no value: no choice, the pad stays.
    QTest::mouseClick(pad->buttonAt(1, 0), Qt::LeftButton);
    QVERIFY(choices.isEmpty());
    QVERIFY(pad->isVisible());

    QTest::mouseClick(pad->buttonAt(0, 1), Qt::LeftButton);
    QCOMPARE(choices.size(), 1);
    QCOMPARE(choices.at(0).value, QStringLiteral("++"));
    QCOMPARE(choices.at(0).anlass, QStringLiteral("Mitarbeit"));
    QCOMPARE(choices.at(0).id, QStringLiteral("4"));
    // Hidden at once, removed after the click handler returned.
    QVERIFY(pad);
    QVERIFY(!pad->isVisible());
    runDeferredDeletes();
    QVERIFY(!pad);
}

void TestWahlfeld::escapeEndsWithoutChoice()
{
    RealWahlfelder real;
    Wahlfeld::Request request;
    request.rows = 3;
    request.columns = 3;
    QList<Wahlfeld::Choice> choices;
    QPointer<Wahlfeld> pad = Wahlfeld::open(request, m_model.get(), m_scene, nullptr, nullptr, this,
                                            [&](const Wahlfeld::Choice& choice) { choices << choice; });
    QVERIFY(pad);
    QTest::keyClick(pad, Qt::Key_Escape);
    // Escape still calls the callback, exactly once, so the caller learns that the pad has ended;
    // an empty value stands for no choice.
    QCOMPARE(choices.size(), 1);
    QVERIFY(choices.at(0).value.isEmpty());
    runDeferredDeletes();
    QVERIFY(!pad);
}

void TestWahlfeld::padGoesWithItsContext()
{
    RealWahlfelder real;
    Wahlfeld::Request request;
    request.rows = 3;
    request.columns = 3;
    request.keys = {keyOf(QStringLiteral("X"))};
    int calls = 0;
    auto context = std::make_unique<QObject>();
    // The pad is tied to this context object, whose end must also end the pad.
    QPointer<Wahlfeld> pad = Wahlfeld::open(request, m_model.get(), m_scene, nullptr, nullptr, context.get(),
                                            [&](const Wahlfeld::Choice&) { ++calls; });
    QVERIFY(pad);
    context.reset();
    // The pad may be gone already or only be marked for deletion. In the second case a press must
    // no longer reach the callback, since what it refers to may have died with the context.
    if (pad)
        QTest::mouseClick(pad->buttonAt(0, 0), Qt::LeftButton);
    runDeferredDeletes();
    QVERIFY(!pad);
    // Unlike Escape, losing the context reports nothing, not even an empty choice.
    QCOMPARE(calls, 0);
}

TAFEL_TEST_MAIN(TestWahlfeld)
#include "tst_wahlfeld.moc"
