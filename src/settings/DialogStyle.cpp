/*
 * Turns a Look (colours, icon path and the base height h) into Qt style sheet texts for the
 * widgets of a dialog. The sheet builders put their rules together mainly through compact and
 * derive most lengths from h by integer division, so sizes grow with h and fractions are cut off.
 * They depend on their arguments alone; the same Look gives the same text, which lets apply
 * recognise a sheet that is already set. Where two rules weigh the same, the later one wins, so
 * the order of the joined pieces counts.
 */
#include "settings/DialogStyle.h"

#include <QWidget>

namespace {

// One rule in the compact layout. The result is a complete piece of sheet text, so the builders
// can join rules with a plain "+" and nothing between them.
QString compact(const QString& selector, StyleSheetText::Declarations declarations)
{
    return StyleSheetText::rule(selector, declarations, StyleSheetText::Compact);
}

// A check box or radio button with its pictures "<picture>_c.png" and "<picture>_u.png".
QString indicator(const DialogStyle::Look& look, const QString& kind, const QString& picture)
{
    // Multiplied before it is divided, so that less is lost to rounding: h = 26 gives 52 / 3 = 17,
    // while 2 * (26 / 3) would give 16.
    const QString size = DialogStyle::px((2 * look.h) / 3);
    // The first rule styles the whole control with its text, the others the small box alone.
    // Nothing is put between look.icons and the picture name, so look.icons has to bring its own
    // separator at the end. The kind stands in front of each sub-control, which keeps the rules of
    // check boxes and radio buttons apart within one sheet.
    return compact(kind, {{"color", look.dunkel},
                          {"background", look.hell},
                          {"margin", QStringLiteral("0px")},
                          {"margin-left", QStringLiteral("5px")},
                          {"border-width", QStringLiteral("0px")},
                          {"padding", QStringLiteral("0px")}}) +
           compact(kind + QStringLiteral("::indicator"), {{"width", size}, {"height", size}}) +
           compact(kind + QStringLiteral("::indicator:checked"),
                   {{"image", DialogStyle::url(look.icons + picture + QStringLiteral("_c.png"))}}) +
           compact(kind + QStringLiteral("::indicator:unchecked"),
                   {{"image", DialogStyle::url(look.icons + picture + QStringLiteral("_u.png"))}});
}

} // namespace

