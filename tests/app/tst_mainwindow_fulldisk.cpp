#include "support/FullDisk.h"
#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "model/FileWriter.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QResizeEvent>
#include <QTemporaryDir>

#include <cerrno>
#include <memory>

using tafeltest::Backups;
using tafeltest::Daten;
using tafeltest::FaultyDisk;
using tafeltest::No;
using tafeltest::Prefix;
using tafeltest::StartedWindow;
using tafeltest::StartFolder;

// The main window's save on a disk that takes no more bytes: every old file stays byte for byte,
// each failure is named with its reason, and the next start finds its preferences.
class TestMainWindowFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void init() { m = std::make_unique<StartedWindow>(); }
    void cleanup() { m.reset(); }

    void aFullDiskKeepsEveryOldFile_data();
    void aFullDiskKeepsEveryOldFile();
    void aSaveThatWroteSomeFilesSaysWhich();
    void onAFullFileSystem();
    void aCutPreferenceFileIsTakenFromItsCopy();

private:
    std::unique_ptr<StartedWindow> m;
};

namespace {
// Every file below a folder with its bytes.
QHash<QString, QByteArray> filesBelow(const QString& folder)
{
    QHash<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() == QLatin1String("fueller"))
            continue;
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
    }
    return files;
}

// The text of the first box with that title.
QString boxText(const tafeltest::BoxScript& boxes, const QString& title)
{
    const int at = boxes.titles.indexOf(title);
    return at < 0 ? QString() : boxes.texts.at(at);
}

// The temporary folder of the fixtures, for one test: its program folder lands there.
class TemporaryFolderAt
{
public:
    explicit TemporaryFolderAt(const QString& folder) : m_previous(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TemporaryFolderAt()
    {
        if (m_previous.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previous);
    }

private:
    QByteArray m_previous;
};
} // namespace

void TestMainWindowFullDisk::aFullDiskKeepsEveryOldFile_data()
{
    QTest::addColumn<FileWriter::Step>("step");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("write") << FileWriter::Step::Write << ENOSPC << "Kein Speicherplatz";
    QTest::newRow("short write") << FileWriter::Step::Write << FileWriter::ShortWrite
                                 << "Die Datei wurde nicht vollständig geschrieben";
    QTest::newRow("commit") << FileWriter::Step::Commit << ENOSPC << "Kein Speicherplatz";
}

void TestMainWindowFullDisk::aFullDiskKeepsEveryOldFile()
{
    QFETCH(FileWriter::Step, step);
    QFETCH(int, fault);
    QFETCH(QString, reason);
    for (int day = 1; day <= 3; ++day)
        m->folder.copyData(Daten, Backups + QStringLiteral("2026030%1-080000-").arg(day));
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    const QHash<QString, QByteArray> before = filesBelow(m->folder.path());
    {
        FaultyDisk disk(step, fault);
        QVERIFY(!m->window->save());
        QVERIFY(!disk.failedPaths().isEmpty());
    }
    // Every old file byte for byte, the three old backup sets included: none went for a set that
    // could not be made.
    QCOMPARE(filesBelow(m->folder.path()), before);
    QCOMPARE(m->window->mainModel()->restorableBackups().size(), 3);
    QVERIFY(m->window->mainModel()->isModified());
    QVERIFY(m->window->preferences()->isUnsaved());

    // Each data file in a box of its own, with its name and the reason.
    const QStringList titles{"XMLD speichern", "XMLR speichern", "XMLT speichern"};
    for (int i = 0; i < titles.size(); ++i) {
        const QString text = boxText(m->boxes, titles.at(i));
        QVERIFY2(text.contains(
                     QDir::toNativeSeparators(m->folder.filePath(Daten + StartFolder::dataFiles().at(i)))),
                 qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
    }
    // And all of them, the copies of the backup set too, in the report of the save.
    const QString report = boxText(m->boxes, QStringLiteral("Speichern unvollständig"));
    for (const QString& name : StartFolder::dataFiles()) {
        for (const QString& path : {Daten + name, Prefix + name})
            QVERIFY2(report.contains(QDir::toNativeSeparators(m->folder.filePath(path)) +
                                     QStringLiteral(": ") + reason),
                     qPrintable(report));
    }
    QVERIFY(report.contains(QStringLiteral("Keine der Datendateien wurde geschrieben.")));
    for (const QString& text : qAsConst(m->boxes.texts))
        QVERIFY2(!text.contains(QLatin1String("Unknown")), qPrintable(text));
}

void TestMainWindowFullDisk::aSaveThatWroteSomeFilesSaysWhich()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    const QByteArray rooms = m->file(Daten + QStringLiteral("raumliste.xmlr"));
    const QByteArray data = m->file(Daten + QStringLiteral("hauptdaten.xmld"));
    {
        FaultyDisk disk(FileWriter::Step::Write, ENOSPC, QStringLiteral("raumliste.xmlr"));
        QVERIFY(!m->window->save());
    }
    QCOMPARE(m->file(Daten + QStringLiteral("raumliste.xmlr")), rooms);
    QVERIFY(m->file(Daten + QStringLiteral("hauptdaten.xmld")) != data);
    const auto path = [this](const QString& name) {
        return QDir::toNativeSeparators(m->folder.filePath(Daten + name));
    };
    const QString report = boxText(m->boxes, QStringLiteral("Speichern unvollständig"));
    const QString expected =
        QStringLiteral("Nicht geschrieben (die bisherige Fassung bleibt unverändert erhalten):\n") +
        path(QStringLiteral("raumliste.xmlr")) + QStringLiteral(": Kein Speicherplatz\n\nGeschrieben:\n") +
        path(QStringLiteral("hauptdaten.xmld")) + QLatin1Char('\n') +
        path(QStringLiteral("stundenplan.xmlt")) +
        QStringLiteral("\n\nDie Änderungen gelten weiter als nicht gespeichert.");
    QCOMPARE(report, expected);
    QVERIFY(m->window->mainModel()->isModified());
}

