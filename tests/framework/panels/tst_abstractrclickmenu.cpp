/*
 * Drives AbstractRClickMenu and RClickMenuHost through real widgets and checks sizes, texts, row
 * handling and closing. The tests share one plain window that holds a graphics scene; the panels
 * get that scene and measure the window through it, so a change of the window's size has to come
 * before the panel is built. A small panel class fills itself with rows the way the Apps do,
 * giving each button the id of its event. Where a panel or a row is thrown away, the tests first
 * check that it still exists and then run the deferred deletes by hand.
 */
#include "support/TestSupport.h"

#include "framework/panels/AbstractRClickMenu.h"
#include "framework/panels/RClickMenuHost.h"
#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

namespace {

// A panel of the shape the Apps build: rows whose buttons carry the event id.
class TestPanel : public AbstractRClickMenu
{
public:
    // The base is built first, with its third argument true so that the widgets are made, and then
    // the rows are added. "7" is the id, "Mathe 7b" the course and "Anwesenheit" the App;
    // editAsksForTheEvent looks for these again in the signal.
    TestPanel(QObject* scene, int rows)
        : AbstractRClickMenu(10, 20, true, 3, QStringLiteral("7"), QStringLiteral("Mathe 7b"),
                             QStringLiteral("Anwesenheit"), nullptr, nullptr, nullptr, scene, 0,
                             Qt::CustomizeWindowHint)
    {
        // Row i carries the id "V" plus i + 1, so index 1 is V2. Tests that look for an id after a
        // click or a removal count on this shift by one.
        for (int i = 0; i < rows; ++i) {
            // The row has to exist before rowButton(i, c) is dereferenced below.
            addRow();
            // The id goes on each of the three buttons, so whichever one is clicked can tell its
            // event by its object name.
            for (int c = 0; c < 3; ++c)
                rowButton(i, c)->setObjectName(QStringLiteral("V%1").arg(i + 1));
            // Only the third button is wired. edit() gets no argument that names the row; the id
            // that comes out in the signal is the clicked button's object name.
            connect(rowButton(i, 2), &QPushButton::clicked, this, &AbstractRClickMenu::edit);
        }
    }
};

// Runs the deletes that deleteLater() has posted. The test functions run outside an event loop of
// their own, and processEvents() alone may leave such deletes pending, so a test that expects a
// QPointer to become null calls this first.
void deferredDeletes()
{
    // A null receiver means the events of this type for objects of the current thread, not those
    // of one object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Each test builds its own panel on the shared scene. Since a failing QCOMPARE or QVERIFY returns
// at once, shared state such as the window's size or the translucency override is put back before
// the checks begin.
class TestAbstractRClickMenu : public QObject
{
    Q_OBJECT

    QWidget m_window;
    // A child of m_window, which deletes it. The link also leads from the scene back to the window
    // that the panels are sized and placed by.
    QGraphicsScene* m_scene = nullptr;

private slots:
    void initTestCase()
    {
        // Fixes the conversion between millimetres and pixels, so that the expected pixel sizes do
        // not depend on the screen the tests run on.
        MyModel::setCachedDpi(96);
        m_scene = new QGraphicsScene(&m_window);
        // panelStaysInsideTheWindow has these 800 x 600 pixels written into its expected position,
        // so the two must change together.
        m_window.resize(800, 600);
    }
    // The dpi is static state of MyModel, so the 96 from the start is replaced by -1 once the
    // tests are through.
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void geometry_data()
    {
        QTest::addColumn<QSizeF>("windowMM");
        QTest::addColumn<int>("rowMM");
        QTest::addColumn<int>("widthMM");
        QTest::addColumn<int>("heightMM");
        // Outside portrait the width is a third of the window's: 300 / 3 = 100 here, 180 / 3 = 60
        // for the square and 250 / 3 = 83.3, cut to 83, further down.
        QTest::newRow("landscape") << QSizeF(300, 200) << 10 << 100 << 80;
        QTest::newRow("portrait") << QSizeF(150, 240) << 10 << 130 << 80;
        QTest::newRow("square") << QSizeF(180, 180) << 10 << 60 << 60;
        QTest::newRow("100 mm high") << QSizeF(250, 100) << 10 << 83 << 80;
        // A window lower than 80 mm limits the panel to its own height, here 55, and the rows
        // become lower too, 6 mm instead of 10.
        QTest::newRow("55 mm high") << QSizeF(120, 55) << 6 << 40 << 55;
        // Fractions are cut, not rounded: 200.9 / 3 = 66.97 gives 66 and a height of 79.9 gives
        // 79. Rounding up would make the panel higher than its window.
        QTest::newRow("fraction") << QSizeF(200.9, 79.9) << 7 << 66 << 79;
    }
    void geometry()
    {
        QFETCH(QSizeF, windowMM);
        const AbstractRClickMenu::Geometry g = AbstractRClickMenu::geometryFor(windowMM);
        QTEST(g.rowMM, "rowMM");
        QTEST(g.widthMM, "widthMM");
        QTEST(g.heightMM, "heightMM");
    }

    void autoPixelSize_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("pixels");
        QTest::newRow("40 px") << 40 << 19;
        QTest::newRow("2 px") << 2 << 1;
        // A label may have no height yet when its font is chosen. The result stays at 1 because
        // QFont::setPixelSize needs a size above zero.
        QTest::newRow("0 px") << 0 << 1;
    }
    void autoPixelSize()
    {
        QFETCH(int, height);
        QTEST(AbstractRClickMenu::autoPixelSize(height), "pixels");
    }

    void dayText_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("text");
        // The year is dropped and the day's short name put in front: 20260320 becomes "Fr., 20.3".
        QTest::newRow("Friday") << "20260320"
                                << "Fr., 20.3";
        QTest::newRow("Monday, no leading zeros") << "20260302"
                                                  << "Mo., 2.3";
        QTest::newRow("Sunday in December") << "20261227"
                                            << "So., 27.12";
        QTest::newRow("no date") << ""
                                 << "";
        // Eight digits are not enough: 30 February does not exist, so the text is empty just as
        // for an empty date.
        QTest::newRow("no real date") << "20260230"
                                      << "";
    }
    void dayText()
    {
        QFETCH(QString, datum);
        // The rows of every panel are German whatever the system's language ("Fri, 20.3").
        const tafeltest::EnglishSystemLocale english;
        QTEST(AbstractRClickMenu::dayText(datum), "text");
    }

