#include "import/MessyExport.h"
#include "support/MainStore.h"
#include "support/PupilExport.h"
#include "support/TestSupport.h"

#include "import/ImportModel.h"
#include "model/MyModel.h"
#include "model/XmlText.h"
#include "widgets/MyMessageBox.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QWidget>

using tafeltest::Pupil;

namespace {

// The smallest store used here: no persons in it. The persons in a test are therefore exactly
// those it creates itself, which is what the status checks rely on.
const QByteArray emptyData = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>\n";

// A store, a window to measure and an export file in the program folder.
class Fixture
{
public:
    // Each entry is a first name, one blank and a surname; createPerson() takes the surname first,
    // so the parts are passed in reverse. An entry without a blank would make at(1) fail, and a
    // third word would be dropped without notice.
    explicit Fixture(const QStringList& persons = {}) : store(emptyData)
    {
        window.resize(1280, 800);
        for (const QString& person : persons) {
            const QStringList parts = person.split(QLatin1Char(' '));
            store.model().createPerson(parts.at(1), parts.at(0));
        }
    }
    // Goes through a real file, so that decoding and the size check are tested as well. The name
    // is fixed, and a second call replaces the first file. Returns what readCSV() returns: false
    // when the whole file is refused.
    bool read(const QByteArray& bytes)
    {
        store.folder().writeFile(QStringLiteral("export.csv"), bytes);
        return importModel.readCSV(store.folder().filePath(QStringLiteral("export.csv")), true);
    }
    QStringList rowTexts(int row) const
    {
        QStringList texts;
        for (int c = 0; c < importModel.columnCount(); ++c)
            texts.append(importModel.text(row, c));
        return texts;
    }
    // Flattens the model into one list: first one entry per column header, then one entry per row
    // with its cells joined by a bar. Tests compare two such lists, or split them again at
    // columnCount().
    QStringList table() const
    {
        QStringList rows;
        for (int c = 0; c < importModel.columnCount(); ++c)
            rows.append(importModel.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < importModel.rowCount(); ++r)
            rows.append(rowTexts(r).join(QLatin1Char('|')));
        return rows;
    }

    // The order of these members matters. importModel is given pointers to the store's model and
    // to the anchor, so both must be built before it and destroyed after it; the anchor in turn
    // must go before the window that is its parent.
    tafeltest::MainStore store;
    QWidget window;
    QObject anchor{&window};
    ImportModel importModel{&store.model(), nullptr, nullptr, nullptr, &anchor};
};

// The names hold umlauts, an e with diaeresis and a sharp s, which are stored as different bytes
// in each of the encodings tried. The seven guardian fields are surname, first name and name part
// for two persons, then the kind of guardian.
QList<Pupil> twoPupils()
{
    Pupil a{"Müller", "Jürgen", "5a"};
    a.geschlecht = "m";
    a.strasse = "Große Straße 3";
    Pupil b{"Weiß", "Zoë", "5b"};
    b.eltern = QStringList{"Weiß", "Anna", "", "Weiß", "Peter", "", "Eltern"};
    return {a, b};
}

} // namespace

// Each slot builds its own Fixture, so neither the store nor the file of one test is seen by
// another and no init() is needed.
class TestImportModel : public QObject
{
    Q_OBJECT

private slots:
    void everyEncodingGivesTheSameTable_data();
    void everyEncodingGivesTheSameTable();
    void theColumnsOfTheTable();
    void birthDates_data();
    void birthDates();
    void controlCharactersNeverReachTheCells();
    void shortRowsGetEmptyCells();
    void aRowLongerThanTheHeaderIsADataError();
    void rowsWithoutPupilAreRejected();
    void quotedLineBreakIsOneRow();
    void quotesInPlainFieldsLoseNoPupil();
    void everyLineIsARowOrListed_data();
    void everyLineIsARowOrListed();
    void whatTheStoreCannotKeepIsNeverShown();
    void aSecondRowOfANameIsAConflictWithTheFirst();
    void anUnreadableBirthDateTellsNoNamesakeApart_data();
    void anUnreadableBirthDateTellsNoNamesakeApart();
    void aFileTooLargeIsRefusedBeforeItIsRead_data();
    void aFileTooLargeIsRefusedBeforeItIsRead();
    void aLineOfFarMoreFieldsThanAnExportIsRefused_data();
    void aLineOfFarMoreFieldsThanAnExportIsRefused();
    void removingRowsKeepsTheOthersInOrder();
    void statusAgainstTheStore();
    void namesakesLeaveTheRowUndecided();
    void aTitledPersonIsFoundByItsShownName();
    void noCodecFits();
    void wrongForm_data();
    void wrongForm();
    void guardians_data();
    void guardians();
    void klassenInRowOrder();
    void theModelStaysConsistent();
};

