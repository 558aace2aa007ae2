/*
 * Gives the filled settings dialog its fonts, style sheets and fixed sizes, all derived from the
 * widget height of the scene. styleThis gathers colours, icon path and height in one Look and
 * passes it to the helpers for combo boxes, spin boxes, text fields and grade bars. It also
 * switches the dialog's slots on, after the main sheet and the combo boxes are done. It needs the
 * preview labels already sized by the loader and can run again, since existing connections are
 * removed first.
 */
#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"
#include "settings/DialogStyle.h"

#include "ui_SettingsTabWidget.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyledItemDelegate>

void SettingsTabWidget::styleThis(bool connectionsRemoved)
{
    // The previews were sized by the loader; the general label height must not undo that.
    const int personHeight = ui->personButtonLabel->minimumHeight();
    // Both heights are read before the new sheet is set. updateSizePreview made them one and a
    // half times the standard size, so a button size of 60 arrives here as 90 and is passed on to
    // tabsSheet.
    const int kursHeight = ui->kursButtonLabel->minimumHeight();
    // A caller that has already disconnected the slots passes true; either way connectAll below is
    // meant to start from a disconnected dialog.
    if (!connectionsRemoved)
        disconnectAll();

    const int h = MyModel::getWidgetHeight(scene);
    widgetHeight = h;
    const QFont font = MyModel::getStandardFont(scene);
    setFont(font);
    // The values are matched by position, so their order must follow the declaration of Look. The
    // scroll bar measure is an integer division: a height of 50 gives 33.
    const DialogStyle::Look look{model->colorString1,
                                 model->colorString2,
                                 model->colorString3,
                                 model->colorString4,
                                 model->colorString5,
                                 model->getIconsPath(),
                                 model->getScrollAreaStyleSheet(scene, (2 * h) / 3),
                                 h};

    // The tab title is measured in the font set just above, so the width follows the scene's font
    // size.
    setStyleSheet(DialogStyle::tabsSheet(
        look, QFontMetrics(font).horizontalAdvance(QStringLiteral("Sonstiges")), personHeight, kursHeight));
    styleCombosAndDates(look);
    ui->groesseSlider->setStyleSheet(DialogStyle::sliderSheet(look));

    // The controls are filled: from now on a change reaches its slot. This is the one place where
    // the dialog's slots are first connected.
    connectAll();

    styleSpinBoxes(look);
    styleFolderAndKeyFields(look);
    for (QPushButton* help : {ui->help1PushButton, ui->help2PushButton, ui->help3PushButton})
        help->setStyleSheet(DialogStyle::helpButtonSheet(look));
    styleGradeBars(look, font);
}

void SettingsTabWidget::styleCombosAndDates(const DialogStyle::Look& look)
{
    // Held as plain QComboBox pointers, because delegate and sheet apply to all five.
    const QList<QComboBox*> combos{ui->backupsComboBox, ui->loeschenAppComboBox, ui->loeschenKursComboBox,
                                   ui->tabelleEreignisseComboBox, ui->prozTemplateComboBox};
    // The toolkit deletes the delegate a combo box had; the combo box owns the new one.
    for (QComboBox* combo : combos)
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    const QString comboSheet = DialogStyle::comboSheet(look);
    for (QComboBox* combo : combos)
        combo->setStyleSheet(comboSheet);
    // Only these four are asked for a line edit. A combo box that is not editable has none, hence
    // the check.
    for (MyComboBox* combo : {ui->loeschenAppComboBox, ui->loeschenKursComboBox, ui->tabelleEreignisseComboBox,
                              ui->prozTemplateComboBox})
        if (QLineEdit* line = combo->getLineEdit())
            line->setStyleSheet(DialogStyle::comboLineSheet(look));
    // A template name is typed in; the templates, not the combo box, decide what becomes an entry.
    if (QLineEdit* line = ui->prozTemplateComboBox->getLineEdit())
        line->setReadOnly(false);
    ui->prozTemplateComboBox->setInsertPolicy(QComboBox::NoInsert);

    for (MyDateEdit* date : {ui->loeschenVonDateEdit, ui->loeschenBisDateEdit}) {
        // The calendar takes its size from the scene's dialog size, not from the widget height
        // that governs the other controls here.
        const QSize calendar = MyModel::getDialogSize(scene);
        date->setCalendarSize(calendar.width(), calendar.height());
        date->setCalendarPopup(true);
        date->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        date->setStyleSheet(model->getDateEditStyleSheet(scene, look.h));
        if (QLineEdit* line = date->getLineEdit())
            line->setStyleSheet(model->getPlainStyleSheet(scene, look.h));
    }
}

