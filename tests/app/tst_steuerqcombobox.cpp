/*
 * Checks the control bar's combo box: which parent it accepts, where its list opens and how wide
 * the list's scroll bar is. Each test puts new boxes into a bar built by init(), hands them the
 * data model and opens the list. The position test first opens the list the toolkit's way and
 * takes that as the measure for the box's own opening. A scroll bar width is only stored when it
 * is set; it reaches the popup's style sheet when the list is opened or redrawn.
 */
#include "support/MainDataFixture.h"
#include "support/TestSupport.h"

#include "app/SteuerQComboBox.h"
#include "app/SteuerleisteUI.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QGraphicsScene>
#include <QScreen>
#include <QScrollBar>

#include <memory>

class TestSteuerQComboBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aForeignParentIsReportedOnce_data();
    void aForeignParentIsReportedOnce();
    void thePopupOpensAboveAndIsCapped_data();
    void thePopupOpensAboveAndIsCapped();
    void scrollBarWidthTakesEffectAtTheNextOpening();
    void redrawPopupLeavesAClosedPopupAlone();

private:
    std::unique_ptr<tafeltest::MainDataFixture> m_data;
    // One scene serves all tests, while the data and the bar are made anew for each. It stands
    // before the bar so that it outlives it.
    QGraphicsScene m_scene;
    std::unique_ptr<SteuerleisteUI> m_bar;
};

void TestSteuerQComboBox::init()
{
    m_data = std::make_unique<tafeltest::MainDataFixture>(QStringLiteral("hauptdaten_kurse.xmld"));
    QVERIFY(m_data->isRead());
    m_bar = std::make_unique<SteuerleisteUI>(&m_data->model(), nullptr, nullptr, &m_scene, QString(), QString(),
                                             QString());
    m_bar->move(100, 500);
}

void TestSteuerQComboBox::cleanup()
{
    m_bar.reset();
    m_data.reset();
}

// Each row breaks one half of the check: the first owner has the right class but the wrong name,
// the second the right name but the wrong class.
void TestSteuerQComboBox::aForeignParentIsReportedOnce_data()
{
    QTest::addColumn<bool>("aBar");
    QTest::addColumn<QString>("name");
    QTest::newRow("a renamed bar") << true << "Umbenannt";
    QTest::newRow("another widget of the bar's name") << false << "SteuerleisteUI";
}

void TestSteuerQComboBox::aForeignParentIsReportedOnce()
{
    QFETCH(bool, aBar);
    QFETCH(QString, name);
    QCOMPARE(SteuerQComboBox(m_bar.get()).getScrollBarWidth(), 30);
    // In place before the owner is built, so a message from the combo boxes a bar creates for
    // itself would be counted too.
    tafeltest::MessageBoxRecorder boxes;
    std::unique_ptr<QWidget> owner;
    if (aBar)
        owner = std::make_unique<SteuerleisteUI>(nullptr, nullptr, nullptr, &m_scene, QString(), QString(), QString());
    else
        owner = std::make_unique<QWidget>();
    // The name is set after the bar has given itself its own, and before the combo box is built,
    // because its constructor does the checking.
    owner->setObjectName(name);
    QWidget& other = *owner;
    // Declared after its owner, so it is destroyed first; otherwise the owner would delete a child
    // that lives on the stack.
    SteuerQComboBox combo(&other);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler: "));
    QCOMPARE(boxes.last().text, QStringLiteral("SteuerQComboBox sichert sich beim static_cast über den objectName "
                                               "der SteuerleisteUI ab - der ist aber geändert worden.\n\nFehler "
                                               "#65419"));
    // A box with a refused parent does not get the usual width of 30.
    QCOMPARE(combo.getScrollBarWidth(), 0);
    // Having no parent at all is allowed: the count stays at 1.
    SteuerQComboBox orphan;
    QCOMPARE(boxes.count(), 1);
}

// A barY of -1 stands for the bottom of the screen, worked out in the test. "capped" tells whether
// the list has to be cut to the greatest height allowed.
void TestSteuerQComboBox::thePopupOpensAboveAndIsCapped_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("sceneHeight");
    QTest::addColumn<int>("barY");
    QTest::addColumn<bool>("capped");
    QTest::addColumn<int>("current");
    QTest::newRow("short list") << 3 << 600 << 500 << false << 0;
    QTest::newRow("short list with room below the box") << 3 << 600 << 100 << false << 0;
    // Where the screen ends under the box the toolkit itself opens the list above it.
    QTest::newRow("short list at the screen's bottom") << 3 << 600 << -1 << false << 0;
    QTest::newRow("long list") << 60 << 300 << 500 << true << 0;
    QTest::newRow("long list near the screen's top") << 60 << 600 << 40 << true << 0;
    // The App list shows its current App, often one of the last entries.
    QTest::newRow("short list, a late entry current") << 12 << 900 << 500 << false << 10;
    QTest::newRow("long list, a late entry current") << 60 << 300 << 500 << true << 55;
}

