/*
 * Checks the window that picks pupils out of the whole school: its table, the filters for class
 * and names, and the handing over of the chosen ids. A GesamtlisteModel holds one row per person
 * in store order; the window shows it through a sorting and filtering proxy, so the tests read
 * what is visible from proxy(). Fixture builds store, model and window together. The chosen rows
 * leave through susSelected, followed by isBeingClosed.
 */
#include "support/FotoFolder.h"
#include "support/TestSupport.h"

#include "import/FotoTableView.h"
#include "import/GesamtlisteFenster.h"
#include "import/GesamtlisteModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>

using namespace tafeltest;

namespace {

// The classes are picked for the filter cases: 5a and 5A differ only in case, 15a contains 5a, and
// Dana has no class. Ids and surnames sort differently, so store order and shown order can be told
// apart.
QByteArray wholeSchool()
{
    return mainDataWith(personXml("1", "Anna", "Zander", "5a") + personXml("2", "Ben", "Albers", "5A") +
                        personXml("3", "Carla", "Maier", "15a") + personXml("4", "Dana", "Kurz", "") +
                        personXml("5", "Emil", "Bauer", "6b"));
}

struct Fixture
{
    explicit Fixture(const QByteArray& xml = wholeSchool())
        : store(xml), model(&store.model(), nullptr, nullptr, window.anchor),
          fenster(&store.model(), nullptr, nullptr, nullptr, &model, window.anchor)
    {
    }
    QStringList shownNachnamen() const
    {
        QStringList names;
        const QSortFilterProxyModel* proxy = fenster.proxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            names.append(proxy->index(r, GesamtlisteModel::ColNachname).data().toString());
        return names;
    }
    // Finds the row by surname in the proxy, because the view's positions are proxy positions. An
    // unknown name taps nothing and raises no error; a surname that occurs twice would have both
    // its rows tapped.
    void tapRowOf(const QString& nachname)
    {
        const QSortFilterProxyModel* proxy = fenster.proxy();
        for (int r = 0; r < proxy->rowCount(); ++r)
            if (proxy->index(r, GesamtlisteModel::ColNachname).data().toString() == nachname) {
                FotoTableView* view = fenster.tableView();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  view->visualRect(proxy->index(r, 1)).center());
                QCoreApplication::processEvents();
            }
    }

    // The order matters: model and fenster are built from store and window.anchor, and members are
    // created in the order declared here.
    MainStore store;
    SizedWindow window;
    GesamtlisteModel model;
    GesamtlisteFenster fenster;
};

} // namespace

class TestGesamtlisteFenster : public QObject
{
    Q_OBJECT

private slots:
    void modelHasOneRowPerPerson();
    void classListMergesCase();
    void classFilterMatchesTheWholeClass_data();
    void classFilterMatchesTheWholeClass();
    void nameFilters();
    void threeChosenRowsAreHandedOver();
    void emptyStoreHandsOverAnEmptyList();
};

void TestGesamtlisteFenster::modelHasOneRowPerPerson()
{
    Fixture f;
    QAbstractItemModelTester tester(&f.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(f.model.rowCount(), 5);
    QCOMPARE(f.model.columnCount(), 5);
    QCOMPARE(f.model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("m/w"));
    QCOMPARE(f.model.index(0, GesamtlisteModel::ColFoto).data(GesamtlisteModel::IdRole).toString(), QStringLiteral("1"));
    QCOMPARE(f.model.index(3, GesamtlisteModel::ColKlasse).data().toString(), QString());
    // A placeholder picture counts as none.
    QVERIFY(f.model.index(0, GesamtlisteModel::ColFoto).data(Qt::DecorationRole).isNull());
    QCOMPARE(f.fenster.windowTitle(), QStringLiteral("Schüler-Auswahl:"));
    QCOMPARE(f.shownNachnamen(), (QStringList{"Albers", "Bauer", "Kurz", "Maier", "Zander"}));
}

void TestGesamtlisteFenster::classListMergesCase()
{
    Fixture f;
    // Five people give four classes: 5A falls in with 5a, and having no class counts as one of its
    // own. The order is by text, so 15a stands before 5a.
    QCOMPARE(f.model.getKlassen(), (QStringList{"", "15a", "5a", "6b"}));
    QComboBox* combo = f.fenster.klassenComboBox();
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemText(0), QStringLiteral("(alle)"));
}

