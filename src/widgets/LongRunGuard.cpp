#include "widgets/LongRunGuard.h"

#include "widgets/FortschrittsDialog.h"
#include "widgets/KeyStroke.h"
#include "widgets/WidgetsLogging.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::ContextMenu:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::NativeGesture:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}

// The window an event's receiver belongs to: a widget's own, a shortcut's or an action's through
// its parents.
QWidget* windowOf(QObject* receiver)
{
    for (QObject* object = receiver; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<QWidget*>(object)->window();
    return nullptr;
}

class RunFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

struct Runs
{
    int depth = 0;
    QPointer<RunFilter> filter;
    // The windows there when the run began, by address; a window gone since blocks nothing, also
    // when a new one (a message box) takes its address.
    QHash<QWidget*, QPointer<QWidget>> blocked;
    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> work;
        QWidget* closes = nullptr; // the window whose close waits, for the one request per window
    };
    QList<Waiting> waiting;
};

Runs& runs()
{
    static Runs state;
    return state;
}

bool isBlocked(QObject* receiver)
{
    QWidget* window = windowOf(receiver);
    if (!window || qobject_cast<FortschrittsDialog*>(window))
        return false;
    const auto found = runs().blocked.constFind(window);
    return found != runs().blocked.constEnd() && !found->isNull();
}

void closeWhenIdle(QWidget* window)
{
    for (const Runs::Waiting& each : qAsConst(runs().waiting))
        if (each.closes == window && each.context)
            return;
    // A window closed in between (the dialog by its own "Ok") is not closed a second time.
    const bool wasVisible = window->isVisible();
    QPointer<QWidget> target(window);
    runs().waiting.append({window,
                           [target, wasVisible] {
                               if (target && (target->isVisible() || !wasVisible))
                                   target->close();
                           },
                           window});
}

bool RunFilter::eventFilter(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride && isBlocked(receiver)) {
        // Taken by the blocked widget, so that no shortcut fires; its key press is dropped below.
        event->accept();
        return true;
    }
    if (isInput(type) && isBlocked(receiver))
        return true;
    if (type == QEvent::Close && receiver->isWidgetType() && static_cast<QWidget*>(receiver)->isWindow() &&
        isBlocked(receiver)) {
        event->ignore();
        closeWhenIdle(static_cast<QWidget*>(receiver));
        return true;
    }
    return false;
}

void begin()
{
    Runs& state = runs();
    state.blocked.clear();
    for (QWidget* window : QApplication::topLevelWidgets())
        state.blocked.insert(window, window);
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (!state.filter)
            state.filter = new RunFilter(app);
        app->installEventFilter(state.filter);
        // In front of the run's filter, the record of key releases sees the keys the run holds
        // back: a held key's repeats stay repeats for a question of the run.
        KeyStroke::watchApplication();
    }
}

void end()
{
    Runs& state = runs();
    if (QCoreApplication* app = QCoreApplication::instance(); app && state.filter)
        app->removeEventFilter(state.filter);
    state.blocked.clear();
    const QList<Runs::Waiting> waiting = std::exchange(state.waiting, {});
    for (const Runs::Waiting& each : waiting)
        if (each.context)
            QMetaObject::invokeMethod(each.context.data(), each.work, Qt::QueuedConnection);
}

} // namespace

LongRunGuard::LongRunGuard(Start start)
{
    Runs& state = runs();
    if (start == Begin && state.depth > 0) {
        qCInfo(lcWidgets) << "a second run refused while one runs";
        return;
    }
    m_held = true;
    if (state.depth++ == 0)
        begin();
}

LongRunGuard::~LongRunGuard()
{
    if (m_held && --runs().depth == 0)
        end();
}

bool LongRunGuard::isRunning()
{
    return runs().depth > 0;
}

void LongRunGuard::whenIdle(QObject* context, std::function<void()> work)
{
    if (!context)
        return;
    if (!isRunning())
        QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    else
        runs().waiting.append({context, std::move(work), nullptr});
}
