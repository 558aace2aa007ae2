#include "support/MainWindowFixture.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/SteuerleisteUI.h"
#include "framework/app/AbstractApp.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/OrientationButton.h"

#include "ui_SettingsTabWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cerrno>

using tafeltest::deferredDeletes;

namespace {
// The texts of the backup list, "(Keine Änderung)" first.
QStringList entryTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

// The stamps the entries of the backup list carry, after "(Keine Änderung)".
QStringList entryStamps(const QComboBox* list)
{
    QStringList stamps;
    for (int i = 1; i < list->count(); ++i)
        stamps.append(list->itemData(i, SettingsTabWidget::BackupStampRole).toString());
    return stamps;
}

// An entry's text and the question of "Backup laden" for a set whose data were saved at when.
QString entryText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd.MM.yy, hh:mm:ss"));
}

QString restoreQuestion(const QDateTime& when)
{
    return QStringLiteral("Wenn Sie hier auf 'ja' klicken, werden die aktuellen Daten durch die ersetzt, die "
                          "Sie\n\nam ") +
           when.toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("\num ") +
           when.toString(QStringLiteral("hh:mm:ss")) +
           QStringLiteral(
               "\n\ngesichert haben.\n\nTafelkompass wird danach zunächst geschlossen, Sie müssen es neu "
               "starten - dann mit den gesicherten Daten.\n\nWollen Sie das wirklich?");
}

// The three data files of a started window's data folder.
QStringList dataPaths(const tafeltest::StartedWindow& started)
{
    QStringList paths;
    for (const QString& name : tafeltest::StartFolder::dataFiles())
        paths.append(started.folder.filePath(tafeltest::Daten + name));
    return paths;
}

// When the data folder's files were written last, to the second.
QDateTime newestDataFile(const tafeltest::StartedWindow& started)
{
    QDateTime newest;
    for (const QString& path : dataPaths(started))
        newest = std::max(newest, QFileInfo(path).lastModified());
    return newest.addMSecs(-newest.time().msec());
}
} // namespace

// The main window's side of the settings dialog: opening it from the control bar and the menu, what
// it hides and blocks while it is open, its closing and deletion, and its backup and folder roads.
class TestMainWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void menuButtonOpensOneDialog();
    void menuItemOpensTheDialog();
    void closing_restoresTheWindowAndDeletesLater_data();
    void closing_restoresTheWindowAndDeletesLater();
    void signalsReachTheWindow();
    void backupSetIsRestored();
    void cutBackupSetsAreNotOffered();
    void theListNamesWhenTheDataWereSaved();
    void aSetOfAClockYearsAheadNamesNoLaterSet();
    void theEntryChosenRestoresTheSetOfItsStamp_data();
    void theEntryChosenRestoresTheSetOfItsStamp();
    void restoreWhoseSafetyCopyOfANoteFails_data();
    void restoreWhoseSafetyCopyOfANoteFails();
    void restoreFromTheDialogEndsTheProgram_data();
    void restoreFromTheDialogEndsTheProgram();
    void keyChangeRunsAlone_data();
    void keyChangeRunsAlone();
    void anotherDataFolder_asksBeforeDroppingChanges_data();
    void anotherDataFolder_asksBeforeDroppingChanges();

private:
    tafeltest::ExampleWindow m_example;
    MainWindow* m_window = nullptr;
};

void TestMainWindowSettings::initTestCase()
{
    QVERIFY(m_example.start());
    m_window = m_example.window.get();
}

void TestMainWindowSettings::cleanupTestCase()
{
    m_window = nullptr;
    m_example.reset();
}

void TestMainWindowSettings::init()
{
    m_window->show();
}

void TestMainWindowSettings::cleanup()
{
    if (SettingsTabWidget* dialog = m_window->settingsDialog())
        dialog->close();
    deferredDeletes();
    QVERIFY(!m_window->settingsDialog());
}

