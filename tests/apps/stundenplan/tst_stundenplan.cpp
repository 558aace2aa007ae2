/*
 * Builds the week grid on a loaded timetable and checks its geometry, its boxes and what it writes
 * back to the store. init() fixes the clock and loads the data, and build() makes a grid from what
 * the store holds at that moment, so tests change the store first and build afterwards; some build
 * again to see what was kept. Clicks go through the fixture's scene or straight to a grid method.
 * cleanup() takes things down in reverse order, because the grid works on the scene and models of
 * the fixture.
 */
#include "support/TimetableFixture.h"

#include "apps/stundenplan/Stundenplan.h"
#include "desk/ClassroomGraphicsScene.h"
#include "apps/stundenplan/StundenplanElement.h"
#include "apps/stundenplan/VorfallEdit_Termin.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QGraphicsRectItem>
#include <QSignalSpy>

// The week grid on a fixture timetable: its scale, its boxes by week, the lessons it adds, and
// what taps, right clicks and the week switch do.
class TestStundenplan : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<tafeltest::AppFixture> fixture;
    // Declared after the fixture and so destroyed before it, as the grid points into it.
    std::unique_ptr<Stundenplan> grid;

    MySchedModel* sched() { return fixture->schedModel(); }

    // The old grid goes first, or its boxes would lie in the scene under the new ones and could
    // take the clicks. The returned pointer belongs to the member and is valid until the next
    // build() or drop().
    Stundenplan* build(const QString& kurs = QStringLiteral("10a"), const QString& room = QStringLiteral("3"))
    {
        drop();
        grid = std::make_unique<Stundenplan>(fixture->scene(), fixture->model(), fixture->roomModel(), sched(),
                                             fixture->prefs(), kurs, room);
        return grid.get();
    }
    // The boxes live in the scene, so they are taken out while the grid still exists. Their
    // deletion is deferred and has to run before anything counts or clicks scene items. Without a
    // grid just the pending deletes run.
    void drop()
    {
        if (grid)
            grid->deleteItems();
        grid.reset();
        tafeltest::AppFixture::runDeferredDeletes();
    }
    // A scene point at that time on that day, a little right of the column's left edge.
    QPointF at(const QTime& time, int tag) const
    {
        // Ten minutes is an arbitrary length. It must be above zero, because an empty span gives
        // an empty rectangle at the origin.
        const QRectF r = grid->elementRect(time, time.addSecs(600), tag);
        // int() cuts the fraction and may land above the start of the time, so one pixel is added:
        // 120.7 becomes 120 and then 121, which is inside again.
        return QPointF(int(r.x() + 10), int(r.y()) + 1);
    }
    // Keeps the order of the store, where a new appointment comes last; rightClick() relies on
    // that.
    QStringList terminIds() const
    {
        QStringList ids;
        for (const MySchedModel::ValueHash& termin : fixture->schedModel()->getTerminList())
            ids << termin.value(QStringLiteral("TerminID"));
        return ids;
    }

