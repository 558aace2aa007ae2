/********************************************************************************
** Form generated from reading UI file 'FileDialog.ui'
**
** Created by: Qt User Interface Compiler version 5.15.8
**
** WARNING! All changes made in this file will be lost when recompiling UI file!
********************************************************************************/

#ifndef UI_FILEDIALOG_H
#define UI_FILEDIALOG_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Builds the widget tree of a file selection dialog and fills in its texts. setupUi stacks title
// bar, separator, navigation row, list panel, choice grid and folder creation row in one vertical
// layout, then calls retranslateUi and finally connects slots by object name. The member pointers
// are the way in for the code that owns the form, and they have no usable value before setupUi has
// run. Qt's parent-child ownership deletes the widgets together with the dialog, so the form class
// frees nothing.
QT_BEGIN_NAMESPACE

class Ui_FileDialog
{
public:
    // Non-owning pointers: deleting the form object leaves the widgets alive, and deleting the
    // dialog leaves these pointers dangling.
    QVBoxLayout *topVLayout;
    QHBoxLayout *titleHLayout;
    QLabel *titleLabel;
    QPushButton *helpPushButton;
    QPushButton *xPushButton;
    QFrame *topLine;
    QHBoxLayout *buttonsHLayout;
    QLabel *lookInLabel;
    QComboBox *lookInComboBox;
    QPushButton *backPushButton;
    QPushButton *forwardPushButton;
    QPushButton *upwardPushButton;
    QPushButton *createDirPushButton;
    QPushButton *iconsPushButton;
    QPushButton *listPushButton;
    QWidget *treesPanelWidget;
    QHBoxLayout *treesHLayout;
    QSplitter *splitter;
    // The left list, the right list and the right tree are siblings in the splitter at indexes 0,
    // 1 and 2. setupUi hides none of them, so showing just one of the two right-hand views takes
    // an explicit hide().
    QListWidget *leftListWidget;
    QListWidget *rightListWidget;
    QTreeWidget *rightTreeWidget;
    QHBoxLayout *bottomLayout;
    QGridLayout *bottomGridLayout;
    QLabel *choiceLabel;
    QLineEdit *choiceLineEdit;
    QPushButton *choosePushButton;
    QLabel *typeLabel;
    QComboBox *typeComboBox;
    QPushButton *cancelPushButton;
    // A layout has no hide() of its own. To make the folder creation row disappear, its label,
    // line edit and two buttons have to be hidden one by one.
    QGridLayout *mkDirGridLayout;
    QLabel *mkDirLabel;
    QLineEdit *mkDirLineEdit;
    QPushButton *mkDirCancelPushButton;
    QPushButton *mkDirCreatePushButton;

