#pragma once

#include "widgets/Wahlfeld.h"

#include <QStringList>

class QKeyEvent;

// A modal pad for one number in a range, typed with the finger or the keyboard: a 4 x 4 value pad
// whose title line is the display. "," is the decimal separator; numbers stay text throughout.
//
// While typing, every prefix that can still grow into the range is taken (so 10 can be typed in
// the range 5 to 12 and 0 in whole-number mode); "OK" takes the number only when it lies in the
// range, else the pad stays open with the number shown. "X" and Escape cancel.
class ZahlWahlfeld : public Wahlfeld
{
    Q_OBJECT

public:
    // What a caller asked for: recorded by the test seam.
    struct Request
    {
        QString title; // the prompt shown while no number is entered
        double minimum = 0.0;
        double maximum = 0.0;
        QString proposal; // after the checks of checkProposal
        bool integersOnly = false;
        bool positiveOnly = false;
    };
    // Test seam of ask(): while a hook is set, nothing of the pad is built; the hook's answer is
    // the confirmed text (empty for a cancelled pad).
    using Seam = TestSeam<ZahlWahlfeld, Request, QString>;

    // One modal run: the confirmed number text, empty when cancelled. A proposal that is out of
    // range, negative where only positive numbers are allowed, or with a comma in whole-number
    // mode is emptied in the caller's string, as the constructor does.
    static QString ask(MyModel* model, QObject* scene, const QString& prompt, double minimum, double maximum,
                       QString& proposal, bool integersOnly, bool positiveOnly);

    ZahlWahlfeld(MyModel* model, QObject* scene, const QString& prompt, double minimum, double maximum,
                 QString& proposal, bool integersOnly, bool positiveOnly);
    ~ZahlWahlfeld() override;

    // The confirmed text: the number at "OK"; empty after "X" or when the pad ended otherwise.
    QString getValue() const { return m_result; }
    int getValueInt() const;
    double getValueFloat() const;
    // The number as typed so far.
    QString currentValue() const { return m_value; }

    // The whole-range test of a finished number ("," read as "."; a text that is no number reads 0).
    static bool isInRange(const QString& text, double minimum, double maximum);
    // Whether digits (and, unless integersOnly, a comma) appended to text, and a change of sign
    // where negatives are allowed, can still give a number in the range.
    static bool canGrowIntoRange(const QString& text, double minimum, double maximum, bool integersOnly,
                                 bool positiveOnly);
    // Empties a proposal that the pad cannot start from; the reason goes to the debug output.
    static void checkProposal(QString& proposal, double minimum, double maximum, bool integersOnly,
                              bool positiveOnly);

public slots:
    void touched(const QString& text, const QString& anlassText = QString());

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    bool isInRange(const QString& text) const;
    bool canGrow(const QString& text) const;
    void showValue();
    bool showsPrompt() const;

    QStringList m_keys;
    QString m_value;
    QString m_prompt;
    QString m_result;
    bool m_integersOnly;
    bool m_positiveOnly;
    double m_minimum;
    double m_maximum;
    bool m_rangeActive;
};