void TestMainWindowSettings::menuButtonOpensOneDialog()
{
    SteuerleisteUI* bar = m_window->controlBar();
    QVERIFY(bar->isVisible());
    bar->menuButton()->click();
    QPointer<SettingsTabWidget> dialog = m_window->settingsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->windowState() & Qt::WindowMaximized);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!bar->isVisible());
    QVERIFY(m_window->areClicksBlocked());
    QVERIFY(m_window->currentAppObject()->clicksBlocked());
    // One dialog at a time.
    emit bar->menuButtonClicked();
    QCOMPARE(m_window->settingsDialog(), dialog.data());
    int open = 0;
    for (QWidget* each : QApplication::topLevelWidgets())
        open += qobject_cast<SettingsTabWidget*>(each) ? 1 : 0;
    QCOMPARE(open, 1);
}

void TestMainWindowSettings::menuItemOpensTheDialog()
{
    QAction* item = nullptr;
    for (QMenu* menu : m_window->menus())
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("&Einstellungen"))
                item = action;
    QVERIFY(item);
    item->trigger();
    QVERIFY(m_window->settingsDialog());
}

void TestMainWindowSettings::closing_restoresTheWindowAndDeletesLater_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"title bar", "abbruch1PushButton", "abbruch3PushButton", "ok2PushButton"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestMainWindowSettings::closing_restoresTheWindowAndDeletesLater()
{
    QFETCH(QString, way);
    m_window->showSettings();
    QPointer<SettingsTabWidget> dialog = m_window->settingsDialog();
    QVERIFY(dialog);
    QSignalSpy closing(dialog.data(), &SettingsTabWidget::isAboutToClose);
    QSignalSpy deleting(dialog.data(), &SettingsTabWidget::wantsToBeDeleted);
    if (way == QLatin1String("title bar"))
        dialog->close();
    else
        dialog->findChild<QPushButton*>(way)->click();
    QCOMPARE(closing.count(), 1);
    QCOMPARE(deleting.count(), 1);
    // Gone only once the event loop turns; shown no longer, and the desk works again.
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_window->isVisible());
    QVERIFY(m_window->controlBar()->isVisible());
    QVERIFY(!m_window->areClicksBlocked());
    QVERIFY(!m_window->currentAppObject()->clicksBlocked());
    deferredDeletes();
    QVERIFY(!dialog);
    QVERIFY(!m_window->settingsDialog());
    // A new one can be opened.
    m_window->showSettings();
    QVERIFY(m_window->settingsDialog());
}

void TestMainWindowSettings::signalsReachTheWindow()
{
    m_window->showSettings();
    SettingsTabWidget* dialog = m_window->settingsDialog();
    const QString zoom = m_window->preferences()->getValue(QStringLiteral("Zoom"));
    emit dialog->changeZoom(1.25);
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("1.25"));
    emit dialog->stopAutoSaveTimerSignal();
    QVERIFY(!m_window->autosaveTimer()->isActive());
    emit dialog->startAutoSaveTimerSignal();
    QVERIFY(m_window->autosaveTimer()->isActive());
    m_window->zoomValue(zoom.toDouble());
}

void TestMainWindowSettings::backupSetIsRestored()
{
    tafeltest::StartedWindow started;
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("3")}}));
    // A save makes a backup set; the teacher then changes the data, saves again later and restores
    // the first set.
    QVERIFY(started.window->save());
    QVERIFY(started.change());
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 15, 0)));
    QVERIFY(started.window->save());
    const QByteArray inSet = started.folder.readFile(tafeltest::Prefix + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(!inSet.isEmpty());
    QVERIFY(started.folder.readFile(tafeltest::Daten + QStringLiteral("hauptdaten.xmld")) != inSet);

    started.window->showSettings();
    SettingsTabWidget* dialog = started.window->settingsDialog();
    QComboBox* list = dialog->form()->backupsComboBox;
    QVERIFY(list->count() >= 2);
    // The older set holds the data of the first save.
    list->setCurrentIndex(1);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::Yes);
    QSignalSpy restore(dialog, &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(restore.count(), 1);
    QVERIFY2(started.boxes.titles.contains(QStringLiteral("Backup erfolgreich geladen")),
             qPrintable(started.boxes.titles.join(QLatin1Char('|'))));
    QCOMPARE(restore.at(0).at(0).toString(), started.window->mainModel()->getProgramPath() + tafeltest::Prefix);
    QCOMPARE(started.folder.readFile(tafeltest::Daten + QStringLiteral("hauptdaten.xmld")), inSet);
    deferredDeletes();
}

