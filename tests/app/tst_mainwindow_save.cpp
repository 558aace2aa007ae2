#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "model/BackupSets.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "settings/SettingsTabWidget.h"

#include "ui_SettingsTabWidget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

#include <cerrno>
#include <limits>
#include <memory>

using tafeltest::Backups;
using tafeltest::Cancel;
using tafeltest::Daten;
using tafeltest::No;
using tafeltest::Prefix;
using tafeltest::StartedWindow;
using tafeltest::Yes;

class TestMainWindowSave : public QObject
{
    Q_OBJECT

private slots:
    void init() { m = std::make_unique<StartedWindow>(); }
    void cleanup() { m.reset(); }

    void backupSetsArePruned_data();
    void backupSetsArePruned();
    void backupSetHoldsTheBytesFromBeforeTheSave();
    void twoSavesInOneSecondMakeTwoSets();
    void unchangedSavesKeepTheOlderSets_data();
    void unchangedSavesKeepTheOlderSets();
    void setsNotWholePushOutNoWholeSet();
    void setsCutByAPhotoKeepTheLimit();
    void aCutSetGoesItselfRatherThanAWholeOne_data();
    void aCutSetGoesItselfRatherThanAWholeOne();
    void whatBecameOfTheCutSetIsSaid_data();
    void whatBecameOfTheCutSetIsSaid();
    void aSaveWithoutANewSetStillBoundsTheSets();
    void setsWrittenWithTheClockBehindFollowTheOrderWritten();
    void aCutSetWrittenWithTheClockBehindIsNotWhole_data();
    void aCutSetWrittenWithTheClockBehindIsNotWhole();
    void theTeachersFilesInTheBackupsStay();
    void anEarlierSetCopiedBackIsOfferedAndKept();
    void aSetGoesWithItsFolders_data();
    void aSetGoesWithItsFolders();
    void failedWriteIsNotSavedAndKeepsTheWindowOpen();
    void closeQuestion_data();
    void closeQuestion();
    void exportSaysWhereTheDataWent();

private:
    // The stamps of the sets in backups/, read from the names.
    QStringList setsOnDisk() const { return tafeltest::setStampsIn(m->folder.filePath(Backups)); }
    // Every notes or photos folder in backups/ belongs to a set that has its three data files.
    bool noFolderWithoutItsSet() const;
    // A photo in the data folder that cannot be read: a link to nothing.
    bool breakPhoto() const;
    // The stamps of the whole sets as the list for restoring has them.
    QStringList offered() const { return tafeltest::offeredStamps(*m->window->mainModel()); }

    std::unique_ptr<StartedWindow> m;
};

bool TestMainWindowSave::noFolderWithoutItsSet() const
{
    const QDir backups(m->folder.filePath(Backups));
    const QStringList folders = backups.entryList({QStringLiteral("*.texte"), QStringLiteral("*.bilder")}, QDir::Dirs);
    for (const QString& folder : folders) {
        const QString stamp = folder.left(16);
        for (const QString& name : tafeltest::StartFolder::dataFiles())
            if (!QFileInfo(backups.filePath(stamp + name)).isFile()) {
                qWarning() << "a folder without its set:" << folder;
                return false;
            }
    }
    return true;
}

bool TestMainWindowSave::breakPhoto() const
{
    m->folder.writeFile(Daten + QStringLiteral("bilder/a.png"), "a");
    return QFile::link(m->folder.filePath(QStringLiteral("nirgends.png")),
                       m->folder.filePath(Daten + QStringLiteral("bilder/b.png")));
}

void TestMainWindowSave::backupSetsArePruned_data()
{
    QTest::addColumn<QStringList>("backups");
    QTest::addColumn<int>("setsAfter");
    QTest::newRow("three") << QStringList{"3"} << 3;
    QTest::newRow("one") << QStringList{"1"} << 1;
    QTest::newRow("empty, zero, not a number") << QStringList{"", "0", "x"} << 5;
}