    // Meant to run once per dialog: on a second run the dialog would already have a layout, Qt
    // would refuse the new top layout with a warning, and the members would point to a second set
    // of widgets. The creation order also sets the default tab order, because setTabOrder is not
    // called.
    void setupUi(QDialog *FileDialog)
    {
        // A name set by the caller is kept. Style sheet selectors and findChild can depend on it,
        // so it is replaced only when empty.
        if (FileDialog->objectName().isEmpty())
            FileDialog->setObjectName(QString::fromUtf8("FileDialog"));
        // Just the starting size; the user and the layout can still change it.
        FileDialog->resize(616, 449);
        // Passing the dialog as parent installs this as its top-level layout. The nested layouts
        // below are made without a parent and receive one when addLayout is called.
        topVLayout = new QVBoxLayout(FileDialog);
        topVLayout->setObjectName(QString::fromUtf8("topVLayout"));
        titleHLayout = new QHBoxLayout();
        titleHLayout->setObjectName(QString::fromUtf8("titleHLayout"));
        titleLabel = new QLabel(FileDialog);
        titleLabel->setObjectName(QString::fromUtf8("titleLabel"));
        // setSizePolicy replaces the whole policy, so the height-for-width flag that the label
        // already has is read back and copied in first. Without that step the label would lose it.
        QSizePolicy sizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(titleLabel->sizePolicy().hasHeightForWidth());
        titleLabel->setSizePolicy(sizePolicy);
        // A declaration without a selector applies to the label itself. The same two colours are
        // repeated at the other coloured labels, so a new colour scheme has to be entered at each
        // of them.
        titleLabel->setStyleSheet(QString::fromUtf8("color: rgb(90,31,0); background-color: rgb(253,231,146);"));
        // Plain text makes markup characters in a title, for example in a folder name, appear
        // literally instead of being interpreted.
        titleLabel->setTextFormat(Qt::PlainText);

        titleHLayout->addWidget(titleLabel);

        helpPushButton = new QPushButton(FileDialog);
        helpPushButton->setObjectName(QString::fromUtf8("helpPushButton"));
        // Reused below for the close, choose and cancel buttons. setSizePolicy copies the object,
        // so later changes to it do not reach widgets that were set up earlier.
        QSizePolicy sizePolicy1(QSizePolicy::Minimum, QSizePolicy::Minimum);
        sizePolicy1.setHorizontalStretch(0);
        sizePolicy1.setVerticalStretch(0);
        sizePolicy1.setHeightForWidth(helpPushButton->sizePolicy().hasHeightForWidth());
        helpPushButton->setSizePolicy(sizePolicy1);
        // Caps the width at 30 pixels. 16777215 is Qt's QWIDGETSIZE_MAX, so the height stays
        // unlimited.
        helpPushButton->setMaximumSize(QSize(30, 16777215));

        titleHLayout->addWidget(helpPushButton);

        xPushButton = new QPushButton(FileDialog);
        xPushButton->setObjectName(QString::fromUtf8("xPushButton"));
        // The flag is refreshed before each reuse of the shared policy; otherwise this button
        // would take over the value read from helpPushButton.
        sizePolicy1.setHeightForWidth(xPushButton->sizePolicy().hasHeightForWidth());
        xPushButton->setSizePolicy(sizePolicy1);
        xPushButton->setMaximumSize(QSize(30, 16777215));

        titleHLayout->addWidget(xPushButton);


        topVLayout->addLayout(titleHLayout);

        topLine = new QFrame(FileDialog);
        topLine->setObjectName(QString::fromUtf8("topLine"));
        topLine->setAutoFillBackground(false);
        // The rule is coloured through its background, in the same brown as the label text.
        topLine->setStyleSheet(QString::fromUtf8("background-color: rgb(90,31,0)"));
        topLine->setFrameShadow(QFrame::Sunken);
        topLine->setLineWidth(1);
        topLine->setMidLineWidth(0);
        topLine->setFrameShape(QFrame::HLine);

        topVLayout->addWidget(topLine);

        buttonsHLayout = new QHBoxLayout();
        buttonsHLayout->setObjectName(QString::fromUtf8("buttonsHLayout"));
        lookInLabel = new QLabel(FileDialog);
        lookInLabel->setObjectName(QString::fromUtf8("lookInLabel"));
        lookInLabel->setStyleSheet(QString::fromUtf8("color: rgb(90,31,0); background-color: rgb(253,231,146);"));

        buttonsHLayout->addWidget(lookInLabel);

        lookInComboBox = new QComboBox(FileDialog);
        lookInComboBox->setObjectName(QString::fromUtf8("lookInComboBox"));
        // Takes spare width but keeps its natural height. Also reused for choiceLineEdit and
        // typeComboBox, so the input fields behave alike when the dialog is resized.
        QSizePolicy sizePolicy2(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        sizePolicy2.setHorizontalStretch(0);
        sizePolicy2.setVerticalStretch(0);
        sizePolicy2.setHeightForWidth(lookInComboBox->sizePolicy().hasHeightForWidth());
        lookInComboBox->setSizePolicy(sizePolicy2);

        buttonsHLayout->addWidget(lookInComboBox);

        // The six buttons from here to listPushButton share the 30 pixel cap, which leaves the
        // spare width of the row to the combo box.
        backPushButton = new QPushButton(FileDialog);
        backPushButton->setObjectName(QString::fromUtf8("backPushButton"));
        backPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(backPushButton);

        forwardPushButton = new QPushButton(FileDialog);
        forwardPushButton->setObjectName(QString::fromUtf8("forwardPushButton"));
        forwardPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(forwardPushButton);

        upwardPushButton = new QPushButton(FileDialog);
        upwardPushButton->setObjectName(QString::fromUtf8("upwardPushButton"));
        upwardPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(upwardPushButton);

        createDirPushButton = new QPushButton(FileDialog);
        createDirPushButton->setObjectName(QString::fromUtf8("createDirPushButton"));
        createDirPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(createDirPushButton);

        iconsPushButton = new QPushButton(FileDialog);
        iconsPushButton->setObjectName(QString::fromUtf8("iconsPushButton"));
        iconsPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(iconsPushButton);

        listPushButton = new QPushButton(FileDialog);
        listPushButton->setObjectName(QString::fromUtf8("listPushButton"));
        listPushButton->setMaximumSize(QSize(30, 16777215));

        buttonsHLayout->addWidget(listPushButton);


        topVLayout->addLayout(buttonsHLayout);

        treesPanelWidget = new QWidget(FileDialog);
        treesPanelWidget->setObjectName(QString::fromUtf8("treesPanelWidget"));
        // This panel is the one row given a vertically expanding policy, so extra dialog height
        // goes to the file lists while the rows above and below stay compact.
        QSizePolicy sizePolicy3(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
        sizePolicy3.setHorizontalStretch(0);
        sizePolicy3.setVerticalStretch(0);
        sizePolicy3.setHeightForWidth(treesPanelWidget->sizePolicy().hasHeightForWidth());
        treesPanelWidget->setSizePolicy(sizePolicy3);
        treesPanelWidget->setStyleSheet(QString::fromUtf8(""));
        treesHLayout = new QHBoxLayout(treesPanelWidget);
        // Zero spacing here and zero margins below let the splitter fill the panel to its edges.
        treesHLayout->setSpacing(0);
        treesHLayout->setObjectName(QString::fromUtf8("treesHLayout"));
        treesHLayout->setContentsMargins(0, 0, 0, 0);
        splitter = new QSplitter(treesPanelWidget);
        splitter->setObjectName(QString::fromUtf8("splitter"));
        splitter->setStyleSheet(QString::fromUtf8(""));
        splitter->setOrientation(Qt::Horizontal);
        // A one pixel handle looks like a thin dividing line between the views; the user can still
        // drag it.
        splitter->setHandleWidth(1);
        // Creating a child with the splitter as parent already inserts it. The addWidget call
        // below then moves it to the end, where it already is, so it does not appear twice.
        leftListWidget = new QListWidget(splitter);
        leftListWidget->setObjectName(QString::fromUtf8("leftListWidget"));
        leftListWidget->setAlternatingRowColors(true);
        // Shortening in the middle keeps both the start and the end of a long name visible, so a
        // file extension can still be read.
        leftListWidget->setTextElideMode(Qt::ElideMiddle);
        splitter->addWidget(leftListWidget);
        rightListWidget = new QListWidget(splitter);
        rightListWidget->setObjectName(QString::fromUtf8("rightListWidget"));
        // Striped rows are switched on for the left list but not here, which sets the two lists
        // apart visually.
        rightListWidget->setAlternatingRowColors(false);
        rightListWidget->setTextElideMode(Qt::ElideMiddle);
        splitter->addWidget(rightListWidget);
        rightTreeWidget = new QTreeWidget(splitter);
        // The item has no parent at first; setHeaderItem hands its ownership to the tree. With
        // text in column 0 alone it gives the tree a single column. retranslateUi does not touch
        // this header, so "1" stays until other code sets a heading.
        QTreeWidgetItem *__qtreewidgetitem = new QTreeWidgetItem();
        __qtreewidgetitem->setText(0, QString::fromUtf8("1"));
        rightTreeWidget->setHeaderItem(__qtreewidgetitem);
        rightTreeWidget->setObjectName(QString::fromUtf8("rightTreeWidget"));
        splitter->addWidget(rightTreeWidget);

        treesHLayout->addWidget(splitter);


        topVLayout->addWidget(treesPanelWidget);

        // Holds nothing but the grid below, so a further widget added here would appear beside the
        // whole choice block.
        bottomLayout = new QHBoxLayout();
        bottomLayout->setObjectName(QString::fromUtf8("bottomLayout"));
        bottomGridLayout = new QGridLayout();
        bottomGridLayout->setObjectName(QString::fromUtf8("bottomGridLayout"));
        // Sets the left margin to 9 pixels. The value -1 leaves the other three sides at the
        // default of the layout.
        bottomGridLayout->setContentsMargins(9, -1, -1, -1);
        choiceLabel = new QLabel(FileDialog);
        choiceLabel->setObjectName(QString::fromUtf8("choiceLabel"));
        // Shared with typeLabel and mkDirLabel. With a minimum width policy the captions are not
        // squeezed below their text when the dialog gets narrow.
        QSizePolicy sizePolicy4(QSizePolicy::Minimum, QSizePolicy::Preferred);
        sizePolicy4.setHorizontalStretch(0);
        sizePolicy4.setVerticalStretch(0);
        sizePolicy4.setHeightForWidth(choiceLabel->sizePolicy().hasHeightForWidth());
        choiceLabel->setSizePolicy(sizePolicy4);
        choiceLabel->setStyleSheet(QString::fromUtf8("color: rgb(90,31,0); background-color: rgb(253,231,146);"));
        choiceLabel->setFrameShape(QFrame::VLine);

        // The arguments are row, column, row span and column span. Row 0 holds caption, name field
        // and choose button; row 1 holds caption, type filter box and cancel button in the same
        // columns, so the fields line up.
        bottomGridLayout->addWidget(choiceLabel, 0, 0, 1, 1);

        choiceLineEdit = new QLineEdit(FileDialog);
        choiceLineEdit->setObjectName(QString::fromUtf8("choiceLineEdit"));
        sizePolicy2.setHeightForWidth(choiceLineEdit->sizePolicy().hasHeightForWidth());
        choiceLineEdit->setSizePolicy(sizePolicy2);

        bottomGridLayout->addWidget(choiceLineEdit, 0, 1, 1, 1);

        choosePushButton = new QPushButton(FileDialog);
        choosePushButton->setObjectName(QString::fromUtf8("choosePushButton"));
        sizePolicy1.setHeightForWidth(choosePushButton->sizePolicy().hasHeightForWidth());
        choosePushButton->setSizePolicy(sizePolicy1);
        // The cap of 60 pixels is the same for choose and cancel, so the two stacked buttons keep
        // a similar width. A longer translated caption would have to fit into it.
        choosePushButton->setMaximumSize(QSize(60, 16777215));

        bottomGridLayout->addWidget(choosePushButton, 0, 2, 1, 1);

        typeLabel = new QLabel(FileDialog);
        typeLabel->setObjectName(QString::fromUtf8("typeLabel"));
        sizePolicy4.setHeightForWidth(typeLabel->sizePolicy().hasHeightForWidth());
        typeLabel->setSizePolicy(sizePolicy4);
        typeLabel->setStyleSheet(QString::fromUtf8("color: rgb(90,31,0); background-color: rgb(253,231,146);"));

        bottomGridLayout->addWidget(typeLabel, 1, 0, 1, 1);

        typeComboBox = new QComboBox(FileDialog);
        typeComboBox->setObjectName(QString::fromUtf8("typeComboBox"));
        sizePolicy2.setHeightForWidth(typeComboBox->sizePolicy().hasHeightForWidth());
        typeComboBox->setSizePolicy(sizePolicy2);

        bottomGridLayout->addWidget(typeComboBox, 1, 1, 1, 1);

        cancelPushButton = new QPushButton(FileDialog);
        cancelPushButton->setObjectName(QString::fromUtf8("cancelPushButton"));
        sizePolicy1.setHeightForWidth(cancelPushButton->sizePolicy().hasHeightForWidth());
        cancelPushButton->setSizePolicy(sizePolicy1);
        cancelPushButton->setMaximumSize(QSize(60, 16777215));

        bottomGridLayout->addWidget(cancelPushButton, 1, 2, 1, 1);


        bottomLayout->addLayout(bottomGridLayout);


        topVLayout->addLayout(bottomLayout);

        // One row with four columns: caption, name field, cancel, create. It is a layout of its
        // own, so its columns need not line up with those of the choice grid.
        mkDirGridLayout = new QGridLayout();
        mkDirGridLayout->setObjectName(QString::fromUtf8("mkDirGridLayout"));
        // The left margin of 9 matches the choice grid, which aligns the captions of both blocks;
        // the top margin of 0 keeps the row close to the one above.
        mkDirGridLayout->setContentsMargins(9, 0, -1, -1);
        mkDirLabel = new QLabel(FileDialog);
        mkDirLabel->setObjectName(QString::fromUtf8("mkDirLabel"));
        sizePolicy4.setHeightForWidth(mkDirLabel->sizePolicy().hasHeightForWidth());
        mkDirLabel->setSizePolicy(sizePolicy4);

        mkDirGridLayout->addWidget(mkDirLabel, 0, 0, 1, 1);

        mkDirLineEdit = new QLineEdit(FileDialog);
        mkDirLineEdit->setObjectName(QString::fromUtf8("mkDirLineEdit"));

        mkDirGridLayout->addWidget(mkDirLineEdit, 0, 1, 1, 1);

        // Cancel is created before create, so the Tab key reaches it first, in step with the
        // left-to-right order on screen.
        mkDirCancelPushButton = new QPushButton(FileDialog);
        mkDirCancelPushButton->setObjectName(QString::fromUtf8("mkDirCancelPushButton"));

        mkDirGridLayout->addWidget(mkDirCancelPushButton, 0, 2, 1, 1);

        mkDirCreatePushButton = new QPushButton(FileDialog);
        mkDirCreatePushButton->setObjectName(QString::fromUtf8("mkDirCreatePushButton"));

        mkDirGridLayout->addWidget(mkDirCreatePushButton, 0, 3, 1, 1);


        topVLayout->addLayout(mkDirGridLayout);


        // Runs after all widgets exist, because it writes through the member pointers.
        retranslateUi(FileDialog);

        // Looks for slots of the dialog named on_<objectName>_<signal>. It has to come last, since
        // it searches the children by the object names set above; renaming a widget silently
        // breaks such a connection.
        QMetaObject::connectSlotsByName(FileDialog);
    } // setupUi

    // Can be called again after a language change, as it sets texts and creates nothing. It also
    // overwrites texts set at run time, such as titleLabel or choiceLabel, so the caller has to
    // restore those afterwards.
    void retranslateUi(QDialog *FileDialog)
    {
        // "FileDialog" is the translation context and the second string the lookup key. If no
        // translation is installed, the key itself is shown, so editing a text here also cuts it
        // off from its existing translation.
        FileDialog->setWindowTitle(QCoreApplication::translate("FileDialog", "Dialog", nullptr));
        titleLabel->setText(QCoreApplication::translate("FileDialog", "Titel", nullptr));
        helpPushButton->setText(QCoreApplication::translate("FileDialog", "?", nullptr));
        xPushButton->setText(QCoreApplication::translate("FileDialog", "x", nullptr));
        lookInLabel->setText(QCoreApplication::translate("FileDialog", "Ordner:", nullptr));
        // The narrow navigation buttons carry one or two characters as their symbol, which fits
        // the 30 pixel cap. An icon set later would appear beside this text unless the text is
        // cleared.
        backPushButton->setText(QCoreApplication::translate("FileDialog", "<", nullptr));
        forwardPushButton->setText(QCoreApplication::translate("FileDialog", ">", nullptr));
        upwardPushButton->setText(QCoreApplication::translate("FileDialog", "^", nullptr));
        createDirPushButton->setText(QCoreApplication::translate("FileDialog", "*", nullptr));
        iconsPushButton->setText(QCoreApplication::translate("FileDialog", "::", nullptr));
        listPushButton->setText(QCoreApplication::translate("FileDialog", "=", nullptr));
        choiceLabel->setText(QCoreApplication::translate("FileDialog", "Datei", nullptr));
        choosePushButton->setText(QCoreApplication::translate("FileDialog", "Choose", nullptr));
        typeLabel->setText(QCoreApplication::translate("FileDialog", "Typ", nullptr));
        cancelPushButton->setText(QCoreApplication::translate("FileDialog", "Abbruch", nullptr));
        mkDirLabel->setText(QCoreApplication::translate("FileDialog", "Ordner", nullptr));
        mkDirCancelPushButton->setText(QCoreApplication::translate("FileDialog", "Abbruch", nullptr));
        mkDirCreatePushButton->setText(QCoreApplication::translate("FileDialog", "Erzeugen", nullptr));
    } // retranslateUi

};

namespace Ui {
    // The namespace lets a dialog class be called FileDialog as well and hold its form as
    // Ui::FileDialog without a name clash.
    class FileDialog: public Ui_FileDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_FILEDIALOG_H
