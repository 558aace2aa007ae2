#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/BackupSets.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QPair>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

namespace {
constexpr int MsPerMinute = 60000;
} // namespace

QStringList MainWindow::autosavePaths() const
{
    return AutosaveSet::autosavePathsIn(model->getProgramPath());
}

QString MainWindow::autosaveStampPath() const
{
    return AutosaveSet::stampPathIn(model->getProgramPath());
}

QStringList MainWindow::dataFilePaths(const QString& folder)
{
    return AutosaveSet::dataPathsIn(folder);
}

void MainWindow::recordDiskState()
{
    // Temporary data write no autosave; the regular ones are recorded when they come back.
    if (!model || model->isTemporary())
        return;
    const QString folder = model->getDataPath(true);
    const QStringList paths = dataFilePaths(folder);
    QVector<AutosaveSet::FileState> states;
    bool changed = folder != autosaveBaseFolder || autosaveBase.size() != paths.size();
    for (int i = 0; i < paths.size(); ++i) {
        AutosaveSet::FileState state = AutosaveSet::stateOf(paths.at(i));
        // A digest found before still holds for the same file; a new one is found by the next autosave.
        if (!changed && state.sameEntry(autosaveBase.at(i)))
            state.digest = autosaveBase.at(i).digest;
        else
            changed = true;
        states.append(state);
    }
    autosaveBase = states;
    autosaveBaseFolder = folder;
    autosaveRewrites = model->filesRewritten();
    // The autosave on disk follows the files as they were: the next one is written anew for these.
    if (changed)
        autosavedChange = 0;
}

void MainWindow::startAutoSaveTimer()
{
    connect(&autoSaveTimer, &QTimer::timeout, this, qOverload<>(&MainWindow::saveBackup), Qt::UniqueConnection);
    const QString value = prefModel->getValue(QStringLiteral("AutoSave"));
    qint64 ms = 2 * MsPerMinute;
    if (!value.isEmpty()) {
        const int minutes = value.toInt();
        if (minutes < 1)
            return;
        ms = std::min<qint64>(qint64(minutes) * MsPerMinute, std::numeric_limits<int>::max());
    }
    autoSaveTimer.start(int(ms));
}

void MainWindow::stopAutoSaveTimer()
{
    autoSaveTimer.stop();
    // What follows (a key change, a restore) may rewrite the files the autosave writes.
    autosaveWriter.wait();
}

void MainWindow::saveBackup()
{
    saveBackup(true);
}

void MainWindow::saveBackup(bool startNewTimer)
{
    flushZoomPreference();
    if (!model || model->isTemporary() || startupRunning || closeAccepted || restoreEnded)
        return;
    // A long run (a key change, an import, a restore) holds the files and the data: the autosave,
    // of the timer or of a deactivation, follows once it has returned.
    if (LongRunGuard::isRunning()) {
        autosaveRearmAfterRun = autosaveRearmAfterRun || startNewTimer;
        if (!autosaveAfterRun) {
            autosaveAfterRun = true;
            LongRunGuard::whenIdle(this, [this] {
                autosaveAfterRun = false;
                saveBackup(std::exchange(autosaveRearmAfterRun, false));
            });
        }
        return;
    }
    // Files are changing their key: an autosave now would write one under the other key. The timer
    // is re-armed afterwards by the settings.
    if (model->isOperationRunning())
        return;
    // The warning about a failed autosave deactivates the window: that must not autosave again.
    if (!autosaveReporting && needsAutosave(startNewTimer)) {
        // The write still running (or not yet reported) is waited for without blocking: the next
        // one follows when it has been reported.
        if (autosavePending)
            autosaveDeferred = true;
        else
            startAutosaveWrite();
    }
    if (startNewTimer)
        startAutoSaveTimer();
}

bool MainWindow::needsAutosave(bool fromTimer) const
{
    if (!model->isModified())
        return false;
    const quint64 change = model->changeCount();
    if (change == autosavedChange || (autosavePending && change == autosaveWritingChange))
        return false;
    // A failed autosave is warned about once per state of the data; only the timer tries again.
    return fromTimer || !autosaveFailed || change != autosaveFailedChange;
}

