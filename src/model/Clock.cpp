/*
 * Answers every question about the time from one shared fixed moment while that is valid, and from
 * the system clock otherwise.
 */
#include "model/Clock.h"

#include <QElapsedTimer>

namespace {
QDateTime& fixedMoment()
{
    static QDateTime moment;
    return moment;
}

qint64& fixedMonotonic()
{
    static qint64 ms = 0;
    return ms;
}
} // namespace

qint64 Clock::monotonicMs()
{
    if (isFixed())
        return fixedMonotonic();
    static QElapsedTimer timer;
    // Started by the first call made while unfixed, so only differences between two readings mean
    // anything.
    if (!timer.isValid())
        timer.start();
    return timer.elapsed();
}

void Clock::advanceMonotonic(qint64 ms)
{
    fixedMonotonic() += ms;
}

QDateTime Clock::now()
{
    const QDateTime& fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

QTime Clock::currentTime()
{
    return now().time();
}

void Clock::setFixed(const QDateTime& moment)
{
    fixedMoment() = moment;
}

void Clock::clearFixed()
{
    // Milliseconds added by advanceMonotonic stay and count again under the next fixed moment.
    fixedMoment() = QDateTime();
}

bool Clock::isFixed()
{
    return fixedMoment().isValid();
}
