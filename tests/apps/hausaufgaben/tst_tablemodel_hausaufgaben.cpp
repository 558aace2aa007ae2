/*
 * Tests the homework table by filling a fresh desk with events, building a table model from it and
 * reading cells through the item roles. Order matters in each test that needs data: events or
 * person values go into the desk first, then the table is built. The two data-driven tests skip
 * the table and call static functions of the model directly. Expected values are written out by
 * hand, so a change in column order, labels or sort keys shows up here as a failure.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"
#include "framework/table/AppTabelle.h"

#include <QAbstractItemModelTester>
#include <QDate>

#include <memory>

using tafeltest::HomeworkDesk;

// The homework table: columns, gross sums and counts of the course, event groups with their status,
// sort keys, and the item model tester over it.
class TestTableModelHausaufgaben : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;

    // Builds a new table on the current desk for one course. The desk owns the data passed in, so
    // a returned table should stay local to its test and be gone before cleanup() resets the desk.
    std::unique_ptr<TableModel_Hausaufgaben> table(const QString& kurs = QStringLiteral("10a"))
    {
        auto model = std::make_unique<TableModel_Hausaufgaben>(
            "Hausaufgaben", kurs,
            Stores{m_desk->model(), nullptr, nullptr, nullptr, m_desk->fixture().scene()});
        // The tester runs its checks on construction and dies when this function returns. It
        // therefore covers the freshly built table, not later changes such as setShortLabels().
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return model;
    }
    static int rowOf(const TableModel_Hausaufgaben& t, const QString& id) { return t.rowOfId(id); }
    static QString text(const TableModel_Hausaufgaben& t, const QString& id, int column)
    {
        // toString() turns an invalid variant into an empty string, so a comparison with QString()
        // accepts both a blank cell and one without data.
        return t.index(t.rowOfId(id), column).data().toString();
    }
    static QVariant sortKey(const TableModel_Hausaufgaben& t, const QString& id, int column)
    {
        return t.index(t.rowOfId(id), column).data(AppTabelle::SortRole);
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and each data row, so events
    // added by one test can't alter the counts of another.
    void init() { m_desk = std::make_unique<HomeworkDesk>(); }
    void cleanup() { m_desk.reset(); }

    void noEventsGivesTheFixedColumns()
    {
        auto t = table();
        QCOMPARE(t->columnCount(), 12);
        QCOMPARE(t->rowCount(), 2);
        QCOMPARE(t->headerData(3, Qt::Horizontal).toString(), QStringLiteral("davon HA"));
        QCOMPARE(t->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Davon HA"));
        // Without events these columns are blank and sort as 1. Filled cells use negated numbers,
        // so ascending order puts the largest value first and the blanks last.
        for (int c = 2; c <= 10; ++c) {
            QCOMPARE(text(*t, "1", c), QString());
            QCOMPARE(sortKey(*t, "1", c), QVariant(1));
        }
        QCOMPARE(t->index(0, 10).data(AppTabelle::ColumnKeyRole).toString(),
                 QStringLiteral("EMails unterschr."));
        QCOMPARE(table("9z")->rowCount(), 0);
    }

    void sumsAndCounts()
    {
        m_desk->addEvent("1", "Hausaufgaben", "1");
        m_desk->addEvent("1", "Hausaufgaben", "0.5", "10a", "20260317", {{"Gezeigt", "ja"}});
        m_desk->addEvent("1", "Hausaufgaben", "1");
        m_desk->addEvent("1", "Material", "1");
        // Emails carry -3 but stay out of the sum and the event count: 1 + 0.5 + 1 + 1 = 3.5 from
        // four events.
        m_desk->addEvent("1", "Email", "-3", "10a", "20260318", {{"Verschickt", "nein"}});
        m_desk->addEvent("1", "Email", "-3", "10a", "20260319", {{"Verschickt", "ja"}, {"Gezeigt", "ja"}});
        // Another course's events count nowhere.
        m_desk->addEvent("2", "Hausaufgaben", "2", "11b");
        auto t = table();
        QCOMPARE(t->eventGroups(), 6);
        // Each event takes four columns after the twelve fixed ones, giving 36 here with indexes
        // 12 to 35.
        QCOMPARE(t->columnCount(), 12 + 6 * 4);
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::Summe), QStringLiteral("3.5"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::Hausaufgaben), QStringLiteral("2.5"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::Material), QStringLiteral("1"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::Ereignisse), QStringLiteral("4"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::HausaufgabenEreignisse), QStringLiteral("3"));
        // Three homework events less the one with Gezeigt set to ja leaves two.
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::NichtGezeigteHA), QStringLiteral("2"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::EMails), QStringLiteral("2"));
        QCOMPARE(text(*t, "1", TableModel_Hausaufgaben::EMailsUnterschrieben), QStringLiteral("1"));
        QCOMPARE(sortKey(*t, "1", TableModel_Hausaufgaben::Summe), QVariant(-3.5));
        QCOMPARE(sortKey(*t, "1", TableModel_Hausaufgaben::Ereignisse), QVariant(-4));
        QCOMPARE(text(*t, "2", TableModel_Hausaufgaben::Summe), QString());

        // The event groups: date, type, value, status; Ben's are absent.
        QCOMPARE(text(*t, "1", 12), QStringLiteral("16.03."));
        QCOMPARE(text(*t, "1", 13), QStringLiteral("Hausaufgaben"));
        QCOMPARE(text(*t, "1", 14), QStringLiteral("1"));
        QCOMPARE(text(*t, "1", 15), QStringLiteral("u"));
        QCOMPARE(sortKey(*t, "1", 12), QVariant(QDate(2026, 3, 16)));
        // Group g starts at column 12 + 4 * g and its status is at offset 3, so the fifth group,
        // the unsent email, has its status in column 31.
        QCOMPARE(text(*t, "1", 12 + 4 * 4 + 3), QStringLiteral("unversandt!"));
        QCOMPARE(text(*t, "1", 12 + 5 * 4 + 3), QStringLiteral("gez."));
        QCOMPARE(text(*t, "2", 12), QString());
        // An absent group still gives a valid date as sort key, early enough to precede the real
        // event dates in ascending order.
        QCOMPARE(sortKey(*t, "2", 12), QVariant(QDate(1971, 1, 1)));
        QCOMPARE(sortKey(*t, "2", 13), QVariant(QString()));
    }

    void status_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("gezeigt");
        QTest::addColumn<QString>("verschickt");
        QTest::addColumn<QString>("status");
        QTest::newRow("unsent") << "Email"
                                << "nein"
                                << "nein"
                                << "unversandt!";
        QTest::newRow("sent") << "Email"
                              << "nein"
                              << "ja"
                              << "offen!";
        // Gezeigt wins over Verschickt for an email: once signed, it no longer counts as unsent.
        QTest::newRow("signed, never sent") << "Email"
                                            << "ja"
                                            << "nein"
                                            << "gez.";
        QTest::newRow("homework") << "Hausaufgaben"
                                  << "ja"
                                  << ""
                                  << "u";
    }
    void status()
    {
        QFETCH(QString, typ);
        QFETCH(QString, gezeigt);
        QFETCH(QString, verschickt);
        QFETCH(QString, status);
        QCOMPARE(TableModel_Hausaufgaben::statusOf(
                     {{"Typ", typ}, {"Gezeigt", gezeigt}, {"Verschickt", verschickt}}),
                 status);
    }

    void formatWert_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 2.0 << "2";
        QTest::newRow("half") << 2.5 << "2.5";
        QTest::newRow("negative") << -1.5 << "-1.5";
        // Zero gives "0", not a blank, so the empty sum of a person without events isn't the
        // result of formatting 0.
        QTest::newRow("zero") << 0.0 << "0";
    }
    void formatWert()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(TableModel_Hausaufgaben::formatWert(value), text);
    }

    void labelsAndNameKeys()
    {
        m_desk->model()->setPersonValue("1", "Namenstitel", "Dr.");
        auto t = table();
        QCOMPARE(text(*t, "1", 0), QStringLiteral("Dr. Berger"));
        // The title belongs to the family name, so it stands between given and family name in the
        // text the key is made from.
        QCOMPARE(sortKey(*t, "1", 1).toString(), MyModel::getSortKey("Anna Dr. Berger", false));
        t->setShortLabels(true);
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Sum"));
        QCOMPARE(t->headerData(10, Qt::Horizontal).toString(), QStringLiteral("(us)"));
        // Switching back must restore the long labels, which shows that the setting can be
        // reversed on a live table.
        t->setShortLabels(false);
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Summe"));
        QCOMPARE(t->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(t->index(0, 2).data(AppTabelle::ColumnKeyRole).toString(), QStringLiteral("Summe"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the generated .moc must be included after it for
// the test slots to be found.
TAFEL_TEST_MAIN(TestTableModelHausaufgaben)
#include "tst_tablemodel_hausaufgaben.moc"
