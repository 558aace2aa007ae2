#include "apps/plusminus/App_PlusMinus.h"

#include "apps/plusminus/TableModel_PlusMinus.h"
#include "desk/ButtonItem.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/EventBlockColumns.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"
#include "widgets/Wahlfeld.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSortFilterProxyModel>

const QString App_PlusMinus::Typ = QStringLiteral("Bewertung+-");

namespace {
const QString KeyWert = QStringLiteral("Wert");
const QString KeyKurs = QStringLiteral("Kurs");
const QString Anlass = QStringLiteral("Anlass");
} // namespace

QStringList App_PlusMinus::padValues()
{
    return {QStringLiteral("X"), QStringLiteral("++"), QStringLiteral("+"),
            QString(),           QStringLiteral("T!"), QStringLiteral("0"),
            QStringLiteral("NB"), QStringLiteral("--"), QStringLiteral("-")};
}

App_PlusMinus::App_PlusMinus(QString appName, QString kursName, QString roomId, MyModel* model,
                             MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                             QGraphicsScene* scene, QObject* parent)
    : AbstractTableApp(Typ, QStringLiteral("tabellePlusMinus"), appName, kursName, roomId, model, roomModel,
                       schedModel, prefModel, scene, parent)
{
    m_mehrfacheingabe =
        m_model->getMetaAppValue(appName, kursName, QStringLiteral("Mehrfacheingabe")) == QLatin1String("ja");
}

App_PlusMinus::~App_PlusMinus() = default;

// --- the desk --------------------------------------------------------------------------------

void App_PlusMinus::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    const bool highlight =
        m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Mehrfacheingabe")) != QLatin1String("ja") &&
        !today.isEmpty();
    const QString lastWert = today.value(KeyWert);

    Wahlfeld::Request request;
    request.id = id;
    request.kursTitel = m_kursName;
    request.rows = 3;
    request.columns = 3;
    request.anlass = m_lastAnlass;
    request.scenePos = button->scenePos();
    const QStringList values = padValues();
    for (const QString& value : values) {
        Wahlfeld::Key key;
        key.text = value;
        if (value == QLatin1String("X"))
            key.textColour = m_model->colorString5;
        else if (value.isEmpty())
            key.picture = m_model->getBildname(id);
        else if (highlight && value == lastWert) {
            key.textColour = QStringLiteral("white");
            key.background = m_model->colorString5;
            key.pressedTextColour = QStringLiteral("black");
            key.pressedBackground = QStringLiteral("lightgray");
        }
        request.keys.append(key);
    }
    // Centred over the button: its scene position read as a point of the first view, mapped to the screen.
    QPoint point(int(button->scenePos().x()), int(button->scenePos().y()));
    const QList<QGraphicsView*> views = m_scene->views();
    if (!views.isEmpty())
        point = views.first()->mapToGlobal(point);
    point += QPoint(int(button->getSize()) / 2, int(button->getTotalHeight()) / 2);
    request.screenPoint = point;

    Wahlfeld::open(request, m_model, m_scene, this, button, this,
                   [this](const Wahlfeld::Choice& choice) { acceptResult(choice.value, choice.anlass, choice.id); });
}

void App_PlusMinus::acceptResult(QString result, QString anlass, QString id)
{
    // The photo carries no value, Escape gives none: no change.
    if (result.isEmpty() || result == QLatin1String("X"))
        return;
    valueChange(m_idToButton.value(id), result, anlass);
    m_lastAnlass = anlass;
}

void App_PlusMinus::valueChange(ButtonItem* button, QString changeValue, QString anlass)
{
    if (m_clicksBlocked)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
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
            if (!m_model->hasPersonApp(id, m_appName, m_kursName))
                createAnwendung(id);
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

AppTableModel* App_PlusMinus::makeTableModel(bool)
{
    return newTableModel<TableModel_PlusMinus>();
}

void App_PlusMinus::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int)
{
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
    if (const EventBlockColumns* blocks = eventBlocks())
        blocks->forEachColumn(2, 2, 3, [&](int column, int line) { setValueDelegate(view, column, QString(), line); });
}

int App_PlusMinus::notesColumn() const
{
    // Never shown in this table.
    return TableModel_PlusMinus::Notizen;
}

bool App_PlusMinus::isColumnHidden(int column) const
{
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
    return qobject_cast<TableModel_PlusMinus*>(shownTableModel());
}
