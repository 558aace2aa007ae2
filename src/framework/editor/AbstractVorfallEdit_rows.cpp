/*
 * Builds the rows of an edit form: a builder method creates a widget, fills it, styles it in the
 * model's two colours, connects it to the form's slots and puts it into rowsLayout. The usual path
 * is addCaptionLabel, then the editor, then addEditorRow, which registers the editor and closes
 * the row with addSeparatorLine. Check boxes carry their own caption, and info labels register
 * themselves. Along the way rowsHeight sums the pixels used and widestRow keeps the largest width
 * asked for. The widgets of one row share its key as their object name.
 */
#include "framework/editor/AbstractVorfallEdit.h"

#include "model/MyModel.h"
#include "widgets/ControlSettings.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyDateTimeEdit.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/MyYesNoWidget.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The result is in pixels for the text set on one line, and it holds only for the font passed in.
// A builder that measures with edit->font() therefore has to call setFont first.
int textWidth(const QFont& font, const QString& text)
{
    return QFontMetrics(font).horizontalAdvance(text);
}

// With both limits at the same value the layout can neither stretch nor squeeze the widget
// vertically, so its real height can agree with the number given to countHeight. The width stays
// free.
void fixHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}
} // namespace

// Adds the widget's pixels to the running total and keeps the same number on the widget as a
// property, so its share can be read back without measuring. Count a widget once: a second call
// replaces the property but adds to rowsHeight again. With a widgetHeight of 30, a line edit row
// adds 30 for the caption, 30 for the editor and 3 for the line, 63 in all.
void AbstractVorfallEdit::countHeight(QWidget* widget, int height)
{
    widget->setProperty(RowHeightProperty, height);
    rowsHeight += height;
}

// Keeps the maximum of the widths asked for, so the order of the rows does not matter: after
// requests for 120, 200 and 150 the value is at least 200. It records a wish only and resizes
// nothing.
void AbstractVorfallEdit::askWidth(int width)
{
    widestRow = qMax(widestRow, width);
}

// Last step of the row builders for a finished editor. The height is taken as given, not measured,
// so the caller must pass the same value it fixed on the widget or set through its style sheet,
// otherwise rowsHeight drifts from what the layout shows.
void AbstractVorfallEdit::addEditorRow(QWidget* editor, const QString& key, int width, int height,
                                       bool expanding)
{
    askWidth(width);
    if (expanding)
        editor->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The caption label and the separator line get the same object name, so a search by name alone
    // can hit any of them; the widget type or the separate lists tell them apart.
    editor->setObjectName(key);
    editorWidgets.append(editor);
    // The layout places widgets in the order they are added, which is why the caption goes in
    // before this call and the separator after it.
    rowsLayout->addWidget(editor);
    countHeight(editor, height);
    rememberShown(editor);
    // A child widget created while its parent is already visible stays hidden until it is shown,
    // so rows added to an open form need this call.
    editor->show();
    addSeparatorLine(key);
}

