/*
 * Turns clicks on a table's toolbar buttons into changes of the view and the model, and works out
 * how each button looks. A click enters through tableButtonClicked(), which acts on the view or
 * model, moves the state kept here and emits faceChanged with what face() builds from that state.
 * View and model may be missing: the states still move on. The setters and reset() emit nothing,
 * so the App-specific button has to be set before faces() is read for the row.
 */
#include "framework/table/AppTableToolbar.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableModel.h"
#include "model/MyPrefModel.h"

#include <QItemSelectionModel>

const QString AppTableToolbar::XlsButton = QStringLiteral("xlsButton");
const QString AppTableToolbar::SingleMultiButton = QStringLiteral("tableSingleMultiButton");
const QString AppTableToolbar::AllNoneButton = QStringLiteral("tableAllNoneButton");
const QString AppTableToolbar::NarrowButton = QStringLiteral("tableNarrowButton");
const QString AppTableToolbar::HelpButton = QStringLiteral("HelperButton");
const QString AppTableToolbar::CrossedOut = QStringLiteral("crossedoutsingle.png");

namespace {
const QString Einzeln = QStringLiteral("Einzeln");
const QString Multi = QStringLiteral("Multi");
const QString Nichts = QStringLiteral("Nichts");
const QString Alle = QStringLiteral("Alle");
} // namespace

AppTableToolbar::AppTableToolbar(MyPrefModel* prefs, QObject* parent) : QObject(parent), m_prefs(prefs)
{
    // Needs m_prefs, which the initialiser list has already set; the initial label length is read
    // from it.
    reset(false);
}

AppTableToolbar::~AppTableToolbar() = default;

void AppTableToolbar::setColumnBlock(const QString& buttonName, const QString& text, const QString& picture)
{
    m_columnButtonName = buttonName;
    m_columnButtonText = text;
    m_columnButtonPicture = picture;
}

// The index is clamped into the list: with 4 blocks a current of 7 becomes 3, and -1 becomes 0. An
// empty list gives index 0 and no cycle, so face() and the click handler treat the button as a
// show/hide toggle.
void AppTableToolbar::setColumnBlockCycle(const QString& buttonName, const QString& text,
                                          const QList<ColumnBlock>& blocks, int current)
{
    m_columnButtonName = buttonName;
    m_columnButtonText = text;
    m_blocks = blocks;
    m_blockIndex = blocks.isEmpty() ? 0 : qBound(0, current, int(blocks.size()) - 1);
    applyColumnBlock();
}

QString AppTableToolbar::columnBlockState() const
{
    return m_blocks.isEmpty() ? QString() : m_blocks.at(m_blockIndex).state;
}

void AppTableToolbar::applyColumnBlock()
{
    if (!m_view || m_blocks.isEmpty())
        return;
    // The other blocks are hidden first and the current one shown last, so a column listed in two
    // blocks ends up visible. A current block without columns leaves the columns of all the others
    // hidden.
    for (int b = 0; b < m_blocks.size(); ++b) {
        if (b != m_blockIndex)
            m_view->setColumnsHidden(m_blocks.at(b).columns, true);
    }
    m_view->setColumnsHidden(m_blocks.at(m_blockIndex).columns, false);
}

void AppTableToolbar::setView(AppTabelle* view)
{
    m_view = view;
    // A cycle may be set before there is a view; its current block takes effect here.
    applyColumnBlock();
}

void AppTableToolbar::setModel(AppTableModel* model)
{
    m_model = model;
}

// Touches only the states: neither view nor model is told, and the position in a block cycle stays
// as it was.
void AppTableToolbar::reset(bool extraColumnsShown)
{
    m_selectionState = Einzeln;
    m_allNoneState = Nichts;
    m_extraColumnsShown = extraColumnsShown;
    m_shortLabels = !(m_prefs && m_prefs->getValue(QStringLiteral("TabelleBreitZeigen")) == QLatin1String("ja"));
}

// The order counts: the buttons are made in this order and placed by their index, so the
// App-specific one sits before NarrowButton.
QList<ToolbarButtonFace> AppTableToolbar::faces() const
{
    QList<ToolbarButtonFace> list{face(XlsButton), face(SingleMultiButton), face(AllNoneButton)};
    if (hasColumnButton())
        list.append(face(m_columnButtonName));
    list.append(face(NarrowButton));
    return list;
}