void TestMainWindowSave::backupSetsArePruned()
{
    QFETCH(QStringList, backups);
    QFETCH(int, setsAfter);
    for (int day = 1; day <= 5; ++day)
        m->folder.copyData(Daten, Backups + QStringLiteral("2026030%1-080000-").arg(day));
    m->folder.writeFile(Backups + QStringLiteral("20260301-080000-.texte/old.htm"), "old");
    QVERIFY(m->start());
    const bool made = setsAfter != 5;
    for (const QString& value : backups) {
        m->window->preferences()->setValue(QStringLiteral("Backups"), value);
        QVERIFY(m->change());
        QVERIFY(m->window->save());
        const QStringList sets = offered();
        QCOMPARE(sets.size(), setsAfter);
        QCOMPARE(sets.last(), made ? QStringLiteral("20260316-093000-") : QStringLiteral("20260305-080000-"));
        // The oldest go first.
        if (made)
            QCOMPARE(sets.first(), setsAfter == 1 ? sets.last() : QStringLiteral("20260304-080000-"));
    }
    QCOMPARE(QFileInfo::exists(m->folder.filePath(Prefix + QStringLiteral(".texte"))), made);
    // A set's notes go with it, never without it.
    QCOMPARE(QFileInfo::exists(m->folder.filePath(Backups + QStringLiteral("20260301-080000-.texte"))), !made);
}

void TestMainWindowSave::backupSetHoldsTheBytesFromBeforeTheSave()
{
    const QByteArray before = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    const QByteArray roomsBefore = m->file(Daten + QStringLiteral("raumliste.xmlr"));
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QCOMPARE(m->file(Prefix + QStringLiteral("hauptdaten.xmld")), before);
    QCOMPARE(m->file(Prefix + QStringLiteral("raumliste.xmlr")), roomsBefore);
    const QByteArray after = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(after != before);
    QVERIFY(after.contains("Neu 1"));
    // Pupils' data: the copy is no more readable for others than its source.
    QCOMPARE(QFile::permissions(m->folder.filePath(Prefix + QStringLiteral("hauptdaten.xmld"))) &
                 (QFile::ReadOther | QFile::WriteOther),
             QFile::permissions(m->folder.filePath(Daten + QStringLiteral("hauptdaten.xmld"))) &
                 (QFile::ReadOther | QFile::WriteOther));
    QVERIFY(!m->window->mainModel()->isModified());
    QVERIFY(!m->window->preferences()->isUnsaved());
}

void TestMainWindowSave::twoSavesInOneSecondMakeTwoSets()
{
    m->folder.writeFile(Daten + QStringLiteral("texte/1_Basisdaten_Notizen.htm"), "<p>eins</p>");
    const QByteArray first = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    const QByteArray second = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(m->change());
    // The clock stands still: the same second.
    QVERIFY(m->window->save());
    QCOMPARE(m->boxes.titles, QStringList());
    // The set of the first save keeps what it held; the second one takes the next second.
    QCOMPARE(m->file(Prefix + QStringLiteral("hauptdaten.xmld")), first);
    const QString next = QStringLiteral("backups/20260316-093001-");
    QCOMPARE(m->file(next + QStringLiteral("hauptdaten.xmld")), second);
    for (const QString& set : {Prefix, next})
        QCOMPARE(m->file(set + QStringLiteral(".texte/1_Basisdaten_Notizen.htm")), QByteArray("<p>eins</p>"));
    QCOMPARE(offered(),
             (QStringList{QStringLiteral("20260316-093000-"), QStringLiteral("20260316-093001-")}));
}

void TestMainWindowSave::unchangedSavesKeepTheOlderSets_data()
{
    QTest::addColumn<bool>("enciphered");
    QTest::newRow("plain") << false;
    // Each save enciphers the main data file anew, with another random first byte.
    QTest::newRow("enciphered") << true;
}

