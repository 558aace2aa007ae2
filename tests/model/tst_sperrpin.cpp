/*
 * Checks the lock PIN at two levels. SperrPin alone is tested for its key derivation, the form of
 * the stored text, the comparison with what was typed and the rule for a valid PIN. MyPrefModel is
 * then tested on top of it with a preferences file in a folder of its own: setting, removing and
 * reading a PIN must leave a digest or nothing in the file. A second model built on the same
 * folder shows what was really written.
 */
#include "support/StoreTestSupport.h"

#include "model/MyPrefModel.h"
#include "model/SperrPin.h"

using tafeltest::ProgramFolder;

// The lock PIN as it is stored: a salted digest behind a prefix, and the preference roads to it.
class TestSperrPin : public QObject
{
    Q_OBJECT

private slots:
    void deriveIsPbkdf2Sha256_data();
    void deriveIsPbkdf2Sha256();
    void hashIsSaltedAndPrefixed();
    void matches_data();
    void matches();
    void validPins_data();
    void validPins();
    void setStoresOnlyTheDigest();
    void setRefusesWhatThePadCannotType();
    void emptyPinRemovesTheLock();
    void legacyPlainValueIsReplacedByItsDigest();
    void storedDigestIsLeftAlone();
};

void TestSperrPin::deriveIsPbkdf2Sha256_data()
{
    // Published PBKDF2-HMAC-SHA256 vectors, first 32 bytes.
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("c=1") << "password" << QByteArray("salt") << 1
                         << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    QTest::newRow("c=2") << "password" << QByteArray("salt") << 2
                         << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
    QTest::newRow("c=4096") << "password" << QByteArray("salt") << 4096
                            << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
}

void TestSperrPin::deriveIsPbkdf2Sha256()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, salt);
    QFETCH(int, iterations);
    QFETCH(QByteArray, digest);
    // The digest column holds hex text, not raw bytes, so the result is turned into hex before
    // comparing.
    QCOMPARE(SperrPin::derive(password, salt, iterations).toHex(), digest);
}

void TestSperrPin::hashIsSaltedAndPrefixed()
{
    const QString first = SperrPin::hash(QStringLiteral("1234"));
    const QString second = SperrPin::hash(QStringLiteral("1234"));
    // The round count stands in the stored text itself, so digests made with one count stay usable
    // when the default is another.
    QVERIFY(first.startsWith(QStringLiteral("pbkdf2-sha256$%1$").arg(SperrPin::Iterations)));
    QVERIFY(first.startsWith(QLatin1String("pbkdf2-sha256$")));
    QVERIFY(SperrPin::isHashed(first));
    QVERIFY(!SperrPin::isHashed(QStringLiteral("1234")));
    QVERIFY(!first.contains(QLatin1String("1234")));
    // Equal PINs must give different texts, since each call draws its own salt; both still match
    // because the salt is stored along with the digest.
    QVERIFY(first != second);
    // Prefix, round count, salt and digest, parted by dollar signs. The sign does not occur in
    // Base64, so splitting cannot cut into a value.
    QCOMPARE(first.split(QLatin1Char('$')).size(), 4);
    QVERIFY(SperrPin::matches(first, QStringLiteral("1234")));
    QVERIFY(SperrPin::matches(second, QStringLiteral("1234")));
    QVERIFY(!SperrPin::matches(second, QStringLiteral("1243")));
}

void TestSperrPin::matches_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("right");
    // Few rounds: the table is about the comparison, the default count is tested above.
    const QString digest = SperrPin::hash(QStringLiteral("4711"), 3);
    QTest::newRow("digest, right") << digest << "4711" << true;
    QTest::newRow("digest, last digit wrong") << digest << "4712" << false;
    QTest::newRow("digest, too long") << digest << "47110" << false;
    QTest::newRow("digest, empty") << digest << "" << false;
    QTest::newRow("clear, right") << "4711" << "4711" << true;
    QTest::newRow("clear, wrong") << "4711" << "471" << false;
    // Nothing stored and nothing typed counts as a match, so whether a lock exists at all has to
    // be asked separately.
    QTest::newRow("clear empty, nothing typed") << "" << "" << true;
    // One part is missing, and the empty entry must not pass as equal to whatever is left.
    QTest::newRow("damaged: parts") << "pbkdf2-sha256$1000$abc" << "" << false;
    QTest::newRow("damaged: count") << "pbkdf2-sha256$x$c2FsdA==$AAAA" << "1" << false;
    // The answer would be false even after running all the rounds, but 999999999 of them would
    // hold the caller up for a very long time.
    QTest::newRow("damaged: huge count") << "pbkdf2-sha256$999999999$c2FsdA==$AAAA" << "1" << false;
    QTest::newRow("damaged: salt") << "pbkdf2-sha256$10$**$AAAA" << "1" << false;
    // 7 is neither the default count nor the 3 used above, so a match is only possible if the
    // count is read from the stored text.
    QTest::newRow("digest of another count") << SperrPin::hash(QStringLiteral("4711"), 7) << "4711" << true;
    // An empty digest must not pass as equal to a derived one, whatever is typed.
    QTest::newRow("damaged: no digest") << "pbkdf2-sha256$10$c2FsdA==$" << "1" << false;
    // Both texts are the same, so a comparison in the clear would say yes. The prefix alone has to
    // mark the value as a digest, and a damaged one never matches.
    QTest::newRow("prefix alone") << "pbkdf2-sha256$" << "pbkdf2-sha256$" << false;
}

