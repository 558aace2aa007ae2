/*
 * Switches the on-screen keyboard by posting input panel events to itself, and paints a thin frame
 * over the finished line edit.
 */
#include "widgets/QuirlLineEdit.h"

#include "widgets/ControlSettings.h"

#include <QCoreApplication>
#include <QPainter>

QuirlLineEdit::QuirlLineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent)
{
    ControlSettings::noPrediction(this);
}

void QuirlLineEdit::mouseReleaseEvent(QMouseEvent*)
{
    const QEvent::Type request =
        m_panelRequested ? QEvent::CloseSoftwareInputPanel : QEvent::RequestSoftwareInputPanel;
    // The event queue takes ownership of the event, so it is created on the heap and not deleted
    // here.
    QCoreApplication::postEvent(this, new QEvent(request));
    m_panelRequested = !m_panelRequested;
}

void QuirlLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}
