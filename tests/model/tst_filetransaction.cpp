#include "support/StoreTestSupport.h"

#include "model/FileTransaction.h"

#include <QFileInfo>

#include <cerrno>

// Several files changed as a whole: a step that fails puts every file back as it was.
class TestFileTransaction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FileTransaction::FaultSeam::set({}); }
    void failedLastStepChangesNothing();
    void aNameTakenBesideAFileIsNotTheOperations_data();
    void aNameTakenBesideAFileIsNotTheOperations();
    void aNoteOfAnEarlierVersionIsTakenUpWithItsCopies_data();
    void aNoteOfAnEarlierVersionIsTakenUpWithItsCopies();
    void theLongestNamesTakePart();
};

void TestFileTransaction::failedLastStepChangesNothing()
{
    // A restore: the main data file replaced and a note created from the chosen set, a note it does
    // not hold removed; then the set's own main data file is to go, and that fails.
    tafeltest::ProgramFolder folder;
    const QString set = folder.filePath(QStringLiteral("backups/20260301-080000-"));
    const QString daten = folder.filePath(QStringLiteral("daten/"));
    folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), "bisher");
    folder.writeFile(QStringLiteral("daten/texte/GlobaleNotizen.htm"), "bisherige Notiz");
    folder.writeFile(QStringLiteral("backups/20260301-080000-hauptdaten.xmld"), "aus dem Backup");
    folder.writeFile(QStringLiteral("backups/20260301-080000-.texte/7_Notizen.htm"), "Notiz aus dem Backup");
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(folder.path());
    FileTransaction transaction(folder.path(), FileTransaction::Kind::Restore, daten);
    transaction.copy(daten + QStringLiteral("hauptdaten.xmld"), set + QStringLiteral("hauptdaten.xmld"));
    transaction.copy(daten + QStringLiteral("texte/7_Notizen.htm"),
                     set + QStringLiteral(".texte/7_Notizen.htm"));
    transaction.remove(daten + QStringLiteral("texte/GlobaleNotizen.htm"));
    const QString last = set + QStringLiteral("hauptdaten.xmld");
    transaction.remove(last);
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        return request.step == FileTransaction::Step::Aside && request.path == last ? EACCES : 0;
    });
    FileTransaction::Failure failure;
    QVERIFY(transaction.prepare(&failure));
    const FileTransaction::Applied applied = transaction.apply();
    cleanup();
    QVERIFY(!applied.done);
    QCOMPARE(applied.failure.path, last);
    // Every file as it was, the one created gone: nothing changed, which is what the caller says.
    QVERIFY(!applied.isMixed());
    QCOMPARE(applied.putBack.size(), 4);
    // No copy beside a file, no file moved aside, no note.
    QCOMPARE(tafeltest::filesBelow(folder.path()), before);
    QVERIFY(!FileTransaction::pending(folder.path()));
}

void TestFileTransaction::aNameTakenBesideAFileIsNotTheOperations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("finishing");
    QTest::addColumn<bool>("begins");
    // The teacher's copies, named as an earlier version named the operation's own: they stay.
    QTest::newRow("the teacher's .neu") << "hauptdaten.xmld.neu" << false << true;
    QTest::newRow("the teacher's .alt") << "hauptdaten.xmld.alt" << false << true;
    QTest::newRow("the teacher's .alt of a file that goes") << "texte/7_Notizen.htm.alt" << false << true;
    // A name the operation is to write or move to is taken: the operation does not begin.
    QTest::newRow("the new content's name taken") << "hauptdaten.xmld.~tafelkompass-neu" << false << false;
    QTest::newRow("the name aside taken") << "hauptdaten.xmld.~tafelkompass-alt" << false << false;
    QTest::newRow("the name aside of a file that goes taken") << "texte/7_Notizen.htm.~tafelkompass-alt" << false
                                                              << false;
    // Finishing an operation whose note names the copy: it is that operation's own.
    QTest::newRow("a copy of the operation it finishes") << "hauptdaten.xmld.~tafelkompass-neu" << true << true;
}

void TestFileTransaction::aNameTakenBesideAFileIsNotTheOperations()
{
    QFETCH(QString, name);
    QFETCH(bool, finishing);
    QFETCH(bool, begins);
    tafeltest::ProgramFolder folder;
    const QString daten = folder.filePath(QStringLiteral("daten/"));
    folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), "bisher");
    folder.writeFile(QStringLiteral("daten/texte/7_Notizen.htm"), "bisherige Notiz");
    folder.writeFile(QStringLiteral("daten/") + name, "die Datei der Lehrerin");
    const auto plan = [&](FileTransaction* transaction) {
        transaction->replace(daten + QStringLiteral("hauptdaten.xmld"), "neu");
        transaction->remove(daten + QStringLiteral("texte/7_Notizen.htm"));
    };
    if (finishing) {
        // The note of the operation cut off, which named the file's copy.
        FileTransaction cut(folder.path(), FileTransaction::Kind::KeyChange, daten);
        plan(&cut);
        FileTransaction::Note note;
        note.kind = FileTransaction::Kind::KeyChange;
        note.dataFolder = daten;
        note.replacing = true;
        for (const QString& path : cut.paths())
            note.entries.append({path, path.endsWith(QLatin1String(".htm")), true});
        QVERIFY(FileTransaction::writeNote(folder.path(), note, nullptr));
    }
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(daten);
    FileTransaction transaction(folder.path(), FileTransaction::Kind::KeyChange, daten);
    plan(&transaction);
    FileTransaction::Failure failure;
    QCOMPARE(transaction.prepare(&failure, finishing), begins);
    if (!begins) {
        // Named, and nothing changed: no copy, no note.
        QCOMPARE(failure.path, daten + name);
        QCOMPARE(failure.reason, QStringLiteral("Eine Datei dieses Namens ist schon vorhanden"));
        QCOMPARE(tafeltest::filesBelow(daten), before);
        QVERIFY(!FileTransaction::pending(folder.path()));
        return;
    }
    QVERIFY(transaction.apply().done);
    QVERIFY(transaction.finish());
    QCOMPARE(folder.readFile(QStringLiteral("daten/hauptdaten.xmld")), QByteArray("neu"));
    QVERIFY(!QFileInfo::exists(daten + QStringLiteral("texte/7_Notizen.htm")));
    QVERIFY(transaction.leftovers().isEmpty());
    QVERIFY(!FileTransaction::pending(folder.path()));
    if (finishing)
        QVERIFY(!QFileInfo::exists(daten + name));
    else
        QCOMPARE(folder.readFile(QStringLiteral("daten/") + name), QByteArray("die Datei der Lehrerin"));
}

