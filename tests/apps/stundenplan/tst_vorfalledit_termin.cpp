/*
 * Runs the appointment editor against appointments written straight into the schedule model and
 * checks what is stored, refused or removed. A typical test creates its appointment with add(),
 * opens it, works the controls through choose() and setTime(), and reads the result back with
 * value(). Refusals are recognised by three things together: a recorded message box, unchanged
 * stored values and, where a spy is attached, no dataNeedsUpdate. Appointments have to be stored
 * before open(), because the editor takes its starting values from the model.
 */
#include "support/TimetableFixture.h"

#include "apps/stundenplan/VorfallEdit_Termin.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyTimeEdit.h"

#include <QPushButton>
#include <QSignalSpy>

// The appointment editor on the fixture timetable: how it reads lesson spans, what it refuses
// as overlapping or impossible, and deleting and cancelling.
class TestVorfallEditTermin : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tafeltest::AppFixture> fixture;

    MySchedModel* sched() { return fixture->schedModel(); }
    // Writes past the editor, so it can also store what the editor would refuse, such as the
    // overlapping pair in overlap(). Course and room are the same for all these appointments; day,
    // times and week decide the case. The returned id is what open() and value() expect.
    QString add(const QString& tag, const QString& beginn, const QString& ende, const QString& woche)
    {
        const QString id = sched()->createTermin();
        sched()->setTerminValue(id, QStringLiteral("Kursname"), QStringLiteral("10a"));
        sched()->setTerminValue(id, QStringLiteral("RaumID"), QStringLiteral("3"));
        sched()->setTerminValue(id, QStringLiteral("Tag"), tag);
        sched()->setTerminValue(id, QStringLiteral("Beginn"), beginn);
        sched()->setTerminValue(id, QStringLiteral("Ende"), ende);
        sched()->setTerminValue(id, QStringLiteral("Woche"), woche);
        return id;
    }
    // Shown at once because several tests read from isVisible() whether the editor has closed. It
    // has no parent, so cleanup() closes what a test leaves open.
    VorfallEdit_Termin* open(const QString& id)
    {
        auto* editor = new VorfallEdit_Termin(
            QString(), QStringLiteral("Stundenplan"), QStringLiteral("global"), id,
            Stores{fixture->model(), fixture->roomModel(), sched(), fixture->prefs(), fixture->scene()},
            nullptr);
        editor->show();
        return editor;
    }
    template <typename T> T* row(QWidget* editor, const char* key)
    {
        return editor->findChild<T*>(QString::fromLatin1(key));
    }
    // findText() gives -1 for a text that is not in the list, and the combo box is then left
    // without a choice. A misspelt text therefore shows up in the later comparisons, not here.
    void choose(QWidget* editor, const char* key, const QString& text)
    {
        auto* combo = row<MyComboBox>(editor, key);
        combo->setCurrentIndex(combo->findText(text));
    }
    // Setting the time from code does not emit editingFinished, and the corrections to begin and
    // end are meant to follow finished input, so the signal is sent by hand.
    void setTime(QWidget* editor, const char* key, const QTime& time)
    {
        auto* edit = row<MyTimeEdit>(editor, key);
        edit->setTime(time);
        emit edit->editingFinished();
    }
    QString value(const QString& id, const char* key)
    {
        return sched()->getTerminValue(id, QString::fromLatin1(key));
    }

