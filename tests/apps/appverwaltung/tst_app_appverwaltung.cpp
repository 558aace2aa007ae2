#include "support/FamilyAppSuite.h"

#include "apps/appverwaltung/App_AppVerwaltung.h"
#include "desk/AppButton.h"
#include "model/MyModel.h"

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
        QCOMPARE(familyApp()->plusButton()->pos(), fixture().model()->getAppIconPos(4));
        QCOMPARE(familyApp()->pultPosLeiste()->data(0).toString(), QStringLiteral("PultPosLeiste"));
        QCOMPARE(app()->getDisplayStates(), QStringList{"Buttons"});
        QVERIFY(!app()->showsPersons());
    }

    void dropOnTheStripSwapsDeskPlaces()
    {
        MyModel* model = fixture().model();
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
        QList<AppButton*> before = familyApp()->appButtons();
        emit before.at(1)->appPositionSignal("Zählen", 1);
        tafeltest::AppFixture::runDeferredDeletes();
        QCOMPARE(familyApp()->appButtons(), before);
        QCOMPARE(before.at(0)->getAppName(), QStringLiteral("Zählen"));
        QCOMPARE(before.at(1)->getAppName(), QStringLiteral("Anwesenheit"));
    }

    void relabellingAfterADeletionDropsSurplusButtonsLater()
    {
        fixture().model()->removeApp("Mitarbeit", "10a", true);
        QPointer<AppButton> last = familyApp()->appButtons().at(2);
        familyApp()->appPreferencesChanged(QString(), false, true);
        QCOMPARE(familyApp()->appButtons().size(), 2);
        QVERIFY(!last.isNull());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(last.isNull());
        QCOMPARE(familyApp()->plusButton()->pos(), fixture().model()->getAppIconPos(3));
    }

    void clickSwitchesToTheApp()
    {
        emit familyApp()->appButtons().at(1)->appClickedSignal(familyApp()->appButtons().at(1));
        QCOMPARE(fixture().endings.last(), (QStringList{"Zählen", "3", "10a"}));
    }
};

TAFEL_TEST_MAIN(TestAppAppVerwaltung)
#include "tst_app_appverwaltung.moc"
