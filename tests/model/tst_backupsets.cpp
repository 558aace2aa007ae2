/*
 * Lays out backup sets as real files in a program folder made anew for each test and compares what
 * is left on disk with what BackupSets reports. A set is no folder of its own but the entries in
 * backups/ that share a stamp as prefix. Its mark file makes it whole; the format file
 * sicherungssaetze.txt names the stamp from which a mark is required. Sets are laid out by hand or
 * written with write(), then rotate(), wholeStamps() or newestHolds() judge them. The removal hook
 * and the fixed clock are set through static calls, so they outlast the object under test.
 */
#include "support/StoreTestSupport.h"

#include "model/BackupSets.h"
#include "model/Clock.h"
#include "model/FileContent.h"
#include "model/SimpleCrypt.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <ctime>

// The backup sets' marks: which sets count as whole, how the sets of earlier versions keep their
// place, and whether a new set would only copy the newest.
class TestBackupSets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each test function and around each of its data
    // rows, so no row sees the files of another.
    void init();
    void cleanup();

    void prepareMarksTheEarlierSetsOnce();
    void theLastVersionsFormatFileGetsItsFirstSetNamed();
    void newestHolds_data();
    void newestHolds();
    void setEntriesAreNamedExactly_data();
    void setEntriesAreNamedExactly();
    void rotationBoundsTheSets_data();
    void rotationBoundsTheSets();
    void aSetGoesWithoutFollowingLinks();
    void aCopyThatFailsLeavesTheSetCut();
    void cutSetsKeepTheLimitAndGoFirst();
    void aSetThatStaysInPartIsNotCountedAsRemoved();
    void aSetRecordsWhenItsDataWereSaved_data();
    void aSetRecordsWhenItsDataWereSaved();
    void aNewStampSkipsTheHourThatSummerTimeSkips_data();
    void aNewStampSkipsTheHourThatSummerTimeSkips();

private:
    // The three data files under a prefix of the program folder (a set's stamp or "daten/").
    void writeData(const QString& prefix, const QByteArray& main, const QByteArray& rooms = "raeume",
                   const QByteArray& times = "zeiten") const;
    // The stamps of backups/ that name a set's entry, read from the names alone.
    QStringList stampsOnDisk() const;
    // A set of the data folder "daten/" with its photos, as the save writes it.
    BackupSets::Content saveSet(const QString& stamp) const;
    // Owned by the fixture from init() to cleanup(), and null outside of a test.
    tafeltest::ProgramFolder* m_folder = nullptr;
};

namespace {
constexpr quint64 Key = 0x0123456789abcdefULL;

// The first byte varies the cipher text without changing the plain text: the same text with 'a'
// and with 'b' gives two different files that decipher alike.
QByteArray enciphered(const QByteArray& text, char firstByte)
{
    QString error;
    return FileContent::enciphered(text, SimpleCrypt(Key), firstByte).bytes(&error);
}

// German local time while it lives, whatever the machine's zone: the rule of Europe/Berlin itself,
// which needs no zone database (summer time from 2:00 on the last Sunday of March to 3:00 on the
// last Sunday of October).
class GermanLocalTime
{
public:
    // Whether TZ was set is kept apart from its value, because qgetenv() returns an empty array
    // both for an unset and for an empty variable. Both are read before the body overwrites TZ.
    GermanLocalTime() : m_had(qEnvironmentVariableIsSet("TZ")), m_previous(qgetenv("TZ"))
    {
        // POSIX counts the offset westwards, so -1 is one hour ahead of UTC. M3.5.0 means month 3,
        // last week, Sunday; the change is at 2:00 unless a time follows, as /3 does. In 2026 that
        // gives 29 March and 25 October.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take over the changed variable; without it local times could still
        // follow the zone read before.
        tzset();
    }
    ~GermanLocalTime()
    {
        // A variable that was not set is removed again rather than left empty, since an empty TZ
        // has a meaning of its own. The C library then has to read it once more.
        if (m_had)
            qputenv("TZ", m_previous);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would put the zone back a second time, possibly while the other object still needs
    // the German one.
    GermanLocalTime(const GermanLocalTime&) = delete;
    GermanLocalTime& operator=(const GermanLocalTime&) = delete;

private:
    bool m_had;
    QByteArray m_previous;
};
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

// The prefix is joined to the file names as it is, so it has to bring its own end:
// "backups/20250101-080000-" gives backups/20250101-080000-hauptdaten.xmld, "daten/" gives
// daten/hauptdaten.xmld.
void TestBackupSets::writeData(const QString& prefix, const QByteArray& main, const QByteArray& rooms,
                               const QByteArray& times) const
{
    m_folder->writeFile(prefix + QStringLiteral("hauptdaten.xmld"), main);
    m_folder->writeFile(prefix + QStringLiteral("raumliste.xmlr"), rooms);
    m_folder->writeFile(prefix + QStringLiteral("stundenplan.xmlt"), times);
}

QStringList TestBackupSets::stampsOnDisk() const
{
    // Does not ask BackupSets::sets(), so the result of a rotation is checked independently of the
    // class that did it.
    return tafeltest::setStampsIn(m_folder->filePath(QStringLiteral("backups")));
}

BackupSets::Content TestBackupSets::saveSet(const QString& stamp) const
{
    // Each data file gets a source path and empty contents, which makes write() copy it. Tests
    // that want contents written instead leave the path empty and fill the third member.
    BackupSets::Content content;
    content.stamp = stamp;
    content.folders.append({m_folder->filePath(QStringLiteral("daten/bilder")), BackupSets::PhotosSuffix});
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        content.dataFiles.append(
            {QLatin1String(name), m_folder->filePath(QStringLiteral("daten/") + QLatin1String(name)), {}});
    return content;
}

void TestBackupSets::prepareMarksTheEarlierSetsOnce()
{
    // Written by an earlier version: one set whole by its rule, one that lost its room file.
    writeData(QStringLiteral("backups/20250101-080000-"), "alt");
    // Both sets start out complete; removing the room file below leaves the second with two of its
    // three data files, which the rule for sets without a mark does not accept.
    writeData(QStringLiteral("backups/20250102-080000-"), "alt");
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("backups/20250102-080000-raumliste.xmlr"))));
    const BackupSets sets(m_folder->path());
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20250101-080000-")});

    QString error;
    // The first prepare() does two things: it marks the sets that are whole by the earlier rule,
    // and it writes the format file, which ends that rule for later sets.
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
    // The set of 3 January has all three data files and still does not count, because its stamp is
    // not older than the first prepare(). Only markWhole() makes it whole.
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20250101-080000-")});
    QVERIFY(sets.markWhole(QStringLiteral("20250103-080000-"), &error));
    QCOMPARE(sets.wholeStamps(),
             (QStringList{QStringLiteral("20250101-080000-"), QStringLiteral("20250103-080000-")}));
}

