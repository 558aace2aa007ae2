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

// The bytes a store wrote read back, and hold each of those attributes as often as the file read
// held it.
inline void compareQualifiedAttributes(const QByteArray& written, int times)
{
    QDomDocument document;
    QString error;
    QVERIFY2(document.setContent(written, true, &error),
             qPrintable(error + '\n' + QString::fromUtf8(written)));
    for (const QByteArray& attribute : {QByteArrayLiteral(" a:=\"x\""), QByteArrayLiteral(" p:name=\"v\""),
                                        QByteArrayLiteral(" q:r:s=\"w\"")})
        QVERIFY2(written.count(attribute) == times, (attribute + " in\n" + written).constData());
}

} // namespace tafeltest
