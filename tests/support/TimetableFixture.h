#pragma once

#include "support/AppFixture.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class Stundenplan;
class StundenplanElement;

namespace tafeltest {

// A week of one teacher for the timetable App: the lessons 1 to 10 (2 and 3 coupled), the rooms
// "3" and "4", and the appointments
//   1 10a Monday 08:00-08:45 every week      2 11b Monday 08:50-09:35 odd weeks
//   3 10a Wednesday 09:40-10:25 even weeks   4 "Alt" (no such course) Thursday 08:00-08:45
//   5 10a Saturday                           6 11b Thursday 09:40-10:25 every week
//   7 11b Friday 09:00-09:30 even weeks
// The moment is a Monday of an odd week, before the first lesson.
namespace Timetable {

QByteArray lessons();      // the standard lessons, for a timetable file of one's own
QByteArray appointments(); // the appointments
QByteArray file(const QByteArray& lessons, const QByteArray& appointments, const QByteArray& meta = QByteArray());
QByteArray rooms();
// Monday 9 March 2026, 07:30, ISO week 11.
QDateTime moment();

// Makes the timetable App for an AppFixture, as the main window does.
AppFixture::Factory appFactory();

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
    // A dialog takes its own pop-ups with it: all are found before any goes.
    QList<QPointer<Dialog>> dialogs;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(widget))
            dialogs << dialog;
    }
    for (const QPointer<Dialog>& dialog : qAsConst(dialogs))
        delete dialog.data();
}

} // namespace Timetable

} // namespace tafeltest
