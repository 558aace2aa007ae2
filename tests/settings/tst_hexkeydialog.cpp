/*
 * Works the dialog for the 16-digit hexadecimal key as a user does, with simulated keys and clicks
 * on child widgets found by object name, and compares the field's text with the number read from
 * it. One model and one main window are built before the first test and shared by the rest, so a
 * test that resizes the window has to put its size back. The tests build the dialog directly,
 * except for two that go through askKey: endings runs it modally and acts from a timer, and the
 * seam test gets prepared answers.
 */
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "settings/HexKeyDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Kept outside the class because a Qt message handler is a plain function, which can capture
// nothing.
QStringList loggedMessages;

// While installed, it takes the place of the previous handler: messages are collected here and not
// passed on.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    loggedMessages.append(message);
}

} // namespace

class TestHexKeyDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test recognises these two by name and runs them once around the whole class, not around
    // each test or row.
    void initTestCase();
    void cleanupTestCase();

    void opensWithZerosAndTheFirstDigitSelected();
    void typedDigits_data();
    void typedDigits();
    void editsThatWouldBreakTheKeyAreRefused_data();
    void editsThatWouldBreakTheKeyAreRefused();
    void blanksAreIgnored();
    void endings_data();
    void endings();
    void buttonsAreAtLeastThreeControlHeights();
    void resizeFollowsTheMainWindow();
    void seamAnswersWithoutBuildingTheDialog();

private:
    // The lookup depends on the object name set in the dialog; under any other name findChild
    // returns null.
    QLineEdit* field(HexKeyDialog& dialog)
    {
        return dialog.findChild<QLineEdit*>(QStringLiteral("hexLineEdit"));
    }
    QPushButton* button(HexKeyDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }

    std::unique_ptr<tafeltest::ProgramFolder> m_folder;
    std::unique_ptr<QMainWindow> m_window;
    std::unique_ptr<MyModel> m_model;
    // Not owned here: it is a child of m_window and is deleted with it.
    QObject* m_owner = nullptr;
};

void TestHexKeyDialog::initTestCase()
{
    // A fixed DPI for the whole run, so that sizes derived from it do not vary with the screen.
    MyModel::setCachedDpi(96);
    m_folder.reset(new tafeltest::ProgramFolder);
    m_model.reset(new MyModel(nullptr, nullptr));
    m_window.reset(new QMainWindow);
    m_window->resize(1200, 900);
    // The main window passes its desk scene; any child of the window measures it the same way.
    m_owner = new QObject(m_window.get());
}

void TestHexKeyDialog::cleanupTestCase()
{
    // Torn down in the reverse order of set-up. The window takes m_owner with it, which must not
    // be used afterwards.
    m_window.reset();
    m_model.reset();
    m_folder.reset();
    MyModel::setCachedDpi(-1);
}

void TestHexKeyDialog::opensWithZerosAndTheFirstDigitSelected()
{
    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("textLabel"))->text(),
             QStringLiteral("Geben Sie den 16-stelligen Verschlüsselungs-Key ein:"));
    QCOMPARE(button(dialog, "probierenPushButton")->text(), QStringLiteral("Bestätigen"));
    QCOMPARE(button(dialog, "abbrechenPushButton")->text(), QStringLiteral("Abbrechen"));
    QLineEdit* edit = field(dialog);
    QCOMPARE(edit->text(), QStringLiteral("0000000000000000"));
    // The selection marks the digit that the next key press replaces, so typing can start without
    // a click.
    QCOMPARE(edit->selectionStart(), 0);
    QCOMPARE(edit->selectedText(), QStringLiteral("0"));
    QCOMPARE(dialog.getKey(), quint64(0));
}

void TestHexKeyDialog::typedDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("key");

    QTest::newRow("capitals") << "0123456789ABCDEF"
                              << "0123456789ABCDEF" << quint64(0x0123456789ABCDEFull);
    // The field keeps the letters as typed; only the number is the same.
    QTest::newRow("small letters give the same key") << "0123456789abcdef"
                                                     << "0123456789abcdef" << quint64(0x0123456789ABCDEFull);
    // All 64 bits set: the conversion must be unsigned and of full width.
    QTest::newRow("the highest key") << "ffffffffffffffff"
                                     << "ffffffffffffffff" << quint64(~0ull);
    // Digits fill from the left and the zeros behind them stay, so "12" is 0x1200000000000000 and
    // not 0x12.
    QTest::newRow("a few digits replace the leading zeros")
        << "12"
        << "1200000000000000" << quint64(0x1200000000000000ull);
    // After sixteen digits the position stays on the last one, so the 7 overwrites the F instead
    // of being dropped or lengthening the key.
    QTest::newRow("a seventeenth digit replaces the last one")
        << "0123456789ABCDEF7"
        << "0123456789ABCDE7" << quint64(0x0123456789ABCDE7ull);
    // A refused character does not advance the position either: 1, 2 and 3 land in the first three
    // places.
    QTest::newRow("other characters are not taken") << "1g-2 z3"
                                                    << "1230000000000000" << quint64(0x1230000000000000ull);
}

