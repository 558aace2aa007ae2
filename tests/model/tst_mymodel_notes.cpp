/*
 * Drives MyModel's note operations against files on disk and checks both the text that comes back
 * and the files left behind. Saving writes a copy under MyModel::TempPrefix and records the bare
 * name under the metadata key "TempDatei"; commitTempFiles() then turns the recorded copies into
 * the notes themselves, and until then reading a name already gives the copy's text. init() builds
 * a fresh fixture for every test, and helpers that bypass the model plant files or inspect raw
 * bytes. Tests of failures create a MessageBoxRecorder before the failing call and check the
 * result, the message and the state left for a retry.
 */
#include "support/DocumentBytes.h"
#include "support/FullDisk.h"
#include "support/MainDataFixture.h"
#include "support/StoreTestSupport.h"

#include "model/FileWriter.h"
#include "model/MyModel.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>
#include <QTextDocument>

#include <cerrno>
#include <memory>

// Notes files: the "[TEMP]" copy and its registration, committing, enciphering, encodings and the
// names built from data.
class TestMyModelNotes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveTwiceThenCommit();
    void commitThatCannotReplaceKeepsCopy();
    void commitRemovesLeftoversOnly();
    void commitSyncsTheNotesFolderOnceBeforeTheCopiesGo();
    void commitLeavesOtherSpellingsAlone();
    void registeredCopyMissingOpensCommittedNote();
    // Qt Test calls a slot ending in _data first, then the test of the same name once per row,
    // with init() and cleanup() around each row.
    void readBack_data();
    void readBack();
    void keyedStoreShowsNoteWrittenWithoutKey();
    void olderFilesByTheirEncoding_data();
    void olderFilesByTheirEncoding();
    void namesFromDataStayInsideTexte_data();
    void namesFromDataStayInsideTexte();
    void missingNoteGivesEmptyTextWithoutMessage();
    void saveFailureIsReported();
    void saveWithoutLoadedDataWritesNothing();
    void openFailureIsReported();
    void resolveFileName_findsMangledName();
    void setBodyStyle_data();
    void setBodyStyle();
    void pathParts_data();
    void pathParts();
    void escapeHtml();
    void metaDBValues();

private:
    // The name is appended without a separator, so this relies on getTextePath() ending in one.
    // Without a name it gives the folder itself.
    QString textePath(const QString& name = QString()) const { return m_model->getTextePath() + name; }
    // Reads the file directly, past the model's decoding and deciphering and past the choice
    // between copy and note.
    QByteArray bytesOf(const QString& name) const { return tafeltest::fileBytes(textePath(name)); }
    // Plants a file without registering it in "TempDatei", which saveTextFile() cannot do.
    void writeNote(const QString& name, const QByteArray& bytes) const;
    QStringList texteFiles() const;
    // The text of a rich-text note.
    QString noteText(const QString& name) const;

    // Owns the model that m_model points to, so m_model must not be used after this is reset.
    std::unique_ptr<tafeltest::MainDataFixture> m_data;
    MyModel* m_model = nullptr;
};

namespace {
// Must differ from 0, which readBack() uses for notes stored without enciphering.
const quint64 Key = 0x0123456789abcdefULL;
// Mixes letters outside ASCII with characters that HTML must escape, so a single text exercises
// both encoding and escaping.
const QString Umlauts = QStringLiteral("Größe & Übung <ok>");
} // namespace

void TestMyModelNotes::init()
{
    // A new fixture per test also means an empty list of registered copies and no key left over
    // from the test before.
    m_data = std::make_unique<tafeltest::MainDataFixture>(QStringLiteral("hauptdaten_plain.xmld"));
    // When a check fails in init(), Qt Test skips the test function, so no test runs with m_model
    // still null.
    QVERIFY(m_data->isRead());
    m_model = &m_data->model();
}

void TestMyModelNotes::cleanup()
{
    // Cleared before its owner goes, so it does not dangle between tests.
    m_model = nullptr;
    m_data.reset();
}

