/*
 * Tests the editor for the seating plan of one course in one room, on data in which two rooms
 * share a name. A test opens the editor, picks a mode in one list and, for copying, a source room
 * in another, then presses a button. The effects are read in three places: the seats in the model,
 * the newApplication signal that asks for the App to be started or rebuilt, and the state of the
 * editor itself. init builds desk, rooms and seats anew for each test and clears the modified
 * flag, so a test can tell whether the editor wrote something.
 */
#include "support/DeskFixture.h"
#include "support/TestSupport.h"

#include "apps/sitzplan/VorfallEdit_Sitzplan.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AppFamily.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

namespace {

const QString Kurs = QStringLiteral("7b");
const QString Edited = QStringLiteral("1"); // "Raum 101"

// Course 7b has seats in "Raum 101" (1), "Physiksaal Süd" (2) and in a room that is gone (9);
// course 8a has seats in "Raum 101" only. Clara has no seat in the second "Raum 101", which the
// test adds with the store's own operations.
const QByteArray MainData =
    "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n"
    "<META_DB><PersonMaxID>3</PersonMaxID><VorfallMaxID>0</VorfallMaxID><ButtonGröße>70</ButtonGröße>"
    "</META_DB>\n"
    "<META_Kurs><Kurstitel>7b</Kurstitel><Icon/><RaumID/><RaumID>1</RaumID><RaumID>2</RaumID>"
    "<RaumID>9</RaumID><ID>1</ID><ID>2</ID><ID>3</ID></META_Kurs>\n"
    "<META_Kurs><Kurstitel>8a</Kurstitel><RaumID>1</RaumID><ID>1</ID></META_Kurs>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Sitzplan</Anwendungsname><Typ>Spezialtyp</Typ>"
    "<Position>1</Position></META_Anwendung>\n"
    "<Person><ID>1</ID><Name>Anna Berger</Name><Vorname>Anna</Vorname><Nachname>Berger</Nachname>"
    "<Kurs><Kurstitel>7b</Kurstitel><Status>aktiv</Status>"
    "<PosX Raum=\"1\">10.00</PosX><PosY Raum=\"1\">20.00</PosY>"
    "<PosX Raum=\"2\">110.00</PosX><PosY Raum=\"2\">120.00</PosY></Kurs>"
    "<Kurs><Kurstitel>8a</Kurstitel><Status>aktiv</Status>"
    "<PosX Raum=\"1\">5.00</PosX><PosY Raum=\"1\">6.00</PosY></Kurs></Person>\n"
    "<Person><ID>2</ID><Name>Ben Schulz</Name><Vorname>Ben</Vorname><Nachname>Schulz</Nachname>"
    "<Kurs><Kurstitel>7b</Kurstitel><Status>aktiv</Status>"
    "<PosX Raum=\"1\">30.00</PosX><PosY Raum=\"1\">40.00</PosY></Kurs></Person>\n"
    "<Person><ID>3</ID><Name>Clara Nowak</Name><Vorname>Clara</Vorname><Nachname>Nowak</Nachname>"
    "<Kurs><Kurstitel>7b</Kurstitel><Status>aktiv</Status>"
    "<PosX Raum=\"1\">50.00</PosX><PosY Raum=\"1\">60.00</PosY></Kurs></Person>\n"
    "</schoolxbel>\n";

// Turns the arguments of a recorded signal into strings, so that they can be compared with one
// list at once.
QStringList texts(const QList<QVariant>& arguments)
{
    QStringList result;
    for (const QVariant& each : arguments)
        result << each.toString();
    return result;
}

// The values serve as indexes into the "Modus" list and must keep the order of its rows: change by
// hand, copy from a plan, import from a file.
enum Mode
{
    ByHand,
    Copy,
    Import
};

} // namespace

// The seating plan editor of one course in one room: by hand, copy from another room, delete.
class TestVorfallEditSitzplan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOfTheEditedRoom();
    void noOtherPlanNoSource();
    void okFollowsTheChoice();
    void byHandOpensTheSeatingPlanApp();
    void copyFromTheSecondOfTwoEqualNames();
    void importIsAnnouncedAndWritesNothing();
    void deletion_data();
    void deletion();
    void theFamilyOpensNoEditorWithoutARoom_data();
    void theFamilyOpensNoEditorWithoutARoom();

private:
    // Puts together the pointers held at the moment of the call, so it may be used only after init
    // has filled them.
    Stores stores() const { return {m_desk->model(), m_rooms.get(), nullptr, nullptr, m_desk->scene()}; }
    VorfallEdit_Sitzplan* open(const QString& kurs = Kurs, const QString& room = Edited);
    static void choose(QWidget* editor, const QString& key, int index);
    static QPushButton* button(QWidget* editor, const QString& text);
    QPointF seat(const QString& id, const QString& room, const QString& kurs = Kurs) const;

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    std::unique_ptr<MyRoomModel> m_rooms;
    // Id of the second room named "Raum 101". The room model assigns it in init, so the tests
    // compare with this member and not with a fixed number.
    QString m_twin;
    // A guarded pointer, because an editor can delete itself after closing; it then turns null by
    // itself.
    QPointer<VorfallEdit_Sitzplan> m_editor;
};

