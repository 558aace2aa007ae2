/*
 * Drives MyPrefModel against real files: the preferences in einstellungen.xmlp and their copy in
 * einstellungen.xmlp.bak. The constructor loads at once, so a test first makes a ProgramFolder and
 * puts its files there, and only then creates the store. setValue() changes the values in memory,
 * while setters such as setSaveState() also save. The outcome is read from the raw file or through
 * a second store. Write errors come from a folder in the file's place or from FaultyDisk, and
 * MessageBoxRecorder counts what the user is told.
 */
#include "support/FullDisk.h"
#include "support/QualifiedAttributes.h"
#include "support/StoreTestSupport.h"

#include "model/MyPrefModel.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

using tafeltest::MessageBoxRecorder;
using tafeltest::ProgramFolder;

class TestMyPrefModel : public QObject
{
    Q_OBJECT

private slots:
    void loadFailuresLeaveTheFileAlone_data();
    void loadFailuresLeaveTheFileAlone();
    void withoutMetaDbNothingIsSet();
    void setValueReplacesAndDropsAttributes();
    void writesOnlyOnChange();
    void writtenFileKeepsTheFormat();
    void keepsQualifiedAttributeNames_data();
    void keepsQualifiedAttributeNames();
    void keepsAttributesBesideOthersOfTheirLocalName_data();
    void keepsAttributesBesideOthersOfTheirLocalName();
    void writesBackEveryNameItReads_data();
    void writesBackEveryNameItReads();
    void failedWriteIsReportedOnceAndKeepsValues();
    void anUnreadableFileIsTakenFromItsCopy_data();
    void anUnreadableFileIsTakenFromItsCopy();
    void everyWriteRenewsTheCopy();
    void aFullDiskKeepsFileAndCopy();
    void fileAndCopySyncTheirFolderOnce();
    void typedAccessors_data();
    void typedAccessors();
    void zoom();
    void dataPath();
};

// Root name and version decide whether a file is loaded. The version is compared as text, so
// "1.00" is refused although it equals 1.0 as a number, while a root without any version is
// accepted.
void TestMyPrefModel::loadFailuresLeaveTheFileAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("not xml") << QByteArray("SaveState=saved") << false;
    QTest::newRow("other root") << QByteArray("<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>") << false;
    QTest::newRow("other version") << QByteArray(
                                          "<schoolprefxbel version=\"2.0\"><META_DB/></schoolprefxbel>")
                                   << false;
    QTest::newRow("version 1.00") << QByteArray(
                                         "<schoolprefxbel version=\"1.00\"><META_DB/></schoolprefxbel>")
                                  << false;
    QTest::newRow("no version") << QByteArray("<schoolprefxbel><META_DB/></schoolprefxbel>") << true;
    QTest::newRow("version 1.0") << QByteArray("<schoolprefxbel version=\"1.0\"><META_DB/></schoolprefxbel>")
                                 << true;
}

void TestMyPrefModel::loadFailuresLeaveTheFileAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, loaded);
    ProgramFolder folder;
    // Empty content stands for the row without a file, so none is created.
    if (!content.isEmpty())
        folder.writeFile(QStringLiteral("einstellungen.xmlp"), content);
    MyPrefModel prefs(nullptr);
    QCOMPARE(prefs.isLoaded(), loaded);
    // The result is left unchecked because it differs between the rows; what matters is that a
    // store that did not load takes no value and writes nothing.
    prefs.setSaveState(true);
    if (!loaded) {
        QCOMPARE(prefs.getValue(QStringLiteral("SaveState")), QString());
        QVERIFY(!prefs.save());
        QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), content);
        // Reading a missing file gives empty content just as an empty file would, so only this
        // check shows that no file was created.
        QCOMPARE(QFileInfo::exists(folder.filePath(QStringLiteral("einstellungen.xmlp"))),
                 !content.isEmpty());
    } else {
        // The flag means "has unsaved work": true is stored as "unsaved" and false as "saved".
        QCOMPARE(prefs.getValue(QStringLiteral("SaveState")), QStringLiteral("unsaved"));
    }
}

