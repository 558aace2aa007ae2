/********************************************************************************
** Form generated from reading UI file 'WelcomeDialog.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_WELCOMEDIALOG_H
#define UI_WELCOMEDIALOG_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>
#include "widgets/QLabelClickable.h"

// Builds the start dialog: a scrollable page above a fixed button bar. The page offers six
// mutually exclusive start options, two side-by-side editors for course and room names, and two
// import buttons. setupUi creates the widgets inside a 13-column grid, calls retranslateUi for
// texts and style sheets, and connects slots by name at the end. Behaviour such as adding a list
// entry or enabling a button is not part of the form; it has to be attached through the member
// pointers once setupUi has filled them.
QT_BEGIN_NAMESPACE

class Ui_WelcomeDialog
{
public:
    // Outer grid with two rows, the scroll area and the button bar. The page content itself sits
    // in gridLayout_2, so check which of the two a new widget belongs to.
    QGridLayout *gridLayout;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QGridLayout *gridLayout_2;
    QLabel *titelLabel;
    QFrame *titelLine;
    // The six radio buttons form one exclusive group because they share a parent and Qt makes
    // radio buttons auto-exclusive by default. Moving one into another container would take it out
    // of the group.
    QRadioButton *verwendenRadioButton;
    // Each option has its text in a separate label, as QRadioButton can neither wrap lines nor
    // show rich text. The form sets up no link between the label and its radio button, so
    // selecting the option by a click on the text needs a connection of its own.
    QLabelClickable *verwendenLabel;
    QRadioButton *schnupperRadioButton;
    QLabelClickable *schnupperLabel;
    QRadioButton *websiteRadioButton;
    QLabelClickable *websiteLabel;
    QRadioButton *einrichtenRadioButton;
    QLabelClickable *einrichtenLabel;
    QRadioButton *verbindenRadioButton;
    QLabelClickable *verbindenLabel;
    QRadioButton *backupRadioButton;
    QLabelClickable *backupLabel;
    QFrame *auswahlLine;
    QLabel *kursRaumLabel;
    QLabel *kursNameLabel;
    QFrame *trennerLine;
    QLabel *raumNameLabel;
    QPushButton *kursZufuegenButton;
    QLineEdit *kursLineEdit;
    QPushButton *raumZufuegenButton;
    QLineEdit *raumLineEdit;
    QPushButton *kursEntfernenButton;
    QListWidget *kursListWidget;
    QPushButton *raumEntfernenButton;
    QListWidget *raumListWidget;
    QFrame *listenLine;
    QLabel *importeLabel;
    QPushButton *datenImportButton;
    QLabel *datenImportLabel;
    QPushButton *fotoImportButton;
    QLabel *fotoImportLabel;
    QFrame *importeLine;
    // Owned by gridLayout_2 once it has been added; being a layout item, it has no object name.
    QSpacerItem *untenSpacer;
    QWidget *knopfLeiste;
    QGridLayout *knopfLayout;
    QCheckBox *diesZeigenCheckBox;
    QLabel *diesZeigenLabel;
    QPushButton *abbrechenButton;
    QPushButton *losGehtsButton;

    // Creates the page first, puts it into the scroll area, then builds the button bar. The
    // default tab order follows creation order, so the focus moves through the page from top to
    // bottom before it reaches the bar.
    void setupUi(QDialog *WelcomeDialog)
    {
        // Fills in a name only if the dialog has none, so a name given by the caller stays in
        // force.
        if (WelcomeDialog->objectName().isEmpty())
            WelcomeDialog->setObjectName(QString::fromUtf8("WelcomeDialog"));
        WelcomeDialog->resize(786, 652);
        gridLayout = new QGridLayout(WelcomeDialog);
        gridLayout->setSpacing(4);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // Zero margins let the scroll area and the button bar reach the dialog edges; the 4 pixel
        // spacing remains as a gap between them.
        gridLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = new QScrollArea(WelcomeDialog);
        scrollArea->setObjectName(QString::fromUtf8("scrollArea"));
        scrollArea->setAutoFillBackground(true);
        // Makes the page follow the width of the visible area, which the word-wrapped labels need
        // in order to reflow. Without it the page would keep a fixed size and leave gaps or need
        // horizontal scrolling.
        scrollArea->setWidgetResizable(true);
        // Created without a parent on purpose of ownership order: setWidget below hands it to the
        // scroll area. Until then nothing else would delete it.
        scrollAreaWidgetContents = new QWidget();
        scrollAreaWidgetContents->setObjectName(QString::fromUtf8("scrollAreaWidgetContents"));
        // A starting geometry equal to the dialog size; with widgetResizable on, the scroll area
        // replaces it.
        scrollAreaWidgetContents->setGeometry(QRect(0, 0, 786, 652));
        // Columns 0 to 12 are shared by all blocks of the page: 0 to 5 for courses, 6 for the
        // dividing line, 7 to 12 for rooms. Elements of full width therefore use a column span of
        // 13.
        gridLayout_2 = new QGridLayout(scrollAreaWidgetContents);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        titelLabel = new QLabel(scrollAreaWidgetContents);
        titelLabel->setObjectName(QString::fromUtf8("titelLabel"));
        titelLabel->setTextFormat(Qt::RichText);
        // Word wrap lets the label become narrower and taller instead of forcing the page to the
        // full text width.
        titelLabel->setWordWrap(true);

        gridLayout_2->addWidget(titelLabel, 0, 0, 1, 13);

        titelLine = new QFrame(scrollAreaWidgetContents);
        titelLine->setObjectName(QString::fromUtf8("titelLine"));
        titelLine->setFrameShape(QFrame::HLine);
        titelLine->setFrameShadow(QFrame::Sunken);

        gridLayout_2->addWidget(titelLine, 1, 0, 1, 13);

        verwendenRadioButton = new QRadioButton(scrollAreaWidgetContents);
        verwendenRadioButton->setObjectName(QString::fromUtf8("verwendenRadioButton"));

        // Option rows use column 0 for the button and the 12 columns after it for the text. Column
        // 0 gets no stretch below, so the text starts close to the button.
        gridLayout_2->addWidget(verwendenRadioButton, 2, 0, 1, 1);

        verwendenLabel = new QLabelClickable(scrollAreaWidgetContents);
        verwendenLabel->setObjectName(QString::fromUtf8("verwendenLabel"));
        verwendenLabel->setTextFormat(Qt::RichText);
        verwendenLabel->setWordWrap(true);

        gridLayout_2->addWidget(verwendenLabel, 2, 1, 1, 12);

        // Row 3 is skipped. Empty grid rows take no height, so the unused numbers in this grid
        // leave room for insertions and do not show as gaps.
        schnupperRadioButton = new QRadioButton(scrollAreaWidgetContents);
        schnupperRadioButton->setObjectName(QString::fromUtf8("schnupperRadioButton"));

        gridLayout_2->addWidget(schnupperRadioButton, 4, 0, 1, 1);

        schnupperLabel = new QLabelClickable(scrollAreaWidgetContents);
        schnupperLabel->setObjectName(QString::fromUtf8("schnupperLabel"));
        schnupperLabel->setTextFormat(Qt::RichText);
        schnupperLabel->setWordWrap(true);

        gridLayout_2->addWidget(schnupperLabel, 4, 1, 1, 12);

        websiteRadioButton = new QRadioButton(scrollAreaWidgetContents);
        websiteRadioButton->setObjectName(QString::fromUtf8("websiteRadioButton"));

        gridLayout_2->addWidget(websiteRadioButton, 5, 0, 1, 1);

        websiteLabel = new QLabelClickable(scrollAreaWidgetContents);
        websiteLabel->setObjectName(QString::fromUtf8("websiteLabel"));
        websiteLabel->setTextFormat(Qt::RichText);
        websiteLabel->setWordWrap(true);

        gridLayout_2->addWidget(websiteLabel, 5, 1, 1, 12);

        einrichtenRadioButton = new QRadioButton(scrollAreaWidgetContents);
        einrichtenRadioButton->setObjectName(QString::fromUtf8("einrichtenRadioButton"));

        gridLayout_2->addWidget(einrichtenRadioButton, 6, 0, 1, 1);

        einrichtenLabel = new QLabelClickable(scrollAreaWidgetContents);
        einrichtenLabel->setObjectName(QString::fromUtf8("einrichtenLabel"));
        einrichtenLabel->setTextFormat(Qt::RichText);
        einrichtenLabel->setWordWrap(true);

        gridLayout_2->addWidget(einrichtenLabel, 6, 1, 1, 12);

        verbindenRadioButton = new QRadioButton(scrollAreaWidgetContents);
        verbindenRadioButton->setObjectName(QString::fromUtf8("verbindenRadioButton"));

        gridLayout_2->addWidget(verbindenRadioButton, 7, 0, 1, 1);

        verbindenLabel = new QLabelClickable(scrollAreaWidgetContents);
        verbindenLabel->setObjectName(QString::fromUtf8("verbindenLabel"));
        verbindenLabel->setTextFormat(Qt::RichText);
        verbindenLabel->setWordWrap(true);

        gridLayout_2->addWidget(verbindenLabel, 7, 1, 1, 12);

        // Belongs to the same exclusive group as the five options above. None of the six is
        // checked here, so a preselection has to be made after setupUi.
        backupRadioButton = new QRadioButton(scrollAreaWidgetContents);
        backupRadioButton->setObjectName(QString::fromUtf8("backupRadioButton"));

        gridLayout_2->addWidget(backupRadioButton, 8, 0, 1, 1);

        backupLabel = new QLabelClickable(scrollAreaWidgetContents);
        backupLabel->setObjectName(QString::fromUtf8("backupLabel"));
        backupLabel->setTextFormat(Qt::RichText);
        backupLabel->setWordWrap(true);

        gridLayout_2->addWidget(backupLabel, 8, 1, 1, 12);

        // Closes the option block in row 10. This line, listenLine and importeLine divide the
        // page, and each has to be hidden separately when its block is hidden.
        auswahlLine = new QFrame(scrollAreaWidgetContents);
        auswahlLine->setObjectName(QString::fromUtf8("auswahlLine"));
        auswahlLine->setFrameShape(QFrame::HLine);
        auswahlLine->setFrameShadow(QFrame::Sunken);

        gridLayout_2->addWidget(auswahlLine, 10, 0, 1, 13);

        // Spans both halves because its text concerns courses and rooms together.
        kursRaumLabel = new QLabel(scrollAreaWidgetContents);
        kursRaumLabel->setObjectName(QString::fromUtf8("kursRaumLabel"));
        kursRaumLabel->setTextFormat(Qt::RichText);
        kursRaumLabel->setWordWrap(true);

        gridLayout_2->addWidget(kursRaumLabel, 12, 0, 1, 13);

        kursNameLabel = new QLabel(scrollAreaWidgetContents);
        kursNameLabel->setObjectName(QString::fromUtf8("kursNameLabel"));
        kursNameLabel->setTextFormat(Qt::RichText);
        kursNameLabel->setWordWrap(true);

        // The course half covers columns 0 to 5, and raumNameLabel takes the mirrored columns 7 to
        // 12.
        gridLayout_2->addWidget(kursNameLabel, 14, 0, 1, 6);

        trennerLine = new QFrame(scrollAreaWidgetContents);
        trennerLine->setObjectName(QString::fromUtf8("trennerLine"));
        trennerLine->setFrameShape(QFrame::VLine);
        trennerLine->setFrameShadow(QFrame::Sunken);

        // Stands in column 6 and spans rows 14 to 17, that is the headings, the input row and both
        // rows of the lists. A further row in this block needs a larger span here.
        gridLayout_2->addWidget(trennerLine, 14, 6, 4, 1);

        raumNameLabel = new QLabel(scrollAreaWidgetContents);
        raumNameLabel->setObjectName(QString::fromUtf8("raumNameLabel"));
        raumNameLabel->setTextFormat(Qt::RichText);
        raumNameLabel->setWordWrap(true);

        gridLayout_2->addWidget(raumNameLabel, 14, 7, 1, 6);

        kursZufuegenButton = new QPushButton(scrollAreaWidgetContents);
        kursZufuegenButton->setObjectName(QString::fromUtf8("kursZufuegenButton"));
        // A push button in a dialog is auto-default unless told otherwise, and Enter in a line
        // edit could then click it. All eight push buttons of this form switch that off, so Enter
        // while typing a name does not trigger adding, removing, cancelling or starting by itself.
        kursZufuegenButton->setAutoDefault(false);

        // The button takes columns 0 and 1 and the line edit columns 2 to 5, the same split as in
        // the row below, so the input field lines up with the list under it.
        gridLayout_2->addWidget(kursZufuegenButton, 15, 0, 1, 2);

        kursLineEdit = new QLineEdit(scrollAreaWidgetContents);
        kursLineEdit->setObjectName(QString::fromUtf8("kursLineEdit"));
        // Asks on-screen keyboards not to offer word suggestions. It is a hint to the input method
        // and does not restrict what can be typed.
        kursLineEdit->setInputMethodHints(Qt::ImhNoPredictiveText);

        gridLayout_2->addWidget(kursLineEdit, 15, 2, 1, 4);

        raumZufuegenButton = new QPushButton(scrollAreaWidgetContents);
        raumZufuegenButton->setObjectName(QString::fromUtf8("raumZufuegenButton"));
        raumZufuegenButton->setAutoDefault(false);

        // The room half repeats the split, shifted by seven columns: button in 7 and 8, field in 9
        // to 12.
        gridLayout_2->addWidget(raumZufuegenButton, 15, 7, 1, 2);

        raumLineEdit = new QLineEdit(scrollAreaWidgetContents);
        raumLineEdit->setObjectName(QString::fromUtf8("raumLineEdit"));
        raumLineEdit->setInputMethodHints(Qt::ImhNoPredictiveText);

        gridLayout_2->addWidget(raumLineEdit, 15, 9, 1, 4);

        kursEntfernenButton = new QPushButton(scrollAreaWidgetContents);
        kursEntfernenButton->setObjectName(QString::fromUtf8("kursEntfernenButton"));
        kursEntfernenButton->setAutoDefault(false);

        gridLayout_2->addWidget(kursEntfernenButton, 16, 0, 1, 2);

        kursListWidget = new QListWidget(scrollAreaWidgetContents);
        kursListWidget->setObjectName(QString::fromUtf8("kursListWidget"));
        kursListWidget->setInputMethodHints(Qt::ImhNoPredictiveText);
        kursListWidget->setAlternatingRowColors(true);

        // Spans rows 16 and 17 while the remove button fills row 16 alone, so the list can reach
        // further down than the button beside it.
        gridLayout_2->addWidget(kursListWidget, 16, 2, 2, 4);

        raumEntfernenButton = new QPushButton(scrollAreaWidgetContents);
        raumEntfernenButton->setObjectName(QString::fromUtf8("raumEntfernenButton"));
        raumEntfernenButton->setAutoDefault(false);

        gridLayout_2->addWidget(raumEntfernenButton, 16, 7, 1, 2);

        // Starts empty, like the course list. The form sets no selection mode either, so Qt's
        // default of one selected entry at a time applies.
        raumListWidget = new QListWidget(scrollAreaWidgetContents);
        raumListWidget->setObjectName(QString::fromUtf8("raumListWidget"));
        raumListWidget->setInputMethodHints(Qt::ImhNoPredictiveText);
        raumListWidget->setAlternatingRowColors(true);

        gridLayout_2->addWidget(raumListWidget, 16, 9, 2, 4);

        listenLine = new QFrame(scrollAreaWidgetContents);
        listenLine->setObjectName(QString::fromUtf8("listenLine"));
        listenLine->setFrameShape(QFrame::HLine);
        listenLine->setFrameShadow(QFrame::Sunken);

        // Row 20 follows the lists, which end in row 17, and separates the name editors from the
        // import block.
        gridLayout_2->addWidget(listenLine, 20, 0, 1, 13);

        importeLabel = new QLabel(scrollAreaWidgetContents);
        importeLabel->setObjectName(QString::fromUtf8("importeLabel"));
        importeLabel->setTextFormat(Qt::RichText);
        importeLabel->setWordWrap(true);

        gridLayout_2->addWidget(importeLabel, 22, 0, 1, 13);

        datenImportButton = new QPushButton(scrollAreaWidgetContents);
        datenImportButton->setObjectName(QString::fromUtf8("datenImportButton"));
        datenImportButton->setAutoDefault(false);

        // Both import rows put the button in columns 0 and 1 and its explanation in the remaining
        // 11 columns, which aligns the two explanations.
        gridLayout_2->addWidget(datenImportButton, 24, 0, 1, 2);

        datenImportLabel = new QLabel(scrollAreaWidgetContents);
        datenImportLabel->setObjectName(QString::fromUtf8("datenImportLabel"));
        datenImportLabel->setTextFormat(Qt::RichText);
        datenImportLabel->setWordWrap(true);

        gridLayout_2->addWidget(datenImportLabel, 24, 2, 1, 11);

        fotoImportButton = new QPushButton(scrollAreaWidgetContents);
        fotoImportButton->setObjectName(QString::fromUtf8("fotoImportButton"));
        fotoImportButton->setAutoDefault(false);

        gridLayout_2->addWidget(fotoImportButton, 25, 0, 1, 2);

        fotoImportLabel = new QLabel(scrollAreaWidgetContents);
        fotoImportLabel->setObjectName(QString::fromUtf8("fotoImportLabel"));
        fotoImportLabel->setTextFormat(Qt::RichText);
        fotoImportLabel->setWordWrap(true);

        gridLayout_2->addWidget(fotoImportLabel, 25, 2, 1, 11);

        importeLine = new QFrame(scrollAreaWidgetContents);
        importeLine->setObjectName(QString::fromUtf8("importeLine"));
        importeLine->setFrameShape(QFrame::HLine);
        importeLine->setFrameShadow(QFrame::Sunken);

        gridLayout_2->addWidget(importeLine, 27, 0, 1, 13);

        // Expands vertically in the last row, so on a tall window it absorbs spare height below
        // the content. The lists can grow too, so they share that height with it.
        untenSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout_2->addItem(untenSpacer, 28, 0, 1, 13);

        // Stretch 1 goes to columns 1 to 5 and 7 to 12. Columns 0 and 6 keep the default of 0 and
        // stay as narrow as the radio buttons and the dividing line allow. A new column would need
        // its own stretch entry to grow with the others.
        gridLayout_2->setColumnStretch(1, 1);
        gridLayout_2->setColumnStretch(2, 1);
        gridLayout_2->setColumnStretch(3, 1);
        gridLayout_2->setColumnStretch(4, 1);
        gridLayout_2->setColumnStretch(5, 1);
        gridLayout_2->setColumnStretch(7, 1);
        gridLayout_2->setColumnStretch(8, 1);
        gridLayout_2->setColumnStretch(9, 1);
        gridLayout_2->setColumnStretch(10, 1);
        gridLayout_2->setColumnStretch(11, 1);
        gridLayout_2->setColumnStretch(12, 1);
        // Comes after the page has its layout, as QScrollArea expects, and transfers ownership of
        // the page to the scroll area.
        scrollArea->setWidget(scrollAreaWidgetContents);

        gridLayout->addWidget(scrollArea, 0, 0, 1, 1);

        // Sits outside the scroll area, so cancel and start remain visible however far the page is
        // scrolled.
        knopfLeiste = new QWidget(WelcomeDialog);
        knopfLeiste->setObjectName(QString::fromUtf8("knopfLeiste"));
        knopfLayout = new QGridLayout(knopfLeiste);
        knopfLayout->setObjectName(QString::fromUtf8("knopfLayout"));
        // Unchecked after setupUi. A stored setting has to be applied to it afterwards.
        diesZeigenCheckBox = new QCheckBox(knopfLeiste);
        diesZeigenCheckBox->setObjectName(QString::fromUtf8("diesZeigenCheckBox"));

        knopfLayout->addWidget(diesZeigenCheckBox, 0, 0, 1, 1);

        diesZeigenLabel = new QLabel(knopfLeiste);
        diesZeigenLabel->setObjectName(QString::fromUtf8("diesZeigenLabel"));
        diesZeigenLabel->setTextFormat(Qt::RichText);
        diesZeigenLabel->setWordWrap(true);

        // Covers columns 1 to 8; the two buttons follow with two columns each, at 9 and 11.
        knopfLayout->addWidget(diesZeigenLabel, 0, 1, 1, 8);

        abbrechenButton = new QPushButton(knopfLeiste);
        abbrechenButton->setObjectName(QString::fromUtf8("abbrechenButton"));
        abbrechenButton->setAutoDefault(false);

        knopfLayout->addWidget(abbrechenButton, 0, 9, 1, 2);

        losGehtsButton = new QPushButton(knopfLeiste);
        losGehtsButton->setObjectName(QString::fromUtf8("losGehtsButton"));
        // The start button is not made the default button either, so pressing Enter does not start
        // the program by accident.
        losGehtsButton->setAutoDefault(false);

        knopfLayout->addWidget(losGehtsButton, 0, 11, 1, 2);

        // Uses the same pattern as the page grid, with columns 0 and 6 left out. The label thus
        // holds 7 of the 11 stretch units and each button 2, so most of the spare width goes to
        // the text.
        knopfLayout->setColumnStretch(1, 1);
        knopfLayout->setColumnStretch(2, 1);
        knopfLayout->setColumnStretch(3, 1);
        knopfLayout->setColumnStretch(4, 1);
        knopfLayout->setColumnStretch(5, 1);
        knopfLayout->setColumnStretch(7, 1);
        knopfLayout->setColumnStretch(8, 1);
        knopfLayout->setColumnStretch(9, 1);
        knopfLayout->setColumnStretch(10, 1);
        knopfLayout->setColumnStretch(11, 1);
        knopfLayout->setColumnStretch(12, 1);

        // Second row of the outer grid, directly below the scroll area.
        gridLayout->addWidget(knopfLeiste, 1, 0, 1, 1);


        // Sets the style sheets as well as the texts, so up to here the dialog has neither its
        // colours nor its captions.
        retranslateUi(WelcomeDialog);

        // Matches slots named on_<objectName>_<signal> against the children created above. Slots
        // named in another way, such as losGehtsPressed, are not picked up and need an explicit
        // connect call.
        QMetaObject::connectSlotsByName(WelcomeDialog);
    } // setupUi

    // Safe to repeat in the sense that it creates no widgets, but it resets captions and style
    // sheets to the values below. Changes made to them at run time have to be applied again
    // afterwards.
    void retranslateUi(QDialog *WelcomeDialog)
    {
        WelcomeDialog->setWindowTitle(QCoreApplication::translate("WelcomeDialog", "Willkommen bei Tafelkompass", nullptr));
        // The style sheet passes through translate like a caption, so a translation entry could
        // replace it. The QDialog selector also matches subclasses and reaches dialogs created as
        // children of this one, which then take over the same colours.
        WelcomeDialog->setStyleSheet(QCoreApplication::translate("WelcomeDialog", "QDialog {background-color: rgb(253,231,146); color: rgb(90,31,0); }", nullptr));
        // Repeats the background colour of the dialog and removes the border, so the page blends
        // in with its surroundings. Both style sheets have to change when the colour changes.
        scrollArea->setStyleSheet(QCoreApplication::translate("WelcomeDialog", "QScrollArea {background-color: rgb(253, 231, 146); border: 0px solid rgb(253, 231, 146);}", nullptr));
        titelLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:18pt;\">Willkommen zu tafelkompass!</span></p></body></html>", nullptr));
        // The radio buttons are deliberately given no text, since the label beside each one
        // carries it. For a screen reader an accessible name would have to be set separately.
        verwendenRadioButton->setText(QString());
        verwendenLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Das Programm normal </span><span style=\" font-size:10pt; font-weight:600;\">verwenden</span></p></body></html>", nullptr));
        schnupperRadioButton->setText(QString());
        schnupperLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Wenn Sie das Programm kennenlernen wollen, k\303\266nnen Sie</span><br/><span style=\" font-size:10pt;\">zun\303\244chst mit Beispieldaten &quot;</span><span style=\" font-size:10pt; font-weight:600;\">hineinschnuppern</span><span style=\" font-size:10pt;\">&quot;.</span></p></body></html>", nullptr));
        websiteRadioButton->setText(QString());
        // The link target is a relative file name. The label is not told to open external links,
        // so by default a click emits linkActivated and a handler has to resolve the name.
        websiteLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Die </span><span style=\" font-size:10pt; font-weight:600;\">Webseite</span><span style=\" font-size:10pt;\"> des Programms besuchen: </span><a href=\"Tafelkompass-Anleitung.pdf\"><span style=\" font-size:10pt;\">Tafelkompass-Anleitung.pdf</span></a></p></body></html>", nullptr));
        einrichtenRadioButton->setText(QString());
        einrichtenLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Oder das Programm jetzt</span><span style=\" font-size:10pt; font-weight:600;\"> f\303\274r die Benutzung einrichten.</span></p></body></html>", nullptr));
        verbindenRadioButton->setText(QString());
        verbindenLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Mit bestehenden Tafelkompass-Daten </span><span style=\" font-size:10pt; font-weight:600;\">verbinden</span><span style=\" font-size:10pt;\"> (z.B. in einem Cloud-Ordner)</span></p></body></html>", nullptr));
        backupRadioButton->setText(QString());
        backupLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Im Notfall: Lokales </span><span style=\" font-size:10pt; font-weight:600;\">Backup</span><span style=\" font-size:10pt;\"> verwenden</span></p></body></html>", nullptr));
        // States that at least one course and one room are needed, but the form does not check it;
        // such a check belongs to the code behind the start button. The red colour is part of the
        // HTML, so it is the same in every state unless the text is replaced.
        kursRaumLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt; font-weight:600; color:#ff0000;\">Importieren Sie bitte ihre Daten oder f\303\274gen Sie manuell einen Kurs hinzu.</span></p><p><span style=\" font-size:10pt;\">Mindestens ein Kurs und ein Raum werden zum Arbeiten ben\303\266tigt.</span></p><p><span style=\" font-size:10pt;\">Sie k\303\266nnen nat\303\274rlich auch sp\303\244ter noch beliebig \303\244ndern, hinzuf\303\274gen und l\303\266schen. </span></p></body></html>", nullptr));
        kursNameLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt; font-weight:600;\">Kursname:</span></p></body></html>", nullptr));
        raumNameLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt; font-weight:600;\">Raumname:</span></p></body></html>", nullptr));
        // Same key and context as the room button below, so one translation entry serves both and
        // they cannot be translated differently without changing a key.
        kursZufuegenButton->setText(QCoreApplication::translate("WelcomeDialog", "Hinzuf\303\274gen", nullptr));
        raumZufuegenButton->setText(QCoreApplication::translate("WelcomeDialog", "Hinzuf\303\274gen", nullptr));
        kursEntfernenButton->setText(QCoreApplication::translate("WelcomeDialog", "Entfernen", nullptr));
        raumEntfernenButton->setText(QCoreApplication::translate("WelcomeDialog", "Entfernen", nullptr));
        importeLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt; font-weight:600;\">Datenimport:</span></p></body></html>", nullptr));
        datenImportButton->setText(QCoreApplication::translate("WelcomeDialog", "SuS-Datenimport...", nullptr));
        datenImportLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Sie k\303\266nnen Daten (z.B. aus SchILD oder Excel) importieren.</span></p><p><span style=\" font-size:10pt;\">Informationen dazu: siehe Tafelkompass-Anleitung.pdf</span></p></body></html>", nullptr));
        fotoImportButton->setText(QCoreApplication::translate("WelcomeDialog", "Foto-Ordnerimport...", nullptr));
        fotoImportLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Fotos werden automatisch den bereits angelegten SuS </span></p><p><span style=\" font-size:10pt;\">zugeordnet, wenn der Dateiname ihren Namen enth\303\244lt.</span></p></body></html>", nullptr));
        // The caption is in diesZeigenLabel, a plain QLabel without a buddy, so a click on the
        // text does not toggle the box by itself.
        diesZeigenCheckBox->setText(QString());
        diesZeigenLabel->setText(QCoreApplication::translate("WelcomeDialog", "<html><head/><body><p><span style=\" font-size:10pt;\">Diesen Bildschirm bei jedem Start anzeigen</span></p></body></html>", nullptr));
        abbrechenButton->setText(QCoreApplication::translate("WelcomeDialog", "Abbrechen", nullptr));
        losGehtsButton->setText(QCoreApplication::translate("WelcomeDialog", "Los geht's!", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Gives the form a name of its own scope, so that the WelcomeDialog class with the slots can
    // exist beside Ui::WelcomeDialog.
    class WelcomeDialog: public Ui_WelcomeDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_WELCOMEDIALOG_H
