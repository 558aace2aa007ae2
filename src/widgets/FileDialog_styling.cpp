/*
 * Derives the dialog's sizes, fonts and style sheets from the standard control height and the
 * colours of the model, or from built-in colours without one. Each resize runs styleThis in full,
 * while changeCurrentPath runs it with viewOnly after a listing, which stops once the detail
 * view's header fits. Both ways refresh m_widgetHeight, which buildPlacesList reads for its rows.
 * Because styling is repeated so often, sheets are set when their text differs and button pictures
 * are loaded until they are found.
 */
#include "widgets/FileDialog.h"

#include "model/MyModel.h"
#include "widgets/HeaderComboBoxDelegate.h"

#include "ui_FileDialog.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPixmap>
#include <QResizeEvent>
#include <QStyledItemDelegate>

namespace {

// Dialog width in millimetres above which the lists show icons; at exactly 85 they show none.
constexpr double IconsFromWidthMm = 85.0;

// The colour texts of the scheme; the built-in defaults without a store.
struct Colours
{
    // In the sheets below c1 is the background, c2 the text and borders, c3 the background of the
    // line edits, c4 the alternate rows and c5 the help button.
    QString c1 = QStringLiteral("rgb(253,231,146)");
    QString c2 = QStringLiteral("rgb(90,31,0)");
    QString c3 = QStringLiteral("rgb(255,245,190)");
    QString c4 = QStringLiteral("rgb(222,202,128)");
    QString c5 = QStringLiteral("rgb(209,87,13)");

    explicit Colours(const MyModel* model)
    {
        // Without a model the defaults stand; with one, all five texts are replaced together.
        if (!model)
            return;
        c1 = model->colorString1;
        c2 = model->colorString2;
        c3 = model->colorString3;
        c4 = model->colorString4;
        c5 = model->colorString5;
    }
};

// Setting a style sheet re-polishes the widget even when the text is the same, and every resize
// restyles the dialog.
void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QString buttonSheet(const QString& dark, const QString& light, const QString& h)
{
    // Both rules share this box, so a button keeps its size when it is disabled. Equal minimum and
    // maximum heights pin it to h.
    const QString box = QStringLiteral(" border: 1px solid ") + dark +
                        QStringLiteral(";border-radius: 3px;padding: 0px; min-height: ") + h +
                        QStringLiteral("px;max-height: ") + h + QStringLiteral("px;min-width: ") + h +
                        QStringLiteral("px;margin: 0px;");
    // A disabled button swaps the two colours: dark text on a light ground.
    return QStringLiteral("QPushButton {") + box + QStringLiteral("background-color: ") + dark +
           QStringLiteral("; color: ") + light + QStringLiteral(";}QPushButton:!enabled {") + box +
           QStringLiteral("color: ") + dark + QStringLiteral("; background-color: ") + light +
           QStringLiteral(";}");
}

} // namespace

void FileDialog::resizeEvent(QResizeEvent* event)
{
    // The event's size is the new one, and styleThis needs its width to decide about icons.
    styleThis(event->size(), false);
    m_ui->leftListWidget->viewport()->update();
    m_ui->rightListWidget->viewport()->update();
    m_ui->rightTreeWidget->viewport()->update();
    QDialog::resizeEvent(event);
}