// The root alone is enough to load, but values live below META_DB, so without it setValue() has
// nowhere to put one and returns false. save() still succeeds because nothing is pending, and the
// file stays the same byte for byte.
void TestMyPrefModel::withoutMetaDbNothingIsSet()
{
    ProgramFolder folder;
    const QByteArray content("<schoolprefxbel version=\"1.0\"/>\n");
    folder.writeFile(QStringLiteral("einstellungen.xmlp"), content);
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.isLoaded());
    QVERIFY(!prefs.setValue(QStringLiteral("Zoom"), QStringLiteral("1.00")));
    QCOMPARE(prefs.getValue(QStringLiteral("Zoom")), QString());
    QVERIFY(prefs.save());
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), content);
}

void TestMyPrefModel::setValueReplacesAndDropsAttributes()
{
    ProgramFolder folder;
    folder.writeFile(
        QStringLiteral("einstellungen.xmlp"),
        "<schoolprefxbel version=\"1.0\"><META_DB><Backups alt=\"x\">5<Kind/></Backups></META_DB>"
        "</schoolprefxbel>");
    MyPrefModel prefs(nullptr);
    // The text is found although the element also has a child.
    QCOMPARE(prefs.getValue(QStringLiteral("Backups")), QStringLiteral("5"));
    QCOMPARE(prefs.getValue(QStringLiteral("NieGeschrieben")), QString());
    QVERIFY(prefs.setValue(QStringLiteral("Backups"), QStringLiteral("5")));
    // The text was "5" before and after, yet setting it counts as a change, because the element is
    // reduced to its plain text.
    QVERIFY(prefs.hasUnwrittenChanges()); // the attribute and the child went
    QVERIFY(prefs.setValue(QStringLiteral("Backups"), QStringLiteral("7")));
    QVERIFY(prefs.setValue(QStringLiteral("Backups"), QStringLiteral("8")));
    QVERIFY(prefs.save());
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    // Searched without the closing bracket, so a second element would be counted even if it had
    // attributes. Two sets in a row must replace the value and not append another.
    QCOMPARE(written.count("<Backups"), 1);
    QVERIFY(written.contains("<Backups>8</Backups>"));
}

void TestMyPrefModel::writesOnlyOnChange()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    const QString path = folder.filePath(QStringLiteral("einstellungen.xmlp"));
    const QByteArray original = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    MyPrefModel prefs(nullptr);

    // Same value: the file is not touched (it keeps even its own formatting).
    QVERIFY(prefs.setSaveState(false));
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), original);

    QVERIFY(prefs.setSaveState(true));
    QVERIFY(folder.readFile(QStringLiteral("einstellungen.xmlp")).contains("<SaveState>unsaved</SaveState>"));
    // Removing the file makes any write visible: if the next call wrote, the file would be there
    // again.
    QFile::remove(path);
    QVERIFY(prefs.setSaveState(true));
    QVERIFY(!QFileInfo::exists(path)); // unchanged value: nothing written

    // A value set without saving reaches the file with the next change.
    QVERIFY(prefs.setValue(QStringLiteral("Backups"), QStringLiteral("3")));
    QVERIFY(prefs.setSaveState(false));
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(written.contains("<Backups>3</Backups>"));
    QVERIFY(written.contains("<SaveState>saved</SaveState>"));
}

void TestMyPrefModel::writtenFileKeepsTheFormat()
{
    ProgramFolder folder;
    folder.writeFile(QStringLiteral("einstellungen.xmlp"),
                     "<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n <META_DB>\n  "
                     "<PultMindesthöhe>12</PultMindesthöhe>\n </META_DB>\n</schoolprefxbel>\n");
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("nein")));
    QVERIFY(prefs.save());
    // The input is indented by one blank per level, the output by four, so the whole file is laid
    // out anew. The DOCTYPE and the umlaut in the element name survive, and the new value goes
    // behind the existing one.
    const QByteArray expected = "<!DOCTYPE schoolprefxbel>\n"
                                "<schoolprefxbel version=\"1.0\">\n"
                                "    <META_DB>\n"
                                "        <PultMindesthöhe>12</PultMindesthöhe>\n"
                                "        <Welcomedialog>nein</Welcomedialog>\n"
                                "    </META_DB>\n"
                                "</schoolprefxbel>\n";
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), expected);

    // Read back by a second store.
    MyPrefModel again(nullptr);
    QCOMPARE(again.getValue(QStringLiteral("PultMindesthöhe")), QStringLiteral("12"));
    QVERIFY(!again.getWelcomedialog());
}

void TestMyPrefModel::keepsQualifiedAttributeNames_data()
{
    tafeltest::addAttributeRows();
}

