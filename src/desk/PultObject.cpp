/*
 * Forwards both bounds and painting to one pixmap item, so what loadPixmap puts into it sets size
 * and look together. The size comes from the model's desk rectangle, which updatePultPixmap has
 * recomputed before it reloads. The title is a child item, placed by the picture's size at the
 * time of setTitle.
 */
#include "desk/PultObject.h"

#include "model/MyModel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPixmap>

namespace {
const QString PultPicture = QStringLiteral("pult.png");
}

PultObject::PultObject(QGraphicsScene* scene, QGraphicsObject* parent, MyModel* model)
    : QGraphicsObject(parent), m_model(model), m_scene(scene), m_picture(new QGraphicsPixmapItem)
{
    loadPixmap(PultPicture, m_model->getIconsPath());
    setZValue(0);
    setData(0, QStringLiteral("Pult"));
    m_title = new QGraphicsTextItem(this);
}

PultObject::~PultObject()
{
    // Having neither parent nor scene, it is deleted by nothing else; the title goes with this
    // object as its child.
    delete m_picture;
}

QRectF PultObject::boundingRect() const
{
    return m_picture->boundingRect();
}

void PultObject::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    m_picture->paint(painter, option, widget);
}

bool PultObject::loadPixmap(const QString& fileName, const QString& folder)
{
    const QRectF rect = m_model->getPultRect();
    const QPixmap* picture =
        m_model->getPixmap(fileName, folder, true, rect.width(), rect.height(), Qt::IgnoreAspectRatio);
    if (!picture)
        return false;
    // Must come before the new pixmap is set, because boundingRect changes with it.
    prepareGeometryChange();
    setZValue(4);
    m_picture->setPixmap(*picture);
    m_picture->setPos(0, 0);
    update();
    return true;
}

void PultObject::updatePultPixmap()
{
    m_model->calcPultRect(scene());
    loadPixmap(PultPicture, m_model->getIconsPath());
}

void PultObject::setTitle(const QString& text)
{
    m_title->setHtml(QStringLiteral("<h1><font color=") + MyModel::colorToHex(m_model->color1) +
                     QStringLiteral(">") + text.toHtmlEscaped() + QStringLiteral("</font></h1>"));
    const QRectF own = boundingRect();
    const QRectF title = m_title->boundingRect();
    // With a picture 400 wide and a title 100 wide, x is 200 - 50 = 150.
    m_title->setPos(0.5 * own.width() - 0.5 * title.width(), own.height() - title.height());
}
