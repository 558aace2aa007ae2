/*
 * Runs the homework App on a fixture desk with the buttons of pupils 1 and 2 and checks what it
 * draws and what it writes back. The suite gets its App from makeApp(); cases that need another
 * course or a changed setting build a second App on the same model with another() and retire it at
 * the end. The drawing cases fill the cached values by hand with writeCached() and call
 * updateButtonData() directly, so no event has to exist behind a number. Dates are compared with
 * 16 March 2026, the fixed day of the clock.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "support/AppBehaviourSuite.h"

#include "model/Clock.h"
#include "model/RandomSource.h"

#include <QPointer>

using tafeltest::HomeworkDesk;

// The homework App on the desk: the behaviour every App has, its two desk icons, the drawing of a
// pupil's button from the cached values and the reset of the states on a new day.
class TestAppHausaufgaben : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    AbstractApp* makeApp(tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        // The homework App is entered in the model before the App object is constructed. another()
        // comes through here too, so this runs once more on the same model for each extra App.
        HomeworkDesk::addHomeworkApp(fixture.model());
        return new App_Hausaufgaben(App_Hausaufgaben::Name, kurs, room, fixture.stores(), fixture.window());
    }
    // The cast is unchecked; it holds because makeApp() creates nothing but App_Hausaufgaben
    // objects.
    App_Hausaufgaben* homework() { return static_cast<App_Hausaufgaben*>(app()); }
    // Builds a second App on the fixture's own model, stores and window, beside the one of the
    // suite. Nothing here keeps the pointer, so the calling case ends it with retire().
    App_Hausaufgaben* another(const QString& kurs)
    {
        auto* other = static_cast<App_Hausaufgaben*>(makeApp(fixture(), kurs, QStringLiteral("3")));
        QHash<ButtonItem*, QString> buttonToId;
        QHash<QString, ButtonItem*> idToButton;
        // The two hashes have to hold the same pairs in opposite directions. Both pupils are
        // entered whatever the course is, so the App itself has to leave out those who are not in
        // it.
        for (const QString& id : {QStringLiteral("1"), QStringLiteral("2")}) {
            buttonToId.insert(fixture().personButton(id), id);
            idToButton.insert(id, fixture().personButton(id));
        }
        other->setPersonButtonHashes(buttonToId, idToButton);
        return other;
    }
    // Writes straight into a pupil's cached values for course 10a; no event is added and no sum
    // computed. The callers give the pupil the homework entry with addAppToPerson() first.
    void writeCached(const QString& id, const QString& key, const QString& value)
    {
        fixture().model()->setAppValue(id, "Hausaufgaben", "10a", key, value, "Kurs", "10a");
    }

private slots:
    void deskIcons()
    {
        MyModel* model = fixture().model();
        const double edge = 40 * model->getZoomFactor(nullptr) * model->getPultIconFaktor();
        int slot = 1;
        for (ButtonItem* icon : {homework()->mailTrayButton(), homework()->diceButton()}) {
            QCOMPARE(icon->getSize(), edge);
            QCOMPARE(icon->zValue(), 5.0);
            QVERIFY(icon->isClickOnly() && !icon->isMovable());
            // The tray takes slot 1 and the dice slot 2, in the order of the list above. The icon
            // is raised by its total height less its bottom text: with a total of 60 and a text of
            // 15 it sits 45 above p.y().
            const QPointF p = model->getPultButtonPos(slot++, true);
            QCOMPARE(icon->pos(),
                     QPointF(p.x(), p.y() - icon->getTotalHeight() + icon->getBottomTextHeight()));
        }
        QCOMPARE(homework()->mailTrayButton()->data(0).toString(), QStringLiteral("MailTrayButton"));
        QCOMPARE(homework()->diceButton()->data(0).toString(), QStringLiteral("PersonWürfeln"));
    }

    void iconSizeWithAFraction()
    {
        // Set before another() builds its App. The half shows that the setting is read as a
        // fraction, since a whole-number reading would lose it and give another edge.
        fixture().model()->setMetaDBValue("PultIconGröße", "40.5");
        App_Hausaufgaben* other = another("10a");
        MyModel* model = fixture().model();
        const double edge = 40.5 * model->getZoomFactor(nullptr) * model->getPultIconFaktor();
        QCOMPARE(other->mailTrayButton()->getSize(), edge);
        QCOMPARE(other->diceButton()->getSize(), edge);
        other->retire();
    }

    // The mark follows the e-mails the outbox panel would list, not the entries alone.
    void mailTrayShowsTheMailsOfTheOutbox_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("verschickt");
        QTest::addColumn<bool>("eventThere");
        QTest::addColumn<bool>("marked");
        QTest::newRow("unsent e-mail") << "Email" << "nein" << true << true;
        QTest::newRow("sent e-mail") << "Email" << "ja" << true << false;
        QTest::newRow("no e-mail") << "Hausaufgaben" << "" << true << false;
        QTest::newRow("event gone") << "Email" << "nein" << false << false;
    }
    void mailTrayShowsTheMailsOfTheOutbox()
    {
        QFETCH(QString, typ);
        QFETCH(QString, verschickt);
        QFETCH(bool, eventThere);
        QFETCH(bool, marked);
        MyModel* model = fixture().model();
        // The mark has to be off beforehand, otherwise the check after updateMailTray() could pass
        // on a leftover.
        QVERIFY(!homework()->mailTrayButton()->overlayItem()->isVisible());
        if (!model->hasPersonApp("1", "Hausaufgaben", "10a"))
            model->addAppToPerson("1", "Hausaufgaben", "Spezialtyp", "global");
        const QString mail = model->createVorfall(
            "1", "Hausaufgaben", "10a",
            {{"Typ", typ}, {"Wert", "-3"}, {"Kurs", "10a"}, {"Datum", "20260316"}, {"Verschickt", verschickt}});
        QVERIFY(!mail.isEmpty());
        // The event is deleted before its id goes into the outbox, so the entry names an event
        // that is no longer there.
        if (!eventThere)
            QVERIFY(model->deleteVorfall("1", "Hausaufgaben", "10a", mail));
        model->setMetaAppValue("Hausaufgaben", "10a", "Postausgang", "1", "Vorfall", mail);
        homework()->updateMailTray();
        QCOMPARE(homework()->mailTrayButton()->overlayItem()->isVisible(), marked);
        // Without the entry the mark has to go in the first row too, where the event itself is
        // still an unsent e-mail.
        model->deleteMetaAppValue("Hausaufgaben", "10a", "Postausgang", "1", "Vorfall", mail);
        homework()->updateMailTray();
        QVERIFY(!homework()->mailTrayButton()->overlayItem()->isVisible());
    }

    // With a threshold of 2 the first tap brings the balance to 1 and no e-mail. The second tap is
    // made on the next day, since on the same day it would step the existing mark on instead of
    // adding one; the balance becomes 2 and an e-mail waits in the outbox.
    void mailTrayAfterThreshold()
    {
        fixture().model()->setMetaAppValue("Hausaufgaben", "global", "Schwelle", "2");
        const QPointF upperHalf = fixture().personButton("1")->scenePos() + QPointF(35, 15);
        fixture().click(upperHalf);
        QVERIFY(!homework()->mailTrayButton()->overlayItem()->isVisible());
        Clock::setFixed(QDateTime(QDate(2026, 3, 17), QTime(9, 30, 0)));
        fixture().click(upperHalf);
        QVERIFY(homework()->mailTrayButton()->overlayItem()->isVisible());
        // The fixed time is not tied to this case's App, so it goes back to the day the other
        // cases compare with.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    }

    // Course 11b has only pupil 2 and "leer" has nobody, although the App knows the buttons of
    // both pupils. Pupil 1 must not flash in either row.
    void diceFlashesAPupil_data()
    {
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QStringList>("flashing");
        QTest::newRow("one pupil") << "11b" << QStringList{"2"};
        QTest::newRow("no pupils") << "leer" << QStringList();
    }
    void diceFlashesAPupil()
    {
        QFETCH(QString, kurs);
        QFETCH(QStringList, flashing);
        App_Hausaufgaben* other = another(kurs);
        for (int round = 0; round < 3; ++round) {
            // A new seed for each round: with one pupil or none the result must not depend on the
            // draw.
            RandomSource::seed(quint32(round));
            fixture().click(other->diceButton()->sceneBoundingRect().center().toPoint());
            QStringList hidden;
            for (const QString& id : {QStringLiteral("1"), QStringLiteral("2")}) {
                // A flashing button is recognised by being hidden right after the click.
                if (!fixture().personButton(id)->isVisible())
                    hidden << id;
                fixture().personButton(id)->signalizeButton(0);
            }
            QCOMPARE(hidden, flashing);
            QVERIFY(other->diceButton()->isVisible());
            // The click lifts the dice from the 5.0 checked in deskIcons() to 6.0, even when there
            // is nobody to draw.
            QCOMPARE(other->diceButton()->zValue(), 6.0);
        }
        other->retire();
    }

    // No seed is set here, so the case asks only that exactly one of the two pupils is drawn, not
    // which one.
    void diceInTheCourse()
    {
        fixture().click(homework()->diceButton()->sceneBoundingRect().center().toPoint());
        int hidden = 0;
        for (const QString& id : {QStringLiteral("1"), QStringLiteral("2")})
            hidden += fixture().personButton(id)->isVisible() ? 0 : 1;
        QCOMPARE(hidden, 1);
    }

    void displayStates()
    {
        QCOMPARE(homework()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(homework()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(homework()->showsPersons() && homework()->showsRoom());
    }

    void showAppButtonsHidesTheIcons()
    {
        homework()->showAppButtons(false);
        QVERIFY(!homework()->mailTrayButton()->isVisible());
        QVERIFY(!homework()->diceButton()->isVisible());
        homework()->showAppButtons(true);
        QVERIFY(homework()->mailTrayButton()->isVisible() && homework()->diceButton()->isVisible());
    }

    void clearRemovesTheIcons()
    {
        QPointer<ButtonItem> tray = homework()->mailTrayButton();
        QPointer<ButtonItem> dice = homework()->diceButton();
        homework()->clear();
        QVERIFY(!homework()->mailTrayButton() && !homework()->diceButton());
        // clear() drops the App's own pointers at once, but the items are destroyed by deferred
        // deletes, which have to run before the QPointers turn null.
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(tray.isNull() && dice.isNull());
    }

    void drawsTheCachedValues_data()
    {
        QTest::addColumn<QString>("data1");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a number") << "2.5"
                                  << "2.5";
        QTest::newRow("0 shows nothing") << "0"
                                         << "";
        QTest::newRow("empty shows nothing") << ""
                                             << "";
    }
    // Each cached value has its place on the button: Data1 top right, Data3 bottom right, Data4
    // left, Icon top left. No event backs them, so drawing has to take them as they are and must
    // not sum anew.
    void drawsTheCachedValues()
    {
        QFETCH(QString, data1);
        QFETCH(QString, shown);
        fixture().model()->addAppToPerson("1", "Hausaufgaben", "Spezialtyp", "global");
        writeCached("1", "Data1", data1);
        writeCached("1", "Data3", "4");
        writeCached("1", "Data4", "2");
        writeCached("1", "Icon", "mailgreen.png");
        ButtonItem* button = fixture().personButton("1");
        homework()->updateButtonData(button, "1");
        QCOMPARE(button->topRightText(), shown);
        // Without separate materials the lower number is not shown.
        QCOMPARE(button->bottomRightText(), QString());
        QCOMPARE(button->leftText(), QStringLiteral("2"));
        QVERIFY(button->topLeftIconItem()->isVisible());
    }

    // Stand equals the fixed day, so the cached state still counts. "halb" fades quadrants 1 and
    // 3, the right half, and leaves 0 and 2.
    void todaysStatesFade()
    {
        fixture().model()->addAppToPerson("1", "Hausaufgaben", "Spezialtyp", "global");
        writeCached("1", "Stand", "20260316");
        writeCached("1", "HaZustand", "halb");
        ButtonItem* button = fixture().personButton("1");
        homework()->updateButtonData(button, "1");
        QVERIFY(!button->isFaded(0) && button->isFaded(1) && !button->isFaded(2) && button->isFaded(3));
    }

    void aNewDayResetsTheStates()
    {
        fixture().model()->addAppToPerson("1", "Hausaufgaben", "Spezialtyp", "global");
        writeCached("1", "Stand", "20260315");
        writeCached("1", "HaZustand", "vergessen");
        writeCached("1", "MaZustand", "halb");
        ButtonItem* button = fixture().personButton("1");
        // Faded by hand first, so that the loop below proves that the drawing clears it.
        button->setFaded(true, 0, true);
        homework()->updateButtonData(button, "1");
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            QVERIFY(!button->isFaded(quadrant));
        const auto cached = [&](const char* key) {
            return fixture().model()->getAppValue("1", "Hausaufgaben", "10a", QLatin1String(key), "Kurs",
                                                  "10a");
        };
        // Drawing writes here as well as reads: both states go back to "ok" and Stand moves on
        // from the 15th to the 16th.
        QCOMPARE(cached("HaZustand"), QStringLiteral("ok"));
        QCOMPARE(cached("MaZustand"), QStringLiteral("ok"));
        QCOMPARE(cached("Stand"), QStringLiteral("20260316"));
    }

    void drawingPupilsWithoutHomeworkChangesNothing()
    {
        // The flag is cleared first so that a write during drawing shows up. Drawing must not
        // create the homework entry for a pupil who has none.
        fixture().model()->setModified(false);
        for (const QString& id : {QStringLiteral("1"), QStringLiteral("2")})
            homework()->updateButtonData(fixture().personButton(id), id);
        QVERIFY(!fixture().model()->isModified());
        QVERIFY(!fixture().model()->hasPersonApp("1", "Hausaufgaben", "10a"));
        QCOMPARE(fixture().personButton("1")->topRightText(), QString());
        QVERIFY(!fixture().personButton("1")->topLeftIconItem()->isVisible());
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a .cpp file.
TAFEL_TEST_MAIN(TestAppHausaufgaben)
#include "tst_app_hausaufgaben.moc"
