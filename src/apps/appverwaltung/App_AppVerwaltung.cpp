/*
 * Draws the App bar and the numbered strip above the desk, and turns clicks and drops into model
 * changes or signals. The model holds the order: a drop is written there first and the bar is then
 * laid out again from it. createAppButtons builds the buttons once, while appPreferencesChanged
 * later reuses them, adds missing ones and drops the surplus. The order of m_appButtons is the
 * order of the places, so index 0 is place 1. Clicks read the App's name from data(1) of the
 * button.
 */
#include "apps/appverwaltung/App_AppVerwaltung.h"

#include "apps/appverwaltung/VorfallEdit_AppVerwaltung.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QBrush>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPen>

namespace {
const QString Global = QStringLiteral("global");
const QString Black = QStringLiteral("#000000");
} // namespace

App_AppVerwaltung::App_AppVerwaltung(const QString& appName, const QString& kursName, const QString& roomId,
                                     const Stores& stores, QObject* parent)
    : AbstractApp(appName, kursName, roomId, stores, parent)
{
    setAppName(appName);
    // The labels get their font and place only in viewportResize, which the constructor therefore
    // calls after creating them.
    for (int i = 1; i <= 9; ++i) {
        auto* label = new QGraphicsSimpleTextItem(QString::number(i));
        m_scene->addItem(label);
        m_labels.append(label);
    }
    createAppButtons();
    createPlusButton();
    viewportResize();
}

App_AppVerwaltung::~App_AppVerwaltung() = default;

double App_AppVerwaltung::appIconSize()
{
    return m_model->getMetaDBValue(QStringLiteral("AppIconGröße")).toDouble() *
           m_model->getZoomFactor(m_scene);
}

// Cut off and hidden at once, so that until the deferred deletion the button neither calls a slot
// here nor shows. Taking it out of m_appButtons is left to the caller.
void App_AppVerwaltung::removeAppButton(AppButton* button)
{
    button->disconnect(this);
    button->hide();
    button->deleteLater();
}

void App_AppVerwaltung::clear()
{
    // Deleting a graphics item also takes it out of its scene. The pointer is reset because
    // viewportResize deletes it again.
    delete m_leiste;
    m_leiste = nullptr;
    qDeleteAll(m_labels);
    m_labels.clear();
    for (AppButton* button : qAsConst(m_appButtons))
        removeAppButton(button);
    m_appButtons.clear();
    if (m_plusButton) {
        m_plusButton->disconnect(this);
        m_plusButton->hide();
        m_plusButton->deleteLater();
        m_plusButton = nullptr;
    }
    AbstractApp::clear();
}

// Apps with a positive place go to that place, and the course's Apps with place 0 follow behind
// them. With places 1 and 2 taken, two course Apps get 3 and 4. Negative places get no button.
void App_AppVerwaltung::createAppButtons()
{
    for (AppButton* button : qAsConst(m_appButtons))
        removeAppButton(button);
    m_appButtons.clear();
    m_positions = m_model->getAppPositions(m_kursName);
    QStringList own;
    int placed = 0;
    for (auto it = m_positions.cbegin(); it != m_positions.cend(); ++it) {
        if (it.key() > 0) {
            createAppButton(it.value(), it.key());
            ++placed;
        } else if (it.key() == 0 && m_model->hasMetaApp(it.value(), m_kursName)) {
            // The map runs through its keys in ascending order, so the zeros come before place 1.
            // Their names wait here until the number of placed buttons is known.
            own << it.value();
        }
    }
    for (const QString& name : qAsConst(own))
        createAppButton(name, ++placed);
}

AppButton* App_AppVerwaltung::createAppButton(const QString& appName, int position)
{
    auto* button = new AppButton(appIconSize(), m_model, nullptr, m_scene, appName, m_kursName, false,
                                 m_model->hasMetaApp(appName, Global), position % 2 == 1);
    m_appButtons.append(button);
    // The constructor was given the scene already; an item that is in it must not be added a
    // second time.
    if (!button->scene())
        m_scene->addItem(button);
    button->setPos(m_model->getAppIconPos(position));
    connect(button, &AppButton::pultPositionSignal, this, &App_AppVerwaltung::insertPultPositionSlot,
            Qt::UniqueConnection);
    connect(button, &AppButton::appPositionSignal, this, &App_AppVerwaltung::insertAppPositionSlot,
            Qt::UniqueConnection);
    connect(button, &ButtonItem::openButtonContext, this, &App_AppVerwaltung::openAppContext,
            Qt::UniqueConnection);
    // propagateAppChange exists for a name and for a button, so the overload has to be named.
    connect(button, &AppButton::appClickedSignal, this,
            qOverload<AppButton*>(&App_AppVerwaltung::propagateAppChange), Qt::UniqueConnection);
    // Odd places carry the name above the icon and even ones below, so the captions of neighbours
    // do not stand side by side.
    const bool odd = position % 2 == 1;
    button->setTopText(odd ? appName : QString(), Black, true);
    button->setBottomText(odd ? QString() : appName, Black, true);
    button->show();
    return button;
}