void FileDialog::styleThis(QSize size, bool viewOnly)
{
    Ui::FileDialog* ui = m_ui;
    const double widthMm = MyModel::pxToMm(size.width(), m_sizeReference);
    const int h = MyModel::getWidgetHeight(m_sizeReference);
    m_widgetHeight = h;

    if (!viewOnly) {
        m_bigFont = MyModel::getStandardFont(m_sizeReference);
        // Both sizes are cut to whole pixels: h = 48 gives 26 for the big font and 19 for the
        // small one. The lower bound of 1 is there because setPixelSize needs a positive value.
        m_bigFont.setPixelSize(qMax(1, int(h * 2.8 / 5)));
        m_smallFont = m_bigFont;
        m_smallFont.setPixelSize(qMax(1, (2 * h) / 5));
        ui->choosePushButton->setText(m_acceptMode == 0 ? QStringLiteral("Öffnen")
                                                        : QStringLiteral("Speichern"));
    }

    QHeaderView* header = ui->rightTreeWidget->header();
    // Equal minimum and maximum fix the header at one control height.
    header->setMinimumHeight(h);
    header->setMaximumHeight(h);
    // updateGeometries is a protected slot, so it is called by name through the meta-object. It
    // fits the viewport beneath the resized header at once.
    QMetaObject::invokeMethod(ui->rightTreeWidget, "updateGeometries", Qt::DirectConnection);
    if (viewOnly)
        return;

    const Colours c(m_model);
    const QString hText = QString::number(h);
    // Without a model this is empty and adds nothing to the list sheets it is appended to.
    const QString scrollSheet =
        m_model ? m_model->getScrollAreaStyleSheet(m_sizeReference, (2 * h) / 3) : QString();

    // This sheet also reaches the child views; the sheets set on the lists themselves further down
    // take precedence over it.
    setSheet(this, QStringLiteral("QDialog {background-color: ") + c.c1 + QStringLiteral("; color: ") + c.c2 +
                       QStringLiteral(";border: 1px solid ") + c.c2 +
                       QStringLiteral(";  }QAbstractItemView {background-color: ") + c.c1 +
                       QStringLiteral(";color: ") + c.c2 + QStringLiteral(";}"));

    // The title is shown by the window frame, so the dialog's own title row is filled but kept
    // hidden.
    ui->titleLabel->setText(m_title);
    setWindowTitle(m_title);
    ui->titleLabel->hide();
    ui->xPushButton->hide();
    ui->topLine->hide();

    const QString buttons = buttonSheet(c.c2, c.c1, hText);
    const int iconSide = (2 * h) / 3;
    for (QPushButton* button :
         {ui->backPushButton, ui->cancelPushButton, ui->choosePushButton, ui->createDirPushButton,
          ui->iconsPushButton, ui->forwardPushButton, ui->helpPushButton, ui->listPushButton,
          ui->upwardPushButton, ui->xPushButton, ui->mkDirCancelPushButton, ui->mkDirCreatePushButton}) {
        // Push buttons in a QDialog are auto-default from the start, so Enter could press one of
        // them.
        button->setAutoDefault(false);
        setSheet(button, buttons);
        button->setFont(m_bigFont);
        button->setIconSize(QSize(iconSide, iconSide));
    }
    // Has to follow the loop, which gives this button the common colours.
    setSheet(ui->helpPushButton, buttonSheet(c.c5, c.c1, hText));

    // These buttons carry words, so they get the small font and a fixed double width, 96 by 48 for
    // h = 48. This too must follow the loop, which sets the big font.
    for (QPushButton* button :
         {ui->choosePushButton, ui->cancelPushButton, ui->mkDirCancelPushButton, ui->mkDirCreatePushButton}) {
        button->setFont(m_smallFont);
        button->setMinimumSize(2 * h, h);
        button->setMaximumSize(2 * h, h);
    }

    // A button whose picture is missing keeps its text.
    const QString iconsPath = m_model ? m_model->getIconsPath() : QString();
    const std::pair<QPushButton*, const char*> pictures[] = {{ui->upwardPushButton, "filedialogup.png"},
                                                             {ui->backPushButton, "filedialogleft.png"},
                                                             {ui->forwardPushButton, "filedialogright.png"},
                                                             {ui->iconsPushButton, "filedialogiconview.png"},
                                                             {ui->listPushButton, "filedialogtreeview.png"}};
    for (const auto& picture : pictures) {
        // A button that has its icon is skipped, so later resizes do not read the file again. A
        // missing picture is tried again on each full pass.
        if (!m_model || !picture.first->icon().isNull())
            continue;
        const QPixmap pixmap(iconsPath + QLatin1String(picture.second));
        if (pixmap.isNull())
            continue;
        picture.first->setIcon(QIcon(pixmap));
        picture.first->setText(QString());
    }

    setSheet(ui->splitter, QStringLiteral("QSplitter::handle {background-color: ") + c.c2 +
                               QStringLiteral("; color: ") + c.c1 +
                               QStringLiteral(";}QSplitter::handle:pressed {color: ") + c.c2 +
                               QStringLiteral("; background-color: ") + c.c1 + QStringLiteral(";}"));
    // The handle grows with the controls so that a finger can grip it: 16 pixels for h = 48.
    ui->splitter->setHandleWidth(h / 3);

    // QComboBox::setItemDelegate deletes the delegate it replaces; each delegate has its combo box
    // as parent, so the last one goes with the box.
    ui->typeComboBox->setItemDelegate(new QStyledItemDelegate(ui->typeComboBox));
    ui->lookInComboBox->setItemDelegate(new HeaderComboBoxDelegate(m_model, ui->lookInComboBox));
    const QString comboSheet = m_model ? m_model->getComboBoxStyleSheet(m_sizeReference, h) : QString();
    for (QComboBox* combo : {ui->lookInComboBox, ui->typeComboBox}) {
        setSheet(combo, comboSheet);
        combo->setFont(m_smallFont);
    }

    // Continues a rule that is already open and closes it. The bottom border must come after the
    // general one, which would otherwise reset it to 0.
    const QString lineEditBox = QStringLiteral(";border: 0px solid black;border-bottom: 2px solid ") + c.c2 +
                                QStringLiteral(";min-height: ") + hText + QStringLiteral("px;}");
    const QString lineEdits = QStringLiteral("QLineEdit {background-color: ") + c.c3 +
                              QStringLiteral(";color: ") + c.c2 + lineEditBox +
                              QStringLiteral("QLineEdit:disabled {background-color: ") + c.c3 +
                              QStringLiteral(";color: gray") + lineEditBox;
    for (QLineEdit* edit : {ui->choiceLineEdit, ui->mkDirLineEdit}) {
        setSheet(edit, lineEdits);
        edit->setFont(m_smallFont);
    }

    // Kept as a list because the labels are visited twice, here for the font and at the end for
    // the colours.
    const QList<QLabel*> labels{ui->titleLabel, ui->lookInLabel, ui->choiceLabel, ui->typeLabel,
                                ui->mkDirLabel};
    for (QLabel* label : labels)
        label->setFont(m_bigFont);

    const QList<QAbstractItemView*> lists{ui->leftListWidget, ui->rightListWidget, ui->rightTreeWidget};
    for (QAbstractItemView* list : lists)
        list->setFont(m_smallFont);

    // This fragment closes the brace its user opened, while selectedItem below brings both braces
    // and follows a bare selector. Mixing them up would break the whole sheet.
    const QString selected = QStringLiteral("selection-color: ") + c.c1 +
                             QStringLiteral("; selection-background-color: ") + c.c2 +
                             QStringLiteral(";border: 1px solid ") + c.c2 +
                             QStringLiteral(";alternate-background-color: ") + c.c4 + QStringLiteral("; }");
    const QString selectedItem = QStringLiteral("{color: ") + c.c1 + QStringLiteral("; background-color: ") +
                                 c.c2 + QStringLiteral(";selection-color: ") + c.c1 +
                                 QStringLiteral("; selection-background-color: ") + c.c2 +
                                 QStringLiteral(";border: 0px solid black;}");
    // Equal minimum and maximum heights make each row one control height tall, enough for a
    // finger.
    const QString listSheet = QStringLiteral("QListWidget {") + selected +
                              QStringLiteral("QListWidget::item {background-color: ") + c.c1 +
                              QStringLiteral("; color: ") + c.c2 + QStringLiteral("; min-height:") + hText +
                              QStringLiteral("px;  max-height:") + hText +
                              QStringLiteral("px; border: 0px solid black;}QListWidget::item:selected ") +
                              selectedItem + scrollSheet;
    setSheet(ui->leftListWidget, listSheet);
    setSheet(ui->rightListWidget, listSheet);

    // One cell of the icon view: 144 by 72 pixels for h = 48.
    ui->rightListWidget->setGridSize(QSize(3 * h, int(h * 1.5)));

    QTreeWidgetItem* headerItem = ui->rightTreeWidget->headerItem();
    for (int column = 0; column < headerItem->columnCount(); ++column)
        headerItem->setFont(column, m_smallFont);

    // The header is a child of the tree, so its rules travel in the tree's sheet.
    setSheet(ui->rightTreeWidget,
             QStringLiteral("QTreeWidget {") + selected +
                 QStringLiteral("QHeaderView::section {background-color: ") + c.c2 +
                 QStringLiteral(";color: ") + c.c1 + QStringLiteral(";padding-left: 4px;border: 1px solid ") +
                 c.c1 + QStringLiteral(";}QTreeWidget::item { min-height:") + hText +
                 QStringLiteral("px;  max-height:") + hText +
                 QStringLiteral("px;  }QHeaderView {background-color: ") + c.c2 + QStringLiteral(";color: ") +
                 c.c1 + QStringLiteral(";}QTreeWidget::item:selected ") + selectedItem + scrollSheet);

    // On a narrow dialog the zero size leaves the room to the names. This replaces the icon size
    // that buildPlacesList gave the places list.
    const QSize listIcons = widthMm > IconsFromWidthMm ? QSize(h, h) : QSize(0, 0);
    for (QAbstractItemView* list : lists)
        list->setIconSize(listIcons);

    // Comes after the fonts and icon sizes, since both decide how wide the contents of the first
    // column are.
    ui->rightTreeWidget->resizeColumnToContents(0);

    for (QLabel* label : labels)
        setSheet(label, QStringLiteral("color: ") + c.c2 + QStringLiteral("; background-color: ") + c.c1);
}
