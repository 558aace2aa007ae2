/*
 * Checks the manual twice, as HTML source and as the PDF rendered from it. The source tests load
 * the HTML into a QTextDocument and search its plain text; the render tests let
 * AnleitungPdf::render write into a temporary folder and look at the bytes there. The list of
 * topic headings serves both: each must stand in the source and, where pdftotext is installed, in
 * the text read back from the PDF.
 */
#include "support/TestSupport.h"

#include "AnleitungPdf.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextDocument>

namespace {

QString source()
{
    return QStringLiteral(TAFEL_ANLEITUNG_SOURCE);
}

QStringList fonts()
{
    return {QStringLiteral(TAFEL_FONT_REGULAR_FILE), QStringLiteral(TAFEL_FONT_BOLD_FILE)};
}

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// content check in the test that asked for it.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "/Type /Page" is also the beginning of "/Type /Pages", so the nodes of the page tree are counted
// along and taken off again: three pages under one node give 4 - 1 = 3. This works on the raw
// bytes and needs these entries uncompressed and spelled with exactly one space.
int pageCount(const QByteArray& pdf)
{
    return pdf.count("/Type /Page") - pdf.count("/Type /Pages");
}

// The headings of the manual's six topics.
const char* const Topics[] = {"Der Start", "Das Pult", "Die Apps", "Speichern und Wiederherstellen", "Backups",
                              "Der Datenordner"};

} // namespace

// The build step that turns the manual's German source into the PDF of the program folder.
class TestAnleitung : public QObject
{
    Q_OBJECT

private slots:
    void sourceCoversTheTopics_data()
    {
        QTest::addColumn<QString>("heading");
        for (const char* topic : Topics)
            QTest::newRow(topic) << QString::fromUtf8(topic);
    }
    // The search runs over the plain text, so a heading that stands only inside a tag or an HTML
    // comment does not count.
    void sourceCoversTheTopics()
    {
        QFETCH(QString, heading);
        QTextDocument document;
        document.setHtml(QString::fromUtf8(bytesOf(source())));
        QVERIFY2(document.toPlainText().contains(heading), qPrintable(heading));
    }

    // The pupil import's section tells what the file needs: the sample of the program folder,
    // every column of the sample's header, the encodings the import reads.
    void theImportSectionNamesWhatTheFileNeeds_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::newRow("sample") << QStringLiteral("beispiel-schuelerliste.csv");
        QTest::newRow("UTF-8") << QStringLiteral("UTF-8");
        QTest::newRow("Windows-1252") << QStringLiteral("Windows-1252");
        QFile sample(QStringLiteral(TAFEL_PROGRAM_FOLDER "/beispiel-schuelerliste.csv"));
        // Without the sample only the three fixed rows are made, and each of them fails at the
        // existence check in the test, so a missing sample cannot pass as a shorter list.
        if (!sample.open(QIODevice::ReadOnly))
            return;
        // Decoding with the sample's own encoding keeps umlauts in the labels comparable with the
        // manual's text; trimmed takes off the line end, which would otherwise stick to the last
        // label.
        const QString header = QTextCodec::codecForName("Windows-1252")->toUnicode(sample.readLine()).trimmed();
        // A header of "A";"B" gives the two phrases A and B, without their quotes.
        for (QString label : header.split(QLatin1Char(';'))) {
            label.remove(QLatin1Char('"'));
            QTest::newRow(qPrintable(label)) << label;
        }
    }
    void theImportSectionNamesWhatTheFileNeeds()
    {
        QFETCH(QString, phrase);
        QVERIFY(QFileInfo::exists(QStringLiteral(TAFEL_PROGRAM_FOLDER "/beispiel-schuelerliste.csv")));
        QTextDocument document;
        document.setHtml(QString::fromUtf8(bytesOf(source())));
        // The lines from the section's heading to the next one.
        QStringList lines;
        for (const QString& line : document.toPlainText().split(QLatin1Char('\n')))
            lines.append(line.trimmed());
        // indexOf on the list matches whole lines, so a mention of the heading in running text
        // does not start the section.
        const int from = lines.indexOf(QStringLiteral("Schülerdaten importieren"));
        QVERIFY(from >= 0);
        const int to = lines.indexOf(QStringLiteral("Was beim Start geschieht"), from);
        // A missing second heading gives -1 and fails here as well.
        QVERIFY(to > from);
        QVERIFY2(lines.mid(from, to - from).join(QLatin1Char(' ')).contains(phrase), qPrintable(phrase));
    }

    void rendersAPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Tafelkompass-Anleitung.pdf"));
        QString error;
        QVERIFY2(AnleitungPdf::render(source(), pdf, fonts(), &error), qPrintable(error));
        const QByteArray bytes = bytesOf(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        // Trimmed because a line break may follow the end marker.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY2(pageCount(bytes) >= 3, qPrintable(QString::number(pageCount(bytes))));
        // Set in the program's own font, embedded.
        QVERIFY(bytes.contains("DejaVuSansCondensed"));

        // Where poppler's reader is installed, the text reads back.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // QSKIP leaves the test function, so checks that need no reader have to stand above this
        // point.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess reader;
        // The last argument "-" makes pdftotext write to its standard output instead of a file.
        reader.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(60000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* topic : Topics)
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        QVERIFY(text.contains(QStringLiteral("Datenordner")));
    }

    // Each row breaks one input and leaves the other intact, so the failure can be put down to
    // that input.
    void aFailedRenderKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("sourceThere");
        QTest::addColumn<QString>("fontFile");
        QTest::newRow("missing source") << false << QString();
        QTest::newRow("missing font") << true << QStringLiteral("keine-schrift.ttf");
    }
    void aFailedRenderKeepsTheOldFile()
    {
        QFETCH(bool, sourceThere);
        QFETCH(QString, fontFile);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Tafelkompass-Anleitung.pdf"));
        {
            // The block closes the file and so flushes "alt" to disk before render gets the same
            // path.
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        const QString from = sourceThere ? source() : dir.filePath(QStringLiteral("fehlt.html"));
        const QStringList files = fontFile.isEmpty() ? fonts() : QStringList{dir.filePath(fontFile)};
        QString error;
        QVERIFY(!AnleitungPdf::render(from, pdf, files, &error));
        QVERIFY(!error.isEmpty());
        // A renderer that emptied the target before it had checked its inputs would fail here.
        QCOMPARE(bytesOf(pdf), QByteArray("alt"));
    }
};

TAFEL_TEST_MAIN(TestAnleitung)
#include "tst_anleitung.moc"
