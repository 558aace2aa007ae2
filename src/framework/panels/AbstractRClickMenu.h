#pragma once

#include <QColor>
#include <QDialog>
#include <QHash>
#include <QList>
#include <QPushButton>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

class ButtonItem;
class MyModel;
class MyPrefModel;
class QCloseEvent;
class QHBoxLayout;
class QLabel;
class FitTextLabel;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;

// The base of the small frameless panels that open at a pupil's desk button on a right-click:
// a title bar with a close button, a name line and a scrolling list of rows, each row a few push
// buttons and a label. Everything is sized from the main window's size in millimetres, measured
// through the owner (the desk scene, whose parent is the main window).
//
// Whoever opens a panel connects closeRClickMenuSignal and disposes of the panel with
// deleteLater(): the signal may come from a click on the panel's own button or from inside its
// closeEvent. The signal is sent exactly once, whichever way the panel closes.
class AbstractRClickMenu : public QDialog
{
    Q_OBJECT

public:
    // Row height and panel size in whole millimetres for a main window of that size.
    struct Geometry
    {
        int rowMM = 6;
        int widthMM = 0;
        int heightMM = 0;
    };
    static Geometry geometryFor(const QSizeF& mainWindowMM);
    // The label font for pixelSize below 1: the label's height / 2.1, at least 1.
    static int autoPixelSize(int labelHeight);
    // A stored date "yyyyMMdd" as a row shows it: the German short weekday, ", ", day and month
    // without leading zeros ("Mo., 4.3"), whatever the system's language; empty for no date.
    static QString dayText(const QString& datum);
    // A stored date "yyyyMMdd" as "dd.MM.yyyy", read by its positions.
    static QString longDate(const QString& datum);
    // Whether the event's signature has not been shown yet ("Gezeigt" other than "ja").
    static bool isUnshown(const QHash<QString, QString>& event);

    // Whether a panel may be translucent, so that the desk shows between its rows. That needs a
    // window system that composites; the panel cannot ask an X11 server whether a compositing
    // manager runs, so there it paints an opaque background in the panel's colour instead of
    // leaving black areas.
    static bool translucencyAvailable();
    // The platforms (QGuiApplication::platformName) whose windows are always composited.
    static bool platformComposites(const QString& platformName);
    // Test seam: fixes the answer of translucencyAvailable for panels built afterwards; -1 gives
    // the platform's answer back.
    static void setTranslucencyForTest(int available);

    // appName is the name of the App the panel belongs to; button is the right-clicked desk
    // button, kept for the derived panels. Without build only the arguments are kept.
    AbstractRClickMenu(int x, int y, bool build, int buttonsPerRow, const QString& id, const QString& bereich,
                       const QString& appName, MyModel* model, MyPrefModel* prefs, ButtonItem* button,
                       QObject* owner, int spare, Qt::WindowFlags flags);
    ~AbstractRClickMenu() override;

    void addRow();
    // The text is shown as plain text; with an icon, the picture replaces it.
    void setRow(int row, const QString& text, const QString& icon, const QString& folder, int pixelSize);
    void setTitle(const QString& text);
    // The person's name in the name line, bold and one size larger; shown as the name, never as markup.
    void setPersonName(const QString& name);
    bool isEmpty() const { return m_rowCount == 0; }
    QSize getOptimalSize() const;
    void setButton(int row, int column, const QString& text, const QString& icon, const QString& folder);
    void removeRow(int row);
    // Moves the panel to (x, y), pulled back so that it stays inside the main window.
    void placeInsideMainWindow();
    // Gives the panel that size; the row area follows.
    void resizePanel(const QSize& size);
    // The width a row needs to show its buttons and its whole text.
    int rowWidthHint(int row) const;
    // Whether the panel paints its own background, as it does where it cannot be translucent.
    bool isOpaque() const { return m_opaque; }
    // The colour of that background: the light colour of the scheme.
    QColor panelColor() const;