void TestMyPrefModel::keepsQualifiedAttributeNames()
{
    QFETCH(QByteArray, attributes);
    ProgramFolder folder;
    // The same attributes stand on the root and on META_DB, hence the 2 in the comparison below.
    folder.writeFile(QStringLiteral("einstellungen.xmlp"),
                     "<schoolprefxbel version=\"1.0\"" + attributes + "><META_DB" + attributes + "/></schoolprefxbel>");
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("nein")));
    QVERIFY(prefs.save());
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    tafeltest::compareAttributes(written, attributes, 2);
    // Loading the result shows that the file just written is still accepted, not merely that it
    // holds the right text.
    MyPrefModel again(nullptr);
    QVERIFY(!again.getWelcomedialog());
}

void TestMyPrefModel::keepsAttributesBesideOthersOfTheirLocalName_data()
{
    tafeltest::addSameLocalNameRows();
}

// A hand-edited file may give an attribute a prefixed twin: each keeps its name and value through
// every save, and the version check meets the plain "version".
void TestMyPrefModel::keepsAttributesBesideOthersOfTheirLocalName()
{
    // Builds both the input and the expected output; the two differ only in the text of
    // Welcomedialog, so any other difference comes from the store.
    const auto file = [](const char* version, const char* welcome) {
        return tafeltest::sameLocalNameFile("schoolprefxbel", version,
                                            "<META_DB" + tafeltest::sameLocalName("Bereich", "global") +
                                                "><Welcomedialog>" + welcome + "</Welcomedialog></META_DB>");
    };
    const QString name = QStringLiteral("einstellungen.xmlp");
    {
        ProgramFolder folder;
        folder.writeFile(name, file("1.0", "ja"));
        MyPrefModel prefs(nullptr);
        QVERIFY(prefs.isLoaded());
        QVERIFY(prefs.getWelcomedialog());
        QVERIFY(prefs.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("nein")));
        QVERIFY(prefs.save());
        tafeltest::compareStartTags(file("1.0", "nein"), folder.readFile(name));
        // The second round starts from what the first one wrote. A name that is only slightly
        // altered by a save would get past one round and show in the next.
        MyPrefModel again(nullptr);
        QVERIFY(again.isLoaded());
        QVERIFY(!again.getWelcomedialog());
        QVERIFY(again.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("ja")));
        QVERIFY(again.save());
        tafeltest::compareStartTags(file("1.0", "ja"), folder.readFile(name));
    }
    ProgramFolder folder;
    // Counterpart to the file above: were the version never looked at, everything so far would
    // pass as well. Only the refusal shows that the check finds the attribute.
    folder.writeFile(name, file("2.0", "ja"));
    MyPrefModel refusing(nullptr);
    QVERIFY(!refusing.isLoaded());
}

void TestMyPrefModel::writesBackEveryNameItReads_data()
{
    tafeltest::addSpelledNameRows();
}

// The store writes only a change: one value changes, in its place.
void TestMyPrefModel::writesBackEveryNameItReads()
{
    // Serves as input with one text and as expectation with the other, as in the test before.
    const auto file = [](const char* welcome) {
        return tafeltest::spelledNamesFile("schoolprefxbel", QByteArray(), "META_DB",
                                           QByteArray("<Welcomedialog>") + welcome + "</Welcomedialog>");
    };
    ProgramFolder folder;
    folder.writeFile(QStringLiteral("einstellungen.xmlp"), file("ja"));
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.isLoaded());
    // Needed to get a write at all: without a change save() would leave the file alone, and the
    // comparison would only see the input.
    QVERIFY(prefs.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("nein")));
    QVERIFY(prefs.save());
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    tafeltest::compareNames(file("nein"), written);
    MyPrefModel again(nullptr);
    QVERIFY(again.isLoaded());
    QVERIFY(!again.getWelcomedialog());
    QVERIFY(again.setValue(QStringLiteral("Welcomedialog"), QStringLiteral("ja")));
    QVERIFY(again.save());
    tafeltest::compareNames(file("ja"), folder.readFile(QStringLiteral("einstellungen.xmlp")));
}

