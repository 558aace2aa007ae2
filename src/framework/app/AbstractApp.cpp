/*
 * Puts an App's four desk buttons on the scene, sizes and places them, and turns what happens on
 * them into signals. The constructor builds all four before its first viewportResize, which reads
 * their sizes; after resizeDeskButtons they need placing again. The maps set by
 * setPersonButtonHashes lead from a button to its person, for dropped notes and for the marks pad.
 * Looking up the event of the day runs through VorfallOfTheDayPick, and ensureVorfallOfTheDay
 * creates an event only when that finds none. At the end retire calls clear and leaves the
 * deletion to the event loop.
 */
#include "framework/app/AbstractApp.h"

#include "desk/ButtonItem.h"
#include "desk/HelperButton.h"
#include "desk/NotizButton.h"
#include "desk/TerminItem.h"
#include "framework/app/PultSlotButton.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/Wahlfeld.h"

#include <QGraphicsScene>

namespace {

const QString NotAvailable = QStringLiteral("(n.v.)");
const QString Black = QStringLiteral("#000000");

// Text that is no integer gives 0, and "12.5" is none for toInt either; the sizes computed from it
// are then 0 as well.
int metaNumber(MyModel* model, const QString& key)
{
    return model->getMetaDBValue(key).toInt();
}

} // namespace

AbstractApp::AbstractApp(const QString& appName, const QString& kursName, const QString& roomId,
                         const Stores& stores, QObject* parent)
    : QObject(parent), m_model(stores.model), m_roomModel(stores.roomModel), m_schedModel(stores.schedModel),
      m_prefModel(stores.prefModel), m_scene(stores.scene), m_parent(parent), m_appName(appName),
      m_kursName(kursName), m_roomId(roomId)
{
    const QString icons = m_model->getIconsPath();
    const double iconEdge = pultIconEdge();

    m_helperButton = new HelperButton(iconEdge, m_model, nullptr, m_scene);
    m_helperButton->setBackground(QString(), QString(), false);
    m_helperButton->setPhoto(QStringLiteral("questionmark.png"), icons, true);
    m_helperButton->setObjectName(QStringLiteral("HelperButton"));
    m_scene->addItem(m_helperButton);
    connect(m_helperButton, &HelperButton::helpNeeded, this, &AbstractApp::propagateHelp,
            Qt::UniqueConnection);

    m_notizButton = new NotizButton(iconEdge, m_model, nullptr, m_scene);
    m_notizButton->setBackground(QString(), QString(), false);
    m_notizButton->setPhoto(QStringLiteral("notizen.png"), icons, true);
    m_notizButton->setObjectName(QStringLiteral("NotizButton"));
    m_notizButton->setData(0, QStringLiteral("NotizButton"));
    m_scene->addItem(m_notizButton);
    connect(m_notizButton, &NotizButton::notizNeeded, this, &AbstractApp::notizButtonDropped,
            Qt::UniqueConnection);

    m_linksButton = makeArrowButton(QStringLiteral("LinksButton"), QStringLiteral("links.png"),
                                    QStringLiteral("Letzte App:"));
    connect(m_linksButton, &ButtonItem::buttonClicked, this, &AbstractApp::previousApp, Qt::UniqueConnection);
    m_rechtsButton = makeArrowButton(QStringLiteral("RechtsButton"), QStringLiteral("rechts.png"),
                                     QStringLiteral("Nächste App:"));
    connect(m_rechtsButton, &ButtonItem::buttonClicked, this, &AbstractApp::nextApp, Qt::UniqueConnection);

    // Has to come last, since it reads the sizes of the buttons made above. The call is qualified
    // because an override in a derived class cannot run yet while the base is being built.
    AbstractApp::viewportResize();
}

AbstractApp::~AbstractApp() = default;

// Bottom text and photo stay unset here; setArrowApp fills them once the neighbouring App is
// known. The edge is that of the present zoom factor, which resizeDeskButtons renews.
ButtonItem* AbstractApp::makeArrowButton(const QString& tag, const QString& picture, const QString& caption)
{
    auto* button = new ButtonItem(arrowEdge(), m_model, nullptr, m_scene);
    m_scene->addItem(button);
    button->setData(0, tag);
    button->setOverlay(picture, m_model->getIconsPath(), false);
    button->setTopRightText(QString(), QString(), false);
    button->setMiddleRightText(QString(), false);
    button->setBottomRightText(QString(), false);
    button->setTopText(caption, Black, true);
    button->centerTopText();
    button->centerBottomText();
    button->setTopLeftIcon(QString(), QString(), false);
    button->setBackground(QString(), QString(), false);
    button->setClickOnly();
    return button;
}