// All rows hold the same text. UTF-8 and Windows-1252 come without a byte order mark, so the
// import has to tell them apart by the bytes alone; the UTF-16 and UTF-32 rows bring a mark that
// names the byte order.
void TestImportModel::everyEncodingGivesTheSameTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = tafeltest::exportText(twoPupils());
    QTest::newRow("UTF-8") << tafeltest::encoded(text, "UTF-8");
    QTest::newRow("UTF-8 with BOM") << tafeltest::encoded(text, "UTF-8", true);
    QTest::newRow("Windows-1252") << tafeltest::encoded(text, "Windows-1252");
    QTest::newRow("UTF-16LE with BOM") << tafeltest::encoded(text, "UTF-16LE", true);
    QTest::newRow("UTF-16BE with BOM") << tafeltest::encoded(text, "UTF-16BE", true);
    QTest::newRow("UTF-32LE with BOM") << tafeltest::encoded(text, "UTF-32LE", true);
}

void TestImportModel::everyEncodingGivesTheSameTable()
{
    QFETCH(QByteArray, bytes);
    // The reference is a second, complete fixture read from plain UTF-8. Comparing whole tables
    // covers the header and every cell, but two equally wrong tables would match too, so the row
    // count and two names are checked against fixed values afterwards.
    Fixture reference;
    QVERIFY(reference.read(tafeltest::encoded(tafeltest::exportText(twoPupils()), "UTF-8")));
    Fixture fixture;
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.table(), reference.table());
    QCOMPARE(fixture.importModel.rowCount(), 2);
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColNachname), QStringLiteral("Müller"));
    QCOMPARE(fixture.importModel.text(1, ImportModel::ColVorname), QStringLiteral("Zoë"));
}

void TestImportModel::theColumnsOfTheTable()
{
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::exportText(twoPupils()).toUtf8()));
    ImportModel& m = fixture.importModel;
    // The export has 23 fields. The six name fields of the guardians become one column, which
    // takes away five, and the check column in front adds one: 23 - 5 + 1 = 19.
    QCOMPARE(m.columnCount(), 23 - 4);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Check"));
    QCOMPARE(m.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Eltern"));
    QCOMPARE(m.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Erzieherart"));
    QCOMPARE(m.headerData(18, Qt::Horizontal).toString(), QStringLiteral("Klassenlehrer: Vorname"));
    // Only the names, the class, the sex and the street come from twoPupils(); the other filled
    // cells are what Pupil sets by itself. The birth date is shown as dd.MM.yyyy and the guardians
    // as one joined name.
    const QStringList expected{"ok", "Müller", "", "Jürgen", "m", "5a", "", "", "07.03.2014", "Maria Weber",
                               "Mutter", "", "ja", "Musterstadt", "12345", "Große Straße 3", "", "Klein", "Eva"};
    QCOMPARE(fixture.rowTexts(0), expected);
    QCOMPARE(m.status(0), ImportModel::NoMatch);
    QCOMPARE(m.item(0, 0)->background().color(), QColor(Qt::green));
    QCOMPARE(m.item(0, 0)->textAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(m.text(1, ImportModel::ColEltern), QStringLiteral("Anna u. Peter Weiß"));
    QVERIFY(m.rejectedLines().isEmpty());
}

void TestImportModel::birthDates_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    // The file's text when it is no date the import reads: it stays as it stands, as no date.
    QTest::addColumn<QString>("unreadable");
    // In each row, either the date is read and the third value is empty, or the text is shown as
    // it stood and is reported as unreadable in the same words.
    QTest::newRow("yyyyMMdd") << "20051224" << "24.12.2005" << "";
    QTest::newRow("dd.MM.yyyy") << "24.12.2005" << "24.12.2005" << "";
    // Single digits are accepted on input but padded for display, so 4.2.2005 is shown as
    // 04.02.2005.
    QTest::newRow("d.M.yyyy") << "4.2.2005" << "04.02.2005" << "";
    QTest::newRow("with blanks around") << " 20051224 " << "24.12.2005" << "";
    QTest::newRow("no date") << "unbekannt" << "unbekannt" << "unbekannt";
    QTest::newRow("yyyy-MM-dd") << "2013-01-01" << "2013-01-01" << "2013-01-01";
    // The digits have the right pattern, but February has no 30th day. The text must not be
    // shifted to a day in March; it counts as unreadable.
    QTest::newRow("yyyyMMdd, no such day") << "20130230" << "20130230" << "20130230";
    QTest::newRow("dd.MM.yyyy, no such day") << "31.02.2013" << "31.02.2013" << "31.02.2013";
    // Blanks alone count as no date given, so the cell is emptied and nothing is reported.
    QTest::newRow("blank") << "  " << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestImportModel::birthDates()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, unreadable);
    Pupil pupil{"Lang", "Lea", "6c"};
    pupil.geburtsdatum = written;
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::exportText({pupil}).toUtf8()));
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColGeburtstag), shown);
    QCOMPARE(fixture.importModel.unreadableBirth(0), unreadable);
    QCOMPARE(fixture.importModel.unreadableDatesText(),
             unreadable.isEmpty()
                 ? QString()
                 : QStringLiteral("Geburtsdatum nicht lesbar und daher nicht übernommen (lesbar sind Daten "
                                  "wie 24.12.2013 oder 20131224): Zeile 2 Lea Lang: „") +
                       unreadable + QStringLiteral("“"));
    // A new pupil: nothing for a birth date to decide.
    QCOMPARE(fixture.importModel.status(0), ImportModel::NoMatch);
}