void TestMainWindowSettings::cutBackupSetsAreNotOffered()
{
    tafeltest::StartedWindow started;
    // A set of an earlier version, which wrote no mark: whole by its rule, it stays on offer.
    started.folder.copyData(tafeltest::Daten, tafeltest::Backups + QStringLiteral("20260301-080000-"));
    for (const char* name : {"1_Basisdaten_Notizen.htm", "2_Basisdaten_Notizen.htm"})
        started.folder.writeFile(tafeltest::Daten + QStringLiteral("texte/") + QLatin1String(name),
                                 "<p>Notiz</p>");
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("5")}}));
    // A save whose set lost a note (the data files are there), one whose set lost its main data
    // file (the notes are there), and one whose set is whole.
    const auto saveFailing = [&](const QString& failing) {
        FileWriter::FaultSeam::set([failing](const FileWriter::StepRequest& request) {
            return request.step == FileWriter::Step::Open && request.path.endsWith(failing) ? ENOSPC : 0;
        });
        const bool saved = started.window->save();
        FileWriter::FaultSeam::set({});
        return saved;
    };
    QVERIFY(started.change());
    QVERIFY(saveFailing(QStringLiteral("093000-.texte/2_Basisdaten_Notizen.htm")));
    QVERIFY(started.change());
    QVERIFY(saveFailing(QStringLiteral("093001-hauptdaten.xmld")));
    QCOMPARE(started.boxes.titles, (QStringList{QStringLiteral("Speichern unvollständig"),
                                                QStringLiteral("Speichern unvollständig")}));
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        QVERIFY(QFileInfo::exists(started.folder.filePath(tafeltest::Prefix + QLatin1String(name))));
    QVERIFY(QFileInfo::exists(started.folder.filePath(
        tafeltest::Backups + QStringLiteral("20260316-093001-.texte/2_Basisdaten_Notizen.htm"))));
    QVERIFY(started.change());
    QVERIFY(started.window->save());

    started.window->showSettings();
    QComboBox* list = started.window->settingsDialog()->form()->backupsComboBox;
    QStringList offered;
    for (int i = 1; i < list->count(); ++i)
        offered.append(list->itemData(i, SettingsTabWidget::BackupStampRole).toString());
    QCOMPARE(list->itemText(0), SettingsTabWidget::KeineAenderung);
    QCOMPARE(offered, (QStringList{QStringLiteral("20260301-080000-"), QStringLiteral("20260316-093002-")}));
    QCOMPARE(list->itemText(1), QStringLiteral("01.03.26, 08:00:00"));
    deferredDeletes();
}

