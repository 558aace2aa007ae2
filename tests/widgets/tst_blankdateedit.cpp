/*
 * Drives a BlankDateEdit with synthetic focus, mouse and key events and checks when a blank field
 * takes on today's date, when it goes blank again and when a date counts as entered. init() fixes
 * the clock and makes a fresh field for each test or data row, and cleanup() undoes both. The
 * remaining tests cover a field that already has a date and the room its size hints leave for the
 * text.
 */
#include "support/TestSupport.h"

#include "model/Clock.h"
#include "widgets/BlankDateEdit.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionComboBox>

namespace {

// Sends the event straight to the widget and returns once it is handled. The field needs neither a
// visible window nor the real focus, and the test chooses the reason, on which the field's
// behaviour depends.
void focus(QWidget& widget, QEvent::Type type, Qt::FocusReason reason)
{
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(&widget, &event);
}

// A tap on the field's arrow, as a finger opens the calendar.
void openPopup(QDateEdit& edit)
{
    // With a calendar pop-up, QDateEdit is drawn as an editable combo box. The same style option
    // therefore yields the arrow's rectangle in the current style, with no fixed coordinates.
    QStyleOptionComboBox option;
    option.initFrom(&edit);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        edit.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &edit);
    QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, arrow.center());
}

} // namespace

class TestBlankDateEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aBlankFieldStartsFromTodayWhileItHasTheFocus();
    void theCalendarOfABlankFieldOpensAtToday();
    void aTypedDateIsReportedAndKept_data();
    void aTypedDateIsReportedAndKept();
    void aTapIntoABlankFieldLetsTheDayBeTyped();
    void aFieldWithADateKeepsIt();
    void itsSizeHoldsTheWholeDateBesideAWideArrow_data();
    void itsSizeHoldsTheWholeDateBesideAWideArrow();

private:
    std::unique_ptr<BlankDateEdit> m_edit;
};

void TestBlankDateEdit::init()
{
    // The clock is fixed before the field is made, so "today" is 19.12.2026 from its construction
    // on.
    Clock::setFixed(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    m_edit = std::make_unique<BlankDateEdit>();
    // As the base data panel shows a birthday.
    m_edit->setDisplayFormat(QStringLiteral("dd.MM.yy"));
    // Without this the field has no arrow for openPopup() to hit.
    m_edit->setCalendarPopup(true);
    m_edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_edit->resize(200, 40);
}

void TestBlankDateEdit::cleanup()
{
    // The field goes first, so it never lives under the real clock.
    m_edit.reset();
    Clock::clearFixed();
}

void TestBlankDateEdit::aBlankFieldStartsFromTodayWhileItHasTheFocus()
{
    QVERIFY(m_edit->isBlank());
    QCOMPARE(m_edit->text(), QStringLiteral(" "));
    // Listens from before the focus arrives, so a report of the start date would be counted.
    QSignalSpy changed(m_edit.get(), &QDateEdit::dateChanged);
    focus(*m_edit, QEvent::FocusIn, Qt::MouseFocusReason);
    QCOMPARE(m_edit->date(), QDate(2026, 12, 19));
    QCOMPARE(m_edit->text(), QStringLiteral("19.12.26"));
    // The calendar pop-up borrows the focus: the start date stays.
    focus(*m_edit, QEvent::FocusOut, Qt::PopupFocusReason);
    QCOMPARE(m_edit->date(), QDate(2026, 12, 19));
    // Leaving by Tab ends the visit. Nothing was typed, so the start date is dropped again.
    focus(*m_edit, QEvent::FocusOut, Qt::TabFocusReason);
    QVERIFY(m_edit->isBlank());
    QCOMPARE(m_edit->text(), QStringLiteral(" "));
    // Neither taking on the start date nor dropping it may reach the listeners, who would
    // otherwise take it for an entry.
    QCOMPARE(changed.count(), 0);
}

void TestBlankDateEdit::theCalendarOfABlankFieldOpensAtToday()
{
    // The pop-up and the click position need a field that is shown and laid out.
    m_edit->show();
    focus(*m_edit, QEvent::FocusIn, Qt::MouseFocusReason);
    openPopup(*m_edit);
    QVERIFY(m_edit->calendarWidget()->isVisible());
    QCOMPARE(m_edit->calendarWidget()->yearShown(), 2026);
    QCOMPARE(m_edit->calendarWidget()->monthShown(), 12);
}

void TestBlankDateEdit::aTypedDateIsReportedAndKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // A full section moves on by itself, as in every date field of the toolkit.
    QTest::addColumn<QString>("shown");
    // Six digits without dots fill the sections in turn: 15 is the day, 03 the month, 12 the year,
    // read as 2012.
    QTest::newRow("a pupil's birthday") << "150312" << QDate(2012, 3, 15) << "15.03.12";
    // The hard case: the typed digits equal the start date, so the value ends where it began. The
    // field must still report it and not go blank on leaving.
    QTest::newRow("today's date") << "191226" << QDate(2026, 12, 19) << "19.12.26";
}

