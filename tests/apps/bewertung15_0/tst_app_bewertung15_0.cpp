/*
 * Taps person buttons of the grading App and checks what it stores, caches and draws. A tap opens
 * a pad; in all but the last pad test a recorder takes its place, keeps the request and gives back
 * a prepared choice. From that choice come a stored mark, the cached values Data1 and Data3, and
 * two button texts, which are checked separately because one can be stale while the others are
 * right. makeApp fixes the clock before it builds the App, so "today" is 16 March 2026. Tests that
 * need a setting store it first and then call rebuild.
 */
#include "support/AppBehaviourSuite.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "desk/ClassroomGraphicsView.h"
#include "model/Clock.h"

#include <QApplication>
#include <QGraphicsView>
#include <QPushButton>

using tafeltest::WahlfeldRecorder;

namespace {

const QString Anna = QStringLiteral("1");
const QString Ben = QStringLiteral("2");
const QString Kurs = QStringLiteral("10a");

// Builds a pad answer for the recorder. Without an anlass the choice carries an empty occasion,
// which overwrites a stored one when a mark is changed.
Wahlfeld::Choice choice(const QString& value, const QString& anlass = QString())
{
    return Wahlfeld::Choice{value, anlass, QString()};
}

// The keys of a pad request whose colours differ from the pad's defaults.
QStringList highlighted(const Wahlfeld::Request& request)
{
    QStringList texts;
    for (const Wahlfeld::Key& key : request.keys) {
        // Only the background decides. Key 0 has its own text colour but no background, so it
        // doesn't count as highlighted, and an untouched pad gives an empty list.
        if (!key.background.isEmpty())
            texts << key.text;
    }
    return texts;
}

} // namespace

// The grading App on the desk: the behaviour of every App, then its clicks, the pad and the
// cached values its buttons are drawn from.
class TestAppBewertung15_0 : public tafeltest::AppBehaviourSuite
{
    Q_OBJECT

protected:
    // Runs for the first start and again for each rebuild, so a rebuild also puts the clock back
    // to 09:30:00. A test that needs another time has to set it afterwards.
    AbstractApp* makeApp(tafeltest::AppFixture& fixture, const QString& kurs, const QString& room) override
    {
        // Every test starts from the course App at the fixed clock of the test main.
        const QString name = m_nextName;
        // The name set by rebuild holds for one App only. Without this reset, an App named "Noten"
        // in one test would keep its name in the next.
        m_nextName = QStringLiteral("Mitarbeit");
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        return new App_Bewertung15_0(name, kurs, room, fixture.stores(), fixture.window());
    }

private:
    QString appName() { return app()->getAppName(); }
    // The cast is unchecked; it holds because makeApp builds no other type of App.
    App_Bewertung15_0* bewertung() { return static_cast<App_Bewertung15_0*>(app()); }
    MyModel* model() { return fixture().model(); }
    ButtonItem* button(const QString& id) { return fixture().personButton(id); }
    // Looks the button up on each call and clicks its centre in scene coordinates, so it also
    // works after a rebuild has replaced the buttons.
    void tap(const QString& id) { fixture().click(button(id)->sceneBoundingRect().center()); }
    // Reads the stored marks of one course, not the cache or the button. The App name is taken
    // from the running App, so after a rebuild the marks of the new name are read.
    QList<QHash<QString, QString>> marks(const QString& id, const QString& kurs = Kurs)
    {
        return model()->getVorfallList(id, appName(), kurs);
    }
    // Reads one cached value of a course. Data1 holds today's grade and Data3 the number of marks;
    // an empty string means that nothing was cached or that there is no grade for today.
    QString cached(const QString& id, const QString& key, const QString& kurs = Kurs)
    {
        return model()->getAppValue(id, appName(), kurs, key, QStringLiteral("Kurs"), kurs);
    }
    // The App built again, as the main window does after a change of settings.
    void rebuild(const QString& appName)
    {
        // The old App has to be gone before the next one starts. Retiring it leaves deletions
        // pending, and the next line runs them so that no old object reacts to later clicks.
        app()->retire();
        tafeltest::AppFixture::runDeferredDeletes();
        // Must come before start, which calls makeApp and uses up the name there.
        m_nextName = appName;
        QVERIFY(fixture().start(Kurs, QStringLiteral("3")));
    }
    // Stores a mark directly in the model, past the App. Cache and buttons stay as they were until
    // the test calls updateData or sets the update flag.
    void addMark(const QString& id, const QString& kurs, const QString& datum, const QString& uhrzeit,
                 const QString& wert)
    {
        // A mark is stored below the person's entry for the App, so the entry is created first.
        // The check keeps a second mark from adding the entry twice.
        if (!model()->hasPersonApp(id, appName(), kurs))
            QVERIFY(model()->addAppToPerson(id, appName(), QStringLiteral("Bewertung15_0"), kurs));
        QVERIFY(!model()
                     ->createVorfall(id, appName(), kurs,
                                     {{"Datum", datum}, {"Uhrzeit", uhrzeit}, {"Kurs", kurs}, {"Wert", wert}})
                     .isEmpty());
    }

