#include "import/ImportFixture.h"
#include "support/TestSupport.h"

#include "import/SusImportFenster.h"
#include "support/DocumentBytes.h"
#include "widgets/MyMessageBox.h"

#include <QBuffer>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

using tafeltest::ImportFixture;
using tafeltest::Pupil;

namespace {

// The main data file as the store writes it.
QByteArray written(MyModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return model.write(&buffer) ? bytes : QByteArray("not written");
}

Pupil carla()
{
    Pupil p{"Neu", "Carla", "5a"};
    p.geschlecht = "W";
    p.geburtsdatum = "20131224";
    p.email = "carla@example.org";
    p.telefon = "0123 456";
    p.eltern = QStringList{"Neu", "Nina", "", "Neu", "Olaf", "", "Eltern"};
    p.elternEmail = "eltern@example.org";
    p.telefon2 = "0170 1";
    return p;
}

Pupil dora()
{
    Pupil p{"Neu", "Dora", "5a"};
    p.geschlecht = "M";
    return p;
}

} // namespace

class TestSusImportFenster : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aFourRowImport();
    void theClassFilterMatchesTheWholeClass();
    void courseTitlesAreNumberedOn_data();
    void courseTitlesAreNumberedOn();
    void aConflictRowOpensTheMergeDialog();
    void anUpdateKeepsValuesTheRowLacks();
    void aRowWithoutPersonIsKeptAndReported();
    void withoutClassCoursesNothingIsEnrolled();
    void theWindowSaysWhereThePupilsWent();
    void importingTheSameFileAgainChangesNothing();
    void aLaterFileCopiesNoPupilAlreadyThere();
    void aPupilWithoutClassGoesIntoImport();
    void aSecondRowOfANameMakesNoSecondPerson();
    void aNameIsFoundAgainAfterSaving_data();
    void aNameIsFoundAgainAfterSaving();

private:
    std::unique_ptr<SusImportFenster> window();
    // A fresh table of the file over the store, as the main window reads one for each import.
    void readAgain(const QList<Pupil>& pupils);
    // Ticks the box, chooses all and clicks the import button, as the teacher does.
    void importAll(SusImportFenster& w, bool decideConflicts);
    QString report(SusImportFenster& w) const;

    std::unique_ptr<ImportFixture> f;
};

void TestSusImportFenster::init()
{
    f = std::make_unique<ImportFixture>();
}

void TestSusImportFenster::cleanup()
{
    f.reset();
}

std::unique_ptr<SusImportFenster> TestSusImportFenster::window()
{
    return std::make_unique<SusImportFenster>(&f->model(), nullptr, nullptr, nullptr, &f->anchor, &f->importModel);
}

void TestSusImportFenster::aFourRowImport()
{
    const QString ben = f->person("Ben", "Schulz", {{"Klasse", "5b"}, {"Email", "ben@example.org"}});
    f->person("Anna", "Müller");
    f->person("Anna", "Müller");
    QVERIFY(f->read({carla(), dora(), Pupil{"Schulz", "Ben", "5b"}, Pupil{"Müller", "Anna", "5a"}}));
    auto w = window();
    QCOMPARE(w->windowTitle(), QStringLiteral("Datenimport"));
    QCOMPARE(w->findChild<QComboBox*>("klassenComboBox")->count(), 3); // (alle), 5a, 5b

    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    const int annaRow = f->rowOf("Müller");
    QCOMPARE(f->importModel.status(f->rowOf("Schulz")), ImportModel::OldId);
    QCOMPARE(f->importModel.personId(f->rowOf("Schulz")), ben);
    QCOMPARE(f->importModel.status(annaRow), ImportModel::ExactMatch); // namesakes: undecided

    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QCOMPARE(w->tableView()->selectionModel()->selectedRows().size(), 3);
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("2 SuS importieren"));
    QCOMPARE(w->findChild<QLabel*>("kursZahlLabel")->text(), QStringLiteral("(in 2 Kurse)"));

    QSignalSpy updated(w.get(), &SusImportFenster::updateData);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QCOMPARE(updated.count(), 1);

    MyModel& m = f->model();
    const QString carlaId = m.getPersonIdByName(QStringLiteral("Carla Neu"));
    const QString doraId = m.getPersonIdByName(QStringLiteral("Dora Neu"));
    QVERIFY(carlaId != QLatin1String("-1"));
    const QHash<QString, QString> expected{
        {"Nachname", "Neu"},          {"Vorname", "Carla"},
        {"Name", "Carla Neu"},        {"Geschlecht", "w"},
        {"Klasse", "5a"},             {"Email", "carla@example.org"},
        {"Telefon", "0123 456"},      {"Geburtstag", "20131224"},
        {"Eltern", "Nina u. Olaf Neu"}, {"EmailEltern", "eltern@example.org"},
        {"Adresse", "Hauptstr. 1"},   {"PLZ", "12345"},
        {"Stadt", "Musterstadt"},     {"Telefon2", "0170 1"},
        {"Klassenlehrer", "Eva Klein"}, {"Bildname", "emptyf.png"}};
    QCOMPARE(m.getPersonValues(carlaId, expected.keys()), expected);
    QCOMPARE(m.getPersonValue(doraId, QStringLiteral("Bildname")), QStringLiteral("emptym.png"));
    QCOMPARE(m.getPersonValue(doraId, QStringLiteral("Geschlecht")), QStringLiteral("m"));

    QVERIFY(m.getKurse().contains(QStringLiteral("5a Import")));
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), (QStringList{carlaId, doraId}));
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{ben});
    // The kept person keeps its fields.
    QCOMPARE(m.getPersonValue(ben, QStringLiteral("Email")), QStringLiteral("ben@example.org"));
    QVERIFY(!m.getPersonsOfKurs(QStringLiteral("5a Import"), false).contains(QStringLiteral("-1")));

    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(f->importModel.text(0, ImportModel::ColVorname), QStringLiteral("Anna"));
    QCOMPARE(f->importModel.status(0), ImportModel::ExactMatch);
}