void SettingsTabWidget::styleSpinBoxes(const DialogStyle::Look& look)
{
    // The flag separates the two kinds of spin box: false for whole numbers, true for decimals.
    // Each sheet is built once and shared by its group.
    const QString spinSheet = DialogStyle::spinSheet(look, false);
    const QString spinLine = DialogStyle::spinLineSheet(look);
    for (MySpinBox* spin : {ui->zwischenSpeichernSpinBox, ui->speicherHistoryBackupsSpinBox,
                            ui->stundenToleranzVorherSpinBox, ui->stundenToleranzNachherSpinBox})
        spin->setStyleSheet(spinSheet);
    for (MySpinBox* spin : {ui->zwischenSpeichernSpinBox, ui->speicherHistoryBackupsSpinBox,
                            ui->stundenToleranzVorherSpinBox, ui->stundenToleranzNachherSpinBox})
        spin->getLineEdit()->setStyleSheet(spinLine);
    ui->pultMinSpinBox->setStyleSheet(spinSheet);
    ui->pultMinSpinBox->getLineEdit()->setStyleSheet(spinLine);
    const QString doubleSpinSheet = DialogStyle::spinSheet(look, true);
    for (MyDoubleSpinBox* spin :
         {ui->groesseDoubleSpinBox, ui->pultRatioDoubleSpinBox, ui->pultIconFaktorDoubleSpinBox}) {
        spin->setStyleSheet(doubleSpinSheet);
        spin->getLineEdit()->setStyleSheet(spinLine);
    }
}

void SettingsTabWidget::styleFolderAndKeyFields(const DialogStyle::Look& look)
{
    ui->speicherOrtLabel->setStyleSheet(DialogStyle::folderLabelSheet(look));
    // Copied from the first label, so the two folder labels cannot drift apart in style.
    ui->speicherOrtTempLabel->setStyleSheet(ui->speicherOrtLabel->styleSheet());
    // The X at either end stands in for the margins: with an X 9 pixels wide, the button gets 18
    // more than the words need. Equal minimum and maximum then fix the width.
    const int pathButton =
        QFontMetrics(ui->speicherOrtPushButton->font()).horizontalAdvance(QStringLiteral("XPfad ändernX"));
    ui->speicherOrtPushButton->setMinimumWidth(pathButton);
    ui->speicherOrtPushButton->setMaximumWidth(pathButton);
    ui->speicherOrtPushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    const QString fieldSheet = DialogStyle::fieldSheet(look);
    ui->keyLineEdit->setStyleSheet(fieldSheet);
    // The key is shown masked at first: its dots are wider than digits, and a field too narrow for
    // them scrolls the first places out of sight, so that a tap on the first dot edits another place.
    const QFontMetrics keyMetrics(ui->keyLineEdit->font());
    const QChar dot(ui->keyLineEdit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                        ui->keyLineEdit));
    // Room for 18 characters in whichever form is wider, since the field can show digits or dots:
    // digits of 8 pixels need 144, dots of 10 need 180, so 180 is taken.
    const int keyWidth = qMax(keyMetrics.horizontalAdvance(QStringLiteral("000000000000000000")),
                              keyMetrics.horizontalAdvance(QString(18, dot)));
    ui->keyLineEdit->setMinimumWidth(keyWidth);
    ui->keyLineEdit->setMaximumWidth(keyWidth);
    ui->keyLineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    ui->sperrPinLineEdit->setStyleSheet(fieldSheet);
}

void SettingsTabWidget::styleGradeBars(const DialogStyle::Look& look, const QFont& font)
{
    QFont gradeFont = font;
    // A copy of the dialog font is changed, so the dialog keeps its own size. A pixel size must be
    // above 0: a height of 48 gives 16, a height of 2 would give 0 and is raised to 1.
    gradeFont.setPixelSize(qMax(1, look.h / 3));
    // The order carries meaning: it runs from the best grade to the worst, and the loop below
    // switches colour once on the way. A pair put in the wrong place would get the wrong colour.
    const QList<std::pair<QScrollBar*, QLabel*>> grades{
        {ui->note1PlusScrollBar, ui->note1PlusLabel},   {ui->note1ScrollBar, ui->note1Label},
        {ui->note1MinusScrollBar, ui->note1MinusLabel}, {ui->note2PlusScrollBar, ui->note2PlusLabel},
        {ui->note2ScrollBar, ui->note2Label},           {ui->note2MinusScrollBar, ui->note2MinusLabel},
        {ui->note3PlusScrollBar, ui->note3PlusLabel},   {ui->note3ScrollBar, ui->note3Label},
        {ui->note3MinusScrollBar, ui->note3MinusLabel}, {ui->note4PlusScrollBar, ui->note4PlusLabel},
        {ui->note4ScrollBar, ui->note4Label},           {ui->note4MinusScrollBar, ui->note4MinusLabel},
        {ui->note5PlusScrollBar, ui->note5PlusLabel},   {ui->note5ScrollBar, ui->note5Label},
        {ui->note5MinusScrollBar, ui->note5MinusLabel}};
    const QString gradeSheet = DialogStyle::gradeBarSheet(look, false);
    // From 4- on, the signal colour.
    const QString lowGradeSheet = DialogStyle::gradeBarSheet(look, true);
    // A height of 50 gives bars 30 wide and 150 high.
    const QSize gradeSize(int(0.6 * look.h), 3 * look.h);
    bool lowGrade = false;
    for (const auto& grade : grades) {
        // Once true, the flag stays true: the first eleven bars get the normal sheet, and 4-, 5+,
        // 5 and 5- the other one.
        lowGrade = lowGrade || grade.first == ui->note4MinusScrollBar;
        grade.first->setStyleSheet(lowGrade ? lowGradeSheet : gradeSheet);
        // Equal minimum and maximum keep the layout from stretching a bar, so the fifteen stay the
        // same size.
        grade.first->setMinimumSize(gradeSize);
        grade.first->setMaximumSize(gradeSize);
        grade.second->setFont(gradeFont);
    }
}
