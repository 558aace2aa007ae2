#include "model/KeyChange.h"

#include "model/AutosaveSet.h"
#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/MyModel.h"
#include "model/ReEncryptFileList.h"
#include "model/SimpleCrypt.h"
#include "model/TextFileCodec.h"

#include <QJsonObject>
#include <QVector>

namespace {
QByteArray upToZero(const QByteArray& bytes)
{
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

bool isMainDataFile(const QString& path)
{
    return path.endsWith(QLatin1String(".xmld")) || path.endsWith(QLatin1String("hauptdaten.bak"));
}

// A deciphered main data file must be XML: a wrong key that passes the checksum by chance is
// caught here.
bool startsLikeXml(const QByteArray& plain)
{
    for (const char c : plain) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<' || c == '\xEF';
    }
    return false;
}

// What a text file holds, whatever its form: its text as UTF-8, deciphered with key where it is
// enciphered. Empty when it does not decipher with key.
QByteArray contentDigest(const QByteArray& raw, quint64 key)
{
    QByteArray text;
    if (MyModel::looksEnciphered(raw)) {
        QByteArray plain;
        if (!KeyChange::decipher(raw, key, &plain))
            return QByteArray();
        text = QString::fromUtf8(plain).toUtf8();
    } else {
        text = TextFileCodec::decode(raw).toUtf8();
    }
    return AutosaveSet::digestOf(text);
}

QByteArray fileDigest(const QString& path, quint64 key)
{
    QByteArray raw;
    return FileWriter::read(path, &raw) ? contentDigest(raw, key) : QByteArray();
}

const QString KeysDetail = QStringLiteral("schluessel");
const QString AutosaveDetail = QStringLiteral("sicherung");
} // namespace

KeyChange::KeyChange(MyModel* model) : m_model(model) {}

bool KeyChange::decipher(const QByteArray& raw, quint64 key, QByteArray* plainUtf8)
{
    if (key == 0)
        return false;
    SimpleCrypt crypt(key);
    const QByteArray plain = crypt.decryptBytes(QByteArray::fromBase64(upToZero(raw)));
    if (plain.isEmpty() || crypt.lastError() != SimpleCrypt::ErrorNoError)
        return false;
    if (plainUtf8)
        *plainUtf8 = plain;
    return true;
}

KeyChange::State KeyChange::stateOf(const QByteArray& raw, quint64 oldKey, quint64 newKey, bool xml,
                                   QByteArray* plainUtf8)
{
    if (!MyModel::looksEnciphered(raw))
        return State::Plain;
    QByteArray plain;
    if (decipher(raw, oldKey, &plain) && (!xml || startsLikeXml(plain))) {
        if (plainUtf8)
            *plainUtf8 = plain;
        return State::OldKey;
    }
    if (decipher(raw, newKey, &plain) && (!xml || startsLikeXml(plain))) {
        if (plainUtf8)
            *plainUtf8 = plain;
        return State::NewKey;
    }
    return State::Foreign;
}

bool KeyChange::convert(const QByteArray& raw, quint64 oldKey, quint64 newKey, bool xml, QByteArray* result,
                        bool* unchanged, QString* reason)
{
    *unchanged = false;
    QByteArray plain;
    switch (stateOf(raw, oldKey, newKey, xml, &plain)) {
    case State::NewKey:
        *unchanged = true;
        return true;
    case State::Foreign:
        *reason = QStringLiteral("Die Datei passt weder zum bisherigen noch zum neuen Key");
        return false;
    case State::Plain:
        if (newKey == 0) {
            *unchanged = true;
            return true;
        }
        plain = TextFileCodec::decode(raw).toUtf8();
        break;
    case State::OldKey:
        if (newKey == 0) {
            // The plain file in its own declared encoding, as the store writes it.
            if (!TextFileCodec::encode(QString::fromUtf8(plain), result)) {
                *reason = QStringLiteral("Der Text lässt sich in der Kodierung der Datei nicht darstellen");
                return false;
            }
            return true;
        }
        break;
    }
    SimpleCrypt crypt(newKey);
    const QByteArray cipher = crypt.encryptBytes(plain);
    if (cipher.isEmpty()) {
        *reason = QStringLiteral("Die Verschlüsselung ist fehlgeschlagen");
        return false;
    }
    *result = cipher.toBase64();
    return true;
}