void TestBlankDateEdit::aTypedDateIsReportedAndKept()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    QSignalSpy changed(m_edit.get(), &QDateEdit::dateChanged);
    focus(*m_edit, QEvent::FocusIn, Qt::TabFocusReason);
    QTest::keyClicks(m_edit.get(), typed);
    focus(*m_edit, QEvent::FocusOut, Qt::TabFocusReason);
    QCOMPARE(m_edit->date(), date);
    QCOMPARE(m_edit->text(), shown);
    QVERIFY(!changed.isEmpty());
    // Sections fill one after the other, so dates in between may be reported as well; the last
    // report is the one that counts.
    QCOMPARE(changed.last().at(0).toDate(), date);
    // Focused again, the field shows the typed date, not a start date.
    focus(*m_edit, QEvent::FocusIn, Qt::TabFocusReason);
    focus(*m_edit, QEvent::FocusOut, Qt::TabFocusReason);
    QCOMPARE(m_edit->date(), date);
}

void TestBlankDateEdit::aTapIntoABlankFieldLetsTheDayBeTyped()
{
    // Showing the field lays out its inner line edit, whose height and text position the click
    // below relies on.
    m_edit->show();
    QLineEdit* line = m_edit->findChild<QLineEdit*>();
    QVERIFY(line);
    focus(*m_edit, QEvent::FocusIn, Qt::MouseFocusReason);
    // Between the two digits of the day, where typing alone would be refused.
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier,
                      QPoint(line->fontMetrics().horizontalAdvance(QLatin1Char('1')) + 3, line->height() / 2));
    // The click must leave the day as the current section, or the digits would start in the month
    // or year.
    QCOMPARE(m_edit->currentSection(), QDateTimeEdit::DaySection);
    // Only if the first digit replaces the whole day does this give 15.03.2012; inserted between
    // the digits of 19 it would not fit.
    QTest::keyClicks(m_edit.get(), QStringLiteral("150312"));
    focus(*m_edit, QEvent::FocusOut, Qt::TabFocusReason);
    QCOMPARE(m_edit->date(), QDate(2012, 3, 15));
}

void TestBlankDateEdit::aFieldWithADateKeepsIt()
{
    // Set before the spy is made, so this change is not counted below.
    m_edit->setDate(QDate(2012, 3, 15));
    QSignalSpy changed(m_edit.get(), &QDateEdit::dateChanged);
    focus(*m_edit, QEvent::FocusIn, Qt::MouseFocusReason);
    focus(*m_edit, QEvent::FocusOut, Qt::TabFocusReason);
    QCOMPARE(m_edit->date(), QDate(2012, 3, 15));
    QCOMPARE(changed.count(), 0);
}

void TestBlankDateEdit::itsSizeHoldsTheWholeDateBesideAWideArrow_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("toolkit arrow") << QString();
    // As the base data panel widens the arrow to its control height.
    QTest::newRow("wide arrow") << QStringLiteral(
        "QDateEdit {border: 3px solid black; padding: 1px 1px 1px 3px;}"
        "QDateEdit::drop-down {width: 45px;}");
}

void TestBlankDateEdit::itsSizeHoldsTheWholeDateBesideAWideArrow()
{
    QFETCH(QString, sheet);
    m_edit->setStyleSheet(sheet);
    m_edit->setDate(QDate(2012, 3, 15));
    // Both hints are tried, because a layout may squeeze the field down to its minimum.
    for (const QSize& size : {m_edit->sizeHint(), m_edit->minimumSizeHint()}) {
        m_edit->resize(size);
        m_edit->show();
        // Borders, padding and arrow width from the style sheet take their share of the field once
        // it is shown and laid out; measuring earlier could give a wrong text width.
        QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
        const QLineEdit* text = m_edit->findChild<QLineEdit*>();
        QVERIFY(text);
        // The line edit keeps 2 px on either side of its text.
        QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(QStringLiteral("15.03.12")) + 4,
                 qPrintable(QStringLiteral("text area %1 px of %2 px").arg(text->width()).arg(size.width())));
    }
}

TAFEL_TEST_MAIN(TestBlankDateEdit)
#include "tst_blankdateedit.moc"