// Two places are tried: a control character inside a name, which is dropped from the cell, and one
// after the last line break, which would otherwise form a line of its own and so a second entry.
void TestImportModel::controlCharactersNeverReachTheCells()
{
    Pupil pupil{"Kurz\x01", "Karl", "7a"};
    QByteArray bytes = tafeltest::exportText({pupil}).toUtf8();
    bytes += "\x1a"; // the end-of-file mark of old exporters
    Fixture fixture;
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.importModel.rowCount(), 1);
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColNachname), QStringLiteral("Kurz"));
}

// A line may stop early as long as it reaches the class, the fifth field. The missing cells have
// to exist as items with empty text, which is why item() is checked besides text(): code that
// follows item() would meet a null pointer.
void TestImportModel::shortRowsGetEmptyCells()
{
    QByteArray bytes = tafeltest::exportText({}).toUtf8();
    bytes += "Kurz;;Karl;m;7a\r\n";
    Fixture fixture;
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.importModel.rowCount(), 1);
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColKlasse), QStringLiteral("7a"));
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColKlassenlehrerVorname), QString());
    QVERIFY(fixture.importModel.item(0, ImportModel::ColKlassenlehrerVorname));
}

void TestImportModel::aRowLongerThanTheHeaderIsADataError()
{
    Pupil pupil{"Lang", "Lea", "6c"};
    QByteArray bytes = tafeltest::exportText({pupil}).toUtf8();
    bytes += tafeltest::quotedLine(pupil.fields() + QStringList{"zuviel"}).toUtf8() + "\r\n";
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QVERIFY(!fixture.read(bytes));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Datenfehler"));
    QCOMPARE(fixture.importModel.rowCount(), 0);
    QCOMPARE(fixture.importModel.columnCount(), 0);
}

void TestImportModel::rowsWithoutPupilAreRejected()
{
    QByteArray bytes = tafeltest::exportText({Pupil{"Lang", "Lea", "6c"}}).toUtf8();
    bytes += "\"Summe: 1\";;;;;;;;;;;;;;;;;;;;;;\r\n"; // line 3
    bytes += "\"Abgeschnitten\";;\"Anton\"\r\n";      // line 4: ends before the class
    bytes += "\"Ohne\";;\"Klasse\";\"w\";\"  \"\r\n"; // line 5: a pupil without a class
    bytes += ";;\"Namenlos\";\"w\";\"6c\"\r\n";        // line 6
    bytes += "Summe\r\n";                                // line 7
    bytes += "\"Vier\";;\"Felder\";\"w\"\r\n";           // line 8: cut off just before the class
    Fixture fixture;
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.importModel.rowCount(), 2);
    QCOMPARE(fixture.importModel.text(1, ImportModel::ColNachname), QStringLiteral("Ohne"));
    QCOMPARE(fixture.importModel.text(1, ImportModel::ColKlasse), QStringLiteral("  "));
    QCOMPARE(fixture.importModel.status(1), ImportModel::NoMatch);
    const QList<ImportModel::RejectedLine>& rejected = fixture.importModel.rejectedLines();
    QCOMPARE(rejected.size(), 5);
    QCOMPARE(rejected.at(0).line, 3);
    QCOMPARE(rejected.at(0).reason, QStringLiteral("ohne Vorname"));
    QCOMPARE(rejected.at(1).line, 4);
    QCOMPARE(rejected.at(1).reason, QStringLiteral("endet vor der Klasse"));
    QCOMPARE(rejected.at(2).line, 6);
    QCOMPARE(rejected.at(2).reason, QStringLiteral("ohne Nachname"));
    QCOMPARE(rejected.at(3).line, 7);
    QCOMPARE(rejected.at(3).reason, QStringLiteral("ohne Vorname, endet vor der Klasse"));
    QCOMPARE(rejected.at(4).line, 8);
    QCOMPARE(rejected.at(4).reason, QStringLiteral("endet vor der Klasse"));
    // The text for the user names the word for line once and then lists the numbers, each with its
    // reason in brackets.
    QVERIFY(fixture.importModel.rejectedText().contains(
        QStringLiteral("Zeile 3 (ohne Vorname), 4 (endet vor der Klasse), 6")));
}

// The line break lies inside quotes, so it belongs to the field and the record goes on in the next
// line of the file. In the cell the break becomes one blank. The second pupil shows that reading
// picks up again at the right place.
void TestImportModel::quotedLineBreakIsOneRow()
{
    Pupil pupil{"Lang", "Lea", "6c"};
    pupil.strasse = "Hauptstr. 1\r\nHinterhaus";
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::exportText({pupil, Pupil{"Berg", "Bo", "6c"}}).toUtf8()));
    QCOMPARE(fixture.importModel.rowCount(), 2);
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColAdresse), QStringLiteral("Hauptstr. 1 Hinterhaus"));
    QCOMPARE(fixture.importModel.text(1, ImportModel::ColNachname), QStringLiteral("Berg"));
}