void TestBackupSets::theLastVersionsFormatFileGetsItsFirstSetNamed()
{
    // The last version's format file names no first set; it was written at 10:00 on 1 March, right
    // before the first set with a mark. An earlier version's set copied back later is older.
    writeData(QStringLiteral("backups/20260215-080000-"), "alt");
    // This set has its three data files too, but its stamp lies after 1 March 10:00, so without a
    // mark it is cut off. The one of 15 February lies before and counts as whole.
    writeData(QStringLiteral("backups/20260302-080000-"), "abgebrochen");
    const QString format = QStringLiteral("backups/sicherungssaetze.txt");
    m_folder->writeFile(format, "Jede vollständig geschriebene Sicherung ...\n");
    {
        // ReadWrite opens the file without emptying it, and setFileTime() needs it open. The block
        // closes it before the sets are read.
        QFile file(m_folder->filePath(format));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(10, 0)), QFileDevice::FileModificationTime));
    }
    const BackupSets sets(m_folder->path());
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20260215-080000-")});
    QString error;
    // The stamp handed over is 16 March, yet the line added names 1 March 10:00: an existing
    // format file passes on its own time, not that of the new set.
    QVERIFY(sets.prepare(QStringLiteral("20260316-093000-"), &error));
    // Named now, the file's age no longer counts.
    QVERIFY(m_folder->readFile(format).contains("\nSeit: 20260301-100000-\n"));
    {
        QFile file(m_folder->filePath(format));
        QVERIFY(file.open(QIODevice::ReadWrite));
        // If the file's time still counted, the cut set of 2 March would now be older than 1 April
        // and turn whole.
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 4, 1), QTime(10, 0)), QFileDevice::FileModificationTime));
    }
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20260215-080000-")});
    // sets() lists cut sets as well, so both are there although one is whole.
    QCOMPARE(sets.sets().size(), 2);
}

