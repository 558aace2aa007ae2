/*
 * Checks that DomWriter::write gives byte for byte what the toolkit's own saving followed by
 * XmlText::cleaned gives, for both of its targets. The expected bytes come from two reference
 * functions that keep the older way of writing. Documents are parsed from XML text or built node
 * by node, then written by the writer and by the reference from the same tree and compared. Beside
 * the bytes, the tests check the flag the writer hands back through its last argument. A second
 * test does the same with the XML files found below the program folder.
 */
#include "support/StoreTestSupport.h"

#include "model/DomWriter.h"

#include "model/XmlText.h"

#include <QBuffer>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QTextStream>

#include <functional>

// The data table carries whole documents in a column, and QTest can only store and fetch a type
// that is known to the meta-type system.
Q_DECLARE_METATYPE(QDomDocument)

namespace {

// The two roads the writer replaces, as they were written before it.
QByteArray cipherTextBefore(const QDomDocument& document, int indent)
{
    // Here the cleaning works on the UTF-16 text and comes before the conversion to UTF-8. On the
    // plain road it works on bytes that are already encoded.
    return XmlText::cleaned(document.toString(indent)).toUtf8();
}

// The declaration decides the encoding here. With ISO-8859-1 declared the bytes come out in
// Latin-1, while the cipher road gives UTF-8 for the same document.
QByteArray plainFileBefore(const QDomDocument& document, int indent)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    stream.setCodec("UTF-8");
    // Saving may replace the UTF-8 codec set above with the one the document's declaration names,
    // so the codec has to be read from the stream afterwards.
    document.save(stream, indent, QDomNode::EncodingFromDocument);
    // The text stream holds text back in its own buffer; without the flush the end of the document
    // could be missing from the bytes.
    stream.flush();
    return XmlText::cleaned(bytes, stream.codec());
}

QDomDocument parsed(const QByteArray& xml)
{
    QDomDocument document;
    // A fixture that does not parse only prints a warning; the document is handed on as it is and
    // its row still runs.
    if (!XmlText::parse(document, xml))
        qWarning("fixture not parsed: %s", xml.constData());
    return document;
}

// A document built through the toolkit's operations: it can hold what no file does (control
// characters, lone surrogates, text nodes side by side).
QDomDocument built(const std::function<void(QDomDocument&, QDomElement&)>& fill,
                   const QString& declaration = QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""))
{
    QDomDocument document;
    // An empty declaration gives a document that starts with its root. The instruction has to be
    // appended before the root to stand first.
    if (!declaration.isEmpty())
        document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), declaration));
    QDomElement root = document.createElement(QStringLiteral("schoolxbel"));
    document.appendChild(root);
    // The root is already in the tree, so what the callback appends to the document itself lands
    // behind the root, not before it.
    fill(document, root);
    return document;
}

