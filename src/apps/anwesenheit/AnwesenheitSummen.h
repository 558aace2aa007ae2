#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "model/VorfallRef.h"

// The attendance figures of one person, summed once for the desk, the table and the context panel
// so that all three show the same numbers. Hours and minutes are decimal texts ("1.5"); a text
// that is no number counts 0. Each addition is made in floating point and the running total cut
// to a whole number at once, so two absences of 1.5 hours give 2.
struct AnwesenheitSummen
{
    // Absences that count ("Zählbar" "ja"): all of them, those not excused, and of those the ones
    // that can still be excused (neither "ja" nor "nie").
    int gezaehlteStunden = 0;
    int gezaehlteFehlzeiten = 0;
    int unentschuldigteStunden = 0;
    int unentschuldigteFehlzeiten = 0;
    int offeneStunden = 0;
    // Absences and lateness for school reasons (any "Zählbar" but "ja").
    int schulischeStunden = 0;
    int schulischeFehlzeiten = 0;
    int schulischeMinuten = 0;
    // Lateness that counts.
    int verspaetungsMinuten = 0;
    int verspaetungen = 0;

    // Only the events whose "Kurs" is kurs, unless kurs is empty.
    static AnwesenheitSummen of(const QList<QHash<QString, QString>>& events, const QString& kurs = QString());
    // The same over the events as the store keeps them read.
    static AnwesenheitSummen of(const VorfallReading& events, const QString& kurs = QString());
    void add(const QHash<QString, QString>& event);
    // The same for an event read where the store keeps it.
    void add(const VorfallRef& event);

    // The running total plus a decimal text, cut toward zero; a text that is no number adds 0.
    static int addTruncated(int total, const QString& number);
    static double number(const QString& text);

private:
    template <typename Event> static void addEvent(AnwesenheitSummen& sums, const Event& event);
    template <typename Events, typename Read>
    static AnwesenheitSummen ofEvents(const Events& events, const QString& kurs, const Read& read);
};
