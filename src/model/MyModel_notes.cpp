#include "model/MyModel.h"

#include "model/CutOffCopies.h"
#include "model/FileWriter.h"
#include "model/MainDataTags.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/SafeFileName.h"
#include "model/TextFileCodec.h"
#include "model/UserGateway.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QSet>
#include <QTextDocument>

using namespace MainDataTags;

const QString MyModel::TempPrefix = QStringLiteral("[TEMP]");

namespace {
const QString KeyTempDatei = QStringLiteral("TempDatei");
const QString AttrDatei = QStringLiteral("Datei");

// The wait cursor while a note is written or a document filled; nothing to show without a screen.
class WaitCursor
{
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown;
};

bool readFile(const QString& path, QByteArray* bytes, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *errorText = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *errorText = file.errorString();
        return false;
    }
    return true;
}

// The text deciphered with key, or the text itself when it does not decipher with it.
QString decipheredOr(const QString& text, quint64 key)
{
    SimpleCrypt crypt(key);
    const QString plain = crypt.decryptBase64ToText(text);
    return !plain.isEmpty() && crypt.lastError() == SimpleCrypt::ErrorNoError ? plain : text;
}
} // namespace

QString MyModel::notePath(const QString& fileName) const
{
    return SafeFileName::pathInside(getTextePath(), SafeFileName::fromData(fileName));
}

QString MyModel::tempNotePath(const QString& fileName) const
{
    const QString name = SafeFileName::fromData(fileName);
    return name.isEmpty() ? QString() : SafeFileName::pathInside(getTextePath(), TempPrefix + name);
}

void MyModel::warnNotSaved(const QString& path, const QString& reason)
{
    qCWarning(lcModel) << "note not written:" << path << reason;
    UserGateway::warning(this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler beim Speichern"),
                          QStringLiteral("Datei kann nicht gespeichert werden %1:\n%2.").arg(path, reason));
}

bool MyModel::saveTextFile(QTextDocument* document, const QString& fileName, bool plain)
{
    if (!document)
        return false;
    const QString name = SafeFileName::fromData(fileName);
    const QString target = tempNotePath(fileName);
    if (target.isEmpty()) {
        warnNotSaved(getTextePath() + TempPrefix + fileName,
                     QStringLiteral("Der Dateiname ist nicht zulässig"));
        return false;
    }
    // Without its registration the copy would never be committed, and the next save would remove it.
    if (!setMetaDBValue(KeyTempDatei, name, AttrDatei, name)) {
        warnNotSaved(target, QStringLiteral("Die Notiz kann in den Hauptdaten nicht vermerkt werden"));
        return false;
    }
    QDir().mkpath(getTextePath());

    WaitCursor wait;
    const QString content = plain ? document->toPlainText() : setBodyStyle(document->toHtml("utf-8"));
    QByteArray bytes;
    QString error;
    if (!textFileBytes(content, m_key, &bytes, &error) || !FileWriter::write(target, bytes, &error)) {
        warnNotSaved(target, error);
        return false;
    }
    return true;
}

bool MyModel::openTextFile(QTextDocument* document, const QString& fileName, bool plain)
{
    if (!document)
        return false;
    QFile file;
    QString found;
    if (isTempRegistered(SafeFileName::fromData(fileName))) {
        const QString copy = tempNotePath(fileName);
        if (!copy.isEmpty()) {
            file.setFileName(copy);
            found = resolveFileName(file);
        }
    }
    if (found.isEmpty()) {
        const QString note = notePath(fileName);
        if (note.isEmpty())
            return false;
        file.setFileName(note);
        found = resolveFileName(file);
    }
    if (found.isEmpty())
        return false;

    QByteArray raw;
    QString error;
    if (!readFile(found, &raw, &error)) {
        UserGateway::warning(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler beim Öffnen"),
            QStringLiteral("Text-Datei kann nicht geöffnet werden\n%1:\n%2.").arg(found, error));
        return false;
    }
    QString text = TextFileCodec::decode(raw);
    if (hasKey()) {
        // A note written before the key was set, or with another key, is shown as it was read.
        const QString plainText = m_crypt.decryptBase64ToText(text);
        if (!plainText.isEmpty() && m_crypt.lastError() == SimpleCrypt::ErrorNoError)
            text = plainText;
        else if (m_unfinishedKey != 0)
            text = decipheredOr(text, m_unfinishedKey);
    } else if (m_unfinishedKey != 0) {
        // A key change from no key that was not finished: some notes hold its key already.
        text = decipheredOr(text, m_unfinishedKey);
    }

    WaitCursor wait;
    if (plain)
        document->setPlainText(text);
    else
        document->setHtml(text);
    return true;
}

QString MyModel::readTextFile(const QString& fileName, bool plain)
{
    QTextDocument document;
    if (!openTextFile(&document, fileName, plain))
        return QString();
    return plain ? document.toPlainText() : document.toHtml();
}

