/*
 * Builds the control bar, a row of buttons and combo boxes for display, course, room and app, and
 * keeps its lists, sizes and colours in step with the models. The constructor creates the widgets,
 * fills three of the lists and only then connects them, so a choice reaches a slot as the text of
 * the chosen entry. Later changes come in through the update methods, which replace a list with
 * its signals blocked and so never report a choice themselves. Sizes, fonts and colours set at
 * construction are provisional: redraw() derives them anew from the bar's rectangle in the scene
 * and hands the combo boxes the model their pop-ups need.
 */
#include "app/SteuerleisteUI.h"

#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/OrientationButton.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <cmath>

namespace {
const QSize ButtonSize(45, 45);

int nearest(double value)
{
    return int(std::floor(value + 0.5));
}

// A copy of the base font made so small that the reference text fits into 0.875 of the room.
QFont fittedFont(const QFont& base, const QString& reference, double room)
{
    // Measured in the base font; a text that already fits, or has no width, keeps that font
    // unchanged, so the font is only ever made smaller.
    const int textWidth = QFontMetrics(base).horizontalAdvance(reference);
    if (textWidth <= 0.875 * room || textWidth <= 0)
        return base;
    QFont font(base);
    // Scales in proportion to the width: a base of 20 pixels with a text 100 wide and room for 80
    // gives 20 * 0.875 * 80 / 100 = 14. The base must have its size set in pixels, since
    // pixelSize() is -1 for a font set in points.
    const int pixelSize = int(base.pixelSize() * 0.875 * room / textWidth);
    // A very small or negative room would give a size of 0 or less, which QFont does not accept.
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}
} // namespace

// The bar starts without a parent, so whoever creates it must delete it or give it one. Either
// model may be null: the lists that depend on it then stay empty.
SteuerleisteUI::SteuerleisteUI(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                               QGraphicsScene* scene, const QString& currentAppName,
                               const QString& currentKursName, const QString& currentRoomName)
    : QWidget(nullptr), m_model(model), m_roomModel(roomModel), m_schedModel(schedModel), m_scene(scene),
      m_currentAppName(currentAppName), m_currentKursName(currentKursName), m_currentRoomName(currentRoomName)
{
    // Must come before the first addCombo(): the constructor of SteuerQComboBox compares its
    // parent's object name with this text, and on a mismatch shows an error message and does not
    // take over the scroll bar width.
    setObjectName(QStringLiteral("SteuerleisteUI"));
    setWindowTitle(QStringLiteral("Form"));
    setFixedSize(780, 50);
    // The widgets appear from left to right in the order of the add calls below.
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(2);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_menuButton = addButton(QStringLiteral("menuButton"), QString(), ButtonSize);
    m_displayCombo = addCombo(QStringLiteral("displayCombo"));
    m_kursButton = addButton(QStringLiteral("kursButton"), QStringLiteral("Kurs"), ButtonSize);
    m_kursCombo = addCombo(QStringLiteral("kursCombo"));
    m_roomButton = addButton(QStringLiteral("roomButton"), QStringLiteral("Raum"), ButtonSize);
    m_roomCombo = addCombo(QStringLiteral("roomCombo"));
    m_appButton = addButton(QStringLiteral("appButton"), QStringLiteral("App"), QSize(45, 32));
    m_appCombo = addCombo(QStringLiteral("appCombo"));
    m_saveButton = addButton(QStringLiteral("saveButton"), QString(), ButtonSize);

    connect(m_appButton, &QPushButton::clicked, this, &SteuerleisteUI::appButtonClickedSlot, Qt::UniqueConnection);
    connect(m_kursButton, &QPushButton::clicked, this, &SteuerleisteUI::kursButtonClickedSlot,
            Qt::UniqueConnection);
    connect(m_roomButton, &QPushButton::clicked, this, &SteuerleisteUI::roomButtonClickedSlot,
            Qt::UniqueConnection);
    connect(m_menuButton, &QPushButton::clicked, this, &SteuerleisteUI::menuButtonClickedSlot,
            Qt::UniqueConnection);
    connect(m_saveButton, &QPushButton::clicked, this, &SteuerleisteUI::saveButtonClicked, Qt::UniqueConnection);

    const QString icons = m_model ? m_model->getIconsPath() : QString();
    for (OrientationButton* button : {m_menuButton, m_saveButton, m_appButton, m_roomButton, m_kursButton})
        button->setStyleSheet(buttonStyle());
    m_menuButton->setIcon(QIcon(icons + QStringLiteral("einstellungen.png")));
    m_saveButton->setIcon(QIcon(icons + QStringLiteral("save3.png")));

    QStringList kurse = m_model ? m_model->getKurse() : QStringList();
    kurse.sort();
    m_kursCombo->addItems(kurse);
    select(m_kursCombo, m_currentKursName);
    // The apps depend on the course, so they are asked for with the course name given to the
    // constructor, even when select() did not find that name in the course list.
    QStringList apps = m_model ? m_model->getAppsOfBereich(m_currentKursName) : QStringList();
    apps.sort();
    m_appCombo->addItems(apps);
    select(m_appCombo, m_currentAppName);
    m_roomCombo->addItems(m_roomModel ? m_roomModel->getRaumNames() : QStringList());
    select(m_roomCombo, m_currentRoomName);

    // Connected after the filling, so that building the bar reports no choice.
    connectCombo(m_kursCombo, &SteuerleisteUI::kursSelectedSlot);
    connectCombo(m_appCombo, &SteuerleisteUI::appSelectedSlot);
    connectCombo(m_roomCombo, &SteuerleisteUI::roomSelectedSlot);
    // The display list is still empty here; updateDisplayStatesList() fills it.
    connectCombo(m_displayCombo, &SteuerleisteUI::displaySelectedSlot);
    for (QComboBox* combo : {m_kursCombo, m_appCombo, m_roomCombo, m_displayCombo})
        combo->setStyleSheet(comboStyle(40, 30));
}

