#pragma once

#include <functional>

class QObject;

// One rule for the long runs of the program (a key change, an import, a backup restore, a new
// period): while one runs, every window that was there when it began takes no input and does not
// close, a second run is refused, and what has to wait (a close, an autosave) follows once the run
// has returned and the event loop turns. A run holds a guard for as long as its function is on the
// stack; a FortschrittsDialog holds one while it is shown, since its setValue lets the events through.
// Windows opened during the run (its progress dialog, its questions) work as usual.
class LongRunGuard
{
public:
    enum Start
    {
        Begin, // a run of its own: refused while another one runs
        Join   // a part of the run there is, or a run of its own when there is none
    };

    explicit LongRunGuard(Start start = Begin);
    ~LongRunGuard();
    LongRunGuard(const LongRunGuard&) = delete;
    LongRunGuard& operator=(const LongRunGuard&) = delete;

    // False only for a Begin while another run holds a guard: the caller starts nothing.
    bool isHeld() const { return m_held; }

    static bool isRunning();
    // work runs once no run holds a guard and the event loop has turned (at once, queued, when none
    // does); not at all when context is gone by then.
    static void whenIdle(QObject* context, std::function<void()> work);

private:
    bool m_held = false;
};
