#include "app/MainWindow.h"

#include "app/AppLogging.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/Clock.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMessageBox>

#include <algorithm>
#include <limits>
#include <memory>

namespace {
constexpr int MsPerMinute = 60000;
} // namespace

QStringList MainWindow::autosavePaths() const
{
    const QString backups = model->getProgramPath() + QStringLiteral("backups/");
    return {backups + QStringLiteral("hauptdaten.bak"), backups + QStringLiteral("raumliste.bak"),
            backups + QStringLiteral("stundenplan.bak")};
}

QString MainWindow::autosaveStampPath() const
{
    return model->getProgramPath() + QStringLiteral("backups/") + AutosaveSet::StampName;
}

QStringList MainWindow::dataFilePaths(const QString& folder)
{
    const QString base = folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))
                             ? folder
                             : folder + QLatin1Char('/');
    QStringList paths;
    for (const QString& name : dataFileNames())
        paths.append(base + name);
    return paths;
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
    if (!model || model->isTemporary() || startupRunning || closeAccepted)
        return;
    // Files are changing their key: an autosave now would write one under the other key. The timer
    // is re-armed afterwards by the settings.
    if (model->isKeyChangeRunning())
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
    if (autosaveBaseFolder != model->getDataPath(true))
        recordDiskState();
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
    stopAutoSaveTimer();
    autosaveWriter.wait();
    QString dataFolder = model->getDataPath(true);
    if (!dataFolder.endsWith(QLatin1Char('/')))
        dataFolder += QLatin1Char('/');
    const QString safety = model->getProgramPath() + QStringLiteral("backups/") +
                           MySchedModel::dateToString(Clock::today()) + QLatin1Char('-') +
                           MySchedModel::timeToString(Clock::currentTime()) + QLatin1Char('-');

    const RestoreResult result = restoreDataFiles(dataFolder, prefix, safety);
    if (result != RestoreResult::Restored) {
        // The program goes on with the data it holds, unsaved changes and autosave included.
        if (result != RestoreResult::Declined) {
            const bool mixed = result == RestoreResult::Mixed;
            MyMessageBox::message(
                model, prefModel, scene, this, QStringLiteral("Fehler beim Backup!"),
                QStringLiteral("Das gewählte Backup konnte nicht eingespielt werden.\n\n") +
                    (mixed ? QStringLiteral("Nicht alle bisherigen Dateien konnten in den Datenordner "
                                            "zurückgeschrieben werden. Ihre aktuellen Daten sind im Programm "
                                            "erhalten: Bitte speichern Sie sie jetzt.") +
                                 (QFileInfo::exists(safety + dataFileNames().at(0))
                                      ? QStringLiteral(
                                            " Die bisherigen Dateien liegen auch in der Sicherung\n") +
                                            QDir::toNativeSeparators(safety) + QLatin1Char('.')
                                      : QString())
                           : QStringLiteral("Ihre bisherigen Daten bleiben unverändert; Sie können mit ihnen "
                                            "weiterarbeiten.")));
            // Files written back are new files on disk: the autosave ties itself to them anew.
            recordDiskState();
            if (mixed)
                model->setModified(true);
            saveBackup(false);
        }
        startAutoSaveTimer();
        return;
    }
    for (const QString& name : dataFileNames())
        if (!QFile::remove(prefix + name))
            qCWarning(lcApp) << "restored backup file not removed:" << prefix + name;
    const bool notes = restoreFolder(dataFolder, QStringLiteral("texte"), prefix, safety);
    const bool photos = restoreFolder(dataFolder, QStringLiteral("bilder"), prefix, safety);
    if (!notes || !photos)
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Backup unvollständig"),
                              QStringLiteral("Die Daten des Backups wurden eingespielt, ") +
                                  (notes ? QStringLiteral("seine Fotos") : QStringLiteral("seine Notizen")) +
                                  QStringLiteral(" aber nicht. Die bisherigen liegen unverändert im Datenordner "
                                                 "und in der Sicherung\n") +
                                  QDir::toNativeSeparators(safety) + QStringLiteral("."));
    endAfterRestore(QStringLiteral("Backup erfolgreich geladen"),
                    QStringLiteral("Das gewählte Backup wurde erfolgreich eingespielt.\n\nDas Programm wird sich "
                                   "jetzt schließen, bitte starten Sie es erneut, um mit den wiederhergestellten "
                                   "Daten arbeiten zu können."));
}

