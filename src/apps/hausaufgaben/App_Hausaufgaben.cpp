/*
 * Runs the homework desk: a click on a pupil's button sets, halves or removes today's homework or
 * material mark, and the balance of the events decides on e-mails to parents. tap() writes the
 * event and the state of the day; updateData() then sums the events, creates or withdraws an
 * e-mail and caches the results. updateButtonData() draws from that cache and sums again only when
 * the model asks for it. Unsent e-mails also have an entry in the course's outbox, which decides
 * the tray's picture.
 */
#include "apps/hausaufgaben/App_Hausaufgaben.h"

#include "apps/hausaufgaben/RClick_HausaufgabenMails.h"
#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"
#include "apps/hausaufgaben/VorfallEdit_Hausaufgaben.h"
#include "desk/ButtonItem.h"
#include "framework/app/PultSlotButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/RandomSource.h"
#include "widgets/MyMessageBox.h"

#include <QDomElement>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSortFilterProxyModel>

namespace {

const QString Global = QStringLiteral("global");
const QString Spezialtyp = QStringLiteral("Spezialtyp");
const QString Kurs = QStringLiteral("Kurs");
const QString Typ = QStringLiteral("Typ");
const QString Wert = QStringLiteral("Wert");
const QString Gezeigt = QStringLiteral("Gezeigt");
const QString Verschickt = QStringLiteral("Verschickt");
const QString Datum = QStringLiteral("Datum");
const QString Uhrzeit = QStringLiteral("Uhrzeit");
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");

const QString TypHausaufgaben = QStringLiteral("Hausaufgaben");
const QString TypMaterial = QStringLiteral("Material");
const QString TypEmail = QStringLiteral("Email");

const QString HaZustand = QStringLiteral("HaZustand");
const QString MaZustand = QStringLiteral("MaZustand");
const QString Stand = QStringLiteral("Stand");
const QString Ok = QStringLiteral("ok");
const QString Vergessen = QStringLiteral("vergessen");
const QString Halb = QStringLiteral("halb");

const QString Postausgang = QStringLiteral("Postausgang");
const QString Vorfall = QStringLiteral("Vorfall");
const QString Yellow = QStringLiteral("yellow");
const QString Red = QStringLiteral("red");

// Faded parts of a desk button.
const int AllParts = 0;
const int UpperHalf = 3;
const int TopRight = 4;
const int BottomRight = 6;
const int LowerHalf = 7;

// An empty text counts as off, and the case of the letters does not matter.
bool isOn(const QString& setting)
{
    return setting.toLower() == Ja;
}

// A cached sum is shown unless it reads as 0 (the empty text does too).
QString shownSum(const QString& text)
{
    return text.toDouble() == 0 ? QString() : text;
}

} // namespace

const QString App_Hausaufgaben::Name = QStringLiteral("Hausaufgaben");
const TableAppFamily App_Hausaufgaben::family{Spezialtyp, QStringLiteral("tabelleHausaufgaben")};

App_Hausaufgaben::App_Hausaufgaben(const QString& appName, const QString& kursName, const QString& roomId,
                                   const Stores& stores, QObject* parent)
    : FamilyTableApp(appName, kursName, roomId, stores, parent)
{
    // The two switches are read here and kept as members; clicks and drawing go by the members,
    // not by the stored settings.
    m_material = isOn(setting(QStringLiteral("MaterialUnabhängig")));
    m_halbeStriche = isOn(setting(QStringLiteral("HalbeStriche")));

    // placeDeskIcons() hands both icons on without a null check, so they have to be made before it
    // is called.
    m_mailTray = makeDeskIcon(QStringLiteral("MailTrayButton"), QStringLiteral("papertray.png"));
    m_dice = makeDeskIcon(QStringLiteral("PersonWürfeln"), QStringLiteral("dice.png"));
    connect(m_mailTray, &ButtonItem::buttonClicked, this, &App_Hausaufgaben::trayWasClicked,
            Qt::UniqueConnection);
    connect(m_dice, &ButtonItem::buttonClicked, this, &App_Hausaufgaben::diceWasClicked,
            Qt::UniqueConnection);
    placeDeskIcons();

    updateMailTray();
}