void TestSteuerQComboBox::thePopupOpensAboveAndIsCapped()
{
    QFETCH(int, entries);
    QFETCH(int, sceneHeight);
    QFETCH(int, barY);
    QFETCH(bool, capped);
    QFETCH(int, current);
    m_data->model().setSceneRect(QRectF(0, 0, 800, sceneHeight));
    // The bar owns the box and deletes it in cleanup().
    auto* combo = new SteuerQComboBox(m_bar.get());
    combo->setGeometry(10, 5, 150, 30);
    for (int i = 0; i < entries; ++i)
        combo->addItem(QStringLiteral("Eintrag %1").arg(i));
    const QRect screen = combo->screen()->availableGeometry();
    // The box starts 5 below the bar's top and is 30 high, so 35 puts its lower edge on the end of
    // the screen. bottom() is the last row inside: on a screen of rows 0 to 799 the bar goes to
    // 765 and the box covers 770 to 799.
    m_bar->move(100, barY < 0 ? screen.bottom() + 1 - 35 : barY);
    combo->setCurrentIndex(current);
    m_bar->show();
    QVERIFY(!combo->popupContainer() || !combo->popupContainer()->isVisible());

    // Where the toolkit itself puts the list.
    combo->QComboBox::showPopup();
    QFrame* container = combo->popupContainer();
    QVERIFY(container);
    const QPoint toolkitPos = container->pos();
    const int toolkitHeight = container->height();
    combo->hidePopup();
    const int boxTop = combo->mapToGlobal(QPoint(0, 0)).y();
    if (barY < 0)
        QVERIFY(toolkitPos.y() < boxTop);

    combo->model = &m_data->model();
    combo->showPopup();
    QVERIFY(container->isVisible());
    // The list may be no higher than the scene less the box, nor than the space above the box.
    // With a scene of 300 and a box of 30 at 505 below the screen's top, the limit is 270.
    const int highest = qMin(sceneHeight - combo->height(), boxTop - screen.top());
    QCOMPARE(container->height() == highest, capped);
    QVERIFY(container->height() <= qMax(highest, toolkitHeight));
    if (!capped)
        QCOMPARE(container->height(), toolkitHeight);
    QCOMPARE(container->x(), toolkitPos.x());
    // The list ends at the box's upper edge and starts on the screen.
    QCOMPARE(container->y() + container->height(), boxTop);
    QVERIFY(container->y() >= screen.top());
    // Opened below the box by the toolkit, the list moves up by the box's and its own height.
    if (toolkitPos.y() >= boxTop + combo->height())
        QCOMPARE(container->y(), toolkitPos.y() - combo->height() - container->height());
    // Cutting or moving the list must not leave the current entry scrolled out of sight, as could
    // happen with entry 55 of 60.
    const QRect currentRect = combo->view()->visualRect(combo->view()->currentIndex());
    QVERIFY(combo->view()->viewport()->rect().contains(currentRect.center()));
    combo->hidePopup();
}

void TestSteuerQComboBox::scrollBarWidthTakesEffectAtTheNextOpening()
{
    m_data->model().setSceneRect(QRectF(0, 0, 800, 600));
    auto* combo = new SteuerQComboBox(m_bar.get());
    combo->model = &m_data->model();
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    m_bar->show();
    combo->setScrollBarWidth(24);
    // The container may not exist before the first opening, hence the test for null.
    QVERIFY(!combo->popupContainer() || combo->popupContainer()->styleSheet().isEmpty());
    combo->showPopup();
    const QString sheet = combo->popupContainer()->styleSheet();
    QVERIFY(sheet.contains(QStringLiteral("QComboBoxPrivateContainer QWidget {background-color: ") +
                           m_data->model().colorString1));
    QVERIFY(sheet.contains(QStringLiteral("QWidget QScrollBar {background: ") + m_data->model().colorString2 +
                           QStringLiteral("; color: ") + m_data->model().colorString1 +
                           QStringLiteral("; width: 24px;}")));
    // An open list changes only when it is drawn again.
    combo->setScrollBarWidth(30);
    QVERIFY(combo->popupContainer()->styleSheet().contains(QStringLiteral("width: 24px")));
    combo->redrawPopup();
    QVERIFY(combo->popupContainer()->styleSheet().contains(QStringLiteral("width: 30px")));
    combo->hidePopup();
}

void TestSteuerQComboBox::redrawPopupLeavesAClosedPopupAlone()
{
    auto* combo = new SteuerQComboBox(m_bar.get());
    combo->model = &m_data->model();
    combo->addItem(QStringLiteral("a"));
    // Not opened yet, so there may be no container to draw.
    combo->redrawPopup();
    QVERIFY(!combo->popupContainer() || !combo->popupContainer()->isVisible());
    m_bar->show();
    combo->showPopup();
    combo->hidePopup();
    // Now the container exists but is hidden, and redrawing must not bring it back.
    combo->redrawPopup();
    QVERIFY(!combo->popupContainer()->isVisible());
}

TAFEL_TEST_MAIN(TestSteuerQComboBox)
#include "tst_steuerqcombobox.moc"