void TestBackupSets::newestHolds_data()
{
    // "change" is a keyword that newestHolds() turns into one altered file or a different layout
    // of the sets; "notes" and "photos" say whether those folders take part in the comparison.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("photos");
    QTest::addColumn<bool>("holds");
    QTest::newRow("same files") << "" << true << true << true;
    QTest::newRow("main data file changed") << "main" << true << true << false;
    // "raeume" becomes "raeumE": the size stays at six bytes, so only reading the contents shows
    // the change.
    QTest::newRow("room file changed, same length") << "rooms" << true << true << false;
    QTest::newRow("a note changed") << "note" << true << true << false;
    // The same change as in the row above; the opposite answer comes from the notes flag alone.
    QTest::newRow("a note changed, notes not backed up") << "note" << false << true << true;
    QTest::newRow("a new note") << "new note" << true << true << false;
    QTest::newRow("a note removed") << "note removed" << true << true << false;
    QTest::newRow("a new photo") << "photo" << true << true << false;
    QTest::newRow("a new photo, photos not backed up") << "photo" << true << false << true;
    // The two files differ in their bytes but decipher to the same text, so a new set would add
    // nothing.
    QTest::newRow("enciphered anew, same text") << "enciphered anew" << true << true << true;
    QTest::newRow("enciphered, other text of the same length") << "enciphered other" << true << true << false;
    QTest::newRow("a data file missing") << "missing" << true << true << false;
    // Its files equal the data folder's, but without the mark it is not whole, and the one whole
    // set left holds <alt/>.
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
    // Writes the format file with the oldest stamp used here. Otherwise a set without a mark would
    // count as whole by its three data files, and the "newest cut" row would test nothing.
    QVERIFY(sets.prepare(QStringLiteral("20250101-080000-"), &error));
    // Covers both enciphered rows, which need the main file of the newest set enciphered as well.
    const bool cipher = change.startsWith(QLatin1String("enciphered"));
    const QByteArray main = cipher ? enciphered("<schoolxbel/>", 'a') : QByteArray("<schoolxbel/>");
    // An older set that holds other data, and the newest one, which holds what the data folder holds.
    writeData(QStringLiteral("backups/20250101-080000-"), "<alt/>");
    QVERIFY(sets.markWhole(QStringLiteral("20250101-080000-"), &error));
    const QString newest = QStringLiteral("backups/20250102-080000-");
    // Without this set, the only whole one is that of 1 January with its different data.
    if (change != QLatin1String("no set")) {
        writeData(newest, main);
        // A set keeps its notes under ".texte" and its photos under ".bilder", while the data
        // folder calls them "texte" and "bilder". The note in "sub" makes the comparison go into
        // subfolders.
        m_folder->writeFile(newest + QStringLiteral(".texte/1_Notizen.htm"), "<p>eins</p>");
        m_folder->writeFile(newest + QStringLiteral(".texte/sub/2_Notizen.htm"), "<p>zwei</p>");
        m_folder->writeFile(newest + QStringLiteral(".bilder/foto.png"), "foto");
        if (change != QLatin1String("newest cut"))
            QVERIFY(sets.markWhole(QStringLiteral("20250102-080000-"), &error));
    }
    // The data folder first gets exactly the contents of the newest set. The chain below then
    // alters one thing, or nothing for the rows that have no branch there.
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
    // Guards the enciphered rows: if the two files were equal byte for byte, the expected answer
    // could come about without any deciphering.
    if (cipher)
        QVERIFY(m_folder->readFile(QStringLiteral("daten/hauptdaten.xmld")) !=
                m_folder->readFile(newest + QStringLiteral("hauptdaten.xmld")));

    // The key is passed for the plain rows too, so files that are not enciphered have to be
    // compared correctly with a key at hand.
    QCOMPARE(sets.newestHolds(m_folder->filePath(QStringLiteral("daten")), notes, photos, Key), holds);
}

void TestBackupSets::setEntriesAreNamedExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("entry");
    // The four files and two folders a set may consist of; each is joined to a valid stamp and
    // must be accepted.
    for (const char* own : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt", "vollstaendig.txt", ".texte",
                            ".bilder"})
        QTest::newRow(own) << QStringLiteral("20260316-093000-") + QLatin1String(own) << true;
    QTest::newRow("a teacher's file") << "2025_Schuljahresende_hauptdaten.xmld" << false;
    // The whole name has to match, not just its beginning; otherwise a rotation could delete a
    // copy the teacher put there.
    QTest::newRow("a copy beside a set's file") << "20260316-093000-hauptdaten.xmld.backup" << false;
    QTest::newRow("a stamp and another name") << "20260316-093000-notizen.txt" << false;
    // The comparison minds upper and lower case.
    QTest::newRow("a name in other case") << "20260316-093000-Hauptdaten.xmld" << false;
    QTest::newRow("a stamp alone") << "20260316-093000-" << false;
    // Seven digits instead of eight for the date, which also moves the hyphens out of place.
    QTest::newRow("a short date") << "2026031-093000-hauptdaten.xmld" << false;
    QTest::newRow("an underscore") << "20260316_093000-hauptdaten.xmld" << false;
    QTest::newRow("a letter among the digits") << "2026O316-093000-hauptdaten.xmld" << false;
    // These are full-width digits, which QChar::isDigit() accepts as well; the name is refused
    // only if the check is for 0 to 9.
    QTest::newRow("other digits") << QStringLiteral("２０２６０３１６-093000-hauptdaten.xmld") << false;
    QTest::newRow("the autosave") << "hauptdaten.bak" << false;
    QTest::newRow("the format file") << "sicherungssaetze.txt" << false;
    QTest::newRow("a day's folder") << "20260316" << false;
}

