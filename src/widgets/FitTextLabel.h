#pragma once

#include <QLabel>

// A label whose text always shows whole inside it: the text wraps at word boundaries and, where
// it still does not fit, takes a smaller font. A centred text wider than its label would
// otherwise be cut at both ends.
class FitTextLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FitTextLabel(QWidget* parent = nullptr);

    // The font size of a text that fits; longer texts get less.
    void setPixelSize(int pixels);
    int pixelSize() const { return m_pixelSize; }
    // Fits the present text to the label's present size; a resize fits it again.
    void fitText();

    // The label asks for no more room than its minimum: its text adapts to the room it gets.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int m_pixelSize = 0;
};
