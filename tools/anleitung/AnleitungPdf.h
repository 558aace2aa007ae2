#pragma once

#include <QString>
#include <QStringList>

// Turns the manual's HTML source into the PDF of the program folder: A4 pages with margins and
// page numbers, in the program's own font. Needs a QGuiApplication (the offscreen platform will do).
class AnleitungPdf
{
public:
    // The family the manual is set in; fontFiles are registered first, so that the PDF embeds the
    // program's font whatever the build machine has installed.
    static const QString Family; // "DejaVu Sans Condensed"

    // Writes pdfPath from the UTF-8 HTML file htmlPath. The PDF replaces an older one only when it
    // was written completely. False, with the reason in error, when anything fails.
    static bool render(const QString& htmlPath, const QString& pdfPath, const QStringList& fontFiles,
                       QString* error);
};