void TestMainWindowSettings::theListNamesWhenTheDataWereSaved()
{
    using tafeltest::Backups;
    tafeltest::StartedWindow started;
    // A set of an earlier version, without a mark, and one of the version before, whose mark says
    // nothing of when: both show their stamps' times.
    for (const QString& stamp : {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-")})
        started.folder.copyData(tafeltest::Daten, Backups + stamp);
    started.folder.writeFile(Backups + QStringLiteral("20260302-080000-vollstaendig.txt"),
                             "Diese Sicherung wurde vollständig geschrieben.\n");
    started.folder.writeFile(Backups + QStringLiteral("sicherungssaetze.txt"), "Seit: 20260302-080000-\n");
    // The data files as the teacher saved them last, on Friday; the room file last of all.
    const QDateTime friday(QDate(2026, 3, 13), QTime(14, 5, 31));
    const QStringList data = dataPaths(started);
    QVERIFY(tafeltest::setModified({data.at(0)}, friday.addSecs(-3600)));
    QVERIFY(tafeltest::setModified({data.at(1)}, friday));
    QVERIFY(tafeltest::setModified({data.at(2)}, friday.addDays(-2)));
    // A note written weeks before, which no save rewrites.
    const QString note = tafeltest::Daten + QStringLiteral("texte/1_Basisdaten_Notizen.htm");
    const QDateTime noteWritten(QDate(2026, 2, 20), QTime(7, 0, 0));
    started.folder.writeFile(note, "<p>Notiz</p>");
    QVERIFY(tafeltest::setModified({started.folder.filePath(note)}, noteWritten));
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("5")}}));
    MainWindow* window = started.window.get();

    // A change saved at 9:30, and another at 10:15: each save's set holds the data of before it.
    QVERIFY(started.change());
    QVERIFY(window->save());
    const QDateTime firstSave = newestDataFile(started);
    QVERIFY(firstSave > friday);
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 15, 0)));
    QVERIFY(started.change());
    started.folder.writeFile(note, "<p>jetzt</p>");
    QVERIFY(window->save());

    window->showSettings();
    SettingsTabWidget* dialog = window->settingsDialog();
    QComboBox* list = dialog->form()->backupsComboBox;
    QCOMPARE(entryTexts(list),
             (QStringList{SettingsTabWidget::KeineAenderung, QStringLiteral("01.03.26, 08:00:00"),
                          QStringLiteral("02.03.26, 08:00:00"), entryText(friday), entryText(firstSave)}));
    QCOMPARE(entryStamps(list),
             (QStringList{QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-"),
                          QStringLiteral("20260316-093000-"), QStringLiteral("20260316-101500-")}));

    // The question names when the data it brings back were saved.
    list->setCurrentIndex(4);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::No);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    QCOMPARE(started.boxes.titles,
             (QStringList{QStringLiteral("Backup einspielen?"), QStringLiteral("Nichts passiert")}));
    QCOMPARE(started.boxes.texts.first(), restoreQuestion(firstSave));

    // Restored, Friday's data keep Friday's time: the set the next save makes of them says so. The
    // note keeps its own, which the notes list shows.
    started.boxes.titles.clear();
    started.boxes.texts.clear();
    list->setCurrentIndex(3);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::Yes);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    QCOMPARE(started.boxes.titles, (QStringList{QStringLiteral("Backup einspielen?"),
                                                QStringLiteral("Backup erfolgreich geladen")}));
    QCOMPARE(started.boxes.texts.first(), restoreQuestion(friday));
    for (const QString& path : data)
        QCOMPARE(QFileInfo(path).lastModified(), friday);
    QCOMPARE(started.folder.readFile(note), QByteArray("<p>Notiz</p>"));
    QCOMPARE(QFileInfo(started.folder.filePath(note)).lastModified(), noteWritten);
    deferredDeletes();
}

void TestMainWindowSettings::aSetOfAClockYearsAheadNamesNoLaterSet()
{
    tafeltest::StartedWindow started;
    const QDateTime friday(QDate(2026, 3, 13), QTime(14, 5, 31));
    QVERIFY(tafeltest::setModified(dataPaths(started), friday));
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("5")}}));
    // Each save writes the data files when the computer's clock says what the program's clock says.
    const auto saveAt = [&started](const QDateTime& moment) {
        Clock::setFixed(moment);
        return started.change() && started.window->save() &&
               tafeltest::setModified(dataPaths(started), moment);
    };
    const QDateTime ahead(QDate(2035, 1, 1), QTime(12, 0, 0));
    const QDateTime mended(QDate(2026, 3, 16), QTime(9, 30, 0));
    QVERIFY(saveAt(ahead));
    QVERIFY(saveAt(mended));
    QVERIFY(saveAt(QDateTime(QDate(2026, 3, 16), QTime(9, 45, 10))));

    started.window->showSettings();
    SettingsTabWidget* dialog = started.window->settingsDialog();
    QComboBox* list = dialog->form()->backupsComboBox;
    // Named in the order written, each after the one before; listed in that order, each under the
    // time its data were saved.
    QCOMPARE(entryStamps(list),
             (QStringList{QStringLiteral("20350101-120000-"), QStringLiteral("20350101-120001-"),
                          QStringLiteral("20350101-120002-")}));
    QCOMPARE(entryTexts(list), (QStringList{SettingsTabWidget::KeineAenderung, entryText(friday),
                                            entryText(ahead), entryText(mended)}));
    list->setCurrentIndex(3);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::No);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    QCOMPARE(started.boxes.texts.first(), restoreQuestion(mended));
    deferredDeletes();
}