void TestMainWindowSave::unchangedSavesKeepTheOlderSets()
{
    QFETCH(bool, enciphered);
    // Two older sets, each with other data than the data folder's.
    for (int day = 1; day <= 2; ++day) {
        const QString prefix = Backups + QStringLiteral("2026030%1-080000-").arg(day);
        m->folder.copyData(Daten, prefix);
        m->folder.writeFile(prefix + QStringLiteral("hauptdaten.xmld"),
                            m->file(prefix + QStringLiteral("hauptdaten.xmld")) + "<!-- Tag " +
                                QByteArray::number(day) + " -->\n");
        m->folder.writeFile(prefix + QStringLiteral(".texte/1_Basisdaten_Notizen.htm"), "<p>alt</p>");
    }
    m->folder.writeFile(Daten + QStringLiteral("texte/1_Basisdaten_Notizen.htm"), "<p>eins</p>");
    m->folder.writeFile(Daten + QStringLiteral("bilder/foto.png"), "Bild");
    QVERIFY(m->start({{"Backups", "4"}, {"BackupsBilder", "ja"}}));
    if (enciphered)
        m->window->mainModel()->setKey(0x0123456789abcdefULL);
    const auto sets = [this] { return offered(); };
    const QString older = QStringLiteral("20260301-080000-");
    const QString old = QStringLiteral("20260302-080000-");
    // A change saved: the files from before it make a set; the next save keeps the files of the
    // first one.
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QVERIFY(m->window->save());
    const QStringList made = sets();
    QCOMPARE(made.size(), 4);
    QCOMPARE(made.mid(0, 2), (QStringList{older, old}));

    // Saves of what the newest set holds make none, and push out none of the others.
    for (int save = 0; save < 10; ++save)
        QVERIFY(m->window->save());
    QCOMPARE(sets(), made);
    QCOMPARE(m->boxes.titles, QStringList());
    QVERIFY(
        !QFileInfo::exists(m->folder.filePath(Backups + QStringLiteral("20260316-093002-hauptdaten.xmld"))));

    // A changed note is a change: the next save makes a set, and the oldest goes.
    m->folder.writeFile(Daten + QStringLiteral("texte/1_Basisdaten_Notizen.htm"), "<p>zwei</p>");
    QVERIFY(m->window->save());
    QCOMPARE(sets().size(), 4);
    QCOMPARE(sets().first(), old);
    QCOMPARE(sets().last(), QStringLiteral("20260316-093002-"));
    QCOMPARE(m->file(Backups + QStringLiteral("20260316-093002-.texte/1_Basisdaten_Notizen.htm")),
             QByteArray("<p>zwei</p>"));
    QVERIFY(
        !QFileInfo::exists(m->folder.filePath(Backups + QStringLiteral("20260301-080000-hauptdaten.xmld"))));
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Backups + QStringLiteral("20260301-080000-.texte"))));
}

void TestMainWindowSave::setsNotWholePushOutNoWholeSet()
{
    // Two whole sets with their notes; newer than both, a set cut off after its main data file and
    // the notes folder a restore left of the set it took the files of.
    for (const QString& stamp : {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-")}) {
        m->folder.copyData(Daten, Backups + stamp);
        m->folder.writeFile(Backups + stamp + QStringLiteral("hauptdaten.xmld"), "<schoolxbel/>\n" + stamp.toUtf8());
        m->folder.writeFile(Backups + stamp + QStringLiteral(".texte/1_Basisdaten_Notizen.htm"), stamp.toUtf8());
    }
    m->folder.writeFile(Backups + QStringLiteral("20260303-080000-.texte/1_Basisdaten_Notizen.htm"), "abgebrochen");
    m->folder.writeFile(Backups + QStringLiteral("20260303-080000-hauptdaten.xmld"), "abgebrochen");
    m->folder.writeFile(Backups + QStringLiteral("20260304-080000-.texte/1_Basisdaten_Notizen.htm"), "eingespielt");
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    // Three whole sets, each with its notes.
    QCOMPARE(offered(), (QStringList{QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-"),
                                     QStringLiteral("20260316-093000-")}));
    for (const QString& stamp : {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-")})
        QCOMPARE(m->file(Backups + stamp + QStringLiteral(".texte/1_Basisdaten_Notizen.htm")), stamp.toUtf8());
    QVERIFY(QFileInfo::exists(m->folder.filePath(Prefix + QStringLiteral(".texte"))));
}

void TestMainWindowSave::setsCutByAPhotoKeepTheLimit()
{
#ifndef Q_OS_UNIX
    QSKIP("links of this kind are made on Unix only");
#endif
    QVERIFY(breakPhoto());
    QVERIFY(m->start({{"Backups", "10"}, {"BackupsBilder", "ja"}}));
    const auto stampOf = [](int second) {
        return QStringLiteral("20260316-0930%1-").arg(second, 2, 10, QLatin1Char('0'));
    };
    // Twelve saves, each with a change: each set is cut by the photo, each save says so, and never
    // are there more sets than "Backups".
    const auto saveAt = [this](int second) {
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, second)));
        return m->window->save();
    };
    for (int save = 1; save <= 12; ++save) {
        QVERIFY(m->change());
        m->boxes.titles.clear();
        m->boxes.texts.clear();
        QVERIFY(saveAt(save - 1));
        QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Speichern unvollständig")});
        QVERIFY(m->boxes.texts.first().contains(QStringLiteral("b.png: ")));
        QVERIFY(m->boxes.texts.first().contains(QStringLiteral("ihre Sicherung ist unvollständig")));
        QCOMPARE(setsOnDisk().size(), std::min(save, 10));
        QCOMPARE(setsOnDisk().last(), stampOf(save - 1));
        QVERIFY(offered().isEmpty());
        QVERIFY(noFolderWithoutItsSet());
    }
    // The photo mended: one more save makes a whole set, and the sets beyond the limit go, no more.
    QVERIFY(QFile::remove(m->folder.filePath(Daten + QStringLiteral("bilder/b.png"))));
    QVERIFY(m->change());
    m->boxes.titles.clear();
    QVERIFY(saveAt(12));
    QCOMPARE(m->boxes.titles, QStringList());
    QStringList expected;
    for (int second = 3; second <= 12; ++second)
        expected.append(stampOf(second));
    QCOMPARE(setsOnDisk(), expected);
    for (const QString& stamp : expected)
        for (const QString& name : tafeltest::StartFolder::dataFiles())
            QVERIFY2(QFileInfo(m->folder.filePath(Backups + stamp + name)).isFile(), qPrintable(stamp + name));
    QVERIFY(noFolderWithoutItsSet());
    QCOMPARE(offered(), QStringList{QStringLiteral("20260316-093012-")});
}

