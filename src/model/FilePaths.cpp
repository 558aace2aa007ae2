/*
 * Decides whether two path strings lead to the same place, asking the disk first and comparing the
 * text when neither path exists.
 */
#include "model/FilePaths.h"

#include <QDir>
#include <QFileInfo>

namespace {
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity PathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity PathCase = Qt::CaseSensitive;
#endif
} // namespace

bool FilePaths::samePath(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && b.isEmpty();
    const QFileInfo first(a);
    const QFileInfo second(b);
    const QString canonicalA = first.canonicalFilePath();
    const QString canonicalB = second.canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist, so with just one present the
    // answer is false.
    if (!canonicalA.isEmpty() || !canonicalB.isEmpty())
        return canonicalA.compare(canonicalB, PathCase) == 0;
    return QDir::cleanPath(first.absoluteFilePath())
               .compare(QDir::cleanPath(second.absoluteFilePath()), PathCase) == 0;
}
