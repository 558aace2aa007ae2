#pragma once

// Names tried in the places a file holds them: every name the stores' reader takes must come back
// from the writers as the reader gave it. Header-only, for the tests and the developer tool
// tools/namensprobe, which tries longer names than a test run has time for.

#include "model/DomWriter.h"
#include "model/FileWriter.h"
#include "model/XmlText.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextCodec>

namespace tafeltest {

// What a document holds, as the stores see it: every element's name and namespace, its attributes'
// names and values (in name order: the toolkit keeps them in a hash) and the texts, in document
// order. An attribute's namespace is left out: the toolkit writes a declaration after the
// attribute it serves and then reads the attribute without it, under the same name.
inline QString documentNames(const QDomDocument& document)
{
    QString out;
    QDomNode node = document.documentElement();
    int depth = 0;
    while (!node.isNull()) {
        if (node.isElement()) {
            const QDomElement element = node.toElement();
            out += QLatin1Char('<') + element.nodeName();
            if (!element.namespaceURI().isNull())
                out += QLatin1Char('{') + element.namespaceURI() + QLatin1Char('}');
            const QDomNamedNodeMap map = element.attributes();
            QStringList attributes;
            for (int i = 0; i < map.count(); ++i) {
                const QDomAttr attribute = map.item(i).toAttr();
                attributes.append(attribute.nodeName() + QLatin1Char('=') + attribute.value());
            }
            attributes.sort();
            for (const QString& attribute : qAsConst(attributes))
                out += QLatin1Char(' ') + attribute;
            out += QLatin1Char('>');
            if (!node.firstChild().isNull()) {
                node = node.firstChild();
                ++depth;
                continue;
            }
        } else if (node.isText()) {
            out += node.nodeValue();
        }
        // On to the next sibling, closing the elements this was the last child of.
        for (;;) {
            if (node.isElement())
                out += QStringLiteral("</>");
            if (depth == 0)
                return out;
            if (!node.nextSibling().isNull()) {
                node = node.nextSibling();
                break;
            }
            node = node.parentNode();
            --depth;
        }
    }
    return out;
}

// Empty when the file, read, written and read again, holds the same names and values, also after a
// second write and read; else what went wrong. Both writers of the stores: the plain file
// (FileWriter::serialize, read as bytes) and the text the cipher takes (read as text, as the main
// store reads it deciphered). A document that declares another encoding than UTF-8 goes through the
// toolkit's serialiser. A file the reader refuses passes; *read tells which it was.
inline QString roundTripFault(const QByteArray& file, bool* read)
{
    QDomDocument first;
    *read = XmlText::parse(first, file);
    if (!*read)
        return QString();
    const QString names = documentNames(first);
    const auto compare = [&](const QString& road, bool readAgain, const QDomDocument& again) {
        if (!readAgain)
            return road + QStringLiteral(": written, not read back");
        const QString namesAgain = documentNames(again);
        if (namesAgain != names)
            return QStringLiteral("%1: read %2, written and read back %3").arg(road, names, namesAgain);
        return QString();
    };

    QDomDocument again;
    QString fault =
        compare(QStringLiteral("plain file"), XmlText::parse(again, FileWriter::serialize(first, 4)), again);
    if (!fault.isEmpty())
        return fault;
    QDomDocument third;
    fault = compare(QStringLiteral("plain file, twice"),
                    XmlText::parse(third, FileWriter::serialize(again, 4)), third);
    if (!fault.isEmpty())
        return fault;
    QDomDocument deciphered;
    const QString text = QString::fromUtf8(DomWriter::write(first, 4, DomWriter::Target::CipherText));
    return compare(QStringLiteral("cipher text"), XmlText::parse(deciphered, text), deciphered);
}

// Short names: every string of up to longest characters from those names are made of and some that
// they are not, and longer parts around one or two colons.
inline QStringList probeNames(int longest)
{
    static const char* const characters[] = {":", ".", "-", "_", "a", "1", "é", "·"};
    QStringList names;
    QStringList shorter{QString()};
    for (int length = 1; length <= longest; ++length) {
        QStringList longer;
        for (const QString& stem : qAsConst(shorter))
            for (const char* character : characters)
                longer.append(stem + QString::fromUtf8(character));
        names += longer;
        shorter = longer;
    }
    const QStringList parts = QString::fromUtf8(",a,é,1,.,_a.b,a·,xml,xmlns").split(QLatin1Char(','));
    const QStringList lastParts = QStringLiteral(",a,.,1,xmlns").split(QLatin1Char(','));
    for (const QString& first : parts) {
        for (const QString& second : parts) {
            const QString one = first + QLatin1Char(':') + second;
            names.append(one);
            if (!lastParts.contains(first))
                continue;
            for (const QString& third : lastParts)
                names.append(one + QLatin1Char(':') + third);
        }
    }
    return names;
}

// A place for the name: a file in which "@" stands for it, in the encoding it declares.
struct NamePlace
{
    const char* label;
    QString file;
    QByteArray encoding;
};

inline QList<NamePlace> namePlaces()
{
    const QString latin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    const QByteArray utf8("UTF-8");
    return {
        {"element", QStringLiteral("<r><@>t</@></r>"), utf8},
        {"attribute", QStringLiteral("<r><e @=\"v\"/></r>"), utf8},
        {"element, default namespace", QStringLiteral("<r xmlns=\"urn:d\"><@/></r>"), utf8},
        {"attribute, default namespace", QStringLiteral("<r xmlns=\"urn:d\"><e @=\"v\"/></r>"), utf8},
        {"element, prefix a declared", QStringLiteral("<r xmlns:a=\"urn:a\"><@/></r>"), utf8},
        {"attribute, prefix a declared", QStringLiteral("<r xmlns:a=\"urn:a\"><e @=\"v\"/></r>"), utf8},
        {"both on a prefixed element",
         QStringLiteral("<a:r xmlns:a=\"urn:a\" xmlns=\"urn:d\" @=\"w\"><@ @=\"v\">t</@></a:r>"), utf8},
        {"element, declared ISO-8859-1", latin1 + QStringLiteral("<r><@>t</@></r>"), "ISO-8859-1"},
        {"attribute, declared ISO-8859-1", latin1 + QStringLiteral("<r><e @=\"v\"/></r>"), "ISO-8859-1"},
    };
}

struct ProbeResult
{
    int read = 0;       // names the reader took
    QStringList faults; // the first few files that did not come back, with what went wrong
};

inline ProbeResult probe(const NamePlace& place, const QStringList& names, int faultsKept = 10)
{
    ProbeResult result;
    const QTextCodec* codec = QTextCodec::codecForName(place.encoding);
    for (const QString& name : names) {
        QString file = place.file;
        file.replace(QLatin1Char('@'), name);
        bool read = false;
        const QString fault = roundTripFault(codec->fromUnicode(file), &read);
        result.read += read ? 1 : 0;
        if (!fault.isEmpty() && result.faults.size() < faultsKept)
            result.faults.append(file + QStringLiteral("\n    ") + fault);
    }
    return result;
}

} // namespace tafeltest
