#include "widgets/KeyStroke.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {

struct Release
{
    int key = 0;
    ulong timestamp = 0;
};

Release& lastRelease()
{
    static Release release;
    return release;
}

QPointer<KeyStroke>& watcher()
{
    static QPointer<KeyStroke> filter;
    return filter;
}

void watchFromTheStart()
{
    KeyStroke::watchApplication();
}

} // namespace

// Every application the program or a test builds keeps its key releases from its first event on,
// also those that arrive before the first box. (This file is linked wherever a box is.)
Q_COREAPP_STARTUP_FUNCTION(watchFromTheStart)

bool KeyStroke::isFreshPress(const QKeyEvent* press)
{
    if (press->isAutoRepeat())
        return false;
    if (press->timestamp() == 0)
        return true;
    const Release& last = lastRelease();
    return last.key != press->key() || last.timestamp != press->timestamp();
}

void KeyStroke::watchApplication()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (!watcher()) {
        lastRelease() = Release();
        watcher() = new KeyStroke(app);
    }
    // Installing again puts the filter first: a filter that swallows input sees the events later.
    app->installEventFilter(watcher());
}

bool KeyStroke::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    if (event->type() == QEvent::KeyRelease) {
        const auto* release = static_cast<const QKeyEvent*>(event);
        lastRelease() = {release->key(), release->timestamp()};
    }
    return false;
}
