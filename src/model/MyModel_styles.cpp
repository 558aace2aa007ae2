/*
 * Builds Qt style sheet texts for several kinds of widget from the model's colours and one size in
 * pixels. A size below 1 is replaced by one derived from getWidgetHeight, and the other measures,
 * such as arrow, font and bar sizes, are computed from it. Most sheets are chains of complete
 * rules with selectors, so one can be embedded in another, as the combo box does with the scroll
 * area sheet. Nothing is applied here: the caller sets the returned text on a widget.
 */
#include "model/MyModel.h"

#include "model/StyleSheetText.h"

namespace {

// The shared sheets are written one rule a line.
QString rule(const QString& selector, StyleSheetText::Declarations declarations)
{
    return StyleSheetText::rule(selector, declarations, StyleSheetText::Lines);
}

// A triangle: one border of a box of size zero, between two invisible neighbouring borders.
QString triangle(const QString& selector, const QString& size, const char* side, const QString& colour)
{
    const QString invisible = size + QStringLiteral(" solid none");
    // The side borders make up the width and the coloured one the height: a size of 15px gives a
    // triangle 30px wide and 15px high. With border-top as the coloured side it points down, with
    // border-bottom up.
    return rule(selector, {{"border-left", invisible},
                           {"border-right", invisible},
                           {side, size + QStringLiteral(" solid ") + colour},
                           {"width", QStringLiteral("0px")},
                           {"height", QStringLiteral("0px")}});
}

} // namespace

// Returns bare declarations without a selector, which Qt applies to the widget and its children
// alike. Such a text cannot be joined with the rules that the other methods return, as a sheet
// holds either bare declarations or rules.
QString MyModel::getPlainStyleSheet(QObject* child, int height) const
{
    const int n = height < 1 ? getWidgetHeight(child) : height;
    return QStringLiteral("background-color: ") + colorString1 + QStringLiteral(";color: ") + colorString2 +
           QStringLiteral(";min-height: ") + StyleSheetText::px(n) +
           QStringLiteral(";margin: 0px; /*padding: 0px;*/ border: 0px;");
}

// One measure serves the line height and the indicator, so the button's picture is as high as its
// row: a size of 24 gives a row of at least 24px and an indicator of 24 by 24px.
QString MyModel::getRadioButtonStyleSheet(QObject* child, int size) const
{
    const QString n = StyleSheetText::px(size < 1 ? getWidgetHeight(child) : size);
    const QString& c1 = colorString1;
    const QString& c2 = colorString2;
    return rule(QStringLiteral("QRadioButton"), {{"color", c2},
                                                 {"background", c1},
                                                 {"margin", QStringLiteral("0px")},
                                                 {"border", QStringLiteral("0px solid ") + c1},
                                                 {"padding", QStringLiteral("0px")},
                                                 {"min-height", n}}) +
           rule(QStringLiteral("QRadioButton::indicator"), {{"width", n}, {"height", n}}) +
           rule(QStringLiteral("QRadioButton::indicator:checked"),
                {{"image", StyleSheetText::url(getIconsPath() + QStringLiteral("radiobutton_c.png"))}}) +
           rule(QStringLiteral("QRadioButton::indicator:unchecked"),
                {{"image", StyleSheetText::url(getIconsPath() + QStringLiteral("radiobutton_u.png"))}});
}

QString MyModel::getScrollAreaStyleSheet(QObject* child, int barWidth) const
{
    return scrollAreaStyleSheetFor(colorString1, colorString2, getIconsPath(), child, barWidth);
}

