/*
 * Drives the homework event editor through its real widgets and then reads the result back from
 * the model and the outbox. Each slot works on a fresh desk: it stores an event, opens an editor
 * on its id, picks and clicks, and compares what was kept. An e-mail event lives in two places,
 * the event itself and an entry in the outbox, so many checks look at both. Message boxes are
 * answered by a recorder that must exist before the click that raises the question. Closed editors
 * go away by deferred deletion, which the slots run by hand where a second editor or a null
 * pointer depends on it.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "apps/hausaufgaben/RClick_HausaufgabenMails.h"
#include "apps/hausaufgaben/VorfallEdit_Hausaufgaben.h"
#include "model/MySchedModel.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/MyYesNoWidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

using tafeltest::HomeworkDesk;

namespace {
// Opens the editor's buttons to the tests and finds its rows. A row's key, such as "Wert", is also
// the object name of its widget, so renaming a row in the editor breaks these lookups.
class Editor : public VorfallEdit_Hausaufgaben
{
public:
    using VorfallEdit_Hausaufgaben::VorfallEdit_Hausaufgaben;
    QPushButton* ok() const { return okButton; }
    QPushButton* neu() const { return neuButton; }
    QPushButton* loeschen() const { return loeschenButton; }
    template <typename T> T* row(const QString& key) const { return findChild<T*>(key); }
    // An unknown key gives an empty list rather than a crash, because the loop condition tests the
    // combo first; the comparison in the test then fails with readable output.
    QStringList entries(const QString& key) const
    {
        QStringList items;
        auto* combo = row<MyComboBox>(key);
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
    // isHidden() reports the row's own hide flag, not whether the window is on screen. The row is
    // there for every type and merely hidden, so the lookup is used without a null check.
    bool rowShown(const QString& key) const { return !row<MyYesNoWidget>(key)->isHidden(); }
};

using Outbox = QList<QPair<QString, QString>>;
} // namespace

// The homework event editor: rows by type, the value list that follows the type, the outbox kept
// in step with "Verschickt", the questions before an e-mail event is rewritten or deleted, and the
// outbox panel's edit that opens it.
class TestVorfallEditHausaufgaben : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;
    // Turns null when the editor is deleted, whether by a slot or by its own deferred deletion, so
    // cleanup() can delete it without knowing how the slot ended.
    QPointer<Editor> m_editor;

    MyModel* model() { return m_desk->model(); }
    // The course passed in is "10a" even where the event lies elsewhere; scope() then tells the
    // event's real course. A second call only overwrites m_editor and does not delete the editor
    // before it, so a slot has to close or delete that one itself. Without a timetable of its own
    // the editor gets the fixture's.
    Editor* open(const QString& vorfallId, MySchedModel* sched = nullptr)
    {
        m_editor = new Editor(
            QStringLiteral("2"), QStringLiteral("HA-Titel"), QStringLiteral("10a"), vorfallId,
            Stores{model(), m_desk->fixture().roomModel(), sched ? sched : m_desk->fixture().schedModel(),
                   m_desk->fixture().prefs(), m_desk->fixture().scene()},
            m_desk->fixture().window());
        m_editor->show();
        return m_editor;
    }
    // Reads with "global" in place of a course, so the same call finds the value whether the event
    // lies in 10a, 11b or 9c.
    QString stored(const QString& vorfallId, const QString& key, const QString& person = QStringLiteral("2"))
    {
        return model()->getVorfallValue(person, QStringLiteral("Hausaufgaben"), QStringLiteral("global"),
                                        vorfallId, key);
    }
    static void choose(MyComboBox* combo, const QString& text)
    {
        // As a pick from the list: the box's own change notice carries it.
        combo->setCurrentIndex(combo->findText(text));
    }
    // Builds an unsent e-mail in both places: the event with "Verschickt" set to "nein", and the
    // outbox entry that carries its id under the same course and pupil. With only one of the two,
    // the outbox checks would start from a state that does not match.
    QString mail(const QString& wert = QStringLiteral("-3"), const QString& kurs = QStringLiteral("11b"))
    {
        const QString id = m_desk->addEvent("2", "Email", wert, kurs, "20260304", {{"Verschickt", "nein"}});
        model()->setMetaAppValue("Hausaufgaben", kurs, "Postausgang", "2", "Vorfall", id);
        return id;
    }

private slots:
    void init()
    {
        // The desk is made and started anew for each slot, so stored events and outbox entries
        // don't carry over. If start() fails here, Qt Test skips the slot.
        m_desk = std::make_unique<HomeworkDesk>();
        QVERIFY(m_desk->start());
    }
    void cleanup()
    {
        // The editor goes first because it was given stores that belong to the desk's fixture. The
        // deferred deletes run last, to catch what the teardown itself has queued.
        delete m_editor.data();
        m_desk.reset();
        tafeltest::AppFixture::runDeferredDeletes();
    }

    // Opens a material mark and then an e-mail, and checks which rows, values and titles each type
    // gets. The mark is stored in 11b while open() passes 10a, so the scope has to come from the
    // event.
    void rowsByType()
    {
        const QString material = m_desk->addEvent("2", "Material", "0.5", "11b");
        Editor* editor = open(material);
        QCOMPARE(editor->scope(), QStringLiteral("11b"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vorfall ändern: HA-Titel"));
        QVERIFY(editor->neu()->isHidden());
        QCOMPARE(editor->getFieldValue("Typ"), QStringLiteral("Material"));
        QCOMPARE(editor->entries("Wert"), VorfallEdit_Hausaufgaben::MarkValues);
        QCOMPARE(editor->getFieldValue("Wert"), QStringLiteral("0.5"));
        QVERIFY(!editor->rowShown("Verschickt"));
        QCOMPARE(editor->getFieldValue("Kurs"), QStringLiteral("11b"));
        QCOMPARE(editor->entries("Typ"), (QStringList{"Hausaufgaben", "Material", "Email"}));
        QVERIFY(editor->row<QCheckBox>("Planstunde")->isChecked());
        // Deleted directly, since this editor was never closed and open() would otherwise just
        // drop the pointer to it.
        delete editor;

        editor = open(mail());
        QVERIFY(editor->wasMail());
        QCOMPARE(editor->getFieldValue("Typ"), QStringLiteral("Email"));
        // A stored e-mail is offered the opening list; a change of type to "Email" fills the box
        // from MailValues instead, as typeChangeRefillsTheValues() shows.
        QCOMPARE(editor->entries("Wert"), VorfallEdit_Hausaufgaben::MailValuesAtOpening);
        QVERIFY(editor->rowShown("Verschickt"));
        // The date is stored as 20260304 and shown in German form.
        QCOMPARE(editor->getFieldValue("Datum"), QStringLiteral("04.03.2026"));
    }

    // The value -5 is not in the list offered at opening, so the box has no current entry. OK must
    // then leave the stored value alone; writing back the empty selection would lose the -5.
    void okWithoutEditsKeepsTheStoredEvent()
    {
        const QString id = mail(QStringLiteral("-5"));
        Editor* editor = open(id);
        QCOMPARE(editor->row<MyComboBox>("Wert")->currentIndex(), -1);
        QVERIFY(!editor->isModified());
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored(id, "Wert"), QStringLiteral("-5"));
        QCOMPARE(stored(id, "Typ"), QStringLiteral("Email"));
        // Still one entry: accepting an unsent e-mail neither drops it from the outbox nor adds it
        // twice.
        QCOMPARE(m_desk->outbox(), (Outbox{{"2", id}}));
        // A mark without the e-mail field gets none.
        const QString mark = m_desk->addEvent("2", "Hausaufgaben", "1");
        QTest::mouseClick(open(mark)->ok(), Qt::LeftButton);
        // Looks for the element itself, so a "Verschickt" written with an empty value would fail
        // here too.
        QVERIFY(
            model()->findVorfall("2", "Hausaufgaben", "10a", mark).firstChildElement("Verschickt").isNull());
    }

    // Each change of type replaces the list and selects a default, so the earlier value is not
    // remembered: 1.5 becomes -3 under "Email" and then 1 back under "Hausaufgaben", not 1.5
    // again. The last pick is "Email", so that type and its default are what OK stores.
    void typeChangeRefillsTheValues()
    {
        const QString id = m_desk->addEvent("2", "Hausaufgaben", "1.5");
        Editor* editor = open(id);
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        choose(editor->row<MyComboBox>("Typ"), "Email");
        QCOMPARE(editor->entries("Wert"), VorfallEdit_Hausaufgaben::MailValues);
        QCOMPARE(editor->getFieldValue("Wert"), QStringLiteral("-3"));
        QVERIFY(editor->rowShown("Verschickt"));
        choose(editor->row<MyComboBox>("Typ"), "Hausaufgaben");
        QCOMPARE(editor->getFieldValue("Wert"), QStringLiteral("1"));
        QVERIFY(!editor->rowShown("Verschickt"));
        choose(editor->row<MyComboBox>("Typ"), "Material");
        QCOMPARE(editor->getFieldValue("Wert"), QStringLiteral("1"));
        choose(editor->row<MyComboBox>("Typ"), "Email");
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        // The changes of type in between announce nothing; the one signal belongs to OK.
        QCOMPARE(update.count(), 1);
        QCOMPARE(stored(id, "Typ"), QStringLiteral("Email"));
        QCOMPARE(stored(id, "Wert"), QStringLiteral("-3"));
        // The event had no outbox entry before. Saving it as an unsent e-mail creates one.
        QCOMPARE(m_desk->outbox(), (Outbox{{"2", id}}));
    }

    // The outbox follows the "Verschickt" answer at the moment of OK: "ja" removes the entry and
    // keeps the event, "nein" puts the entry back under the same id.
    void sentMailLeavesTheOutboxAndComesBack()
    {
        const QString id = mail();
        Editor* editor = open(id);
        QTest::mouseClick(editor->row<MyYesNoWidget>("Verschickt")->getYesButton(), Qt::LeftButton);
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored(id, "Verschickt"), QStringLiteral("ja"));
        QVERIFY(m_desk->outbox().isEmpty());
        // Lets the first editor go before a second one opens on the same event.
        tafeltest::AppFixture::runDeferredDeletes();

        editor = open(id);
        QTest::mouseClick(editor->row<MyYesNoWidget>("Verschickt")->getNoButton(), Qt::LeftButton);
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored(id, "Verschickt"), QStringLiteral("nein"));
        QCOMPARE(m_desk->outbox(), (Outbox{{"2", id}}));
    }

    // Replacing an e-mail by another type asks first. "No" has to leave the editor open and both
    // the event and the outbox untouched; "Yes" on the same editor then stores the new type and
    // takes the entry out of the outbox.
    void retypingAMailAsks()
    {
        const QString id = mail();
        Editor* editor = open(id);
        choose(editor->row<MyComboBox>("Typ"), "Hausaufgaben");
        {
            // The inner block ends this recorder before the next one is set up, so each counts
            // only the box raised by its own click.
            tafeltest::MessageBoxRecorder boxes({UserGateway::No});
            QTest::mouseClick(editor->ok(), Qt::LeftButton);
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().title, QStringLiteral("Ben Schulz"));
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Hiermit überschreiben/ersetzen Sie den Email-Vorfall vom "
                                    "04.03.2026 aus der Datenbank durch einen Vorfall des Typs "
                                    "Hausaufgaben."));
            QVERIFY(boxes.last().informativeText.endsWith("\n\nSind Sie sicher?"));
        }
        QVERIFY(editor->isVisible());
        QCOMPARE(stored(id, "Typ"), QStringLiteral("Email"));
        QCOMPARE(m_desk->outbox(), (Outbox{{"2", id}}));

        tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!editor->isVisible());
        QCOMPARE(stored(id, "Typ"), QStringLiteral("Hausaufgaben"));
        // The -3 of the e-mail is gone: the change of type had already put the default 1 into the
        // box, and that is what gets stored.
        QCOMPARE(stored(id, "Wert"), QStringLiteral("1"));
        QVERIFY(m_desk->outbox().isEmpty());
    }

    // A plain mark gets the general warning, an e-mail a text that names its date. Deleting an
    // e-mail must also remove its outbox entry, or the outbox would point to an event that no
    // longer exists.
    void deleteAsksByType()
    {
        const QString mark = m_desk->addEvent("2", "Hausaufgaben", "1");
        const QString id = mail();
        {
            tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
            QTest::mouseClick(open(mark)->loeschen(), Qt::LeftButton);
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Das Löschen eines Vorgangs kann nicht rückgängig gemacht werden."));
            QVERIFY(model()->findVorfall("2", "Hausaufgaben", "10a", mark).isNull());
        }
        tafeltest::AppFixture::runDeferredDeletes();
        Editor* editor = open(id);
        {
            tafeltest::MessageBoxRecorder boxes({UserGateway::No});
            QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
            QCOMPARE(
                boxes.last().text,
                QStringLiteral("Hiermit löschen Sie den Email-Vorfall vom 04.03.2026 aus der Datenbank."));
            // After "No" the editor stays open, which is why the second attempt below can use the
            // same one.
            QVERIFY(editor->isVisible());
            QCOMPARE(m_desk->outbox().size(), 1);
        }
        tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
        QCOMPARE(update.count(), 1);
        // The lookup needs the course the event lies in, and mail() files it under 11b unless told
        // otherwise.
        QVERIFY(model()->findVorfall("2", "Hausaufgaben", "11b", id).isNull());
        QVERIFY(m_desk->outbox().isEmpty());
    }

    // With "Planstunde" ticked the time snaps to the start of the lesson it falls in; unticking
    // brings back the stored time. Here 08:17:05 gives way to the stored 10:15:00 on the first
    // click, and 08:17:05 entered again becomes 08:00:00 on the second. The slot builds its own
    // timetable so that exactly one lesson is known.
    void lessonTime()
    {
        // One standard lesson, 08:00 to 08:45.
        MySchedModel sched(model(), m_desk->fixture().prefs(), m_desk->fixture().scene());
        QByteArray bytes =
            "<!DOCTYPE schooltimerxbel>\n<schooltimerxbel version=\"1.0\"><META_Standardzeiten>"
            "<Stunde><Nr>1</Nr><Beginn>0800</Beginn><Ende>0845</Ende></Stunde>"
            "</META_Standardzeiten></schooltimerxbel>\n";
        // QBuffer works on the byte array itself and doesn't copy it, so the array has to outlive
        // the reading.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(sched.read(nullptr, &buffer));
        const QString id =
            m_desk->addEvent("2", "Hausaufgaben", "1", "10a", "20260316", {{"Uhrzeit", "101500"}});
        Editor* editor = open(id, &sched);
        auto* box = editor->row<QCheckBox>("Planstunde");
        auto* time = editor->row<MyTimeEdit>("Uhrzeit");
        time->setTime(QTime(8, 17, 5));
        // A check box reacts only on its indicator and label, and the row may be wider than both.
        // A point near the left edge hits the indicator, where the centre could miss.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(!box->isChecked());
        QCOMPARE(time->time(), QTime(10, 15, 0));
        time->setTime(QTime(8, 17, 5));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QCOMPARE(time->time(), QTime(8, 0, 0));
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored(id, "Uhrzeit"), QStringLiteral("080000"));
        QCOMPARE(stored(id, "Planstunde"), QStringLiteral("ja"));
        // Removes the editor that OK has closed before the event is opened again.
        tafeltest::AppFixture::runDeferredDeletes();

        editor = open(id, &sched);
        box = editor->row<QCheckBox>("Planstunde");
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        editor->row<MyTimeEdit>("Uhrzeit")->setTime(QTime(13, 0, 0));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        // 13:00 lies in no lesson of this timetable, so ticking the box gives midnight.
        QCOMPARE(editor->row<MyTimeEdit>("Uhrzeit")->time(), QTime(0, 0, 0));
        // Has to happen inside the slot: the editor was handed the local timetable, which is
        // destroyed when the slot returns, before cleanup() runs.
        delete editor;
    }

    // The event belongs to 9c, which the course box does not show; it stands on 10a instead. OK
    // without an edit must keep 9c, since storing the displayed course would move the event.
    void courseThePupilLeftStays()
    {
        const QString id = m_desk->addEvent("2", "Hausaufgaben", "1", "9c");
        Editor* editor = open(id);
        QCOMPARE(editor->scope(), QStringLiteral("9c"));
        QCOMPARE(editor->getFieldValue("Kurs"), QStringLiteral("10a"));
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored(id, "Kurs"), QStringLiteral("9c"));
    }

    // A new event is already in the store when its editor opens. "Abbrechen" sits on the delete
    // button and therefore has to remove the event, not just close the window.
    void newEventCancelled()
    {
        const QString id = m_desk->addEvent("2", "Hausaufgaben", "1");
        Editor* editor = open(id);
        editor->changeToNew();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vorfall erstellen: Hausaufgaben"));
        QCOMPARE(editor->loeschen()->text(), QStringLiteral("Abbrechen"));
        QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
        QVERIFY(model()->findVorfall("2", "Hausaufgaben", "10a", id).isNull());
    }

    // Goes the whole way from the desk: a click on the tray opens the panel, a button in its first
    // row closes the panel and opens the editor, and accepting there empties the outbox again.
    void outboxEditOpensTheEditor()
    {
        for (int i = 0; i < 3; ++i)
            m_desk->addEvent("2", "Hausaufgaben", "1");
        const QString id = mail(QStringLiteral("-3"), QStringLiteral("10a"));
        App_Hausaufgaben* app = m_desk->app();
        m_desk->fixture().click(app->mailTrayButton()->sceneBoundingRect().center().toPoint());
        RClick_HausaufgabenMails* panel = app->mailPanel();
        QVERIFY(panel);
        QTest::mouseClick(panel->rowButton(0, 2), Qt::LeftButton);
        QVERIFY(!app->mailPanel());
        // This editor is made by the App and not by open(), so m_editor doesn't know it. The
        // pointer here shows that it is really gone after the deferred deletes.
        QPointer<VorfallEdit_Hausaufgaben> editor = app->mailEditor();
        QVERIFY(editor);
        QVERIFY(editor->isModal());
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->getFieldValue("Typ"), QStringLiteral("Email"));
        QTest::mouseClick(editor->findChild<MyYesNoWidget*>("Verschickt")->getYesButton(), Qt::LeftButton);
        // Called directly because the App creates the plain editor class, whose OK button the
        // helper class above cannot reach.
        editor->vorfallUebernehmen();
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(editor.isNull());
        QCOMPARE(stored(id, "Verschickt"), QStringLiteral("ja"));
        QVERIFY(m_desk->outbox().isEmpty());
        // The App recomputed the pupil: the tray is idle again.
        QVERIFY(!app->mailTrayButton()->overlayItem()->isVisible());

        // While clicks are blocked, even a direct call must not open an editor.
        app->setClicksBlocked(true);
        app->openMailEdit("2", "Hausaufgaben", "10a", id, true, {});
        QVERIFY(!app->mailEditor());
    }
};

// The test class is declared in a .cpp and uses Q_OBJECT, so the moc output has to be included
// after it; without that include the slots would not link.
TAFEL_TEST_MAIN(TestVorfallEditHausaufgaben)
#include "tst_vorfalledit_hausaufgaben.moc"