void TestMyModelNotes::writeNote(const QString& name, const QByteArray& bytes) const
{
    // The notes folder need not exist before the first note; mkpath() also succeeds when it is
    // already there.
    QDir().mkpath(QFileInfo(textePath(name)).absolutePath());
    QFile file(textePath(name));
    // A failed check here leaves only this helper: the failure is recorded, but the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer written out, when it goes out of scope, so the model sees
    // the full content afterwards.
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QStringList TestMyModelNotes::texteFiles() const
{
    // Folders and hidden entries are listed too, so an unexpected leftover of either kind breaks a
    // comparison. Sorting by name makes the result comparable with a fixed list: digits come
    // before capitals, and capitals before "[".
    return QDir(textePath())
        .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QString TestMyModelNotes::noteText(const QString& name) const
{
    QTextDocument document;
    // The marker text keeps a note that could not be opened apart from one that is empty.
    return m_model->openTextFile(&document, name, false) ? document.toPlainText()
                                                         : QStringLiteral("(missing)");
}

void TestMyModelNotes::saveTwiceThenCommit()
{
    const QString name = QStringLiteral("3_Anwesenheit_Notizen.htm");
    QTextDocument document;
    document.setPlainText(QStringLiteral("erste Fassung"));
    QVERIFY(m_model->saveTextFile(&document, name, false));
    document.setPlainText(QStringLiteral("zweite Fassung"));
    // Resetting the flag between the two saves proves that saving an already registered name marks
    // the data as modified again.
    m_model->setModified(false);
    QVERIFY(m_model->saveTextFile(&document, name, false));

    QVERIFY(m_model->isModified());
    // Two saves leave one entry: the name is not registered a second time.
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")), QStringList{name});
    // Only the copy exists at this point; the note's own file first appears with the commit.
    QCOMPARE(texteFiles(), QStringList{MyModel::TempPrefix + name});
    QCOMPARE(noteText(name), QStringLiteral("zweite Fassung"));

    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(texteFiles(), QStringList{name});
    QVERIFY(m_model->getMetaDBValues(QStringLiteral("TempDatei")).isEmpty());
    QCOMPARE(noteText(name), QStringLiteral("zweite Fassung"));

    // A later edit replaces the committed note only at the next commit.
    document.setPlainText(QStringLiteral("dritte Fassung"));
    QVERIFY(m_model->saveTextFile(&document, name, false));
    // Looks at the committed file itself, since the model would already answer with the new copy.
    // The note is stored as HTML, hence a search instead of a full comparison.
    QVERIFY(QString::fromUtf8(bytesOf(name)).contains(QLatin1String("zweite Fassung")));
    QVERIFY(m_model->commitTempFiles());
    QVERIFY(QString::fromUtf8(bytesOf(name)).contains(QLatin1String("dritte Fassung")));
    QCOMPARE(texteFiles(), QStringList{name});
}

void TestMyModelNotes::commitThatCannotReplaceKeepsCopy()
{
    const QString blocked = QStringLiteral("1_KursNotizen.htm");
    const QString fine = QStringLiteral("2_Basisdaten_Notizen.htm");
    QTextDocument document;
    document.setPlainText(QStringLiteral("nicht verlieren"));
    QVERIFY(m_model->saveTextFile(&document, blocked, true));
    document.setPlainText(QStringLiteral("übernommen"));
    QVERIFY(m_model->saveTextFile(&document, fine, true));
    // The note's own place is taken by a folder: the copy cannot replace it.
    QVERIFY(QDir().mkpath(textePath(blocked)));

    tafeltest::MessageBoxRecorder boxes;
    // One note that cannot be replaced makes the whole result false, although the other one goes
    // through.
    QVERIFY(!m_model->commitTempFiles());

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Speichern"));
    // Only the start is compared; the cause that follows the line break is left open.
    QVERIFY2(boxes.last().text.startsWith(QStringLiteral("Datei kann nicht gespeichert werden ") +
                                          textePath(blocked) + QStringLiteral(":\n")),
             qPrintable(boxes.last().text));
    // The obstacle is not cleared away to make room for the note.
    QVERIFY(QFileInfo(textePath(blocked)).isDir());
    // The failed note stays registered and the committed one is struck off. Without the entry, the
    // copy would count as a leftover and the next commit would delete it.
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")), QStringList{blocked});
    QCOMPARE(m_model->readTextFile(blocked, true), QStringLiteral("nicht verlieren"));
    // The other note was committed all the same.
    QCOMPARE(m_model->readTextFile(fine, true), QStringLiteral("übernommen"));
    QVERIFY(!QFile::exists(textePath(MyModel::TempPrefix + fine)));

    // Once the way is free the next commit succeeds.
    QVERIFY(QDir(textePath(blocked)).removeRecursively());
    // No new save is needed: the kept copy and its registration are enough for the retry.
    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(texteFiles(), (QStringList{blocked, fine}));
    QCOMPARE(m_model->readTextFile(blocked, true), QStringLiteral("nicht verlieren"));
}

namespace {
// Lives at namespace scope so that the hook, a lambda without captures, can append to it.
QStringList g_syncedFolders;
} // namespace

void TestMyModelNotes::commitSyncsTheNotesFolderOnceBeforeTheCopiesGo()
{
    // Given in the order in which texteFiles() sorts, so the same list can be compared with the
    // registrations and with the folder's content.
    const QStringList names{QStringLiteral("1_Basisdaten_Notizen.htm"),
                            QStringLiteral("2_Basisdaten_Notizen.htm"), QStringLiteral("GlobaleNotizen.htm")};
    QTextDocument document;
    for (const QString& name : names) {
        document.setPlainText(QStringLiteral("neu: ") + name);
        QVERIFY(m_model->saveTextFile(&document, name, true));
    }
    // The made-up name "x" is never created; it only serves to get the folder's path without a
    // trailing separator, the form in which the hook receives it.
    const QString folder = QFileInfo(textePath(QStringLiteral("x"))).absolutePath();
    g_syncedFolders.clear();
    // Records the folder of each sync and ignores the second argument.
    FileWriter::setFolderSyncHook([](const QString& synced, bool) { g_syncedFolders.append(synced); });
    // A folder that cannot be synced: the notes are not saved for good, their copies stay the edits.
    {
        tafeltest::MessageBoxRecorder boxes;
        // The fault is confined to this block, so the commit after it meets a working folder sync.
        tafeltest::FaultyDisk disk(FileWriter::Step::FolderSync, EIO, QStringLiteral("/texte"));
        QVERIFY(!m_model->commitTempFiles());
        // Even when it fails, the sync is tried once for the folder and not once for each of the
        // three notes.
        QCOMPARE(g_syncedFolders, QStringList{folder});
        QCOMPARE(boxes.count(), 1);
        QVERIFY2(boxes.last().text.startsWith(
                     QStringLiteral("Der Ordner ") + folder +
                     QStringLiteral(" kann nicht auf das Laufwerk geschrieben werden:\n")),
                 qPrintable(boxes.last().text));
        // All three names stay registered, since one folder sync stands for all of them; after its
        // failure none may count as committed.
        QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")), names);
        for (const QString& name : names)
            QVERIFY(QFile::exists(textePath(MyModel::TempPrefix + name)));
    }
    // Drops the entry of the failed attempt, so that the comparison below counts the second commit
    // alone.
    g_syncedFolders.clear();
    QVERIFY(m_model->commitTempFiles());
    // The hook is set on the FileWriter class and not on an object, so it would outlive this test
    // and keep recording the commits of later ones.
    FileWriter::setFolderSyncHook(nullptr);
    // One sync of the folder for all its notes.
    QCOMPARE(g_syncedFolders, QStringList{folder});
    QCOMPARE(texteFiles(), names);
    for (const QString& name : names)
        QCOMPARE(m_model->readTextFile(name, true), QStringLiteral("neu: ") + name);
}

void TestMyModelNotes::commitRemovesLeftoversOnly()
{
    // Carries the beginning of a working copy but has no registration, which is what marks it as a
    // leftover to be removed.
    writeNote(QStringLiteral("[TEMP]7_Notizen.htm"), "aus einer verworfenen Sitzung");
    writeNote(QStringLiteral("7_Notizen.htm"), "gespeichert");
    // Has the letters without the brackets, so it must not be taken for a copy.
    writeNote(QStringLiteral("TEMP.htm"), "kein Arbeitsexemplar");
    // Of that beginning, but no working copy of a note: the teacher's.
    writeNote(QStringLiteral("[TEMP]Elternbrief.docx"), "der Lehrerin");
    QVERIFY(m_model->commitTempFiles());
    // The leftover is gone and the other three remain, sorted by their first characters: "7", "T",
    // "[".
    QCOMPARE(texteFiles(), (QStringList{QStringLiteral("7_Notizen.htm"), QStringLiteral("TEMP.htm"),
                                        QStringLiteral("[TEMP]Elternbrief.docx")}));
    QCOMPARE(bytesOf(QStringLiteral("[TEMP]Elternbrief.docx")), QByteArray("der Lehrerin"));
    // The leftover was deleted, not moved over the saved note.
    QCOMPARE(bytesOf(QStringLiteral("7_Notizen.htm")), QByteArray("gespeichert"));
}

void TestMyModelNotes::commitLeavesOtherSpellingsAlone()
{
    // A note under a name whose UTF-8 bytes were once taken for Latin-1 characters resolves to the
    // correctly spelled note of another name; committing it must not take that file away.
    const QString right = QStringLiteral("Bär_Notizen.htm");
    // In UTF-8 "ä" is the two bytes C3 A4; read as Latin-1 they become "Ã" and "¤", which makes
    // the name "BÃ¤r_Notizen.htm".
    const QString mangled = QString::fromLatin1(right.toUtf8());
    writeNote(right, "die Notiz von Bär");
    QTextDocument document;
    document.setPlainText(QStringLiteral("eine andere Notiz"));
    // Saving keeps the name as it was passed, even though a file with the correct spelling exists.
    QVERIFY(m_model->saveTextFile(&document, mangled, true));

    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(bytesOf(right), QByteArray("die Notiz von Bär"));
    // With both files present the exact name wins over the corrected spelling.
    QCOMPARE(m_model->readTextFile(mangled, true), QStringLiteral("eine andere Notiz"));
    // "Ã" (C3) sorts before "ä" (E4), so the mangled name comes first.
    QCOMPARE(texteFiles(), (QStringList{mangled, right}));
}

void TestMyModelNotes::registeredCopyMissingOpensCommittedNote()
{
    const QString name = QStringLiteral("GlobaleNotizen.htm");
    writeNote(name, "die gespeicherte Notiz");
    QTextDocument document;
    document.setPlainText(QStringLiteral("Entwurf"));
    QVERIFY(m_model->saveTextFile(&document, name, true));
    // Takes away the file but leaves the registration, so "TempDatei" now names a copy that does
    // not exist.
    QVERIFY(QFile::remove(textePath(MyModel::TempPrefix + name)));

    QCOMPARE(m_model->readTextFile(name, true), QStringLiteral("die gespeicherte Notiz"));
    // A registered copy that is missing does not fail the commit: its entry is dropped and the
    // committed note stays as it was.
    QVERIFY(m_model->commitTempFiles());
    QVERIFY(m_model->getMetaDBValues(QStringLiteral("TempDatei")).isEmpty());
    QCOMPARE(bytesOf(name), QByteArray("die gespeicherte Notiz"));
}

void TestMyModelNotes::readBack_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<quint64>("key");
    // The value is written as quint64(0) because Qt Test requires the type of each value to match
    // its column exactly.
    QTest::newRow("plain text") << true << quint64(0);
    QTest::newRow("html") << false << quint64(0);
    QTest::newRow("plain text, enciphered") << true << Key;
    QTest::newRow("html, enciphered") << false << Key;
}

void TestMyModelNotes::readBack()
{
    QFETCH(bool, plain);
    QFETCH(quint64, key);
    // The key has to be set before saving and stay the same for reading, since both directions use
    // it.
    m_model->setKey(key);
    const QString name = QStringLiteral("2_Hausaufgaben_Notizen.htm");
    QTextDocument source;
    source.setPlainText(Umlauts);
    QVERIFY(m_model->saveTextFile(&source, name, plain));
    QVERIFY(m_model->commitTempFiles());

    const QByteArray bytes = bytesOf(name);
    if (key != 0) {
        // The text starts with "Gr", so finding these letters would mean that it was written in
        // the clear.
        QVERIFY(!bytes.contains("Gr"));
        // Deciphers the file without the model, so that a mistake made alike in writing and
        // reading cannot cancel itself out. The content is Base64 and therefore ASCII, which
        // fromLatin1() converts without loss.
        QVERIFY(SimpleCrypt(key)
                    .decryptBase64ToText(QString::fromLatin1(bytes))
                    .contains(QStringLiteral("Größe")));
    } else if (plain) {
        // A plain note holds the UTF-8 bytes of the text and nothing else: no byte-order mark and
        // no closing line break.
        QCOMPARE(bytes, Umlauts.toUtf8());
    } else {
        // An HTML note names its encoding in its head, and the bytes checked next must agree with
        // that.
        QVERIFY(bytes.contains("charset=utf-8"));
        QVERIFY(bytes.contains(QStringLiteral("Größe").toUtf8()));
        // The body tag has the fixed style that setBodyStyle() puts in place of the document's
        // own.
        QVERIFY(bytes.contains("<body style= font-family:'DejaVu Sans Condensed'; font-weight:400; "
                               "font-style:normal;>"));
    }

    QTextDocument target;
    QVERIFY(m_model->openTextFile(&target, name, plain));
    QCOMPARE(target.toPlainText(), Umlauts);
    // Read as HTML, the result is what a document yields after loading the note, not the file's
    // own text, whose body tag was replaced.
    QCOMPARE(m_model->readTextFile(name, plain), plain ? Umlauts : target.toHtml());
}

void TestMyModelNotes::keyedStoreShowsNoteWrittenWithoutKey()
{
    const QString name = QStringLiteral("1_Klebezettel_Notizen.htm");
    QTextDocument source;
    source.setPlainText(Umlauts);
    QVERIFY(m_model->saveTextFile(&source, name, false));
    QVERIFY(m_model->commitTempFiles());

    // The key is set only after the commit, so the file is unenciphered while the model already
    // expects enciphered notes.
    m_model->setKey(Key);
    QCOMPARE(noteText(name), Umlauts);
    // A note enciphered with another key is shown as it stands rather than lost to an empty text.
    writeNote(QStringLiteral("fremd.htm"),
              SimpleCrypt(Key + 1).encryptTextToBase64(QStringLiteral("x")).toLatin1());
    // Just checks that something is shown, since text read with the wrong key has no predictable
    // form.
    QVERIFY(!m_model->readTextFile(QStringLiteral("fremd.htm"), true).isEmpty());
}

void TestMyModelNotes::olderFilesByTheirEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("plain");
    // In this encoding "Größe" is 47 72 F6 DF 65. F6 cannot occur in valid UTF-8, so such a file
    // can be told from the row whose bytes are 47 72 C3 B6 C3 9F 65.
    QTextCodec* windows = QTextCodec::codecForName("Windows-1252");
    // The placeholder in the head takes the charset declaration; filled with an empty string it
    // leaves the encoding undeclared.
    const QString html = QStringLiteral("<html><head>%1</head><body><p>Größe</p></body></html>");
    QTest::newRow("undeclared 8-bit text of older versions")
        << windows->fromUnicode(QStringLiteral("Größe")) << true;
    QTest::newRow("undeclared 8-bit html of older versions")
        << windows->fromUnicode(html.arg(QString())) << false;
    // Here the encoding is stated in the file itself and need not be inferred from the bytes.
    QTest::newRow("html declaring Latin-1")
        << QTextCodec::codecForName("ISO-8859-1")
               ->fromUnicode(html.arg(QStringLiteral(
                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\" />")))
        << false;
    QTest::newRow("UTF-8 without declaration") << QStringLiteral("Größe").toUtf8() << true;
    // The mark must be consumed in decoding, or the text would start with an invisible extra
    // character and fail the comparison.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + QStringLiteral("Größe").toUtf8() << true;
    // The mark FF FE announces the low byte first, so the text is encoded in that byte order.
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFE") + utf16->fromUnicode(QStringLiteral("Größe")) << true;
}