SteuerleisteUI::~SteuerleisteUI() = default;

// Creates a button as a child of the bar, which deletes it, and appends it to the row. The sizes
// given here hold until redraw() sets both limits anew.
OrientationButton* SteuerleisteUI::addButton(const QString& objectName, const QString& text, QSize minimum)
{
    auto* button = new OrientationButton(text, this);
    button->setObjectName(objectName);
    button->setMinimumSize(minimum);
    button->setMaximumSize(ButtonSize);
    m_layout->addWidget(button);
    return button;
}

// Creates a combo box as a child of the bar and appends it to the row. It has no model yet, so
// until redraw() sets one its pop-up opens as the toolkit lays it out.
SteuerQComboBox* SteuerleisteUI::addCombo(const QString& objectName)
{
    auto* combo = new SteuerQComboBox(this);
    combo->setObjectName(objectName);
    combo->setEditable(false);
    combo->setFixedSize(135, 45);
    // The combo box deletes the delegate it replaces.
    combo->setItemDelegate(new QStyledItemDelegate(combo));
    m_layout->addWidget(combo);
    return combo;
}

// Passes the text of the new entry to the slot instead of its index. The signal also comes when
// code changes the index, which is why select() and refill() block it. An index of -1, no entry
// chosen, arrives as an empty string.
void SteuerleisteUI::connectCombo(QComboBox* combo, void (SteuerleisteUI::*slot)(const QString&))
{
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this, combo, slot](int index) { (this->*slot)(combo->itemText(index)); });
}

// Selects the entry without reporting a choice. A name that is not in the list leaves the box with
// nothing selected, unlike refill(), which falls back to the first entry.
void SteuerleisteUI::select(QComboBox* combo, const QString& name)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Replaces the entries and restores the selection. With entries A and B, a wanted B gives index 1,
// a wanted C falls back to index 0, and an empty list gives -1. No slot hears of such a fallback,
// so a caller that depends on the selection must read it afterwards, as updateKursList() does.
void SteuerleisteUI::refill(QComboBox* combo, const QStringList& entries, const QString& wanted)
{
    // Clearing the list and adding to an empty one both move the current index; unblocked, each
    // move would run the connected slot as if the user had chosen.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(entries);
    const int index = combo->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : (entries.isEmpty() ? -1 : 0));
}

// --- refills -------------------------------------------------------------------------------------

void SteuerleisteUI::updateKursList(const QString& currentKursName)
{
    // An empty name means that the present choice is kept. It has to be read before refill()
    // clears the list.
    const QString wanted = currentKursName.isEmpty() ? m_kursCombo->currentText() : currentKursName;
    QStringList kurse = m_model ? m_model->getKurse() : QStringList();
    // The pseudo-course of the persons without a course stands first while it is shown.
    if (currentKursName == QLatin1String(" [kurslos] "))
        kurse.prepend(currentKursName);
    refill(m_kursCombo, kurse, wanted);
    // Reads the box again instead of using the wanted name, because refill() may have fallen back
    // to another course. The empty app name keeps the present app where the course offers it,
    // otherwise the first one is selected.
    updateAppList(m_kursCombo->currentText(), QString());
}

