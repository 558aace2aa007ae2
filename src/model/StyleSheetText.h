#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// The pieces every style sheet of the program is written with: rules, declarations, sizes in
// pixels and pictures. The stores' shared sheets and the dialogs' own ones use these, whatever
// layer they belong to.
class StyleSheetText
{
public:
    using Declaration = std::pair<const char*, QString>;
    using Declarations = std::initializer_list<Declaration>;

    // How a rule is spaced. The toolkit reads the three alike; they differ in blanks only, and each
    // family of sheets keeps the one its texts were always written in.
    enum Layout
    {
        Compact, // "selector{property: value;property: value;}"
        Spaced,  // "selector {property: value; property: value; }"
        Lines    // "selector { property: value; property: value; }" and a line break
    };

    static QString rule(const QString& selector, Declarations declarations, Layout layout = Spaced);
    // "property: value; ...", for the widget the sheet is set on.
    static QString declarations(Declarations declarations, Layout layout = Spaced);
    static QString px(int value) { return QString::number(value) + QStringLiteral("px"); }
    // "url(path)".
    static QString url(const QString& path) { return QStringLiteral("url(") + path + QLatin1Char(')'); }
};
