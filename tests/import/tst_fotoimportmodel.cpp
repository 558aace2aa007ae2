/*
 * Runs the photo import over small temporary folders and checks which person a picture file is
 * matched to, how sure the match counts, and what the user is told. The whole import happens
 * inside the FotoImportModel constructor, including its question for the name pattern. A test
 * therefore fills the store and the folder, sets up the MessageBoxRecorder with an answer, and
 * builds the model last; then it reads the finished rows and the recorded boxes. Two tests need no
 * model and call the static helpers for names and folder listings directly.
 */
#include "support/FotoFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "import/FotoImportModel.h"
#include "widgets/FortschrittsDialog.h"

#include <QAbstractItemModelTester>

using namespace tafeltest;

namespace {

QByteArray classOfFour()
{
    return mainDataWith(personXml("1", "Maximilian", "Obermeier", "7a") + personXml("2", "Friederike", "Lautenschlaeger", "7a") +
                        personXml("3", "Konstantin", "Weidemann", "7b") + personXml("4", "Josephine", "Hartmann", "7b"));
}

} // namespace

class TestFotoImportModel : public QObject
{
    Q_OBJECT

private slots:
    // The hook is static and outlives the model, and cancelAtPictureKLeavesTheRowsBefore hands it
    // a lambda that refers to a local list. Clearing it after every test function, failed ones
    // included, keeps a later import from calling into a dead stack frame.
    void cleanup() { FotoImportModel::setStepHook({}); }

    void comparableNameFromTheFileName_data();
    void comparableNameFromTheFileName();
    void folderListingKeepsRegularFilesOnly();
    void scoresGiveTheStates_data();
    void scoresGiveTheStates();
    void namePatternChangesTheCandidates();
    void namesakesGetOnePersonEach();
    void titledPersonIsFound();
    void cancelAtPictureKLeavesTheRowsBefore();
    void folderWithoutPicturesSaysSo();
    void unreadablePictureFilesAreNamedOnce_data();
    void unreadablePictureFilesAreNamedOnce();
    void aCutJpegIsNamedWithTheUnreadableFiles_data();
    void aCutJpegIsNamedWithTheUnreadableFiles();
    void doublesCountOnlySureAndUnsureRows();
    void thumbnailsOnly();
};

void TestFotoImportModel::comparableNameFromTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    // The folder part goes, the extension in capitals goes, and the underscore turns into a blank:
    // /x/Max_Muster.JPG gives Max Muster.
    QTest::newRow("jpg in capitals") << "/x/Max_Muster.JPG" << "Max Muster";
    QTest::newRow("dash") << "muster-anna.png" << "muster anna";
    QTest::newRow("jpeg stays") << "/a/b/Anna.Muster.jpeg" << "Anna Muster jpeg";
    // Anna.Jpg keeps its ending although .jpg and .JPG are cut: the extension is matched in fixed
    // spellings, not without regard to case. What is kept loses its dot to a blank.
    QTest::newRow("mixed case") << "Anna.Jpg" << "Anna Jpg";
    // The extension is taken out wherever it stands, so the .png inside the name vanishes too.
    QTest::newRow("extension inside") << "a.png b.jpg" << "a b";
    QTest::newRow("bmp") << "Max_Muster.bmp" << "Max Muster bmp";
}

void TestFotoImportModel::comparableNameFromTheFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(FotoImportModel::getNameFromFile(path), name);
}

void TestFotoImportModel::folderListingKeepsRegularFilesOnly()
{
    FotoFolder folder;
    QVERIFY(folder.fifoMade);
    folder.addPhoto(QStringLiteral("Anna.png"));
    folder.addPhoto(QStringLiteral(".versteckt.png"));
    const QStringList paths = MainWindow::fotoImportPaths(folder.path() + QLatin1Char('/'));
    // Hidden files count, and notiz.txt, which FotoFolder brings along, stays in as well: this
    // step sorts out by kind of entry, not by picture format. The order is by name.
    QCOMPARE(paths, (QStringList{folder.filePath(QStringLiteral(".versteckt.png")), folder.filePath(QStringLiteral("Anna.png")),
                                 folder.filePath(QStringLiteral("notiz.txt"))}));
}

