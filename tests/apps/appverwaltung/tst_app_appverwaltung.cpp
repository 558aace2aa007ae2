/*
 * Checks the App administration on a desk: the bar with one button per App, the plus button behind
 * them, and the strip of desk places. FamilyAppSuite adds the checks shared by the Apps. The cases
 * emit a button's signals directly or move the pointer through the fixture, then compare the
 * buttons with the positions stored in the model. A move changes the names on the existing buttons
 * and does not replace them, so pointers taken before a move stay usable after it.
 */
#include "support/FamilyAppSuite.h"

#include "apps/appverwaltung/App_AppVerwaltung.h"
#include "desk/AppButton.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "model/MyModel.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QSignalSpy>

namespace {
const QString AppsName = QStringLiteral("Apps");
}

// The App administration: the behaviour every App has, the App bar and the desk-slot strip.
class TestAppAppVerwaltung : public tafeltest::FamilyAppSuite<App_AppVerwaltung, AppsName>
{
    Q_OBJECT

protected:
    void writeSettings(MyModel*, const QString&) override {}

private slots:
    void barShowsGlobalAppsThenCourseApps()
    {
        QStringList names;
        for (AppButton* button : familyApp()->appButtons())
            names << button->getAppName();
        QCOMPARE(names, (QStringList{"Anwesenheit", "Zählen", "Mitarbeit"}));
        // Places count from 1, so with three App buttons the plus button stands at place 4.
        QCOMPARE(familyApp()->plusButton()->pos(), fixture().model()->getAppIconPos(4));
        QCOMPARE(familyApp()->pultPosLeiste()->data(0).toString(), QStringLiteral("PultPosLeiste"));
        QCOMPARE(app()->getDisplayStates(), QStringList{"Buttons"});
        QVERIFY(!app()->showsPersons());
    }

    void dropOnTheStripSwapsDeskPlaces()
    {
        MyModel* model = fixture().model();
        // "Zählen" starts on place 4 and is dropped on place 2; "Anwesenheit" then gets the freed
        // place 4. The whole swap sends one icon update, not one per App.
        model->setMetaAppValue("Zählen", "global", "Pultposition", "4");
        QSignalSpy icons(familyApp(), &App_AppVerwaltung::pultIconsNeedUpdate);
        AppButton* zaehlen = familyApp()->appButtons().at(1);
        emit zaehlen->pultPositionSignal("Zählen", 2);
        QCOMPARE(model->getPultPosition("Zählen"), 2);
        QCOMPARE(model->getPultPosition("Anwesenheit"), 4);
        QCOMPARE(icons.count(), 1);
        // A course App has no place on the strip.
        emit familyApp()->appButtons().at(2)->pultPositionSignal("Mitarbeit", 5);
        QCOMPARE(model->getMetaAppValue("Mitarbeit", "10a", "Pultposition"), QString());
    }

    void moveInTheBarRelabelsInPlace()
    {
        // The copied list lets the case compare pointers: the same buttons in the same order, with
        // only their names changed.
        QList<AppButton*> before = familyApp()->appButtons();
        emit before.at(1)->appPositionSignal("Zählen", 1);
        tafeltest::AppFixture::runDeferredDeletes();
        QCOMPARE(familyApp()->appButtons(), before);
        QCOMPARE(before.at(0)->getAppName(), QStringLiteral("Zählen"));
        QCOMPARE(before.at(1)->getAppName(), QStringLiteral("Anwesenheit"));
    }

    void relabellingAfterADeletionDropsSurplusButtonsLater()
    {
        // Removing the App from the model is one step, and appPreferencesChanged() is the one that
        // brings the buttons into line with it.
        fixture().model()->removeApp("Mitarbeit", "10a", true);
        QPointer<AppButton> last = familyApp()->appButtons().at(2);
        familyApp()->appPreferencesChanged(QString(), false, true);
        QCOMPARE(familyApp()->appButtons().size(), 2);
        // The surplus button has already left the list but lives on until deferred deletions run,
        // so for a while the two disagree.
        QVERIFY(!last.isNull());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(last.isNull());
        // Two buttons are left, so the plus button moves up from place 4 to place 3.
        QCOMPARE(familyApp()->plusButton()->pos(), fixture().model()->getAppIconPos(3));
    }

