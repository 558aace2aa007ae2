/********************************************************************************
** Form generated from reading UI file 'HexKeyDialog.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_HEXKEYDIALOG_H
#define UI_HEXKEYDIALOG_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include "widgets/SelectSingleCharLineEdit.h"

// Lays out a small dialog that asks for a key in one line edit and offers a confirm and a cancel
// button. setupUi stacks an upper panel with prompt and input above a lower panel with the
// buttons, then has retranslateUi set the texts and connects slots by name. Checking the input is
// left to the user of the form: setupUi sets neither a length limit nor a validator on the field.
QT_BEGIN_NAMESPACE

class Ui_HexKeyDialog
{
public:
    QVBoxLayout *verticalLayout;
    QWidget *upperWidget;
    QGridLayout *gridLayout;
    // The spacers are layout items, not widgets. The layout they are added to owns them, and they
    // cannot be found by object name.
    QSpacerItem *verticalSpacer;
    QLabel *textLabel;
    // A project-specific line edit from the included widgets header. Replacing it with another
    // type means changing this declaration, the include and the creation in setupUi together.
    SelectSingleCharLineEdit *hexLineEdit;
    QSpacerItem *verticalSpacer_2;
    QWidget *lowerWidget;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *probierenPushButton;
    QPushButton *abbrechenPushButton;

    void setupUi(QDialog *HexKeyDialog)
    {
        if (HexKeyDialog->objectName().isEmpty())
            HexKeyDialog->setObjectName(QString::fromUtf8("HexKeyDialog"));
        HexKeyDialog->resize(400, 300);
        verticalLayout = new QVBoxLayout(HexKeyDialog);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        upperWidget = new QWidget(HexKeyDialog);
        upperWidget->setObjectName(QString::fromUtf8("upperWidget"));
        // The upper panel expands in both directions while the lower one prefers its natural
        // height, so extra dialog height goes to the input area and not to the buttons.
        QSizePolicy sizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(upperWidget->sizePolicy().hasHeightForWidth());
        upperWidget->setSizePolicy(sizePolicy);
        gridLayout = new QGridLayout(upperWidget);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // Together with verticalSpacer_2 this keeps prompt and input in the vertical middle: both
        // spacers expand, so they share the spare height. Removing one would push the field to
        // that edge.
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer, 0, 0, 1, 1);

        textLabel = new QLabel(upperWidget);
        textLabel->setObjectName(QString::fromUtf8("textLabel"));

        gridLayout->addWidget(textLabel, 1, 0, 1, 1);

        hexLineEdit = new SelectSingleCharLineEdit(upperWidget);
        hexLineEdit->setObjectName(QString::fromUtf8("hexLineEdit"));

        // Grid row 2 is left empty between prompt and input. It takes no height, and a widget such
        // as an error text could go there without renumbering.
        gridLayout->addWidget(hexLineEdit, 3, 0, 1, 1);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer_2, 4, 0, 1, 1);


        verticalLayout->addWidget(upperWidget);

        lowerWidget = new QWidget(HexKeyDialog);
        lowerWidget->setObjectName(QString::fromUtf8("lowerWidget"));
        QSizePolicy sizePolicy1(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
        sizePolicy1.setHorizontalStretch(0);
        sizePolicy1.setVerticalStretch(0);
        sizePolicy1.setHeightForWidth(lowerWidget->sizePolicy().hasHeightForWidth());
        lowerWidget->setSizePolicy(sizePolicy1);
        horizontalLayout = new QHBoxLayout(lowerWidget);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        // Expands to the left of the buttons and so pushes them to the right edge.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        // Neither button has autoDefault switched off, so Qt's dialog rule applies: unless changed
        // later, the first such button in tab order, this one, reacts to the Enter key.
        probierenPushButton = new QPushButton(lowerWidget);
        probierenPushButton->setObjectName(QString::fromUtf8("probierenPushButton"));

        horizontalLayout->addWidget(probierenPushButton);

        abbrechenPushButton = new QPushButton(lowerWidget);
        abbrechenPushButton->setObjectName(QString::fromUtf8("abbrechenPushButton"));

        horizontalLayout->addWidget(abbrechenPushButton);


        verticalLayout->addWidget(lowerWidget);


        // The prompt and button texts are empty up to this point, so it has to run before the
        // dialog is shown.
        retranslateUi(HexKeyDialog);

        QMetaObject::connectSlotsByName(HexKeyDialog);
    } // setupUi

    void retranslateUi(QDialog *HexKeyDialog)
    {
        HexKeyDialog->setWindowTitle(QCoreApplication::translate("HexKeyDialog", "Dialog", nullptr));
        // \303\274 is the UTF-8 byte pair for the letter ü in octal. An octal escape ends after
        // three digits, so the letters that follow are not swallowed. The length of 16 is
        // mentioned in the prompt but not enforced here.
        textLabel->setText(QCoreApplication::translate("HexKeyDialog", "Geben Sie den 16-stelligen Verschl\303\274sselungs-Key ein:", nullptr));
        // The caption reads "Bestätigen" (confirm) although the member is called
        // probierenPushButton, so search for the member name when looking for its handler.
        probierenPushButton->setText(QCoreApplication::translate("HexKeyDialog", "Best\303\244tigen", nullptr));
        abbrechenPushButton->setText(QCoreApplication::translate("HexKeyDialog", "Abbrechen", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Allows a dialog class that is also named HexKeyDialog to refer to its form as
    // Ui::HexKeyDialog.
    class HexKeyDialog: public Ui_HexKeyDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_HEXKEYDIALOG_H
