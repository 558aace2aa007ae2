/*
 * Filters the mouse events of each activated viewport and runs them through a small state machine
 * kept in one record per viewport. Presses, left-button moves and releases are swallowed: moves
 * scroll the area and measure a speed, and a release after a drag starts a glide at that speed. A
 * release without a drag posts a press and release of its own, which the filter lets through. One
 * ticker drives the glides of all records and stops once none of them moves.
 */
#include "widgets/FlickCharm.h"

#include "model/Clock.h"
#include "widgets/WidgetsLogging.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimerEvent>

#include <cmath>

namespace {
constexpr int TickMs = 15;
constexpr int DragThreshold = 3;
constexpr int CatchMs = 40;

int clampTo(int value, int limit)
{
    return qBound(-limit, value, limit);
}
} // namespace

void FlickCharm::Stopwatch::start()
{
    m_start = Clock::monotonicMs();
    m_null = false;
}

// A stopwatch that was never started reads 0.
qint64 FlickCharm::Stopwatch::elapsed() const
{
    return m_null ? 0 : Clock::monotonicMs() - m_start;
}

FlickCharm::FlickCharm(QObject* parent) : QObject(parent) {}

FlickCharm::~FlickCharm()
{
    m_ticker.stop();
    // The ignored events belong to the event queue, not to the records.
    qDeleteAll(m_records);
}

void FlickCharm::activateOn(QWidget* widget)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area) {
        qCWarning(lcWidgets) << "FlickCharm only works on QAbstractScrollArea (and derived classes)";
        return;
    }
    if (!m_showScrollbars) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    QWidget* viewport = area->viewport();
    viewport->installEventFilter(this);
    area->installEventFilter(this);

    // Activating an area again replaces its record, so it starts over in Idle. For a new viewport
    // take() gives null, and deleting null does nothing.
    delete m_records.take(viewport);
    auto* record = new FlickRecord;
    record->widget = area;
    m_records.insert(viewport, record);
    // A viewport that goes away must not leave a dangling key behind.
    connect(viewport, &QObject::destroyed, this, [this, viewport] { delete m_records.take(viewport); });
}

const FlickCharm::FlickRecord* FlickCharm::recordOf(QWidget* area) const
{
    auto* scrollArea = qobject_cast<QAbstractScrollArea*>(area);
    return scrollArea ? m_records.value(scrollArea->viewport()) : nullptr;
}

int FlickCharm::stateOf(QWidget* area) const
{
    const FlickRecord* record = recordOf(area);
    // -1 stands for an area that was not activated.
    return record ? record->state : -1;
}

QPoint FlickCharm::speedOf(QWidget* area) const
{
    const FlickRecord* record = recordOf(area);
    return record ? record->speed : QPoint();
}

bool FlickCharm::scrollBy(QWidget* widget, const QPoint& delta)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    if (!area)
        return false;
    QScrollBar* h = area->horizontalScrollBar();
    QScrollBar* v = area->verticalScrollBar();
    const int oldH = h->value(), oldV = v->value();
    // The value runs against the pointer: dragging down by 10 lowers it by 10, so the content
    // moves down. The scroll bar keeps the value in its range, so at the end of the content
    // nothing changes and the result is false, which ends a glide.
    h->setValue(oldH - delta.x());
    v->setValue(oldV - delta.y());
    return h->value() != oldH || v->value() != oldV;
}

void FlickCharm::FlickRecord::updateSpeed(const QPoint& pos)
{
    // The first position after a reset only serves as the reference for the next one.
    if (!lastPosValid) {
        lastPosValid = true;
        lastPosClock.start();
        lastPos = pos;
        return;
    }
    const qint64 t = lastPosClock.elapsed();
    // Within the same millisecond no speed can be computed, and the division below would be by
    // zero.
    if (t == 0) {
        lastPosClock.start();
        lastPos = pos;
        return;
    }
    // Turns the distance into pixels per second with whole numbers: 6 pixels in 15 ms give 6 * 66
    // = 396. After more than a second the factor is 0, so a finger that rested has no speed.
    const int k = t > 1000 ? 0 : int(1000 / t);
    QPoint v = (pos - lastPos) * k;
    if (qAbs(v.x()) <= 3)
        v.setX(0);
    if (qAbs(v.y()) <= 3)
        v.setY(0);

    QPoint& s = speed;
    if (state == Caught) {
        const bool sameWay = (v.y() <= 0 && s.y() <= 0) ||
                             (v.y() >= 0 && s.y() >= 0 && v.x() <= 0 && s.x() <= 0) ||
                             (v.x() >= 0 && s.x() >= 0);
        // A further flick during a glide adds a quarter of its speed: 2000 and 1200 give 2300. A
        // move against the glide stops it.
        if (sameWay)
            s = QPoint(clampTo(s.x() + v.x() / 4, 4000), clampTo(s.y() + v.y() / 4, 4000));
        else
            s = QPoint(0, 0);
    } else if (s.isNull()) {
        s = v;
    } else {
        // Smooths the jitter of single moves by weighting the new speed three to one: 400 and then
        // 800 give 100 + 600 = 700.
        s = QPoint(clampTo(s.x() / 4 + (3 * v.x()) / 4, 2500), clampTo(s.y() / 4 + (3 * v.y()) / 4, 2500));
    }
    lastPosClock.start();
    lastPos = pos;
}

