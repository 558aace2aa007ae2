#include "model/XmlText.h"

#include "model/ModelLogging.h"

#include <QDomDocument>
#include <QHash>
#include <QIODevice>
#include <QSet>
#include <QTextCodec>
#include <QVector>

#include <algorithm>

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
// takes again. In a default namespace the writer drops an empty prefix: an element whose rest is
// no name of its own (":1", "::a") keeps the colon.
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
//
// With namespace processing the toolkit's reader keeps an element's attributes under their local
// names (the part after the first colon), and takes an attribute for one it already holds under a
// prefix of the same namespace: of p:a="1" a="2" it keeps one attribute, with an empty prefix and
// "2"; of two prefixes of one namespace it keeps one; beside a="2" it keeps p:a="1" (declared or
// not) under the same local name, where a lookup of "a" may meet "1"; and removing one attribute
// removes all of its local name. So the attributes of an element that holds a prefixed one are
// taken from the file's own start tag; an element without one holds them as the file spells them.

struct SpelledAttribute
{
    QString name;
    QString value;
};

// The toolkit's local name for an attribute name read with namespace processing.
QString localPart(const QString& name)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

// How the file may have spelled an attribute that the toolkit holds: with its prefix, an empty one
// too.
QString spelledName(const QDomAttr& attribute)
{
    const QString prefix = attribute.prefix();
    return prefix.isNull() ? attribute.name() : prefix + QLatin1Char(':') + attribute.name();
}

// Held as the file spells it: no prefix, or a prefix with its namespace.
bool heldAsSpelled(const QDomAttr& attribute)
{
    const QString prefix = attribute.prefix();
    return prefix.isNull() || (!prefix.isEmpty() && !attribute.namespaceURI().isEmpty());
}

// The element after element in document order, null after the last one; without recursion: files
// nest and chain deeper than the call stack allows.
QDomElement nextInDocumentOrder(const QDomElement& element)
{
    QDomElement next = element.firstChildElement();
    for (QDomElement up = element; next.isNull() && !up.isNull();) {
        next = up.nextSiblingElement();
        const QDomNode parent = up.parentNode();
        up = parent.isElement() ? parent.toElement() : QDomElement();
    }
    return next;
}