void TestBackupSets::setEntriesAreNamedExactly()
{
    QFETCH(QString, name);
    QFETCH(bool, entry);
    QString stamp;
    QCOMPARE(BackupSets::isSetEntry(name, &stamp), entry);
    // For an entry the stamp includes its closing hyphen: "20260316-093000-.texte" gives
    // "20260316-093000-", 16 characters. For other names it stays empty.
    QCOMPARE(stamp, entry ? name.left(BackupSets::StampLength) : QString());
}

void TestBackupSets::rotationBoundsTheSets_data()
{
    // Each set as "<day>:<kind>", its stamp the day of March 2026 at 08:00: "w" whole with its mark,
    // "c" cut after its data files, "f" only the notes folder a restore left, "e" an earlier
    // version's (no mark, older than the first set with a mark, 5 March). Every set has notes.
    QTest::addColumn<QStringList>("sets");
    // "newSet" is the day of the set just written, empty if there is none; "left" lists the days
    // that stay, in ascending order, as they are compared with the sorted names on disk.
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("newSet");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("within the limit nothing goes")
        << QStringList{"01:w", "02:w", "06:c"} << 3 << "" << QStringList{"01", "02", "06"};
    // Four sets with a limit of 2: the whole ones of days 01 and 02 go.
    QTest::newRow("the oldest whole ones go")
        << QStringList{"01:w", "02:w", "06:w", "07:w"} << 2 << "07" << QStringList{"06", "07"};
    // One set too many: 06 goes because it is cut, although 01 and 02 are older.
    QTest::newRow("cut ones before whole ones")
        << QStringList{"01:w", "02:w", "06:c", "07:w"} << 3 << "07" << QStringList{"01", "02", "07"};
    // Being new does not protect a cut set: 07 is the only cut one, so it goes and the three whole
    // ones stay.
    QTest::newRow("a cut new set beyond the limit goes itself")
        << QStringList{"01:w", "02:w", "06:w", "07:c"} << 3 << "07" << QStringList{"01", "02", "06"};
    // Five sets, limit 4: of the three cut ones only the oldest, 06, has to go.
    QTest::newRow("the oldest cut one goes, no whole one")
        << QStringList{"01:w", "02:w", "06:c", "07:c", "08:c"} << 4 << "08" << QStringList{"01", "02", "07", "08"};
    // Four of six have to go: first the cut 06, then the whole ones by age, 01, 02 and 07.
    QTest::newRow("a lower limit: cut ones, then the oldest whole ones")
        << QStringList{"01:w", "02:w", "06:c", "07:w", "08:w", "09:w"} << 2 << "09" << QStringList{"08", "09"};
    // By its stamp 04 would be the first to go, which can happen after the clock was set back. As
    // the set just written and whole, it stays, and 06 and 07 go.
    QTest::newRow("the new whole set stays, whatever its stamp")
        << QStringList{"06:w", "07:w", "04:w"} << 1 << "04" << QStringList{"04"};
    // 02 has no mark but is older than 5 March and has its data files. So the cut 07 goes, not the
    // older 02.
    QTest::newRow("an earlier version's set counts as whole")
        << QStringList{"02:e", "06:w", "07:c"} << 2 << "06" << QStringList{"02", "06"};
    // 04 is older than 5 March as well, but without data files it cannot pass as an earlier
    // version's whole set.
    QTest::newRow("what a restore left counts as cut")
        << QStringList{"04:f", "06:w", "07:w"} << 2 << "07" << QStringList{"06", "07"};
    QTest::newRow("below the limit an earlier version's set stays")
        << QStringList{"01:e", "02:e", "06:w"} << 10 << "06" << QStringList{"01", "02", "06"};
}