    void rowsAreSizedFromTheWindow()
    {
        TestPanel panel(m_scene, 2);
        const QSizeF mm = MyModel::mainWindowSizeMM(m_scene);
        // The expected height takes the same way as the panel: window in millimetres, row height
        // from geometryFor(), then back to pixels.
        const int row = MyModel::mmToPx(AbstractRClickMenu::geometryFor(mm).rowMM, m_scene);
        QCOMPARE(panel.rowHeight(), row);
        QCOMPARE(panel.closeButton()->size(), QSize(row, row));
        QCOMPARE(panel.rowButton(1, 0)->size(), QSize(row, row));
        // The three buttons come in a fixed order, edit being index 2. TestPanel connects by that
        // index, so a changed order would break the edit tests as well.
        QCOMPARE(panel.rowButton(0, 0)->text(), QStringLiteral("&"));
        QCOMPARE(panel.rowButton(0, 1)->text(), QStringLiteral("X"));
        QCOMPARE(panel.rowButton(0, 2)->text(), QStringLiteral("Edit"));
        // Until setRow() is called a label shows a placeholder with its own index, which is why
        // the second row reads "Hallo 1".
        QCOMPARE(panel.rowLabel(1)->text(), QStringLiteral("Hallo 1"));
        // Two rows make four slots, so two slots are counted on top of the rows. Each slot is a
        // row plus 2 pixels: with rows of 38 pixels the height is 4 * 40 = 160.
        QCOMPARE(panel.getOptimalSize(), QSize(panel.width(), 4 * (row + 2)));
        QVERIFY(panel.isModal());
    }

