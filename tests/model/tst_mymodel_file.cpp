/*
 * Exercises how MyModel reads and writes its main data file, with Qt Test running the private
 * slots one by one. A test usually loads a fixture or hand-made bytes into its own model, sets a
 * key if needed, then reads or saves and compares the result. Whole documents are compared through
 * documentText, which turns a model back into plain XML, so a plain and an enciphered file can be
 * held against each other. Failures are observed through a recorder for message boxes, which gives
 * their number, title, icon and text. The tests share only the fixture files, which they just
 * read, and a temporary folder that is made anew for each run.
 */
#include "support/QualifiedAttributes.h"
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"
#include "model/SimpleCrypt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// The main data file: reading plain and enciphered files, the checks of the root, and the writers.
class TestMyModelFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test treats these two slots specially: init runs before each test function and cleanup
    // after it, and with a data table both run once for each row.
    void init();
    void cleanup();

    // A slot whose name ends in _data fills the table for the test of the same name without that
    // ending. Renaming one of the two alone would leave the test without its rows, and its QFETCH
    // lines would fail.
    void read_plainAndEncipheredGiveEqualDocuments();
    void read_latin1KeepsItsUmlauts();
    void read_wrongKey();
    void read_damagedEncipheredFile_data();
    void read_damagedEncipheredFile();
    void read_encipheredFileCutVeryShort_data();
    void read_encipheredFileCutVeryShort();
    void read_root_data();
    void read_root();
    void read_plainFileWhileKeySet();
    void read_textEndsAtZeroByte_data();
    void read_textEndsAtZeroByte();
    void read_fileEncipheredWithKeyZero();
    void roundTrip_plain();
    void roundTrip_enciphered();
    void roundTrip_latin1StaysLatin1();
    void roundTrip_keepsQualifiedAttributeNames_data();
    void roundTrip_keepsQualifiedAttributeNames();
    void roundTrip_keepsAttributesBesideOthersOfTheirLocalName_data();
    void roundTrip_keepsAttributesBesideOthersOfTheirLocalName();
    void roundTrip_writesBackEveryNameItReads_data();
    void roundTrip_writesBackEveryNameItReads();
    void write_deviceFailureIsReported();
    void saveFile_failureIsReported();
    void saveFile_refusesEmptyStore();

private:
    // These helpers stand outside the slots section, so Qt Test does not take them for tests.
    QByteArray documentText(MyModel& model);
    bool readBytes(MyModel& model, const QByteArray& bytes);
    bool readFile(MyModel& model, const QString& path);
    bool readFixture(MyModel& model, const QString& name);

    // Owned by this class: created in init, deleted in cleanup, null in between.
    tafeltest::ProgramFolder* m_folder = nullptr;
};