void SteuerleisteUI::updateRoomList(const QString& currentRoomId)
{
    // The caller gives the room's id, but the list holds names, so the id is translated first.
    // Without an id or a room model the present text is the one looked for.
    const QString wanted = currentRoomId.isEmpty() || !m_roomModel ? m_roomCombo->currentText()
                                                                   : m_roomModel->getRaumName(currentRoomId);
    refill(m_roomCombo, m_roomModel ? m_roomModel->getRaumNames() : QStringList(), wanted);
}

void SteuerleisteUI::updateAppList(const QString& currentKursName, const QString& currentAppName)
{
    // Each empty argument stands for what its box shows now, so the app list can be refreshed
    // without knowing course or app.
    const QString kurs = currentKursName.isEmpty() ? m_kursCombo->currentText() : currentKursName;
    const QString wanted = currentAppName.isEmpty() ? m_appCombo->currentText() : currentAppName;
    refill(m_appCombo, m_model ? m_model->getAppsOfBereich(kurs) : QStringList(), wanted);
}

void SteuerleisteUI::updateDisplayStatesList(const QStringList& displayStates, const QString& currentDisplayState)
{
    const QString wanted = currentDisplayState.isEmpty() ? m_displayCombo->currentText() : currentDisplayState;
    refill(m_displayCombo, displayStates, wanted);
}

void SteuerleisteUI::updateDisplayStatesList(const QStringList& displayStates, int index)
{
    // An index out of range, such as -1 or 3 with three states, becomes an empty name, which keeps
    // the present state if the new list still has it.
    updateDisplayStatesList(displayStates,
                            index >= 0 && index < displayStates.size() ? displayStates.at(index) : QString());
}

// Hides QWidget::setDisabled(), which is not virtual. Since the children are disabled one by one,
// they stay disabled when only the bar is enabled through a QWidget pointer; enabling must go
// through this method too.
void SteuerleisteUI::setDisabled(bool disabled)
{
    for (QWidget* each : std::initializer_list<QWidget*>{m_appButton, m_appCombo, m_displayCombo, m_kursButton,
                                                          m_kursCombo, m_menuButton, m_roomButton, m_roomCombo,
                                                          m_saveButton})
        each->setDisabled(disabled);
    QWidget::setDisabled(disabled);
}

// --- look ----------------------------------------------------------------------------------------

QString SteuerleisteUI::buttonStyle() const
{
    // Without a model a fixed pair of colours is used. The pressed state swaps the two.
    const QString light = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString dark = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    return QStringLiteral("QPushButton {color: ") + light + QStringLiteral("; background-color: ") + dark +
           QStringLiteral("; border: 2px solid ") + dark +
           QStringLiteral("; border-radius: 3px;} QPushButton:pressed {color: ") + dark +
           QStringLiteral("; background-color: ") + light + QStringLiteral(";}");
}

// Minimum and maximum height of a list row are the same, so itemHeight fixes it exactly. Both
// sizes are in pixels.
QString SteuerleisteUI::comboStyle(int itemHeight, int dropDownWidth) const
{
    const QString light = m_model ? m_model->colorString1 : QStringLiteral("rgb(253,231,146)");
    const QString dark = m_model ? m_model->colorString2 : QStringLiteral("rgb(90,31,0)");
    const QString icons = m_model ? m_model->getIconsPath() : QString();
    const QString height = QString::number(itemHeight) + QStringLiteral("px");
    return QStringLiteral("QComboBox {border: 2px solid ") + dark +
           QStringLiteral("; border-radius: 3px; padding: 1px 3px 1px 3px; min-width: 5em; background: ") + light +
           QStringLiteral("; color: ") + dark + QStringLiteral(";} QComboBox QAbstractItemView::item {min-height: ") +
           height + QStringLiteral("; max-height: ") + height + QStringLiteral("; color: ") + dark +
           QStringLiteral("; background: ") + light +
           QStringLiteral(";} QComboBox QAbstractItemView::item:hover {min-height: ") + height +
           QStringLiteral("; max-height: ") + height + QStringLiteral("; color: ") + light +
           QStringLiteral("; background: ") + dark + QStringLiteral(";} QComboBox::drop-down {width: ") +
           QString::number(dropDownWidth) + QStringLiteral("px; color: ") + light + QStringLiteral("; background: ") +
           dark + QStringLiteral("; image: url(") + icons + QStringLiteral("dreieckaufw.png);}");
}