    void emptyPanelFillsTheScrollArea()
    {
        TestPanel panel(m_scene, 0);
        QVERIFY(panel.isEmpty());
        // With no rows the container takes the scroll area's size instead of shrinking to nothing.
        QCOMPARE(panel.rowsContainer()->size(), panel.scrollArea()->size());
    }

    void manyRowsScroll()
    {
        TestPanel panel(m_scene, 30);
        // Fitted from the labels' heights at the time the last row came.
        QCOMPARE(panel.rowsContainer()->height() % 30, 0);
        // The share of one row is larger than the bare row height, so the container leaves some
        // room around each label.
        QVERIFY(panel.rowsContainer()->height() / 30 > panel.rowHeight());
        QVERIFY(panel.rowsContainer()->height() > panel.scrollArea()->height());
    }

    void textsFromDataStayText()
    {
        TestPanel panel(m_scene, 1);
        // The name is set inside markup that makes it bold, so the label reads rich text. The
        // characters <, > and & in the data must therefore be escaped, or "<i>" would turn the
        // name italic and vanish from the text.
        panel.setPersonName(QStringLiteral("<i>Anna</i> & Co"));
        QCOMPARE(panel.nameLabel()->text(),
                 QStringLiteral("<b><font size=+1>&lt;i&gt;Anna&lt;/i&gt; &amp; Co</font></b>"));
        panel.setRow(0, QStringLiteral("<b>Mo, 1.2</b>"), QString(), QString(), 0);
        // Row labels take the other way: plain text format, so that "<b>" is shown as typed and
        // needs no escaping.
        QCOMPARE(panel.rowLabel(0)->textFormat(), Qt::PlainText);
        // A last argument of 0 asks for a font fitted to the label's height; a positive one, such
        // as 13 below, is used as it is.
        QCOMPARE(panel.rowLabel(0)->font().pixelSize(), AbstractRClickMenu::autoPixelSize(panel.rowLabel(0)->height()));
        panel.setRow(0, QStringLiteral("x"), QString(), QString(), 13);
        QCOMPARE(panel.rowLabel(0)->font().pixelSize(), 13);
    }

    void removedRowGoesLater()
    {
        TestPanel panel(m_scene, 3);
        QPointer<QLabel> label = panel.rowLabel(1);
        QPointer<QPushButton> button = panel.rowButton(1, 2);
        // Rows behind the removed one move up, but the object names stay with their buttons. Index
        // 1 now answers with V3, so an index must not be kept across a removal while an id can be.
        panel.removeRow(1);
        QCOMPARE(panel.rowCount(), 2);
        QCOMPARE(panel.rowButton(1, 0)->objectName(), QStringLiteral("V3"));
        // The widgets outlive removeRow(), because the call may come from a click on one of the
        // row's own buttons, which must still exist when the click handler returns.
        QVERIFY(label);
        deferredDeletes();
        QVERIFY(!label);
        QVERIFY(!button);
        // An index past the end is ignored and leaves the two rows alone.
        panel.removeRow(7);
        QCOMPARE(panel.rowCount(), 2);
    }

    void editAsksForTheEvent()
    {
        TestPanel panel(m_scene, 2);
        QSignalSpy edits(&panel, &AbstractRClickMenu::vorfallZuBearbeiten);
        QTest::mouseClick(panel.rowButton(1, 2), Qt::LeftButton);
        QCOMPARE(edits.count(), 1);
        const QList<QVariant> args = edits.first();
        // The signal's order is id, App, course, event, while the constructor takes the course
        // before the App. All of them are strings, so a mix-up would compile and shows only here.
        QCOMPARE(args.at(0).toString(), QStringLiteral("7"));
        QCOMPARE(args.at(1).toString(), QStringLiteral("Anwesenheit"));
        QCOMPARE(args.at(2).toString(), QStringLiteral("Mathe 7b"));
        QCOMPARE(args.at(3).toString(), QStringLiteral("V2"));
        QCOMPARE(args.at(4).toBool(), false);
        QVERIFY(args.at(5).toStringList().isEmpty());
        // Asking for an edit also starts the closing of the panel.
        QVERIFY(panel.isClosing());
    }

