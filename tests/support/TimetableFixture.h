#pragma once

#include "support/AppFixture.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QWidget>

class Stundenplan;
class StundenplanElement;

namespace tafeltest {

// A week of one teacher for the timetable App: the lessons 1 to 10 (2 and 3 coupled), two rooms
// and a few appointments of the courses "10a" and "11b", one of a course that no longer exists
// and one on a Saturday. The moment is a Monday of an odd week, before the first lesson.
namespace Timetable {

QByteArray lessons();      // the standard lessons, for a timetable file of one's own
QByteArray appointments(); // the appointments
QByteArray file(const QByteArray& lessons, const QByteArray& appointments, const QByteArray& meta = QByteArray());
QByteArray rooms();
// Monday 9 March 2026, 07:30, ISO week 11.
QDateTime moment();

// Replaces the fixture's timetable and rooms by these, and writes the pictures of the boxes.
bool load(AppFixture& fixture, const QByteArray& timetable = file(lessons(), appointments()));

// The open top-level dialog of that kind that was opened last, or null.
template <typename Dialog> Dialog* openDialog()
{
    Dialog* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget); dialog && dialog->isVisible())
            found = dialog;
    }
    return found;
}
// Closes and deletes every open dialog of that kind without saving anything.
template <typename Dialog> void closeDialogs()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget))
            delete dialog;
    }
}

} // namespace Timetable

} // namespace tafeltest
