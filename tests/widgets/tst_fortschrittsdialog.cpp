/*
 * Checks the program's progress dialog: how it is built and styled, how it is cancelled, and how
 * it keeps input from other windows while it is shown. Each test gets a new program folder, model
 * and main window from init(), and builds its own dialog on the stack with a child object of that
 * window as the measure for sizes. The dialog runs no event loop of its own here; waiting input is
 * handled inside setValue(), so several tests post a click and then step the value to have it
 * delivered. LongRunGuard is expected to be on exactly while the dialog is visible in the tests
 * that look at it.
 */
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "widgets/FortschrittsDialog.h"

#include "widgets/LongRunGuard.h"

#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

using tafeltest::postClick;

// The moc include at the end of the file is needed because this Q_OBJECT class is declared in a
// source file, not in a header.
class TestFortschrittsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Sides above 100 mm give the 10 mm row; at 114 dpi that is 45 px.
        MyModel::setCachedDpi(114);
        // 10 mm x 114 / 25.4 = 44.9, rounded to 45. The window's sides are about 312 and 267 mm,
        // well over the 100 mm limit.
        m_folder.reset(new tafeltest::ProgramFolder);
        m_model.reset(new MyModel(nullptr, nullptr));
        m_window.reset(new QMainWindow);
        m_window->resize(1400, 1200);
        // Owned by the window, whose size decides the row height. The pointer dangles after
        // cleanup() until the next init() sets it again.
        m_sizeReference = new QObject(m_window.data());
        QCOMPARE(MyModel::getWidgetHeight(m_sizeReference), 45);
    }
    void cleanup()
    {
        // Reverse order of init(): the window with the size reference goes first, then the model,
        // then the folder.
        m_window.reset();
        m_model.reset();
        m_folder.reset();
    }
    // The dpi is static in MyModel and outlives the fixtures, so the value forced by init() is
    // taken back once at the end.
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void builtAsAWindowModalDialogWithoutParent();
    void styledInTheProgramsColoursAndRowHeight();
    void cancelIsReported();
    void cancelAnswersFromTheMomentItShows_data();
    void cancelAnswersFromTheMomentItShows();
    void shownItKeepsOtherWindowsFromInput();
    void escapeAndTheWindowsCloseDoNotEndTheRun_data();
    void escapeAndTheWindowsCloseDoNotEndTheRun();
    void withoutStore();

private:
    QScopedPointer<tafeltest::ProgramFolder> m_folder;
    QScopedPointer<MyModel> m_model;
    QScopedPointer<QMainWindow> m_window;
    QObject* m_sizeReference = nullptr;
};

void TestFortschrittsDialog::builtAsAWindowModalDialogWithoutParent()
{
    FortschrittsDialog dialog(m_model.data(), m_sizeReference,
                              QStringLiteral("Ein passender Codec wird gesucht..."),
                              QStringLiteral("Abbruch"), 0, 1000);
    // The reference object is used for measuring and does not become the parent, so the dialog's
    // lifetime stays with whoever created it.
    QVERIFY(!dialog.parent());
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QCOMPARE(dialog.value(), 0);
    QCOMPARE(dialog.minimum(), 0);
    QCOMPARE(dialog.maximum(), 1000);
    QCOMPARE(dialog.labelText(), QStringLiteral("Ein passender Codec wird gesucht..."));
    // The cancel button is the dialog's single push button, so a search by type is enough to find
    // it here and in the other tests.
    QCOMPARE(dialog.findChild<QPushButton*>()->text(), QStringLiteral("Abbruch"));
    QCOMPARE(dialog.font().family(), QStringLiteral("DejaVu Sans Condensed"));
    QCOMPARE(dialog.font().pixelSize(), MyModel::getStandardFont(m_sizeReference).pixelSize());

    // Value and text must also hold while the dialog has not been shown yet.
    dialog.setValue(250);
    QCOMPARE(dialog.value(), 250);
    dialog.setLabelText(QStringLiteral("weiter"));
    QCOMPARE(dialog.labelText(), QStringLiteral("weiter"));
}

void TestFortschrittsDialog::styledInTheProgramsColoursAndRowHeight()
{
    FortschrittsDialog dialog(m_model.data(), m_sizeReference, QStringLiteral("Fotos werden zugeordnet"),
                              QStringLiteral("Abbruch"), 0, 10);
    // The sheet's numbers follow from this row height: the button is 45 px high and at least 3 x
    // 45 = 135 px wide.
    QCOMPARE(dialog.getRowHeight(), 45);
    QCOMPARE(
        dialog.styleSheet(),
        QStringLiteral("QDialog {background-color: rgb(253,231,146); color: rgb(90,31,0);border: 1px solid "
                       "rgb(90,31,0); }QPushButton { border: 1px solid rgb(90,31,0);border-radius: "
                       "3px;padding: 0px; min-height: 45px;max-height: 45px;min-width: 135px;margin: "
                       "0px;background-color: rgb(90,31,0); color: rgb(253,231,146);}QProgressBar { border: "
                       "2px solid rgb(90,31,0);border-radius: 3px;color: rgb(209,87,13);background-color: "
                       "rgb(253,231,146);text-align: center;}QProgressBar::chunk { background-color: "
                       "rgb(90,31,0);width: 5px;height: 30px;}QLabel {color: rgb(90,31,0);}"));

    dialog.show();
    // Sizes and palette are read after exposure, when the style sheet has been applied and the
    // layout has run.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* cancel = dialog.findChild<QPushButton*>();
    // The sheet's heights and widths are those of the content, inside the 1 px border line.
    QCOMPARE(cancel->height(), 45 + 2);
    QVERIFY(cancel->width() >= 135 + 2);
    QCOMPARE(dialog.findChild<QLabel*>()->palette().color(QPalette::WindowText), m_model->color2);
}

