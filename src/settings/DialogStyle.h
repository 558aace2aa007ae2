#pragma once

#include "model/StyleSheetText.h"

#include <QString>

class QWidget;

// Style sheet texts of the settings dialogs, built from the colour scheme's texts.
class DialogStyle : public StyleSheetText
{
public:
    // Every new sheet repolishes the widget and its children; a pass that runs on every resize
    // sets only what changed.
    static void apply(QWidget* widget, const QString& sheet);

    // What the settings dialog's sheets are made of: the colour roles of the scheme, the standard
    // control height h, the icon folder and the store's scroll-area sheet for bars 2h/3 wide.
    struct Look
    {
        QString hell;
        QString dunkel;
        QString sehrHell;
        QString alternate;
        QString rot;
        QString icons;
        QString scrollArea;
        int h = 0;
    };

    // The sheets of the settings dialog, one builder each, written in the compact layout that its
    // texts have always had.
    // The dialog's own sheet: tabs, labels, check boxes, radio buttons, push buttons, scroll areas.
    // The two size previews keep the heights the loader gave them.
    static QString tabsSheet(const Look& look, int tabMinWidth, int personHeight, int kursHeight);
    static QString comboSheet(const Look& look);
    // The line edit of an editable combo box.
    static QString comboLineSheet(const Look& look);
    static QString sliderSheet(const Look& look);
    // For a QDoubleSpinBox when doubleSpin is set.
    static QString spinSheet(const Look& look, bool doubleSpin);
    // The line edit of a spin box.
    static QString spinLineSheet(const Look& look);
    // The labels that show the data folders.
    static QString folderLabelSheet(const Look& look);
    // The key and PIN fields.
    static QString fieldSheet(const Look& look);
    static QString helpButtonSheet(const Look& look);
    // The scroll bars of the percent templates; the four lowest grades in the signal colour.
    static QString gradeBarSheet(const Look& look, bool lowGrade);
};
