#pragma once

#include "model/TestSeam.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class AbstractApp;
class ButtonItem;
class MyModel;
class QCloseEvent;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The pop-up pad on which the teacher picks a value for one pupil with one finger: a frameless,
// modal window of fixed size with a title line (the pupil's name), a grid of square value buttons
// and an occasion line ("Anlass:"). A pressed button emits yieldsResult with its value and the
// occasion text. The pad refuses close requests; it goes when its owner removes it, and the one
// entry point the Apps use, open(), does that for them.
//
// Sizes come from the main window, measured through the size reference (a direct child of the
// main window, as a rule the desk scene); colours from the store's colour scheme.
class Wahlfeld : public QDialog
{
    Q_OBJECT

public:
    // One button of a pad as open() fills it; an empty colour keeps the pad's default.
    struct Key
    {
        QString text;
        QString textColour;
        QString background;
        // Pressed colours are set only when one of them is not empty.
        QString pressedTextColour;
        QString pressedBackground;
        QString picture; // a file name: "emptyf.png"/"emptym.png" from icons/, else from bilder/
    };
    // What an App asks for: recorded by the test seam.
    struct Request
    {
        QString title; // the pupil's name as the title line shows it; open() fills it in
        QString id;
        QString kursTitel;
        int rows = 0;
        int columns = 0;
        QVector<Key> keys; // row by row; missing keys stay empty
        QString anlass;
        bool anlassVisible = true;
        QPointF scenePos;   // the desk button's scene position
        QPoint screenPoint; // the point the pad is centred on
    };
    // The teacher's choice: a button's value and the occasion text. An empty value means no
    // choice: the pad was dismissed with Escape (a button without a value never ends the pad).
    struct Choice
    {
        QString value;
        QString anlass;
        QString id; // the request's id, filled in by open()
    };
    // Test seam of open(): while a hook is set, no pad is built; the hook's answer is handed to
    // the callback before open() returns.
    using Seam = TestSeam<Wahlfeld, Request, Choice>;
    using Callback = std::function<void(const Choice&)>;

    // Builds, fills, shows and places a pad. Its first choice (a button with a value, or Escape)
    // reaches done, and then the pad hides and removes itself. When context goes first, the pad
    // goes with it and done is never called. Returns the pad; null under the seam, and for a
    // grid without rows or columns, where nothing is built and done is never called.
    static Wahlfeld* open(const Request& request, MyModel* model, QObject* scene, AbstractApp* app,
                          ButtonItem* deskButton, QObject* context, Callback done);

    Wahlfeld(double x, double y, int rows, int columns, double buttonSize, const QString& id,
             const QString& kursTitel, AbstractApp* app, MyModel* model, ButtonItem* deskButton, QObject* scene,
             QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Wahlfeld() override;

    // The side of one button: buttonSize when it is not 0, else from the main window (W x H) and
    // the standard control height h: max(min(W / (4 columns), H / (4 (rows + 1))), 1.2 h).
    static double computeButtonSize(QObject* scene, int rows, int columns, double buttonSize);
    // The title's pixel size: from start down by one while text is wider than width, at least 1.
    static int titlePixelSize(QFont font, const QString& text, int width, int start);
    // Where moveTo puts the top-left corner for a pad of that geometry in a W x H main window.
    static QPoint placement(int x, int y, int columns, int rows, double size, int titleHeight, const QSize& window);

    void setButtonText(int row, int column, const QString& text, const QString& textColour);
    void setButtonText(QPushButton* button, const QString& text, const QString& textColour);
    void setButtonColors(int row, int column, const QString& textColour, const QString& background);
    void setButtonColors(QPushButton* button, const QString& textColour, const QString& background);
    void setButtonPressedColors(int row, int column, const QString& textColour, const QString& background);
    void setButtonPressedColors(QPushButton* button, const QString& textColour, const QString& background);
    void setButtonPicture(int row, int column, const QString& fileName);
    void setButtonPicture(QPushButton* button, const QString& fileName);
    void setButtonVisible(int row, int column, bool visible);
    QPushButton* buttonAt(int row, int column) const;

    QString getId() const { return m_id; }
    QString getKursTitel() const { return m_kursTitel; }
    AbstractApp* getApp() const { return m_app; }
    ButtonItem* getDeskButton() const { return m_deskButton; }
    QPointF getPos() const { return QPointF(m_posX, m_posY); }

    void setAnlass(const QString& text);
    QString getAnlass() const { return m_anlass; }
    void setAnlassVisible(bool visible);
    void moveTo(int x, int y);
    QString titleText() const;
    void setTitleText(const QString& text);

    double getButtonSize() const { return m_buttonSize; }
    int getTitleHeight() const { return m_titleHeight; }
    double gridWidth() const { return m_columns * m_buttonSize; }
    double titleAndGridHeight() const { return m_rows * m_buttonSize + m_titleHeight; }
    // The value a button yields, empty for one without text.
    QString resultOf(QPushButton* button) const { return m_results.value(button); }

    // Hides the pad and removes it once control has left its own handlers.
    void dismiss();

signals:
    void yieldsResult(const QString& result, const QString& anlass);

public slots:
    void buttonWasPressed();
    void closeEvent(QCloseEvent* event) override;
    void anlassWasChanged(const QString& anlass);

protected:
    // The pad key that a keyboard key stands for on a typing pad: "OK" for Tab, Return and Enter,
    // "<" (delete the last character) for Backspace and Delete; empty for any other key.
    static QString commandKeyOf(int key);

    QLabel* titleLabel() const { return m_titleLabel; }
    QString lightColour() const;
    QString darkColour() const;
    QString accentColour() const;

private:
    void restyleButton(QPushButton* button);
    void applyKeys(const Request& request);

    QObject* m_scene;
    QString m_styleTemplate;
    QHash<QPushButton*, QString> m_textColours;
    QHash<QPushButton*, QString> m_backgrounds;
    QHash<QPushButton*, QString> m_pressedTextColours;
    QHash<QPushButton*, QString> m_pressedBackgrounds;
    QHash<QPushButton*, QString> m_hoverTextColours;
    QHash<QPushButton*, QString> m_hoverBackgrounds;
    double m_posX;
    double m_posY;
    double m_buttonSize = 0.0;
    int m_rows;
    int m_columns;
    QString m_id;
    QString m_kursTitel;
    AbstractApp* m_app;
    MyModel* m_model;
    QWidget* m_ownerWidget;
    QGridLayout* m_grid = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_anlassLabel = nullptr;
    QLineEdit* m_anlassEdit = nullptr;
    int m_titleHeight = 0;
    QList<QList<QPushButton*>*> m_buttons;
    QHash<QPushButton*, QString> m_results;
    QString m_anlass;
    ButtonItem* m_deskButton;
};
