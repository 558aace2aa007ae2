#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Little-endian building blocks of BIFF8 records: the appenders of integers, doubles and
// Unicode strings, and the framing of one record (type, length, data).
namespace BiffRecord {

// Data of one record may not be longer; what does not fit goes into CONTINUE records.
constexpr int MaxData = 8224;

void put8(QByteArray& out, int value);
void put16(QByteArray& out, int value);
void put32(QByteArray& out, quint32 value);
void putDouble(QByteArray& out, double value);
void set32(QByteArray& out, int at, quint32 value);

// True when every character fits into one byte, so the text may be stored "compressed".
bool isCompressible(const QString& text);
// The characters alone, one byte each when compressed, else UTF-16LE.
void putChars(QByteArray& out, const QString& text, bool compressed);
// A string with an 8-bit length (sheet and font names): length, option flags, characters.
void putShortString(QByteArray& out, const QString& text);

// Appends one whole record; the data must not exceed MaxData.
void append(QByteArray& out, int type, const QByteArray& data);

} // namespace BiffRecord
