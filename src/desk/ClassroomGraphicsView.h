#pragma once

#include <QGraphicsView>
#include <QPoint>

// The view over the desk scene, the main window's central area. When the scene is larger than
// the view (seats beyond the window at a large zoom), it scrolls by wheel, keys and scroll bars,
// and by dragging free desk.
class ClassroomGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ClassroomGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

    // The point of the scene at the viewport's top-left corner.
    QPointF visibleOrigin() const;

signals:
    // The viewport has a new size (the window, or a scroll bar that came or went).
    void viewportResized();

protected:
    // Every event counts as handled, so that nothing the desk does not use travels on to the
    // main window.
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool canScroll() const;

    // A press on free desk that no item took, while the scene can scroll: dragging scrolls it,
    // and a drag is no click on the desk.
    bool m_dragPossible = false;
    bool m_dragging = false;
    QPoint m_pressPos;
    QPoint m_scrollAtPress;
};