void MainWindow::startAutosaveWrite()
{
    if (autosaveRewrites != model->filesRewritten()) {
        // A key change gave the data file and its autosave other bytes and tied the stamp on disk
        // to them: the record follows both.
        recordDiskState();
        autosaveStampOnDisk =
            AutosaveSet::examine(autosaveStampPath(), autosavePaths(), dataFilePaths(autosaveBaseFolder))
                .stamp;
    } else if (autosaveBaseFolder != model->getDataPath(true)) {
        recordDiskState();
    }
    // The documents are read here, in the GUI thread; cipher, digests and disk work on the copies.
    AutosaveSet::Job job;
    job.autosavePaths = autosavePaths();
    job.stampPath = autosaveStampPath();
    job.dataPaths = dataFilePaths(autosaveBaseFolder);
    job.contents = {model->fileContent(!model->hasKey()), roomModel->fileContent(),
                    schedModel->fileContent()};
    job.base = autosaveBase;
    job.previous = autosaveStampOnDisk;
    job.time = Clock::now();
    job.change = model->changeCount();
    QDir().mkpath(QFileInfo(job.stampPath).absolutePath());
    autosaveWritingChange = job.change;
    autosavePending = true;
    ++autosaveWrites;
    const auto written = std::make_shared<AutosaveSet::Written>();
    const quint64 epoch = autosaveEpoch;
    const QString folder = autosaveBaseFolder;
    autosaveWriter.run(
        [job = std::move(job), written] {
            *written = AutosaveSet::write(job);
            return written->failures;
        },
        this,
        [this, written, epoch, folder] {
            // A save or a discard since then has retired what this write left.
            if (epoch == autosaveEpoch) {
                autosaveStampOnDisk = written->stamp;
                for (int i = 0; i < autosaveBase.size() && folder == autosaveBaseFolder; ++i)
                    if (autosaveBase.at(i).digest.isEmpty() &&
                        written->base.at(i).sameEntry(autosaveBase.at(i)))
                        autosaveBase[i].digest = written->base.at(i).digest;
            }
            autosaveWritten();
        });
}

void MainWindow::autosaveWritten()
{
    autosavePending = false;
    const QVector<BackgroundWriter::Failure> failures = autosaveWriter.takeFailures();
    if (failures.isEmpty()) {
        autosavedChange = std::max(autosavedChange, autosaveWritingChange);
        autosaveFailed = false;
    } else {
        autosaveFailed = true;
        autosaveFailedChange = autosaveWritingChange;
        autosaveReporting = true;
        for (const BackgroundWriter::Failure& failure : failures) {
            qCWarning(lcApp) << "autosave file not written:" << failure.path << failure.errorText;
            const bool stamp = failure.path == autosaveStampPath();
            MyMessageBox::warning(model, prefModel, scene, this,
                                  stamp ? QStringLiteral("Automatische Sicherung")
                                        : errorTitleOf(failure.path),
                                  tr("Schreibfehler bei Datei %1:\n%2.")
                                      .arg(QDir::toNativeSeparators(failure.path), failure.errorText));
        }
        autosaveReporting = false;
    }
    if (autosaveDeferred) {
        autosaveDeferred = false;
        saveBackup(false);
    }
}

void MainWindow::retireAutosave()
{
    autosaveWriter.wait();
    ++autosaveEpoch;
    autosaveStampOnDisk = {};
    // The stamp goes first: without it no autosave file is offered.
    if (!AutosaveSet::retire(autosaveStampPath(), autosavePaths()))
        qCWarning(lcApp) << "autosave not removed completely";
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !startupDone || pinRefused)
        return;
    if (prefModel->getValue(QStringLiteral("AutoSaveBeiDeaktivierung")) != QLatin1String("nein"))
        saveBackup(false);
}

// --- backup restore ------------------------------------------------------------------------------