QJsonObject KeyChange::noteDetails(quint64 newKey, quint64 oldKey)
{
    return {{KeysDetail, QString::fromLatin1(MyModel::keyFileBytes({newKey, oldKey}).toBase64())}};
}

KeyChange::AutosaveRecord KeyChange::recordAutosave(quint64 key) const
{
    AutosaveRecord record;
    const QString program = m_model->getProgramPath();
    const QStringList autosaves = AutosaveSet::autosavePathsIn(program);
    const QStringList data = AutosaveSet::dataPathsIn(m_model->getDataPath(false));
    const AutosaveSet::Recovery found =
        AutosaveSet::examine(AutosaveSet::stampPathIn(program), autosaves, data);
    if (!found.fromAutosave.value(0) || found.stamp.entries.value(0).versions.isEmpty())
        return record;
    const AutosaveSet::Version version = found.stamp.entries.at(0).versions.first();
    record.offered = true;
    record.json = {
        {QStringLiteral("zeit"), version.time.toString(Qt::ISODateWithMs)},
        {QStringLiteral("aenderung"), QString::number(version.change)},
        {QStringLiteral("daten"), QString::fromLatin1(fileDigest(data.at(0), key).toHex())},
        {QStringLiteral("autosave"), QString::fromLatin1(fileDigest(autosaves.at(0), key).toHex())}};
    return record;
}

void KeyChange::retieAutosave(const QJsonObject& record, quint64 key) const
{
    if (record.isEmpty())
        return;
    const QString program = m_model->getProgramPath();
    const QStringList autosaves = AutosaveSet::autosavePathsIn(program);
    const QStringList data = AutosaveSet::dataPathsIn(m_model->getDataPath(false));
    // Only while both files hold what they held before the change: an autosave written since for
    // other data (of another data folder) is not tied to these.
    if (QString::fromLatin1(fileDigest(data.at(0), key).toHex()) !=
            record.value(QStringLiteral("daten")).toString() ||
        QString::fromLatin1(fileDigest(autosaves.at(0), key).toHex()) !=
            record.value(QStringLiteral("autosave")).toString()) {
        qCWarning(lcModel) << "autosave not tied to the rewritten data file: it holds other data now";
        return;
    }
    AutosaveSet::Version version;
    version.time = QDateTime::fromString(record.value(QStringLiteral("zeit")).toString(), Qt::ISODateWithMs);
    version.change = record.value(QStringLiteral("aenderung")).toString().toULongLong();
    AutosaveSet::retie(AutosaveSet::stampPathIn(program), data, 0, autosaves.at(0), version);
}

KeyChange::Result KeyChange::run(quint64 oldKey, quint64 newKey, const Progress& progress)
{
    Result result;
    const QString program = m_model->getProgramPath();
    if (const std::optional<FileTransaction::Note> note = FileTransaction::pending(program)) {
        // Its files are partly changed, or a key change's note names the only key that opens some
        // of them: it is finished first.
        result.failedFile = FileTransaction::notePath(program);
        result.reason = QStringLiteral("Ein früherer Vorgang ist noch nicht abgeschlossen");
        result.unfinishedFolder = FileTransaction::noteFolder(*note, program);
        result.unfinishedKind = note->kind;
        return result;
    }
    QJsonObject details = noteDetails(newKey, oldKey);
    const AutosaveRecord record = recordAutosave(oldKey);
    if (record.offered)
        details.insert(AutosaveDetail, record.json);
    return change(oldKey, newKey, details, false, progress);
}