void TestSperrPin::matches()
{
    QFETCH(QString, stored);
    QFETCH(QString, entered);
    QFETCH(bool, right);
    QCOMPARE(SperrPin::matches(stored, entered), right);
}

void TestSperrPin::validPins_data()
{
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("valid");
    QTest::newRow("one digit") << "0" << true;
    QTest::newRow("eight digits") << "12345678" << true;
    QTest::newRow("nine digits") << "123456789" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letter") << "12a4" << false;
    QTest::newRow("blank") << "12 4" << false;
    // Unicode counts this character as a digit too, but only 0 to 9 are accepted.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("12\xd9\xa3") << false;
}

void TestSperrPin::validPins()
{
    QFETCH(QString, pin);
    QFETCH(bool, valid);
    QCOMPARE(SperrPin::isValidPin(pin), valid);
}

void TestSperrPin::setStoresOnlyTheDigest()
{
    ProgramFolder folder;
    // The preferences must be written before the model is built, as the model takes its values
    // from them.
    folder.writePreferences();
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.setSperrPIN(QStringLiteral("20261")));
    QVERIFY(prefs.hasSperrPIN());
    const QString stored = prefs.getValue(QStringLiteral("SperrPIN"));
    QVERIFY(SperrPin::isHashed(stored));
    QVERIFY(SperrPin::matches(stored, QStringLiteral("20261")));
    const QByteArray file = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(file.contains(stored.toUtf8()));
    // The angle brackets tie the search to the text of an element; the bare digits could turn up
    // by chance elsewhere in the file.
    QVERIFY(!file.contains(">20261<"));
    QCOMPARE(prefs.getSperrPIN(), stored);
}

void TestSperrPin::setRefusesWhatThePadCannotType()
{
    ProgramFolder folder;
    // Two rounds keep the test quick; the value only has to be a proper digest that can be
    // recognised afterwards.
    folder.writePreferences({{QStringLiteral("SperrPIN"), SperrPin::hash(QStringLiteral("11"), 2)}});
    MyPrefModel prefs(nullptr);
    const QString before = prefs.getValue(QStringLiteral("SperrPIN"));
    QVERIFY(!prefs.setSperrPIN(QStringLiteral("12a4")));
    QVERIFY(!prefs.setSperrPIN(QStringLiteral("123456789")));
    QCOMPARE(prefs.getValue(QStringLiteral("SperrPIN")), before);
}

void TestSperrPin::emptyPinRemovesTheLock()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SperrPIN"), SperrPin::hash(QStringLiteral("11"), 2)}});
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.hasSperrPIN());
    QVERIFY(prefs.setSperrPIN(QString()));
    QVERIFY(!prefs.hasSperrPIN());
    QCOMPARE(prefs.getSperrPIN(), QString());
    // A new model reads the file afresh, which shows that the removal was written and not only
    // kept in memory.
    MyPrefModel reread(nullptr);
    QVERIFY(!reread.hasSperrPIN());
}

void TestSperrPin::legacyPlainValueIsReplacedByItsDigest()
{
    ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SperrPIN"), QStringLiteral("1234")}});
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.hasSperrPIN());
    // Once this call has answered, the clear value is gone from the model and from the file,
    // without the PIN being typed again.
    const QString digest = prefs.getSperrPIN();
    QVERIFY(SperrPin::isHashed(digest));
    QVERIFY(SperrPin::matches(digest, QStringLiteral("1234")));
    QVERIFY(!SperrPin::matches(digest, QStringLiteral("1235")));
    QVERIFY(!folder.readFile(QStringLiteral("einstellungen.xmlp")).contains(">1234<"));
    MyPrefModel reread(nullptr);
    // The same digest again: it was stored once and is not derived anew with another salt at each
    // reading.
    QCOMPARE(reread.getValue(QStringLiteral("SperrPIN")), digest);
}

void TestSperrPin::storedDigestIsLeftAlone()
{
    ProgramFolder folder;
    const QString digest = SperrPin::hash(QStringLiteral("99"), 2);
    folder.writePreferences({{QStringLiteral("SperrPIN"), digest}});
    const QByteArray before = folder.readFile(QStringLiteral("einstellungen.xmlp"));
    MyPrefModel prefs(nullptr);
    QCOMPARE(prefs.getSperrPIN(), digest);
    // The digest has 2 rounds instead of the default, yet reading it neither renews it nor marks
    // the preferences as changed, so the file stays the same byte for byte.
    QVERIFY(!prefs.hasUnwrittenChanges());
    QCOMPARE(folder.readFile(QStringLiteral("einstellungen.xmlp")), before);
}

TAFEL_TEST_MAIN(TestSperrPin)
#include "tst_sperrpin.moc"
