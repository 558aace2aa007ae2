/*
 * Judges the text of a key field with its blanks taken out, and answers either Acceptable or
 * Invalid.
 */
#include "settings/HexKeyValidator.h"

#include <QRegularExpression>

HexKeyValidator::HexKeyValidator(QObject* parent) : QValidator(parent) {}

QValidator::State HexKeyValidator::validate(QString& input, int&) const
{
    // Works on a copy, so the field's own text keeps its blanks.
    const QString digits = QString(input).remove(QLatin1Char(' '));
    // "00FF 00FF 00FF 00FF" has 19 characters but passes with 16 digits.
    if (digits.size() != 16)
        return Invalid;
    static const QRegularExpression hexKey(QStringLiteral("^[0-9A-F]{16}$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return hexKey.match(digits.toUpper()).hasMatch() ? Acceptable : Invalid;
}
