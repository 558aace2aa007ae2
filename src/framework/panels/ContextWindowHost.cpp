/*
 * Keeps at most one context window and feeds it with panels from the factory. openContext builds
 * the panel first, then closes the old window, then creates and wires the new one. A switch inside
 * the open window arrives through changeContextWidget, which offers a fresh panel to the same
 * window. m_window decides in both paths whether a window is there, and contextIsBeingClosed
 * clears it.
 */
#include "framework/panels/ContextWindowHost.h"

#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "model/MyModel.h"

ContextWindowHost::ContextWindowHost(const Stores& stores, PanelFactory factory, QObject* parent)
    : QObject(parent), m_stores(stores), m_factory(std::move(factory))
{
}

ContextWindowHost::~ContextWindowHost()
{
    // The window is created without a parent, so nothing else deletes it when the host goes while
    // it is open. A null pointer makes this a no-op.
    delete m_window.data();
}

ContextWidget* ContextWindowHost::getContextWidget(const QString& appName, const QString& appType,
                                                   const QString& id, const QString& kurs)
{
    // Calling an empty std::function would throw, so a missing factory is treated like a kind
    // without a panel.
    ContextWidget* widget = m_factory ? m_factory(appName, appType, id, kurs) : nullptr;
    if (!widget)
        return nullptr;
    connect(widget, &ContextWidget::vorfallZuBearbeiten, this, &ContextWindowHost::vorfallZuBearbeiten);
    connect(widget, &ContextWidget::vorfallNeuErstellen, this, &ContextWindowHost::vorfallNeuErstellen);
    connect(widget, &ContextWidget::showKursPlease, this, &ContextWindowHost::showKursPlease);
    return widget;
}

void ContextWindowHost::connectContext(ContextWidget* widget)
{
    if (!m_window || !widget)
        return;
    // This method runs for each panel the window gets, while window and host stay the same.
    // Without UniqueConnection, after three panels one request would call changeContextWidget
    // three times.
    connect(m_window, &ContextDialog::changeCurrentWidget, this, &ContextWindowHost::changeContextWidget,
            Qt::UniqueConnection);
    connect(widget, &ContextWidget::changeContextWidgetTo, m_window.data(),
            &ContextDialog::contextComboChanged, Qt::UniqueConnection);
    connect(widget, &ContextWidget::editAppsSignal, this, &ContextWindowHost::editAppsSignal,
            Qt::UniqueConnection);
    connect(m_window, &ContextDialog::isBeingClosed, this, &ContextWindowHost::contextIsBeingClosed,
            Qt::UniqueConnection);
}

ContextDialog* ContextWindowHost::openContext(const QString& id, const QString& firstApp)
{
    const QString appName = firstApp == QLatin1String("[current]") ? m_currentApp : firstApp;
    const QString kind = m_stores.model ? m_stores.model->getAppType(appName, m_currentKurs) : QString();
    // Built before the old window is touched: an App without a panel leaves that window open as it
    // is.
    ContextWidget* widget = getContextWidget(appName, kind, id, m_currentKurs);
    if (!widget)
        return nullptr;
    // close() returns false when the close was refused. The new panel belongs to no window yet and
    // is deleted here; the caller gets the old window, so a non-null result does not prove that
    // the requested person is shown.
    if (m_window && !m_window->close()) {
        // The open window keeps its unsaved input.
        delete widget;
        return m_window;
    }
    // The window takes its title from the panel.
    auto* window = new ContextDialog(QString(), m_stores, nullptr, Qt::CustomizeWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Must be set before connectContext, which returns without wiring anything while m_window is
    // null.
    m_window = window;
    window->setWidget(widget);
    connectContext(widget);
    window->show();
    return window;
}

void ContextWindowHost::changeContextWidget(const QString& appName, const QString& appType, const QString& id,
                                            const QString& kurs)
{
    if (!m_window)
        return;
    ContextWidget* widget = getContextWidget(appName, appType, id, kurs);
    if (!widget) {
        // The window keeps its present panel; only its combo is filled again.
        m_window->fillCombo();
        return;
    }
    connectContext(widget);
    // A declined switch leaves the old panel; the window disposes of the offered one.
    m_window->setWidget(widget);
}

void ContextWindowHost::contextIsBeingClosed()
{
    // Cleared before the signal, so that slots of contextClosed already see isOpen() as false
    // although the window object may still exist.
    m_window = nullptr;
    emit contextClosed();
}
