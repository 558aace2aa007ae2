#include "support/AppBehaviourSuite.h"
#include "support/TestApp.h"

#include "desk/GraphicsTextEditableItem.h"
#include "desk/HelperButton.h"
#include "model/Clock.h"

// The App base through the smallest App: the shared behaviour of every App, then what the base
// computes for all of them.
class TestAbstractApp : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    // Called by the shared suite to get the App under test. The App's name is fixed here, and
    // helpNamesTheApp() expects to find it in the signal.
    AbstractApp* makeApp(tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        return new TestApp(QStringLiteral("Anwesenheit"), kurs, room, fixture.stores(), fixture.window());
    }

private slots:
    void sumAsString_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("sum");
        QTest::newRow("1 + 2") << "1"
                               << "2"
                               << "3";
        // Text that is no number counts as 0 instead of spoiling the sum, and two empty fields
        // give "0", not an empty string.
        QTest::newRow("no number counts 0") << "2"
                                            << "x"
                                            << "2";
        QTest::newRow("both empty") << ""
                                    << ""
                                    << "0";
        QTest::newRow("negative") << "-5"
                                  << "3"
                                  << "-2";
        // A floating-point sum turned into text with default settings would come out as 1e+06.
        QTest::newRow("a million in full") << "999999"
                                           << "1"
                                           << "1000000";
        // Larger than the 2147483647 that a 32-bit int can hold.
        QTest::newRow("beyond int") << "3000000000"
                                    << "1"
                                    << "3000000001";
    }
    void sumAsString()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, sum);
        QCOMPARE(AbstractApp::sumAsString(a, b), sum);
    }

    void dateAndTimeFromTheClock()
    {
        // Single digits throughout, so that missing leading zeros would show. The clock is static
        // and therefore shared, which is why it is released again at the end.
        Clock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)));
        QCOMPARE(AbstractApp::getCurrentDateString(), QStringLiteral("20240305"));
        QCOMPARE(AbstractApp::getCurrentTimeString(), QStringLiteral("070809"));
        Clock::clearFixed();
    }

    void toolbarGeometry()
    {
        MyModel* model = fixture().model();
        QCOMPARE(app()->getButtonSize(false), 56);
        model->setZoomFactor(1.25);
        // The argument says whether the zoom counts. Without it the size stays 56; with it, 56 x
        // 1.25 gives 70.
        QCOMPARE(app()->getButtonSize(false), 56);
        QCOMPARE(app()->getButtonSize(true), 70);
        // Back to zoom 1, because the bar position below is worked out with a button size of 56.
        model->setZoomFactor(1.0);
        QCOMPARE(app()->getButtonSize(true), 56);
        const QRectF pult = model->getPultRect();
        // The bar starts 1.2 button sizes, here 67.2, above the lower edge of the desk, and the
        // result is cut to a whole number.
        QCOMPARE(app()->getButtonBarY(true), int(pult.y() + pult.height() - 1.2 * 56));
        // One toolbar button in a window 1280 wide: the row of 84 starts at 640 - 42.
        QCOMPARE(app()->getTableButtonPos(0), QPointF(598, app()->getButtonBarY(false)));
        QCOMPARE(static_cast<TestApp*>(app())->toolbarButton()->pos(), app()->getTableButtonPos(0));
    }

    void arrowButtonShowsTheApp()
    {
        // This particular text marks an arrow without an App to go to: it is shown, but the
        // picture is hidden. With an App name, as for the left arrow below, the picture stays.
        app()->setRechtsButtonApp(QStringLiteral("(n.v.)"));
        ButtonItem* arrow = app()->rechtsButton();
        QCOMPARE(arrow->bottomItem()->toPlainText(), QStringLiteral("(n.v.)"));
        QVERIFY(!arrow->photoItem()->isVisible());
        const QRectF line = arrow->bottomItem()->boundingRect();
        // The line is centred by its own width, so it has to be measured after the text is set.
        QCOMPARE(arrow->bottomItem()->x(), arrow->getSize() / 2 - line.width() / 2);
        app()->setLinksButtonApp(QStringLiteral("Zählen"));
        QCOMPARE(app()->linksButton()->bottomItem()->toPlainText(), QStringLiteral("Zählen"));
        QVERIFY(app()->linksButton()->photoItem()->isVisible());
        QCOMPARE(app()->linksButton()->topItem()->toPlainText(), QStringLiteral("Letzte App:"));
    }

    void helpNamesTheApp()
    {
        QSignalSpy help(app(), &AbstractApp::helpNeeded);
        dragTo(app()->helperButton(),
               fixture().personButton(QStringLiteral("1"))->scenePos() + QPointF(5, 5));
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("ButtonItem"));
        // The App passes its helper button's report on and puts its own name in third place, where
        // the button's signal has the rectangle.
        QCOMPARE(help.at(0).at(2).toString(), QStringLiteral("Anwesenheit"));
    }

    void pupilButtonsAreDrawnAndTapped()
    {
        auto* testApp = static_cast<TestApp*>(app());
        // The drawing was logged when the App was set up, before this test did anything.
        QVERIFY(testApp->log.contains(QStringLiteral("update 1")));
        QCOMPARE(fixture().personButton(QStringLiteral("2"))->topItem()->toPlainText(),
                 QStringLiteral("Ben"));
        fixture().click(fixture().personButton(QStringLiteral("2"))->sceneBoundingRect().center());
        QCOMPARE(testApp->log.last(), QStringLiteral("clicked 2"));
    }

    void theEventOfTheDayIsTodays()
    {
        MyModel* model = fixture().model();
        const QString person = QStringLiteral("1");
        // The App has to be registered for the person before events can be created for it.
        QVERIFY(model->addAppToPerson(person, app()->getAppName(), QStringLiteral("Anwesenheit"),
                                      app()->getKursName()));
        const QString kurs = app()->getKursName();
        // Creates an event of this App for the person at a given date and time and returns its ID.
        const auto event = [&](const char* datum, const char* zeit) {
            return model->createVorfall(person, app()->getAppName(), kurs,
                                        {{QStringLiteral("Datum"), QLatin1String(datum)},
                                         {QStringLiteral("Uhrzeit"), QLatin1String(zeit)},
                                         {QStringLiteral("Kurs"), kurs}});
        };
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        // Yesterday's and a future-dated event are not today's; of today's two the later counts.
        event("20260315", "120000");
        event("20260401", "080000");
        QVERIFY(app()->getVorfallOfTheDay(person).isEmpty());
        const QString early = event("20260316", "080000");
        const QString late = event("20260316", "091500");
        QVERIFY(!early.isEmpty() && !late.isEmpty());
        QCOMPARE(app()->getVorfallOfTheDay(person).value(QStringLiteral("ID")), late);
        // Starts as the opposite of what is expected, so the check shows that the call really
        // writes the flag.
        bool created = true;
        // An event of today exists, so its ID comes back and no second one is made. The later of
        // the two is taken, by its time: 09:15 before 08:00.
        QCOMPARE(app()->ensureVorfallOfTheDay(person, {}, &created), late);
        QVERIFY(!created);

        // A new day gives a new event with the date, the time and the course.
        Clock::setFixed(QDateTime(QDate(2026, 3, 17), QTime(7, 55, 1)));
        // At the change of date the events of the 16th no longer count. The new one gets date,
        // time and course by itself, and the caller's own field is added to them.
        const QString next =
            app()->ensureVorfallOfTheDay(person, {{QStringLiteral("Typ"), QStringLiteral("x")}}, &created);
        QVERIFY(created);
        const QHash<QString, QString> fields = app()->getVorfallOfTheDay(person);
        QCOMPARE(fields.value(QStringLiteral("ID")), next);
        QCOMPARE(fields.value(QStringLiteral("Datum")), QStringLiteral("20260317"));
        QCOMPARE(fields.value(QStringLiteral("Uhrzeit")), QStringLiteral("075501"));
        QCOMPARE(fields.value(QStringLiteral("Kurs")), kurs);
        QCOMPARE(fields.value(QStringLiteral("Typ")), QStringLiteral("x"));
        // The fixed clock is shared, so it goes back to the 16th rather than staying on the
        // following day.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    }

    void theEventOfTheDayOfOneKind()
    {
        MyModel* model = fixture().model();
        const QString person = QStringLiteral("2");
        const QString kurs = app()->getKursName();
        QVERIFY(model->addAppToPerson(person, app()->getAppName(), QStringLiteral("Anwesenheit"), kurs));
        bool created = false;
        // The last argument names the field that separates the kinds; its value is taken from the
        // given fields. Each kind then has an event of the day of its own.
        const QString a = app()->ensureVorfallOfTheDay(person, {{QStringLiteral("Typ"), QStringLiteral("A")}},
                                                       &created, QStringLiteral("Typ"));
        QVERIFY(created);
        // Another kind has no event of the day yet, though the person has one of today.
        const QString b = app()->ensureVorfallOfTheDay(person, {{QStringLiteral("Typ"), QStringLiteral("B")}},
                                                       &created, QStringLiteral("Typ"));
        QVERIFY(created && b != a);
        // Event A is found again although B was created after it: the kind is filtered first, so a
        // newer event of another kind does not hide it.
        QCOMPARE(app()->ensureVorfallOfTheDay(person, {{QStringLiteral("Typ"), QStringLiteral("A")}},
                                              &created, QStringLiteral("Typ")),
                 a);
        QVERIFY(!created);
        QCOMPARE(app()->getVorfallOfTheDay(person, QStringLiteral("Typ"), QStringLiteral("B")).value("ID"),
                 b);
        QVERIFY(app()->getVorfallOfTheDay(person, QStringLiteral("Typ"), QStringLiteral("C")).isEmpty());
    }

    void relays()
    {
        QSignalSpy kurs(app(), &AbstractApp::kursChangeSignal);
        QSignalSpy edit(app(), &AbstractApp::editKurseSignal);
        // The two slots pass the request on as signals, the course name unchanged.
        app()->kursChangeSlot(QStringLiteral("11b"));
        app()->editKurseSlot();
        app()->changeApp(QStringLiteral("Zählen"));
        QCOMPARE(kurs.at(0).at(0).toString(), QStringLiteral("11b"));
        QCOMPARE(edit.count(), 1);
        // changeApp() ends the App; the fixture records that end once, with the App to open next
        // in first place.
        QCOMPARE(fixture().endings, (QList<QStringList>{{"Zählen", "3", "10a"}}));
    }
};

TAFEL_TEST_MAIN(TestAbstractApp)
#include "tst_abstractapp.moc"