App_Hausaufgaben::~App_Hausaufgaben()
{
    // With no panel open this deletes null, which does nothing.
    delete m_mailPanel.data();
    // The editor has no parent: it goes with the App that opened it.
    delete m_mailEdit.data();
}

// --- desk icons ------------------------------------------------------------------------------

ButtonItem* App_Hausaufgaben::makeDeskIcon(const QString& tag, const QString& picture)
{
    auto* button = new ButtonItem(pultIconEdge(), m_model, nullptr, m_scene);
    button->setData(0, tag);
    button->setBackground(picture, m_model->getIconsPath(), false);
    button->setPhoto(QString(), QString(), false);
    // placeDeskIcons() decides where the icon sits, so it must not be dragged away.
    button->setMovable(false);
    button->setClickOnly();
    button->setZValue(5);
    // The scene takes ownership of the item; the App keeps a plain handle, which clear() resets.
    m_scene->addItem(button);
    return button;
}

void App_Hausaufgaben::placeDeskIcons()
{
    // Slots count from 1 in the order of the list: the tray gets 1, the dice 2.
    int slot = 1;
    for (ButtonItem* button : {m_mailTray, m_dice})
        PultSlotButton::place(button, m_model, slot++);
}

void App_Hausaufgaben::updateMailTray()
{
    // clear() sets the tray to null, and a recomputation that comes later still leads here through
    // updateData().
    if (!m_mailTray)
        return;
    // One unsent e-mail is enough for the red picture, so the search ends at the first hit.
    if (hasOutboxMails(m_model, m_kursName))
        m_mailTray->setOverlay(QStringLiteral("papertrayactiverot.png"), m_model->getIconsPath(), true);
    else
        m_mailTray->setOverlay(QString(), QString(), true);
}

void App_Hausaufgaben::diceWasClicked(ButtonItem*)
{
    const QStringList persons = m_model->getPersonsOfKurs(m_kursName, false);
    if (!persons.isEmpty()) {
        // The index has to lie between 0 and size - 1. An empty list has no such index, hence the
        // check before.
        const QString chosen = persons.at(int(RandomSource::bounded(quint32(persons.size()))));
        // The draw is among the pupils of the course, not the buttons: for a pupil without a
        // button value() gives null and nothing is signalled.
        if (ButtonItem* button = m_idToButton.value(chosen))
            button->signalizeButton(2000);
    }
    m_dice->setVisible(true);
    // One above the 5 that makeDeskIcon() sets, so the dice lies in front of the tray.
    m_dice->setZValue(6);
}

void App_Hausaufgaben::trayWasClicked(ButtonItem* button)
{
    // One panel at a time: m_mailPanel is the handle by which dropMailPanel() closes it, and a
    // second panel would overwrite it.
    if (m_clicksBlocked || m_mailPanel)
        return;
    button->setZValue(5);
    QPoint at;
    // If no view shows the scene, the point stays (0, 0).
    const QList<QGraphicsView*> views = m_scene->views();
    if (!views.isEmpty())
        at = views.first()->mapFromScene(button->scenePos());
    // Entries whose e-mail has been deleted or sent are removed first, so they are no longer there
    // when the panel is built.
    cleanOutbox();
    auto* panel = new RClick_HausaufgabenMails(at.x(), at.y(), m_kursName, this, m_model, m_prefModel, button,
                                               m_scene, Qt::CustomizeWindowHint);
    // Nothing to send: the panel goes before anything is connected to it.
    if (panel->isEmpty()) {
        delete panel;
        updateMailTray();
        return;
    }
    // Stored only once it is clear that the panel stays; an empty one never gets here, so the tray
    // can be clicked again.
    m_mailPanel = panel;
    panel->move(0, 0);
    panel->setTitle(QStringLiteral("Ausstehende Elternmails / Denkzettel"));
    connect(panel, &AbstractRClickMenu::closeRClickMenuSignal, this, &App_Hausaufgaben::closeRClickMenu,
            Qt::UniqueConnection);
    connect(panel, &AbstractRClickMenu::vorfallZuBearbeiten, this, &App_Hausaufgaben::openMailEdit,
            Qt::UniqueConnection);
    panel->show();
}

VorfallEdit_Hausaufgaben* App_Hausaufgaben::mailEditor() const
{
    return m_mailEdit.data();
}

