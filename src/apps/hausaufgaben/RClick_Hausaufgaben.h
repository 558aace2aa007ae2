#pragma once

#include "framework/panels/FamilyRClickMenu.h"

// The panel at a pupil's button that lists the pupil's homework marks not yet shown and parent
// e-mails not yet returned signed, over all the pupil's courses: per row "U"/"Ok" toggles
// "Gezeigt", "X" removes the event (and its outbox entry) after a question, "Edit" opens it in the
// event editor. Each event is addressed under its own course.
class RClick_Hausaufgaben : public FamilyRClickMenu<RClick_Hausaufgaben>
{
    Q_OBJECT

public:
    using FamilyRClickMenu::FamilyRClickMenu;

    static const RClickPanelFamily family;

    // A homework mark or e-mail not shown yet.
    static bool isListed(const QHash<QString, QString>& event);
    // "HA v. Mo, 3.11 (1), 10a" for a homework mark, "Email v. Mo, 3.11, 10a" for an e-mail.
    static QString rowText(const QHash<QString, QString>& event);

public slots:
    void entfernen();
};