void TestMyModelNotes::olderFilesByTheirEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, plain);
    writeNote(QStringLiteral("alt.htm"), bytes);
    QTextDocument document;
    QVERIFY(m_model->openTextFile(&document, QStringLiteral("alt.htm"), plain));
    QCOMPARE(document.toPlainText(), QStringLiteral("Größe"));
}

void TestMyModelNotes::namesFromDataStayInsideTexte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("onDisk");
    // The slash belongs to the course name and would otherwise open a subfolder: "7/8" becomes
    // "7_8".
    QTest::newRow("course with a slash")
        << QStringLiteral("Mathe 7/8_KursNotizen.htm") << QStringLiteral("Mathe 7_8_KursNotizen.htm");
    QTest::newRow("back slash") << QStringLiteral("Kunst\\Werken_KursNotizen.htm")
                                << QStringLiteral("Kunst_Werken_KursNotizen.htm");
    // Only the separators are replaced. The dots may stay, because without a separator
    // ".._.._hauptdaten.xmld" is an ordinary file name.
    QTest::newRow("parent folder") << QStringLiteral("../../hauptdaten.xmld")
                                   << QStringLiteral(".._.._hauptdaten.xmld");
    QTest::newRow("umlauts stay") << QStringLiteral("Französisch_KursNotizen.htm")
                                  << QStringLiteral("Französisch_KursNotizen.htm");
}

