#pragma once

#include <QBasicTimer>
#include <QHash>
#include <QObject>
#include <QPoint>

class QWidget;
class QEvent;
class QTimerEvent;

// Kinetic (flick) scrolling for any scroll area, made for finger input: the content follows a
// dragging pointer and glides on after a flick with constant deceleration. A tap that does not
// move reaches the viewport as one ordinary click of the button that made it.
class FlickCharm : public QObject
{
    Q_OBJECT

public:
    enum State
    {
        Idle = 0,
        Dragging = 1,
        Gliding = 2,
        Caught = 3
    };

    explicit FlickCharm(QObject* parent = nullptr);
    ~FlickCharm() override;

    void setShowScrollbars(bool show) { m_showScrollbars = show; }
    void activateOn(QWidget* widget);

    bool eventFilter(QObject* object, QEvent* event) override;

    // For tests: the state and speed of an activated area, and the glide ticker.
    int stateOf(QWidget* area) const;
    QPoint speedOf(QWidget* area) const;
    bool isTicking() const { return m_ticker.isActive(); }
    int tickerId() const { return m_ticker.timerId(); }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    // Durations on the program's monotonic clock, so that tests can move time on.
    class Stopwatch
    {
    public:
        void start();
        bool isNull() const { return m_null; }
        qint64 elapsed() const;

    private:
        qint64 m_start = 0;
        bool m_null = true;
    };

    struct FlickRecord
    {
        int state = Idle;
        QWidget* widget = nullptr;
        QPoint pressPos;
        // A right tap (or a long touch the system turns into one) stays a right click.
        Qt::MouseButton pressButton = Qt::LeftButton;
        QPoint lastPos;
        QPoint speed;
        Stopwatch lastPosClock;
        QList<QEvent*> ignored;
        Stopwatch catchClock;
        bool lastPosValid = false;
        bool caught = false;

        void updateSpeed(const QPoint& pos);
        bool followPointer(const QPoint& pos);
    };

    static bool scrollBy(QWidget* widget, const QPoint& delta);
    const FlickRecord* recordOf(QWidget* area) const;

    bool m_showScrollbars = true;
    QHash<QWidget*, FlickRecord*> m_records;
    QBasicTimer m_ticker;
    Stopwatch m_tickClock;
};