void TestFotoImportModel::scoresGiveTheStates_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    // The four files sit on both sides of the two limits: 80 is still sure and 79 is not, 65 is
    // still unsure and 64 counts as no match.
    QTest::newRow("80") << "Maximiliany_Obermior.png" << "[sicher]" << "80" << "Maximilian Obermeier" << "1";
    QTest::newRow("79") << "viederie_Lauenschtleger.png" << "[unsicher]" << "79" << "Friederike Lautenschlaeger" << "2";
    QTest::newRow("65") << "xonsantion_Wedemanx.png" << "[unsicher]" << "65" << "Konstantin Weidemann" << "3";
    // Below 65 the name cell is blank, yet KeyRole still holds the id of the best candidate, here
    // 4.
    QTest::newRow("64") << "Jsephilh_martman.png" << "[nichts]" << "64" << "" << "4";
}

void TestFotoImportModel::scoresGiveTheStates()
{
    QFETCH(QString, file);
    QFETCH(QString, state);
    QFETCH(QString, percent);
    QFETCH(QString, name);
    QFETCH(QString, id);

    MainStore store(classOfFour());
    QVERIFY(store.isLoaded());
    SizedWindow window;
    FotoFolder folder;
    QVERIFY(folder.fifoMade);
    for (const char* each : {"Maximiliany_Obermior.png", "viederie_Lauenschtleger.png", "xonsantion_Wedemanx.png",
                                "Jsephilh_martman.png"})
        folder.addPhoto(each);

    // Answer 0 picks the first button, Vorname Nachname. The recorder has to exist before the
    // model, whose constructor asks the question.
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    // The subfolder, the text file and the FIFO come along: none of them gives a row, and the FIFO
    // is never opened.
    FotoImportModel model(folder.allEntries(), &store.model(), nullptr, nullptr, nullptr, window.anchor);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Einstellung für die Namenserkennung"));
    QCOMPARE(boxes.at(0).ownButtons,
             (QStringList{"Vorname Nachname", "Nachname, Vorname", "Nachname Vorname"}));
    QVERIFY(model.isComplete());
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 7);

    // The row is looked up by its path, since rows follow the folder listing and not the order of
    // the data table; -1 stays if the file got no row.
    int row = -1;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.pathOf(r) == folder.filePath(file))
            row = r;
    QVERIFY(row >= 0);
    QCOMPARE(model.stateOf(row), state);
    QCOMPARE(model.index(row, FotoImportModel::ColProzent).data().toString(), percent);
    QCOMPARE(model.index(row, FotoImportModel::ColName).data().toString(), name);
    QCOMPARE(model.index(row, FotoImportModel::ColName).data(FotoImportModel::KeyRole).toString(), id);
    // Unlike KeyRole, personOf gives no person for a [nichts] row, although the candidate's id is
    // in the cell.
    QCOMPARE(model.personOf(row), state == "[nichts]" ? QString() : id);
    QCOMPARE(model.index(row, FotoImportModel::ColDateiname).data().toString(), FotoImportModel::getNameFromFile(file));
    // Just sure rows can be selected; an unsure one with 79 percent cannot, even though it has a
    // person.
    const bool selectable = model.flags(model.index(row, FotoImportModel::ColName)) & Qt::ItemIsSelectable;
    QCOMPARE(selectable, state == "[sicher]");
    QVERIFY(!model.fotoOf(row).isNull());
}

void TestFotoImportModel::namePatternChangesTheCandidates()
{
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    folder.addPhoto(QStringLiteral("Obermeier, Maximilian.png"));
    // Answer 1 is the second button, so the candidates are spelled like Obermeier, Maximilian and
    // the file name fits.
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(1)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    QCOMPARE(model.namePattern(), FotoImportModel::NachnameKommaVorname);
    // The result is the candidate in the spelling of the pattern, not the text passed in, which
    // has two blanks where the comma and the blank stand. The 65 is the same lower limit as in the
    // score table.
    QCOMPARE(model.getBestName(QStringLiteral("Obermeier  Maximilian"), 65), QStringLiteral("Obermeier, Maximilian"));
    QCOMPARE(model.stateOf(0), FotoImportModel::sicher());
}