bool FlickCharm::FlickRecord::followPointer(const QPoint& pos)
{
    // Must be taken before updateSpeed(), which overwrites lastPos.
    const QPoint delta = pos - lastPos;
    updateSpeed(pos);
    return scrollBy(widget, delta);
}

bool FlickCharm::eventFilter(QObject* object, QEvent* event)
{
    if (!object->isWidgetType())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick)
        return true;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseMove && mouse->buttons() != Qt::LeftButton)
        return false;
    if (mouse->modifiers() != Qt::NoModifier)
        return false;

    // Only viewports are keys, so presses, moves and releases that reach the area itself pass
    // unchanged.
    FlickRecord* record = m_records.value(static_cast<QWidget*>(object));
    if (!record)
        return false;
    // The posted click comes back through this filter. It is recognised by its address and let
    // through once; otherwise it would count as a new tap and be posted again without end.
    const int ignoredAt = record->ignored.indexOf(event);
    if (ignoredAt >= 0) {
        // The event loop deletes posted events after delivery.
        record->ignored.removeAt(ignoredAt);
        return false;
    }

    const QPoint pos = mouse->localPos().toPoint();
    switch (record->state) {
    case Idle:
        if (type == QEvent::MouseButtonPress) {
            record->pressPos = pos;
            record->pressButton = mouse->button();
        } else if (type == QEvent::MouseMove) {
            // The content follows from the first pixel, but only a distance of more than 3 pixels
            // from the press makes it a drag. Up to then a release still counts as a tap.
            record->followPointer(pos);
            const QPoint moved = pos - record->pressPos;
            if (qAbs(moved.x()) > DragThreshold || qAbs(moved.y()) > DragThreshold)
                record->state = Dragging;
        } else {
            const Qt::MouseButton button = record->pressButton;
            auto* press =
                new QMouseEvent(QEvent::MouseButtonPress, record->pressPos, button, button, Qt::NoModifier);
            auto* release =
                new QMouseEvent(QEvent::MouseButtonRelease, record->pressPos, button, button, Qt::NoModifier);
            // Noted before posting, so that the filter knows both events when they arrive. Both
            // use the press position, so a slight slip of the finger does not shift the click.
            record->ignored << press << release;
            QApplication::postEvent(object, press);
            QApplication::postEvent(object, release);
        }
        break;
    case Dragging:
        if (type == QEvent::MouseMove) {
            record->followPointer(pos);
        } else if (type == QEvent::MouseButtonRelease) {
            // The next touch must not measure its speed from where this one ended. The speed
            // itself stays, as the glide runs on it.
            record->lastPosValid = false;
            record->state = Gliding;
            if (!m_ticker.isActive())
                m_ticker.start(TickMs, this);
            m_tickClock.start();
        }
        break;
    case Gliding:
        // A press catches the glide without ending it at once: the timer keeps scrolling until
        // CatchMs pass without a move, then halts it and turns it into a drag.
        if (type == QEvent::MouseButtonPress) {
            record->caught = true;
            record->state = Caught;
            record->catchClock.start();
            record->updateSpeed(pos);
            record->pressPos = pos;
        } else if (type == QEvent::MouseButtonRelease) {
            record->state = Idle;
            record->speed = QPoint(0, 0);
            record->lastPosValid = false;
        }
        break;
    case Caught:
        if (type == QEvent::MouseMove) {
            record->updateSpeed(pos);
            record->catchClock.start();
            if (record->speed.isNull())
                record->state = Dragging;
        } else if (type == QEvent::MouseButtonRelease) {
            // Letting go in time resumes the glide, with whatever speed the moves have added.
            record->state = Gliding;
            record->lastPosValid = false;
            record->caught = false;
        }
        break;
    }
    record->lastPos = pos;
    return true;
}

void FlickCharm::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_ticker.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // The measured time is used instead of TickMs, so a late tick scrolls further. At speed 600,
    // 15 ms give 9 pixels and 30 ms give 18.
    const qint64 t = m_tickClock.elapsed();
    int count = 0;
    for (FlickRecord* record : qAsConst(m_records)) {
        if (record->state == Caught && record->caught && record->catchClock.elapsed() > CatchMs) {
            record->state = Dragging;
            record->speed = QPoint(0, 0);
            record->lastPosValid = false;
            continue;
        }
        if (record->state != Gliding && record->state != Caught)
            continue;
        // Halves round away from zero, so both directions glide alike.
        const QPoint delta(int(std::lround(double(qint64(record->speed.x()) * t) / 1000.0)),
                           int(std::lround(double(qint64(record->speed.y()) * t) / 1000.0)));
        const bool moved = scrollBy(record->widget, delta);
        if (record->speed.isNull())
            record->state = Idle;
        else if (moved)
            ++count;
        else
            record->state = Idle;

        auto slowDown = [t](int s) {
            // Takes off one unit of speed per millisecond and stops at 0, so the direction never
            // flips. A speed of 600 is used up after about 0.6 seconds.
            return s > 0 ? int(qMax<qint64>(0, s - t)) : int(qMin<qint64>(0, s + t));
        };
        record->speed = QPoint(slowDown(record->speed.x()), slowDown(record->speed.y()));
    }
    if (count == 0)
        m_ticker.stop();
    else
        m_tickClock.start();
    QObject::timerEvent(event);
}
