#include "support/StoreTestSupport.h"

#include "model/BackupSets.h"
#include "model/FileContent.h"
#include "model/SimpleCrypt.h"

#include <QDir>
#include <QFileInfo>

// The backup sets' marks: which sets count as whole, how the sets of earlier versions keep their
// place, and whether a new set would only copy the newest.
class TestBackupSets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void prepareMarksTheEarlierSetsOnce();
    void newestHolds_data();
    void newestHolds();

private:
    // The three data files under a prefix of the program folder (a set's stamp or "daten/").
    void writeData(const QString& prefix, const QByteArray& main, const QByteArray& rooms = "raeume",
                   const QByteArray& times = "zeiten") const;
    tafeltest::ProgramFolder* m_folder = nullptr;
};

namespace {
constexpr quint64 Key = 0x0123456789abcdefULL;

QByteArray enciphered(const QByteArray& text, char firstByte)
{
    QString error;
    return FileContent::enciphered(text, SimpleCrypt(Key), firstByte).bytes(&error);
}
} // namespace

void TestBackupSets::init()
{
    m_folder = new tafeltest::ProgramFolder;
}

void TestBackupSets::cleanup()
{
    delete m_folder;
    m_folder = nullptr;
}

void TestBackupSets::writeData(const QString& prefix, const QByteArray& main, const QByteArray& rooms,
                               const QByteArray& times) const
{
    m_folder->writeFile(prefix + QStringLiteral("hauptdaten.xmld"), main);
    m_folder->writeFile(prefix + QStringLiteral("raumliste.xmlr"), rooms);
    m_folder->writeFile(prefix + QStringLiteral("stundenplan.xmlt"), times);
}

void TestBackupSets::prepareMarksTheEarlierSetsOnce()
{
    // Written by an earlier version: one set whole by its rule, one that lost its room file.
    writeData(QStringLiteral("backups/20250101-080000-"), "alt");
    writeData(QStringLiteral("backups/20250102-080000-"), "alt");
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("backups/20250102-080000-raumliste.xmlr"))));
    const BackupSets sets(m_folder->path());
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20250101-080000-")});

    QString error;
    QVERIFY(sets.prepare(QStringLiteral("20250103-080000-"), &error));
    QVERIFY(
        QFileInfo(m_folder->filePath(QStringLiteral("backups/20250101-080000-vollstaendig.txt"))).isFile());
    QVERIFY(
        !QFileInfo::exists(m_folder->filePath(QStringLiteral("backups/20250102-080000-vollstaendig.txt"))));
    QVERIFY(QFileInfo(m_folder->filePath(QStringLiteral("backups/sicherungssaetze.txt"))).isFile());
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20250101-080000-")});

    // From now on a set without its mark was cut off, and a later prepare does not mark it.
    writeData(QStringLiteral("backups/20250103-080000-"), "neu");
    QVERIFY(sets.prepare(QStringLiteral("20250104-080000-"), &error));
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20250101-080000-")});
    QVERIFY(sets.markWhole(QStringLiteral("20250103-080000-"), &error));
    QCOMPARE(sets.wholeStamps(),
             (QStringList{QStringLiteral("20250101-080000-"), QStringLiteral("20250103-080000-")}));
}

void TestBackupSets::newestHolds_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("photos");
    QTest::addColumn<bool>("holds");
    QTest::newRow("same files") << "" << true << true << true;
    QTest::newRow("main data file changed") << "main" << true << true << false;
    QTest::newRow("room file changed, same length") << "rooms" << true << true << false;
    QTest::newRow("a note changed") << "note" << true << true << false;
    QTest::newRow("a note changed, notes not backed up") << "note" << false << true << true;
    QTest::newRow("a new note") << "new note" << true << true << false;
    QTest::newRow("a note removed") << "note removed" << true << true << false;
    QTest::newRow("a new photo") << "photo" << true << true << false;
    QTest::newRow("a new photo, photos not backed up") << "photo" << true << false << true;
    QTest::newRow("enciphered anew, same text") << "enciphered anew" << true << true << true;
    QTest::newRow("enciphered, other text of the same length") << "enciphered other" << true << true << false;
    QTest::newRow("a data file missing") << "missing" << true << true << false;
    QTest::newRow("the newest set cut off") << "newest cut" << true << true << false;
    QTest::newRow("no whole set") << "no set" << true << true << false;
}

