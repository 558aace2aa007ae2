#pragma once

#include <QGraphicsView>

// The view over the desk scene, the main window's central area.
class ClassroomGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit ClassroomGraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);

protected:
    // Every event counts as handled, so that nothing the desk does not use travels on to the
    // main window.
    bool event(QEvent* event) override;
};
