/*
 * Drives a real main window with the room builder App open and checks that the room model, the
 * tables on the desk and the control bar agree after each change. Every test gets a fresh example
 * desk from init, acts through clicks, the room list or emitted signals, and then compares stored
 * tables with shown ones. Extra rooms are written straight into the model, after which the room
 * list is refreshed. Old tables and Apps are held in QPointers, so their removal can be checked
 * once the deferred deletions have run.
 */
#include "support/ExampleDesk.h"

#include "app/SteuerleisteUI.h"
#include "apps/raumbau/VorfallEdit_Raumbau.h"
#include "apps/raumbau/Widg_Raumbau.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/TischKlasse.h"
#include "framework/app/AppFamily.h"
#include "framework/panels/ContextDialog.h"
#include "model/MyRoomModel.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>

using namespace tafeltest;

namespace {
const QString Kurs = QStringLiteral("7b Mathematik");
const QString Raumbau = QStringLiteral("Raumbau");

// Searches the children at any depth and returns the first button whose text matches exactly, or
// null if there is none.
QPushButton* buttonOf(QWidget* widget, const QString& text)
{
    for (QPushButton* each : widget->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}
} // namespace

// The room builder in the main window: a right click on the floor of the desk adds a table, and
// the room changes under the running App, from the control bar and from the room editor.
class TestMainWindowRaumbau : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aRightClickOnTheFloorAddsATableOfTwo();
    void aRightClickOnATableAddsNone();
    void theControlBarChangesTheRoomUnderTheRoomBuilder();
    void theRoomEditorOpensANewRoomInTheRoomBuilder();
    void deletingTheShownRoomGoesToTheFirstRoom();

private:
    // Dereferences m_desk, so it is usable only between init and cleanup.
    MainWindow* window() const { return m_desk->window.get(); }
    MyRoomModel* rooms() const { return window()->rooms(); }
    // A scene point under a pixel of the view where nothing lies, above the desk.
    QPointF freeFloor() const;
    // The right click of the mouse at a scene point, through the desk's view; the point the scene
    // was told of.
    QPointF rightClick(const QPointF& scenePos) const;
    // A room of its own with tables of the given seats, listed in the control bar; its id.
    QString addRoom(const QString& name, const QList<int>& seats) const;
    QStringList roomNames() const;

    std::unique_ptr<ExampleDesk> m_desk;
    // The App family table as it was before the test; cleanup writes it back.
    QList<AppFamily> m_savedTable;
};

void TestMainWindowRaumbau::init()
{
    // Copied before the desk starts, so that whatever the start or a test changes in the table is
    // undone afterwards.
    m_savedTable = AppFamilies::all();
    m_desk = std::make_unique<ExampleDesk>();
    QVERIFY(m_desk->start(QSize(1280, 800), "1.00"));
    QVERIFY(m_desk->show(Raumbau, Kurs));
    // The click test compares positions to 1e-6, which leaves no room for rounding to a grid.
    // Cleanup switches the setting on again.
    window()->mainModel()->setGridOn(false);
}

void TestMainWindowRaumbau::cleanup()
{
    // The order matters: window() dereferences m_desk, which is still null if init did not get as
    // far as creating it.
    if (m_desk && window()) {
        window()->mainModel()->setGridOn(true);
        // A test that stops at a failed check can leave an editor or the context window open. They
        // are closed here while the main window still exists.
        for (AbstractVorfallEdit* editor : openEditors())
            editor->reject();
        if (ContextDialog* context = window()->contextWindow())
            context->close();
    }
    // The desk goes first, then the objects waiting for deletion, and the table is put back last,
    // when nothing of this test's desk is left.
    m_desk.reset();
    deferredDeletes();
    AppFamilies::all() = m_savedTable;
}

// Tries pixels from (40, 40) in steps of 41 across and 37 down: (40, 40), (81, 40), and after the
// last column (40, 77). The first one with no scene item under it and more than 60 scene units
// above the desk top wins. Only the point itself has to be free; a table may lie close by.
QPointF TestMainWindowRaumbau::freeFloor() const
{
    ClassroomGraphicsView* view = window()->deskView();
    const double deskTop = m_desk->deskTop();
    for (int y = 40; y < view->viewport()->height(); y += 37) {
        for (int x = 40; x < view->viewport()->width(); x += 41) {
            const QPointF at = view->mapToScene(QPoint(x, y));
            if (at.y() < deskTop - 60 && window()->deskScene()->items(at).isEmpty())
                return at;
        }
    }
    // Marks that no free point was found; callers check for x >= 0 before they click.
    return QPointF(-1, -1);
}