void TestImportModel::quotesInPlainFieldsLoseNoPupil()
{
    // The office's program writes plain fields; two addresses were typed with a quote too many.
    QStringList lines{tafeltest::exportHeader().join(';')};
    // Koch and Berg end their street with a lone quote. If a quote in the middle of a plain field
    // opened a quoted part, everything from Koch's line to Berg's would merge into one field and
    // Lang would be lost.
    const QList<QStringList> pupils{{"Koch", "Karl", "Am Hang 5\""}, {"Lang", "Lea", "Hof 1"},
                                    {"Berg", "Bo", "Hof 2\""}, {"Wolf", "Wim", "Weg 3"}};
    for (const QStringList& p : pupils) {
        Pupil pupil{p.at(0), p.at(1), "5a"};
        pupil.strasse = p.at(2);
        lines.append(pupil.fields().join(';'));
    }
    Fixture fixture;
    QVERIFY(fixture.read((lines.join("\r\n") + "\r\n").toUtf8()));
    QCOMPARE(fixture.importModel.rowCount(), 4);
    QVERIFY(fixture.importModel.rejectedLines().isEmpty());
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(fixture.importModel.text(r, ImportModel::ColNachname), pupils.at(r).at(0));
        QCOMPARE(fixture.importModel.text(r, ImportModel::ColAdresse), pupils.at(r).at(2));
        QCOMPARE(fixture.importModel.line(r), r + 2);
    }
}

void TestImportModel::everyLineIsARowOrListed_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QByteArray>("codec");
    // 24 generated files; every third seed, eight in all, is written as UTF-16LE and the others as
    // UTF-8. The seed is the row's name, so a failure shows which file caused it.
    for (quint32 seed = 1; seed <= 24; ++seed)
        QTest::newRow(qPrintable(QString::number(seed))) << seed << QByteArray(seed % 3 ? "UTF-8" : "UTF-16LE");
}

// Checks the rule that no line gets lost: what the generated file holds at a line must show up as
// a row, in the rejected list, or, for lines that carry nothing, in neither.
void TestImportModel::everyLineIsARowOrListed()
{
    QFETCH(quint32, seed);
    QFETCH(QByteArray, codec);
    const tafeltest::MessyExport file(seed, 80);
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::encoded(file.text(), codec.constData(), true)));
    const ImportModel& m = fixture.importModel;
    // Turns the model around, from file line to row, so that the generated lines can be looked up
    // one by one. Two rows claiming the same line would leave one entry here and show up in the
    // final count of rows.
    QHash<int, int> rowOfLine;
    for (int r = 0; r < m.rowCount(); ++r)
        rowOfLine.insert(m.line(r), r);
    QSet<int> rejected;
    for (const ImportModel::RejectedLine& line : m.rejectedLines())
        rejected.insert(line.line);

    int expectedRows = 0;
    for (const tafeltest::MessyExport::Line& line : file.lines()) {
        const QByteArray where = "line " + QByteArray::number(line.line);
        const bool isRow = rowOfLine.contains(line.line);
        const bool isListed = rejected.contains(line.line);
        switch (line.kind) {
        case tafeltest::MessyExport::Kind::Pupil: {
            QVERIFY2(isRow && !isListed, where.constData());
            const int r = rowOfLine.value(line.line);
            QCOMPARE(m.text(r, ImportModel::ColNachname), line.nachname);
            QCOMPARE(m.text(r, ImportModel::ColVorname), line.vorname);
            QCOMPARE(m.text(r, ImportModel::ColKlasse), line.klasse);
            QCOMPARE(m.text(r, ImportModel::ColAdresse), line.strasse);
            ++expectedRows;
            break;
        }
        case tafeltest::MessyExport::Kind::Rejected:
            QVERIFY2(isListed && !isRow, where.constData());
            break;
        case tafeltest::MessyExport::Kind::Nothing:
            QVERIFY2(!isListed && !isRow, where.constData());
            break;
        // For a malformed line the test doesn't fix the outcome, only that it is exactly one of
        // the two. The bool is then added as 0 or 1 to the rows expected.
        case tafeltest::MessyExport::Kind::Malformed:
            QVERIFY2(isListed != isRow, where.constData());
            expectedRows += isRow;
            break;
        }
        // No line of a record is the start of another.
        for (int inner = line.line + 1; inner <= line.lastLine; ++inner)
            QVERIFY(!rowOfLine.contains(inner) && !rejected.contains(inner));
    }
    // Closes the gap the loop leaves open: rows or rejected lines at numbers the generator never
    // named would pass above but make these totals too large.
    QCOMPARE(m.rowCount(), expectedRows);
    QCOMPARE(rowOfLine.size() + rejected.size(),
             file.lines().size() - file.of(tafeltest::MessyExport::Kind::Nothing).size());
}

