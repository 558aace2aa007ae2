#pragma once

#include "desk/ButtonItem.h"

// The button of one course in the course administration: the course's icon, its title and the
// number of its members; the current course carries a red status mark.
class KursButton : public ButtonItem
{
    Q_OBJECT

public:
    KursButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene,
               const QString& kursName, int position, bool current);

    void setKurs(const QString& kursName);
    void reDraw() override;
    QString getKursName() const { return m_kursName; }

public slots:
    void clickedSlot(ButtonItem* button);

signals:
    void kursClickedSignal(KursButton* kursButton);
    void kursDoubleClicked(QString kursName);
    void pultPosChangeSignal(KursButton* kursButton);
    void pultPositionSignal(QString kursName, int ziel);
    void kursPositionSignal(QString kursName, int ziel);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QString m_kursName;
    int m_position;
    bool m_current;
};

// The label step of a course button: title on top, the number of members below; the pseudo course
// of the persons without a course shows their number, its own picture and the tag "KurslosButton".
void updateKursButton(MyModel* model, ButtonItem* button, const QString& kurstitel);