MainWindow::RestoreResult MainWindow::restoreDataFiles(const QString& dataFolder, const QString& prefix,
                                                       const QString& safetyPrefix)
{
    // The current files stay in memory until the chosen ones are all in place, and on disk in
    // the safety set.
    QVector<QByteArray> current(dataFileNames().size());
    QVector<bool> existed(dataFileNames().size(), false);
    QStringList safetyCopies;
    bool safetyMade = true;
    for (int i = 0; i < dataFileNames().size(); ++i) {
        const QString path = dataFolder + dataFileNames().at(i);
        const QString copy = safetyPrefix + dataFileNames().at(i);
        QString error;
        existed[i] = FileWriter::read(path, &current[i], &error);
        if (existed.at(i) && FileWriter::write(copy, current.at(i), &error)) {
            safetyCopies.append(copy);
        } else {
            qCWarning(lcApp) << "safety copy not made:" << path << error;
            safetyMade = false;
        }
    }
    if (!safetyMade &&
        MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Sicherung nicht erfolgreich"),
            QStringLiteral("Um das gewünschte Backup einzuspielen, sollten zunächst die jetzigen "
                           "Daten mit aktuellem Datum gesichert werden.\n\nDas hat nicht "
                           "funktioniert!\n\nWollen Sie den Vorgang trotzdem weiter "
                           "durchführen?"),
            QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes) {
        // Declined: everything as it was, without the part of a safety set that was made.
        for (const QString& copy : qAsConst(safetyCopies))
            QFile::remove(copy);
        return RestoreResult::Declined;
    }

    // The chosen set is read whole before anything in the data folder changes.
    QVector<QByteArray> chosen(dataFileNames().size());
    for (int i = 0; i < dataFileNames().size(); ++i) {
        QString error;
        if (!FileWriter::read(prefix + dataFileNames().at(i), &chosen[i], &error)) {
            qCWarning(lcApp) << "backup file not readable:" << prefix + dataFileNames().at(i) << error;
            return RestoreResult::NotRestored;
        }
    }
    for (int i = 0; i < dataFileNames().size(); ++i) {
        QString error;
        if (FileWriter::write(dataFolder + dataFileNames().at(i), chosen.at(i), &error))
            continue;
        qCWarning(lcApp) << "backup file not restored:" << dataFileNames().at(i) << error;
        // The files replaced so far go back: the folder holds one set, never a mixture.
        bool allBack = true;
        for (int j = 0; j < i; ++j) {
            const QString path = dataFolder + dataFileNames().at(j);
            const bool back = existed.at(j) ? FileWriter::write(path, current.at(j)) : QFile::remove(path);
            if (!back)
                qCWarning(lcApp) << "data file not put back:" << path;
            allBack = allBack && back;
        }
        return allBack ? RestoreResult::NotRestored : RestoreResult::Mixed;
    }
    return RestoreResult::Restored;
}

bool MainWindow::restoreFolder(const QString& dataFolder, const QString& sub, const QString& prefix,
                               const QString& safetyPrefix)
{
    const QString source = prefix + QLatin1Char('.') + sub;
    if (!QFileInfo(source).isDir())
        return true;
    const QString target = dataFolder + sub;
    // The current files are safe before any of them is replaced.
    if (QFileInfo(target).isDir() &&
        !copyFolder(target, safetyPrefix + QLatin1Char('.') + sub, true, nullptr, false))
        return false;
    if (!copyFolder(source, target, true, nullptr, true))
        return false;
    // Only once every file of the set is in place, the folder loses what the set does not hold.
    QDir folder(target);
    bool cleared = true;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFileInfo::exists(source + QLatin1Char('/') + name))
            cleared = folder.remove(name) && cleared;
    return cleared;
}

void MainWindow::endAfterRestore(const QString& title, const QString& text)
{
    MyMessageBox::message(model, prefModel, scene, this, title, text);
    // The stores are read afresh at the next start; what they hold now is not to be saved.
    model->setModified(false);
    retireAutosave();
    close();
}