// --- plain operations ------------------------------------------------------------------------

void AbstractApp::setPersonButtonHashes(const QHash<ButtonItem*, QString>& buttonToId,
                                        const QHash<QString, ButtonItem*>& idToButton)
{
    // The maps hold plain pointers and own no button, and nothing here checks that one is the
    // inverse of the other. They have to be set anew when the pupil buttons change.
    m_buttonToId = buttonToId;
    m_idToButton = idToButton;
}

// Every moment of one day gives the same text, so VorfallOfTheDayPick can find today's events by
// plain equality.
QString AbstractApp::getCurrentDateString()
{
    return MySchedModel::formatDateTime(Clock::now(), QStringLiteral("yyyyMMdd"));
}

QString AbstractApp::getCurrentTimeString()
{
    return MySchedModel::formatDateTime(Clock::now(), QStringLiteral("hhmmss"));
}

QString AbstractApp::sumAsString(const QString& a, const QString& b)
{
    // Adding in 64 bits keeps sums beyond the range of int: "2000000000" twice gives "4000000000".
    return QString::number(a.toLongLong() + b.toLongLong());
}

double AbstractApp::pultIconEdge() const
{
    return PultSlotButton::edge(m_model);
}

// The full edge as a double, while getButtonSize takes 0.8 of it and cuts to whole pixels: a
// setting of 100 at zoom 1.5 gives 150 here and 120 there.
double AbstractApp::arrowEdge() const
{
    return metaNumber(m_model, QStringLiteral("ButtonGröße")) * m_model->getZoomFactor(nullptr);
}

void AbstractApp::resizeDeskButtons()
{
    const double icon = pultIconEdge();
    m_helperButton->setSize(icon);
    m_notizButton->setSize(icon);
    m_linksButton->setSize(arrowEdge());
    m_rechtsButton->setSize(arrowEdge());
    // Both values are cached, so without force the table toolbar would keep the size and height of
    // the old zoom factor.
    getButtonSize(true);
    getButtonBarY(true);
}

int AbstractApp::getButtonSize(bool force)
{
    // Only a positive value counts as cached; a result of 0 is computed again at the next call.
    if (!force && m_buttonSize > 0)
        return m_buttonSize;
    m_buttonSize =
        int(metaNumber(m_model, QStringLiteral("ButtonGröße")) * 0.8 * m_model->getZoomFactor(nullptr));
    return m_buttonSize;
}

int AbstractApp::getButtonBarY(bool force)
{
    if (!force && m_buttonBarY > 0)
        return m_buttonBarY;
    const QRectF pult = m_model->getPultRect();
    // The bar starts 1.2 button sizes above the lower edge of the desk: a desk from y 600 with
    // height 200 and buttons of 80 give 800 - 96 = 704. Passing force on makes sure that the size
    // and the bar belong to the same zoom factor.
    m_buttonBarY = int(pult.y() + pult.height() - 1.2 * getButtonSize(force));
    return m_buttonBarY;
}

// Centres the row for the number of buttons in m_tableButtons at the time of the call, so the list
// must be complete before the first position is asked for. Four buttons of 80 in a window 1000
// wide make a row of 480 starting at 260; button 1, counted from 0, stands at 260 + 120 = 380. A
// row wider than the window starts at 0 and runs out on the right.
QPointF AbstractApp::getTableButtonPos(int i)
{
    const int width = MyModel::mainWindowSize(m_scene).width();
    const int size = getButtonSize(false);
    const int row = int(m_tableButtons.size() * size * 1.5);
    const int left = width / 2 - qMin(row, width) / 2;
    return QPointF(left + i * size * 1.5, getButtonBarY(false));
}

void AbstractApp::setLinksButtonApp(const QString& appName)
{
    setArrowApp(m_linksButton, appName);
}

void AbstractApp::setRechtsButtonApp(const QString& appName)
{
    setArrowApp(m_rechtsButton, appName);
}

void AbstractApp::setArrowApp(ButtonItem* button, const QString& appName)
{
    button->setBottomText(appName, Black, true);
    if (appName == NotAvailable) {
        button->setPhoto(QString(), QString(), false);
    } else {
        // The icon is looked up for the course held now; after setKursName the arrow keeps its old
        // icon until it is set again.
        const QString icon = m_model->getMetaAppValue(appName, m_kursName, QStringLiteral("Icon"));
        button->setPhoto(icon, m_model->getIconsPath(), true);
    }
    button->centerBottomText();
    button->centerTopText();
}

