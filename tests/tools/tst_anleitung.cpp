#include "support/TestSupport.h"

#include "AnleitungPdf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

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
    void sourceCoversTheTopics()
    {
        QFETCH(QString, heading);
        QTextDocument document;
        document.setHtml(QString::fromUtf8(bytesOf(source())));
        QVERIFY2(document.toPlainText().contains(heading), qPrintable(heading));
    }

    void rendersAPdf()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Tafelkompass-Anleitung.pdf"));
        QString error;
        QVERIFY2(AnleitungPdf::render(source(), pdf, fonts(), &error), qPrintable(error));
        const QByteArray bytes = bytesOf(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY2(pageCount(bytes) >= 3, qPrintable(QString::number(pageCount(bytes))));
        // Set in the program's own font, embedded.
        QVERIFY(bytes.contains("DejaVuSansCondensed"));

        // Where poppler's reader is installed, the text reads back.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess reader;
        reader.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished(60000));
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        for (const char* topic : Topics)
            QVERIFY2(text.contains(QString::fromUtf8(topic)), topic);
        QVERIFY(text.contains(QStringLiteral("Datenordner")));
    }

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
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        const QString from = sourceThere ? source() : dir.filePath(QStringLiteral("fehlt.html"));
        const QStringList files = fontFile.isEmpty() ? fonts() : QStringList{dir.filePath(fontFile)};
        QString error;
        QVERIFY(!AnleitungPdf::render(from, pdf, files, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytesOf(pdf), QByteArray("alt"));
    }
};

TAFEL_TEST_MAIN(TestAnleitung)
#include "tst_anleitung.moc"