void TestImportModel::whatTheStoreCannotKeepIsNeverShown()
{
    // U+FFFE, U+FFFF and surrogates without partner pass a UTF-16 file's decoder; the store's
    // writer would drop them (or write "?"), so the name saved would differ from the one shown.
    const QString nachname = QStringLiteral("Koch") + QChar(0xFFFE) + QChar(0xD800);
    const QString vorname = QStringLiteral("Ka") + QChar(0xFFFF) + QStringLiteral("rl") + QChar(0xDC00);
    Pupil koch{nachname, vorname, "5a"};
    koch.strasse = QStringLiteral("Am Hang ") + QChar(0xDBFF) + QStringLiteral("5");
    Pupil yui{QStringLiteral("𠮷田"), QStringLiteral("Yui"), "5a"};
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::encoded(tafeltest::exportText({koch, yui}), "UTF-16LE", true)));
    const ImportModel& m = fixture.importModel;
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.text(0, ImportModel::ColNachname), QStringLiteral("Koch"));
    QCOMPARE(m.text(0, ImportModel::ColVorname), QStringLiteral("Karl"));
    QCOMPARE(m.text(0, ImportModel::ColAdresse), QStringLiteral("Am Hang 5"));
    // A character beyond the basic plane is a pair, and stays.
    QCOMPARE(m.text(1, ImportModel::ColNachname), QStringLiteral("𠮷田"));
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c)
            QCOMPARE(XmlText::cleaned(m.text(r, c)), m.text(r, c));
}

void TestImportModel::aSecondRowOfANameIsAConflictWithTheFirst()
{
    // An office's export lists a pupil in two groups.
    Fixture fixture({"Ben Schulz"});
    QVERIFY(fixture.read(tafeltest::exportText({Pupil{"Neu", "Carla", "5a"}, Pupil{"Schulz", "Ben", "5a"},
                                                Pupil{"Neu", "Carla", "5b"}, Pupil{"Schulz", "Ben", "5b"},
                                                Pupil{"Neu", "Dora", "5a"}})
                             .toUtf8()));
    const ImportModel& m = fixture.importModel;
    QCOMPARE(m.rowCount(), 5);
    const QStringList status{m.text(0, 0), m.text(1, 0), m.text(2, 0), m.text(3, 0), m.text(4, 0)};
    QCOMPARE(status, (QStringList{"ok", "XX", "XX", "XX", "ok"}));
    QCOMPARE(m.status(2), ImportModel::ExactMatch);
    // duplicateOf() gives the file line of the first row with that name, not its row number. 0
    // means none, which can't be mistaken for a line because lines count from 1.
    QCOMPARE(m.duplicateOf(2), 2);
    QCOMPARE(m.duplicateOf(3), 3);
    QCOMPARE(m.duplicateOf(0), 0);
    QCOMPARE(m.duplicateOf(4), 0);
    // Exact match here comes from the file, not from the store, so there is no person to point to.
    // Code that uses the id of an exact match has to expect an empty one.
    QVERIFY(m.personId(2).isEmpty());
    // The second Ben Schulz is the person of the store, as the first.
    QCOMPARE(m.personId(3), m.personId(1));
    QVERIFY(!(m.flags(m.index(2, 1)) & Qt::ItemIsSelectable));
    QCOMPARE(m.duplicatesText(), QStringLiteral("Name doppelt in der Datei (XX, keine zweite Person): Zeile 4 "
                                                "(wie 2), 5 (wie 3)"));
}

void TestImportModel::anUnreadableBirthDateTellsNoNamesakeApart_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("secondClass");
    QTest::addColumn<int>("duplicateOf");
    QTest::addColumn<QString>("reason"); // why the second row waits
    // One date can be read and the other can't, so nobody can tell whether these are two pupils or
    // one. The later row is not called a duplicate but has to wait, and the reason quotes its own
    // text or, in the next row, points to the first.
    QTest::newRow("the second unreadable") << "20130101" << "2013-01-01" << "7c" << 0
                                          << "gleicher Name wie Zeile 2, Geburtsdatum „2013-01-01“ nicht lesbar";
    QTest::newRow("the first unreadable") << "2013-01-01" << "20130101" << "7c" << 0
                                         << "gleicher Name wie Zeile 2, deren Geburtsdatum nicht lesbar ist";
    // Two readable dates that differ settle the matter: they are two pupils, so there is neither a
    // duplicate nor a wait.
    QTest::newRow("both, another day") << "20130101" << "20130102" << "7c" << 0 << "";
    // The very same row again is the same pupil, whatever its text.
    QTest::newRow("the same row again") << "2013-01-01" << "2013-01-01" << "5a" << 2 << "";
}

void TestImportModel::anUnreadableBirthDateTellsNoNamesakeApart()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, secondClass);
    QFETCH(int, duplicateOf);
    QFETCH(QString, reason);
    Pupil one{"Müller", "Lukas", "5a"};
    one.geburtsdatum = first;
    Pupil two{"Müller", "Lukas", secondClass};
    two.geburtsdatum = second;
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::exportText({one, two}).toUtf8()));
    const ImportModel& m = fixture.importModel;
    QCOMPARE(m.rowCount(), 2);
    // The first row never waits in these cases, even when its own date is the unreadable one; the
    // doubt is attached to the row that comes second.
    QCOMPARE(m.waitReason(0), QString());
    QCOMPARE(m.waitReason(1), reason);
    QCOMPARE(m.isWaiting(1), !reason.isEmpty());
    QCOMPARE(m.duplicateOf(1), duplicateOf);
}

