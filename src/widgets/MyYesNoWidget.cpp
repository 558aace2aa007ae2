/*
 * Keeps m_yes in step with two radio buttons. A click reaches one of the two slots, which store
 * the answer and then emit toggled(). setYes() has to store it itself, because setChecked() does
 * not emit clicked().
 */
#include "widgets/MyYesNoWidget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

MyYesNoWidget::MyYesNoWidget(QWidget* parent, QStringList labels)
    : QWidget(parent), m_yesButton(nullptr), m_noButton(nullptr), m_label(nullptr), m_layout(new QHBoxLayout),
      m_group(new QButtonGroup(this))
{
    // The label below reads entries 0 and 1, so a list that is too short is replaced as a whole: a
    // single "a" gives "ja / nein", not "a / nein".
    if (labels.size() < 2)
        labels = QStringList{QStringLiteral("ja"), QStringLiteral("nein")};
    setContentsMargins(0, 0, 0, 0);
    m_labels = labels;

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_layout);

    m_yesButton = new QRadioButton(this);
    m_noButton = new QRadioButton(this);
    m_label = new QLabel(m_labels.at(0) + QStringLiteral(" / ") + m_labels.at(1), this);
    // The texts may come from the data: shown as they are, never as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);

    m_layout->addWidget(m_yesButton);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_noButton);
    m_group->setExclusive(true);
    m_group->addButton(m_yesButton);
    m_group->addButton(m_noButton);
    connect(m_yesButton, &QRadioButton::clicked, this, &MyYesNoWidget::yesClicked);
    connect(m_noButton, &QRadioButton::clicked, this, &MyYesNoWidget::noClicked);

    m_yesButton->setChecked(true);
    m_yes = true;
    emit toggled();
}

// Checking one button is enough, since the exclusive group unchecks the other.
void MyYesNoWidget::setYes(bool yes)
{
    (yes ? m_yesButton : m_noButton)->setChecked(true);
    m_yes = yes;
}

void MyYesNoWidget::yesClicked()
{
    m_yes = true;
    emit toggled();
}

void MyYesNoWidget::noClicked()
{
    m_yes = false;
    emit toggled();
}