    // Five ways to end a panel, and each must give one signal from the panel and one from the
    // host. Some reach the panel through a close event and others through reject(), so a signal
    // sent from both places would be counted twice.
    void oneCloseSignalPerWay_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("close button") << "button";
        QTest::newRow("edit") << "edit";
        QTest::newRow("close") << "close";
        QTest::newRow("escape") << "escape";
        QTest::newRow("reject") << "reject";
    }
    void oneCloseSignalPerWay()
    {
        QFETCH(QString, way);
        RClickMenuHost host;
        QSignalSpy closed(&host, &RClickMenuHost::rClickMenuClosed);
        // Made on the heap because the host disposes of it; a panel on the stack would be deleted
        // twice.
        QPointer<TestPanel> panel = new TestPanel(m_scene, 1);
        QSignalSpy signalled(panel.data(), &AbstractRClickMenu::closeRClickMenuSignal);
        QVERIFY(host.open(panel, QStringLiteral("Unentschuldigte Stunden")));
        QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Unentschuldigte Stunden"));

        if (way == QLatin1String("button"))
            QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
        else if (way == QLatin1String("edit"))
            QTest::mouseClick(panel->rowButton(0, 2), Qt::LeftButton);
        else if (way == QLatin1String("close"))
            panel->close();
        else if (way == QLatin1String("escape"))
            QTest::keyClick(panel.data(), Qt::Key_Escape);
        else
            panel->reject();

        QCOMPARE(signalled.count(), 1);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!host.isOpen());
        // Disposed of through the event loop, not inside its own click.
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
        // Closing a panel that is already closed must stay silent, or the owner would tidy up a
        // second time.
        panel->close();
        QCOMPARE(signalled.count(), 1);
        deferredDeletes();
        QVERIFY(!panel);
    }

    void emptyPanelIsDiscarded()
    {
        RClickMenuHost host;
        QPointer<TestPanel> panel = new TestPanel(m_scene, 0);
        // The host refuses a panel without rows but still takes it over, so the caller must not
        // delete it after a false.
        QVERIFY(!host.open(panel, QStringLiteral("Ungezeigte Bewertungen")));
        // Accepts both a panel deleted at once and one that is hidden and waits for its deferred
        // delete.
        QVERIFY(!panel || !panel->isVisible());
        deferredDeletes();
        QVERIFY(!panel);
        QVERIFY(!host.isOpen());
    }

    void panelStaysInsideTheWindow()
    {
        TestPanel panel(m_scene, 1);
        panel.placeInsideMainWindow();
        QCOMPARE(panel.pos(), QPoint(10, 20));
        AbstractRClickMenu far(5000, 5000, true, 3, QString(), QString(), QString(), nullptr, nullptr, nullptr,
                               m_scene, 0, Qt::CustomizeWindowHint);
        far.placeInsideMainWindow();
        // Too far right and down, the panel is moved back until its far corner meets the window's:
        // with an optimal size of 300 x 200 it would land at (500, 400).
        QCOMPARE(far.pos(), QPoint(800 - far.getOptimalSize().width(), 600 - far.getOptimalSize().height()));
    }

    // The platform names are those Qt reports for its plugins. Both Wayland names count as
    // composited; X11 does not, since a compositor may or may not be running there.
    void platformComposites_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("composites");
        QTest::newRow("Windows") << "windows" << true;
        QTest::newRow("macOS") << "cocoa" << true;
        QTest::newRow("Wayland") << "wayland" << true;
        QTest::newRow("Wayland EGL") << "wayland-egl" << true;
        QTest::newRow("X11") << "xcb" << false;
        QTest::newRow("offscreen") << "offscreen" << false;
        QTest::newRow("framebuffer") << "linuxfb" << false;
        QTest::newRow("none") << "" << false;
    }
    void platformComposites()
    {
        QFETCH(QString, platform);
        QTEST(AbstractRClickMenu::platformComposites(platform), "composites");
    }

    void opaqueWhereNothingComposites_data()
    {
        QTest::addColumn<bool>("composited");
        QTest::newRow("composited") << true;
        QTest::newRow("not composited") << false;
    }
    void opaqueWhereNothingComposites()
    {
        QFETCH(bool, composited);
        // The bool becomes 1 or 0, while -1 below takes the override away again.
        AbstractRClickMenu::setTranslucencyForTest(composited);
        TestPanel panel(m_scene, 1);
        // Put back straight after the constructor, so a failing check cannot leave it set for
        // later tests. It also means that the panel has to settle the matter while it is being
        // built.
        AbstractRClickMenu::setTranslucencyForTest(-1);
        QCOMPARE(panel.testAttribute(Qt::WA_TranslucentBackground), composited);
        QCOMPARE(panel.scrollArea()->testAttribute(Qt::WA_TranslucentBackground), composited);
        QCOMPARE(panel.isOpaque(), !composited);
        if (composited)
            return;
        // Below the one row nothing but the panel's own background is drawn: it must be there.
        const QImage image = panel.grab().toImage();
        const QRgb below = image.pixel(panel.width() / 2, panel.height() - 10);
        // Alpha is checked on its own because QColor(QRgb) ignores it: a fully transparent pixel
        // of the right colour would pass the comparison below.
        QCOMPARE(qAlpha(below), 255);
        QCOMPARE(QColor(below), panel.panelColor());
    }

    void longRowTextsShowWhole_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fullSize");
        const QString mark = QStringLiteral("12.03.2026: 1- (Klassenarbeit, 7b Mathematik)");
        const QString hours = QStringLiteral(
            "Mo, 16.03.2026, 3. Std.: 2 Stunden unentschuldigt (7b Mathematik, Nachschreibtermin)");
        // Word wrap breaks between words, so this one cannot be split and fits only if the font
        // shrinks.
        const QString word = QStringLiteral("Klassenarbeitsnachschreibterminvereinbarung");
        for (const QSize& window : {QSize(1366, 768), QSize(1600, 900)}) {
            const QByteArray size =
                QByteArray::number(window.width()) + 'x' + QByteArray::number(window.height());
            QTest::newRow((size + " mark").constData()) << window << mark << false;
            QTest::newRow((size + " hours").constData()) << window << hours << false;
            QTest::newRow((size + " one long word").constData()) << window << word << false;
            QTest::newRow((size + " short").constData()) << window << QStringLiteral("Di, 17.03.") << true;
        }
    }
    void longRowTextsShowWhole()
    {
        QFETCH(QSize, window);
        QFETCH(QString, text);
        QFETCH(bool, fullSize);
        const QSize before = m_window.size();
        // Resized before the panel exists, since the panel takes its measures from the window as
        // it is built.
        m_window.resize(window);
        TestPanel panel(m_scene, 0);
        panel.addRow();
        panel.setRow(0, text, QString(), QString(), 0);
        // Delivers the posted layout requests, so that the label has its final geometry before it
        // is measured.
        QCoreApplication::sendPostedEvents();
        m_window.resize(before);
        QLabel* label = panel.rowLabel(0);
        // The label lies inside the visible part of its scroll area ...
        const QWidget* viewport = panel.scrollArea()->viewport();
        const QRect inViewport(label->mapTo(viewport, QPoint(0, 0)), label->size());
        QVERIFY2(viewport->rect().contains(inViewport),
                 qPrintable(QStringLiteral("%1 in %2").arg(inViewport.right()).arg(viewport->width())));
        // ... and its text, as the label lays it out, inside the label.
        const QRect room = label->contentsRect();
        // Measured with the label's own alignment and word wrap. The result may be larger than the
        // given rectangle when the text does not fit, and that is what the check below detects.
        const QRect needed =
            QFontMetrics(label->font()).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                       .arg(needed.width())
                                                       .arg(needed.height())
                                                       .arg(room.width())
                                                       .arg(room.height())));
        // The full size is the one for a whole row height, for example 19 for 40 pixels. The short
        // text must keep it, so shrinking fonts across the board would not pass.
        const int full = AbstractRClickMenu::autoPixelSize(panel.rowHeight());
        if (fullSize)
            QCOMPARE(label->font().pixelSize(), full);
        else
            QVERIFY(label->font().pixelSize() < full);
        // Wrapped or shrunk, the text must not make its row higher.
        QCOMPARE(label->height(), panel.rowHeight());
    }

    void rowsAreOneRowHigh()
    {
        // As the Apps fill them: each row's text is set right after the row was added.
        TestPanel panel(m_scene, 0);
        for (int row = 0; row < 4; ++row) {
            panel.addRow();
            panel.setRow(row, QStringLiteral("Eine Zeile %1").arg(row), QString(), QString(), 0);
        }
        QCoreApplication::sendPostedEvents();
        for (int row = 0; row < 4; ++row) {
            // Where the window system lays the panel out later, a label the layout could stretch
            // would take its font from whatever height it had at that moment.
            QCOMPARE(panel.rowLabel(row)->maximumHeight(), panel.rowHeight());
            QCOMPARE(panel.rowLabel(row)->height(), panel.rowHeight());
            QCOMPARE(panel.rowLabel(row)->font().pixelSize(), AbstractRClickMenu::autoPixelSize(panel.rowHeight()));
        }
    }

    void resizedPanelKeepsItsRowsInside()
    {
        TestPanel panel(m_scene, 2);
        panel.setRow(1, QStringLiteral("Eine Zeile, die länger ist als das Feld, das sie bekam"), QString(),
                     QString(), 0);
        // The narrowest width that holds both the long row and the panel's own minimum. Anything
        // smaller could not be reached by resizePanel().
        const int wanted = qMax(panel.rowWidthHint(1), panel.minimumSizeHint().width());
        // The hint must exceed the bare text width, because the three buttons share the row with
        // the label.
        QVERIFY(panel.rowWidthHint(1) > panel.rowLabel(1)->fontMetrics().horizontalAdvance(panel.rowLabel(1)->text()));
        // Larger first, then smaller again: the row area must not hold the panel at a former size.
        panel.resizePanel(QSize(wanted + 200, 8 * panel.rowHeight()));
        QCOMPARE(panel.size(), QSize(wanted + 200, 8 * panel.rowHeight()));
        panel.resizePanel(QSize(wanted, 5 * panel.rowHeight()));
        QCOMPARE(panel.size(), QSize(wanted, 5 * panel.rowHeight()));
        QVERIFY(panel.scrollArea()->geometry().right() < panel.width());
        // The rows inside the scroll area get their new places through posted events, so the label
        // is measured after this.
        QCoreApplication::sendPostedEvents();
        const QLabel* label = panel.rowLabel(1);
        // The label's right edge is translated into the panel's coordinates; its own x would be
        // relative to its parent within the scroll area.
        QVERIFY(label->mapTo(&panel, QPoint(label->width(), 0)).x() <= panel.width());
        QVERIFY(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    void withoutBuildNothingIsMade()
    {
        // The third argument is false, so no widgets are made. addRow() must then do nothing
        // instead of reaching for a container that is not there.
        AbstractRClickMenu panel(0, 0, false, 3, QString(), QString(), QString(), nullptr, nullptr, nullptr,
                                 m_scene, 0, Qt::CustomizeWindowHint);
        QVERIFY(!panel.closeButton());
        QVERIFY(!panel.isVisible());
        panel.addRow();
        QVERIFY(panel.isEmpty());
    }
};

// The include after it is needed because a class with Q_OBJECT is defined in this .cpp: its
// meta-object code has to be compiled together with the class.
TAFEL_TEST_MAIN(TestAbstractRClickMenu)
#include "tst_abstractrclickmenu.moc"
