/*
 * Tests how MyModel turns a 64-bit key into hexadecimal text, into bytes and into a key file, and
 * back again. The plain conversions run from data tables. The other tests set up a program folder
 * first and construct the model after it, because the constructor already takes its key from the
 * key file there. A key of 0 means that there is none: it is the result for text of the wrong
 * length and for a missing or damaged file alike.
 */
#include "support/StoreTestSupport.h"

#include "BuildSettings.h"
#include "model/MyModel.h"
#include "model/SimpleCrypt.h"

#include <QBuffer>
#include <QFile>

// The user key: its text form, the key file and the re-enciphering of one file.
class TestMyModelKey : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; a slot ending in _data only supplies rows, and the
    // slot of the same name without the ending then runs once per row.
    void hexConversions_data();
    void hexConversions();
    void hexToBytes_needsSixteenCharacters_data();
    void hexToBytes_needsSixteenCharacters();
    void setKey_keysTheStoreAndItsCipher();
    void keyFile_roundTrip();
    void keyFile_missingOrDamaged_data();
    void keyFile_missingOrDamaged();
    void saveKey_failureIsReported();
};

namespace {
const quint64 KeyA = 0x0123456789abcdefULL;
const quint64 KeyB = 0xfedcba9876543210ULL;

// Joins two 32-bit halves to the key of the cipher around the key file. The high half is widened
// before the shift, since shifting a 32-bit value by 32 is undefined.
quint64 keyFileKey()
{
    return (quint64(TAFEL_KEY_FILE_KEY_HIGH) << 32) | quint64(TAFEL_KEY_FILE_KEY_LOW);
}

bool readsAsMainData(MyModel& model, const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && model.read(nullptr, &file);
}
} // namespace

void TestMyModelKey::hexConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QString>("hex"); // as the program writes it
    QTest::newRow("zero") << QStringLiteral("0000000000000000") << quint64(0)
                          << QStringLiteral("0000000000000000");
    QTest::newRow("largest") << QStringLiteral("ffffffffffffffff") << ~quint64(0)
                             << QStringLiteral("ffffffffffffffff");
    QTest::newRow("digits") << QStringLiteral("0123456789abcdef") << KeyA
                            << QStringLiteral("0123456789abcdef");
    QTest::newRow("upper case") << QStringLiteral("0123456789ABCDEF") << KeyA
                                << QStringLiteral("0123456789abcdef");
    QTest::newRow("small") << QStringLiteral("00000000000000a1") << quint64(0xa1)
                           << QStringLiteral("00000000000000a1");
    // A pair that is no hexadecimal number contributes the byte 0.
    QTest::newRow("bad pair") << QStringLiteral("01zz456789abcdef") << quint64(0x0100456789abcdefULL)
                              << QStringLiteral("0100456789abcdef");
    // A lenient number parser would read "+1" as 1. Here the pair counts as bad and gives the byte
    // 0, so only the final ff is left.
    QTest::newRow("sign in pair") << QStringLiteral("+1000000000000ff") << quint64(0xff)
                                  << QStringLiteral("00000000000000ff");
}

void TestMyModelKey::hexConversions()
{
    QFETCH(QString, text);
    QFETCH(quint64, key);
    QFETCH(QString, hex);
    QCOMPARE(MyModel::hexToKey(text), key);
    QCOMPARE(MyModel::keyToHex(key), hex);
    QCOMPARE(MyModel::hexToKey(MyModel::keyToHex(key)), key);
    // Byte 0 is the last pair of digits.
    const QByteArray bytes = MyModel::hexToBytes(text);
    QCOMPARE(bytes.size(), 8);
    // For 0123456789abcdef index 0 holds ef and index 7 holds 01: the bytes run opposite to the
    // text.
    QCOMPARE(quint8(bytes.at(0)), quint8(key & 0xFF));
    QCOMPARE(quint8(bytes.at(7)), quint8(key >> 56));
}

void TestMyModelKey::hexToBytes_needsSixteenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("15") << QStringLiteral("0123456789abcde");
    QTest::newRow("17") << QStringLiteral("0123456789abcdef0");
}