void App_AppVerwaltung::createPlusButton()
{
    m_plusButton = new ButtonItem(appIconSize(), m_model, nullptr, m_scene);
    m_plusButton->setClickOnly();
    m_plusButton->setOverlay(QStringLiteral("plusbutton.png"), m_model->getIconsPath(), true);
    // One place behind the last button: with seven buttons the plus sits at place 8.
    m_plusButton->setPos(m_model->getAppIconPos(m_appButtons.size() + 1));
    // The tag differs from "AppButton", so the search in sceneWasRightClicked passes this button
    // over.
    m_plusButton->setData(0, QStringLiteral("PlusButtonApps"));
    if (!m_plusButton->scene())
        m_scene->addItem(m_plusButton);
    connect(m_plusButton, &ButtonItem::buttonClicked, this, &App_AppVerwaltung::plusButtonClicked,
            Qt::UniqueConnection);
    m_plusButton->show();
}

void App_AppVerwaltung::viewportResize()
{
    AbstractApp::viewportResize();
    const QRectF r = m_model->getPultRect();
    // A tenth of the desk's height, but at least 3 mm.
    int h = int(r.height() / 10);
    if (MyModel::pxToMm(h, m_scene) < 3)
        h = MyModel::mmToPx(3, m_scene);
    QFont font = m_labels.isEmpty() ? QFont() : m_labels.first()->font();
    // A pixel size must be greater than zero. A strip of 40 pixels gives 35, one of 5 or less
    // gives 1.
    font.setPixelSize(h - 5 > 0 ? h - 5 : 1);
    delete m_leiste;
    m_leiste = new QGraphicsRectItem(0, 0, int(r.width()), h);
    m_scene->addItem(m_leiste);
    m_leiste->setZValue(4);
    // The strip's lower edge lies exactly on the upper edge of the desk.
    m_leiste->setPos(r.left(), r.top() - h);
    m_leiste->setData(0, QStringLiteral("PultPosLeiste"));
    m_leiste->setBrush(QBrush(QColor(255, 255, 255, 150), Qt::SolidPattern));
    m_leiste->setPen(QPen(QColor(0, 0, 0, 0)));
    // Half the width of a desk icon, which leads from the x of a desk slot to its middle: with x
    // 100 and an icon of 60 pixels, c below is 130.
    const int q = int(0.5 * m_model->getMetaDBValue(QStringLiteral("PultIconGröße")).toDouble() *
                      m_model->getZoomFactor(m_scene) * m_model->getPultIconFaktor());
    for (int i = 0; i < m_labels.size(); ++i) {
        QGraphicsSimpleTextItem* label = m_labels.at(i);
        const int c = int(m_model->getPultButtonPos(i + 1, false).x()) + q;
        const double w = label->boundingRect().width();
        label->setPos(int(c - 0.5 * w), r.top() - (h - 1));
        // One above the strip's 4, so the semi-transparent strip does not cover the numbers.
        label->setZValue(5);
        label->setFont(font);
    }
}

void App_AppVerwaltung::showAppButtons(bool visible)
{
    AbstractApp::showAppButtons(visible);
    for (QGraphicsSimpleTextItem* label : qAsConst(m_labels))
        label->setVisible(visible);
    if (m_leiste)
        m_leiste->setVisible(visible);
    for (AppButton* button : qAsConst(m_appButtons))
        button->setVisible(visible);
    if (m_plusButton)
        m_plusButton->setVisible(visible);
}

void App_AppVerwaltung::propagateEndSignal(QString successor, QString raumId, QString kursName)
{
    emit ends(successor, raumId, kursName);
}

void App_AppVerwaltung::insertPultPositionSlot(QString appName, int ziel)
{
    // A course App has no desk slot of the bar's kind; the store refuses it as well.
    if (m_clicksBlocked || ziel < 1 || !m_model->hasMetaApp(appName, Global))
        return;
    m_model->setPultPosition(appName, ziel);
    emit pultIconsNeedUpdate();
}

