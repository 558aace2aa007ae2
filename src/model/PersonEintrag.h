#pragma once

#include <QList>
#include <QString>

class QCollator;

// One person in a list of persons: the names as the list shows them, the id and the sort mode.
// A plain value, copied freely.
struct PersonEintrag
{
    QString nachname; // with the name title in front, as the lists display it
    QString vorname;
    QString id;
    int nachnameZuerst = 0; // 1: surname, first name, id; any other value: first name, surname, id

    // The name order: by this entry's mode, each text compared by the collation of the default
    // locale, the first difference deciding. Entries equal in all three texts are neither before
    // the other.
    bool isBefore(const PersonEintrag& other) const;
    bool isBefore(const PersonEintrag& other, const QCollator& collator) const;

    // Puts the list in name order. Entries of one mode (as every list of the store) are sorted
    // stably by their collation keys; a list that mixes modes, whose order depends on which entry
    // stands left, is sorted by insertion, which stays within the list whatever the comparisons say.
    static void sort(QList<PersonEintrag>& list);

    // The collator of the default locale (the system's unless the program set another), kept
    // while that locale stays the same.
    static const QCollator& collator();
};
