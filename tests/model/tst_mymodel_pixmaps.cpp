/*
 * Tests how MyModel reads, scales, caches and retires pictures, and how it repairs mangled file
 * names. Most tests write small pictures of one colour into a fresh folder, request them by name
 * and folder and look at the pointer that comes back: the same pointer means the cache answered,
 * another one that a new picture was made. Deleting the file between two requests shows whether
 * the disk is needed, and the colour tells which state of the file was read. The pixmaps belong to
 * the model, so the tests do not delete them and must not use them after cleanup().
 */
#include "model/MyModel.h"
#include "support/StoreTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

namespace {

// Writing to a path that exists replaces the file, which is how the tests imitate a changed
// picture. PNG loses nothing, so colours can be compared exactly. A failing QVERIFY in here leaves
// only this helper; the calling test runs on, though it is marked as failed.
void writePicture(const QString& path, int width, int height, const QColor& colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "PNG"));
}

// A JPEG of width x height whose orientation tag (EXIF) says it is shown turned by 90 degrees, as
// phone cameras store upright pictures.
void writeTurnedPhoto(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The JPEG is made in memory first, because the orientation segment has to be put between its
    // bytes before it reaches the disk.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPEG"));
    // One entry, Orientation (0x0112) as a SHORT of 6: turned clockwise by 90 degrees.
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08", 8) + QByteArray("\0\x01", 2) +
                            QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + QByteArray(4, '\0');
    // The byte arrays here are built with explicit lengths, as they contain zero bytes at which a
    // plain C string would end.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    // The length field of a JPEG segment counts its own two bytes but not the marker. Here exif
    // has 6 + 26 = 32 bytes, so the length is 34, written high byte first as 0 and 34.
    const int length = exif.size() + 2;
    const QByteArray segment =
        QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xff) + exif;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first two bytes are the start marker of the JPEG and must stay in front; the new segment
    // follows directly and the rest of the picture comes after it, unchanged.
    QVERIFY(file.write(jpeg.left(2) + segment + jpeg.mid(2)) > 0);
}

// One pixel is enough because the test pictures have a single colour. The pointer must not be
// null, so the tests check it before.
QColor colourOf(const QPixmap* pixmap)
{
    return pixmap->toImage().pixelColor(0, 0);
}

} // namespace