// Two stages of reporting: lineBeingChanged runs while the value changes, lineChanged when the
// user has finished, by Return or by leaving the field. The flag picks the signal for the first
// stage, timeChanged or dateChanged; the second stage is the same for both.
void AbstractVorfallEdit::connectDateTimeEditor(QDateTimeEdit* edit, bool time)
{
    if (time)
        connect(edit, &QDateTimeEdit::timeChanged, this, &AbstractVorfallEdit::lineBeingChanged,
                Qt::UniqueConnection);
    else
        connect(edit, &QDateTimeEdit::dateChanged, this, &AbstractVorfallEdit::lineBeingChanged,
                Qt::UniqueConnection);
    // lineChanged is overloaded, so qOverload<>() is needed to name the version without arguments.
    // Qt::UniqueConnection refuses a second identical connection, which would run the slot twice;
    // it works with member functions, not with lambdas.
    connect(edit, &QDateTimeEdit::editingFinished, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
}

// Puts the step buttons at the two ends of the field, up on the right and down on the left, for
// whichever widget class the selector names. The selector is repeated before each rule, so it must
// be a single one: in a comma-separated list only the last name would get the subcontrol suffix.
QString AbstractVorfallEdit::stepButtonsStyleSheet(const QString& selector) const
{
    const QString h = QString::number(widgetHeight);
    const QString step = QString::number(stepButtonWidth);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    // Starts with "px" because each use writes halfHeightText directly in front of it. With "15"
    // the result reads "border-left: 15px solid none;border-right: 15px solid none;".
    const QString arrow =
        QStringLiteral("px solid none;border-right: ") + halfHeightText + QStringLiteral("px solid none;");
    // The arrows are drawn without images: a box of zero size has only its borders, and with the
    // left and right ones uncoloured, a coloured bottom border gives a triangle pointing up and a
    // coloured top border one pointing down.
    return selector + QStringLiteral("::up-button   { subcontrol-position: right; height: ") + h +
           QStringLiteral("px; width: ") + step + QStringLiteral("px;}") + selector +
           QStringLiteral("::down-button { subcontrol-position: left;  height: ") + h +
           QStringLiteral("px; width: ") + step + QStringLiteral("px;}") + selector +
           QStringLiteral("::up-button { width: ") + h + QStringLiteral("px; height: ") + h +
           QStringLiteral("px; background-color: ") + c1 + QStringLiteral("; }") + selector +
           QStringLiteral("::up-arrow { border-left: ") + halfHeightText + arrow +
           QStringLiteral("border-bottom: ") + halfHeightText + QStringLiteral("px solid ") + c2 +
           QStringLiteral(";width: 0px; height: 0px; }") + selector +
           QStringLiteral("::down-button { width: ") + h + QStringLiteral("px; height: ") + h +
           QStringLiteral("px; background-color: ") + c1 + QStringLiteral("; }") + selector +
           QStringLiteral("::down-arrow { border-left: ") + halfHeightText + arrow +
           QStringLiteral("border-top: ") + halfHeightText + QStringLiteral("px solid ") + c2 +
           QStringLiteral(";width: 0px; height: 0px; }");
}

// Without a layout argument the line goes into rowsLayout. Its 3 pixels are added to rowsHeight in
// either case, also when the line is put into another layout.
void AbstractVorfallEdit::addSeparatorLine(const QString& key, QBoxLayout* layout)
{
    // Created without a parent; adding it to a layout that is installed on a widget makes that
    // widget the parent and so the owner.
    auto* line = new QFrame;
    line->setFrameShape(QFrame::StyledPanel);
    line->setStyleSheet(QStringLiteral("QFrame {border: 0px; border-bottom: 1px solid ") +
                        model->colorString1 + QStringLiteral("; background: ") + model->colorString2 +
                        QStringLiteral(";}"));
    // One pixel of the three is the visible bottom border, the rest is background that sets the
    // rows apart.
    fixHeight(line, 3);
    line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    line->setObjectName(key);
    (layout ? layout : rowsLayout)->addWidget(line);
    // Lines are kept with the captions, not with the editors, so code that walks editorWidgets for
    // values does not meet them.
    labelWidgets.append(line);
    countHeight(line, 3);
    line->show();
}

// Captions use the model's colours the other way round from the editors: text in colorString1 on
// colorString2. The method adds the label to the layout at once, so it has to be called before the
// editor of the same row is added.
QLabel* AbstractVorfallEdit::addCaptionLabel(const QString& caption, const QString& key)
{
    const QString h = QString::number(widgetHeight);
    auto* label = new QLabel(caption, rowsPanel);
    // Captions may name things from the data.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        QStringLiteral("/*QLabel {font-weight: bold; min-height: ") + QString::number(halfHeight) +
        QStringLiteral("px ;max-height: ") + QString::number(halfHeight) +
        QStringLiteral("px}*//*QLabel {background-clip: margin; background-color: ") + model->colorString1 +
        QStringLiteral("}*/QLabel {color: ") + model->colorString1 + QStringLiteral(";  background: ") +
        model->colorString2 +
        QStringLiteral(";margin: 0px; border: 0px solid transparent; padding: 0px; min-height:") + h +
        QStringLiteral("px; max-height:") + h + QStringLiteral("px; /*min-width:") +
        QString::number(nominalEditorWidth) + QStringLiteral("px; */}"));
    label->setFont(rowFont);
    // The caption's width is asked for here, so an editor that asks for a fixed multiple of
    // widgetHeight still gets a row wide enough for its caption.
    askWidth(textWidth(rowFont, caption));
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    fixHeight(label, widgetHeight);
    label->setIndent(10);
    label->setObjectName(key);
    labelWidgets.append(label);
    rowsLayout->addWidget(label);
    countHeight(label, widgetHeight);
    label->show();
    return label;
}