void TestVorfallEditSitzplan::init()
{
    m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800, MainData);
    // A QVERIFY that fails in init makes Qt Test skip the test function, so no test runs on a half
    // built desk.
    QVERIFY(m_desk->isReady());
    m_rooms = std::make_unique<MyRoomModel>(m_desk->model(), nullptr, m_desk->scene());
    QFile file(tafeltest::dataFile(QStringLiteral("raumliste.xmlr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(m_rooms->read(nullptr, &file));
    // All three pupils must have been read as members of 7b, since the later checks count on their
    // seats.
    QVERIFY(m_desk->model()->getPersonsOfKurs(Kurs, false).size() == 3);
    // A second room of the name "Raum 101", with seats of Anna and Ben.
    m_twin = m_rooms->createRaum();
    m_rooms->setRaumValue(m_twin, QStringLiteral("Name"), QStringLiteral("Raum 101"));
    MyModel* model = m_desk->model();
    // Three entries per pupil: id, PosX and PosY. The loop therefore goes on by 3, and Anna gets
    // (210, 220), Ben (230, 240).
    const QStringList seats{"1", "210.00", "220.00", "2", "230.00", "240.00"};
    for (int i = 0; i < seats.size(); i += 3) {
        // Nothing else in this setup links the new room to the course. Storing seats for it is
        // enough to make it appear among the editor's sources.
        model->setPersonKursValue(seats.at(i), Kurs, QStringLiteral("PosX"), seats.at(i + 1),
                                  QStringLiteral("Raum"), m_twin);
        model->setPersonKursValue(seats.at(i), Kurs, QStringLiteral("PosY"), seats.at(i + 2),
                                  QStringLiteral("Raum"), m_twin);
    }
    // The steps above changed the store. Without this reset the checks that the editor left the
    // model unmodified would mean nothing.
    model->setModified(false);
}

void TestVorfallEditSitzplan::cleanup()
{
    // The editor goes first, as it was given pointers to the room model and the desk. If it has
    // already deleted itself, the pointer is null and the delete does nothing.
    delete m_editor.data();
    m_rooms.reset();
    m_desk.reset();
}

// Shows the editor without blocking and keeps it in m_editor, so cleanup removes it even when a
// check ends the test early. The course is passed twice, as the first and the third argument.
VorfallEdit_Sitzplan* TestVorfallEditSitzplan::open(const QString& kurs, const QString& room)
{
    m_editor = new VorfallEdit_Sitzplan(kurs, QStringLiteral("Sitzplan"), kurs, room, stores());
    m_editor->show();
    return m_editor;
}

void TestVorfallEditSitzplan::choose(QWidget* editor, const QString& key, int index)
{
    auto* combo = editor->findChild<MyComboBox*>(key);
    QVERIFY(combo);
    combo->setFocus(Qt::TabFocusReason);
    // Moves by keys from the present index to the wanted one, in either direction. The index must
    // be that of an existing row, because the loops end only on reaching it. From -1 to Copy takes
    // two Down keys and passes ByHand on the way.
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

// Returns the first button with exactly this caption, or null.
QPushButton* TestVorfallEditSitzplan::button(QWidget* editor, const QString& text)
{
    for (QPushButton* each : editor->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// A missing seat reads as (0, 0) here, since an empty text converts to 0. The deletion test
// therefore looks at the stored texts instead.
QPointF TestVorfallEditSitzplan::seat(const QString& id, const QString& room, const QString& kurs) const
{
    MyModel* model = m_desk->model();
    return QPointF(model->getPersonKursValue(id, kurs, "PosX", "Raum", room).toDouble(),
                   model->getPersonKursValue(id, kurs, "PosY", "Raum", room).toDouble());
}

void TestVorfallEditSitzplan::rowsOfTheEditedRoom()
{
    VorfallEdit_Sitzplan* editor = open();
    QCOMPARE(editor->windowTitle(), QStringLiteral("7b in Raum 101"));
    QCOMPARE(editor->raumId(), Edited);
    QVERIFY(!button(editor, QStringLiteral("Neu"))->isVisible());
    // No mode is chosen yet, so there is nothing Ok could carry out.
    QVERIFY(!button(editor, QStringLiteral("Ok"))->isEnabled());
    auto* modes = editor->findChild<MyComboBox*>(QStringLiteral("Modus"));
    QVERIFY(modes);
    QCOMPARE(modes->currentIndex(), -1);
    QStringList modeTexts;
    for (int i = 0; i < modes->count(); ++i)
        modeTexts << modes->itemText(i);
    QCOMPARE(modeTexts, (QStringList{"Von Hand ändern", "Von Sitzplan kopieren", "Aus Datei importieren"}));
    // The other rooms by id, in the course's order: neither the edited room, nor the empty entry,
    // nor the room that is gone.
    QCOMPARE(editor->sourceIds(), (QStringList{QStringLiteral("2"), m_twin}));
    auto* sources = editor->findChild<MyComboBox*>(QStringLiteral("Sitzplanimport"));
    QVERIFY(sources);
    QCOMPARE(sources->count(), 2);
    QCOMPARE(sources->itemText(0), QStringLiteral("Physiksaal Süd"));
    // The row shows only a name, and it is the same as that of the edited room. The id at the same
    // index in sourceIds is what tells them apart.
    QCOMPARE(sources->itemText(1), QStringLiteral("Raum 101"));
    QVERIFY(sources->isHidden());
    QVERIFY(editor->findChild<QPushButton*>(QStringLiteral("Fileimport"))->isHidden());
    // Opening the editor must not write anything.
    QVERIFY(!m_desk->model()->isModified());
}

void TestVorfallEditSitzplan::noOtherPlanNoSource()
{
    // The edited room is 1 by default, which is also the only room of 8a, so no source is left.
    VorfallEdit_Sitzplan* editor = open(QStringLiteral("8a"));
    QVERIFY(editor->sourceIds().isEmpty());
    QCOMPARE(editor->findChild<MyComboBox*>(QStringLiteral("Sitzplanimport"))->count(), 0);
}

void TestVorfallEditSitzplan::okFollowsTheChoice()
{
    VorfallEdit_Sitzplan* editor = open();
    QPushButton* ok = button(editor, QStringLiteral("Ok"));
    auto* sources = editor->findChild<MyComboBox*>(QStringLiteral("Sitzplanimport"));
    auto* file = editor->findChild<QPushButton*>(QStringLiteral("Fileimport"));
    choose(editor, QStringLiteral("Modus"), Copy);
    // Copying needs a room to copy from.
    QVERIFY(!ok->isEnabled());
    QVERIFY(!sources->isHidden());
    QVERIFY(file->isHidden());
    // Ok becomes available with the source room, not with the mode alone.
    choose(editor, QStringLiteral("Sitzplanimport"), 0);
    QVERIFY(ok->isEnabled());
    choose(editor, QStringLiteral("Modus"), Import);
    QVERIFY(sources->isHidden());
    QVERIFY(!file->isHidden());
    // By hand needs no further choice, so Ok is enabled at once and both extra fields disappear,
    // whatever was picked in them before.
    choose(editor, QStringLiteral("Modus"), ByHand);
    QVERIFY(ok->isEnabled());
    QVERIFY(sources->isHidden());
    QVERIFY(file->isHidden());
    QVERIFY(!m_desk->model()->isModified());
}

void TestVorfallEditSitzplan::byHandOpensTheSeatingPlanApp()
{
    VorfallEdit_Sitzplan* editor = open();
    QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
    choose(editor, QStringLiteral("Modus"), ByHand);
    QTest::mouseClick(button(editor, QStringLiteral("Ok")), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // The App to start, the room by id and the course, in this order.
    QCOMPARE(texts(started.at(0)), (QStringList{"Sitzplan", Edited, Kurs}));
    QVERIFY(!editor->isVisible());
    // Deferred deletion is normally carried out by a running event loop. Sending the posted events
    // here makes it happen now; from then on the local editor pointer must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m_editor.isNull());
    // The choice only leads to the App: Anna's seat in the edited room is still the one from the
    // data.
    QCOMPARE(seat("1", Edited), QPointF(10, 20));
}

void TestVorfallEditSitzplan::copyFromTheSecondOfTwoEqualNames()
{
    VorfallEdit_Sitzplan* editor = open();
    QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
    choose(editor, QStringLiteral("Modus"), Copy);
    // Index 1 is the new room, index 0 would be "Physiksaal Süd". Looking the source up by its
    // name could hit the edited room and copy it onto itself.
    choose(editor, QStringLiteral("Sitzplanimport"), 1);
    QTest::mouseClick(button(editor, QStringLiteral("Ok")), Qt::LeftButton);
    // The second "Raum 101" is the room copied from, not the edited room of the same name.
    QCOMPARE(seat("1", Edited), QPointF(210, 220));
    QCOMPARE(seat("2", Edited), QPointF(230, 240));
    // Clara has no seat there: she keeps hers.
    QCOMPARE(seat("3", Edited), QPointF(50, 60));
    // The source keeps its seats, and so does the room that was not chosen.
    QCOMPARE(seat("1", m_twin), QPointF(210, 220));
    QCOMPARE(seat("1", QStringLiteral("2")), QPointF(110, 120));
    QVERIFY(m_desk->model()->isModified());
    // The desk is built anew from the copy, and the editor stays for another choice.
    QCOMPARE(started.count(), 1);
    QCOMPARE(texts(started.at(0)), (QStringList{"[same]", Edited, Kurs}));
    QVERIFY(editor->isVisible());
}

void TestVorfallEditSitzplan::importIsAnnouncedAndWritesNothing()
{
    // Answers the message box with Ok and records its texts. It has to be set up before the click
    // that brings the box up.
    tafeltest::MessageBoxRecorder boxes({QMessageBox::Ok});
    VorfallEdit_Sitzplan* editor = open();
    QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
    choose(editor, QStringLiteral("Modus"), Import);
    QPushButton* ok = button(editor, QStringLiteral("Ok"));
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Diese Funktion steht noch nicht zur Verfügung."));
    QCOMPARE(boxes.last().informativeText, QStringLiteral("Sie ist aber fest eingeplant. :-)"));
    // After the message Ok is disabled again, while the editor stays open for another mode.
    QVERIFY(!ok->isEnabled());
    QVERIFY(editor->isVisible());
    QCOMPARE(started.count(), 0);
    QVERIFY(!m_desk->model()->isModified());
}

void TestVorfallEditSitzplan::deletion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    // The second value says whether the seats must be gone afterwards.
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void TestVorfallEditSitzplan::deletion()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    tafeltest::MessageBoxRecorder boxes({answer});
    VorfallEdit_Sitzplan* editor = open();
    QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
    QTest::mouseClick(button(editor, QStringLiteral("Löschen")), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    // "Raum" appears twice because the sentence has the word itself and the room's name, "Raum
    // 101", begins with it too.
    QCOMPARE(boxes.last().text,
             QStringLiteral("Wollen Sie den Sitzplan von 7b in Raum Raum 101 wirklich löschen?"));
    MyModel* model = m_desk->model();
    for (const char* id : {"1", "2", "3"}) {
        // Deleted means that both texts are empty, not that they are zero. With the answer No they
        // must still be filled for all three pupils.
        QCOMPARE(model->getPersonKursValue(id, Kurs, "PosX", "Raum", Edited).isEmpty(), deleted);
        QCOMPARE(model->getPersonKursValue(id, Kurs, "PosY", "Raum", Edited).isEmpty(), deleted);
    }
    // With the seats the course also loses the room from its list, so it would no longer be
    // offered as a source.
    QCOMPARE(model->getRaumIdsOfKurs(Kurs).contains(Edited), !deleted);
    // Only this course's plan in this room goes.
    QCOMPARE(seat("1", QStringLiteral("2")), QPointF(110, 120));
    QCOMPARE(seat("1", m_twin), QPointF(210, 220));
    QCOMPARE(seat("1", Edited, QStringLiteral("8a")), QPointF(5, 6));
    // Either answer rebuilds the App and closes the editor.
    QCOMPARE(started.count(), 1);
    QCOMPARE(texts(started.at(0)), (QStringList{"[same]", Edited, Kurs}));
    QVERIFY(!editor->isVisible());
}

// An empty id stands for no editor; otherwise it is the room the editor must work on. The name
// "Physiksaal Süd" is resolved to room 2, while 77 matches no room in the list.
void TestVorfallEditSitzplan::theFamilyOpensNoEditorWithoutARoom_data()
{
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("id");
    QTest::newRow("no room") << ""
                             << "";
    QTest::newRow("a room that is not there") << "77"
                                              << "";
    QTest::newRow("by id") << "2"
                           << "2";
    QTest::newRow("by the name of an older caller") << "Physiksaal Süd"
                                                    << "2";
}

void TestVorfallEditSitzplan::theFamilyOpensNoEditorWithoutARoom()
{
    QFETCH(QString, room);
    QFETCH(QString, id);
    // The editor is made by the factory registered for the family, not by its constructor as in
    // the other tests, because it is the factory that turns down a missing room.
    const AppFamily* family = AppFamilies::find(QStringLiteral("Sitzplan"));
    QVERIFY(family && family->editor);
    // With a null parent nothing else deletes the editor, so the unique_ptr takes it over. It may
    // be empty.
    std::unique_ptr<AbstractVorfallEdit> editor(
        family->editor(Kurs, QStringLiteral("Sitzplan"), Kurs, room, stores(), nullptr));
    QCOMPARE(bool(editor), !id.isEmpty());
    if (editor)
        QCOMPARE(qobject_cast<VorfallEdit_Sitzplan*>(editor.get())->raumId(), id);
}

TAFEL_TEST_MAIN(TestVorfallEditSitzplan)
#include "tst_vorfalledit_sitzplan.moc"
