/*
 * Drives the photo import through a started main window and checks its menu entry, its refusals,
 * and what a complete, disturbed or cancelled run leaves behind. The tests that reach the folder
 * choice prepare its answer in a FileDialogRecorder, then start the import by importFotos() or the
 * menu action. Results are read from the recorded box titles and from the import window found
 * among the top-level widgets. Two tests act in the middle of the matching, through the static
 * value hook of FortschrittsDialog.
 */
#include "support/FotoFolder.h"
#include "support/MainWindowFixture.h"

#include "app/SteuerleisteUI.h"
#include "framework/app/AbstractApp.h"
#include "import/FotoImportFenster.h"
#include "import/FotoImportModel.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/OrientationButton.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace tafeltest;

namespace {

// Hidden windows are found as well, so a null result means that no import window exists at all,
// not just that none is shown.
FotoImportFenster* openFotoWindow()
{
    for (QWidget* each : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FotoImportFenster*>(each))
            return window;
    return nullptr;
}

} // namespace

class TestMainWindowFotoimport : public QObject
{
    Q_OBJECT

private slots:
    void menuItemStandsBeforeTheRoomFile();
    void refusedOnTemporaryData();
    void emptyFolderSaysSo();
    void completeRunShowsTheWindowNonModal();
    // QtTest calls this by its _data suffix to fill the rows, then runs matchingRunsAlone() once
    // for each row.
    void matchingRunsAlone_data();
    void matchingRunsAlone();
    void cancelAnswersFromTheMomentItShows();
};

void TestMainWindowFotoimport::menuItemStandsBeforeTheRoomFile()
{
    StartedWindow w;
    QVERIFY(w.start());
    QMenu* import = w.window->menus().at(1);
    QStringList texts;
    for (const QAction* each : import->actions())
        texts.append(each->text());
    // Needed before the comparison below: a missing entry has index -1, and -1 + 1 = 0 would match
    // a room file entry standing first.
    QVERIFY(texts.contains(QStringLiteral("&Fotos importieren")));
    QCOMPARE(texts.indexOf(QStringLiteral("&Fotos importieren")) + 1, texts.indexOf(QStringLiteral("&Raumdatei importieren")));
}

void TestMainWindowFotoimport::refusedOnTemporaryData()
{
    StartedWindow w;
    QVERIFY(w.start());
    w.window->mainModel()->setTemporary(true);
    w.window->importFotos();
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Temporäre Datei!")});
    QVERIFY(!openFotoWindow());
    w.window->mainModel()->setTemporary(false);
}

void TestMainWindowFotoimport::emptyFolderSaysSo()
{
    StartedWindow w;
    QVERIFY(w.start());
    QTemporaryDir empty;
    FileDialogRecorder chooser({empty.path() + QLatin1Char('/')});
    w.window->importFotos();
    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.last().title, QStringLiteral("Foto-Ordner importieren"));
    QCOMPARE(chooser.last().startFolder, w.window->mainModel()->getDataPath(false));
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Leer")});
}

void TestMainWindowFotoimport::completeRunShowsTheWindowNonModal()
{
    StartedWindow w;
    QVERIFY(w.start());
    FotoFolder folder;
    folder.addPhoto(QStringLiteral("Amelie_Brandauer.jpg"));
    folder.addPhoto(QStringLiteral("Ben Achterberg.png"));
    FileDialogRecorder chooser({folder.path()});
    w.window->importFotos();
    // The whole list is compared, so a complete run must bring up this one box and no other.
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Einstellung für die Namenserkennung")});
    QPointer<FotoImportFenster> fenster = openFotoWindow();
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    QVERIFY(!fenster->isModal());
    QVERIFY(fenster->windowState() & Qt::WindowMaximized);
    QCOMPARE(fenster->fotoModel()->rowCount(), 2);

    // Every import run builds the current App anew, so that the desk shows the new photos.
    QPointer<AbstractApp> before = w.window->currentAppObject();
    QVERIFY(before);
    emit fenster->updateData();
    // A QPointer turns null when its App is deleted, so a new App that happens to get the old
    // address still counts as different.
    QVERIFY(w.window->currentAppObject() != before.data());

    QPointer<FotoImportModel> model = fenster->fotoModel();
    fenster->close();
    // Deletion on close is deferred; without this step both pointers below could still be set.
    deferredDeletes();
    QVERIFY(fenster.isNull());
    QVERIFY(model.isNull());
}

