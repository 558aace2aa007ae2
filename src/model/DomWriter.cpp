#include "model/DomWriter.h"

#include "model/XmlText.h"

#include <QBuffer>
#include <QDomDocument>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstring>

namespace {

// The output in UTF-8, cleaned as it is written. Both targets drop the control characters other
// than tab, line feed and carriage return, and U+FFFE and U+FFFF; a surrogate without its partner
// is dropped from the cipher's text (as XmlText::cleaned drops it from the string) and becomes "?"
// in a plain file (as the stream's UTF-8 encoder writes it). Pairs are judged in the order the
// characters are written, across nodes, as both cleanings see the whole text.
class Sink
{
public:
    explicit Sink(DomWriter::Target target) : m_plain(target == DomWriter::Target::PlainFile)
    {
        grow(1 << 16);
    }

    void ascii(char c)
    {
        settle();
        room(1);
        m_data[m_size++] = c;
    }
    template <int N> void ascii(const char (&text)[N])
    {
        settle();
        room(N - 1);
        std::memcpy(m_data + m_size, text, N - 1);
        m_size += N - 1;
    }
    void spaces(int count)
    {
        if (count <= 0)
            return;
        settle();
        room(count);
        std::memset(m_data + m_size, ' ', size_t(count));
        m_size += count;
    }

    // Text written as it is: names, comments, processing instructions, CDATA. A plain file's byte
    // cleaning also drops character references it finds in such text; the one pass leaves those
    // documents to the toolkit.
    void raw(const QString& text)
    {
        const ushort* units = reinterpret_cast<const ushort*>(text.constData());
        const int length = text.size();
        // One more for the "?" of a high surrogate left waiting by the text before.
        room(3 * length + 1);
        for (int i = 0; i < length; ++i) {
            const ushort c = units[i];
            if (c >= 0x20 && c < 0x80 && c != '&') {
                if (m_high)
                    settle();
                m_data[m_size++] = char(c);
                continue;
            }
            if (c < 0x80) {
                if (c == '&' && m_plain)
                    m_refused = true;
                asciiUnit(c);
            } else {
                wide(c);
            }
        }
    }

    // Text as the toolkit escapes character data: "<" and "&" always, ">" after "]]", quotes in
    // attribute values, tab, line feed and carriage return in attribute values and carriage
    // return in text as references.
    void escaped(const QString& text, bool quotes, bool attribute, bool lineEnds)
    {
        const ushort* units = reinterpret_cast<const ushort*>(text.constData());
        const int length = text.size();
        room(6 * length + 1);
        for (int i = 0; i < length; ++i) {
            const ushort c = units[i];
            if (c >= 0x80) {
                wide(c);
                continue;
            }
            if (c >= 0x40 || (c >= 0x20 && c != '<' && c != '"' && c != '&' && c != '>')) {
                if (m_high)
                    settle();
                m_data[m_size++] = char(c);
                continue;
            }
            switch (c) {
            case '<':
                put("&lt;", 4);
                break;
            case '&':
                put("&amp;", 5);
                break;
            case '"':
                if (quotes)
                    put("&quot;", 6);
                else
                    asciiUnit(c);
                break;
            case '>':
                if (i >= 2 && units[i - 1] == ']' && units[i - 2] == ']')
                    put("&gt;", 4);
                else
                    asciiUnit(c);
                break;
            case '\n':
                if (attribute)
                    put("&#xa;", 5);
                else
                    asciiUnit(c);
                break;
            case '\t':
                if (attribute)
                    put("&#x9;", 5);
                else
                    asciiUnit(c);
                break;
            case '\r':
                if (attribute || lineEnds)
                    put("&#xd;", 5);
                else
                    asciiUnit(c);
                break;
            default:
                asciiUnit(c);
                break;
            }
        }
    }

    bool refused() const { return m_refused; }