namespace {
// The fixture whose name ends in the same hexadecimal digits was enciphered with this key. If
// either is changed, the other must follow.
const quint64 FixtureKey = 0x0123456789abcdefULL;

// Gives an empty array if the file cannot be opened, so a caller that cuts or indexes the bytes
// has to check the size first.
QByteArray fixtureBytes(const QString& name)
{
    QFile file(tafeltest::dataFile(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A device that takes nothing, as a full disk does.
class RefusingDevice : public QIODevice
{
protected:
    qint64 readData(char*, qint64) override { return -1; }
    // QIODevice::write passes the -1 on to its caller. The error string is set first because
    // write_deviceFailureIsReported expects to find exactly this text in the message box.
    qint64 writeData(const char*, qint64) override
    {
        setErrorString(QStringLiteral("Kein Platz mehr"));
        return -1;
    }
};
} // namespace

void TestMyModelFile::init()
{
    // A new folder for each run keeps a hauptdaten.xmld saved by one test or row from being read
    // by the next.
    m_folder = new tafeltest::ProgramFolder;
}

void TestMyModelFile::cleanup()
{
    delete m_folder;
    m_folder = nullptr;
}

// The plain form stands for the whole element tree.
QByteArray TestMyModelFile::documentText(MyModel& model)
{
    // QBuffer writes straight into this array, so the array is complete as soon as write returns.
    // The form is plain even when the model has a key: tests take the text before setKey and again
    // after it, and expect no difference. A failed write gives an empty array.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!model.write(&buffer))
        return QByteArray();
    return bytes;
}

bool TestMyModelFile::readBytes(MyModel& model, const QByteArray& bytes)
{
    // QBuffer needs a pointer to an array it may change, so it gets a copy and the caller's bytes
    // stay const.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return model.read(nullptr, &buffer);
}

bool TestMyModelFile::readFile(MyModel& model, const QString& path)
{
    QFile file(path);
    // False means either that the file did not open or that the model refused it. Tests that
    // expect a refusal therefore also check the recorded message box.
    return file.open(QIODevice::ReadOnly) && model.read(nullptr, &file);
}

bool TestMyModelFile::readFixture(MyModel& model, const QString& name)
{
    return readFile(model, tafeltest::dataFile(name));
}

void TestMyModelFile::read_plainAndEncipheredGiveEqualDocuments()
{
    MyModel plain(nullptr, nullptr);
    QVERIFY(readFixture(plain, QStringLiteral("hauptdaten_plain.xmld")));
    MyModel enciphered(nullptr, nullptr);
    enciphered.setKey(FixtureKey);
    QVERIFY(readFixture(enciphered, QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    // Reading must leave the key as the caller set it.
    QCOMPARE(enciphered.getKey(), FixtureKey);

    const QByteArray text = documentText(plain);
    // documentText gives an empty array on failure, and two failed writes would compare equal.
    // This check rules that out before the comparison.
    QVERIFY(!text.isEmpty());
    QCOMPARE(documentText(enciphered), text);
    QCOMPARE(plain.getPersonValue(QStringLiteral("2"), QStringLiteral("Name")),
             QStringLiteral("Ben Schäfer"));
    QCOMPARE(plain.getMetaDBValue(QStringLiteral("ButtonGröße")), QStringLiteral("60"));
    // Loading a file does not count as a change to the data.
    QVERIFY(!plain.isModified());
}

void TestMyModelFile::read_latin1KeepsItsUmlauts()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_latin1.xmld")));
    QCOMPARE(model.getMetaDBValue(QStringLiteral("ButtonGröße")), QStringLiteral("72"));
    QCOMPARE(model.getPersonValue(QStringLiteral("1"), QStringLiteral("Name")),
             QStringLiteral("Jürgen Größmann"));
    QCOMPARE(model.getPersonValue(QStringLiteral("1"), QStringLiteral("Adresse")),
             QStringLiteral("Straße der Äpfel 5, Übach"));
    // Here the umlauts stand in the keys of the lookup as well as in the value, so a wrongly
    // decoded element name or course title would make the lookup miss.
    QCOMPARE(model.getVorfallValue(QStringLiteral("1"), QStringLiteral("Zählen"),
                                   QStringLiteral("Erdkunde 7ä"), QStringLiteral("1"),
                                   QStringLiteral("Wert")),
             QStringLiteral("ß"));
}

void TestMyModelFile::read_wrongKey()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    // The model is filled before the failing read, so that the last comparison can show that a
    // refused file leaves the old document in place.
    const QByteArray before = documentText(model);
    model.setKey(0x1111111111111111ULL);

    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!readFixture(model, QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Information));
    QCOMPARE(boxes.last().title, QStringLiteral("Schülerdaten"));
    // A wrong key shows up as a parse error with its position, not as a message of its own. The
    // pattern wants a number for line and column, then a line break and at least one more
    // character for the reason.
    QVERIFY(QRegularExpression(QStringLiteral("^Daten falsch oder fehlend, Zeile \\d+, Spalte \\d+:\n.+"))
                .match(boxes.last().text)
                .hasMatch());
    QVERIFY(boxes.last().buttons.isEmpty());
    QCOMPARE(model.getKey(), 0x1111111111111111ULL);
    QCOMPARE(documentText(model), before);
}

void TestMyModelFile::read_damagedEncipheredFile_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QString>("title");
    // The title depends on the key. With the right key the start of the file still deciphers to
    // the beginning of a document, so the file is reported as damaged. With another key, or with 0
    // for none, the same cut file gets the general title for unreadable data.
    QTest::newRow("cut in half, right key") << "cut" << FixtureKey << "Datei beschädigt";
    QTest::newRow("cut to a quarter, right key") << "quarter" << FixtureKey << "Datei beschädigt";
    QTest::newRow("one character changed, right key") << "changed" << FixtureKey << "Datei beschädigt";
    QTest::newRow("cut in half, wrong key") << "cut" << quint64(0x1111111111111111ULL) << "Schülerdaten";
    QTest::newRow("cut in half, no key") << "cut" << quint64(0) << "Schülerdaten";
}

void TestMyModelFile::read_damagedEncipheredFile()
{
    QFETCH(QString, damage);
    QFETCH(quint64, key);
    QFETCH(QString, title);
    QByteArray bytes = fixtureBytes(QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")).trimmed();
    // Stops here if the fixture is missing, since fixtureBytes would then be empty and the change
    // of the middle character below would index an empty array.
    QVERIFY(bytes.size() > 400);
    // Anything but the two cuts swaps the middle character: an 'A' becomes 'B', any other becomes
    // 'A'. The byte is thus sure to differ yet stays in the Base64 alphabet, so the harm lies in
    // the enciphered content and not in its spelling.
    if (damage == QLatin1String("cut"))
        bytes = bytes.left(bytes.size() / 2);
    else if (damage == QLatin1String("quarter"))
        bytes = bytes.left(bytes.size() / 4);
    else
        bytes[bytes.size() / 2] = bytes.at(bytes.size() / 2) == 'A' ? 'B' : 'A';
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    m_folder->writeFile(QStringLiteral("hauptdaten.xmld"), bytes);

    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    const QByteArray before = documentText(model);
    model.setKey(key);
    tafeltest::MessageBoxRecorder boxes;
    // A real file is used in place of readBytes because the message has to name the path, which a
    // QBuffer does not have. Opening it in a separate step also keeps a failed open from passing
    // as the expected refusal.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!model.read(nullptr, &file));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, title);
    // The expected flag is derived from the title column, so message and lastReadDamaged are held
    // to agree in each row.
    const bool damaged = title == QStringLiteral("Datei beschädigt");
    QCOMPARE(model.lastReadDamaged(), damaged);
    // The damaged file is named, and the key is not blamed.
    if (damaged) {
        QVERIFY2(boxes.last().text.contains(QDir::toNativeSeparators(path)), qPrintable(boxes.last().text));
        QVERIFY(boxes.last().text.contains(QStringLiteral("beschädigt")));
    }
    QCOMPARE(model.getKey(), key);
    QCOMPARE(documentText(model), before);
    // A file that reads afterwards clears the mark.
    model.setKey(FixtureKey);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    QVERIFY(!model.lastReadDamaged());
}

void TestMyModelFile::read_encipheredFileCutVeryShort_data()
{
    // The fixture's start deciphers to the document's beginning from 122 Base64 characters on.
    QTest::addColumn<int>("length");
    QTest::addColumn<quint64>("key");
    // The two marks exclude each other in these rows. tooShort means that the key may fit but too
    // little is left to tell; damaged means that the beginning was recognised and the rest is
    // broken.
    QTest::addColumn<bool>("tooShort");
    QTest::addColumn<bool>("damaged");
    // An empty file sets neither mark, even with the right key.
    QTest::newRow("empty") << 0 << FixtureKey << false << false;
    // One Base64 character carries 6 bits, fewer than the 8 of a byte, so nothing is decoded.
    QTest::newRow("1, no byte at all") << 1 << FixtureKey << true << false;
    QTest::newRow("4, within the cipher's header") << 4 << FixtureKey << true << false;
    QTest::newRow("44, right key") << 44 << FixtureKey << true << false;
    // The border lies between these two rows: 121 characters carry 726 bits, which make 90 whole
    // bytes, while 122 carry 732 bits and make 91. The numbers belong to this fixture and its key,
    // and must be found again if the fixture is replaced.
    QTest::newRow("121, right key") << 121 << FixtureKey << true << false;
    QTest::newRow("122, right key") << 122 << FixtureKey << false << true;
    // A short file alone does not set tooShort: with a wrong key or none, lengths that set it
    // under the right key leave both marks clear.
    QTest::newRow("44, wrong key") << 44 << quint64(0x1111111111111111ULL) << false << false;
    QTest::newRow("121, no key") << 121 << quint64(0) << false << false;
}

void TestMyModelFile::read_encipheredFileCutVeryShort()
{
    QFETCH(int, length);
    QFETCH(quint64, key);
    QFETCH(bool, tooShort);
    QFETCH(bool, damaged);
    const QByteArray bytes = fixtureBytes(QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")).trimmed();
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    const QByteArray before = documentText(model);
    model.setKey(key);
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!readBytes(model, bytes.left(length)));
    QCOMPARE(model.lastReadTooShort(), tooShort);
    QCOMPARE(model.lastReadDamaged(), damaged);
    QCOMPARE(boxes.count(), 1);
    // A file that is too short has the same title as any other unreadable one, so only
    // lastReadTooShort tells the two apart.
    QCOMPARE(boxes.last().title,
             damaged ? QStringLiteral("Datei beschädigt") : QStringLiteral("Schülerdaten"));
    QCOMPARE(model.getKey(), key);
    QCOMPARE(documentText(model), before);
    // A file that reads afterwards clears the mark.
    model.setKey(FixtureKey);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")));
    QVERIFY(!model.lastReadTooShort());
}

void TestMyModelFile::read_root_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("title");
    // Left empty where the wording is not compared, as for the parse errors. A row with a text
    // also has its icon checked, which must then be a warning.
    QTest::addColumn<QString>("text");
    const QString parseTitle = QStringLiteral("Schülerdaten");
    // The root must be named schoolxbel. Its version may be 1.0 or absent, while 2.0 is refused,
    // and a different root name has a title of its own.
    QTest::newRow("version 1.0") << QByteArray("<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>") << true
                                 << QString() << QString();
    QTest::newRow("no version") << QByteArray("<schoolxbel><META_DB/></schoolxbel>") << true << QString()
                                << QString();
    QTest::newRow("version 2.0") << QByteArray("<schoolxbel version=\"2.0\"/>") << false
                                 << QStringLiteral("Fehler")
                                 << QStringLiteral("Diese Datei ist keine 'SchoolXBEL version 1.0'' Datei.");
    QTest::newRow("other root") << QByteArray("<schoolprefxbel version=\"1.0\"/>") << false
                                << QStringLiteral("Fehler beim Laden")
                                << QStringLiteral("Dies ist keine SchoolXBEL-Datei.");
    QTest::newRow("broken xml") << QByteArray("<schoolxbel version=\"1.0\">\n<META_DB>\n</schoolxbel>")
                                << false << parseTitle << QString();
    QTest::newRow("empty file") << QByteArray() << false << parseTitle << QString();
    QTest::newRow("not xml at all") << QByteArray("Einkaufsliste: Kreide") << false << parseTitle
                                    << QString();
}

void TestMyModelFile::read_root()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(QString, title);
    QFETCH(QString, text);
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    const QByteArray before = documentText(model);

