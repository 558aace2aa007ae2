/*
 * Enciphers and deciphers byte arrays with a 64-bit key by chained XOR. A cipher text is the
 * version byte, the flags byte and a chained body made of one random byte, the optional checksum
 * or hash, and the data, compressed if that was chosen. The flags stay readable, so decryption
 * follows what the cipher text says and not the modes set on the object. A key must be assigned
 * before use. The text and Base64 methods are wrappers that end in encryptBytes or decryptBytes.
 */
#include "model/SimpleCrypt.h"

#include "model/ModelLogging.h"
#include "model/RandomSource.h"

#include <QCryptographicHash>

#include <zlib.h>

namespace {
// The size of a SHA-1 digest in bytes.
constexpr int HashLength = 20;

QByteArray checksumBytes(const QByteArray& data)
{
    const quint16 sum = qChecksum(data.constData(), uint(data.size()));
    QByteArray result(2, '\0');
    // High byte first; the order is part of the stored format, so changing it would make existing
    // checksums fail.
    result[0] = char(sum >> 8);
    result[1] = char(sum & 0xFF);
    return result;
}
} // namespace

SimpleCrypt::SimpleCrypt() = default;

SimpleCrypt::SimpleCrypt(quint64 key)
{
    assignKey(key);
}

void SimpleCrypt::assignKey(quint64 key)
{
    m_key = key;
    fillKeyBytes();
}

void SimpleCrypt::fillKeyBytes()
{
    m_keyParts.clear();
    m_keyParts.resize(8);
    // Lowest byte first: the key 0x0102030405060708 starts with 0x08 and ends with 0x01.
    for (int i = 0; i < 8; ++i)
        m_keyParts[i] = char((m_key >> (8 * i)) & 0xFF);
}

QByteArray SimpleCrypt::encryptBytes(const QByteArray& plain)
{
    return encryptBytes(plain, char(RandomSource::generate() & 0xFF));
}

QByteArray SimpleCrypt::encryptBytes(const QByteArray& plain, char firstByte)
{
    if (m_keyParts.isEmpty()) {
        qCWarning(lcModel) << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }

    // Compression comes before the integrity step, so the check covers the bytes as stored and
    // damage is found before anything is inflated.
    QByteArray data = plain;
    char flags = CryptoFlagNone;
    if (m_compressionMode == CompressionAlways) {
        data = qCompress(data, 9);
        flags |= CryptoFlagCompression;
    } else if (m_compressionMode == CompressionAuto) {
        QByteArray compressed = qCompress(data, 9);
        // Short or dense data can grow when compressed; then the plain form is kept and the flag
        // stays unset.
        if (compressed.size() < data.size()) {
            data = compressed;
            flags |= CryptoFlagCompression;
        }
    }

    QByteArray integrity;
    if (m_protectionMode == ProtectionChecksum) {
        flags |= CryptoFlagChecksum;
        integrity = checksumBytes(data);
    } else if (m_protectionMode == ProtectionHash) {
        flags |= CryptoFlagHash;
        integrity = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + data.size());
    body.append(firstByte);
    body.append(integrity);
    body.append(data);

    char last = 0;
    const int n = body.size();
    char* b = body.data();
    for (int i = 0; i < n; ++i) {
        // Each byte is mixed with a key byte and the cipher byte before it, so the random first
        // byte influences all that follow. With key bytes 0x08 and 0x07, a first byte 0x10 becomes
        // 0x18, and a following 0x41 becomes 0x41 ^ 0x07 ^ 0x18 = 0x5E.
        b[i] = char(b[i] ^ m_keyParts.at(i % 8) ^ last);
        last = b[i];
    }

    QByteArray result;
    result.reserve(2 + n);
    result.append(Version);
    result.append(flags);
    result.append(body);
    m_lastError = ErrorNoError;
    return result;
}

QByteArray SimpleCrypt::decryptBytes(const QByteArray& cipher)
{
    if (m_keyParts.isEmpty()) {
        qCWarning(lcModel) << "No key set.";
        m_lastError = ErrorNoKeySet;
        return QByteArray();
    }
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher.at(0) != Version) {
        m_lastError = ErrorUnknownVersion;
        qCWarning(lcModel) << "Invalid version or not a cyphertext.";
        return QByteArray();
    }

    const char flags = cipher.at(1);
    QByteArray data = unchainedBody(cipher);

    bool intact = true;
    // The checksum flag is asked first, and decryptHead uses the same order to find where the data
    // begin.
    if (flags & CryptoFlagChecksum) {
        if (data.size() < 2) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = data.left(2);
        data.remove(0, 2);
        intact = stored == checksumBytes(data);
    } else if (flags & CryptoFlagHash) {
        if (data.size() < HashLength) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray stored = data.left(HashLength);
        data.remove(0, HashLength);
        intact = stored == QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }
    if (!intact) {
        m_lastError = ErrorIntegrityFailed;
        return QByteArray();
    }

    if (flags & CryptoFlagCompression) {
        // An empty result can mean damage or an empty original. The latter is stored as four zero
        // bytes, which the condition below lets through.
        QByteArray plain = qUncompress(data);
        // A stream that passed the check but does not inflate is damaged all the same.
        if (plain.isEmpty() && !data.isEmpty() && data != QByteArray(4, '\0')) {
            m_lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        data = plain;
    }
    m_lastError = ErrorNoError;
    return data;
}

