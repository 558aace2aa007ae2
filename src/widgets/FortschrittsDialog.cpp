#include "widgets/FortschrittsDialog.h"

#include "model/MyModel.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

#include <utility>

namespace {
FortschrittsDialog::ValueHook& valueHook()
{
    static FortschrittsDialog::ValueHook hook;
    return hook;
}
} // namespace

void FortschrittsDialog::setValueHook(ValueHook hook)
{
    valueHook() = std::move(hook);
}

FortschrittsDialog::FortschrittsDialog(MyModel* model, QObject* sizeReference, const QString& labelText,
                                       const QString& cancelButtonText, int minimum, int maximum)
    : QProgressDialog(labelText, cancelButtonText, minimum, maximum, nullptr), m_model(model),
      m_sizeReference(sizeReference)
{
    QProgressDialog::setValue(0);
    setWindowModality(Qt::WindowModal);
    styleThis();
}

void FortschrittsDialog::setValue(int progress)
{
    QProgressDialog::setValue(progress);
    if (valueHook())
        valueHook()(this, progress);
}

void FortschrittsDialog::setVisible(bool visible)
{
    if (visible && isWindow() && !m_shownRun)
        m_shownRun.emplace(LongRunGuard::Join);
    if (visible && !m_showing) {
        // Shown as the toolkit shows it after the minimum duration: from now on setValue lets the
        // events through. forceShow() comes back here through show().
        const QScopedValueRollback<bool> showing(m_showing, true);
        forceShow();
    }
    // Hiding, and a show that forceShow() left out (a dialog shown once before, or cancelled).
    if (!visible || !isVisible())
        QProgressDialog::setVisible(visible);
    if (!visible)
        m_shownRun.reset();
}

bool FortschrittsDialog::canBeCancelled() const
{
    return findChild<QPushButton*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void FortschrittsDialog::keyPressEvent(QKeyEvent* event)
{
    // The dialog's own Escape would only hide it while its work runs on.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        if (canBeCancelled())
            emit canceled();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

void FortschrittsDialog::closeEvent(QCloseEvent* event)
{
    // The window's close button (a close from the window system) cancels what can be cancelled and
    // does nothing otherwise; the work closes the dialog itself when it ends.
    if (event->spontaneous() && !canBeCancelled()) {
        event->ignore();
        return;
    }
    QProgressDialog::closeEvent(event);
}

void FortschrittsDialog::styleThis()
{
    const int h = MyModel::getWidgetHeight(m_sizeReference);
    m_rowHeight = h;
    setFont(MyModel::getStandardFont(m_sizeReference));
    if (!m_model)
        return; // no colours without a store, as in the message box

    const QString light = m_model->colorString1;
    const QString dark = m_model->colorString2;
    const QString accent = m_model->colorString5;
    const QString height = QString::number(h);
    setStyleSheet(
        QStringLiteral("QDialog {background-color: ") + light + QStringLiteral("; color: ") + dark +
        QStringLiteral(";border: 1px solid ") + dark + QStringLiteral("; }QPushButton { border: 1px solid ") +
        dark + QStringLiteral(";border-radius: 3px;padding: 0px; min-height: ") + height +
        QStringLiteral("px;max-height: ") + height + QStringLiteral("px;min-width: ") +
        QString::number(3 * h) + QStringLiteral("px;margin: 0px;background-color: ") + dark +
        QStringLiteral("; color: ") + light + QStringLiteral(";}QProgressBar { border: 2px solid ") + dark +
        QStringLiteral(";border-radius: 3px;color: ") + accent + QStringLiteral(";background-color: ") +
        light + QStringLiteral(";text-align: center;}QProgressBar::chunk { background-color: ") + dark +
        QStringLiteral(";width: 5px;height: ") + QString::number((2 * h) / 3) +
        QStringLiteral("px;}QLabel {color: ") + dark + QStringLiteral(";}"));
}
