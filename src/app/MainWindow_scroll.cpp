// The desk scrolls when the seats reach beyond the window (a large zoom, a small screen): the scene
// then reaches as far as the pupils and tables do, and the control bar, the desk and the App's
// buttons on it stay at the bottom of what is shown, so that every pupil can be brought above them.

#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/PultObject.h"
#include "desk/TischKlasse.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QGraphicsProxyWidget>
#include <QScrollBar>
#include <QStyle>

#include <cmath>

QRectF MainWindow::seatsShownRect() const
{
    QRectF shown;
    for (ButtonItem* button : personButtons) {
        if (button->isVisible())
            shown |= button->mapRectToScene(button->boundingRect() | button->childrenBoundingRect());
    }
    for (TischKlasse* tisch : tische) {
        if (tisch->isVisible())
            shown |= tisch->sceneBoundingRect();
    }
    return shown;
}

void MainWindow::updateDeskScrollRange()
{
    if (!model || !view || !scene || !sceneRectSet)
        return;
    const QRectF onScreen = model->getSceneRect();
    // The control bar, the desk and the buttons beside it cover the bottom of what is shown.
    const double covered = onScreen.bottom() - model->getPultRect().top();
    const QRectF seats = seatsShownRect();
    // The room without scroll bars, and the bars the view will show, decided as the view decides
    // them: the viewport's momentary size still holds bars whose hiding is queued, and a scene
    // measured against it would keep them, moving the desk once they go.
    const QSize most = view->maximumViewportSize();
    double width = most.width();
    double height = most.height();
    if (!seats.isEmpty()) {
        // Whole pixels, so that scrolled to the end nothing of the last pupil stays under the desk.
        const double needWidth = std::ceil(seats.right());
        const double needHeight = std::ceil(seats.bottom() + covered);
        // Without bars (scrolled by flicking only) nothing narrows the room.
        const int bar = view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                            ? 0
                            : view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
        bool wide = needWidth > most.width();
        bool tall = needHeight > most.height();
        wide = wide || (tall && needWidth > most.width() - bar);
        tall = tall || (wide && needHeight > most.height() - bar);
        width = qMax(needWidth, double(most.width() - (tall ? bar : 0)));
        height = qMax(needHeight, double(most.height() - (wide ? bar : 0)));
    }
    const QRectF wanted(0, 0, width, height);
    if (scene->sceneRect() != wanted)
        scene->setSceneRect(wanted);
    // A shorter scene may have moved what is shown.
    followScroll();
}

void MainWindow::followScroll()
{
    if (!model || !view || !steuerleiste || !sceneRectSet)
        return;
    const QPointF origin = view->visibleOrigin();
    const QRectF before = model->getSceneRect();
    if (origin == before.topLeft())
        return;
    const QPointF step = origin - before.topLeft();
    model->setSceneRect(QRectF(origin, before.size()));
    model->calcSteuerleisteRect(scene);
    model->calcPultRect(scene);
    const QRectF bar = model->getSteuerleisteRect();
    steuerleisteItem->setPos(int(bar.left()), int(bar.top()));
    if (pult)
        pult->setPos(model->getPultRect().topLeft());
    updatePultIcons();
    // The sticky notes cover what is shown, above the desk.
    for (QGraphicsItem* item : scene->items()) {
        const QString tag = item->data(0).toString();
        if (!item->parentItem() &&
            (tag == QLatin1String("NotizenPerson") || tag == QLatin1String("NotizenKurs")))
            item->setPos(item->pos() + step);
    }
    if (currentApp)
        currentApp->viewportResize();
}

void MainWindow::applyScrollBarPolicy()
{
    const bool shown =
        !prefModel || prefModel->getValue(QStringLiteral("ScrollbarWithFlickcharm")) != QLatin1String("nein");
    const Qt::ScrollBarPolicy policy = shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    if (view->horizontalScrollBarPolicy() != policy)
        view->setHorizontalScrollBarPolicy(policy);
    if (view->verticalScrollBarPolicy() != policy)
        view->setVerticalScrollBarPolicy(policy);
}

void MainWindow::connectDeskScrolling()
{
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &MainWindow::followScroll,
            Qt::UniqueConnection);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, &MainWindow::followScroll,
            Qt::UniqueConnection);
    connect(view, &ClassroomGraphicsView::viewportResized, this, &MainWindow::resizeRect,
            Qt::UniqueConnection);
}