    QByteArray take()
    {
        settle();
        m_bytes.resize(m_size);
        // The doubling may leave up to half the buffer unused, for as long as the content lives.
        if (m_capacity - m_size > m_size / 8)
            m_bytes.squeeze();
        return m_bytes;
    }

private:
    void room(int more)
    {
        if (m_size + more > m_capacity)
            grow(more);
    }
    void grow(int more)
    {
        const int capacity = std::max(m_capacity * 2, m_size + more);
        m_bytes.resize(capacity);
        m_data = m_bytes.data();
        m_capacity = capacity;
    }
    // Only after room() made space for it.
    void put(const char* text, int length)
    {
        settle();
        std::memcpy(m_data + m_size, text, size_t(length));
        m_size += length;
    }
    void asciiUnit(ushort c)
    {
        settle();
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return;
        m_data[m_size++] = char(c);
    }
    // A waiting high surrogate meets something other than its partner.
    void settle()
    {
        if (!m_high)
            return;
        m_high = 0;
        if (m_plain) {
            room(1);
            m_data[m_size++] = '?';
        }
    }
    void wide(ushort c)
    {
        if (c >= 0xD800 && c < 0xDC00) {
            settle();
            m_high = c;
            return;
        }
        if (c >= 0xDC00 && c < 0xE000) {
            if (!m_high) {
                if (m_plain)
                    m_data[m_size++] = '?';
                return;
            }
            const uint code = 0x10000 + ((uint(m_high) - 0xD800) << 10) + (c - 0xDC00);
            m_high = 0;
            m_data[m_size++] = char(0xF0 | (code >> 18));
            m_data[m_size++] = char(0x80 | ((code >> 12) & 0x3F));
            m_data[m_size++] = char(0x80 | ((code >> 6) & 0x3F));
            m_data[m_size++] = char(0x80 | (code & 0x3F));
            return;
        }
        settle();
        if (c == 0xFFFE || c == 0xFFFF)
            return;
        if (c < 0x800) {
            m_data[m_size++] = char(0xC0 | (c >> 6));
            m_data[m_size++] = char(0x80 | (c & 0x3F));
        } else {
            m_data[m_size++] = char(0xE0 | (c >> 12));
            m_data[m_size++] = char(0x80 | ((c >> 6) & 0x3F));
            m_data[m_size++] = char(0x80 | (c & 0x3F));
        }
    }

    QByteArray m_bytes;
    char* m_data = nullptr;
    int m_size = 0;
    int m_capacity = 0;
    ushort m_high = 0;
    const bool m_plain;
    bool m_refused = false;
};

bool isDeclaration(const QDomNode& node)
{
    return node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml");
}

// The toolkit saves in the encoding the declaration names (UTF-8 without one, or for a name it
// does not know); the pass writes UTF-8 only.
bool declaresUtf8(const QDomDocument& document)
{
    const QDomNode first = document.firstChild();
    if (!isDeclaration(first))
        return true;
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*((\"([^\"]*)\")|('([^']*)'))"));
    const QRegularExpressionMatch match = encoding.match(first.nodeValue());
    QString name = match.captured(3);
    if (name.isEmpty())
        name = match.captured(5);
    if (name.isEmpty())
        return true;
    const QTextCodec* codec = QTextCodec::codecForName(name.toLatin1());
    return !codec || codec->mibEnum() == 106;
}

class Walk
{
public:
    Walk(Sink& out, int indent) : m_out(out), m_indent(indent) {}

    // Without recursion: files nest deeper than the call stack allows. Each node is asked for its
    // neighbours once; the names of the open elements wait on a stack for their end tags.
    bool document(const QDomDocument& document)
    {
        bool typeWritten = false;
        QDomNode node = document.firstChild();
        bool previousText = false;
        int depth = 0;
        while (!node.isNull()) {
            // The document type follows the declaration.
            if (depth == 0 && !typeWritten && !isDeclaration(node)) {
                typeWritten = true;
                if (!documentType(document.doctype()))
                    return false;
            }
            QDomNode next = node.nextSibling();
            const bool nextText = next.isText();
            switch (node.nodeType()) {
            case QDomNode::ElementNode: {
                if (!previousText)
                    indentation(depth);
                QString name = startTag(node);
                QDomNode first = node.firstChild();
                if (first.isNull()) {
                    m_out.ascii("/>");
                    if (!nextText)
                        lineEnd();
                    break;
                }
                m_out.ascii('>');
                if (!first.isText())
                    lineEnd();
                m_names.append(std::move(name));
                node = first;
                previousText = false;
                ++depth;
                continue;
            }
            case QDomNode::TextNode:
                // Quotes are written as they are inside an element only.
                m_out.escaped(node.nodeValue(), depth == 0, false, true);
                break;
            case QDomNode::CDATASectionNode:
                m_out.ascii("<![CDATA[");
                m_out.raw(node.nodeValue());
                m_out.ascii("]]>");
                break;
            case QDomNode::CommentNode: {
                if (!previousText)
                    indentation(depth);
                const QString text = node.nodeValue();
                m_out.ascii("<!--");
                m_out.raw(text);
                if (text.endsWith(QLatin1Char('-')))
                    m_out.ascii(' ');
                m_out.ascii("-->");
                if (!nextText)
                    m_out.ascii('\n');
                break;
            }
            case QDomNode::ProcessingInstructionNode:
                m_out.ascii("<?");
                m_out.raw(node.nodeName());
                m_out.ascii(' ');
                m_out.raw(node.nodeValue());
                m_out.ascii("?>\n");
                break;
            default:
                // Entity references, document fragments and the like: the toolkit's road.
                return false;
            }
            // On to the next sibling, after the end tags of the elements this was the last child of.
            previousText = node.isText();
            while (next.isNull() && depth > 0) {
                node = node.parentNode();
                --depth;
                if (!previousText)
                    indentation(depth);
                m_out.ascii("</");
                m_out.raw(m_names.constLast());
                m_names.removeLast();
                m_out.ascii('>');
                next = node.nextSibling();
                if (!next.isText())
                    lineEnd();
                previousText = false;
            }
            node = next;
        }
        return !m_out.refused();
    }

private:
    void indentation(int depth) { m_out.spaces(m_indent < 1 ? 0 : depth * m_indent); }
    void lineEnd()
    {
        if (m_indent != -1)
            m_out.ascii('\n');
    }

