#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class MyModel;
class MyPrefModel;

// The program's message box for messages, warnings and questions. Button values are the
// toolkit's standard-button values (Ok 0x400, Yes 0x4000, No 0x10000, ...); a box closed
// without a button answers 0.
class MyMessageBox : public QDialog
{
    Q_OBJECT

public:
    enum IconKind
    {
        NoIcon = 0,
        Information = 1,
        Warning = 2,
        Critical = 3,
        Question = 4
    };

    // What a box showed: recorded by the test seam.
    struct Shown
    {
        int icon = NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QList<int> buttons; // in the order they were added; empty when none was named
    };
    // Test seam: while a hook is set, no box is shown; the hook sees each box and its
    // result is the box's answer.
    using Hook = std::function<int(const Shown&)>;
    static void setTestHook(Hook hook);
    static bool hasTestHook();

    MyMessageBox(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent = nullptr);
    ~MyMessageBox() override;

    static void message(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                        const QString& title, const QString& text);
    static int information(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                           const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                           int button2 = 0, int button3 = 0);
    static int warning(MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                       const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                       int button2 = 0, int button3 = 0);

    void setIcon(int icon);
    void setText(const QString& text);
    void setInformativeText(const QString& text);
    // A button of a value added before is replaced, keeping its place.
    void addButton(int standardButton);

    int exec() override;

    const Shown& shown() const { return m_shown; }

private:
    static int showStatic(int icon, MyModel* model, MyPrefModel* prefs, QObject* owner, QWidget* parent,
                          const QString& title, const QString& text, const QList<int>& buttons);

    MyModel* m_model;
    MyPrefModel* m_prefs;
    QObject* m_owner;
    Shown m_shown;
};
