/*
 * Checks how bytes become text and text becomes bytes when the encoding has to be found out from
 * the content. For decoding, a byte-order mark comes first, then an encoding named in the XML or
 * HTML head, and undeclared bytes are read as UTF-8 or, failing that, as Windows 8-bit. Encoding
 * follows the declaration in the text and reports failure if a character does not fit.
 */
#include "support/StoreTestSupport.h"

#include "model/TextFileCodec.h"

#include <QTextCodec>

// The encoding rule of the program's own text files.
class TestTextFileCodec : public QObject
{
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void encode_data();
    void encode();
};

namespace {
QByteArray in(const char* codec, const QString& text)
{
    // Qt's own codec makes the bytes, so the expected values do not rest on the class under test.
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}
} // namespace

void TestTextFileCodec::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString word = QStringLiteral("Größe");
    const QString xmlLatin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Größe</a>");
    const QString htmlLatin1 = QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                              "content=\"text/html; charset=iso-8859-1\" /></head>Größe");
    const QString htmlUtf8 = QStringLiteral(
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" /></head>Größe");
    QTest::newRow("UTF-8") << word.toUtf8() << word;
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF") + word.toUtf8() << word;
    // The bytes are UTF-8 although the text names Latin-1; obeying the declaration would turn each
    // umlaut into two characters.
    QTest::newRow("byte-order mark outranks the declaration")
        << QByteArray("\xEF\xBB\xBF") + xmlLatin1.toUtf8() << xmlLatin1;
    QTest::newRow("UTF-16 byte-order mark") << QByteArray("\xFF\xFE") + in("UTF-16LE", word) << word;
    QTest::newRow("XML declaration") << in("ISO-8859-1", xmlLatin1) << xmlLatin1;
    QTest::newRow("HTML charset") << in("ISO-8859-1", htmlLatin1) << htmlLatin1;
    QTest::newRow("HTML charset UTF-8") << htmlUtf8.toUtf8() << htmlUtf8;
    // The low and high quotation marks are the bytes 84 and 93 in Windows-1252 but no printable
    // characters in Latin-1, so this row tells the two apart.
    QTest::newRow("undeclared Windows 8-bit")
        << in("Windows-1252", QStringLiteral("„Größe“")) << QStringLiteral("„Größe“");
    QTest::newRow("ends at a zero byte") << word.toUtf8() + QByteArray(4, '\0') << word;
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestTextFileCodec::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(TextFileCodec::decode(bytes), text);
}

void TestTextFileCodec::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("bytes");
    const QString xmlLatin1 = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>Größe</a>");
    QTest::newRow("undeclared") << QStringLiteral("Größe") << true << QStringLiteral("Größe").toUtf8();
    QTest::newRow("declared Latin-1") << xmlLatin1 << true << in("ISO-8859-1", xmlLatin1);
    // Latin-1 has no euro sign, so encoding must fail and leave the earlier content of the result
    // as it was.
    QTest::newRow("not in the declared encoding")
        << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>€</a>") << false
        << QByteArray("vorher");
}

void TestTextFileCodec::encode()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QByteArray, bytes);
    // Filled beforehand, so that both an overwritten and an untouched result can be recognised.
    QByteArray result("vorher");
    QCOMPARE(TextFileCodec::encode(text, &result), ok);
    QCOMPARE(result, bytes);
    if (ok)
        QCOMPARE(TextFileCodec::decode(result), text);
}

TAFEL_TEST_MAIN(TestTextFileCodec)
#include "tst_textfilecodec.moc"