void TestImportModel::aFileTooLargeIsRefusedBeforeItIsRead_data()
{
    QTest::addColumn<int>("emptyLines");
    // QtTest checks the type of each value against its column, so the rows write qint64(0); a
    // plain 0 would be an int and be rejected.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QByteArray>("lastLine"); // after the empty lines, without a line break
    // The header doesn't count towards the bound: with it, the file has one line more than
    // MaxPupilLines and is still read.
    QTest::newRow("at the bound") << ImportModel::MaxPupilLines << qint64(0) << true << QByteArray();
    QTest::newRow("one line more") << ImportModel::MaxPupilLines + 1 << qint64(0) << false << QByteArray();
    // The last line has no line break of its own but is still a line. A check that merely counted
    // line breaks would let this file through.
    QTest::newRow("one line more, the last without its break")
        << ImportModel::MaxPupilLines << qint64(0) << false << QByteArray("Koch;;Karl;m;5a");
    QTest::newRow("too many bytes") << 0 << ImportModel::MaxFileBytes + 1 << false << QByteArray();
}

void TestImportModel::aFileTooLargeIsRefusedBeforeItIsRead()
{
    QFETCH(int, emptyLines);
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QFETCH(QByteArray, lastLine);
    Fixture fixture;
    const QString path = fixture.store.folder().filePath(QStringLiteral("export.csv"));
    {
        // The inner block closes the file before the model opens it, so that everything written is
        // on disk. The size is only changed when one is given, because resize(0) would empty the
        // file.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = (tafeltest::exportHeader().join(';') + "\r\n").toUtf8();
        bytes += QByteArray(emptyLines, '\n') + lastLine;
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        // A file of that size without its bytes written: reading it whole would show.
        if (size > 0)
            QVERIFY(file.resize(size));
    }
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QCOMPARE(fixture.importModel.readCSV(path, true), read);
    QCOMPARE(boxes.count(), read ? 0 : 1);
    if (!read) {
        QCOMPARE(boxes.last().title, QStringLiteral("Abbruch - Datei zu groß"));
        // The same text is expected whether the lines or the bytes were too many.
        QVERIFY(boxes.last().text.contains(QStringLiteral("mehr als 50.000 Zeilen")));
        QCOMPARE(fixture.importModel.columnCount(), 0);
    }
    // Holds in both cases: the file that is read contains only empty lines, and these become
    // neither rows nor rejected pupils.
    QCOMPARE(fixture.importModel.rowCount(), 0);
}

void TestImportModel::aLineOfFarMoreFieldsThanAnExportIsRefused_data()
{
    QTest::addColumn<int>("headerFields");
    QTest::addColumn<int>("emptyFields"); // of a line of empty fields after the pupils; 0 for none
    QTest::addColumn<QString>("refusal"); // where and how many; empty when the file is read
    QTest::newRow("a header of 1,023 fields") << 1023 << 0 << "in Zeile 1 1.023 Felder";
    // The limit is 100 fields in one line; 100 passes and 101 is refused, for the header as well
    // as for any other line.
    QTest::newRow("a header of 101 fields") << 101 << 0 << "in Zeile 1 101 Felder";
    QTest::newRow("a header of 100 fields") << 100 << 0 << "";
    QTest::newRow("a line of 101 empty fields") << 23 << 101 << "in Zeile 4 101 Felder";
    QTest::newRow("a line of 100 empty fields") << 23 << 100 << "";
}

void TestImportModel::aLineOfFarMoreFieldsThanAnExportIsRefused()
{
    QFETCH(int, headerFields);
    QFETCH(int, emptyFields);
    QFETCH(QString, refusal);
    QStringList header = tafeltest::exportHeader();
    // The header keeps its 23 proper names and only grows behind them, from Feld 24 on. Otherwise
    // the file would be refused for its form before its number of fields mattered.
    while (header.size() < headerFields)
        header.append(QStringLiteral("Feld %1").arg(header.size() + 1));
    QString text = header.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const Pupil& pupil : twoPupils())
        text += tafeltest::quotedLine(pupil.fields()) + QStringLiteral("\r\n");
    if (emptyFields > 0)
        text += QString(emptyFields, QLatin1Char(';')) + QStringLiteral("\r\n");
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QCOMPARE(fixture.read(text.toUtf8()), refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(fixture.importModel.rowCount(), 2);
        // The widest line sets the number of columns, even one without a pupil. Both readable
        // cases give 100 - 4 = 96, with the same shift of four as in theColumnsOfTheTable(). The
        // line of empty fields adds no row.
        QCOMPARE(fixture.importModel.columnCount(), qMax(headerFields, emptyFields) - 4);
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Abbruch - zu viele Felder"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Die Datei ") + fixture.store.folder().filePath(QStringLiteral("export.csv")) +
                 QStringLiteral(" hat ") + refusal +
                 QStringLiteral(
                     ". Ein SchILD-Export hat nur wenige Dutzend; eine Datei mit mehr als 100 Feldern in "
                     "einer Zeile lässt sich nicht importieren.\n\nBitte prüfen Sie, ob Sie die richtige "
                     "Datei gewählt haben. Der Vorgang wurde abgebrochen."));
    // Nothing of the file in the table.
    QCOMPARE(fixture.importModel.rowCount(), 0);
    QCOMPARE(fixture.importModel.columnCount(), 0);
}