void TestMyModelNotes::namesFromDataStayInsideTexte()
{
    QFETCH(QString, name);
    QFETCH(QString, onDisk);
    QTextDocument document;
    document.setPlainText(QStringLiteral("Inhalt"));
    QVERIFY(m_model->saveTextFile(&document, name, true));
    // The prefix is put before the converted name, so the copy lies directly in the notes folder
    // as well.
    QCOMPARE(texteFiles(), QStringList{MyModel::TempPrefix + onDisk});
    // Reading takes the unconverted name, so saving and reading must convert it in the same way.
    QCOMPARE(m_model->readTextFile(name, true), QStringLiteral("Inhalt"));
    QVERIFY(m_model->commitTempFiles());
    QCOMPARE(texteFiles(), QStringList{onDisk});
    QCOMPARE(m_model->readTextFile(name, true), QStringLiteral("Inhalt"));
    // Nothing landed beside the notes folder.
    QCOMPARE(QDir(m_model->getDataPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("texte")});
}

void TestMyModelNotes::missingNoteGivesEmptyTextWithoutMessage()
{
    QCOMPARE(m_model->readTextFile(QStringLiteral("99_Notizen.htm"), false), QString());
    QTextDocument document;
    document.setPlainText(QStringLiteral("bleibt"));
    // A note that cannot be found leaves the caller's document untouched; it is not emptied.
    QVERIFY(!m_model->openTextFile(&document, QStringLiteral("99_Notizen.htm"), true));
    QCOMPARE(document.toPlainText(), QStringLiteral("bleibt"));
    // This name has no separator to replace and would mean the folder above the notes, so it has
    // to be refused as a whole.
    QVERIFY(!m_model->openTextFile(&document, QStringLiteral(".."), true));
}

