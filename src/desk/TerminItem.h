#pragma once

#include <QString>

// A desk item that stands for an appointment of the timetable: a note dropped on it belongs to the
// appointment's course. The App base finds the appointment through this, whatever App drew the item.
class TerminItem
{
public:
    virtual ~TerminItem() = default;
    virtual QString getTerminId() const = 0;
};
