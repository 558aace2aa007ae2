/*
 * Lays out one button per course on the desk with a plus button behind them, beside a table of the
 * courses, and turns taps, right-clicks and editor reports into signals. kursNames fixes the order
 * and slots of the buttons, so it has to be up to date before the plus button is placed. Persons
 * without a course are reached through a button titled KURSLOS, which is handled apart from the
 * courses throughout. clear() retires the App for good: m_cleared then keeps late reports of an
 * open editor from building anything.
 */
#include "apps/kursverwaltung/App_KursVerwaltung.h"

#include "apps/kursverwaltung/TableModel_KursVerwaltung.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "desk/ButtonItem.h"
#include "desk/KursButton.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/TemporaryDataGuard.h"

#include <QGraphicsScene>
#include <QMessageBox>
#include <QSortFilterProxyModel>

namespace {
const QString Neu = QStringLiteral("[neu]");
const QString Tabelle = QStringLiteral("Tabelle");
const QString Sitzplan = QStringLiteral("Sitzplan");
} // namespace

App_KursVerwaltung::App_KursVerwaltung(const QString& appName, const QString& kursName, const QString& roomId,
                                       const Stores& stores, QObject* parent)
    : AbstractTableApp(QStringLiteral("Kurse"), QStringLiteral("tabelleKursVerwaltung"), appName, kursName,
                       roomId, stores, parent)
{
    setAppName(appName);
    // The App's own toolbar button shows the timetable columns.
    tableDisplay()->toolbar()->setColumnBlock(QStringLiteral("tableTermineButton"), QStringLiteral("Ereignisse"),
                                              QStringLiteral("tableereignisse.png"));
    // The course table is an overview: a right-click in it asks for nothing (this App's own
    // openContext would open the course editor, for the row's title or for none).
    disconnect(tableDisplay(), &AppTableDisplay::openContext, this, &AbstractApp::openContext);
    // Has to come before createPlusButton(), which takes its slot from the number of names
    // collected here.
    createKursButtons();
    createPlusButton();
}

App_KursVerwaltung::~App_KursVerwaltung()
{
    // A button already deleted elsewhere has left its QPointer null, and deleting null does
    // nothing. After clear() the list is empty, and the buttons go by their own deleteLater().
    for (const QPointer<KursButton>& button : qAsConst(kursButtons))
        delete button.data();
    delete plusButton.data();
}

double App_KursVerwaltung::buttonEdge()
{
    // The size scales with the zoom of the scene; a setting that is not a number gives an edge of
    // 0.
    return m_model->getMetaDBValue(QStringLiteral("AppIconGröße")).toDouble() * m_model->getZoomFactor(m_scene);
}

void App_KursVerwaltung::dispose(ButtonItem* button)
{
    if (!button)
        return;
    // The button lives on until the event loop deletes it, so it is cut off from its receivers and
    // hidden at once.
    button->disconnect();
    button->hide();
    // The button may be the one whose signal led here (a drop of " [kurslos] " that deleted them all).
    button->deleteLater();
}

void App_KursVerwaltung::createKursButtons()
{
    for (const QPointer<KursButton>& button : qAsConst(kursButtons))
        dispose(button);
    kursButtons.clear();
    kursNames = m_model->getKurse();
    // KURSLOS comes first and only while there are such persons; it takes slot 1 and moves the
    // courses on by one.
    if (!m_model->getPersonsWithoutKurs().isEmpty())
        kursNames.prepend(KURSLOS);
    // Slots count from 1. With KURSLOS and three courses the buttons take slots 1 to 4, and
    // placePlusButton() uses 5.
    for (int i = 0; i < kursNames.size(); ++i)
        createKursButton(kursNames.at(i), i + 1);
}

void App_KursVerwaltung::createKursButton(const QString& kurstitel, int slot)
{
    // The last argument is true for the button of the course this App is open for.
    auto* button = new KursButton(buttonEdge(), m_model, nullptr, m_scene, kurstitel, slot,
                                  kurstitel == m_kursName);
    kursButtons.append(button);
    m_scene->addItem(button);
    button->setPos(m_model->getAppIconPos(slot));
    connect(button, &ButtonItem::openButtonContext, this, &App_KursVerwaltung::openKursContext,
            Qt::UniqueConnection);
    connect(button, &ButtonItem::buttonClicked, this, &App_KursVerwaltung::buttonClicked);
    updateKursButton(m_model, button, kurstitel);
}

