#include "settings/SettingsTabWidget.h"

#include "model/MyModel.h"

#include "ui_SettingsTabWidget.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {

using Declaration = std::pair<const char*, QString>;

// "selector{property: value;...}", the form every sheet of the dialog is written in.
QString rule(const QString& selector, std::initializer_list<Declaration> declarations)
{
    QString text = selector + QLatin1Char('{');
    for (const Declaration& declaration : declarations)
        text += QLatin1String(declaration.first) + QStringLiteral(": ") + declaration.second + QLatin1Char(';');
    return text + QLatin1Char('}');
}

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

} // namespace

void SettingsTabWidget::styleThis(bool connectionsRemoved)
{
    // The previews were sized by the loader; the general label height must not undo that.
    const int personHeight = ui->personButtonLabel->minimumHeight();
    const int kursHeight = ui->kursButtonLabel->minimumHeight();
    if (!connectionsRemoved)
        disconnectAll();

    const int h = MyModel::getWidgetHeight(scene);
    widgetHeight = h;
    const QFont font = MyModel::getStandardFont(scene);
    setFont(font);
    const QFontMetrics metrics(font);

    const QString& hell = model->colorString1;
    const QString& dunkel = model->colorString2;
    const QString& sehrHell = model->colorString3;
    const QString& alternate = model->colorString4;
    const QString& rot = model->colorString5;
    const QString icons = model->getIconsPath();
    const QString url = QStringLiteral("url(") + icons;
    const QString bar = px((2 * h) / 3);
    const QString scrollAreaSheet = model->getScrollAreaStyleSheet(scene, (2 * h) / 3);
    const QString solid1 = QStringLiteral("1px solid ") + dunkel;
    const QString solid2 = QStringLiteral("2px solid ") + dunkel;

    // Sheet of the dialog: tabs, labels, check boxes, radio buttons, push buttons, scroll areas.
    const auto indicator = [&](const QString& kind, const QString& picture) {
        return rule(kind, {{"color", dunkel},
                           {"background", hell},
                           {"margin", QStringLiteral("0px")},
                           {"margin-left", QStringLiteral("5px")},
                           {"border-width", QStringLiteral("0px")},
                           {"padding", QStringLiteral("0px")}}) +
               rule(kind + QStringLiteral("::indicator"), {{"width", bar}, {"height", bar}}) +
               rule(kind + QStringLiteral("::indicator:checked"),
                    {{"image", url + picture + QStringLiteral("_c.png)")}}) +
               rule(kind + QStringLiteral("::indicator:unchecked"),
                    {{"image", url + picture + QStringLiteral("_u.png)")}});
    };
    setStyleSheet(
        rule(QStringLiteral("QTabWidget"), {{"background-color", hell}, {"color", dunkel}}) +
        rule(QStringLiteral("QTabWidget::pane"),
             {{"background-color", hell}, {"color", dunkel}, {"border-top", solid2}}) +
        rule(QStringLiteral("QTabWidget::tab-bar"), {{"left", QStringLiteral("5px")}, {"min-height", px(h)}}) +
        rule(QStringLiteral("QTabBar::tab"),
             {{"background-color", hell},
              {"color", dunkel},
              {"border", solid2},
              {"border-bottom-color", hell},
              {"border-top-left-radius", QStringLiteral("4px")},
              {"border-top-right-radius", QStringLiteral("4px")},
              {"min-width", px(metrics.horizontalAdvance(QStringLiteral("Sonstiges")))},
              {"min-height", px(h)},
              {"padding", QStringLiteral("2px")}}) +
        rule(QStringLiteral("QTabBar::tab:selected, QTabBar::tab:hover"),
             {{"color", hell}, {"background-color", dunkel}}) +
        rule(QStringLiteral("QTabBar::tab:selected"), {{"border-color", dunkel}}) +
        rule(QStringLiteral("QTabBar::tab:!selected"), {{"margin-top", QStringLiteral("2px")}}) +
        rule(QStringLiteral("QTabBar::tab:selected"),
             {{"margin-left", QStringLiteral("-4px")}, {"margin-right", QStringLiteral("-4px")}}) +
        rule(QStringLiteral("QTabBar::tab:first:selected"), {{"margin-left", QStringLiteral("0")}}) +
        rule(QStringLiteral("QTabBar::tab:last:selected"), {{"margin-right", QStringLiteral("0")}}) +
        rule(QStringLiteral("QTabBar::tab:only-one"), {{"margin", QStringLiteral("0")}}) +
        rule(QStringLiteral("QLabel"), {{"min-height", px(int(0.6 * h))},
                                        {"background-color", hell},
                                        {"color", dunkel},
                                        {"border", QStringLiteral("0px solid ") + hell}}) +
        rule(QStringLiteral("#personButtonLabel"), {{"min-height", px(personHeight)}}) +
        rule(QStringLiteral("#kursButtonLabel"), {{"min-height", px(kursHeight)}}) +
        indicator(QStringLiteral("QCheckBox"), QStringLiteral("checkbox")) +
        indicator(QStringLiteral("QRadioButton"), QStringLiteral("radiobutton")) +
        rule(QStringLiteral("QPushButton"), {{"border", solid1},
                                             {"border-radius", QStringLiteral("3px")},
                                             {"padding", QStringLiteral("0px")},
                                             {"min-height", px(h)},
                                             {"max-height", px(h)},
                                             {"min-width", px(h)},
                                             {"margin", QStringLiteral("0px")},
                                             {"background-color", dunkel},
                                             {"color", hell}}) +
        scrollAreaSheet);

    // Combo boxes.
    const QString comboSheet =
        rule(QStringLiteral("QWidget QScrollBar"), {{"background", dunkel}, {"color", hell}, {"width", bar}}) +
        rule(QStringLiteral("QComboBox QAbstractItemView::item"),
             {{"min-height", px(h)},
              {"border", QStringLiteral("0px solid ") + dunkel},
              {"color", dunkel},
              {"background-color", hell},
              {"selection-background-color", hell}}) +
        rule(QStringLiteral("QComboBox QAbstractItemView::item:selected"),
             {{"min-height", px(h)},
              {"border", QStringLiteral("0px solid ") + dunkel},
              {"background-color", dunkel},
              {"color", hell},
              {"selection-background-color", hell}}) +
        rule(QStringLiteral("QComboBox"), {{"margin", QStringLiteral("0px")},
                                           {"border", solid1},
                                           {"border-radius", QStringLiteral("3px")},
                                           {"padding-top", QStringLiteral("0px")},
                                           {"padding-bottom", QStringLiteral("0px")},
                                           {"color", dunkel},
                                           {"background-color", hell},
                                           {"min-height", px(h)},
                                           {"max-height", px(h)},
                                           {"min-width", px(4 * h)}}) +
        rule(QStringLiteral("QComboBox::drop-down"), {{"background-color", hell}, {"width", px(h)}}) +
        rule(QStringLiteral("QComboBox::down-arrow"), {{"border-left", px(h / 2) + QStringLiteral(" solid none")},
                                                       {"border-right", px(h / 2) + QStringLiteral(" solid none")},
                                                       {"border-top", px(h / 2) + QStringLiteral(" solid ") + dunkel},
                                                       {"width", QStringLiteral("0px")},
                                                       {"height", QStringLiteral("0px")}}) +
        QStringLiteral("background-color: ") + hell +
        QStringLiteral("; padding-top: 0px; padding-bottom: 0px; background-color: ") + hell +
        QStringLiteral("; ") + scrollAreaSheet;
    const QList<QComboBox*> combos{ui->backupsComboBox, ui->loeschenAppComboBox, ui->loeschenKursComboBox,
                                   ui->tabelleEreignisseComboBox, ui->prozTemplateComboBox};
    // The toolkit deletes the delegate a combo box had; the combo box owns the new one.
    for (QComboBox* combo : combos)
        combo->setItemDelegate(new QStyledItemDelegate(combo));
    for (QComboBox* combo : combos)
        combo->setStyleSheet(comboSheet);
    const QString lineSheet = QStringLiteral("padding-top: 0px; padding-bottom: 0px; margin:0px; color: ") + dunkel +
                              QStringLiteral("; background-color: ") + hell + QStringLiteral("; ");
    for (MyComboBox* combo : {ui->loeschenAppComboBox, ui->loeschenKursComboBox, ui->tabelleEreignisseComboBox,
                              ui->prozTemplateComboBox})
        if (QLineEdit* line = combo->getLineEdit())
            line->setStyleSheet(lineSheet);
    // A template name is typed in; the templates, not the combo box, decide what becomes an entry.
    if (QLineEdit* line = ui->prozTemplateComboBox->getLineEdit())
        line->setReadOnly(false);
    ui->prozTemplateComboBox->setInsertPolicy(QComboBox::NoInsert);

    // Date fields.
    for (MyDateEdit* date : {ui->loeschenVonDateEdit, ui->loeschenBisDateEdit}) {
        const QSize calendar = MyModel::getDialogSize(scene);
        date->setCalendarSize(calendar.width(), calendar.height());
        date->setCalendarPopup(true);
        date->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        date->setStyleSheet(model->getDateEditStyleSheet(scene, h));
        if (QLineEdit* line = date->getLineEdit())
            line->setStyleSheet(model->getPlainStyleSheet(scene, h));
    }

    ui->groesseSlider->setStyleSheet(
        rule(QStringLiteral("QSlider::groove:horizontal"), {{"border", solid1},
                                                            {"border-radius", QStringLiteral("3px")},
                                                            {"height", px(h / 3)},
                                                            {"background", alternate},
                                                            {"margin", px(h / 10) + QStringLiteral(" 0")}}) +
        rule(QStringLiteral("QSlider::handle:horizontal"), {{"background", dunkel},
                                                            {"border", solid1},
                                                            {"width", px(h)},
                                                            {"height", px(h)},
                                                            {"margin", QStringLiteral("-") + px(h / 10) +
                                                                           QStringLiteral(" 0")},
                                                            {"border-radius", QStringLiteral("3px")}}));

    // The controls are filled: from now on a change reaches its slot.
    connectAll();

    // Spin boxes.
    const QString arrowSide = px(h / 2) + QStringLiteral(" solid none");
    const QString spinSheet =
        rule(QStringLiteral("QSpinBox"), {{"min-height", px(h)},
                                          {"min-width", px(3 * h)},
                                          {"margin", QStringLiteral("0px")},
                                          {"padding", QStringLiteral("0px")},
                                          {"border", QStringLiteral("0px")},
                                          {"background-color", sehrHell},
                                          {"color", dunkel}}) +
        rule(QStringLiteral("QSpinBox::up-button"),
             {{"subcontrol-position", QStringLiteral("right")}, {"height", px(h)}, {"width", px(h)}}) +
        rule(QStringLiteral("QSpinBox::down-button"),
             {{"subcontrol-position", QStringLiteral("left")}, {"height", px(h)}, {"width", px(h)}}) +
        rule(QStringLiteral("QSpinBox::up-button"), {{"width", px(h)}, {"height", px(h)}, {"background-color", hell}}) +
        rule(QStringLiteral("QSpinBox::up-arrow"), {{"border-left", arrowSide},
                                                    {"border-right", arrowSide},
                                                    {"border-top", QStringLiteral("0px solid none")},
                                                    {"border-bottom", px(h / 2) + QStringLiteral(" solid ") + dunkel},
                                                    {"width", QStringLiteral("0px")},
                                                    {"height", QStringLiteral("0px")}}) +
        rule(QStringLiteral("QSpinBox::down-button"),
             {{"width", px(h)}, {"height", px(h)}, {"background-color", hell}}) +
        rule(QStringLiteral("QSpinBox::down-arrow"), {{"border-left", arrowSide},
                                                      {"border-right", arrowSide},
                                                      {"border-bottom", QStringLiteral("0px solid none")},
                                                      {"border-top", px(h / 2) + QStringLiteral(" solid ") + dunkel},
                                                      {"width", QStringLiteral("0px")},
                                                      {"height", QStringLiteral("0px")}}) +
        QStringLiteral("margin: 0px; padding: 0px; border: 0px; min-height: ") + px(h) +
        QStringLiteral("; background: green; color: red;");
    const QString spinLine =
        QStringLiteral("background-color: ") + hell + QStringLiteral(";color: ") + dunkel + QStringLiteral(";");
    for (MySpinBox* spin : {ui->zwischenSpeichernSpinBox, ui->speicherHistoryBackupsSpinBox,
                            ui->stundenToleranzVorherSpinBox, ui->stundenToleranzNachherSpinBox})
        spin->setStyleSheet(spinSheet);
    for (MySpinBox* spin : {ui->zwischenSpeichernSpinBox, ui->speicherHistoryBackupsSpinBox,
                            ui->stundenToleranzVorherSpinBox, ui->stundenToleranzNachherSpinBox})
        spin->getLineEdit()->setStyleSheet(spinLine);
    ui->pultMinSpinBox->setStyleSheet(spinSheet);
    ui->pultMinSpinBox->getLineEdit()->setStyleSheet(spinLine);
    const QString doubleSpinSheet = QString(spinSheet).replace(QStringLiteral("QSpinBox"), QStringLiteral("QDoubleSpinBox"));
    for (MyDoubleSpinBox* spin :
         {ui->groesseDoubleSpinBox, ui->pultRatioDoubleSpinBox, ui->pultIconFaktorDoubleSpinBox}) {
        spin->setStyleSheet(doubleSpinSheet);
        spin->getLineEdit()->setStyleSheet(spinLine);
    }

    // The data folder labels.
    ui->speicherOrtLabel->setStyleSheet(QStringLiteral("QLabel{min-height: ") + px(h) +
                                        QStringLiteral(";background-color: ") + sehrHell +
                                        QStringLiteral(";color: ") + dunkel + QStringLiteral(";border: ") + solid1 +
                                        QStringLiteral(";border-radius: 3px}"));
    ui->speicherOrtTempLabel->setStyleSheet(ui->speicherOrtLabel->styleSheet());
    const int pathButton =
        QFontMetrics(ui->speicherOrtPushButton->font()).horizontalAdvance(QStringLiteral("XPfad ändernX"));
    ui->speicherOrtPushButton->setMinimumWidth(pathButton);
    ui->speicherOrtPushButton->setMaximumWidth(pathButton);
    ui->speicherOrtPushButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    // Key and PIN fields.
    const QString fieldSheet = rule(QStringLiteral("QLineEdit"), {{"color", dunkel},
                                                                 {"background", sehrHell},
                                                                 {"border", solid1},
                                                                 {"border-radius", QStringLiteral("3px")},
                                                                 {"margin", QStringLiteral("0px")},
                                                                 {"padding", QStringLiteral("0px")},
                                                                 {"min-height", px(h)},
                                                                 {"max-height", px(h)}});
    ui->keyLineEdit->setStyleSheet(fieldSheet);
    // The key is shown masked at first: its dots are wider than digits, and a field too narrow for
    // them scrolls the first places out of sight, so that a tap on the first dot edits another place.
    const QFontMetrics keyMetrics(ui->keyLineEdit->font());
    const QChar dot(ui->keyLineEdit->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                        ui->keyLineEdit));
    const int keyWidth = qMax(keyMetrics.horizontalAdvance(QStringLiteral("000000000000000000")),
                              keyMetrics.horizontalAdvance(QString(18, dot)));
    ui->keyLineEdit->setMinimumWidth(keyWidth);
    ui->keyLineEdit->setMaximumWidth(keyWidth);
    ui->keyLineEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    ui->sperrPinLineEdit->setStyleSheet(fieldSheet);

    // Help buttons.
    const QString helpSheet = rule(QStringLiteral("QPushButton"), {{"background-color", rot},
                                                                  {"color", QStringLiteral("white")},
                                                                  {"border", QStringLiteral("0px solid ") + rot},
                                                                  {"border-radius", px((h - 1) / 2)}});
    for (QPushButton* help : {ui->help1PushButton, ui->help2PushButton, ui->help3PushButton})
        help->setStyleSheet(helpSheet);

    // Grade scroll bars: the four lowest grades in the signal colour.
    const auto lineRule = [&](const char* which, const char* picture, const char* position) {
        return rule(QStringLiteral("QScrollBar::") + QLatin1String(which),
                    {{"image", url + QLatin1String(picture) + QLatin1Char(')')},
                     {"width", bar},
                     {"height", bar},
                     {"subcontrol-position", QLatin1String(position)},
                     {"subcontrol-origin", QStringLiteral("margin")},
                     {"background-color", dunkel}});
    };
    QString gradeSheet =
        rule(QStringLiteral("QScrollArea"), {{"background-color", hell}, {"color", dunkel}}) +
        rule(QStringLiteral("QScrollBar:vertical  "), {{"background-color", dunkel},
                                                       {"color", hell},
                                                       {"width", bar},
                                                       {"border", QStringLiteral("none")},
                                                       {"margin", bar + QStringLiteral(" 0px ") + bar +
                                                                      QStringLiteral(" 0px")}}) +
        rule(QStringLiteral("QScrollBar:horizontal"), {{"background-color", dunkel},
                                                       {"color", hell},
                                                       {"height", bar},
                                                       {"border", QStringLiteral("none")},
                                                       {"margin", QStringLiteral("0px ") + bar +
                                                                      QStringLiteral(" 0px ") + bar}}) +
        lineRule("add-Line:horizontal", "dreieckrechts.png", "right") +
        lineRule("sub-Line:horizontal", "dreiecklinks.png", "left") +
        lineRule("add-Line:vertical", "dreieckabw.png", "bottom") +
        lineRule("sub-Line:vertical", "dreieckaufw.png", "top") +
        rule(QStringLiteral("QScrollBar::handle:vertical  "), {{"min-height", px(h / 4)}, {"max-height", px(h / 4)}}) +
        rule(QStringLiteral("QScrollArea .QWidget"), {{"background-color", hell}, {"color", dunkel}});
    QFont gradeFont = font;
    gradeFont.setPixelSize(qMax(1, h / 3));
    const QList<std::pair<QScrollBar*, QLabel*>> grades{
        {ui->note1PlusScrollBar, ui->note1PlusLabel},   {ui->note1ScrollBar, ui->note1Label},
        {ui->note1MinusScrollBar, ui->note1MinusLabel}, {ui->note2PlusScrollBar, ui->note2PlusLabel},
        {ui->note2ScrollBar, ui->note2Label},           {ui->note2MinusScrollBar, ui->note2MinusLabel},
        {ui->note3PlusScrollBar, ui->note3PlusLabel},   {ui->note3ScrollBar, ui->note3Label},
        {ui->note3MinusScrollBar, ui->note3MinusLabel}, {ui->note4PlusScrollBar, ui->note4PlusLabel},
        {ui->note4ScrollBar, ui->note4Label},           {ui->note4MinusScrollBar, ui->note4MinusLabel},
        {ui->note5PlusScrollBar, ui->note5PlusLabel},   {ui->note5ScrollBar, ui->note5Label},
        {ui->note5MinusScrollBar, ui->note5MinusLabel}};
    const QSize gradeSize(int(0.6 * h), 3 * h);
    for (const auto& grade : grades) {
        if (grade.first == ui->note4MinusScrollBar)
            gradeSheet.replace(dunkel, rot, Qt::CaseSensitive);
        grade.first->setStyleSheet(gradeSheet);
        grade.first->setMinimumSize(gradeSize);
        grade.first->setMaximumSize(gradeSize);
        grade.second->setFont(gradeFont);
    }
}
