/********************************************************************************
** Form generated from reading UI file 'MyMessageBox.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_MYMESSAGEBOX_H
#define UI_MYMESSAGEBOX_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Builds a message dialog with an icon column on the left, a title and two text areas on the
// right, and a button bar across the bottom. setupUi creates the widgets and retranslateUi gives
// them their initial texts. The form holds no message of its own: title, icon and both text areas
// have to be filled through the member pointers after setupUi.
QT_BEGIN_NAMESPACE

class Ui_MyMessageBox
{
public:
    QGridLayout *gridLayout;
    QWidget *iconBackWidget;
    QVBoxLayout *verticalLayout;
    QLabel *iconLabel;
    QSpacerItem *verticalSpacer;
    QLabel *titleLabel;
    QTextBrowser *textBrowser;
    QTextBrowser *informativeTextBrowser;
    QWidget *buttonBoxWidget;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *defaultOkPushButton;

    void setupUi(QDialog *MyMessageBox)
    {
        // An object name chosen by the caller survives, which matters for style sheets that select
        // by name.
        if (MyMessageBox->objectName().isEmpty())
            MyMessageBox->setObjectName(QString::fromUtf8("MyMessageBox"));
        MyMessageBox->resize(400, 300);
        gridLayout = new QGridLayout(MyMessageBox);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        iconBackWidget = new QWidget(MyMessageBox);
        iconBackWidget->setObjectName(QString::fromUtf8("iconBackWidget"));
        verticalLayout = new QVBoxLayout(iconBackWidget);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        iconLabel = new QLabel(iconBackWidget);
        iconLabel->setObjectName(QString::fromUtf8("iconLabel"));

        verticalLayout->addWidget(iconLabel);

        // Takes up the height below the icon, so the icon stays at the top of its column even when
        // the message is long.
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        verticalLayout->addItem(verticalSpacer);


        // Spans rows 0 to 2 and thus stands beside the title and both text areas; the button bar
        // follows in row 3.
        gridLayout->addWidget(iconBackWidget, 0, 0, 3, 1);

        titleLabel = new QLabel(MyMessageBox);
        titleLabel->setObjectName(QString::fromUtf8("titleLabel"));
        // A title containing markup is shown literally, while the text browsers below can render
        // rich text.
        titleLabel->setTextFormat(Qt::PlainText);

        gridLayout->addWidget(titleLabel, 0, 1, 1, 1);

        textBrowser = new QTextBrowser(MyMessageBox);
        textBrowser->setObjectName(QString::fromUtf8("textBrowser"));

        gridLayout->addWidget(textBrowser, 1, 1, 1, 1);

        // Neither method gives the two text browsers any content. An unused one still takes its
        // grid row until it is hidden.
        informativeTextBrowser = new QTextBrowser(MyMessageBox);
        informativeTextBrowser->setObjectName(QString::fromUtf8("informativeTextBrowser"));

        gridLayout->addWidget(informativeTextBrowser, 2, 1, 1, 1);

        buttonBoxWidget = new QWidget(MyMessageBox);
        buttonBoxWidget->setObjectName(QString::fromUtf8("buttonBoxWidget"));
        // Further buttons can be added to this layout. Appended ones land to the right of OK, and
        // the spacer in front keeps the whole group at the right edge.
        horizontalLayout = new QHBoxLayout(buttonBoxWidget);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        defaultOkPushButton = new QPushButton(buttonBoxWidget);
        defaultOkPushButton->setObjectName(QString::fromUtf8("defaultOkPushButton"));

        horizontalLayout->addWidget(defaultOkPushButton);


        // The column span of 2 lets the bar run below both the icon and the text column.
        gridLayout->addWidget(buttonBoxWidget, 3, 0, 1, 2);


        retranslateUi(MyMessageBox);

        QMetaObject::connectSlotsByName(MyMessageBox);
    } // setupUi

    void retranslateUi(QDialog *MyMessageBox)
    {
        MyMessageBox->setWindowTitle(QCoreApplication::translate("MyMessageBox", "Dialog", nullptr));
        iconLabel->setText(QString());
        // "TextLabel" is a placeholder. Set the real title after setupUi, and set it again after
        // each later call of retranslateUi, which would bring the placeholder back.
        titleLabel->setText(QCoreApplication::translate("MyMessageBox", "TextLabel", nullptr));
        defaultOkPushButton->setText(QCoreApplication::translate("MyMessageBox", "OK", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Keeps the form class apart from a dialog class of the same name; it adds no members of its
    // own.
    class MyMessageBox: public Ui_MyMessageBox {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_MYMESSAGEBOX_H