void TestFotoImportModel::namesakesGetOnePersonEach()
{
    MainStore store(mainDataWith(personXml("5", "Anna", "Muster", "5a") + personXml("6", "Anna", "Muster", "6b")));
    SizedWindow window;
    FotoFolder folder;
    // Dash and underscore both become a blank, so the two files yield the same Anna Muster and fit
    // both people equally well.
    folder.addPhoto(QStringLiteral("Anna-Muster.png"));
    folder.addPhoto(QStringLiteral("Anna_Muster.png"));
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    QCOMPARE(model.rowCount(), 2);
    // The first row takes person 5, and the second moves on to 6 instead of becoming a double.
    // doublesCountOnlySureAndUnsureRows shows the other outcome, with one person for two files.
    QCOMPARE(model.personOf(0), QStringLiteral("5"));
    QCOMPARE(model.personOf(1), QStringLiteral("6"));
    // The file name cannot tell two persons of one name apart: the teacher confirms.
    QCOMPARE(model.stateOf(0), FotoImportModel::unsicher());
    QCOMPARE(model.stateOf(1), FotoImportModel::unsicher());
    QCOMPARE(model.personLabel(QStringLiteral("6")), QStringLiteral("Anna Muster (6b, Nr. 6)"));
    QVERIFY(model.getFreePersons().isEmpty());
}

void TestFotoImportModel::titledPersonIsFound()
{
    MainStore store(mainDataWith(personXml("7", "Paul", "Berg", "", QStringLiteral("Dr."))));
    SizedWindow window;
    FotoFolder folder;
    // The title stands between first and last name in the file name. The match still has to be
    // sure, while the name column shows the person without the title.
    folder.addPhoto(QStringLiteral("Paul Dr. Berg.png"));
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    QCOMPARE(model.stateOf(0), FotoImportModel::sicher());
    QCOMPARE(model.personOf(0), QStringLiteral("7"));
    QCOMPARE(model.index(0, FotoImportModel::ColName).data().toString(), QStringLiteral("Paul Berg"));
}

void TestFotoImportModel::cancelAtPictureKLeavesTheRowsBefore()
{
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    for (const char* each : {"a.png", "b.png", "c.png", "d.png"})
        folder.addPhoto(each);
    folder.writeText(QStringLiteral("leer.jpg"), QByteArray());
    QList<int> announced;
    // The hook is called ahead of each picture, with k counting from 1. Cancelling at 3 therefore
    // leaves the rows of pictures 1 and 2, and there is no call for 4.
    FotoImportModel::setStepHook([&announced](FortschrittsDialog* dialog, int k) {
        announced.append(k);
        // One step for each readable picture: leer.jpg and notiz.txt are not in the 4. A failing
        // QCOMPARE leaves just this lambda, so the import goes on but the test is marked as
        // failed.
        QCOMPARE(dialog->maximum(), 4);
        if (k == 3)
            dialog->cancel();
    });
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    QCOMPARE(announced, (QList<int>{1, 2, 3}));
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.isComplete());
    QCOMPARE(model.pathOf(1), folder.filePath(QStringLiteral("b.png")));
    // The question for the name pattern alone: a cancelled import lists no unreadable files.
    QCOMPARE(boxes.count(), 1);
}

void TestFotoImportModel::folderWithoutPicturesSaysSo()
{
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(folder.allEntries(), &store.model(), nullptr, nullptr, nullptr, window.anchor);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Keine Bilder"));
    QCOMPARE(boxes.last().text, QStringLiteral("Im angegebenen Ordner wurden keine Bilder gefunden."));
    QCOMPARE(model.rowCount(), 0);
    // Without pictures the model has no columns either, in contrast to the 7 of a filled one.
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.isComplete());
}

void TestFotoImportModel::unreadablePictureFilesAreNamedOnce_data()
{
    QTest::addColumn<bool>("withPicture");
    QTest::addColumn<QStringList>("unreadable");
    QTest::newRow("beside a picture") << true << QStringList{"Kaputt.JPG", "leer.jpg"};
    QTest::newRow("no picture at all") << false << QStringList{"leer.jpg"};
}