ToolbarButtonFace AppTableToolbar::face(const QString& name) const
{
    if (name == XlsButton)
        return {name, QStringLiteral("Excel-Export"), QStringLiteral("xlsexport.png"), QString()};
    if (name == SingleMultiButton) {
        const bool multi = m_selectionState == Multi;
        return {name, multi ? Multi : Einzeln,
                multi ? QStringLiteral("tablemultiselect.png") : QStringLiteral("tablesingleselect.png"), QString()};
    }
    if (name == AllNoneButton) {
        // The face names what the next click will do, not what is selected now: in state Alle the
        // click selects everything.
        const bool all = m_allNoneState == Alle;
        return {name, all ? QStringLiteral("Alles ausw.") : QStringLiteral("Nichts ausw."),
                all ? QStringLiteral("tableallselect.png") : QStringLiteral("tablenoselect.png"), QString()};
    }
    if (name == NarrowButton) {
        return {name, m_shortLabels ? QStringLiteral("Abkürzgn.") : QStringLiteral("Breite Zellen"),
                m_shortLabels ? QStringLiteral("tablenarrow.png") : QStringLiteral("tablewide.png"), QString()};
    }
    // Has to come before the plain toggle below, which matches the same name and would hide the
    // current block's picture and overlay.
    if (hasColumnButton() && name == m_columnButtonName && hasColumnBlockCycle()) {
        const ColumnBlock& block = m_blocks.at(m_blockIndex);
        return {name, m_columnButtonText, block.picture, block.overlay};
    }
    if (hasColumnButton() && name == m_columnButtonName)
        return {name, m_columnButtonText, m_columnButtonPicture, m_extraColumnsShown ? QString() : CrossedOut};
    return {};
}

void AppTableToolbar::showFace(const QString& name)
{
    emit faceChanged(face(name));
}

void AppTableToolbar::fitColumns()
{
    if (m_view)
        m_view->fitColumnsToContents();
}

// The branches compare names in turn, and an unknown name does nothing. While clicks are blocked a
// click is dropped, not kept for later.
void AppTableToolbar::tableButtonClicked(const QString& buttonName)
{
    if (m_clicksBlocked)
        return;
    if (buttonName == XlsButton) {
        emit exportRequested();
    } else if (buttonName == SingleMultiButton) {
        if (m_selectionState != Multi) {
            if (m_view)
                m_view->setSelectionMode(QAbstractItemView::MultiSelection);
            m_selectionState = Multi;
        } else {
            if (m_view)
                m_view->setSelectionMode(QAbstractItemView::SingleSelection);
            // Alle exists only together with Multi. Leaving Multi therefore runs the other
            // button's click, which sets Nichts and emits that button's new face before this
            // one's.
            if (m_allNoneState == Alle)
                tableButtonClicked(AllNoneButton);
            m_selectionState = Einzeln;
        }
        showFace(SingleMultiButton);
    } else if (buttonName == AllNoneButton) {
        if (m_allNoneState == Alle) {
            if (m_view)
                m_view->selectAll();
            m_allNoneState = Nichts;
        } else {
            if (m_view)
                m_view->clearSelection();
            // Only multiple selection moves on to Alle. In Multi, clicks alternate between
            // clearing and selecting all; in Einzeln each click clears and the state stays Nichts.
            if (m_selectionState == Multi)
                m_allNoneState = Alle;
        }
        showFace(AllNoneButton);
    } else if (hasColumnButton() && buttonName == m_columnButtonName && hasColumnBlockCycle()) {
        // Wraps from the last block to the first: with 4 blocks, 3 goes to 0. The branch condition
        // ensures that the size is not zero.
        m_blockIndex = (m_blockIndex + 1) % m_blocks.size();
        applyColumnBlock();
        showFace(m_columnButtonName);
        fitColumns();
        // Emitted last, so a receiver finds the view and the button's face already on the new
        // block.
        emit columnBlockChanged(columnBlockState());
    } else if (hasColumnButton() && buttonName == m_columnButtonName) {
        m_extraColumnsShown = !m_extraColumnsShown;
        if (m_view)
            m_view->setColumnsHidden(m_blockColumns, !m_extraColumnsShown);
        showFace(m_columnButtonName);
        fitColumns();
    } else if (buttonName == NarrowButton) {
        m_shortLabels = !m_shortLabels;
        if (m_model)
            m_model->setShortLabels(m_shortLabels);
        showFace(NarrowButton);
        // Fitted after the labels have changed, so that the widths are measured on the new ones.
        fitColumns();
    }
}