// The 40 made-up pupils fill rows 0 to 39, and the one known to the store is row 40. Four rows
// above her go, so she ends at 36 and must bring her status, flags and colour along.
void TestImportModel::removingRowsKeepsTheOthersInOrder()
{
    Fixture fixture({"Anna Müller"});
    QList<Pupil> pupils;
    for (int i = 0; i < 40; ++i)
        pupils.append(Pupil{QStringLiteral("Name%1").arg(i), QStringLiteral("Vor%1").arg(i), "5a"});
    pupils.append(Pupil{"Müller", "Anna", "5b"});
    QVERIFY(fixture.read(tafeltest::exportText(pupils).toUtf8()));
    ImportModel& m = fixture.importModel;
    // Attached after the read, so it watches just the removal: it checks the signals and indexes
    // while the model changes and turns a breach into a test failure.
    QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList before = fixture.table();
    // Passed out of order on purpose. The numbers refer to the table before the call; removing
    // them one after the other in this order would hit wrong rows, since taking out 0 moves 17 to
    // 16.
    m.removeImportedRows({3, 0, 17, 39});
    // Header labels first, then the rows.
    const QStringList after = fixture.table();
    QCOMPARE(after.mid(0, m.columnCount()), before.mid(0, m.columnCount()));
    QStringList keptRows = before.mid(m.columnCount());
    // The expected list is cut from the highest number down, so that the lower ones keep their
    // meaning.
    for (int row : {39, 17, 3, 0})
        keptRows.removeAt(row);
    QCOMPARE(after.mid(m.columnCount()), keptRows);
    // Roles and flags travel with their rows.
    QCOMPARE(m.rowCount(), 37);
    QCOMPARE(m.status(36), ImportModel::ExactMatch);
    QVERIFY(!(m.flags(m.index(36, 1)) & Qt::ItemIsSelectable));
    QCOMPARE(m.line(0), 3);
    QCOMPARE(m.item(36, 0)->background().color(), QColor(Qt::red));
}

// Shows the three outcomes for a row. The same spelling is an exact match, red and tied to the
// person's id. Another case or ue for ü is only similar: yellow, and without an id. Only a row
// without a match can be selected.
void TestImportModel::statusAgainstTheStore()
{
    Fixture fixture({"Anna Müller"});
    const QString id = fixture.store.model().getAllPersonIds().value(0);
    QVERIFY(fixture.read(tafeltest::exportText({Pupil{"Müller", "Anna", "5a"}, Pupil{"müller", "anna", "5a"},
                                                Pupil{"Mueller", "Anna", "5a"}, Pupil{"Schulz", "Ben", "5a"}})
                             .toUtf8()));
    ImportModel& m = fixture.importModel;
    const QStringList texts{m.text(0, 0), m.text(1, 0), m.text(2, 0), m.text(3, 0)};
    QCOMPARE(texts, (QStringList{"XX", "!!", "!!", "ok"}));
    QCOMPARE(m.status(0), ImportModel::ExactMatch);
    QCOMPARE(m.status(1), ImportModel::FuzzyMatch);
    QCOMPARE(m.status(3), ImportModel::NoMatch);
    QCOMPARE(m.personId(0), id);
    QVERIFY(m.personId(1).isEmpty());
    for (int r = 0; r < 3; ++r)
        QVERIFY(!(m.flags(m.index(r, 1)) & Qt::ItemIsSelectable));
    QVERIFY(m.flags(m.index(3, 1)) & Qt::ItemIsSelectable);
    QCOMPARE(m.item(0, 0)->background().color(), QColor(Qt::red));
    QCOMPARE(m.item(1, 0)->background().color(), QColor(Qt::yellow));
}

// The name matches exactly but fits two persons of the store. The row keeps the status of an exact
// match, yet its id stays empty instead of naming either of the two.
void TestImportModel::namesakesLeaveTheRowUndecided()
{
    Fixture fixture({"Anna Müller", "Anna Müller"});
    QVERIFY(fixture.read(tafeltest::exportText({Pupil{"Müller", "Anna", "5a"}}).toUtf8()));
    QCOMPARE(fixture.importModel.status(0), ImportModel::ExactMatch);
    QVERIFY(fixture.importModel.personId(0).isEmpty());
}

// The export writes the title into the surname field, while the store keeps it as a value of its
// own. The match therefore has to be made with title and surname together; comparing the bare
// surname would miss it.
void TestImportModel::aTitledPersonIsFoundByItsShownName()
{
    Fixture fixture;
    MyModel& model = fixture.store.model();
    const QString id = model.createPerson(QStringLiteral("Müller"), QStringLiteral("Anna"));
    QVERIFY(model.setPersonValue(id, QStringLiteral("Namenstitel"), QStringLiteral("Dr.")));
    QVERIFY(fixture.read(tafeltest::exportText({Pupil{"Dr. Müller", "Anna", "5a"}}).toUtf8()));
    QCOMPARE(fixture.importModel.status(0), ImportModel::ExactMatch);
    QCOMPARE(fixture.importModel.personId(0), id);
}