    tafeltest::MessageBoxRecorder boxes;
    QCOMPARE(readBytes(model, content), accepted);
    if (accepted) {
        QCOMPARE(boxes.count(), 0);
        // An accepted file replaces the old document and is not merged into it: person 1 came from
        // the fixture and must be gone.
        QVERIFY(documentText(model) != before);
        QVERIFY(model.findPerson(QStringLiteral("1")).isNull());
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, title);
    if (!text.isEmpty()) {
        QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
        QCOMPARE(boxes.last().text, text);
    }
    // A refused file leaves the data as they were.
    QCOMPARE(documentText(model), before);
    QVERIFY(!model.findPerson(QStringLiteral("1")).isNull());
}

void TestMyModelFile::read_plainFileWhileKeySet()
{
    MyModel model(nullptr, nullptr);
    // A key that is set does not make the model insist on enciphered input: a plain file is still
    // read, and the key is kept for later.
    model.setKey(FixtureKey);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    QCOMPARE(model.getKey(), FixtureKey);
    QCOMPARE(model.getPersonValue(QStringLiteral("1"), QStringLiteral("Vorname")), QStringLiteral("Anna"));
}

void TestMyModelFile::read_textEndsAtZeroByte_data()
{
    QTest::addColumn<quint64>("key");
    QTest::newRow("plain") << quint64(0);
    QTest::newRow("enciphered") << FixtureKey;
}

