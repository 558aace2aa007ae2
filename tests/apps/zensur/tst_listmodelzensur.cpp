/*
 * Checks the list that explains a proposal: one row for each component with its grade, percentage,
 * weight and conditions. The model gets parallel lists with one entry per component, and a missing
 * percentage or effective weight is an empty optional. Tests read the cell texts directly and, for
 * sorting, go through a proxy with the model's own sort role.
 */
#include "support/TestSupport.h"

#include "apps/zensur/ListModelZensur.h"

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>

class TestListModelZensur : public QObject
{
    Q_OBJECT

private slots:
    void rows()
    {
        const QList<Komponente> komponenten{
            {{"Name", "A"}, {"Gewicht", "40"}, {"Fix", "ja"}, {"Obligat", "ja"}},
            {{"Name", "B"}, {"Gewicht", "30"}, {"Fix", "nein"}, {"Obligat", ""}},
            {{"Name", "C"}, {"Gewicht", "20"}, {"Fix", ""}, {"Obligat", "nein"}},
            {{"Name", "D"}, {"Gewicht", "9"}, {"Fix", "ja"}, {"Obligat", "nein"}}};
        // C has no grade, so its 20 goes to B, the other variable component: 30 x (20/30 + 1) =
        // 50.
        const double grown = 30 * (20.0 / 30 + 1);
        ListModelZensur list("Zeugnis", "7", "10a", nullptr, 20, nullptr, komponenten, {"2", "3+", "", "1"},
                             {75, 65, std::nullopt, 90}, {}, {}, {40, grown, std::nullopt, 9});
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.rowCount(), 4);
        auto row = [&](int r) {
            QStringList cells;
            for (int c = 0; c < 6; ++c)
                cells << list.item(r, c)->text();
            return cells;
        };
        // The last component stands first.
        QCOMPARE(row(0), (QStringList{"D", "1", "90", "9", "fix", "verz."}));
        // A component that does not count shows just its set weight in brackets. An empty "Fix"
        // reads as "var.".
        QCOMPARE(row(1), (QStringList{"C", "", "", "(20)", "var.", "verz."}));
        // The effective weight comes first and the set one follows in brackets because they
        // differ; equal weights, as in rows 0 and 3, are shown once. An empty "Obligat" counts as
        // "verz.".
        QCOMPARE(row(2), (QStringList{"B", "3+", "65", "50(30)", "var.", "verz."}));
        QCOMPARE(row(3), (QStringList{"A", "2", "75", "40", "fix", "zwin."}));
        QCOMPARE(list.item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("7"));
        QCOMPARE(list.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Gewicht"));

        // Weights sort as numbers: 9 below 40.
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&list);
        proxy.setSortRole(ListModelZensur::SortRole);
        proxy.sort(3, Qt::DescendingOrder);
        QStringList order;
        for (int r = 0; r < proxy.rowCount(); ++r)
            order << proxy.index(r, 0).data().toString();
        // The effective weights decide: 50, 40, 9, and C without one comes last. Sorted as texts,
        // "9" would stand above "50(30)".
        QCOMPARE(order, (QStringList{"B", "A", "D", "C"}));
    }

    // A percentage of -1 (a negative setting for "T!") is shown; only no value is empty.
    void minusOneIsAValue()
    {
        const QList<Komponente> komponenten{{{"Name", "A"}, {"Gewicht", "100"}, {"Fix", "ja"}, {"Obligat", "ja"}}};
        ListModelZensur list("Zeugnis", "7", "10a", nullptr, 20, nullptr, komponenten, {"?"}, {-1}, {}, {}, {100});
        // The percentages are optionals, so -1 is an ordinary value and cannot mean "none".
        QCOMPARE(list.item(0, 2)->text(), QStringLiteral("-1"));
        QCOMPARE(list.item(0, 3)->text(), QStringLiteral("100"));
    }

    void empty()
    {
        ListModelZensur list("Zeugnis", "7", "10a", nullptr, 20, nullptr, {}, {}, {}, {}, {}, {});
        // Without components the columns remain, so the view still has its headers.
        QCOMPARE(list.columnCount(), 6);
        QCOMPARE(list.rowCount(), 0);
    }
};

TAFEL_TEST_MAIN(TestListModelZensur)
#include "tst_listmodelzensur.moc"
