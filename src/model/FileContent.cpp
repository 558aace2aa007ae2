/*
 * Carries a file's bytes, or an error in their place, to whoever writes them; enciphering waits
 * until bytes() is called.
 */
#include "model/FileContent.h"

FileContent FileContent::plain(const QByteArray& bytes)
{
    FileContent content;
    content.m_bytes = bytes;
    return content;
}

FileContent FileContent::enciphered(const QByteArray& utf8, const SimpleCrypt& crypt, char firstByte)
{
    FileContent content;
    content.m_bytes = utf8;
    content.m_crypt = crypt;
    content.m_firstByte = firstByte;
    content.m_encipher = true;
    return content;
}

FileContent FileContent::failed(const QString& errorText)
{
    FileContent content;
    // Must not be empty, since bytes() recognises a failure by this text alone.
    content.m_error = errorText;
    return content;
}

QByteArray FileContent::bytes(QString* errorText) const
{
    if (!m_error.isEmpty()) {
        *errorText = m_error;
        return QByteArray();
    }
    if (!m_encipher)
        return m_bytes;
    // The cipher is this copy's own: its error state is no one else's.
    SimpleCrypt crypt = m_crypt;
    const QByteArray cipher = crypt.encryptBytes(m_bytes, m_firstByte);
    // An empty result counts as failure, so it is reported instead of passed on as content.
    if (cipher.isEmpty()) {
        *errorText = QStringLiteral("Die Verschlüsselung ist fehlgeschlagen");
        return QByteArray();
    }
    // Base64 turns 16 cipher bytes into 24 ASCII characters.
    return cipher.toBase64();
}