void App_Hausaufgaben::openMailEdit(QString id, QString appName, QString bereich, QString vorfallId, bool,
                                    QStringList)
{
    if (m_clicksBlocked)
        return;
    auto* editor =
        new VorfallEdit_Hausaufgaben(id, appName, bereich, vorfallId, stores(), nullptr, Qt::WindowFlags());
    m_mailEdit = editor;
    editor->setModal(true);
    editor->show();
    // The links run both ways: a change made in the editor has the pupil's button recomputed, and
    // a redraw of the App reaches the open editor.
    connect(editor, &AbstractVorfallEdit::dataNeedsUpdate, this, &App_Hausaufgaben::updateData,
            Qt::UniqueConnection);
    connect(this, &AbstractApp::reDrawNecessary, editor, &AbstractVorfallEdit::reDraw, Qt::UniqueConnection);
}

RClick_HausaufgabenMails* App_Hausaufgaben::mailPanel() const
{
    return m_mailPanel.data();
}

void App_Hausaufgaben::closeRClickMenu()
{
    dropMailPanel();
    // Work done in the panel may have emptied the outbox, so the tray's picture is chosen anew.
    updateMailTray();
}

void App_Hausaufgaben::dropMailPanel()
{
    // The panel's own close button may be what led here.
    if (RClick_HausaufgabenMails* panel = m_mailPanel.data()) {
        // The member is reset before close(), so a close signal that comes back through
        // closeRClickMenu() finds null and does not start this again.
        m_mailPanel = nullptr;
        panel->close();
        // Deletion waits for the event loop, because the panel may still be in the middle of
        // emitting its signal.
        panel->deleteLater();
    }
}

// Puts every outbox entry into one of two kinds: Mails, whose event is an e-mail not yet sent, and
// Stale, which is the rest. The caller gets pairs of pupil id and event ID of the kind asked for.
QList<QPair<QString, QString>> App_Hausaufgaben::outboxEntries(const MyModel* model, const QString& kursName,
                                                               Outbox which, int atMost)
{
    QList<QPair<QString, QString>> found;
    const QDomElement app = model->findMetaApp(Name, kursName);
    // The walk stops when atMost entries are found. A negative limit is never met, so the whole
    // outbox is read; a course without settings gives a null element and an empty list.
    for (QDomElement entry = app.firstChildElement(Postausgang); !entry.isNull() && found.size() != atMost;
         entry = entry.nextSiblingElement(Postausgang)) {
        const QString personId = entry.text();
        const QString vorfallId = entry.attribute(Vorfall);
        // The outbox panel lists the e-mails of the pupils' courses not sent yet.
        bool listed = false;
        for (const QHash<QString, QString>& event : model->getVorfallListOfAllKurse(personId, Name)) {
            // The first event with the ID decides. If no event of the pupil has it, as after a
            // deletion, listed stays false and the entry is stale.
            if (event.value(QStringLiteral("ID")) == vorfallId) {
                listed = event.value(Typ) == TypEmail && event.value(Verschickt) != Ja;
                break;
            }
        }
        // For a sent e-mail listed is false: asked for Mails, false does not equal true and the
        // entry is skipped; asked for Stale, false equals false and it is taken.
        if (listed == (which == Outbox::Mails))
            found.append({personId, vorfallId});
    }
    return found;
}

bool App_Hausaufgaben::hasOutboxMails(const MyModel* model, const QString& kursName)
{
    return !outboxEntries(model, kursName, Outbox::Mails, 1).isEmpty();
}

void App_Hausaufgaben::cleanOutbox()
{
    // The list is complete before the first deletion. Deleting during the walk would take away the
    // element whose next sibling is needed.
    const QList<QPair<QString, QString>> stale = outboxEntries(m_model, m_kursName, Outbox::Stale);
    for (const QPair<QString, QString>& entry : stale)
        m_model->deleteMetaAppValue(Name, m_kursName, Postausgang, entry.first, Vorfall, entry.second);
    if (!stale.isEmpty())
        updateMailTray();
}

bool App_Hausaufgaben::applyZoom()
{
    for (ButtonItem* icon : {m_mailTray, m_dice}) {
        if (icon)
            icon->setSize(pultIconEdge());
    }
    return AbstractTableApp::applyZoom();
}

void App_Hausaufgaben::viewportResize()
{
    AbstractTableApp::viewportResize();
    // placeDeskIcons() tests neither icon, and after clear() both are null.
    if (m_mailTray && m_dice)
        placeDeskIcons();
}

