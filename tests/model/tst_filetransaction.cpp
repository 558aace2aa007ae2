#include "support/StoreTestSupport.h"

#include "model/FileTransaction.h"

#include <cerrno>

// Several files changed as a whole: a step that fails puts every file back as it was.
class TestFileTransaction : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FileTransaction::FaultSeam::set({}); }
    void failedLastStepChangesNothing();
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

TAFEL_TEST_MAIN(TestFileTransaction)
#include "tst_filetransaction.moc"
