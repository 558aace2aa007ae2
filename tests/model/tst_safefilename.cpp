/*
 * Checks the two steps from a text in the data to a file path. SafeFileName::fromData() turns the
 * text into a single usable file name, and SafeFileName::pathInside() joins a name to a folder,
 * answering with an empty path when the result would not lie directly in it. The path tests work
 * on real files in a ProgramFolder, as links can only be judged on disk.
 */
#include "support/StoreTestSupport.h"

#include "model/SafeFileName.h"

#include <QDir>
#include <QFile>

class TestSafeFileName : public QObject
{
    Q_OBJECT

private slots:
    void fromData_data();
    void fromData();
    void pathInside_data();
    void pathInside();
    void linkOutOfTheFolderIsRefused();
};

void TestSafeFileName::fromData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Mathe 7b"
                           << "Mathe 7b";
    QTest::newRow("umlauts") << "Französisch Ü"
                             << "Französisch Ü";
    // Each forbidden character is replaced by one underscore, so the rest of the name keeps its
    // place. Different texts can still meet in one name: "7/8" and "7_8" both give "7_8".
    QTest::newRow("slash") << "Mathe 7/8"
                           << "Mathe 7_8";
    QTest::newRow("backslash") << "Bio\\Chemie"
                               << "Bio_Chemie";
    // The leading dots may stay, since without a separator they no longer lead to the parent
    // folder.
    QTest::newRow("parent step") << "../geheim"
                                 << ".._geheim";
    // Trailing dots are removed, which leaves nothing here. Callers must expect an empty name,
    // which pathInside() refuses.
    QTest::newRow("only parent") << ".."
                                 << "";
    QTest::newRow("only dot") << "."
                              << "";
    // Dots and blanks are stripped from the end in any mix, not just one kind once.
    QTest::newRow("trailing dots and blanks") << "Kurs. . "
                                              << "Kurs";
    QTest::newRow("windows characters") << "a<b>c:d\"e|f?g*h"
                                        << "a_b_c_d_e_f_g_h";
    QTest::newRow("control characters") << QString("a\tb\nc") << "a_b_c";
    // On disk an unpaired half becomes "?": "a" U+D800 "b" and "a" U+DC00 "b" would share a file.
    const QChar high(0xD83D), low(0xDE00);
    QTest::newRow("unpaired high surrogate")
        << QString(QStringLiteral("a") + high + QStringLiteral("b")) << "a_b";
    QTest::newRow("unpaired low surrogate")
        << QString(QStringLiteral("a") + low + QStringLiteral("b")) << "a_b";
    // The first half has no low surrogate after it and is replaced; the second forms a valid pair
    // with the third and stays.
    QTest::newRow("two high surrogates")
        << QString(QString(high) + high + low) << QString(QStringLiteral("_") + high + low);
    QTest::newRow("surrogate at the end") << QString(QStringLiteral("Kurs") + high) << "Kurs_";
    QTest::newRow("character beyond U+FFFF")
        << QString(QStringLiteral("Kurs ") + high + low) << QString(QStringLiteral("Kurs ") + high + low);
    QTest::newRow("device name") << "CON"
                                 << "_CON";
    // Windows reserves device names in any case and also with an extension, so the check looks at
    // the part before the dot. The underscore in front makes it an ordinary name.
    QTest::newRow("device name with extension") << "lpt1.htm"
                                                << "_lpt1.htm";
    QTest::newRow("not a device name") << "COM0"
                                       << "COM0";
    QTest::newRow("empty") << ""
                           << "";
}

void TestSafeFileName::fromData()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(SafeFileName::fromData(text), name);
}

void TestSafeFileName::pathInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << "3_Notizen.htm" << true;
    QTest::newRow("parent") << "../x.htm" << false;
    QTest::newRow("only parent") << ".." << false;
    // A sub folder lies within the folder but is refused too: the name must be a single component.
    QTest::newRow("sub folder") << "a/b.htm" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSafeFileName::pathInside()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    tafeltest::ProgramFolder folder;
    const QString texte = folder.filePath(QStringLiteral("texte/"));
    const QString path = SafeFileName::pathInside(texte, name);
    QCOMPARE(!path.isEmpty(), inside);
    // The folder ends in a slash here and the result has no second one. The link test passes it
    // without, and there one is added.
    if (inside)
        QCOMPARE(path, texte + name);
}

void TestSafeFileName::linkOutOfTheFolderIsRefused()
{
    tafeltest::ProgramFolder folder;
    folder.writeFile(QStringLiteral("aussen.htm"), "x");
    folder.writeFile(QStringLiteral("texte/innen.htm"), "x");
    // The name itself is plain, so only following the link shows that its target lies outside.
    // Both files are written first so that the link has a real target and the folder a real
    // neighbour.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("aussen.htm")),
                        folder.filePath(QStringLiteral("texte/link.htm"))));
    const QString texte = folder.filePath(QStringLiteral("texte"));
    QVERIFY(SafeFileName::pathInside(texte, QStringLiteral("link.htm")).isEmpty());
    // An ordinary file next to the link is still accepted, so the refusal concerns the link and
    // not the folder.
    QCOMPARE(SafeFileName::pathInside(texte, QStringLiteral("innen.htm")),
             texte + QStringLiteral("/innen.htm"));
}

TAFEL_TEST_MAIN(TestSafeFileName)
#include "tst_safefilename.moc"
