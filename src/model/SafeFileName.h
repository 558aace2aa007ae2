#pragma once

#include <QString>

// File names built from data (course titles, App names, photo names, template names). A title
// such as "Mathe 7/8" must not break a path, and "../" must never leave the folder.
class SafeFileName
{
public:
    // The text with path separators, characters Windows forbids, control characters and unpaired
    // surrogates replaced by "_", and trailing dots and blanks removed (Windows drops them). The
    // empty text when nothing usable is left or the text names a folder step ("." or "..").
    static QString fromData(const QString& text);

    // folder + name when name is a plain file name whose resolved path stays inside folder;
    // the empty text otherwise. The folder need not exist yet.
    static QString pathInside(const QString& folder, const QString& name);
};
