/*
 * Converts the user key between a number, 16 hex digits and 8 bytes with the lowest first, and
 * keeps it in the key file. setKey hands the key to the store's cipher, while the key file goes
 * through a separate cipher built from keyFileKey. Reading and writing mirror each other, so a
 * change to byte order or cipher on one side needs the same change on the other.
 */
#include "model/MyModel.h"

#include "BuildSettings.h"
#include "model/FileWriter.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/TextFileCodec.h"
#include "model/UserGateway.h"

#include <QFile>

const QString MyModel::KeyFileName = QStringLiteral("iconLogo.ico");

namespace {
// Only the key file is enciphered with this key; its value is a setting of the build.
quint64 keyFileKey()
{
    // The high half is widened before the shift, because shifting a 32-bit value by 32 is
    // undefined. A build with other settings cannot read key files written by this one.
    return (quint64(TAFEL_KEY_FILE_KEY_HIGH) << 32) | quint64(TAFEL_KEY_FILE_KEY_LOW);
}

// Lowest byte first, whatever the machine's own order: 0x0102 gives 02 01 and six zero bytes.
// bytesToKey is the inverse.
QByteArray keyBytes(quint64 key)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char((key >> (8 * i)) & 0xFF);
    return bytes;
}

quint64 bytesToKey(const QByteArray& bytes)
{
    quint64 key = 0;
    // Bytes missing from a short array count as zero. The cast to quint8 keeps a byte such as 0xFF
    // from being sign-extended over the higher bytes.
    for (int i = 0; i < 8 && i < bytes.size(); ++i)
        key |= quint64(quint8(bytes.at(i))) << (8 * i);
    return key;
}

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}
} // namespace

// Any length other than 16 gives an empty array, which hexToKey turns into key 0. A pair holding a
// non-hex digit becomes a zero byte and the other pairs still count.
QByteArray MyModel::hexToBytes(const QString& text)
{
    if (text.size() != 16)
        return QByteArray();
    // The last pair of digits is the least significant byte and comes first.
    QByteArray bytes(8, '\0');
    for (int j = 0; j < 8; ++j) {
        const int high = hexDigit(text.at(2 * j));
        const int low = hexDigit(text.at(2 * j + 1));
        bytes[7 - j] = (high < 0 || low < 0) ? '\0' : char(high * 16 + low);
    }
    return bytes;
}

quint64 MyModel::hexToKey(const QString& text)
{
    return bytesToKey(hexToBytes(text));
}

// Padded to 16 digits because hexToBytes accepts no other length: 255 gives fourteen zeros and
// "ff".
QString MyModel::keyToHex(quint64 key)
{
    return QString::number(key, 16).rightJustified(16, QLatin1Char('0'));
}

// m_key and the cipher have to change together, or texts would be enciphered with a key other than
// the one shown as current.
void MyModel::setKey(quint64 key)
{
    m_key = key;
    m_crypt.assignKey(key);
}

void MyModel::setKeyHex(const QString& text)
{
    setKey(hexToKey(QString(text).remove(QLatin1Char(' '))));
}

quint64 MyModel::loadKey(const QString& fileName) const
{
    const QVector<quint64> keys = loadKeys(fileName);
    if (keys.isEmpty()) {
        qCDebug(lcModel) << "the key file holds no key";
        return 0;
    }
    return keys.first();
}

// A file that cannot be opened gives the same empty list as one without keys, and loadKey answers
// both with 0.
QVector<quint64> MyModel::loadKeys(const QString& fileName) const
{
    QFile file(m_programPath + fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray cipher = file.readAll();
    file.close();
    return keysFromBytes(cipher);
}

QVector<quint64> MyModel::keysFromBytes(const QByteArray& cipher)
{
    QVector<quint64> keys;
    // A cipher of its own, so that the store's cipher keeps the user key throughout.
    SimpleCrypt crypt(keyFileKey());
    const QByteArray plain = crypt.decryptBytes(cipher);
    // Only whole groups of 8 bytes count: 20 bytes give two keys and the last 4 are dropped.
    for (int at = 0; at + 8 <= plain.size(); at += 8)
        keys.append(bytesToKey(plain.mid(at, 8)));
    return keys;
}

QByteArray MyModel::keyFileBytes(const QVector<quint64>& keys)
{
    QByteArray plain;
    for (const quint64 key : keys)
        plain += keyBytes(key);
    SimpleCrypt crypt(keyFileKey());
    return crypt.encryptBytes(plain);
}

bool MyModel::saveKey(quint64 key, const QString& fileName)
{
    const QByteArray cipher = keyFileBytes({key});
    QString error;
    if (cipher.isEmpty() || !FileWriter::write(m_programPath + fileName, cipher, &error)) {
        qCWarning(lcModel) << "key file not written:" << error;
        UserGateway::warning(this, m_prefs, m_messageOwner, nullptr,
                              QStringLiteral("Fehler beim Schreiben des Keys"),
                              QStringLiteral("Der Verschlüsselungs-Key konnte nicht gespeichert werden"));
        return false;
    }
    return true;
}

// Key 0 means plain text in the file's own encoding; any other key gives Base64. Both pointers
// have to be valid, and error is set only when the result is false.
bool MyModel::textFileBytes(const QString& text, quint64 key, QByteArray* bytes, QString* error)
{
    if (key != 0) {
        SimpleCrypt crypt(key);
        *bytes = crypt.encryptTextToBase64(text).toLatin1();
        if (bytes->isEmpty()) {
            *error = QStringLiteral("Die Verschlüsselung ist fehlgeschlagen");
            return false;
        }
        return true;
    }
    if (!TextFileCodec::encode(text, bytes)) {
        *error = QStringLiteral("Der Text lässt sich in der Kodierung der Datei nicht darstellen");
        return false;
    }
    return true;
}