void TestFileTransaction::aNoteOfAnEarlierVersionIsTakenUpWithItsCopies_data()
{
    QTest::addColumn<bool>("replacing");
    QTest::newRow("cut off while preparing: undone") << false;
    QTest::newRow("cut off while replacing: finished") << true;
}

void TestFileTransaction::aNoteOfAnEarlierVersionIsTakenUpWithItsCopies()
{
    QFETCH(bool, replacing);
    tafeltest::ProgramFolder folder;
    const QString daten = folder.filePath(QStringLiteral("daten/"));
    // A restore of an earlier version, its copies "<name>.neu" and "<name>.alt": cut off after the
    // main data file was replaced, or while the new contents were written.
    if (replacing) {
        folder.writeFile(QStringLiteral("daten/hauptdaten.xmld.alt"), "bisher");
        folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), "aus dem Backup");
    } else {
        folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), "bisher");
        folder.writeFile(QStringLiteral("daten/hauptdaten.xmld.neu"), "aus dem Backup");
    }
    folder.writeFile(QStringLiteral("daten/texte/7_Notizen.htm"), "bisherige Notiz");
    folder.writeFile(QStringLiteral("daten/texte/7_Notizen.htm.neu"), "Notiz aus dem Backup");
    const QByteArray phase = replacing ? "ersetzen" : "vorbereiten";
    const QByteArray note = "{\n    \"angaben\": {\n    },\n    \"datenordner\": \"" + daten.toUtf8() +
                            "\",\n    \"dateien\": [\n"
                            "        {\"entfernen\": false, \"pfad\": \"" + daten.toUtf8() +
                            "hauptdaten.xmld\", \"vorher\": true},\n"
                            "        {\"entfernen\": false, \"pfad\": \"" + daten.toUtf8() +
                            "texte/7_Notizen.htm\", \"vorher\": true}\n    ],\n"
                            "    \"format\": 1,\n    \"phase\": \"" + phase +
                            "\",\n    \"vorgang\": \"backup\"\n}\n";
    folder.writeFile(FileTransaction::NoteName, note);

    const std::optional<FileTransaction::Note> pending = FileTransaction::pending(folder.path());
    QVERIFY(pending && pending->isValid());
    QCOMPARE(pending->entries.size(), 2);
    const FileTransaction::Resumed resumed = FileTransaction::resume(folder.path(), *pending);
    QCOMPARE(resumed.finished, replacing);
    QCOMPARE(resumed.undone, !replacing);
    QMap<QString, QByteArray> expected;
    expected.insert(QStringLiteral("hauptdaten.xmld"), replacing ? "aus dem Backup" : "bisher");
    expected.insert(QStringLiteral("texte/7_Notizen.htm"), replacing ? "Notiz aus dem Backup" : "bisherige Notiz");
    QCOMPARE(tafeltest::filesBelow(daten), expected);
    QVERIFY(!FileTransaction::pending(folder.path()));
}

void TestFileTransaction::theLongestNamesTakePart()
{
    // Two notes whose names fill a folder entry and differ only at its end: each keeps copies of
    // its own beside it.
    tafeltest::ProgramFolder folder;
    const QString daten = folder.filePath(QStringLiteral("daten/"));
    const QString one = QStringLiteral("texte/") + QString(251, QLatin1Char('n')) + QStringLiteral(".htm");
    const QString other = QStringLiteral("texte/") + QString(250, QLatin1Char('n')) + QStringLiteral("m.htm");
    folder.writeFile(QStringLiteral("daten/") + one, "bisher");
    folder.writeFile(QStringLiteral("daten/") + other, "bisher, die andere");
    FileTransaction transaction(folder.path(), FileTransaction::Kind::KeyChange, daten);
    transaction.replace(daten + one, "neu");
    transaction.replace(daten + other, "neu, die andere");
    FileTransaction::Failure failure;
    QVERIFY2(transaction.prepare(&failure), qPrintable(failure.path + QStringLiteral(": ") + failure.reason));
    QVERIFY(transaction.apply().done);
    QVERIFY(transaction.finish());
    QMap<QString, QByteArray> expected;
    expected.insert(one, "neu");
    expected.insert(other, "neu, die andere");
    QCOMPARE(tafeltest::filesBelow(daten), expected);
    QVERIFY(!FileTransaction::pending(folder.path()));
}

TAFEL_TEST_MAIN(TestFileTransaction)
#include "tst_filetransaction.moc"
