/*
 * Checks MyDateEdit from its two constructors to picking a day in its pop-up calendar. openPopup()
 * taps the arrow and tapDay() a cell of Qt's inner table, so the tests take the way of a finger
 * and not that of a setter. The pop-up has to be open before tapDay() is called, since it works on
 * the cells laid out in the shown view.
 */
#include "support/TestSupport.h"

#include "widgets/MyCalendarWidget.h"
#include "widgets/MyDateEdit.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTableView>

namespace {

// Opens the pop-up as a finger does: a tap on the field's arrow.
void openPopup(MyDateEdit& edit)
{
    // The arrow's place is asked of the style, so the tap hits it whatever style is in use. A date
    // edit with a calendar pop-up is laid out like a combo box, hence CC_ComboBox.
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

// Taps the cell of a day of the shown month whose number appears only once on the page.
void tapDay(MyCalendarWidget* calendar, int day)
{
    // The page also shows days of the months beside it. March 2026 begins on a Sunday, so with
    // weeks from Monday the six rows hold 23 to 28 February before it and 1 to 5 April after it.
    // Days 16 and 19 stand there once, and the search below may take its first hit.
    QVERIFY(day >= 15 && day <= 22);
    // The name Qt itself gives the table inside a QCalendarWidget.
    auto* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(view);
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString() == QString::number(day)) {
                const QPoint centre = view->visualRect(index).center();
                // Sent to the viewport, because visualRect() gives the cell in the viewport's
                // coordinates.
                QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
                QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
                return;
            }
        }
    // Reached only when no cell carried the number; a hit returns from inside the loop.
    QFAIL("day not shown");
}

} // namespace

class TestMyDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void bothConstructorsBuildTheSameField_data();
    void bothConstructorsBuildTheSameField();
    void popupShowsTheCalendar();
    void pickingADateAlwaysReportsIt_data();
    void pickingADateAlwaysReportsIt();
    void calendarWidthIsFixedWhenTheFieldPaints();
};

void TestMyDateEdit::bothConstructorsBuildTheSameField_data()
{
    QTest::addColumn<bool>("withDate");
    QTest::newRow("with a date") << true;
    QTest::newRow("parent only") << false;
}

void TestMyDateEdit::bothConstructorsBuildTheSameField()
{
    QFETCH(bool, withDate);
    QWidget parent;
    // Not deleted here: both constructors must hand the field to its parent, which deletes it at
    // the end of the test.
    MyDateEdit* edit = withDate ? new MyDateEdit(QDate(2015, 12, 24), &parent) : new MyDateEdit(&parent);
    QCOMPARE(edit->parentWidget(), &parent);
    QCOMPARE(edit->displayFormat(), QStringLiteral("dd.MM.yyyy"));
    // Without a date the field shows QDateEdit's own default, 1 January 2000.
    QCOMPARE(edit->getLineEdit()->text(),
             withDate ? QStringLiteral("24.12.2015") : QStringLiteral("01.01.2000"));
    QCOMPARE(edit->getLineEdit()->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(edit->getLineEdit()->inputMethodHints() & Qt::ImhNoPredictiveText);
    QVERIFY(edit->calendarPopup());

    MyCalendarWidget* calendar = edit->getCalendar();
    QCOMPARE(edit->calendarWidget(), calendar);
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    QCOMPARE(calendar->selectionMode(), QCalendarWidget::SingleSelection);
    QVERIFY(calendar->isGridVisible());
    QVERIFY(calendar->isNavigationBarVisible());
    QVERIFY(!calendar->isDateEditEnabled());
    QVERIFY(!calendar->isVisible());
    // The calendar dies with the field.
    QObject* ancestor = calendar->parent();
    // Climbs the parents instead of asking for the direct one, as Qt may put a pop-up container
    // between. Without the field in the chain the loop ends at null and the comparison fails.
    while (ancestor && ancestor != edit)
        ancestor = ancestor->parent();
    QCOMPARE(ancestor, edit);

    parent.show();
    // Showing a parent shows its child widgets as well; the calendar must not come up with them.
    QVERIFY(!calendar->isVisible());
}

void TestMyDateEdit::popupShowsTheCalendar()
{
    MyDateEdit edit(QDate(2026, 3, 16));
    edit.resize(200, 40);
    edit.show();
    openPopup(edit);
    // The calendar has to be in a window of its own, not laid into the field.
    QVERIFY(edit.getCalendar()->window() != &edit);
    QVERIFY(edit.getCalendar()->window()->isVisible());
    QVERIFY(edit.getCalendar()->isVisible());
    // Guards against a pop-up that opens but is squeezed to almost nothing.
    QVERIFY(edit.getCalendar()->width() > 50);
    QCOMPARE(edit.getCalendar()->monthShown(), 3);
}

void TestMyDateEdit::pickingADateAlwaysReportsIt_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("day");
    // The day tapped is the one already set. A plain change of date would have nothing to report
    // here, yet both signals are demanded.
    QTest::newRow("the date shown") << QDate(2026, 3, 16) << 16;
    QTest::newRow("another date") << QDate(2026, 3, 16) << 19;
}

void TestMyDateEdit::pickingADateAlwaysReportsIt()
{
    QFETCH(QDate, shown);
    QFETCH(int, day);
    MyDateEdit edit(shown);
    edit.resize(200, 40);
    edit.show();
    openPopup(edit);
    QVERIFY(edit.getCalendar()->isVisible());

    // The spies start after the pop-up is open, so they count only what the tap causes.
    QSignalSpy changed(&edit, &QDateEdit::dateChanged);
    QSignalSpy finished(&edit, &QDateEdit::editingFinished);
    tapDay(edit.getCalendar(), day);

    const QDate picked(2026, 3, day);
    QCOMPARE(edit.date(), picked);
    // The number of reports is left open; what counts is that there is one and that the last
    // carries the picked date.
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toDate(), picked);
    // Exactly one, so that whoever saves on this signal does so once for each pick.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!edit.getCalendar()->isVisible());
}

// setCalendarSize() leaves the calendar's limits as they are; the painting of the field applies
// them.
void TestMyDateEdit::calendarWidthIsFixedWhenTheFieldPaints()
{
    MyDateEdit edit(QDate(2026, 3, 16));
    const int before = edit.getCalendar()->maximumWidth();
    edit.setCalendarSize(380, 380);
    QCOMPARE(edit.getCalendar()->maximumWidth(), before);
    // Renders the widget at once into a pixmap, which runs its paint event without a shown window
    // or a turn of the loop.
    edit.grab();
    QCOMPARE(edit.getCalendar()->minimumWidth(), 380);
    QCOMPARE(edit.getCalendar()->maximumWidth(), 380);
}

TAFEL_TEST_MAIN(TestMyDateEdit)
#include "tst_mydateedit.moc"
