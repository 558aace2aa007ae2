/*
 * Checks the control bar with its four combo boxes and five buttons against a data model read from
 * fixture files. init() gives each test a fresh bar on the course "Mathe 7b" with the App
 * "Hausaufgaben" and no current room, and cleanup() takes it apart again. The list tests refill
 * the combo boxes and look at which entry stays current. Signal spies tell a refill, which has to
 * stay silent, from a pick or a click, which has to be reported once. The layout tests put the
 * scene rectangle into the model before they call redraw(), because the bar takes its sizes from
 * there at that moment.
 */
#include "support/MainDataFixture.h"
#include "support/TestSupport.h"

#include "app/SteuerleisteUI.h"
#include "model/MyRoomModel.h"
#include "widgets/OrientationButton.h"

#include <QComboBox>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QSignalSpy>

#include <memory>

// Qt Test runs these private slots in the order of their declaration, with init() before and
// cleanup() after each. A slot ending in _data only fills the table for the slot of the same name,
// which then runs once per row, again with a new bar each time.
class TestSteuerleisteUI : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void constructionSelectsExactlyAndReportsNothing();
    void refillsKeepTheChoiceAndReportNothing();
    void theCourselessPseudoCourseStandsFirst();
    void appListFollowsTheCourseShown();
    void displayStatesByIndex_data();
    void displayStatesByIndex();
    void aPickIsReportedOnceWithItsText();
    void buttonsBecomeSignals();
    void disableGreysOutEveryControl();
    void redrawFitsTheBarRectangle();
    void workedExamplesAt96Dpi_data();
    void workedExamplesAt96Dpi();
    void redrawHandsTheCombosStoreAndScrollBar();

private:
    QStringList texts(const QComboBox* combo) const;

    std::unique_ptr<tafeltest::MainDataFixture> m_data;
    std::unique_ptr<MyRoomModel> m_rooms;
    std::unique_ptr<QGraphicsScene> m_scene;
    // Declared last because it is built from plain pointers to the model, the rooms and the scene
    // above it: members are destroyed in reverse order, so the bar goes before what it points to.
    std::unique_ptr<SteuerleisteUI> m_bar;
};

void TestSteuerleisteUI::init()
{
    m_data = std::make_unique<tafeltest::MainDataFixture>(QStringLiteral("hauptdaten_kurse.xmld"));
    // A failed check leaves init() at once and Qt Test skips the test function, so no test works
    // on a half-built bar.
    QVERIFY(m_data->isRead());
    MyModel& model = m_data->model();
    // Each course gets an App the other one lacks, so the entries of the App list tell for which
    // course it was filled.
    QVERIFY(model.createMetaApp(QStringLiteral("Hausaufgaben"), QStringLiteral("Hausaufgaben"),
                                QStringLiteral("Mathe 7b")));
    QVERIFY(model.createMetaApp(QStringLiteral("Zählen"), QStringLiteral("Zählen"), QStringLiteral("Englisch 9a")));
    m_rooms = std::make_unique<MyRoomModel>(&model, nullptr, nullptr);
    QVERIFY(tafeltest::readFixture(*m_rooms, QStringLiteral("raumliste.xmlr")));
    m_scene = std::make_unique<QGraphicsScene>();
    // The room name matches no entry on purpose: the bar starts without a current room, and
    // aPickIsReportedOnceWithItsText() needs that to make picking row 0 a change.
    m_bar = std::make_unique<SteuerleisteUI>(&model, m_rooms.get(), nullptr, m_scene.get(),
                                             QStringLiteral("Hausaufgaben"), QStringLiteral("Mathe 7b"),
                                             QStringLiteral("kein solcher Raum"));
}

void TestSteuerleisteUI::cleanup()
{
    // The order is the reverse of init(). After redrawFitsTheBarRectangle() this pointer is
    // already empty, and it is the reset of the scene that destroys the bar.
    m_bar.reset();
    m_scene.reset();
    m_rooms.reset();
    m_data.reset();
}