QDomElement child(QDomDocument& document, QDomElement& parent, const QString& tag, const QString& text = QString())
{
    QDomElement element = document.createElement(tag);
    // Null and empty differ: QString() leaves the element without a child, while QString("") gives
    // it a text node of length zero. The rows on empty elements need both forms.
    if (!text.isNull())
        element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

// Builds text from raw UTF-16 units without checking them, so it can make halves of a surrogate
// pair and noncharacters.
QString units(std::initializer_list<ushort> list)
{
    QString text;
    for (const ushort unit : list)
        text.append(QChar(unit));
    return text;
}

// D83D and DE00 together are one character: 0x3D shifted left by ten bits is 0xF400, plus 0x200
// and 0x10000 gives U+1F600. High and Low below are its two halves on their own.
const QString Emoji = units({0xD83D, 0xDE00});
const QString High = units({0xD83D});
const QString Low = units({0xDE00});

// Many persons with their events, the texts in every form a teacher's data take.
QDomDocument large()
{
    return built([](QDomDocument& document, QDomElement& root) {
        const QStringList texts{QStringLiteral("Müller"), QStringLiteral("Ünal & Söhne"), QStringLiteral("a < b > c"),
                                QStringLiteral("\"zitiert\" 'so'"), QStringLiteral("Zeile 1\nZeile 2\r\nZeile 3\t."),
                                QStringLiteral("Emoji ") + Emoji, QStringLiteral("Steuer\x01zeichen\x1f"),
                                QStringLiteral("ß€") + units({0xFFFE}), QStringLiteral("]]> Ende")};
        QDomElement meta = child(document, root, QStringLiteral("META_DB"));
        child(document, meta, QStringLiteral("PersonMaxID"), QStringLiteral("400"));
        // The factors spread the nine texts differently over the fields. Person 1 gets text 1 as
        // Nachname, text 7 as Bemerkung and text 3 as Name. As 7 shares no divisor with 9,
        // Bemerkung still runs through all nine, while Name meets only texts 0, 3 and 6.
        for (int p = 0; p < 400; ++p) {
            QDomElement person = child(document, root, QStringLiteral("Person"));
            person.setAttribute(QStringLiteral("ID"), p);
            child(document, person, QStringLiteral("Nachname"), texts.at(p % texts.size()));
            child(document, person, QStringLiteral("Bemerkung"), texts.at((p * 7) % texts.size()));
            QDomElement app = child(document, person, QStringLiteral("App"));
            app.setAttribute(QStringLiteral("Name"), texts.at((p * 3) % texts.size()));
            app.setAttribute(QStringLiteral("Kurs"), QStringLiteral("7b Mathe"));
            for (int e = 0; e < 60; ++e) {
                QDomElement event = child(document, app, QStringLiteral("Vorfall"));
                // With 60 events a person, steps of 100 keep the numbers apart: person 2 has 200
                // to 259, person 3 starts at 300.
                child(document, event, QStringLiteral("ID"), QString::number(p * 100 + e));
                // The day stays between 01 and 28 and always has two digits: event 30 gives 30 %
                // 28 + 1 = 3, so 20260303.
                child(document, event, QStringLiteral("Datum"), QStringLiteral("202603%1").arg(e % 28 + 1, 2, 10, QLatin1Char('0')));
                child(document, event, QStringLiteral("Wert"), texts.at((p + e) % texts.size()));
                child(document, event, QStringLiteral("Leer"), QString());
            }
        }
    });
}

} // namespace

class TestDomWriter : public QObject
{
    Q_OBJECT

private slots:
    void sameBytesAsTheToolkit_data();
    void sameBytesAsTheToolkit();
    void storesFilesInOnePass_data();
    void storesFilesInOnePass();
};