    QString m_nextName = QStringLiteral("Mitarbeit");

private slots:
    void displayStates()
    {
        QCOMPARE(app()->getDisplayStates(), (QStringList{"Sitzplan", "Tabelle"}));
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(app()->showsPersons());
        QVERIFY(app()->showsRoom());
    }

    void padOffersTheMarksAndThePhoto()
    {
        // The picture is set before the tap because the request is put together when the pad
        // opens.
        QVERIFY(model()->setPersonValue(Anna, QStringLiteral("Bildname"), QStringLiteral("anna.jpg")));
        WahlfeldRecorder pads({choice(QStringLiteral("X"))});
        tap(Anna);
        QCOMPARE(pads.count(), 1);
        const Wahlfeld::Request& request = pads.last();
        QCOMPARE(request.id, Anna);
        QCOMPARE(request.kursTitel, Kurs);
        QCOMPARE(request.rows, 5);
        QCOMPARE(request.columns, 4);
        QStringList texts;
        for (const Wahlfeld::Key& key : request.keys)
            texts << key.text;
        QCOMPARE(texts, App_Bewertung15_0::padTexts());
        QCOMPARE(request.keys.at(0).textColour, model()->colorString5);
        // The photo takes key 4, the first cell of the second row in a grid of four columns. The
        // real pad is clicked at that cell as buttonAt(1, 0).
        QCOMPARE(request.keys.at(4).picture, QStringLiteral("anna.jpg"));
        QVERIFY(highlighted(request).isEmpty());
        QCOMPARE(request.anlass, QString());
        // Centred over the tapped button, in screen coordinates.
        ButtonItem* tapped = button(Anna);
        QGraphicsView* view = fixture().scene()->views().first();
        // Only the button's corner goes through the view's mapping. Half the size and half the
        // height are added afterwards as screen pixels, each cut to a whole number.
        const QPoint corner = view->viewport()->mapToGlobal(view->mapFromScene(tapped->scenePos()));
        QCOMPARE(request.screenPoint,
                 corner + QPoint(int(tapped->getSize() / 2), int(tapped->getTotalHeight() / 2)));
        // "X" changes nothing.
        QVERIFY(marks(Anna).isEmpty());
        QVERIFY(!model()->hasPersonApp(Anna, appName(), Kurs));
    }

    // Follows one mark through its life on a single day: created by the first tap, changed by a
    // different grade, and removed when the same grade is chosen again.
    void oneMarkADay()
    {
        WahlfeldRecorder pads({choice("2+", "Vokabeltest")});
        tap(Anna);
        QCOMPARE(marks(Anna).size(), 1);
        QHash<QString, QString> mark = marks(Anna).first();
        QCOMPARE(mark.value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(mark.value("Uhrzeit"), QStringLiteral("093000"));
        QCOMPARE(mark.value("Kurs"), Kurs);
        QCOMPARE(mark.value("Wert"), QStringLiteral("2+"));
        QCOMPARE(mark.value("Anlass"), QStringLiteral("Vokabeltest"));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("2+"));
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("1"));
        QCOMPARE(cached(Anna, "Data1"), QStringLiteral("2+"));
        QCOMPARE(cached(Anna, "Data3"), QStringLiteral("1"));

