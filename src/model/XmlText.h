#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;
class QIODevice;
class QTextCodec;

// What an XML file of the stores can hold. The reader refuses names that are no XML names (a blank,
// a leading digit) and the characters U+FFFE and U+FFFF; a zero byte ends the main data file's
// text, and other control characters pass the toolkit but no other XML reader.
class XmlText
{
public:
    // The one reader of the stores' files: parses with namespace processing and keeps every name
    // that the file spells with a colon but that has no namespace as the file spells it. The
    // toolkit takes such names (":.", "a:", "p:name", "a:b:c") but would write only what follows
    // the first colon, which reads back as another name or as none: they are held as plain names
    // instead. So are an attribute in a default namespace (":a") and an element there whose name
    // after the colon is no name of its own (":1"). An attribute beside another of the same local
    // name (p:a="1" a="2") keeps its name and value, and a lookup of the plain name meets the plain
    // attribute.
    static bool parse(QDomDocument& document, const QByteArray& bytes, QString* error = nullptr,
                      int* line = nullptr, int* column = nullptr);
    static bool parse(QDomDocument& document, const QString& text, QString* error = nullptr,
                      int* line = nullptr, int* column = nullptr);
    static bool parse(QDomDocument& document, QIODevice* device, QString* error = nullptr,
                      int* line = nullptr, int* column = nullptr);

    // The name reads back as itself as an element and as an attribute name (namespace processing on).
    static bool isName(const QString& name);
    // The text without the characters XML 1.0 forbids: control characters other than tab, line feed
    // and carriage return, U+FFFE, U+FFFF and unpaired surrogates.
    static QString cleaned(const QString& text);
    // The same for a serialised document in the given encoding; bytes in an encoding whose control
    // characters are no single bytes (UTF-16) are returned as they are.
    static QByteArray cleaned(const QByteArray& bytes, QTextCodec* codec);
};
