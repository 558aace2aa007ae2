#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/basisdaten/TableModel_Basisdaten.h"
#include "apps/basisdaten/Widg_Basisdaten.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

class TestWidgBasisdaten : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    Stores stores() { return {model(), nullptr, nullptr, desk().prefs(), desk().scene()}; }
    std::unique_ptr<Widg_Basisdaten> panel(const QString& id, const QString& kurs = QStringLiteral("10a"))
    {
        return std::make_unique<Widg_Basisdaten>(App, id, kurs, stores());
    }

public:
    TestWidgBasisdaten() : FamilyDeskTest(QStringLiteral("Basisdaten")) {}

private slots:
    void mailLinkKeepsItsThreeFields()
    {
        const QUrl url = Widg_Basisdaten::mailUrl(QStringLiteral("A&B?x#y"), QStringLiteral("A&B?x#y"),
                                                  QStringLiteral("A&B?x#y"));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        QVERIFY(!url.hasFragment());
    }

    void chooserFindsTitledPersonsAndNamesakesById()
    {
        model()->setPersonValue("1", "Namenstitel", "Dr.");
        const QString twin = model()->createPerson("Schulz", "Ben");
        model()->setMetaKursValue("10a", "ID", twin, false);
        auto p = panel(twin);
        QComboBox* chooser = p->nameComboBox();
        QCOMPARE(chooser->count(), 3);
        QCOMPARE(chooser->currentData().toString(), twin);
        QCOMPARE(chooser->itemText(0), QStringLiteral("Anna Dr. Berger"));
        auto titled = panel("1");
        QCOMPARE(titled->nameComboBox()->currentData().toString(), QStringLiteral("1"));
        // The surname field edits the bare surname.
        QCOMPARE(titled->lineEdit("nachnameEdit")->text(), QStringLiteral("Berger"));
    }

    void typedValueSurvivesARedraw()
    {
        auto p = panel("1");
        QLineEdit* mail = p->lineEdit("emailEdit");
        QTest::keyClicks(mail, "anna@schule.de");
        QVERIFY(p->hasUnsavedData());
        p->dataNeedsUpdate();
        QCOMPARE(mail->text(), QStringLiteral("anna@schule.de"));
        p->button("saveButton")->click();
        QCOMPARE(model()->getPersonValue("1", "Email"), QStringLiteral("anna@schule.de"));
        QVERIFY(!p->hasUnsavedData());
    }

    void saveCases_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new person") << "[neu]" << "Eva" << "Muster" << true;
        QTest::newRow("existing person renamed") << "1" << "Anna" << "Muster" << true;
        QTest::newRow("no first name") << "1" << "" << "Muster" << false;
    }
    void saveCases()
    {
        QFETCH(QString, id);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(bool, stored);
        tafeltest::MessageBoxRecorder boxes;
        auto p = panel(id);
        QLineEdit* first = p->lineEdit("vornameEdit");
        QLineEdit* last = p->lineEdit("nachnameEdit");
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Delete);
        QTest::keyClicks(first, vorname);
        last->selectAll();
        QTest::keyClick(last, Qt::Key_Delete);
        QTest::keyClicks(last, nachname);
        if (id == QLatin1String("[neu]")) {
            p->kursCombo()->setCurrentIndex(p->kursCombo()->findText("11b"));
            p->button("kursBelegenButton")->click();
        }
        p->saveData();
        const QString found = model()->getPersonIdByName(vorname + " " + nachname);
        QCOMPARE(found != QLatin1String("-1"), stored);
        QCOMPARE(p->hasUnsavedData(), !stored);
        if (stored && id == QLatin1String("[neu]")) {
            QCOMPARE(model()->getKurseOfPerson(found), QStringList{"11b"});
            QCOMPARE(model()->getPersonValue(found, "Bildname"), QStringLiteral("emptyf.png"));
        }
    }

    void tableModelRowsAndCourseColumns()
    {
        model()->setPersonValue("1", "Geburtstag", "20120305");
        model()->setPersonValue("2", "Geschlecht", "M");
        TableModel_Basisdaten t(App, "10a", stores());
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.rowCount(), 2);
        QCOMPARE(t.columnCount(), 16);
        QCOMPARE(t.headerData(14, Qt::Horizontal).toString(), QStringLiteral("Kurs1"));
        const int anna = t.rowOfId("1");
        const int ben = t.rowOfId("2");
        QCOMPARE(t.index(anna, 3).data().toString(), QStringLiteral("05.03.12"));
        QCOMPARE(t.index(ben, 3).data(AppTabelle::SortRole).toDate(), QDate());
        QCOMPARE(t.index(ben, 4).data().toString(), QStringLiteral("m"));
        QCOMPARE(t.index(ben, 15).data().toString(), QStringLiteral("11b"));
        QCOMPARE(t.index(anna, 15).data().toString(), QString());
        TableModel_Basisdaten kurslos(App, " [kurslos] ", stores());
        QCOMPARE(kurslos.rowCount(), 1);
        QCOMPARE(kurslos.columnCount(), 14);
    }
};

TAFEL_TEST_MAIN(TestWidgBasisdaten)
#include "tst_widg_basisdaten.moc"
