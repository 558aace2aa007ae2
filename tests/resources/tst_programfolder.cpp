/*
 * Tests the program folder as the build leaves it, working on real files rather than fixtures. Two
 * macros give the paths: TAFEL_PROGRAM_FOLDER for the folder and TAFEL_ICON_MANIFEST for the list
 * of icons. The manifest feeds the picture test with one row per entry and tells the drawings test
 * which SVG sources are in use. The other tests open data files, manual and colour file directly.
 * No test leaves state for another, so they can run singly and in any order.
 */
#include "support/TestSupport.h"

#include "IconManifest.h"
#include "model/MyModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QXmlStreamReader>

// The assembled program folder: every picture the program asks for is there and shows something,
// and the colour file reads back as the built-in scheme.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private:
    static QString folder() { return QStringLiteral(TAFEL_PROGRAM_FOLDER); }
    static QVector<IconManifestEntry> manifest()
    {
        QVector<IconManifestEntry> entries;
        QString error;
        // QVERIFY cannot stand here, because on failure it returns without a value. qFatal ends
        // the whole run instead, so an unreadable manifest cannot pass as a table without rows.
        if (!readIconManifest(QStringLiteral(TAFEL_ICON_MANIFEST), entries, error))
            qFatal("%s", qPrintable(error));
        return entries;
    }

