/*
 * Puts a plus button and a shredder on the desk and turns clicks, drops and right-clicks into
 * signals that carry a person id or "[neu]". For the table it supplies the base class with the
 * model, the column positions and the delegates, and it writes edited cells straight into MyModel.
 * m_clicksBlocked gates both halves: while it is set, no request goes out and no cell is stored,
 * and storedCellText gives the text a cell returns to. Both button pointers are null after
 * clear(), so the hooks that may run later test them before use.
 */
#include "apps/basisdaten/App_Basisdaten.h"

#include "apps/basisdaten/TableModel_Basisdaten.h"
#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "framework/app/PultSlotButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"

#include <QDate>
#include <QGraphicsScene>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>

namespace {
// Compared with getDisplayState(): in that state a right-click on the scene opens no panel.
const QString Tabelle = QStringLiteral("Tabelle");
// Sent in place of a person id when no stored pupil is meant; Widg_Basisdaten compares with the
// same text.
const QString Neu = QStringLiteral("[neu]");
} // namespace

App_Basisdaten::App_Basisdaten(const QString& appName, const QString& kursName, const QString& roomId,
                               const Stores& stores, QObject* parent)
    : AbstractTableApp(QStringLiteral("Spezialtyp"), QStringLiteral("tabelleBasisdaten"), appName, kursName, roomId,
                       stores, parent)
{
    tableDisplay()->toolbar()->setColumnBlock(QStringLiteral("tableKurseButton"), QStringLiteral("Kurse"),
                                              QStringLiteral("kurse.png"));

    const double size = pultIconEdge();
    m_plusButton = new ButtonItem(size, m_model, nullptr, m_scene);
    m_plusButton->setClickOnly();
    m_plusButton->setPhoto(QStringLiteral("plusbutton.png"), m_model->getIconsPath(), true);
    m_trashButton = new HelperButton(size, m_model, nullptr, m_scene);
    m_trashButton->setPhoto(QStringLiteral("schredder.png"), m_model->getIconsPath(), true);
    // The cast gives both list entries the type ButtonItem*; with two different pointer types the
    // loop would not compile.
    for (ButtonItem* button : {m_plusButton, static_cast<ButtonItem*>(m_trashButton)}) {
        button->setZValue(6);
        // A button that already sits in a scene is left alone, because adding an item twice makes
        // Qt warn.
        if (m_scene && !button->scene())
            m_scene->addItem(button);
    }
    m_plusButton->setData(0, QStringLiteral("PlusButtonBasis"));
    m_trashButton->setData(0, QStringLiteral("TrashButton"));
    const QString colour = MyModel::colorToHex(m_model->color1);
    m_plusButton->setTopText(QStringLiteral("Neue Person"), colour, true);
    m_trashButton->setTopText(QStringLiteral("Schreddern"), colour, true);
    m_plusButton->centerTopText();
    m_trashButton->centerTopText();
    placeButtons();

    connect(m_plusButton, &ButtonItem::buttonClicked, this, &App_Basisdaten::plusButtonClicked,
            Qt::UniqueConnection);
    connect(m_trashButton, &ButtonItem::buttonClicked, this, &App_Basisdaten::trashButtonClicked,
            Qt::UniqueConnection);
    // The shredder has two signals: buttonClicked for the plain click and ButtonItemChosen for
    // another button dropped on it. Only the second leads to a delete request.
    connect(m_trashButton, &HelperButton::ButtonItemChosen, this, &App_Basisdaten::schredderAnfrage,
            Qt::UniqueConnection);
    m_plusButton->setVisible(true);
}

// After clear() both pointers are null and delete does nothing.
App_Basisdaten::~App_Basisdaten()
{
    delete m_plusButton;
    delete m_trashButton;
}

// The shredder takes its x from slot 2 but its y from slot 1, raised by its height without the
// bottom text. With slot 1 at y = 500, a height of 80 and a bottom text of 15, its home is y = 500
// - 80 + 15 = 435.
void App_Basisdaten::placeButtons()
{
    const QPointF slot1 = m_model->getPultButtonPos(1, true);
    const QPointF slot2 = m_model->getPultButtonPos(2, true);
    PultSlotButton::place(m_plusButton, m_model, 1);
    m_trashButton->setHomePos(slot2.x(),
                              slot1.y() - m_trashButton->getHeight() + m_trashButton->getBottomTextHeight());
}

void App_Basisdaten::plusButtonClicked()
{
    if (m_clicksBlocked)
        return;
    m_plusButton->setZValue(6);
    emit plusButtonPressed(Neu);
}

void App_Basisdaten::trashButtonClicked()
{
    if (m_clicksBlocked)
        return;
    // A plain click deletes nothing.
    m_trashButton->setZValue(6);
}

void App_Basisdaten::schredderAnfrage(ButtonItem* button)
{
    // A drop while a notes editor blocks the clicks deletes nobody.
    if (m_clicksBlocked)
        return;
    // A button that m_buttonToId does not know yields an empty id, so a receiver has to expect
    // one.
    emit trashButtonSignal(m_buttonToId.value(button), button);
}

void App_Basisdaten::sceneWasRightClicked(QPointF pos)
{
    if (m_clicksBlocked || getDisplayState() == Tabelle || !m_scene)
        return;
    // Ascending order lists the lowest item first, so of overlapping pupils' buttons the lowest is
    // taken. The plus button and the shredder carry other names in data(0) and are passed over; a
    // click on them alone ends at "[neu]" like one on the empty desk.
    const QList<QGraphicsItem*> items =
        m_scene->items(QRectF(pos, QSizeF(1, 1)), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (item->data(0).toString() != QLatin1String("ButtonItem"))
            continue;
        // A pupil's button: that pupil's panel.
        emit openContext(m_buttonToId.value(qobject_cast<ButtonItem*>(item->toGraphicsObject())));
        return;
    }
    emit openContext(Neu);
}

