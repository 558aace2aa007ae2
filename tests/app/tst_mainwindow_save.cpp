#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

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
    void failedWriteIsNotSavedAndKeepsTheWindowOpen();
    void closeQuestion_data();
    void closeQuestion();
    void exportSaysWhereTheDataWent();

private:
    std::unique_ptr<StartedWindow> m;
};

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
        const QList<QDateTime> sets = m->window->mainModel()->getBackupTimes();
        QCOMPARE(sets.size(), setsAfter);
        QCOMPARE(sets.last(), made ? QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0))
                                   : QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0)));
        // The oldest go first.
        if (made)
            QCOMPARE(sets.first(), setsAfter == 1 ? sets.last() : QDateTime(QDate(2026, 3, 4), QTime(8, 0, 0)));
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
    QCOMPARE(m->window->mainModel()->getBackupTimes(),
             (QList<QDateTime>{QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)),
                               QDateTime(QDate(2026, 3, 16), QTime(9, 30, 1))}));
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
    const auto sets = [this] { return m->window->mainModel()->getBackupTimes(); };
    const QDateTime older(QDate(2026, 3, 1), QTime(8, 0, 0));
    const QDateTime old(QDate(2026, 3, 2), QTime(8, 0, 0));
    // A change saved: the files from before it make a set; the next save keeps the files of the
    // first one.
    QVERIFY(m->change());
    QVERIFY(m->window->save());
    QVERIFY(m->window->save());
    const QList<QDateTime> made = sets();
    QCOMPARE(made.size(), 4);
    QCOMPARE(made.mid(0, 2), (QList<QDateTime>{older, old}));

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
    QCOMPARE(sets().last(), QDateTime(QDate(2026, 3, 16), QTime(9, 30, 2)));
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
    QCOMPARE(m->window->mainModel()->getBackupTimes(),
             (QList<QDateTime>{QDateTime(QDate(2026, 3, 1), QTime(8, 0, 0)), QDateTime(QDate(2026, 3, 2), QTime(8, 0, 0)),
                               QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0))}));
    for (const QString& stamp : {QStringLiteral("20260301-080000-"), QStringLiteral("20260302-080000-")})
        QCOMPARE(m->file(Backups + stamp + QStringLiteral(".texte/1_Basisdaten_Notizen.htm")), stamp.toUtf8());
    QVERIFY(QFileInfo::exists(m->folder.filePath(Prefix + QStringLiteral(".texte"))));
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