class TestMyModelPixmaps : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test and every data row, so each one starts with an empty
    // cache and an empty picture folder. The path in m_bilder ends with a slash because file names
    // are appended to it directly.
    void init()
    {
        m_folder.reset(new tafeltest::ProgramFolder);
        m_model.reset(new MyModel(nullptr, nullptr));
        m_bilder = m_folder->path() + QStringLiteral("/bilder/");
    }
    // This runs after a failed test as well. The model goes first, while its folder still exists,
    // and takes the pixmaps it handed out with it.
    void cleanup()
    {
        m_model.reset();
        m_folder.reset();
    }

    // The key is the size in brackets, then folder and file name. Sizes are written with one
    // decimal, and a size of zero or less leaves its place empty.
    void key_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both sizes") << 64.0 << 64.0 << "[64.0,64.0]/p/icons/pult.png";
        QTest::newRow("height only") << 0.0 << 50.0 << "[,50.0]/p/icons/pult.png";
        QTest::newRow("no size") << 0.0 << 0.0 << "[,]/p/icons/pult.png";
        QTest::newRow("negative is no size") << -3.0 << 20.0 << "[,20.0]/p/icons/pult.png";
        // 64.44 becomes 64.4 with a point. A decimal comma would look like the one that separates
        // width and height.
        QTest::newRow("one decimal, not the locale's comma") << 64.44 << 0.0 << "[64.4,]/p/icons/pult.png";
    }
    void key()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QString, expected);
        QCOMPARE(MyModel::pixmapKey(QStringLiteral("pult.png"), QStringLiteral("/p/icons/"), width, height),
                 expected);
    }

    // The last request returns null because 64.44 makes the new key "[64.4,]", which the cache
    // does not hold, and the file is already deleted. Had it been rounded to 64, the cached
    // picture would have come back.
    void sameRequestSamePicture()
    {
        writePicture(m_bilder + "a.png", 40, 20, Qt::red);
        // With only a width given, the height follows the ratio of the file: 40 x 20 times 1.6 is
        // 64 x 32.
        QPixmap* first = m_model->getPixmap(QStringLiteral("a.png"), m_bilder, false, 64, 0);
        QVERIFY(first);
        QCOMPARE(first->size(), QSize(64, 32));

        // Read once: later requests are served from the cache even when the file is gone.
        QVERIFY(QFile::remove(m_bilder + "a.png"));
        QCOMPARE(m_model->getPixmap(QStringLiteral("a.png"), m_bilder, false, 64, 0), first);
        // Neither fit nor the aspect-ratio mode is part of the key.
        QCOMPARE(m_model->getPixmap(QStringLiteral("a.png"), m_bilder, true, 64, 0, Qt::IgnoreAspectRatio),
                 first);
        // 64.44 shares the entry of 64.4, not of 64.
        QVERIFY(!m_model->getPixmap(QStringLiteral("a.png"), m_bilder, false, 64.44, 0));
    }

    // Without fit, a single given size scales the picture and keeps its ratio, while both or
    // neither leave it at its own size. With fit, the picture goes into the box of width and
    // height, and only then does the mode matter.
    void scaling_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("expected");
        // The file is 40 x 20.
        QTest::newRow("to the width") << 64.0 << 0.0 << false << int(Qt::KeepAspectRatio) << QSize(64, 32);
        // The height 50.9 is cut to 50, not rounded to 51; the width follows as 40 * 50 / 20 =
        // 100.
        QTest::newRow("to the height, cut")
            << 0.0 << 50.9 << false << int(Qt::KeepAspectRatio) << QSize(100, 50);
        QTest::newRow("own size") << 0.0 << 0.0 << false << int(Qt::KeepAspectRatio) << QSize(40, 20);
        // The width is the tighter limit: 30 / 40 = 0.75, and 20 * 0.75 gives 15.
        QTest::newRow("fit keeping the ratio")
            << 30.0 << 30.0 << true << int(Qt::KeepAspectRatio) << QSize(30, 15);
        QTest::newRow("fit ignoring the ratio")
            << 30.0 << 30.0 << true << int(Qt::IgnoreAspectRatio) << QSize(30, 30);
        QTest::newRow("both sizes without fit")
            << 30.0 << 30.0 << false << int(Qt::KeepAspectRatio) << QSize(40, 20);
        // With fit, zero is taken as a real size and not as "no size given", so the result is
        // empty and not the picture's own 40 x 20.
        QTest::newRow("fit to nothing is empty")
            << 0.0 << 0.0 << true << int(Qt::KeepAspectRatio) << QSize(0, 0);
    }
    void scaling()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, fit);
        QFETCH(int, mode);
        QFETCH(QSize, expected);
        writePicture(m_bilder + "b.png", 40, 20, Qt::green);
        QPixmap* picture = m_model->getPixmap(QStringLiteral("b.png"), m_bilder, fit, width, height,
                                              Qt::AspectRatioMode(mode));
        QVERIFY(picture);
        // expandedTo() lifts a negative width or height to 0, so that an empty picture compares as
        // 0 x 0 either way.
        QCOMPARE(picture->size().expandedTo(QSize(0, 0)), expected);
        // An empty result is cached all the same.
        QCOMPARE(m_model->getPixmap(QStringLiteral("b.png"), m_bilder, fit, width, height,
                                    Qt::AspectRatioMode(mode)),
                 picture);
    }

    void missingFileIsNotCached()
    {
        // A failed read gives null and leaves no entry behind. If the failure were cached, a
        // picture added later would stay invisible until someone invalidated its path.
        QVERIFY(!m_model->getPixmap(QStringLiteral("neu.png"), m_bilder));
        writePicture(m_bilder + "neu.png", 8, 8, Qt::blue);
        QPixmap* picture = m_model->getPixmap(QStringLiteral("neu.png"), m_bilder);
        QVERIFY(picture);
        QCOMPARE(picture->size(), QSize(8, 8));
    }

    void fileNameWithUmlaut()
    {
        // The name has to reach the disk without loss; a conversion to a narrower character set on
        // the way would look for another file.
        writePicture(m_bilder + QStringLiteral("Jürgen Müßig.png"), 5, 5, Qt::blue);
        QVERIFY(m_model->getPixmap(QStringLiteral("Jürgen Müßig.png"), m_bilder));
    }

    void invalidationLoadsAnewAndKeepsTheOldPicture()
    {
        writePicture(m_bilder + "12.png", 10, 10, Qt::red);
        // "112.png" ends with "12.png", so a match on the end of the name alone would retire this
        // picture too.
        writePicture(m_bilder + "112.png", 10, 10, Qt::red);
        QPixmap* old12 = m_model->getPixmap(QStringLiteral("12.png"), m_bilder);
        // A second size of the same file has its own key, yet the single invalidatePixmap() call
        // below must retire both.
        QPixmap* old12Small = m_model->getPixmap(QStringLiteral("12.png"), m_bilder, false, 5, 0);
        QPixmap* old112 = m_model->getPixmap(QStringLiteral("112.png"), m_bilder);
        QVERIFY(old12 && old12Small && old112);

        writePicture(m_bilder + "12.png", 20, 20, Qt::blue);
        writePicture(m_bilder + "112.png", 20, 20, Qt::blue);
        m_model->invalidatePixmap(QStringLiteral("12.png"), m_bilder);

        // Only the exact path is retired: 112.png stays cached.
        QCOMPARE(m_model->getPixmap(QStringLiteral("112.png"), m_bilder), old112);
        QCOMPARE(old112->size(), QSize(10, 10));

        // The pointer has to differ, because the old pixmap stays alive for whoever still holds
        // it; filling it with the new picture would change it under its users.
        QPixmap* new12 = m_model->getPixmap(QStringLiteral("12.png"), m_bilder);
        QVERIFY(new12 && new12 != old12);
        QCOMPARE(new12->size(), QSize(20, 20));
        QCOMPARE(colourOf(new12), QColor(Qt::blue));
        QPixmap* new12Small = m_model->getPixmap(QStringLiteral("12.png"), m_bilder, false, 5, 0);
        QVERIFY(new12Small && new12Small != old12Small);
        QCOMPARE(colourOf(new12Small), QColor(Qt::blue));

        // The pictures handed out before still show the old file.
        QCOMPARE(old12->size(), QSize(10, 10));
        QCOMPARE(colourOf(old12), QColor(Qt::red));
        QCOMPARE(colourOf(old12Small), QColor(Qt::red));
    }

    void retiringTwiceKeepsEveryPicture()
    {
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        QList<QPixmap*> handedOut;
        for (const QColor& colour : colours) {
            writePicture(m_bilder + "foto.png", 4, 4, colour);
            // In the first round nothing is cached for this path, so invalidating an unknown
            // picture must do no harm. The later rounds retire one picture each, and the second of
            // them finds a retired one already there.
            m_model->invalidatePixmap(QStringLiteral("foto.png"), m_bilder);
            QPixmap* picture = m_model->getPixmap(QStringLiteral("foto.png"), m_bilder);
            QVERIFY(picture && !handedOut.contains(picture));
            handedOut.append(picture);
        }
        // The first two live on under "$" and "$$" keys; none was overwritten or freed
        // (the sanitizers would report it, and the store deletes them all at the end).
        for (int i = 0; i < 3; ++i)
            QCOMPARE(colourOf(handedOut.at(i)), colours[i]);
        QCOMPARE(m_model->getPixmap(QStringLiteral("foto.png"), m_bilder), handedOut.last());
    }

    // A photo is scaled to the height of its square and then only cut in width. 400 x 300 becomes
    // 75 x 56 and is cut to 56 x 56; 300 x 400 becomes 42 x 56 and stays narrower than the square.
    void photosAreCutToTheirSquareAndCachedApart()
    {
        writePicture(m_bilder + "quer.png", 400, 300, Qt::red);
        QPixmap* photo = m_model->getPhotoPixmap(QStringLiteral("quer.png"), m_bilder, 56);
        QVERIFY(photo);
        QCOMPARE(photo->size(), QSize(56, 56));
        // The "x" between the sizes, where pixmapKey() puts a comma, keeps photos and ordinary
        // pictures of the same file from sharing an entry.
        QCOMPARE(MyModel::photoPixmapKey(QStringLiteral("quer.png"), m_bilder, 56.0),
                 QStringLiteral("[56.0x56.0]") + m_bilder + QStringLiteral("quer.png"));
        // A picture of the same file and height asked of getPixmap is not cut.
        QCOMPARE(m_model->getPixmap(QStringLiteral("quer.png"), m_bilder, false, 0, 56)->size(),
                 QSize(75, 56));
        QCOMPARE(m_model->getPhotoPixmap(QStringLiteral("quer.png"), m_bilder, 56), photo);
        writePicture(m_bilder + "hoch.png", 300, 400, Qt::red);
        QCOMPARE(m_model->getPhotoPixmap(QStringLiteral("hoch.png"), m_bilder, 56)->size(), QSize(42, 56));
        QVERIFY(!m_model->getPhotoPixmap(QStringLiteral("fehlt.png"), m_bilder, 56));
    }

    void phonePhotosStandAsTheirTagSays()
    {
        // Stored 80 x 40, shown upright 40 x 80, as the photo import shows it.
        writeTurnedPhoto(m_bilder + QStringLiteral("handy.jpg"), 80, 40);
        QCOMPARE(m_model->getPixmap(QStringLiteral("handy.jpg"), m_bilder)->size(), QSize(40, 80));
        // The requested height applies to the turned picture: 40 x 80 at height 20 is 10 x 20.
        // Taken from the stored 80 x 40 it would be 40 x 20.
        QCOMPARE(m_model->getPixmap(QStringLiteral("handy.jpg"), m_bilder, false, 0, 20)->size(), QSize(10, 20));
        // An upright photo fills its square's height and is not cut.
        QCOMPARE(m_model->getPhotoPixmap(QStringLiteral("handy.jpg"), m_bilder, 30)->size(), QSize(15, 30));
    }

    void zoomStepsScaleAPhotoWithoutReadingItAgain()
    {
        writePicture(m_bilder + "foto.png", 800, 600, Qt::green);
        QVERIFY(m_model->photoNeedsReading(QStringLiteral("foto.png"), m_bilder, 56));
        QVERIFY(m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, 56));
        // The count is taken after the first photo, so that only the sizes requested in the loop
        // add to it.
        const int loads = m_model->getPixmapLoadCount();
        // Gone from the disk: the sizes up to twice the first come from what was read.
        QVERIFY(QFile::remove(m_bilder + "foto.png"));
        // The first request for 56 keeps a master of twice that height, so 112 is the largest edge
        // that still needs no file. The sizes go down as well as up, and each is new to the cache.
        for (double edge : {60.0, 52.0, 100.0, 112.0}) {
            QVERIFY(!m_model->photoNeedsReading(QStringLiteral("foto.png"), m_bilder, edge));
            QPixmap* photo = m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, edge);
            QVERIFY(photo);
            QCOMPARE(photo->size(), QSize(int(edge), int(edge)));
            QCOMPARE(colourOf(photo), QColor(Qt::green));
        }
        // The counter rises for each new size even though the file is gone, so it counts the
        // pictures made and not the reads from disk.
        QCOMPARE(m_model->getPixmapLoadCount(), loads + 4);
        // A larger one needs the file.
        QVERIFY(m_model->photoNeedsReading(QStringLiteral("foto.png"), m_bilder, 120));
        QVERIFY(!m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, 120));
    }

    void aPhotoReadElsewhereIsKept()
    {
        writePicture(m_bilder + "foto.png", 800, 600, Qt::blue);
        MyModel::PhotoMaster master;
        // Twice 56 is a height of 112, and 800 * 112 / 600 = 149.3 is rounded up to a width of
        // 150. The function is static and needs no model; its result reaches the cache only
        // through keepPhotoMaster().
        QVERIFY(MyModel::readPhotoMaster(m_bilder + "foto.png", 56, &master));
        // Read at twice the size asked for, whole when the file holds less.
        QCOMPARE(master.image.size(), QSize(150, 112));
        QVERIFY(!master.whole);
        QVERIFY(QFile::remove(m_bilder + "foto.png"));
        m_model->keepPhotoMaster(QStringLiteral("foto.png"), m_bilder, master);
        QPixmap* photo = m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, 56);
        QVERIFY(photo);
        QCOMPARE(colourOf(photo), QColor(Qt::blue));
        // At 30 pixels high this file is below the 112 wanted, so it is kept at its own size and
        // marked as whole: reading it again could not give more detail.
        writePicture(m_bilder + "klein.png", 40, 30, Qt::blue);
        QVERIFY(MyModel::readPhotoMaster(m_bilder + "klein.png", 56, &master));
        QVERIFY(master.whole);
        QCOMPARE(master.image.size(), QSize(40, 30));
        QVERIFY(!MyModel::readPhotoMaster(m_bilder + "fehlt.png", 56, &master));
    }

    void retiringAPhotoReadsTheNewFile()
    {
        writePicture(m_bilder + "foto.png", 400, 300, Qt::red);
        QPixmap* old = m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, 56);
        QVERIFY(old);
        // One call must raise the count by exactly one, although it retires both the photo and its
        // master.
        const quint64 retirements = m_model->pixmapRetirements();
        writePicture(m_bilder + "foto.png", 400, 300, Qt::blue);
        m_model->invalidatePixmap(QStringLiteral("foto.png"), m_bilder);
        QCOMPARE(m_model->pixmapRetirements(), retirements + 1);
        // Neither the photo of that size nor its master is used again; smaller sizes read anew too.
        QVERIFY(m_model->photoNeedsReading(QStringLiteral("foto.png"), m_bilder, 56));
        QVERIFY(m_model->photoNeedsReading(QStringLiteral("foto.png"), m_bilder, 40));
        // 56 was cached before, 40 was not. Had the old master survived, the 40 would have been
        // scaled from it without reading and come out red.
        for (double edge : {56.0, 40.0}) {
            QPixmap* photo = m_model->getPhotoPixmap(QStringLiteral("foto.png"), m_bilder, edge);
            QVERIFY(photo && photo != old);
            QCOMPARE(colourOf(photo), QColor(Qt::blue));
        }
        QCOMPARE(colourOf(old), QColor(Qt::red));
    }

    void removeAtilde_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The two UTF-8 bytes of "ü" are read here as two Latin-1 characters, the first of them
        // "Ã", which gives "MÃ¼ller.jpg".
        const QString mangled = QString::fromLatin1(QStringLiteral("Müller.jpg").toUtf8());
        QTest::newRow("plain") << "Müller.jpg"
                               << "Müller.jpg";
        QTest::newRow("UTF-8 read as Latin-1") << mangled << "Müller.jpg";
        // One call must undo both rounds, so the repair goes on until nothing mangled is left.
        QTest::newRow("mangled twice") << QString::fromLatin1(mangled.toUtf8()) << "Müller.jpg";
        // "Ã" followed by "O" forms no UTF-8 sequence, so there is nothing to restore; only the
        // "Ã" is dropped and the rest stays.
        QTest::newRow("no valid UTF-8: the character goes") << QStringLiteral("SÃO.png") << "SO.png";
        // "€" does not exist in Latin-1, so turning the whole text back through Latin-1 would lose
        // it. Only the mangled characters may be converted.
        QTest::newRow("other characters beside it") << (QStringLiteral("€ ") + mangled) << "€ Müller.jpg";
    }
    void removeAtilde()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(MyModel::removeAtilde(text), expected);
    }

private:
    // Members are destroyed in reverse order, so the model goes before the folder here too, as in
    // cleanup().
    QScopedPointer<tafeltest::ProgramFolder> m_folder;
    QScopedPointer<MyModel> m_model;
    QString m_bilder;
};

TAFEL_TEST_MAIN(TestMyModelPixmaps)
#include "tst_mymodel_pixmaps.moc"
