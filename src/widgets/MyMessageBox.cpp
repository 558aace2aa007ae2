#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
MyMessageBox::Hook& testHook()
{
    static MyMessageBox::Hook hook;
    return hook;
}

QMessageBox::Icon toQtIcon(int icon)
{
    switch (icon) {
    case MyMessageBox::Information:
        return QMessageBox::Information;
    case MyMessageBox::Warning:
        return QMessageBox::Warning;
    case MyMessageBox::Critical:
        return QMessageBox::Critical;
    case MyMessageBox::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

void MyMessageBox::setTestHook(Hook hook)
{
    testHook() = std::move(hook);
}

bool MyMessageBox::hasTestHook()
{
    return bool(testHook());
}

MyMessageBox::MyMessageBox(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent)
    : QDialog(parent), m_model(model), m_prefs(prefs), m_owner(owner)
{
}

MyMessageBox::~MyMessageBox() = default;

void MyMessageBox::setIcon(int icon)
{
    m_shown.icon = icon;
}

void MyMessageBox::setText(const QString& text)
{
    m_shown.text = text;
}

void MyMessageBox::setInformativeText(const QString& text)
{
    m_shown.informativeText = text;
}

void MyMessageBox::addButton(int standardButton)
{
    if (standardButton == 0)
        return;
    const int at = m_shown.buttons.indexOf(standardButton);
    if (at >= 0)
        m_shown.buttons[at] = standardButton;
    else
        m_shown.buttons.append(standardButton);
}

int MyMessageBox::exec()
{
    m_shown.title = windowTitle();
    if (testHook())
        return testHook()(m_shown);

    // Plain stand-in until the styled box exists: same title, texts and buttons.
    // Texts are plain text: they may carry pupils' names from imports.
    QMessageBox box(toQtIcon(m_shown.icon), m_shown.title, m_shown.text, QMessageBox::NoButton,
                    parentWidget());
    box.setTextFormat(Qt::PlainText);
    if (!m_shown.informativeText.isEmpty())
        box.setInformativeText(m_shown.informativeText);
    for (int button : qAsConst(m_shown.buttons))
        box.addButton(QMessageBox::StandardButton(button));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : 0;
}

int MyMessageBox::showStatic(int icon, MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                             const QString& title, const QString& text, const QList<int>& buttons)
{
    MyMessageBox box(model, prefs, owner, parent);
    box.setIcon(icon);
    box.setWindowTitle(title);
    box.setText(text);
    for (int button : buttons)
        box.addButton(button);
    return box.exec();
}

void MyMessageBox::message(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                           const QString& title, const QString& text)
{
    showStatic(Information, model, prefs, owner, parent, title, text, {QMessageBox::Ok});
}

int MyMessageBox::information(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                              const QString& title, const QString& text, int button0, int button1,
                              int button2, int button3)
{
    return showStatic(Information, model, prefs, owner, parent, title, text,
                      {button0, button1, button2, button3});
}

int MyMessageBox::warning(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                          const QString& title, const QString& text, int button0, int button1, int button2,
                          int button3)
{
    return showStatic(Warning, model, prefs, owner, parent, title, text,
                      {button0, button1, button2, button3});
}
