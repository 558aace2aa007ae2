/*
 * Appends values to a byte array in little-endian order, whatever the byte order of the machine. A
 * record's data is put together with the put functions and then handed to append, which sets type
 * and length before it; set32 instead overwrites four bytes already present.
 */
#include "framework/xls/BiffRecord.h"

#include <QtEndian>

#include <cstring>

namespace BiffRecord {

void put8(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
}

void put16(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void putDouble(QByteArray& out, double value)
{
    quint64 bits;
    static_assert(sizeof bits == sizeof value, "IEEE double expected");
    // Copying the bytes keeps the exact bit pattern without breaking the aliasing rules.
    std::memcpy(&bits, &value, sizeof bits);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    out.append(bytes, 8);
}

// The four bytes from at on must already exist; the array is not enlarged.
void set32(QByteArray& out, int at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

bool isCompressible(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void putChars(QByteArray& out, const QString& text, bool compressed)
{
    if (compressed) {
        for (const QChar c : text)
            out.append(char(c.unicode()));
        return;
    }
    for (const QChar c : text)
        put16(out, c.unicode());
}

void putShortString(QByteArray& out, const QString& text)
{
    const bool compressed = isCompressible(text);
    // The length has one byte, so the text may have at most 255 characters.
    put8(out, text.size());
    put8(out, compressed ? 0 : 1);
    putChars(out, text, compressed);
}

void append(QByteArray& out, int type, const QByteArray& data)
{
    Q_ASSERT(data.size() <= MaxData);
    put16(out, type);
    // The length covers the data alone, without these four header bytes.
    put16(out, data.size());
    out.append(data);
}

} // namespace BiffRecord