// The text is filled in before the slots are connected, so creating the row is not reported as a
// change. The key serves the caption, the editor and the separator alike.
QLineEdit* AbstractVorfallEdit::addLineEditRow(const QString& caption, const QString& key,
                                               const QString& value)
{
    const QString h = QString::number(widgetHeight);
    addCaptionLabel(caption, key);
    auto* edit = new QLineEdit(rowsPanel);
    {
        const QSignalBlocker blocker(edit);
        // This one text is shown as a placeholder, so the field's text() is empty and the hint
        // disappears once the user types. Any other value becomes real text.
        if (value == QLatin1String("Bitte benennen"))
            edit->setPlaceholderText(value);
        else
            edit->setText(value);
    }
    ControlSettings::noPrediction(edit);
    fixHeight(edit, widgetHeight);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit {color: ") + model->colorString2 + QStringLiteral(";  background: ") +
        model->colorString1 +
        QStringLiteral("; margin: 0px; border: 0px solid transparent; padding: 0px; min-height:") + h +
        QStringLiteral("px; max-height:") + h + QStringLiteral("px; /*min-width:") +
        QString::number(nominalEditorWidth) + QStringLiteral("px;*/}"));
    edit->setFont(rowFont);
    edit->setTextMargins(leftMargin, 0, 0, 0);
    // textEdited fires for input by the user but not for setText, so values set by the program
    // later do not arrive in lineBeingChanged.
    connect(edit, &QLineEdit::textEdited, this, &AbstractVorfallEdit::lineBeingChanged, Qt::UniqueConnection);
    connect(edit, &QLineEdit::editingFinished, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    // Measures the caption and not the content: a value longer than the field scrolls inside it
    // and does not widen the form.
    addEditorRow(edit, key, textWidth(edit->font(), caption), widgetHeight);
    return edit;
}

// The caption is part of the check box, so no caption label is added and the row counts only
// widgetHeight plus the 3 pixels of the line.
QCheckBox* AbstractVorfallEdit::addCheckBoxRow(const QString& caption, const QString& key, bool on)
{
    const QString icons = model->getIconsPath();
    // Two thirds of the row height in whole pixels, rounded down: 30 gives 20, 32 gives 21.
    // Multiplying first keeps the precision; 2 / 3 on its own would be 0 in integer arithmetic.
    const QString indicator = QString::number((2 * widgetHeight) / 3);
    auto* box = new QCheckBox(caption, rowsPanel);
    {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    fixHeight(box, widgetHeight);
    box->setStyleSheet(QStringLiteral("QCheckBox {color: ") + model->colorString2 +
                       QStringLiteral(";  background: ") + model->colorString1 +
                       QStringLiteral("; margin: 0px; margin-left:5px; border-width: 0px; padding: 0px;} "
                                      "QCheckBox::indicator { width: ") +
                       indicator + QStringLiteral("px; height: ") + indicator +
                       QStringLiteral("px;}QCheckBox::indicator:checked {image: url(") + icons +
                       QStringLiteral("checkbox_c.png);}QCheckBox::indicator:unchecked {image: url(") +
                       icons + QStringLiteral("checkbox_u.png);}"));
    box->setFont(rowFont);
    // clicked comes from the user's action and not from setChecked, so setting the box from code
    // does not run lineChanged.
    connect(box, &QCheckBox::clicked, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    // The extra widgetHeight leaves room for the indicator beside the caption.
    addEditorRow(box, key, textWidth(box->font(), caption) + widgetHeight, widgetHeight);
    return box;
}

// Three control rows high, so with a widgetHeight of 30 the row counts 30 for the caption, 90 for
// the editor and 3 for the line. The text is loaded under a blocker and before the connection, so
// loading does not count as editing.
QTextEdit* AbstractVorfallEdit::addTextEditRow(const QString& caption, const QString& key,
                                               const QString& text, bool plain)
{
    addCaptionLabel(caption, key);
    auto* edit = new QTextEdit(rowsPanel);
    {
        const QSignalBlocker blocker(edit);
        // A stored text from the data is shown as it is; the row's file, when there is one, holds
        // the text itself.
        edit->setPlainText(text);
        ControlSettings::noPrediction(edit);
        model->openTextFile(edit->document(), textFileName(key), plain);
    }
    // Keeps the flag given to openTextFile under the row's key, so that the way the text was
    // opened can be looked up after this method has returned.
    m_plainText.insert(key, plain);
    fixHeight(edit, 3 * widgetHeight);
    edit->setStyleSheet(
        QStringLiteral("/*background-clip: margin; background-color: red;*/QTextEdit {color: ") +
        model->colorString2 + QStringLiteral(";  background: ") + model->colorString1 +
        QStringLiteral("; border: 0px solid ") + model->colorString1 +
        QStringLiteral("; border-bottom: 1px solid ") + model->colorString2 + QStringLiteral(";}") +
        model->getScrollAreaStyleSheet(owner, 0));
    edit->setFont(rowFont);
    edit->setContentsMargins(leftMargin, 0, 0, 0);
    // QTextEdit has no editingFinished signal, so each change of the text goes straight to
    // lineChanged, without the lineBeingChanged stage. Text set by the program raises this signal
    // too and needs a blocker if it is not to be reported.
    connect(edit, &QTextEdit::textChanged, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    addEditorRow(edit, key, textWidth(edit->font(), caption) + widgetHeight, 3 * widgetHeight);
    return edit;
}

// The flag is the negative answer: nein = true selects no, nein = false selects yes. The labels
// are taken by value because an empty list is replaced here by "ja" and "nein".
MyYesNoWidget* AbstractVorfallEdit::addYesNoRow(const QString& caption, const QString& key, bool nein,
                                                QStringList labels)
{
    const QString h = QString::number(widgetHeight);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    if (labels.isEmpty())
        labels = QStringList{QStringLiteral("ja"), QStringLiteral("nein")};
    addCaptionLabel(caption, key);
    auto* widget = new MyYesNoWidget(rowsPanel, labels);
    widget->setStyleSheet(
        QStringLiteral("MyYesNoWidget {color: ") + c2 + QStringLiteral(";background: ") + c1 +
        QStringLiteral(";margin: 0px;border: 0px solid ") + c1 + QStringLiteral(";padding: 0px;}") +
        model->getRadioButtonStyleSheet(owner, widgetHeight) + QStringLiteral("QLabel {min-height: ") + h +
        QStringLiteral("px;background-color: ") + c1 + QStringLiteral(";color: ") + c2 +
        QStringLiteral(";border: 0px solid ") + c1 +
        QStringLiteral(";margin: 0px;padding: 0px;}border: 0px solid ") + c1 +
        QStringLiteral(";margin: 0px;padding: 0px;"));
    widget->getLabel()->setFont(smallFont);
    fixHeight(widget, widgetHeight);
    {
        const QSignalBlocker blocker(widget);
        // Here the flag is turned round, since the widget counts yes as true. The toggled signal
        // is connected afterwards, so this first choice is not reported.
        widget->setYes(!nein);
    }
    connect(widget, &MyYesNoWidget::toggled, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    addEditorRow(widget, key, textWidth(widget->font(), caption) + widgetHeight, widgetHeight);
    return widget;
}

// Combines an inner spin box with two outer buttons, so font, style and signal blocking have to
// reach the parts one by one and not just the outer widget.
MyExtendedSpinBox* AbstractVorfallEdit::addSpinBoxRow(const QString& caption, const QString& key,
                                                      const QString& value, int min, int max)
{
    const int hv = widgetHeight;
    const QString h = QString::number(hv);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    const QString icons = model->getIconsPath();
    addCaptionLabel(caption, key);
    auto* spin = new MyExtendedSpinBox(rowsPanel);
    spin->getLeftButton()->setIcon(QIcon(icons + QStringLiteral("down10.png")));
    spin->getRightButton()->setIcon(QIcon(icons + QStringLiteral("up10.png")));
    {
        // The outer widget and its inner spin box are separate objects, and a blocker silences
        // only the one it is given; both must be quiet while range and value are set.
        const QSignalBlocker blocker(spin);
        const QSignalBlocker innerBlocker(spin->getSpinBox());
        // The range has to be in place before the value, because a value set first would be held
        // to the range that applied until then. With a minimum of 1 the text "abc" is read as 0
        // and then ends up as 1. A number too large for an int also reads as 0.
        spin->setMinimum(min);
        spin->setMaximum(max);
        // A text that is no number counts as 0, which the range may raise to its minimum.
        spin->setValue(value.toInt(nullptr, 10));
    }
    spin->setSpinBoxContentsMargins(0, 0, 0, 0);
    spin->setStyleSheet(
        QStringLiteral("MyExtendedSpinBox {min-height:") + h +
        QStringLiteral("px;margin: 0px; padding: 0px;border: "
                       "0px;background-color: ") +
        c1 + QStringLiteral(";color: ") + c2 + QStringLiteral(";}QSpinBox {min-height:") + h +
        QStringLiteral("px;margin: 0px; padding: 0px;border: 0px;background-color: ") + c1 +
        QStringLiteral(";color: ") + c2 + QStringLiteral(";}") +
        stepButtonsStyleSheet(QStringLiteral("QSpinBox")) + QStringLiteral("QPushButton {width:") + h +
        QStringLiteral("px;height:") + h + QStringLiteral("px;background: ") + c1 +
        QStringLiteral(
            ";padding: 0px;margin: 0px;border: 0px;}margin: 0px; padding: 0px; border: 0px; min-height: ") +
        h + QStringLiteral("px; background: ") + c1 + QStringLiteral(";"));
    spin->getLineEdit()->setStyleSheet(
        QStringLiteral("color: ") + c2 + QStringLiteral(";background-color: ") + c1 +
        QStringLiteral(";min-height: ") + h + QStringLiteral("px;margin: 0px; padding: 0px; border: 0px;"));
    for (QPushButton* button : {spin->getLeftButton(), spin->getRightButton()}) {
        // The icon area is as wide as a step button and as high as the row.
        button->setIconSize(QSize(stepButtonWidth, hv));
        button->setContentsMargins(0, 0, 0, 0);
        button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    }
    spin->getLeftButton()->setFlat(true);
    spin->getSpinBox()->setFont(rowFont);
    spin->getLineEdit()->setFont(rowFont);
    spin->setMaximumHeights(hv);
    spin->setMinimumHeight(hv);
    // The overload with the text argument is chosen explicitly, because valueChanged has more than
    // one form. It reports while the value changes; editingFinished below reports the end of the
    // input.
    connect(spin, qOverload<const QString&>(&MyExtendedSpinBox::valueChanged), this,
            &AbstractVorfallEdit::lineBeingChanged, Qt::UniqueConnection);
    connect(spin, &MyExtendedSpinBox::editingFinished, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    // Asks for a multiple of the row height, 180 pixels at a widgetHeight of 30. The caption has
    // already asked for its own width.
    addEditorRow(spin, key, 6 * hv, hv);
    return spin;
}

// The value goes in through the constructor, before any slot is connected, so no blocker is needed
// here.
MyDateTimeEdit* AbstractVorfallEdit::addDateTimeEditRow(const QString& caption, const QString& key,
                                                        const QDateTime& value)
{
    const QString h = QString::number(widgetHeight);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    addCaptionLabel(caption, key);
    auto* edit = new MyDateTimeEdit(value, rowsPanel);
    fixHeight(edit, widgetHeight);
    edit->setStyleSheet(
        QStringLiteral("QDateTimeEdit::up-button { subcontrol-position: right; height: ") + h +
        QStringLiteral("px; width: ") + QString::number(stepButtonWidth) +
        QStringLiteral("px}QDateTimeEdit::down-button { subcontrol-position: left; height: ") + h +
        QStringLiteral("px; width: ") + QString::number(stepButtonWidth) +
        QStringLiteral("px}margin-bottom: 0px; border-width: 0px; padding: 0px;min-height:") + h +
        QStringLiteral("px; /*max-height:") + h + QStringLiteral("px; */border: 0px solid ") + c2 +
        QStringLiteral(";color: ") + c2 + QStringLiteral(";background: ") + c1 +
        QStringLiteral(";/*selection-background-color: ") + c1 + QStringLiteral(";*/"));
    edit->getLineEdit()->setStyleSheet(QStringLiteral("background: ") + c1 + QStringLiteral(";color: ") + c2 +
                                       QStringLiteral(";min-height: ") + h +
                                       QStringLiteral("px;margin: 0px; padding: 0px; border: 0px;"));
    edit->setContentsMargins(leftMargin, 0, 0, 0);
    edit->setFont(rowFont);
    // With false, dateChanged is the signal for running changes; a change to the time part alone
    // is reported through editingFinished.
    connectDateTimeEditor(edit, false);
    // Date and time side by side need twice the width of a plain date: 12 times the row height
    // here against 6 times in addDateEditRow.
    addEditorRow(edit, key, 12 * widgetHeight, widgetHeight);
    return edit;
}

// Takes its looks from the model's shared style sheets instead of building one here. The last
// argument to addEditorRow is false, so the editor keeps its own size policy and is not set to
// expand across the row.
MyDateEdit* AbstractVorfallEdit::addDateEditRow(const QString& caption, const QString& key, const QDate& date)
{
    addCaptionLabel(caption, key);
    auto* edit = new MyDateEdit(date, rowsPanel);
    // The calendar is a square that grows with the row height, 300 by 300 pixels at a widgetHeight
    // of 30. It is not part of the height counted for the row.
    edit->setCalendarSize(10 * widgetHeight, 10 * widgetHeight);
    edit->setFont(rowFont);
    edit->getLineEdit()->setFont(rowFont);
    edit->setAlignment(Qt::AlignCenter);
    edit->setStyleSheet(model->getDateEditStyleSheet(owner, 0));
    edit->getLineEdit()->setStyleSheet(model->getPlainStyleSheet(owner, 0));
    connectDateTimeEditor(edit, false);
    // Its style sheet makes it one control row high.
    addEditorRow(edit, key, 6 * widgetHeight, widgetHeight, false);
    return edit;
}

// The step buttons come from stepButtonsStyleSheet with QTimeEdit as selector, the same rules the
// spin box row uses for QSpinBox.
MyTimeEdit* AbstractVorfallEdit::addTimeEditRow(const QString& caption, const QString& key, const QTime& time,
                                                bool withSeconds)
{
    const QString h = QString::number(widgetHeight);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    addCaptionLabel(caption, key);
    auto* edit = new MyTimeEdit(time, rowsPanel);
    // Without an am/pm marker hh runs from 00 to 23, so five past five in the afternoon appears as
    // 17:05, or as 17:05:00 with seconds.
    edit->setDisplayFormat(withSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
    edit->setMaximumHeight(widgetHeight);
    edit->setStyleSheet(QStringLiteral("/*background-color: ") + c1 +
                        QStringLiteral(";*/QTimeEdit {min-height:") + h + QStringLiteral("px; max-height:") +
                        h + QStringLiteral("px; /*min-width:") + QString::number(nominalEditorWidth) +
                        QStringLiteral("px;  */margin: 0px; padding-top: 0x; padding-bottom: 0px;color: ") +
                        c2 + QStringLiteral(";  background-color: ") + c1 + QStringLiteral(";}") +
                        stepButtonsStyleSheet(QStringLiteral("QTimeEdit")) +
                        QStringLiteral("margin-bottom: 0px; border-width: 0px; padding: 0px;min-height:") +
                        h + QStringLiteral("px; /*max-height:") + h + QStringLiteral("px; *//*min-width:") +
                        QString::number(nominalEditorWidth) + QStringLiteral("px; */border: 0px solid ") +
                        c2 + QStringLiteral(";color: ") + c2 + QStringLiteral(";"));
    edit->getLineEdit()->setStyleSheet(QStringLiteral("background-color: ") + c1 +
                                       QStringLiteral(";color: ") + c2 + QStringLiteral(";min-height: ") + h +
                                       QStringLiteral("px;margin: 0px; /*padding: 0px;*/ border: 0px;"));
    edit->setFont(rowFont);
    edit->getLineEdit()->setFont(rowFont);
    edit->setAlignment(Qt::AlignCenter);
    edit->setContentsMargins(leftMargin, 0, 0, 0);
    // With true, timeChanged is the signal for running changes.
    connectDateTimeEditor(edit, true);
    // Its style sheet makes it one control row high.
    addEditorRow(edit, key, textWidth(edit->font(), caption), widgetHeight);
    return edit;
}

// The button shows the given text and a folder icon. A click opens a selection and does not itself
// run lineChanged, unlike the button of addPushButtonRow.
QPushButton* AbstractVorfallEdit::addFileSelectRow(const QString& caption, const QString& key,
                                                   const QString& text, bool pathOnly)
{
    const QString h = QString::number(widgetHeight);
    addCaptionLabel(caption, key);
    auto* button = new QPushButton(text, rowsPanel);
    // Right-to-left direction moves the icon to the right of the text.
    button->setLayoutDirection(Qt::RightToLeft);
    button->setIcon(QIcon(model->getIconsPath() + QStringLiteral("folders.png")));
    button->setFlat(true);
    fixHeight(button, widgetHeight);
    button->setStyleSheet(
        QStringLiteral("QPushButton {color: ") + model->colorString2 +
        QStringLiteral("; background-color: ") + model->colorString1 +
        QStringLiteral("; border: 1px solid  ") + model->colorString1 + QStringLiteral("; height:") + h +
        QStringLiteral("px; border-radius: 3px;margin: 0px; padding-top: 0px; padding-bottom: "
                       "0px;padding-left: 5px; padding-right: 5px;text-align: left;}"));
    // Buttons inside a QDialog are auto-default by default, so Return pressed in another field
    // could click this one and open the selection.
    button->setAutoDefault(false);
    button->setFont(rowFont);
    // pathOnly decides which slot the click reaches. The conditional compiles only while both
    // slots have the same signature.
    connect(button, &QPushButton::clicked, this,
            pathOnly ? &AbstractVorfallEdit::openPathSelect : &AbstractVorfallEdit::openFileSelect,
            Qt::UniqueConnection);
    addEditorRow(button, key, textWidth(button->font(), caption), widgetHeight);
    return button;
}

// The click counts as a finished change and goes directly to lineChanged. While pressed, the
// button swaps its two colours.
QPushButton* AbstractVorfallEdit::addPushButtonRow(const QString& caption, const QString& key,
                                                   const QString& text)
{
    const QString h = QString::number(widgetHeight);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    // Shared tail of both rules below. It begins with a semicolon and ends with the closing brace,
    // so each use must supply the selector, the opening brace and a first declaration.
    const QString shape =
        QStringLiteral("; border: 1px solid  ") + c1 + QStringLiteral("; height:") + h +
        QStringLiteral("px; border-radius: 3px;margin: 0px; padding-top: 0px; padding-bottom: "
                       "0px;padding-left: 5px; padding-right: 5px;text-align: left;}");
    addCaptionLabel(caption, key);
    auto* button = new QPushButton(text, rowsPanel);
    button->setFlat(true);
    fixHeight(button, widgetHeight);
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral("QPushButton {color: ") + c2 +
                          QStringLiteral("; background-color: ") + c1 + shape +
                          QStringLiteral("QPushButton::pressed {background-color: ") + c2 +
                          QStringLiteral("; color: ") + c1 + shape);
    button->setFont(rowFont);
    connect(button, &QPushButton::clicked, this, qOverload<>(&AbstractVorfallEdit::lineChanged),
            Qt::UniqueConnection);
    addEditorRow(button, key, textWidth(button->font(), caption), widgetHeight);
    return button;
}

// Selects by position; an index of -1 leaves the box without a choice. The items and the choice
// are set before the slots are connected, so filling the box is not reported.
MyComboBox* AbstractVorfallEdit::addComboBoxRow(const QString& caption, const QString& key,
                                                const QStringList& items, int currentIndex, bool enabled)
{
    const QString h = QString::number(widgetHeight);
    const QString& c1 = model->colorString1;
    const QString& c2 = model->colorString2;
    addCaptionLabel(caption, key);
    auto* combo = new MyComboBox(rowsPanel);
    combo->setEnabled(enabled);
    combo->setObjectName(key);
    {
        const QSignalBlocker blocker(combo);
        combo->addItems(items);
        // Must follow addItems: filling an empty box makes Qt select the first entry by itself,
        // and this call replaces that with the wanted one, including none for -1.
        combo->setCurrentIndex(currentIndex);
    }
    // The program's combo box shows its choice in a read-only line, which must never add what it
    // shows as a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    fixHeight(combo, widgetHeight);
    // The default delegate of a combo box does not reliably follow ::item rules in a style sheet,
    // while QStyledItemDelegate does. setItemDelegate takes no ownership, so the combo is passed
    // as parent to have the delegate deleted with it.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    // A disabled box gets no arrow colour, so the triangle is not drawn and the field looks like
    // plain text.
    const QString arrow = enabled ? QStringLiteral("solid ") + c2 : QStringLiteral("solid none");
    combo->setStyleSheet(
        QStringLiteral("QComboBox QAbstractItemView::item {min-height:") + h +
        QStringLiteral("px;margin-left:") + QString::number(leftMargin) +
        QStringLiteral("px;border: 0px solid ") + c2 + QStringLiteral(";color: ") + c2 +
        QStringLiteral(";background: ") + c1 + QStringLiteral(";selection-background-color: ") + c1 +
        QStringLiteral(";}QComboBox {margin: 0px;border: 0px solid ") + c1 +
        QStringLiteral("; /*padding: 0px; padding-left:") + QString::number(leftMargin) +
        QStringLiteral("px; */padding-top: 0px; padding-bottom: 0px; color: ") + c2 +
        QStringLiteral("; background-color: ") + c1 + QStringLiteral("; min-height:") + h +
        QStringLiteral("px;max-height:") + h +
        QStringLiteral("px;}QComboBox::drop-down {background-color: ") + c1 + QStringLiteral("; width:") + h +
        QStringLiteral("px;}QComboBox::down-arrow { border-left: ") + halfHeightText +
        QStringLiteral("px solid none;border-right: ") + halfHeightText +
        QStringLiteral("px solid none;border-top: ") + halfHeightText + QStringLiteral("px ") + arrow +
        QStringLiteral(
            ";width: 0px; height: 0px; }padding-top: 0px; padding-bottom: 0px; background-color: ") +
        c1 + QStringLiteral("; "));
    combo->setFont(rowFont);
    // A combo box has a line edit only while it is editable, hence the test for null.
    if (QLineEdit* line = combo->getLineEdit()) {
        line->setStyleSheet(QStringLiteral("padding-top: 0px; padding-bottom: 0px; margin:0px; color: ") +
                            c2 + QStringLiteral("; background-color: ") + c1 + QStringLiteral("; "));
        line->setFont(rowFont);
    }
    connect(combo, &QComboBox::editTextChanged, this, &AbstractVorfallEdit::lineBeingChanged,
            Qt::UniqueConnection);
    // Unlike a click, this signal also comes when code changes the index, so later changes by the
    // program reach lineChanged unless signals are blocked.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            qOverload<>(&AbstractVorfallEdit::lineChanged), Qt::UniqueConnection);
    addEditorRow(combo, key, textWidth(combo->font(), caption) + widgetHeight, widgetHeight);
    return combo;
}

// Looks up the stored text and passes its position to the overload above. The comparison is exact
// and case-sensitive, and with duplicates the first entry wins.
MyComboBox* AbstractVorfallEdit::addComboBoxRow(const QString& caption, const QString& key,
                                                const QStringList& items, const QString& storedValue,
                                                bool enabled)
{
    const int index = items.indexOf(storedValue);
    MyComboBox* combo = addComboBoxRow(caption, key, items, index, enabled);
    // A stored value that is not among the items must not get lost. With items "rot" and "blau"
    // and the stored value "gelb", the index is -1, the row starts without a choice and "gelb" is
    // then set through the key. This has to wait until the row has been added. An empty stored
    // value simply leaves the box without a choice.
    if (index < 0 && !storedValue.isEmpty())
        setFieldValue(key, storedValue);
    return combo;
}

// Shows a text without input. It does the work of addEditorRow itself, except for rememberShown,
// and is listed among the editors although it holds no value to edit.
QLabel* AbstractVorfallEdit::addInfoLabelRow(const QString& text, const QString& key, int lines)
{
    auto* label = new QLabel(rowsPanel);
    label->setFont(smallFont);
    label->setWordWrap(true);
    label->setObjectName(key);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    // Spreads the text over one line fewer than planned, which leaves room for the gaps caused by
    // word wrap: 600 pixels of text and 3 lines ask for 300. For 0, 1 or 2 lines the divisor is 1,
    // which also prevents a division by zero.
    askWidth(textWidth(smallFont, text) / qMax(1, lines - 1));
    int height = 0;
    if (lines != 0) {
        // The half pixel per line is added before rounding down: with a halfHeight of 15, three
        // lines give 46.5 and so 46.
        height = int(lines * (halfHeight + 0.5));
    } else {
        // With 0 lines the label measures itself, which is why font, word wrap and text have to be
        // set before this point.
        label->adjustSize();
        height = label->height();
    }
    // Only a minimum: the label may grow when the layout has space to spare, and rowsHeight still
    // counts just this height.
    label->setMinimumHeight(height);
    label->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    label->setStyleSheet(QStringLiteral("QLabel{background-color: ") + model->colorString1 +
                         QStringLiteral("; color: ") + model->colorString2 + QStringLiteral("; }"));
    editorWidgets.append(label);
    rowsLayout->addWidget(label);
    countHeight(label, height);
    label->show();
    addSeparatorLine(key);
    return label;
}
