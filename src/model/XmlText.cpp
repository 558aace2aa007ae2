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

// The writer writes a name without a namespace as the part after its first colon: ":." as ".",
// which no reader takes, "a:" and ":" as a bare "=", "a:b:c" as "b:c", which reads back as "c",
// "p:e" as "e" and ":xmlns" as "xmlns", a namespace declaration. A name the file spelled with a
// colon is therefore held as the file spelled it, which the writer writes whole and the reader
// takes again (of "p:a" and "q:a" on one element the reader itself keeps one). In a default
// namespace the writer drops an empty prefix: an element whose rest is no name of its own (":1",
// "::a") keeps the colon.
void keepSpelledName(QDomElement& element)
{
    const QString prefix = element.prefix();
    if (prefix.isNull())
        return;
    if (element.namespaceURI().isNull()) {
        const QString spelled = prefix + QLatin1Char(':') + element.tagName();
        element.setPrefix(QStringLiteral(""));
        element.setTagName(spelled);
    } else if (prefix.isEmpty() && !XmlText::isName(element.tagName())) {
        element.setTagName(QLatin1Char(':') + element.tagName());
    }
}

// Attributes the same; and one in a default namespace is written with its empty prefix and colon
// (":a"), which the toolkit names without the colon ("a"), while the next read may give it no
// namespace (the declaration comes after it) and so the name with the colon: it is held as spelled
// from the first read on.
void keepSpelledAttributeNames(QDomElement& element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QList<QDomAttr> renamed;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString prefix = attribute.prefix();
        if (!prefix.isNull() && (prefix.isEmpty() || attribute.namespaceURI().isEmpty()))
            renamed.append(attribute);
    }
    for (const QDomAttr& attribute : qAsConst(renamed)) {
        const QString name = attribute.prefix() + QLatin1Char(':') + attribute.name();
        const QString value = attribute.value();
        element.removeAttributeNode(attribute);
        element.setAttribute(name, value);
    }
}

// Every element in document order, without recursion: files nest and chain deeper than the
// call stack allows.
void keepSpelledNames(QDomDocument& document)
{
    QDomElement element = document.documentElement();
    while (!element.isNull()) {
        keepSpelledName(element);
        if (element.hasAttributes())
            keepSpelledAttributeNames(element);
        QDomElement next = element.firstChildElement();
        for (QDomElement up = element; next.isNull() && !up.isNull();) {
            next = up.nextSiblingElement();
            const QDomNode parent = up.parentNode();
            up = parent.isElement() ? parent.toElement() : QDomElement();
        }
        element = next;
    }
}

template <typename Content>
bool parseContent(QDomDocument& document, const Content& content, QString* error, int* line, int* column)
{
    QDomDocument fresh;
    if (!fresh.setContent(content, true, error, line, column))
        return false;
    keepSpelledNames(fresh);
    document = fresh;
    return true;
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

bool XmlText::parse(QDomDocument& document, const QByteArray& bytes, QString* error, int* line, int* column)
{
    return parseContent(document, bytes, error, line, column);
}

bool XmlText::parse(QDomDocument& document, const QString& text, QString* error, int* line, int* column)
{
    return parseContent(document, text, error, line, column);
}

bool XmlText::parse(QDomDocument& document, QIODevice* device, QString* error, int* line, int* column)
{
    return device && parseContent(document, device, error, line, column);
}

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
    const int size = bytes.size();

    // A character the encoding cannot hold is written as a reference; the serialiser writes a typed
    // "&" as "&amp;", so every "&#" is one of its references. Its length, 0 when there is none at i.
    const auto referenceAt = [&](int i, quint64* code) -> int {
        if (i + 1 >= size || bytes.at(i) != '&' || bytes.at(i + 1) != '#')
            return 0;
        const bool hex = i + 2 < size && bytes.at(i + 2) == 'x';
        const int start = i + (hex ? 3 : 2);
        const int end = bytes.indexOf(';', start);
        if (end < 0 || end == start || end - start > 8)
            return 0;
        bool ok = false;
        *code = bytes.mid(start, end - start).toULongLong(&ok, hex ? 16 : 10);
        return ok ? end + 1 - i : 0;
    };
    // How many bytes at i form one unit, and whether it stays.
    const auto unitAt = [&](int i, bool* keep) -> int {
        const uchar c = uchar(bytes.at(i));
        *keep = true;
        if (c < 0x20) {
            *keep = c == '\t' || c == '\n' || c == '\r';
            return 1;
        }
        // U+FFFE and U+FFFF in UTF-8; continuation bytes are never below 0x80, so no other
        // character is cut.
        if (utf8 && c == 0xEF && i + 2 < size && uchar(bytes.at(i + 1)) == 0xBF &&
            (uchar(bytes.at(i + 2)) == 0xBE || uchar(bytes.at(i + 2)) == 0xBF)) {
            *keep = false;
            return 3;
        }
        quint64 code = 0;
        const int length = referenceAt(i, &code);
        if (length == 0)
            return 1;
        // The toolkit writes a character beyond U+FFFF as the references of its two halves, and
        // reads them back so: such a pair stays.
        if (code >= 0xD800 && code < 0xDC00) {
            quint64 low = 0;
            const int lowLength = referenceAt(i + length, &low);
            *keep = lowLength > 0 && low >= 0xDC00 && low < 0xE000;
            return length + lowLength;
        }
        *keep = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code < 0xD800) ||
                (code >= 0xE000 && code < 0xFFFE) || (code >= 0x10000 && code <= 0x10FFFF);
        return length;
    };

    // Most bytes cannot start anything to drop: pass over them without a closer look.
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    const auto plain = [](uchar c) {
        return (c >= 0x20 || c == '\n' || c == '\t' || c == '\r') && c != '&' && c != 0xEF;
    };
    QByteArray result;
    bool changed = false;
    for (int i = 0; i < size;) {
        if (plain(data[i])) {
            int run = i + 1;
            while (run < size && plain(data[run]))
                ++run;
            if (changed)
                result.append(bytes.constData() + i, run - i);
            i = run;
            continue;
        }
        bool keep = true;
        const int length = unitAt(i, &keep);
        if (!keep && !changed) {
            result = bytes.left(i);
            result.reserve(size);
            changed = true;
        }
        if (keep && changed)
            result.append(bytes.constData() + i, length);
        i += length;
    }
    return changed ? result : bytes;
}
