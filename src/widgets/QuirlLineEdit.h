#pragma once

#include <QLineEdit>

// A line edit that asks for the on-screen keyboard on one click and closes it on the next.
class QuirlLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit QuirlLineEdit(const QString& text, QWidget* parent = nullptr);

    void setNummer(int nummer) { m_nummer = nummer; }
    // Whether the last click asked for the on-screen keyboard.
    bool isPanelRequested() const { return m_panelRequested; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nummer = -1;
    bool m_panelRequested = false;
};
