#pragma once

#include <QWidget>

class MySpinBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

// An integer spin box between two buttons that jump to the next lower or higher multiple of
// ten (or to the range bound). The buttons carry no text or picture of their own; their user
// gives them their pictures.
class MyExtendedSpinBox : public QWidget
{
    Q_OBJECT

public:
    explicit MyExtendedSpinBox(QWidget* parent = nullptr);

    void setMinimum(int minimum);
    void setMaximum(int maximum);
    // Clamped to the range; ends no edit.
    void setValue(int value);
    int value() const;

    QLineEdit* getLineEdit() const;
    MySpinBox* getSpinBox() const { return m_spinBox; }
    QPushButton* getLeftButton() const { return m_leftButton; }
    QPushButton* getRightButton() const { return m_rightButton; }
    void setMaximumHeights(int height);
    // The inner spin box gets these contents margins, the control itself none.
    void setSpinBoxContentsMargins(int left, int top, int right, int bottom);
    int getSpinBoxHeight() const;

signals:
    void valueChanged(const QString& val);
    void valueChanged(int val);
    void editingFinished();

public slots:
    void left10clicked();
    void right10clicked();

private:
    // Steps in direction (-1 or +1) until a multiple of ten or the range bound is reached;
    // every step reaches the listeners through the inner spin box's own signals.
    void jumpToTen(int direction);

    MySpinBox* m_spinBox;
    QPushButton* m_leftButton;
    QPushButton* m_rightButton;
    QHBoxLayout* m_layout;
};
