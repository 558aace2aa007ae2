#include "support/MainStore.h"
#include "support/PupilExport.h"
#include "support/TestSupport.h"

#include "import/ImportModel.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QAbstractItemModelTester>
#include <QWidget>

using tafeltest::Pupil;

namespace {

const QByteArray emptyData = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>\n";

// A store, a window to measure and an export file in the program folder.
class Fixture
{
public:
    explicit Fixture(const QStringList& persons = {}) : store(emptyData)
    {
        window.resize(1280, 800);
        for (const QString& person : persons) {
            const QStringList parts = person.split(QLatin1Char(' '));
            store.model().createPerson(parts.at(1), parts.at(0));
        }
    }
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
    QStringList table() const
    {
        QStringList rows;
        for (int c = 0; c < importModel.columnCount(); ++c)
            rows.append(importModel.headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < importModel.rowCount(); ++r)
            rows.append(rowTexts(r).join(QLatin1Char('|')));
        return rows;
    }

    tafeltest::MainStore store;
    QWidget window;
    QObject anchor{&window};
    ImportModel importModel{&store.model(), nullptr, nullptr, nullptr, &anchor};
};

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
    QCOMPARE(m.columnCount(), 23 - 4);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Check"));
    QCOMPARE(m.headerData(9, Qt::Horizontal).toString(), QStringLiteral("Eltern"));
    QCOMPARE(m.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Erzieherart"));
    QCOMPARE(m.headerData(18, Qt::Horizontal).toString(), QStringLiteral("Klassenlehrer: Vorname"));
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
    QTest::newRow("yyyyMMdd") << "20051224" << "24.12.2005";
    QTest::newRow("dd.MM.yyyy") << "24.12.2005" << "24.12.2005";
    QTest::newRow("d.M.yyyy") << "4.2.2005" << "04.02.2005";
    QTest::newRow("no date") << "unbekannt" << "";
    QTest::newRow("empty") << "" << "";
}

void TestImportModel::birthDates()
{
    QFETCH(QString, written);
    QFETCH(QString, shown);
    Pupil pupil{"Lang", "Lea", "6c"};
    pupil.geburtsdatum = written;
    Fixture fixture;
    QVERIFY(fixture.read(tafeltest::exportText({pupil}).toUtf8()));
    QCOMPARE(fixture.importModel.text(0, ImportModel::ColGeburtstag), shown);
}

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
    bytes += "\"Abgeschnitten\";;\"Anton\"\r\n";      // line 4
    bytes += "\"Ohne\";;\"Klasse\";\"w\";\"  \"\r\n"; // line 5
    Fixture fixture;
    QVERIFY(fixture.read(bytes));
    QCOMPARE(fixture.importModel.rowCount(), 1);
    const QList<ImportModel::RejectedLine>& rejected = fixture.importModel.rejectedLines();
    QCOMPARE(rejected.size(), 3);
    QCOMPARE(rejected.at(0).line, 3);
    QCOMPARE(rejected.at(0).reason, QStringLiteral("ohne Vorname, Klasse"));
    QCOMPARE(rejected.at(1).line, 4);
    QCOMPARE(rejected.at(1).reason, QStringLiteral("ohne Klasse"));
    QCOMPARE(rejected.at(2).line, 5);
    QVERIFY(fixture.importModel.rejectedText().contains(QStringLiteral("Zeile 3 (ohne Vorname, Klasse), 4")));
}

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

void TestImportModel::namesakesLeaveTheRowUndecided()
{
    Fixture fixture({"Anna Müller", "Anna Müller"});
    QVERIFY(fixture.read(tafeltest::exportText({Pupil{"Müller", "Anna", "5a"}}).toUtf8()));
    QCOMPARE(fixture.importModel.status(0), ImportModel::ExactMatch);
    QVERIFY(fixture.importModel.personId(0).isEmpty());
}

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
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QVERIFY(!fixture.read("Nachname;Vorname\r\nA;B\r\n"));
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
    small[22] = "Klassenlehrer: vorname";
    QTest::newRow("small v") << (small.join(';') + "\r\n").toUtf8();
    QTest::newRow("short header, longer row")
        << (short22.join(';') + "\r\n" + tafeltest::quotedLine(Pupil{"A", "B", "5a"}.fields()) + "\r\n").toUtf8();
}

void TestImportModel::wrongForm()
{
    QFETCH(QByteArray, bytes);
    Fixture fixture;
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QVERIFY(!fixture.read(bytes));
    QCOMPARE(boxes.last().title, QStringLiteral("Abbruch - Dateiformat falsch"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("erstellt wurde.Es handelt")));
}

void TestImportModel::guardians_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("eltern");
    QTest::newRow("same surname") << QStringList{"Müller", "Anna", "", "Müller", "Peter", "", "Eltern"}
                                  << "Anna u. Peter Müller";
    QTest::newRow("two surnames") << QStringList{"Müller", "Anna", "", "Schmidt", "Peter", "", "Eltern"}
                                  << "Anna Müller u. Peter Schmidt";
    QTest::newRow("mother") << QStringList{"Müller", "Anna", "", "", "", "", "Mutter"} << "Anna Müller";
    QTest::newRow("name part") << QStringList{"Müller", "Anna", "von", "", "", "", "Mutter"} << "Anna von Müller";
}

void TestImportModel::guardians()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, eltern);
    QCOMPARE(ImportModel::elternText(fields), eltern);
}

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
    QAbstractItemModelTester tester(&fixture.importModel, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(fixture.read(tafeltest::exportText(twoPupils() + QList<Pupil>{Pupil{"Müller", "Anna", "5a"}}).toUtf8()));
    fixture.importModel.removeRows(0, 1);
    QCOMPARE(fixture.importModel.rowCount(), 2);
}

TAFEL_TEST_MAIN(TestImportModel)
#include "tst_importmodel.moc"