void TestMyPrefModel::failedWriteIsReportedOnceAndKeepsValues()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    MyPrefModel prefs(nullptr);
    // The file's place is taken by a folder: the rename of the new file cannot succeed.
    QVERIFY(QFile::remove(folder.filePath(QStringLiteral("einstellungen.xmlp"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("einstellungen.xmlp")));

    MessageBoxRecorder boxes;
    // The setter reports the failed write, but the new value stays in memory and remains pending,
    // as the two checks on prefs below confirm.
    QVERIFY(!prefs.setSaveState(true));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Dateifehler"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("einstellungen.xmlp")));
    QVERIFY(prefs.isUnsaved());
    QVERIFY(prefs.hasUnwrittenChanges());

    // save() is tried only if setValue() took the value. It did, since AutoSave is found in the
    // file further down, so it is the save that fails here.
    QVERIFY(!prefs.setValue(QStringLiteral("AutoSave"), QStringLiteral("5")) || !prefs.save());
    QCOMPARE(boxes.count(), 1); // not again while the write keeps failing

    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("einstellungen.xmlp")));
    // No setter is needed: with the place free again, one save writes both pending values,
    // SaveState and AutoSave.
    QVERIFY(prefs.save());
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(written.contains("<SaveState>unsaved</SaveState>"));
    QVERIFY(written.contains("<AutoSave>5</AutoSave>"));
    // No temporary file is left behind; the copy beside the file holds the same.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("einstellungen.xmlp"), QStringLiteral("einstellungen.xmlp.bak")}));
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp.bak")), written);
}

void TestMyPrefModel::anUnreadableFileIsTakenFromItsCopy_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("withCopy");
    QTest::addColumn<bool>("loaded");
    const QByteArray cut =
        "<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n    <META_DB>\n        <Sa";
    QTest::newRow("cut, with copy") << cut << true << true;
    // A QByteArray made from "" is empty but not null. The test uses this difference: this row
    // writes a file of zero bytes, while the null one in the next row writes none.
    QTest::newRow("empty, with copy") << QByteArray("") << true << true;
    QTest::newRow("missing, with copy") << QByteArray() << true << true;
    QTest::newRow("cut, no copy") << cut << false << false;
}

void TestMyPrefModel::anUnreadableFileIsTakenFromItsCopy()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, withCopy);
    QFETCH(bool, loaded);
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("Backups"), QStringLiteral("7")}});
    // Read before the file is replaced, so that the copy holds exactly what the store would have
    // had to load.
    const QByteArray good = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    if (withCopy)
        folder.writeFile(QStringLiteral("einstellungen.xmlp.bak"), good);
    // Removed in every row, so that the row with null content really has no file.
    QFile::remove(folder.filePath(QStringLiteral("einstellungen.xmlp")));
    if (!content.isNull())
        folder.writeFile(QStringLiteral("einstellungen.xmlp"), content);

    MessageBoxRecorder boxes;
    MyPrefModel prefs(nullptr);
    QCOMPARE(prefs.isLoaded(), loaded);
    if (!loaded) {
        // Without a copy there is nothing to restore and nothing to tell, and the unreadable file
        // must not be turned into a copy either.
        QCOMPARE(boxes.count(), 0);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("einstellungen.xmlp.bak"))));
        return;
    }
    QCOMPARE(prefs.getValue(QStringLiteral("Backups")), QStringLiteral("7"));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Einstellungen wiederhergestellt"));
    QCOMPARE(boxes.last().text, QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht gelesen werden. "
                                               "Tafelkompass verwendet ihre letzte gute Fassung aus "
                                               "'einstellungen.xmlp.bak'."));
    // The next save puts the good version back in the file's place, even without a change.
    QVERIFY(prefs.hasUnwrittenChanges());
    QVERIFY(prefs.save());
    // A second store loads without another message, which shows that the file itself is readable
    // again and the copy was not needed.
    MyPrefModel again(nullptr);
    QVERIFY(again.isLoaded());
    QCOMPARE(again.getValue(QStringLiteral("Backups")), QStringLiteral("7"));
    QCOMPARE(boxes.count(), 1);
}

void TestMyPrefModel::everyWriteRenewsTheCopy()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    const QByteArray original = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    MyPrefModel prefs(nullptr);
    // A good file without a copy gets one as it is loaded.
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp.bak")), original);
    // File and copy are renewed by the same call: afterwards both hold the new value, so the copy
    // never stays a version behind after a good write.
    QVERIFY(prefs.setSaveState(true));
    const QByteArray written = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(written.contains("<SaveState>unsaved</SaveState>"));
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp.bak")), written);
}

