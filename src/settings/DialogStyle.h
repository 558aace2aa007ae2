#pragma once

#include <QString>

class QWidget;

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
    // Every new sheet repolishes the widget and its children; a pass that runs on every resize
    // sets only what changed.
    static void apply(QWidget* widget, const QString& sheet);
};
