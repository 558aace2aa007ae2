#pragma once

#include <QFont>
#include <QString>

class FlickCharm;
class MyModel;
class MyPrefModel;
class QAbstractScrollArea;
class QComboBox;
class QObject;
class QWidget;

// The look shared by the import and photo windows: the sizes they derive from the control height,
// their two fonts, and the style sheets their styleThis() composes. Holds no state: every sheet is
// built anew from the store's current colour texts, so a changed scheme shows at the next run.
//
// The sheets are exact texts (blanks, comments and trailing declarations included) because the
// windows were tuned against them; change one only together with its windows.
class ImportLook
{
public:
    struct Values
    {
        int h = 0; // control height in pixels
        int s = 0; // small height, two thirds of h
        QFont buttonFont;
        QFont textFont;
    };

    // For the main window behind the size anchor.
    static Values values(QObject* sizeAnchor);
    // For a given control height; the fonts are "DejaVu Sans Condensed" at 3s/5 and 0.6 s pixels.
    static Values valuesFor(int controlHeight);

    // Windows.
    static QString w1(const MyModel& model);
    static QString w2(const MyModel& model);
    static QString w3(const MyModel& model, int buttonHeight);

    // Labels.
    static QString l1(const MyModel& model);
    static QString l2(const MyModel& model, int height); // fixed height
    static QString l3(const MyModel& model, int minHeight);
    static QString l4(const MyModel& model);            // bare declarations, ground first
    static QString l5(const MyModel& model);            // bare declarations, text colour first

    // Check box with the program's indicator pictures, x pixels square.
    static QString cb(const MyModel& model, int x);

    // Push buttons: b1 with a disabled state, b2 with a least width, b3 plain, hb the round help
    // button.
    static QString b1(const MyModel& model, int x);
    static QString b2(const MyModel& model, int x, int minWidth);
    static QString b3(const MyModel& model, int x);
    static QString hb(const MyModel& model, int x);

    // Tables: t2 and t3 carry the scroll bar sheet of width x, t3 a frame.
    static QString t1(const MyModel& model);
    static QString t2(const MyModel& model, QObject* sizeAnchor, int x);
    static QString t3(const MyModel& model, QObject* sizeAnchor, int x);

    // Combo boxes of height x; k2 and k3 carry the store's scroll bar sheet.
    static QString k1(const MyModel& model, int x);
    static QString k2(const MyModel& model, QObject* sizeAnchor, int x);
    static QString k3(const MyModel& model, QObject* sizeAnchor, int x);
    static QString k4(const MyModel& model, int x);

    // Line edits.
    static QString e1(const MyModel& model);
    static QString e2(const MyModel& model, int minHeight);
    static QString e3(const MyModel& model);

    // The merge dialog's scroll area contents and its candidate list.
    static QString a1(const MyModel& model);
    static QString lw(const MyModel& model, int x);

    // The recurring steps of a styleThis().
    static void setFixedHeight(QWidget* widget, int height);
    static void setFixedSize(QWidget* widget, int size);
    // A new plain delegate at every call (the combo box deletes the old one).
    static void setComboDelegate(QComboBox* combo);
    // Both scroll bars of the area get the store's default scroll bar sheet.
    static void setBarSheets(const MyModel& model, QObject* sizeAnchor, QAbstractScrollArea* area);
    // A new flick charm owned by owner on area; the scroll bars stay unless the preference
    // "ScrollbarWithFlickcharm" is exactly "nein".
    static FlickCharm* addFlickScrolling(QObject* owner, const MyPrefModel* prefs, QAbstractScrollArea* area);
    static bool showScrollbarsWithFlickcharm(const MyPrefModel* prefs);
};