private slots:
    void init()
    {
        fixture = std::make_unique<tafeltest::AppFixture>(tafeltest::Timetable::appFactory());
        // Lesson 1 08:00-08:45, lesson 2 08:50-09:35 as the examples have them.
        QVERIFY(tafeltest::Timetable::load(*fixture));
    }
    void cleanup()
    {
        // Open editors still point to the stores of the fixture, so they go first.
        tafeltest::Timetable::closeDialogs<VorfallEdit_Termin>();
        fixture.reset();
    }

    void timeType_data()
    {
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("von");
        QTest::addColumn<QString>("bis");
        QTest::newRow("one lesson") << "0800"
                                    << "0845"
                                    << "Standardzeiten"
                                    << "1. Stunde"
                                    << "1. Stunde";
        QTest::newRow("two lessons") << "0800"
                                     << "0935"
                                     << "Standardzeiten"
                                     << "1. Stunde"
                                     << "2. Stunde";
        // 09:00 is the end of no lesson, so the span cannot be shown as lessons.
        QTest::newRow("free") << "0800"
                              << "0900"
                              << "Freie Zeiten"
                              << ""
                              << "";
        // 08:00 and 10:25 are the begin of lesson 1 and the end of lesson 3, but three lessons in
        // a row already count as free times; two are the longest span shown as lessons.
        QTest::newRow("three lessons") << "0800"
                                       << "1025"
                                       << "Freie Zeiten"
                                       << ""
                                       << "";
        QTest::newRow("lesson 0") << "0700"
                                  << "0745"
                                  << "Standardzeiten"
                                  << "0. Stunde"
                                  << "0. Stunde";
    }
    void timeType()
    {
        QFETCH(QString, beginn);
        QFETCH(QString, ende);
        QFETCH(QString, typ);
        QFETCH(QString, von);
        QFETCH(QString, bis);
        // Adds lesson 0 for the last row. It has to be there before the editor opens and matches
        // the times with the lessons.
        QVERIFY(sched()->createStunde(QStringLiteral("0"), QStringLiteral("0700"), QStringLiteral("0745"),
                                      QStringLiteral("nein")));
        auto* editor = open(add(QStringLiteral("Freitag"), beginn, ende, QStringLiteral("jede")));
        QCOMPARE(editor->editedValues().value(QStringLiteral("ZeitenTyp")), typ);
        QCOMPARE(row<MyComboBox>(editor, "ZeitenTyp")->currentText(), typ);
        const bool standard = typ == QLatin1String("Standardzeiten");
        // isHidden() tells whether the control itself was hidden, whatever the state of its
        // window. One pair of controls must give way to the other.
        QCOMPARE(row<MyComboBox>(editor, "Anfangsstunde")->isHidden(), !standard);
        QCOMPARE(row<MyTimeEdit>(editor, "Beginn")->isHidden(), standard);
        if (standard) {
            QCOMPARE(editor->editedValues().value(QStringLiteral("Anfangsstunde")), von);
            QCOMPARE(editor->editedValues().value(QStringLiteral("Endstunde")), bis);
            QCOMPARE(row<MyComboBox>(editor, "Endstunde")->currentText(), bis);
        }
    }

    void anotherBeginLessonKeepsTheSpan()
    {
        const QString id = add(QStringLiteral("Freitag"), QStringLiteral("0800"), QStringLiteral("0935"),
                               QStringLiteral("jede"));
        // Removed so that the overlap check on saving cannot run into this appointment.
        sched()->deleteTermin(QStringLiteral("7"));
        auto* editor = open(id);
        // 08:00 to 09:35 are lessons 1 and 2. With the begin on lesson 3 the span of two lessons
        // is kept, so the end moves to lesson 4 and the save stores 09:40 to 11:25.
        choose(editor, "Anfangsstunde", QStringLiteral("3. Stunde"));
        auto* bis = row<MyComboBox>(editor, "Endstunde");
        // The list of end lessons starts at the chosen begin, so an end before it cannot be
        // picked.
        QCOMPARE(bis->itemText(0), QStringLiteral("3. Stunde"));
        QCOMPARE(bis->currentText(), QStringLiteral("4. Stunde"));
        editor->vorfallUebernehmen();
        QCOMPARE(value(id, "Beginn"), QStringLiteral("0940"));
        QCOMPARE(value(id, "Ende"), QStringLiteral("1125"));
    }

    void freeTimesFollowTheBegin()
    {
        const QString id = add(QStringLiteral("Dienstag"), QStringLiteral("0800"), QStringLiteral("0930"),
                               QStringLiteral("jede"));
        auto* editor = open(id);
        setTime(editor, "Ende", QTime(10, 0));
        setTime(editor, "Beginn", QTime(9, 0));
        // The length kept is the one the appointment was opened with, 08:00 to 09:30: 09:00 + 90
        // minutes = 10:30. The end typed just before, 10:00, does not change it.
        QCOMPARE(row<MyTimeEdit>(editor, "Ende")->time(), QTime(10, 30));
        setTime(editor, "Beginn", QTime(22, 30));
        // The kept duration would run past midnight: the end stays inside the day, after the begin.
        QCOMPARE(row<MyTimeEdit>(editor, "Ende")->time(), QTime(23, 0));
        editor->vorfallUebernehmen();
        QCOMPARE(value(id, "Beginn"), QStringLiteral("2230"));
        QCOMPARE(value(id, "Ende"), QStringLiteral("2300"));
    }

    void endBeforeTheBegin()
    {
        const QString id = add(QStringLiteral("Dienstag"), QStringLiteral("0800"), QStringLiteral("0900"),
                               QStringLiteral("jede"));
        auto* editor = open(id);
        setTime(editor, "Ende", QTime(7, 0));
        // An end before the begin is replaced by the begin plus 45 minutes, 08:00 + 0:45 = 08:45,
        // and not by the former end of 09:00.
        QCOMPARE(row<MyTimeEdit>(editor, "Ende")->time(), QTime(8, 45));
        setTime(editor, "Ende", QTime(8, 0));
        // Equal to the begin: the control leaves it, the save refuses it.
        QCOMPARE(row<MyTimeEdit>(editor, "Ende")->time(), QTime(8, 0));
        tafeltest::MessageBoxRecorder boxes;
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Nicht möglich"));
        // A refused save sends no update, keeps the stored end and leaves the editor open for a
        // correction.
        QCOMPARE(update.count(), 0);
        QCOMPARE(value(id, "Ende"), QStringLiteral("0900"));
        QVERIFY(editor->isVisible());
    }

    void noEndLessonIsRefused()
    {
        // Lessons 1 to 2; moved on to lesson 10 the kept span finds no end lesson.
        const QString id = add(QStringLiteral("Freitag"), QStringLiteral("1040"), QStringLiteral("1215"),
                               QStringLiteral("jede"));
        auto* editor = open(id);
        choose(editor, "Anfangsstunde", QStringLiteral("10. Stunde"));
        // The end stays without a choice instead of falling back to some other lesson, and the
        // edited value is empty to match.
        QCOMPARE(row<MyComboBox>(editor, "Endstunde")->currentIndex(), -1);
        QCOMPARE(editor->editedValues().value(QStringLiteral("Endstunde")), QString());
        tafeltest::MessageBoxRecorder boxes;
        // With no end lesson there is no end time to store, so the save is refused as a whole and
        // the old begin stays along with the old end.
        editor->vorfallUebernehmen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(value(id, "Beginn"), QStringLiteral("1040"));
        QCOMPARE(value(id, "Ende"), QStringLiteral("1215"));
    }

    void overlap_data()
    {
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("ende");
        QTest::addColumn<QString>("woche");
        QTest::addColumn<bool>("saved");
        // The other appointment runs from 08:00 to 08:45, so 08:30 to 09:15 shares 15 minutes with
        // it. Even and odd weeks never meet, which is why this one may be saved.
        QTest::newRow("other week") << "0830"
                                    << "0915"
                                    << "gerade" << true;
        // "jede" includes the odd weeks of the other appointment, so the shared 15 minutes now
        // count.
        QTest::newRow("every week") << "0830"
                                    << "0915"
                                    << "jede" << false;
        QTest::newRow("same week") << "0830"
                                   << "0915"
                                   << "ungerade" << false;
        // Beginning at the very minute the other ends is no overlap; the row below checks the same
        // at its begin.
        QTest::newRow("touching") << "0845"
                                  << "0930"
                                  << "jede" << true;
        QTest::newRow("touching before") << "0715"
                                         << "0800"
                                         << "ungerade" << true;
    }
    void overlap()
    {
        QFETCH(QString, beginn);
        QFETCH(QString, ende);
        QFETCH(QString, woche);
        QFETCH(bool, saved);
        add(QStringLiteral("Dienstag"), QStringLiteral("0800"), QStringLiteral("0845"),
            QStringLiteral("ungerade"));
        // Stored with "gerade" in all rows; the week under test is chosen in the editor. After a
        // refused save "gerade" must still be there.
        const QString id = add(QStringLiteral("Dienstag"), beginn, ende, QStringLiteral("gerade"));
        auto* editor = open(id);
        choose(editor, "Woche", woche);
        tafeltest::MessageBoxRecorder boxes;
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        // Cleared after opening and choosing, so that the flag read below can come from the save
        // alone. The first row chooses the week already stored, and its save marks the model as
        // modified all the same.
        fixture->model()->setModified(false);
        editor->vorfallUebernehmen();
        QCOMPARE(update.count(), saved ? 1 : 0);
        QCOMPARE(boxes.count(), saved ? 0 : 1);
        QCOMPARE(value(id, "Woche"), saved ? woche : QStringLiteral("gerade"));
        QCOMPARE(fixture->model()->isModified(), saved);
        if (!saved)
            QVERIFY(boxes.last().text.startsWith(QStringLiteral("Dieser Termin überlappt")));
    }

    void savingUnchangedKeepsEverything()
    {
        auto* editor = open(QStringLiteral("1"));
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        editor->vorfallUebernehmen();
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.at(0).at(0).toString(), QStringLiteral("1"));
        QStringList stored;
        // The values pass through the controls and back: 0800 is shown as "1. Stunde" and has to
        // return as 0800.
        for (const char* key : {"Kursname", "RaumID", "Tag", "Beginn", "Ende", "Woche"})
            stored << value(QStringLiteral("1"), key);
        QCOMPARE(stored, (QStringList{"10a", "3", "Montag", "0800", "0845", "jede"}));
    }

    void valuesNoChoiceOffersAreKept()
    {
        // A course that is no longer offered, a room id without a room, a week written capitalised.
        sched()->setTerminValue(QStringLiteral("7"), QStringLiteral("RaumID"), QStringLiteral("77"));
        sched()->setTerminValue(QStringLiteral("7"), QStringLiteral("Kursname"), QStringLiteral("Alt"));
        sched()->setTerminValue(QStringLiteral("7"), QStringLiteral("Woche"), QStringLiteral("Gerade"));
        auto* editor = open(QStringLiteral("7"));
        // Nothing was chosen, so the save must write back the values as loaded and not whatever
        // the lists happen to show in their place.
        editor->vorfallUebernehmen();
        QCOMPARE(value(QStringLiteral("7"), "Kursname"), QStringLiteral("Alt"));
        QCOMPARE(value(QStringLiteral("7"), "RaumID"), QStringLiteral("77"));
        QCOMPARE(value(QStringLiteral("7"), "Woche"), QStringLiteral("Gerade"));

        // The counterpart: once a choice is made, it replaces the value that was not on offer. The
        // room is picked by name but stored by id, so "Physik" becomes "4".
        editor = open(QStringLiteral("7"));
        choose(editor, "Raumname", QStringLiteral("Physik"));
        choose(editor, "Kursname", QStringLiteral("11b"));
        editor->vorfallUebernehmen();
        QCOMPARE(value(QStringLiteral("7"), "RaumID"), QStringLiteral("4"));
        QCOMPARE(value(QStringLiteral("7"), "Kursname"), QStringLiteral("11b"));
    }

    void deleteAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        // The answers are the values of QMessageBox::Yes and QMessageBox::No.
        QTest::newRow("yes") << 0x4000 << true;
        QTest::newRow("no") << 0x10000 << false;
    }
    void deleteAsks()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        auto* editor = open(QStringLiteral("1"));
        tafeltest::MessageBoxRecorder boxes({answer});
        editor->vorfallLoeschen();
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Das Löschen eines Termins kann nicht rückgängig gemacht werden."));
        // A deleted appointment returns an empty TerminID, which serves here as the test for its
        // existence. The editor closes after a yes and stays open after a no.
        QCOMPARE(value(QStringLiteral("1"), "TerminID").isEmpty(), deleted);
        QCOMPARE(editor->isVisible(), !deleted);
    }

    void creationCancelRemovesTheAppointment_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("escape") << "escape";
    }
    void creationCancelRemovesTheAppointment()
    {
        QFETCH(QString, how);
        const QString id = add(QStringLiteral("Dienstag"), QStringLiteral("0800"), QStringLiteral("0845"),
                               QStringLiteral("jede"));
        auto* editor = open(id);
        // Turns the editor to creating. The appointment is in the model already, so giving up has
        // to delete it; closing the window alone would leave it behind.
        editor->changeToNew();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Termin erstellen"));
        QSignalSpy update(editor, &AbstractVorfallEdit::dataNeedsUpdate);
        tafeltest::MessageBoxRecorder boxes;
        if (how == QLatin1String("button")) {
            QPushButton* cancel = nullptr;
            for (QPushButton* button : editor->findChildren<QPushButton*>()) {
                // Hidden buttons are passed over, as the click has to go to the cancel button the
                // user sees.
                if (button->text() == QLatin1String("Abbrechen") && !button->isHidden())
                    cancel = button;
            }
            // Stops the test here if no such button was found, before the null pointer is used.
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            // Escape has to end in the same clean-up as the button, or the unwanted appointment
            // would stay in the timetable.
            QTest::keyClick(editor, Qt::Key_Escape);
        }
        // Unlike vorfallLoeschen(), giving up a new appointment asks nothing.
        QCOMPARE(boxes.count(), 0);
        QVERIFY(value(id, "TerminID").isEmpty());
        // One update is still due, since the appointment has gone from the model.
        QCOMPARE(update.count(), 1);
        QVERIFY(!editor->isVisible());
    }

    void creationOkKeepsTheAppointment()
    {
        const QString id = add(QStringLiteral("Dienstag"), QStringLiteral("0800"), QStringLiteral("0845"),
                               QStringLiteral("jede"));
        auto* editor = open(id);
        editor->changeToNew();
        choose(editor, "Woche", QStringLiteral("gerade"));
        // The way out that keeps the appointment: after changeToNew() a save stores the chosen
        // week under the id that add() returned.
        editor->vorfallUebernehmen();
        QCOMPARE(value(id, "Woche"), QStringLiteral("gerade"));
    }
};

TAFEL_TEST_MAIN(TestVorfallEditTermin)
#include "tst_vorfalledit_termin.moc"