KeyChange::Result KeyChange::change(quint64 oldKey, quint64 newKey, const QJsonObject& details,
                                    bool finishing, const Progress& progress)
{
    Result result;
    const MyModel::OperationRunning running(m_model);
    const QString program = m_model->getProgramPath();
    const ReEncryptFileList list(m_model);
    const QStringList dataFiles = list.dataFolderFiles();
    const QStringList all = list.files(false);
    const QStringList backups = all.mid(dataFiles.size());
    // Reading and replacing each data folder file, each backup, and the key file.
    const int total = 2 * dataFiles.size() + backups.size() + 1;
    int done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, total);
    };
    // A change that finishes a cut-off one leaves the files under both keys when it stops: the
    // store reads both until it is finished.
    const auto stopped = [&](const QString& path, const QString& reason) {
        result.failedFile = path;
        result.reason = reason;
        if (finishing || result.isMixed())
            m_model->setUnfinishedKey(m_model->getKey() == newKey ? oldKey : newKey);
        return result;
    };

    // 1. Every new content of the data folder, before anything is written.
    FileTransaction transaction(program, FileTransaction::Kind::KeyChange, m_model->getDataPath(false));
    FileTransaction::Failure failure;
    if (!stageDataFolder(dataFiles, oldKey, newKey, &transaction, step, &failure))
        return stopped(failure.path, failure.reason);
    const int changedFiles = transaction.paths().size();
    // The key file last: from it the data open with the new key.
    transaction.replace(program + MyModel::KeyFileName, MyModel::keyFileBytes({newKey}));
    transaction.setDetails(details);

    // 2. The note, naming the data folder and both keys, and the new contents beside their files:
    // from here on a cut-off change is taken up at the next start.
    if (!transaction.prepare(&failure, finishing))
        return stopped(failure.path, failure.reason);

    // 3. The data folder and the key file as a whole; a failure puts back what was replaced.
    const FileTransaction::Applied applied = transaction.apply();
    if (!applied.done) {
        if (applied.isMixed()) {
            // Not every file could go back: the change can only be finished now, from the files
            // as they are then, with whatever is written to them until the next start.
            transaction.dropNewCopies();
            result.newKeyFiles = applied.stillNew;
            m_model->noteFilesRewritten();
        }
        return stopped(applied.failure.path, applied.failure.reason);
    }
    m_model->noteFilesRewritten();
    for (int i = 0; i <= dataFiles.size(); ++i)
        step();
    result.converted = changedFiles;
    m_model->setKey(newKey);
    m_model->setUnfinishedKey(0);
    result.changed = true;

    // 4. The backups, one by one.
    convertBackups(backups, oldKey, newKey, &result, step);

    // 5. The unsaved work the recovery offered before is offered under the new key.
    retieAutosave(details.value(AutosaveDetail).toObject(), newKey);
    transaction.finish();
    return result;
}

bool KeyChange::convertFile(const QString& path, quint64 oldKey, quint64 newKey, QByteArray* result,
                            bool* unchanged, QString* reason)
{
    QByteArray raw;
    return FileWriter::read(path, &raw, reason) &&
           convert(raw, oldKey, newKey, isMainDataFile(path), result, unchanged, reason);
}

bool KeyChange::stageDataFolder(const QStringList& dataFiles, quint64 oldKey, quint64 newKey,
                                FileTransaction* transaction, const std::function<void()>& step,
                                FileTransaction::Failure* failure)
{
    for (const QString& path : dataFiles) {
        QByteArray newBytes;
        QString error;
        bool unchanged = false;
        if (!convertFile(path, oldKey, newKey, &newBytes, &unchanged, &error)) {
            qCWarning(lcModel) << "key change stopped before any change:" << path;
            failure->path = path;
            failure->reason =
                error.isEmpty() ? QStringLiteral("Die Datei enthält keine lesbaren Daten") : error;
            return false;
        }
        if (!unchanged)
            transaction->replace(path, newBytes);
        step();
    }
    return true;
}