void TestBackupSets::rotationBoundsTheSets()
{
    QFETCH(QStringList, sets);
    QFETCH(int, maximum);
    QFETCH(QString, newSet);
    QFETCH(QStringList, left);
    const auto stampOf = [](const QString& day) { return QStringLiteral("202603%1-080000-").arg(day); };
    // This line decides how sets without a mark are read. On disk "c" and "e" look the same, data
    // files and no mark; only a day before or after 5 March tells them apart.
    m_folder->writeFile(QStringLiteral("backups/sicherungssaetze.txt"), "Seit: 20260305-000000-\n");
    for (const QString& set : sets) {
        // In "06:w" the first two characters are the day and the character at index 3 is the kind.
        const QString prefix = QStringLiteral("backups/") + stampOf(set.left(2));
        const QChar kind = set.at(3);
        m_folder->writeFile(prefix + QStringLiteral(".texte/1_Notizen.htm"), "<p>" + prefix.toUtf8() + "</p>");
        if (kind != QLatin1Char('f'))
            writeData(prefix, prefix.toUtf8());
        if (kind == QLatin1Char('w'))
            m_folder->writeFile(prefix + QStringLiteral("vollstaendig.txt"), "x");
    }
    // The teacher's own files, some named like a set's, and what the autosave keeps.
    const QStringList teachers{"backups/2025_Schuljahresende_hauptdaten.xmld",
                               "backups/2025_Schuljahresende_stundenplan.xmlt",
                               "backups/Elternabend.sicher",
                               "backups/hauptdaten.xmld.backup",
                               "backups/20260301-080000-notizen.txt",
                               "backups/20260301-080000-hauptdaten.xmld.alt",
                               "backups/Halbjahr1/20260301-080000-hauptdaten.xmld",
                               "backups/hauptdaten.bak",
                               "backups/autosave.stamp"};
    // The content repeats the name, so the check at the end notices a file that was removed,
    // emptied or exchanged for another.
    for (const QString& name : teachers)
        m_folder->writeFile(name, "Inhalt " + name.toUtf8());

    const BackupSets backups(m_folder->path());
    // An empty stamp tells rotate() that no set was just written, so none gets special treatment.
    const BackupSets::Rotated rotated = backups.rotate(maximum, newSet.isEmpty() ? QString() : stampOf(newSet));
    QVERIFY(rotated.failures.isEmpty());
    QStringList expected;
    for (const QString& day : left)
        expected.append(stampOf(day));
    QCOMPARE(stampsOnDisk(), expected);
    // A set goes whole: nothing of it is left, notes included; one that stays keeps everything.
    for (const QString& set : sets) {
        const QString prefix = m_folder->filePath(QStringLiteral("backups/") + stampOf(set.left(2)));
        const bool kept = left.contains(set.left(2));
        QCOMPARE(QFileInfo::exists(prefix + QStringLiteral(".texte/1_Notizen.htm")), kept);
        // A set of kind "f" never had a main data file, so there its absence says nothing about
        // the removal.
        QCOMPARE(QFileInfo::exists(prefix + QStringLiteral("hauptdaten.xmld")),
                 kept && set.at(3) != QLatin1Char('f'));
    }
    // Together with the names on disk this shows that the report counts exactly the sets that
    // went.
    QCOMPARE(rotated.removed.size(), sets.size() - left.size());
    for (const QString& name : teachers)
        QCOMPARE(m_folder->readFile(name), "Inhalt " + name.toUtf8());
}

void TestBackupSets::aSetGoesWithoutFollowingLinks()
{
#ifdef Q_OS_UNIX
    // A cut set whose photos folder holds a link to a folder of the teacher's, and whose notes folder
    // is itself a link.
    m_folder->writeFile(QStringLiteral("eigenes/foto.png"), "foto");
    m_folder->writeFile(QStringLiteral("eigenes/texte/1_Notizen.htm"), "notiz");
    const QString prefix = QStringLiteral("backups/20260306-080000-");
    writeData(prefix, "abgebrochen");
    m_folder->writeFile(prefix + QStringLiteral(".bilder/klasse/a.png"), "a");
    // The link lies two levels deep, so it is met while the folder is being emptied, not when the
    // set's own entries are listed.
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("eigenes")),
                        m_folder->filePath(prefix + QStringLiteral(".bilder/klasse/eigenes"))));
    // Here the entry of the set is the link itself; it has to be removed as a link, not opened as
    // a folder.
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("eigenes/texte")),
                        m_folder->filePath(prefix + QStringLiteral(".texte"))));
    writeData(QStringLiteral("backups/20260307-080000-"), "neu");
    m_folder->writeFile(QStringLiteral("backups/20260307-080000-vollstaendig.txt"), "x");
    // 6 March lies after this stamp, so that set counts as cut despite its three data files and
    // goes first.
    m_folder->writeFile(QStringLiteral("backups/sicherungssaetze.txt"), "Seit: 20260305-000000-\n");

    const BackupSets::Rotated rotated = BackupSets(m_folder->path()).rotate(1, QStringLiteral("20260307-080000-"));
    QCOMPARE(rotated.removed, QStringList{QStringLiteral("20260306-080000-")});
    QVERIFY(rotated.failures.isEmpty());
    QCOMPARE(stampsOnDisk(), QStringList{QStringLiteral("20260307-080000-")});
    // exists() would follow the link and report on its target; isSymLink() looks at the entry
    // itself and would find a link left behind.
    QVERIFY(!QFileInfo(m_folder->filePath(prefix + QStringLiteral(".texte"))).isSymLink());
    QCOMPARE(m_folder->readFile(QStringLiteral("eigenes/foto.png")), QByteArray("foto"));
    QCOMPARE(m_folder->readFile(QStringLiteral("eigenes/texte/1_Notizen.htm")), QByteArray("notiz"));
#else
    QSKIP("links of this kind are made on Unix only");
#endif
}

