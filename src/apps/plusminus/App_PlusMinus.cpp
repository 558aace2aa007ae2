/*
 * Turns a tap on a pupil's button into a stored mark and sets up the table that shows the marks.
 * buttonClicked() opens the pad, whose answer goes through acceptResult() to valueChange(); that
 * creates, changes or deletes an event in the store and then refreshes the pupil with
 * updateData(). m_lastAnlass carries the occasion of one answer over to the next pad. The table
 * functions take the borders of the event columns from eventBlocks().
 */
#include "apps/plusminus/App_PlusMinus.h"

#include "apps/plusminus/TableModel_PlusMinus.h"
#include "desk/ButtonItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/EventBlockColumns.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSortFilterProxyModel>

const QString App_PlusMinus::Typ = QStringLiteral("Bewertung+-");
const TableAppFamily App_PlusMinus::family{Typ, QStringLiteral("tabellePlusMinus")};

namespace {
const QString KeyWert = QStringLiteral("Wert");
const QString KeyKurs = QStringLiteral("Kurs");
const QString Anlass = QStringLiteral("Anlass");
} // namespace

// buttonClicked() lays these nine values out in three rows of three, so the empty one comes first
// in the second row. A value added here needs a larger grid there.
QStringList App_PlusMinus::padValues()
{
    return {QStringLiteral("X"),  QStringLiteral("++"), QStringLiteral("+"),  QString(),
            QStringLiteral("T!"), QStringLiteral("0"),  QStringLiteral("NB"), QStringLiteral("--"),
            QStringLiteral("-")};
}

// --- the desk --------------------------------------------------------------------------------

void App_PlusMinus::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    // Without multiple entry the pad points out today's mark, because choosing it again takes it
    // back and choosing another one replaces it.
    const bool highlight =
        m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Mehrfacheingabe")) !=
            QLatin1String("ja") &&
        !today.isEmpty();
    const QString lastWert = today.value(KeyWert);

    MarksPad pad;
    pad.rows = 3;
    pad.columns = 3;
    pad.values = padValues();
    pad.cancelValue = QStringLiteral("X");
    pad.highlighted = highlight ? lastWert : QString();
    pad.accentColour = m_model->colorString5;
    pad.anlass = m_lastAnlass;
    // The pad answers with the pupil's id and not with the button, which acceptResult() looks up
    // again when the answer arrives. The id comes first here but last in acceptResult().
    openMarksPad(button, pad, [this](const QString& person, const QString& value, const QString& anlass) {
        acceptResult(value, anlass, person);
    });
}

void App_PlusMinus::acceptResult(QString result, QString anlass, QString id)
{
    // The photo carries no value, Escape gives none: no change.
    if (result.isEmpty() || result == QLatin1String("X"))
        return;
    valueChange(m_idToButton.value(id), result, anlass);
    // The occasion is kept for the next pad whatever valueChange() did with the mark.
    m_lastAnlass = anlass;
}

void App_PlusMinus::valueChange(ButtonItem* button, QString changeValue, QString anlass)
{
    // This slot can also be reached without buttonClicked(), so the block is tested here again.
    if (m_clicksBlocked)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    // With "+" stored today, choosing "+" deletes the event, while choosing "-" writes "-" and the
    // current time into the same event. That event keeps its ID, and its occasion is left as it
    // was. An event is added only when there is none today or multiple entry is on.
    if (!m_mehrfacheingabe && !today.isEmpty()) {
        const QString vorfallId = today.value(QStringLiteral("ID"));
        if (today.value(KeyWert) == changeValue) {
            // Choosing today's mark again takes it back.
            m_model->deleteVorfall(id, m_appName, m_kursName, vorfallId);
        } else {
            m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, KeyWert, changeValue);
            m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                     getCurrentTimeString());
        }
    } else {
        const QHash<QString, QString> fields{{KeyWert, changeValue}, {Anlass, anlass}};
        if (m_mehrfacheingabe) {
            // The event is filed under the pupil, this App and this course, so that entry is
            // created first when the pupil has none.
            if (!m_model->hasPersonApp(id, m_appName, m_kursName))
                createAnwendung(id);
            // createVorfall() is given date, time and course along with the mark, whereas
            // ensureVorfallOfTheDay() below receives only the mark and the occasion.
            QHash<QString, QString> values = fields;
            values.insert(QStringLiteral("Datum"), getCurrentDateString());
            values.insert(QStringLiteral("Uhrzeit"), getCurrentTimeString());
            values.insert(KeyKurs, m_kursName);
            m_model->createVorfall(id, m_appName, m_kursName, values);
        } else {
            ensureVorfallOfTheDay(id, fields);
        }
    }
    updateData(id);
}

void App_PlusMinus::updateData(QString id)
{
    // The pupil's element keeps only the values it already has.
    refreshCachedMarks(id, false);
}

// --- the table -------------------------------------------------------------------------------

void App_PlusMinus::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int)
{
    // The column numbers follow the order in TableModel_PlusMinus::buildColumns(): 2 is the
    // average, 3 the points, 4 the grade and 5 to 11 are the counts. Moving a column there means
    // changing the numbers here.
    setValueDelegate(view, 2, QStringLiteral("%"), 3);
    setValueDelegate(view, 3, QStringLiteral(" Pkt"), 0);
    setValueDelegate(view, 4, QString(), 0);
    setValueDelegate(view, 5, QStringLiteral(" x"), 3);
    for (int column = 6; column <= 11; ++column)
        setValueDelegate(view, column, QStringLiteral(" x"), 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    // The App's own notes, which the table model reads for the column.
    notes->setNoteSuffix(QLatin1Char('_') + m_appName + QStringLiteral("_Notizen.htm"));
    setColumnDelegate(view, TableModel_PlusMinus::Notizen, notes);
    // The widths 2, 2 and 3 are the columns per entry in the three blocks: mark and occasion under
    // a date, mark and date under an occasion, and mark, date and occasion in the sequence. They
    // must agree with what buildColumns() adds.
    if (const EventBlockColumns* blocks = eventBlocks())
        blocks->forEachColumn(2, 2, 3,
                              [&](int column, int line) { setValueDelegate(view, column, QString(), line); });
}

int App_PlusMinus::notesColumn() const
{
    // Never shown in this table.
    return TableModel_PlusMinus::Notizen;
}

bool App_PlusMinus::isColumnHidden(int column) const
{
    // Tested before the blocks, because the notes column lies among the fixed columns, which the
    // test against eventBegin() reports as shown.
    if (column == TableModel_PlusMinus::Notizen)
        return true;
    const EventBlockColumns* blocks = eventBlocks();
    const QString mode = ereignisseMode();
    // Without a block on screen every event column counts as shown.
    if (!blocks || mode.isEmpty() || column < blocks->eventBegin())
        return false;
    return !blocks->inBlock(column, mode);
}

void App_PlusMinus::xlsExport()
{
    QSortFilterProxyModel* proxy = tableProxy();
    if (!proxy)
        return;
    XlsTableExport::Parameters parameters = exportParameters();
    // Unlike the grading table, this one exports every event column while no block is on screen.
    if (const EventBlockColumns* blocks = eventBlocks())
        parameters.columnCount = blocks->reiheEnd();
    XlsTableExport(m_model, m_prefModel, m_scene).run(proxy, parameters);
}

TableModel_PlusMinus* App_PlusMinus::tableModel() const
{
    // Null when no table model is shown or when it is of another class, so callers have to check.
    return qobject_cast<TableModel_PlusMinus*>(shownTableModel());
}
