#pragma once

#include <QDateEdit>

// A date field that can hold "no date": its minimum date stands for none and shows blank.
// Typing and the calendar need a date to start from (on a blank text the separators go
// nowhere, and the calendar would open in the minimum's month), so while the field has the
// focus a blank one shows today's date without reporting it; left untouched, it is blank again
// when the focus goes. Changes made by the user are reported through dateChanged as usual, and
// typing that ends on today's date reports it too.
class BlankDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit BlankDateEdit(QWidget* parent = nullptr);

    // The date that stands for "no date".
    static QDate noDate() { return QDate(1900, 1, 1); }
    bool isBlank() const { return date() == noDate(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QSize roomForTheDate(QSize hint) const;

    // True while the field shows today's date only as a start for the user's input.
    bool m_showsStartDate = false;
    // True when the user typed into the field since it showed the start date.
    bool m_typed = false;
};