void App_Basisdaten::clear()
{
    hideTabelle();
    // The shredder may be the sender of the drop being handled: it goes once that has run.
    for (ButtonItem* button : {m_plusButton, static_cast<ButtonItem*>(m_trashButton)}) {
        if (button) {
            button->hide();
            button->deleteLater();
        }
    }
    // Nulled at once, because deleteLater frees the buttons only when the event loop runs again.
    // The guards in applyZoom, viewportResize and showAppButtons and the destructor depend on
    // this.
    m_plusButton = nullptr;
    m_trashButton = nullptr;
    AbstractTableApp::clear();
}

bool App_Basisdaten::applyZoom()
{
    for (ButtonItem* button : {m_plusButton, static_cast<ButtonItem*>(m_trashButton)}) {
        if (button)
            button->setSize(pultIconEdge());
    }
    return AbstractTableApp::applyZoom();
}

void App_Basisdaten::viewportResize()
{
    AbstractTableApp::viewportResize();
    if (m_plusButton && m_trashButton)
        placeButtons();
}

void App_Basisdaten::showAppButtons(bool visible)
{
    AbstractTableApp::showAppButtons(visible);
    if (m_plusButton)
        m_plusButton->setVisible(visible);
    if (m_trashButton)
        m_trashButton->setVisible(visible);
}

// The flag is ignored: the notes are a fixed entry of the model's field table, so notesColumn() is
// right for either value.
AppTableModel* App_Basisdaten::makeTableModel(bool)
{
    return new TableModel_Basisdaten(m_appName, m_kursName, stores());
}

int App_Basisdaten::notesColumn() const
{
    return TableModel_Basisdaten::NotizenColumn;
}

int App_Basisdaten::firstBlockColumn() const
{
    return TableModel_Basisdaten::FirstKursColumn;
}

// The literal column numbers are positions in the model's field table: 2 is Klasse, 5 Email, 8
// Eltern, 12 Eltern-Email. A field inserted there shifts them, and this list and the Column enum
// have to follow. The two name columns get no delegate here.
void App_Basisdaten::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount)
{
    // Editable fields with the separator line of their group; birthday and gender open no editor.
    const QList<QPair<int, int>> editable{{2, 3}, {5, 3}, {6, 0}, {7, 0}, {8, 3}, {9, 0}, {10, 0}, {11, 0}, {12, 0}};
    for (const auto& column : editable)
        setColumnDelegate(view, column.first, new MyExtensionDelegate(m_model, m_scene, QString(), true, column.second));
    setValueDelegate(view, TableModel_Basisdaten::GeburtstagColumn, QString(), 0);
    setValueDelegate(view, TableModel_Basisdaten::GeschlechtColumn, QString(), 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    // Must equal the suffix that the table model reads and the panel saves, or table and panel
    // would show different notes.
    notes->setNoteSuffix(QStringLiteral("_Basisdaten_Notizen.htm"));
    setColumnDelegate(view, TableModel_Basisdaten::NotizenColumn, notes);
    for (int c = TableModel_Basisdaten::FirstKursColumn; c < columnCount; ++c)
        setValueDelegate(view, c, QString(), c == TableModel_Basisdaten::FirstKursColumn ? 3 : 0);
}

void App_Basisdaten::tableShown()
{
    restoreEditsWhileBlocked();
}

// Has to format a value just as TableModel_Basisdaten::buildRow does, otherwise a restored cell
// would differ from its neighbours: a stored 20080315 comes back as 15.03.08, an unparsable date
// as empty text. Where nothing stored belongs to the cell, the shown text is returned unchanged.
std::optional<QString> App_Basisdaten::storedCellText(const QString& id, const QString& key,
                                                      const QString& shown) const
{
    if (id.isEmpty() || m_model->findPerson(id).isNull())
        return shown;
    if (key == QLatin1String("Nachname"))
        return m_model->getNachname(id);
    if (key == QLatin1String("Vorname"))
        return m_model->getVorname(id);
    const QString field = TableModel_Basisdaten::personField(key);
    // The notes and the course columns open no editor.
    if (field.isEmpty())
        return shown;
    const QString stored = m_model->getPersonValue(id, field);
    if (field == QLatin1String("Geburtstag")) {
        const QDate date = stored.isEmpty() ? QDate() : QDate::fromString(stored, QStringLiteral("yyyyMMdd"));
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : QString();
    }
    if (field == QLatin1String("Geschlecht"))
        return stored.toLower();
    return stored;
}

void App_Basisdaten::tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index)
{
    if (m_clicksBlocked)
        return;
    // The names must be caught before the lookup below: personField returns an empty text for
    // them, and the edit would be dropped.
    if (dataRole == QLatin1String("Nachname") || dataRole == QLatin1String("Vorname")) {
        AbstractTableApp::tabelleDataChange(id, dataRole, data, index);
        return;
    }
    const QString field = TableModel_Basisdaten::personField(dataRole);
    if (field.isEmpty() || id.isEmpty() || m_model->findPerson(id).isNull())
        return;
    m_model->setPersonValue(id, field, field == QLatin1String("Geschlecht") ? data.toLower() : data);
}