void TestSusImportFenster::theClassFilterMatchesTheWholeClass()
{
    QVERIFY(f->read({Pupil{"A", "A", "5a"}, Pupil{"B", "B", "15a"}, Pupil{"C", "C", "5A"}}));
    auto w = window();
    auto* combo = w->findChild<QComboBox*>("klassenComboBox");
    combo->setCurrentIndex(combo->findText(QStringLiteral("5a")));
    QCOMPARE(w->proxy()->rowCount(), 2);
    combo->setCurrentIndex(combo->findText(QStringLiteral("15a")));
    QCOMPARE(w->proxy()->rowCount(), 1);
    combo->setCurrentIndex(0);
    QCOMPARE(w->proxy()->rowCount(), 3);
}

void TestSusImportFenster::courseTitlesAreNumberedOn_data()
{
    QTest::addColumn<QString>("klasse");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("title");
    QTest::newRow("free") << "5a" << QStringList{"5b Import"} << "5a Import";
    QTest::newRow("taken") << "5a" << QStringList{"5a Import"} << "5a Import2";
    QTest::newRow("taken twice") << "5a" << QStringList{"5a Import", "5a Import2"} << "5a Import3";
    QTest::newRow("no class") << "" << QStringList() << " Import";
}

void TestSusImportFenster::courseTitlesAreNumberedOn()
{
    QFETCH(QString, klasse);
    QFETCH(QStringList, existing);
    QFETCH(QString, title);
    QCOMPARE(SusImportFenster::kursTitleFor(klasse, existing), title);
}

void TestSusImportFenster::aConflictRowOpensTheMergeDialog()
{
    f->person("Anna", "Müller");
    QVERIFY(f->read({Pupil{"Mueller", "Anna", "5a"}, Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    tafeltest::Recorder<ImportFenster::MergeSeam> merge;
    QTableView* table = w->tableView();
    const int row = f->rowOf("Mueller");
    emit table->clicked(w->proxy()->mapFromSource(f->importModel.index(row, 1)));
    QCOMPARE(merge.count(), 1);
    QCOMPARE(merge.last().row, row);
    QVERIFY(merge.last().kurs.isEmpty());
    emit table->clicked(w->proxy()->mapFromSource(f->importModel.index(f->rowOf("Neu"), 1)));
    QCOMPARE(merge.count(), 1);
}

void TestSusImportFenster::anUpdateKeepsValuesTheRowLacks()
{
    const QString id = f->person("Anna", "Müller", {{"Klassenlehrer", "Eva Klein"}, {"Bildname", "anna.png"}});
    Pupil anna{"Müller", "Anna", "5a"};
    anna.lehrerNachname.clear();
    anna.lehrerVorname.clear();
    QVERIFY(f->read({anna}));
    auto w = window();
    // As the merge dialog leaves the row: an update of that person.
    f->importModel.markResolved(0, ImportModel::UpdateId);
    f->importModel.setPersonId(0, id);
    w->selectAllTable();
    w->importData();
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klassenlehrer")), QStringLiteral("Eva Klein"));
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Bildname")), QStringLiteral("anna.png"));
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klasse")), QStringLiteral("5a"));
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

void TestSusImportFenster::aRowWithoutPersonIsKeptAndReported()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    f->importModel.markResolved(0, ImportModel::OldId);
    f->importModel.setPersonId(0, QStringLiteral("-1"));
    w->selectAllTable();
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    w->importData();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Import unvollständig"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Carla Neu")));
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(w->failedRows().size(), 1);
    QVERIFY(f->model().getPersonsOfKurs(QStringLiteral("5a Import"), false).isEmpty());
}