void TestMyModelNotes::saveFailureIsReported()
{
    const QString name = QStringLiteral("5_Notizen.htm");
    // A folder under the copy's name keeps the file from being written.
    QVERIFY(QDir().mkpath(textePath(MyModel::TempPrefix + name)));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Text"));
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!m_model->saveTextFile(&document, name, true));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, int(UserGateway::Warning));
    QVERIFY(boxes.last().buttons.isEmpty());
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Speichern"));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Datei kann nicht gespeichert werden ") +
                                         textePath(MyModel::TempPrefix + name) + QStringLiteral(":\n")));
    // The registration stays; readers fall back to the committed note.
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("TempDatei")), QStringList{name});

    // Empties the record so that the next count covers the second failure only.
    boxes.clear();
    // "." would mean the notes folder itself; it is refused like a failed write, with one message.
    QVERIFY(!m_model->saveTextFile(&document, QStringLiteral("."), true));
    QCOMPARE(boxes.count(), 1);
}

void TestMyModelNotes::saveWithoutLoadedDataWritesNothing()
{
    // This model has read no data, so it has no place to register a copy.
    MyModel empty(nullptr, nullptr);
    QTextDocument document;
    document.setPlainText(QStringLiteral("Text"));
    tafeltest::MessageBoxRecorder boxes;
    // A copy without registration would be removed as left over by the next save.
    QVERIFY(!empty.saveTextFile(&document, QStringLiteral("1_Notizen.htm"), true));
    QCOMPARE(boxes.count(), 1);
    // The path comes from the fixture's model, as the empty one only serves for the attempt.
    QVERIFY(!QFile::exists(textePath(MyModel::TempPrefix + QStringLiteral("1_Notizen.htm"))));
}

