#pragma once

#include "model/TestSeam.h"
#include "model/UserGateway.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class FlickCharm;
class MyModel;
class MyPrefModel;
class QKeyEvent;

namespace Ui {
class MyMessageBox;
}

// The program's message box for messages, warnings and questions, styled like the rest of the
// program and with German standard buttons. Button values are the toolkit's standard-button
// values (Ok 0x400, Yes 0x4000, No 0x10000, ...) and roles its button roles (0 to 8); a box
// closed without a button answers 0. The key "J" answers Yes and "N" answers No where the box
// offers that button; Enter presses the first button and Escape closes the box. A key answers
// when it is let go after a stroke of it began while the box was up: the repeats of a key held
// down from before answer nothing, marked as repeats or not (KeyStroke).
//
// Texts are shown as plain text, so that names from imports can never turn into markup; a caller
// that builds rich text itself (escaping outside text with toHtmlEscaped) says so with
// setTextFormat(Qt::RichText).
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
    using Shown = UserGateway::Shown;
    // Test seam: while a hook is set, no box is shown; the hook sees each box and its result is
    // the box's answer. An answer naming a standard button of the box also makes it the clicked
    // button; ownButtonAnswer(i) clicks the i-th of the caller's own buttons (the box answers 0).
    // The static entry points consult the seam before anything of the box is built. The seam is the
    // stores' gateway's, so that the stores' boxes are recorded alike with and without widgets.
    using Seam = UserGateway::MessageBoxSeam;
    using Hook = Seam::Hook;
    static void setTestHook(Hook hook) { Seam::set(std::move(hook)); }
    static bool hasTestHook() { return Seam::isSet(); }
    static int ownButtonAnswer(int index) { return -1 - index; }

    MyMessageBox(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent = nullptr);
    ~MyMessageBox() override;

    static void message(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                        const QString& title, const QString& text);
    static int information(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                           const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                           int button2 = 0, int button3 = 0);
    static int warning(MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                       const QString& title, const QString& text, int button0 = 0, int button1 = 0,
                       int button2 = 0, int button3 = 0);

    // A box with a text and an informative text and the standard buttons in the order given.
    static int ask(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                   const QString& title, const QString& text, const QString& informativeText,
                   const QList<int>& buttons);

    // A box with buttons of the caller's own texts and roles, in the order given. Answers the index
    // of the button pressed, -1 when the box was closed without one.
    struct OwnButton
    {
        QString text;
        int role = 0;
    };
    static int choose(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference, QWidget* parent,
                      const QString& title, const QString& text, const QList<OwnButton>& ownButtons);

    // Before any store exists (the start's check of its program folder): a warning with "Ok" and a
    // box of the caller's own buttons as choose() answers them, drawn in the built-in colour scheme
    // with the program's font and the pictures of the current folder's icons/, sized by the window
    // the size reference is a child of. They stand alone, without a parent, in front of every
    // other window, and fill nothing of the style the run's first box with a store fixes.
    static void warningBeforeStores(QObject* sizeReference, const QString& title, const QString& text);
    static int chooseBeforeStores(int icon, QObject* sizeReference, const QString& title, const QString& text,
                                  const QList<OwnButton>& ownButtons);

    void setText(const QString& text);
    void setInformativeText(const QString& text);
    // Qt::RichText shows both texts as the HTML the caller built; any other format as plain text.
    void setTextFormat(Qt::TextFormat format);
    Qt::TextFormat textFormat() const { return m_textFormat; }
    // 1 Information, 2 Warning, 3 Critical, 4 Question from the icons folder; anything else hides
    // the icon, and so does a picture that cannot be loaded.
    void setIcon(int icon);
    void setIconPixmap(const QPixmap& pixmap);

    // A button of a standard value added before is replaced, keeping its place.
    QPushButton* addButton(int standardButton);
    // Null, and nothing added, when the role is not 0 to 8.
    QPushButton* addButton(const QString& text, int role);
    // The box's button row becomes the button's parent.
    void addButton(QPushButton* button, int role);
    void setStandardButtons(int flags);
    // Enter presses the first button; the box keeps no other default.
    void setDefaultButton(int) {}

    QPushButton* clickedButton() const { return m_clickedButton; }
    int clickedStandardButton() const { return m_clickedValue; }
    QList<QPushButton*> buttons() const;
    QPushButton* button(int standardButton) const;
    static QString standardText(int standardButton);
    static int standardRole(int standardButton);

    int exec() override;

    const Shown& shown() const { return m_shown; }

public slots:
    void buttonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct BuiltInScheme
    {
    };
    MyMessageBox(BuiltInScheme, QObject* sizeReference);
    static std::unique_ptr<MyMessageBox> build(bool builtInScheme, MyModel* model, MyPrefModel* prefs,
                                               QObject* sizeReference, QWidget* parent);
    static int showStatic(int icon, MyModel* model, MyPrefModel* prefs, QObject* sizeReference,
                          QWidget* parent, const QString& title, const QString& text,
                          const QList<int>& buttons, const QString& informativeText = QString(),
                          bool builtInScheme = false);
    static int chooseIn(bool builtInScheme, int icon, MyModel* model, MyPrefModel* prefs,
                        QObject* sizeReference, QWidget* parent, const QString& title, const QString& text,
                        const QList<OwnButton>& ownButtons);
    // Styled: with a store, or in the built-in colour scheme.
    bool isStyled() const { return m_model || m_builtInScheme; }
    QString lightColor() const;
    QString darkColor() const;
    // The sizes of the window the size reference belongs to, and the style that goes with them.
    void setUpLook();
    // The program's font on the box and on every button, all buttons equally wide.
    void applyStandardFont();
    void applyStyle();
    void setBrowserText(int which, const QString& text);
    void registerButton(QPushButton* button, int role, int standardButton, int at = -1);
    void forgetButton(QPushButton* button);
    void removeDefaultButton();
    void recordClick(QPushButton* button);
    bool answerByKey(int standardButton);
    void resizeButtons();
    void adjustBoxSize();
    void recordShown();
    QPushButton* ownButton(int index) const;

    Ui::MyMessageBox* m_ui;
    QString m_iconsPath;
    QHash<QPushButton*, int> m_roles;
    QHash<QPushButton*, int> m_standardValues;
    QPointer<QPushButton> m_clickedButton;
    int m_clickedValue = 0;
    MyModel* m_model;
    bool m_builtInScheme = false;
    MyPrefModel* m_prefs;
    QObject* m_sizeReference;
    int m_rowHeight = 45;
    int m_maxWidth = 800;
    int m_maxHeight = 600;
    FlickCharm* m_flickCharm = nullptr;
    QPushButton* m_defaultOk = nullptr;
    Qt::TextFormat m_textFormat = Qt::PlainText;
    QString m_text;
    QString m_informativeText;
    int m_pressedKey = 0;
    QPointer<QWidget> m_previousGrabber;
    Shown m_shown;
};
