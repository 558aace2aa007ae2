/*
 * Shows a table through child items, a picture or else a plain outline plus six handle buttons,
 * and turns clicks and drags into changes of seats, angle and place. Its size follows from m_sitze
 * and m_unit; when either changes, outline, handles and picture have to follow together. User
 * edits go to the room model, while setUnit only redraws. The table can be dragged only while
 * selected, and selected only while editable.
 */
#include "desk/TischKlasse.h"

#include "desk/GraphicsPushButton.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPixmap>
#include <QTransform>

#include <cmath>

namespace {

constexpr double RasterStep = 8.0;
constexpr double HandleMm = 7.0;
constexpr double PictureOverhang = 2.0;
constexpr int RestingZ = 2;
constexpr int PressedZ = 200;

} // namespace

TischKlasse::TischKlasse(const QString& tischId, const QString& raumId, double unit, int sitze,
                         MyRoomModel* roomModel, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene)
    : QGraphicsObject(parent), m_tischId(tischId), m_raumId(raumId), m_unit(unit), m_sitze(qMax(1, sitze)),
      m_roomModel(roomModel), m_model(model), m_scene(scene)
{
    int h = MyModel::mmToPx(HandleMm, m_scene);
    const int d = int(m_roomModel->getTischSize() * zoom());
    // Caps a handle at a third of the table size, so that three fit side by side: 30 px on a table
    // of 80 become 26.
    if (3 * h > d)
        h = d / 3;
    m_handleSize = h;

    setData(0, QStringLiteral("tableObject"));
    setFlag(QGraphicsItem::ItemIsMovable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);

    m_outline = new QGraphicsRectItem(0, 0, int(getLength()), int(m_unit), this);
    m_picture = new QGraphicsPixmapItem(this);
    m_picture->setPos(-PictureOverhang, -PictureOverhang);
    m_picture->hide();
    updateTischPixmap();

    struct Spec
    {
        const char* icon;
        void (TischKlasse::*click)();
        void (TischKlasse::*drag)(QPointF);
    };
    // The order must match the enum Handle, whose values index m_handles. A null drag leaves the
    // button with clicks only.
    const Spec specs[] = {
        {"counterclockwise.png", &TischKlasse::dreheTischLinks, &TischKlasse::dreheTischGraduellLinks},
        {"clockwise.png", &TischKlasse::dreheTischRechts, &TischKlasse::dreheTischGraduellRechts},
        {"plus.png", &TischKlasse::erweitereTisch, nullptr},
        {"minus.png", &TischKlasse::verkleinereTisch, nullptr},
        {"clone.png", &TischKlasse::kloneTisch, nullptr},
        {"close.png", &TischKlasse::entferneTisch, nullptr},
    };
    for (const Spec& spec : specs) {
        auto* button = new GraphicsPushButton(QString(), this);
        button->setFrameVisible(false);
        button->setSize(m_handleSize, m_handleSize);
        button->setIcon(QString::fromLatin1(spec.icon), m_model->getIconsPath());
        connect(button, &GraphicsPushButton::clicked, this, spec.click);
        if (spec.drag)
            connect(button, &GraphicsPushButton::mouseBeingMovedSignal, this, spec.drag);
        button->hide();
        m_handles.append(button);
    }
    arrangeHandles();
    if (m_scene && !parent)
        m_scene->addItem(this);
    setZValue(RestingZ);
    connect(this, &TischKlasse::clicked, this, qOverload<>(&TischKlasse::setAusgewaehlt));
}

TischKlasse::~TischKlasse() = default;

QRectF TischKlasse::boundingRect() const
{
    return QRectF(0, 0, getLength(), m_unit);
}

void TischKlasse::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

double TischKlasse::zoom() const
{
    return m_model->getZoomFactor(m_scene);
}

// --- pure rules ----------------------------------------------------------------------------------

double TischKlasse::snapCoordinate(double value, double step)
{
    // Works on the magnitude, so both signs round alike: with step 8, 12 gives 8, 13 gives 16 and
    // -13 gives -16.
    const double q = std::fabs(value) / step;
    const double whole = std::floor(q);
    const double n = (q - whole > 0.5) ? whole + 1.0 : whole;
    const double snapped = n * step;
    // No negative zero: -4 snaps to the plain 0.
    return snapped == 0.0 ? 0.0 : (value < 0 ? -snapped : snapped);
}

