#include "support/TestSupport.h"

#include "model/FileWriter.h"

#include <QDir>
#include <QFileInfo>

// Crash-safe writing: the bytes replace the old file in one rename, and the folder that holds
// the new entry is synced afterwards so that a power loss cannot bring the old file back.
class TestFileWriter : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void replacesTheFile();
    void failureLeavesTheOldFile();
    void syncsTheFolderAfterTheRename();
    void syncFolder_data();
    void syncFolder();
    void staleCopiesOfAnInterruptedWriteGo();

private:
    tafeltest::ProgramFolder m_folder;
};

namespace {
QStringList g_synced;

void recordSync(const QString& folder, bool synced)
{
    g_synced.append(folder + (synced ? QStringLiteral(": synced") : QStringLiteral(": not synced")));
}
} // namespace

void TestFileWriter::cleanup()
{
    FileWriter::setFolderSyncHook(nullptr);
    g_synced.clear();
}

void TestFileWriter::replacesTheFile()
{
    m_folder.writeFile(QStringLiteral("notiz.htm"), "alt");
    QString error;
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("notiz.htm")), "neu", &error));
    QCOMPARE(m_folder.readFile(QStringLiteral("notiz.htm")), QByteArray("neu"));
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"notiz.htm"});
}

void TestFileWriter::failureLeavesTheOldFile()
{
    FileWriter::setFolderSyncHook(recordSync);
    QString error;
    QVERIFY(!FileWriter::write(m_folder.filePath(QStringLiteral("fehlt/notiz.htm")), "neu", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(g_synced.isEmpty());
}

void TestFileWriter::syncsTheFolderAfterTheRename()
{
    FileWriter::setFolderSyncHook(recordSync);
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("texte")));
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("texte/notiz.htm")), "neu"));
    const QString folder = QFileInfo(m_folder.filePath(QStringLiteral("texte"))).absoluteFilePath();
    QCOMPARE(g_synced, QStringList{folder + QStringLiteral(": synced")});
}

void TestFileWriter::syncFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("synced");
    QTest::newRow("existing folder") << "." << true;
#ifdef Q_OS_UNIX
    QTest::newRow("missing folder") << "fehlt" << false;
#endif
}

void TestFileWriter::syncFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, synced);
    QCOMPARE(FileWriter::syncFolder(m_folder.filePath(name)), synced);
}

void TestFileWriter::staleCopiesOfAnInterruptedWriteGo()
{
    // What a write killed before its rename leaves, beside names that only look alike.
    for (const char* name : {"daten.xmld.AbC123", "daten.xmld.zz9XY0", "daten.xmld.bak", "daten.xmld.backup1",
                             "andere.xmld.AbC123"})
        m_folder.writeFile(QLatin1String(name), "alt");
    QVERIFY(FileWriter::write(m_folder.filePath(QStringLiteral("daten.xmld")), "neu"));
    QStringList left = QDir(m_folder.path()).entryList({QStringLiteral("*.xmld*")}, QDir::Files);
    left.sort();
    QCOMPARE(left, (QStringList{"andere.xmld.AbC123", "daten.xmld", "daten.xmld.backup1", "daten.xmld.bak"}));
    for (const QString& name : left)
        QFile::remove(m_folder.filePath(name));
}

TAFEL_TEST_MAIN(TestFileWriter)
#include "tst_filewriter.moc"