private slots:
    void everyPictureLoads_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QSize>("size");
        for (const IconManifestEntry& entry : manifest())
            QTest::newRow(qPrintable(entry.fileName)) << entry.fileName << entry.size;
    }

    void everyPictureLoads()
    {
        QFETCH(QString, fileName);
        QFETCH(QSize, size);
        // The constructor reports no error; a missing or unreadable file shows only as a null
        // pixmap.
        const QPixmap pixmap(folder() + QStringLiteral("/icons/") + fileName);
        QVERIFY2(!pixmap.isNull(), qPrintable(fileName + QStringLiteral(" cannot be loaded")));
        QCOMPARE(pixmap.size(), size);

        // A blank or one-colour square would load too: ask for a drawing.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        qint64 visible = 0;
        for (int y = 0; y < image.height(); ++y) {
            // A scan line can be read as QRgb values because the image was converted to a format
            // of 32 bits per pixel.
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Nearly transparent pixels do not count as drawn: alpha 31 of 255 is skipped, 32
                // counts.
                if (qAlpha(line[x]) < 32)
                    continue;
                ++visible;
                // Three colours settle the question, so the set stops growing there. QRgb includes
                // alpha, so one colour at two opacities counts twice.
                if (colours.size() < 3)
                    colours.insert(line[x]);
            }
        }
        // At least a twentieth of the area must be visible. For 32 x 32 = 1024 pixels, 52 are
        // enough (52 * 20 = 1040) and 51 are not (1020).
        QVERIFY2(visible * 20 >= qint64(image.width()) * image.height(),
                 qPrintable(fileName + QStringLiteral(" is almost empty")));
        QVERIFY2(colours.size() >= 3, qPrintable(fileName + QStringLiteral(" is a plain area")));
    }

    void everyDrawingIsListed()
    {
        QSet<QString> sources;
        for (const IconManifestEntry& entry : manifest())
            sources.insert(entry.source);
        const QDir drawings = QFileInfo(QStringLiteral(TAFEL_ICON_MANIFEST)).dir();
        // The entries are bare file names from the manifest's own directory, without subfolders,
        // so a source in the manifest must be written the same way to match.
        for (const QString& svg : drawings.entryList({QStringLiteral("*.svg")}, QDir::Files))
            QVERIFY2(sources.contains(svg), qPrintable(svg + QStringLiteral(" is drawn but never shipped")));
    }

    void appPicturesFitTheirButtons_data()
    {
        QTest::addColumn<QString>("dataFile");
        QTest::newRow("leerdateien") << QStringLiteral("/leerdateien/hauptdaten.xmld");
        QTest::newRow("beispieldaten") << QStringLiteral("/beispieldaten/hauptdaten.xmld");
        QTest::newRow("daten") << QStringLiteral("/daten/hauptdaten.xmld");
    }

    void appPicturesFitTheirButtons()
    {
        // A button shows its App's picture at the height of its edge and lets the width follow:
        // a picture wider than high spills over the neighbouring buttons of the App bar.
        QFETCH(QString, dataFile);
        QFile file(folder() + dataFile);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        int apps = 0;
        // Only an Icon inside a META_Anwendung is an App's picture; an Icon elsewhere in the file
        // is passed over.
        bool inApp = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("META_Anwendung"))
                inApp = true;
            else if (xml.isEndElement() && xml.name() == QLatin1String("META_Anwendung"))
                inApp = false;
            else if (inApp && xml.isStartElement() && xml.name() == QLatin1String("Icon")) {
                // This reads on to the end tag of Icon, so the loop continues behind it. A child
                // element inside Icon would raise a reader error, which the check after the loop
                // reports.
                const QString icon = xml.readElementText();
                const QPixmap picture(folder() + QStringLiteral("/icons/") + icon);
                QVERIFY2(!picture.isNull(), qPrintable(icon + QStringLiteral(" cannot be loaded")));
                // Square pictures pass: 48 x 48 fits, 49 x 48 does not.
                QVERIFY2(picture.width() <= picture.height(),
                         qPrintable(icon + QStringLiteral(" is wider than high")));
                ++apps;
            }
        }
        // The loop also ends on a syntax error, so without this check a broken file would count as
        // read to its end.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        // Guards against a pass without work: if the element names changed, the loop would find no
        // picture and check nothing.
        QVERIFY(apps >= 8);
    }

    void manualIsShipped()
    {
        // Rendered at build time from assets/anleitung: a PDF of a few pages.
        QFile manual(folder() + QStringLiteral("/Tafelkompass-Anleitung.pdf"));
        QVERIFY2(manual.open(QIODevice::ReadOnly), qPrintable(manual.fileName()));
        const QByteArray bytes = manual.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        // Trimmed first, because a line break may follow the end marker.
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        QVERIFY(bytes.size() > 20 * 1024);
    }

    void keyFileIsNotShipped()
    {
        // The key file is the user's: a shipped one would overwrite or fake it.
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/iconLogo.ico")));
        QVERIFY(!QFileInfo::exists(folder() + QStringLiteral("/icons/iconLogo.ico")));
    }

    void colorsReadBackAsDefaults()
    {
        MyModel defaults(nullptr, nullptr);
        // The expected colours come from the model itself, so a changed default has to be changed
        // in the colour file too.
        defaults.setDefaultColors();
        MyModel model(nullptr, nullptr);
        QVERIFY(model.readCSVcolorsTxt(folder() + QStringLiteral("/icons/")));

        const QList<QColor> read = {model.color1, model.color2, model.color3, model.color4,
                                    model.color5, model.color6, model.color7};
        const QList<QColor> expected = {defaults.color1, defaults.color2, defaults.color3, defaults.color4,
                                        defaults.color5, defaults.color6, defaults.color7};
        QCOMPARE(read, expected);
        // The texts are compared besides the colours, since different spellings can give an equal
        // QColor.
        const QStringList texts = {model.colorString1, model.colorString2, model.colorString3,
                                   model.colorString4, model.colorString5, model.colorString6,
                                   model.colorString7};
        // Read from the file, the named defaults come back in their channel form.
        const QStringList expectedTexts = {defaults.colorString1,
                                           defaults.colorString2,
                                           defaults.colorString3,
                                           defaults.colorString4,
                                           defaults.colorString5,
                                           QStringLiteral("rgb(255,255,255)"),
                                           QStringLiteral("rgb(135,206,235)")};
        QCOMPARE(texts, expectedTexts);
    }
};

TAFEL_TEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