void KeyChange::convertBackups(const QStringList& backups, quint64 oldKey, quint64 newKey, Result* result,
                               const std::function<void()>& step)
{
    // One that fits neither key stays as it is.
    for (const QString& path : backups) {
        QByteArray converted;
        QString error;
        bool unchanged = false;
        if (!convertFile(path, oldKey, newKey, &converted, &unchanged, &error) ||
            (!unchanged && !FileWriter::write(path, converted, &error))) {
            result->skipped.append(QStringLiteral("%1: %2").arg(path, error));
        } else if (!unchanged) {
            ++result->converted;
        }
        step();
    }
}

bool KeyChange::isPending(const MyModel* model)
{
    const std::optional<FileTransaction::Note> note = FileTransaction::pending(model->getProgramPath());
    return note && note->isValid() && note->kind == FileTransaction::Kind::KeyChange;
}

KeyChange::Result KeyChange::finishPending(const Progress& progress)
{
    Result result;
    const QString program = m_model->getProgramPath();
    const std::optional<FileTransaction::Note> note = FileTransaction::pending(program);
    if (!note || (note->isValid() && note->kind != FileTransaction::Kind::KeyChange))
        return result;
    result.failedFile = FileTransaction::notePath(program);
    if (!note->isValid()) {
        result.reason = QStringLiteral("Die Notiz des unterbrochenen Vorgangs ist nicht lesbar");
        return result;
    }
    if (!FileTransaction::sameFolder(note->dataFolder, m_model->getDataPath(false))) {
        // Never another folder: the files of the folder it belongs to still wait for it.
        result.reason = QStringLiteral("Der unterbrochene Wechsel gehört zu einem anderen Datenordner");
        result.unfinishedFolder = note->dataFolder;
        return result;
    }
    // The note names the new key and the one the files held before the change.
    const QVector<quint64> keys =
        MyModel::keysFromBytes(QByteArray::fromBase64(note->details.value(KeysDetail).toString().toLatin1()));
    if (keys.size() < 2) {
        result.reason = QStringLiteral("Die Notiz nennt keinen Key");
        return result;
    }
    const MyModel::OperationRunning running(m_model);
    if (!note->replacing) {
        // Cut off before it replaced a file: the key file and every file hold the old key.
        const FileTransaction::Resumed undone = FileTransaction::resume(program, *note);
        if (!undone.undone) {
            result.failedFile = undone.failure.path;
            result.reason = undone.failure.reason;
            return result;
        }
        m_model->setKey(keys.at(1));
        result.failedFile.clear();
        result.undone = true;
        return result;
    }
    // The files moved in as far as the cut-off left them; the rest is brought over anew.
    FileTransaction::Failure failure;
    if (!FileTransaction::forward(*note, &failure) || !FileTransaction::clear(program, *note, false)) {
        m_model->setUnfinishedKey(m_model->getKey() == keys.at(0) ? keys.at(1) : keys.at(0));
        result.failedFile = failure.path.isEmpty() ? FileTransaction::notePath(program) : failure.path;
        result.reason = failure.reason.isEmpty()
                            ? QStringLiteral("Übrige Kopien konnten nicht entfernt werden")
                            : failure.reason;
        return result;
    }
    return change(keys.at(1), keys.at(0), note->details, true, progress);
}

QString KeyChange::skippedText(const QStringList& skipped)
{
    if (skipped.isEmpty())
        return QString();
    return QStringLiteral("Diese Dateien der Backups passen nicht zum bisherigen Key und wurden unverändert "
                          "gelassen (zum Beispiel ein Backup, das mit einem früheren Key gespeichert wurde):\n\n") +
           skipped.join(QLatin1Char('\n'));
}
