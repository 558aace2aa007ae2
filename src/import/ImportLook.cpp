/*
 * Joins fixed style sheet fragments with the colour texts of a MyModel and with pixel numbers from
 * the caller, and returns the finished text. Helpers in the unnamed namespace supply whole rules
 * that several sheets share, so a change there reaches each sheet built on them. The order of the
 * pieces matters: between rules of equal specificity Qt lets the later one win. Colour texts go in
 * unchecked and must be something Qt can parse as a colour. The size functions turn one control
 * height into the numbers and fonts, and the functions at the end act directly on widgets, which
 * must not be null.
 */
#include "import/ImportLook.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/FlickCharm.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWidget>

namespace {

// QString::number ignores the locale, so a large value gets no group separators that would break
// the sheet.
QString n(int value)
{
    return QString::number(value);
}

// The part the three table sheets share after their first rule.
QString tableHeaderRules(const MyModel& m)
{
    // Begins with a new selector, so the rule in front must already be closed with its brace, and
    // ends closed, so t2 and t3 can append the store's scroll bar sheet.
    return QStringLiteral("QHeaderView::section {background-color: ") + m.colorString2 +
           QStringLiteral(";color: ") + m.colorString1 + QStringLiteral(";padding-left: 4px;border: 1px solid ") +
           m.colorString1 + QStringLiteral(";}QTableView QTableCornerButton::section {background-color: ") +
           m.colorString2 + QStringLiteral(";border: 0px solid black;}");
}

// The first rule of k1, k2 and k3; only the text colour differs.
QString comboBoxRule(const MyModel& m, const QString& textColour, int x)
{
    // Equal minimum and maximum height pin the content height. Padding lies outside it in Qt's box
    // model: with x = 30 the box is 30 + 1 + 1 = 32 pixels high.
    return QStringLiteral("QComboBox {margin: 0px;border: 0px solid ") + m.colorString2 +
           QStringLiteral(";border-radius: 3px;padding: 1px 1px 1px 3px;color: ") + textColour +
           QStringLiteral("; background-color: ") + m.colorString2 + QStringLiteral("; min-height:") + n(x) +
           QStringLiteral("px;max-height:") + n(x) + QStringLiteral("px;}");
}

// Matches scroll bars inside other widgets, and so also the one in the combo box's popup list.
QString comboScrollBarRule(const MyModel& m, int x)
{
    return QStringLiteral("QWidget QScrollBar {background: ") + m.colorString2 + QStringLiteral("; color: ") +
           m.colorString1 + QStringLiteral("; width: ") + n(x) + QStringLiteral("px; }");
}

QString comboItemRule(const MyModel& m, int x)
{
    // Popup items carry the two colours the other way round from the closed box: colorString2 as
    // text on colorString1.
    return QStringLiteral("QComboBox QAbstractItemView::item {color: ") + m.colorString2 +
           QStringLiteral("; background-color: ") + m.colorString1 + QStringLiteral(";min-height:") + n(x) +
           QStringLiteral("px;border: 0px solid ") + m.colorString2 +
           QStringLiteral(";selection-background-color: ") + m.colorString2 + QStringLiteral(";}");
}

// The hovered and the selected item look alike.
QString comboItemStateRule(const MyModel& m, const QString& state, int x)
{
    // The state is appended as a pseudo-state, so "hover" gives "::item:hover". That makes the
    // rule more specific than the plain item rule, and its swapped colours win while the state
    // lasts.
    return QStringLiteral("QComboBox QAbstractItemView::item:") + state + QStringLiteral(" {background-color: ") +
           m.colorString2 + QStringLiteral("; color: ") + m.colorString1 + QStringLiteral(";min-height:") + n(x) +
           QStringLiteral("px;border: 0px solid ") + m.colorString2 +
           QStringLiteral(";selection-background-color: ") + m.colorString2 + QStringLiteral(";}");
}

QString comboArrowRules(const MyModel& m, int x)
{
    // The arrow is drawn without a picture: an element of zero width and height whose side borders
    // carry no colour and whose top border is coloured shows as a triangle pointing down. The
    // division is whole-numbered, so x = 30 gives borders of 7 pixels, and an x below 4 gives
    // none.
    return QStringLiteral("QComboBox::drop-down { background-color: ") + m.colorString2 + QStringLiteral("; width:") +
           n(x) + QStringLiteral("px;}QComboBox::down-arrow { border-left: ") + n(x / 4) +
           QStringLiteral("px solid none;border-right: ") + n(x / 4) + QStringLiteral("px solid none;border-top: ") +
           n(x / 4) + QStringLiteral("px solid ") + m.colorString1 + QStringLiteral(";width: 0px; height: 0px; }");
}

QString comboTail(const MyModel& m)
{
    // Bare declarations without selector or braces. They belong at the end of a sheet, since a
    // rule placed behind them would run into them; k3 adds just one more declaration.
    return QStringLiteral("padding-top: 0px; padding-bottom: 0px; background-color: ") + m.colorString2 +
           QStringLiteral("; ");
}

QString pushButtonBox(const MyModel& m, const QString& opening, int x, const QString& extra)
{
    // The opening brace comes from the caller because b1 writes it without the blank that b2 and
    // b3 have. The extra declarations land between the height and the margin, so they must end
    // with a semicolon. The border adds to the fixed height: x = 30 gives 32 pixels.
    return QStringLiteral("QPushButton ") + opening + QStringLiteral("border: 1px solid ") + m.colorString2 +
           QStringLiteral(";border-radius: 3px;padding: 0px; min-height: ") + n(x) + QStringLiteral("px;max-height: ") +
           n(x) + QStringLiteral("px;") + extra + QStringLiteral("margin: 0px;background-color: ") + m.colorString2 +
           QStringLiteral("; color: ") + m.colorString1 + QStringLiteral(";}");
}

} // namespace

