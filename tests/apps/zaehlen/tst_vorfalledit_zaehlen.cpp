/*
 * Opens the event editor on events stored for pupil "2" and checks what its fields show and what
 * its buttons do to the model. Each test puts an event into the model, opens the editor by event
 * id and course, then reads the child widgets or clicks them. Editors left by "Ok" or "Abbrechen"
 * delete themselves later, so those tests run the deferred deletes; the others delete the editor
 * directly.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "framework/app/AppFamily.h"

#include "apps/zaehlen/VorfallEdit_Zaehlen.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyExtendedSpinBox.h"

#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

class TestVorfallEditZaehlen : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    QString vorfall(const QString& kurs, const QString& wert)
    {
        // The course is passed twice: as the place the event is stored under and as its "Kurs"
        // field. The returned id is what open() needs.
        return addVorfall("2", kurs,
                          {{"Datum", "20260310"}, {"Uhrzeit", "101500"}, {"Kurs", kurs}, {"Wert", wert}});
    }
    VorfallEdit_Zaehlen* open(const QString& bereich, const QString& vorfallId)
    {
        auto* editor = new VorfallEdit_Zaehlen(
            "2", App, bereich, vorfallId, Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()},
            desk().window());
        editor->show();
        return editor;
    }
    static QPushButton* button(QWidget* editor, const QString& text)
    {
        // Hidden buttons are skipped, so a null result means "absent or not visible". The editor
        // must therefore be shown before a button is looked up.
        for (QPushButton* b : editor->findChildren<QPushButton*>())
            if (b->text() == text && b->isVisible())
                return b;
        return nullptr;
    }

public:
    TestVorfallEditZaehlen() : FamilyDeskTest(QStringLiteral("Zählen")) {}

private slots:
    void rowsShowTheEvent()
    {
        const QString id = vorfall("10a", "-3");
        QPointer<VorfallEdit_Zaehlen> editor = open("10a", id);
        QCOMPARE(editor->findChild<MyExtendedSpinBox*>("Wert")->value(), -3);
        QCOMPARE(editor->getFieldValue("Datum"), QDate(2026, 3, 10).toString(QStringLiteral("dd.MM.yyyy")));
        QCOMPARE(editor->findChild<MyComboBox*>("Kurs")->currentText(), QStringLiteral("10a"));
        QCOMPARE(editor->findChild<MyComboBox*>("Kurs")->count(), 2);
        QVERIFY(!button(editor, "Neu"));
        delete editor.data();
    }

    void valueThatIsNoNumberOpensAtZero()
    {
        QPointer<VorfallEdit_Zaehlen> editor = open("10a", vorfall("10a", "viel"));
        // "viel" cannot be read as a number, and the spin box falls back to 0.
        QCOMPARE(editor->findChild<MyExtendedSpinBox*>("Wert")->value(), 0);
        delete editor.data();
    }

    void okStoresTheEditAndAsksForARecount()
    {
        const QString id = vorfall("10a", "2");
        QPointer<VorfallEdit_Zaehlen> editor = open("10a", id);
        QSignalSpy update(editor.data(), &AbstractVorfallEdit::dataNeedsUpdate);
        // The size of one step is left open: the test only asks that the value moved away from 2,
        // then expects exactly the shown value in the model.
        QTest::mouseClick(editor->findChild<MyExtendedSpinBox*>("Wert")->getRightButton(), Qt::LeftButton);
        const int shown = editor->findChild<MyExtendedSpinBox*>("Wert")->value();
        QVERIFY(shown != 2);
        QTest::mouseClick(button(editor, "Ok"), Qt::LeftButton);
        QCOMPARE(model()->getVorfallValue("2", App, "10a", id, "Wert"), QString::number(shown));
        // Storing has two effects: the course is marked in the model as needing an update, and the
        // signal goes out once.
        QVERIFY(model()->isUpdateNotwendig("2", App, "10a"));
        QCOMPARE(update.count(), 1);
        // The editor outlives the click and goes with the deferred deletes; before this call the
        // QPointer would still be set.
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(editor.isNull());
    }

    void courseOutsideThePupilsCoursesIsKept()
    {
        const QString id = vorfall("9z", "1");
        QPointer<VorfallEdit_Zaehlen> editor = open("9z", id);
        // The field must hold "9z" before "Ok" is clicked, as saving writes the field back; a
        // fallback to another course would change the event.
        QCOMPARE(editor->getFieldValue("Kurs"), QStringLiteral("9z"));
        QTest::mouseClick(editor->findChild<MyExtendedSpinBox*>("Wert")->getRightButton(), Qt::LeftButton);
        QTest::mouseClick(button(editor, "Ok"), Qt::LeftButton);
        QCOMPARE(model()->getVorfallValue("2", App, "9z", id, "Kurs"), QStringLiteral("9z"));
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void noScopeFindsTheEventInItsCourse()
    {
        const QString id = vorfall("11b", "4");
        // An empty course gives the editor no place to look, so it has to find the event by its id
        // and take the course from there.
        QPointer<VorfallEdit_Zaehlen> editor = open(QString(), id);
        QCOMPARE(editor->findChild<MyExtendedSpinBox*>("Wert")->value(), 4);
        QCOMPARE(editor->getFieldValue("Kurs"), QStringLiteral("11b"));
        delete editor.data();
    }

    void newEventCancelledIsGone()
    {
        // Without a course no event is created, and the empty id reports it.
        QCOMPARE(AppFamilies::createNewEvent(model(), QStringLiteral("Zählen"), "2", App, QString()),
                 QString());
        const QString id = AppFamilies::createNewEvent(model(), QStringLiteral("Zählen"), "2", App, "10a");
        QVERIFY(!id.isEmpty());
        QCOMPARE(model()->getVorfallValue("2", App, "10a", id, "Wert"), QStringLiteral("0"));
        // The expected day is a constant, so the code under test has to run with 16 March 2026 as
        // its current date.
        QCOMPARE(model()->getVorfallValue("2", App, "10a", id, "Datum"), QStringLiteral("20260316"));
        QPointer<VorfallEdit_Zaehlen> editor = open("10a", id);
        // This has to come before the click: cancelling a new event removes it from the model. The
        // check stands before the deferred deletes, so the removal belongs to the click and not to
        // the editor's destruction.
        editor->changeToNew();
        QTest::mouseClick(button(editor, "Abbrechen"), Qt::LeftButton);
        QVERIFY(model()->findVorfall("2", App, "10a", id).isNull());
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void valueRange()
    {
        QPointer<VorfallEdit_Zaehlen> editor = open("10a", vorfall("10a", "-32767"));
        // The stored -32767 lies one below the lowest value the box accepts and is raised to
        // -32766.
        QCOMPARE(editor->findChild<MyExtendedSpinBox*>("Wert")->value(), -32766);
        delete editor.data();
    }
};

TAFEL_TEST_MAIN(TestVorfallEditZaehlen)
#include "tst_vorfalledit_zaehlen.moc"