QStringList TestSteuerleisteUI::texts(const QComboBox* combo) const
{
    QStringList result;
    for (int row = 0; row < combo->count(); ++row)
        result.append(combo->itemText(row));
    return result;
}

void TestSteuerleisteUI::constructionSelectsExactlyAndReportsNothing()
{
    QCOMPARE(m_bar->objectName(), QStringLiteral("SteuerleisteUI"));
    // The whole list is compared, so a wrong order or a doubled course fails as well as a missing
    // one.
    QCOMPARE(texts(m_bar->kursCombo()), (QStringList{"Englisch 9a", "Mathe 7b"}));
    QCOMPARE(m_bar->kursCombo()->currentText(), QStringLiteral("Mathe 7b"));
    QVERIFY(m_bar->appCombo()->findText(QStringLiteral("Hausaufgaben")) >= 0);
    QCOMPARE(m_bar->appCombo()->currentText(), QStringLiteral("Hausaufgaben"));
    // A name that matches no entry leaves the list without a current entry.
    QCOMPARE(m_bar->roomCombo()->currentIndex(), -1);
    // The constructor is given no display states, so this list stays empty until
    // updateDisplayStatesList() brings some.
    QCOMPARE(m_bar->displayCombo()->count(), 0);
}

void TestSteuerleisteUI::refillsKeepTheChoiceAndReportNothing()
{
    QSignalSpy kurs(m_bar.get(), &SteuerleisteUI::kursSelected);
    QSignalSpy app(m_bar.get(), &SteuerleisteUI::appSelected);
    QSignalSpy room(m_bar.get(), &SteuerleisteUI::roomSelected);
    QSignalSpy display(m_bar.get(), &SteuerleisteUI::displaySelected);

    // A room has to be chosen first. The bar starts with none, and a refill that lost the choice
    // could not be noticed if there was nothing to lose.
    m_bar->updateRoomList(QStringLiteral("2"));
    const QString shownRoom = m_bar->roomCombo()->currentText();
    QVERIFY(!shownRoom.isEmpty());
    m_bar->updateKursList();
    m_bar->updateRoomList();
    m_bar->updateAppList();
    m_bar->updateDisplayStatesList({"Sitzplan", "Tabelle"}, QStringLiteral("Tabelle"));
    // Without a state to select, the refill has to find "Tabelle" again by itself; falling back to
    // the first entry would show "Sitzplan".
    m_bar->updateDisplayStatesList({"Sitzplan", "Tabelle"});

    QCOMPARE(m_bar->kursCombo()->currentText(), QStringLiteral("Mathe 7b"));
    QCOMPARE(m_bar->appCombo()->currentText(), QStringLiteral("Hausaufgaben"));
    QCOMPARE(m_bar->roomCombo()->currentText(), shownRoom);
    QCOMPARE(m_bar->displayCombo()->currentText(), QStringLiteral("Tabelle"));
    // Counts cannot be negative, so a sum of 0 means that none of the four signals was sent.
    QCOMPARE(kurs.count() + app.count() + room.count() + display.count(), 0);
}

void TestSteuerleisteUI::theCourselessPseudoCourseStandsFirst()
{
    // The spaces around the name belong to it. Asking for this entry both adds it in front of the
    // real courses and makes it current.
    m_bar->updateKursList(QStringLiteral(" [kurslos] "));
    QCOMPARE(texts(m_bar->kursCombo()), (QStringList{" [kurslos] ", "Englisch 9a", "Mathe 7b"}));
    QCOMPARE(m_bar->kursCombo()->currentText(), QStringLiteral(" [kurslos] "));
    // Dropped again with the plain list; it was no real course, so the first course is shown.
    m_bar->updateKursList(QString());
    QCOMPARE(texts(m_bar->kursCombo()), (QStringList{"Englisch 9a", "Mathe 7b"}));
    QCOMPARE(m_bar->kursCombo()->currentText(), QStringLiteral("Englisch 9a"));
}

