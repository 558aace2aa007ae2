#pragma once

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

} // namespace tafeltest