void TestMyModelFile::read_textEndsAtZeroByte()
{
    QFETCH(quint64, key);
    // Key 0 picks the plain fixture, any other value the enciphered one.
    const QString fixture = key ? QStringLiteral("hauptdaten_key_0123456789abcdef.xmld")
                                : QStringLiteral("hauptdaten_plain.xmld");
    MyModel model(nullptr, nullptr);
    model.setKey(key);
    // The 64 zero bytes follow the last byte of the file, after the XML in one row and after the
    // Base64 text in the other. Both must be read as if the file ended before them.
    QVERIFY(readBytes(model, fixtureBytes(fixture) + QByteArray(64, '\0')));
    QCOMPARE(model.getPersonValue(QStringLiteral("1"), QStringLiteral("Vorname")), QStringLiteral("Anna"));
}

void TestMyModelFile::read_fileEncipheredWithKeyZero()
{
    // A file enciphered while the key was 0 is read whatever key is set.
    SimpleCrypt zero(0);
    // The cipher text is made with SimpleCrypt directly, so the test does not depend on how the
    // model itself writes. The cipher takes a QString, hence the decoding from UTF-8 first.
    const QByteArray cipher =
        zero.encryptTextToBase64(QString::fromUtf8(fixtureBytes(QStringLiteral("hauptdaten_plain.xmld"))))
            .toLatin1();
    MyModel model(nullptr, nullptr);
    model.setKey(FixtureKey);
    QVERIFY(readBytes(model, cipher));
    QCOMPARE(model.getKey(), FixtureKey);
    QCOMPARE(model.getPersonValue(QStringLiteral("3"), QStringLiteral("Name")),
             QStringLiteral("Clara Weber"));
}

