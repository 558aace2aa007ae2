#include "model/TextFileCodec.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace {
const int Utf8Mib = 106;
// Declarations stand at the very start of a file; the toolkit's HTML detection looks as far.
const int HeadLength = 1024;

QTextCodec* legacyCodec()
{
    QTextCodec* local = QTextCodec::codecForLocale();
    if (local && local->mibEnum() != Utf8Mib)
        return local;
    return QTextCodec::codecForName("Windows-1252");
}
} // namespace

QTextCodec* TextFileCodec::declaredCodec(const QString& head)
{
    static const QRegularExpression xmlDeclaration(
        QStringLiteral("^\\x{FEFF}?\\s*<\\?xml[^>]*?\\bencoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    QTextCodec* codec = nullptr;
    const QRegularExpressionMatch match = xmlDeclaration.match(head);
    if (match.hasMatch())
        codec = QTextCodec::codecForName(match.captured(1).toLatin1());
    else
        codec = QTextCodec::codecForHtml(head.left(HeadLength).toLatin1(), nullptr);
    return (codec && codec->mibEnum() != Utf8Mib) ? codec : nullptr;
}

bool TextFileCodec::isValidUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(Utf8Mib)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

QString TextFileCodec::decode(const QByteArray& bytes)
{
    // A byte-order mark outranks any declaration. UTF-16 and UTF-32 text holds zero bytes.
    QTextCodec* byteOrderMark = QTextCodec::codecForUtfText(bytes, nullptr);
    if (byteOrderMark && byteOrderMark->mibEnum() != Utf8Mib) {
        QString text = byteOrderMark->toUnicode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    // An 8-bit text ends at a zero byte, which a disk may leave after an interrupted write.
    const int zero = bytes.indexOf('\0');
    const QByteArray text = zero < 0 ? bytes : bytes.left(zero);
    if (!byteOrderMark) {
        QTextCodec* codec = declaredCodec(QString::fromLatin1(text.left(HeadLength)));
        if (!codec && !isValidUtf8(text))
            codec = legacyCodec();
        if (codec)
            return codec->toUnicode(text);
    }
    return QString::fromUtf8(text); // drops a UTF-8 byte-order mark
}

bool TextFileCodec::encode(const QString& text, QByteArray* bytes)
{
    QTextCodec* codec = declaredCodec(text.left(HeadLength));
    if (!codec) {
        *bytes = text.toUtf8();
        return true;
    }
    if (!codec->canEncode(text))
        return false;
    *bytes = codec->fromUnicode(text);
    return true;
}