void MainWindow::loadBackupSlot(const QString& prefix)
{
    // One run: no save, autosave or close in between; the end of the program follows it.
    const LongRunGuard run;
    if (!run.isHeld() || restoreEnded)
        return;
    stopAutoSaveTimer();
    const QString program = model->getProgramPath();
    if (const std::optional<FileTransaction::Note> note = FileTransaction::pending(program)) {
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Backup nicht eingespielt"),
            FileTransaction::unfinishedText(*note, program) +
                QStringLiteral("\n\nEs wurde nichts verändert."));
        startAutoSaveTimer();
        return;
    }
    QString dataFolder = model->getDataPath(true);
    if (!dataFolder.endsWith(QLatin1Char('/')))
        dataFolder += QLatin1Char('/');
    const QString safety = program + QStringLiteral("backups/") + model->newBackupStamp();

    const RestoreOutcome outcome = restoreDataFiles(dataFolder, prefix, safety);
    const QString safetyText = QDir::toNativeSeparators(safety);
    switch (outcome.result) {
    case RestoreResult::Restored:
        endAfterRestore(
            QStringLiteral("Backup erfolgreich geladen"),
            QStringLiteral("Das gewählte Backup wurde erfolgreich eingespielt.\n\nDas Programm wird sich "
                           "jetzt schließen, bitte starten Sie es erneut, um mit den wiederhergestellten "
                           "Daten arbeiten zu können."));
        return;
    case RestoreResult::Mixed: {
        // The note finishes the restore at the next start; the data in memory must not go over it.
        endAfterRestore(
            QStringLiteral("Fehler beim Backup!"),
            QStringLiteral("Das gewählte Backup konnte nicht vollständig eingespielt werden:\n%1.\n\n"
                           "Die bisherigen Dateien konnten nicht alle zurückgeschrieben werden. Schon aus "
                           "dem Backup stammen:\n%2\n\nDie übrigen sind die bisherigen. Keine Datei ist "
                           "verloren: Das Einspielen wird beim nächsten Start abgeschlossen. Ihre "
                           "bisherigen Daten liegen in der Sicherung\n%3.\n\nDas Programm wird sich "
                           "jetzt schließen, bitte starten Sie es erneut.")
                .arg(outcome.failure, FileTransaction::pathLines(outcome.fromSet), safetyText));
        return;
    }
    case RestoreResult::NotRestored:
        // The program goes on with the data it holds, unsaved changes and autosave included.
        MyMessageBox::message(
            model, prefModel, scene, this, QStringLiteral("Fehler beim Backup!"),
            QStringLiteral("Das gewählte Backup konnte nicht eingespielt werden") +
                (outcome.failure.isEmpty() ? QStringLiteral(".")
                                           : QStringLiteral(":\n") + outcome.failure + QLatin1Char('.')) +
                QStringLiteral("\n\nIhre bisherigen Daten bleiben unverändert; Sie können mit "
                               "ihnen weiterarbeiten."));
        break;
    case RestoreResult::Declined:
        break;
    }
    startAutoSaveTimer();
}

