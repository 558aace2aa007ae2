#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class MyModel;

// The status marks of one status App instance as its settings name them: "Statusanzahl" marks,
// each with "Statusname<i>" and "Statusfarbe<i>". Read once and asked by the desk, the table and
// the editor alike, so that all three find a name at the same mark: the first one of that name.
class StatusListe
{
public:
    StatusListe() = default;
    StatusListe(MyModel* model, const QString& appName, const QString& bereich);

    int count() const { return m_names.size(); }
    QStringList names() const { return m_names; }
    QString name(int index) const { return m_names.value(index); }
    QString colour(int index) const { return m_colours.value(index); }
    // "Statusname0" as the settings hold it, also when there are no marks.
    QString firstName() const { return m_firstName; }
    // The first mark of that name (exact, case-sensitive); -1 when there is none.
    int indexOf(const QString& name) const;
    // The mark after the one of that name; 0 after the last one and for a name that is no mark.
    QString nextName(const QString& current) const;

    // The desk's overlay for a colour word: false when the word leaves the overlay as it was,
    // else the picture in *file (empty: no overlay; an empty word: the warning picture).
    static bool overlayFor(const QString& colourWord, QString* file);
    // The table's background for a mark's name: its colour word's colour, else the fallback.
    QColor backgroundFor(const QString& name, const QColor& fallback) const;

private:
    QStringList m_names;
    QStringList m_colours;
    QString m_firstName;
};
