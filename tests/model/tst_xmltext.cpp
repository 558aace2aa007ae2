#include "support/DocumentBytes.h"
#include "support/NameProbe.h"
#include "support/QualifiedAttributes.h"
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"
#include "model/XmlText.h"

#include <QTextCodec>
#include <QXmlStreamReader>

// What the files can hold: names, and values with characters XML forbids, which a saved file drops.
class TestXmlText : public QObject
{
    Q_OBJECT

private slots:
    void parse_keepsSpelledNames_data();
    void parse_keepsSpelledNames();
    void parse_keepsAttributesBesideOthersOfTheirLocalName_data();
    void parse_keepsAttributesBesideOthersOfTheirLocalName();
    void parse_anElementRepeatingAnAttributeLeavesTheOthersAsSpelled();
    void parse_everyNameReadIsWrittenBack_data();
    void parse_everyNameReadIsWrittenBack();
    void parse_refusesWhatIsNoXml();
    void isName_data();
    void isName();
    void cleanedText_data();
    void cleanedText();
    void cleanedBytes_data();
    void cleanedBytes();
    void cleanedBytes_references();
    void savedFileWithControlCharacters_data();
    void savedFileWithControlCharacters();
};

namespace {
// The independent, strict reader: it refuses every character that XML 1.0 forbids.
QString strictError(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString() : QString();
}
} // namespace

void TestXmlText::isName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("tag with umlaut") << QStringLiteral("ButtonGröße") << true;
    QTest::newRow("underscore first") << "_a" << true;
    QTest::newRow("combining mark inside") << QStringLiteral("a\u0300") << true;
    QTest::newRow("dash first") << "-a" << false;
    QTest::newRow("combining mark first") << QStringLiteral("\u0300a") << false;
    QTest::newRow("character beyond U+FFFF") << QStringLiteral("\U00010000x") << false;
    QTest::newRow("equals sign") << "a=b" << false;
    QTest::newRow("angle bracket") << "a>b" << false;
}

void TestXmlText::isName()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(XmlText::isName(name), valid);
    // Asked twice, the same answer (the second comes from the cache for such names).
    QCOMPARE(XmlText::isName(name), valid);
}

void TestXmlText::cleanedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    QTest::newRow("plain") << QStringLiteral("Anna Müller") << QStringLiteral("Anna Müller");
    QTest::newRow("tab, line feed, carriage return") << "a\tb\nc\rd"
                                                     << "a\tb\nc\rd";
    QTest::newRow("control characters") << QString::fromLatin1("a\x01"
                                                               "b\x1f"
                                                               "c\x0b")
                                        << "abc";
    QTest::newRow("zero") << QString(QLatin1String("a\0b", 3)) << "ab";
    QTest::newRow("U+FFFE and U+FFFF") << QString("a") + QChar(0xFFFE) + "b" + QChar(0xFFFF) << "ab";
    QTest::newRow("emoji kept") << QStringLiteral("Łukasz \U0001F600") << QStringLiteral("Łukasz \U0001F600");
    QTest::newRow("lone high surrogate") << QString("a") + QChar(0xD83D) + "b"
                                         << "ab";
    QTest::newRow("lone low surrogate") << QString("a") + QChar(0xDE00) << "a";
    QTest::newRow("reversed pair") << QString(QChar(0xDE00)) + QChar(0xD83D) << "";
}

void TestXmlText::cleanedText()
{
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QCOMPARE(XmlText::cleaned(text), cleaned);
}

void TestXmlText::cleanedBytes_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cleaned");
    const QString dirty = QString::fromUtf8("<a b=\"x\x02y\">\tÄ\x01\U0001F600") + QChar(0xFFFF) + "</a>\n";
    const QString clean = QString::fromUtf8("<a b=\"xy\">\tÄ\U0001F600</a>\n");
    QTest::newRow("UTF-8") << QByteArray("UTF-8") << dirty << clean;
    QTest::newRow("ISO-8859-1") << QByteArray("ISO-8859-1") << QString::fromUtf8("<a>\x01Ä\x1f</a>")
                                << QString::fromUtf8("<a>Ä</a>");
    // Two bytes per character: no byte stands for a character of its own.
    QTest::newRow("UTF-16") << QByteArray("UTF-16LE") << dirty << dirty;
}

void TestXmlText::cleanedBytes()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, text);
    QFETCH(QString, cleaned);
    QTextCodec* textCodec = QTextCodec::codecForName(codec);
    QVERIFY(textCodec);
    QCOMPARE(textCodec->toUnicode(XmlText::cleaned(textCodec->fromUnicode(text), textCodec)), cleaned);
}

