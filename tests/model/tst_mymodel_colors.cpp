/*
 * Checks how MyModel gets its seven colours from icons/colors.txt or from built-in values, and how
 * its static helpers split a line and write hex texts. The file is written into a ProgramFolder
 * before the model is constructed, because the colours are already compared right after
 * construction. A bad file is rejected as a whole, and the spelling of slots 6 and 7 shows which
 * source was used.
 */
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"

using tafeltest::ProgramFolder;

namespace {
// One line per slot: name, red, green, blue. The order decides the slot, so Hintergrund is slot 1
// and Heute slot 7. The values equal the built-in colours.
const QByteArray defaultLines = "Hintergrund;253;231;146\n"
                                "Schrift;90;31;0\n"
                                "Hell;255;245;190\n"
                                "Kopf;222;202;128\n"
                                "Akzent;209;87;13\n"
                                "Weiss;255;255;255\n"
                                "Heute;135;206;235\n";

} // namespace

class TestMyModelColors : public QObject
{
    Q_OBJECT

private slots:
    void colourFile_data();
    void colourFile();
    void channelOutOfRange();
    void splitCsvLine_data();
    void splitCsvLine();
    void hexTexts_data();
    void hexTexts();
};

void TestMyModelColors::colourFile_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QString>("slot1");
    QTest::addColumn<QString>("slot7");

    const QString def1 = QStringLiteral("rgb(253,231,146)");
    // The built-in text for slot 7 is a colour name, while a file gives rgb(...). Slot 1 reads the
    // same either way and proves nothing here.
    QTest::newRow("no file") << QByteArray() << false << def1 << QStringLiteral("skyblue");
    QTest::newRow("default channels") << defaultLines << true << def1 << QStringLiteral("rgb(135,206,235)");
    QByteArray crlf = defaultLines;
    // A carriage return left behind would end up in the blue channel's text.
    crlf.replace("\n", "\r\n");
    QTest::newRow("crlf") << crlf << true << def1 << QStringLiteral("rgb(135,206,235)");
    QByteArray blanks = defaultLines;
    // Puts an empty line, a line of separators and another empty line before Kopf. They must not
    // count as slots, or the later colours would shift.
    blanks.replace("Kopf", "\n;;;\n\nKopf");
    QTest::newRow("blank and separator lines")
        << blanks << true << def1 << QStringLiteral("rgb(135,206,235)");
    // The header makes eight lines and the next row leaves six; neither file is used.
    QTest::newRow("header line") << "Name;Rot;Gruen;Blau\n" + defaultLines << false << def1
                                 << QStringLiteral("skyblue");
    QTest::newRow("six lines") << defaultLines.left(defaultLines.lastIndexOf("Heute")) << false << def1
                               << QStringLiteral("skyblue");
    QByteArray threeFields = defaultLines;
    // One line short of a channel is enough to reject the other six as well.
    threeFields.replace("Heute;135;206;235", "Heute;135;206");
    QTest::newRow("three fields") << threeFields << false << def1 << QStringLiteral("skyblue");
    QByteArray quoted = defaultLines;
    // The separator inside the quotes belongs to the name, so the channels are still 10, 20 and
    // 30.
    quoted.replace("Hintergrund;253;231;146", "\"Hinter;grund\";\"10\";\"20\";\"30\"");
    QTest::newRow("quoted fields") << quoted << true << QStringLiteral("rgb(10,20,30)")
                                   << QStringLiteral("rgb(135,206,235)");
    QByteArray tab = defaultLines;
    // The tab is dropped inside the number: "1\t2" becomes 12.
    tab.replace("Hintergrund;253;231;146", "Hintergrund;1\t2;231;146");
    QTest::newRow("tab inside a field")
        << tab << true << QStringLiteral("rgb(12,231,146)") << QStringLiteral("rgb(135,206,235)");
    QByteArray trailing = defaultLines;
    trailing.replace("\n", ";\n");
    QTest::newRow("trailing separators") << trailing << true << def1 << QStringLiteral("rgb(135,206,235)");
}

void TestMyModelColors::colourFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, fromFile);
    QFETCH(QString, slot1);
    QFETCH(QString, slot7);
    ProgramFolder folder;
    if (!content.isEmpty())
        folder.writeFile(QStringLiteral("icons/colors.txt"), content);
    MyModel model(nullptr, nullptr);
    QCOMPARE(model.colorString1, slot1);
    QCOMPARE(model.colorString7, slot7);
    // White has two spellings, so this text tells the sources apart where the QColor below cannot.
    QCOMPARE(model.colorString6, fromFile ? QStringLiteral("rgb(255,255,255)") : QStringLiteral("white"));
    QCOMPARE(model.colorString2, QStringLiteral("rgb(90,31,0)"));
    QCOMPARE(model.color2, QColor(90, 31, 0));
    QCOMPARE(model.color6, QColor(255, 255, 255));
    QCOMPARE(model.color7, QColor(135, 206, 235));
    QCOMPARE(model.color4.alpha(), 255);
    // Takes the folder, not the file, and its result says whether the file was used.
    QCOMPARE(model.readCSVcolorsTxt(folder.filePath(QStringLiteral("icons"))), fromFile);
}

void TestMyModelColors::channelOutOfRange()
{
    ProgramFolder folder;
    QByteArray content = defaultLines;
    // Still four fields, so the file is accepted and the text is built unchecked. Only the QColor
    // turns invalid, and the neighbouring slot keeps its value.
    content.replace("Akzent;209;87;13", "Akzent;300;87;x");
    folder.writeFile(QStringLiteral("icons/colors.txt"), content);
    MyModel model(nullptr, nullptr);
    QCOMPARE(model.colorString5, QStringLiteral("rgb(300,87,x)"));
    QVERIFY(!model.color5.isValid());
    QCOMPARE(model.color4, QColor(222, 202, 128));
}

void TestMyModelColors::splitCsvLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("four") << "a;1;2;3" << QStringList{"a", "1", "2", "3"};
    // A separator ends a field and opens no new one at the end of the line; thus ";;" gives two
    // empty fields, not three.
    QTest::newRow("trailing separator") << "a;1;2;3;" << QStringList{"a", "1", "2", "3"};
    QTest::newRow("empty middle") << "a;;b" << QStringList{"a", "", "b"};
    QTest::newRow("only separators") << ";;" << QStringList{"", ""};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("quoted with separator") << "\"x;y\";2" << QStringList{"x;y", "2"};
    QTest::newRow("blank is a value") << "a; ;b" << QStringList{"a", " ", "b"};
}

void TestMyModelColors::splitCsvLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(MyModel::splitCsvLine(line), fields);
}

void TestMyModelColors::hexTexts_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("5") << 5 << "05";
    QTest::newRow("0") << 0 << "00";
    QTest::newRow("255") << 255 << "ff";
    // 256 would need three digits, so the result is empty rather than cut.
    QTest::newRow("256") << 256 << "";
}

void TestMyModelColors::hexTexts()
{
    QFETCH(int, value);
    QFETCH(QString, hex);
    QCOMPARE(MyModel::intToHex2(value), hex);
    // Each channel is padded to two digits: 0, 10 and 255 become 00, 0a and ff.
    QCOMPARE(MyModel::colorToHex(QColor(0, 10, 255)), QStringLiteral("#000aff"));
    QCOMPARE(MyModel::colorToHex(QColor(90, 31, 0)), QStringLiteral("#5a1f00"));
}

TAFEL_TEST_MAIN(TestMyModelColors)
#include "tst_mymodel_colors.moc"
