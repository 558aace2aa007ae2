/*
 * A widget base that redraws itself after each resize and asks before a close that would throw
 * away unsaved data. With the false that hasUnsavedData gives here, a close goes through unasked.
 */
#include "framework/ContextWidget.h"

#include "widgets/MyMessageBox.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QResizeEvent>

ContextWidget::ContextWidget(const QString& appName, const QString& appType, const QString& id,
                             const QString& kurs, MyModel* model, MyRoomModel* roomModel,
                             MySchedModel* schedModel, MyPrefModel* prefs, QObject* owner, QWidget* parent)
    : QWidget(parent), m_model(model), m_roomModel(roomModel), m_schedModel(schedModel), m_prefs(prefs),
      m_owner(owner), m_id(id), m_kurs(kurs), m_appName(appName), m_appType(appType)
{
}

ContextWidget::~ContextWidget() = default;

bool ContextWidget::hasUnsavedData()
{
    return false;
}

void ContextWidget::dataNeedsUpdate() {}

// Yes alone counts as consent; whatever else the box returns keeps the data.
bool ContextWidget::mayDiscard(MyModel* model, MyPrefModel* prefs, QObject* owner, const QString& title,
                               const QString& text)
{
    return MyMessageBox::warning(model, prefs, owner, nullptr, title, text, QMessageBox::Yes, QMessageBox::No) ==
           QMessageBox::Yes;
}

void ContextWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    draw(false);
}

void ContextWidget::closeEvent(QCloseEvent* event)
{
    // The && asks only when there is something to lose. Ignoring the event keeps the window open,
    // and the return keeps accept() from undoing that.
    if (hasUnsavedData() &&
        !mayDiscard(m_model, m_prefs, m_owner, QStringLiteral("Sicher?"),
                    QStringLiteral("Es befinden sich ungespeicherte Daten in diesem Fenster. \n\n Wollen Sie "
                                   "diese wirklich verwerfen?"))) {
        event->ignore();
        return;
    }
    event->accept();
}