QPointF TischKlasse::snapToRaster(const QPointF& pos, bool notShift, bool gridOn, double zoom)
{
    // The step grows with the zoom, so that unzoomed positions fall on multiples of 8: at zoom 1.5
    // it is 12, and 12 / 1.5 = 8. A zoom of 0 leaves the position alone, as snapCoordinate divides
    // by the step.
    const double step = RasterStep * zoom;
    if (notShift != gridOn || !(step > 0.0))
        return pos;
    return QPointF(snapCoordinate(pos.x(), step), snapCoordinate(pos.y(), step));
}

QPointF TischKlasse::snapToRaster(const QPointF& pos, bool notShift) const
{
    return snapToRaster(pos, notShift, m_model->isGridOn(), zoom());
}

double TischKlasse::angleAfterStepRight(double angle)
{
    double a = angle >= 360.0 ? angle - 360.0 : angle;
    if (a < 0.0)
        a += 360.0;
    // An angle at most 1 degree short of a stop counts as that stop: 43 leads to 45, but 44 to 90.
    // 330 gives k = 7 and thus 360, which becomes 0.
    const int k = int((a + 1.0) / 45.0);
    double b = 45.0 * (k + 1);
    if (b >= 360.0)
        b -= 360.0;
    if (b < 0.0)
        b += 360.0;
    return b;
}

double TischKlasse::angleAfterStepLeft(double angle)
{
    double a = angle >= 360.0 ? angle - 360.0 : angle;
    if (a < 0.0)
        a += 360.0;
    // Here less than 1 degree past a stop counts as the stop: 46 gives k = 2 and 45, while 45.5
    // gives k = 1 and 0. An angle of 0 gives -45, which becomes 315.
    const int k = int((a + 44.0) / 45.0);
    double b = 45.0 * (k - 1);
    if (b >= 360.0)
        b -= 360.0;
    if (b < 0.0)
        b += 360.0;
    return b;
}

QList<QPointF> TischKlasse::getSeatPositions() const
{
    QList<QPointF> seats;
    // With a unit of 40 the centres lie at local x 20, 60, 100 and so on.
    for (int i = 0; i < m_sitze; ++i)
        seats.append(mapToScene(QPointF(m_unit * (i + 0.5), m_unit / 2.0)));
    return seats;
}

// --- turning, seats, clone, removal --------------------------------------------------------------

void TischKlasse::applyAngle(double localAngle)
{
    const double cx = getLength() / 2.0;
    const double cy = m_unit / 2.0;
    // A point passes through this from right to left: middle to the origin, turn, and back. The
    // old transform is replaced, so turns do not add up.
    setTransform(QTransform().translate(cx, cy).rotate(localAngle).translate(-cx, -cy));
}

void TischKlasse::dreheTisch(double localAngle)
{
    applyAngle(localAngle);
    m_roomModel->setTischWinkel(m_raumId, m_tischId, localAngle);
    m_winkel = localAngle;
}

void TischKlasse::setUnit(double unit)
{
    if (unit == m_unit)
        return;
    prepareGeometryChange();
    m_unit = unit;
    m_outline->setRect(0, 0, getLength(), m_unit);
    arrangeHandles();
    updateTischPixmap();
    // The middle has moved with the size, so the turn is built anew around it; dreheTisch would
    // also write to the room model.
    applyAngle(m_winkel);
}

void TischKlasse::dreheTischRechts()
{
    if (m_winkel >= 360.0)
        m_winkel -= 360.0;
    dreheTisch(angleAfterStepRight(m_winkel));
}

void TischKlasse::dreheTischLinks()
{
    if (m_winkel >= 360.0)
        m_winkel -= 360.0;
    dreheTisch(angleAfterStepLeft(m_winkel));
}

void TischKlasse::dreheTischGraduellLinks(QPointF offset)
{
    // Half a degree per unit of vertical drag: an offset of 60 gives -30 here and 30 in
    // dreheTischGraduellRechts, whatever the angle was before.
    dreheTisch(-0.5 * offset.y());
}

void TischKlasse::dreheTischGraduellRechts(QPointF offset)
{
    dreheTisch(0.5 * offset.y());
}

void TischKlasse::erweitereTisch()
{
    ++m_sitze;
    seatsChanged();
}

void TischKlasse::verkleinereTisch()
{
    if (m_sitze <= 1)
        return;
    --m_sitze;
    seatsChanged();
}

