/*
 * Drives the edit dialog of one stored mark the way a teacher would and checks what ends up in the
 * school document. init() builds a fresh desk from MainData for each test, open() shows the dialog
 * on one of its events, and row() and button() find the widgets to operate. stored() then reads
 * the event back from the model, so the tests compare data and not just what is displayed. The
 * dialog borrows model, preferences and scene from the desk, so it has to be gone before the desk
 * is.
 */
#include "support/DeskFixture.h"
#include "support/TestSupport.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/VorfallEdit_Bewertung15_0.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/MyYesNoWidget.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>

namespace {

const QString Ben = QStringLiteral("2");
const QString Noten = QStringLiteral("Noten");
const QString Mitarbeit = QStringLiteral("Mitarbeit");

// Ben attends 10a and 11b. "Noten" is a global App, "Mitarbeit" one of 10a.
const QByteArray MainData =
    "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><VorfallMaxID>6</VorfallMaxID></META_DB>"
    "<META_Kurs><Kurstitel>10a</Kurstitel><ID>2</ID></META_Kurs>"
    "<META_Kurs><Kurstitel>11b</Kurstitel><ID>2</ID></META_Kurs>"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
    "</META_Anwendung>"
    "<META_Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>"
    "</META_Anwendung>"
    "<Person><ID>2</ID><Name>Ben Schulz</Name>"
    "<Anwendung><Anwendungsname Bereich=\"global\">Noten</Anwendungsname><Typ>Bewertung15_0</Typ>"
    "<Vorfall><ID>1</ID><Datum>20260305</Datum><Uhrzeit>101542</Uhrzeit><Kurs>10a</Kurs><Wert>2-</Wert>"
    "<Anlass>Vokabeltest</Anlass></Vorfall>"
    "<Vorfall><ID>2</ID><Datum>20260306</Datum><Uhrzeit>080000</Uhrzeit><Kurs>11b</Kurs><Wert>12</Wert>"
    "<Anlass></Anlass><Gezeigt>nein</Gezeigt></Vorfall>"
    "<Vorfall><ID>3</ID><Datum>20260307</Datum><Uhrzeit>080000</Uhrzeit><Kurs>9c</Kurs><Wert>3</Wert>"
    "<Gezeigt>ja</Gezeigt></Vorfall>"
    "<Vorfall><ID>4</ID><Datum>20260309</Datum><Uhrzeit>080000</Uhrzeit><Kurs>10a</Kurs><Wert></Wert>"
    "</Vorfall></Anwendung>"
    "<Anwendung><Anwendungsname Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>"
    "<Vorfall><ID>5</ID><Datum>20260310</Datum><Uhrzeit>090000</Uhrzeit><Kurs>10a</Kurs><Wert>4</Wert>"
    "</Vorfall></Anwendung></Person></schoolxbel>\n";

} // namespace

