#pragma once

#include <QComboBox>

class MyModel;
class QFrame;

// The combo box of the control bar. The bar sits at the bottom edge of the desk, so the pop-up
// opens above the box instead of below it, its bottom on the box's top edge, is never taller than
// the scene or the screen above the box leaves room for, and
// takes the colour scheme with a scroll bar as wide as the bar's buttons.
class SteuerQComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit SteuerQComboBox(QWidget* parent = nullptr);
    ~SteuerQComboBox() override;

    void showPopup() override;

    // The toolkit's window of the pop-up list, found through the public view; null before the
    // first opening.
    QFrame* popupContainer() const;
    int getScrollBarWidth() const { return scrollBarWidth; }

    // The main data store, handed over by the bar's redraw; read for the scene and the colours.
    MyModel* model = nullptr;

public slots:
    // Takes effect at the next opening of the pop-up.
    void setScrollBarWidth(int width) { scrollBarWidth = width; }
    // Lays an open pop-up out and styles it anew; a closed one stays as it is.
    void redrawPopup();

private:
    int scrollBarWidth = 0;
};