MainWindow::RestoreOutcome MainWindow::restoreDataFiles(const QString& dataFolder, const QString& prefix,
                                                        const QString& safetyPrefix)
{
    RestoreOutcome outcome;
    const MyModel::OperationRunning running(model);
    const QStringList subfolders{QStringLiteral("texte"), QStringLiteral("bilder")};

    // 1. The current files in a new set of their own, with the notes and photos the chosen set
    // brings along; the data files also after a failure: the teacher may go on, and then they are
    // the only copy.
    const BackupSets sets(model->getProgramPath());
    BackupSets::Content safety;
    safety.stamp = QFileInfo(safetyPrefix).fileName();
    for (const QString& sub : subfolders)
        if (QFileInfo(prefix + QLatin1Char('.') + sub).isDir() && QFileInfo(dataFolder + sub).isDir())
            safety.folders.append({dataFolder + sub, QLatin1Char('.') + sub});
    for (const QString& name : dataFileNames())
        safety.dataFiles.append({name, dataFolder + name, {}});
    const BackupSets::Written safetySet = sets.write(safety);
    if (!safetySet.whole) {
        qCWarning(lcApp) << "safety copy not whole:" << safetySet.failures.size() << "entries not written";
        if (MyMessageBox::warning(
                model, prefModel, scene, this, QStringLiteral("Sicherung nicht erfolgreich"),
                QStringLiteral("Um das gewünschte Backup einzuspielen, sollten zunächst die jetzigen "
                               "Daten mit aktuellem Datum gesichert werden.\n\nDas hat nicht "
                               "funktioniert!\n\nWollen Sie den Vorgang trotzdem weiter "
                               "durchführen?"),
                QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes) {
            // Declined: everything as it was, without the part of a safety set that was made.
            if (!sets.remove(safety.stamp))
                qCWarning(lcApp) << "part of a safety set not removed";
            outcome.result = RestoreResult::Declined;
            return outcome;
        }
    }

    // 2. The chosen set in place of the current files as a whole: its data files, its notes and
    // photos where it has them (files it does not hold go), and then its own three files go.
    FileTransaction transaction(model->getProgramPath(), FileTransaction::Kind::Restore, dataFolder);
    // The restored files keep when they were saved, read before the set's mark goes: the data
    // files the time the set records, so that the set the next save makes of them names that
    // moment, not the restore's; a note or photo its own, which the notes list shows.
    const QDateTime dataSaved = sets.dataSavedAt(QFileInfo(prefix).fileName());
    QVector<QPair<QString, QDateTime>> restored;
    for (const QString& name : dataFileNames()) {
        transaction.copy(dataFolder + name, prefix + name);
        restored.append({dataFolder + name, dataSaved});
    }
    for (const QString& sub : subfolders) {
        const QDir source(prefix + QLatin1Char('.') + sub);
        if (!source.exists())
            continue;
        const QString target = dataFolder + sub + QLatin1Char('/');
        QSet<QString> brought;
        QDirIterator files(source.path(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = source.relativeFilePath(files.next());
            brought.insert(relative);
            // The copy beside the file needs its folder.
            QDir().mkpath(QFileInfo(target + relative).absolutePath());
            transaction.copy(target + relative, source.filePath(relative));
            restored.append({target + relative, QFileInfo(source.filePath(relative)).lastModified()});
        }
        QDirIterator current(target, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (current.hasNext()) {
            const QString path = current.next();
            if (!brought.contains(QDir(target).relativeFilePath(path)))
                transaction.remove(path);
        }
    }
    // The chosen set's mark goes first: without its data files the set is no longer whole.
    if (QFileInfo::exists(prefix + BackupSets::MarkName))
        transaction.remove(prefix + BackupSets::MarkName);
    for (const QString& name : dataFileNames())
        transaction.remove(prefix + name);
    transaction.setDetails({{QStringLiteral("backup"), QFileInfo(prefix).fileName()},
                            {QStringLiteral("sicherung"), QFileInfo(safetyPrefix).fileName()}});
    FileTransaction::Failure failure;
    if (!transaction.prepare(&failure)) {
        outcome.failure = QDir::toNativeSeparators(failure.path) + QStringLiteral(": ") + failure.reason;
        return outcome;
    }
    const FileTransaction::Applied applied = transaction.apply();
    if (!applied.done) {
        outcome.failure =
            QDir::toNativeSeparators(applied.failure.path) + QStringLiteral(": ") + applied.failure.reason;
        if (applied.isMixed()) {
            outcome.result = RestoreResult::Mixed;
            outcome.fromSet = applied.stillNew;
        }
        return outcome;
    }
    if (!transaction.finish())
        qCWarning(lcApp) << "restore finished, leftovers not removed completely";
    // Best effort: a file with the restore's time holds the restored data all the same.
    int untimed = 0;
    for (const QPair<QString, QDateTime>& file : qAsConst(restored))
        untimed += file.second.isValid() && BackupSets::setModificationTime(file.first, file.second) ? 0 : 1;
    if (untimed > 0)
        qCWarning(lcApp) << "restored files without the time their data were saved:" << untimed;
    outcome.result = RestoreResult::Restored;
    return outcome;
}

void MainWindow::endAfterRestore(const QString& title, const QString& text)
{
    // The stores are read afresh at the next start: what they hold now is never saved or autosaved,
    // also not while the message is open or windows close on the way out.
    restoreEnded = true;
    model->setModified(false);
    retireAutosave();
    // The settings dialog the restore came from no longer brings the window back.
    if (SettingsTabWidget* dialog = settingsDialog()) {
        disconnect(dialog, &SettingsTabWidget::isAboutToClose, nullptr, nullptr);
        disconnect(dialog, nullptr, this, nullptr);
        connect(dialog, &SettingsTabWidget::wantsToBeDeleted, this, &MainWindow::closeAChildWidget);
    }
    MyMessageBox::message(model, prefModel, scene, this, title, text);
    // The run holds every window until it has returned; the end comes once the event loop turns.
    LongRunGuard::whenIdle(this, [this] { endProgramAfterRestore(); });
}

void MainWindow::endProgramAfterRestore()
{
    if (SettingsTabWidget* dialog = settingsDialog())
        retireSettings(dialog);
    stopAutoSaveTimer();
    // Hidden, not closed: a close of the last window would ask the application to close every
    // other window, whatever they are doing; the program ends here with all of them.
    hide();
    QCoreApplication::exit(0);
}