    int rowCount() const { return m_rowCount; }
    int rowHeight() const { return m_rowHeight; }
    QLabel* titleLabel() const { return m_titleLabel; }
    QLabel* nameLabel() const { return m_nameLabel; }
    QPushButton* closeButton() const { return m_closeButton; }
    QScrollArea* scrollArea() const { return m_scrollArea; }
    QWidget* rowsContainer() const { return m_rowsContainer; }
    QLabel* rowLabel(int row) const;
    QPushButton* rowButton(int row, int column) const;
    bool isClosing() const { return m_closing; }
    // The reference object for sizes and message boxes (the desk scene).
    QObject* owner() const { return m_owner; }

signals:
    void closeRClickMenuSignal();
    void vorfallZuBearbeiten(QString id, QString appName, QString bereich, QString vorfallId, bool closeFlag,
                             QStringList data);

public slots:
    void closeRClickMenuSlot();
    void edit();
    // Escape and accept/reject end the panel as well; they do not pass through closeEvent.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    // A row for a listed event with its text: the event's course is kept, the row's buttons carry
    // the event's id as their object name, the first reads "U" (not shown). The row's index.
    int addEventRow(const QHash<QString, QString>& event, const QString& text);
    // A row for each of the person's events of the App, of every course, that listed accepts, with
    // its text; the row's three buttons ("U"/"Ok", "X", "Edit") lead to the panel's three slots,
    // which find the row's event through sender(). The panel may still be under construction: it
    // is taken as a Panel only when a button is clicked.
    template <class Panel>
    void listEvents(bool (*listed)(const QHash<QString, QString>& event),
                    QString (*text)(const QHash<QString, QString>& event), void (Panel::*shown)(),
                    void (Panel::*remove)(), void (Panel::*edit)())
    {
        for (const QHash<QString, QString>& event : eventsOfAllKurse()) {
            if (!listed(event))
                continue;
            const int row = addEventRow(event, text(event));
            int column = 0;
            for (void (Panel::*slot)() : {shown, remove, edit}) {
                if (QPushButton* b = rowButton(row, column++))
                    connect(b, &QPushButton::clicked, this, [this, slot] { (static_cast<Panel*>(this)->*slot)(); });
            }
        }
    }
    // The course a listed event is stored under; empty for an event the panel does not list.
    QString listedKurs(const QString& vorfallId) const { return m_kursOf.value(vorfallId); }
    // The scope an event is addressed under: its own course, else the panel's.
    QString scopeOf(const QString& vorfallId) const;
    // A row's "U"/"Ok" button sets the event's "Gezeigt" to "ja"/"nein"; the caption follows only
    // what the store took. False when nothing was written.
    bool toggleGezeigt(QPushButton* button);
    // After a panel changed or removed one of the person's events of the App (addressed under
    // scope): the App computes the person's cached values afresh before it draws them next, in
    // every course, since the event need not belong to the course on the desk.
    void eventsChanged(const QString& personId, const QString& scope);
    // The same for a change that a panel's answer brings after the panel may have gone.
    static void eventsChanged(MyModel* model, const QString& personId, const QString& appName,
                              const QString& scope);

    int m_x;
    int m_y;
    int m_rowCount = 0;
    int m_buttonsPerRow;
    QString m_id;
    QString m_bereich;
    QString m_appName;
    MyModel* m_model;
    MyPrefModel* m_prefs;
    ButtonItem* m_button;
    int m_spare;
    Qt::WindowFlags m_flags;

private:
    QList<QHash<QString, QString>> eventsOfAllKurse() const;
    void build();
    void fitRowsContainer();
    void appendTrailingSpacer();
    // Translucent where the panel is, else left to draw its own background.
    void seeThrough(QWidget* widget);
    // Sends closeRClickMenuSignal unless it was sent already.
    void signalClose();

    QVBoxLayout* m_mainLayout = nullptr;
    QHBoxLayout* m_titleLayout = nullptr;
    QWidget* m_titleBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QPushButton* m_closeButton = nullptr;
    QLabel* m_nameLabel = nullptr;
    QVBoxLayout* m_rowsLayout = nullptr;
    QScrollArea* m_scrollArea = nullptr;
    QWidget* m_rowsContainer = nullptr;
    QList<QWidget*> m_rowWidgets;
    QList<QHBoxLayout*> m_rowLayouts;
    QList<FitTextLabel*> m_rowLabels;
    QList<QList<QPushButton*>*> m_rowButtons;
    QHash<QString, QString> m_kursOf;
    QSpacerItem* m_trailingSpacer = nullptr;
    QObject* m_owner;
    int m_spacerWidth = 0;
    int m_spacerHeight = 0;
    int m_scrollBarWidth = 0;
    int m_rowGap = 5;
    int m_buttonWidth = 0;
    int m_buttonHeight = 0;
    int m_labelMinWidth = 0;
    int m_rowHeight = 0;
    bool m_closing = false;
    bool m_closeSignalled = false;
    bool m_opaque = false;
};