// The start tags as the file spells them: the toolkit's reader without namespace processing takes
// every name whole, with the same values and the same elements in the same order (the stream
// reader refuses names such as ":a" and "a:b:c" and changes line breaks in values). It reads the
// content only when an element asks, once, and is walked as far as asked, so that parsing stays
// linear however many elements ask.
template <typename Content> class FileTags
{
public:
    explicit FileTags(const Content& content) : m_content(content) {}

    // The name and the attributes of the element that is index-th in document order (from 0).
    // Indices only grow from call to call.
    bool read(qint64 index, QString* tag, QVector<SpelledAttribute>* attributes)
    {
        if (m_failed)
            return false;
        if (m_document.isNull()) {
            if (!m_document.setContent(m_content, false)) {
                m_failed = true;
                return false;
            }
            m_element = m_document.documentElement();
        }
        while (!m_element.isNull() && m_index < index) {
            m_element = nextInDocumentOrder(m_element);
            ++m_index;
        }
        if (m_element.isNull() || m_index != index) {
            m_failed = true;
            return false;
        }
        *tag = m_element.tagName();
        const QDomNamedNodeMap all = m_element.attributes();
        attributes->reserve(all.count());
        for (int i = 0; i < all.count(); ++i) {
            const QDomNode attribute = all.item(i);
            const QString name = attribute.nodeName();
            // Namespace declarations are no attributes to the toolkit's reader with namespaces.
            if (name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:")))
                continue;
            attributes->append({name, attribute.nodeValue()});
        }
        return true;
    }

private:
    const Content& m_content;
    QDomDocument m_document;
    QDomElement m_element;
    qint64 m_index = 0;
    bool m_failed = false;
};

// The start tag the file spells is the element's: the same name, and every attribute the toolkit
// holds stands for attributes of its local name in the file, one of them with its value (a plain
// one for one held without a prefix); every local name of the file is held.
bool fits(const QDomElement& element, const QVector<QDomAttr>& held, const QString& tag,
          const QVector<SpelledAttribute>& file)
{
    const QString prefix = element.prefix();
    if (localPart(tag) != element.tagName() ||
        (!prefix.isEmpty() && tag != prefix + QLatin1Char(':') + element.tagName()))
        return false;
    QSet<QString> locals;
    for (const SpelledAttribute& attribute : file)
        locals.insert(localPart(attribute.name));
    QSet<QString> heldLocals;
    for (const QDomAttr& attribute : held) {
        const QString local = attribute.name();
        const QString value = attribute.value();
        const bool plain = attribute.prefix().isNull();
        const bool found = std::any_of(file.cbegin(), file.cend(), [&](const SpelledAttribute& spelled) {
            return (plain ? spelled.name == local : localPart(spelled.name) == local) &&
                   spelled.value == value;
        });
        if (!found)
            return false;
        heldLocals.insert(local);
    }
    return heldLocals == locals;
}

// The attributes an element is to hold: some of those the toolkit made, as it made them, and the
// others as plain names, spelled as the file spells them.
struct AttributePlan
{
    QVector<QDomAttr> kept;
    QVector<SpelledAttribute> plain;
};

// From the file's start tag, which fits: what the toolkit holds as the file spells it stays; the
// rest is taken from the file.
AttributePlan planFromFile(const QVector<QDomAttr>& held, const QVector<SpelledAttribute>& file)
{
    AttributePlan plan;
    QSet<QString> keptNames;
    for (const QDomAttr& attribute : held) {
        if (!heldAsSpelled(attribute))
            continue;
        const QString name = attribute.nodeName();
        const QString value = attribute.value();
        const bool inFile = std::any_of(file.cbegin(), file.cend(), [&](const SpelledAttribute& spelled) {
            return spelled.name == name && spelled.value == value;
        });
        if (inFile && !keptNames.contains(name)) {
            plan.kept.append(attribute);
            keptNames.insert(name);
        }
    }
    for (const SpelledAttribute& attribute : file) {
        if (!keptNames.contains(attribute.name))
            plan.plain.append(attribute);
    }
    return plan;
}

// Without the file's start tag: the names the toolkit holds, those that lost their colon given it
// back.
AttributePlan planFromToolkit(const QVector<QDomAttr>& held)
{
    AttributePlan plan;
    for (const QDomAttr& attribute : held) {
        if (heldAsSpelled(attribute))
            plan.kept.append(attribute);
        else
            plan.plain.append({spelledName(attribute), attribute.value()});
    }
    return plan;
}

// A prefixed attribute kept under a local name that another one holds too would meet the lookups
// of that name: then every prefixed one is held by its whole name.
void separateLocalNames(AttributePlan& plan)
{
    QSet<QString> names;
    for (const SpelledAttribute& attribute : qAsConst(plan.plain))
        names.insert(attribute.name);
    bool clash = false;
    for (const QDomAttr& attribute : qAsConst(plan.kept)) {
        if (names.contains(attribute.name()))
            clash = true;
        names.insert(attribute.name());
    }
    if (!clash)
        return;
    QVector<QDomAttr> plainOnly;
    for (const QDomAttr& attribute : qAsConst(plan.kept)) {
        if (attribute.prefix().isNull())
            plainOnly.append(attribute);
        else
            plan.plain.append({attribute.nodeName(), attribute.value()});
    }
    plan.kept = plainOnly;
}

// The element made again with the plan's attributes and its children, in its place; null when
// the toolkit does not make the same element again. The toolkit removes every attribute of a
// local name at once and frees only one of them, so the element is not changed in place.
QDomElement rebuilt(QDomDocument& document, const QDomElement& element, const AttributePlan& plan)
{
    const QString prefix = element.prefix();
    QDomElement fresh = document.createElementNS(
        element.namespaceURI(),
        prefix.isNull() ? element.tagName() : prefix + QLatin1Char(':') + element.tagName());
    if (fresh.tagName() != element.tagName() || fresh.prefix() != prefix ||
        fresh.prefix().isNull() != prefix.isNull())
        return QDomElement();
    // As the toolkit's reader sets them, so that a plain one stays apart from a prefixed one.
    for (const QDomAttr& attribute : plan.kept)
        fresh.setAttributeNS(attribute.namespaceURI(), attribute.nodeName(), attribute.value());
    for (const SpelledAttribute& attribute : plan.plain)
        fresh.setAttribute(attribute.name, attribute.value);
    for (QDomNode child = element.firstChild(); !child.isNull(); child = element.firstChild())
        fresh.appendChild(child);
    QDomNode parent = element.parentNode();
    parent.replaceChild(fresh, element);
    return fresh;
}

// The element, or the one that took its place, holding its attributes as the file spells them.
template <typename Content>
QDomElement keepSpelledAttributes(QDomDocument& document, const QDomElement& element, qint64 index,
                                  FileTags<Content>& tags)
{
    const QDomNamedNodeMap attributes = element.attributes();
    const int count = attributes.count();
    // Without a colon in any name the toolkit holds what the file spells.
    int first = 0;
    while (first < count && attributes.item(first).prefix().isNull())
        ++first;
    if (first == count)
        return element;
    QVector<QDomAttr> held;
    held.reserve(count);
    for (int i = 0; i < count; ++i)
        held.append(attributes.item(i).toAttr());
    QString tag;
    QVector<SpelledAttribute> file;
    AttributePlan plan;
    // An element whose start tag does not fit (it repeats an attribute, which the toolkit keeps
    // with namespaces and merges without) keeps the names the toolkit gives it.
    if (tags.read(index, &tag, &file) && fits(element, held, tag, file))
        plan = planFromFile(held, file);
    else
        plan = planFromToolkit(held);
    separateLocalNames(plan);
    if (plan.plain.isEmpty())
        return element;
    const QDomElement fresh = rebuilt(document, element, plan);
    if (fresh.isNull()) {
        qCWarning(lcModel) << "attribute names left as the reader gave them";
        return element;
    }
    return fresh;
}

// Every element in document order.
template <typename Content> void keepSpelledNames(QDomDocument& document, const Content& content)
{
    FileTags<Content> tags(content);
    qint64 index = 0;
    QDomElement element = document.documentElement();
    while (!element.isNull()) {
        if (element.hasAttributes())
            element = keepSpelledAttributes(document, element, index, tags);
        keepSpelledName(element);
        ++index;
        element = nextInDocumentOrder(element);
    }
}

template <typename Content>
bool parseContent(QDomDocument& document, const Content& content, QString* error, int* line, int* column)
{
    QDomDocument fresh;
    if (!fresh.setContent(content, true, error, line, column))
        return false;
    keepSpelledNames(fresh, content);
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
    // The bytes once, for the toolkit and for reading start tags again.
    return device && parseContent(document, device->readAll(), error, line, column);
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