void TestMainWindowSettings::theEntryChosenRestoresTheSetOfItsStamp_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("the first of the two") << 1;
    QTest::newRow("the second of the two") << 2;
}

void TestMainWindowSettings::theEntryChosenRestoresTheSetOfItsStamp()
{
    QFETCH(int, entry);
    tafeltest::StartedWindow started;
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("5")}}));
    MainWindow* window = started.window.get();
    // Two saves, after each of which the data files were given the same time (a clock set back):
    // two sets whose data were saved in the same second.
    const QDateTime saved(QDate(2026, 3, 16), QTime(9, 0, 0));
    const QStringList stamps{QStringLiteral("20260316-093000-"), QStringLiteral("20260316-093001-")};
    for (int save = 0; save < 2; ++save) {
        QVERIFY(tafeltest::setModified(dataPaths(started), saved));
        QVERIFY(started.change());
        QVERIFY(window->save());
    }
    const QString mainData = QStringLiteral("hauptdaten.xmld");
    const QByteArray chosen = started.folder.readFile(tafeltest::Backups + stamps.at(entry - 1) + mainData);
    const QByteArray other = started.folder.readFile(tafeltest::Backups + stamps.at(2 - entry) + mainData);
    QVERIFY(!chosen.isEmpty());
    QVERIFY(chosen != other);

    window->showSettings();
    SettingsTabWidget* dialog = window->settingsDialog();
    QComboBox* list = dialog->form()->backupsComboBox;
    QCOMPARE(entryTexts(list),
             (QStringList{SettingsTabWidget::KeineAenderung, entryText(saved), entryText(saved)}));
    QCOMPARE(entryStamps(list), stamps);
    list->setCurrentIndex(entry);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::Yes);
    QSignalSpy restore(dialog, &SettingsTabWidget::loadBackupSignal);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    QCOMPARE(started.boxes.titles, (QStringList{QStringLiteral("Backup einspielen?"),
                                                QStringLiteral("Backup erfolgreich geladen")}));
    QCOMPARE(started.boxes.texts.first(), restoreQuestion(saved));
    QCOMPARE(restore.count(), 1);
    QCOMPARE(restore.at(0).at(0).toString(),
             window->mainModel()->getProgramPath() + tafeltest::Backups + stamps.at(entry - 1));
    QCOMPARE(started.folder.readFile(tafeltest::Daten + mainData), chosen);
    deferredDeletes();
}

void TestMainWindowSettings::restoreWhoseSafetyCopyOfANoteFails_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Nein changes nothing") << tafeltest::No;
    QTest::newRow("Ja restores; the safety set is not offered") << tafeltest::Yes;
}