void TestMyModelFile::roundTrip_plain()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));
    const QByteArray written = m_folder->readFile(QStringLiteral("hauptdaten.xmld"));
    // Pins the layout of the saved file: four spaces for each level, so META_DB is indented by 4
    // and its child by 8.
    QVERIFY(written.contains("\n    <META_DB>\n        <PersonMaxID>3</PersonMaxID>\n"));

    MyModel again(nullptr, nullptr);
    QVERIFY(readFile(again, path));
    QCOMPARE(documentText(again), documentText(model));
}

void TestMyModelFile::roundTrip_enciphered()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    // The key is set only after the plain file was read; from then on saveFile enciphers what it
    // writes.
    model.setKey(0x00ff00ff00ff00ffULL);
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));
    const QByteArray written = m_folder->readFile(QStringLiteral("hauptdaten.xmld"));
    // The file must be one run of Base64 characters with at most two '=' at its end, so no tag or
    // line of XML can show through.
    QVERIFY(QRegularExpression(QStringLiteral("^[A-Za-z0-9+/]+={0,2}$"))
                .match(QString::fromLatin1(written))
                .hasMatch());

    // Asked for the readable form, the same store writes plain XML.
    QVERIFY(model.saveFile(m_folder->filePath(QStringLiteral("lesbar.xmld")), true));
    // The second argument overrides the key for this one file, and the key stays set in the model.
    QVERIFY(m_folder->readFile(QStringLiteral("lesbar.xmld")).startsWith("<!DOCTYPE schoolxbel>"));

    MyModel again(nullptr, nullptr);
    again.setKey(0x00ff00ff00ff00ffULL);
    QVERIFY(readFile(again, path));
    QCOMPARE(documentText(again), documentText(model));
}