void TestBackupSets::aCopyThatFailsLeavesTheSetCut()
{
    writeData(QStringLiteral("daten/"), "<schoolxbel/>");
    m_folder->writeFile(QStringLiteral("daten/bilder/a.png"), "a");
#ifdef Q_OS_UNIX
    // A photo that cannot be read: a link to nothing.
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("nirgends.png")),
                        m_folder->filePath(QStringLiteral("daten/bilder/b.png"))));
#else
    QSKIP("links of this kind are made on Unix only");
#endif
    const BackupSets sets(m_folder->path());
    // The broken link makes the copy of one photo fail in the middle of the set, which decides
    // about the mark but does not stop the rest.
    const BackupSets::Written cut = sets.write(saveSet(QStringLiteral("20260316-093000-")));
    QVERIFY(!cut.whole);
    QCOMPARE(cut.failures.size(), 1);
    // The failure names the path inside the set, where the copy should have arrived, not the
    // source.
    QCOMPARE(cut.failures.first().path,
             sets.folder() + QStringLiteral("20260316-093000-.bilder/b.png"));
    QVERIFY(!cut.failures.first().reason.isEmpty());
    // Everything else arrived; the mark did not.
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/20260316-093000-.bilder/a.png")), QByteArray("a"));
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/20260316-093000-hauptdaten.xmld")),
             QByteArray("<schoolxbel/>"));
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("backups/20260316-093000-vollstaendig.txt"))));
    // The cut set is listed, but not among the whole ones, although its three data files are
    // complete.
    QCOMPARE(sets.sets().size(), 1);
    QVERIFY(sets.wholeStamps().isEmpty());

    // A set of contents and no folders to copy is whole.
    BackupSets::Content content;
    // One second later than the cut set, so the entries of the two cannot mix.
    content.stamp = QStringLiteral("20260316-093001-");
    // An empty source path with contents makes write() store the contents. Each file holds its own
    // name, so a mix-up between the three would show.
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        content.dataFiles.append({QLatin1String(name), QString(), FileContent::plain(name)});
    const BackupSets::Written whole = sets.write(content);
    QVERIFY(whole.whole);
    QVERIFY(whole.failures.isEmpty());
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/20260316-093001-raumliste.xmlr")),
             QByteArray("raumliste.xmlr"));
    QCOMPARE(sets.wholeStamps(), QStringList{QStringLiteral("20260316-093001-")});
}

void TestBackupSets::cutSetsKeepTheLimitAndGoFirst()
{
#ifdef Q_OS_UNIX
    writeData(QStringLiteral("daten/"), "<schoolxbel/>");
    m_folder->writeFile(QStringLiteral("daten/bilder/a.png"), "a");
    QVERIFY(QFile::link(m_folder->filePath(QStringLiteral("nirgends.png")),
                        m_folder->filePath(QStringLiteral("daten/bilder/b.png"))));
    const BackupSets sets(m_folder->path());
    // Pads the save number to two digits, so the stamps sort by number: stampOf(3) is
    // "20260316-093003-".
    const auto stampOf = [](int save) {
        return QStringLiteral("20260316-0930%1-").arg(save, 2, 10, QLatin1Char('0'));
    };
    // Twelve saves whose sets are cut by the photo that cannot be copied: never more than ten sets.
    for (int save = 1; save <= 12; ++save) {
        QVERIFY(!sets.write(saveSet(stampOf(save))).whole);
        // Rotating after each save, as here, keeps the number bounded even though every set is cut
        // and none is preferred.
        const BackupSets::Rotated rotated = sets.rotate(10, stampOf(save));
        QVERIFY(rotated.failures.isEmpty());
        QCOMPARE(stampsOnDisk().size(), std::min(save, 10));
        // Until the tenth save nothing goes. After save 12 the oldest left is 12 - 9 = 3, so 01
        // and 02 are gone.
        QCOMPARE(stampsOnDisk().first(), stampOf(std::max(1, save - 9)));
    }
    // The photo mended: the set is whole, and only the oldest cut one goes for it.
    QVERIFY(QFile::remove(m_folder->filePath(QStringLiteral("daten/bilder/b.png"))));
    QVERIFY(sets.write(saveSet(stampOf(13))).whole);
    // With the new one there are eleven sets, 03 to 13, for a limit of ten. The only whole one is
    // 13, so the oldest cut one, 03, is the one to go.
    QCOMPARE(sets.rotate(10, stampOf(13)).removed, QStringList{stampOf(3)});
    QStringList expected;
    for (int save = 4; save <= 13; ++save)
        expected.append(stampOf(save));
    QCOMPARE(stampsOnDisk(), expected);
    // The nine cut sets still on disk have not become whole through the successful save.
    QCOMPARE(sets.wholeStamps(), QStringList{stampOf(13)});
    // Every photos folder with its set's data files.
    for (const QString& stamp : expected)
        QVERIFY2(QFileInfo(sets.folder() + stamp + QStringLiteral("hauptdaten.xmld")).isFile() &&
                     QFileInfo(sets.folder() + stamp + QStringLiteral(".bilder")).isDir(),
                 qPrintable(stamp));
#else
    QSKIP("links of this kind are made on Unix only");
#endif
}