void TestMainWindowSave::aCutSetGoesItselfRatherThanAWholeOne_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("said");
    QTest::newRow("one") << 1 << QStringLiteral("weil höchstens eine Sicherung aufbewahrt wird (Einstellung „Backups“).");
    QTest::newRow("three") << 3
                           << QStringLiteral("weil höchstens 3 Sicherungen aufbewahrt werden (Einstellung „Backups“).");
}

void TestMainWindowSave::aCutSetGoesItselfRatherThanAWholeOne()
{
#ifndef Q_OS_UNIX
    QSKIP("links of this kind are made on Unix only");
#endif
    QFETCH(int, maximum);
    QFETCH(QString, said);
    // "Backups" whole sets of an earlier version, then a save whose set a photo cuts.
    for (int day = 1; day <= maximum; ++day)
        m->folder.copyData(Daten, Backups + QStringLiteral("2026030%1-080000-").arg(day));
    QVERIFY(breakPhoto());
    QVERIFY(m->start({{"Backups", QString::number(maximum)}, {"BackupsBilder", "ja"}}));
    const QStringList before = offered();
    QCOMPARE(before.size(), maximum);
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Speichern unvollständig")});
    QVERIFY2(m->boxes.texts.first().endsWith(
                 QStringLiteral("\n\nDie unvollständige Sicherung dieses Speicherns wurde wieder gelöscht, ") + said),
             qPrintable(m->boxes.texts.first()));
    // The whole sets stay; nothing of the cut one is left.
    QCOMPARE(offered(), before);
    QCOMPARE(setsOnDisk().size(), maximum);
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Prefix + QStringLiteral(".bilder"))));
}

void TestMainWindowSave::whatBecameOfTheCutSetIsSaid_data()
{
    // stuck: the save's own cut set is beyond "Backups" and one of its entries cannot be removed;
    // else an older cut set is beyond it and goes, and the save's own cut set stays. olderStuck: an
    // older cut set goes as well, and one of its files cannot be removed either. cause: what cuts the
    // save's set, a photo that cannot be copied (a failure of the save) or a data file that was not
    // there (which the save writes: the data are saved, and the set fails of nothing of its own).
    QTest::addColumn<bool>("stuck");
    QTest::addColumn<bool>("olderStuck");
    QTest::addColumn<QString>("cause");
    QTest::newRow("its own removal fails") << true << false << "photo";
    QTest::newRow("an older cut set goes") << false << false << "photo";
    QTest::newRow("an older one's removal fails too: its own are listed") << true << true << "photo";
    QTest::newRow("cut by a data file not there, the data saved") << true << false << "data file";
}

