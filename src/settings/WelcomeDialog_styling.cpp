/*
 * Derives sizes, fonts and colours from the main window and the model and writes them into the
 * style sheets, fonts and height limits of the form's widgets. One row height and one font, read
 * at the start of styleThis(), feed the later steps, so they have to come first.
 * applyLabelFontSizes() then edits the rich texts themselves: it searches for the size the
 * previous pass left there and remembers the new one for the next pass. As a pass can be repeated
 * at any time, it must not undo what the teacher has picked in the meantime.
 */
#include "settings/WelcomeDialog.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "settings/DialogStyle.h"

#include "ui_WelcomeDialog.h"

#include <QScrollBar>

// Colours from the scheme and sizes from the main window as it is now; run on every resize, so
// that the dialog follows the window. It also keeps the state the look depends on: the verwenden
// row, the two lists and the check box.
void WelcomeDialog::styleThis()
{
    const int h = MyModel::getWidgetHeight(m_owner);
    m_widgetHeight = h;
    const QFont standard = MyModel::getStandardFont(m_owner);
    const int p = standard.pixelSize();
    // A standard font of 30 pixels gives 18 for the buttons and lists and leaves 30 for the title.
    // The font has to be set in pixels, since Qt reports a pixelSize() of -1 for one set in
    // points.
    const int s = qRound(p * 0.6);
    m_buttonFontSize = QString::number(s);
    m_listFontSize = QString::number(s);
    m_titleFontSize = QString::number(p);
    m_buttonFont = standard;
    m_buttonFont.setPixelSize(s);
    m_listFont = standard;
    m_listFont.setPixelSize(s);
    // Edge of the check box indicator and width of the list scroll bars: two thirds of the row
    // height in whole pixels, so h = 40 gives 80 / 3 = 26.
    const int q = (2 * h) / 3;

    // Going on with the present data takes at least one course and one room, so the row goes when
    // either list is empty. Otherwise it is preselected, but only until a choice was made; without
    // that test each resize would jump back to it.
    if (m_kursListe.isEmpty() || m_raumListe.isEmpty()) {
        m_ui->verwendenLabel->hide();
        m_ui->verwendenRadioButton->hide();
    } else if (!m_choiceMade) {
        m_ui->verwendenRadioButton->setChecked(true);
    }
    refillLists();
    m_ui->kursListWidget->setFont(m_listFont);
    m_ui->raumListWidget->setFont(m_listFont);
    // The box is set from the preference on every pass, so a changed tick has to be stored there
    // before the next resize or it is lost.
    m_ui->diesZeigenCheckBox->setChecked(m_prefs->getWelcomedialog());

    const QString& hell = m_model->colorString1;
    const QString& dunkel = m_model->colorString2;
    const QString& sehrHell = m_model->colorString3;
    const QString& alternate = m_model->colorString4;

    // Labels take colorString1 as background and colorString2 as text; the buttons and list items
    // below swap the two, which sets them off from the page.
    const QString labelStyle =
        DialogStyle::rule(QStringLiteral("QLabel"), {{"background-color", hell}, {"color", dunkel}});
    for (QLabel* label : std::initializer_list<QLabel*>{
             m_ui->titelLabel, m_ui->verwendenLabel, m_ui->schnupperLabel, m_ui->websiteLabel,
             m_ui->einrichtenLabel, m_ui->verbindenLabel, m_ui->kursRaumLabel, m_ui->kursNameLabel,
             m_ui->raumNameLabel, m_ui->importeLabel, m_ui->datenImportLabel, m_ui->fotoImportLabel,
             m_ui->diesZeigenLabel})
        DialogStyle::apply(label, labelStyle);

    const QString buttonStyle =
        DialogStyle::rule(QStringLiteral("QPushButton"), {{"background-color", dunkel},
                                                          {"color", hell},
                                                          {"border", QStringLiteral("3px solid ") + dunkel},
                                                          {"border-radius", QStringLiteral("3px")}});
    for (QPushButton* button : {m_ui->kursZufuegenButton, m_ui->kursEntfernenButton, m_ui->raumZufuegenButton,
                                m_ui->raumEntfernenButton, m_ui->datenImportButton, m_ui->fotoImportButton,
                                m_ui->abbrechenButton, m_ui->losGehtsButton}) {
        DialogStyle::apply(button, buttonStyle);
        // The size comes through setFont() because the button sheet names no font; a font in the
        // sheet would take precedence over this one.
        button->setFont(m_buttonFont);
    }

    const QString lineEditStyle =
        DialogStyle::declarations({{"background-color", sehrHell},
                                   {"border", QStringLiteral("0px solid black")},
                                   {"border-bottom", QStringLiteral("2px solid ") + dunkel}});
    for (QLineEdit* edit : {m_ui->kursLineEdit, m_ui->raumLineEdit}) {
        DialogStyle::apply(edit, lineEditStyle);
        edit->setFont(m_listFont);
    }

    // Three rules in one sheet: the list, its items and its scroll bars. The QScrollBar rule works
    // from here because a Qt style sheet also reaches the child widgets, and the bars are children
    // of the list.
    const QString listStyle =
        DialogStyle::rule(QStringLiteral("QListWidget"),
                          {{"background-color", sehrHell},
                           {"border", QStringLiteral("0px solid black")},
                           {"border-bottom", QStringLiteral("2px solid ") + dunkel},
                           {"alternate-background-color", alternate}}) +
        DialogStyle::rule(
            QStringLiteral("QListWidget::item"),
            {{"padding", QStringLiteral("5px")}, {"color", hell}, {"background-color", dunkel}}) +
        DialogStyle::rule(QStringLiteral("QScrollBar"),
                          {{"background", dunkel}, {"color", hell}, {"width", DialogStyle::px(q)}});
    DialogStyle::apply(m_ui->kursListWidget, listStyle);
    DialogStyle::apply(m_ui->raumListWidget, listStyle);

    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->titelLabel, m_ui->schnupperLabel, m_ui->datenImportLabel})
        widget->setMinimumHeight(2 * h);
    // The list type is spelled out because labels, buttons, line edits and a check box have no
    // common type that the compiler could deduce from the braces.
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_ui->einrichtenLabel, m_ui->verwendenLabel, m_ui->verbindenLabel, m_ui->kursNameLabel,
             m_ui->kursZufuegenButton, m_ui->kursEntfernenButton, m_ui->kursLineEdit, m_ui->raumNameLabel,
             m_ui->raumZufuegenButton, m_ui->raumEntfernenButton, m_ui->raumLineEdit, m_ui->importeLabel,
             m_ui->datenImportButton, m_ui->fotoImportButton, m_ui->fotoImportLabel, m_ui->diesZeigenCheckBox,
             m_ui->diesZeigenLabel, m_ui->abbrechenButton, m_ui->losGehtsButton})
        widget->setMinimumHeight(h);
    // The lists stop growing at three rows' height, 120 pixels for h = 40, and scroll beyond that.
    m_ui->kursListWidget->setMaximumHeight(3 * h);
    m_ui->raumListWidget->setMaximumHeight(3 * h);
    const QString radioStyle = m_model->getRadioButtonStyleSheet(m_owner, h);
    for (QRadioButton* radio : {m_ui->schnupperRadioButton, m_ui->einrichtenRadioButton,
                                m_ui->verwendenRadioButton, m_ui->verbindenRadioButton})
        DialogStyle::apply(radio, radioStyle);

    // The file names are appended directly, so the icons path has to end with a separator.
    const QString icons = m_model->getIconsPath();
    DialogStyle::apply(
        m_ui->diesZeigenCheckBox,
        DialogStyle::rule(QStringLiteral("QCheckBox"), {{"color", dunkel},
                                                        {"background", hell},
                                                        {"margin", QStringLiteral("0px")},
                                                        {"margin-left", QStringLiteral("5px")},
                                                        {"border-width", QStringLiteral("0px")},
                                                        {"padding", QStringLiteral("0px")}}) +
            DialogStyle::rule(QStringLiteral("QCheckBox::indicator"),
                              {{"width", DialogStyle::px(q)}, {"height", DialogStyle::px(q)}}) +
            DialogStyle::rule(
                QStringLiteral("QCheckBox::indicator:checked"),
                {{"image", QStringLiteral("url(") + icons + QStringLiteral("checkbox_c.png)")}}) +
            DialogStyle::rule(
                QStringLiteral("QCheckBox::indicator:unchecked"),
                {{"image", QStringLiteral("url(") + icons + QStringLiteral("checkbox_u.png)")}}));

    // Needs m_listFontSize and m_titleFontSize of this pass, so it cannot move above their
    // assignment.
    applyLabelFontSizes();

    // The bars get their own sheet because they are not children of the contents widget, so the
    // one set on that widget below does not reach them.
    const QString barStyle = m_model->getScrollAreaStyleSheet(m_owner, 0);
    DialogStyle::apply(m_ui->scrollArea->horizontalScrollBar(), barStyle);
    DialogStyle::apply(m_ui->scrollArea->verticalScrollBar(), barStyle);
    DialogStyle::apply(m_ui->scrollAreaWidgetContents,
                       DialogStyle::declarations({{"background-color", hell}, {"color", dunkel}}));
}