void TestMyModelFile::roundTrip_latin1StaysLatin1()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_latin1.xmld")));
    // Letters Latin-1 cannot hold are kept as character references.
    const QString name = QStringLiteral("Łukasz \U0001F600");
    QVERIFY(model.setPersonValue(QStringLiteral("1"), QStringLiteral("Vorname"), name));
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));
    const QByteArray written = m_folder->readFile(QStringLiteral("hauptdaten.xmld"));
    // The encoding is looked for in the first line only, because it has to stand in the XML
    // declaration.
    QVERIFY(written.left(written.indexOf('\n')).contains("encoding='ISO-8859-1'"));
    // 0xF6 and 0xDF are the single Latin-1 bytes of ö and ß; UTF-8 would need two bytes for each.
    // The literal is split before the "e" because e is a hexadecimal digit and would otherwise be
    // read as part of the escape.
    QVERIFY(written.contains("<ButtonGr\xF6\xDF"
                             "e>72</ButtonGr\xF6\xDF"
                             "e>"));

    MyModel again(nullptr, nullptr);
    QVERIFY(readFile(again, path));
    QCOMPARE(again.getPersonValue(QStringLiteral("1"), QStringLiteral("Vorname")), name);
    // Only the Vorname was changed, so the Nachname shows that the untouched Latin-1 text also
    // survived the save.
    QCOMPARE(again.getPersonValue(QStringLiteral("1"), QStringLiteral("Nachname")),
             QStringLiteral("Größmann"));

    // Enciphered and back, the document is the same.
    again.setKey(FixtureKey);
    QVERIFY(again.saveFile(path));
    MyModel third(nullptr, nullptr);
    third.setKey(FixtureKey);
    QVERIFY(readFile(third, path));
    QCOMPARE(documentText(third), documentText(again));
}

void TestMyModelFile::roundTrip_keepsQualifiedAttributeNames_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QByteArray>("attributes");
    // make_pair turns both labels into const char*, so the pairs have one type although the
    // literals differ in length. Without that the braced list could not be deduced.
    for (const auto& set : {std::make_pair("qualified names", tafeltest::qualifiedAttributes()),
                            std::make_pair("bare colon", tafeltest::bareColonAttribute())}) {
        QTest::addRow("plain, %s", set.first) << quint64(0) << set.second;
        QTest::addRow("enciphered, %s", set.first) << quint64(0x00ff00ff00ff00ffULL) << set.second;
    }
}

void TestMyModelFile::roundTrip_keepsQualifiedAttributeNames()
{
    QFETCH(quint64, key);
    QFETCH(QByteArray, attributes);
    MyModel model(nullptr, nullptr);
    // The same attributes are put on the root and on a Person, so both places are tested. The 2
    // given to compareAttributes below matches these two elements.
    QVERIFY(readBytes(model, "<schoolxbel version=\"1.0\"" + attributes + "><META_DB/><Person" + attributes +
                                 "><ID>1</ID></Person></schoolxbel>"));
    model.setKey(key);
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));

    MyModel again(nullptr, nullptr);
    again.setKey(key);
    QVERIFY(readFile(again, path));
    tafeltest::compareAttributes(documentText(again), attributes, 2);
}

void TestMyModelFile::roundTrip_keepsAttributesBesideOthersOfTheirLocalName_data()
{
    QTest::addColumn<quint64>("key");
    tafeltest::addSameLocalNameColumns();
    for (const tafeltest::SameLocalNameCase& row : tafeltest::sameLocalNameCases()) {
        QTest::addRow("plain, %s", row.label) << quint64(0) << row.declarations << row.pair;
        QTest::addRow("enciphered, %s", row.label)
            << quint64(0x00ff00ff00ff00ffULL) << row.declarations << row.pair;
    }
}

