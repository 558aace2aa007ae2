/*
 * Checks which events a family list takes in and how it shows them. Each test stores events
 * through the desk fixture first and builds the list afterwards over the same model, so the rows
 * come from the list's first load. The list's own columns come first, followed by the course and
 * the date. A small list class with one plain and one computed column serves as the example.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "framework/panels/FamilyListModel.h"

#include <QAbstractItemModelTester>

namespace {
// A family list of two own columns: the event's "Note" as it stands and its "Note" doubled.
class DoublingList : public FamilyListModel<DoublingList>
{
public:
    using FamilyListModel::FamilyListModel;

    static QString doubled(const QString& value) { return value + value; }
    static const QList<Column> columns;
};

// A column names its header, the event key it reads and, if wanted, a function that turns the
// stored text into the shown one.
const QList<VorfallListModel::Column> DoublingList::columns{
    {QStringLiteral("Note"), QStringLiteral("Note")},
    {QStringLiteral("Zweimal"), QStringLiteral("Note"), &DoublingList::doubled}};
} // namespace

class TestFamilyListModel : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    // Person 2's list in 10a, checked by the model tester.
    std::unique_ptr<DoublingList> list()
    {
        auto l = std::make_unique<DoublingList>(App, "10a", "2", model(), 12);
        // The tester checks the model on construction and is gone when this function returns, so
        // it covers the freshly loaded list and not what a test does with it later.
        QAbstractItemModelTester tester(l.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return l;
    }

public:
    TestFamilyListModel() : FamilyDeskTest(QStringLiteral("Liste")) {}

private slots:
    void columnsThenCourseAndDate()
    {
        // Datum and Uhrzeit together make the date column: 20260310 and 101500 read as 10 March
        // 2026, 10:15:00.
        const QString first = addVorfall("2", "10a", {{"Datum", "20260310"}, {"Uhrzeit", "101500"}, {"Kurs", "10a"},
                                                      {"Note", "ab"}});
        const QString second = addVorfall("2", "10a", {{"Datum", "20260311"}, {"Kurs", "10a"}});
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        const auto l = list();
        QStringList headers;
        for (int c = 0; c < l->columnCount(); ++c)
            headers << l->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Note", "Zweimal", "Kurs", "Datum"}));
        QCOMPARE(l->rowCount(), 2);
        // Rows go in at the top: the later event stands first; a missing key reads as empty.
        QCOMPARE(l->index(0, 0).data(VorfallListModel::VorfallIdRole).toString(), second);
        QCOMPARE(l->index(0, 1).data().toString(), QString());
        QCOMPARE(l->index(1, 0).data(VorfallListModel::VorfallIdRole).toString(), first);
        QCOMPARE(l->index(1, 0).data().toString(), QStringLiteral("ab"));
        QCOMPARE(l->index(1, 1).data().toString(), QStringLiteral("abab"));
        QCOMPARE(l->index(1, 2).data().toString(), QStringLiteral("10a"));
        QCOMPARE(l->index(1, 3).data().toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(10, 15, 0)));
    }

    void otherCoursesStayOut()
    {
        // Both events share person and day, so the course alone decides which one is listed.
        QVERIFY(!addVorfall("2", "11b", {{"Datum", "20260310"}, {"Kurs", "11b"}, {"Note", "x"}}).isEmpty());
        QVERIFY(!addVorfall("2", "10a", {{"Datum", "20260310"}, {"Kurs", "10a"}, {"Note", "y"}}).isEmpty());
        const auto l = list();
        QCOMPARE(l->rowCount(), 1);
        QCOMPARE(l->index(0, 0).data().toString(), QStringLiteral("y"));
    }
};

TAFEL_TEST_MAIN(TestFamilyListModel)
#include "tst_familylistmodel.moc"
