#pragma once

#include <QWidget>

class QGraphicsView;

// The main window's central widget around the desk view: it tells the window about every resize
// and show, so that the desk is laid out anew.
class CentralWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CentralWidget(QWidget* parent = nullptr) : QWidget(parent) {}

    void setView(QGraphicsView* view) { m_view = view; }
    QGraphicsView* view() const { return m_view; }

signals:
    void centralWidgetWasResized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    QGraphicsView* m_view = nullptr;
};