void TestSusImportFenster::withoutClassCoursesNothingIsEnrolled()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", "5a"}}));
    auto w = window();
    QTest::mouseClick(w->findChild<QCheckBox*>("kurseCheckBox"), Qt::LeftButton);
    QVERIFY(!w->isKurseAnlegen());
    w->selectAllTable();
    w->importData();
    QVERIFY(f->model().getKurse().isEmpty());
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

void TestSusImportFenster::readAgain(const QList<Pupil>& pupils)
{
    f->importModel.clear();
    QVERIFY(f->read(pupils));
}

void TestSusImportFenster::importAll(SusImportFenster& w, bool decideConflicts)
{
    w.findChild<QCheckBox*>("konflikteCheckBox")->setChecked(decideConflicts);
    QTest::mouseClick(w.findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton*>("importButton"), Qt::LeftButton);
}

QString TestSusImportFenster::report(SusImportFenster& w) const
{
    auto* label = w.findChild<QLabel*>("ergebnisLabel");
    return label && label->isVisibleTo(&w) ? label->text() : QStringLiteral("(kein Bericht)");
}

void TestSusImportFenster::theWindowSaysWhereThePupilsWent()
{
    QVERIFY(f->read({carla(), dora(), Pupil{"Schulz", "Ben", "5b"}}));
    auto w = window();
    QCOMPARE(report(*w), QStringLiteral("(kein Bericht)"));
    importAll(*w, false);
    QCOMPARE(f->importModel.rowCount(), 0);
    QCOMPARE(report(*w), QStringLiteral("3 SuS importiert: 3 neu angelegt. Eingetragen in „5a Import“ (neu): 2, "
                                        "„5b Import“ (neu): 1."));
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("0 SuS importieren"));
}

void TestSusImportFenster::importingTheSameFileAgainChangesNothing()
{
    const QList<Pupil> pupils{carla(), dora(), Pupil{"Schulz", "Ben", "5b"}};
    QVERIFY(f->read(pupils));
    importAll(*window(), false);
    MyModel& m = f->model();
    const QStringList kurse = m.getKurse();
    const QStringList members5a = m.getPersonsOfKurs(QStringLiteral("5a Import"), false);
    QCOMPARE(members5a.size(), 2);

    readAgain(pupils);
    auto w = window();
    w->findChild<QCheckBox*>("konflikteCheckBox")->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>("chooseAllButton"), Qt::LeftButton);
    QCOMPARE(w->tableView()->selectionModel()->selectedRows().size(), 3);
    QCOMPARE(w->findChild<QPushButton*>("importButton")->text(), QStringLiteral("0 SuS importieren"));
    const QByteArray before = written(m);
    QTest::mouseClick(w->findChild<QPushButton*>("importButton"), Qt::LeftButton);
    QCOMPARE(written(m), before);
    QCOMPARE(m.getKurse(), kurse);
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), members5a);
    QCOMPARE(m.getAllPersonIds().size(), 3);
    QCOMPARE(report(*w), QStringLiteral("Nichts geändert: alle 3 SuS sind schon in der Datenbank und in ihrem Kurs."));
    QCOMPARE(f->importModel.rowCount(), 0);
}

void TestSusImportFenster::aLaterFileCopiesNoPupilAlreadyThere()
{
    QVERIFY(f->read({carla(), dora()}));
    importAll(*window(), false);
    MyModel& m = f->model();
    const QStringList first = m.getPersonsOfKurs(QStringLiteral("5a Import"), false);

    readAgain({carla(), dora(), Pupil{"Neu", "Eva", "5a"}, Pupil{"Neu", "Finn", "5a"}});
    auto w = window();
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 4);
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false), first);
    const QStringList later = m.getPersonsOfKurs(QStringLiteral("5a Import2"), false);
    QCOMPARE(later, (QStringList{m.getPersonIdByName(QStringLiteral("Eva Neu")),
                                 m.getPersonIdByName(QStringLiteral("Finn Neu"))}));
    QCOMPARE(report(*w), QStringLiteral("4 SuS importiert: 2 neu angelegt, 2 schon vorhanden und unverändert. "
                                        "Eingetragen in „5a Import2“ (neu): 2. Schon in ihrem Kurs: 2."));
}

