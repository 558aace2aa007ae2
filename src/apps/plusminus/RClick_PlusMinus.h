#pragma once

#include "framework/panels/FamilyRClickMenu.h"

// The panel at a pupil's button that lists the pupil's plus/minus marks, over all courses, whose
// signed mark has not been shown: per row "U"/"Ok" toggles "Gezeigt", "X" removes the mark after
// a question, "Edit" opens it in the event editor. Each mark is addressed under its own course.
class RClick_PlusMinus : public FamilyRClickMenu<RClick_PlusMinus>
{
    Q_OBJECT

public:
    using FamilyRClickMenu::FamilyRClickMenu;

    static const RClickPanelFamily family;

    // "(Wert) occasion,weekday, day.month, course"; the occasion cut to ten characters.
    static QString rowText(const QHash<QString, QString>& event);

public slots:
    void gezeigtSetzen();
    void entfernen();
    void bearbeiten();
};