void TestSteuerleisteUI::appListFollowsTheCourseShown()
{
    // Changing the course list alone already refills the App list: updateAppList() has not been
    // called when the next two lines look at it.
    m_bar->updateKursList(QStringLiteral("Englisch 9a"));
    QVERIFY(m_bar->appCombo()->findText(QStringLiteral("Zählen")) >= 0);
    QCOMPARE(m_bar->appCombo()->findText(QStringLiteral("Hausaufgaben")), -1);
    m_bar->updateAppList();
    QVERIFY(m_bar->appCombo()->findText(QStringLiteral("Zählen")) >= 0);
    // A course given by name wins over the one shown. The course box was last set to "Englisch
    // 9a", yet the App of "Mathe 7b" is found and selected.
    m_bar->updateAppList(QStringLiteral("Mathe 7b"), QStringLiteral("Hausaufgaben"));
    QCOMPARE(m_bar->appCombo()->currentText(), QStringLiteral("Hausaufgaben"));
}

// The test starts each row with "Tabelle" current. An index inside the list wins; otherwise the
// old state is kept if the new list has it, else the first entry is taken. With three states the
// valid indexes are 0 to 2, so 3 is the first one past the end.
void TestSteuerleisteUI::displayStatesByIndex_data()
{
    QTest::addColumn<QStringList>("states");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("shown");
    const QStringList states{"Sitzplan", "Tabelle", "Buttons"};
    QTest::newRow("in range") << states << 2 << "Buttons";
    QTest::newRow("-1 keeps the state shown before") << states << -1 << "Tabelle";
    QTest::newRow("past the end keeps it too") << states << 3 << "Tabelle";
    QTest::newRow("a list without it shows its first") << QStringList{"Stundenplan", "Sitzplan"} << 5
                                                       << "Stundenplan";
    // Index 0 is out of range here too, and there is no first entry to fall back on, so the
    // current text is empty.
    QTest::newRow("an empty list shows nothing") << QStringList() << 0 << "";
}

void TestSteuerleisteUI::displayStatesByIndex()
{
    QFETCH(QStringList, states);
    QFETCH(int, index);
    QFETCH(QString, shown);
    m_bar->updateDisplayStatesList({"Sitzplan", "Tabelle"}, QStringLiteral("Tabelle"));
    QSignalSpy display(m_bar.get(), &SteuerleisteUI::displaySelected);
    m_bar->updateDisplayStatesList(states, index);
    QCOMPARE(m_bar->displayCombo()->currentText(), shown);
    QCOMPARE(display.count(), 0);
}

void TestSteuerleisteUI::aPickIsReportedOnceWithItsText()
{
    QSignalSpy kurs(m_bar.get(), &SteuerleisteUI::kursSelected);
    QSignalSpy room(m_bar.get(), &SteuerleisteUI::roomSelected);
    m_bar->kursCombo()->setCurrentIndex(m_bar->kursCombo()->currentIndex()); // already current
    QCOMPARE(kurs.count(), 0);
    // The bar reports every change of the current index, even one made by code as here. That is
    // why the refills have to keep their own changes quiet.
    m_bar->kursCombo()->setCurrentIndex(m_bar->kursCombo()->findText(QStringLiteral("Englisch 9a")));
    QCOMPARE(kurs.count(), 1);
    QCOMPARE(kurs.at(0).at(0).toString(), QStringLiteral("Englisch 9a"));
    // The room is reported by its name.
    m_bar->roomCombo()->setCurrentIndex(0);
    QCOMPARE(room.count(), 1);
    QCOMPARE(room.at(0).at(0).toString(), m_rooms->getRaumNames().value(0));
}