// A hand-edited file may give an attribute a prefixed twin: each keeps its name and value through
// a save and a read, and the lookups by scope and room meet the plain one alone.
void TestMyModelFile::roundTrip_keepsAttributesBesideOthersOfTheirLocalName()
{
    QFETCH(quint64, key);
    // Builds the file for a given version, so that the same content can be tried once as 1.0,
    // which is accepted, and once as 2.0, which is refused.
    const auto file = [](const char* version) {
        return tafeltest::sameLocalNameFile(
            "schoolxbel", version,
            "<META_DB><PersonMaxID>1</PersonMaxID></META_DB>"
            "<META_Kurs><Kurstitel>Mathe 7a</Kurstitel><ID>1</ID></META_Kurs>"
            "<META_Anwendung><Anwendungsname" +
                tafeltest::sameLocalName("Bereich", "Mathe 7a") +
                ">Noten</Anwendungsname><Typ>Status</Typ></META_Anwendung><Person><ID>1</ID><Kurs>"
                "<Kurstitel>Mathe 7a</Kurstitel><PosX" +
                tafeltest::sameLocalName("Raum", "7") + ">12.5</PosX><PosY" +
                tafeltest::sameLocalName("Raum", "7") + ">3.5</PosY></Kurs></Person>");
    };
    // Run on the model as first read and again on the one read back after saving, so that a
    // failure shows whether the reading or the saving lost something.
    const auto check = [](const MyModel& model) {
        const QString app = QStringLiteral("Noten");
        const QString kurs = QStringLiteral("Mathe 7a");
        QCOMPARE(model.getMetaAppBereiche(app), QStringList{kurs});
        QVERIFY(model.hasMetaApp(app, kurs));
        // The point is put together from PosX 12.5 and PosY 3.5, both marked with room 7.
        QCOMPARE(model.getSitzplatz(QStringLiteral("1"), kurs, QStringLiteral("7")), QPointF(12.5, 3.5));
        // None of these values may be taken for a scope or a room. For a room without a seat
        // getSitzplatz gives the point (-99, -99).
        for (const char* other : {"P", "Q", "D", "X"}) {
            QVERIFY(!model.hasMetaApp(app, QString::fromLatin1(other)));
            QCOMPARE(model.getSitzplatz(QStringLiteral("1"), kurs, QString::fromLatin1(other)),
                     QPointF(-99, -99));
        }
    };
    const QByteArray bytes = file("1.0");
    MyModel model(nullptr, nullptr);
    QVERIFY2(readBytes(model, bytes), bytes.constData());
    check(model);
    // A failing QCOMPARE or QVERIFY inside the lambda returns only from the lambda. Without this
    // check the test would run on with a model already known to be wrong.
    if (QTest::currentTestFailed())
        return;
    model.setKey(key);
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));
    MyModel again(nullptr, nullptr);
    again.setKey(key);
    QVERIFY(readFile(again, path));
    check(again);
    if (QTest::currentTestFailed())
        return;
    tafeltest::compareStartTags(bytes, documentText(again));

    tafeltest::MessageBoxRecorder boxes;
    MyModel refusing(nullptr, nullptr);
    // The version must still be found when the root carries such attributes. The title "Fehler"
    // belongs to a wrong version; a wrong root name would give "Fehler beim Laden".
    QVERIFY(!readBytes(refusing, file("2.0")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
}

void TestMyModelFile::roundTrip_writesBackEveryNameItReads_data()
{
    tafeltest::addSpelledNameRows();
}

// Saved plain and enciphered, read back: the names and values of the file.
void TestMyModelFile::roundTrip_writesBackEveryNameItReads()
{
    const QByteArray file =
        tafeltest::spelledNamesFile("schoolxbel", "<META_DB/>", "Person", "<ID>1</ID><Vorname>Ada</Vorname>");
    MyModel model(nullptr, nullptr);
    QVERIFY(readBytes(model, file));
    QCOMPARE(model.getPersonValue(QStringLiteral("1"), QStringLiteral("Vorname")), QStringLiteral("Ada"));
    const QString path = m_folder->filePath(QStringLiteral("hauptdaten.xmld"));
    // One model is saved twice to the same path, first plain, then enciphered, with only the key
    // changed in between. Each pass reads with a fresh model, so nothing is left over from the
    // pass before.
    for (const quint64 key : {quint64(0), quint64(0x00ff00ff00ff00ffULL)}) {
        model.setKey(key);
        QVERIFY(model.saveFile(path));
        MyModel again(nullptr, nullptr);
        again.setKey(key);
        QVERIFY(readFile(again, path));
        tafeltest::compareNames(file, documentText(again));
        QCOMPARE(again.getPersonValue(QStringLiteral("1"), QStringLiteral("Vorname")), QStringLiteral("Ada"));
    }
}

void TestMyModelFile::write_deviceFailureIsReported()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    tafeltest::MessageBoxRecorder boxes;

    RefusingDevice refusing;
    QVERIFY(refusing.open(QIODevice::WriteOnly));
    QVERIFY(!model.write(&refusing));
    QVERIFY(!model.writeEncrypted(&refusing));
    // The recorder adds up over the whole test. Each failed write must show exactly one box, so
    // the two calls give 2 and the later steps 3 and 4.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().title, QStringLiteral("Dateifehler"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Kein Platz mehr")));

    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    // QIODevice refuses to write to a device opened for reading only, so here the failure comes
    // from the open mode and not from the device itself.
    QVERIFY(!model.write(&readOnly));
    QCOMPARE(boxes.count(), 3);

    // A full disk shows when the file's buffer is flushed.
    QFile full(QStringLiteral("/dev/full"));
    // On Linux this device can be opened but every write to it ends with "no space left". Where it
    // does not exist the open fails and the step is skipped.
    if (full.open(QIODevice::WriteOnly)) {
        QVERIFY(!model.write(&full));
        QCOMPARE(boxes.count(), 4);
        QVERIFY(
            boxes.last().text.startsWith(QStringLiteral("Datei kann nicht geschrieben werden /dev/full:\n")));
    }
}