void TestMainWindowSave::whatBecameOfTheCutSetIsSaid()
{
#ifndef Q_OS_UNIX
    QSKIP("links of this kind are made on Unix only");
#endif
    QFETCH(bool, stuck);
    QFETCH(bool, olderStuck);
    QFETCH(QString, cause);
    const bool photoCuts = cause == QLatin1String("photo");
    // A whole set with its mark, and one that was cut off after its data files; or two whole sets of
    // an earlier version, and with them one of its sets that was cut off after its main data file.
    const QString cut = Backups + QStringLiteral("20260310-080000-");
    if (stuck) {
        for (int day = 1; day <= 2; ++day)
            m->folder.copyData(Daten, Backups + QStringLiteral("2026030%1-080000-").arg(day));
        if (olderStuck)
            m->folder.writeFile(cut + QStringLiteral("hauptdaten.xmld"), "abgebrochen");
    } else {
        m->folder.writeFile(Backups + QStringLiteral("sicherungssaetze.txt"), "Seit: 20260305-000000-\n");
        m->folder.copyData(Daten, Backups + QStringLiteral("20260306-080000-"));
        m->folder.writeFile(Backups + QStringLiteral("20260306-080000-vollstaendig.txt"), "x");
        m->folder.copyData(Daten, cut);
    }
    if (photoCuts)
        QVERIFY(breakPhoto());
    QVERIFY(m->start({{"Backups", "2"}, {"BackupsBilder", "ja"}}));
    if (!photoCuts)
        QVERIFY(QFile::remove(m->folder.filePath(Daten + QStringLiteral("stundenplan.xmlt"))));
    const QStringList before = offered();
    const QString program = m->window->mainModel()->getProgramPath();
    // The entry of the save's own set that stays, and the older cut set's.
    const QString left =
        program + Prefix + (photoCuts ? QStringLiteral(".bilder/a.png") : QStringLiteral("hauptdaten.xmld"));
    const QString olderLeft = program + cut + QStringLiteral("hauptdaten.xmld");
    BackupSets::RemovalSeam::set([&](const QString& path) {
        return (stuck && path == left) || (olderStuck && path == olderLeft) ? EACCES : 0;
    });
    QVERIFY(m->change());
    QVERIFY(m->saveFromTheMenu());
    BackupSets::RemovalSeam::set({});

    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Speichern unvollständig")});
    const QString text = m->boxes.texts.first();
    QVERIFY2(!text.contains(QStringLiteral("wurde wieder gelöscht")), qPrintable(text));
    QVERIFY(!m->window->mainModel()->isModified());
    QCOMPARE(offered(), before);
    if (stuck) {
        const QString said =
            QStringLiteral("\n\nDie unvollständige Sicherung dieses Speicherns sollte wieder gelöscht "
                           "werden, weil höchstens 2 Sicherungen aufbewahrt werden (Einstellung „Backups“). "
                           "Sie wird nicht zum Einspielen angeboten. Von ihr nicht gelöscht (noch im Ordner "
                           "der Sicherungen):\n") +
            QDir::toNativeSeparators(left) + QStringLiteral(": Keine Berechtigung");
        QVERIFY2(text.endsWith(said), qPrintable(text));
        QVERIFY2(
            text.contains(QStringLiteral("Die Daten sind gespeichert, ihre Sicherung ist unvollständig.")),
            qPrintable(text));
        QVERIFY(QFileInfo::exists(left));
        if (photoCuts)
            QCOMPARE(m->file(Prefix + QStringLiteral(".bilder/a.png")), QByteArray("a"));
        for (const QString& name : tafeltest::StartFolder::dataFiles())
            QCOMPARE(QFileInfo::exists(m->folder.filePath(Prefix + name)), program + Prefix + name == left);
        // The older set's leftover is not the save's: it stays, unnamed.
        QVERIFY2(!text.contains(QDir::toNativeSeparators(program + cut)), qPrintable(text));
        QCOMPARE(QFileInfo::exists(olderLeft), olderStuck);
    } else {
        QVERIFY2(!text.contains(QStringLiteral("sollte wieder gelöscht")), qPrintable(text));
        QCOMPARE(setsOnDisk(),
                 (QStringList{QStringLiteral("20260306-080000-"), QStringLiteral("20260316-093000-")}));
        for (const QString& name : tafeltest::StartFolder::dataFiles())
            QVERIFY(QFileInfo(m->folder.filePath(Prefix + name)).isFile());
        QVERIFY(!QFileInfo::exists(m->folder.filePath(cut + QStringLiteral("hauptdaten.xmld"))));
    }
}

