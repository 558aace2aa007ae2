/*
 * Moves the files to another key under a progress dialog and reports how it went. Both entry
 * points hand a piece of KeyChange work to underProgress, which holds the guard and gives the work
 * a callback that moves the bar. change starts from the model's present key and turns a failed
 * result into one of three texts, while finishInterrupted returns its result without a message.
 */
#include "settings/KeyChangeRun.h"

#include "model/FileTransaction.h"
#include "model/MyModel.h"
#include "widgets/FortschrittsDialog.h"
#include "widgets/LongRunGuard.h"
#include "widgets/MyMessageBox.h"

#include <QDir>

#include <functional>
#include <memory>

const char* const KeyChangeRun::ProgressLabel =
    "Alle Daten und erreichbaren Backups werden mit der neuen Verschlüsselung versehen.\n\n"
    "Unterbrechen Sie diesen Vorgang keinesfalls!";

namespace {
// The files' run under a progress dialog made at its first step. The steps let events through, but
// none reaches another window, and no save, autosave or close starts until the files are done.
KeyChange::Result underProgress(MyModel* model, QObject* scene,
                                const std::function<KeyChange::Result(const KeyChange::Progress&)>& work)
{
    // Declared before the progress dialog, so it is released after the dialog is gone.
    const LongRunGuard run(LongRunGuard::Join);
    std::unique_ptr<FortschrittsDialog> progress;
    // The callback refers to local variables of this function, so the work must not keep it after
    // returning.
    return work([&](int done, int total) {
        if (!progress) {
            // The total of the first step fixes the range; later totals are not looked at. Work
            // that reports no step shows no dialog.
            progress = std::make_unique<FortschrittsDialog>(
                model, scene, QString::fromUtf8(KeyChangeRun::ProgressLabel), QString(), 0, total);
            // Shown only when the work lasts longer than a second; it cannot be stopped.
            progress->setMinimumDuration(1000);
            progress->setCancelButton(nullptr);
        }
        progress->setValue(done);
    });
}
} // namespace

KeyChange::Result KeyChangeRun::finishInterrupted(MyModel* model, QObject* scene)
{
    return underProgress(model, scene, [model](const KeyChange::Progress& progress) {
        return KeyChange(model).finishPending(progress);
    });
}

bool KeyChangeRun::change(MyModel* model, MyPrefModel* prefs, QObject* scene, quint64 newKey)
{
    // Part of the settings' apply, or a run of its own, up to its messages.
    const LongRunGuard run(LongRunGuard::Join);
    const KeyChange::Result result = underProgress(model, scene, [&](const KeyChange::Progress& progress) {
        return KeyChange(model).run(model->getKey(), newKey, progress);
    });

    if (!result.changed) {
        // Both values go in through one arg() call, so a path that itself contains %2 is not
        // filled in a second time.
        const QString failed =
            QStringLiteral("Die Datei %1 konnte nicht mit dem neuen Key versehen werden:\n%2.")
                .arg(QDir::toNativeSeparators(result.failedFile), result.reason);
        const QString unchanged =
            QStringLiteral("\n\nEs wurde nichts verändert: Ihre Daten und der Key bleiben wie bisher.");
        QString text;
        // Checked first because this text names the earlier operation and its folder, not a file
        // that failed.
        if (!result.unfinishedFolder.isEmpty()) {
            text = FileTransaction::unfinishedText(result.unfinishedKind, result.unfinishedFolder) + unchanged;
        } else if (result.isMixed()) {
            text = failed +
                   QStringLiteral(
                       "\n\nDanach konnten nicht alle Dateien zurückgeschrieben werden. Den neuen Key "
                       "tragen schon:\n%1\n\nAlle übrigen Dateien tragen den bisherigen Key. Keine Datei "
                       "ist verloren: Tafelkompass liest beide Keys, bis der Wechsel abgeschlossen ist. Das "
                       "geschieht beim nächsten Start.")
                       .arg(FileTransaction::pathLines(result.newKeyFiles));
        } else {
            text = failed + unchanged;
        }
        MyMessageBox::warning(model, prefs, scene, nullptr,
                              result.isMixed() ? QStringLiteral("Verschlüsselung nicht vollständig geändert")
                                               : QStringLiteral("Verschlüsselung nicht geändert"),
                              text);
        // Also false in the mixed case, where some files already carry the new key; only the
        // message tells the two apart.
        return false;
    }
    // Backups left out do not make the change fail: the user is warned and the result is still
    // true.
    if (!result.skipped.isEmpty())
        MyMessageBox::warning(model, prefs, scene, nullptr, QStringLiteral("Backups nicht umgeschlüsselt"),
                              KeyChange::skippedText(result.skipped));
    return true;
}
