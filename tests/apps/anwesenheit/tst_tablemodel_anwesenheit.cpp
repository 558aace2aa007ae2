/*
 * Tests the table model that shows one course's attendance: a row per pupil, names, eight sums,
 * notes, and then three columns for each event slot. Events go into the model through add(), and
 * table() builds a new table from that state under a model tester. The checks cover the displayed
 * text as well as the sort keys, which are negated numbers so that an ascending sort puts large
 * values first and empty cells last. Events are added before table() is called, since the number
 * of columns depends on them.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/anwesenheit/TableModel_Anwesenheit.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QDate>
#include <QSortFilterProxyModel>
#include <QTextDocument>

namespace {
const QString App = QStringLiteral("Anwesenheit");
using Event = QHash<QString, QString>;

// The hours are passed as text, as they are stored, so a test can also hand in a fraction such as
// "1.5" or a word that is no number.
Event absence(const QString& hours, const QString& entschuldigt = "nein", const QString& zaehlbar = "ja",
              const QString& datum = "20260316")
{
    return {{"Datum", datum},       {"Uhrzeit", "081000"},          {"Typ", "Fehlstunden"},
            {"Stundenzahl", hours}, {"Entschuldigt", entschuldigt}, {"Zählbar", zaehlbar},
            {"Verspätung", "0"}};
}

// Entschuldigt is "nein" here too, yet the sums expect no unexcused hours from it: the type
// decides first which columns an event can reach.
Event lateness(const QString& minutes, const QString& zaehlbar = "ja", const QString& datum = "20260317")
{
    return {{"Datum", datum},        {"Uhrzeit", "081000"},    {"Typ", "Verspätung"}, {"Stundenzahl", "0"},
            {"Verspätung", minutes}, {"Entschuldigt", "nein"}, {"Zählbar", zaehlbar}};
}
} // namespace

// The attendance table of a course: columns, sums, event slots, sort keys and roles.
class TestTableModelAnwesenheit : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_f;
    // Watches the table made last; each call of table() replaces it.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    MyModel* model() { return m_f->model(); }
    void add(const QString& id, Event event, const QString& kurs = "10a")
    {
        // The App is added to the pupil only when missing, so repeated calls just append events.
        if (!model()->hasPersonApp(id, App, kurs))
            model()->addAppToPerson(id, App, "Spezialtyp", "global");
        // Writes the course into the event as well, so that it matches the course it is stored
        // under.
        event.insert("Kurs", kurs);
        // In a helper QVERIFY leaves only the helper. The test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(!model()->createVorfall(id, App, kurs, event).isEmpty());
    }
    std::unique_ptr<TableModel_Anwesenheit> table(const QString& kurs = "10a", bool withNotes = true)
    {
        // The two null entries are stores these tests do without; model, preferences and scene
        // come from the desk fixture, with no App running.
        auto t = std::make_unique<TableModel_Anwesenheit>(
            App, kurs, Stores{model(), nullptr, nullptr, m_f->prefs(), m_f->scene()}, nullptr, withNotes);
        // Checks the model's consistency from here on and reports any breach as a failure of the
        // running test.
        m_tester = std::make_unique<QAbstractItemModelTester>(
            t.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        return t;
    }
    // Row of the person (rows come by surname: Berger 1, Schulz 2).
    static int row(const TableModel_Anwesenheit& t, const QString& id) { return t.rowOfId(id); }
    static QVariant at(const TableModel_Anwesenheit& t, const QString& id, int column,
                       int role = Qt::DisplayRole)
    {
        // Finds the row by the pupil's id, so the checks hold whatever place the pupil has in the
        // table.
        return t.index(t.rowOfId(id), column).data(role);
    }

private slots:
    void init()
    {
        m_f = std::make_unique<tafeltest::DeskFixture>(1280, 800, tafeltest::AppFixture::mainData(), true);
    }
    void cleanup()
    {
        // The tester goes before the fixture whose model the table was built on. The table itself
        // is local to the test and is already gone by now.
        m_tester.reset();
        m_f.reset();
    }

    void courseWithoutPupilsHasTheFixedColumns()
    {
        auto t = table("leer");
        QCOMPARE(t->rowCount(), 0);
        // Two name columns, eight sums and the notes make 11; with no events there are no slots to
        // add.
        QCOMPARE(t->columnCount(), 11);
        QCOMPARE(t->eventSlots(), 0);
    }

    void columnsLabelsAndKeys()
    {
        add("1", absence("1"));
        auto t = table();
        // One event opens one slot of date, value and status: 11 + 3 = 14.
        QCOMPARE(t->columnCount(), 14);
        const QStringList keys{"Nachname",
                               "Vorname",
                               "Fehlstunden",
                               "UnentschuldigtStunden",
                               "SchulischStunden",
                               "VerspätungZeit",
                               "FehlstundenEreignisse",
                               "UnentschuldigtEreignisse",
                               "SchulischEreignisse",
                               "VerspätungEreignisse",
                               "Notizen",
                               "Datum1",
                               "Wert1",
                               "Status1"};
        for (int c = 0; c < keys.size(); ++c) {
            // The key is available by method and by role, and both have to agree, since code
            // behind a proxy can only ask through the role.
            QCOMPARE(t->keyOfColumn(c), keys.at(c));
            QCOMPARE(t->index(0, c).data(AppTabelle::ColumnKeyRole).toString(), keys.at(c));
            QCOMPARE(t->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        }
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Fehlstd."));
        // Columns 2 and 6 share their label, one holding hours and the other the number of events.
        // Only the key tells them apart.
        QCOMPARE(t->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Fehlstd."));
        t->setShortLabels(true);
        QCOMPARE(t->headerData(2, Qt::Horizontal).toString(), QStringLiteral("FS"));
        QCOMPARE(t->headerData(6, Qt::Horizontal).toString(), QStringLiteral("FS"));
        QCOMPARE(t->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Dat"));
        QCOMPARE(t->headerData(13, Qt::Horizontal).toString(), QStringLiteral("Stat"));
        QCOMPARE(t->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    }

    void slotsFollowThePupilWithTheMostEvents()
    {
        // Three events against five: the larger number sets the slots for the whole table, giving
        // 11 + 15 = 26 columns.
        for (int i = 0; i < 3; ++i)
            add("1", absence("1"));
        for (int i = 0; i < 5; ++i)
            add("2", lateness("5"));
        // An event of another course is shown nowhere.
        add("2", absence("4"), "11b");
        auto t = table();
        QCOMPARE(t->eventSlots(), 5);
        QCOMPARE(t->columnCount(), 11 + 3 * 5);
        QCOMPARE(t->rowCount(), 2);
        // Slot n starts at column 11 + 3 * (n - 1). Column 20 is therefore the date of slot 4, the
        // first that pupil 1 leaves empty, and columns 24 and 25 are value and status of slot 5.
        QCOMPARE(at(*t, "1", 11 + 3 * 3).toString(), QString());
        QCOMPARE(at(*t, "1", 11 + 3 * 3, AppTabelle::SortRole).toDate(), QDate());
        // An empty slot sorts as 1, behind the negative keys of filled cells.
        QCOMPARE(at(*t, "1", 12 + 3 * 4, AppTabelle::SortRole).toInt(), 1);
        QCOMPARE(at(*t, "1", 13 + 3 * 4, AppTabelle::SortRole).toInt(), 1);
        // Pupil 2 has no absence in this course, so a zero sum shows as an empty cell; the five
        // latenesses of 5 minutes add up to 25. The four hours from 11b appear in neither.
        QCOMPARE(at(*t, "2", 2).toString(), QString());
        QCOMPARE(at(*t, "2", 5).toString(), QStringLiteral("25"));
    }

    void rowsByNameWithRoles()
    {
        model()->setPersonValue("2", "Namenstitel", "Dr.");
        model()->addAppToPerson("2", App, "Spezialtyp", "global");
        QVERIFY(model()->setAppValue("2", App, "10a", "Zustand", "abwesend", "Kurs", "10a"));
        auto t = table();
        QCOMPARE(t->rowId(0), QStringLiteral("1"));
        QCOMPARE(t->rowId(1), QStringLiteral("2"));
        QCOMPARE(at(*t, "2", 0).toString(), QStringLiteral("Dr. Schulz"));
        // The sort key is in lower case and carries the other name behind the column's own, so
        // pupils with equal surnames are ordered by first name, and the other way round.
        QCOMPARE(at(*t, "2", 0, AppTabelle::SortRole).toString(), QStringLiteral("dr. schulz ben"));
        QCOMPARE(at(*t, "2", 1, AppTabelle::SortRole).toString(), QStringLiteral("ben dr. schulz"));
        for (int c = 0; c < t->columnCount(); ++c) {
            QCOMPARE(at(*t, "2", c, AppTabelle::PersonIdRole).toString(), QStringLiteral("2"));
            // The state belongs to the pupil, not to a column, so each cell of the row has to
            // return it; a pupil without one yields an empty text.
            QCOMPARE(at(*t, "2", c, AppTabelle::ExtraRole).toString(), QStringLiteral("abwesend"));
            QCOMPARE(at(*t, "1", c, AppTabelle::ExtraRole).toString(), QString());
            QCOMPARE(at(*t, "2", c, Qt::TextAlignmentRole).toInt(), int(Qt::AlignTop));
            QCOMPARE(at(*t, "2", c, Qt::BackgroundRole).value<QBrush>().color(), model()->color1);
            QCOMPARE(at(*t, "2", c, Qt::ForegroundRole).value<QBrush>().color(), model()->color2);
        }
    }

    void sums_data()
    {
        QTest::addColumn<QList<Event>>("events");
        // The first four are total, unexcused, school and late time, the last four the number of
        // events in the same order.
        QTest::addColumn<QList<int>>("expected"); // columns 2 to 9
        QTest::newRow("none") << QList<Event>{} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        // Each event is cut to whole hours before adding, so 1 + 1 gives 2; adding first would
        // give 3.
        QTest::newRow("1.5 + 1.5 = 2")
            << QList<Event>{absence("1.5"), absence("1.5")} << QList<int>{2, 2, 0, 0, 2, 2, 0, 0};
        QTest::newRow("excused counts, is not unexcused")
            << QList<Event>{absence("2", "ja")} << QList<int>{2, 0, 0, 0, 1, 0, 0, 0};
        QTest::newRow("never excusable is unexcused")
            << QList<Event>{absence("2", "nie")} << QList<int>{2, 2, 0, 0, 1, 1, 0, 0};
        // With Zählbar "nein" the three hours go to the school column alone and are missing from
        // the total, although the event is also marked as excused.
        QTest::newRow("school reasons win over the excuse")
            << QList<Event>{absence("3", "ja", "nein")} << QList<int>{0, 0, 3, 0, 0, 0, 1, 0};
        // A text that is no number is treated like zero hours, and such an event does not raise
        // the event counts either.
        QTest::newRow("zero hours count nowhere")
            << QList<Event>{absence("0"), absence("viele")} << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
        // 7 + 5 = 12 minutes from two events; the 9 minutes that are not countable enter neither
        // the time nor the count.
        QTest::newRow("lateness") << QList<Event>{lateness("7"), lateness("5"), lateness("9", "nein")}
                                  << QList<int>{0, 0, 0, 12, 0, 0, 0, 2};
        // Without a known type the two hours are ignored.
        QTest::newRow("other type") << QList<Event>{{{"Datum", "20260316"},
                                                     {"Typ", ""},
                                                     {"Stundenzahl", "2"}}}
                                    << QList<int>{0, 0, 0, 0, 0, 0, 0, 0};
    }
    void sums()
    {
        QFETCH(QList<Event>, events);
        QFETCH(QList<int>, expected);
        for (const Event& e : events)
            add("1", e);
        auto t = table();
        for (int i = 0; i < 8; ++i) {
            const int n = expected.at(i);
            QCOMPARE(at(*t, "1", 2 + i).toString(), n == 0 ? QString() : QString::number(n));
            // A sum of 12 gets the key -12, while zero gets 1 instead of 0 and so lands behind all
            // filled cells.
            QCOMPARE(at(*t, "1", 2 + i, AppTabelle::SortRole).toInt(), n == 0 ? 1 : -n);
            QVERIFY(!(t->item(t->rowOfId("1"), 2 + i)->flags() & Qt::ItemIsEditable));
        }
        int c[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        // Fills the eight numbers by reference in the order of columns 2 to 9; they have to equal
        // the cells, with a real 0 where the table shows nothing.
        t->getSummen("1", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(c[i], expected.at(i));
    }

    void eventCells()
    {
        // Five events fill five slots, so their dates stand in columns 11, 14, 17, 20 and 23, each
        // followed by value and status.
        add("1", absence("2", "nein", "ja", "20260203"));
        add("1", absence("1", "ja", "ja", "20260204"));
        add("1", absence("1", "ja", "nein", "20260205"));
        add("1", lateness("12", "ja", "20260206"));
        add("1", {{"Datum", "kaputt"}, {"Typ", "Sonstiges"}, {"Verspätung", "3"}});
        auto t = table();
        QCOMPARE(at(*t, "1", 11).toString(), QStringLiteral("03.02."));
        QCOMPARE(at(*t, "1", 11, AppTabelle::SortRole).toDate(), QDate(2026, 2, 3));
        // Number and unit are separate entries of a list, not one text.
        QCOMPARE(at(*t, "1", 12).toStringList(), (QStringList{"2", " Std."}));
        // Hours are keyed as -(100000 + hours), so two hours give -100002, while a lateness is
        // keyed by its minutes alone, here -12. An ascending sort thus keeps the two units apart.
        QCOMPARE(at(*t, "1", 12, AppTabelle::SortRole).toInt(), -100002);
        QCOMPARE(at(*t, "1", 13).toString(), QStringLiteral("u"));
        // The key is the negated character code of the letter: u is 117, s is 115 and e is 101, so
        // ascending order is u, s, e.
        QCOMPARE(at(*t, "1", 13, AppTabelle::SortRole).toInt(), -117);
        QCOMPARE(at(*t, "1", 16).toString(), QStringLiteral("e"));
        QCOMPARE(at(*t, "1", 16, AppTabelle::SortRole).toInt(), -101);
        QCOMPARE(at(*t, "1", 19).toString(), QStringLiteral("s"));
        QCOMPARE(at(*t, "1", 19, AppTabelle::SortRole).toInt(), -115);
        QCOMPARE(at(*t, "1", 21).toStringList(), (QStringList{"12", " Min."}));
        QCOMPARE(at(*t, "1", 21, AppTabelle::SortRole).toInt(), -12);
        // A broken date and a type that is neither: empty date with an invalid date, no value.
        QCOMPARE(at(*t, "1", 23).toString(), QString());
        QCOMPARE(at(*t, "1", 23, AppTabelle::SortRole).toDate(), QDate());
        QCOMPARE(at(*t, "1", 24).toString(), QString());
        QCOMPARE(at(*t, "1", 24, AppTabelle::SortRole).toInt(), int(TableModel_Anwesenheit::NoValueSortKey));
        // The last event has neither Entschuldigt nor Zählbar, and its status still reads u.
        QCOMPARE(at(*t, "1", 25).toString(), QStringLiteral("u"));
        // Dates, values and letters are not edited in the table; names and notes are.
        const int r = t->rowOfId("1");
        for (int c : {11, 12, 13, 23})
            QVERIFY(!(t->item(r, c)->flags() & Qt::ItemIsEditable));
        for (int c : {0, 1, 10})
            QVERIFY(t->item(r, c)->flags() & Qt::ItemIsEditable);
    }

    void sortKeysOrderTheRows()
    {
        add("1", absence("2"));
        add("1", absence("2"));
        add("2", absence("5", "ja"));
        add("2", lateness("3"));
        auto t = table();
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(t.get());
        proxy.setSortRole(AppTabelle::SortRole);
        // Largest total first.
        proxy.sort(2, Qt::AscendingOrder);
        // Pupil 2 has 5 hours and so the key -5, which comes before the -4 of pupil 1.
        QCOMPARE(proxy.index(0, 0).data(AppTabelle::PersonIdRole).toString(), QStringLiteral("2"));
        // An empty cell last.
        proxy.sort(3, Qt::AscendingOrder);
        // Pupil 1 has 4 unexcused hours and the key -4; pupil 2 has none and the key 1.
        QCOMPARE(proxy.index(0, 0).data(AppTabelle::PersonIdRole).toString(), QStringLiteral("1"));
        // "u" before "e" in the letter of slot 1.
        proxy.sort(13, Qt::AscendingOrder);
        // The keys compared are -117 and -101.
        QCOMPARE(proxy.index(0, 13).data().toString(), QStringLiteral("u"));
        // Absences (-100000 and below) before lateness in the value of slot 2.
        proxy.sort(15, Qt::AscendingOrder);
        // Here -100002 of pupil 1 stands against -3 of pupil 2.
        QCOMPARE(proxy.index(0, 0).data(AppTabelle::PersonIdRole).toString(), QStringLiteral("1"));
    }

    void notesAreThePlainText()
    {
        QTextDocument doc;
        doc.setHtml("<p>Attest <b>liegt vor</b></p>");
        // The file name begins with the pupil's id, so only pupil 1 has notes. The file has to be
        // saved before the table is built, which is when this test expects it to be read.
        QVERIFY(model()->saveTextFile(&doc, "1_Anwesenheit_Notizen.htm", false));
        auto t = table();
        QCOMPARE(at(*t, "1", 10).toString(), QStringLiteral("Attest liegt vor"));
        QCOMPARE(at(*t, "1", 10, AppTabelle::SortRole).toString(), QStringLiteral("Attest liegt vor"));
        QCOMPARE(at(*t, "2", 10).toString(), QString());
        // Switching the notes off leaves column 10 in place but empty, so the numbers of the event
        // columns do not shift.
        auto without = table("10a", false);
        QCOMPARE(at(*without, "1", 10).toString(), QString());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file.
TAFEL_TEST_MAIN(TestTableModelAnwesenheit)
#include "tst_tablemodel_anwesenheit.moc"
