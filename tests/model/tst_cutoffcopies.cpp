#include "support/StoreTestSupport.h"

#include "model/CutOffCopies.h"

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
    for (const char* copy : {"einstellungen.xmlp.AbC123", "einstellungen.xmlp.bak.zz9XY0", "iconLogo.ico.Q1w2E3",
                             "vorgang.json.k9J8h7", "backups/20260301-080000-hauptdaten.xmld.AbC123",
                             "backups/20260301-080000-stundenplan.xmlt.mWmW3a",
                             "backups/20260301-080000-vollstaendig.txt.Q1w2E3", "backups/hauptdaten.bak.Xy7Zq1",
                             "backups/autosave.stamp.Xy7Zq1", "backups/sicherungssaetze.txt.aaaaaa",
                             "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm.AbC123",
                             "backups/20260301-080000-.bilder/klasse/foto.PNG.zz9XY0",
                             "backups/20260301/texte/2_Anwesenheit_Notizen.htm.Q1w2E3",
                             "backups/20260301/bilder/foto2.jpg.Q1w2E3", "backups/20260301/icons/kurs.gif.Q1w2E3",
                             // The data folder's files, notes and photos.
                             "daten/hauptdaten.xmld.mWmW3a", "daten/raumliste.xmlr.AbC123",
                             "daten/stundenplan.xmlt.AbC123", "daten/texte/[TEMP]GlobaleNotizen.htm.AbC123",
                             "daten/texte/5_Klebezettel_Notizen.htm.zz9XY0", "daten/bilder/Anna.jpg.Q1w2E3"})
        QTest::newRow(copy) << QString::fromUtf8(copy) << true;
    // The teacher's own, named like copies, beside and below the program's places; the real files.
    for (const char* kept : {"Schulplaner.Ab1234", "einstellungen.xmlp.alt1", "backups/Elternabend.sicher",
                             "backups/hauptdaten.xmld.backup", "backups/Halbjahr1/hauptdaten.xmld.240715",
                             "backups/Halbjahr1/20260301-080000-hauptdaten.xmld.AbC123",
                             "backups/2025_Schuljahresende_hauptdaten.xmld.AbC123",
                             "backups/20260301-080000-notizen.txt.AbC123",
                             "backups/20260301-080000-hauptdaten.xmld.bak",
                             "backups/20260301-080000-hauptdaten.xmld",
                             "backups/20260301-080000-.texte/Elternabend.sicher",
                             "backups/20260301-080000-.texte/1_Basisdaten_Notizen.htm",
                             "backups/20260301-080000-.bilder/klasse/foto.PNG",
                             "backups/20260301-080000-.bilder/Liste.ods.AbC123",
                             "backups/20260301/Schulplaner.Ab1234", "backups/Ablage/texte/a.htm.AbC123",
                             "daten/hauptdaten.xmld", "daten/Elternabend.sicher", "daten/notizen.txt.AbC123",
                             "daten/texte/Elternabend.sicher", "daten/bilder/Klassenfahrt.sicher",
                             "daten/Ablage/hauptdaten.xmld.AbC123", "daten/texte/alt/a.htm.AbC123"})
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