void AbstractApp::placeAtSlot(HelperButton* button, int slot)
{
    // The slot's y is met by the button's height without its bottom text: for y 700, height 90 and
    // text height 20 the button goes to 700 - 90 + 20 = 630.
    const QPointF p = m_model->getPultButtonPos(slot, true);
    button->setHomePos(p.x(), p.y() - button->getHeight() + button->getBottomTextHeight());
}

void AbstractApp::placeHelperButton()
{
    placeAtSlot(m_helperButton, 9);
}

void AbstractApp::retire()
{
    // The virtual clear must run while the derived App is still whole; called from the base
    // destructor it would no longer reach the App's override.
    clear();
    deleteLater();
}

// --- relays ----------------------------------------------------------------------------------

void AbstractApp::nextApp()
{
    // The successor is a mark in brackets here and in previousApp, but an App's name in changeApp;
    // a receiver of ends has to handle both.
    emit ends(QStringLiteral("[next]"), m_roomId, m_kursName);
}

void AbstractApp::previousApp()
{
    emit ends(QStringLiteral("[previous]"), m_roomId, m_kursName);
}

void AbstractApp::changeApp(QString appName)
{
    emit ends(appName, m_roomId, m_kursName);
}

void AbstractApp::kursChangeSlot(QString kursName)
{
    emit kursChangeSignal(kursName);
}

void AbstractApp::roomChangeSlot(QString kursName)
{
    emit roomChangeSignal(kursName);
}

void AbstractApp::personChangeSlot(QString personName)
{
    emit personChangeSignal(personName);
}

void AbstractApp::editAppsSlot()
{
    emit editAppsSignal();
}

void AbstractApp::editKurseSlot()
{
    emit editKurseSignal();
}

void AbstractApp::editRoomsSlot()
{
    emit editRoomsSignal();
}

void AbstractApp::editPersonsSlot()
{
    emit editPersonsSignal();
}

void AbstractApp::linksButtonNormal(ButtonItem* button)
{
    // Puts the arrow picture where setArrowApp had set the neighbouring App's icon; the icon
    // returns only when the App is set again.
    button->setPhoto(QStringLiteral("links.png"), m_model->getIconsPath(), true);
}

void AbstractApp::rechtsButtonNormal(ButtonItem* button)
{
    button->setPhoto(QStringLiteral("rechts.png"), m_model->getIconsPath(), true);
}

void AbstractApp::propagateHelp(QString objekt, QString zusatzInfo, QRectF rect)
{
    // The App adds its own name, which the help button does not send along.
    emit helpNeeded(objekt, zusatzInfo, m_appName, rect);
}

// The kind of target named by objekt decides where the note goes: to a person, to the course of a
// Termin, or to the Notizen App when dropped on the desk itself. A target of any other kind, or
// one that leads to no id or course, does nothing.
void AbstractApp::notizButtonDropped(QString objekt, QString, QRectF, QGraphicsItem* item)
{
    if (m_clicksBlocked)
        return;
    if (objekt == QLatin1String("ButtonItem")) {
        // toGraphicsObject gives null for an item that is no QGraphicsObject, and qobject_cast
        // passes null on. A button missing from the map, such as an arrow, gives an empty id and
        // is passed over as well.
        auto* button = item ? qobject_cast<ButtonItem*>(item->toGraphicsObject()) : nullptr;
        const QString id = button ? m_buttonToId.value(button) : QString();
        if (!id.isEmpty())
            emit notizPersonNeeded(id);
    } else if (objekt == QLatin1String("Termin")) {
        const auto* element = dynamic_cast<const TerminItem*>(item);
        const QString terminId = element ? element->getTerminId() : QString();
        if (terminId.isEmpty() || !m_schedModel)
            return;
        const QString kurs = m_schedModel->getTerminValue(terminId, QStringLiteral("Kursname"));
        if (!kurs.isEmpty())
            emit notizKursNeeded(kurs);
    } else if (objekt == QLatin1String("Pult")) {
        emit ends(QStringLiteral("Notizen"), m_roomId, m_kursName);
    }
}

