#pragma once

#include "support/DocumentBytes.h"
#include "support/NameProbe.h"

#include <QByteArray>
#include <QDomDocument>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

namespace tafeltest {

// Attribute names that the reader takes with namespace processing and the toolkit's writer gets
// wrong: an empty local part (written as ` ="x"`, which no reader takes), a prefix without
// declaration and a name with two colons (both written without their prefix).
inline QByteArray qualifiedAttributes()
{
    return QByteArrayLiteral(" a:=\"x\" p:name=\"v\" q:r:s=\"w\"");
}

// A bare colon, which the reader takes with an empty name and the toolkit's writer writes as a bare
// "=". It stands apart from qualifiedAttributes(), whose "a:" has the same empty local part.
inline QByteArray bareColonAttribute()
{
    return QByteArrayLiteral(" :=\"y\"");
}

// The attribute sets that each store must write back as it read them, one set per element.
inline void addAttributeRows()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::newRow("qualified names") << qualifiedAttributes();
    QTest::newRow("bare colon") << bareColonAttribute();
}

// The bytes a store wrote read back, and hold each attribute of attributes (a set as above) as
// often as the file read held it.
inline void compareAttributes(const QByteArray& written, const QByteArray& attributes, int times)
{
    QDomDocument document;
    QString error;
    QVERIFY2(document.setContent(written, true, &error),
             qPrintable(error + '\n' + QString::fromUtf8(written)));
    for (const QByteArray& attribute : attributes.split(' ')) {
        if (attribute.isEmpty())
            continue;
        QVERIFY2(written.count(' ' + attribute) == times, (attribute + " in\n" + written).constData());
    }
}

inline void compareQualifiedAttributes(const QByteArray& written, int times)
{
    compareAttributes(written, qualifiedAttributes(), times);
}

// Names with one or two colons that the reader takes as element and as attribute names, and that
// the writer once wrote as other names or as none; tools/namensprobe and the test of XmlText try
// them all. A row's element or attribute is empty where the reader refuses the name in that place.
// The declarations go on the root: names with a declared prefix keep their namespace.
inline void addSpelledNameRows()
{
    QTest::addColumn<QByteArray>("declarations");
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QByteArray>("attribute");
    QTest::newRow("colon and dot") << QByteArray() << QByteArray(":.") << QByteArray(":.");
    QTest::newRow("two colons") << QByteArray() << QByteArray("::") << QByteArray("::");
    QTest::newRow("empty prefix") << QByteArray() << QByteArray(":a") << QByteArray(":a");
    QTest::newRow("undeclared prefix") << QByteArray() << QByteArray("p:Wert") << QByteArray("p:a");
    QTest::newRow("two prefixes") << QByteArray() << QByteArray("a:b:c") << QByteArray(":a:b");
    QTest::newRow("digit after the colon") << QByteArray() << QByteArray("a:1") << QByteArray(":1");
    QTest::newRow("dash after the colon") << QByteArray() << QByteArray(":-") << QByteArray("a:-");
    QTest::newRow("empty local part") << QByteArray() << QByteArray() << QByteArray("a:");
    QTest::newRow("namespace declaration after the colon")
        << QByteArray() << QByteArray("xmlns:a") << QByteArray(":xmlns");
    QTest::newRow("umlauts") << QByteArray() << QByteArray("é:ä") << QByteArray("a:é.1");
    QTest::newRow("declared prefix") << QByteArray(" xmlns:p=\"urn:p\"") << QByteArray("p:Wert")
                                     << QByteArray("p:a");
    QTest::newRow("default namespace")
        << QByteArray(" xmlns=\"urn:d\"") << QByteArray(":1") << QByteArray(":.");
}

// A store's file with the row's names: the attribute on the root and on the holder, which holds
// the row's element (with the attribute too) after its own content.
inline QByteArray spelledNamesFile(const QByteArray& root, const QByteArray& before, const QByteArray& holder,
                                   const QByteArray& content)
{
    QFETCH(QByteArray, declarations);
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, attribute);
    const QByteArray attributeOn = attribute.isEmpty() ? QByteArray() : ' ' + attribute + "=\"Wert\"";
    QByteArray xml = '<' + root + " version=\"1.0\"" + declarations + attributeOn + '>' + before + '<' +
                     holder + attributeOn + '>' + content;
    if (!element.isEmpty())
        xml += '<' + element + attributeOn + ">Text</" + element + '>';
    return xml + "</" + holder + "></" + root + '>';
}

