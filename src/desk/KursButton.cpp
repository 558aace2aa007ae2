/*
 * Dresses a desk button as a course and turns its clicks into signals that carry the course.
 * setKurs lays down the ordinary look first, then lets updateKursButton write the labels and, for
 * the pseudo course KURSLOS, replace tag and picture. It reads the model and the position, so the
 * constructor calls it only once both are set.
 */
#include "desk/KursButton.h"

#include "model/MyModel.h"

KursButton::KursButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene,
                       const QString& kursName, int position, bool current)
    : ButtonItem(size, model, parent, scene), m_position(position), m_current(current)
{
    setKurs(kursName);
    connect(this, &ButtonItem::buttonClicked, this, &KursButton::clickedSlot, Qt::UniqueConnection);
}

void KursButton::setKurs(const QString& kursName)
{
    // Has to precede updateKursButton: set afterwards, it would wipe out the tag "KurslosButton".
    setData(0, QStringLiteral("KursButton"));
    m_kursName = kursName;
    setData(1, kursName);
    const QString icons = m_model->getIconsPath();
    QString icon = m_model->getMetaKursValue(kursName, QStringLiteral("Icon"));
    if (icon.isEmpty())
        icon = QStringLiteral("kurse.png");
    setPhoto(icon, icons, true);
    setPos(m_model->getAppIconPos(m_position));
    setOverlay(m_current ? QStringLiteral("statusred.png") : QString(), icons, true);
    updateKursButton(m_model, this, kursName);
}

void KursButton::reDraw()
{
    ButtonItem::reDraw();
    centerTopText();
    centerBottomText();
}

void KursButton::clickedSlot(ButtonItem*)
{
    emit kursClickedSignal(this);
}

void KursButton::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    emit kursDoubleClicked(m_kursName);
}

void updateKursButton(MyModel* model, ButtonItem* button, const QString& kurstitel)
{
    const QString black = QStringLiteral("#000000");
    button->setTopText(kurstitel, black, true);
    if (kurstitel == KURSLOS) {
        button->setBottomText(QStringLiteral("(%1)").arg(model->getPersonsWithoutKurs().size()), black, true);
        button->setData(0, QStringLiteral("KurslosButton"));
        button->setPhoto(QStringLiteral("kurslos.png"), model->getIconsPath(), true);
    } else {
        // Tag and picture stay untouched here, so a button that once showed KURSLOS needs setKurs
        // to get the ordinary ones back.
        button->setBottomText(QStringLiteral("(%1)").arg(model->getPersonsOfKurs(kurstitel, false).size()),
                              black, true);
    }
}