void App_AppVerwaltung::insertAppPositionSlot(QString appName, int ziel)
{
    // Only the global Apps are ordered in the bar; a course App cannot be moved there.
    if (m_clicksBlocked || ziel < 1 || !m_model->hasMetaApp(appName, Global))
        return;
    m_model->moveAppToPosition(appName, ziel);
    // The arguments are ignored there; the call lays the bar out again from the new places and
    // also reports the desk icons as outdated.
    appPreferencesChanged(QString(), false, false);
    if (m_plusButton)
        m_plusButton->setPos(m_model->getAppIconPos(m_model->getAppsOfBereich(m_kursName).size() + 1));
}

void App_AppVerwaltung::openAppContext(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    vorfallOeffnen(button->data(1).toString());
}

void App_AppVerwaltung::propagateAppChange(QString appName)
{
    // The clicked App is passed as the successor that takes over from this one, in the same room
    // and course.
    emit ends(appName, m_roomId, m_kursName);
}

void App_AppVerwaltung::propagateAppChange(AppButton* a)
{
    if (a)
        propagateAppChange(a->data(1).toString());
}

void App_AppVerwaltung::plusButtonClicked(ButtonItem*)
{
    vorfallOeffnen(QString());
}

void App_AppVerwaltung::sceneWasRightClicked(QPointF pos)
{
    if (m_clicksBlocked)
        return;
    QString name;
    // First guess by place: it yields a name even where no button item is hit. A button found
    // below overrides it.
    const int p = m_model->getAppPositionAt(pos, m_kursName);
    if (p != -1)
        name = m_model->getAppNameAtPosition(p);
    QList<QGraphicsItem*> items =
        m_scene->items(QRectF(pos, QSizeF(1, 1)), Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
    // Ascending order puts the topmost item last, so the last match is the button the user sees.
    // If neither search finds a name, the editor opens for a new App.
    for (QGraphicsItem* item : qAsConst(items)) {
        if (item->data(0).toString() == QLatin1String("AppButton"))
            name = item->data(1).toString();
    }
    vorfallOeffnen(name);
}

// An empty name makes the editor start with the choice of a type for a new App. The dialog is
// shown without waiting for it; its signals bring the bar up to date later.
void App_AppVerwaltung::vorfallOeffnen(QString appName)
{
    auto* editor =
        new VorfallEdit_AppVerwaltung(QString(), appName, m_kursName, QString(), stores(), nullptr);
    connect(editor, &VorfallEdit_AppVerwaltung::appPreferencesChanged, this,
            &App_AppVerwaltung::appPreferencesChanged, Qt::UniqueConnection);
    connect(this, &AbstractApp::reDrawNecessary, editor, &AbstractVorfallEdit::reDraw, Qt::UniqueConnection);
    connect(editor, &VorfallEdit_AppVerwaltung::pultIconsNeedUpdate, this,
            &App_AppVerwaltung::pultIconsNeedUpdate, Qt::UniqueConnection);
    editor->show();
}

// Lays out the whole bar from the model, whatever the arguments say. With five global and two
// course Apps the buttons 0 to 4 show the global ones, 5 and 6 the others, and the plus goes to
// place 8.
void App_AppVerwaltung::appPreferencesChanged(QString, bool, bool)
{
    QMultiMap<int, QString> a = m_model->getAppPositions(m_kursName);
    const QMultiMap<int, QString> g = m_model->getAppPositions(QString());
    const int d = g.size();
    // Missing buttons are created blank at place 0; the caller sets App and place right
    // afterwards.
    const auto buttonAt = [this](int i) {
        while (m_appButtons.size() <= i)
            createAppButton(QString(), 0);
        return m_appButtons.at(i);
    };
    for (int i = 0; i < d; ++i) {
        AppButton* button = buttonAt(i);
        // Relies on the global Apps having the places 1 to d without a gap, as a missing place
        // would yield an empty name.
        const QString name = g.value(i + 1);
        // An even index is an odd place, so this agrees with the position test in createAppButton.
        button->setApp(name, m_kursName, m_model->hasMetaApp(a.value(i + 1), Global), i % 2 == 0);
        button->setPos(m_model->getAppIconPos(i + 1));
        // What is left in the map after this loop are the Apps that still need a button behind the
        // global ones.
        a.remove(i + 1);
    }
    int j = d;
    for (auto it = a.cbegin(); it != a.cend(); ++it, ++j) {
        AppButton* button = buttonAt(j);
        button->setApp(it.value(), m_kursName, m_model->hasMetaApp(it.value(), Global), j % 2 == 0);
        button->setPos(m_model->getAppIconPos(j + 1));
    }
    const int m = j;
    // The drop that led here may have come from one of these buttons.
    while (m_appButtons.size() > m)
        removeAppButton(m_appButtons.takeLast());
    if (m_plusButton)
        m_plusButton->setPos(m_model->getAppIconPos(m + 1));
    emit pultIconsNeedUpdate();
}
