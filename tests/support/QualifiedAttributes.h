#pragma once

#include "support/DocumentBytes.h"
#include "support/NameProbe.h"

#include <QByteArray>
#include <QDomDocument>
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
// "=". It stands apart from qualifiedAttributes(): the reader keeps only one of two attributes of
// an element whose local parts are both empty.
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

} // namespace tafeltest