QPointF TestMainWindowRaumbau::rightClick(const QPointF& scenePos) const
{
    ClassroomGraphicsView* view = window()->deskView();
    // Views work in whole pixels, so the click can land a fraction beside scenePos. That is why
    // the point is mapped back for the return value, and exact comparisons must use that value.
    const QPoint point = view->mapFromScene(scenePos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, view->viewport()->mapToGlobal(point));
    // sendEvent delivers the event before it returns, so the caller can check the outcome at once.
    QApplication::sendEvent(view->viewport(), &event);
    return view->mapToScene(point);
}

QString TestMainWindowRaumbau::addRoom(const QString& name, const QList<int>& seats) const
{
    const QString id = rooms()->createRaum();
    rooms()->setRaumValue(id, QStringLiteral("Name"), name);
    // Seats {4, 3} give two tables in a row, at x = 100 and x = 350, both at y = 80. The id is
    // asked for anew in each pass, when the table before it is already stored.
    for (int i = 0; i < seats.size(); ++i)
        rooms()->createTisch(id, {{"TischID", rooms()->newTischId(id)},
                                  {"Sitze", QString::number(seats.at(i))},
                                  {"Winkel", "0"},
                                  {"PosX", QString::number(100 + 250 * i)},
                                  {"PosY", "80"}});
    // The tests choose rooms by name from this list, so it has to know the new room before addRoom
    // returns.
    window()->controlBar()->updateRoomList();
    return id;
}

// Positions in the result equal the combo's indexes, so indexOf can be handed to setCurrentIndex.
// A missing name gives -1, which would clear the selection.
QStringList TestMainWindowRaumbau::roomNames() const
{
    QStringList names;
    QComboBox* combo = window()->controlBar()->roomCombo();
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    return names;
}

