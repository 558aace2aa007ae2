/*
 * Turns free text into a usable file name and joins such a name to a folder. fromData replaces or
 * trims what a file system may refuse, and pathInside accepts only names that fromData would leave
 * unchanged, then checks that the path stays below the folder.
 */
#include "model/SafeFileName.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool isForbidden(QChar c)
{
    static const QString forbidden = QStringLiteral("<>:\"/\\|?*");
    return c.unicode() < 32 || c.unicode() == 127 || forbidden.contains(c);
}

bool isReservedDeviceName(const QString& name)
{
    // Windows refuses these as file names whatever the extension.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    static const QStringList reserved = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                         QStringLiteral("NUL")};
    if (reserved.contains(stem))
        return true;
    // Matches COM1 to COM9 and LPT1 to LPT9; "COM0" and "COM10" are ordinary names.
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           stem.at(3).isDigit() && stem.at(3) != QLatin1Char('0');
}
} // namespace

QString SafeFileName::fromData(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A half of a pair without its other half has no file-system spelling of its own.
        const bool unpaired =
            (c.isHighSurrogate() && (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())) ||
            (c.isLowSurrogate() && (i == 0 || !text.at(i - 1).isHighSurrogate()));
        // Each bad character becomes one underscore: "Mathe 7/8" gives "Mathe 7_8".
        name += unpaired || isForbidden(c) ? QChar(QLatin1Char('_')) : c;
    }
    // Must run before the checks below: "..." shrinks to nothing and is refused, and "CON."
    // becomes "CON", which is then recognised as reserved.
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    if (isReservedDeviceName(name))
        name.prepend(QLatin1Char('_'));
    return name;
}

QString SafeFileName::pathInside(const QString& folder, const QString& name)
{
    if (name.isEmpty() || name != fromData(name))
        return QString();
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + name);
    // The slash belongs to the comparison; without it "/data/texts2" would pass as lying inside
    // "/data/texts".
    if (!path.startsWith(base + QLatin1Char('/')))
        return QString();
    // A folder that is a link elsewhere is fine; a name must not reach out through one.
    const QFileInfo resolved(path);
    // Links can be resolved only for a path that exists, as canonicalFilePath is empty otherwise.
    if (resolved.exists()) {
        const QString canonicalBase = QFileInfo(base).canonicalFilePath();
        if (!resolved.canonicalFilePath().startsWith(canonicalBase + QLatin1Char('/')))
            return QString();
    }
    // The result keeps the caller's spelling of the folder, not the cleaned absolute path.
    QString result = folder;
    if (!result.endsWith(QLatin1Char('/')))
        result += QLatin1Char('/');
    return result + name;
}
