#include "support/StoreTestSupport.h"

#include "model/CutOffCopies.h"
#include "model/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The copies that writes cut off before their rename leave, removed at a start where the program
// writes and for the names it writes there only; the teacher's files that look alike stay.
class TestCutOffCopies : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder = new tafeltest::ProgramFolder; }
    void cleanup()
    {
        delete m_folder;
        m_folder = nullptr;
    }

    void onlyCopiesOfOwnNamesGo_data();
    void onlyCopiesOfOwnNamesGo();

private:
    tafeltest::ProgramFolder* m_folder = nullptr;
};

void TestCutOffCopies::onlyCopiesOfOwnNamesGo_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("removed");
    // The program folder's own files, a set's files, the autosave and the format file.
    for (const char* copy : {"einstellungen.xmlp.~tafelkompass-AbC123", "einstellungen.xmlp.bak.~tafelkompass-zz9XY0",
                             "iconLogo.ico.~tafelkompass-Q1w2E3", "vorgang.json.~tafelkompass-k9J8h7",
                             "backups/20260301-080000-hauptdaten.xmld.~tafelkompass-AbC123",
                             "backups/20260301-080000-stundenplan.xmlt.~tafelkompass-mWmW3a",
                             "backups/20260301-080000-vollstaendig.txt.~tafelkompass-Q1w2E3",
                             "backups/hauptdaten.bak.~tafelkompass-Xy7Zq1", "backups/autosave.stamp.~tafelkompass-Xy7Zq1",
                             "backups/sicherungssaetze.txt.~tafelkompass-aaaaaa",
                             "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm.~tafelkompass-AbC123",
                             "backups/20260301-080000-.bilder/klasse/foto.PNG.~tafelkompass-zz9XY0",
                             "backups/20260301/texte/2_Anwesenheit_Notizen.htm.~tafelkompass-Q1w2E3",
                             "backups/20260301/bilder/foto2.jpg.~tafelkompass-Q1w2E3",
                             "backups/20260301/icons/kurs.gif.~tafelkompass-Q1w2E3",
                             // The data folder's files, notes and photos.
                             "daten/hauptdaten.xmld.~tafelkompass-mWmW3a", "daten/raumliste.xmlr.~tafelkompass-AbC123",
                             "daten/stundenplan.xmlt.~tafelkompass-AbC123",
                             "daten/texte/[TEMP]GlobaleNotizen.htm.~tafelkompass-AbC123",
                             "daten/texte/5_Klebezettel_Notizen.htm.~tafelkompass-zz9XY0",
                             "daten/bilder/Anna.jpg.~tafelkompass-Q1w2E3"})
        QTest::newRow(copy) << QString::fromUtf8(copy) << true;
    // The copy of a note whose name leaves no room for the mark: told by the extension it keeps.
    const QString longNote = QString(230, QLatin1Char('K')) + QStringLiteral("_KursNotizen.htm");
    QTest::newRow("a note of the longest name")
        << QStringLiteral("daten/texte/") + FileWriter::markedName(longNote, QStringLiteral("AbC123")) << true;
    // The teacher's own, named like copies, beside and below the program's places; the copies an
    // earlier version left without the mark, which no one can tell from the teacher's; the real
    // files.
    for (const char* kept :
         {"Schulplaner.Ab1234", "einstellungen.xmlp.alt1", "einstellungen.xmlp.backup",
          "einstellungen.xmlp.bak.kopie1", "einstellungen.xmlp.AbC123", "vorgang.json.k9J8h7",
          "backups/Elternabend.sicher", "backups/hauptdaten.xmld.backup", "backups/hauptdaten.bak.backup",
          "backups/hauptdaten.bak.Xy7Zq1", "backups/Halbjahr1/hauptdaten.xmld.240715",
          "backups/Halbjahr1/20260301-080000-hauptdaten.xmld.~tafelkompass-AbC123",
          "backups/2025_Schuljahresende_hauptdaten.xmld.~tafelkompass-AbC123",
          "backups/20260301-080000-notizen.txt.~tafelkompass-AbC123",
          "backups/20260301-080000-hauptdaten.xmld.AbC123", "backups/20260301-080000-hauptdaten.xmld.bak",
          "backups/20260301-080000-hauptdaten.xmld", "backups/20260301-080000-.texte/Elternabend.sicher",
          "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm",
          "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm.backup",
          "backups/20260301-080000-.bilder/klasse/foto.PNG", "backups/20260301-080000-.bilder/klasse/foto.PNG.kopie2",
          "backups/20260301-080000-.bilder/Liste.ods.~tafelkompass-AbC123", "backups/20260301/Schulplaner.Ab1234",
          "backups/Ablage/texte/a.htm.~tafelkompass-AbC123", "daten/hauptdaten.xmld", "daten/hauptdaten.xmld.backup",
          "daten/hauptdaten.xmld.Ab12Cd", "daten/raumliste.xmlr.kopie1", "daten/stundenplan.xmlt.sicher",
          "daten/Elternabend.sicher", "daten/notizen.txt.~tafelkompass-AbC123", "daten/texte/Elternabend.sicher",
          "daten/texte/1_Basisdaten_Notizen.htm.backup", "daten/bilder/Klassenfahrt.sicher",
          "daten/bilder/Anna.png.kopie2", "daten/Ablage/hauptdaten.xmld.~tafelkompass-AbC123",
          "daten/texte/alt/a.htm.~tafelkompass-AbC123"})
        QTest::newRow(kept) << QString::fromUtf8(kept) << false;
}

void TestCutOffCopies::onlyCopiesOfOwnNamesGo()
{
    QFETCH(QString, path);
    QFETCH(bool, removed);
    m_folder->writeFile(path, "Inhalt");
    const int inProgram = CutOffCopies::removeInProgramFolder(m_folder->path());
    const int inData = CutOffCopies::removeInDataFolder(m_folder->filePath(QStringLiteral("daten")));
    QCOMPARE(!QFileInfo::exists(m_folder->filePath(path)), removed);
    QCOMPARE(inProgram + inData, removed ? 1 : 0);
}

TAFEL_TEST_MAIN(TestCutOffCopies)
#include "tst_cutoffcopies.moc"