void TestMyModelNotes::openFailureIsReported()
{
    // Something exists under the name but cannot be opened as a file. Unlike a missing note, which
    // is silent, this calls for a message.
    QVERIFY(QDir().mkpath(textePath(QStringLiteral("ordner.htm"))));
    QTextDocument document;
    tafeltest::MessageBoxRecorder boxes;
    QVERIFY(!m_model->openTextFile(&document, QStringLiteral("ordner.htm"), false));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Öffnen"));
    QVERIFY(boxes.last().text.startsWith(QStringLiteral("Text-Datei kann nicht geöffnet werden\n") +
                                         textePath(QStringLiteral("ordner.htm")) + QStringLiteral(":\n")));
}

void TestMyModelNotes::resolveFileName_findsMangledName()
{
    writeNote(QStringLiteral("Bär.htm"), "x");
    QFile exact(textePath(QStringLiteral("Bär.htm")));
    QCOMPARE(MyModel::resolveFileName(exact), textePath(QStringLiteral("Bär.htm")));
    // The UTF-8 bytes of "ä" taken for two Latin-1 characters.
    QFile mangled(textePath(QString::fromLatin1(QStringLiteral("Bär.htm").toUtf8())));
    // The name given does not exist on disk; the one returned is the spelling that does.
    QCOMPARE(MyModel::resolveFileName(mangled), textePath(QStringLiteral("Bär.htm")));
    // The QFile passed in is changed as well: it now points to the file found and can be opened
    // directly.
    QCOMPARE(mangled.fileName(), textePath(QStringLiteral("Bär.htm")));
    // Differs from the existing name by one letter, which must not count as a match; the result is
    // then an empty path.
    QFile missing(textePath(QStringLiteral("Bor.htm")));
    QCOMPARE(MyModel::resolveFileName(missing), QString());

    // The notes operations find it as well.
    QCOMPARE(m_model->readTextFile(QString::fromLatin1(QStringLiteral("Bär.htm").toUtf8()), true),
             QStringLiteral("x"));
}