void TestImportModel::noCodecFits()
{
    // The export's header as a DOS program writes it (code page 850: "ä" is 0x84, "ß" 0xE1),
    // which no codec tried reads.
    QByteArray header = tafeltest::exportHeader().join(';').toLatin1();
    header.replace('\xE4', '\x84').replace('\xDF', '\xE1');
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QVERIFY(!fixture.read(header + "\r\nA;;B\r\n"));
    QCOMPARE(boxes.count(), 1);
    // A different title from the one in wrongForm(): here the header can't be decoded at all,
    // there the text is readable but isn't an export.
    QCOMPARE(boxes.last().title, QStringLiteral("Codec-Fehler"));
    QCOMPARE(fixture.importModel.rowCount(), 0);
}

void TestImportModel::wrongForm_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QStringList header = tafeltest::exportHeader();
    QStringList short22 = header.mid(0, 22);
    QTest::newRow("22 fields") << (short22.join(';') + "\r\n").toUtf8();
    QStringList small = header;
    // Index 22 is the last of the 23 fields. Only one letter changes to lower case, which shows
    // that header names are compared exactly.
    small[22] = "Klassenlehrer: vorname";
    // The pupil's line has the full 23 fields, but the header decides: the file is refused for its
    // form and not with the data error of a row that is too long.
    QTest::newRow("small v") << (small.join(';') + "\r\n").toUtf8();
    QTest::newRow("short header, longer row")
        << (short22.join(';') + "\r\n" + tafeltest::quotedLine(Pupil{"A", "B", "5a"}.fields()) + "\r\n").toUtf8();
    // Readable text without the export's header: a list typed by hand, in either encoding.
    QTest::newRow("other columns") << QByteArray("Nachname;Vorname;Klasse\r\nM\xC3\xBCller;Anna;5a\r\n");
    QTest::newRow("other columns, Windows-1252") << QByteArray("Nachname;Vorname;Klasse\r\nM\xFCller;Anna;5a\r\n");
    // The length is given because the data contains null bytes; without it the array would end
    // before the first of them.
    QTest::newRow("no text") << QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10);
}

void TestImportModel::wrongForm()
{
    QFETCH(QByteArray, bytes);
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QVERIFY(!fixture.read(bytes));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Abbruch - Dateiformat falsch"));
    // The missing blank after the full stop is part of the message, so the search text has it as
    // well.
    QVERIFY(boxes.last().text.contains(QStringLiteral("erstellt wurde.Es handelt")));
    // The sample of the program folder, on a line of its own.
    const QString sample =
        QDir::toNativeSeparators(QDir::currentPath() + QStringLiteral("/beispiel-schuelerliste.csv"));
    // Splitting at line breaks and looking for an equal entry demands that the path fills a whole
    // line; a mere contains() on the text would accept it in mid-sentence.
    QVERIFY2(boxes.last().text.split(QLatin1Char('\n')).contains(sample), qPrintable(boxes.last().text));
    QCOMPARE(fixture.importModel.rowCount(), 0);
}

void TestImportModel::guardians_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("eltern");
    // A shared surname is written once, after both first names. With two surnames each person gets
    // the full name, and an empty second person leaves no joining word behind.
    QTest::newRow("same surname") << QStringList{"Müller", "Anna", "", "Müller", "Peter", "", "Eltern"}
                                  << "Anna u. Peter Müller";
    QTest::newRow("two surnames") << QStringList{"Müller", "Anna", "", "Schmidt", "Peter", "", "Eltern"}
                                  << "Anna Müller u. Peter Schmidt";
    QTest::newRow("mother") << QStringList{"Müller", "Anna", "", "", "", "", "Mutter"} << "Anna Müller";
    // The third field goes between first name and surname.
    QTest::newRow("name part") << QStringList{"Müller", "Anna", "von", "", "", "", "Mutter"} << "Anna von Müller";
}

// elternText() is static and works on the seven fields alone, so this test needs neither a store
// nor a file.
void TestImportModel::guardians()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, eltern);
    QCOMPARE(ImportModel::elternText(fields), eltern);
}

// The classes come in as 5a, 5b, 5a; each is listed once, at the place where it first appears.
void TestImportModel::klassenInRowOrder()
{
    Fixture fixture;
    QByteArray bytes = tafeltest::exportText({Pupil{"A", "A", "5a"}, Pupil{"B", "B", "5b"}, Pupil{"C", "C", "5a"}})
                           .toUtf8();
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.importModel.getKlassen(), (QStringList{"5a", "5b"}));
}

void TestImportModel::theModelStaysConsistent()
{
    Fixture fixture({"Anna Müller"});
    // Attached before the read, unlike in removingRowsKeepsTheOthersInOrder(), so the signals sent
    // while the table is filled are checked too. The removal then goes through removeRows(), the
    // general call of Qt's models, and leaves two of three rows.
    QAbstractItemModelTester tester(&fixture.importModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(fixture.read(tafeltest::exportText(twoPupils() + QList<Pupil>{Pupil{"Müller", "Anna", "5a"}}).toUtf8()));
    fixture.importModel.removeRows(0, 1);
    QCOMPARE(fixture.importModel.rowCount(), 2);
}

TAFEL_TEST_MAIN(TestImportModel)
#include "tst_importmodel.moc"