void TestMainWindowSave::aSaveWithoutANewSetStillBoundsTheSets()
{
    for (int day = 1; day <= 3; ++day)
        m->folder.copyData(Daten, Backups + QStringLiteral("2026030%1-080000-").arg(day));
    QVERIFY(m->start({{"Backups", "5"}}));
    // A change saved, and a save of it again: the sets of the files before each save.
    QVERIFY(m->change());
    QVERIFY(m->saveFromTheMenu());
    QVERIFY(m->saveFromTheMenu());
    const QStringList newest{QStringLiteral("20260316-093000-"), QStringLiteral("20260316-093001-")};
    QCOMPARE(setsOnDisk().mid(3), newest);

    // "Backups" lowered in the settings; the next save holds what the newest set holds and makes
    // none, but the sets beyond the new limit go.
    m->window->showSettings();
    SettingsTabWidget* dialog = m->window->settingsDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->form()->speicherHistoryCheckBox->isChecked());
    dialog->form()->speicherHistoryBackupsSpinBox->setValue(2);
    QTest::mouseClick(dialog->form()->ok1PushButton, Qt::LeftButton);
    tafeltest::deferredDeletes();
    QCOMPARE(m->window->preferences()->getValue(QStringLiteral("Backups")), QStringLiteral("2"));
    QVERIFY(m->saveFromTheMenu());
    QCOMPARE(m->boxes.titles, QStringList());
    QCOMPARE(setsOnDisk(), newest);
    QCOMPARE(offered(), newest);
}

void TestMainWindowSave::setsWrittenWithTheClockBehindFollowTheOrderWritten()
{
    QVERIFY(m->start({{"Backups", "3"}}));
    // Three saves of changes; then the clock is set back 27 days, and three more.
    QList<QByteArray> before;
    for (int save = 0; save < 6; ++save) {
        Clock::setFixed(save < 3 ? QDateTime(QDate(2026, 3, 16), QTime(9, 30, save))
                                 : QDateTime(QDate(2026, 2, 17), QTime(9, 30, save - 3)));
        QVERIFY(m->change());
        before.append(m->file(Daten + QStringLiteral("hauptdaten.xmld")));
        QVERIFY(m->saveFromTheMenu());
        QVERIFY(!m->window->mainModel()->isModified());
    }
    QCOMPARE(m->boxes.titles, QStringList());
    // The three sets written last stay, each named after the one before it, each with the files of
    // before its save.
    const QStringList last{QStringLiteral("20260316-093003-"), QStringLiteral("20260316-093004-"),
                           QStringLiteral("20260316-093005-")};
    QCOMPARE(setsOnDisk(), last);
    for (int i = 0; i < last.size(); ++i)
        QCOMPARE(m->file(Backups + last.at(i) + QStringLiteral("hauptdaten.xmld")), before.at(3 + i));
    QCOMPARE(offered(), last);
}

void TestMainWindowSave::aCutSetWrittenWithTheClockBehindIsNotWhole_data()
{
    // switched: two saves of this run make the folder's first sets with marks; else the folder's
    // format file, of the last version, names a first set with a mark of which none is left.
    QTest::addColumn<bool>("switched");
    QTest::addColumn<QString>("cutStamp");
    QTest::newRow("behind the sets with marks") << true << "20260316-093002-";
    QTest::newRow("behind the first set with a mark, none of them left") << false << "20260401-000000-";
}