const QStringList& AbstractApp::gradePadValues()
{
    // Built at the first call and kept until the program ends, so the reference stays valid. The
    // order is the layout: in rows of 4, index 4 (the empty value) opens the second row. A value
    // added or removed shifts all that follow and changes the rows needed.
    static const QStringList values{
        QStringLiteral("X"),  QStringLiteral("1-"), QStringLiteral("1"), QStringLiteral("1+"), QString(),
        QStringLiteral("2-"), QStringLiteral("2"),  QStringLiteral("2+"), QStringLiteral("NB"), QStringLiteral("3-"),
        QStringLiteral("3"),  QStringLiteral("3+"), QStringLiteral("T!"), QStringLiteral("4-"), QStringLiteral("4"),
        QStringLiteral("4+"), QStringLiteral("6"),  QStringLiteral("5-"), QStringLiteral("5"),  QStringLiteral("5+")};
    return values;
}

void AbstractApp::openMarksPad(ButtonItem* button, const MarksPad& pad, MarksPadDone done)
{
    // A button without an entry in the map gives an empty id; the pad opens all the same.
    const QString id = m_buttonToId.value(button);
    Wahlfeld::Request request;
    request.id = id;
    request.kursTitel = m_kursName;
    request.rows = pad.rows;
    request.columns = pad.columns;
    request.anlass = pad.anlass;
    request.anlassVisible = pad.anlassVisible;
    request.scenePos = button->scenePos();
    for (const QString& value : pad.values) {
        Wahlfeld::Key key;
        key.text = value;
        // The order of the branches matters. Testing for the empty value before the highlighted
        // one keeps an empty highlighted, which means none, from colouring the photo key. The
        // photo in turn needs a cancelValue that is not empty, as the empty value would otherwise
        // end in this first branch.
        if (value == pad.cancelValue) {
            key.textColour = pad.accentColour;
        } else if (value.isEmpty()) {
            key.picture = m_model->getBildname(id);
        } else if (value == pad.highlighted) {
            key.textColour = QStringLiteral("white");
            key.background = pad.accentColour;
            key.pressedTextColour = QStringLiteral("black");
            key.pressedBackground = QStringLiteral("lightgray");
        }
        request.keys.append(key);
    }
    request.screenPoint = button->screenCentre();
    // The callback holds its own copy of done, so that it can still be called after this method
    // has returned.
    Wahlfeld::open(request, m_model, m_scene, this, button, this,
                   [done](const Wahlfeld::Choice& choice) { done(choice.id, choice.value, choice.anlass); });
}

// --- virtual operations ----------------------------------------------------------------------

void AbstractApp::buttonClicked(ButtonItem*) {}
// These handlers do nothing by default, so an App overrides just those it reacts to.
void AbstractApp::buttonUpClicked(ButtonItem*) {}
void AbstractApp::buttonDownClicked(ButtonItem*) {}
void AbstractApp::buttonNameClicked(ButtonItem*) {}
void AbstractApp::buttonDoubleClicked(ButtonItem*) {}
void AbstractApp::buttonWasMoved(ButtonItem*, bool) {}
void AbstractApp::buttonHoverEnter(ButtonItem*) {}
void AbstractApp::buttonHoverMove(ButtonItem*) {}
void AbstractApp::buttonHoverLeave(ButtonItem*) {}
void AbstractApp::sceneWasClicked(QPointF) {}
void AbstractApp::sceneWasRightClicked(QPointF) {}
void AbstractApp::updateData(QString) {}
void AbstractApp::updateTabelle() {}
void AbstractApp::tabelleWasChanged(QModelIndex, QModelIndex) {}

void AbstractApp::enableClicks()
{
    // Goes through the virtual setter, so an App that overrides it also learns of the release.
    setClicksBlocked(false);
}

void AbstractApp::clear()
{
    if (m_cleared)
        return;
    // Makes a second call harmless, for instance retire after the App was already cleared. The
    // button pointers are not reset, so placing or resizing must not be called once the deletions
    // have run.
    m_cleared = true;
    // Any of the four may be the sender of the signal that is being handled (an arrow's click
    // ending the App, a drop of the note button): hidden now, deleted once that has run.
    for (QGraphicsObject* button : std::initializer_list<QGraphicsObject*>{m_linksButton, m_rechtsButton,
                                                                           m_helperButton, m_notizButton}) {
        button->hide();
        button->deleteLater();
    }
}

void AbstractApp::createAnwendung(QString) {}

QHash<QString, QString> AbstractApp::getVorfallOfTheDay(const QString& personId, const QString& key,
                                                        const QString& value) const
{
    VorfallOfTheDayPick pick(key, value);
    m_model->forEachVorfall(personId, m_appName, m_kursName,
                            [&pick](const VorfallRef& event) { pick.see(event); });
    return pick.fields();
}