void TestFortschrittsDialog::cancelIsReported()
{
    FortschrittsDialog dialog(m_model.data(), m_sizeReference, QStringLiteral("Import"),
                              QStringLiteral("Abbruch"), 0, 100);
    dialog.show();
    dialog.setValue(10);
    // Stepping the value alone must not count as a cancel; this check makes the one after the
    // click meaningful.
    QVERIFY(!dialog.wasCanceled());
    QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(dialog.wasCanceled());
}

void TestFortschrittsDialog::cancelAnswersFromTheMomentItShows_data()
{
    QTest::addColumn<bool>("shownByItsRun");
    QTest::newRow("shown by its run at once") << true;
    QTest::newRow("not yet shown") << false;
}

void TestFortschrittsDialog::cancelAnswersFromTheMomentItShows()
{
    QFETCH(bool, shownByItsRun);
    // The import shows its dialog at once, within the minimum duration of one second.
    FortschrittsDialog dialog(m_model.data(), m_sizeReference, QStringLiteral("Import"),
                              QStringLiteral("Abbruch"), 0, 100);
    // With a minimum duration of one second the dialog would not come up by itself this early, so
    // the explicit show() is what separates the two rows.
    dialog.setMinimumDuration(1000);
    if (shownByItsRun)
        dialog.show();
    dialog.setValue(1);
    // Posted, not sent: the click waits in the queue, as a user's click does during a long step,
    // until setValue(2) lets it through. Shown, wasCanceled() is then true; not shown, the click
    // is still waiting and it stays false.
    postClick(dialog.findChild<QPushButton*>());
    dialog.setValue(2);
    QCOMPARE(dialog.wasCanceled(), shownByItsRun);
    // A dialog not yet shown lets nothing through, so nothing of the program runs in between.
    QCoreApplication::removePostedEvents(dialog.findChild<QPushButton*>());
}

void TestFortschrittsDialog::shownItKeepsOtherWindowsFromInput()
{
    auto* other = new QPushButton(QStringLiteral("Speichern"), m_window.data());
    m_window->show();
    // Connected before the dialog appears, so it counts any click on the button from then on.
    QSignalSpy clicked(other, &QPushButton::clicked);
    FortschrittsDialog dialog(m_model.data(), m_sizeReference, QStringLiteral("Import"),
                              QStringLiteral("Abbruch"), 0, 100);
    QVERIFY(!LongRunGuard::isRunning());
    dialog.show();
    QVERIFY(LongRunGuard::isRunning());
    // The click waits in the queue until setValue() handles events; there it has to be dropped,
    // not merely put off.
    postClick(other);
    dialog.setValue(10);
    QCOMPARE(clicked.count(), 0);
    dialog.hide();
    QVERIFY(!LongRunGuard::isRunning());
    // After hide() the same button works again. A count of 1 and not 2 also shows that the earlier
    // click was not kept and delivered late.
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

void TestFortschrittsDialog::escapeAndTheWindowsCloseDoNotEndTheRun_data()
{
    QTest::addColumn<bool>("cancellable");
    QTest::addColumn<bool>("escape");
    QTest::newRow("key change, Escape") << false << true;
    QTest::newRow("key change, window closed") << false << false;
    QTest::newRow("import, Escape") << true << true;
    QTest::newRow("import, window closed") << true << false;
}

void TestFortschrittsDialog::escapeAndTheWindowsCloseDoNotEndTheRun()
{
    QFETCH(bool, cancellable);
    QFETCH(bool, escape);
    // The key change's dialog has no cancel button: it stays until the run ends. One that has one
    // is cancelled as by its button, and its run stops.
    FortschrittsDialog dialog(m_model.data(), m_sizeReference,
                              QStringLiteral("Unterbrechen Sie diesen Vorgang keinesfalls!"),
                              cancellable ? QStringLiteral("Abbruch") : QString(), 0, 10);
    // A null cancel text leaves the button out, and this alone decides in all four rows whether
    // the run can be ended.
    QCOMPARE(dialog.findChild<QPushButton*>() != nullptr, cancellable);
    dialog.show();
    // windowHandle() is null until the native window exists, so the dialog has to be shown before
    // it can be closed that way.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setValue(1);
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        QVERIFY(dialog.windowHandle()->close() == cancellable);
    // The three checks go together: "import, Escape" ends cancelled, hidden and with the guard
    // off; "key change, Escape" ends not cancelled, visible and with the guard still on.
    QCOMPARE(dialog.wasCanceled(), cancellable);
    QCOMPARE(dialog.isVisible(), !cancellable);
    QCOMPARE(LongRunGuard::isRunning(), !cancellable);
    if (!cancellable) {
        // The refused close must leave a working dialog: the run goes on stepping and the value
        // still arrives.
        dialog.setValue(2);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.value(), 2);
    }
}

void TestFortschrittsDialog::withoutStore()
{
    // As the message box: without a store there are no colours, the size and font still hold.
    FortschrittsDialog dialog(nullptr, m_sizeReference, QStringLiteral("Import"), QStringLiteral("Abbruch"),
                              0, 100);
    QCOMPARE(dialog.getRowHeight(), 45);
    QCOMPARE(dialog.font().pixelSize(), MyModel::getStandardFont(m_sizeReference).pixelSize());
    QCOMPARE(dialog.styleSheet(), QString());
    // Styling again must also cope with the missing model. Showing, stepping and cancelling then
    // work as they do with one.
    dialog.styleThis();
    dialog.show();
    dialog.setValue(10);
    QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(dialog.wasCanceled());
}

TAFEL_TEST_MAIN(TestFortschrittsDialog)
#include "tst_fortschrittsdialog.moc"