void TestMyModelNotes::setBodyStyle_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // The same text is expected in readBack(), so a change of the style has to be made in both
    // places.
    const QString fixed = QStringLiteral(
        "<body style= font-family:'DejaVu Sans Condensed'; font-weight:400; font-style:normal;>");
    QTest::newRow("no body style") << QStringLiteral("<html><body><p>a</p></body></html>")
                                   << QStringLiteral("<html><body><p>a</p></body></html>");
    // The whole opening tag is replaced, so the former font size is lost and not merged into the
    // new style.
    QTest::newRow("replaced") << QStringLiteral("<html><body style=\" font-size:9pt;\"><p>a</p></body>")
                              << QStringLiteral("<html>") + fixed + QStringLiteral("<p>a</p></body>");
    // A tag at position 0 is treated as if none had been found.
    QTest::newRow("at the start stays")
        << QStringLiteral("<body style=\"x\">a") << QStringLiteral("<body style=\"x\">a");
    // Without a closing ">" the end of the tag is unknown, so nothing is cut.
    QTest::newRow("unclosed tag stays")
        << QStringLiteral("<p><body style=\"x\"") << QStringLiteral("<p><body style=\"x\"");
}

void TestMyModelNotes::setBodyStyle()
{
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(MyModel::setBodyStyle(html), expected);
}

