#pragma once

#include <QString>

// Comparison of paths as the file system sees them.
class FilePaths
{
public:
    // Two paths name the same file or folder: canonically when either exists (a trailing slash,
    // "..", a link), else as cleaned absolute paths. An empty path equals only an empty one.
    static bool samePath(const QString& a, const QString& b);
};
