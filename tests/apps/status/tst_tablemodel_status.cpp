#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/status/TableModel_Status.h"
#include "framework/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>

namespace {
const QString App = QStringLiteral("Status");
} // namespace

class TestTableModelStatus : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_f;
    MyModel* model() { return m_f->model(); }
    void configure(const QStringList& names, const QStringList& colours)
    {
        model()->setMetaAppValue(App, "global", "Statusanzahl", QString::number(names.size()));
        for (int i = 0; i < names.size(); ++i) {
            model()->setMetaAppValue(App, "global", "Statusname" + QString::number(i), names.at(i));
            model()->setMetaAppValue(App, "global", "Statusfarbe" + QString::number(i), colours.value(i));
        }
    }
    std::unique_ptr<TableModel_Status> table()
    {
        auto t = std::make_unique<TableModel_Status>(App, "10a", model(), nullptr, nullptr, m_f->prefs(), nullptr);
        QAbstractItemModelTester tester(t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return t;
    }

private slots:
    void init()
    {
        m_f = std::make_unique<tafeltest::DeskFixture>(1280, 800, tafeltest::AppFixture::mainData(), true);
        model()->createMetaApp(App, App, "global");
        configure({"Null", "Eins", "Zwei"}, {"keine", "grün", "rot"});
    }
    void cleanup() { m_f.reset(); }

    void cellsAndColours()
    {
        model()->addAppToPerson("1", App, App, "global");
        model()->createVorfall("1", App, "10a", {{"Datum", "20260310"}, {"Kurs", "10a"}, {"Statusname", "Eins"}});
        model()->createVorfall("1", App, "10a", {{"Datum", "20260310"}, {"Kurs", "10a"}, {"Statusname", "Zwei"}});
        model()->setAppValue("1", App, "10a", "Statusname", "Zwei", "Kurs", "10a", false);
        auto t = table();
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Aktueller Status"));
        QCOMPARE(t->columnCount(), 5);
        QCOMPARE(t->index(0, 2).data().toString(), QStringLiteral("Zwei"));
        QCOMPARE(t->index(0, 4).data().toString(), QStringLiteral("Zwei"));
        QCOMPARE(t->index(0, 4).data(AppTabelle::SortRole).toString(), QStringLiteral("Zwei"));
        QCOMPARE(t->index(0, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(209, 87, 13, 170));
        // No cache: the first mark, in its colour.
        QCOMPARE(t->index(1, 2).data().toString(), QStringLiteral("Null"));
        QCOMPARE(t->index(1, 2).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(253, 231, 146));
    }

    void statusColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("green") << "Eins" << QColor(2, 191, 29, 170);
        QTest::newRow("none") << "Null" << QColor(253, 231, 146);
        QTest::newRow("unknown") << "Alt" << QColor(253, 231, 146);
        QTest::newRow("case") << "eins" << QColor(253, 231, 146);
    }
    void statusColours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(table()->aktuellColour(name), colour);
    }

    void wordsInOtherCaseGiveTheFirstColour()
    {
        configure({"A", "B", "C", "D"}, {"Grün", "blau", "gelb", "weiß"});
        auto t = table();
        QCOMPARE(t->aktuellColour("A"), QColor(253, 231, 146));
        QCOMPARE(t->aktuellColour("B"), QColor(18, 13, 209, 170));
        QCOMPARE(t->aktuellColour("C"), QColor(222, 241, 0, 170));
        QCOMPARE(t->aktuellColour("D"), QColor(253, 231, 146));
    }
};

TAFEL_TEST_MAIN(TestTableModelStatus)
#include "tst_tablemodel_status.moc"
