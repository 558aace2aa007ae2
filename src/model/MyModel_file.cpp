#include "model/MyModel.h"

#include "model/DomWriter.h"
#include "model/FileWriter.h"
#include "model/RandomSource.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/XmlText.h"
#include "model/UserGateway.h"

#include <QDir>
#include <QFileDevice>
#include <QIODevice>
#include <QVector>

#include <algorithm>

namespace {
// Enciphered files are Base64 text, which never starts like XML; a plain file does.
bool startsLikeXml(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    for (const char c : bytes) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    return false;
}

const char* const DocumentStarts[] = {"<?xml", "<!DOCTYPE", "<!--", "<schoolxbel"};
const QByteArray ByteOrderMark("\xEF\xBB\xBF");

QByteArray afterMarkAndBlanks(const QByteArray& bytes)
{
    const QByteArray head = bytes.startsWith(ByteOrderMark) ? bytes.mid(ByteOrderMark.size()) : bytes;
    int i = 0;
    while (i < head.size() &&
           (head.at(i) == ' ' || head.at(i) == '\t' || head.at(i) == '\r' || head.at(i) == '\n'))
        ++i;
    return head.mid(i);
}

// The beginning of a serialised main data document, after a byte-order mark and blanks: what the
// start of a right-keyed enciphered file shows, and what the bytes of a wrong key all but never do.
bool startsLikeDocument(const QByteArray& bytes)
{
    const QByteArray head = afterMarkAndBlanks(bytes);
    for (const char* start : DocumentStarts)
        if (head.startsWith(start))
            return true;
    return false;
}

// A start too short to tell: what a document's beginning could still grow into.
bool mayStartDocument(const QByteArray& bytes)
{
    if (ByteOrderMark.startsWith(bytes))
        return true;
    const QByteArray head = afterMarkAndBlanks(bytes);
    for (const char* start : DocumentStarts)
        if (QByteArray(start).startsWith(head))
            return true;
    return false;
}

// The file a device reads, for naming it in a message; empty for a buffer.
QString sourceName(const QIODevice* device)
{
    const QFileDevice* file = qobject_cast<const QFileDevice*>(device);
    return file ? file->fileName() : QString();
}

struct ParseResult
{
    QDomDocument document;
    QString error;
    int line = 0;
    int column = 0;
    bool ok = false;
};

template <typename Content> ParseResult parse(const Content& content)
{
    ParseResult result;
    result.ok = XmlText::parse(result.document, content, &result.error, &result.line, &result.column);
    return result;
}
} // namespace

bool MyModel::read(QObject* parent, QIODevice* device)
{
    const QByteArray raw = device ? device->readAll() : QByteArray();

    // The raw bytes first, so that the parser honours the file's own encoding declaration. The file's
    // text ends at a zero byte, which a disk may leave after an interrupted write.
    const int zero = raw.indexOf('\0');
    const QByteArray text = zero < 0 ? raw : raw.left(zero);
    ParseResult result = parse(raw);
    if (!result.ok && zero >= 0)
        result = parse(text);
    bool damaged = false;
    bool tooShort = false;
    if (!result.ok && looksEnciphered(text)) {
        // Enciphered: with the user key, then with the key 0. The store's own key and cipher stay as
        // they are; each attempt has a cipher of its own.
        const QByteArray cipher = QByteArray::fromBase64(text);
        QVector<quint64> keys;
        if (m_key != 0)
            keys.append(m_key);
        if (m_unfinishedKey != 0 && m_unfinishedKey != m_key)
            keys.append(m_unfinishedKey);
        keys.append(0);
        for (const quint64 key : qAsConst(keys)) {
            SimpleCrypt crypt(key);
            const QByteArray plain = crypt.decryptBytes(cipher);
            if (!plain.isEmpty()) {
                // The enciphered text is UTF-8 whatever its declaration says.
                result = parse(QString::fromUtf8(plain));
                if (result.ok)
                    break;
            }
            // A start that deciphers to the document's beginning: the key fits, the rest is damaged.
            constexpr int Head = 64;
            bool endsEarly = false;
            const QByteArray head =
                plain.isEmpty() ? crypt.decryptHead(cipher, Head, &endsEarly) : plain.left(Head);
            if (startsLikeDocument(head))
                damaged = true;
            else if (endsEarly && mayStartDocument(head))
                tooShort = true;
        }
    }
    m_lastReadDamaged = !result.ok && damaged;
    m_lastReadTooShort = !result.ok && !damaged && tooShort;

    if (m_lastReadDamaged) {
        const QString source = sourceName(device);
        UserGateway::warning(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Datei beschädigt"),
            QStringLiteral("Die Datei") +
                (source.isEmpty()
                     ? QStringLiteral(" ")
                     : QStringLiteral("\n") + QDir::toNativeSeparators(source) + QStringLiteral("\n")) +
                QStringLiteral(
                    "ist beschädigt oder unvollständig.\n\nIhr Anfang lässt sich entschlüsseln: Der "
                    "Verschlüsselungs-Key ist richtig.\nDie Daten der Datei können aber nicht "
                    "gelesen werden."));
        return false;
    }
    if (!result.ok) {
        const QString source = sourceName(device);
        UserGateway::information(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Schülerdaten"),
            QStringLiteral("Daten falsch oder fehlend, Zeile %1, Spalte %2:\n%3")
                    .arg(QString::number(result.line), QString::number(result.column), result.error) +
                (source.isEmpty() ? QString()
                                  : QStringLiteral("\n\nDatei: ") + QDir::toNativeSeparators(source)));
        return false;
    }

    const QDomElement root = result.document.documentElement();
    QObject* window = UserGateway::windowOf(parent);
    if (root.tagName() != QLatin1String("schoolxbel")) {
        UserGateway::warning(this, m_prefs, m_messageOwner, window, QStringLiteral("Fehler beim Laden"),
                              QStringLiteral("Dies ist keine SchoolXBEL-Datei."));
        return false;
    }
    if (root.hasAttribute(QStringLiteral("version")) &&
        root.attribute(QStringLiteral("version")) != QLatin1String("1.0")) {
        UserGateway::warning(this, m_prefs, m_messageOwner, window, QStringLiteral("Fehler"),
                              QStringLiteral("Diese Datei ist keine 'SchoolXBEL version 1.0'' Datei."));
        return false;
    }

    m_document = result.document;
    ++m_revision;
    dropEventReadings();
    dropPersonIndex();
    m_lastMetaKurs = QDomElement();
    m_renamedKursNotes.clear();
    return true;
}