void TestMyModelNotes::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    // The folder keeps its closing slash, so folder and file name joined give the path again:
    // "/a/b/" and "c.png".
    QTest::newRow("with folders") << QStringLiteral("/a/b/c.png") << QStringLiteral("c.png")
                                  << QStringLiteral("/a/b/");
    // Without a slash there is no folder part, and the result is empty, not ".".
    QTest::newRow("bare name") << QStringLiteral("c.png") << QStringLiteral("c.png") << QString();
    QTest::newRow("folder only") << QStringLiteral("/a/b/") << QString() << QStringLiteral("/a/b/");
}

void TestMyModelNotes::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QCOMPARE(MyModel::getFileNameOfPath(path), fileName);
    QCOMPARE(MyModel::getFolderOfPath(path), folder);
}

void TestMyModelNotes::escapeHtml()
{
    // Existing entities get no special treatment: "&amp;" becomes "&amp;amp;". Ampersands must be
    // handled before the other characters, or the "&" of a fresh "&lt;" would be escaped too.
    QCOMPARE(MyModel::escapeHtml(QStringLiteral("<a href=\"x\">&amp;</a>")),
             QStringLiteral("&lt;a href=&quot;x&quot;&gt;&amp;amp;&lt;/a&gt;"));
}

void TestMyModelNotes::metaDBValues()
{
    // Several values under one key come back in a fixed order, here 95, 90, 96, and are not
    // sorted.
    QCOMPARE(m_model->getMetaDBValues(QStringLiteral("Prozent")),
             (QStringList{QStringLiteral("95"), QStringLiteral("90"), QStringLiteral("96")}));
    m_model->setModified(false);
    // Deleting a key that has no values changes nothing and must not mark the data as modified.
    m_model->deleteAllMetaDBValues(QStringLiteral("Fehlt"));
    QVERIFY(!m_model->isModified());
    m_model->deleteAllMetaDBValues(QStringLiteral("Prozent"));
    QVERIFY(m_model->isModified());
    QVERIFY(m_model->getMetaDBValues(QStringLiteral("Prozent")).isEmpty());
    // Other keys survive the deletion.
    QCOMPARE(m_model->getMetaDBValue(QStringLiteral("PersonMaxID")), QStringLiteral("3"));
}

TAFEL_TEST_MAIN(TestMyModelNotes)
#include "tst_mymodel_notes.moc"