void TestMainWindowFullDisk::onAFullFileSystem()
{
    QTemporaryDir outer;
    tafeltest::SmallFileSystem disk(outer.filePath(QStringLiteral("voll")), 16 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(QStringLiteral("no small file system: ") + disk.whyNot()));
    // The program folder on the small file system.
    m.reset();
    {
        TemporaryFolderAt temporary(disk.path());
        m = std::make_unique<StartedWindow>();
    }
    QVERIFY(m->folder.path().startsWith(disk.path()));
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    QVERIFY(disk.fill());
    const QHash<QString, QByteArray> before = filesBelow(m->folder.path());

    // The autosave and the save: nothing written, nothing lost, every file named. The autosave
    // stops at its stamp, which goes first: without it no autosave file would be offered.
    m->window->saveBackup(false);
    m->window->waitForAutosave();
    QTRY_VERIFY_WITH_TIMEOUT(m->boxes.titles.contains(QStringLiteral("Automatische Sicherung")), tafeltest::HangLimitMs);
    QVERIFY(!m->window->save());
    QCOMPARE(filesBelow(m->folder.path()), before);
    const QString all = m->boxes.texts.join(QLatin1Char('|'));
    for (const QString& path :
         {Daten + QStringLiteral("hauptdaten.xmld"), Daten + QStringLiteral("raumliste.xmlr"),
          Daten + QStringLiteral("stundenplan.xmlt"), Prefix + QStringLiteral("hauptdaten.xmld"),
          Backups + QStringLiteral("autosave.stamp")})
        QVERIFY2(all.contains(QDir::toNativeSeparators(m->folder.filePath(path)) + QStringLiteral(":")),
                 qPrintable(path));
    QVERIFY(all.contains(QStringLiteral("Kein Speicherplatz")));
    QVERIFY(!all.contains(QLatin1String("Unknown")));

    // Closing without saving: the preferences cannot be written either, and stay as they were.
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), No);
    QVERIFY(m->closeWindow());
    QCOMPARE(filesBelow(m->folder.path()).value(QStringLiteral("einstellungen.xmlp")),
             before.value(QStringLiteral("einstellungen.xmlp")));
    m.reset();
}

void TestMainWindowFullDisk::aCutPreferenceFileIsTakenFromItsCopy()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    // An autosave of the change, then what a full disk left of the preferences under an earlier
    // version, then a crash.
    m->window->saveBackup(false);
    m->window->waitForAutosave();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(m->folder.filePath(Backups + QStringLiteral("autosave.stamp"))), tafeltest::HangLimitMs);
    const QByteArray whole = m->file(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(whole.contains("<SaveState>unsaved</SaveState>"));
    m->folder.writeFile(QStringLiteral("einstellungen.xmlp"), whole.left(40));
    m->window = std::make_unique<MainWindow>();
    m->window->resize(1280, 800);
    QResizeEvent first(QSize(800, 600), QSize());
    QApplication::sendEvent(m->window.get(), &first);
    QResizeEvent second(QSize(1280, 800), QSize(800, 600));
    QApplication::sendEvent(m->window.get(), &second);
    QVERIFY(QTest::qWaitFor([this] { return m->window->isStartupDone(); }, tafeltest::HangLimitMs));

    QCOMPARE(m->boxes.titles.first(), QStringLiteral("Einstellungen wiederhergestellt"));
    QCOMPARE(
        m->boxes.texts.first(),
        QStringLiteral("Die Datei 'einstellungen.xmlp' konnte nicht gelesen werden. Tafelkompass verwendet "
                       "ihre letzte gute Fassung aus 'einstellungen.xmlp.bak'."));
    // The copy's values hold: the change was not saved, so the recovery is offered.
    QVERIFY(m->boxes.titles.contains(QStringLiteral("Nicht gespeichert")));
    // The file is whole again.
    MyPrefModel again(nullptr);
    QVERIFY(again.isLoaded());
    QCOMPARE(again.getValue(QStringLiteral("Welcomedialog")), QStringLiteral("nein"));
}

TAFEL_TEST_MAIN(TestMainWindowFullDisk)
#include "tst_mainwindow_fulldisk.moc"