void TestDomWriter::sameBytesAsTheToolkit_data()
{
    QTest::addColumn<QDomDocument>("document");
    // The value expected in the writer's flag. It does not loosen the comparison: where it is
    // false, the bytes must still equal the reference.
    QTest::addColumn<bool>("walked");

    QTest::newRow("file with declaration and type")
        << parsed("<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">"
                  "<META_DB><ButtonGröße>70</ButtonGröße></META_DB></schoolxbel>")
        << true;
    QTest::newRow("no declaration") << parsed("<r><a>1</a><b/></r>") << true;
    QTest::newRow("declaration without encoding") << parsed("<?xml version=\"1.0\"?><r/>") << true;
    QTest::newRow("declaration in lower case utf8") << parsed("<?xml version=\"1.0\" encoding=\"utf-8\"?><r>ä</r>") << true;
    // The check mark has no code in Latin-1, so the plain road cannot write it as a single byte in
    // the declared encoding.
    QTest::newRow("Latin-1 declared") << parsed("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r a=\"€\">ä € ✓</r>")
                                      << false;
    // No codec goes by this name, so the toolkit stays with UTF-8, and the flag is expected as for
    // a UTF-8 document.
    QTest::newRow("unknown encoding") << parsed("<?xml version=\"1.0\" encoding=\"x-unknown\"?><r>ä</r>") << true;
    QTest::newRow("type with system id") << parsed("<!DOCTYPE r SYSTEM \"r.dtd\"><r/>") << false;
    QTest::newRow("type without declaration") << parsed("<!DOCTYPE r><r/>") << true;
    QTest::newRow("type after a comment") << parsed("<!DOCTYPE r><!-- vorn --><r/>") << true;
    QTest::newRow("empty elements and empty text")
        << built([](QDomDocument& d, QDomElement& r) {
               child(d, r, QStringLiteral("leer"));
               child(d, r, QStringLiteral("text"), QString(""));
               QDomElement deep = child(d, r, QStringLiteral("a"));
               QDomElement deeper = child(d, deep, QStringLiteral("b"));
               child(d, deeper, QStringLiteral("c"), QStringLiteral("tief"));
           })
        << true;
    QTest::newRow("text escapes")
        << built([](QDomDocument& d, QDomElement& r) {
               // XML forbids the sequence ]]> in text, so its last character needs an escape
               // there. The near misses test the edges of that rule: one bracket too few, one too
               // many, and two brackets at the very end.
               child(d, r, QStringLiteral("t"), QStringLiteral("<&>\"' ]]> ]> ]]]> x]]"));
               child(d, r, QStringLiteral("z"), QStringLiteral("a\rb\nc\td\r\n"));
           })
        << true;
    QTest::newRow("attribute escapes")
        << built([](QDomDocument& d, QDomElement& r) {
               QDomElement e = child(d, r, QStringLiteral("e"));
               e.setAttribute(QStringLiteral("a"), QStringLiteral("<&>\"' ]]> x"));
               e.setAttribute(QStringLiteral("b"), QStringLiteral("a\rb\nc\td"));
               e.setAttribute(QStringLiteral("c"), QString());
               // With these the element has fifteen attributes. The bytes are compared whole, so
               // the writer must also put them in the toolkit's order.
               for (int i = 0; i < 12; ++i)
                   e.setAttribute(QStringLiteral("n%1").arg(i), i);
           })
        << true;
    QTest::newRow("removed characters")
        << built([](QDomDocument& d, QDomElement& r) {
               // XML 1.0 cannot express NUL, U+FFFE or U+FFFF, not even as a character reference.
               // Forbidden characters go into text, an attribute value and a comment, because each
               // of these is written by rules of its own.
               child(d, r, QStringLiteral("c"), QStringLiteral("a\x01b\x1f\x7f") + QChar(0) + units({0xFFFE, 0xFFFF}));
               QDomElement e = child(d, r, QStringLiteral("e"), QStringLiteral("x\x0b"));
               e.setAttribute(QStringLiteral("a"), QStringLiteral("\x02y\x0c"));
               r.appendChild(d.createComment(QStringLiteral("k\x01")));
           })
        << true;
    QTest::newRow("beyond U+FFFF")
        << built([](QDomDocument& d, QDomElement& r) {
               child(d, r, QStringLiteral("e"), Emoji + QStringLiteral(" 𝄞 ") + Emoji + Emoji);
               QDomElement a = child(d, r, QStringLiteral("a"));
               a.setAttribute(QStringLiteral("w"), Emoji);
           })
        << true;
    QTest::newRow("lone surrogates")
        << built([](QDomDocument& d, QDomElement& r) {
               child(d, r, QStringLiteral("h"), QStringLiteral("a") + High + QStringLiteral("b"));
               child(d, r, QStringLiteral("l"), QStringLiteral("a") + Low + QStringLiteral("b"));
               child(d, r, QStringLiteral("end"), QStringLiteral("a") + High);
               child(d, r, QStringLiteral("start"), Low + QStringLiteral("a"));
               // A lone half next to a whole pair: here the first unit has no partner and the next
               // two belong together, in the row below the last unit is left over.
               child(d, r, QStringLiteral("hh"), High + High + Low);
               child(d, r, QStringLiteral("ll"), High + Low + Low);
               // Something stands between the two halves: here a control character, in the next
               // row an ampersand, which grows to several characters when escaped.
               child(d, r, QStringLiteral("cut"), High + QStringLiteral("\x01") + Low);
               child(d, r, QStringLiteral("amp"), High + QStringLiteral("&") + Low);
               QDomElement a = child(d, r, QStringLiteral("a"));
               a.setAttribute(QStringLiteral("x"), High);
           })
        << true;
    QTest::newRow("pair split over two text nodes")
        << built([](QDomDocument& d, QDomElement& r) {
               // The halves of one character lie in neighbouring text nodes, so code that judges a
               // surrogate by its own node alone does not see the partner.
               QDomElement e = child(d, r, QStringLiteral("e"), QStringLiteral("x") + High);
               e.appendChild(d.createTextNode(Low + QStringLiteral("y")));
           })
        << true;
    QTest::newRow("mixed content")
        << built([](QDomDocument& d, QDomElement& r) {
               // Line breaks and indents added beside text would change the content, so their
               // place depends on the neighbours. The three elements have text at both ends, text
               // only in the middle, and text only at the start.
               QDomElement m = child(d, r, QStringLiteral("m"), QStringLiteral("vorn "));
               child(d, m, QStringLiteral("b"), QStringLiteral("fett"));
               m.appendChild(d.createTextNode(QStringLiteral(" hinten")));
               QDomElement n = child(d, r, QStringLiteral("n"));
               child(d, n, QStringLiteral("a"));
               n.appendChild(d.createTextNode(QStringLiteral("dazwischen")));
               child(d, n, QStringLiteral("b"));
               QDomElement o = child(d, r, QStringLiteral("o"), QStringLiteral("nur vorn"));
               child(d, o, QStringLiteral("x"));
           })
        << true;
    QTest::newRow("comments, instructions, CDATA")
        << built([](QDomDocument& d, QDomElement& r) {
               r.appendChild(d.createComment(QStringLiteral(" Notiz ")));
               // XML does not allow a hyphen directly before the closing marks of a comment, so
               // this ending is a case of its own.
               r.appendChild(d.createComment(QStringLiteral("endet mit -")));
               QDomElement e = child(d, r, QStringLiteral("e"), QStringLiteral("text"));
               e.appendChild(d.createComment(QStringLiteral("nach Text")));
               e.appendChild(d.createTextNode(QStringLiteral("wieder")));
               r.appendChild(d.createProcessingInstruction(QStringLiteral("pi"), QStringLiteral("daten")));
               r.appendChild(d.createProcessingInstruction(QStringLiteral("leer"), QString()));
               QDomElement c = child(d, r, QStringLiteral("c"));
               // The content holds the very mark that ends a CDATA section, and no escape exists
               // inside one; the writer must give what the toolkit gives.
               c.appendChild(d.createCDATASection(QStringLiteral("<roh> ]]> \"")));
               c.appendChild(d.createComment(QStringLiteral("nach CDATA")));
               d.appendChild(d.createComment(QStringLiteral("hinter der Wurzel")));
           })
        << true;
    QTest::newRow("comment and instruction before the root")
        << parsed("<?xml version=\"1.0\"?>\n<!-- vorn -->\n<?style a?>\n<r/>") << true;
    QTest::newRow("namespaces")
        << parsed("<r xmlns:p=\"urn:p\" a=\"1\"><p:e p:at=\"v\" q=\"w\"/><q xmlns=\"urn:q\" p:x=\"&amp;\"><s/></q>"
                  "<t xml:lang=\"de\"/></r>")
        << true;
    // None of the prefixes is declared. Split at the colon, the second name leaves both parts
    // empty and the third leaves an empty local part.
    QTest::newRow("names the toolkit holds apart")
        << parsed("<r p:a=\"1\" :=\"2\" b:=\"3\"><e/></r>") << true;
    QTest::newRow("element made with a prefix and no namespace")
        << built([](QDomDocument& d, QDomElement& r) {
               r.appendChild(d.createElementNS(QString(), QStringLiteral("p:e")));
               QDomElement e = child(d, r, QStringLiteral("f"));
               // Two attributes share one namespace and the third has another, so the row also
               // fixes how often a namespace is declared on one element.
               e.setAttributeNS(QStringLiteral("urn:n"), QStringLiteral("n:a"), QStringLiteral("1"));
               e.setAttributeNS(QStringLiteral("urn:n"), QStringLiteral("n:b"), QStringLiteral("2"));
               e.setAttributeNS(QStringLiteral("urn:m"), QStringLiteral("m:c"), QStringLiteral("3"));
           })
        << true;
    QTest::newRow("ampersand in a comment")
        << built([](QDomDocument& d, QDomElement& r) {
               // The three forms differ: &#1; stands for a control character, &#x41; for the
               // letter A, and &amp; is a named entity without a number.
               r.appendChild(d.createComment(QStringLiteral("a &#1; b &#x41; c &amp;")));
           })
        << false;
    QTest::newRow("entity reference")
        << built([](QDomDocument& d, QDomElement& r) { r.appendChild(d.createEntityReference(QStringLiteral("amp"))); })
        << false;
    // The toolkit's tree accepts text next to the root, though a well-formed file cannot hold it
    // there.
    QTest::newRow("text beside the root") << built([](QDomDocument& d, QDomElement&) {
        d.appendChild(d.createTextNode(QStringLiteral("\"draußen\" & <")));
    }) << true;
    QTest::newRow("large") << large() << true;
}

