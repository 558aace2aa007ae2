#pragma once

#include "desk/ButtonItem.h"

class QGraphicsRectItem;

// The button of one App: on the desk (desk mode) a plain click button in the App's desk slot; in
// the App administration's bar a button that can be clicked, double-clicked and dragged onto the
// desk, onto the slot bar or onto another bar place, with two cursors showing where a global App
// would land.
class AppButton : public ButtonItem
{
    Q_OBJECT

public:
    AppButton(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene,
              const QString& appName, const QString& bereich, bool deskMode, bool global, bool nameOnTop);
    ~AppButton() override;

    void setApp(const QString& appName, const QString& bereich, bool global, bool nameOnTop);
    void reDraw() override;

    QString getAppName() const { return m_appName; }
    int getPultPosition() const { return m_pultPosition; }
    int getBarPosition() const { return m_barPosition; }
    // The desk slot under the scene point while the ghost meets the slot bar; -1 otherwise.
    int pultSlotAt(const QPointF& scenePos) const;
    bool ghostMeetsSlotBar() const;
    // Null while no drag runs.
    QGraphicsRectItem* pultPositionCursor() const { return m_pultCursor; }
    QGraphicsRectItem* appPositionCursor() const { return m_appCursor; }

public slots:
    void clickedSlot(ButtonItem* button);
    void showPultPositionCursor(int pultPos);
    void hidePultPositionCursor();
    void showAppPositionCursor(int pultPos);
    void hideAppPositionCursor();

signals:
    void appClickedSignal(AppButton* appButton);
    void appDoubleClicked(QString appName);
    void pultPosChangeSignal(AppButton* appButton);
    void pultPositionSignal(QString appName, int ziel);
    void appPositionSignal(QString appName, int ziel);

protected:
    bool sceneEvent(QEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    void ensureCursors();
    void removeCursors();
    bool cursorShown(const QGraphicsRectItem* cursor) const { return cursor && cursor->isVisible(); }

    QString m_appName;
    QString m_appType;
    QString m_bereich;
    int m_pultPosition = 0;
    int m_barPosition = 0;
    bool m_deskMode;
    // In the scene without parent, made when a drag shows them and removed when it ends, however
    // it ends (release, lost grab, the button deleted).
    QGraphicsRectItem* m_pultCursor = nullptr;
    QGraphicsRectItem* m_appCursor = nullptr;
    bool m_global = false;
};