void TestXmlText::cleanedBytes_references()
{
    // References the serialiser wrote for characters the encoding cannot hold: forbidden ones go,
    // the two halves of a character beyond U+FFFF stay together, a typed "&#" is "&amp;#".
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    QCOMPARE(
        XmlText::cleaned(QByteArray("<a b=\"&#x9;&#x1;\">&#xffff;&#xd83d;&#xde00;&#xd83d;x&#1;&#65;&amp;#1;"
                                    "&#xDE00;</a>"),
                         latin1),
        QByteArray("<a b=\"&#x9;\">&#xd83d;&#xde00;x&#65;&amp;#1;</a>"));
    const QByteArray unchanged("<a>&#x20ac; &#8364; &#x1f600;</a>");
    QCOMPARE(XmlText::cleaned(unchanged, latin1), unchanged);
}

void TestXmlText::savedFileWithControlCharacters_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<quint64>("key");
    QTest::newRow("plain UTF-8") << "hauptdaten_plain.xmld" << quint64(0);
    QTest::newRow("plain ISO-8859-1") << "hauptdaten_latin1.xmld" << quint64(0);
    QTest::newRow("enciphered") << "hauptdaten_plain.xmld" << quint64(0x0123456789abcdefULL);
}

void TestXmlText::savedFileWithControlCharacters()
{
    // Text typed or imported with control characters is saved into a file that reads back, by the
    // store and by a strict reader; the characters are dropped, the rest stays.
    QFETCH(QString, fixture);
    QFETCH(quint64, key);
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    QVERIFY(tafeltest::readFixture(model, fixture));
    const QString person = QStringLiteral("1");
    const QString name =
        QString::fromUtf8("Anna\x01\x0b Ü") + QChar(0) + QChar(0xFFFF) + QStringLiteral(" \U0001F600");
    QVERIFY(model.setPersonValue(person, QStringLiteral("Vorname"), name));
    QVERIFY(model.setPersonValue(person, QStringLiteral("Notiz"), QStringLiteral("eins"),
                                 QStringLiteral("Kurs"), QString::fromLatin1("Mathe\x02 5a")));
    model.setKey(key);
    const QString path = folder.filePath(QStringLiteral("hauptdaten.xmld"));
    QVERIFY(model.saveFile(path));
    // (In ISO-8859-1 the toolkit writes a character beyond U+FFFF as references of its two halves,
    // which it reads back and strict readers refuse.)
    if (key == 0 && !fixture.contains(QLatin1String("latin1")))
        QCOMPARE(strictError(folder.readFile(QStringLiteral("hauptdaten.xmld"))), QString());

    MyModel again(nullptr, nullptr);
    again.setKey(key);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(again.read(nullptr, &file));
    QCOMPARE(again.getPersonValue(person, QStringLiteral("Vorname")), QStringLiteral("Anna Ü \U0001F600"));
    QCOMPARE(
        again.findPerson(person).firstChildElement(QStringLiteral("Notiz")).attribute(QStringLiteral("Kurs")),
        QStringLiteral("Mathe 5a"));
    // The document in memory keeps what was typed; only the file is cleaned.
    QCOMPARE(model.getPersonValue(person, QStringLiteral("Vorname")), name);
}

void TestXmlText::parse_keepsSpelledNames_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("writtenAgain");
    // A file the writer writes back as it stands.
    const auto kept = [](const char* tag, const char* file) {
        QTest::newRow(tag) << QByteArray(file) << QByteArray(file) << QByteArray(file);
    };
    kept("plain", "<r a=\"1\"/>");
    kept("empty local part", "<r a:=\"1\"/>");
    kept("undeclared prefix, nested", "<r><e><f p:name=\"1\"/></e><g q:x=\"2\"/></r>");
    kept("bare colon", "<r :=\"1\"/>");
    kept("bare colon, nested", "<r><e :=\"1\"/><f/></r>");
    kept("two colons", "<r a:b:c=\"1\"/>");
    kept("dot after a bare colon", "<r :.=\"1\"/>");
    kept("namespace declaration after the colon", "<r :xmlns=\"1\"><e a:xmlns=\"2\"/></r>");
    // Held with its colon, so that beside an "a" it is not written as a second "a".
    kept("empty prefix", "<r :a=\"1\"/>");
    kept("element, dot after a bare colon", "<r><:.>t</:.></r>");
    kept("element, undeclared prefixes", "<p:r><a:b:c/><a:1/></p:r>");
    QTest::newRow("element, digit after the colon in a default namespace")
        << QByteArray("<r xmlns=\"urn:d\"><:1/></r>") << QByteArray("<r xmlns=\"urn:d\"><:1 xmlns=\"urn:d\"/></r>")
        << QByteArray("<r xmlns=\"urn:d\"><:1 xmlns=\"urn:d\"/></r>");
    QTest::newRow("element, declared prefix")
        << QByteArray("<r xmlns:p=\"urn:p\"><p:e/></r>") << QByteArray("<r><p:e xmlns:p=\"urn:p\"/></r>")
        << QByteArray("<r><p:e xmlns:p=\"urn:p\"/></r>");
    // The toolkit writes the declaration after the attribute and reads it so no more; the name
    // stays all the same.
    QTest::newRow("declared namespace")
        << QByteArray("<r xmlns:p=\"urn:x\" p:name=\"1\"/>") << QByteArray("<r p:name=\"1\" xmlns:p=\"urn:x\"/>")
        << QByteArray("<r p:name=\"1\"/>");
}

