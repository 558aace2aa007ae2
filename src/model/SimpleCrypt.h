#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Symmetric byte-stream cipher for the user's files: keyed with a 64-bit number, with optional
// compression, an integrity check and a random first byte that makes every cipher text differ.
// It keeps the data from a casual reader; it makes no stronger claim.
class SimpleCrypt
{
public:
    enum CompressionMode
    {
        CompressionAuto = 0,
        CompressionAlways = 1,
        CompressionNever = 2
    };
    enum IntegrityProtectionMode
    {
        ProtectionNone = 0,
        ProtectionChecksum = 1,
        ProtectionHash = 2
    };
    enum Error
    {
        ErrorNoError = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3
    };
    enum CryptoFlag
    {
        CryptoFlagNone = 0,
        CryptoFlagCompression = 0x01,
        CryptoFlagChecksum = 0x02,
        CryptoFlagHash = 0x04
    };

    static constexpr char Version = 0x03;

    SimpleCrypt();
    explicit SimpleCrypt(quint64 key);

    void assignKey(quint64 key);
    quint64 key() const { return m_key; }
    bool hasKey() const { return !m_keyParts.isEmpty(); }

    void setCompressionMode(CompressionMode mode) { m_compressionMode = mode; }
    CompressionMode compressionMode() const { return m_compressionMode; }
    void setIntegrityProtectionMode(IntegrityProtectionMode mode) { m_protectionMode = mode; }
    IntegrityProtectionMode integrityProtectionMode() const { return m_protectionMode; }
    Error lastError() const { return m_lastError; }

    QByteArray encryptBytes(const QByteArray& plain);
    // As above with the random first byte given: the random source belongs to the GUI thread, so
    // a cipher run in another thread draws the byte beforehand.
    QByteArray encryptBytes(const QByteArray& plain, char firstByte);
    QByteArray decryptBytes(const QByteArray& cipher);
    // The first bytes (at most length) of what the cipher text holds, unpacked as far as the data
    // reach, without the integrity check: what a cut or damaged cipher text still shows at its
    // start. Empty without a key or for no cipher text of this version; garbage for another key.
    // endsEarly, when given, tells whether the cipher text ended before length bytes came out
    // while nothing in it was wrong for this key so far: cut too short to show its start. For
    // another key the unpacking all but always fails first.
    QByteArray decryptHead(const QByteArray& cipher, int length, bool* endsEarly = nullptr) const;

    QString encryptTextToBase64(const QString& text);
    QString decryptBase64ToText(const QString& base64);

    QByteArray encryptTextToBytes(const QString& text);
    QString encryptBytesToBase64(const QByteArray& bytes);
    QString decryptBytesToText(const QByteArray& cipher);
    QByteArray decryptBase64ToBytes(const QString& base64);

private:
    void fillKeyBytes();
    // The body after the version and flag bytes, unchained, without its random first byte.
    QByteArray unchainedBody(const QByteArray& cipher) const;

    quint64 m_key = 0;
    QVector<char> m_keyParts;
    CompressionMode m_compressionMode = CompressionAuto;
    IntegrityProtectionMode m_protectionMode = ProtectionChecksum;
    Error m_lastError = ErrorNoError;
};