// The day is read once, so a scan that runs across midnight measures all events against the same
// date.
AbstractApp::VorfallOfTheDayPick::VorfallOfTheDayPick(const QString& key, const QString& value)
    : m_today(getCurrentDateString()), m_key(key), m_value(value)
{
}

void AbstractApp::VorfallOfTheDayPick::see(const VorfallRef& event)
{
    if (!event.hasValue(QStringLiteral("Datum"), m_today))
        return;
    if (!m_key.isEmpty() && !event.hasValue(m_key, m_value))
        return;
    // Times are "hhmmss": as texts they sort as times; the later of equals in the file wins.
    const QString time = event.value(QStringLiteral("Uhrzeit"));
    // Of "081500", "093000" and "080000", seen in this order, the second stays. An empty time
    // sorts before all others, so such an event holds only as long as none with a time is seen.
    if (m_found.isNull() || time >= m_time) {
        m_found = event.element();
        m_time = time;
    }
}

QHash<QString, QString> AbstractApp::VorfallOfTheDayPick::fields() const
{
    return m_found.isNull() ? QHash<QString, QString>() : VorfallRef::fieldsOf(m_found);
}

QString AbstractApp::ensureVorfallOfTheDay(const QString& personId, const QHash<QString, QString>& fields,
                                           bool* created, const QString& matchKey)
{
    // Set first, so that the early return with an existing event reports false.
    if (created)
        *created = false;
    // An empty matchKey switches the filter off, and any event of today in this App and course
    // will do.
    const QHash<QString, QString> existing =
        getVorfallOfTheDay(personId, matchKey, matchKey.isEmpty() ? QString() : fields.value(matchKey));
    // An existing event is returned as it stands; the given fields are not written into it.
    if (!existing.isEmpty())
        return existing.value(QStringLiteral("ID"));
    // The base createAnwendung does nothing; an App whose persons may lack the element has to
    // override it.
    if (!m_model->hasPersonApp(personId, m_appName, m_kursName))
        createAnwendung(personId);
    QHash<QString, QString> values = fields;
    // Inserted after the caller's fields, these three replace any of the same name. Were a foreign
    // Datum to stay, the next lookup would miss the event and create another.
    values.insert(QStringLiteral("Datum"), getCurrentDateString());
    values.insert(QStringLiteral("Uhrzeit"), getCurrentTimeString());
    values.insert(QStringLiteral("Kurs"), m_kursName);
    const QString id = m_model->createVorfall(personId, m_appName, m_kursName, values);
    if (created)
        *created = !id.isEmpty();
    return id;
}

void AbstractApp::viewportResize()
{
    const QRectF s = m_model->getSceneRect();
    const QRectF p = m_model->getPultRect();
    const double yc = p.y() + p.height() / 2;

    const double le = m_linksButton->getSize();
    // Each arrow is centred in the strip between the scene's edge and the desk. With the scene
    // from x 0 to 1200, the desk from 200 to 1000 and arrows of 60, the left one goes to 100 - 30
    // = 70 and the right one to 1200 - 100 - 30 = 1070.
    m_linksButton->setPos(s.x() + (p.x() - s.x()) / 2 - le / 2, yc - m_linksButton->getTotalHeight() / 2);
    const double re = m_rechtsButton->getSize();
    const double right = s.x() + s.width();
    m_rechtsButton->setPos(right - (right - (p.x() + p.width())) / 2 - re / 2,
                           yc - m_rechtsButton->getTotalHeight() / 2);
    placeHelperButton();
    placeAtSlot(m_notizButton, 8);
    // Sent after all four buttons are placed, so receivers find the new positions.
    emit reDrawNecessary();
}

bool AbstractApp::applyZoom()
{
    return false;
}

void AbstractApp::showAppButtons(bool visible)
{
    m_notizButton->setVisible(visible);
    m_linksButton->setVisible(visible);
    m_rechtsButton->setVisible(visible);
    // The help button is not hidden with the others; it only goes back to its slot when they show
    // again.
    if (visible)
        placeHelperButton();
}

void AbstractApp::showTabelle() {}
void AbstractApp::hideTabelle() {}

void AbstractApp::setClicksBlocked(bool blocked)
{
    // In the base the flag holds back only dropped notes; nextApp, previousApp and propagateHelp
    // do not ask for it. An App has to check clicksBlocked in its own handlers.
    m_clicksBlocked = blocked;
}
