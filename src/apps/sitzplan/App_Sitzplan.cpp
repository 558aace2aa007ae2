#include "apps/sitzplan/App_Sitzplan.h"

#include "desk/ButtonItem.h"
#include "framework/app/PultSlotButton.h"
#include "framework/app/RasterButton.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

#include <cmath>

namespace {
const QString TagButton = QStringLiteral("ButtonItem");
const QString TagPosX = QStringLiteral("PosX");
const QString TagPosY = QStringLiteral("PosY");
const QString AttrRaum = QStringLiteral("Raum");
const int PlanButtonSlot = 2;

bool isPupilButton(const QGraphicsItem* item)
{
    return item && item->data(0).toString() == TagButton;
}
} // namespace

App_Sitzplan::App_Sitzplan(const QString& appName, const QList<QPointF>& sitzPositionen, const QString& kursName,
                           const QString& roomId, const Stores& stores, QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent), m_seats(sitzPositionen)
{
    m_rasterButton = RasterButton::create(m_model, m_scene, QStringLiteral("RasterButtonSitzplan"));
    connect(m_rasterButton, &ButtonItem::buttonClicked, this, &App_Sitzplan::toggleGrid, Qt::UniqueConnection);
    m_planButton = PultSlotButton::create(m_model, m_scene, QStringLiteral("SitzplanEditorButton"),
                                          PlanButtonSlot, QStringLiteral("editorcopy.png"));
    connect(m_planButton, &ButtonItem::buttonClicked, this, &App_Sitzplan::editPlan, Qt::UniqueConnection);
}

void App_Sitzplan::updateButtonData(ButtonItem* button, QString)
{
    if (!button)
        return;
    button->setTopRightText(QString(), QString(), true);
    button->setMiddleRightText(QString(), true);
    button->setBottomRightText(QString(), true);
    button->setFaded(false, 0, true);
    button->setOverlay(QString(), QString(), true);
    button->setTopLeftIcon(QString(), QString(), true);
}

void App_Sitzplan::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
}

QString App_Sitzplan::getDisplayState()
{
    return QStringLiteral("Sitzplan");
}

QStringList App_Sitzplan::getDisplayStates()
{
    return {QStringLiteral("Sitzplan")};
}

void App_Sitzplan::toggleGrid(ButtonItem*)
{
    RasterButton::toggle(m_rasterButton, m_model);
}

void App_Sitzplan::editPlan()
{
    // A released button sinks to the pupils' level, below the desk it stands on.
    if (m_planButton)
        m_planButton->setZValue(PultSlotButton::StackingValue);
    if (m_clicksBlocked)
        return;
    emit vorfallZuBearbeiten(m_kursName, QStringLiteral("Sitzplan"), m_kursName, m_roomId, false);
}

void App_Sitzplan::clear()
{
    for (ButtonItem** own : {&m_rasterButton, &m_planButton}) {
        if (!*own)
            continue;
        // The button may be the sender of the click being handled.
        (*own)->hide();
        (*own)->disconnect(this);
        (*own)->deleteLater();
        *own = nullptr;
    }
    AbstractApp::clear();
}

void App_Sitzplan::viewportResize()
{
    AbstractApp::viewportResize();
    RasterButton::place(m_rasterButton, m_model);
    PultSlotButton::place(m_planButton, m_model, PlanButtonSlot);
}

void App_Sitzplan::writePosition(ButtonItem* button, const QPointF& unzoomed)
{
    // A button the App does not know (no pupil of the course) has no place to write.
    const auto it = m_buttonToId.constFind(button);
    if (it == m_buttonToId.constEnd() || it.value().isEmpty())
        return;
    m_model->setPersonKursValue(it.value(), m_kursName, TagPosX, QString::number(unzoomed.x(), 'f', 2), AttrRaum,
                                m_roomId);
    m_model->setPersonKursValue(it.value(), m_kursName, TagPosY, QString::number(unzoomed.y(), 'f', 2), AttrRaum,
                                m_roomId);
}

void App_Sitzplan::snapToSeats(ButtonItem* button, double zoom)
{
    const QPointF reference(button->getSize() / 2,
                            button->boundingRect().height() / 2 + 0.2 * button->getBottomTextHeight());
    const double reach = 60 * zoom;
    const double sameSeat = 20 * zoom;
    const double aside = 50 * zoom;
    for (const QPointF& seat : qAsConst(m_seats)) {
        const QPointF point = button->pos() + reference;
        if (std::abs(seat.x() - point.x()) >= reach || std::abs(seat.y() - point.y()) >= reach)
            continue;
        button->setPos(seat - reference);
        // A pupil already sitting there makes room, up and to the left, within the scene.
        const QList<QGraphicsItem*> colliding = button->collidingItems(Qt::IntersectsItemShape);
        for (QGraphicsItem* item : colliding) {
            if (!isPupilButton(item))
                continue;
            const QPointF d = item->pos() - button->pos();
            if (std::abs(d.x()) >= sameSeat || std::abs(d.y()) >= sameSeat)
                continue;
            QPointF moved = item->pos() - QPointF(aside, aside);
            if (moved.x() < 0)
                moved.setX(0);
            if (moved.y() < 0)
                moved.setY(0);
            item->setPos(moved);
        }
    }
}

void App_Sitzplan::buttonWasMoved(ButtonItem* button, bool shiftPressed)
{
    if (m_clicksBlocked || !button || !m_scene)
        return;
    const bool snapWanted = m_model->isGridOn() != shiftPressed;
    double zoom = m_model->getZoomFactor(nullptr);
    if (!(zoom > 0))
        zoom = 1.0;

    // A group dragged together keeps its shape: it never snaps.
    int selected = 0;
    const QList<QGraphicsItem*> selectedItems = m_scene->selectedItems();
    for (QGraphicsItem* item : selectedItems)
        if (isPupilButton(item))
            ++selected;
    if (snapWanted && selected == 1 && !m_seats.isEmpty())
        snapToSeats(button, zoom);

    QPointF place = button->pos() / zoom;
    if (place.x() < 0) {
        button->setX(0);
        place.setX(0);
    }
    if (place.y() < 0) {
        button->setY(0);
        place.setY(0);
    }
    // Every pupil shown on the desk is stored where it stands: those this drop moved or pushed
    // aside, and those the desk put on free places, who would otherwise move at the next showing.
    // A hidden pupil (no seat and no free place) has no place to store.
    const QList<QGraphicsItem*> items = m_scene->items();
    for (QGraphicsItem* item : items) {
        if (item != button && isPupilButton(item) && item->isVisible())
            writePosition(static_cast<ButtonItem*>(item), item->pos() / zoom);
    }
    writePosition(button, place);
}