void App_KursVerwaltung::createPlusButton()
{
    auto* button = new ButtonItem(buttonEdge(), m_model, nullptr, m_scene);
    button->setClickOnly();
    button->setPhoto(QStringLiteral("plusbutton.png"), m_model->getIconsPath(), true);
    plusButton = button;
    placePlusButton();
    button->setData(0, QStringLiteral("PlusButtonKurse"));
    m_scene->addItem(button);
    connect(button, &ButtonItem::buttonClicked, this, &App_KursVerwaltung::plusButtonClicked,
            Qt::UniqueConnection);
    button->setVisible(true);
}

void App_KursVerwaltung::placePlusButton()
{
    // Called on each rebuild as well, because the number of buttons in front may have changed.
    // After clear() the pointer is null and nothing is moved.
    if (plusButton)
        plusButton->setPos(m_model->getAppIconPos(kursNames.size() + 1));
}

QList<KursButton*> App_KursVerwaltung::kursButtonList() const
{
    QList<KursButton*> list;
    // A button deleted elsewhere appears as nullptr, so callers have to test the entries.
    for (const QPointer<KursButton>& button : kursButtons)
        list.append(button.data());
    return list;
}

void App_KursVerwaltung::buttonClicked(ButtonItem* button)
{
    // A tap on a course works while a notes editor blocks the other clicks.
    auto* kursButton = qobject_cast<KursButton*>(button);
    // The signal hands over the base type; a button that stands for no course is ignored.
    if (!kursButton)
        return;
    const QString titel = kursButton->getKursName();
    if (titel == KURSLOS) {
        // KURSLOS is no course to change to: on Yes the App ends in favour of "Basisdaten",
        // otherwise nothing happens, and both ways return before the course signals below.
        if (MyMessageBox::warning(m_model, m_prefModel, m_scene, nullptr, KURSLOS,
                                  QStringLiteral("Möchten Sie die Personen ohne Kurs einzeln bearbeiten?"),
                                  QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes)
            emit ends(QStringLiteral("Basisdaten"), m_roomId, KURSLOS);
        return;
    }
    // Tapping the open course leads on to its attendance; tapping another one only asks for the
    // change of course.
    if (titel == m_kursName) {
        emit ends(QStringLiteral("Anwesenheit"), m_roomId, titel);
        return;
    }
    emit kursChangeSignal(titel);
}

void App_KursVerwaltung::openKursContext(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    // Entry 1 of the item data is the title, the same entry sceneWasRightClicked() reads.
    vorfallOeffnen(button->data(1).toString());
}

void App_KursVerwaltung::plusButtonClicked(ButtonItem*)
{
    if (m_clicksBlocked)
        return;
    vorfallOeffnen(Neu);
}

void App_KursVerwaltung::vorfallOeffnen(QString kursName)
{
    // Tested here again because the ways into the editor meet in this method; m_cleared is not
    // tested by the callers.
    if (m_clicksBlocked || m_cleared)
        return;
    // For KURSLOS there is no editor; the title leads to deleting the persons instead. Both
    // questions must be agreed to before anything is removed.
    if (kursName == KURSLOS) {
        if (MyMessageBox::warning(
                m_model, m_prefModel, m_scene, nullptr, QStringLiteral("Löschen"),
                QStringLiteral("Möchten Sie alle Personen löschen, die keinem Kurs zugewiesen "
                               "sind?\n\nAchtung: dies kann nicht rückgängig gemacht werden!"),
                QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
            return;
        if (!TemporaryDataGuard::confirmDeletion(m_model, m_prefModel, m_scene, nullptr))
            return;
        // Their notes and photos go into the backups (the store's rule for removed persons).
        m_model->deletePersons(m_model->getPersonsWithoutKurs());
        // Builds the buttons anew; once no person without a course is left, the KURSLOS button is
        // gone too.
        updateData(QString());
        return;
    }
    // Only a course of the data or a new one: no editor for an empty or unknown title.
    VorfallEdit_KursVerwaltung* editor = VorfallEdit_KursVerwaltung::open(m_appName, kursName, stores());
    if (!editor)
        return;
    m_editor = editor;
    // updateData() is overloaded; qOverload<>() picks the one without parameters.
    // Qt::UniqueConnection keeps each report single should open() return an editor that is already
    // connected.
    connect(editor, &VorfallEdit_KursVerwaltung::kurseUpdaten, this, qOverload<>(&App_KursVerwaltung::updateData),
            Qt::UniqueConnection);
    connect(editor, &VorfallEdit_KursVerwaltung::kursUmbenannt, this, &App_KursVerwaltung::kursRenamed,
            Qt::UniqueConnection);
    connect(editor, &AbstractVorfallEdit::newApplication, this, &App_KursVerwaltung::propagateEndSignal,
            Qt::UniqueConnection);
    connect(this, &AbstractApp::reDrawNecessary, editor, &VorfallEdit_KursVerwaltung::reDraw,
            Qt::UniqueConnection);
    // The desk stays usable beside the editor, so its reports can arrive after clear();
    // updateData() and kursRenamed() test m_cleared for that reason.
    editor->setModal(false);
    editor->show();
}

void App_KursVerwaltung::propagateEndSignal(QString successor, QString raumId, QString kursName)
{
    emit ends(successor, raumId, kursName);
}

void App_KursVerwaltung::propagateKursChange(QString kursName)
{
    emit ends(kursName, m_roomId, m_kursName);
}

void App_KursVerwaltung::kursRenamed(QString oldTitle, QString newTitle)
{
    // The main window rebuilds the App for the new title: nothing goes on under the old one.
    if (!m_cleared && oldTitle == m_kursName)
        emit kursChangeSignal(newTitle);
}

void App_KursVerwaltung::sceneWasRightClicked(QPointF pos)
{
    // While the table is shown, a right-click on the scene opens nothing.
    if (m_clicksBlocked || getDisplayState() == Tabelle)
        return;
    // A click that hits no course button keeps this title and so opens the editor for a new
    // course.
    QString name = Neu;
    const QList<QGraphicsItem*> items = m_scene->items(QRectF(pos, QSizeF(1, 1)), Qt::IntersectsItemBoundingRect,
                                                       Qt::AscendingOrder);
    // The items come from the lowest to the topmost and the loop runs to the end, so with
    // overlapping buttons the topmost one gives the title.
    for (QGraphicsItem* item : items) {
        const QString kind = item->data(0).toString();
        if (kind == QLatin1String("KursButton") || kind == QLatin1String("KurslosButton"))
            name = item->data(1).toString();
    }
    vorfallOeffnen(name);
}

void App_KursVerwaltung::updateData(QString)
{
    // A retired App waits for its deletion: an editor's late report builds nothing on the desk.
    if (m_cleared)
        return;
    // The order matters: this call renews kursNames, from which placePlusButton() takes its slot.
    // If a fifth course joins four and KURSLOS is absent, the plus button moves from slot 5 to 6.
    createKursButtons();
    placePlusButton();
    emit kursListUpdateNeeded();
}

void App_KursVerwaltung::clear()
{
    if (m_cleared)
        return;
    // Set before the steps below, so that whatever they set off already finds the App retired; a
    // second call returns above.
    m_cleared = true;
    hideTabelle();
    for (const QPointer<KursButton>& button : qAsConst(kursButtons))
        dispose(button);
    kursButtons.clear();
    dispose(plusButton);
    // deleteLater() leaves the pointer valid for a while; setting it to null keeps
    // placePlusButton() and showAppButtons() off the discarded button.
    plusButton = nullptr;
    AbstractTableApp::clear();
}

void App_KursVerwaltung::showAppButtons(bool visible)
{
    AbstractTableApp::showAppButtons(visible);
    for (const QPointer<KursButton>& button : qAsConst(kursButtons)) {
        // A button may have been deleted elsewhere, which leaves a null entry in the list.
        if (button)
            button->setVisible(visible);
    }
    if (plusButton)
        plusButton->setVisible(visible);
}

QString App_KursVerwaltung::getDisplayState()
{
    return tableDisplay()->isShown() ? Tabelle : Sitzplan;
}

QStringList App_KursVerwaltung::getDisplayStates()
{
    return {QStringLiteral("Buttons"), Tabelle};
}

AppTableModel* App_KursVerwaltung::makeTableModel(bool)
{
    return newTableModel<TableModel_KursVerwaltung>();
}

void App_KursVerwaltung::setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount)
{
    using T = TableModel_KursVerwaltung;
    setValueDelegate(view, T::PersonenColumn, QString(), 3);
    setValueDelegate(view, T::MwColumn, QString(), 0);
    auto* notes = new MyTextFileDelegate(proxy, m_model, m_scene, 5 * view->rowHeight(1), false, 3);
    // The course's own note, the one its sticky note and the notes App keep.
    notes->setNoteSuffix(QStringLiteral("_KursNotizen.htm"));
    setColumnDelegate(view, T::NotizenColumn, notes);
    // From here the columns come in pairs: the first of each gets a value delegate, the second an
    // extension delegate.
    for (int c = T::FirstTerminColumn; c < columnCount; c += 2) {
        setValueDelegate(view, c, QString(), c == T::FirstTerminColumn ? 3 : 2);
        // With an odd number of columns left, the last one has no partner, and no delegate is set
        // beyond the end.
        if (c + 1 < columnCount)
            setColumnDelegate(view, c + 1, new MyExtensionDelegate(m_model, m_scene, false, 0));
    }
}