private slots:
    void init()
    {
        Clock::setFixed(tafeltest::Timetable::moment());
        fixture = std::make_unique<tafeltest::AppFixture>(tafeltest::Timetable::appFactory());
        QVERIFY(tafeltest::Timetable::load(*fixture));
    }
    // Runs after a failed test as well, so a dialog may still be open or the grid may be missing.
    void cleanup()
    {
        tafeltest::Timetable::closeDialogs<VorfallEdit_Termin>();
        drop();
        fixture.reset();
    }

    void scaleBounds_data()
    {
        QTest::addColumn<QByteArray>("timetable");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        using namespace tafeltest::Timetable;
        // The scale starts 50 minutes before the first begin and stops at the last end: lesson 1
        // at 08:00 gives 07:10.
        QTest::newRow("lessons 1 to 10") << file(lessons(), QByteArray()) << QTime(7, 10) << QTime(16, 15);
        QTest::newRow("appointments count") << file(lessons(), appointments()) << QTime(7, 10) << QTime(16, 15);
        // An appointment before the lessons moves the start, 06:30 less 50 minutes being 05:40. It
        // counts although it belongs to even weeks and the grid opens on an odd one.
        QTest::newRow("early appointment")
            << file(lessons(), "<Termin><TerminID>9</TerminID><Tag>Freitag</Tag><Beginn>0630</Beginn>"
                               "<Ende>0700</Ende><Woche>gerade</Woche></Termin>")
            << QTime(5, 40) << QTime(16, 15);
        // The end gets no margin: 19:00 stays 19:00.
        QTest::newRow("late appointment")
            << file(lessons(), "<Termin><TerminID>9</TerminID><Tag>Freitag</Tag><Beginn>1700</Beginn>"
                               "<Ende>1900</Ende></Termin>")
            << QTime(7, 10) << QTime(19, 0);
        QTest::newRow("no lessons") << file(QByteArray(), QByteArray()) << QTime(6, 10) << QTime(17, 0);
        // With a shown range the bounds follow lessons 3 to 5 and not the whole list. Lesson 3
        // begins at 09:40, which gives 08:50.
        QTest::newRow("shown range")
            << file(lessons(), QByteArray(), "<StandardStundenVon>3</StandardStundenVon><StandardStundenBis>5"
                                             "</StandardStundenBis>")
            << QTime(8, 50) << QTime(12, 15);
        // 00:20 less 50 minutes would be 23:30 of the day before, so the start stops at 00:00.
        QTest::newRow("not across midnight")
            << file(lessons(), "<Termin><TerminID>9</TerminID><Tag>Freitag</Tag><Beginn>0020</Beginn>"
                               "<Ende>0100</Ende></Termin>")
            << QTime(0, 0) << QTime(16, 15);
    }
    void scaleBounds()
    {
        QFETCH(QByteArray, timetable);
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        // Replaces the timetable loaded by init(); the bounds are worked out from what the store
        // holds when the grid is built.
        QVERIFY(tafeltest::Timetable::load(*fixture, timetable));
        build();
        QCOMPARE(grid->getDayStart(), start);
        QCOMPARE(grid->getDayEnd(), end);
    }

    void timeAndDayRoundTrip()
    {
        build();
        for (int tag = 0; tag < 5; ++tag) {
            // 12:37 is no lesson boundary, so the scale has to be continuous and not snap to
            // lessons.
            for (const QTime& t : {QTime(7, 10), QTime(8, 0), QTime(12, 37), QTime(16, 0)}) {
                const QRectF r = grid->elementRect(t, t.addSecs(2700), tag);
                // The small offset keeps the point inside the rectangle when its edge is rounded,
                // and the second of tolerance takes up what is left.
                QVERIFY(qAbs(grid->timeAt(r.y() + 0.01).secsTo(t)) <= 1);
                QCOMPARE(grid->tagAt(r.center().x()), tag);
                QCOMPARE(grid->tagAt(r.left() + 0.01), tag);
            }
        }
        // A span without length, or one that ends before it begins, gives an empty rectangle and
        // not one of negative height.
        QCOMPARE(grid->elementRect(QTime(9, 0), QTime(9, 0), 1), QRectF(0, 0, 0, 0));
        QCOMPARE(grid->elementRect(QTime(10, 0), QTime(9, 0), 1), QRectF(0, 0, 0, 0));
    }

    void defaultLessonsAddedOnce_data()
    {
        QTest::addColumn<QByteArray>("lessons");
        QTest::addColumn<int>("count");
        // Ten lessons from the file and seven added ones make 17; 0 and 16 are among the added.
        QTest::newRow("lessons 1 to 10") << tafeltest::Timetable::lessons() << 17;
        // Two lessons and the same seven make 9. The gap from 3 to 10 is not filled, or the count
        // would be 17.
        QTest::newRow("lessons 1 and 2")
            << QByteArray("<Stunde><Nr>1</Nr><Beginn>0800</Beginn><Ende>0845</Ende></Stunde>"
                          "<Stunde><Nr>2</Nr><Beginn>0850</Beginn><Ende>0935</Ende></Stunde>")
            << 9;
        // Lesson 0 is already there and is not added twice, so one and six make 7.
        QTest::newRow("lesson 0 present")
            << QByteArray("<Stunde><Nr>0</Nr><Beginn>0710</Beginn><Ende>0755</Ende></Stunde>") << 7;
    }
    void defaultLessonsAddedOnce()
    {
        QFETCH(QByteArray, lessons);
        QFETCH(int, count);
        QVERIFY(tafeltest::Timetable::load(*fixture, tafeltest::Timetable::file(lessons, QByteArray())));
        // Cleared after loading, so that a set flag afterwards can come from the grid alone.
        fixture->model()->setModified(false);
        build();
        QCOMPARE(sched()->getStundenList().size(), count);
        // Filling in the lessons is no change the teacher has to save.
        QVERIFY(!fixture->model()->isModified());
        QList<int> nrs = sched()->getStundenNrList();
        std::sort(nrs.begin(), nrs.end());
        // std::unique finds equal neighbours, hence the sort; if it returns the end, no number
        // occurs twice.
        QCOMPARE(std::unique(nrs.begin(), nrs.end()), nrs.end());
        QVERIFY(nrs.contains(0) && nrs.contains(16));

        fixture->model()->setModified(false);
        // The defaults are in the store by now, so further grids must find them and add nothing.
        build();
        build();
        QCOMPARE(sched()->getStundenList().size(), count);
        QVERIFY(!fixture->model()->isModified());
    }

    void boxes()
    {
        build();
        // Boxes that are no appointments have ids with a bracketed prefix, so "[Standard]3" cannot
        // be taken for the appointment "3". data(0) tells the kinds apart.
        StundenplanElement* week = grid->findElement(QStringLiteral("[Wochensetting]"));
        QVERIFY(week);
        QCOMPARE(week->data(0).toString(), QStringLiteral("WocheGeradeUngerade"));
        QCOMPARE(week->getText(), QStringLiteral("ungerade"));
        QCOMPARE(week->color(), fixture->model()->color5);
        int headers = 0;
        QStringList lessons;
        for (StundenplanElement* e : grid->getElements()) {
            if (e->data(0).toString() == QLatin1String("Wochentag"))
                ++headers;
            if (e->data(0).toString() == QLatin1String("Standardstunde"))
                lessons << e->getText();
        }
        QCOMPARE(headers, 5);
        // The store holds 17 lessons after the defaults are added, but the grid draws the ten from
        // the file. Lesson 0 is stored and still has no box, as checked below.
        QCOMPARE(lessons.size(), 10);
        QCOMPARE(lessons.first(), QStringLiteral("1. Std."));
        QCOMPARE(grid->getLines().size(), 10);
        QCOMPARE(grid->findElement(QStringLiteral("[Standard]3"))->objectName(), QStringLiteral("[Standard]3"));
        QVERIFY(!grid->findElement(QStringLiteral("[Standard]0")));
    }

    void visibilityByWeek()
    {
        build();
        // Appointment 1 takes place each week, 2 in odd weeks, 3 in even ones, and 5 on a
        // Saturday. The fixed clock lies in an odd week.
        StundenplanElement* jede = grid->findElement(QStringLiteral("1"));
        StundenplanElement* ungerade = grid->findElement(QStringLiteral("2"));
        StundenplanElement* gerade = grid->findElement(QStringLiteral("3"));
        StundenplanElement* samstag = grid->findElement(QStringLiteral("5"));
        QVERIFY(jede->isVisible() && ungerade->isVisible() && !gerade->isVisible());
        QCOMPARE(jede->color().alpha(), 255);
        // An appointment of a single week is drawn partly transparent, one of each week opaque.
        QCOMPARE(ungerade->color().alphaF(), 0.6);
        QCOMPARE(jede->getText(), QStringLiteral("10a"));
        QCOMPARE(jede->data(0).toString(), QStringLiteral("Termin"));
        // The grid has no column for Saturday. The element exists all the same and can be found,
        // but it takes up no space.
        QCOMPARE(samstag->boundingRect(), QRectF(0, 0, 0, 0));
        // Today's lesson that has not ended yet stands out; Wednesday's does not.
        QCOMPARE(jede->color().rgb(), fixture->model()->color7.rgb());
        QCOMPARE(gerade->color().rgb(), QColor(Qt::white).rgb());

        StundenplanElement* week = grid->findElement(QStringLiteral("[Wochensetting]"));
        fixture->click(week->sceneBoundingRect().center().toPoint());
        QCOMPARE(week->getText(), QStringLiteral("gerade"));
        QCOMPARE(grid->getWoche(), 2);
        // The same pointers are used before and after the switch: boxes are shown or hidden, not
        // built again.
        QVERIFY(jede->isVisible() && !ungerade->isVisible() && gerade->isVisible());
        fixture->click(week->sceneBoundingRect().center().toPoint());
        QCOMPARE(week->getText(), QStringLiteral("ungerade"));
        QVERIFY(jede->isVisible() && ungerade->isVisible() && !gerade->isVisible());
    }

    void weekSwitchTakesEveryWritingOfTheWeek()
    {
        // Stored with a capital letter before the grid is built; the week has to be recognised
        // whatever its case.
        sched()->setTerminValue(QStringLiteral("3"), QStringLiteral("Woche"), QStringLiteral("Gerade"));
        build();
        StundenplanElement* gerade = grid->findElement(QStringLiteral("3"));
        QVERIFY(!gerade->isVisible());
        grid->wocheUmschalten(grid->findElement(QStringLiteral("[Wochensetting]")));
        QVERIFY(gerade->isVisible());
    }

    void selection()
    {
        build();
        StundenplanElement* first = grid->findElement(QStringLiteral("1"));
        StundenplanElement* second = grid->findElement(QStringLiteral("6"));
        fixture->click(first->sceneBoundingRect().center().toPoint());
        QCOMPARE(grid->getSelectedElement(), first);
        // A selected box grows from the course name to course, room and times.
        QCOMPARE(first->getText(), QStringLiteral("10a\nRaum 3\nvon 08:00 Uhr\nbis 08:45 Uhr"));
        QCOMPARE(first->color(), QColor(200, 200, 255));

        fixture->click(second->sceneBoundingRect().center().toPoint());
        QCOMPARE(grid->getSelectedElement(), second);
        QCOMPARE(first->getText(), QStringLiteral("10a"));
        // Losing the selection brings back the colour the box had before, here the one for today's
        // unfinished lesson; the second box below goes back to white.
        QCOMPARE(first->color().rgb(), fixture->model()->color7.rgb());
        QCOMPARE(second->getText(), QStringLiteral("11b\nPhysik\nvon 09:40 Uhr\nbis 10:25 Uhr"));

        // A tap beside every appointment puts the box back.
        fixture->click(at(QTime(12, 0), 4));
        QVERIFY(!grid->getSelectedElement());
        QCOMPARE(second->getText(), QStringLiteral("11b"));
        QCOMPARE(second->color(), QColor(Qt::white));

        fixture->click(first->sceneBoundingRect().center().toPoint());
        // Switching the week also ends a selection, even if the selected box stays visible in both
        // weeks.
        fixture->click(grid->findElement(QStringLiteral("[Wochensetting]"))->sceneBoundingRect().center().toPoint());
        QVERIFY(!grid->getSelectedElement());
        QCOMPARE(first->getText(), QStringLiteral("10a"));
    }

    void blockedClicksSelectNothing()
    {
        build();
        grid->blockClicks();
        StundenplanElement* first = grid->findElement(QStringLiteral("1"));
        fixture->click(first->sceneBoundingRect().center().toPoint());
        QVERIFY(!grid->getSelectedElement());
        tafeltest::MessageBoxRecorder boxes;
        // This is the free place of the first row in rightClick_data(), where a new appointment
        // would be made without the block. The count of seven therefore shows that the block
        // holds.
        grid->sceneRightClicked(at(QTime(8, 10), 1));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(terminIds().size(), 7);
        // The week switch still works.
        grid->wocheUmschalten(grid->findElement(QStringLiteral("[Wochensetting]")));
        QCOMPARE(grid->getWoche(), 2);
    }

    void redrawOfADeletedAppointment()
    {
        build();
        StundenplanElement* first = grid->findElement(QStringLiteral("1"));
        fixture->click(first->sceneBoundingRect().center().toPoint());
        // The raw pointer dangles after the deferred deletes; the QPointer can still be asked.
        QPointer<StundenplanElement> gone = first;
        QVERIFY(sched()->deleteTermin(QStringLiteral("1")));
        // The redraw finds no appointment with this id in the store any more and removes the box
        // with its selection. The store has to change first, or the box would be drawn again.
        grid->terminRedraw(QStringLiteral("1"));
        QVERIFY(!grid->getSelectedElement());
        QVERIFY(!grid->findElement(QStringLiteral("1")));
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(gone.isNull());
    }

    void rightClick_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("created"); // Beginn, Ende, Woche, Tag; empty: nothing
        QTest::newRow("free") << 1 << QTime(8, 10) << QStringList()
                              << QStringList{"0800", "0845", "jede", "Dienstag"};
        // 09:00 lies in lesson 2, 08:50 to 09:35, which is coupled with lesson 3, 09:40 to 10:25.
        // With both free the appointment spans the pair.
        QTest::newRow("coupled pair free")
            << 1 << QTime(9, 0) << QStringList() << QStringList{"0850", "1025", "jede", "Dienstag"};
        // A tap in the second half of the pair also begins at 08:50. The place is taken in even
        // weeks, so the appointment is limited to the shown odd week and a message says so.
        QTest::newRow("taken in the other week")
            << 2 << QTime(9, 50) << QStringList{"Einschränkung"}
            << QStringList{"0850", "1025", "ungerade", "Mittwoch"};
        QTest::newRow("taken") << 0 << QTime(8, 10) << QStringList{"Besetzt!"} << QStringList();
        QTest::newRow("taken in the shown week") << 0 << QTime(9, 0) << QStringList{"Besetzt!"} << QStringList();
        // Lesson 3 is taken each week, so the appointment shrinks to lesson 2 alone. It stays
        // valid for each week, and no message is needed.
        QTest::newRow("partner taken every week")
            << 3 << QTime(9, 0) << QStringList() << QStringList{"0850", "0935", "jede", "Donnerstag"};
        // Here the limit to odd weeks comes from looking at the whole span up to 10:25, as it is
        // taken in even weeks.
        QTest::newRow("span taken in the other week")
            << 4 << QTime(8, 52) << QStringList{"Einschränkung"}
            << QStringList{"0850", "1025", "ungerade", "Freitag"};
        // 08:46 falls into the break between 08:45 and 08:50. No lesson matches, and the
        // appointment gets 07:00 to 07:45 on the tapped day.
        QTest::newRow("outside the lessons")
            << 1 << QTime(8, 46) << QStringList() << QStringList{"0700", "0745", "jede", "Dienstag"};
    }
    void rightClick()
    {
        QFETCH(int, tag);
        QFETCH(QTime, time);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, created);
        build();
        fixture->model()->setModified(false);
        // In place before the click, because a real message box would wait for an answer.
        tafeltest::MessageBoxRecorder boxes;
        fixture->contextMenu(at(time, tag));
        QStringList titles;
        for (const MyMessageBox::Shown& shown : boxes.requests())
            titles << shown.title;
        QCOMPARE(titles, messages);
        const QStringList ids = terminIds();
        if (created.isEmpty()) {
            // The fixture has seven appointments. A refused click adds none and opens no editor.
            QCOMPARE(ids.size(), 7);
            QVERIFY(!tafeltest::Timetable::openDialog<VorfallEdit_Termin>());
            return;
        }
        QCOMPARE(ids.size(), 8);
        const QString id = ids.last();
        // The new id follows the highest of the fixture, 7.
        QCOMPARE(id, QStringLiteral("8"));
        QStringList stored;
        for (const char* key : {"Beginn", "Ende", "Woche", "Tag"})
            stored << sched()->getTerminValue(id, QString::fromLatin1(key));
        QCOMPARE(stored, created);
        QCOMPARE(sched()->getTerminValue(id, QStringLiteral("Kursname")), QStringLiteral("10a"));
        QCOMPARE(sched()->getTerminValue(id, QStringLiteral("RaumID")), QStringLiteral("3"));
        QVERIFY(fixture->model()->isModified());
        if (messages.contains(QStringLiteral("Einschränkung")))
            QVERIFY(boxes.last().text.contains(QStringLiteral("nur für ungerade Wochen")));
        auto* editor = tafeltest::Timetable::openDialog<VorfallEdit_Termin>();
        QVERIFY(editor);
        QVERIFY(editor->isNew());
        QCOMPARE(editor->windowTitle(), QStringLiteral("Termin erstellen"));
        // The appointment is stored and has its box while the editor is still open.
        QVERIFY(grid->findElement(id));
    }

    void rightClickOutsideTheDays_data()
    {
        QTest::addColumn<QPointF>("offset");
        // at() lies 10 to the right of Monday's left edge, so 60 to the left is outside the first
        // day.
        QTest::newRow("time column") << QPointF(-60, 0);
        QTest::newRow("above the scale") << QPointF(0, -10000);
        QTest::newRow("below the scale") << QPointF(0, 10000);
    }
    void rightClickOutsideTheDays()
    {
        QFETCH(QPointF, offset);
        build();
        tafeltest::MessageBoxRecorder boxes;
        const QPointF p = at(QTime(8, 10), 0) + offset;
        // Called directly, since the points far above and below need not lie in a visible part of
        // the scene.
        grid->sceneRightClicked(p);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(terminIds().size(), 7);
    }

    void courseNotesMarkTheCourse()
    {
        build();
        grid->blockClicks();
        fixture->model()->setModified(false);
        // Ending the notes lifts the block set above, even though the editor itself plays no part
        // in this test.
        grid->notizKursBeendet(QStringLiteral("10a"), true);
        QVERIFY(!grid->areClicksBlocked());
        QVERIFY(grid->findElement(QStringLiteral("1"))->isNotizIconVisible());
        // The mark goes by course, so appointment 3 gets it although it is hidden this week; 2
        // belongs to another course.
        QVERIFY(grid->findElement(QStringLiteral("3"))->isNotizIconVisible());
        QVERIFY(!grid->findElement(QStringLiteral("2"))->isNotizIconVisible());
        // The mark is stored per appointment under a file name made from the course: "10a" and
        // "_KursNotizen.htm".
        QCOMPARE(sched()->getTerminValue(QStringLiteral("1"), QStringLiteral("Notizen"), QStringLiteral("Filename"),
                                         QStringLiteral("10a_KursNotizen.htm")),
                 QStringLiteral("ja"));
        QVERIFY(fixture->model()->isModified());
        // A new grid shows the mark from the store.
        build();
        QVERIFY(grid->findElement(QStringLiteral("1"))->isNotizIconVisible());
        grid->notizKursBeendet(QStringLiteral("10a"), false);
        QVERIFY(!grid->findElement(QStringLiteral("1"))->isNotizIconVisible());
        // Taking the mark away writes "nein" and keeps the entry.
        QCOMPARE(sched()->getTerminValue(QStringLiteral("3"), QStringLiteral("Notizen"), QStringLiteral("Filename"),
                                         QStringLiteral("10a_KursNotizen.htm")),
                 QStringLiteral("nein"));
    }

    void deleteItemsLetsGoOfTheScene()
    {
        build();
        const int before = fixture->scene()->items().size();
        // drop() calls this again on the same grid in cleanup(), so a second call has to be
        // harmless.
        grid->deleteItems();
        tafeltest::AppFixture::runDeferredDeletes();
        // Fewer and not zero, since the scene may hold items that do not belong to the grid.
        QVERIFY(fixture->scene()->items().size() < before);
        QVERIFY(grid->getElements().isEmpty());
        tafeltest::MessageBoxRecorder boxes;
        // The grid object still exists here, but a right click in the scene must no longer reach
        // it.
        fixture->contextMenu(QPointF(400, 200));
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(terminIds().size(), 7);
    }
};

TAFEL_TEST_MAIN(TestStundenplan)
#include "tst_stundenplan.moc"
