#pragma once

#include <QValidator>

// Accepts only a complete data key: sixteen hexadecimal digits in either case, with blanks
// anywhere in between. A half-typed key is never Intermediate: a key field keeps its sixteen digits
// and a typed digit replaces one of them.
class HexKeyValidator : public QValidator
{
    Q_OBJECT

public:
    explicit HexKeyValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