void TestSteuerleisteUI::buttonsBecomeSignals()
{
    QSignalSpy menu(m_bar.get(), &SteuerleisteUI::menuButtonClicked);
    QSignalSpy kurs(m_bar.get(), &SteuerleisteUI::kursButtonClicked);
    QSignalSpy room(m_bar.get(), &SteuerleisteUI::roomButtonClicked);
    QSignalSpy app(m_bar.get(), &SteuerleisteUI::appButtonClicked);
    QSignalSpy save(m_bar.get(), &SteuerleisteUI::saveButtonClicked);
    // The casts give the list a single element type, as the buttons are of different classes.
    for (QPushButton* button :
         {static_cast<QPushButton*>(m_bar->menuButton()), static_cast<QPushButton*>(m_bar->kursButton()),
          static_cast<QPushButton*>(m_bar->roomButton()), static_cast<QPushButton*>(m_bar->appButton()),
          static_cast<QPushButton*>(m_bar->saveButton())})
        QTest::mouseClick(button, Qt::LeftButton);
    // Counted only after all five clicks, so a button that also set off another button's signal
    // would raise that count to 2.
    for (const QSignalSpy* spy : {&menu, &kurs, &room, &app, &save})
        QCOMPARE(spy->count(), 1);
}

void TestSteuerleisteUI::disableGreysOutEveryControl()
{
    const QList<QWidget*> controls{m_bar->menuButton(), m_bar->displayCombo(), m_bar->kursButton(),
                                   m_bar->kursCombo(),  m_bar->roomButton(),   m_bar->roomCombo(),
                                   m_bar->appButton(),  m_bar->appCombo(),     m_bar->saveButton()};
    m_bar->disable();
    QVERIFY(!m_bar->isEnabled());
    for (QWidget* each : controls)
        QVERIFY2(!each->isEnabled(), qPrintable(each->objectName()));
    // A widget that was disabled itself stays so when its parent is enabled again, so each control
    // is asked and not just the bar.
    m_bar->enable();
    for (QWidget* each : controls)
        QVERIFY2(each->isEnabled(), qPrintable(each->objectName()));
}

void TestSteuerleisteUI::redrawFitsTheBarRectangle()
{
    // A window of 1600 x 900 pixels at 96 dpi: the bar is 350 mm at most, a twelfth of the height.
    MyModel& model = m_data->model();
    model.setSceneRect(QRectF(0, 0, 1600, 900));
    m_bar->redraw();
    const QRectF rect = model.getSteuerleisteRect();
    QCOMPARE(m_bar->size(), QSize(int(rect.width()), int(rect.height())));
    const int H = int(rect.height());
    const int quarter = qRound(rect.width() * 0.25);
    // Wide enough for square buttons of the bar's height.
    QCOMPARE(m_bar->menuButton()->maximumSize(), QSize(H - 2, H - 2));
    // A quarter of the bar holds one button and its combo box. With a bar of 1141 x 49 the quarter
    // is 285, which leaves 285 - 49 - 4 = 232 for the box.
    QCOMPARE(m_bar->kursCombo()->maximumSize(), QSize(quarter - H - 4, H - 2));
    QCOMPARE(m_bar->kursButton()->getOrientation(), int(OrientationButton::Horizontal));

    // In the desk scene the bar's proxy takes the size the redraw gives it.
    SteuerleisteUI* bar = m_bar.release();
    QGraphicsProxyWidget* proxy = m_scene->addWidget(bar);
    model.setSceneRect(QRectF(0, 0, 1920, 1080));
    bar->redraw();
    const QRectF larger = model.getSteuerleisteRect();
    QCOMPARE(proxy->size().toSize(), QSize(int(larger.width()), int(larger.height())));
}

void TestSteuerleisteUI::workedExamplesAt96Dpi_data()
{
    QTest::addColumn<QSize>("scene");
    QTest::addColumn<QSize>("bar");
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QSize>("combo");
    QTest::addColumn<int>("dropDown");
    QTest::addColumn<int>("scrollBar");
    QTest::addColumn<bool>("upright");
    // The button is 49 - 2 = 47 high and the icon 0.8 of it, 37.6 cut to 37. The drop-down is 2
    // less than the button's width, the scroll bar exactly as wide.
    QTest::newRow("1200 x 600, wide") << QSize(1200, 600) << QSize(1141, 49) << QSize(47, 47) << QSize(37, 37)
                                      << QSize(232, 47) << 45 << 47 << false;
    // A quarter of 760 is 190, too little for square buttons: they shrink to a width of 36, stand
    // upright, and leave 190 - 36 - 6 = 148 for the combo box.
    QTest::newRow("800 x 600, narrow") << QSize(800, 600) << QSize(760, 49) << QSize(36, 47) << QSize(28, 37)
                                       << QSize(148, 47) << 34 << 36 << true;
}

