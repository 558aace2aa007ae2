/*
 * Checks that applying or deleting in the room editor changes the room store as intended and
 * announces it by signal, and that the panel asks for the right room. Each test gets a desk and a
 * room store read from the example room list, plus a room that shares the name "Raum 101" with an
 * existing one. This twin proves that rooms are told apart by ID and not by name. The apply rows
 * feed name, mode and copy source into the editor's widgets before the changes are applied.
 */
#include "support/DeskFixture.h"
#include "support/TestSupport.h"

#include "apps/raumbau/ListModelRaumbau.h"
#include "apps/raumbau/VorfallEdit_Raumbau.h"
#include "apps/raumbau/Widg_Raumbau.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"

#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>

// The room editor's apply cases against the room store, and the room panel that opens it.
class TestVorfallEditRaumbau : public QObject
{
    Q_OBJECT

private slots:
    // The desk comes first because the room store uses its model and scene; cleanup takes them
    // down in the opposite order.
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800);
        m_rooms = std::make_unique<MyRoomModel>(m_desk->model(), nullptr, m_desk->scene());
        QFile file(tafeltest::dataFile(QStringLiteral("raumliste.xmlr")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(m_rooms->read(nullptr, &file));
        // A second room of the name "Raum 101", with one table of five seats.
        m_twin = m_rooms->createRaum();
        m_rooms->setRaumValue(m_twin, QStringLiteral("Name"), QStringLiteral("Raum 101"));
        m_rooms->createTisch(m_twin, {{"TischID", "1"}, {"Sitze", "5"}, {"Winkel", "0"}, {"PosX", "1"}, {"PosY", "1"}});
    }
    void cleanup()
    {
        m_rooms.reset();
        m_desk.reset();
    }

    void apply_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");   // -1 none, else the index in the mode list
        QTest::addColumn<int>("source"); // index in the copy sources, -1 none
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("message");
        // The same new room is made with and without a chosen mode. Without one the signal carries
        // "[same]" as its App, while mode 0 or 1 has to name "Raumbau".
        QTest::newRow("new room") << "" << "Raum 2" << -1 << -1 << true << "";
        QTest::newRow("new room, by hand") << "" << "Raum 2" << 0 << -1 << true << "";
        QTest::newRow("new room, name taken")
            << "" << "Physiksaal Süd" << 0 << -1 << false << "Der Raumname Physiksaal Süd kann nicht vergeben werden.";
        QTest::newRow("new room without a name")
            << "" << "" << 0 << -1 << false << "Für einen neuen Raum muss ein neuer Name vergeben werden.";
        QTest::newRow("rename") << "1" << "Aula" << -1 << -1 << true << "";
        // Room 2 is the target and keeps its name. Source 2 is the twin, so a lookup by name could
        // copy the other "Raum 101" instead.
        QTest::newRow("copy from the second of two equal names") << "2" << "" << 1 << 2 << true << "";
        QTest::newRow("import refused before anything is written")
            << "" << "Raum 9" << 2 << -1 << false << "Diese Funktion ist zur Zeit leider noch nicht implementiert.";
    }
    void apply()
    {
        QFETCH(QString, room);
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(int, source);
        QFETCH(bool, applied);
        QFETCH(QString, message);
        tafeltest::MessageBoxRecorder boxes;
        const QStringList roomsBefore = m_rooms->getRaumIds();
        auto* editor = new VorfallEdit_Raumbau(QStringLiteral("7b"), QStringLiteral("Raumbau"),
                                               QStringLiteral("7b"), room, stores());
        // Turns null if the editor is destroyed after applying, so the deletes below cannot hit it
        // a second time.
        QPointer<VorfallEdit_Raumbau> guard(editor);
        editor->show();
        QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
        QSignalSpy rooms(editor, &VorfallEdit_Raumbau::roomsUpdaten);
        if (!name.isEmpty()) {
            auto* edit = editor->findChild<QLineEdit*>(QStringLiteral("Name"));
            edit->setText(name);
            // setText does not emit editingFinished, which a QLineEdit sends on Return or loss of
            // focus, so it is sent by hand.
            emit edit->editingFinished();
        }
        if (mode >= 0)
            choose(editor, QStringLiteral("Modus"), mode);
        if (source >= 0)
            choose(editor, QStringLiteral("Raumimport"), source);
        editor->vorfallUebernehmen(true);

        QStringList texts;
        for (const MyMessageBox::Shown& box : boxes.requests())
            texts << box.text;
        // Other boxes may be shown as well, so the expected text only has to be among them; a
        // failure prints them all.
        if (!message.isEmpty())
            QVERIFY2(texts.contains(message), qPrintable(texts.join('|')));
        if (!applied) {
            // A refusal must come before the first write: no room may be left behind, and no app
            // may be started.
            QCOMPARE(m_rooms->getRaumIds(), roomsBefore);
            QCOMPARE(started.count(), 0);
            delete guard.data();
            return;
        }
        QCOMPARE(started.count(), 1);
        QCOMPARE(rooms.count(), 1);
        // Read after applying, because an editor opened with an empty ID gets its room only then.
        const QString target = editor->raumId();
        QCOMPARE(started.at(0).at(1).toString(), target);
        QCOMPARE(started.at(0).at(0).toString(), mode < 0 ? QStringLiteral("[same]") : QStringLiteral("Raumbau"));
        if (!name.isEmpty())
            QCOMPARE(m_rooms->getRaumName(target), name);
        if (room.isEmpty())
            QCOMPARE(m_rooms->getRaumIds().size(), roomsBefore.size() + 1);
        if (source >= 0) {
            // The second "Raum 101" is the room made in init, not the first of that name.
            QCOMPARE(editor->sourceIds().value(source), m_twin);
            // Finding one table with five seats shows that the tables came from the twin and
            // replaced what room 2 had.
            QCOMPARE(m_rooms->getTischIds(target).size(), 1);
            QCOMPARE(m_rooms->getTischSitze(target, m_rooms->getTischIds(target).first()), 5);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete guard.data();
    }

    void theEditedRoomIsNoCopySource()
    {
        VorfallEdit_Raumbau editor(QStringLiteral("7b"), QStringLiteral("Raumbau"), QStringLiteral("7b"), m_twin,
                                   stores());
        // Room 1 has the same name as the edited room and must stay on offer, so the exclusion
        // goes by ID.
        QVERIFY(!editor.sourceIds().contains(m_twin));
        QVERIFY(editor.sourceIds().contains(QStringLiteral("1")));
        QCOMPARE(editor.windowTitle(), QStringLiteral("Raum Raum 101"));
    }

    void deletingForgetsTheRoom()
    {
        tafeltest::MessageBoxRecorder boxes({QMessageBox::Yes});
        // Makes the room the last used one, so that deleting it also has to clear this reference.
        // The signal then carries an empty room ID.
        m_rooms->setMetaDBValue(QStringLiteral("LastUsedRoomID"), m_twin);
        auto* editor = new VorfallEdit_Raumbau(QStringLiteral("7b"), QStringLiteral("Raumbau"),
                                               QStringLiteral("7b"), m_twin, stores());
        QSignalSpy started(editor, &AbstractVorfallEdit::newApplication);
        editor->vorfallLoeschen();
        QVERIFY(!m_rooms->hasRaum(m_twin));
        QVERIFY(m_rooms->getLastUsedRoomId().isEmpty());
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("[same]"));
        QCOMPARE(started.at(0).at(1).toString(), QString());
        delete editor;
    }

    void panelOpensTheClickedRoom()
    {
        Widg_Raumbau panel(QStringLiteral("[noID]"), QStringLiteral("7b"), stores());
        QSignalSpy asked(&panel, &ContextWidget::vorfallZuBearbeiten);
        QSortFilterProxyModel* proxy = panel.proxy();
        QStringList ids;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            const QModelIndex index = proxy->index(row, 0);
            if (index.data().toString() == QLatin1String("Raum 101")) {
                // The tree's signal is emitted directly, so no row has to be visible or hit with
                // the mouse. The room ID is the fourth argument of the request.
                emit panel.treeView()->clicked(index);
                ids << asked.last().at(3).toString();
            }
        }
        // Both rooms of the name are listed, and each opens its own editor.
        QCOMPARE(ids.size(), 2);
        QVERIFY(ids.contains(QStringLiteral("1")));
        QVERIFY(ids.contains(m_twin));
        QCOMPARE(asked.last().at(1).toString(), QStringLiteral("Raumbau"));
        panel.raumplanNeuButton()->click();
        QCOMPARE(asked.last().at(3).toString(), QString());
        // A redraw keeps one connection from the tree's clicks.
        panel.draw(false);
        // If draw connected the tree again, the one click below would be reported twice.
        asked.clear();
        emit panel.treeView()->clicked(panel.proxy()->index(0, 0));
        QCOMPARE(asked.count(), 1);
    }

private:
    Stores stores() const { return {m_desk->model(), m_rooms.get(), nullptr, nullptr, m_desk->scene()}; }
    // Starts from a combo box without a selection, at index -1, so index + 1 key presses are
    // needed: index 2 takes three, through 0 and 1. A failed QVERIFY leaves this helper but not
    // the test that called it.
    static void choose(QWidget* editor, const QString& key, int index)
    {
        auto* combo = editor->findChild<MyComboBox*>(key);
        QVERIFY(combo);
        combo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    std::unique_ptr<MyRoomModel> m_rooms;
    QString m_twin;
};

TAFEL_TEST_MAIN(TestVorfallEditRaumbau)
#include "tst_vorfalledit_raumbau.moc"
