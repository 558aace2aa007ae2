#pragma once

#include <QByteArray>

class QDomDocument;

// The stores' documents as UTF-8 text in one pass over the document: no intermediate QString, no
// second pass to clean it, no conversion afterwards. The bytes are those of the toolkit's own
// serialiser followed by the cleaning of XmlText, byte for byte; where a document holds what the
// pass does not reproduce exactly (another encoding declared, a document type with ids or an
// internal subset, entity references, ...) the toolkit's road writes it.
class DomWriter
{
public:
    enum class Target
    {
        // XmlText::cleaned(document.toString(indent)).toUtf8(): the text the cipher takes, in UTF-8
        // whatever the declaration says.
        CipherText,
        // The document saved to a UTF-8 stream in the encoding its declaration names, then cleaned
        // as bytes (XmlText::cleaned with that codec): a plain file.
        PlainFile
    };

    // walked (when given) tells whether the one pass wrote the bytes.
    static QByteArray write(const QDomDocument& document, int indent, Target target, bool* walked = nullptr);
};
