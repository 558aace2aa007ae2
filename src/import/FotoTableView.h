#pragma once

#include <QModelIndex>
#include <QTableView>

class QMouseEvent;

// The table view of the photo import and of the whole list: the release of the left or right
// button is reported as a signal of its own instead of the view's own release handling, so that
// the windows decide what a tap on a row means. Presses, double clicks and moves stay the view's.
class FotoTableView : public QTableView
{
    Q_OBJECT

public:
    explicit FotoTableView(QWidget* parent = nullptr);

    // The cell under a mouse event of the view, from the event's viewport position; invalid below
    // the last row or beside the last column. The kinetic scrolling re-sends a tap with the right
    // viewport position but the cursor's screen position, so the screen position is never used.
    QModelIndex cellAt(const QMouseEvent* event) const;

signals:
    void rightButtonClicked(QMouseEvent* e);
    void leftButtonClicked(QMouseEvent* event);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