void TestMainWindowSettings::restoreWhoseSafetyCopyOfANoteFails()
{
    QFETCH(int, answer);
    const QString note = tafeltest::Daten + QStringLiteral("texte/1_Basisdaten_Notizen.htm");
    tafeltest::StartedWindow started;
    started.folder.writeFile(note, "<p>vorher</p>");
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("3")}}));
    MainWindow* window = started.window.get();
    // The set of 09:30 holds the example data and the note as it was; then the data and the note
    // change and are saved at 10:15.
    QVERIFY(window->save());
    QVERIFY(started.change());
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 15, 0)));
    started.folder.writeFile(note, "<p>jetzt</p>");
    QVERIFY(window->save());
    const QString daten = started.folder.filePath(tafeltest::Daten);
    const QString backups = started.folder.filePath(tafeltest::Backups);
    const QMap<QString, QByteArray> dataBefore = tafeltest::filesBelow(daten);
    const QMap<QString, QByteArray> backupsBefore = tafeltest::filesBelow(backups);
    const QStringList offeredBefore = tafeltest::offeredStamps(*window->mainModel());
    QCOMPARE(offeredBefore.size(), 2);

    // The safety set of the restore takes the next second; its copy of the note cannot be written.
    const QString safety = QStringLiteral("20260316-101501-");
    FileWriter::FaultSeam::set([&safety](const FileWriter::StepRequest& request) {
        return request.step == FileWriter::Step::Open && request.path.contains(safety + QStringLiteral(".texte/"))
                   ? ENOSPC
                   : 0;
    });
    window->showSettings();
    SettingsTabWidget* dialog = window->settingsDialog();
    dialog->form()->backupsComboBox->setCurrentIndex(1);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::Yes);
    started.boxes.answer(QStringLiteral("Sicherung nicht erfolgreich"), answer);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    FileWriter::FaultSeam::set({});

    QCOMPARE(started.boxes.titles.mid(0, 2),
             (QStringList{QStringLiteral("Backup einspielen?"), QStringLiteral("Sicherung nicht erfolgreich")}));
    if (answer == tafeltest::No) {
        // Nothing changed: the data folder, the backups down to the last byte, what is offered.
        QCOMPARE(started.boxes.titles.size(), 2);
        QCOMPARE(tafeltest::filesBelow(daten), dataBefore);
        QCOMPARE(tafeltest::filesBelow(backups), backupsBefore);
        QCOMPARE(tafeltest::offeredStamps(*window->mainModel()), offeredBefore);
    } else {
        QCOMPARE(started.boxes.titles.at(2), QStringLiteral("Backup erfolgreich geladen"));
        QCOMPARE(started.folder.readFile(note), QByteArray("<p>vorher</p>"));
        // The safety set holds the data files of before, without its mark: it is not offered.
        for (const QString& name : tafeltest::StartFolder::dataFiles())
            QCOMPARE(started.folder.readFile(tafeltest::Backups + safety + name), dataBefore.value(name));
        QVERIFY(!QFileInfo::exists(backups + safety + QStringLiteral("vollstaendig.txt")));
        QVERIFY(tafeltest::setStampsIn(backups).contains(safety));
        QCOMPARE(tafeltest::offeredStamps(*window->mainModel()),
                 QStringList{QStringLiteral("20260316-101500-")});
    }
    deferredDeletes();
}

void TestMainWindowSettings::restoreFromTheDialogEndsTheProgram_data()
{
    QTest::addColumn<bool>("mixed");
    QTest::newRow("restored") << false;
    QTest::newRow("mixed, finished at the next start") << true;
}

void TestMainWindowSettings::restoreFromTheDialogEndsTheProgram()
{
    QFETCH(bool, mixed);
    tafeltest::StartedWindow started;
    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("3")}}));
    MainWindow* window = started.window.get();
    window->show();
    // The set of 09:30 holds the example data; the data folder holds a course more, and the data in
    // memory another one, unsaved.
    QVERIFY(window->save());
    QVERIFY(started.change());
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(10, 15, 0)));
    QVERIFY(window->save());
    QVERIFY(started.change());
    const QStringList names = tafeltest::StartFolder::dataFiles();
    QMap<QString, QByteArray> set;
    QMap<QString, QByteArray> before;
    for (const QString& name : names) {
        set.insert(name, started.folder.readFile(tafeltest::Prefix + name));
        before.insert(name, started.folder.readFile(tafeltest::Daten + name));
    }
    QVERIFY(set.value(names.at(0)) != before.value(names.at(0)));
    const QString daten = started.folder.filePath(tafeltest::Daten);
    if (mixed) {
        // The timetable cannot be moved in, and the main data file cannot go back.
        FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
            const bool in =
                request.step == FileTransaction::Step::MoveIn && request.path == daten + names.at(2);
            const bool back =
                request.step == FileTransaction::Step::PutBack && request.path == daten + names.at(0);
            return in || back ? 28 : 0;
        });
    }
    // The unsaved course is in the autosave, which the restore retires.
    window->saveBackup(false);
    window->waitForAutosave();
    QCoreApplication::processEvents();
    QVERIFY(QFileInfo::exists(window->autosavePaths().at(0)));
    const int autosaves = window->autosaveWriteCount();

    // Settings, the older set, "Backup laden", Ja, and Ok on the end's message: the program's own
    // event loop runs it all and ends with the program's exit code.
    window->controlBar()->menuButton()->click();
    QPointer<SettingsTabWidget> dialog = window->settingsDialog();
    QVERIFY(dialog);
    dialog->form()->backupsComboBox->setCurrentIndex(1);
    QPushButton* button = dialog->form()->backupsPushButton;
    QVERIFY(button->isVisible());
    started.boxes.answer(QStringLiteral("Backup einspielen?"), tafeltest::Yes);
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
    constexpr int Hung = 99;
    QTimer hang;
    hang.setSingleShot(true);
    connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(Hung); });
    hang.start(tafeltest::HangLimitMs);
    const int exitCode = QCoreApplication::exec();
    hang.stop();
    FileTransaction::FaultSeam::set({});
    QCOMPARE(exitCode, 0);

    const QString end =
        mixed ? QStringLiteral("Fehler beim Backup!") : QStringLiteral("Backup erfolgreich geladen");
    QCOMPARE(started.boxes.titles, (QStringList{QStringLiteral("Backup einspielen?"), end}));
    // Nothing shows the window again, and the dialog is gone.
    QVERIFY(!window->isVisible());
    QVERIFY(!dialog || !dialog->isVisible());
    deferredDeletes();
    QVERIFY(!dialog);
    // The data folder holds what the restore put there, not the data of before from memory; no
    // autosave was written on the way out.
    for (const QString& name : names) {
        const QByteArray now = started.folder.readFile(tafeltest::Daten + name);
        if (!mixed || name == names.at(0))
            QCOMPARE(now, set.value(name));
        else if (name == names.at(2))
            QCOMPARE(now, before.value(name));
    }
    QCOMPARE(window->autosaveWriteCount(), autosaves);
    QVERIFY(!QFileInfo::exists(window->autosavePaths().at(0)));
    QCOMPARE(FileTransaction::pending(started.folder.path()).has_value(), mixed);

    // Whatever still reaches the window writes nothing and asks nothing.
    QVERIFY(!window->save());
    QEvent deactivated(QEvent::ActivationChange);
    QCoreApplication::sendEvent(window, &deactivated);
    QVERIFY(started.closeWindow());
    QCoreApplication::processEvents();
    QCOMPARE(window->autosaveWriteCount(), autosaves);
    QCOMPARE(started.boxes.titles.size(), 2);
    QCOMPARE(started.folder.readFile(tafeltest::Daten + names.at(0)), set.value(names.at(0)));
}