// Two faults in turn. If the file cannot be written, the call fails and both files keep their old
// content. If only the copy fails, the call succeeds, because the value has reached the file.
void TestMyPrefModel::aFullDiskKeepsFileAndCopy()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    MyPrefModel prefs(nullptr);
    const QByteArray file = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    const QByteArray copy = folder.readFile(QStringLiteral("einstellungen.xmlp.bak"));
    MessageBoxRecorder boxes;
    {
        // The fault lasts as long as this object, so the block ends it before the files are
        // compared.
        tafeltest::FaultyDisk disk(FileWriter::Step::Write, FileWriter::ShortWrite);
        QVERIFY(!prefs.setSaveState(true));
        // Only the file's own path is listed: after its failure the copy is not attempted, which
        // keeps the last good version out of danger.
        QCOMPARE(disk.failedPaths(), QStringList{prefs.filePath()});
    }
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), file);
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp.bak")), copy);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht geschrieben werden:\n"
                            "Die Datei wurde nicht vollständig geschrieben"));
    // The copy failing alone: the file holds the values, the copy is named.
    {
        // Restricted to paths with .bak, so the file passes and only its copy fails, this time at
        // the sync with "no space left".
        tafeltest::FaultyDisk disk(FileWriter::Step::Sync, ENOSPC, QStringLiteral(".bak"));
        QVERIFY(prefs.setSaveState(false));
    }
    QVERIFY(folder.readFile(QStringLiteral("einstellungen.xmlp")).contains("<SaveState>saved</SaveState>"));
    // Still the copy made at loading: a failed renewal leaves the old one in place instead of a
    // partial one.
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp.bak")), copy);
    QCOMPARE(boxes.count(), 1); // told once while the disk stays full
}

namespace {
// At namespace scope so that the hook, a lambda without captures, can count in it.
int g_folderSyncs = 0;
} // namespace

void TestMyPrefModel::fileAndCopySyncTheirFolderOnce()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    MyPrefModel prefs(nullptr);
    // Set to zero only after loading, because loading a file without a copy already writes one.
    g_folderSyncs = 0;
    FileWriter::setFolderSyncHook([](const QString&, bool) { ++g_folderSyncs; });
    QVERIFY(prefs.setSaveState(true));
    // Two files are written but they share a folder, so one sync covers both entries.
    QCOMPARE(g_folderSyncs, 1);
    QVERIFY(folder.readFile(QStringLiteral("einstellungen.xmlp")).contains("<SaveState>unsaved</SaveState>"));
    QVERIFY(
        folder.readFile(QStringLiteral("einstellungen.xmlp.bak")).contains("<SaveState>unsaved</SaveState>"));

    // A folder that does not take the new entries: the change is not saved, and said so once.
    MessageBoxRecorder boxes;
    {
        // Here the contents get written and only the folder's sync fails. That is still a failed
        // save, since the new entries might not survive a power cut.
        tafeltest::FaultyDisk disk(FileWriter::Step::FolderSync, EIO);
        QVERIFY(!prefs.setSaveState(false));
    }
    // The hook belongs to FileWriter and not to this test, so it is taken out before the following
    // checks can leave the function.
    FileWriter::setFolderSyncHook(nullptr);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht geschrieben werden:\n"
                            "Ein- und Ausgabefehler des Laufwerks"));
    // Still to be saved: the next write takes it along.
    QVERIFY(prefs.save());
    QVERIFY(folder.readFile(QStringLiteral("einstellungen.xmlp")).contains("<SaveState>saved</SaveState>"));
}

// Only the exact word "saved" means saved and only the exact "nein" hides the welcome dialog.
// Everything else, including an empty text or "Saved" with a capital, falls back to true for both.
void TestMyPrefModel::typedAccessors_data()
{
    QTest::addColumn<QString>("saveState");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<bool>("showWelcome");
    QTest::newRow("empty") << QString() << QString() << true << true;
    QTest::newRow("saved/nein") << "saved"
                                << "nein" << false << false;
    QTest::newRow("unsaved/ja") << "unsaved"
                                << "ja" << true << true;
    QTest::newRow("other texts") << "Saved"
                                 << "Nein" << true << true;
}