void TestBackupSets::newestHolds()
{
    QFETCH(QString, change);
    QFETCH(bool, notes);
    QFETCH(bool, photos);
    QFETCH(bool, holds);
    const BackupSets sets(m_folder->path());
    QString error;
    QVERIFY(sets.prepare(QStringLiteral("20250101-080000-"), &error));
    const bool cipher = change.startsWith(QLatin1String("enciphered"));
    const QByteArray main = cipher ? enciphered("<schoolxbel/>", 'a') : QByteArray("<schoolxbel/>");
    // An older set that holds other data, and the newest one, which holds what the data folder holds.
    writeData(QStringLiteral("backups/20250101-080000-"), "<alt/>");
    QVERIFY(sets.markWhole(QStringLiteral("20250101-080000-"), &error));
    const QString newest = QStringLiteral("backups/20250102-080000-");
    if (change != QLatin1String("no set")) {
        writeData(newest, main);
        m_folder->writeFile(newest + QStringLiteral(".texte/1_Notizen.htm"), "<p>eins</p>");
        m_folder->writeFile(newest + QStringLiteral(".texte/sub/2_Notizen.htm"), "<p>zwei</p>");
        m_folder->writeFile(newest + QStringLiteral(".bilder/foto.png"), "foto");
        if (change != QLatin1String("newest cut"))
            QVERIFY(sets.markWhole(QStringLiteral("20250102-080000-"), &error));
    }
    writeData(QStringLiteral("daten/"), main);
    m_folder->writeFile(QStringLiteral("daten/texte/1_Notizen.htm"), "<p>eins</p>");
    m_folder->writeFile(QStringLiteral("daten/texte/sub/2_Notizen.htm"), "<p>zwei</p>");
    m_folder->writeFile(QStringLiteral("daten/bilder/foto.png"), "foto");

    if (change == QLatin1String("main"))
        m_folder->writeFile(QStringLiteral("daten/hauptdaten.xmld"), "<schoolxbel>neu</schoolxbel>");
    else if (change == QLatin1String("rooms"))
        m_folder->writeFile(QStringLiteral("daten/raumliste.xmlr"), "raeumE");
    else if (change == QLatin1String("note"))
        m_folder->writeFile(QStringLiteral("daten/texte/sub/2_Notizen.htm"), "<p>drei</p>");
    else if (change == QLatin1String("new note"))
        m_folder->writeFile(QStringLiteral("daten/texte/3_Notizen.htm"), "<p>neu</p>");
    else if (change == QLatin1String("note removed"))
        QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("daten/texte/sub/2_Notizen.htm"))));
    else if (change == QLatin1String("photo"))
        m_folder->writeFile(QStringLiteral("daten/bilder/neu.png"), "neu");
    else if (change == QLatin1String("enciphered anew"))
        m_folder->writeFile(QStringLiteral("daten/hauptdaten.xmld"), enciphered("<schoolxbel/>", 'b'));
    else if (change == QLatin1String("enciphered other"))
        m_folder->writeFile(QStringLiteral("daten/hauptdaten.xmld"), enciphered("<schoolxbex/>", 'a'));
    else if (change == QLatin1String("missing"))
        QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("daten/stundenplan.xmlt"))));
    if (cipher)
        QVERIFY(m_folder->readFile(QStringLiteral("daten/hauptdaten.xmld")) !=
                m_folder->readFile(newest + QStringLiteral("hauptdaten.xmld")));

    QCOMPARE(sets.newestHolds(m_folder->filePath(QStringLiteral("daten")), notes, photos, Key), holds);
}

TAFEL_TEST_MAIN(TestBackupSets)
#include "tst_backupsets.moc"
