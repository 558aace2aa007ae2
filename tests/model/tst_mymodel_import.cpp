/*
 * Runs MyModel's imports and its backup-set methods on files in a ProgramFolder that is new for
 * each row. A test lays out files with telling contents such as alt and neu, scripts the replies,
 * calls the model and then looks at which bytes ended up where. Message boxes are answered by a
 * MessageBoxRecorder, the save dialog by the names queued in m_chosenNames. The expected backup
 * folder is named after 20260316, the day the test clock is fixed to, so a test that moves the
 * clock has to put it back.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/Clock.h"
#include "model/MyModel.h"

#include <QDir>
#include <QFile>
#include "model/UserGateway.h"

// Importing files into the folders the data refer to, with the question about a file already
// there, the day's backup of a replaced file, and the listing of backup sets.
class TestMyModelImport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alreadyInPlace_data();
    void alreadyInPlace();
    void copiesIntoMissingFolder();
    void yesKeepsOldFileUnderNumberedName();
    void backupNameWithoutDot();
    void variantsUseTheirFolders_data();
    void variantsUseTheirFolders();
    void batchWithYesToAllAsksOnce();
    void noToAllAsksForNamesOnly();
    void noOntoAnotherTakenName();
    void stoppedImportsChangeNothing_data();
    void stoppedImportsChangeNothing();
    void nameOutsideTheFolderIsRefused();
    void failedBackupKeepsOldFile();
    void failedCopyIsReported();
    void backupTimes();
    void backupTimes_onlyWholeSets_data();
    void backupTimes_onlyWholeSets();
    void backupTimes_noFolder();
    void backupTimes_fromTheMark_data();
    void backupTimes_fromTheMark();
    void newBackupStampFollowsTheSets_data();
    void newBackupStampFollowsTheSets();

private:
    // A source file outside the data folder.
    QString source(const QString& name, const QByteArray& content);
    // The name is appended directly, so getBilderPath() has to end in a slash. Without a name this
    // is the folder itself.
    QString bilder(const QString& name = QString()) const { return m_model->getBilderPath() + name; }
    // Where a replaced picture is kept. The date in the path is the fixed day of the test clock,
    // not the real one.
    QString backupBilder(const QString& name = QString()) const
    {
        return m_folder->filePath(QStringLiteral("backups/20260316/bilder/")) + name;
    }
    void place(const QString& path, const QByteArray& content);

    // Both objects are owned here: init() creates the folder before the model, and cleanup()
    // deletes them in the reverse order.
    MyModel* m_model = nullptr;
    tafeltest::ProgramFolder* m_folder = nullptr;
    // The three lists record what each call of the save dialog was given, one entry per call, so
    // their length also shows how often it was asked.
    QStringList m_askedCaptions;
    QStringList m_askedFolders;
    QStringList m_askedFilters;
    // Answers for the save dialog, used up from the front; when none is left the dialog counts as
    // cancelled.
    QStringList m_chosenNames;
};

namespace {
// Compared as a list, so the order of the buttons matters as well as their presence.
const QList<int> QuestionButtons{UserGateway::No, UserGateway::Yes, UserGateway::NoToAll,
                                 UserGateway::YesToAll, UserGateway::Abort};
const QString BilderCaption =
    QStringLiteral("Bitte vergeben Sie einen in diesem Verzeichnis nicht vorkommenden Dateinamen.\n\n"
                   "Bilddateien müssen in diesem Verzeichnis gespeichert sein.");
} // namespace

void TestMyModelImport::init()
{
    m_folder = new tafeltest::ProgramFolder;
    m_model = new MyModel(nullptr, nullptr);
    QVERIFY(tafeltest::readFixture(*m_model, QStringLiteral("hauptdaten_plain.xmld")));
    m_askedCaptions.clear();
    m_askedFolders.clear();
    m_askedFilters.clear();
    m_chosenNames.clear();
    // Replaces the save dialog for the test. The request is recorded before the answer is chosen,
    // so a cancelled dialog leaves its traces too.
    UserGateway::SaveFileNameSeam::set([this](const UserGateway::SaveFileNameRequest& request) {
        m_askedCaptions.append(request.caption);
        m_askedFolders.append(request.folder);
        m_askedFilters.append(request.filter);
        return m_chosenNames.isEmpty() ? QString() : m_chosenNames.takeFirst();
    });
}

void TestMyModelImport::cleanup()
{
    // The function set in init() works on the lists of this object and belongs to the running test
    // only. Between tests the seam is set to unexpectedDialog.
    UserGateway::SaveFileNameSeam::set(tafeltest::unexpectedDialog<UserGateway::SaveFileNameSeam>);
    delete m_model;
    m_model = nullptr;
    delete m_folder;
    m_folder = nullptr;
}

// Puts the file into quelle/, away from the target folders, so that a source may carry the same
// name as a file already at the target.
QString TestMyModelImport::source(const QString& name, const QByteArray& content)
{
    const QString path = m_folder->filePath(QStringLiteral("quelle/") + name);
    place(path, content);
    return path;
}

// Makes missing parent folders and replaces an existing file, since WriteOnly truncates. A failed
// check in here marks the test as failed but returns only from this helper; the calling test goes
// on.
void TestMyModelImport::place(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// Four spellings of one folder. All have to be recognised as the target folder itself, so
// comparing the path texts would not be enough.
void TestMyModelImport::alreadyInPlace_data()
{
    QTest::addColumn<QString>("folderSpelling");
    QTest::newRow("as given") << QStringLiteral("daten/bilder/");
    QTest::newRow("without trailing slash") << QStringLiteral("daten/bilder");
    QTest::newRow("doubled final slash") << QStringLiteral("daten/bilder//");
    QTest::newRow("through a parent step") << QStringLiteral("daten/texte/../bilder/");
}

void TestMyModelImport::alreadyInPlace()
{
    QFETCH(QString, folderSpelling);
    place(bilder(QStringLiteral("foto.png")), "alt");
    tafeltest::MessageBoxRecorder boxes;
    // Cleared first so that the check further down proves that the import sets the flag even when
    // no file is copied.
    m_model->setModified(false);
    // Adds a slash only where the spelling has none, which keeps the doubled slash of the third
    // row as it is.
    const QString path = m_folder->filePath(folderSpelling) +
                         (folderSpelling.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) +
                         QStringLiteral("foto.png");
    QCOMPARE(m_model->importFileToFolder(path, nullptr, bilder(), QStringLiteral("Bilddateien"), QString(),
                                         backupBilder()),
             QStringLiteral("foto.png"));
    QCOMPARE(m_model->importBild(path), QStringLiteral("foto.png"));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(m_model->isModified());
    // No backup folder may appear, because nothing was replaced.
    QVERIFY(!QFile::exists(backupBilder()));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
}

void TestMyModelImport::copiesIntoMissingFolder()
{
    const QString path = source(QStringLiteral("Müller.jpg"), "neu");
    QCOMPARE(m_model->importBild(path), QStringLiteral("Müller.jpg"));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("Müller.jpg"))), QByteArray("neu"));
    // The source has to stay where it was: importing copies and does not move.
    QCOMPARE(tafeltest::fileBytes(path), QByteArray("neu"));
}

void TestMyModelImport::yesKeepsOldFileUnderNumberedName()
{
    // Three different contents make it possible to tell afterwards which file was written where.
    // Both foto.png and foto2.png are taken in the backup folder, so the next free name is
    // foto3.png.
    place(bilder(QStringLiteral("foto.png")), "im Ordner");
    place(backupBilder(QStringLiteral("foto.png")), "erste Sicherung");
    place(backupBilder(QStringLiteral("foto2.png")), "zweite Sicherung");
    const QString path = source(QStringLiteral("foto.png"), "neu");

    tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
    // Passed in and out: the model reads an earlier answer from it and stores the new one there.
    int answer = 0;
    QCOMPARE(m_model->importBild(path, &answer), QStringLiteral("foto.png"));

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QString());
    QCOMPARE(boxes.last().text, QStringLiteral("foto.png ist im Zielordner (") + bilder() +
                                    QStringLiteral(") schon vorhanden."));
    QCOMPARE(boxes.last().informativeText, QStringLiteral("Soll die Datei dort ersetzt werden?"));
    QCOMPARE(boxes.last().buttons, QuestionButtons);
    QCOMPARE(answer, int(UserGateway::Yes));

    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("neu"));
    QCOMPARE(tafeltest::fileBytes(backupBilder(QStringLiteral("foto3.png"))), QByteArray("im Ordner"));
    QCOMPARE(tafeltest::fileBytes(backupBilder(QStringLiteral("foto.png"))), QByteArray("erste Sicherung"));
    QCOMPARE(tafeltest::fileBytes(backupBilder(QStringLiteral("foto2.png"))), QByteArray("zweite Sicherung"));
}

void TestMyModelImport::backupNameWithoutDot()
{
    place(m_folder->filePath(QStringLiteral("LIESMICH")), "alt");
    place(m_folder->filePath(QStringLiteral("backups/20260316/LIESMICH")), "älter");
    const QString path = source(QStringLiteral("LIESMICH"), "neu");
    tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
    QCOMPARE(m_model->importDatei(path), QStringLiteral("LIESMICH"));
    QCOMPARE(m_folder->readFile(QStringLiteral("LIESMICH")), QByteArray("neu"));
    // The number goes before the suffix where there is one, as in foto3.png, and to the end of the
    // name here. Counting starts at 2, since the plain name stands for the first copy.
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/20260316/LIESMICH2")), QByteArray("alt"));
}

// One row for each import method. Plain files go straight into the program folder, hence the empty
// target, and their backups straight into the folder of the day.
void TestMyModelImport::variantsUseTheirFolders_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("backup");
    QTest::newRow("photo") << 0 << QStringLiteral("daten/bilder/")
                           << QStringLiteral("backups/20260316/bilder/");
    QTest::newRow("icon") << 1 << QStringLiteral("icons/") << QStringLiteral("backups/20260316/icons/");
    QTest::newRow("file") << 2 << QString() << QStringLiteral("backups/20260316/");
}

void TestMyModelImport::variantsUseTheirFolders()
{
    QFETCH(int, variant);
    QFETCH(QString, target);
    QFETCH(QString, backup);
    place(m_folder->filePath(target + QStringLiteral("a.gif")), "alt");
    const QString path = source(QStringLiteral("a.gif"), "neu");
    tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
    const QString result = variant == 0   ? m_model->importBild(path)
                           : variant == 1 ? m_model->importIcon(path)
                                          : m_model->importDatei(path);
    QCOMPARE(result, QStringLiteral("a.gif"));
    QCOMPARE(m_folder->readFile(target + QStringLiteral("a.gif")), QByteArray("neu"));
    QCOMPARE(m_folder->readFile(backup + QStringLiteral("a.gif")), QByteArray("alt"));
}

void TestMyModelImport::batchWithYesToAllAsksOnce()
{
    QStringList sources;
    for (const QString& name : {QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")}) {
        place(bilder(name), "alt");
        sources.append(source(name, "neu"));
    }
    // One reply for three files that all exist already, so a second question would show in the
    // count.
    tafeltest::MessageBoxRecorder boxes({UserGateway::YesToAll});
    // The same variable goes through all three calls. The first stores YesToAll in it, and the
    // later ones find it there and replace without asking.
    int answer = 0;
    for (const QString& path : qAsConst(sources))
        QCOMPARE(m_model->importBild(path, &answer), QFileInfo(path).fileName());
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(answer, int(UserGateway::YesToAll));
    for (const QString& name : {QStringLiteral("1.png"), QStringLiteral("2.png"), QStringLiteral("3.png")}) {
        QCOMPARE(tafeltest::fileBytes(bilder(name)), QByteArray("neu"));
        // Yes to all skips the question but not the backup: each old file is kept.
        QCOMPARE(tafeltest::fileBytes(backupBilder(name)), QByteArray("alt"));
    }
}

void TestMyModelImport::noToAllAsksForNamesOnly()
{
    place(bilder(QStringLiteral("foto.png")), "alt");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    tafeltest::MessageBoxRecorder boxes;
    // Starts as if an earlier file of the batch had been answered with no to all. The question is
    // left out, but a new name is still needed for this file.
    int answer = UserGateway::NoToAll;
    m_chosenNames = QStringList{bilder(QStringLiteral("foto_neu.png"))};
    QCOMPARE(m_model->importBild(path, &answer), QStringLiteral("foto_neu.png"));

    QCOMPARE(boxes.count(), 0);
    QCOMPARE(answer, int(UserGateway::NoToAll));
    QCOMPARE(m_askedCaptions, QStringList{BilderCaption});
    QCOMPARE(m_askedFolders, QStringList{bilder()});
    // The save dialog was asked once, with the picture folder as its start and only picture types
    // offered.
    QCOMPARE(m_askedFilters, QStringList{QStringLiteral("Bilder (*.png *.gif *.jpg)")});
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto_neu.png"))), QByteArray("neu"));
    QVERIFY(!QFile::exists(backupBilder()));
}

void TestMyModelImport::noOntoAnotherTakenName()
{
    place(bilder(QStringLiteral("foto.png")), "alt");
    place(bilder(QStringLiteral("anders.png")), "auch alt");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    tafeltest::MessageBoxRecorder boxes({UserGateway::No});
    int answer = 0;
    // The name picked instead is also in use. That file is replaced and is the one that goes to
    // the backup folder, while foto.png keeps its content and gets no copy.
    m_chosenNames = QStringList{bilder(QStringLiteral("anders.png"))};
    QCOMPARE(m_model->importBild(path, &answer), QStringLiteral("anders.png"));
    QCOMPARE(answer, int(UserGateway::No));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("anders.png"))), QByteArray("neu"));
    QCOMPARE(tafeltest::fileBytes(backupBilder(QStringLiteral("anders.png"))), QByteArray("auch alt"));
}

// Three ways to end without an import. In the last row the question is answered with no, and the
// empty m_chosenNames then makes the save dialog return nothing.
void TestMyModelImport::stoppedImportsChangeNothing_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("stored");
    QTest::newRow("abort") << int(UserGateway::Abort) << int(UserGateway::Abort);
    QTest::newRow("box closed without an answer") << 0 << 0;
    QTest::newRow("save dialog cancelled") << int(UserGateway::No) << int(UserGateway::No);
}

void TestMyModelImport::stoppedImportsChangeNothing()
{
    QFETCH(int, reply);
    QFETCH(int, stored);
    place(bilder(QStringLiteral("foto.png")), "alt");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    tafeltest::MessageBoxRecorder boxes({reply});
    int answer = UserGateway::Yes; // an earlier single answer is asked again
    QCOMPARE(m_model->importBild(path, &answer), QString());
    QCOMPARE(boxes.count(), 1);
    // The reply is stored although the import stopped. A caller working through several files can
    // thus tell an abort, which should end the batch, from a single file left out.
    QCOMPARE(answer, stored);
    QCOMPARE(QDir(bilder()).entryList(QDir::Files), QStringList{QStringLiteral("foto.png")});
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
    QVERIFY(!QFile::exists(backupBilder()));
}

void TestMyModelImport::nameOutsideTheFolderIsRefused()
{
    place(bilder(QStringLiteral("foto.png")), "alt");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    tafeltest::MessageBoxRecorder boxes({UserGateway::No});
    // One level above the picture folder, so the name itself is fine and only its place is wrong.
    m_chosenNames = QStringList{m_folder->filePath(QStringLiteral("daten/foto.png"))};
    QCOMPARE(m_model->importBild(path), QString());
    // The first box is the question about the existing file, the second the error message.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("Die Datei konnte nicht importiert werden, da Sie einen Zielpfad außerhalb des "
                            "vorgesehenen Ordners angegeben haben.\n\nBitte legen Sie Bilddateien nur in ") +
                 bilder() + QStringLiteral(" ab."));
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("daten/foto.png"))));
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
}

void TestMyModelImport::failedBackupKeepsOldFile()
{
    place(bilder(QStringLiteral("foto.png")), "alt");
    // The day's backup folder cannot be made: a file stands in its place.
    place(m_folder->filePath(QStringLiteral("backups/20260316")), "kein Ordner");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
    QCOMPARE(m_model->importBild(path), QString());
    // Again the question and then the error. Only the beginning of the message is compared, which
    // has to name the file in the target folder and not the source.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die vorhandene Datei ") +
                                          bilder(QStringLiteral("foto.png"))),
             qPrintable(boxes.last().text));
    // The backup has to succeed before the old file is touched; otherwise its only copy would be
    // lost here.
    QCOMPARE(tafeltest::fileBytes(bilder(QStringLiteral("foto.png"))), QByteArray("alt"));
}

void TestMyModelImport::failedCopyIsReported()
{
    tafeltest::MessageBoxRecorder boxes;
    // The target folder cannot be made: a file stands in its place.
    place(m_folder->filePath(QStringLiteral("ziel")), "kein Ordner");
    const QString path = source(QStringLiteral("foto.png"), "neu");
    // The target folder is given without a trailing slash and with no place for an answer.
    QCOMPARE(m_model->importFileToFolder(path, nullptr, m_folder->filePath(QStringLiteral("ziel")),
                                         QStringLiteral("Bilddateien"), QString(), backupBilder()),
             QString());
    // Just one box: nothing of that name exists at the target, so there is no question before the
    // error.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Die Datei ") + path +
                                          QStringLiteral(" konnte nicht nach ")),
             qPrintable(boxes.last().text));

    boxes.clear();
    // The second case: the target is in order but the source does not exist. It is reported with
    // one box as well, and no file of that name may be left at the target.
    QCOMPARE(m_model->importBild(m_folder->filePath(QStringLiteral("quelle/fehlt.png"))), QString());
    QCOMPARE(boxes.count(), 1);
    QVERIFY(!QFile::exists(bilder(QStringLiteral("fehlt.png"))));
}

void TestMyModelImport::backupTimes()
{
    // The stamp ends in a hyphen and is put directly before the file name, which gives names such
    // as 20260315-174501-hauptdaten.xmld.
    const auto set = [this](const QString& stamp, const QStringList& files) {
        for (const QString& file : files)
            m_folder->writeFile(QStringLiteral("backups/") + stamp + file, "x");
    };
    // The three files that make a set: index 0 is the main data, 1 the rooms, 2 the timetable. The
    // incomplete sets below are built by picking from this list.
    const QStringList all{QStringLiteral("hauptdaten.xmld"), QStringLiteral("raumliste.xmlr"),
                          QStringLiteral("stundenplan.xmlt")};
    set(QStringLiteral("20260315-174501-"), all);
    set(QStringLiteral("20260101-080000-"), all);
    set(QStringLiteral("20260210-120000-"), {all.at(0), all.at(2)}); // room file missing
    set(QStringLiteral("20260211-120000-"), {all.at(1), all.at(2)}); // main data missing
    set(QStringLiteral("20260212-120000-"),
        {QStringLiteral("alt.xmld"), QStringLiteral("alt_hauptdaten.xmld"), all.at(1), all.at(2)});
    set(QStringLiteral("20261399-250000-"), all); // no valid date or time
    // Neither name starts with a stamp, so neither may lead to an entry or spoil the list.
    m_folder->writeFile(QStringLiteral("backups/hauptdaten.bak"), "x");
    m_folder->writeFile(QStringLiteral("backups/kurz-hauptdaten.xmld"), "x");
    // The notes folder of a set that is already complete must not make the set appear twice.
    QDir().mkpath(m_folder->filePath(QStringLiteral("backups/20260315-174501-.texte")));

    // Oldest first, although the March set was written before the January one. Names are matched
    // in full, so alt_hauptdaten.xmld does not stand in for the main data. A stamp with an
    // impossible date is still offered, because its files are all there.
    QCOMPARE(tafeltest::offeredStamps(*m_model),
             (QStringList{"20260101-080000-", "20260315-174501-", "20261399-250000-"}));
    // Sets of an earlier version, without marks: the times their stamps name.
    const QList<QDateTime> times = tafeltest::offeredTimes(*m_model);
    QCOMPARE(times.size(), 3);
    QCOMPARE(times.at(0), QDateTime(QDate(2026, 1, 1), QTime(8, 0, 0)));
    QCOMPARE(times.at(1), QDateTime(QDate(2026, 3, 15), QTime(17, 45, 1)));
    // Month 13 and hour 25 give no time, so the third set is listed with an invalid QDateTime
    // instead of being left out.
    QVERIFY(!times.at(2).isValid());
}

void TestMyModelImport::backupTimes_onlyWholeSets_data()
{
    // The entries of backups/ after the stamp "20260315-174501-"; "since" is the first set with a
    // mark that the folder's "sicherungssaetze.txt" names (none: no such file, the earlier rule for
    // every set; a date: the last version's file, which names none, written at that moment).
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("since");
    QTest::addColumn<bool>("listed");
    const QStringList data{"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"};
    const QStringList notes{".texte/1_Notizen.htm", ".texte/2_Notizen.htm"};
    const QString mark = QStringLiteral("vollstaendig.txt");
    // Earlier than the stamp of the set under test, which therefore counts as one that has to
    // carry a mark.
    const QString before = QStringLiteral("20260101-000000-");
    QTest::newRow("whole") << notes + data + QStringList{mark} << before << true;
    QTest::newRow("cut after its notes") << notes << before << false;
    QTest::newRow("cut among its data files") << notes + data.mid(0, 2) << before << false;
    QTest::newRow("cut before its mark") << notes + data << before << false;
    // All three data files are there, so only the missing mark shows that writing was cut short.
    QTest::newRow("data files there, notes cut") << notes.mid(0, 1) + data << before << false;
    // The mark alone is not enough either: mid(1) leaves out the main data file, and the set is
    // not offered.
    QTest::newRow("mark, a data file gone") << notes + data.mid(1) + QStringList{mark} << before << false;
    // Sets of earlier versions, which wrote no mark, in a folder without marks: the earlier rule.
    QTest::newRow("earlier version") << notes + data << QString() << true;
    QTest::newRow("earlier version, a data file missing") << notes + data.mid(0, 2) << QString() << false;
    // An earlier version's set copied back into a folder whose sets carry marks: older than the
    // first set with a mark, it is whole by the earlier rule.
    QTest::newRow("earlier version, copied back") << notes + data << QStringLiteral("20260401-000000-") << true;
    QTest::newRow("earlier version, copied back, a data file missing")
        << notes + data.mid(0, 2) << QStringLiteral("20260401-000000-") << false;
    // This format file names no first set, so its modification time decides. A set stamped 15
    // March is older than a file of 1 April and may lack the mark; against a file of 1 January it
    // may not.
    QTest::newRow("last version's format file, written after the set")
        << notes + data << QStringLiteral("2026-04-01") << true;
    QTest::newRow("last version's format file, written before the set")
        << notes + data << QStringLiteral("2026-01-01") << false;
}

void TestMyModelImport::backupTimes_onlyWholeSets()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, since);
    QFETCH(bool, listed);
    for (const QString& entry : entries)
        m_folder->writeFile(QStringLiteral("backups/20260315-174501-") + entry, "x");
    const QString format = QStringLiteral("backups/sicherungssaetze.txt");
    // Doubles as a switch: a text like 2026-04-01 parses as an ISO date, while a stamp like
    // 20260401-000000- and the empty text do not and go to the branches below.
    const QDate written = QDate::fromString(since, Qt::ISODate);
    if (written.isValid()) {
        m_folder->writeFile(format, "Jede vollständig geschriebene Sicherung ...\n");
        QFile file(m_folder->filePath(format));
        // setFileTime() needs an open file. ReadWrite keeps the text just written, where WriteOnly
        // would empty it.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(written, QTime(12, 0)), QFileDevice::FileModificationTime));
    } else if (!since.isEmpty()) {
        m_folder->writeFile(format, "Seit: " + since.toLatin1() + "\n");
    }
    // The rows differ only in whether the set is offered; when it is, the time comes from its
    // stamp 20260315-174501-.
    QCOMPARE(tafeltest::offeredTimes(*m_model),
             listed ? QList<QDateTime>{QDateTime(QDate(2026, 3, 15), QTime(17, 45, 1))} : QList<QDateTime>{});
}

void TestMyModelImport::backupTimes_noFolder()
{
    // Nothing has been put under backups/ here, and the answer is an empty list.
    QVERIFY(m_model->restorableBackups().isEmpty());
}

void TestMyModelImport::backupTimes_fromTheMark_data()
{
    // The mark of the set "20260315-174501-" and the time the list shows for it.
    QTest::addColumn<QByteArray>("mark");
    QTest::addColumn<QDateTime>("shown");
    const QByteArray text = "Diese Sicherung wurde vollständig geschrieben.\n";
    const QDateTime stamp(QDate(2026, 3, 15), QTime(17, 45, 1));
    // The line in the mark wins over the stamp: 20260314-081502 is shown as 14 March, 08:15:02, a
    // day before the set's own stamp.
    QTest::newRow("when its data were saved") << text + "Daten gesichert: 20260314-081502\n"
                                              << QDateTime(QDate(2026, 3, 14), QTime(8, 15, 2));
    // A time long after the stamp is taken as it stands and not corrected.
    QTest::newRow("saved years after its stamp") << text + "Daten gesichert: 20350101-120000\n"
                                                 << QDateTime(QDate(2035, 1, 1), QTime(12, 0, 0));
    // Marks of earlier versions, and a line that names no time: the stamp's time.
    QTest::newRow("an earlier version's mark") << text << stamp;
    QTest::newRow("a mark by hand") << QByteArray("x") << stamp;
    QTest::newRow("a line without a time") << text + "Daten gesichert: gestern\n" << stamp;
}

void TestMyModelImport::backupTimes_fromTheMark()
{
    QFETCH(QByteArray, mark);
    QFETCH(QDateTime, shown);
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        m_folder->writeFile(QStringLiteral("backups/20260315-174501-") + QLatin1String(name), "x");
    m_folder->writeFile(QStringLiteral("backups/20260315-174501-vollstaendig.txt"), mark);
    // The first set with a mark is dated before this one, so the set is offered only because its
    // mark file exists. What the mark says affects the time alone.
    m_folder->writeFile(QStringLiteral("backups/sicherungssaetze.txt"), "Seit: 20260101-000000-\n");
    // The stamp goes on identifying the set, even where the time shown for it is another.
    QCOMPARE(tafeltest::offeredStamps(*m_model), QStringList{QStringLiteral("20260315-174501-")});
    QCOMPARE(tafeltest::offeredTimes(*m_model), QList<QDateTime>{shown});
}

void TestMyModelImport::newBackupStampFollowsTheSets_data()
{
    // The entries of backups/, the format file's text (none when empty), the clock, the stamp.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stamp");
    // The 250 milliseconds must not show: the stamp is cut to the second, 20260316-093000-.
    const QDateTime clock(QDate(2026, 3, 16), QTime(9, 30, 0, 250));
    // A month before the March sets, as if the computer's clock had been put back.
    const QDateTime behind(QDate(2026, 2, 17), QTime(9, 30, 0));
    QTest::newRow("no set: the clock's second")
        << QStringList() << QByteArray() << clock << "20260316-093000-";
    QTest::newRow("the clock past every set")
        << QStringList{"20260301-080000-hauptdaten.xmld", "20260302-080000-.texte"} << QByteArray() << clock
        << "20260316-093000-";
    // The newest set is the second entry, with 093005, so the new stamp is one second later,
    // 093006. Taking the clock's time would sort the new set before all the others.
    QTest::newRow("the clock behind the newest set")
        << QStringList{"20260316-093000-hauptdaten.xmld", "20260316-093005-vollstaendig.txt",
                       "20260301-080000-raumliste.xmlr"}
        << QByteArray() << behind << "20260316-093006-";
    // Two sets within one second would share a stamp, so the new one moves on by a second. A
    // folder such as .bilder is enough to count as a set.
    QTest::newRow("the clock in the newest set's second")
        << QStringList{"20260316-093000-.bilder"} << QByteArray() << clock << "20260316-093001-";
    // One second later is reckoned by the calendar and carries over into the next year; adding 1
    // to the digits would give second 60.
    QTest::newRow("the newest set at the year's last second")
        << QStringList{"20261231-235959-stundenplan.xmlt"} << QByteArray() << clock << "20270101-000000-";
    // No second can be added to month 13. The new stamp is the first real moment that sorts after
    // 20261399, which is the start of 2027.
    QTest::newRow("a set's stamp that names no date")
        << QStringList{"20261399-250000-hauptdaten.xmld"} << QByteArray() << clock << "20270101-000000-";
    // The same for a time: 12:75:00 does not exist, and the first valid time that sorts after it
    // is 13:00:00.
    QTest::newRow("a set's stamp that names no time")
        << QStringList{"20260320-127500-hauptdaten.xmld"} << QByteArray() << clock << "20260320-130000-";
    // A new set never replaces what is there, and what is no set does not order the sets.
    QTest::newRow("a teacher's file with the next stamp")
        << QStringList{"20260316-093000-hauptdaten.xmld", "20260316-093001-notizen.txt"} << QByteArray()
        << behind << "20260316-093002-";
    // The file is dated four days ahead of the clock, but notizen.txt belongs to no set, so the
    // clock's second is used.
    QTest::newRow("a teacher's file with a later stamp")
        << QStringList{"20260320-080000-notizen.txt"} << QByteArray() << clock << "20260316-093000-";
    // Sets of this version are never older than the first set with a mark, also when none of the
    // sets from it on is left.
    QTest::newRow("the clock behind the first set with a mark")
        << QStringList{"20260301-080000-hauptdaten.xmld"} << QByteArray("Seit: 20260401-000000-\n") << clock
        << "20260401-000000-";
    // The named first set exists, so its stamp is taken and the next second follows. In the row
    // above it is gone, and its stamp itself can be used.
    QTest::newRow("the first set with a mark still there")
        << QStringList{"20260401-000000-vollstaendig.txt"} << QByteArray("Seit: 20260401-000000-\n") << clock
        << "20260401-000001-";
}

void TestMyModelImport::newBackupStampFollowsTheSets()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, format);
    QFETCH(QDateTime, now);
    QFETCH(QString, stamp);
    for (const QString& entry : entries) {
        // Notes and pictures are folders in a set, so these entries are made by writing a file
        // inside them.
        if (entry.endsWith(QLatin1String(".texte")) || entry.endsWith(QLatin1String(".bilder")))
            m_folder->writeFile(QStringLiteral("backups/") + entry + QStringLiteral("/1_Notizen.htm"), "x");
        else
            m_folder->writeFile(QStringLiteral("backups/") + entry, "x");
    }
    if (!format.isEmpty())
        m_folder->writeFile(QStringLiteral("backups/sicherungssaetze.txt"), format);
    // The clock is moved only for the one call that reads it.
    Clock::setFixed(now);
    const QString made = m_model->newBackupStamp();
    // Put back before the comparison, because a failing QCOMPARE returns at once and would leave
    // the moved clock to the tests that follow.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    QCOMPARE(made, stamp);
}

TAFEL_TEST_MAIN(TestMyModelImport)
#include "tst_mymodel_import.moc"
