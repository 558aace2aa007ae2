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

    // Test seam: every later call answers with this moment until clearFixed().
    static void setFixed(const QDateTime& moment);
    static void clearFixed();
    static bool isFixed();
};