ImportLook::Values ImportLook::values(QObject* sizeAnchor)
{
    // The height is asked for again at each call and not kept, so a caller that needs current
    // sizes calls this again.
    return valuesFor(MyModel::getWidgetHeight(sizeAnchor));
}

ImportLook::Values ImportLook::valuesFor(int controlHeight)
{
    Values v;
    v.h = controlHeight;
    // Multiplying before dividing loses less to rounding: h = 50 gives 100 / 3 = 33, while 2 * (50
    // / 3) would give 32.
    v.s = 2 * controlHeight / 3;
    v.buttonFont = QFont(QStringLiteral("DejaVu Sans Condensed"), -1, -1, false);
    // QFont refuses a pixel size of zero or less, so tiny heights are raised to 1: h = 2 gives s =
    // 1 and 3 / 5 = 0. For s = 33 the result is 99 / 5 = 19.
    v.buttonFont.setPixelSize(qMax(1, 3 * v.s / 5));
    v.textFont = v.buttonFont;
    // The text font is a copy, so only its size is set anew. The cast cuts off the fraction: s =
    // 33 gives 19.8 and thus 19.
    v.textFont.setPixelSize(qMax(1, static_cast<int>(v.s * 0.6)));
    return v;
}

QString ImportLook::w1(const MyModel& m)
{
    return QStringLiteral("QDialog {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";}");
}

QString ImportLook::w2(const MyModel& m)
{
    // Unlike w1 it sets no text colour, so that is left to other sheets or the palette.
    return QStringLiteral("QDialog {background-color: ") + m.colorString1 + QStringLiteral(";}");
}

