#include "model/XmlText.h"

#include <QDomDocument>
#include <QHash>
#include <QTextCodec>

namespace {
bool isAsciiNameStart(ushort c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isAsciiNameChar(ushort c)
{
    return isAsciiNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Names with other than ASCII characters: the reader that reads the files decides.
bool readsBackAsName(const QString& name)
{
    QDomDocument document;
    const QString xml = QLatin1Char('<') + name + QLatin1Char(' ') + name + QStringLiteral("=\"1\"/>");
    if (!document.setContent(xml, true))
        return false;
    const QDomElement root = document.documentElement();
    return root.tagName() == name && root.attributes().count() == 1 && root.hasAttribute(name);
}

bool isForbidden(const QString& text, int i)
{
    const ushort c = text.at(i).unicode();
    if (c < 0x20)
        return c != '\t' && c != '\n' && c != '\r';
    if (c == 0xFFFE || c == 0xFFFF)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate();
    if (QChar::isLowSurrogate(c))
        return i == 0 || !text.at(i - 1).isHighSurrogate();
    return false;
}
} // namespace

bool XmlText::isName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String("xmlns"))
        return false;
    bool ascii = true;
    for (int i = 0; i < name.size(); ++i) {
        const ushort c = name.at(i).unicode();
        if (c >= 0x80) {
            ascii = false;
            continue;
        }
        // A colon would be read as a namespace prefix.
        if (i == 0 ? !isAsciiNameStart(c) : !isAsciiNameChar(c))
            return false;
    }
    if (ascii)
        return true;
    // The stores run in the GUI thread only; the names written are few (tags and template names).
    static QHash<QString, bool> known;
    auto hit = known.constFind(name);
    if (hit != known.constEnd())
        return *hit;
    if (known.size() > 1000)
        known.clear();
    const bool valid = readsBackAsName(name);
    known.insert(name, valid);
    return valid;
}

QString XmlText::cleaned(const QString& text)
{
    int first = 0;
    while (first < text.size() && !isForbidden(text, first))
        ++first;
    if (first == text.size())
        return text;
    QString result = text.left(first);
    for (int i = first + 1; i < text.size(); ++i) {
        if (!isForbidden(text, i))
            result.append(text.at(i));
    }
    return result;
}

QByteArray XmlText::cleaned(const QByteArray& bytes, QTextCodec* codec)
{
    // The toolkit's invalid-data policy would clean text nodes, but it also drops every character
    // beyond U+FFFF (emoji), even while reading; the file is cleaned instead, the document stays.
    static const QString probe = QStringLiteral("<\t\n\r\x01>");
    if (!codec || codec->fromUnicode(probe) != probe.toLatin1())
        return bytes;
    const bool utf8 = codec->mibEnum() == 106;
    const auto forbiddenAt = [&](int i) -> int {
        const uchar c = uchar(bytes.at(i));
        if (c < 0x20)
            return (c == '\t' || c == '\n' || c == '\r') ? 0 : 1;
        // U+FFFE and U+FFFF in UTF-8; continuation bytes are never below 0x80, so no other
        // character is cut.
        if (utf8 && c == 0xEF && i + 2 < bytes.size() && uchar(bytes.at(i + 1)) == 0xBF &&
            (uchar(bytes.at(i + 2)) == 0xBE || uchar(bytes.at(i + 2)) == 0xBF))
            return 3;
        return 0;
    };
    int i = 0;
    int skip = 0;
    while (i < bytes.size() && (skip = forbiddenAt(i)) == 0)
        ++i;
    if (i == bytes.size())
        return bytes;
    QByteArray result = bytes.left(i);
    result.reserve(bytes.size());
    for (i += skip; i < bytes.size();) {
        skip = forbiddenAt(i);
        if (skip == 0)
            result.append(bytes.at(i++));
        else
            i += skip;
    }
    return result;
}