    bool documentType(const QDomDocumentType& type)
    {
        const QString name = type.name();
        if (name.isEmpty())
            return true;
        if (!type.publicId().isNull() || !type.systemId().isNull() || !type.internalSubset().isEmpty() ||
            type.entities().count() > 0 || type.notations().count() > 0)
            return false;
        m_out.ascii("<!DOCTYPE ");
        m_out.raw(name);
        m_out.ascii(">\n");
        return true;
    }

    // "<" with the name, the namespace declaration and the attributes; the name as the end tag
    // repeats it. Without a namespace the toolkit writes the name it holds, whatever prefix it
    // was given; with one, the prefix and the name, as nodeName() gives them.
    QString startTag(const QDomNode& node)
    {
        const QString space = node.namespaceURI();
        QString name = node.nodeName();
        if (space.isNull() && name.contains(QLatin1Char(':')))
            name = node.toElement().tagName();
        m_out.ascii('<');
        m_out.raw(name);
        if (!space.isNull()) {
            const QString prefix = node.prefix();
            if (prefix.isEmpty()) {
                m_out.ascii(" xmlns");
            } else {
                m_out.ascii(" xmlns:");
                m_out.raw(prefix);
            }
            m_out.ascii("=\"");
            m_out.escaped(space, true, false, false);
            m_out.ascii('"');
        }
        if (node.hasAttributes())
            attributes(node.toElement());
        return name;
    }

    void attributes(const QDomElement& element)
    {
        const QDomNamedNodeMap map = element.attributes();
        const int count = map.count();
        QSet<QString> declared;
        for (int i = 0; i < count; ++i) {
            const QDomAttr attribute = map.item(i).toAttr();
            m_out.ascii(' ');
            const QString space = attribute.namespaceURI();
            if (space.isNull()) {
                m_out.raw(attribute.name());
            } else {
                // Written with the colon even where the prefix is empty, as the toolkit does.
                m_out.raw(attribute.prefix());
                m_out.ascii(':');
                m_out.raw(attribute.name());
            }
            m_out.ascii("=\"");
            m_out.escaped(attribute.value(), true, true, false);
            m_out.ascii('"');
            if (!space.isNull()) {
                const QString prefix = attribute.prefix();
                if (element.prefix() != prefix && !declared.contains(prefix)) {
                    declared.insert(prefix);
                    m_out.ascii(" xmlns:");
                    m_out.raw(prefix);
                    m_out.ascii("=\"");
                    m_out.escaped(space, true, true, false);
                    m_out.ascii('"');
                }
            }
        }
    }

    Sink& m_out;
    const int m_indent;
    QVector<QString> m_names;
};

// The toolkit's roads, for what the pass does not write.
QByteArray toolkitText(const QDomDocument& document, int indent)
{
    return XmlText::cleaned(document.toString(indent)).toUtf8();
}

QByteArray toolkitFile(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromDocument);
    stream.flush();
    return XmlText::cleaned(bytes, stream.codec());
}

} // namespace

QByteArray DomWriter::write(const QDomDocument& document, int indent, Target target, bool* walked)
{
    if (declaresUtf8(document)) {
        Sink out(target);
        if (Walk(out, indent).document(document)) {
            if (walked)
                *walked = true;
            return out.take();
        }
    }
    if (walked)
        *walked = false;
    return target == Target::CipherText ? toolkitText(document, indent) : toolkitFile(document, indent);
}