void TischKlasse::seatsChanged()
{
    prepareGeometryChange();
    // Expects m_sitze to hold the new number already, since outline, handles and picture are
    // measured by it.
    m_outline->setRect(0, 0, getLength(), m_unit);
    arrangeHandles();
    m_roomModel->setTischSitze(m_raumId, m_tischId, m_sitze);
    updateTischPixmap();
}

void TischKlasse::kloneTisch()
{
    // The unturned middle shifted by 20 both ways: a table at (100, 50), 80 long and 40 deep,
    // gives (160, 90).
    emit createClone(QPointF(x() + getLength() / 2.0 + 20.0, y() + m_unit / 2.0 + 20.0), m_tischId);
}

void TischKlasse::entferneTisch()
{
    emit closed(m_tischId);
}

// --- handles and state ---------------------------------------------------------------------------

void TischKlasse::setHandleSize(int size)
{
    m_handleSize = size;
    for (GraphicsPushButton* button : qAsConst(m_handles))
        button->setSize(size, size);
    arrangeHandles();
}

void TischKlasse::arrangeHandles()
{
    // Positions are local, so the handles turn with the table. Length 120, unit 40 and handles of
    // 10 put TurnRight at (110, 15).
    const double length = getLength();
    const auto place = [&](Handle which, double x, double y) { m_handles.at(which)->setPos(x, y); };
    const auto w = [&](Handle which) { return m_handles.at(which)->getWidth(); };
    const auto h = [&](Handle which) { return m_handles.at(which)->getHeight(); };
    place(TurnLeft, 0, m_unit / 2.0 - h(TurnLeft) / 2.0);
    place(TurnRight, length - w(TurnRight), m_unit / 2.0 - h(TurnRight) / 2.0);
    place(MoreSeats, length / 2.0 - w(MoreSeats) / 2.0, 0);
    place(FewerSeats, length / 2.0 - w(FewerSeats) / 2.0, m_unit - h(FewerSeats));
    place(Clone, 0, 0);
    place(Remove, length - w(Remove), 0);
}

void TischKlasse::updateTischPixmap()
{
    const QPixmap* pixmap = m_model->getPixmap(QStringLiteral("tisch.png"), m_model->getIconsPath(), true,
                                               getLength() + 2 * PictureOverhang, m_unit + 2 * PictureOverhang,
                                               Qt::IgnoreAspectRatio);
    // On failure the previous picture stays, or the outline if none was ever loaded.
    if (!pixmap)
        return;
    m_picture->setPixmap(*pixmap);
    m_picture->show();
    m_outline->hide();
}

void TischKlasse::setAusgewaehlt(bool flag)
{
    if (!m_editable || flag == m_ausgewaehlt)
        return;
    setFlag(QGraphicsItem::ItemIsMovable, flag);
    m_ausgewaehlt = flag;
    for (GraphicsPushButton* button : qAsConst(m_handles))
        button->setVisible(flag);
    if (flag)
        emit getsActivated(m_tischId);
}

void TischKlasse::setEditable(bool flag)
{
    // Comes before m_editable changes: when editing ends, setAusgewaehlt would otherwise refuse to
    // drop the selection. When editing begins, the call is still refused, and the table starts
    // unselected.
    setAusgewaehlt(flag);
    m_editable = flag;
}

// --- mouse ---------------------------------------------------------------------------------------

void TischKlasse::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsObject::mouseMoveEvent(event);
}

void TischKlasse::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_editable)
        setZValue(PressedZ);
    QGraphicsObject::mousePressEvent(event);
}

void TischKlasse::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    setSelected(false);
    if (m_editable) {
        setZValue(RestingZ);
        // Snapping precedes the write, so the store gets the snapped place. The modifiers are
        // compared as a whole: Ctrl with Shift counts as no Shift.
        setPos(snapToRaster(pos(), event->modifiers() != Qt::ShiftModifier));
        double z = zoom();
        if (z == 0.0)
            z = 1.0;
        // At zoom 1.5 a position of 120 is stored as 80.
        m_roomModel->setTischPos(m_raumId, m_tischId, pos() / z);
        if (!m_ausgewaehlt)
            setAusgewaehlt(true);
    }
    // Sent for tables that are not editable too. The base handler still runs afterwards, so a
    // receiver must not delete the table on the spot.
    emit clicked();
    QGraphicsObject::mouseReleaseEvent(event);
}