// Lays the bar out for the present scene and colours; call it after either changes. Without a
// model, or with an empty rectangle, the previous layout stays.
void SteuerleisteUI::redraw()
{
    if (!m_model)
        return;
    // Has to run before the rectangle is read, since it brings the stored one up to date for this
    // scene.
    m_model->calcSteuerleisteRect(m_scene);
    const QRectF rect = m_model->getSteuerleisteRect();
    const int W = int(rect.width());
    const int H = int(rect.height());
    if (W <= 0 || H <= 0)
        return;
    setFixedSize(W, H);

    // Sizes are worked out per quarter of the bar. For a bar of 800 by 60 that is not wide, the
    // quarter is 200, buttonWidth is 198 / 5 = 39.6, rounded to 40, a button is 38 by 58, a combo
    // box 156 by 58 and an icon 30 by 46.
    const int quarter = nearest(W * 0.25);
    const double widthMM = MyModel::pxToMm(W, m_scene);
    const double heightMM = MyModel::pxToMm(H, m_scene);
    // Decided by the physical size, not by pixels: from 250 mm on, the buttons are square with the
    // bar's height as their measure; below that they take about a fifth of a quarter and may
    // become taller than wide.
    const bool wide = widthMM >= 250 && widthMM >= heightMM;
    const int buttonWidth = wide ? H : nearest((quarter - 2) / 5.0);
    const QSize buttonSize(buttonWidth - 2, H - 2);
    const QSize comboSize(quarter - buttonWidth - 4, H - 2);
    const QSize iconSize((buttonWidth - 2) * 4 / 5, (H - 2) * 4 / 5);
    for (OrientationButton* button : {m_menuButton, m_saveButton, m_kursButton, m_roomButton, m_appButton}) {
        button->setMinimumSize(buttonSize);
        button->setMaximumSize(buttonSize);
    }
    m_menuButton->setIconSize(iconSize);
    m_saveButton->setIconSize(iconSize);
    for (QComboBox* combo : {m_displayCombo, m_kursCombo, m_roomCombo, m_appCombo}) {
        combo->setMinimumSize(comboSize);
        combo->setMaximumSize(comboSize);
    }
    // The selector names the bar's class, so the buttons and combo boxes keep the sheets of their
    // own.
    setStyleSheet(QStringLiteral("SteuerleisteUI {color: ") + m_model->colorString2 +
                  QStringLiteral("; background-color: ") + m_model->colorString1 + QStringLiteral(";}"));
    const QString combos = comboStyle(H - 4, buttonWidth - 4);
    for (SteuerQComboBox* combo : {m_appCombo, m_displayCombo, m_kursCombo, m_roomCombo}) {
        combo->setStyleSheet(combos);
        // The sheet's own "min-width" would override the size given before it.
        combo->setMinimumSize(comboSize);
        combo->setMaximumSize(comboSize);
        // Model and scroll bar width must be set before redrawPopup(), because an open pop-up is
        // laid out and styled from them at once.
        combo->model = m_model;
        combo->setScrollBarWidth(buttonWidth - 2);
        combo->redrawPopup();
    }

    const QFont base = MyModel::getStandardFont(m_scene);
    // Labels on upright buttons run along the height, so the longer side is the room for the text.
    // Measuring every label by the same word gives the buttons one common font size.
    const int longSide = qMax(buttonWidth - 2, H - 2);
    for (OrientationButton* button : {m_menuButton, m_appButton, m_kursButton, m_roomButton})
        button->setFont(fittedFont(base, QStringLiteral("Raum"), longSide));
    for (QComboBox* combo : {m_displayCombo, m_kursCombo, m_appCombo, m_roomCombo})
        combo->setFont(fittedFont(base, QStringLiteral("0000000000000000"), comboSize.width()));

    // Reads the limits set above, so it must follow them. The menu button stands for the others,
    // as all have the same size: 38 by 58 turns the labels vertical, a square button keeps them
    // horizontal.
    const bool upright = m_menuButton->maximumHeight() > m_menuButton->maximumWidth();
    for (OrientationButton* button : {m_kursButton, m_roomButton, m_appButton}) {
        button->setOrientation(upright ? OrientationButton::Vertical : OrientationButton::Horizontal);
        button->setMirrored(upright);
        button->update();
    }
}
