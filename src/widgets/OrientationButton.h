#pragma once

#include <QPushButton>

// A push button that can stand upright (its face turned by 90 degrees) or be turned upside
// down, so that a bar of them can run along any edge of the window. Orientation 1 is
// horizontal, 2 vertical; other values are kept and drawn like horizontal.
class OrientationButton : public QPushButton
{
    Q_OBJECT

public:
    enum Orientation
    {
        Horizontal = 1,
        Vertical = 2
    };

    explicit OrientationButton(QWidget* parent = nullptr);
    OrientationButton(const QString& text, QWidget* parent = nullptr);
    OrientationButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    // Neither setter repaints: the owner sets both while it rebuilds itself.
    void setOrientation(int orientation);
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }
    int getOrientation() const { return m_orientation; }
    bool isMirrored() const { return m_mirrored; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_orientation = Horizontal;
    bool m_mirrored = false;
};
