#pragma once

#include "framework/panels/FamilyRClickMenu.h"

// The right-click panel of the grading App: one row per mark of the pupil whose signature has
// not been shown yet, in every course the pupil attends, with the buttons "U" / "Ok" (signature
// shown and back), "X" (remove the mark) and "Edit" (open the editor). Every row acts on its
// mark in the mark's own course.
class RClick_Bewertung15_0 : public FamilyRClickMenu<RClick_Bewertung15_0>
{
    Q_OBJECT

public:
    using FamilyRClickMenu::FamilyRClickMenu;

    static const RClickPanelFamily family;

    // "(2-) Vokabelte,Mo., 5.3, 10a": mark, occasion cut to 10 characters, date without year, course.
    static QString rowText(const QHash<QString, QString>& vorfall);
    // The course a listed mark belongs to; empty for a mark the panel does not list.
    QString kursOf(const QString& vorfallId) const { return listedKurs(vorfallId); }

public slots:
    void entfernen();
    // The base's edit, in the mark's own course.
    void bearbeiten();
};