class TestVorfallEditBewertung15_0 : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    // Guarded pointer, because the dialog deletes itself after "Ok" or a confirmed delete. It then
    // turns null, which the tests check, and the delete in cleanup() does nothing.
    QPointer<VorfallEdit_Bewertung15_0> m_editor;

    MyModel* model() { return m_desk->model(); }
    // Overwrites m_editor without deleting the dialog it pointed to, so a test that opens two must
    // delete the first itself.
    VorfallEdit_Bewertung15_0* open(const QString& app, const QString& bereich, const QString& vorfallId)
    {
        m_editor = new VorfallEdit_Bewertung15_0(
            Ben, app, bereich, vorfallId,
            Stores{model(), nullptr, nullptr, m_desk->prefs(), m_desk->scene()});
        m_editor->show();
        return m_editor;
    }
    // The rows carry the tag name of the field they edit as object name, such as "Wert" or "Kurs".
    // The result is null if no child has both that name and type T.
    template <typename T> T* row(const QString& key) { return m_editor->findChild<T*>(key); }
    QPushButton* button(const QString& text)
    {
        // Hidden buttons are passed over, so a null result means that the dialog does not offer
        // the button in its present mode.
        for (QPushButton* candidate : m_editor->findChildren<QPushButton*>())
            if (candidate->text() == text && candidate->isVisibleTo(m_editor))
                return candidate;
        return nullptr;
    }
    // Every field of the event as stored, found wherever it is.
    QHash<QString, QString> stored(const QString& app, const QString& vorfallId)
    {
        // Stays empty when the event is not found, which is how the delete and cancel tests see
        // that it is gone. A missing tag and an empty one differ here: event 1 has no key
        // "Gezeigt", while event 2 has the key "Anlass" with an empty text.
        QHash<QString, QString> fields;
        const QDomElement event =
            model()->findVorfall(Ben, app, QStringLiteral("[alle Bereiche]"), vorfallId);
        for (QDomElement child = event.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            fields.insert(child.tagName(), child.text());
        return fields;
    }
    // Presses "Ok" and waits for the end of the dialog, so m_editor must not be used afterwards.
    void ok()
    {
        QTest::mouseClick(button(QStringLiteral("Ok")), Qt::LeftButton);
        // A deferred delete runs only when its event is delivered, and no event loop is running at
        // this point. Without this line m_editor would still be set in the check below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_editor.isNull());
    }

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800, MainData, true);
        QVERIFY(m_desk->isReady());
    }
    void cleanup()
    {
        // Before the desk, whose model, preferences and scene the dialog points to. After ok() the
        // pointer is null and deleting it has no effect.
        delete m_editor.data();
        m_desk.reset();
    }

    void rowsShowTheStoredMark()
    {
        open(Noten, QStringLiteral("10a"), QStringLiteral("1"));
        auto* wert = row<MyComboBox>(QStringLiteral("Wert"));
        QVERIFY(wert);
        QStringList items;
        for (int i = 0; i < wert->count(); ++i)
            items << wert->itemText(i);
        QCOMPARE(items, App_Bewertung15_0::markTexts());
        QCOMPARE(wert->currentText(), QStringLiteral("2-"));
        QCOMPARE(row<QLineEdit>(QStringLiteral("Anlass"))->text(), QStringLiteral("Vokabeltest"));
        // Event 1 has no "Gezeigt" at all, which the row shows as no.
        QVERIFY(!row<MyYesNoWidget>(QStringLiteral("Gezeigt"))->isYes());
        QCOMPARE(row<MyDateEdit>(QStringLiteral("Datum"))->date(), QDate(2026, 3, 5));
        QCOMPARE(row<MyTimeEdit>(QStringLiteral("Uhrzeit"))->time(), QTime(10, 15, 42));
        auto* kurs = row<MyComboBox>(QStringLiteral("Kurs"));
        // Just the two courses Ben attends, 10a and 11b. The 9c of his event 3 is not among them.
        QCOMPARE(kurs->count(), 2);
        QCOMPARE(kurs->currentText(), QStringLiteral("10a"));
        QVERIFY(kurs->isEnabled());
        QVERIFY(!button(QStringLiteral("Neu")));
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Vorfall ändern: Noten"));
    }

    // "Ok" without an edit keeps every stored text, also those the rows cannot show.
    void okWithoutEditKeepsTheStoredValues_data()
    {
        // The events are picked for what a row cannot show: 2 has the mark "12", 3 the course 9c,
        // 4 an empty mark. Event 1 can be shown in full, but must not gain a "Gezeigt" by being
        // saved.
        QTest::addColumn<QString>("vorfallId");
        QTest::newRow("2- of an attended course, no Gezeigt") << "1";
        QTest::newRow("mark not among the 18") << "2";
        QTest::newRow("course the pupil has left") << "3";
        QTest::newRow("empty mark") << "4";
    }
    void okWithoutEditKeepsTheStoredValues()
    {
        QFETCH(QString, vorfallId);
        const QHash<QString, QString> before = stored(Noten, vorfallId);
        open(Noten, QStringLiteral("10a"), vorfallId);
        // Filling the rows must not count as an edit, even where a combo box finds no item for the
        // stored text.
        QVERIFY(!m_editor->isModified());
        ok();
        QCOMPARE(stored(Noten, vorfallId), before);
    }

    void aMarkNotOfferedShowsNoItemUntilOneIsChosen()
    {
        open(Noten, QStringLiteral("10a"), QStringLiteral("2"));
        auto* wert = row<MyComboBox>(QStringLiteral("Wert"));
        // The stored "12" is no item of the list, so nothing is selected rather than a wrong mark.
        QCOMPARE(wert->currentIndex(), -1);
        wert->setCurrentIndex(wert->findText(QStringLiteral("1+")));
        QTest::mouseClick(row<MyYesNoWidget>(QStringLiteral("Gezeigt"))->getYesButton(), Qt::LeftButton);
        // Set up after the edits and before "Ok", so that it counts just the signal sent by
        // saving. The spy keeps its records when the dialog is deleted.
        QSignalSpy updates(m_editor.data(), &AbstractVorfallEdit::dataNeedsUpdate);
        ok();
        QCOMPARE(updates.count(), 1);
        QCOMPARE(updates.at(0).at(0).toString(), Ben);
        const QHash<QString, QString> after = stored(Noten, QStringLiteral("2"));
        QCOMPARE(after.value("Wert"), QStringLiteral("1+"));
        QCOMPARE(after.value("Gezeigt"), QStringLiteral("ja"));
        // The dialog was opened from 10a, yet the mark stays in its own course, and the update
        // flag below is set for 11b as well.
        QCOMPARE(after.value("Kurs"), QStringLiteral("11b"));
        QVERIFY(model()->isUpdateNotwendig(Ben, Noten, QStringLiteral("11b")));
    }

    void theMarksOwnCourseBecomesTheScope()
    {
        open(Noten, QStringLiteral("10a"), QStringLiteral("2"));
        // Event 2 lies in 11b, which wins over the 10a passed to open().
        QCOMPARE(m_editor->scope(), QStringLiteral("11b"));
        // By hand, since the next open() would overwrite the only pointer to this dialog.
        delete m_editor.data();
        open(Mitarbeit, QStringLiteral("10a"), QStringLiteral("5"));
        QCOMPARE(m_editor->scope(), QStringLiteral("10a"));
    }

    void aGlobalAppMovesTheMarkToTheChosenCourse()
    {
        open(Noten, QStringLiteral("10a"), QStringLiteral("1"));
        auto* kurs = row<MyComboBox>(QStringLiteral("Kurs"));
        kurs->setCurrentIndex(kurs->findText(QStringLiteral("11b")));
        ok();
        QStringList ids;
        for (const auto& event : model()->getVorfallList(Ben, Noten, QStringLiteral("11b")))
            ids << event.value("ID");
        // Event 1 has joined event 2, which was in 11b from the start.
        QCOMPARE(ids, (QStringList{"1", "2"}));
        // Changing the course leaves the time alone down to its seconds.
        QCOMPARE(stored(Noten, QStringLiteral("1")).value("Uhrzeit"), QStringLiteral("101542"));
    }

    // A course App's element belongs to its course: a mark moved away would be lost from sight.
    void aCourseAppLocksTheCourse()
    {
        open(Mitarbeit, QStringLiteral("10a"), QStringLiteral("5"));
        QVERIFY(!row<MyComboBox>(QStringLiteral("Kurs"))->isEnabled());
        QVERIFY(row<MyComboBox>(QStringLiteral("Wert"))->isEnabled());
    }

    void deleteAfterTheQuestion()
    {
        // The answers are used up in order: the first question gets No, the second Yes.
        tafeltest::MessageBoxRecorder boxes({UserGateway::No, UserGateway::Yes});
        open(Noten, QStringLiteral("10a"), QStringLiteral("2"));
        QTest::mouseClick(button(QStringLiteral("Löschen")), Qt::LeftButton);
        // After No the event is still stored and the dialog still open, so the button can be
        // pressed again.
        QVERIFY(!stored(Noten, QStringLiteral("2")).isEmpty());
        QTest::mouseClick(button(QStringLiteral("Löschen")), Qt::LeftButton);
        QCOMPARE(boxes.count(), 2);
        QVERIFY(stored(Noten, QStringLiteral("2")).isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(m_editor.isNull());
    }

    void aNewMarkIsDiscardedByCancel()
    {
        // The event is already in the model before the dialog opens. changeToNew() marks it as
        // new, so "Abbrechen" has to remove it again instead of just closing.
        const QString id = model()->createVorfall(Ben, Noten, QStringLiteral("10a"),
                                                  {{"Datum", "20260316"}, {"Kurs", "10a"}});
        open(Noten, QStringLiteral("10a"), id);
        m_editor->changeToNew();
        QCOMPARE(m_editor->windowTitle(), QStringLiteral("Vorfall erstellen: Noten"));
        QTest::mouseClick(button(QStringLiteral("Abbrechen")), Qt::LeftButton);
        QVERIFY(stored(Noten, id).isEmpty());
    }
};

// The include after this line is needed because a class with Q_OBJECT is declared in a source
// file, so its moc output has to be compiled along with it.
TAFEL_TEST_MAIN(TestVorfallEditBewertung15_0)
#include "tst_vorfalledit_bewertung15_0.moc"
