/*
 * Opens the editor for a standard lesson, changes its controls as a user would and compares what
 * the schedule model holds after vorfallUebernehmen(). The controls are found by object name
 * through row(), while kopplung() and setKopplung() go past the editor straight to the stored
 * values. The expected times are worked out from the lessons the fixture loads, so a change to
 * those lessons shifts the data rows too. The editors work on the fixture's stores and therefore
 * have to be closed before the fixture goes.
 */
#include "support/TimetableFixture.h"

#include "apps/stundenplan/VorfallEdit_StandardStunde.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyTimeEdit.h"

#include <QSignalSpy>

// The standard lesson editor on the fixture lessons: times held to their bounds, couplings kept
// on both sides, the shown range.
class TestVorfallEditStandardStunde : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tafeltest::AppFixture> fixture;

    MySchedModel* sched() { return fixture->schedModel(); }
    // The lesson number is appended to the prefix, so 3 gives "[Standard]3", the same id
    // dataNeedsUpdate reports later. The editor has no parent, which leaves closing it to
    // cleanup().
    VorfallEdit_StandardStunde* open(int nr)
    {
        auto* editor = new VorfallEdit_StandardStunde(
            QString(), QStringLiteral("Stundenplan"), QStringLiteral("global"),
            QStringLiteral("[Standard]") + QString::number(nr),
            Stores{fixture->model(), fixture->roomModel(), sched(), fixture->prefs(), fixture->scene()},
            nullptr);
        editor->show();
        return editor;
    }
    // findChild() searches all levels below the editor and returns null if no child has both this
    // name and this type; unknownLesson() uses that to show that a row was not built.
    template <typename T> T* row(QWidget* editor, const char* key)
    {
        return editor->findChild<T*>(QString::fromLatin1(key));
    }
    // Setting the time from code does not emit editingFinished, which normally comes with Return
    // or the loss of focus. It is emitted by hand so that the editor reacts as it does to typed
    // input.
    void setTime(QWidget* editor, const char* key, const QTime& time)
    {
        auto* edit = row<MyTimeEdit>(editor, key);
        edit->setTime(time);
        emit edit->editingFinished();
    }
    // The stored text is the number of the partner lesson, or "nein" for none.
    QString kopplung(int nr) { return sched()->getStundeValue(nr, QStringLiteral("Doppelkopplung")); }
    void setKopplung(int nr, const QString& value)
    {
        sched()->setStundeValue(nr, QStringLiteral("Doppelkopplung"), value);
    }