// What a store wrote of a file, read again, holds the names and values that reading the file gave.
inline void compareNames(const QByteArray& file, const QByteArray& written)
{
    QDomDocument read;
    QDomDocument again;
    QVERIFY(XmlText::parse(read, file));
    QVERIFY2(XmlText::parse(again, written), written.constData());
    QCOMPARE(documentNames(again), documentNames(read));
}

// A room or timetable store reads the file with the row's names (spelledNamesFile), writes it, and a
// second store reads what it wrote; the second store's writing holds the file's names and values too.
template <class Store>
void roundTripSpelledNames(const QByteArray& root, const QByteArray& holder, const QByteArray& content)
{
    const QByteArray file = spelledNamesFile(root, "<META_DB/>", holder, content);
    Store store(nullptr, nullptr, nullptr);
    QVERIFY(readBytes(store, file));
    const QByteArray written = writtenBytes(store);
    compareNames(file, written);
    Store again(nullptr, nullptr, nullptr);
    QVERIFY(readBytes(again, written));
    compareNames(file, writtenBytes(again));
}

// A plain attribute beside prefixed ones of the same local name, as a hand-edited file may hold
// them. In pair, "@" stands for the local name and "%" for the plain attribute's value, the one a
// store's lookup is to see; the others hold values of their own ("P", "Q", "D", "X"). The
// declarations go on the root.
struct SameLocalNameCase
{
    const char* label;
    QByteArray declarations;
    QByteArray pair;
};

inline QList<SameLocalNameCase> sameLocalNameCases()
{
    const QByteArray declared(" xmlns:p=\"urn:p\"");
    const QByteArray defaultSpace(" xmlns=\"urn:d\"");
    return {
        {"undeclared prefix before", {}, " p:@=\"P\" @=\"%\""},
        {"undeclared prefix after", {}, " @=\"%\" p:@=\"P\""},
        {"declared prefix before", declared, " p:@=\"P\" @=\"%\""},
        {"declared prefix after", declared, " @=\"%\" p:@=\"P\""},
        {"prefix declared on the element after it", {}, " p:@=\"P\" @=\"%\" xmlns:p=\"urn:p\""},
        {"prefix declared on the element before it", {}, " xmlns:p=\"urn:p\" @=\"%\" p:@=\"P\""},
        {"empty prefix before", {}, " :@=\"D\" @=\"%\""},
        {"empty prefix after", {}, " @=\"%\" :@=\"D\""},
        {"default namespace, empty prefix before", defaultSpace, " :@=\"D\" @=\"%\""},
        {"default namespace, empty prefix after", defaultSpace, " @=\"%\" :@=\"D\""},
        {"two prefixes around it", {}, " p:@=\"P\" @=\"%\" q:@=\"Q\""},
        {"two prefixes of one namespace", " xmlns:p=\"urn:p\" xmlns:q=\"urn:p\"",
         " q:@=\"Q\" p:@=\"P\" @=\"%\""},
        {"declared and undeclared prefix", declared, " q:@=\"Q\" @=\"%\" p:@=\"P\""},
        {"xml prefix", {}, " @=\"%\" xml:@=\"X\""},
        {"beside another attribute", {}, " andere=\"A\" p:@=\"P\" @=\"%\""},
        {"prefixed value with a line break and a tab", {}, " p:@=\"P&#10;\tx\" @=\"%\""},
    };
}

inline void addSameLocalNameColumns()
{
    QTest::addColumn<QByteArray>("declarations");
    QTest::addColumn<QByteArray>("pair");
}

inline void addSameLocalNameRows()
{
    addSameLocalNameColumns();
    for (const SameLocalNameCase& row : sameLocalNameCases())
        QTest::newRow(row.label) << row.declarations << row.pair;
}

