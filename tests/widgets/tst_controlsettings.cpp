/*
 * Builds seven input controls by name and checks settings they have in common: centred text, no
 * word prediction on the on-screen keyboard, and German date and time formats under an English
 * system locale. The data rows carry the class name as text, build() turns it into a control, and
 * Built hands that control over together with the parts the checks look at.
 */
#include "support/TestSupport.h"

#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyDateTimeEdit.h"
#include "widgets/MyDoubleSpinBox.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"
#include "widgets/MyTimeEdit.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <memory>

namespace {
// Owns the control. The two plain pointers lead to the control or parts of it and are valid only
// as long as the Built lives.
struct Built
{
    std::unique_ptr<QWidget> control;
    QLineEdit* line = nullptr;
    QWidget* takesKeys = nullptr; // what the on-screen keyboard asks for its hints
};

// A template, because getLineEdit() is called on each concrete class and QWidget has no such
// method. Without a second argument the control itself takes the keys.
template <typename Control> Built built(Control* control, QWidget* takesKeys = nullptr)
{
    Built result;
    // Takes ownership of the raw pointer; callers pass a fresh object without a parent.
    result.control.reset(control);
    result.line = control->getLineEdit();
    result.takesKeys = takesKeys ? takesKeys : control;
    return result;
}

Built build(const QString& kind)
{
    if (kind == QLatin1String("MySpinBox"))
        return built(new MySpinBox);
    if (kind == QLatin1String("MyDoubleSpinBox"))
        return built(new MyDoubleSpinBox);
    if (kind == QLatin1String("MyTimeEdit"))
        return built(new MyTimeEdit(QTime(8, 15)));
    if (kind == QLatin1String("MyDateTimeEdit"))
        return built(new MyDateTimeEdit(QDateTime(QDate(2015, 12, 24), QTime(8, 15))));
    if (kind == QLatin1String("MyDateEdit"))
        return built(new MyDateEdit(QDate(2015, 12, 24)));
    if (kind == QLatin1String("MyComboBox"))
        return built(new MyComboBox);
    // A name that matched nothing above also ends here, so a misspelt row would quietly test this
    // control. Its keys go to the spin box inside, which is asked for the hints in its place.
    auto* extended = new MyExtendedSpinBox;
    return built(extended, extended->getSpinBox());
}
} // namespace

class TestControlSettings : public QObject
{
    Q_OBJECT

private slots:
    void everyControlCentresAndPredictsNothing_data();
    void everyControlCentresAndPredictsNothing();
    void dateTimeLineGetsItsHintBackOnEveryCall();
    void datesAreGermanOnAnEnglishSystem_data();
    void datesAreGermanOnAnEnglishSystem();
};

void TestControlSettings::everyControlCentresAndPredictsNothing_data()
{
    QTest::addColumn<QString>("kind");
    // The hint the toolkit's own control sets, which must stay.
    QTest::addColumn<int>("ownHint");
    QTest::newRow("MySpinBox") << "MySpinBox" << int(Qt::ImhDigitsOnly);
    QTest::newRow("MyDoubleSpinBox") << "MyDoubleSpinBox" << int(Qt::ImhFormattedNumbersOnly);
    QTest::newRow("MyTimeEdit") << "MyTimeEdit" << int(Qt::ImhPreferNumbers);
    QTest::newRow("MyDateTimeEdit") << "MyDateTimeEdit" << int(Qt::ImhPreferNumbers);
    QTest::newRow("MyDateEdit") << "MyDateEdit" << int(Qt::ImhPreferNumbers);
    // No hint to keep: with 0 the last comparison of the test reads 0 == 0 and holds for whatever
    // is set.
    QTest::newRow("MyComboBox") << "MyComboBox" << 0;
    QTest::newRow("MyExtendedSpinBox") << "MyExtendedSpinBox" << int(Qt::ImhDigitsOnly);
}

void TestControlSettings::everyControlCentresAndPredictsNothing()
{
    QFETCH(QString, kind);
    QFETCH(int, ownHint);
    const Built built = build(kind);
    QVERIFY(built.line);
    QCOMPARE(built.line->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);

    // Asks the way an input method does, so the answer counts as the keyboard would see it, not
    // just as a property was set.
    const int hints = built.takesKeys->inputMethodQuery(Qt::ImHints).toInt();
    QVERIFY2(hints & Qt::ImhNoPredictiveText, qPrintable(QString::number(hints, 16)));
    // Masking leaves other hints free but requires each bit of ownHint, so switching prediction
    // off must add to the toolkit's hint and not replace it.
    QCOMPARE(hints & ownHint, ownHint);
}

void TestControlSettings::dateTimeLineGetsItsHintBackOnEveryCall()
{
    MyDateTimeEdit edit(QDateTime(QDate(2015, 12, 24), QTime(8, 15)));
    // Wipes all hints on the line edit. The next getLineEdit() call has to put the hint back, so
    // callers should fetch the line anew and not keep the pointer.
    edit.getLineEdit()->setInputMethodHints(Qt::ImhNone);
    QVERIFY(edit.getLineEdit()->inputMethodHints() & Qt::ImhNoPredictiveText);
}

void TestControlSettings::datesAreGermanOnAnEnglishSystem_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    // The English forms would be "8:15 AM" and "12/24/15 8:15 AM".
    QTest::newRow("MyTimeEdit") << "MyTimeEdit"
                                << "08:15";
    QTest::newRow("MyDateTimeEdit") << "MyDateTimeEdit"
                                    << "24.12.15 08:15";
    // This control shows the year with four digits, while the combined date and time above uses
    // two.
    QTest::newRow("MyDateEdit") << "MyDateEdit"
                                << "24.12.2015";
}

void TestControlSettings::datesAreGermanOnAnEnglishSystem()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // Must stand before build(), since the controls may pick up the system locale when they are
    // constructed. It stays in force until the test ends.
    const tafeltest::EnglishSystemLocale english;
    const Built built = build(kind);
    QCOMPARE(built.line->text(), text);
    QCOMPARE(built.control->locale(), QLocale(QLocale::German, QLocale::Germany));
    // The cast gives null for the time and the date-time control, so only the MyDateEdit row
    // checks a calendar.
    if (auto* date = qobject_cast<MyDateEdit*>(built.control.get())) {
        // The calendar's month and day names.
        QCOMPARE(date->calendarWidget()->locale(), QLocale(QLocale::German, QLocale::Germany));
    }
}

TAFEL_TEST_MAIN(TestControlSettings)
#include "tst_controlsettings.moc"
