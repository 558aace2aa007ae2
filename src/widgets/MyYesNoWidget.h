#pragma once

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QRadioButton;

// A yes/no choice: two exclusive radio buttons around a label "yes text / no text"; the
// button beside the first text means yes. A click on either button, also on the one already
// chosen, emits toggled(); setting the state from code emits nothing.
class MyYesNoWidget : public QWidget
{
    Q_OBJECT

public:
    // Fewer than two labels give "ja" and "nein"; texts after the second are not shown.
    MyYesNoWidget(QWidget* parent, QStringList labels);

    void setYes(bool yes);
    void setNo() { setYes(false); }
    bool isYes() const { return m_yes; }
    bool isNo() const { return !m_yes; }

    QRadioButton* getYesButton() const { return m_yesButton; }
    QRadioButton* getNoButton() const { return m_noButton; }
    QLabel* getLabel() const { return m_label; }
    QStringList getLabels() const { return m_labels; }

signals:
    void toggled();

public slots:
    void yesClicked();
    void noClicked();

private:
    QRadioButton* m_yesButton;
    QRadioButton* m_noButton;
    QLabel* m_label;
    QStringList m_labels;
    bool m_yes = true;
    QHBoxLayout* m_layout;
    QButtonGroup* m_group;
};