void TestMainWindowSettings::keyChangeRunsAlone_data()
{
    QTest::addColumn<QString>("during");
    for (const char* during : {"Übernehmen", "Abbruch", "title bar of the settings",
                               "title bar of the window", "save", "autosave on deactivation"})
        QTest::newRow(during) << QString::fromUtf8(during);
}

void TestMainWindowSettings::keyChangeRunsAlone()
{
    QFETCH(QString, during);
    const quint64 key = 0x0123456789abcdefULL;
    tafeltest::StartedWindow started;
    QVERIFY(started.start({{QStringLiteral("AutoSave"), QStringLiteral("5")}}));
    MainWindow* window = started.window.get();
    window->show();
    window->showSettings();
    QPointer<SettingsTabWidget> dialog = window->settingsDialog();
    // A change not yet autosaved.
    QCoreApplication::processEvents();
    QVERIFY(started.change());
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(key));
    started.boxes.answer(QStringLiteral("Sind Sie sicher?"), tafeltest::Yes);
    started.boxes.answer(QStringLiteral("Key notiert?"), tafeltest::Yes);
    started.boxes.answer(QStringLiteral("Ungesicherte Daten!"), tafeltest::No);
    QSignalSpy closing(dialog.data(), &SettingsTabWidget::isAboutToClose);
    const int autosaves = window->autosaveWriteCount();

    // At the first step of the files the dialog shows, as after its minimum duration, and the
    // teacher acts on the other windows; the step lets the events through.
    bool stepped = false;
    bool saved = false;
    bool dialogThere = false;
    bool closedInTheRun = false;
    int autosavesDuring = -1;
    FortschrittsDialog::setValueHook([&](FortschrittsDialog* progress, int) {
        if (stepped)
            return;
        stepped = true;
        QMetaObject::invokeMethod(progress, "forceShow");
        if (during == QStringLiteral("Übernehmen")) {
            QTest::mouseClick(dialog->form()->uebernehmen1PushButton, Qt::LeftButton);
        } else if (during == QLatin1String("Abbruch")) {
            QTest::mouseClick(dialog->form()->abbruch1PushButton, Qt::LeftButton);
        } else if (during == QLatin1String("title bar of the settings")) {
            QCloseEvent event;
            QCoreApplication::sendEvent(dialog.data(), &event);
        } else if (during == QLatin1String("title bar of the window")) {
            QCloseEvent event;
            QCoreApplication::sendEvent(window, &event);
            closedInTheRun = event.isAccepted();
        } else if (during == QLatin1String("save")) {
            saved = window->save();
        } else {
            QEvent deactivated(QEvent::ActivationChange);
            QCoreApplication::sendEvent(window, &deactivated);
        }
        QCoreApplication::processEvents();
        dialogThere = dialog && dialog->isVisible();
        autosavesDuring = window->autosaveWriteCount();
    });
    QTest::mouseClick(dialog->form()->ok1PushButton, Qt::LeftButton);
    FortschrittsDialog::setValueHook({});
    QVERIFY(stepped);

    // The key changed once, with its two questions only, and the dialog lived through it.
    QVERIFY(dialogThere);
    QCOMPARE(started.boxes.titles,
             (QStringList{QStringLiteral("Sind Sie sicher?"), QStringLiteral("Key notiert?")}));
    QCOMPARE(window->mainModel()->getKey(), key);
    QCOMPARE(window->mainModel()->loadKey(MyModel::KeyFileName), key);
    QVERIFY(tafeltest::StartedWindow::readsBack(started.folder.readFile(tafeltest::Daten + "hauptdaten.xmld"),
                                                key));
    QVERIFY(!saved);
    QVERIFY(!closedInTheRun);
    QCOMPARE(autosavesDuring, autosaves);
    // "Ok" closed the dialog, once.
    QCOMPARE(closing.count(), 1);
    QVERIFY(window->isVisible());

    // What waited for the run follows once the event loop turns.
    QCoreApplication::processEvents();
    deferredDeletes();
    QVERIFY(!dialog);
    QCOMPARE(window->isVisible(), during != QLatin1String("title bar of the window"));
    if (during == QLatin1String("autosave on deactivation")) {
        window->waitForAutosave();
        QCOMPARE(window->autosaveWriteCount(), autosaves + 1);
    }
}