// The widget must not be null. What is compared is the widget's own sheet, not one that it
// inherits from a parent.
void DialogStyle::apply(QWidget* widget, const QString& sheet)
{
    // Setting a sheet makes Qt work out the style of the widget and its children anew, even when
    // the text is the same. The comparison spares that work when a dialog applies its look
    // repeatedly.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// The sheet for a tab widget and the labels, check boxes, radio buttons and push buttons on its
// pages. tabMinWidth, personHeight and kursHeight are used as they come and are not scaled with h.
// Push buttons get the same minimum and maximum height, so their height is fixed while their width
// may grow.
QString DialogStyle::tabsSheet(const Look& look, int tabMinWidth, int personHeight, int kursHeight)
{
    const QString& hell = look.hell;
    const QString& dunkel = look.dunkel;
    const int h = look.h;
    const QString solid2 = QStringLiteral("2px solid ") + dunkel;
    // A tab's bottom border takes the background colour until the tab is selected, when
    // border-color darkens all four sides. A selected tab reaches 4px over its neighbours; the
    // first and the last one drop that margin on the outer side, where there is no neighbour. The
    // rule for a single tab weighs as much as the one for a selected tab, so it has to stay behind
    // it to win. The two label rules with an object name outweigh the general QLabel rule, whose
    // height is cut to whole pixels: h = 26 gives 15.
    return compact(QStringLiteral("QTabWidget"), {{"background-color", hell}, {"color", dunkel}}) +
           compact(QStringLiteral("QTabWidget::pane"),
                   {{"background-color", hell}, {"color", dunkel}, {"border-top", solid2}}) +
           compact(QStringLiteral("QTabWidget::tab-bar"),
                   {{"left", QStringLiteral("5px")}, {"min-height", px(h)}}) +
           compact(QStringLiteral("QTabBar::tab"), {{"background-color", hell},
                                                    {"color", dunkel},
                                                    {"border", solid2},
                                                    {"border-bottom-color", hell},
                                                    {"border-top-left-radius", QStringLiteral("4px")},
                                                    {"border-top-right-radius", QStringLiteral("4px")},
                                                    {"min-width", px(tabMinWidth)},
                                                    {"min-height", px(h)},
                                                    {"padding", QStringLiteral("2px")}}) +
           compact(QStringLiteral("QTabBar::tab:selected, QTabBar::tab:hover"),
                   {{"color", hell}, {"background-color", dunkel}}) +
           compact(QStringLiteral("QTabBar::tab:selected"), {{"border-color", dunkel}}) +
           compact(QStringLiteral("QTabBar::tab:!selected"), {{"margin-top", QStringLiteral("2px")}}) +
           compact(QStringLiteral("QTabBar::tab:selected"),
                   {{"margin-left", QStringLiteral("-4px")}, {"margin-right", QStringLiteral("-4px")}}) +
           compact(QStringLiteral("QTabBar::tab:first:selected"), {{"margin-left", QStringLiteral("0")}}) +
           compact(QStringLiteral("QTabBar::tab:last:selected"), {{"margin-right", QStringLiteral("0")}}) +
           compact(QStringLiteral("QTabBar::tab:only-one"), {{"margin", QStringLiteral("0")}}) +
           compact(QStringLiteral("QLabel"), {{"min-height", px(int(0.6 * h))},
                                              {"background-color", hell},
                                              {"color", dunkel},
                                              {"border", QStringLiteral("0px solid ") + hell}}) +
           compact(QStringLiteral("#personButtonLabel"), {{"min-height", px(personHeight)}}) +
           compact(QStringLiteral("#kursButtonLabel"), {{"min-height", px(kursHeight)}}) +
           indicator(look, QStringLiteral("QCheckBox"), QStringLiteral("checkbox")) +
           indicator(look, QStringLiteral("QRadioButton"), QStringLiteral("radiobutton")) +
           compact(QStringLiteral("QPushButton"), {{"border", QStringLiteral("1px solid ") + dunkel},
                                                   {"border-radius", QStringLiteral("3px")},
                                                   {"padding", QStringLiteral("0px")},
                                                   {"min-height", px(h)},
                                                   {"max-height", px(h)},
                                                   {"min-width", px(h)},
                                                   {"margin", QStringLiteral("0px")},
                                                   {"background-color", dunkel},
                                                   {"color", hell}}) +
           look.scrollArea;
}

// The sheet for a combo box together with its drop-down list. The entries are at least h high, and
// the selected entry swaps the two colours. The box itself is fixed at height h and at least four
// times as wide, with a drop-down area of width h.
QString DialogStyle::comboSheet(const Look& look)
{
    const QString& hell = look.hell;
    const QString& dunkel = look.dunkel;
    const int h = look.h;
    // Half of h for each slanting side of the arrow: h = 25 gives 12px, so the triangle is 24
    // pixels wide and 12 high and fits into the drop-down area of 25. The coloured border is the
    // top one, which makes the arrow point down.
    const QString half = px(h / 2);
    return compact(QStringLiteral("QWidget QScrollBar"),
                   {{"background", dunkel}, {"color", hell}, {"width", px((2 * h) / 3)}}) +
           compact(QStringLiteral("QComboBox QAbstractItemView::item"),
                   {{"min-height", px(h)},
                    {"border", QStringLiteral("0px solid ") + dunkel},
                    {"color", dunkel},
                    {"background-color", hell},
                    {"selection-background-color", hell}}) +
           compact(QStringLiteral("QComboBox QAbstractItemView::item:selected"),
                   {{"min-height", px(h)},
                    {"border", QStringLiteral("0px solid ") + dunkel},
                    {"background-color", dunkel},
                    {"color", hell},
                    {"selection-background-color", hell}}) +
           compact(QStringLiteral("QComboBox"), {{"margin", QStringLiteral("0px")},
                                                 {"border", QStringLiteral("1px solid ") + dunkel},
                                                 {"border-radius", QStringLiteral("3px")},
                                                 {"padding-top", QStringLiteral("0px")},
                                                 {"padding-bottom", QStringLiteral("0px")},
                                                 {"color", dunkel},
                                                 {"background-color", hell},
                                                 {"min-height", px(h)},
                                                 {"max-height", px(h)},
                                                 {"min-width", px(4 * h)}}) +
           compact(QStringLiteral("QComboBox::drop-down"), {{"background-color", hell}, {"width", px(h)}}) +
           compact(QStringLiteral("QComboBox::down-arrow"),
                   {{"border-left", half + QStringLiteral(" solid none")},
                    {"border-right", half + QStringLiteral(" solid none")},
                    {"border-top", half + QStringLiteral(" solid ") + dunkel},
                    {"width", QStringLiteral("0px")},
                    {"height", QStringLiteral("0px")}}) +
           // Declarations after the last rule, for the combo box itself; the toolkit reads them.
           QStringLiteral("background-color: ") + hell +
           QStringLiteral("; padding-top: 0px; padding-bottom: 0px; background-color: ") + hell +
           QStringLiteral("; ") + look.scrollArea;
}

// Bare declarations without a selector: they hold for the widget on which the sheet is set, so it
// must be set on that widget itself and not on a parent.
QString DialogStyle::comboLineSheet(const Look& look)
{
    return QStringLiteral("padding-top: 0px; padding-bottom: 0px; margin:0px; color: ") + look.dunkel +
           QStringLiteral("; background-color: ") + look.hell + QStringLiteral("; ");
}

// The sheet for horizontal sliders; both selectors name that orientation, so a vertical slider
// keeps its usual look.
QString DialogStyle::sliderSheet(const Look& look)
{
    const int h = look.h;
    const QString solid1 = QStringLiteral("1px solid ") + look.dunkel;
    // The groove is a third of h high. The handle's margin is the groove's with a minus sign in
    // front of the finished length, which lets the handle stand out above and below the groove: h
    // = 30 gives a groove of 10px with the margin "3px 0" and a handle with "-3px 0". Change both
    // margins together.
    return compact(QStringLiteral("QSlider::groove:horizontal"),
                   {{"border", solid1},
                    {"border-radius", QStringLiteral("3px")},
                    {"height", px(h / 3)},
                    {"background", look.alternate},
                    {"margin", px(h / 10) + QStringLiteral(" 0")}}) +
           compact(QStringLiteral("QSlider::handle:horizontal"),
                   {{"background", look.dunkel},
                    {"border", solid1},
                    {"width", px(h)},
                    {"height", px(h)},
                    {"margin", QStringLiteral("-") + px(h / 10) + QStringLiteral(" 0")},
                    {"border-radius", QStringLiteral("3px")}});
}

// The sheet for a spin box with its buttons on both sides, up on the right and down on the left.
// The rules are written for QSpinBox; doubleSpin only changes the class name in the finished text.
QString DialogStyle::spinSheet(const Look& look, bool doubleSpin)
{
    const QString& hell = look.hell;
    const QString& dunkel = look.dunkel;
    const int h = look.h;
    // A triangle: the shown border of a box of size zero, between two invisible ones.
    const auto arrow = [&](const char* which, const char* hidden, const char* shown) {
        // Both sides take half of h, so the triangle's base is as wide as the button, less one
        // pixel when h is odd: h = 25 gives two sides of 12px.
        const QString side = px(h / 2) + QStringLiteral(" solid none");
        // The shown border lies opposite the tip: a shown bottom border points up, a shown top
        // border points down. The hidden one gets width zero, so that it adds no height to the
        // triangle.
        return compact(QStringLiteral("QSpinBox::") + QLatin1String(which),
                       {{"border-left", side},
                        {"border-right", side},
                        {hidden, QStringLiteral("0px solid none")},
                        {shown, px(h / 2) + QStringLiteral(" solid ") + dunkel},
                        {"width", QStringLiteral("0px")},
                        {"height", QStringLiteral("0px")}});
    };
    // The minimum width of three times h leaves room for the two buttons of width h and as much
    // again for the number. Each button has two rules that add up: the first gives its side, the
    // second its background.
    const QString sheet =
        compact(QStringLiteral("QSpinBox"), {{"min-height", px(h)},
                                             {"min-width", px(3 * h)},
                                             {"margin", QStringLiteral("0px")},
                                             {"padding", QStringLiteral("0px")},
                                             {"border", QStringLiteral("0px")},
                                             {"background-color", look.sehrHell},
                                             {"color", dunkel}}) +
        compact(QStringLiteral("QSpinBox::up-button"),
                {{"subcontrol-position", QStringLiteral("right")}, {"height", px(h)}, {"width", px(h)}}) +
        compact(QStringLiteral("QSpinBox::down-button"),
                {{"subcontrol-position", QStringLiteral("left")}, {"height", px(h)}, {"width", px(h)}}) +
        compact(QStringLiteral("QSpinBox::up-button"),
                {{"width", px(h)}, {"height", px(h)}, {"background-color", hell}}) +
        arrow("up-arrow", "border-top", "border-bottom") +
        compact(QStringLiteral("QSpinBox::down-button"),
                {{"width", px(h)}, {"height", px(h)}, {"background-color", hell}}) +
        arrow("down-arrow", "border-bottom", "border-top") +
        // Intended, as the dialog has always had it: the sheet ends with declarations outside every
        // rule, "background: green; color: red" among them; the rules above decide the look. Do not
        // mend it.
        QStringLiteral("margin: 0px; padding: 0px; border: 0px; min-height: ") + px(h) +
        QStringLiteral("; background: green; color: red;");
    // QDoubleSpinBox does not inherit QSpinBox, so the rules would not match it under the old
    // name. The replacement works in place and sheet is const, hence the copy. It meets every
    // selector, those built by arrow included, so a new rule for QSpinBox serves both kinds
    // without further work.
    return doubleSpin ? QString(sheet).replace(QStringLiteral("QSpinBox"), QStringLiteral("QDoubleSpinBox"))
                      : sheet;
}

// Also declarations without a selector, to be set on the widget itself. The background is hell
// here, while the QSpinBox rule of spinSheet takes sehrHell.
QString DialogStyle::spinLineSheet(const Look& look)
{
    return QStringLiteral("background-color: ") + look.hell + QStringLiteral(";color: ") + look.dunkel +
           QStringLiteral(";");
}

// Only a minimum height is given, so the label may grow with a text of several lines, unlike the
// input field of fieldSheet.
QString DialogStyle::folderLabelSheet(const Look& look)
{
    // The last declaration without its ";".
    return QStringLiteral("QLabel{min-height: ") + px(look.h) + QStringLiteral(";background-color: ") +
           look.sehrHell + QStringLiteral(";color: ") + look.dunkel + QStringLiteral(";border: 1px solid ") +
           look.dunkel + QStringLiteral(";border-radius: 3px}");
}

// The equal minimum and maximum fix the height of the field's content at h; the border of 1px
// comes on top of it, above and below.
QString DialogStyle::fieldSheet(const Look& look)
{
    return compact(QStringLiteral("QLineEdit"), {{"color", look.dunkel},
                                                 {"background", look.sehrHell},
                                                 {"border", QStringLiteral("1px solid ") + look.dunkel},
                                                 {"border-radius", QStringLiteral("3px")},
                                                 {"margin", QStringLiteral("0px")},
                                                 {"padding", QStringLiteral("0px")},
                                                 {"min-height", px(look.h)},
                                                 {"max-height", px(look.h)}});
}

// The sheet gives the button no size. It looks round only if the button is made square, with sides
// of about h, elsewhere.
QString DialogStyle::helpButtonSheet(const Look& look)
{
    // Qt draws square corners once two radii together are longer than the side. Taking one off
    // before halving keeps them below h: h = 30 gives 14, together 28, and h = 31 gives 15,
    // together 30.
    return compact(QStringLiteral("QPushButton"), {{"background-color", look.rot},
                                                   {"color", QStringLiteral("white")},
                                                   {"border", QStringLiteral("0px solid ") + look.rot},
                                                   {"border-radius", px((look.h - 1) / 2)}});
}

// The sheet for a scroll area whose bars carry picture buttons at both ends. It is first built in
// the normal colours, whatever lowGrade says, so both variants share every size and picture.
QString DialogStyle::gradeBarSheet(const Look& look, bool lowGrade)
{
    const QString& hell = look.hell;
    const QString& dunkel = look.dunkel;
    // One length serves as the thickness of the bars, the size of their end buttons and the margin
    // kept free for those buttons. With h = 30 it is 20px, and the vertical bar has the margin
    // "20px 0px 20px 0px". If the three differed, the buttons would overlap the track or leave a
    // gap.
    const QString bar = px((2 * look.h) / 3);
    // The rule for one end button. Its origin is the bar's margin, which places it in the space
    // left free there and not on the track. The position has to match the direction of the
    // picture, as the calls below pair them.
    const auto lineRule = [&](const char* which, const char* picture, const char* position) {
        return compact(QStringLiteral("QScrollBar::") + QLatin1String(which),
                       {{"image", url(look.icons + QLatin1String(picture))},
                        {"width", bar},
                        {"height", bar},
                        {"subcontrol-position", QLatin1String(position)},
                        {"subcontrol-origin", QStringLiteral("margin")},
                        {"background-color", dunkel}});
    };
    // The two blanks before the braces of two selectors are the sheet's own.
    QString sheet =
        compact(QStringLiteral("QScrollArea"), {{"background-color", hell}, {"color", dunkel}}) +
        compact(QStringLiteral("QScrollBar:vertical  "),
                {{"background-color", dunkel},
                 {"color", hell},
                 {"width", bar},
                 {"border", QStringLiteral("none")},
                 {"margin", bar + QStringLiteral(" 0px ") + bar + QStringLiteral(" 0px")}}) +
        compact(QStringLiteral("QScrollBar:horizontal"),
                {{"background-color", dunkel},
                 {"color", hell},
                 {"height", bar},
                 {"border", QStringLiteral("none")},
                 {"margin", QStringLiteral("0px ") + bar + QStringLiteral(" 0px ") + bar}}) +
        lineRule("add-Line:horizontal", "dreieckrechts.png", "right") +
        lineRule("sub-Line:horizontal", "dreiecklinks.png", "left") +
        lineRule("add-Line:vertical", "dreieckabw.png", "bottom") +
        lineRule("sub-Line:vertical", "dreieckaufw.png", "top") +
        compact(QStringLiteral("QScrollBar::handle:vertical  "),
                {{"min-height", px(look.h / 4)}, {"max-height", px(look.h / 4)}}) +
        compact(QStringLiteral("QScrollArea .QWidget"), {{"background-color", hell}, {"color", dunkel}});
    // Every dark of the sheet becomes the signal colour, whatever else the text holds.
    if (lowGrade)
        sheet.replace(dunkel, look.rot, Qt::CaseSensitive);
    return sheet;
}