void App_Hausaufgaben::showAppButtons(bool visible)
{
    if (m_mailTray && m_dice) {
        m_mailTray->setVisible(visible);
        m_dice->setVisible(visible);
    }
    AbstractTableApp::showAppButtons(visible);
}

void App_Hausaufgaben::clear()
{
    // The panel was given the tray button, so it has to go before the button does.
    dropMailPanel();
    // The dice may be the sender of the click being handled: it goes once that has run.
    for (ButtonItem* button : {m_mailTray, m_dice}) {
        if (button) {
            // Hidden at once, since deleteLater() leaves the item in the scene until the event
            // loop runs again.
            button->hide();
            button->deleteLater();
        }
    }
    // The null checks in updateMailTray(), applyZoom(), viewportResize() and showAppButtons() rely
    // on this reset; without it they would reach deleted items.
    m_mailTray = nullptr;
    m_dice = nullptr;
    AbstractTableApp::clear();
}

// --- store access ----------------------------------------------------------------------------

QString App_Hausaufgaben::setting(const QString& key) const
{
    return m_model->getMetaAppValue(Name, m_kursName, key);
}

QString App_Hausaufgaben::cached(const QString& personId, const QString& key) const
{
    return m_model->getAppValue(personId, Name, m_kursName, key, Kurs, m_kursName);
}

void App_Hausaufgaben::setCached(const QString& personId, const QString& key, const QString& value)
{
    // The button's cache, computed from the events: drawing it is no change of the data.
    MyModel::UnmarkedWrites cache(m_model);
    // The guard lasts to the end of the function and so covers just this write. The arguments
    // mirror those of cached(), so that what is written here is found there.
    m_model->setAppValue(personId, Name, m_kursName, key, value, Kurs, m_kursName);
}

// Gives a whole number above 0, or 0 for "off": " 3 " gives 3, while "2.5", "-1" and an empty text
// give 0.
int App_Hausaufgaben::readSchwelle(const QString& text)
{
    bool ok = false;
    const int schwelle = text.trimmed().toInt(&ok);
    return ok && schwelle > 0 ? schwelle : 0;
}

