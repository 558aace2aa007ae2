#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

// The one clock of the program. Everything that needs "today" or "now" asks it, so that
// tests can fix the moment and results never depend on the wall clock.
class Clock
{
public:
    static QDateTime now();
    static QDate today();
    static QTime currentTime();
    // Milliseconds on a monotonic clock (for measuring durations, never for dates).
    static qint64 monotonicMs();

    // Test seam: every later call answers with this moment until clearFixed().
    static void setFixed(const QDateTime& moment);
    static void clearFixed();
    static bool isFixed();
    // Test seam for durations: while the clock is fixed, the monotonic clock stands still
    // until a test moves it on.
    static void advanceMonotonic(qint64 ms);
};