void TestMainWindowSettings::anotherDataFolder_asksBeforeDroppingChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancel keeps the changes") << tafeltest::Cancel << false;
    QTest::newRow("no drops them") << tafeltest::No << true;
}

void TestMainWindowSettings::anotherDataFolder_asksBeforeDroppingChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, opened);
    // The shared window, last of the tests: "No" leaves it on the other folder.
    tafeltest::StartFolder& folder = *m_example.folder;
    folder.copyData(QStringLiteral("beispieldaten/"), QStringLiteral("anders/"));
    const QString other = folder.path() + QStringLiteral("/anders/");
    m_window->mainModel()->setModified(true);
    QVERIFY(m_window->mainModel()->isModified());

    m_window->showSettings();
    QPointer<SettingsTabWidget> dialog = m_window->settingsDialog();
    tafeltest::FileDialogRecorder files({other});
    tafeltest::BoxScript boxes({{QStringLiteral("Ändern des Datenpfades"), tafeltest::Yes},
                                {QStringLiteral("Ungesicherte Daten!"), answer}});
    dialog->form()->speicherOrtPushButton->click();
    // The dialog closes at once and goes later; the folder's questions come after the click.
    QVERIFY(dialog);
    QVERIFY(!dialog->isVisible());
    QVERIFY(m_window->isVisible());
    QVERIFY(!boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")));
    QCoreApplication::processEvents();
    deferredDeletes();
    QVERIFY(!dialog);
    QVERIFY(boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")));
    QCOMPARE(SettingsTabWidget::isSameFolder(m_window->mainModel()->getDataPath(true), other), opened);
    QCOMPARE(SettingsTabWidget::isSameFolder(m_window->preferences()->getDatapath(), other), opened);
    if (!opened) {
        // The changes are kept, unsaved.
        QVERIFY(m_window->mainModel()->isModified());
        m_window->mainModel()->setModified(false);
    }
}

TAFEL_TEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