void TestHexKeyDialog::typedDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(quint64, key);

    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    QTest::keyClicks(field(dialog), typed);
    QCOMPARE(field(dialog)->text(), text);
    QCOMPARE(dialog.getKey(), key);
}

void TestHexKeyDialog::editsThatWouldBreakTheKeyAreRefused_data()
{
    QTest::addColumn<int>("stepsRight");
    QTest::addColumn<int>("key");

    QTest::newRow("Backspace on the first digit") << 0 << int(Qt::Key_Backspace);
    QTest::newRow("Backspace in the middle") << 5 << int(Qt::Key_Backspace);
    // Counted from the first digit, 15 steps reach the sixteenth and last.
    QTest::newRow("Backspace on the last digit") << 15 << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << 3 << int(Qt::Key_Delete);
    QTest::newRow("Space") << 3 << int(Qt::Key_Space);
}

void TestHexKeyDialog::editsThatWouldBreakTheKeyAreRefused()
{
    QFETCH(int, stepsRight);
    QFETCH(int, key);

    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    QLineEdit* edit = field(dialog);
    // Neighbouring digits all differ, so a removed, shifted or zeroed digit would show; in a field
    // of zeros it could go unnoticed.
    QTest::keyClicks(edit, QStringLiteral("0123456789ABCDEF"));
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < stepsRight; ++i)
        QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), QStringLiteral("0123456789ABCDEF"));
    QCOMPARE(dialog.getKey(), quint64(0x0123456789ABCDEFull));
}

void TestHexKeyDialog::blanksAreIgnored()
{
    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    // setText goes past the key handling that refuses a space. The text has 19 characters, of
    // which the 16 digits make the key.
    field(dialog)->setText(QStringLiteral("0123 4567 89ab CDEF"));
    QCOMPARE(dialog.getKey(), quint64(0x0123456789ABCDEFull));
}

void TestHexKeyDialog::endings_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("endsTheDialog");
    // Where this is false the answer must be empty, and the key column is not compared.
    QTest::addColumn<bool>("givesKey");
    QTest::addColumn<quint64>("key");

    // A confirmed zero is an answer holding 0, different from the empty answer of a cancelled
    // dialog. Callers must test has_value, not the number.
    QTest::newRow("Bestätigen, unchanged: no encipherment") << ""
                                                            << "Bestätigen" << true << true << quint64(0);
    QTest::newRow("Bestätigen") << "00000000000000ff"
                                << "Bestätigen" << true << true << quint64(0xFF);
    QTest::newRow("Abbrechen") << "00000000000000ff"
                               << "Abbrechen" << true << false << quint64(0);
    QTest::newRow("Escape") << "00000000000000ff"
                            << "Escape" << true << false << quint64(0);
    QTest::newRow("closing the window") << "00000000000000ff"
                                        << "close" << true << false << quint64(0);
    // The dialog must still be open after Return; the timer then rejects it, hence no key.
    QTest::newRow("Return is no confirmation") << "00000000000000ff"
                                               << "Return" << false << false << quint64(0);
}

void TestHexKeyDialog::endings()
{
    QFETCH(QString, typed);
    QFETCH(QString, action);
    QFETCH(bool, endsTheDialog);
    QFETCH(bool, givesKey);
    QFETCH(quint64, key);

    tafeltest::RealDialogs<HexKeyDialog::Seam> real;
    bool seen = false;
    bool openAfterAction = false;
    // Queued before askKey, which blocks until the dialog ends: the timer fires inside the
    // dialog's own event loop. Capturing locals by reference works because they outlive that call.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<HexKeyDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        QTest::keyClicks(field(*dialog), typed);
        if (action == QStringLiteral("Bestätigen"))
            QTest::mouseClick(button(*dialog, "probierenPushButton"), Qt::LeftButton);
        else if (action == QLatin1String("Abbrechen"))
            QTest::mouseClick(button(*dialog, "abbrechenPushButton"), Qt::LeftButton);
        else if (action == QLatin1String("Escape"))
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            dialog->close();
        else
            QTest::keyClick(dialog, Qt::Key_Return);
        // Read before the clean-up below, which would hide the difference between an action that
        // closed the dialog and one that did not.
        openAfterAction = dialog->isVisible();
        // A dialog the action left open must not block the test.
        if (openAfterAction)
            dialog->reject();
    });

    loggedMessages.clear();
    // Recording covers just the askKey call. The previous handler is back before the first check,
    // since a failing check returns at once and would leave the recorder installed.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    const std::optional<quint64> answer = HexKeyDialog::askKey(m_model.get(), nullptr, m_owner);
    qInstallMessageHandler(previous);

    // Without this, a run in which the timer met no dialog could be taken for a cancelled one.
    QVERIFY(seen);
    QCOMPARE(!openAfterAction, endsTheDialog);
    QCOMPARE(answer.has_value(), givesKey);
    if (givesKey)
        QCOMPARE(*answer, key);
    // The key is a secret: nothing of it reaches the log.
    for (const QString& message : qAsConst(loggedMessages))
        QVERIFY2(!message.contains(QLatin1String("ff"), Qt::CaseInsensitive), qPrintable(message));
}