QString App_Hausaufgaben::formatSum(double sum)
{
    // One decimal, dropped when it is 0: 2.0 becomes "2", 1.5 stays "1.5".
    QString text = QString::number(sum, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    // A sum just below zero, such as -0.04, comes out as "-0.0" and is cut to "-0"; it is to read
    // as a plain 0.
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

void App_Hausaufgaben::createAnwendung(QString personId)
{
    addHomeworkElement(personId, HaZustand);
}

void App_Hausaufgaben::addHomeworkElement(const QString& personId, const QString& firstStateKey)
{
    // The start states are written only after a successful call; otherwise nothing is touched.
    if (!m_model->addAppToPerson(personId, Name, Spezialtyp, Global))
        return;
    setCached(personId, firstStateKey, Ok);
    // The other half gets its start state as well: after HaZustand this writes MaZustand, and the
    // other way round.
    setCached(personId, firstStateKey == HaZustand ? MaZustand : HaZustand, Ok);
}

// --- clicks ----------------------------------------------------------------------------------

void App_Hausaufgaben::buttonUpClicked(ButtonItem* button)
{
    if (m_clicksBlocked)
        return;
    tap(button, HaZustand, TypHausaufgaben);
}

void App_Hausaufgaben::buttonDownClicked(ButtonItem* button)
{
    if (m_clicksBlocked)
        return;
    // Without a separate material half the whole button stands for homework, so a click on the
    // lower half counts like one on the upper.
    if (!m_material) {
        buttonUpClicked(button);
        return;
    }
    tap(button, MaZustand, TypMaterial);
}

// Each click takes today's event of this half one step further: from ok to vergessen (value 1),
// with half marks on to halb (0.5), then back to ok, with the event deleted. Without half marks
// the second click already deletes it.
void App_Hausaufgaben::tap(ButtonItem* button, const QString& stateKey, const QString& typ)
{
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    if (!m_model->hasPersonApp(id, Name, m_kursName))
        addHomeworkElement(id, stateKey);
    // Marks the states as belonging to today. With an older date updateButtonData() would take
    // them for yesterday's and set them back to ok.
    setCached(id, Stand, getCurrentDateString());

    // The event of the day is today's event of this half; events of other days, later ones
    // entered by hand included, are never taken for it.
    bool created = false;
    const QString vorfallId =
        ensureVorfallOfTheDay(id, {{Typ, typ}, {Gezeigt, Nein}, {Wert, QString()}}, &created, Typ);
    // Without an event there is nothing the mark could be written to.
    if (vorfallId.isEmpty())
        return;
    // A new event starts from ok, whatever state an earlier day left in the cache, so the first
    // click of a day leads to vergessen. An event already there only gets the new time.
    if (created)
        setCached(id, stateKey, Ok);
    else
        m_model->setVorfallValue(id, Name, m_kursName, vorfallId, Uhrzeit, getCurrentTimeString());

    const bool locked = isLocked(id);
    // Read after the reset above, so that a new event is judged by ok and not by an old state.
    const QString state = cached(id, stateKey);
    // Writes event and state together, because the sums come from the event's Wert while the
    // fading goes by the state. Changing one alone would make the number and the picture disagree.
    const auto mark = [&](const QString& value, const QString& newState) {
        m_model->setVorfallValue(id, Name, m_kursName, vorfallId, Typ, typ);
        m_model->setVorfallValue(id, Name, m_kursName, vorfallId, Wert, value);
        m_model->setVorfallValue(id, Name, m_kursName, vorfallId, Gezeigt, Nein);
        setCached(id, stateKey, newState);
    };
    if (state == Ok) {
        mark(QStringLiteral("1"), Vergessen);
        // The lock does not stop a first mark; it is set, and the message says that it can no
        // longer be changed by clicking.
        if (locked)
            showLockMessage(id);
    } else if (locked) {
        showLockMessage(id);
    } else if (state == Vergessen && m_halbeStriche) {
        mark(QStringLiteral("0.5"), Halb);
    } else {
        // Reached from halb, or from vergessen when half marks are off. The event is removed
        // rather than set to 0, so no empty event stays in the pupil's list.
        m_model->deleteVorfall(id, Name, m_kursName, vorfallId);
        setCached(id, stateKey, Ok);
    }
    // Sums, e-mail and button are redone from the store after every outcome that gets this far, a
    // refused click included.
    updateData(id);
}

bool App_Hausaufgaben::isLocked(const QString& personId) const
{
    // Only an e-mail marked sent today locks; a missing "Verschickt" counts as unsent here as it
    // does for the balance and the outbox panel.
    const QHash<QString, QString> mail = m_model->getLastVorfall(personId, Name, m_kursName, Typ, TypEmail);
    // Both conditions have to hold: an e-mail dated yesterday does not lock, nor does one of today
    // that is still unsent.
    return !mail.isEmpty() && MyModel::stringToDate(mail.value(Datum)) == Clock::today() &&
           mail.value(Verschickt) == Ja;
}

void App_Hausaufgaben::showLockMessage(const QString& personId)
{
    MyMessageBox::message(m_model, m_prefModel, m_scene, nullptr, QStringLiteral("Gesperrt"),
                          QStringLiteral("Da Sie für diese Person (") + m_model->getName(personId) +
                              QStringLiteral(" heute in diesem Kurs bereits eine Eltern-Email versandt(!) "
                                             "haben, kann dieser Eintrag hier nicht mehr verändert werden.") +
                              QStringLiteral("\n\nNotfalls können Sie den Vorfall noch 'von Hand' in der "
                                             "Vorfallübersicht ändern - hier ist er geschützt."));
}

// --- the balance -----------------------------------------------------------------------------

App_Hausaufgaben::Sums App_Hausaufgaben::sums(const QString& personId) const
{
    // One walk over the pupil's events of this course collects the sums, the e-mail count and the
    // events of the day. Events of a type other than the three add nothing.
    Sums sums;
    // The events of the day of the two halves come from the same walk.
    VorfallOfTheDayPick homework(Typ, TypHausaufgaben);
    VorfallOfTheDayPick material(Typ, TypMaterial);
    m_model->forEachVorfall(personId, Name, m_kursName, [&](const VorfallRef& event) {
        homework.see(event);
        material.see(event);
        const QString typ = event.value(Typ);
        // An empty or unreadable Wert gives 0 and adds nothing. The marks 1 and 0.5 are exact in a
        // float, so their sums show no rounding errors.
        const double wert = double(event.value(Wert).toFloat());
        if (typ == TypHausaufgaben) {
            sums.homework += wert;
        } else if (typ == TypMaterial) {
            sums.material += wert;
        } else if (typ == TypEmail) {
            sums.mail += wert;
            ++sums.mails;
            // One e-mail not marked as shown is enough; later events in the walk do not take the
            // flag back.
            if (!event.hasValue(Gezeigt, Ja))
                sums.unsignedMail = true;
        }
    });
    sums.homeworkToday = homework.found();
    sums.materialToday = material.found();
    return sums;
}

void App_Hausaufgaben::updateData(QString id)
{
    // The editors and panels that lead here may have changed the outbox, also of a pupil who is
    // not on this desk.
    if (!id.isEmpty())
        updateMailTray();
    // An empty id or a pupil without a button on this desk ends here: no e-mail is created and the
    // cache is left as it is.
    ButtonItem* button = id.isEmpty() ? nullptr : m_idToButton.value(id);
    if (!button)
        return;

    Sums sum = sums(id);
    // E-mails carry the threshold as a negative Wert, so each one settles that much: three marks
    // of 1 and one e-mail of -3 balance at 0.
    const double balance = sum.homework + sum.material + sum.mail;
    // A threshold of 0 or less, or none that reads as a number, switches the e-mails off: else
    // every balance of 0 or more would add another e-mail at every recomputation.
    const int schwelle = readSchwelle(setting(QStringLiteral("Schwelle")));
    // At most one e-mail is created in a call. With a threshold of 3, a balance of 3.5 gets an
    // e-mail of -3 and 0.5 is left over.
    if (schwelle > 0 && balance >= schwelle) {
        createMail(id, schwelle);
        // The e-mail just written changes the balance, the count and the icon, so the sums taken
        // before it are out of date.
        sum = sums(id);
    } else if (balance < 0) {
        // Happens when marks go after the e-mail was made: 3 marks and an e-mail of -3 give 0, and
        // removing one mark gives -1. Withdrawing the e-mail brings the balance back to 2.
        withdrawMail(id);
        sum = sums(id);
    }

    QString icon;
    // An open e-mail outranks the others: the second icon appears only when every e-mail has been
    // marked as shown.
    if (sum.unsignedMail) {
        icon = setting(QStringLiteral("IconEmail"));
    } else if (sum.mails > 0) {
        icon = setting(QStringLiteral("IconEmailGezeigt"));
        if (icon.isEmpty())
            icon = QStringLiteral("mailgreen.png");
    }
    button->setTopLeftIcon(icon, m_model->getIconsPath(), true);
    setCached(id, QStringLiteral("Icon"), icon);
    // The number appears from the second e-mail on; a single one is told by the icon alone.
    const QString count = sum.mails >= 2 ? QString::number(sum.mails) : QString();
    setCached(id, QStringLiteral("Data4"), count);
    button->setLeftText(count, Red, true);

    // With the halves merged, material events still in the store count in the upper number and the
    // lower text stays empty.
    const QString data1 = formatSum(m_material ? sum.homework : sum.homework + sum.material);
    const QString data3 = m_material ? formatSum(sum.material) : QString();
    setCached(id, QStringLiteral("Data1"), data1);
    setCached(id, QStringLiteral("Data3"), data3);
    // The cache keeps a sum of "0", but the button shows nothing for it.
    button->setTopRightText(shownSum(data1), Yellow, true);
    button->setBottomRightText(shownSum(data3), Yellow, true);

    // A state of the day stands for that day's event. When the event has gone (deleted in the
    // event overview, by deleting event data or by a new period, each of which has the button
    // recomputed), the state goes with it: else every later drawing of the button that day
    // would show the mark again.
    dropStateWithoutEvent(id, HaZustand, sum.homeworkToday);
    dropStateWithoutEvent(id, MaZustand, sum.materialToday);
    // Comes last, because drawFaded() reads the states that the two calls above may just have
    // reset.
    drawFaded(button, id, sum.homeworkToday, m_material && sum.materialToday);
}

void App_Hausaufgaben::dropStateWithoutEvent(const QString& personId, const QString& stateKey,
                                             bool eventToday)
{
    if (eventToday)
        return;
    const QString state = cached(personId, stateKey);
    // A state that is empty or already ok needs no write.
    if (!state.isEmpty() && state != Ok)
        setCached(personId, stateKey, Ok);
}

void App_Hausaufgaben::createMail(const QString& personId, int schwelle)
{
    const QString vorfallId = m_model->createVorfall(personId, Name, m_kursName,
                                                     {{Datum, getCurrentDateString()},
                                                      {Uhrzeit, getCurrentTimeString()},
                                                      {Kurs, m_kursName},
                                                      {Gezeigt, Nein},
                                                      {Verschickt, Nein},
                                                      {Wert, QString::number(-schwelle)},
                                                      {Typ, TypEmail}});
    // An outbox entry without an event would be stale from the start, so none is made.
    if (vorfallId.isEmpty())
        return;
    // The entry holds the pupil's id as its text and the event's ID as an attribute;
    // outboxEntries() reads both to find the event again.
    m_model->setMetaAppValue(Name, m_kursName, Postausgang, personId, Vorfall, vorfallId);
    updateMailTray();
}

void App_Hausaufgaben::withdrawMail(const QString& personId)
{
    // Only the latest e-mail is considered. If there is none, or it has been sent, nothing can be
    // taken back and the user gets a message instead.
    const QHash<QString, QString> mail = m_model->getLastVorfall(personId, Name, m_kursName, Typ, TypEmail);
    if (mail.isEmpty()) {
        showNegativeBalance(personId, false);
        return;
    }
    if (mail.value(Verschickt) == Ja) {
        showNegativeBalance(personId, true);
        return;
    }
    const QString vorfallId = mail.value(QStringLiteral("ID"));
    m_model->deleteVorfall(personId, Name, m_kursName, vorfallId);
    // Event and outbox entry go together; an entry left behind would be stale until the next
    // cleanOutbox().
    m_model->deleteMetaAppValue(Name, m_kursName, Postausgang, personId, Vorfall, vorfallId);
    updateMailTray();
}

void App_Hausaufgaben::showNegativeBalance(const QString& personId, bool sent)
{
    // The longer text is for an e-mail already sent, where a mark deleted or lowered afterwards is
    // the likely cause; the short one is for a negative balance with no e-mail at all.
    const QString ending =
        sent ? QStringLiteral(
                   " wurde eine negative Hausaufgabenbilanz errechnet. Das bedeutet, dass durch "
                   "Elternbenachrichtigung mehr Fehlwerte gelöscht wurden, als eigentlich bestanden.\n\n"
                   "Ist nach Versenden der letzten Email evt. ein Vorfall gelöscht oder dessen Wert "
                   "verringert worden? Bitte prüfen Sie die Vorfall-Liste!")
             : QStringLiteral(" wurde eine negative Hausaufgabenbilanz errechnet. Bitte prüfen Sie die "
                              "Vorfall-Liste!");
    MyMessageBox::message(m_model, m_prefModel, m_scene, nullptr, QStringLiteral("Fehler - neg. Bilanz!"),
                          QStringLiteral("Hier ist etwas schiefgelaufen.\n\nFür ") +
                              m_model->getName(personId) + ending);
}

// --- drawing ---------------------------------------------------------------------------------

void App_Hausaufgaben::drawFaded(ButtonItem* button, const QString& personId, bool homework, bool material)
{
    // Starts from an unfaded button, because the calls below add parts and take none of an earlier
    // state away.
    button->setFaded(false, AllParts, true);
    if (homework) {
        const QString state = cached(personId, HaZustand);
        if (state == Vergessen) {
            button->setFaded(true, UpperHalf, true);
            // Without a material half the mark covers the full height: vergessen fades both
            // halves, halb the right side from top to bottom.
            if (!m_material)
                button->setFaded(true, LowerHalf, true);
        } else if (state == Halb) {
            button->setFaded(true, TopRight, true);
            if (!m_material)
                button->setFaded(true, BottomRight, true);
        }
    }
    // Callers pass true here only with a separate material half, so this branch and the homework
    // branch never both set the lower parts.
    if (material) {
        const QString state = cached(personId, MaZustand);
        if (state == Vergessen)
            button->setFaded(true, LowerHalf, true);
        else if (state == Halb)
            button->setFaded(true, BottomRight, true);
    }
}

void App_Hausaufgaben::updateButtonData(ButtonItem* button, QString personId)
{
    const bool hasElement = m_model->hasPersonApp(personId, Name, m_kursName);
    if (hasElement && m_model->isUpdateNotwendig(personId, Name, m_kursName)) {
        // The flag goes down first, so that a drawing set off during updateData() would not start
        // the recomputation again.
        m_model->setUpdateNotwendig(personId, Name, m_kursName, false);
        updateData(personId);
    }
    button->setTopRightText(shownSum(cached(personId, QStringLiteral("Data1"))), Yellow, true);
    button->setMiddleRightText(QString(), true);
    // With the halves merged, a Data3 value still in the cache is not shown.
    button->setBottomRightText(m_material ? shownSum(cached(personId, QStringLiteral("Data3"))) : QString(),
                               Yellow, true);
    button->setLeftText(cached(personId, QStringLiteral("Data4")), Red, true);
    button->setTopLeftIcon(cached(personId, QStringLiteral("Icon")), m_model->getIconsPath(), true);

    const QString today = getCurrentDateString();
    // Stand is the day the cached states belong to. Without an element both flags passed on are
    // false, so the fading is just cleared.
    if (!hasElement || cached(personId, Stand) == today) {
        drawFaded(button, personId, hasElement, hasElement && m_material);
        return;
    }
    // A new day: nothing of an earlier day shows. A pupil without a homework element has no states
    // to reset, and writing them would mark the data unsaved on merely opening the App.
    drawFaded(button, personId, false, false);
    setCached(personId, HaZustand, Ok);
    setCached(personId, MaZustand, Ok);
    // With today's date stored, later drawings of the day take the branch above and do not reset
    // the states again.
    setCached(personId, Stand, today);
}

// --- the table -------------------------------------------------------------------------------

int App_Hausaufgaben::firstBlockColumn() const
{
    return TableModel_Hausaufgaben::FixedColumns;
}

void App_Hausaufgaben::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount)
{
    // None of them edits: only the name columns can be changed.
    setValueDelegate(view, TableModel_Hausaufgaben::Summe, QString(), 3);
    setValueDelegate(view, TableModel_Hausaufgaben::Hausaufgaben, QString(), 0);
    setValueDelegate(view, TableModel_Hausaufgaben::Material, QString(), 0);
    setValueDelegate(view, TableModel_Hausaufgaben::Ereignisse, QStringLiteral(" x"), 3);
    // The loop runs over enum values, so the columns from HausaufgabenEreignisse to
    // NichtGezeigteHA have to stay next to each other.
    for (int c = TableModel_Hausaufgaben::HausaufgabenEreignisse;
         c <= TableModel_Hausaufgaben::NichtGezeigteHA; ++c)
        setValueDelegate(view, c, QStringLiteral(" x"), 0);
    setValueDelegate(view, TableModel_Hausaufgaben::EMails, QString(), 3);
    setValueDelegate(view, TableModel_Hausaufgaben::EMailsUnterschrieben, QString(), 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    // The homework notes, which the column shows, not the attendance notes of the delegate's default.
    notes->setNoteSuffix(TableModel_Hausaufgaben::noteSuffix());
    setColumnDelegate(view, TableModel_Hausaufgaben::Notizen, notes);
    for (int c = TableModel_Hausaufgaben::FixedColumns; c < columnCount; ++c) {
        // The position within an event's block of columns: 0 is its first column, ColumnsPerEvent
        // - 1 its last.
        const int part =
            (c - TableModel_Hausaufgaben::FixedColumns) % TableModel_Hausaufgaben::ColumnsPerEvent;
        // Only the first column of a block gets a value other than 0, and the very first block,
        // next to the fixed columns, gets its own.
        setValueDelegate(view, c, QString(),
                         part != 0 ? 0 : (c == TableModel_Hausaufgaben::FixedColumns ? 3 : 2));
    }
}

int App_Hausaufgaben::notesColumn() const
{
    return TableModel_Hausaufgaben::Notizen;
}

TableModel_Hausaufgaben* App_Hausaufgaben::tableModel() const
{
    // Gives null when no table model is there or it is of another class, so the result has to be
    // checked.
    return qobject_cast<TableModel_Hausaufgaben*>(shownTableModel());
}