void TestFotoImportModel::unreadablePictureFilesAreNamedOnce()
{
    QFETCH(bool, withPicture);
    QFETCH(QStringList, unreadable);
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    QVERIFY(folder.fifoMade);
    if (withPicture) {
        folder.addPhoto(QStringLiteral("Maximilian_Obermeier.png"));
        // A JPEG whose header is there and whose picture is not.
        folder.writeText(QStringLiteral("Kaputt.JPG"), QByteArray("\xFF\xD8\xFF\xE0") + QByteArray(200, 'x'));
    }
    folder.writeText(QStringLiteral("leer.jpg"), QByteArray());
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(folder.allEntries(), &store.model(), nullptr, nullptr, nullptr, window.anchor);
    QCOMPARE(model.rowCount(), withPicture ? 1 : 0);
    QStringList paths;
    for (const QString& name : unreadable)
        paths << folder.filePath(name);
    QCOMPARE(model.unreadableFiles(), paths);
    // After the question for the name pattern (and the note that there are no pictures), once.
    QStringList titles;
    for (const auto& box : boxes.requests())
        titles << box.title;
    QStringList expected{"Einstellung für die Namenserkennung", "Fotos nicht lesbar"};
    // With no row at all there are three boxes, and the note about missing pictures comes between
    // the question and the list of unreadable files.
    if (!withPicture)
        expected.insert(1, "Keine Bilder");
    QCOMPARE(titles, expected);
    // The files by name; the text file, the subfolder and the FIFO are no pictures.
    QVERIFY2(boxes.last().text.endsWith(QStringLiteral(":\n\n") + unreadable.join('\n')),
             qPrintable(boxes.last().text));
    QVERIFY(!boxes.last().text.contains(folder.path()));
}

void TestFotoImportModel::aCutJpegIsNamedWithTheUnreadableFiles_data()
{
    // The damage word is also read in parts: "preview, cut" begins like "preview" and so gets the
    // Exif segment, then its ending adds the truncation.
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("readable");
    QTest::newRow("whole") << "none" << false << true;
    QTest::newRow("whole, bytes after its end marker") << "trailing" << false << true;
    QTest::newRow("progressive, bytes after its end marker") << "trailing" << true << true;
    QTest::newRow("cut in half") << "half" << false << false;
    QTest::newRow("progressive, cut in half") << "half" << true << false;
    QTest::newRow("cut before its end marker") << "end" << false << false;
    QTest::newRow("an Exif preview before it") << "preview" << false << true;
    // The end marker of the preview must not pass for the picture's own: this file holds an end
    // marker and is still cut.
    QTest::newRow("cut in half, an Exif preview whole") << "preview, cut" << false << false;
}

void TestFotoImportModel::aCutJpegIsNamedWithTheUnreadableFiles()
{
    QFETCH(QString, damage);
    QFETCH(bool, progressive);
    QFETCH(bool, readable);
    QByteArray bytes = FotoFolder::jpeg(progressive);
    // FF D9 is the end marker of a JPEG. The cases below append after it or chop it off, so they
    // would test something else if the bytes ended differently.
    QVERIFY(bytes.endsWith("\xFF\xD9"));
    if (damage == QLatin1String("trailing")) {
        // As cameras write: padding, and a second picture's start after the end marker.
        bytes += QByteArray(300, '\0') + QByteArray("\xFF\xD8\xFF\xE1 trailer");
    } else if (damage == QLatin1String("half")) {
        bytes.truncate(bytes.size() / 2);
    } else if (damage == QLatin1String("end")) {
        bytes.chop(2);
    } else if (damage.startsWith(QLatin1String("preview"))) {
        // An Exif segment right after the start marker holds a small JPEG with an end marker of its
        // own; the picture itself is cut.
        const QByteArray preview = FotoFolder::jpeg(false, QSize(16, 12));
        // The length 6 is needed because the identifier ends in two zero bytes; without it the
        // array would stop at the first of them.
        const QByteArray exif = QByteArray("Exif\0\0", 6) + preview;
        QByteArray segment("\xFF\xE1");
        // The length field is big-endian and counts its own two bytes. With 706 bytes in exif it
        // is 708, or 0x02C4, written as 02 and then C4. It has 16 bits, so the preview must stay
        // small.
        segment += char((exif.size() + 2) >> 8);
        segment += char((exif.size() + 2) & 0xFF);
        bytes = bytes.left(2) + segment + exif + bytes.mid(2);
        // Two thirds are kept, which takes the picture's own end marker away. The case relies on
        // the preview being short enough to lie within the part kept.
        if (damage.endsWith(QLatin1String("cut")))
            bytes.truncate(bytes.size() * 2 / 3);
    }
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    folder.writeText(QStringLiteral("Maximilian_Obermeier.jpg"), bytes);
    // A second, intact picture gives the import a row in every case. J sorts before M, which makes
    // the JPEG row 1 if it is readable.
    folder.addPhoto(QStringLiteral("Josephine_Hartmann.png"));
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr,
                          nullptr, window.anchor);
    QVERIFY(model.isComplete());
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows << QFileInfo(model.pathOf(r)).fileName();
    if (readable) {
        QCOMPARE(rows, (QStringList{"Josephine_Hartmann.png", "Maximilian_Obermeier.jpg"}));
        QCOMPARE(model.stateOf(1), FotoImportModel::sicher());
        QVERIFY(model.unreadableFiles().isEmpty());
        QCOMPARE(boxes.count(), 1);
        return;
    }
    // No row: named with the files that could not be read.
    QCOMPARE(rows, QStringList{"Josephine_Hartmann.png"});
    QCOMPARE(model.unreadableFiles(),
             QStringList{folder.filePath(QStringLiteral("Maximilian_Obermeier.jpg"))});
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Fotos nicht lesbar"));
    QVERIFY2(boxes.last().text.endsWith(QStringLiteral(":\n\nMaximilian_Obermeier.jpg")),
             qPrintable(boxes.last().text));
}