void TestBackupSets::aSetThatStaysInPartIsNotCountedAsRemoved()
{
    // Three whole sets with notes; the oldest two are beyond the limit, and a note of the oldest
    // cannot be removed.
    m_folder->writeFile(QStringLiteral("backups/sicherungssaetze.txt"), "Seit: 20260301-000000-\n");
    const QStringList stamps{QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-"),
                             QStringLiteral("20260303-080000-")};
    for (const QString& stamp : stamps) {
        const QString prefix = QStringLiteral("backups/") + stamp;
        writeData(prefix, prefix.toUtf8());
        m_folder->writeFile(prefix + QStringLiteral(".texte/1_Notizen.htm"), "eins");
        m_folder->writeFile(prefix + QStringLiteral(".texte/2_Notizen.htm"), "zwei");
        m_folder->writeFile(prefix + QStringLiteral("vollstaendig.txt"), "x");
    }
    const BackupSets sets(m_folder->path());
    // The one path whose removal is refused; it lies inside the notes folder, so that folder
    // cannot go either.
    const QString stuck = sets.folder() + stamps.first() + QStringLiteral(".texte/2_Notizen.htm");
    QStringList asked;
    // The hook is asked before a removal: 0 lets it go ahead, an errno value makes it fail with
    // that error. This gives a refused removal without changing any permissions on disk.
    BackupSets::RemovalSeam::set([&](const QString& path) {
        asked.append(path);
        return path == stuck ? EACCES : 0;
    });
    const BackupSets::Rotated rotated = sets.rotate(1, stamps.last());
    // The hook refers to local variables of this test, so it must be taken out before they end.
    // From here on removals succeed again, which the second rotation needs.
    BackupSets::RemovalSeam::set({});

    // Two sets were to go, and each is reported in one list only: the middle one as removed, the
    // oldest as partly removed because its note stayed.
    QCOMPARE(rotated.removed, QStringList{stamps.at(1)});
    QCOMPARE(rotated.partly, QStringList{stamps.first()});
    // One refused file gives one failure; the folder that could not be emptied because of it is
    // not reported in addition.
    QCOMPARE(rotated.failures.size(), 1);
    QCOMPARE(rotated.failures.first().path, stuck);
    QCOMPARE(rotated.failures.first().reason, QStringLiteral("Keine Berechtigung"));
    // Folders pass through the hook as well, not just the files in them.
    QVERIFY(asked.contains(sets.folder() + stamps.at(1) + QStringLiteral(".texte")));
    // What stayed of it is no whole set: its mark went first. The rest of it went.
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/20260301-080000-.texte/2_Notizen.htm")),
             QByteArray("zwei"));
    QVERIFY(!QFileInfo::exists(sets.folder() + stamps.first() + QStringLiteral(".texte/1_Notizen.htm")));
    // Only the first four names are checked, because the notes folder has to remain for the note
    // that is stuck in it.
    for (const QString& name : BackupSets::ownNames().mid(0, 4))
        QVERIFY2(!QFileInfo::exists(sets.folder() + stamps.first() + name), qPrintable(name));
    QCOMPARE(sets.wholeStamps(), QStringList{stamps.last()});
    // The remaining notes folder still carries the stamp, so it goes on counting as a set on disk.
    QCOMPARE(stampsOnDisk(), (QStringList{stamps.first(), stamps.last()}));

    // The next rotation takes what is left of it, first.
    QCOMPARE(sets.rotate(1, stamps.last()).removed, QStringList{stamps.first()});
    QCOMPARE(stampsOnDisk(), QStringList{stamps.last()});
}

void TestBackupSets::aSetRecordsWhenItsDataWereSaved_data()
{
    // fromFiles: the set is copied from the data files, as a save makes it; else written from the
    // stores' contents, as before a new period, which are not saved yet.
    QTest::addColumn<bool>("fromFiles");
    QTest::addColumn<QDateTime>("recorded");
    // The newest data file is the room file, from 17:45:12.640; the mark stores whole seconds, so
    // the milliseconds are missing here.
    QTest::newRow("copied: the newest of its data files")
        << true << QDateTime(QDate(2026, 3, 12), QTime(17, 45, 12));
    // Contents have no file time of their own, so the clock at the moment of writing counts:
    // 9:41:07.250 without its milliseconds.
    QTest::newRow("from the stores: the moment it is written")
        << false << QDateTime(QDate(2026, 3, 16), QTime(9, 41, 7));
}

