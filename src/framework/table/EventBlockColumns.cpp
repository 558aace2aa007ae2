/*
 * Describes three adjoining blocks of event columns by four bounds and translates between a mode
 * name, a block and a step of the toolbar button. Block b covers the columns from m_bounds[b] up
 * to, but not including, m_bounds[b + 1], so the bounds must ascend. Steps and blocks are ordered
 * differently, which is why every lookup goes through the mode name.
 */
#include "framework/table/EventBlockColumns.h"

const QString EventBlockColumns::Anlass = QStringLiteral("Anlass");
const QString EventBlockColumns::Daten = QStringLiteral("Daten");
const QString EventBlockColumns::Reihe = QStringLiteral("Reihe");
const QString EventBlockColumns::ButtonName = QStringLiteral("tableEreignisseButton");

namespace {
// The button's steps, in cycle order; the Daten, Anlass and Reihe blocks are blocks 0, 1 and 2.
const QString& modeOfStep(int step)
{
    // Copied on the first call, so the constants above must be constructed by then. The first step
    // names no block.
    static const QString modes[4] = {QString(), EventBlockColumns::Anlass, EventBlockColumns::Daten,
                                     EventBlockColumns::Reihe};
    return modes[step];
}

int blockOf(const QString& mode)
{
    if (mode == EventBlockColumns::Daten)
        return 0;
    if (mode == EventBlockColumns::Anlass)
        return 1;
    if (mode == EventBlockColumns::Reihe)
        return 2;
    // Any other mode has no block; callers must test for -1 before they index m_bounds.
    return -1;
}
} // namespace

EventBlockColumns::EventBlockColumns(int eventBegin, int anlassBegin, int reiheBegin, int reiheEnd)
    : m_bounds{eventBegin, anlassBegin, reiheBegin, reiheEnd}
{
}

QString EventBlockColumns::modeFromPreference(const QString& value)
{
    if (value == QLatin1String("Datum"))
        return Daten;
    if (value == Reihe)
        return Reihe;
    if (value == QLatin1String("nein"))
        return QString();
    // Every value not matched above, an unset one included, selects Anlass.
    return Anlass;
}

bool EventBlockColumns::inBlock(int column, const QString& mode) const
{
    const int block = blockOf(mode);
    return block >= 0 && column >= m_bounds[block] && column < m_bounds[block + 1];
}

// With bounds 3, 6, 9, 12 the mode Anlass is block 1 and gives columns 6, 7 and 8.
QList<int> EventBlockColumns::columnsOf(const QString& mode) const
{
    QList<int> columns;
    const int block = blockOf(mode);
    if (block < 0)
        return columns;
    for (int c = m_bounds[block]; c < m_bounds[block + 1]; ++c)
        columns.append(c);
    return columns;
}

void EventBlockColumns::setUpButton(AppTableToolbar* toolbar, const QString& mode) const
{
    // Indexed by step, so the order must match modeOfStep().
    static const QString pictures[4] = {QStringLiteral("tableereignisse.png"),
                                        QStringLiteral("tableereignisseanlass.png"),
                                        QStringLiteral("tableereignissedatum.png"),
                                        QStringLiteral("tableereignissereihe.png")};
    QList<AppTableToolbar::ColumnBlock> steps;
    // Stays at the step without events when the mode matches none.
    int current = 0;
    for (int step = 0; step < 4; ++step) {
        const QString& state = modeOfStep(step);
        steps.append({state, pictures[step], step == 0 ? AppTableToolbar::CrossedOut : QString(), columnsOf(state)});
        if (state == mode)
            current = step;
    }
    toolbar->setColumnBlockCycle(ButtonName, QStringLiteral("Ereignisse"), steps, current);
}

void EventBlockColumns::forEachColumn(int datenGroup, int anlassGroup, int reiheGroup,
                                      const std::function<void(int column, int lineWidth)>& line) const
{
    const int groups[3] = {datenGroup, anlassGroup, reiheGroup};
    for (int block = 0; block < 3; ++block) {
        const int begin = m_bounds[block];
        // A group size of 0 or less counts as 1, which keeps the modulo below from dividing by
        // zero.
        const int width = qMax(1, groups[block]);
        for (int column = begin; column < m_bounds[block + 1]; ++column) {
            const int k = (column - begin) % width;
            // Width 3 opens a block, 2 opens each further group, 0 is inside a group. A block of
            // columns 10 to 15 in groups of 3 gives 3, 0, 0, 2, 0, 0.
            line(column, k != 0 ? 0 : column == begin ? 3 : 2);
        }
    }
}