void TestMainWindowRaumbau::aRightClickOnTheFloorAddsATableOfTwo()
{
    const QString room = window()->currentRoom();
    const QStringList before = rooms()->getTischIds(room);
    const int shown = window()->tischItems().size();
    QCOMPARE(shown, before.size());
    const QPointF floor = freeFloor();
    QVERIFY(floor.x() >= 0);
    const QPointF at = rightClick(floor);

    const QStringList after = rooms()->getTischIds(room);
    QCOMPARE(after.size(), before.size() + 1);
    // The new id is not known beforehand; it is the one that was not in the list before the click.
    QString id;
    for (const QString& each : after)
        if (!before.contains(each))
            id = each;
    QCOMPARE(rooms()->getTischSitze(room, id), 2);
    QCOMPARE(rooms()->getTischWinkel(room, id), 0.0);
    // On the desk too, centred where the click was, with its handles, stored where it stands.
    TischKlasse* tisch = window()->tisch(id);
    QVERIFY(tisch);
    QCOMPARE(window()->tischItems().size(), shown + 1);
    QVERIFY(tisch->isEditable());
    QVERIFY(tisch->isAusgewaehlt());
    QCOMPARE(tisch->getSitze(), 2);
    // Adding half the length and half the unit to pos gives the centre only for an unturned table,
    // which the angle of 0 checked above ensures.
    const QPointF centre = tisch->pos() + QPointF(tisch->getLength() / 2, tisch->getUnit() / 2);
    QVERIFY2(QLineF(centre, at).length() < 1e-6,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
    const double zoom = window()->mainModel()->getZoomFactor(nullptr);
    // The model stores positions without zoom, the desk shows them multiplied by it. At a zoom of
    // 1.5, a stored (200, 80) belongs at (300, 120) in the scene, and the two may differ by less
    // than 0.015.
    QVERIFY(QLineF(rooms()->getTischPos(room, id) * zoom, tisch->pos()).length() < 0.01 * zoom);
    QCOMPARE(window()->currentAppName(), Raumbau);
}

// Checks both the stored tables and the items on the desk, so a table added to just one of them
// would be noticed too.
void TestMainWindowRaumbau::aRightClickOnATableAddsNone()
{
    const QString room = window()->currentRoom();
    QList<TischKlasse*> tables = window()->tischItems();
    QVERIFY(!tables.isEmpty());
    const int before = rooms()->getTischIds(room).size();
    rightClick(tables.first()->sceneBoundingRect().center());
    QCOMPARE(rooms()->getTischIds(room).size(), before);
    QCOMPARE(window()->tischItems().size(), tables.size());
}

void TestMainWindowRaumbau::theControlBarChangesTheRoomUnderTheRoomBuilder()
{
    const QString first = window()->currentRoom();
    const QString firstName = rooms()->getRaumName(first);
    // QPointers turn null when their table is deleted; plain pointers would dangle and could not
    // be checked later.
    QList<QPointer<TischKlasse>> oldTables;
    for (TischKlasse* tisch : window()->tischItems())
        oldTables << tisch;
    QVERIFY(!oldTables.isEmpty());
    const QString second = addRoom(QStringLiteral("Raum 2"), {4, 3});
    QPointer<AbstractApp> app = window()->currentAppObject();
    QVERIFY(app);

    QComboBox* combo = window()->controlBar()->roomCombo();
    combo->setCurrentIndex(roomNames().indexOf(QStringLiteral("Raum 2")));
    QCOMPARE(window()->currentRoom(), second);
    // The room builder stays and shows the new room's tables with their handles.
    QCOMPARE(window()->currentAppObject(), app.data());
    QCOMPARE(window()->currentAppName(), Raumbau);
    QCOMPARE(window()->tischItems().size(), 2);
    for (TischKlasse* tisch : window()->tischItems()) {
        QVERIFY(tisch->isVisible());
        QVERIFY(tisch->isEditable());
        QVERIFY(tisch->isAusgewaehlt());
    }
    // Tables taken off the desk may still be waiting for their deletion, so that has to run before
    // the pointers are checked.
    deferredDeletes();
    for (const QPointer<TischKlasse>& old : oldTables)
        QVERIFY(old.isNull());

    // The App's own buttons and the desk still work on the room now shown.
    emit app->viewportResize();
    const QPointF floor = freeFloor();
    QVERIFY(floor.x() >= 0);
    rightClick(floor);
    // Two tables from addRoom and one from the click. The first room must keep its own count;
    // oldTables still has its length although its pointers are null by now.
    QCOMPARE(rooms()->getTischIds(second).size(), 3);
    QCOMPARE(window()->tischItems().size(), 3);
    QCOMPARE(rooms()->getTischIds(first).size(), oldTables.size());

    // Going on from the room builder keeps the room the teacher chose.
    emit app->linksButton()->buttonClicked(app->linksButton());
    deferredDeletes();
    QVERIFY(app.isNull());
    QVERIFY(window()->currentAppName() != Raumbau);
    QCOMPARE(window()->currentRoom(), second);
    QCOMPARE(combo->currentText(), QStringLiteral("Raum 2"));
    QCOMPARE(window()->tischItems().size(), 3);

    // Back in the first room, with the room builder again.
    QVERIFY(m_desk->show(Raumbau, Kurs));
    // The combo still stands on "Raum 2", so this is a real change of index and the window hears
    // of it.
    combo->setCurrentIndex(roomNames().indexOf(firstName));
    QCOMPARE(window()->currentRoom(), first);
    QCOMPARE(window()->tischItems().size(), oldTables.size());
    deferredDeletes();
}

void TestMainWindowRaumbau::theRoomEditorOpensANewRoomInTheRoomBuilder()
{
    QPointer<AbstractApp> app = window()->currentAppObject();
    const QStringList before = rooms()->getRaumIds();
    window()->editRooms();
    ContextDialog* context = window()->contextWindow();
    QVERIFY(context);
    auto* panel = qobject_cast<Widg_Raumbau*>(context->currentWidget());
    QVERIFY(panel);
    QTest::mouseClick(panel->raumplanNeuButton(), Qt::LeftButton);
    QList<AbstractVorfallEdit*> editors = openEditors();
    QCOMPARE(editors.size(), 1);
    auto* editor = qobject_cast<VorfallEdit_Raumbau*>(editors.first());
    QVERIFY(editor);
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("Name"));
    QVERIFY(name);
    name->setText(QStringLiteral("Werkraum"));
    // setText alone does not send editingFinished, which a line edit sends on Return or when it
    // loses the focus, so the test sends it itself.
    emit name->editingFinished();
    QPushButton* ok = buttonOf(editor, QStringLiteral("Ok"));
    QVERIFY(ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    deferredDeletes();

    const QStringList after = rooms()->getRaumIds();
    QCOMPARE(after.size(), before.size() + 1);
    // Takes the new room to be last in the id list; the name check that follows would fail if it
    // were not.
    const QString made = after.last();
    QCOMPARE(rooms()->getRaumName(made), QStringLiteral("Werkraum"));
    // The room builder opens on the new, empty room, and the control bar lists and shows it.
    QCOMPARE(window()->currentAppName(), Raumbau);
    QCOMPARE(window()->currentRoom(), made);
    // Comparing addresses alone is not enough: once the old App is deleted, a new one could be
    // created at the same address.
    QVERIFY(app.isNull() || window()->currentAppObject() != app.data());
    QVERIFY(window()->tischItems().isEmpty());
    QVERIFY(roomNames().contains(QStringLiteral("Werkraum")));
    QCOMPARE(window()->controlBar()->roomCombo()->currentText(), QStringLiteral("Werkraum"));
    const QPointF floor = freeFloor();
    QVERIFY(floor.x() >= 0);
    rightClick(floor);
    QCOMPARE(rooms()->getTischIds(made).size(), 1);
    QCOMPARE(window()->tischItems().size(), 1);
}

void TestMainWindowRaumbau::deletingTheShownRoomGoesToTheFirstRoom()
{
    const QString first = window()->currentRoom();
    const int firstTables = window()->tischItems().size();
    const QString second = addRoom(QStringLiteral("Raum 2"), {2, 2});
    // The room to be deleted must be the one on show, otherwise the window would have no reason to
    // change rooms.
    window()->controlBar()->roomCombo()->setCurrentIndex(roomNames().indexOf(QStringLiteral("Raum 2")));
    QCOMPARE(window()->currentRoom(), second);
    QList<QPointer<TischKlasse>> shown;
    for (TischKlasse* tisch : window()->tischItems())
        shown << tisch;

    window()->editRooms();
    QVERIFY(window()->contextWindow());
    auto* panel = qobject_cast<Widg_Raumbau*>(window()->contextWindow()->currentWidget());
    QVERIFY(panel);
    // Rows are looked up through the proxy, whose order can differ from the model's. The index
    // stays invalid if no row carries the name.
    QModelIndex row;
    for (int r = 0; r < panel->proxy()->rowCount(); ++r)
        if (panel->proxy()->index(r, 0).data().toString() == QLatin1String("Raum 2"))
            row = panel->proxy()->index(r, 0);
    QVERIFY(row.isValid());
    emit panel->treeView()->clicked(row);
    QCOMPARE(openEditors().size(), 1);
    auto* editor = qobject_cast<VorfallEdit_Raumbau*>(openEditors().first());
    QVERIFY(editor);
    QCOMPARE(editor->raumId(), second);
    // Must exist before the click, since the question comes up while the click is handled. It
    // answers Yes, and the count below shows that exactly one question was asked.
    tafeltest::MessageBoxRecorder boxes({QMessageBox::Yes});
    QTest::mouseClick(buttonOf(editor, QStringLiteral("Löschen")), Qt::LeftButton);
    deferredDeletes();

    QCOMPARE(boxes.count(), 1);
    QVERIFY(!rooms()->hasRaum(second));
    // The room builder goes on in the first room, with its tables; the deleted room's are gone.
    QCOMPARE(window()->currentAppName(), Raumbau);
    QCOMPARE(window()->currentRoom(), first);
    QCOMPARE(window()->tischItems().size(), firstTables);
    for (TischKlasse* tisch : window()->tischItems())
        QVERIFY(tisch->isEditable());
    for (const QPointer<TischKlasse>& old : shown)
        QVERIFY(old.isNull());
    QVERIFY(!roomNames().contains(QStringLiteral("Raum 2")));
    QCOMPARE(window()->controlBar()->roomCombo()->currentText(), rooms()->getRaumName(first));
}

TAFEL_TEST_MAIN(TestMainWindowRaumbau)
#include "tst_mainwindow_raumbau.moc"
