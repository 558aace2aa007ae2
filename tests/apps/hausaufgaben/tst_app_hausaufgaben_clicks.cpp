/*
 * Taps on pupils' buttons and follows each tap into the model: the state of the day, the event
 * that belongs to it, and the fading and numbers drawn from them. A tap moves the state from "ok"
 * to "vergessen", then to "halb" if half marks are on, and back to "ok"; the event is created,
 * changed or deleted along with it. tapUp() and tapDown() act on the same homework state unless
 * materials are kept separate. State and event are matched by day and course, so several cases
 * place events on other days or in course 11b to see them left alone.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "model/Clock.h"

#include <memory>

using tafeltest::HomeworkDesk;

// Taps on the upper and lower halves of a pupil's button, through the real view: the state of the
// day, the event of the day, the lock after a sent e-mail.
class TestAppHausaufgabenClicks : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;

    // Replaces the desk and starts it at once with the given settings, so references from an
    // earlier call are no longer valid. A case that needs events in the model before the start
    // builds the desk itself.
    HomeworkDesk& desk(const QHash<QString, QString>& settings = {})
    {
        m_desk = std::make_unique<HomeworkDesk>(settings);
        m_desk->start();
        return *m_desk;
    }
    static QString value(const HomeworkDesk::Event& e, const char* key) { return e.value(QLatin1String(key)); }

private slots:
    void cleanup() { m_desk.reset(); }

    // The pupil has no homework entry before the tap, so the tap has to create it along with the
    // event. The entry gets the area "global", while states and event belong to course 10a.
    void firstTapEver()
    {
        HomeworkDesk& d = desk();
        QVERIFY(!d.model()->hasPersonApp("1", "Hausaufgaben", "10a"));
        d.tapUp("1");
        const QDomElement element = d.model()->findPersonApp("1", "Hausaufgaben", "10a");
        QCOMPARE(element.firstChildElement("Anwendungsname").attribute("Bereich"), QStringLiteral("global"));
        QCOMPARE(element.firstChildElement("Typ").text(), QStringLiteral("Spezialtyp"));
        const QList<HomeworkDesk::Event> events = d.events("1");
        QCOMPARE(events.size(), 1);
        QCOMPARE(value(events[0], "Typ"), QStringLiteral("Hausaufgaben"));
        QCOMPARE(value(events[0], "Wert"), QStringLiteral("1"));
        QCOMPARE(value(events[0], "Gezeigt"), QStringLiteral("nein"));
        QCOMPARE(value(events[0], "Datum"), QStringLiteral("20260316"));
        QCOMPARE(value(events[0], "Uhrzeit"), QStringLiteral("093000"));
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("vergessen"));
        // The tap touches only the homework state, but the material state is written with it, as
        // "ok".
        QCOMPARE(d.cached("1", "MaZustand"), QStringLiteral("ok"));
        QCOMPARE(d.cached("1", "Stand"), QStringLiteral("20260316"));
        QCOMPARE(d.button("1")->topRightText(), QStringLiteral("1"));
        // Forgotten homework without separate materials fades the whole button.
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            QVERIFY(d.button("1")->isFaded(quadrant));
    }

    // The two lists run in step, one item per tap: the value of the day's event and the state
    // after it. An empty value stands for no event.
    void cycle_data()
    {
        QTest::addColumn<QString>("halbe");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("states");
        // Three taps make a full round: an event with 1, the same event lowered to 0.5, then no
        // event.
        QTest::newRow("half marks on") << "ja" << QStringList{"1", "0.5", ""}
                                       << QStringList{"vergessen", "halb", "ok"};
        QTest::newRow("half marks in capitals") << "JA" << QStringList{"1", "0.5", ""}
                                                << QStringList{"vergessen", "halb", "ok"};
        // Without half marks the second tap already deletes the event. The row above shows that
        // the setting is read without regard to case.
        QTest::newRow("half marks off") << "nein" << QStringList{"1", ""} << QStringList{"vergessen", "ok"};
    }
    void cycle()
    {
        QFETCH(QString, halbe);
        QFETCH(QStringList, values);
        QFETCH(QStringList, states);
        HomeworkDesk& d = desk({{"HalbeStriche", halbe}});
        for (int i = 0; i < values.size(); ++i) {
            // Each tap gets its own second, so the time check below shows that changing the mark
            // also renews the event's time: 093000 for the first tap, 093001 for the second.
            Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, i)));
            d.tapUp("1");
            const QList<HomeworkDesk::Event> events = d.events("1");
            // There is never more than one event: the second tap changes the existing one instead
            // of adding another.
            QCOMPARE(events.size(), values[i].isEmpty() ? 0 : 1);
            if (!events.isEmpty()) {
                QCOMPARE(value(events[0], "Wert"), values[i]);
                QCOMPARE(value(events[0], "Uhrzeit"), QStringLiteral("09300%1").arg(i));
            }
            QCOMPARE(d.cached("1", "HaZustand"), states[i]);
        }
        QCOMPARE(d.button("1")->topRightText(), QString());
        QVERIFY(!d.button("1")->isFaded(0));
        // The fixed time lasts beyond this case, so it returns to the 09:30:00 that others expect.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    }

    void halfMarkFadesTheRightHalf()
    {
        HomeworkDesk& d = desk({{"HalbeStriche", "ja"}});
        d.tapUp("1");
        d.tapUp("1");
        ButtonItem* b = d.button("1");
        // Quadrants 0 and 1 are the upper half and 2 and 3 the lower, left before right, so 1 and
        // 3 make up the right half.
        QVERIFY(!b->isFaded(0) && b->isFaded(1) && !b->isFaded(2) && b->isFaded(3));
        QCOMPARE(b->topRightText(), QStringLiteral("0.5"));
    }

    // With the setting off both halves share one state: the lower tap marks the homework as
    // forgotten and the upper tap moves that same state on to "ok", which deletes the event.
    void lowerHalfWithoutSeparateMaterialsIsHomework()
    {
        HomeworkDesk& d = desk();
        d.tapDown("1");
        QCOMPARE(d.events("1", "Hausaufgaben").size(), 1);
        QCOMPARE(d.events("1", "Material").size(), 0);
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("vergessen"));
        QCOMPARE(d.cached("1", "MaZustand"), QStringLiteral("ok"));
        d.tapUp("1");
        QCOMPARE(d.events("1").size(), 0);
    }

    void separateMaterialsKeepTheHalvesApart()
    {
        HomeworkDesk& d = desk({{"MaterialUnabhängig", "Ja"}});
        QVERIFY(d.app()->isMaterialUnabhaengig());
        d.tapDown("1");
        // A first tap on the lower half writes the material state first.
        const QDomElement element = d.model()->findPersonApp("1", "Hausaufgaben", "10a");
        // The search runs only over later siblings, so it also fails if the two states are there
        // in the other order, or if the material state is missing.
        QCOMPARE(element.firstChildElement("MaZustand").nextSiblingElement("HaZustand").isNull(), false);
        // Two upper taps mark the homework and take the mark back. What remains has to be the
        // material mark alone, untouched by either tap.
        d.tapUp("1");
        d.tapUp("1");
        QCOMPARE(d.events("1", "Material").size(), 1);
        QCOMPARE(d.events("1", "Hausaufgaben").size(), 0);
        QCOMPARE(d.cached("1", "MaZustand"), QStringLiteral("vergessen"));
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("ok"));
        ButtonItem* b = d.button("1");
        QCOMPARE(b->bottomRightText(), QStringLiteral("1"));
        QCOMPARE(b->topRightText(), QString());
        QVERIFY(!b->isFaded(0) && !b->isFaded(1) && b->isFaded(2) && b->isFaded(3));
    }

    // The rows cover the two ways of deleting used below and both states. The range spans just the
    // fixed day, so it hits exactly the event made by the tap.
    void aMarkGoesWithItsEventOfTheDay_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<bool>("lowerHalf");
        QTest::addColumn<bool>("range");
        QTest::newRow("homework, all data") << "nein" << false << false;
        QTest::newRow("homework, today's data") << "nein" << false << true;
        QTest::newRow("material, all data") << "ja" << true << false;
    }
    // The events deleted as "Daten löschen" and a new period delete them: the next drawing of the
    // button, as the main window does it on showing the course, shows no mark of the day.
    void aMarkGoesWithItsEventOfTheDay()
    {
        QFETCH(QString, material);
        QFETCH(bool, lowerHalf);
        QFETCH(bool, range);
        HomeworkDesk& d = desk({{"MaterialUnabhängig", material}});
        if (lowerHalf)
            d.tapDown("1");
        else
            d.tapUp("1");
        ButtonItem* b = d.button("1");
        // These two quadrants fit all rows: forgotten homework without separate materials fades
        // the whole button, forgotten materials only the lower half.
        QVERIFY(b->isFaded(2) && b->isFaded(3));
        if (range)
            d.model()->deleteVorfaelleInZeitraum("Hausaufgaben", "10a", QDate(2026, 3, 16),
                                                 QDate(2026, 3, 16));
        else
            d.model()->deleteAllVorfaelle("Hausaufgaben", "[alle Bereiche]");
        QVERIFY(d.events("1").isEmpty());
        d.app()->updateButtonData(b, "1");
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            QVERIFY2(!b->isFaded(quadrant), qPrintable(QString::number(quadrant)));
        // Drawn a second time because the result has to last: the mark must not come back once the
        // first drawing has removed it.
        d.app()->updateButtonData(b, "1");
        QVERIFY(!b->isFaded(2) && !b->isFaded(3));
        QCOMPARE(d.cached("1", lowerHalf ? "MaZustand" : "HaZustand"), QStringLiteral("ok"));
        // The next tap marks anew.
        if (lowerHalf)
            d.tapDown("1");
        else
            d.tapUp("1");
        // Had the state stayed at "vergessen", this tap would have moved it on to "ok" and left no
        // event. One event with the value 1 proves that the round begins again.
        QCOMPARE(d.events("1").size(), 1);
        QCOMPARE(d.events("1").first().value("Wert"), QStringLiteral("1"));
        QVERIFY(b->isFaded(2) && b->isFaded(3));
    }

    void missingStateDeletesTheEventOfTheDay()
    {
        HomeworkDesk& d = desk();
        // Entered in the event overview: an event of today, no state for the course.
        d.addEvent("1", "Hausaufgaben", "1");
        // The missing state is not taken for "ok", which would add a second event to the one
        // already there. The tap takes the existing event back and then records "ok".
        d.tapUp("1");
        QCOMPARE(d.events("1").size(), 0);
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("ok"));
    }

    void futureEventIsNotTheEventOfTheDay()
    {
        HomeworkDesk& d = desk();
        // Dated after the fixed day, so a search that simply took the newest event would pick this
        // one.
        const QString future = d.addEvent("1", "Hausaufgaben", "1", "10a", "20260401");
        d.tapUp("1");
        QList<HomeworkDesk::Event> events = d.events("1");
        QCOMPARE(events.size(), 2);
        // Today's new event carries the mark; the one entered for April is left as it was.
        for (const HomeworkDesk::Event& e : events) {
            // The events are told apart by id, so the check does not depend on the order in which
            // they are listed. The unchanged time of 080000 shows that the April event was not
            // rewritten.
            if (value(e, "ID") == future) {
                QCOMPARE(value(e, "Datum"), QStringLiteral("20260401"));
                QCOMPARE(value(e, "Uhrzeit"), QStringLiteral("080000"));
            } else {
                QCOMPARE(value(e, "Wert"), QStringLiteral("1"));
                QCOMPARE(value(e, "Datum"), QStringLiteral("20260316"));
            }
        }
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("vergessen"));
        // The next tap takes today's event back, never an empty one more.
        d.tapUp("1");
        events = d.events("1");
        QCOMPARE(events.size(), 1);
        QCOMPARE(value(events[0], "ID"), future);
    }

    // The lock needs both: an e-mail marked as sent and the date of today. A missing field counts
    // as unsent.
    void lock_data()
    {
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QString>("verschickt");
        QTest::addColumn<bool>("locked");
        QTest::newRow("sent today") << "20260316" << "ja" << true;
        QTest::newRow("unsent today") << "20260316" << "nein" << false;
        QTest::newRow("no sent field, as unsent") << "20260316" << "" << false;
        QTest::newRow("sent, dated yesterday") << "20260315" << "ja" << false;
    }
    void lock()
    {
        QFETCH(QString, datum);
        QFETCH(QString, verschickt);
        QFETCH(bool, locked);
        HomeworkDesk& d = desk({{"Schwelle", "5"}});
        HomeworkDesk::Event more{{"Gezeigt", "nein"}};
        if (!verschickt.isEmpty())
            more.insert("Verschickt", verschickt);
        // The e-mail of -5 and the five older marks cancel out to 0. The first tap raises the
        // balance to 1, far below the threshold of 5, so no new e-mail and no message about a
        // negative balance disturbs the count of boxes.
        d.addEvent("1", "Email", "-5", "10a", datum, more);
        // Keeps the balance at 0 or above.
        for (int i = 0; i < 5; ++i)
            d.addEvent("1", "Hausaufgaben", "1", "10a", "20260310");

        tafeltest::MessageBoxRecorder boxes;
        d.tapUp("1"); // "ok": the mark is written, locked or not
        QCOMPARE(d.cached("1", "HaZustand"), QStringLiteral("vergessen"));
        // Five marks of 10 March plus the one of today. The older ones must not be taken for the
        // event of the day.
        QCOMPARE(d.events("1", "Hausaufgaben").size(), 6);
        // Under the lock the message already appears with this first tap, although the mark is
        // still written.
        QCOMPARE(boxes.count(), locked ? 1 : 0);
        d.tapUp("1"); // "vergessen": locked keeps it
        QCOMPARE(boxes.count(), locked ? 2 : 0);
        QCOMPARE(d.cached("1", "HaZustand"), locked ? QStringLiteral("vergessen") : QStringLiteral("ok"));
        // Locked, the sixth mark stays; unlocked, the second tap deletes it, as half marks are not
        // switched on here.
        QCOMPARE(d.events("1", "Hausaufgaben").size(), locked ? 6 : 5);
        if (locked) {
            QCOMPARE(boxes.last().title, QStringLiteral("Gesperrt"));
            QCOMPARE(boxes.last().icon, int(MyMessageBox::Information));
            QCOMPARE(boxes.last().text,
                     QStringLiteral("Da Sie für diese Person (Anna Berger heute in diesem Kurs bereits eine "
                                    "Eltern-Email versandt(!) haben, kann dieser Eintrag hier nicht mehr "
                                    "verändert werden.\n\nNotfalls können Sie den Vorfall noch 'von Hand' in "
                                    "der Vorfallübersicht ändern - hier ist er geschützt."));
        }
    }

    void coursesStayApart()
    {
        // Built without desk() so that the e-mail of course 11b is in the model before course 10a
        // is started.
        m_desk = std::make_unique<HomeworkDesk>();
        HomeworkDesk& d = *m_desk;
        // A sent e-mail in the other course does not lock this one.
        d.addEvent("2", "Email", "-3", "11b", "20260316", {{"Verschickt", "ja"}});
        d.start("10a");
        d.tapUp("2");
        d.tapUp("2");
        // Two taps set and remove the mark. If the sent e-mail of the other course locked this
        // one, the second tap would have left an event behind.
        QCOMPARE(d.events("2", "Hausaufgaben", "10a").size(), 0);
        // Marks once more, so that the checks on 11b are made while course 10a really holds an
        // event and a state.
        d.tapUp("2");
        QCOMPARE(d.events("2", "Hausaufgaben", "10a").size(), 1);
        QCOMPARE(d.events("2", "Hausaufgaben", "11b").size(), 0);
        QCOMPARE(d.cached("2", "HaZustand", "11b"), QString());
        QCOMPARE(d.cached("2", "Stand", "11b"), QString());
    }

    // A blocked tap has to stop before the homework entry is created, not just before the event.
    // Both halves are tried, as either one could create it.
    void blockedClicksChangeNothing()
    {
        HomeworkDesk& d = desk();
        d.app()->setClicksBlocked(true);
        d.tapUp("1");
        d.tapDown("1");
        QVERIFY(!d.model()->hasPersonApp("1", "Hausaufgaben", "10a"));
        QCOMPARE(d.button("1")->topRightText(), QString());
    }
};

// The .moc include has to follow the class, since it holds the generated code for the Q_OBJECT
// class of this .cpp file.
TAFEL_TEST_MAIN(TestAppHausaufgabenClicks)
#include "tst_app_hausaufgaben_clicks.moc"
