/*
 * Checks what the course table shows and sorts by, reading it through the item model interface
 * against stores filled by a fixture. Before a test runs, the fixture is built afresh and its
 * timetable is loaded from XML held in memory, so a test can change courses, persons and lessons
 * freely. Tests change the stores first and construct the table afterwards. Course 10a is then row
 * 0 and 11b row 1, which the expected values rely on.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/kursverwaltung/TableModel_KursVerwaltung.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QDir>
#include <QFile>

using tafeltest::AppFixture;
using T = TableModel_KursVerwaltung;

class TestTableModelKursVerwaltung : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;

    // Creates the lesson empty, then fills it field by field under the returned id. The times are
    // passed on as given, so callers choose the form, such as "095000" to match a standard lesson.
    QString addTermin(const QString& kurs, const QString& tag, const QString& beginn, const QString& ende,
                      const QString& woche)
    {
        MySchedModel* sched = m_fixture->schedModel();
        const QString id = sched->createTermin();
        sched->setTerminValue(id, "Kursname", kurs);
        sched->setTerminValue(id, "Tag", tag);
        sched->setTerminValue(id, "Beginn", beginn);
        sched->setTerminValue(id, "Ende", ende);
        sched->setTerminValue(id, "Woche", woche);
        sched->setTerminValue(id, "RaumID", "3");
        return id;
    }
    // Finds the column by its key, so a test does not depend on the column order. An invalid value
    // also turns into an empty string, so an empty result does not tell a blank cell from one
    // without data.
    QString cell(const T& table, int row, const QString& key, int role = Qt::DisplayRole) const
    {
        return table.index(row, table.columnOfKey(key)).data(role).toString();
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppFixture>(AppFixture::Factory());
        QVERIFY(m_fixture->isReady());
        // The fixture's entries, and three standard lessons.
        QByteArray bytes =
            "<!DOCTYPE schooltimerxbel>\n<schooltimerxbel version=\"1.0\"><META_Standardzeiten>"
            "<Stunde><Nr>3</Nr><Beginn>095000</Beginn><Ende>103500</Ende></Stunde>"
            "<Stunde><Nr>4</Nr><Beginn>103500</Beginn><Ende>112000</Ende></Stunde>"
            "<Stunde><Nr>5</Nr><Beginn>114000</Beginn><Ende>122500</Ende></Stunde></META_Standardzeiten>"
            "<Termin><TerminID>1</TerminID><Kursname>10a</Kursname><RaumID>3</RaumID><Tag>Montag</Tag>"
            "<Beginn>0800</Beginn><Ende>0845</Ende><Woche>jede</Woche></Termin>"
            "<Termin><TerminID>2</TerminID><Kursname></Kursname><RaumID>3</RaumID><Tag>Dienstag</Tag>"
            "<Beginn>0800</Beginn><Ende>0845</Ende><Woche>jede</Woche></Termin></schooltimerxbel>\n";
        // The buffer works on the byte array itself and does not copy it, so bytes has to outlive
        // the read.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(m_fixture->schedModel()->read(nullptr, &buffer));
    }
    void cleanup() { m_fixture.reset(); }

    // 10a starts with persons 1 and 2 and gains person 3, which gives 3 persons. Persons 1 and 2
    // are marked "w" and "W", and both spellings count as female, hence "1/2" for m/w. 11b holds
    // person 2 alone, hence "0/1".
    void rowsAndCounts()
    {
        MyModel* model = m_fixture->model();
        model->setPersonValue("1", "Geschlecht", "w");
        model->setPersonValue("2", "Geschlecht", "W");
        model->setKursMembers({"3"}, "10a", false);
        T table("Kurse", "10a", m_fixture->stores());
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(table.rowCount(), 2);
        QCOMPARE(cell(table, 0, "Kursname"), QStringLiteral("10a"));
        QCOMPARE(cell(table, 0, "Personen"), QStringLiteral("3"));
        QCOMPARE(cell(table, 0, "m/w"), QStringLiteral("1/2"));
        // Counts are negated for sorting, so an ascending sort puts the largest course first.
        QCOMPARE(table.index(0, T::PersonenColumn).data(AppTabelle::SortRole).toInt(), -3);
        // The first count weighs a thousand times the second: 1 and 2 give -1002. The second
        // number decides the order between courses whose first number is equal.
        QCOMPARE(table.index(0, T::MwColumn).data(AppTabelle::SortRole).toInt(), -(1000 * 1 + 2));
        QCOMPARE(cell(table, 1, "m/w"), QStringLiteral("0/1"));
        QCOMPARE(cell(table, 1, "Kursname", AppTabelle::PersonIdRole), QStringLiteral("11b"));
        QCOMPARE(cell(table, 1, "Personen", AppTabelle::ColumnKeyRole), QStringLiteral("Personen"));
        // Nothing of the table is stored: no cell can be edited.
        for (int r = 0; r < table.rowCount(); ++r)
            for (int c = 0; c < table.columnCount(); ++c)
                QVERIFY(!(table.flags(table.index(r, c)) & Qt::ItemIsEditable));
    }

    // The course with the most lessons sets the number of column pairs. 11b gets three, so there
    // are Termin and Ort columns 1 to 3, and 10a leaves the later ones blank.
    void timetablePairs()
    {
        // The fixture's timetable holds one entry of 10a and one without a course.
        addTermin("11b", "Montag", "095000", "112000", "gerade");
        addTermin("11b", "Dienstag", "114000", "122500", "jede");
        addTermin("11b", "Freitag", "143000", "151500", "ungerade");
        T table("Kurse", "10a", m_fixture->stores());
        QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList keys;
        for (int c = T::FirstTerminColumn; c < table.columnCount(); ++c)
            keys << table.keyOfColumn(c);
        QCOMPARE(keys, (QStringList{"Termin1", "Ort1", "Termin2", "Ort2", "Termin3", "Ort3"}));
        // 095000 is the start of lesson 3 and 112000 the end of lesson 4, so the span is shown as
        // lesson numbers. The week "gerade" adds "(ger)", while "jede" below adds nothing.
        QCOMPARE(cell(table, 1, "Termin1"), QStringLiteral("Mo(ger),3.-+4. Std"));
        QCOMPARE(cell(table, 1, "Termin2"), QStringLiteral("Di,5. Std"));
        // No standard lesson starts at 143000, so the clock time takes the place of a lesson
        // number.
        QCOMPARE(cell(table, 1, "Termin3"), QStringLiteral("Fr(ung),14:30"));
        QCOMPARE(cell(table, 0, "Termin1"), QStringLiteral("Mo,08:00"));
        QCOMPARE(cell(table, 0, "Termin2"), QString());
        // A missing lesson still sorts by an empty string, not by an invalid value.
        QCOMPARE(table.index(0, table.columnOfKey("Termin3")).data(AppTabelle::SortRole), QVariant(QString()));
    }

    void shortAndLongLabels()
    {
        T table("Kurse", "10a", m_fixture->stores());
        // The switch acts on a table that already exists, and the headers follow in both
        // directions.
        table.setShortLabels(true);
        QCOMPARE(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kurs"));
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ges."));
        table.setShortLabels(false);
        QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Personen"));
    }

    void notesAreTheCoursesOwnNote()
    {
        MyModel* model = m_fixture->model();
        QVERIFY(QDir().mkpath(model->getTextePath()));
        QFile note(model->getTextePath() + MyModel::kursNoteFileName("10a"));
        QVERIFY(note.open(QIODevice::WriteOnly));
        // The cell shows plain text: the markup is dropped and the two paragraphs become two
        // lines.
        note.write("<p>Erste Zeile</p><p>Zweite Zeile</p>");
        note.close();
        // A note of the App's own name is another note.
        QFile other(model->getTextePath() + "11b_Kurse_Notizen.htm");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("<p>fremd</p>");
        other.close();
        T table("Kurse", "10a", m_fixture->stores());
        QCOMPARE(cell(table, 0, "Notizen"), QStringLiteral("Erste Zeile\nZweite Zeile"));
        // 11b has just the file with the other name, so its cell stays empty.
        QCOMPARE(cell(table, 1, "Notizen"), QString());
    }
};

// The test class is declared in a source file, so its generated moc code has to be included here,
// after the class.
TAFEL_TEST_MAIN(TestTableModelKursVerwaltung)
#include "tst_tablemodel_kursverwaltung.moc"