void TestHexKeyDialog::buttonsAreAtLeastThreeControlHeights()
{
    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    const int h = MyModel::getWidgetHeight(m_owner);
    QPushButton* confirm = button(dialog, "probierenPushButton");
    QPushButton* cancel = button(dialog, "abbrechenPushButton");
    // A precondition: the short caption must be narrower than three control heights, or the next
    // check would not show that the lower limit applies.
    QVERIFY(QFontMetrics(confirm->font()).horizontalAdvance(confirm->text()) < 3 * h);
    QCOMPARE(confirm->minimumWidth(), 3 * h);
    QCOMPARE(cancel->minimumWidth(), 3 * h);
    // With autoDefault on, Return could press a button, which the Return row of endings rules out.
    QVERIFY(!confirm->autoDefault());
    QVERIFY(!cancel->autoDefault());

    const QString longText = QStringLiteral("Diesen Schlüssel jetzt wirklich bestätigen");
    confirm->setText(longText);
    // The widths are worked out again here from the new caption. Each button takes the larger of
    // its text width and three heights: with a height of 30, a text of 80 gives 90 and one of 250
    // gives 250.
    dialog.styleThis();
    const int textWidth = QFontMetrics(confirm->font()).horizontalAdvance(longText);
    QVERIFY(textWidth > 3 * h);
    QCOMPARE(confirm->minimumWidth(), textWidth);
    // The long caption widens its own button only.
    QCOMPARE(cancel->minimumWidth(), 3 * h);
}

void TestHexKeyDialog::resizeFollowsTheMainWindow()
{
    HexKeyDialog dialog(m_model.get(), nullptr, m_owner);
    const int before = MyModel::getWidgetHeight(m_owner);
    QLineEdit* edit = field(dialog);
    QVERIFY(edit->styleSheet().contains(QStringLiteral("min-height: %1px").arg(before)));
    QVERIFY(dialog.styleSheet().contains(QStringLiteral("height: %1;").arg(before)));
    QVERIFY(dialog.styleSheet().startsWith(QStringLiteral("HexKeyDialog {background-color: ") +
                                           m_model->colorString1));

    // Only the main window changes here; the dialog has to measure it anew when it is resized
    // itself.
    m_window->resize(800, 300);
    const int after = MyModel::getWidgetHeight(m_owner);
    const QFont font = MyModel::getStandardFont(m_owner);
    // If both heights were equal, the checks below would pass on the old style.
    QVERIFY(after != before);
    // Shown first, because Qt holds back the resize event of a hidden widget until it is shown.
    dialog.show();
    dialog.resize(500, 350);
    QTest::qWait(0);
    QVERIFY(edit->styleSheet().contains(QStringLiteral("min-height: %1px").arg(after)));
    // Equal minimum and maximum pin the field to exactly one control height.
    QVERIFY(edit->styleSheet().contains(QStringLiteral("max-height: %1px").arg(after)));
    QCOMPARE(edit->font().pixelSize(), font.pixelSize());
    QCOMPARE(button(dialog, "abbrechenPushButton")->minimumWidth(), 3 * after);
    // Wide enough for sixteen zeros in the standard font, whatever digits are in the field.
    QCOMPARE(edit->minimumWidth(), QFontMetrics(font).horizontalAdvance(QStringLiteral("0000000000000000")));
    // Back to the size from initTestCase, for the tests that share this window.
    m_window->resize(1200, 900);
}

void TestHexKeyDialog::seamAnswersWithoutBuildingTheDialog()
{
    // The two prepared answers are given out in order: first a key, then a cancelled dialog.
    tafeltest::Recorder<HexKeyDialog::Seam> keys({quint64(0x1234), std::nullopt});
    const int widgets = QApplication::allWidgets().size();
    QCOMPARE(HexKeyDialog::askKey(m_model.get(), nullptr, m_owner), std::optional<quint64>(0x1234));
    QCOMPARE(HexKeyDialog::askKey(m_model.get(), nullptr, m_owner), std::optional<quint64>());
    // Both calls must have reached the recorder.
    QCOMPARE(keys.count(), 2);
    // An unchanged number of widgets shows that no dialog was left behind by either call.
    QCOMPARE(QApplication::allWidgets().size(), widgets);
}

TAFEL_TEST_MAIN(TestHexKeyDialog)
#include "tst_hexkeydialog.moc"