void TestMainWindowSave::aCutSetWrittenWithTheClockBehindIsNotWhole()
{
#ifndef Q_OS_UNIX
    QSKIP("links of this kind are made on Unix only");
#endif
    QFETCH(bool, switched);
    QFETCH(QString, cutStamp);
    if (!switched)
        m->folder.writeFile(Backups + QStringLiteral("sicherungssaetze.txt"), "Seit: 20260401-000000-\n");
    QVERIFY(m->start({{"Backups", "3"}, {"BackupsBilder", "ja"}}));
    const auto saveAt = [this](const QDateTime& moment) {
        Clock::setFixed(moment);
        return m->change() && m->saveFromTheMenu();
    };
    if (switched) {
        QVERIFY(saveAt(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0))));
        QVERIFY(saveAt(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 1))));
        QVERIFY(m->file(Backups + QStringLiteral("sicherungssaetze.txt")).contains("Seit: 20260316-093000-"));
    }
    const QStringList whole = offered();
    QCOMPARE(whole.size(), switched ? 2 : 0);

    // The clock 27 days behind; a photo that cannot be copied cuts the set of the next save.
    QVERIFY(breakPhoto());
    QVERIFY(saveAt(QDateTime(QDate(2026, 2, 17), QTime(9, 30, 0))));
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Speichern unvollständig")});
    QCOMPARE(offered(), whole);
    QCOMPARE(setsOnDisk().size(), whole.size() + 1);
    QCOMPARE(setsOnDisk().last(), cutStamp);
    QVERIFY(!QFileInfo::exists(m->folder.filePath(Backups + cutStamp + QStringLiteral("vollstaendig.txt"))));

    // The photo mended: whole sets again, up to the limit; the cut set goes for them, no whole one.
    QVERIFY(QFile::remove(m->folder.filePath(Daten + QStringLiteral("bilder/b.png"))));
    m->boxes.titles.clear();
    for (int save = whole.size(); save < 3; ++save)
        QVERIFY(saveAt(QDateTime(QDate(2026, 2, 17), QTime(9, 31, save))));
    QCOMPARE(m->boxes.titles, QStringList());
    QCOMPARE(setsOnDisk().size(), 3);
    QVERIFY(!setsOnDisk().contains(cutStamp));
    QCOMPARE(offered().size(), 3);
    QCOMPARE(offered().mid(0, whole.size()), whole);
}

void TestMainWindowSave::theTeachersFilesInTheBackupsStay()
{
    // Files and a folder of the teacher's in backups/, some named like a set's; they sort before
    // every set.
    const QStringList teachers{"backups/2025_Schuljahresende_hauptdaten.xmld",
                               "backups/2025_Schuljahresende_stundenplan.xmlt",
                               "backups/0_alt.texte/notiz.htm",
                               "backups/20260301-080000-notizen.txt",
                               "backups/Halbjahr1/20260301-080000-hauptdaten.xmld"};
    for (const QString& name : teachers)
        m->folder.writeFile(name, "Inhalt " + name.toUtf8());
    m->folder.copyData(Daten, Backups + QStringLiteral("20260301-080000-"));
    QVERIFY(m->start({{"Backups", "1"}}));
    for (int save = 0; save < 2; ++save) {
        QVERIFY(m->change());
        QVERIFY(m->window->save());
    }
    QCOMPARE(m->boxes.titles, QStringList());
    QCOMPARE(setsOnDisk(), QStringList{QStringLiteral("20260316-093001-")});
    for (const QString& name : teachers)
        QCOMPARE(m->file(name), "Inhalt " + name.toUtf8());
}

