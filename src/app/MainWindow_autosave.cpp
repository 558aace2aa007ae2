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

namespace {
constexpr int MsPerMinute = 60000;
} // namespace

QStringList MainWindow::autosavePaths() const
{
    const QString backups = model->getProgramPath() + QStringLiteral("backups/");
    return {backups + QStringLiteral("hauptdaten.bak"), backups + QStringLiteral("raumliste.bak"),
            backups + QStringLiteral("stundenplan.bak")};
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
}

void MainWindow::saveBackup()
{
    saveBackup(true);
}

void MainWindow::saveBackup(bool startNewTimer)
{
    if (!model || model->isTemporary() || startupRunning || closeAccepted)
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
    // The documents are read here, in the GUI thread; cipher and disk work on the copies.
    const QStringList paths = autosavePaths();
    QVector<BackgroundWriter::Target> batch{{paths.at(0), model->fileContent(!model->hasKey())},
                                            {paths.at(1), roomModel->fileContent()},
                                            {paths.at(2), schedModel->fileContent()}};
    QDir().mkpath(QFileInfo(paths.at(0)).absolutePath());
    autosaveWritingChange = model->changeCount();
    autosavePending = true;
    ++autosaveWrites;
    autosaveWriter.start(std::move(batch), this, [this] { autosaveWritten(); });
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
            MyMessageBox::warning(model, prefModel, scene, this, errorTitleOf(failure.path),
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
    for (const QString& path : autosavePaths())
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qCWarning(lcApp) << "autosave file not removed:" << path;
}

QString MainWindow::autosaveStamp() const
{
    const QFileInfo autosave(autosavePaths().at(0));
    if (!autosave.exists())
        return QStringLiteral("\n\nEs liegt keine automatische Sicherung vor.");
    return QStringLiteral("\n\nDie automatische Sicherung stammt vom ") +
           MySchedModel::formatDateTime(autosave.lastModified(),
                                        QStringLiteral("dd.MM.yyyy 'um' hh:mm 'Uhr'")) +
           QStringLiteral(".");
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

    if (!restoreDataFiles(dataFolder, prefix, safety)) {
        endAfterRestore(QStringLiteral("Fehler beim Backup!"),
                        QStringLiteral("Das gewählte Backup konnte nicht eingespielt werden.\n\nDas Programm wird "
                                       "sich jetzt schließen, bitte starten Sie es erneut, um ggf. ein anderes "
                                       "Backup zu verwenden."));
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

bool MainWindow::restoreDataFiles(const QString& dataFolder, const QString& prefix, const QString& safetyPrefix)
{
    // The current files stay in memory until the chosen ones are all in place, and on disk in
    // the safety set.
    QVector<QByteArray> current(dataFileNames().size());
    QVector<bool> existed(dataFileNames().size(), false);
    bool safetyMade = true;
    for (int i = 0; i < dataFileNames().size(); ++i) {
        const QString path = dataFolder + dataFileNames().at(i);
        QString error;
        existed[i] = FileWriter::read(path, &current[i], &error);
        if (!existed[i] || !FileWriter::write(safetyPrefix + dataFileNames().at(i), current.at(i), &error)) {
            qCWarning(lcApp) << "safety copy not made:" << path << error;
            safetyMade = false;
        }
    }
    if (!safetyMade &&
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Sicherung nicht erfolgreich"),
                              QStringLiteral("Um das gewünschte Backup einzuspielen, sollten zunächst die jetzigen "
                                             "Daten mit aktuellem Datum gesichert werden.\n\nDas hat nicht "
                                             "funktioniert!\n\nWollen Sie den Vorgang trotzdem weiter "
                                             "durchführen?"),
                              QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return false;

    // The chosen set is read whole before anything in the data folder changes.
    QVector<QByteArray> chosen(dataFileNames().size());
    for (int i = 0; i < dataFileNames().size(); ++i) {
        QString error;
        if (!FileWriter::read(prefix + dataFileNames().at(i), &chosen[i], &error)) {
            qCWarning(lcApp) << "backup file not readable:" << prefix + dataFileNames().at(i) << error;
            return false;
        }
    }
    for (int i = 0; i < dataFileNames().size(); ++i) {
        QString error;
        if (FileWriter::write(dataFolder + dataFileNames().at(i), chosen.at(i), &error))
            continue;
        qCWarning(lcApp) << "backup file not restored:" << dataFileNames().at(i) << error;
        // The files replaced so far go back: the folder holds one set, never a mixture.
        for (int j = 0; j < i; ++j) {
            const QString path = dataFolder + dataFileNames().at(j);
            const bool back = existed.at(j) ? FileWriter::write(path, current.at(j)) : QFile::remove(path);
            if (!back)
                qCWarning(lcApp) << "data file not put back:" << path;
        }
        return false;
    }
    return true;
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
