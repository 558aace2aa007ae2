#pragma once

#include <QByteArray>
#include <QString>

class QDomDocument;

// Crash-safe file writing: the bytes go to a temporary file beside the target, which then
// replaces the target in one rename. A failed write leaves the old file as it was.
class FileWriter
{
public:
    // False on any failure; errorText (when given) then holds the reason.
    static bool write(const QString& path, const QByteArray& data, QString* errorText = nullptr);

    // The document serialised as the toolkit writes it with the given indentation, in the
    // encoding its own XML declaration names (UTF-8 when it has none).
    static QByteArray serialize(const QDomDocument& document, int indent = 4);
};
