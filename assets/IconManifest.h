#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTextStream>
#include <QVector>

// One picture of the program folder, as listed in assets/icons/manifest.txt.
struct IconManifestEntry
{
    QString fileName; // the name the program asks for in icons/
    QString source;   // the drawing it is rendered from
    QSize size;       // rendered size in pixels
    QString backdrop; // what the picture is shown on: light, dark, desk, tile, button, none, over:<file>
};

// Reads the manifest (the build reads it the same way, in assets/CMakeLists.txt). False, with the
// reason in error, when the file cannot be read or a line does not fit the format.
inline bool readIconManifest(const QString& path, QVector<IconManifestEntry>& entries, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("cannot open ") + path;
        return false;
    }
    static const QRegularExpression format(
        QStringLiteral("^(\\S+)\\s+(\\S+\\.svg)\\s+(\\d+)x(\\d+)\\s+(\\S+)$"));
    entries.clear();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = format.match(line);
        if (!match.hasMatch()) {
            error = path + QStringLiteral(": cannot read the line \"") + line + QLatin1Char('"');
            return false;
        }
        entries.append({match.captured(1), match.captured(2),
                        QSize(match.captured(3).toInt(), match.captured(4).toInt()), match.captured(5)});
    }
    return true;
}