void TestFotoImportModel::doublesCountOnlySureAndUnsureRows()
{
    // Max_Muster scores 63 against Ben Muster: a "[nichts]" row that must not make the sure
    // Ben_Muster a double.
    MainStore store(mainDataWith(personXml("8", "Ben", "Muster", "")));
    SizedWindow window;
    FotoFolder folder;
    // The first and third file both read as the one Ben Muster in the store. Capitals sort before
    // small letters, so ben muster.png comes last, behind Max_Muster.png.
    folder.addPhoto(QStringLiteral("Ben_Muster.png"));
    folder.addPhoto(QStringLiteral("Max_Muster.png"));
    folder.addPhoto(QStringLiteral("ben muster.png"));
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.stateOf(0), FotoImportModel::doppel()); // Ben_Muster
    QCOMPARE(model.stateOf(1), FotoImportModel::nichts()); // Max_Muster
    QCOMPARE(model.index(1, FotoImportModel::ColProzent).data().toString(), QStringLiteral("63"));
    QCOMPARE(model.stateOf(2), FotoImportModel::doppel()); // ben muster
    QCOMPARE(model.index(2, FotoImportModel::ColProzent).data().toString(), QStringLiteral("Doppel"));
    // The row asked about is left out of the answer, and so is row 1, whose score of 63 is too low
    // to claim the person.
    QCOMPARE(model.getRowsWithSameName(0), QList<int>{2});
    QCOMPARE(model.getAssignedNames(), QStringList());
}

void TestFotoImportModel::thumbnailsOnly()
{
    MainStore store(classOfFour());
    SizedWindow window;
    FotoFolder folder;
    folder.addPhoto(QStringLiteral("Maximilian_Obermeier.png"), Qt::red, QSize(1200, 1600));
    MessageBoxRecorder boxes({MyMessageBox::ownButtonAnswer(0)});
    // Taken before the model is built, because the counter belongs to the store and just the
    // difference matters.
    const int loadsBefore = store.model().getPixmapLoadCount();
    FotoImportModel model(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr, nullptr, nullptr,
                          window.anchor);
    // Kept three control heights high, shown one high; nothing of it in the store's cache.
    QCOMPARE(model.fotoOf(0).height(), 3 * 45);
    QCOMPARE(model.index(0, FotoImportModel::ColFotoNeu).data(Qt::DecorationRole).value<QPixmap>().height(), 45);
    // The store read at most the settings icon, never the photo.
    QVERIFY(store.model().getPixmapLoadCount() - loadsBefore <= 1);
}

TAFEL_TEST_MAIN(TestFotoImportModel)
#include "tst_fotoimportmodel.moc"
