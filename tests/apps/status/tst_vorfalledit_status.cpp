/*
 * Checks the editor of a single status event: which marks its combo box offers and whether a
 * changed choice reaches the store. A test stores an event with vorfall(), opens an editor on the
 * returned id, finds the combo box by its object name and then reads it or works it like a user.
 * The last test needs no editor and asks for a new event directly.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "framework/app/AppFamily.h"

#include "apps/status/VorfallEdit_Status.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"

#include <QPointer>
#include <QPushButton>

class TestVorfallEditStatus : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    void configure(const QStringList& names, const QString& count)
    {
        // The count comes in apart from the names so that a data row can make them disagree, with
        // three names and "2", or with "x", which is no number.
        model()->setMetaAppValue(App, "global", "Statusanzahl", count);
        for (int i = 0; i < names.size(); ++i)
            model()->setMetaAppValue(App, "global", "Statusname" + QString::number(i), names.at(i));
    }
    QString vorfall(const QString& name)
    {
        return addVorfall(
            "1", "10a",
            {{"Datum", "20260310"}, {"Uhrzeit", "101500"}, {"Kurs", "10a"}, {"Statusname", name}});
    }
    // The caller has to end the editor, either by deleting it or by pressing its Ok button.
    VorfallEdit_Status* open(const QString& vorfallId)
    {
        auto* editor = new VorfallEdit_Status(
            "1", App, "10a", vorfallId, Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()},
            desk().window());
        editor->show();
        return editor;
    }
    // Keeps order, duplicates and empty entries, so one comparison covers the whole list.
    static QStringList items(QComboBox* combo)
    {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    void prepare() override
    {
        model()->createMetaApp(App, App, "global");
        configure({"Null", "Eins", "Zwei"}, "3");
    }

public:
    TestVorfallEditStatus() : FamilyDeskTest(QStringLiteral("Status")) {}

private slots:
    void statusChoices_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<int>("current");
        QTest::newRow("configured") << QStringList{"Null", "Eins", "Zwei"} << "3"
                                    << "Eins" << QStringList{"Null", "Eins", "Zwei"} << 1;
        // A count of 2 offers "Null" and "Eins". The stored "Zwei" is not among them, so it is
        // appended and selected at index 2; opening an old event must not change its mark.
        QTest::newRow("no longer configured") << QStringList{"Null", "Eins", "Zwei"} << "2"
                                              << "Zwei" << QStringList{"Null", "Eins", "Zwei"} << 2;
        // Without a usable count no configured name is offered, and the stored mark stands alone.
        QTest::newRow("no count") << QStringList{"Null"} << "x"
                                  << "Eins" << QStringList{"Eins"} << 0;
        // "A" matches at 0 and at 2; the first match is selected.
        QTest::newRow("duplicates") << QStringList{"A", "B", "A"} << "3"
                                    << "A" << QStringList{"A", "B", "A"} << 0;
        // An empty stored mark is treated like an unknown one and gets an entry of its own.
        QTest::newRow("empty name") << QStringList{"Null"} << "1"
                                    << "" << QStringList{"Null", ""} << 1;
    }
    void statusChoices()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, count);
        QFETCH(QString, stored);
        QFETCH(QStringList, offered);
        QFETCH(int, current);
        configure(names, count);
        QPointer<VorfallEdit_Status> editor = open(vorfall(stored));
        auto* combo = editor->findChild<MyComboBox*>("Statusname");
        QCOMPARE(items(combo), offered);
        QCOMPARE(combo->currentIndex(), current);
        delete editor.data();
    }

    void roundTrip()
    {
        const QString id = vorfall("Eins");
        QPointer<VorfallEdit_Status> editor = open(id);
        auto* combo = editor->findChild<MyComboBox*>("Statusname");
        combo->setFocus(Qt::TabFocusReason);
        // Moves the choice from index 1 to index 2 by keyboard, the way a user would, instead of
        // setting it in code.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("Zwei"));
        QPushButton* ok = nullptr;
        // The button is found by its text. Other buttons leave the earlier find in place, and
        // without a match ok stays null.
        for (QPushButton* b : editor->findChildren<QPushButton*>())
            ok = b->text() == QLatin1String("Ok") ? b : ok;
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(model()->getVorfallValue("1", App, "10a", id, "Statusname"), QStringLiteral("Zwei"));
        QCOMPARE(model()->getVorfallValue("1", App, "10a", id, "Kurs"), QStringLiteral("10a"));
        QVERIFY(model()->isUpdateNotwendig("1", App, "10a"));
        // An object released with deleteLater() is still alive at this point, so the pointer can
        // be checked once the pending deletes have run.
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(editor.isNull());
    }

    void newEventStartsAtTheFirstMark()
    {
        const QString id = AppFamilies::createNewEvent(model(), QStringLiteral("Status"), "1", App, "10a");
        QCOMPARE(model()->getVorfallValue("1", App, "10a", id, "Statusname"), QStringLiteral("Null"));
        // Without a course the call returns an empty id.
        QCOMPARE(AppFamilies::createNewEvent(model(), QStringLiteral("Status"), "1", App, QString()),
                 QString());
    }
};

TAFEL_TEST_MAIN(TestVorfallEditStatus)
#include "tst_vorfalledit_status.moc"
