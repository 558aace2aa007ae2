#include "settings/SettingsTabWidget.h"

#include "model/BackupSets.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

QString SettingsTabWidget::backupPrefix(const QString& programPath, const QString& stamp)
{
    return programPath + QStringLiteral("backups/") + stamp;
}

QString SettingsTabWidget::backupEntryText(const QDateTime& when)
{
    return when.date().toString(QStringLiteral("dd.MM.yy")) + QStringLiteral(", ") +
           when.time().toString(QStringLiteral("hh:mm:ss"));
}

bool SettingsTabWidget::isSameFolder(const QString& a, const QString& b)
{
    const auto canonical = [](const QString& path) {
        // Preferences written on Windows hold backslashes; no data folder has one in its name.
        const QString clean = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
        // A folder that is there compares by what it is (links, "." and ".." resolved).
        const QString resolved = QFileInfo(clean).canonicalFilePath();
        return resolved.isEmpty() ? QDir(clean).absolutePath() : resolved;
    };
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    return canonical(a) == canonical(b);
}

void SettingsTabWidget::loadBackupList()
{
    ui->backupsComboBox->clear();
    const QVector<MyModel::RestorableBackup> backups = model->restorableBackups();
    if (!backups.isEmpty()) {
        ui->backupsComboBox->addItem(KeineAenderung);
        // In the order written, under when their data were saved; each entry carries its stamp: two
        // sets may show the same time, and the clock may have gone back between them.
        for (const MyModel::RestorableBackup& backup : backups) {
            const int index = ui->backupsComboBox->count();
            ui->backupsComboBox->addItem(backupEntryText(backup.dataSaved));
            ui->backupsComboBox->setItemData(index, backup.stamp, BackupStampRole);
            ui->backupsComboBox->setItemData(index, backup.dataSaved, BackupTimeRole);
        }
        ui->backupsComboBox->setCurrentIndex(0);
        connect(ui->backupsPushButton, &QPushButton::clicked, this, &SettingsTabWidget::backupLadenButtonClicked,
                Qt::UniqueConnection);
    }
    connect(ui->backupsExportPushButton, &QPushButton::clicked, this, &SettingsTabWidget::backupExportButtonClicked,
            Qt::UniqueConnection);
}

void SettingsTabWidget::backupLadenButtonClicked()
{
    const QString stamp = ui->backupsComboBox->currentData(BackupStampRole).toString();
    const QDateTime when = ui->backupsComboBox->currentData(BackupTimeRole).toDateTime();
    // "(Keine Änderung)", or a name of a set that gives no time to ask about.
    if (!BackupSets::isStamp(QStringRef(&stamp)) || !when.isValid())
        return;
    const QString prefix = backupPrefix(model->getProgramPath(), stamp);
    // Still whole as it was listed: none of its files and not its mark gone since.
    if (!BackupSets(model->getProgramPath()).isWhole(stamp)) {
        MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Fehler in Backup-Datensatz"),
                              QStringLiteral("Beim Backup-Datensatz fehlen eine oder mehrere Dateien. Bitte "
                                             "wählen Sie ein anderes Backup aus.\n\nIn Notfällen wenden Sie "
                                             "sich bitte an den Entwickler.\n\nEs wurde keine Aktion "
                                             "durchgeführt."));
        return;
    }
    const int answer = MyMessageBox::warning(
        model, prefModel, scene, this, QStringLiteral("Backup einspielen?"),
        QStringLiteral("Wenn Sie hier auf 'ja' klicken, werden die aktuellen Daten durch die ersetzt, die "
                       "Sie\n\nam ") +
            when.date().toString(QStringLiteral("dd.MM.yy")) + QStringLiteral("\num ") +
            when.time().toString(QStringLiteral("hh:mm:ss")) +
            QStringLiteral(
                "\n\ngesichert haben.\n\nTafelkompass wird danach zunächst geschlossen, Sie müssen es "
                "neu starten - dann mit den gesicherten Daten.\n\nWollen Sie das wirklich?"),
        QMessageBox::Yes, QMessageBox::No);
    if (answer != QMessageBox::Yes) {
        MyMessageBox::message(model, prefModel, scene, this, QStringLiteral("Nichts passiert"),
                              QStringLiteral("Sie haben den Vorgang abgebrochen, es wurde keine Aktion "
                                             "durchgeführt."));
        return;
    }
    // The owner restores the set and ends the program; nothing of the dialog is touched afterwards.
    emit loadBackupSignal(prefix);
}

void SettingsTabWidget::backupExportButtonClicked()
{
    // Intended: nothing receives this signal, so the button has no effect. What an export of all
    // backups should do is not settled (the main window's menu copies the data folder); do not
    // connect it on a guess.
    emit copyBackupFolderSignal();
}

void SettingsTabWidget::loadDataFolder()
{
    const bool temporary = model->isTemporary();
    ui->speicherortHeader->setText(temporary ? QStringLiteral("Speicherort - nur in den Hauptdaten veränderbar!:")
                                             : QStringLiteral("Speicherort:"));
    ui->speicherOrtPushButton->setVisible(!temporary);
    QString path = prefModel->getDatapath();
    if (path.isEmpty())
        path = model->getDataPath(true);
    ui->speicherOrtLabel->setText(path);
    dataPathAtOpen = path;
    if (temporary) {
        ui->speicherOrtTempLabel->setText(model->getDataPath(false));
    } else {
        ui->speicherOrtTempHeading->hide();
        ui->speicherOrtTempLabel->hide();
    }
}

QString SettingsTabWidget::chooseNewDataFolder(MyModel* model, MyPrefModel* prefModel, QObject* scene,
                                              QWidget* parent)
{
    QString path = model->getFileName(QStringLiteral("Daten-Ordner auswählen"), scene, {QStringLiteral("*.*")},
                                      model->getProgramPath(), 0, 4, 0);
    if (!MyPrefModel::isDataFolder(path))
        return QString();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (MyMessageBox::warning(
            model, prefModel, scene, parent, QStringLiteral("Ändern des Datenpfades"),
            QStringLiteral("Achtung!\n\nWenn Sie diese Änderung übernehmen, wird der Pfad zu den Daten des "
                           "Programms auf einen neuen Ordner geändert.\n\nDort scheinen passende Dateien zu "
                           "liegen, es liegt aber in Ihrer Verantwortung, ob es die richtigen sind.\n\nWollen Sie "
                           "das wirklich?"),
            QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return QString();
    return path;
}

void SettingsTabWidget::speicherOrtPushButtonClicked()
{
    const QString path = chooseNewDataFolder(model, prefModel, scene, this);
    if (path.isEmpty())
        return;
    ui->speicherOrtLabel->setText(path);
    // The folder in use, however written, is no new folder.
    if (isSameFolder(path, dataPathAtOpen))
        return;
    if (MyPrefModel::isDataFolder(path)) {
        // The owner closes the dialog and opens the folder; nothing of the dialog is touched afterwards.
        emit changeDataPathSignal(path);
        return;
    }
    MyMessageBox::warning(model, prefModel, scene, this, QStringLiteral("Daten ungültig"),
                          QStringLiteral("Am angegebenen Pfad\n\n") + path +
                              QStringLiteral("\n\nwurden keine gültig erscheinenden Daten gefunden.\n\nEs wurden "
                                             "keine Änderungen vorgenommen"));
    ui->speicherOrtLabel->setText(dataPathAtOpen);
}
