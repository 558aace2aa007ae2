#include "model/FileWriter.h"

#include "model/XmlText.h"

#include <QBuffer>
#include <QDomDocument>
#include <QSaveFile>
#include <QTextStream>

bool FileWriter::write(const QString& path, const QByteArray& data, QString* errorText)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    if (file.write(data) != data.size()) {
        if (errorText)
            *errorText = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

QByteArray FileWriter::serialize(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    document.save(stream, indent, QDomNode::EncodingFromDocument);
    stream.flush();
    // Control characters typed or imported into a value must not make the file unreadable.
    return XmlText::cleaned(bytes, stream.codec());
}