void TestXmlText::parse_keepsSpelledNames()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, writtenAgain);
    QDomDocument document;
    QVERIFY(XmlText::parse(document, file));
    QCOMPARE(document.toByteArray(-1), written);
    QDomDocument again;
    QVERIFY(XmlText::parse(again, document.toByteArray(-1)));
    QCOMPARE(again.toByteArray(-1), writtenAgain);
}

void TestXmlText::parse_keepsAttributesBesideOthersOfTheirLocalName_data()
{
    tafeltest::addSameLocalNameRows();
}

// Each attribute keeps its name and value, on the root and on an element with children, through
// both writers; a lookup of the plain name meets the plain attribute.
void TestXmlText::parse_keepsAttributesBesideOthersOfTheirLocalName()
{
    const QByteArray file = tafeltest::sameLocalNameFile(
        "r", "1.0", "<b" + tafeltest::sameLocalName("a", "Wert") + ">vor<c/>nach</b><d/>");
    const auto check = [](const QDomDocument& document) {
        const QDomElement root = document.documentElement();
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("1.0"));
        const QDomElement b = root.firstChildElement(QStringLiteral("b"));
        QCOMPARE(b.attribute(QStringLiteral("a")), QStringLiteral("Wert"));
        QCOMPARE(b.text(), QStringLiteral("vornach"));
        QCOMPARE(b.firstChildElement().tagName(), QStringLiteral("c"));
        QCOMPARE(b.nextSiblingElement().tagName(), QStringLiteral("d"));
    };
    QDomDocument document;
    QVERIFY(XmlText::parse(document, file));
    check(document);
    if (QTest::currentTestFailed())
        return;
    const QByteArray plain = FileWriter::serialize(document, 4);
    tafeltest::compareStartTags(file, plain);
    const QByteArray cipherText = DomWriter::write(document, 4, DomWriter::Target::CipherText);
    tafeltest::compareStartTags(file, cipherText);

    QDomDocument again;
    QVERIFY(XmlText::parse(again, plain));
    check(again);
    tafeltest::compareStartTags(file, FileWriter::serialize(again, 4));
    QDomDocument deciphered;
    QVERIFY(XmlText::parse(deciphered, QString::fromUtf8(cipherText)));
    check(deciphered);
    tafeltest::compareStartTags(file, DomWriter::write(deciphered, 4, DomWriter::Target::CipherText));
}

// An attribute repeated, which no XML reader should take, but this one does: the element keeps
// what the reader gives it, the prefixed name with its colon, and the elements after it keep
// their names all the same.
void TestXmlText::parse_anElementRepeatingAnAttributeLeavesTheOthersAsSpelled()
{
    const QByteArray file("<r><b a=\"1\" a=\"2\" p:c=\"3\"/><e p:x=\"P\" x=\"Wert\"/></r>");
    QDomDocument document;
    QVERIFY(XmlText::parse(document, file));
    const QDomElement e = document.documentElement().firstChildElement(QStringLiteral("e"));
    QCOMPARE(e.attribute(QStringLiteral("x")), QStringLiteral("Wert"));
    QCOMPARE(e.attribute(QStringLiteral("p:x")), QStringLiteral("P"));
    tafeltest::compareStartTags(file, FileWriter::serialize(document, 4));
}

void TestXmlText::parse_everyNameReadIsWrittenBack_data()
{
    QTest::addColumn<int>("place");
    const QList<tafeltest::NamePlace> places = tafeltest::namePlaces();
    for (int i = 0; i < places.size(); ++i)
        QTest::addRow("%s", places.at(i).label) << i;
}

// Every name of up to three characters and a few longer ones with colons: what the reader takes
// in each place comes back from both writers as the reader gave it.
void TestXmlText::parse_everyNameReadIsWrittenBack()
{
    QFETCH(int, place);
    const QStringList names = tafeltest::probeNames(3);
    const tafeltest::ProbeResult result = tafeltest::probe(tafeltest::namePlaces().at(place), names);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.join(QLatin1Char('\n'))));
    // The reader takes a good share of the names, and refuses others.
    QVERIFY2(result.read > names.size() / 10 && result.read < names.size(), qPrintable(QString::number(result.read)));
}

void TestXmlText::parse_refusesWhatIsNoXml()
{
    QDomDocument document;
    QVERIFY(XmlText::parse(document, QByteArray("<r/>")));
    QString error;
    int line = 0;
    QVERIFY(!XmlText::parse(document, QStringLiteral("<r>\n<e></r>"), &error, &line));
    QVERIFY(!error.isEmpty());
    QCOMPARE(line, 2);
    QVERIFY(!XmlText::parse(document, static_cast<QIODevice*>(nullptr)));
    // A failed parse leaves the document it was given.
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("r"));
}

TAFEL_TEST_MAIN(TestXmlText)
#include "tst_xmltext.moc"
