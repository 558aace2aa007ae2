/*
 * Gives the context panels their common frame: the window title, one gathered redraw after
 * resizes, and the question before a close that would lose input. A resize starts a timer, and its
 * timeout calls the derived panel's draw(false). closeEvent asks hasUnsavedData first and
 * mayDiscard only when that returns true. A declined question ignores the event, which makes
 * QWidget::close() return false.
 */
#include "framework/panels/ContextWidget.h"

#include "widgets/MyMessageBox.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QResizeEvent>
#include <QTimer>

ContextWidget::ContextWidget(const QString& appName, const QString& appType, const QString& id,
                             const QString& kurs, const Stores& stores, QWidget* parent)
    : QWidget(parent), m_model(stores.model), m_roomModel(stores.roomModel), m_schedModel(stores.schedModel),
      m_prefs(stores.prefModel), m_owner(stores.scene), m_id(id), m_kurs(kurs), m_appName(appName),
      m_appType(appType), m_resizeRedraw(new QTimer(this))
{
    // A redraw reads the store, the photo and the notes again: resizes are gathered into one.
    m_resizeRedraw->setSingleShot(true);
    m_resizeRedraw->setInterval(ResizeRedrawDelayMs);
    connect(m_resizeRedraw, &QTimer::timeout, this, [this] { draw(false); });
}

ContextWidget::~ContextWidget() = default;

bool ContextWidget::hasUnsavedData()
{
    // The base holds no input, so closeEvent asks nothing unless a panel overrides this.
    return false;
}

void ContextWidget::dataNeedsUpdate() {}

bool ContextWidget::mayDiscard(MyModel* model, MyPrefModel* prefs, QObject* owner, const QString& title,
                               const QString& text)
{
    // Only Yes permits the loss; a box ended with another result counts as No.
    return MyMessageBox::warning(model, prefs, owner, nullptr, title, text, QMessageBox::Yes,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString ContextWidget::contextTitle() const
{
    return m_contextTitle.isEmpty() ? m_appName + QStringLiteral(" - Kontextmenü") : m_contextTitle;
}

void ContextWidget::titleByPerson(const QString& name)
{
    // An empty name clears the stored title, and contextTitle then falls back to the App's.
    m_contextTitle = name.isEmpty() ? QString() : m_appName + QStringLiteral(" - Kontext zu ") + name;
    // Alone, the panel is its own window; in a context window, that window.
    window()->setWindowTitle(contextTitle());
}

void ContextWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // start() on a running timer begins the delay again: resizes at 0, 20 and 30 ms give one
    // redraw at about 70 ms.
    m_resizeRedraw->start();
}

bool ContextWidget::redrawPending() const
{
    return m_resizeRedraw->isActive();
}

void ContextWidget::closeEvent(QCloseEvent* event)
{
    if (hasUnsavedData() &&
        !mayDiscard(m_model, m_prefs, m_owner, QStringLiteral("Sicher?"),
                    QStringLiteral("Es befinden sich ungespeicherte Daten in diesem Fenster. \n\n Wollen Sie "
                                   "diese wirklich verwerfen?"))) {
        event->ignore();
        return;
    }
    event->accept();
}