// Takes the colours and the icon folder as arguments and reads none of the model's own, so a sheet
// can be built for other colours than the current ones.
QString MyModel::scrollAreaStyleSheetFor(const QString& c1, const QString& c2, const QString& icons,
                                         QObject* child, int barWidth)
{
    // Multiplies before dividing, to lose less in the integer division: a height of 32 gives 64 /
    // 3 = 21px, where dividing first would give 20px. A width passed by the caller is used as it
    // is, without the two thirds.
    const QString w = StyleSheetText::px(barWidth < 1 ? (2 * getWidgetHeight(child)) / 3 : barWidth);
    // An arrow is a square as wide as the bar. Its origin is the margin box, which places it in
    // the strip that the bar's own margin keeps free at that end.
    const auto arrow = [&](const char* selector, const char* image, const char* position) {
        return rule(QLatin1String(selector), {{"image", StyleSheetText::url(icons + QLatin1String(image))},
                                              {"width", w},
                                              {"height", w},
                                              {"subcontrol-position", QLatin1String(position)},
                                              {"subcontrol-origin", QStringLiteral("margin")},
                                              {"background-color", c2}});
    };
    // The margins must match the arrow size: the vertical bar leaves w free at top and bottom, the
    // horizontal one at left and right. With smaller margins the arrows would cover part of the
    // groove in which the handle moves. The dot in the last selector limits that rule to plain
    // QWidget objects, such as a simple content widget, so subclasses like buttons do not take
    // their colours from it.
    return rule(QStringLiteral("QScrollArea"), {{"background-color", c1}, {"color", c2}}) +
           rule(QStringLiteral("QScrollBar:vertical"),
                {{"background-color", c2},
                 {"color", c1},
                 {"width", w},
                 {"border", QStringLiteral("none")},
                 {"margin", w + QStringLiteral(" 0px ") + w + " 0px"}}) +
           rule(QStringLiteral("QScrollBar:horizontal"),
                {{"background-color", c2},
                 {"color", c1},
                 {"height", w},
                 {"border", QStringLiteral("none")},
                 {"margin", QStringLiteral("0px ") + w + " 0px " + w}}) +
           arrow("QScrollBar::add-Line:horizontal", "dreieckrechts.png", "right") +
           arrow("QScrollBar::sub-Line:horizontal", "dreiecklinks.png", "left") +
           arrow("QScrollBar::add-Line:vertical", "dreieckabw.png", "bottom") +
           arrow("QScrollBar::sub-Line:vertical", "dreieckaufw.png", "top") +
           rule(QStringLiteral("QScrollArea .QWidget"), {{"background-color", c1}, {"color", c2}});
}

QString MyModel::getComboBoxStyleSheet(QObject* child, int size) const
{
    const int value = size < 1 ? getWidgetHeight(child) : size;
    const QString n = StyleSheetText::px(value);
    // Half the height, rounded down, is the border size of the arrow. A height of 30 gives 15px
    // and thus an arrow 30px wide, the full width of the drop-down button.
    const QString h = StyleSheetText::px(value / 2);
    const QString& c1 = colorString1;
    const QString& c2 = colorString2;
    const QString border = QStringLiteral("0px solid ") + c2;
    // Used for the hovered and the selected entry, which get the same declarations as the normal
    // entry but with the colours swapped.
    const auto item = [&](const QString& selector, const QString& background, const QString& color) {
        return rule(selector, {{"background-color", background},
                               {"color", color},
                               {"min-height", n},
                               {"border", border},
                               {"selection-background-color", c2}});
    };
    // Equal minimum and maximum heights fix the height of the box. The box shows c1 on c2 and its
    // list c2 on c1, so a hovered or selected entry looks like the closed box. The scroll area
    // sheet is embedded for the scroll bars of the list; it gets its bar width from the value used
    // here, so the bars follow a size passed by the caller: 30 gives bars of 20px.
    return rule(QStringLiteral("QComboBox"), {{"margin", QStringLiteral("0px")},
                                              {"border", border},
                                              {"border-radius", QStringLiteral("3px")},
                                              {"padding", QStringLiteral("1px 1px 1px 3px")},
                                              {"color", c1},
                                              {"background-color", c2},
                                              {"min-height", n},
                                              {"max-height", n}}) +
           getScrollAreaStyleSheet(child, (2 * value) / 3) +
           rule(QStringLiteral("QComboBox QAbstractItemView::item"), {{"color", c2},
                                                                      {"background-color", c1},
                                                                      {"min-height", n},
                                                                      {"border", border},
                                                                      {"selection-background-color", c2}}) +
           item(QStringLiteral("QComboBox QAbstractItemView::item:hover"), c2, c1) +
           item(QStringLiteral("QComboBox QAbstractItemView::item:selected"), c2, c1) +
           rule(QStringLiteral("QComboBox::drop-down"), {{"background-color", c2}, {"width", n}}) +
           triangle(QStringLiteral("QComboBox::down-arrow"), h, "border-top", c1);
}