bool MyModel::looksEnciphered(const QByteArray& head)
{
    const int zero = head.indexOf('\0');
    const QByteArray text = (zero < 0 ? head : head.left(zero)).trimmed();
    if (text.isEmpty() || startsLikeXml(text))
        return false;
    // The writer's Base64 alphabet; white space is tolerated, as the decoder skips it.
    return std::all_of(text.cbegin(), text.cend(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '=' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
    });
}

FileContent MyModel::fileContent(bool readable) const
{
    return contentFor(hasKey() && !readable);
}

FileContent MyModel::contentFor(bool enciphered) const
{
    // An empty document is no main data file; writing it would replace the teacher's data by nothing.
    if (m_document.documentElement().isNull())
        return FileContent::failed(QStringLiteral("Es sind keine Daten geladen"));
    if (!enciphered)
        return FileContent::plain(FileWriter::serialize(m_document, 4));
    // The text is made here, on the document's thread, in one pass; the cipher runs where the
    // content is finished.
    return FileContent::enciphered(DomWriter::write(m_document, 4, DomWriter::Target::CipherText), m_crypt,
                                   char(RandomSource::generate() & 0xFF));
}

void MyModel::warnWriteFailure(const QString& path, const QString& reason)
{
    qCWarning(lcModel) << "file not written:" << path << reason;
    UserGateway::warning(this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Dateifehler"),
                          QStringLiteral("Datei kann nicht geschrieben werden %1:\n%2.").arg(path, reason));
}

namespace {
bool writeAll(QIODevice* device, const QByteArray& bytes, QString* errorText)
{
    if (!device || !device->isWritable()) {
        *errorText = QStringLiteral("Die Datei ist nicht zum Schreiben geöffnet");
        return false;
    }
    if (device->write(bytes) != bytes.size()) {
        *errorText = device->errorString();
        return false;
    }
    // A file keeps bytes in its buffer; only the flush shows that the disk took them.
    QFileDevice* file = qobject_cast<QFileDevice*>(device);
    if (file && !file->flush()) {
        *errorText = file->errorString();
        return false;
    }
    return true;
}
} // namespace

bool MyModel::write(QIODevice* device)
{
    return writeDevice(device, false);
}

bool MyModel::writeEncrypted(QIODevice* device)
{
    return writeDevice(device, true);
}

bool MyModel::writeDevice(QIODevice* device, bool enciphered)
{
    QString error;
    const QByteArray bytes = contentFor(enciphered).bytes(&error);
    if (!error.isEmpty() || !writeAll(device, bytes, &error)) {
        QFileDevice* file = qobject_cast<QFileDevice*>(device);
        warnWriteFailure(file ? file->fileName() : QString(), error);
        return false;
    }
    return true;
}

bool MyModel::saveFile(const QString& path, bool readable)
{
    QString error;
    const QByteArray bytes = fileContent(readable).bytes(&error);
    if (!error.isEmpty() || !FileWriter::write(path, bytes, &error)) {
        warnWriteFailure(path, error);
        return false;
    }
    return true;
}