void TestMyModelKey::hexToBytes_needsSixteenCharacters()
{
    QFETCH(QString, text);
    QVERIFY(MyModel::hexToBytes(text).isEmpty());
    // Sixteen zeros give key 0 as well, so only the empty byte array tells unusable text from a
    // real zero.
    QCOMPARE(MyModel::hexToKey(text), quint64(0));
}

void TestMyModelKey::setKey_keysTheStoreAndItsCipher()
{
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    QVERIFY(model.isKeyZero());
    // With its spaces this text has 19 characters, yet it must give the key of the sixteen digits
    // alone.
    model.setKeyHex(QStringLiteral("0123 4567 89ab cdef"));
    QCOMPARE(model.getKey(), KeyA);
    QCOMPARE(model.getKeyHex(), QStringLiteral("0123456789abcdef"));
    QVERIFY(model.hasKey());
    QVERIFY(!model.isKeyZero());

    // The store's writer enciphers with that key: a cipher of the same key reads it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The writer puts out what the model holds, so main data is read first; its root tag is what
    // the deciphered text is searched for.
    QVERIFY(readsAsMainData(model, tafeltest::dataFile(QStringLiteral("hauptdaten_plain.xmld"))));
    QVERIFY(model.writeEncrypted(&buffer));
    SimpleCrypt crypt(KeyA);
    QVERIFY(crypt.decryptBase64ToText(QString::fromLatin1(bytes)).contains(QStringLiteral("<schoolxbel")));
}

void TestMyModelKey::keyFile_roundTrip()
{
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    QVERIFY(model.saveKey(KeyB, MyModel::KeyFileName));
    const QByteArray first = folder.readFile(MyModel::KeyFileName);
    // Eight bytes are the key itself, the other five are added by the cipher.
    QCOMPARE(first.size(), 13);
    QCOMPARE(model.loadKey(MyModel::KeyFileName), KeyB);
    // Saving the key changes nothing in memory.
    QCOMPARE(model.getKey(), quint64(0));

    QVERIFY(model.saveKey(KeyB, MyModel::KeyFileName));
    // Enciphering one key twice gives different bytes, so two key files cannot be compared by
    // content; only loading them tells which key they hold.
    QVERIFY(folder.readFile(MyModel::KeyFileName) != first);

    // The next start takes the key from the file.
    MyModel next(nullptr, nullptr);
    QCOMPARE(next.getKey(), KeyB);
}

void TestMyModelKey::keyFile_missingOrDamaged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    SimpleCrypt builtIn(keyFileKey());
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("foreign bytes") << QByteArray("\x03\x02 no key in here") << true;
    // Deciphers, but to fewer than the eight bytes of a key.
    QTest::newRow("short key") << builtIn.encryptBytes(QByteArray("\x01\x02\x03", 3)) << true;
    // The content has the right length of eight bytes, so this row fails on the cipher's key and
    // not on the size check.
    QTest::newRow("other cipher key") << SimpleCrypt(KeyA).encryptBytes(QByteArray(8, '\x11')) << true;
}

void TestMyModelKey::keyFile_missingOrDamaged()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    tafeltest::ProgramFolder folder;
    if (exists)
        folder.writeFile(MyModel::KeyFileName, content);
    // The file must be in place before this line, as the constructor reads it too; both ways of
    // loading have to end at 0.
    MyModel model(nullptr, nullptr);
    QCOMPARE(model.getKey(), quint64(0));
    QCOMPARE(model.loadKey(MyModel::KeyFileName), quint64(0));
}

void TestMyModelKey::saveKey_failureIsReported()
{
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    // Differs from the key saved below, so the last check can tell that the failed save left the
    // model's key alone.
    model.setKey(KeyA);
    tafeltest::MessageBoxRecorder boxes;
    // The path leads into a subfolder that the test does not create, so the write fails.
    QVERIFY(!model.saveKey(KeyB, QStringLiteral("fehlt/iconLogo.ico")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Schreiben des Keys"));
    QCOMPARE(boxes.last().text, QStringLiteral("Der Verschlüsselungs-Key konnte nicht gespeichert werden"));
    QCOMPARE(model.getKey(), KeyA);
}

TAFEL_TEST_MAIN(TestMyModelKey)
#include "tst_mymodel_key.moc"