QString MyModel::getDateEditStyleSheet(QObject* child, int size) const
{
    const int value = size < 1 ? getWidgetHeight(child) : size;
    const QString n = StyleSheetText::px(value);
    // Half the height is both the border size of the arrows and the font size in the calendar's
    // year field.
    const QString h = StyleSheetText::px(value / 2);
    // Calculated in floating point, unlike the halves: 30 gives "75px" and 31 gives "77.5px".
    const QString f = QString::number(value * 2.5) + QStringLiteral("px");
    const QString& c1 = colorString1;
    const QString& c2 = colorString2;
    const QString& c3 = colorString3;
    const auto colours = [&](const char* selector) {
        return rule(QLatin1String(selector), {{"color", c2}, {"background-color", c1}});
    };
    // The selectors passed here are the object names that Qt gives the parts of its calendar
    // widget. An id selector outranks a type selector, so the two month buttons keep c2 on c1
    // although the QToolButton rule asks for the reverse.
    const auto monthButton = [&](const char* selector) {
        return rule(QLatin1String(selector),
                    {{"color", c2}, {"background-color", c1}, {"width", n}, {"height", n}, {"icon-size", n}});
    };
    const auto lineEdit = [&](const char* selector) {
        return rule(QLatin1String(selector), {{"background-color", c1}, {"color", c2}, {"font-size", h}});
    };
    const auto square = [&](const char* selector) {
        return rule(QLatin1String(selector), {{"width", n}, {"height", n}});
    };
    // The callers put the up button at the right and the down button at the left, so the year is
    // changed with buttons at its two ends and not with a stacked pair.
    const auto spinButton = [&](const char* selector, const char* position) {
        return rule(QLatin1String(selector), {{"subcontrol-origin", QStringLiteral("border")},
                                              {"subcontrol-position", QLatin1String(position)},
                                              {"width", n}});
    };
    // Covers position and size only; buttonArea later adds the background for the same selectors.
    // Qt merges rules for one selector, and the later one wins where both set a property, so the
    // sizes in the two have to agree.
    const auto rightButton = [&](const char* selector) {
        return rule(QLatin1String(selector),
                    {{"subcontrol-position", QStringLiteral("right")}, {"height", n}, {"width", n}});
    };
    const auto buttonArea = [&](const char* selector) {
        return rule(QLatin1String(selector), {{"width", n}, {"height", n}, {"background-color", c1}});
    };

    // The field shows c2 on c1 with a thin c2 border, the reverse of the combo box. The calendar's
    // rules belong in the same sheet because the popup calendar is a child of the date edit and
    // inherits its style sheet. The QToolButton rule reaches the calendar's month and year
    // buttons, which therefore stand out in c1 on c2 from a navigation bar in c1. The third colour
    // appears only as the background of selected text in the year field.
    return rule(QStringLiteral("QDateEdit"), {{"min-height", n},
                                              {"max-height", n},
                                              {"margin", QStringLiteral("0px")},
                                              {"padding-top", QStringLiteral("0px")},
                                              {"padding-bottom", QStringLiteral("0px")},
                                              {"color", c2},
                                              {"background-color", c1},
                                              {"border", QStringLiteral("1px solid ") + c2},
                                              {"border-radius", QStringLiteral("3px")}}) +
           rightButton("QDateEdit::up-button") + rightButton("QDateEdit::drop-down") +
           buttonArea("QDateEdit::up-button") +
           triangle(QStringLiteral("QDateEdit::up-arrow"), h, "border-bottom", c2) +
           buttonArea("QDateEdit::drop-down") +
           triangle(QStringLiteral("QDateEdit::down-arrow"), h, "border-top", c2) +
           rule(QStringLiteral("QToolButton"), {{"color", c1}, {"background-color", c2}}) +
           lineEdit("QCalendarWidget QSpinBox QLineEdit") +
           lineEdit("QCalendarWidget QSpinBox QLineEdit:read-only") + monthButton("#qt_calendar_prevmonth") +
           monthButton("#qt_calendar_nextmonth") + colours("#qt_calendar_navigationbar") +
           colours("#qt_calendar_calendarview") +
           rule(QStringLiteral("QCalendarWidget QSpinBox"), {{"width", f},
                                                             {"font-size", h},
                                                             {"color", c1},
                                                             {"background-color", c2},
                                                             {"selection-background-color", c3},
                                                             {"selection-color", c2}}) +
           spinButton("QCalendarWidget QSpinBox::up-button", "right") +
           spinButton("QCalendarWidget QSpinBox::down-button", "left") +
           square("QCalendarWidget QSpinBox::up-arrow") + square("QCalendarWidget QSpinBox::down-arrow");
}