// The row's attributes for one local name, the plain one holding value.
inline QByteArray sameLocalName(const QByteArray& name, const QByteArray& value)
{
    QFETCH(QByteArray, pair);
    QByteArray attributes = pair;
    return attributes.replace('@', name).replace('%', value);
}

// A store's file for the row: the root with the row's declarations and its attributes of the local
// name "version", the plain one holding version, then content.
inline QByteArray sameLocalNameFile(const QByteArray& root, const QByteArray& version,
                                    const QByteArray& content)
{
    QFETCH(QByteArray, declarations);
    return '<' + root + declarations + sameLocalName("version", version) + '>' + content + "</" + root + '>';
}

inline QString unescapedValue(QString value)
{
    static const QRegularExpression reference(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    for (QRegularExpressionMatch match = reference.match(value); match.hasMatch();
         match = reference.match(value, match.capturedStart())) {
        const uint code = match.captured(2).toUInt(nullptr, match.captured(1).isEmpty() ? 10 : 16);
        value.replace(match.capturedStart(), match.capturedLength(), QString::fromUcs4(&code, 1));
    }
    return value.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Every start tag of a file as it is spelled, read without an XML reader (which would take the
// names apart): the element's name and its attributes' names and values in name order, one entry
// per element in document order. Namespace declarations are left out; the writer puts them where
// its namespaces need them. Good for the files of these tests: values in double quotes, no "<" in
// comments.
inline QStringList spelledStartTags(const QByteArray& xml)
{
    static const QRegularExpression tag(
        QStringLiteral("<([^\\s/>!?]+)((?:\\s+[^\\s=/>]+\\s*=\\s*\"[^\"]*\")*)\\s*/?>"));
    static const QRegularExpression attribute(QStringLiteral("([^\\s=]+)\\s*=\\s*\"([^\"]*)\""));
    QStringList tags;
    const QString text = QString::fromUtf8(xml);
    for (QRegularExpressionMatchIterator it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch element = it.next();
        QStringList attributes;
        const QString spelled = element.captured(2);
        for (QRegularExpressionMatchIterator at = attribute.globalMatch(spelled); at.hasNext();) {
            const QRegularExpressionMatch one = at.next();
            const QString name = one.captured(1);
            if (name != QLatin1String("xmlns") && !name.startsWith(QLatin1String("xmlns:")))
                attributes.append(name + QLatin1Char('=') + unescapedValue(one.captured(2)));
        }
        attributes.sort();
        tags.append(
            (QStringList(element.captured(1) + QLatin1Char(':')) + attributes).join(QLatin1Char(' ')));
    }
    return tags;
}

// What a store wrote spells every start tag of the file it read as the file does.
inline void compareStartTags(const QByteArray& file, const QByteArray& written)
{
    const QStringList expected = spelledStartTags(file);
    QVERIFY2(!expected.isEmpty(), file.constData());
    QCOMPARE(spelledStartTags(written), expected);
}

// A room or timetable store reads the row's file (sameLocalNameFile with version "1.0"), its
// lookups see the plain attributes (check), it writes the file, and a second store reads what it
// wrote: its lookups and its writing hold the file's attributes too. With the plain "version"
// another than "1.0", the store refuses the file with one box.
template <class Store, class Check>
void roundTripSameLocalNames(const QByteArray& root, const QByteArray& content, const Check& check)
{
    const QByteArray file = sameLocalNameFile(root, "1.0", content);
    Store store(nullptr, nullptr, nullptr);
    QVERIFY2(readBytes(store, file), file.constData());
    check(store);
    if (QTest::currentTestFailed())
        return;
    const QByteArray written = writtenBytes(store);
    Store again(nullptr, nullptr, nullptr);
    QVERIFY2(readBytes(again, written), written.constData());
    check(again);
    if (QTest::currentTestFailed())
        return;
    compareStartTags(file, written);
    compareStartTags(file, writtenBytes(again));

    MessageBoxRecorder boxes;
    Store refusing(nullptr, nullptr, nullptr);
    QVERIFY(!readBytes(refusing, sameLocalNameFile(root, "2.0", content)));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
}

} // namespace tafeltest