void TestDomWriter::sameBytesAsTheToolkit()
{
    // Copies of a QDomDocument share one tree. All calls below work on the same nodes, so a writer
    // that changed them would also change what the reference and the later indents see.
    QFETCH(QDomDocument, document);
    QFETCH(bool, walked);
    // An indent of 0 still breaks lines, only without spaces, while -1 adds no white space at all;
    // the two take different paths.
    for (const int indent : {4, 0, 2, -1}) {
        bool cipherWalked = false;
        bool plainWalked = false;
        const QByteArray cipher = DomWriter::write(document, indent, DomWriter::Target::CipherText, &cipherWalked);
        const QByteArray plain = DomWriter::write(document, indent, DomWriter::Target::PlainFile, &plainWalked);
        QCOMPARE(cipher, cipherTextBefore(document, indent));
        QCOMPARE(plain, plainFileBefore(document, indent));
        // A comment's character references are cleaned from a plain file only.
        if (QByteArray(QTest::currentDataTag()) != "ampersand in a comment")
            QCOMPARE(cipherWalked, walked);
        QCOMPARE(plainWalked, walked);
    }
}

void TestDomWriter::storesFilesInOnePass_data()
{
    QTest::addColumn<QString>("path");
    const QString folder = QStringLiteral(TAFEL_PROGRAM_FOLDER);
    // The question mark stands for exactly one character: names ending in .xmld or .xmlp match,
    // plain .xml does not.
    QDirIterator files(folder, {QStringLiteral("*.xml?")}, QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QTest::newRow(qPrintable(QDir(folder).relativeFilePath(path))) << path;
        ++count;
    }
    // A wrong or empty folder must fail here, or the test would have nothing to compare and no one
    // would notice.
    QVERIFY(count >= 4);
}

// The example data, the preferences and the empty templates as the program ships them.
void TestDomWriter::storesFilesInOnePass()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(XmlText::parse(document, file.readAll()));
    bool walked = false;
    QCOMPARE(DomWriter::write(document, 4, DomWriter::Target::CipherText, &walked), cipherTextBefore(document, 4));
    // Equal bytes are not enough for these files: the flag must be true for both targets, so none
    // of them may hold a construct for which the table above expects false.
    QVERIFY(walked);
    QCOMPARE(DomWriter::write(document, 4, DomWriter::Target::PlainFile, &walked), plainFileBefore(document, 4));
    QVERIFY(walked);
}

// The class with Q_OBJECT is declared in a source file, so its generated meta-object code has to
// be included here, after the class is complete.
TAFEL_TEST_MAIN(TestDomWriter)
#include "tst_domwriter.moc"