QString ImportLook::w3(const MyModel& m, int buttonHeight)
{
    // The QWidget rule also matches buttons and has the same specificity as the QPushButton rule,
    // so the button rule must stay behind it. In the other order button text would take
    // colorString2, the colour of the button's own ground.
    return w1(m) + QStringLiteral("QLabel {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";}QWidget {color: ") + m.colorString2 +
           QStringLiteral(";}QPushButton { background-color: ") + m.colorString2 + QStringLiteral("; color: ") +
           m.colorString1 + QStringLiteral("; border: 3px solid  ") + m.colorString2 + QStringLiteral("; height:") +
           n(buttonHeight) + QStringLiteral("; border-radius: 3px;}");
}

QString ImportLook::l1(const MyModel& m)
{
    return QStringLiteral("QLabel {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";}");
}

QString ImportLook::l2(const MyModel& m, int height)
{
    // Minimum and maximum are the same number, so a layout can neither stretch nor squeeze the
    // label; l3 sets the minimum alone and lets it grow.
    return QStringLiteral("QLabel{background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";min-height:") + n(height) + QStringLiteral("px;max-height:") + n(height) +
           QStringLiteral("px;}");
}

QString ImportLook::l3(const MyModel& m, int minHeight)
{
    return QStringLiteral("QLabel {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";min-height: ") + n(minHeight) + QStringLiteral("px;}");
}

QString ImportLook::l4(const MyModel& m)
{
    // Without a selector Qt applies the declarations to the widget they are set on and to its
    // children too. The same holds for l5, e1 and e3.
    return QStringLiteral("background-color: ") + m.colorString1 + QStringLiteral(";color: ") + m.colorString2 +
           QStringLiteral(";");
}

QString ImportLook::l5(const MyModel& m)
{
    return QStringLiteral("color: ") + m.colorString2 + QStringLiteral(";background-color: ") + m.colorString1 +
           QStringLiteral(";");
}

QString ImportLook::cb(const MyModel& m, int x)
{
    const QString icons = m.getIconsPath();
    // The file names are appended straight to the icons path, so it has to end with a separator.
    // Within the rule margin-left must follow margin, which would otherwise reset the 5 pixels to
    // 0.
    return QStringLiteral("QCheckBox {color: ") + m.colorString2 + QStringLiteral(";  background: ") +
           m.colorString1 +
           QStringLiteral("; margin: 0px; margin-left:5px; border-width: 0px; padding: 0px;} QCheckBox::indicator "
                          "{ width: ") +
           n(x) + QStringLiteral("px; height: ") + n(x) +
           QStringLiteral("px;}QCheckBox::indicator:checked {image: url(") + icons +
           QStringLiteral("checkbox_c.png);}QCheckBox::indicator:unchecked {image: url(") + icons +
           QStringLiteral("checkbox_u.png);}");
}

QString ImportLook::b1(const MyModel& m, int x)
{
    // The disabled rule only swaps the colours; border, radius and height still come from the box
    // rule, which applies in that state as well.
    return pushButtonBox(m, QStringLiteral("{"), x, QString()) +
           QStringLiteral("QPushButton:disabled {background-color: ") + m.colorString1 + QStringLiteral("; color: ") +
           m.colorString2 + QStringLiteral(";}");
}

QString ImportLook::b2(const MyModel& m, int x, int minWidth)
{
    // The least width travels as the extra declarations, so the button may grow wider with its
    // text but stays at the fixed height.
    return pushButtonBox(m, QStringLiteral("{ "), x, QStringLiteral("min-width: ") + n(minWidth) + QStringLiteral("px;"));
}

QString ImportLook::b3(const MyModel& m, int x)
{
    return pushButtonBox(m, QStringLiteral("{ "), x, QString());
}

QString ImportLook::hb(const MyModel& m, int x)
{
    // Half the side as radius makes a square button round. Whole-number division keeps the radius
    // below half: x = 25 gives 12, x = 24 gives 11. The sheet sets no size, so the button itself
    // must be made x pixels square, for instance by setFixedSize.
    return QStringLiteral("QPushButton {background-color: ") + m.colorString5 +
           QStringLiteral("; color: white;border: 0px solid ") + m.colorString5 + QStringLiteral(";border-radius: ") +
           n((x - 1) / 2) + QStringLiteral("px;}");
}

QString ImportLook::t1(const MyModel& m)
{
    return QStringLiteral("QTableView {color: ") + m.colorString2 + QStringLiteral(";background-color: ") +
           m.colorString1 + QStringLiteral(";alternate-background-color: ") + m.colorString4 + QStringLiteral(";}") +
           tableHeaderRules(m);
}

QString ImportLook::t2(const MyModel& m, QObject* sizeAnchor, int x)
{
    return QStringLiteral("QTableView {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";alternate-background-color: ") + m.colorString4 + QStringLiteral(";}") +
           tableHeaderRules(m) + m.getScrollAreaStyleSheet(sizeAnchor, x);
}

QString ImportLook::t3(const MyModel& m, QObject* sizeAnchor, int x)
{
    return QStringLiteral("QTableView {background-color: ") + m.colorString1 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";border: 1px solid ") + m.colorString2 +
           QStringLiteral(";alternate-background-color: ") + m.colorString4 + QStringLiteral(";}") +
           tableHeaderRules(m) + m.getScrollAreaStyleSheet(sizeAnchor, x);
}

QString ImportLook::k1(const MyModel& m, int x)
{
    return comboBoxRule(m, m.colorString1, x) + comboScrollBarRule(m, x) + comboItemRule(m, x) +
           comboArrowRules(m, x) + comboTail(m);
}

QString ImportLook::k2(const MyModel& m, QObject* sizeAnchor, int x)
{
    // The scroll bar is narrower than the box is high: x = 30 asks the store for a sheet of width
    // 20.
    return comboBoxRule(m, m.colorString1, x) + m.getScrollAreaStyleSheet(sizeAnchor, 2 * x / 3) +
           comboItemRule(m, x) + comboItemStateRule(m, QStringLiteral("hover"), x) +
           comboItemStateRule(m, QStringLiteral("selected"), x) + comboArrowRules(m, x) + comboTail(m);
}

QString ImportLook::k3(const MyModel& m, QObject* sizeAnchor, int x)
{
    // The chosen name stands in the light colour on the dark box, as in the other combo boxes: in
    // the box's own colour it could not be read.
    return comboBoxRule(m, m.colorString1, x) + comboScrollBarRule(m, x) +
           m.getScrollAreaStyleSheet(sizeAnchor, x) + comboItemRule(m, x) +
           comboItemStateRule(m, QStringLiteral("hover"), x) +
           comboItemStateRule(m, QStringLiteral("selected"), x) + comboArrowRules(m, x) + comboTail(m) +
           QStringLiteral("color: ") + m.colorString1 + QStringLiteral(";");
}

QString ImportLook::k4(const MyModel& m, int x)
{
    // The second QComboBox rule overrides part of the first: margin and padding become 0, and the
    // minimum height of 30 pixels becomes x. Border, radius and the minimum width of 6em survive
    // from the first rule, so neither rule can be dropped alone.
    return QStringLiteral("QComboBox { border: 1px solid ") + m.colorString2 +
           QStringLiteral("; border-radius: 3px; padding: 1px 18px 1px 3px; min-width: 6em; min-height: 30px "
                          "}QComboBox QAbstractItemView::item       {min-height:") +
           n(x) + QStringLiteral("px; /*margin-left:3px;*/}QComboBox QAbstractItemView::item:hover {min-height:") +
           n(x) + QStringLiteral("px; color: ") + m.colorString1 + QStringLiteral("; background: ") + m.colorString2 +
           QStringLiteral("; }QComboBox { margin: 0px;padding: 0px;min-height: ") + n(x) +
           QStringLiteral("px;/* border-width: 0px;padding-left:3px; background-color: white;*/ background-color: ") +
           m.colorString2 + QStringLiteral("; color: ") + m.colorString1 +
           QStringLiteral(";}QComboBox::drop-down { width: ") + n(x) +
           QStringLiteral("px;}QComboBox QListView QScrollBar {background: ") + m.colorString2 +
           QStringLiteral("; color: ") + m.colorString1 + QStringLiteral(";width: ") + n(x) +
           QStringLiteral("px;}margin: 0px; padding: 0px; border: 0px; min-height: ") + n(x) +
           QStringLiteral("px; background-color: ") + m.colorString2 + QStringLiteral("; color: ") + m.colorString1 +
           QStringLiteral(";");
}

QString ImportLook::e1(const MyModel& m)
{
    // The border shorthand clears all four sides, then border-bottom draws the underline. Swapped,
    // the shorthand would erase the line; e2 and lw rely on the same order.
    return QStringLiteral("background-color: ") + m.colorString3 + QStringLiteral(";color: ") + m.colorString2 +
           QStringLiteral(";border: 0px solid black; border-bottom: 2px solid ") + m.colorString2 + QStringLiteral(";");
}

QString ImportLook::e2(const MyModel& m, int minHeight)
{
    // The disabled rule repeats ground, underline and height and changes just the text colour to
    // gray, so the field does not jump when it is switched off.
    return QStringLiteral("QLineEdit {background-color: ") + m.colorString3 + QStringLiteral(";color: ") +
           m.colorString2 + QStringLiteral(";border: 0px solid black;border-bottom: 2px solid ") + m.colorString2 +
           QStringLiteral(";min-height: ") + n(minHeight) +
           QStringLiteral("px;}QLineEdit:disabled {background-color: ") + m.colorString3 +
           QStringLiteral(";color: gray;border: 0px solid black;border-bottom: 2px solid ") + m.colorString2 +
           QStringLiteral(";min-height: ") + n(minHeight) + QStringLiteral("px;}");
}

QString ImportLook::e3(const MyModel& m)
{
    return QStringLiteral("color: ") + m.colorString2 + QStringLiteral("; background-color: ") + m.colorString1 +
           QStringLiteral("; padding-top: 0px; padding-bottom: 0px; margin:0px; ");
}

QString ImportLook::a1(const MyModel& m)
{
    // The name selector is more specific than plain QWidget, so the contents widget keeps its own
    // colours while the widgets inside get the swapped pair. It works only while that widget's
    // object name is exactly scrollAreaWidgetContents.
    return QStringLiteral("QWidget#scrollAreaWidgetContents {background-color: ") + m.colorString1 +
           QStringLiteral(";color: ") + m.colorString2 + QStringLiteral(";border: 0px solid black;}QWidget{color: ") +
           m.colorString1 + QStringLiteral(";background-color: ") + m.colorString2 + QStringLiteral(";}");
}

QString ImportLook::lw(const MyModel& m, int x)
{
    // One x sets both the fixed item height and the scroll bar width. The item padding of 5 pixels
    // comes on top, so x = 30 makes rows 40 pixels high.
    return QStringLiteral("QListWidget {\tbackground-color: ") + m.colorString3 +
           QStringLiteral(";border: 0px solid black; border-bottom: 2px solid ") + m.colorString2 +
           QStringLiteral(";alternate-background-color: ") + m.colorString4 +
           QStringLiteral("; }QListWidget::item { padding: 5px; color: ") + m.colorString1 +
           QStringLiteral("; background-color: ") + m.colorString2 + QStringLiteral(";min-height: ") + n(x) +
           QStringLiteral("px; max-height: ") + n(x) + QStringLiteral("px; }QScrollBar {background: ") +
           m.colorString2 + QStringLiteral(";color: ") + m.colorString1 + QStringLiteral("; width: ") + n(x) +
           QStringLiteral("px; }");
}

void ImportLook::setFixedHeight(QWidget* widget, int height)
{
    // Both limits are replaced at each call, so a later call with another height takes full
    // effect.
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

void ImportLook::setFixedSize(QWidget* widget, int size)
{
    widget->setMinimumSize(size, size);
    widget->setMaximumSize(size, size);
}

// The item rules of the combo sheets, such as their minimum height, take effect in the popup
// through a QStyledItemDelegate; the combo box's built-in delegate may ignore them.
void ImportLook::setComboDelegate(QComboBox* combo)
{
    // Owned by the combo box, which deletes the previous one itself; a parentless delegate would
    // outlive the box.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
}

void ImportLook::setBarSheets(const MyModel& m, QObject* sizeAnchor, QAbstractScrollArea* area)
{
    // A sheet set on the bar itself takes precedence over one inherited from the area or window.
    // It belongs to the current bar object, so an area given new scroll bars needs this call
    // again.
    area->horizontalScrollBar()->setStyleSheet(m.getScrollAreaStyleSheet(sizeAnchor, 0));
    area->verticalScrollBar()->setStyleSheet(m.getScrollAreaStyleSheet(sizeAnchor, 0));
}

bool ImportLook::showScrollbarsWithFlickcharm(const MyPrefModel* prefs)
{
    // Null preferences are tested first and count as showing the bars. The comparison is
    // case-sensitive, so "Nein" or an empty value shows them too.
    return !prefs || prefs->getValue(QStringLiteral("ScrollbarWithFlickcharm")) != QLatin1String("nein");
}

FlickCharm* ImportLook::addFlickScrolling(QObject* owner, const MyPrefModel* prefs, QAbstractScrollArea* area)
{
    // Each call creates another charm that lives as long as its owner, so call it once per area
    // and not from a step that is repeated at each restyling.
    auto* charm = new FlickCharm(owner);
    charm->setShowScrollbars(showScrollbarsWithFlickcharm(prefs));
    charm->activateOn(area);
    return charm;
}
