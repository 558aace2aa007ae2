// The start-up on a main data file cut off at every length from 0 to 400 bytes and at a few lengths
// beyond, drawn from a seeded source, plain and enciphered with the key the program knows: every
// start tells the teacher in a box and leaves the data folder as it was, whatever the length.

#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/RandomSource.h"

#include <QFile>
#include <QMap>

#include <memory>

namespace {

using tafeltest::StartFolder;

constexpr quint64 FixtureKey = 0x0123456789abcdefULL;
constexpr int EveryLengthUpTo = 400;
constexpr int DrawnLengths = 8;

QByteArray fixture(bool enciphered)
{
    QFile file(tafeltest::dataFile(enciphered ? QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")
                                              : QStringLiteral("hauptdaten_plain.xmld")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMainWindowCutMainFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyCutFileIsToldAndKept_data();
    void everyCutFileIsToldAndKept();

private:
    std::unique_ptr<StartFolder> m_folder;
};

void TestMainWindowCutMainFile::initTestCase()
{
    QVERIFY(fixture(false).size() > EveryLengthUpTo);
    QVERIFY(fixture(true).size() > EveryLengthUpTo);
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    // One program folder for all starts: the room and timetable files stay whole.
    m_folder = std::make_unique<StartFolder>();
    m_folder->copyData(QStringLiteral("beispieldaten/"), tafeltest::Daten);
}

void TestMainWindowCutMainFile::cleanupTestCase()
{
    m_folder.reset();
}

void TestMainWindowCutMainFile::everyCutFileIsToldAndKept_data()
{
    QTest::addColumn<bool>("enciphered");
    QTest::addColumn<int>("length");
    RandomSource::seed(64);
    for (const bool enciphered : {false, true}) {
        const char* kind = enciphered ? "enciphered" : "plain";
        for (int length = 0; length <= EveryLengthUpTo; ++length)
            QTest::addRow("%s, %d bytes", kind, length) << enciphered << length;
        const int size = fixture(enciphered).size();
        for (int i = 0; i < DrawnLengths; ++i) {
            const int length =
                EveryLengthUpTo + 1 + int(RandomSource::bounded(quint32(size - EveryLengthUpTo - 1)));
            QTest::addRow("%s, %d bytes (drawn)", kind, length) << enciphered << length;
        }
    }
}

void TestMainWindowCutMainFile::everyCutFileIsToldAndKept()
{
    QFETCH(bool, enciphered);
    QFETCH(int, length);
    m_folder->writeFile(tafeltest::Daten + QStringLiteral("hauptdaten.xmld"),
                        fixture(enciphered).left(length));
    // The program knows the key of an enciphered file, as the teacher's does.
    if (enciphered)
        QVERIFY(MyModel(nullptr, nullptr).saveKey(FixtureKey, MyModel::KeyFileName));
    else
        QFile::remove(m_folder->filePath(MyModel::KeyFileName));
    m_folder->preferences({{"SaveState", "saved"}, {"Welcomedialog", "nein"}});
    const QMap<QString, QByteArray> before = tafeltest::filesBelow(m_folder->filePath(tafeltest::Daten));

    // Every box is closed without an answer: no other key, no other folder.
    tafeltest::BoxScript boxes({});
    auto window = std::make_unique<MainWindow>();
    window->resize(1280, 800);
    QVERIFY(!window->initProgram());
    QVERIFY(!window->isStartupDone());
    window.reset();
    QVERIFY2(!boxes.titles.isEmpty(), "the start ended without a word");
    QCOMPARE(tafeltest::filesBelow(m_folder->filePath(tafeltest::Daten)), before);
}

TAFEL_TEST_MAIN(TestMainWindowCutMainFile)
#include "tst_mainwindow_cutmainfile.moc"
