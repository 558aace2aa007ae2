#include "support/DeskFixture.h"

#include "desk/DeskPhotoLoader.h"
#include "model/MyModel.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>

// The pupils' photos read in worker threads: what is read goes into the store in the GUI thread,
// and the desk hears of each photo, readable or not.
class TestDeskPhotoLoader : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>();
        m_bilder = m_desk->folder().filePath(QStringLiteral("daten/bilder/"));
        QVERIFY(QDir().mkpath(m_bilder));
        for (int i = 0; i < 6; ++i) {
            QImage photo(4032 / 8, 3024 / 8, QImage::Format_RGB32);
            photo.fill(QColor(10 * i, 100, 200));
            QVERIFY(photo.save(m_bilder + QStringLiteral("foto%1.jpg").arg(i), "JPEG"));
        }
    }
    void cleanup() { m_desk.reset(); }

    void photosAreReadAndKeptInTheStore()
    {
        MyModel* model = m_desk->model();
        DeskPhotoLoader loader(model, nullptr);
        QSignalSpy ready(&loader, &DeskPhotoLoader::photoReady);
        QStringList names;
        for (int i = 0; i < 6; ++i)
            names << QStringLiteral("foto%1.jpg").arg(i);
        // Empty names, a name twice and a file that is not there.
        names << QString() << names.first() << QStringLiteral("fehlt.jpg");
        const QSet<QString> reading = loader.request(names, m_bilder, 56);
        QCOMPARE(reading.size(), 7);
        QVERIFY(!reading.contains(QString()));
        loader.waitForPhotos();
        QCOMPARE(loader.pendingCount(), 0);
        QCOMPARE(ready.count(), 7);
        for (const QList<QVariant>& arguments : ready) {
            const QString name = arguments.at(0).toString();
            QCOMPARE(arguments.at(1).toString(), m_bilder);
            QCOMPARE(arguments.at(2).toBool(), name != QLatin1String("fehlt.jpg"));
            if (name != QLatin1String("fehlt.jpg"))
                QVERIFY(!model->photoNeedsReading(name, m_bilder, 56));
        }
        // Now in the store: nothing more to read, also for a zoom step.
        QVERIFY(loader.request(names.mid(0, 6), m_bilder, 60).isEmpty());
        QCOMPARE(model->getPhotoPixmap(QStringLiteral("foto3.jpg"), m_bilder, 60)->size(), QSize(60, 60));
    }

    void aPhotoRetiredWhileItIsReadIsNotKept()
    {
        MyModel* model = m_desk->model();
        DeskPhotoLoader loader(model, nullptr);
        QSignalSpy ready(&loader, &DeskPhotoLoader::photoReady);
        QCOMPARE(loader.request({QStringLiteral("foto1.jpg")}, m_bilder, 56).size(), 1);
        // Replaced meanwhile (a photo import): what the thread read may be the old file.
        model->invalidatePixmap(QStringLiteral("foto1.jpg"), m_bilder);
        loader.waitForPhotos();
        QCOMPARE(ready.count(), 1);
        QVERIFY(model->photoNeedsReading(QStringLiteral("foto1.jpg"), m_bilder, 56));
    }

    void aLoaderGoneDeliversNothing()
    {
        auto loader = std::make_unique<DeskPhotoLoader>(m_desk->model(), nullptr);
        int delivered = 0;
        connect(loader.get(), &DeskPhotoLoader::photoReady, this, [&delivered] { ++delivered; });
        QCOMPARE(
            loader->request({QStringLiteral("foto1.jpg"), QStringLiteral("foto2.jpg")}, m_bilder, 56).size(),
            2);
        loader.reset();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(delivered, 0);
    }

private:
    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    QString m_bilder;
};

TAFEL_TEST_MAIN(TestDeskPhotoLoader)
#include "tst_deskphotoloader.moc"
