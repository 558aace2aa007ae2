#include "app/SteuerQComboBox.h"

#include "app/SteuerleisteUI.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QScreen>

SteuerQComboBox::SteuerQComboBox(QWidget* parent) : QComboBox(parent)
{
    if (!parent)
        return;
    // The name alone is no proof of the type: only a real bar gives its width.
    auto* bar = qobject_cast<SteuerleisteUI*>(parent);
    if (bar && parent->objectName() == QLatin1String("SteuerleisteUI")) {
        scrollBarWidth = bar->scrollBarWidth;
        return;
    }
    MyMessageBox::message(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Fehler: "),
                          QStringLiteral("SteuerQComboBox sichert sich beim static_cast über den objectName der "
                                         "SteuerleisteUI ab - der ist aber geändert worden.\n\nFehler #65419"));
}

SteuerQComboBox::~SteuerQComboBox() = default;

QFrame* SteuerQComboBox::popupContainer() const
{
    // The list view lives in the toolkit's private container window; that window is the frame.
    QAbstractItemView* list = view();
    QWidget* window = list ? list->window() : nullptr;
    return window && window != this->window() ? qobject_cast<QFrame*>(window) : nullptr;
}

void SteuerQComboBox::showPopup()
{
    QComboBox::showPopup();
    QFrame* container = popupContainer();
    if (!container || !model)
        return;
    // The list stands on the box's top edge, wherever the style opened it: a style that lays the
    // current entry over the box would otherwise push the first entries off the screen.
    const int boxTop = mapToGlobal(QPoint(0, 0)).y();
    int highest = int(model->getSceneRect().height() - height());
    const QScreen* shown = screen();
    const int room = shown ? boxTop - shown->availableGeometry().top() : 0;
    if (room > 0 && (highest <= 0 || room < highest))
        highest = room;
    if (highest > 0 && container->height() > highest) {
        container->setMaximumHeight(highest);
        container->resize(container->width(), highest);
    }
    container->move(container->x(), boxTop - container->height());
    // A capped list keeps the current entry in sight.
    if (QAbstractItemView* list = view())
        list->scrollTo(list->currentIndex());
    container->setStyleSheet(QStringLiteral("QComboBoxPrivateContainer QWidget {background-color: ") + model->colorString1 +
                             QStringLiteral(";} QWidget QScrollBar {background: ") + model->colorString2 +
                             QStringLiteral("; color: ") + model->colorString1 + QStringLiteral("; width: ") +
                             QString::number(scrollBarWidth) + QStringLiteral("px;}"));
}

void SteuerQComboBox::redrawPopup()
{
    QFrame* container = popupContainer();
    if (container && container->isVisible())
        showPopup();
}