bool MyModel::commitTempFiles()
{
    QStringList failures;
    QSet<QString> keptCopies;
    QSet<QString> seen;
    // The notes replaced, each with its copy: the copies go once the notes' folder is synced.
    QList<QPair<QString, QString>> replaced;
    FileWriter::Batch batch;
    const QStringList names = getMetaDBValues(KeyTempDatei);
    for (const QString& name : names) {
        if (seen.contains(name))
            continue;
        seen.insert(name);
        const QString target = notePath(name);
        const QString copyPath = tempNotePath(name);
        QFile copy(copyPath);
        const QString copyFound = copyPath.isEmpty() ? QString() : resolveFileName(copy);
        if (target.isEmpty() || copyFound.isEmpty()) {
            // Nothing to commit: the registration is all that is left of the edit.
            unregisterTempFile(name);
            continue;
        }

        QByteArray bytes;
        QString error;
        // One atomic replacement: until it succeeds the old note and the copy both stay. Only the
        // target itself is replaced: another spelling that the name resolves to may be the note of
        // another name, and stays.
        if (!readFile(copyFound, &bytes, &error) || !batch.write(target, bytes, &error)) {
            failures.append(
                QStringLiteral("Datei kann nicht gespeichert werden %1:\n%2.").arg(target, error));
            keptCopies.insert(QFileInfo(copyFound).fileName());
            continue;
        }
        replaced.append({name, copyFound});
    }
    // Until the folder holds the new notes for good, each copy stays the edit's version.
    QString unsynced;
    QString error;
    const bool synced = batch.commit(&unsynced, &error);
    for (const auto& note : qAsConst(replaced)) {
        if (!synced) {
            keptCopies.insert(QFileInfo(note.second).fileName());
            continue;
        }
        if (!QFile::remove(note.second))
            qCWarning(lcModel) << "committed copy not removed:" << note.second;
        unregisterTempFile(note.first);
    }
    if (!synced)
        failures.append(QStringLiteral("Der Ordner %1 kann nicht auf das Laufwerk geschrieben werden:\n%2.")
                            .arg(unsynced, error));

    retireRenamedKursNotes();

    // Copies from edits that were never saved with the data: only the working copies of notes, the
    // one kind the store writes; any other file of that beginning is the teacher's.
    QDir folder(getTextePath());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& file : files) {
        if (file.startsWith(TempPrefix) && CutOffCopies::isNoteName(file.mid(TempPrefix.size())) &&
            !keptCopies.contains(file) && !folder.remove(file))
            qCWarning(lcModel) << "left-over copy not removed:" << folder.filePath(file);
    }

    if (failures.isEmpty())
        return true;
    UserGateway::warning(this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler beim Speichern"),
                          failures.join(QStringLiteral("\n\n")) +
                              QStringLiteral("\n\nDie Änderungen bleiben in der Arbeitskopie erhalten und "
                                             "werden beim nächsten Speichern erneut übernommen."));
    return false;
}

QString MyModel::resolveFileName(QFile& file)
{
    if (file.exists())
        return file.fileName();
    const QString name = file.fileName();
    // The second reading turns UTF-8 bytes taken for Latin-1 characters ("Ã¤") back into "ä".
    const QString readings[] = {QString::fromUtf8(name.toUtf8()), QString::fromUtf8(name.toLatin1()),
                                QString::fromUtf8(name.toLocal8Bit())};
    for (const QString& reading : readings) {
        file.setFileName(reading);
        if (file.exists())
            return reading;
    }
    return QString();
}

QString MyModel::setBodyStyle(const QString& html)
{
    const int start = html.indexOf(QLatin1String("<body style="));
    if (start <= 0)
        return html;
    const int end = html.indexOf(QLatin1Char('>'), start);
    if (end < 0)
        return html;
    // Without quotes around the style value, as the notes written so far hold it.
    return html.left(start) +
           QStringLiteral("<body style= font-family:'DejaVu Sans Condensed'; font-weight:400; "
                          "font-style:normal;>") +
           html.mid(end + 1);
}

QStringList MyModel::getMetaDBValues(const QString& key) const
{
    QStringList values;
    const QDomElement meta = m_document.documentElement().firstChildElement(TagMetaDB);
    for (QDomElement child = meta.firstChildElement(key); !child.isNull();
         child = child.nextSiblingElement(key))
        values.append(child.text());
    return values;
}

void MyModel::deleteAllMetaDBValues(const QString& key)
{
    deleteMetaDBChildren(key, nullptr);
}

bool MyModel::isTempRegistered(const QString& noteName) const
{
    return !noteName.isEmpty() && getMetaDBValues(KeyTempDatei).contains(noteName);
}

void MyModel::unregisterTempFile(const QString& noteName)
{
    deleteMetaDBChildren(KeyTempDatei, &noteName);
}

void MyModel::deleteMetaDBChildren(const QString& key, const QString* noteName)
{
    const QDomElement meta = m_document.documentElement().firstChildElement(TagMetaDB);
    // Taken first: every removal takes the element out of the sibling chain.
    QList<QDomElement> doomed;
    for (QDomElement child = meta.firstChildElement(key); !child.isNull();
         child = child.nextSiblingElement(key)) {
        if (!noteName || child.text() == *noteName || child.attribute(AttrDatei) == *noteName)
            doomed.append(child);
    }
    if (doomed.isEmpty())
        return;
    setModified(true);
    for (const QDomElement& element : qAsConst(doomed))
        deleteElement(element);
}

QString MyModel::escapeHtml(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    escaped.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    escaped.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    escaped.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return escaped;
}

QString MyModel::getFileNameOfPath(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString MyModel::getFolderOfPath(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

namespace {
// The note as openTextFile reads it: its registered copy first, then the note itself.
QString existingNoteFile(const QString& copy, const QString& note)
{
    for (const QString& path : {copy, note}) {
        if (path.isEmpty())
            continue;
        QFile file(path);
        const QString found = MyModel::resolveFileName(file);
        if (!found.isEmpty())
            return found;
    }
    return QString();
}
} // namespace

bool MyModel::textFileExists(const QString& fileName) const
{
    const QString copy = isTempRegistered(SafeFileName::fromData(fileName)) ? tempNotePath(fileName) : QString();
    return !existingNoteFile(copy, notePath(fileName)).isEmpty();
}

QDateTime MyModel::textFileLastModified(const QString& fileName) const
{
    // A pending copy is no saved state of the note: it is dropped when the data are not saved.
    const QString found = existingNoteFile(QString(), notePath(fileName));
    return found.isEmpty() ? QDateTime() : QFileInfo(found).lastModified();
}
