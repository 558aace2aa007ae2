#pragma once

#include "framework/table/AppTableToolbar.h"

#include <QList>
#include <QString>

#include <functional>

// The three blocks of event columns of a marks table, which show the same marks by date ("Daten"),
// by occasion ("Anlass") and in stored order ("Reihe"), and the four-state toolbar button that
// shows one block at a time or none (the empty mode). Bounds as the table model gives them:
// [eventBegin, anlassBegin) is the Daten block, [anlassBegin, reiheBegin) the Anlass block,
// [reiheBegin, reiheEnd) the Reihe block.
class EventBlockColumns
{
public:
    static const QString Anlass; // "Anlass"
    static const QString Daten;  // "Daten"
    static const QString Reihe;  // "Reihe"
    static const QString ButtonName; // "tableEreignisseButton"

    EventBlockColumns(int eventBegin, int anlassBegin, int reiheBegin, int reiheEnd);

    // The mode the preference "TabelleEreignisseZeigen" asks for: "Datum" gives "Daten", "Reihe"
    // "Reihe", "nein" the empty mode, anything else (also the empty text) "Anlass".
    static QString modeFromPreference(const QString& value);

    int eventBegin() const { return m_bounds[0]; }
    int reiheEnd() const { return m_bounds[3]; }
    bool isEventColumn(int column) const { return column >= m_bounds[0] && column < m_bounds[3]; }
    // Whether the column lies in the block the mode shows; never in the empty mode.
    bool inBlock(int column, const QString& mode) const;
    QList<int> columnsOf(const QString& mode) const;

    // Gives the toolbar the button "Ereignisse" that steps from the empty mode through "Anlass",
    // "Daten" and "Reihe", starting at mode.
    void setUpButton(AppTableToolbar* toolbar, const QString& mode) const;

    // Calls line(column, width) for every event column, the blocks cut into groups of the given
    // sizes: width 3 on the first column of a block, 2 on the first column of every further group,
    // 0 on the others.
    void forEachColumn(int datenGroup, int anlassGroup, int reiheGroup,
                       const std::function<void(int column, int lineWidth)>& line) const;

private:
    int m_bounds[4];
};