void TestMainWindowFotoimport::matchingRunsAlone_data()
{
    // The texts are keys for the branches in the hook; whatever is neither "menu button" nor
    // "second import" is handled as the close.
    QTest::addColumn<QString>("during");
    QTest::newRow("a click on the menu button") << "menu button";
    QTest::newRow("a second import from the menu") << "second import";
    QTest::newRow("the main window closed") << "close";
}

void TestMainWindowFotoimport::matchingRunsAlone()
{
    QFETCH(QString, during);
    StartedWindow w;
    QVERIFY(w.start());
    w.window->show();
    FotoFolder folder;
    folder.addPhoto(QStringLiteral("Amelie_Brandauer.jpg"));
    folder.addPhoto(QStringLiteral("Ben Achterberg.png"));
    folder.addPhoto(QStringLiteral("Carla Czerny.png"));
    // Two answers for one expected import: a second run that got through would find a folder too
    // and show up in chooser.count().
    FileDialogRecorder chooser({folder.path(), folder.path()});
    QAction* importAction = nullptr;
    for (QAction* each : w.window->menus().at(1)->actions())
        if (each->text() == QLatin1String("&Fotos importieren"))
            importAction = each;
    QVERIFY(importAction);

    // The matching of the second picture: its dialog shows, and the teacher goes on elsewhere.
    bool acted = false;
    bool visibleInTheRun = false;
    bool closedInTheRun = false;
    FortschrittsDialog::setValueHook([&](FortschrittsDialog* progress, int value) {
        if (value != 2 || acted)
            return;
        // Set before anything is triggered, because the actions and processEvents() below may
        // report a value again and re-enter the hook.
        acted = true;
        progress->show();
        if (during == QLatin1String("menu button")) {
            QTest::mouseClick(w.window->controlBar()->menuButton(), Qt::LeftButton);
        } else if (during == QLatin1String("second import")) {
            importAction->trigger();
        } else {
            // Sent directly, the event is handled before the next line and its answer can be read.
            // It starts out accepted, so only a window that ignores it leaves closedInTheRun
            // false.
            QCloseEvent event;
            QCoreApplication::sendEvent(w.window.get(), &event);
            closedInTheRun = event.isAccepted();
        }
        QCoreApplication::processEvents();
        visibleInTheRun = w.window->isVisible();
    });
    importAction->trigger();
    // The hook is static and holds references to locals of this test, so it must be gone before
    // they are.
    FortschrittsDialog::setValueHook({});
    // Without this, a run that never reported the value 2 would leave nothing disturbed.
    QVERIFY(acted);

    // One import, complete, its window open; nothing else was started and the desk stayed.
    QVERIFY(visibleInTheRun);
    QVERIFY(!closedInTheRun);
    QCOMPARE(chooser.count(), 1);
    QVERIFY(!w.window->settingsDialog());
    QPointer<FotoImportFenster> fenster = openFotoWindow();
    QVERIFY(fenster);
    QCOMPARE(fenster->fotoModel()->rowCount(), 3);
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Einstellung für die Namenserkennung")});
    // A close asked for meanwhile follows the run.
    QCoreApplication::processEvents();
    // Expected true for the first two rows and false for "close": the refused close is put off,
    // not dropped.
    QCOMPARE(w.window->isVisible(), during != QLatin1String("close"));
    fenster->close();
    deferredDeletes();
}

void TestMainWindowFotoimport::cancelAnswersFromTheMomentItShows()
{
    StartedWindow w;
    QVERIFY(w.start());
    FotoFolder folder;
    for (const char* name :
         {"Amelie_Brandauer.jpg", "Ben Achterberg.png", "Carla Czerny.png", "Dora Dietrich.png"})
        folder.addPhoto(QString::fromUtf8(name));
    FileDialogRecorder chooser({folder.path()});
    QList<int> steps;
    FortschrittsDialog::setValueHook([&steps](FortschrittsDialog* progress, int value) {
        steps.append(value);
        if (value != 1)
            return;
        // Shown at once, the teacher presses "Abbruch"; the click waits for the next step.
        progress->show();
        postClick(progress->findChild<QPushButton*>());
    });
    w.window->importFotos();
    FortschrittsDialog::setValueHook({});
    // Stopped at the next step at the latest: no window of a run that was cancelled.
    QVERIFY(!steps.isEmpty());
    // The click is posted at value 1, so 2 is the last value allowed; four photos leave pictures
    // over that a run ignoring the click would go on to.
    QVERIFY(steps.last() <= 2);
    QVERIFY(!openFotoWindow());
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
TAFEL_TEST_MAIN(TestMainWindowFotoimport)
#include "tst_mainwindow_fotoimport.moc"
