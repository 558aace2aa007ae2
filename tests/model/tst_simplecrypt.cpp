/*
 * Runs SimpleCrypt against itself and against fixed bytes: plain data goes through one object and
 * back through another with the same key, ready-made cipher texts are compared byte for byte, and
 * damaged, cut or keyless input has to fail in the expected way. The layout being checked is a
 * version byte, a flags byte, then the chained part: a random byte, the integrity value if there
 * is one, and the text. Slots ending in _data fill a table, and the slot of the same name runs
 * once per row, fetching the columns by name. Each test builds its own cipher objects, so none
 * depends on another.
 */
#include "support/StoreTestSupport.h"

#include "model/SimpleCrypt.h"

class TestSimpleCrypt : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void layoutOfEmptyInput();
    void layoutOfKeySizedInput();
    void compressibleInputIsCompressed();
    void sameTextTwiceGivesDifferentCipherTexts();
    void wrongKeyFailsIntegrity();
    void badVersionAndShortInput();
    void withoutKeyNothingWorks();
    void keyZeroIsAValidKey();
    void base64IgnoresForeignCharacters();
    void hashProtectionAndNoCompression();
    void checksumIsIso3309();
    void knownCipherTexts_data();
    void knownCipherTexts();
    void knownCompressedCipherText();
    void headOfACutCipherText_data();
    void headOfACutCipherText();
};

namespace {
QByteArray hexBytes(const char* hex)
{
    // The blanks only keep the rows readable byte by byte; they are taken out before decoding, so
    // "03 02" gives the two bytes 03 and 02.
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}
} // namespace

void TestSimpleCrypt::roundTrip_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<quint64>("key");
    QTest::newRow("empty") << QByteArray() << quint64(0x0123456789abcdefULL);
    QTest::newRow("one byte") << QByteArray("x") << quint64(42);
    QTest::newRow("short text") << QByteArray("Grüße aus der 7b") << quint64(0xffffffffffffffffULL);
    // The length is given because the first byte is zero: without it the constructor would stop
    // there and the row would test empty input.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\x80\x7f", 5) << quint64(0x8000000000000001ULL);
    QByteArray longText;
    // Since 10007 is prime, i * 7919 % 10007 gives no number twice within the 5000 rounds (0,
    // 7919, 5831 and so on). The text looks irregular, yet is the same in every run, and the
    // largest product stays well within an int.
    for (int i = 0; i < 5000; ++i)
        longText += QByteArray::number(i * 7919 % 10007) + ';';
    QTest::newRow("long") << longText << quint64(0xdeadbeefcafef00dULL);
    QTest::newRow("compressible") << QByteArray(100000, 'a') << quint64(7);
}

void TestSimpleCrypt::roundTrip()
{
    QFETCH(QByteArray, plain);
    QFETCH(quint64, key);
    SimpleCrypt crypt(key);
    const QByteArray cipher = crypt.encryptBytes(plain);
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
    // Five bytes are the least a checksummed cipher text can have: version, flags, random byte and
    // two checksum bytes.
    QVERIFY(cipher.size() >= 5);
    // An empty byte array counts as contained in every other, so the empty row has to skip this
    // check.
    if (!plain.isEmpty())
        QVERIFY(!cipher.contains(plain));
    // A second object deciphers, so nothing the writer may keep from enciphering can help.
    SimpleCrypt other(key);
    QCOMPARE(other.decryptBytes(cipher), plain);
    QCOMPARE(other.lastError(), SimpleCrypt::ErrorNoError);

    const QString text = QString::fromUtf8(plain);
    // Only rows that survive the way through QString take the text road. The binary row holds ff
    // and 80, which are not valid UTF-8, so its bytes would not come back and it is left out here.
    if (text.toUtf8() == plain) {
        const QString base64 = crypt.encryptTextToBase64(text);
        QVERIFY(!base64.contains(QLatin1Char('\n')));
        QCOMPARE(other.decryptBase64ToText(base64), text);
    }
}

