#include "settings/DialogStyle.h"

#include <QWidget>

QString DialogStyle::rule(const QString& selector, std::initializer_list<Declaration> declarations)
{
    return selector + QStringLiteral(" {") + DialogStyle::declarations(declarations) + QStringLiteral("}");
}

QString DialogStyle::declarations(std::initializer_list<Declaration> declarations)
{
    QString text;
    for (const Declaration& declaration : declarations)
        text += QLatin1String(declaration.first) + QStringLiteral(": ") + declaration.second +
                QStringLiteral("; ");
    return text;
}

void DialogStyle::apply(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}