    // The pointer takes a button from the middle of its picture over the bar to the lower right
    // of a place (far enough from where it started to be a drag, not a click), and lets go there.
    void aDragInTheBar_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("place");
        QTest::addColumn<QStringList>("bar");
        QTest::newRow("a global App to the front")
            << 1 << 1 << QStringList{"Zählen", "Anwesenheit", "Mitarbeit"};
        QTest::newRow("a global App to its own place")
            << 1 << 2 << QStringList{"Anwesenheit", "Zählen", "Mitarbeit"};
        QTest::newRow("a course App stays") << 2 << 1 << QStringList{"Anwesenheit", "Zählen", "Mitarbeit"};
    }
    void aDragInTheBar()
    {
        QFETCH(int, button);
        QFETCH(int, place);
        QFETCH(QStringList, bar);
        MyModel* model = fixture().model();
        // Cleared here so that the last check can tell whether dragging a course App changed the
        // model.
        model->setModified(false);
        QSignalSpy icons(familyApp(), &App_AppVerwaltung::pultIconsNeedUpdate);
        QList<AppButton*> before = familyApp()->appButtons();
        AppButton* dragged = before.at(button);
        const QPointF half(dragged->getSize() / 2, dragged->getSize() / 2);
        // Press and drop points are both scene positions: the middle of the button, and a point 70
        // to the right of and below the corner of the target place.
        const QPointF from = dragged->scenePos() + half;
        const QPointF to = model->getAppIconPos(place) + QPointF(70, 70);
        // Makes sure the drop point really belongs to the wanted place before the drag starts.
        QVERIFY(model->getAppPositionAt(to, QString()) == place);
        fixture().press(from.toPoint());
        // The pointer passes a point halfway, so the button sees a movement and not just a jump to
        // the target.
        fixture().move(((from + to) / 2).toPoint());
        fixture().move(to.toPoint());
        // A global App shows where it would land; a course App has no place in the bar.
        QCOMPARE(dragged->appPositionCursor() && dragged->appPositionCursor()->isVisible(), button != 2);
        // The landing mark is looked at while the button is still held, since after the release it
        // must be gone.
        fixture().release(to.toPoint());
        tafeltest::AppFixture::runDeferredDeletes();

        QVERIFY(!dragged->appPositionCursor());
        QStringList names;
        for (AppButton* each : familyApp()->appButtons())
            names << each->getAppName();
        QCOMPARE(names, bar);
        // Relabelled in place, each button at its place.
        QCOMPARE(familyApp()->appButtons(), before);
        // Only the first two buttons belong to global Apps and have a stored position from 1 on.
        // The course App keeps "0" whatever is dragged.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(model->getMetaAppValue(bar.at(i), "global", "Position"), QString::number(i + 1));
            QCOMPARE(familyApp()->appButtons().at(i)->pos(), model->getAppIconPos(i + 1));
        }
        QCOMPARE(model->getMetaAppValue("Mitarbeit", "10a", "Position"), QStringLiteral("0"));
        QCOMPARE(familyApp()->plusButton()->pos(), model->getAppIconPos(4));
        // A global App dropped on its own place still sends one icon update; a course App sends
        // none.
        QCOMPARE(icons.count(), button == 2 ? 0 : 1);
        // A click would have switched to the App and been recorded as an ending, as the case below
        // shows, so an empty record means the release was not taken for a click.
        QVERIFY(fixture().endings.isEmpty());
        // Dropped on the bar, not on the desk: no editor opens.
        for (QWidget* each : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<AbstractVorfallEdit*>(each) || !each->isVisible());
        if (button == 2)
            QVERIFY(!model->isModified());
    }

    void clickSwitchesToTheApp()
    {
        emit familyApp()->appButtons().at(1)->appClickedSignal(familyApp()->appButtons().at(1));
        // The switch is read from the fixture's record of endings, whose last entry names the App
        // first and the course last.
        QCOMPARE(fixture().endings.last(), (QStringList{"Zählen", "3", "10a"}));
    }
};

TAFEL_TEST_MAIN(TestAppAppVerwaltung)
#include "tst_app_appverwaltung.moc"
