#pragma once

#include <QLabel>

// A label that reports a click: every mouse release that reaches it emits clicked().
class QLabelClickable : public QLabel
{
    Q_OBJECT

public:
    explicit QLabelClickable(const QString& text, QWidget* parent = nullptr,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    explicit QLabelClickable(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