void TestMyModelFile::saveFile_failureIsReported()
{
    MyModel model(nullptr, nullptr);
    QVERIFY(readFixture(model, QStringLiteral("hauptdaten_plain.xmld")));
    // The subfolder is never created, and opening a file for writing does not create folders, so
    // saveFile fails at the open.
    const QString path = m_folder->filePath(QStringLiteral("fehlt/hauptdaten.xmld"));
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!model.saveFile(path));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Dateifehler"));
    // The message gives the full path, then a colon and a line break before the reason.
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Datei kann nicht geschrieben werden ") + path +
                                         QStringLiteral(":\n")));
}

void TestMyModelFile::saveFile_refusesEmptyStore()
{
    // Nothing loaded: writing would replace the teacher's file by an empty one.
    const QByteArray original = fixtureBytes(QStringLiteral("hauptdaten_plain.xmld"));
    m_folder->writeFile(QStringLiteral("hauptdaten.xmld"), original);
    MyModel model(nullptr, nullptr);
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!model.saveFile(m_folder->filePath(QStringLiteral("hauptdaten.xmld"))));
    QCOMPARE(boxes.count(), 1);
    // Comparing the bytes shows more than the return value does: merely opening the file for
    // writing would already have emptied it.
    QCOMPARE(m_folder->readFile(QStringLiteral("hauptdaten.xmld")), original);
}

// Since the class with Q_OBJECT is declared in a .cpp file, the code moc generates for it has to
// be included at the end; without it the meta-object would be missing when linking.
TAFEL_TEST_MAIN(TestMyModelFile)
#include "tst_mymodel_file.moc"