        // The next tap shows today's mark and changes it.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 41, 7)));
        pads.answerNext(choice("3", QString()));
        tap(Anna);
        // The request was recorded before its answer took effect, so it still shows "2+" and
        // "Vokabeltest" although the stored mark is already a "3" without an occasion.
        QCOMPARE(pads.last().anlass, QStringLiteral("Vokabeltest"));
        QCOMPARE(highlighted(pads.last()), QStringList{"2+"});
        const Wahlfeld::Key& key = pads.last().keys.at(App_Bewertung15_0::padTexts().indexOf("2+"));
        QCOMPARE(key.textColour, QStringLiteral("white"));
        QCOMPARE(key.background, model()->colorString5);
        QCOMPARE(key.pressedTextColour, QStringLiteral("black"));
        QCOMPARE(key.pressedBackground, QStringLiteral("lightgray"));
        QCOMPARE(marks(Anna).size(), 1);
        mark = marks(Anna).first();
        QCOMPARE(mark.value("Wert"), QStringLiteral("3"));
        QCOMPARE(mark.value("Anlass"), QString());
        QCOMPARE(mark.value("Uhrzeit"), QStringLiteral("094107"));
        QCOMPARE(mark.value("Datum"), QStringLiteral("20260316"));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("3"));

        // The same grade once more, with another occasion, takes it back.
        pads.answerNext(choice("3", "Anders"));
        tap(Anna);
        QVERIFY(marks(Anna).isEmpty());
        QCOMPARE(button(Anna)->topRightText(), QString());
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("0"));
        QCOMPARE(cached(Anna, "Data3"), QStringLiteral("0"));
        // The occasion is kept for the next pad, also after a removal.
        QCOMPARE(bewertung()->lastAnlass(), QStringLiteral("Anders"));
        // Drawn again from the cache, no count shows.
        app()->updateButtonData(button(Anna), Anna);
        QCOMPARE(button(Anna)->bottomRightText(), QString());
    }

    // With the setting on, a tap always adds. The second "2+" would remove the first in the
    // one-a-day mode; here both stay, and the "5" makes three, though all have the same date and
    // time.
    void severalMarksADay()
    {
        QVERIFY(model()->setMetaAppValue(appName(), Kurs, "Mehrfacheingabe", "ja"));
        rebuild(appName());
        QVERIFY(bewertung()->severalMarksADay());
        WahlfeldRecorder pads({choice("2+"), choice("2+"), choice("5")});
        tap(Anna);
        tap(Anna);
        tap(Anna);
        QCOMPARE(pads.count(), 3);
        for (const Wahlfeld::Request& request : pads.requests())
            QVERIFY(highlighted(request).isEmpty());
        QCOMPARE(marks(Anna).size(), 3);
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("3"));
    }

    // The comparison is case-sensitive: "Ja" leaves the App in the one-a-day mode just as "nein"
    // does.
    void severalMarksOnlyByTheExactWord_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("several");
        QTest::newRow("ja") << "ja" << true;
        QTest::newRow("Ja") << "Ja" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("nein") << "nein" << false;
    }
    void severalMarksOnlyByTheExactWord()
    {
        QFETCH(QString, setting);
        QVERIFY(model()->setMetaAppValue(appName(), Kurs, "Mehrfacheingabe", setting));
        rebuild(appName());
        QTEST(bewertung()->severalMarksADay(), "several");
    }

    void yesterdaysMarkIsNeverChanged()
    {
        addMark(Anna, Kurs, "20260315", "110000", "2");
        app()->updateData(Anna);
        // The old mark counts towards the total of 1 but is not today's grade, so the upper text
        // and Data1 stay empty.
        QCOMPARE(button(Anna)->topRightText(), QString());
        QCOMPARE(cached(Anna, "Data1"), QString());
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("1"));
        WahlfeldRecorder pads({choice("2")});
        tap(Anna);
        QVERIFY(highlighted(pads.last()).isEmpty());
        // Choosing the same grade as yesterday adds a second mark. If the date were ignored, this
        // tap would remove the old one and leave none.
        QCOMPARE(marks(Anna).size(), 2);
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("2"));
    }

    // The mark of 20 March is the newest by date, so taking simply the latest mark would show "5"
    // instead of today's "2".
    void aLaterDatedMarkDoesNotHideTodays()
    {
        addMark(Anna, Kurs, "20260316", "080000", "2");
        addMark(Anna, Kurs, "20260320", "080000", "5");
        app()->updateData(Anna);
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("2"));
        // Draws once more from the cache, which shows that updateData cached today's grade and not
        // only drew it.
        app()->updateButtonData(button(Anna), Anna);
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("2"));
        WahlfeldRecorder pads({choice("2")});
        tap(Anna);
        QCOMPARE(highlighted(pads.last()), QStringList{"2"});
        // Today's mark went; the later one stays.
        QCOMPARE(marks(Anna).size(), 1);
        QCOMPARE(marks(Anna).first().value("Wert"), QStringLiteral("5"));
        QCOMPARE(button(Anna)->topRightText(), QString());
    }

    void noChoiceChangesNothing_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("X") << "X";
        QTest::newRow("photo or Escape") << "";
    }
    void noChoiceChangesNothing()
    {
        QFETCH(QString, value);
        // The first answer creates a mark to compare with. The second one brings an occasion of
        // its own, which must not replace "Referat" as the remembered one.
        WahlfeldRecorder pads({choice("1", "Referat"), choice(value, "Ignoriert")});
        tap(Anna);
        tap(Anna);
        QCOMPARE(marks(Anna).size(), 1);
        QCOMPARE(marks(Anna).first().value("Wert"), QStringLiteral("1"));
        QCOMPARE(bewertung()->lastAnlass(), QStringLiteral("Referat"));
    }

    void blockedClicksOpenNoPad()
    {
        WahlfeldRecorder pads;
        app()->setClicksBlocked(true);
        tap(Anna);
        QCOMPARE(pads.count(), 0);
        // Calls the handler of a choice directly, so the block has to hold there too and not just
        // at the click.
        bewertung()->valueChange(button(Anna), "1", QString());
        QVERIFY(marks(Anna).isEmpty());
    }

    void aGlobalAppShowsOnlyThisCourse()
    {
        // The App is registered as global before the rebuild, and addMark comes after it because
        // it stores under the name of the running App.
        QVERIFY(model()->createMetaApp(QStringLiteral("Noten"), QStringLiteral("Bewertung15_0"),
                                       QStringLiteral("global")));
        rebuild(QStringLiteral("Noten"));
        addMark(Ben, QStringLiteral("11b"), "20260316", "080000", "1+");
        app()->updateData(Ben);
        QCOMPARE(button(Ben)->topRightText(), QString());
        // Computing afresh writes a "0" for this course although the person has a mark in 11b.
        QCOMPARE(button(Ben)->bottomRightText(), QStringLiteral("0"));

        WahlfeldRecorder pads({choice("4")});
        tap(Ben);
        QVERIFY(highlighted(pads.last()).isEmpty());
        // One element for both courses, one cached pair per course.
        QCOMPARE(marks(Ben).size(), 1);
        QCOMPARE(marks(Ben, QStringLiteral("11b")).size(), 1);
        QCOMPARE(cached(Ben, "Data1"), QStringLiteral("4"));
        QCOMPARE(cached(Ben, "Data3"), QStringLiteral("1"));
        // Nothing has been computed for 11b, so its count is still empty, not "0".
        QCOMPARE(cached(Ben, "Data3", QStringLiteral("11b")), QString());
        QCOMPARE(model()
                     ->findPersonApp(Ben, QStringLiteral("Noten"), Kurs)
                     .firstChildElement(QStringLiteral("Anwendungsname"))
                     .attribute(QStringLiteral("Bereich")),
                 QStringLiteral("global"));
    }

    void updateDataWithoutAButtonChangesNothing()
    {
        // This mark is deliberately left uncomputed: if either call below touched Anna, her empty
        // cache would fill with "2" and give it away.
        addMark(Anna, Kurs, "20260316", "080000", "2");
        app()->updateData(QString());
        app()->updateData(QStringLiteral("3"));
        QCOMPARE(cached(Anna, "Data1"), QString());
        QCOMPARE(button(Anna)->topRightText(), QString());
    }

    // A set flag makes updateButtonData compute from the stored marks, clear the flag and only
    // then draw. Drawing the cache first would show empty texts, as nothing was cached before.
    void updateFlagRecomputesFirst()
    {
        addMark(Anna, Kurs, "20260316", "080000", "1-");
        model()->setUpdateNotwendig(Anna, appName(), Kurs, true);
        model()->setAppValue(Anna, appName(), Kurs, "Icon", "stern.png", "Kurs", Kurs);
        app()->updateButtonData(button(Anna), Anna);
        QVERIFY(!model()->isUpdateNotwendig(Anna, appName(), Kurs));
        QCOMPARE(cached(Anna, "Data1"), QStringLiteral("1-"));
        QCOMPARE(button(Anna)->topRightText(), QStringLiteral("1-"));
        QCOMPARE(button(Anna)->bottomRightText(), QStringLiteral("1"));
    }

    void theRealPadRecordsAndGoesLater()
    {
        tafeltest::RealWahlfelder real;
        tap(Anna);
        Wahlfeld* pad = nullptr;
        // The tap returns while the pad is still open, so it can be looked for among the visible
        // top-level windows.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<Wahlfeld*>(widget); candidate && candidate->isVisible())
                pad = candidate;
        }
        QVERIFY(pad);
        QCOMPARE(pad->getId(), Anna);
        // QPointer turns null when the pad is destroyed; the plain pointer would dangle and could
        // not tell.
        QPointer<Wahlfeld> watched = pad;
        // The photo cell changes nothing and keeps the pad.
        QTest::mouseClick(pad->buttonAt(1, 0), Qt::LeftButton);
        QVERIFY(pad->isVisible());
        // Row 1, column 3 is key 1 * 4 + 3 = 7, the "2+".
        QTest::mouseClick(pad->buttonAt(1, 3), Qt::LeftButton);
        QCOMPARE(marks(Anna).size(), 1);
        QCOMPARE(marks(Anna).first().value("Wert"), QStringLiteral("2+"));
        // Removed after its own click has run, not inside it.
        QVERIFY(watched);
        QVERIFY(!watched->isVisible());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(watched.isNull());
    }
};

// The class has Q_OBJECT and lives in a .cpp, so moc's code is included below, where the class is
// already declared.
TAFEL_TEST_MAIN(TestAppBewertung15_0)
#include "tst_app_bewertung15_0.moc"
