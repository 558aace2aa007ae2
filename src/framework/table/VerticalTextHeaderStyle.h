#pragma once

#include <QColor>
#include <QProxyStyle>
#include <QSize>
#include <QString>

class MyModel;
class QFontMetrics;

// Draws the column titles of a horizontal table header: a title that begins with a blank
// horizontally (one or two lines), any other title rotated to read upwards, its second line in
// colour 4 of the colour scheme. Every other element goes to the base style. The size a title
// needs is written into the model as the section's size hint, only when it differs from the one
// stored, so painting does not keep changing the model.
class VerticalTextHeaderStyle : public QProxyStyle
{
public:
    explicit VerticalTextHeaderStyle(MyModel* model, int half = 0, QStyle* base = nullptr);

    void setHalf(int half) { m_half = half; }
    int half() const { return m_half; }

    // The size hint of a title; sectionHint is the header's own size hint of the section.
    static QSize sizeHintFor(const QString& text, const QFontMetrics& metrics, int half, int sectionHint);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    int m_half;
    MyModel* m_model;
};
