/*
 * Builds style sheet text: rule() puts selector and braces around what declarations() makes of the
 * pairs, and the layout sets the blanks in both. Names and values go in as given, without quoting.
 */
#include "model/StyleSheetText.h"

QString StyleSheetText::rule(const QString& selector, Declarations declarations, Layout layout)
{
    switch (layout) {
    case Compact:
        return selector + QLatin1Char('{') + StyleSheetText::declarations(declarations, layout) +
               QLatin1Char('}');
    case Spaced:
        return selector + QStringLiteral(" {") + StyleSheetText::declarations(declarations, layout) +
               QLatin1Char('}');
    case Lines:
        break;
    }
    return selector + QStringLiteral(" { ") + StyleSheetText::declarations(declarations, layout) +
           QStringLiteral("}\n");
}

QString StyleSheetText::declarations(Declarations declarations, Layout layout)
{
    // The last declaration gets this ending too: "a: 1; b: 2; " already brings the blank before
    // the closing brace.
    const QString end = layout == Compact ? QStringLiteral(";") : QStringLiteral("; ");
    QString text;
    for (const Declaration& declaration : declarations)
        text += QLatin1String(declaration.first) + QStringLiteral(": ") + declaration.second + end;
    return text;
}
