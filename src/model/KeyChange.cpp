#include "model/KeyChange.h"

#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/MyModel.h"
#include "model/ReEncryptFileList.h"
#include "model/SimpleCrypt.h"
#include "model/TextFileCodec.h"

#include <QFile>
#include <QFileInfo>
#include <QVector>

const QString KeyChange::PendingKeyFileName = QStringLiteral("iconLogo.ico.neu");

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

// Sets the store's flag that holds the autosave while the files change their key.
class Running
{
public:
    explicit Running(MyModel* model) : m_model(model) { m_model->setKeyChangeRunning(true); }
    ~Running() { m_model->setKeyChangeRunning(false); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    MyModel* m_model;
};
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

KeyChange::Result KeyChange::run(quint64 oldKey, quint64 newKey, const Progress& progress)
{
    Result result;
    if (isPending(m_model) && m_model->loadKeys(PendingKeyFileName) != QVector<quint64>{newKey, oldKey}) {
        // Its note names the only key that opens some of the files: it is finished first.
        result.failedFile = m_model->getProgramPath() + PendingKeyFileName;
        result.reason = QStringLiteral("Ein früherer Wechsel des Keys ist noch nicht abgeschlossen");
        return result;
    }
    const Running running(m_model);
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

    // 1. Every new content of the data folder, before anything is written.
    struct Prepared
    {
        QString path;
        QByteArray oldBytes;
        QByteArray newBytes;
    };
    QVector<Prepared> prepared;
    for (const QString& path : dataFiles) {
        Prepared file{path, {}, {}};
        QString error;
        bool unchanged = false;
        if (!FileWriter::read(path, &file.oldBytes, &error) ||
            !convert(file.oldBytes, oldKey, newKey, isMainDataFile(path), &file.newBytes, &unchanged, &error)) {
            result.failedFile = path;
            result.reason = error.isEmpty() ? QStringLiteral("Die Datei enthält keine lesbaren Daten") : error;
            qCWarning(lcModel) << "key change stopped before any change:" << path << result.reason;
            return result;
        }
        if (!unchanged)
            prepared.append(file);
        step();
    }

    // 2. The note of the new key: from here on a cut-off change is finished at the next start. A
    // change that finishes a cut-off one keeps its note until it is done: some files hold the new
    // key already.
    const QString pendingPath = m_model->getProgramPath() + PendingKeyFileName;
    const bool resuming = isPending(m_model);
    QString error;
    if (!FileWriter::write(pendingPath, MyModel::keyFileBytes({newKey, oldKey}), &error)) {
        result.failedFile = pendingPath;
        result.reason = error;
        return result;
    }

    // 3. The data folder, each file in one step, each folder synced once for all its files (in
    // step 4); a failure puts back what was replaced.
    FileWriter::Batch batch;
    for (int i = 0; i < prepared.size(); ++i) {
        if (batch.write(prepared.at(i).path, prepared.at(i).newBytes, &error)) {
            step();
            continue;
        }
        result.failedFile = prepared.at(i).path;
        result.reason = error;
        bool allBack = true;
        for (int j = 0; j < i; ++j) {
            QString backError;
            if (!FileWriter::write(prepared.at(j).path, prepared.at(j).oldBytes, &backError)) {
                qCWarning(lcModel) << "file not put back after a failed key change:" << prepared.at(j).path
                                   << backError;
                allBack = false;
            }
        }
        // Put back whole, nothing is left to finish; otherwise the note stays and the next start
        // finishes the change.
        if (allBack && !resuming)
            QFile::remove(pendingPath);
        return result;
    }
    for (int i = prepared.size(); i < dataFiles.size(); ++i)
        step();
    result.converted = prepared.size();

    // 4. The key file, once the data folder's files are on the disk: from now on the data open with
    // the new key.
    QString unsynced;
    const bool synced = batch.commit(&unsynced, &error);
    if (!synced || !FileWriter::write(m_model->getProgramPath() + MyModel::KeyFileName,
                                      MyModel::keyFileBytes({newKey}), &error)) {
        result.failedFile = synced ? m_model->getProgramPath() + MyModel::KeyFileName : unsynced;
        result.reason = error;
        bool allBack = true;
        for (const Prepared& file : qAsConst(prepared))
            allBack = FileWriter::write(file.path, file.oldBytes) && allBack;
        if (allBack && !resuming)
            QFile::remove(pendingPath);
        result.converted = 0;
        return result;
    }
    m_model->setKey(newKey);
    result.changed = true;
    step();

    // 5. The backups, one by one; one that fits neither key stays as it is.
    for (const QString& path : backups) {
        QByteArray bytes;
        QByteArray converted;
        bool unchanged = false;
        if (!FileWriter::read(path, &bytes, &error) ||
            !convert(bytes, oldKey, newKey, isMainDataFile(path), &converted, &unchanged, &error) ||
            (!unchanged && !FileWriter::write(path, converted, &error))) {
            result.skipped.append(QStringLiteral("%1: %2").arg(path, error));
        } else if (!unchanged) {
            ++result.converted;
        }
        step();
    }

    if (!QFile::remove(pendingPath))
        qCWarning(lcModel) << "note of the new key not removed";
    return result;
}

bool KeyChange::isPending(const MyModel* model)
{
    return QFileInfo(model->getProgramPath() + PendingKeyFileName).isFile();
}

KeyChange::Result KeyChange::finishPending(const Progress& progress)
{
    if (!isPending(m_model))
        return Result();
    // The note names the new key and the one the files held before the change.
    const QVector<quint64> keys = m_model->loadKeys(PendingKeyFileName);
    if (keys.size() < 2) {
        Result result;
        result.failedFile = m_model->getProgramPath() + PendingKeyFileName;
        result.reason = QStringLiteral("Die Datei nennt keinen Key");
        return result;
    }
    return run(keys.at(1), keys.at(0), progress);
}

QString KeyChange::skippedText(const QStringList& skipped)
{
    if (skipped.isEmpty())
        return QString();
    return QStringLiteral("Diese Dateien der Backups passen nicht zum bisherigen Key und wurden unverändert "
                          "gelassen (zum Beispiel ein Backup, das mit einem früheren Key gespeichert wurde):\n\n") +
           skipped.join(QLatin1Char('\n'));
}