QByteArray SimpleCrypt::unchainedBody(const QByteArray& cipher) const
{
    QByteArray data = cipher.mid(2);
    char last = 0;
    char* b = data.data();
    const int n = data.size();
    for (int i = 0; i < n; ++i) {
        // The cipher byte has to be saved before it is overwritten, because the next byte is
        // unchained with it and not with the plain value: 0x5E ^ 0x18 ^ 0x07 gives 0x41 again.
        const char current = b[i];
        b[i] = char(current ^ last ^ m_keyParts.at(i % 8));
        last = current;
    }
    data.remove(0, 1); // the random byte
    return data;
}

QByteArray SimpleCrypt::decryptHead(const QByteArray& cipher, int length, bool* endsEarly) const
{
    bool unasked = false;
    // Lets the code below set the result without asking each time whether the caller passed a
    // pointer.
    bool& early = endsEarly ? *endsEarly : unasked;
    early = false;
    // An empty cipher text passes this test on purpose, so that with a key and a positive length
    // it is reported as ending early.
    if (m_keyParts.isEmpty() || length <= 0 || (!cipher.isEmpty() && cipher.at(0) != Version))
        return QByteArray();
    // Shorter than the version, the flags and the random byte: nothing to unpack.
    if (cipher.size() < 3) {
        early = true;
        return QByteArray();
    }
    const char flags = cipher.at(1);
    QByteArray data = unchainedBody(cipher);
    // The check value is only skipped, never compared, since a cut text could not match it.
    const int integrity = (flags & CryptoFlagChecksum) ? 2 : (flags & CryptoFlagHash) ? HashLength : 0;
    if (data.size() <= integrity) {
        early = true;
        return QByteArray();
    }
    data.remove(0, integrity);
    if (!(flags & CryptoFlagCompression)) {
        // Uncompressed data of 30 bytes with a length of 100 yield those 30 and count as ending
        // early.
        early = data.size() < length;
        return data.left(length);
    }
    // The toolkit's compressed form: the length in four bytes, then a zlib stream, which inflates
    // up to where it was cut or damaged.
    constexpr int LengthBytes = 4;
    if (data.size() <= LengthBytes) {
        early = true;
        return QByteArray();
    }
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return QByteArray();
    QByteArray head(length, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(data.data() + LengthBytes);
    stream.avail_in = uInt(data.size() - LengthBytes);
    stream.next_out = reinterpret_cast<Bytef*>(head.data());
    stream.avail_out = uInt(length);
    // The output buffer holds only length bytes, so inflating stops there even if the stream goes
    // on.
    const int result = inflate(&stream, Z_SYNC_FLUSH);
    // A stream cut short takes all its input without a fault and wants more: the tables of a
    // compressed block alone may take a hundred bytes before the first byte of the text.
    early = (result == Z_OK || result == Z_BUF_ERROR) && stream.avail_in == 0 && stream.avail_out > 0;
    // avail_out is the unused rest of the buffer: with length 100 and 70 left, 30 bytes are kept.
    head.resize(length - int(stream.avail_out));
    inflateEnd(&stream);
    return head;
}

QString SimpleCrypt::encryptTextToBase64(const QString& text)
{
    return encryptBytesToBase64(text.toUtf8());
}

QString SimpleCrypt::decryptBase64ToText(const QString& base64)
{
    return QString::fromUtf8(decryptBase64ToBytes(base64));
}

QByteArray SimpleCrypt::encryptTextToBytes(const QString& text)
{
    return encryptBytes(text.toUtf8());
}

QString SimpleCrypt::encryptBytesToBase64(const QByteArray& bytes)
{
    const QByteArray cipher = encryptBytes(bytes);
    // A successful cipher text has at least its version, flags and random byte, so empty means
    // that encryption failed.
    if (cipher.isEmpty())
        return QString();
    return QString::fromLatin1(cipher.toBase64());
}

QString SimpleCrypt::decryptBytesToText(const QByteArray& cipher)
{
    return QString::fromUtf8(decryptBytes(cipher));
}

QByteArray SimpleCrypt::decryptBase64ToBytes(const QString& base64)
{
    return decryptBytes(QByteArray::fromBase64(base64.toLatin1()));
}