// The form writes its sizes into the rich texts; they become the sizes worked out from the main
// window, the pixel numbers taken as points.
void WelcomeDialog::applyLabelFontSizes()
{
    // The text to search for is the one the last pass wrote, or the form's 10pt on the first pass.
    // With sizes 18 and then 20, the first pass turns 10pt into 18pt and the second 18pt into
    // 20pt. It must be built before m_appliedLabelFontSize is overwritten, or the search would
    // look for the new size and find nothing.
    const QString old = m_appliedLabelFontSize.isEmpty()
                            ? QStringLiteral("font-size:10pt;")
                            : QStringLiteral("font-size:") + m_appliedLabelFontSize + QStringLiteral("pt;");
    m_appliedLabelFontSize = m_listFontSize;
    const QString now = QStringLiteral("font-size:") + m_listFontSize + QStringLiteral("pt;");
    const auto rewrite = [](QLabel* label, const QString& from, const QString& to) {
        // Replaces each occurrence in the text; a label without the searched size keeps its text
        // as it is.
        label->setText(label->text().replace(from, to));
    };
    for (QLabel* label :
         std::initializer_list<QLabel*>{m_ui->datenImportLabel, m_ui->diesZeigenLabel, m_ui->einrichtenLabel,
                                        m_ui->fotoImportLabel, m_ui->importeLabel, m_ui->kursNameLabel,
                                        m_ui->kursRaumLabel, m_ui->raumNameLabel, m_ui->schnupperLabel})
        rewrite(label, old, now);
    rewrite(m_ui->titelLabel, QStringLiteral("font-size:18pt;"),
            QStringLiteral("font-size:") + m_titleFontSize + QStringLiteral("pt;"));
    rewrite(m_ui->verwendenLabel, old, now);
    rewrite(m_ui->verbindenLabel, old, now);
}