void TestSimpleCrypt::layoutOfEmptyInput()
{
    SimpleCrypt crypt(0x1122334455667788ULL);
    const QByteArray cipher = crypt.encryptBytes(QByteArray());
    QCOMPARE(cipher.size(), 5);
    QCOMPARE(cipher.at(0), char(0x03));
    QCOMPARE(cipher.at(1), char(0x02));
    // Unchain by hand: random byte, then the checksum of nothing (0x0000).
    const char k0 = char(0x88), k1 = char(0x77), k2 = char(0x66);
    // A chained byte is the plain byte XOR the cipher byte before it XOR its key byte, so XORing
    // those two again leaves the plain byte. With A5 as random byte the chained part is 2d 5a 3c,
    // and 5a ^ 2d ^ 77 = 00.
    const char b1 = char(cipher.at(3) ^ cipher.at(2) ^ k1);
    const char b2 = char(cipher.at(4) ^ cipher.at(3) ^ k2);
    // k0 covers the random byte at index 2, whose plain value is not known here, so nothing can be
    // compared with it; it stands there to show that the key's lowest byte comes first.
    Q_UNUSED(k0);
    QCOMPARE(b1, char(0));
    QCOMPARE(b2, char(0));
    QCOMPARE(crypt.decryptBytes(cipher), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
}

void TestSimpleCrypt::layoutOfKeySizedInput()
{
    SimpleCrypt crypt(99);
    const QByteArray eight("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    const QByteArray cipher = crypt.encryptBytes(eight);
    // 2 bytes of version and flags, 1 random byte, 2 of checksum and 8 of text. The chained part
    // is 11 bytes long, so the eight key bytes run out and start again from the lowest.
    QCOMPARE(cipher.size(), 13);
    QCOMPARE(cipher.at(0), char(0x03));
    QCOMPARE(cipher.at(1), char(0x02)); // checksum, not compressed
    QCOMPARE(crypt.decryptBytes(cipher), eight);
}

void TestSimpleCrypt::compressibleInputIsCompressed()
{
    SimpleCrypt crypt(5);
    const QByteArray plain(10000, 'z');
    const QByteArray cipher = crypt.encryptBytes(plain);
    // The flags add up: 0x02 for the checksum and 0x01 for compression.
    QCOMPARE(cipher.at(1), char(0x03));
    // A loose bound on purpose: the exact size is zlib's affair, while 200 is far below the 10000
    // bytes of uncompressed text.
    QVERIFY(cipher.size() < 200);
    QCOMPARE(crypt.decryptBytes(cipher), plain);
}

// Because each chained byte is XORed with the one before, a different random byte changes the
// whole rest of the cipher text and not only its own place. Both versions must still decipher to
// the same text.
void TestSimpleCrypt::sameTextTwiceGivesDifferentCipherTexts()
{
    SimpleCrypt crypt(0xabcdef);
    const QByteArray first = crypt.encryptBytes("Hausaufgaben");
    QByteArray second = crypt.encryptBytes("Hausaufgaben");
    // The random first byte is one of 256; a few tries rule out a chance repeat.
    for (int i = 0; i < 4 && second == first; ++i)
        second = crypt.encryptBytes("Hausaufgaben");
    QVERIFY(first != second);
    QCOMPARE(crypt.decryptBytes(first), QByteArray("Hausaufgaben"));
    QCOMPARE(crypt.decryptBytes(second), QByteArray("Hausaufgaben"));
}

void TestSimpleCrypt::wrongKeyFailsIntegrity()
{
    SimpleCrypt writer(0x1111222233334444ULL);
    const QByteArray cipher = writer.encryptBytes("Zeugnisnoten der 9a");
    // The keys differ in one bit of the lowest byte, which is used for every eighth chained byte.
    // With the 19 bytes of text stored uncompressed, only those at index 5 and 13 come out wrong,
    // each by one bit, so it is the checksum that has to notice.
    SimpleCrypt reader(0x1111222233334445ULL);
    QCOMPARE(reader.decryptBytes(cipher), QByteArray());
    QCOMPARE(reader.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

void TestSimpleCrypt::badVersionAndShortInput()
{
    SimpleCrypt crypt(1);
    QByteArray cipher = crypt.encryptBytes("abc");
    // The version byte stands outside the chaining, so it can be changed without disturbing the
    // bytes after it.
    cipher[0] = 0x02;
    // The expected warning has to be announced before the call that logs it; the test also fails
    // if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "Invalid version or not a cyphertext.");
    QCOMPARE(crypt.decryptBytes(cipher), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorUnknownVersion);

    // A new object is needed because the one above still carries ErrorUnknownVersion, which would
    // hide that short input records no error.
    SimpleCrypt fresh(1);
    QCOMPARE(fresh.decryptBytes(QByteArray("\x03\x02", 2)), QByteArray());
    QCOMPARE(fresh.lastError(), SimpleCrypt::ErrorNoError); // too short: no reason recorded
}

void TestSimpleCrypt::withoutKeyNothingWorks()
{
    SimpleCrypt crypt;
    QVERIFY(!crypt.hasKey());
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(crypt.encryptBytes("abc"), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
    QTest::ignoreMessage(QtWarningMsg, "No key set.");
    QCOMPARE(crypt.decryptBytes("\x03\x02\x00\x00\x00"), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoKeySet);
}

// A key of zero counts as set, unlike no key at all. XOR with zero changes nothing, so only the
// chaining with the random byte alters the text, and the round trip must work all the same.
void TestSimpleCrypt::keyZeroIsAValidKey()
{
    SimpleCrypt crypt(0);
    QVERIFY(crypt.hasKey());
    const QByteArray cipher = crypt.encryptBytes("plain");
    QCOMPARE(cipher.size(), 2 + 1 + 2 + 5);
    QCOMPARE(crypt.decryptBytes(cipher), QByteArray("plain"));
}

void TestSimpleCrypt::base64IgnoresForeignCharacters()
{
    SimpleCrypt crypt(0x5a5a5a5a);
    const QString base64 = crypt.encryptTextToBase64(QStringLiteral("Müller, Jörg"));
    QString broken;
    // Line breaks go in after the characters at index 3, 10, 17 and so on, away from the groups of
    // four in which Base64 is read, so a decoder that does not skip them would lose its place.
    for (int i = 0; i < base64.size(); ++i) {
        broken += base64.at(i);
        if (i % 7 == 3)
            broken += QStringLiteral("\r\n");
    }
    // Index 5 lies between the first carriage return and its line feed, so foreign characters of
    // different kinds also stand side by side.
    broken.insert(5, QLatin1Char('!'));
    QCOMPARE(crypt.decryptBase64ToText(broken), QStringLiteral("Müller, Jörg"));
}

void TestSimpleCrypt::hashProtectionAndNoCompression()
{
    SimpleCrypt crypt(77);
    crypt.setIntegrityProtectionMode(SimpleCrypt::ProtectionHash);
    crypt.setCompressionMode(SimpleCrypt::CompressionNever);
    // 500 equal letters would shrink well, so the full length further down shows that the
    // compression mode is obeyed.
    const QByteArray plain(500, 'q');
    QByteArray cipher = crypt.encryptBytes(plain);
    QCOMPARE(cipher.at(1), char(0x04));
    // The hash takes 20 bytes, the size of a SHA-1 digest, where the checksum takes 2.
    QCOMPARE(cipher.size(), 2 + 1 + 20 + 500);
    QCOMPARE(crypt.decryptBytes(cipher), plain);
    // No byte follows the last one in the chain, so flipping its lowest bit changes a single bit
    // of the text and nothing else; the hash has to catch even that.
    cipher[cipher.size() - 1] = char(cipher.at(cipher.size() - 1) ^ 1);
    QCOMPARE(crypt.decryptBytes(cipher), QByteArray());
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorIntegrityFailed);
}

void TestSimpleCrypt::checksumIsIso3309()
{
    // The digits 1 to 9 are the customary test input for CRC variants, and 0x906E is the result
    // for this one. Another polynomial, start value or bit order would give a different number.
    QCOMPARE(qChecksum("123456789", 9), quint16(0x906E));
}

// Cipher texts worked out apart from this code, from the format alone (version, flags, random byte,
// checksum high byte first, chaining with the key's bytes from the lowest): a wrong byte anywhere,
// the checksum's included, shows here and not only in a stored file that no longer opens.
void TestSimpleCrypt::knownCipherTexts_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("firstByte");
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("protection");
    QTest::addColumn<QByteArray>("cipher");

    const int autoCompress = SimpleCrypt::CompressionAuto, never = SimpleCrypt::CompressionNever;
    const int checksum = SimpleCrypt::ProtectionChecksum;
    // A5 ^ 88 = 2d, then 00 ^ 2d ^ 77 = 5a and 00 ^ 5a ^ 66 = 3c: the checksum of nothing is zero,
    // so only chain and key show.
    QTest::newRow("empty") << quint64(0x1122334455667788ULL) << QByteArray() << 0xA5 << autoCompress
                           << checksum << hexBytes("03 02 2d 5a 3c");
    // The letter T (54) follows the checksum and meets the fourth key byte from below: 54 ^ e9 ^
    // 89 = 34.
    QTest::newRow("short text") << quint64(0x0123456789ABCDEFULL) << QByteArray("Tafel") << 0x5A
                                << autoCompress << checksum << hexBytes("03 02 b5 0b e9 34 32 11 57 3a");
    QTest::newRow("umlauts, every key bit set")
        << quint64(0xFFFFFFFFFFFFFFFFULL) << QStringLiteral("Grüße aus der 7b").toUtf8() << 0x80
        << autoCompress << checksum
        << hexBytes("03 02 7f 1f df 67 ea d6 95 a9 c9 53 8c 12 98 14 cb 50 ca 47 98 50 cd");
    // With key 0 the random byte 3c stands unchanged in third place, and the first letter is 70 ^
    // 7f = 0f.
    QTest::newRow("key 0") << quint64(0) << QByteArray("plain") << 0x3C << autoCompress << checksum
                           << hexBytes("03 02 3c 8f 7f 0f 63 02 6b 05");
    // Long enough to show the key starting over: the e of "Noten" is chained byte 24, counted from
    // 0, and meets the lowest key byte 4d again: 65 ^ 97 ^ 4d = bf.
    QTest::newRow("SHA-1, never compressed")
        << quint64(77) << QByteArray("Noten") << 0x01 << never << int(SimpleCrypt::ProtectionHash)
        << hexBytes("03 04 4c 77 40 33 ac 3c 64 89 95 fd 2b 64 65 83 3d d4 d4 5f 1c 67 c2 8c e3 97 bf d1");
    // Without an integrity value the text follows the random byte directly. Only the key's lowest
    // and highest bytes are not zero, and the highest is not reached in these six chained bytes.
    QTest::newRow("no integrity value")
        << quint64(0x8000000000000001ULL) << QByteArray("\x00\x01\xff\x80\x7f", 5) << 0xFF << never
        << int(SimpleCrypt::ProtectionNone) << hexBytes("03 00 fe fe ff 00 80 ff");
}

void TestSimpleCrypt::knownCipherTexts()
{
    QFETCH(quint64, key);
    QFETCH(QByteArray, plain);
    QFETCH(int, firstByte);
    QFETCH(int, compression);
    QFETCH(int, protection);
    QFETCH(QByteArray, cipher);

    SimpleCrypt crypt(key);
    crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
    crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
    // Passing the first byte fixes what is otherwise random, so the whole result can be foretold.
    // Both sides are compared as spaced hex, so a failure shows readable bytes.
    QCOMPARE(crypt.encryptBytes(plain, char(firstByte)).toHex(' '), cipher.toHex(' '));
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);

    // Deciphering reads the flags from the text, whatever the cipher's own modes.
    SimpleCrypt reader(key);
    QCOMPARE(reader.decryptBytes(cipher), plain);
    QCOMPARE(reader.lastError(), SimpleCrypt::ErrorNoError);
    QCOMPARE(reader.decryptBase64ToBytes(QString::fromLatin1(cipher.toBase64())), plain);
}

void TestSimpleCrypt::knownCompressedCipherText()
{
    // 200 times "ab", stored compressed (length, big-endian, before a zlib stream at level 9).
    SimpleCrypt crypt(0xDEADBEEFCAFEF00DULL);
    // Only deciphering is compared: another zlib may pack the same text into different bytes, but
    // each must unpack this stream to the same text.
    QCOMPARE(crypt.decryptBase64ToText(QStringLiteral("AwNPdPow32Bd+yyXJaVWbUOVmmrNFmGG")),
             QString(QStringLiteral("ab")).repeated(200));
    QCOMPARE(crypt.lastError(), SimpleCrypt::ErrorNoError);
}

void TestSimpleCrypt::headOfACutCipherText_data()
{
    QTest::addColumn<int>("compression");
    QTest::addColumn<int>("protection");
    QTest::newRow("compressed, checksum")
        << int(SimpleCrypt::CompressionAlways) << int(SimpleCrypt::ProtectionChecksum);
    QTest::newRow("plain, checksum") << int(SimpleCrypt::CompressionNever)
                                     << int(SimpleCrypt::ProtectionChecksum);
    QTest::newRow("compressed, hash")
        << int(SimpleCrypt::CompressionAlways) << int(SimpleCrypt::ProtectionHash);
    QTest::newRow("plain, nothing") << int(SimpleCrypt::CompressionNever) << int(SimpleCrypt::ProtectionNone);
}

void TestSimpleCrypt::headOfACutCipherText()
{
    QFETCH(int, compression);
    QFETCH(int, protection);
    // The 40 characters looked for lie within these two opening lines, and the 400 entries make
    // the text long enough that half of the cipher text, even compressed, still covers them.
    QByteArray text = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n";
    for (int i = 0; i < 400; ++i)
        text += "    <Person><ID>" + QByteArray::number(i) + "</ID><Name>Anna Berger</Name></Person>\n";
    SimpleCrypt crypt(0x0123456789abcdefULL);
    crypt.setCompressionMode(SimpleCrypt::CompressionMode(compression));
    crypt.setIntegrityProtectionMode(SimpleCrypt::IntegrityProtectionMode(protection));
    const QByteArray cipher = crypt.encryptBytes(text);
    QCOMPARE(crypt.decryptHead(cipher, 40), text.left(40));
    // Cut in the middle: the whole is lost, the start is still there.
    const QByteArray cut = cipher.left(cipher.size() / 2);
    // Without integrity value and compression nothing can tell that the second half is gone, so
    // that one row is left out here.
    if (protection != SimpleCrypt::ProtectionNone || compression == SimpleCrypt::CompressionAlways)
        QVERIFY(crypt.decryptBytes(cut).isEmpty());
    QCOMPARE(crypt.decryptHead(cut, 40), text.left(40));
    // Another key shows nothing of it.
    const SimpleCrypt other(0x1111111111111111ULL);
    QVERIFY(!other.decryptHead(cut, 40).startsWith("<!DOCTYPE"));
    QVERIFY(SimpleCrypt().decryptHead(cut, 40).isEmpty());
    QVERIFY(crypt.decryptHead(cut.mid(1), 40).isEmpty());

    // Whether the start is too short to show: not for the whole text nor for the half.
    bool endsEarly = true;
    // The flag starts as true, the opposite of what is expected, so the first call has to write
    // it.
    crypt.decryptHead(cipher, 40, &endsEarly);
    QVERIFY(!endsEarly);
    crypt.decryptHead(cut, 40, &endsEarly);
    QVERIFY(!endsEarly);
    // Cut within the compressed stream's tables, or before 40 bytes of text: it ends early for its
    // own key, and for another key the stream fails before.
    const QByteArray stub = cipher.left(30);
    // For uncompressed text 30 bytes hold 25 characters after a header of 5, or 27 after one of 3,
    // both short of the 40 asked for.
    QVERIFY(crypt.decryptHead(stub, 40, &endsEarly).size() < 40);
    QVERIFY(endsEarly);
    // Only a compressed stream can fail on a wrong key. Uncompressed bytes merely turn into other
    // bytes, and then the text is short for any key.
    if (compression == SimpleCrypt::CompressionAlways) {
        other.decryptHead(stub, 40, &endsEarly);
        QVERIFY(!endsEarly);
    }
    // Within the version, the flags, the random byte and the integrity value.
    const int header = protection == SimpleCrypt::ProtectionNone ? 3 : 5;
    for (int length = 0; length < header; ++length) {
        QVERIFY(crypt.decryptHead(cipher.left(length), 40, &endsEarly).isEmpty());
        QVERIFY(endsEarly);
    }
    // No cipher text of this version at all.
    QVERIFY(crypt.decryptHead(QByteArray("\x04\x03", 2) + "abcdefgh", 40, &endsEarly).isEmpty());
    QVERIFY(!endsEarly);
}

TAFEL_TEST_MAIN(TestSimpleCrypt)
#include "tst_simplecrypt.moc"
