#pragma once

#include <QString>
#include <QStringList>

// The program's own fonts: the regular and the bold face of "DejaVu Sans Condensed", compiled into
// the program under ":/fonts/", so that every machine shows the same text, whatever it has installed.
class Fonts
{
public:
    static const QString Family; // "DejaVu Sans Condensed"

    // The file names of the embedded faces; each lies at ":/fonts/" followed by its name.
    static QStringList embeddedFiles();

    // Registers every embedded face with the application's font database, each at most once per run.
    // Returns the files that could not be read or that the font database refused; the caller decides
    // whether to tell the user.
    static QStringList registerEmbedded();
};