void TestMainWindowSave::anEarlierSetCopiedBackIsOfferedAndKept()
{
    QVERIFY(m->start({{"Backups", "5"}}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QVERIFY(QFileInfo::exists(m->folder.filePath(Backups + QStringLiteral("sicherungssaetze.txt"))));
    // Copied back by the teacher from a stick: a set of an earlier version, without a mark.
    m->folder.copyData(QStringLiteral("beispieldaten/"), Backups + QStringLiteral("20260301-080000-"));
    const QString copied = QStringLiteral("20260301-080000-");
    const QString first = QStringLiteral("20260316-093000-");
    QCOMPARE(offered(), (QStringList{copied, first}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QCOMPARE(offered(), (QStringList{copied, first, QStringLiteral("20260316-093001-")}));
}

void TestMainWindowSave::aSetGoesWithItsFolders_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("kept");
    QTest::newRow("beyond the limit: it goes whole") << 3 << false;
    QTest::newRow("within the limit: it stays whole") << 4 << true;
}

void TestMainWindowSave::aSetGoesWithItsFolders()
{
    QFETCH(int, maximum);
    QFETCH(bool, kept);
    // Two whole sets with their marks and notes, in a folder whose sets carry marks since 5 March;
    // a set made by hand on 10 March, without its mark, with notes.
    m->folder.writeFile(Backups + QStringLiteral("sicherungssaetze.txt"), "Seit: 20260305-000000-\n");
    for (const QString& stamp :
         {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-"), QStringLiteral("20260310-080000-")}) {
        m->folder.copyData(Daten, Backups + stamp);
        m->folder.writeFile(Backups + stamp + QStringLiteral(".texte/1_Basisdaten_Notizen.htm"), stamp.toUtf8());
        if (!stamp.startsWith(QLatin1String("2026031")))
            m->folder.writeFile(Backups + stamp + QStringLiteral("vollstaendig.txt"), "x");
    }
    QVERIFY(m->start({{"Backups", QString::number(maximum)}}));
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    const QString byHand = Backups + QStringLiteral("20260310-080000-");
    for (const QString& name : tafeltest::StartFolder::dataFiles())
        QCOMPARE(QFileInfo::exists(m->folder.filePath(byHand + name)), kept);
    QCOMPARE(QFileInfo::exists(m->folder.filePath(byHand + QStringLiteral(".texte/1_Basisdaten_Notizen.htm"))), kept);
    QCOMPARE(setsOnDisk().size(), kept ? 4 : 3);
    QCOMPARE(offered().size(), 3);
    for (const QString& stamp : {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-")})
        QCOMPARE(m->file(Backups + stamp + QStringLiteral(".texte/1_Basisdaten_Notizen.htm")), stamp.toUtf8());
}

void TestMainWindowSave::failedWriteIsNotSavedAndKeepsTheWindowOpen()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    m->block(Daten + QStringLiteral("raumliste.xmlr"));
    QVERIFY(!m->window->save());
    QVERIFY(m->boxes.titles.contains(QStringLiteral("XMLR speichern")));
    QVERIFY(m->window->mainModel()->isModified());
    QVERIFY(m->window->preferences()->isUnsaved());
    // The other files were written all the same, each whole.
    QVERIFY(StartedWindow::readsBack(m->file(Daten + QStringLiteral("hauptdaten.xmld"))));

    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), Yes);
    QVERIFY(!m->closeWindow());
    QVERIFY(m->window->preferences()->isUnsaved());
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), No);
    QVERIFY(m->closeWindow());
    QVERIFY(!m->window->preferences()->isUnsaved());
}

void TestMainWindowSave::closeQuestion_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("unchanged") << "unchanged" << 0 << false << true << false;
    QTest::newRow("yes") << "changed" << Yes << true << true << true;
    QTest::newRow("no") << "changed" << No << true << true << false;
    QTest::newRow("cancel") << "changed" << Cancel << true << false << false;
    QTest::newRow("example data") << "example" << 0 << false << true << false;
}

void TestMainWindowSave::closeQuestion()
{
    QFETCH(QString, state);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    QVERIFY(m->start());
    if (state == QLatin1String("example")) {
        m->window->beispielSetOeffnen();
        QVERIFY(m->window->mainModel()->isTemporary());
    }
    if (state != QLatin1String("unchanged"))
        QVERIFY(m->change());
    const QByteArray before = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    m->boxes.titles.clear();
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), answer);
    QCOMPARE(m->closeWindow(), closed);
    QCOMPARE(m->boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")), asked);
    QCOMPARE(m->file(Daten + QStringLiteral("hauptdaten.xmld")) != before, saved);
    QCOMPARE(m->window->preferences()->isUnsaved(), !closed);
}

void TestMainWindowSave::exportSaysWhereTheDataWent()
{
    m->folder.writeFile(Daten + QStringLiteral("bilder/foto.png"), "Bild");
    QVERIFY(m->start());
    QMenu* exportMenu = m->window->menus().at(2);
    QAction* exportData = exportMenu->actions().first();
    QCOMPARE(exportData->text(), QStringLiteral("Daten exportieren"));
    const QString target = m->folder.filePath(QStringLiteral("stick/export"));
    tafeltest::FileDialogRecorder chooser({target});
    exportData->trigger();
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Daten exportiert")});
    QVERIFY(m->boxes.texts.first().contains(QDir::toNativeSeparators(target)));
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        QVERIFY2(QFileInfo::exists(target + QLatin1Char('/') + QLatin1String(name)), name);
    QVERIFY(QFileInfo::exists(target + QStringLiteral("/bilder/foto.png")));
}

TAFEL_TEST_MAIN(TestMainWindowSave)
#include "tst_mainwindow_save.moc"
