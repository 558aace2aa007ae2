/*
 * Sets an HTML file as a PDF in one pass through render(). The fonts are registered first, then
 * the text is decoded and laid out by a QTextDocument, and a QPdfWriter prints it into a QSaveFile
 * that is committed last. A failing step leaves through fail(), which passes on the reason, so the
 * target path stays untouched until commit().
 */
#include "AnleitungPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

const QString AnleitungPdf::Family = QStringLiteral("DejaVu Sans Condensed");

namespace {

// Qt's rich text knows a subset of CSS; these rules give the manual its look.
const char* const StyleSheet = "body { color: #3c1400; }"
                               "h1 { font-size: 20pt; color: #5a1f00; margin-bottom: 12px; }"
                               "h2 { font-size: 14pt; color: #5a1f00; margin-top: 18px; margin-bottom: 6px; }"
                               "h3 { font-size: 11.5pt; color: #5a1f00; margin-top: 10px; margin-bottom: 4px; }"
                               "p, li { font-size: 10.5pt; }"
                               "td, th { font-size: 10pt; }"
                               "th { background-color: #fde792; }"
                               "p.hinweis { background-color: #fff5be; }";

// Lets a failing step report and return false in one statement; error may be null, and the text is
// then dropped.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

bool AnleitungPdf::render(const QString& htmlPath, const QString& pdfPath, const QStringList& fontFiles,
                          QString* error)
{
    // addApplicationFont() gives -1 for a file it cannot load. The fonts must be known before the
    // document's layout looks for Family.
    for (const QString& file : fontFiles)
        if (QFontDatabase::addApplicationFont(file) < 0)
            return fail(error, QStringLiteral("cannot register the font ") + file);

    QFile source(htmlPath);
    if (!source.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot read ") + htmlPath + QStringLiteral(": ") + source.errorString());
    const QString html = QString::fromUtf8(source.readAll());
    if (html.trimmed().isEmpty())
        return fail(error, htmlPath + QStringLiteral(" is empty"));

    QTextDocument document;
    QFont font(Family);
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    // The default style sheet only affects HTML set afterwards, so it has to come before
    // setHtml().
    document.setDefaultStyleSheet(QString::fromLatin1(StyleSheet));
    document.setHtml(html);

    QSaveFile out(pdfPath);
    if (!out.open(QIODevice::WriteOnly))
        return fail(error, QStringLiteral("cannot write ") + pdfPath + QStringLiteral(": ") + out.errorString());
    {
        QPdfWriter writer(&out);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QStringLiteral("Tafelkompass"));
        writer.setResolution(300);
        // The page itself has no margin, so the one that print() adds is the only one.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        // print() breaks the text into pages with a margin of 2 cm and numbers them.
        document.print(&writer);
    } // the writer finishes the file when it goes
    // print() returns nothing, so an empty file is the sign that no output was made.
    if (out.size() == 0)
        return fail(error, QStringLiteral("nothing was written to ") + pdfPath);
    if (!out.commit())
        return fail(error, QStringLiteral("cannot write ") + pdfPath + QStringLiteral(": ") + out.errorString());
    return true;
}
