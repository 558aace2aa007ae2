#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// The one encoding rule of the program's own text files (main data, notes): they are written in
// UTF-8 unless the text declares another encoding, and read by their byte-order mark or their own
// declaration (XML "encoding", HTML "charset"). Undeclared bytes that are no valid UTF-8 come from
// older versions, which wrote the Windows 8-bit encoding.
class TextFileCodec
{
public:
    static QString decode(const QByteArray& bytes);
    // False when the declared encoding cannot represent the text; bytes then stay unchanged.
    static bool encode(const QString& text, QByteArray* bytes);
    // The encoding the text's XML declaration or HTML meta tag names; null when it names none,
    // names UTF-8 or names one the toolkit does not know.
    static QTextCodec* declaredCodec(const QString& head);
    static bool isValidUtf8(const QByteArray& bytes);
};