void TestSteuerleisteUI::workedExamplesAt96Dpi()
{
    QFETCH(QSize, scene);
    QFETCH(QSize, bar);
    QFETCH(QSize, button);
    QFETCH(QSize, icon);
    QFETCH(QSize, combo);
    QFETCH(int, dropDown);
    QFETCH(int, scrollBar);
    QFETCH(bool, upright);
    // Pinned so that the expected pixels do not depend on the screen the test runs on.
    MyModel::setCachedDpi(96);
    m_data->model().setSceneRect(QRectF(QPointF(0, 0), QSizeF(scene)));
    // A size that added up, or a mirroring that was toggled instead of set, would show in the
    // second pass.
    for (int pass = 0; pass < 2; ++pass) {
        // A second pass leaves everything as the first one made it.
        m_bar->redraw();
        QCOMPARE(m_bar->size(), bar);
        for (QWidget* each : std::initializer_list<QWidget*>{m_bar->menuButton(), m_bar->saveButton(),
                                                              m_bar->kursButton(), m_bar->roomButton(),
                                                              m_bar->appButton()}) {
            // Equal minimum and maximum sizes fix the button, so no layout can stretch or squeeze
            // it.
            QCOMPARE(each->minimumSize(), button);
            QCOMPARE(each->maximumSize(), button);
        }
        QCOMPARE(m_bar->menuButton()->iconSize(), icon);
        QCOMPARE(m_bar->saveButton()->iconSize(), icon);
        for (OrientationButton* each : {m_bar->kursButton(), m_bar->roomButton(), m_bar->appButton()}) {
            QCOMPARE(each->getOrientation(),
                     int(upright ? OrientationButton::Vertical : OrientationButton::Horizontal));
            QCOMPARE(each->isMirrored(), upright);
        }
        for (SteuerQComboBox* each :
             {m_bar->displayCombo(), m_bar->kursCombo(), m_bar->roomCombo(), m_bar->appCombo()}) {
            QCOMPARE(each->maximumSize(), combo);
            QCOMPARE(each->minimumSize(), combo);
            QCOMPARE(each->getScrollBarWidth(), scrollBar);
            // The style sheet's height is 2 less than the box's own 47.
            QVERIFY(each->styleSheet().contains(QStringLiteral("min-height: 45px; max-height: 45px")));
            QVERIFY(each->styleSheet().contains(QStringLiteral("QComboBox::drop-down {width: %1px").arg(dropDown)));
        }
    }
}

void TestSteuerleisteUI::redrawHandsTheCombosStoreAndScrollBar()
{
    // Built with the bar, the combo boxes take its default width; the store comes with the redraw.
    QCOMPARE(m_bar->kursCombo()->getScrollBarWidth(), 30);
    QVERIFY(!m_bar->kursCombo()->model);
    m_data->model().setSceneRect(QRectF(0, 0, 1200, 600));
    m_bar->redraw();
    QCOMPARE(m_bar->kursCombo()->model, &m_data->model());
    // The fonts only ever shrink to fit the reference texts.
    const QFont base = MyModel::getStandardFont(m_scene.get());
    QVERIFY(m_bar->kursCombo()->font().pixelSize() <= base.pixelSize());
    // For a box 232 wide the limit is 0.875 * 232 + 16 = 219 pixels for the sixteen zeros.
    QVERIFY(QFontMetrics(m_bar->kursCombo()->font()).horizontalAdvance(QStringLiteral("0000000000000000")) <=
            0.875 * m_bar->kursCombo()->maximumWidth() + 16);
}

TAFEL_TEST_MAIN(TestSteuerleisteUI)
#include "tst_steuerleisteui.moc"
