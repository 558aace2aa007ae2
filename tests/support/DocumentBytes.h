#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDomDocument>
#include <QFile>
#include <QString>

#include "support/StoreTestSupport.h"

namespace tafeltest {

// The bytes of a file, empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Feeds bytes to a document store's read(owner, device), without an owner window.
template <class Store> bool readBytes(Store& store, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return store.read(nullptr, &buffer);
}

// Reads a fixture under tests/data into a document store.
template <class Store> bool readFixture(Store& store, const QString& name)
{
    const QByteArray bytes = fileBytes(dataFile(name));
    return !bytes.isEmpty() && readBytes(store, bytes);
}

// What a document store's write(device) gives.
template <class Store> QByteArray writtenBytes(const Store& store)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!store.write(&buffer))
        return QByteArray("write failed");
    return bytes;
}

// The written document parsed again by the toolkit alone.
template <class Store> QDomDocument writtenDocument(const Store& store)
{
    QDomDocument document;
    document.setContent(writtenBytes(store));
    return document;
}

// The one box a rejected read shows: the information icon, no buttons, the title and the text.
// For a parse error only the start is compared ("Parse error at line 3, column "): the parser's
// own words and the column are its business, the line is ours to report.
inline void compareReadBox(const MessageBoxRecorder& boxes, const QString& title, const QString& text)
{
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Information));
    QVERIFY(boxes.last().buttons.isEmpty());
    QCOMPARE(boxes.last().title, title);
    if (text.startsWith(QLatin1String("Parse error")))
        QVERIFY2(boxes.last().text.startsWith(text), qPrintable(boxes.last().text));
    else
        QCOMPARE(boxes.last().text, text);
}

} // namespace tafeltest