void TestMyPrefModel::typedAccessors()
{
    QFETCH(QString, saveState);
    QFETCH(QString, welcome);
    QFETCH(bool, unsaved);
    QFETCH(bool, showWelcome);
    ProgramFolder folder;
    folder.writePreferences(
        {{QStringLiteral("SaveState"), saveState}, {QStringLiteral("Welcomedialog"), welcome}});
    MyPrefModel prefs(nullptr);
    QCOMPARE(prefs.isUnsaved(), unsaved);
    QCOMPARE(prefs.getWelcomedialog(), showWelcome);

    // Each row sets the opposite of what it read, so both directions of each setter are covered
    // across the rows.
    QVERIFY(prefs.setWelcomedialog(!showWelcome));
    QCOMPARE(prefs.getValue(QStringLiteral("Welcomedialog")),
             showWelcome ? QStringLiteral("nein") : QStringLiteral("ja"));
    QVERIFY(prefs.setSaveState(!unsaved));
    QCOMPARE(prefs.isUnsaved(), !unsaved);
    QVERIFY(prefs.setVersion(QStringLiteral("3")));
    // Read by a new store, so the value must have reached the file and not only the memory of
    // prefs.
    QCOMPARE(MyPrefModel(nullptr).getVersion(), QStringLiteral("3"));
}

void TestMyPrefModel::zoom()
{
    ProgramFolder folder;
    folder.writePreferences();
    MyPrefModel prefs(nullptr);
    // No Zoom element was written, and 0 stands for "no fixed zoom".
    QCOMPARE(prefs.getZoom(), 0.0);
    QVERIFY(prefs.setZoom(1.234));
    QCOMPARE(prefs.getValue(QStringLiteral("Zoom")), QStringLiteral("1.23"));
    // Only what was stored comes back: 1.234 was cut to two decimals, so 1.23 is compared, with a
    // tolerance for the conversion from text.
    QVERIFY(qAbs(prefs.getZoom() - 1.23) < 1e-6);
    QVERIFY(prefs.setZoom(1.5));
    QCOMPARE(prefs.getValue(QStringLiteral("Zoom")), QStringLiteral("1.50"));
    // Zero has its own spelling, "auto", which reads back as 0. A text that is no number, such as
    // "gross" below, gives 0 as well.
    QVERIFY(prefs.setZoom(0));
    QCOMPARE(prefs.getValue(QStringLiteral("Zoom")), QStringLiteral("auto"));
    QCOMPARE(prefs.getZoom(), 0.0);
    QVERIFY(prefs.setValue(QStringLiteral("Zoom"), QStringLiteral("gross")));
    QCOMPARE(prefs.getZoom(), 0.0);
}

void TestMyPrefModel::dataPath()
{
    ProgramFolder folder;
    folder.writePreferences();
    const QString current = QDir::currentPath();
    MyPrefModel prefs(nullptr);
    // Without a stored path the default folder is used, given with a closing slash.
    QCOMPARE(prefs.getDatapath(), current + QStringLiteral("/daten/"));

    folder.writeFile(QStringLiteral("meine/hauptdaten.xmld"), "x");
    folder.writeFile(QStringLiteral("meine/raumliste.xmlr"), "x");
    // Two of the three data files are not enough. Their content is a mere "x", so it is their
    // presence that counts.
    QVERIFY(!MyPrefModel::isDataFolder(folder.filePath(QStringLiteral("meine"))));
    // The path is stored although the folder is incomplete; getDatapath() then answers with the
    // default instead of the stored path.
    QVERIFY(prefs.setDatapath(folder.filePath(QStringLiteral("meine"))));
    QCOMPARE(prefs.getDatapath(), current + QStringLiteral("/daten/"));

    folder.writeFile(QStringLiteral("meine/stundenplan.xmlt"), "x");
    // The third file arrives without another setDatapath(). The getter below now returns the
    // stored folder, so the check takes place when the path is read, not when it is set. The
    // closing slash is added if it is missing.
    QVERIFY(MyPrefModel::isDataFolder(folder.filePath(QStringLiteral("meine"))));
    QVERIFY(MyPrefModel::isDataFolder(folder.filePath(QStringLiteral("meine/"))));
    QVERIFY(!MyPrefModel::isDataFolder(QString()));
    QCOMPARE(prefs.getDatapath(), folder.filePath(QStringLiteral("meine/")));

    // A trailing line break is stored as it is and removed only on reading: getDatapath() gives
    // the clean folder, while the raw value in the file keeps the break.
    QVERIFY(prefs.setDatapath(folder.filePath(QStringLiteral("meine\n"))));
    QCOMPARE(prefs.getDatapath(), folder.filePath(QStringLiteral("meine/")));
    QCOMPARE(MyPrefModel(nullptr).getValue(QStringLiteral("Datapath")),
             folder.filePath(QStringLiteral("meine\n")));
}

TAFEL_TEST_MAIN(TestMyPrefModel)
#include "tst_myprefmodel.moc"
