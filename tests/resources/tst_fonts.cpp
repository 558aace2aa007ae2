#include "support/TestSupport.h"

#include "resources/Fonts.h"

#include <QFile>
#include <QRawFont>

// The embedded faces of "DejaVu Sans Condensed".
class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void registersEveryFace()
    {
        QCOMPARE(Fonts::registerEmbedded(), QStringList());
        // A second start-up step asking again registers nothing twice and reports nothing.
        QCOMPARE(Fonts::registerEmbedded(), QStringList());
    }

    void embeddedFaces_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << QStringLiteral("DejaVuSansCondensed.ttf") << false;
        QTest::newRow("bold") << QStringLiteral("DejaVuSansCondensed-Bold.ttf") << true;
    }

    void embeddedFaces()
    {
        QFETCH(QString, file);
        QFETCH(bool, bold);
        QVERIFY(Fonts::embeddedFiles().contains(file));
        Fonts::registerEmbedded();
        QFile resource(QStringLiteral(":/fonts/") + file);
        QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(file + QStringLiteral(" is not embedded")));
        // Read the face itself, not what the machine has installed under that name. Its typographic
        // family is "DejaVu Sans" with the style "Condensed"; Windows names it by the full family.
        const QRawFont face(resource.readAll(), 12);
        QVERIFY(face.isValid());
        QCOMPARE(face.familyName() + QStringLiteral(" Condensed"), Fonts::Family);
        QVERIFY2(face.styleName().startsWith(QStringLiteral("Condensed")), qPrintable(face.styleName()));
        QCOMPARE(face.weight() >= QFont::Bold, bold);
    }
};

TAFEL_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