void TestGesamtlisteFenster::classFilterMatchesTheWholeClass_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("5a, not 15a") << "5a" << QStringList{"Albers", "Zander"};
    QTest::newRow("15a") << "15a" << QStringList{"Maier"};
    // An empty class is a filter of its own and finds the people without one; (alle) is what lifts
    // the filter.
    QTest::newRow("without a class") << "" << QStringList{"Kurz"};
    QTest::newRow("all") << "(alle)" << QStringList{"Albers", "Bauer", "Kurz", "Maier", "Zander"};
}

void TestGesamtlisteFenster::classFilterMatchesTheWholeClass()
{
    QFETCH(QString, klasse);
    QFETCH(QStringList, shown);
    Fixture f;
    QComboBox* combo = f.fenster.klassenComboBox();
    // Index 2 is 15a. Moving there first makes the next call a real change for (alle) too; setting
    // the index a combo box already has emits nothing.
    combo->setCurrentIndex(2);
    combo->setCurrentIndex(combo->findText(klasse));
    QCOMPARE(f.shownNachnamen(), shown);
}

void TestGesamtlisteFenster::nameFilters()
{
    Fixture f;
    f.fenster.klassenComboBox()->setCurrentIndex(f.fenster.klassenComboBox()->findText(QStringLiteral("6b")));
    QLineEdit* vorname = f.fenster.vornameLineEdit();
    // The field holds its hint (Vorname) as real text, so it is emptied before typing.
    vorname->clear();
    QTest::keyClicks(vorname, QStringLiteral("AN"));
    // AN is found anywhere in the first name and in either case: Anna and Dana.
    QCOMPARE(f.shownNachnamen(), (QStringList{"Kurz", "Zander"}));
    QCOMPARE(f.fenster.klassenComboBox()->currentText(), QStringLiteral("(alle)"));
    QCOMPARE(vorname->text(), QStringLiteral("AN"));

    QLineEdit* nachname = f.fenster.nameLineEdit();
    nachname->clear();
    QTest::keyClicks(nachname, QStringLiteral("er"));
    // The name filters do not add up: AN and er together would leave just Zander, but typing here
    // puts the first-name field back to its hint.
    QCOMPARE(f.shownNachnamen(), (QStringList{"Albers", "Bauer", "Maier", "Zander"}));
    QCOMPARE(vorname->text(), QStringLiteral("(Vorname)"));
    nachname->clear();
    // clear() does not emit editingFinished, so the signal is emitted by hand, as on leaving the
    // field.
    emit nachname->editingFinished();
    QCOMPARE(nachname->text(), QStringLiteral("(Nachname)"));
    QCOMPARE(f.shownNachnamen().size(), 5);
}

void TestGesamtlisteFenster::threeChosenRowsAreHandedOver()
{
    Fixture f;
    f.fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.fenster));
    QStringList order;
    QStringList handedOver;
    connect(&f.fenster, &GesamtlisteFenster::susSelected, this, [&](const QStringList& ids) {
        handedOver = ids;
        order << QStringLiteral("susSelected");
    });
    connect(&f.fenster, &GesamtlisteFenster::isBeingClosed, this, [&] { order << QStringLiteral("isBeingClosed"); });
    f.tapRowOf(QStringLiteral("Zander"));
    f.tapRowOf(QStringLiteral("Kurz"));
    f.tapRowOf(QStringLiteral("Bauer"));
    QCOMPARE(f.fenster.importButton()->text(), QStringLiteral("3 SuS importieren"));
    QTest::mouseClick(f.fenster.importButton(), Qt::LeftButton);
    // Sorted so that the test does not depend on the order of the ids; the taps went to 1, 5 and 4
    // in another order.
    handedOver.sort();
    QCOMPARE(handedOver, (QStringList{"1", "4", "5"}));
    QCOMPARE(order, (QStringList{"susSelected", "isBeingClosed"}));
    QVERIFY(!f.fenster.isVisible());
}

void TestGesamtlisteFenster::emptyStoreHandsOverAnEmptyList()
{
    Fixture f(mainDataWith(QByteArray()));
    QCOMPARE(f.model.rowCount(), 0);
    QCOMPARE(f.fenster.klassenComboBox()->count(), 1);
    QSignalSpy chosen(&f.fenster, &GesamtlisteFenster::susSelected);
    QTest::mouseClick(f.fenster.importButton(), Qt::LeftButton);
    // With nothing chosen the signal still comes, once and with an empty list.
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.at(0).at(0).toStringList(), QStringList());
}

TAFEL_TEST_MAIN(TestGesamtlisteFenster)
#include "tst_gesamtlistefenster.moc"