void TestBackupSets::aSetRecordsWhenItsDataWereSaved()
{
    QFETCH(bool, fromFiles);
    QFETCH(QDateTime, recorded);
    writeData(QStringLiteral("daten/"), "<schoolxbel/>");
    m_folder->writeFile(QStringLiteral("daten/bilder/a.png"), "a");
    // Saved on different days, the room file last; the photo long before.
    const QMap<QString, QDateTime> times{
        {QStringLiteral("hauptdaten.xmld"), QDateTime(QDate(2026, 3, 12), QTime(8, 0, 0))},
        {QStringLiteral("raumliste.xmlr"), QDateTime(QDate(2026, 3, 12), QTime(17, 45, 12, 640))},
        {QStringLiteral("stundenplan.xmlt"), QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0))},
        {QStringLiteral("bilder/a.png"), QDateTime(QDate(2026, 2, 1), QTime(10, 0, 0))}};
    // The times are set after all the files are written, since writing would change them again.
    for (auto it = times.cbegin(); it != times.cend(); ++it)
        QVERIFY(
            tafeltest::setModified({m_folder->filePath(QStringLiteral("daten/") + it.key())}, it.value()));
    // Written a while after the moment its stamp names.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 41, 7, 250)));
    // The stamp says 9:30:00 while the clock stands at 9:41:07, so a time taken from the stamp
    // would be noticed.
    const QString stamp = QStringLiteral("20260316-093000-");
    BackupSets::Content content = saveSet(stamp);
    // Empties the source paths and gives contents instead. The photos folder stays in the set and
    // is copied in both rows.
    if (!fromFiles)
        for (BackupSets::Content::DataFile& file : content.dataFiles)
            file = {file.name, QString(), FileContent::plain(file.name.toUtf8())};
    const BackupSets sets(m_folder->path());
    const BackupSets::Written written = sets.write(content);
    // The clock is moved before the set is read back, so dataSavedAt() cannot get the expected
    // time from the clock.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    QVERIFY(written.whole);

    // The mark keeps its text and says when; that is the set's time, not its stamp's.
    QCOMPARE(m_folder->readFile(QStringLiteral("backups/") + stamp + QStringLiteral("vollstaendig.txt")),
             "Diese Sicherung wurde vollständig geschrieben.\nDaten gesichert: " +
                 recorded.toString(QStringLiteral("yyyyMMdd-hhmmss")).toLatin1() + '\n');
    QCOMPARE(sets.dataSavedAt(stamp), recorded);
    // Each copy keeps the time of its source.
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        // The set's photos folder has a leading dot, so "bilder/a.png" is found as ".bilder/a.png"
        // right after the stamp.
        const QString name =
            it.key().startsWith(QLatin1String("bilder/")) ? QStringLiteral(".") + it.key() : it.key();
        // Data files written from contents have no source whose time they could keep; the photo is
        // a copy in both rows. Here the milliseconds count as well.
        if (fromFiles || name.startsWith(QLatin1Char('.')))
            QCOMPARE(QFileInfo(sets.folder() + stamp + name).lastModified(), it.value());
    }
}

void TestBackupSets::aNewStampSkipsTheHourThatSummerTimeSkips_data()
{
    // The entries of backups/, the clock, the stamp: 2:00 to 2:59:59 on 29 March 2026 are no German
    // local time, and a stamp is read back as one.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("stamp");
    // The stamp 01:59:59 is taken, and one second later would be 02:00:00, which does not exist
    // that day; the next valid time is 03:00:00.
    QTest::newRow("the newest set at the second before")
        << QStringList{"20260329-015959-hauptdaten.xmld"} << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59))
        << "20260329-030000-";
    // The clock is a day behind the first set with a mark, and a new stamp may not lie before that
    // one. Since 02:15:00 falls into the missing hour, it moves on to 03:00:00.
    QTest::newRow("the first set with a mark inside the hour")
        << QStringList{"sicherungssaetze.txt"} << QDateTime(QDate(2026, 3, 28), QTime(9, 0, 0))
        << "20260329-030000-";
    // With no entries to stay behind and a valid time, the clock's value becomes the stamp
    // unchanged.
    QTest::newRow("the clock before the hour")
        << QStringList() << QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59)) << "20260329-015959-";
}

void TestBackupSets::aNewStampSkipsTheHourThatSummerTimeSkips()
{
    QFETCH(QStringList, entries);
    QFETCH(QDateTime, now);
    QFETCH(QString, stamp);
    // Has to live until newStamp() has returned: on a machine set to another zone, 2:15 on that
    // day may well exist.
    const GermanLocalTime german;
    // Only the format file needs real content, as its line is read; for a data file the stamp in
    // its name is what matters.
    for (const QString& entry : entries)
        m_folder->writeFile(QStringLiteral("backups/") + entry, entry == QLatin1String("sicherungssaetze.txt")
                                                                    ? "Seit: 20260329-021500-\n"
                                                                    : "x");
    QCOMPARE(BackupSets(m_folder->path()).newStamp(now), stamp);
}

TAFEL_TEST_MAIN(TestBackupSets)
#include "tst_backupsets.moc"