void TestSusImportFenster::aPupilWithoutClassGoesIntoImport()
{
    QVERIFY(f->read({Pupil{"Neu", "Carla", ""}}));
    QCOMPARE(f->importModel.rowCount(), 1);
    importAll(*window(), false);
    const QString id = f->model().getPersonIdByName(QStringLiteral("Carla Neu"));
    QVERIFY(id != QLatin1String("-1"));
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral(" Import"), false), QStringList{id});
    QCOMPARE(f->model().getPersonValue(id, QStringLiteral("Klasse")), QString());
}

void TestSusImportFenster::aSecondRowOfANameMakesNoSecondPerson()
{
    // The office lists Carla in two groups.
    Pupil again = carla();
    again.klasse = "5b";
    QVERIFY(f->read({carla(), Pupil{"Schulz", "Ben", "5a"}, again}));
    auto w = window();
    QVERIFY(w->findChild<QLabel*>("rejectedLabel")->text().contains(QStringLiteral("Zeile 4 (wie 2)")));
    // Undecided, the second row is a conflict that "Alle auswählen" leaves out.
    importAll(*w, false);
    MyModel& m = f->model();
    QCOMPARE(m.getAllPersonIds().size(), 2);
    QCOMPARE(f->importModel.rowCount(), 1);
    QCOMPARE(f->importModel.text(0, ImportModel::ColStatus), QStringLiteral("XX"));
    // Decided automatically, it is the person its first row became.
    importAll(*w, true);
    QCOMPARE(m.getAllPersonIds().size(), 2);
    const QString id = m.getPersonIdByName(QStringLiteral("Carla Neu"));
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{id});
    QCOMPARE(m.getPersonsOfKurs(QStringLiteral("5a Import"), false).count(id), 1);
    QCOMPARE(f->importModel.rowCount(), 0);

    // Both rows in one run: one person, in both groups.
    f = std::make_unique<ImportFixture>();
    QVERIFY(f->read({carla(), again}));
    importAll(*window(), true);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
    const QString only = f->model().getAllPersonIds().value(0);
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral("5a Import"), false), QStringList{only});
    QCOMPARE(f->model().getPersonsOfKurs(QStringLiteral("5b Import"), false), QStringList{only});
}

void TestSusImportFenster::aNameIsFoundAgainAfterSaving_data()
{
    QTest::addColumn<QString>("vorname");
    QTest::addColumn<QString>("nachname");
    QTest::newRow("U+FFFE") << QStringLiteral("Karl") << QStringLiteral("Ko") + QChar(0xFFFE) + QStringLiteral("ch");
    QTest::newRow("U+FFFF") << QStringLiteral("Ka") + QChar(0xFFFF) + QStringLiteral("rl") << QStringLiteral("Koch");
    QTest::newRow("high surrogate alone") << QStringLiteral("Karl") << QStringLiteral("Koch") + QChar(0xD83D);
    QTest::newRow("low surrogate alone") << QChar(0xDE00) + QStringLiteral("Karl") << QStringLiteral("Koch");
    QTest::newRow("a pair") << QStringLiteral("Yui") << QStringLiteral("𠮷田");
}

void TestSusImportFenster::aNameIsFoundAgainAfterSaving()
{
    QFETCH(QString, vorname);
    QFETCH(QString, nachname);
    const QList<Pupil> pupils{Pupil{nachname, vorname, "5a"}};
    QVERIFY(f->read(pupils, "UTF-16LE"));
    const QString shown = f->importModel.text(0, ImportModel::ColVorname) + QLatin1Char(' ') +
                          f->importModel.text(0, ImportModel::ColNachname);
    importAll(*window(), false);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);

    // Saved and read again, as at the next start.
    QVERIFY(tafeltest::readBytes(f->model(), written(f->model())));
    const QString id = f->model().getAllPersonIds().value(0);
    QCOMPARE(f->model().getName(id), shown);

    f->importModel.clear();
    QVERIFY(f->read(pupils, "UTF-16LE"));
    QCOMPARE(f->importModel.status(0), ImportModel::ExactMatch);
    QCOMPARE(f->importModel.personId(0), id);
    importAll(*window(), false);
    QCOMPARE(f->model().getAllPersonIds().size(), 1);
}

TAFEL_TEST_MAIN(TestSusImportFenster)
#include "tst_susimportfenster.moc"
