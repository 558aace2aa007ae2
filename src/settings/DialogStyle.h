#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

// Style sheet texts of the settings dialogs, built from the colour scheme's texts.
class DialogStyle
{
public:
    using Declaration = std::pair<const char*, QString>;

    // "selector {property: value; ...}"
    static QString rule(const QString& selector, std::initializer_list<Declaration> declarations);
    // "property: value; ...", for the widget the sheet is set on.
    static QString declarations(std::initializer_list<Declaration> declarations);
    static QString px(int value) { return QString::number(value) + QStringLiteral("px"); }
};