private slots:
    void init()
    {
        fixture = std::make_unique<tafeltest::AppFixture>(tafeltest::Timetable::appFactory());
        QVERIFY(tafeltest::Timetable::load(*fixture));
    }
    void cleanup()
    {
        // Has to come before the reset, as the editors were given pointers into the fixture.
        tafeltest::Timetable::closeDialogs<VorfallEdit_StandardStunde>();
        fixture.reset();
    }

    void rows()
    {
        auto* editor = open(3);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Standardstunde bearbeiten"));
        QCOMPARE(row<MyComboBox>(editor, "StundenNummer")->currentText(), QStringLiteral("3. Stunde"));
        QCOMPARE(row<MyTimeEdit>(editor, "Beginn")->time(), QTime(9, 40));
        auto* doppel = row<MyComboBox>(editor, "Doppel");
        // For lesson 3 the choices are "keine Kopplung" and its two neighbours, 2 and 4.
        QCOMPARE(doppel->count(), 3);
        QCOMPARE(doppel->currentText(), QStringLiteral("2"));
        QCOMPARE(row<MyComboBox>(editor, "SichtbarVon")->currentText(), QStringLiteral("1. Stunde"));
        QCOMPARE(row<MyComboBox>(editor, "SichtbarBis")->currentText(), QStringLiteral("10. Stunde"));
    }

    void timeBounds_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QTime>("set");
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("ende");
        // Lesson 3 starts out as 09:40 to 10:25. The begin is raised to the earliest allowed
        // 04:00, and the end can stay.
        QTest::newRow("begin too early") << "Beginn" << QTime(3, 30) << "0400"
                                         << "1025";
        // The begin is lowered to 22:30. The old 45 minutes would lead to 23:15, so the end stops
        // at its own limit of 23:00.
        QTest::newRow("begin too late") << "Beginn" << QTime(23, 0) << "2230"
                                        << "2300";
        // The end is raised to 04:30. 45 minutes back would be 03:45, so the begin stops at 04:00.
        QTest::newRow("end too early") << "Ende" << QTime(4, 0) << "0400"
                                       << "0430";
        QTest::newRow("end too late") << "Ende" << QTime(23, 30) << "0940"
                                      << "2300";
        // 10:30 lies behind the old end 10:25, so the end moves along by the old length: 10:30 +
        // 45 minutes = 11:15.
        QTest::newRow("begin after the end") << "Beginn" << QTime(10, 30) << "1030"
                                             << "1115";
        // The mirror case: the new end 09:00 is before 09:40, and the begin becomes 09:00 - 45
        // minutes = 08:15.
        QTest::newRow("end before the begin") << "Ende" << QTime(9, 0) << "0815"
                                              << "0900";
    }
    void timeBounds()
    {
        QFETCH(QString, key);
        QFETCH(QTime, set);
        QFETCH(QString, beginn);
        QFETCH(QString, ende);
        auto* editor = open(3);
        setTime(editor, key.toLatin1().constData(), set);
        // Attached after the time was set, so the count below covers the save alone.
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        editor->vorfallUebernehmen();
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.at(0).at(0).toString(), QStringLiteral("[Standard]3"));
        QCOMPARE(sched()->getStundeValue(3, QStringLiteral("Beginn")), beginn);
        QCOMPARE(sched()->getStundeValue(3, QStringLiteral("Ende")), ende);
        QVERIFY(fixture->model()->isModified());
    }

    void coupling_data()
    {
        QTest::addColumn<int>("lesson");
        QTest::addColumn<QStringList>("before"); // couplings of lessons 2 to 5
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QStringList>("after");
        // These are the values of QMessageBox::Yes and QMessageBox::No; rows that expect no
        // question carry 0.
        const int yes = 0x4000;
        const int no = 0x10000;
        QTest::newRow("to a free lesson") << 3 << QStringList{"nein", "nein", "nein", "nein"} << "4" << 0
                                          << false << QStringList{"nein", "4", "3", "nein"};
        // Taking lesson 4 away from lesson 5 must also release 5, otherwise 5 would still point to
        // a partner that no longer points back.
        QTest::newRow("to a coupled lesson, yes") << 3 << QStringList{"nein", "nein", "5", "4"} << "4" << yes
                                                  << true << QStringList{"nein", "4", "3", "nein"};
        QTest::newRow("to a coupled lesson, no")
            << 3 << QStringList{"3", "2", "5", "4"} << "4" << no << true << QStringList{"3", "2", "5", "4"};
        // Here it is the old partner of lesson 3 itself that is released: 2 goes back to "nein"
        // without a question.
        QTest::newRow("from the old partner") << 3 << QStringList{"3", "2", "nein", "nein"} << "4" << 0
                                              << false << QStringList{"nein", "4", "3", "nein"};
        QTest::newRow("uncoupled") << 3 << QStringList{"nein", "4", "3", "nein"} << "keine Kopplung" << 0
                                   << false << QStringList{"nein", "nein", "nein", "nein"};
        // Choosing the present partner again must neither ask nor dissolve the pair.
        QTest::newRow("the same again") << 3 << QStringList{"3", "2", "nein", "nein"} << "2" << 0 << false
                                        << QStringList{"3", "2", "nein", "nein"};
    }
    void coupling()
    {
        QFETCH(int, lesson);
        QFETCH(QStringList, before);
        QFETCH(QString, choice);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QStringList, after);
        // Index 0 belongs to lesson 2. The couplings are stored before the editor opens, as it
        // reads them from the model.
        for (int i = 0; i < before.size(); ++i)
            setKopplung(2 + i, before.at(i));
        auto* editor = open(lesson);
        auto* doppel = row<MyComboBox>(editor, "Doppel");
        // Has to exist before the choice is made, so that a question raised from here on gets its
        // answer.
        tafeltest::MessageBoxRecorder boxes({answer});
        doppel->setCurrentIndex(doppel->findText(choice));
        // Chosen again as the teacher does, so that it counts even when it was shown already.
        editor->lineChanged(doppel);
        editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(boxes.last().title, QStringLiteral("Andere Kopplung"));
            QVERIFY(
                boxes.last().text.startsWith(QStringLiteral("Sie wollen die 3. Stunde mit der 4. koppeln.")));
            QVERIFY(boxes.last().text.contains(QStringLiteral("schon mit der 5. Stunde")));
        }
        // All four lessons are read back, so a partner left with a one-sided coupling shows up.
        QStringList stored;
        for (int i = 2; i <= 5; ++i)
            stored << kopplung(i);
        QCOMPARE(stored, after);
    }

    void switchingLessonsKeepsTheCouplings()
    {
        auto* editor = open(3);
        setTime(editor, "Ende", QTime(10, 30));
        auto* nummer = row<MyComboBox>(editor, "StundenNummer");
        nummer->setCurrentIndex(nummer->findText(QStringLiteral("2. Stunde")));
        // The pending end of lesson 3 is stored at the switch.
        QCOMPARE(sched()->getStundeValue(3, QStringLiteral("Ende")), QStringLiteral("1030"));
        QCOMPARE(editor->getStundenNr(), 2);
        QCOMPARE(row<MyTimeEdit>(editor, "Beginn")->time(), QTime(8, 50));
        QCOMPARE(row<MyComboBox>(editor, "Doppel")->currentText(), QStringLiteral("3"));
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        editor->vorfallUebernehmen();
        // The update still names the lesson the editor was opened for, although lesson 2 is shown
        // by now.
        QCOMPARE(update.at(0).at(0).toString(), QStringLiteral("[Standard]3"));
        // Filling the coupling list for lesson 2 must not pass for a new choice; the pair 2 and 3
        // stays as it was on both sides.
        QCOMPARE(kopplung(2), QStringLiteral("3"));
        QCOMPARE(kopplung(3), QStringLiteral("2"));
        QCOMPARE(sched()->getStundeValue(2, QStringLiteral("Beginn")), QStringLiteral("0850"));
    }

    void shownRange()
    {
        auto* editor = open(1);
        auto* bis = row<MyComboBox>(editor, "SichtbarBis");
        bis->setCurrentIndex(bis->findText(QStringLiteral("12. Stunde")));
        auto* von = row<MyComboBox>(editor, "SichtbarVon");
        von->setCurrentIndex(0);
        editor->vorfallUebernehmen();
        // The number alone is stored: "12. Stunde" becomes "12", and the first entry of the other
        // list becomes "0".
        QCOMPARE(sched()->getMetaDBValue(QStringLiteral("StandardStundenBis")), QStringLiteral("12"));
        QCOMPARE(sched()->getMetaDBValue(QStringLiteral("StandardStundenVon")), QStringLiteral("0"));
    }

    void unknownLesson_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("17") << "[Standard]17";
        QTest::newRow("-1") << "[Standard]-1";
    }
    void unknownLesson()
    {
        QFETCH(QString, id);
        // The error is raised in the constructor, so the recorder has to be in place first.
        tafeltest::MessageBoxRecorder boxes;
        auto* editor = new VorfallEdit_StandardStunde(
            QString(), QStringLiteral("Stundenplan"), QStringLiteral("global"), id,
            Stores{fixture->model(), fixture->roomModel(), sched(), fixture->prefs(), fixture->scene()},
            nullptr);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
        QVERIFY(!row<MyTimeEdit>(editor, "Beginn"));
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        // Cleared here so that a write during the save would show. The save still sends its one
        // update but leaves the model untouched.
        fixture->model()->setModified(false);
        editor->vorfallUebernehmen();
        QCOMPARE(update.count(), 1);
        QVERIFY(!fixture->model()->isModified());
    }
};

TAFEL_TEST_MAIN(TestVorfallEditStandardStunde)
#include "tst_vorfalledit_standardstunde.moc"
