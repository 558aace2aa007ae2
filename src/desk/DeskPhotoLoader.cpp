#include "desk/DeskPhotoLoader.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QThread>

DeskPhotoLoader::DeskPhotoLoader(MyModel* model, QObject* parent) : QObject(parent), m_model(model)
{
    // A JPEG is read at a reduced size in little memory: every core reads (the store limits the
    // formats read whole).
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
}

DeskPhotoLoader::~DeskPhotoLoader()
{
    m_pool.clear();
    m_pool.waitForDone();
}

QSet<QString> DeskPhotoLoader::request(const QStringList& fileNames, const QString& folder, double edge)
{
    QSet<QString> reading;
    for (const QString& name : fileNames) {
        if (reading.contains(name) || !m_model->photoNeedsReading(name, folder, edge))
            continue;
        reading.insert(name);
        const QString path = folder + name;
        if (m_pending.contains(path))
            continue;
        m_pending.insert(path);
        const quint64 retirements = m_model->pixmapRetirements();
        m_pool.start(QRunnable::create([this, name, folder, edge, retirements] {
            MyModel::PhotoMaster master;
            const bool read = MyModel::readPhotoMaster(folder + name, edge, &master);
            // Delivered in the GUI thread, where the store lives; dropped with the loader.
            QMetaObject::invokeMethod(
                this, [=] { deliver(name, folder, retirements, read, master); }, Qt::QueuedConnection);
        }));
    }
    return reading;
}

void DeskPhotoLoader::readNow(const QStringList& fileNames, const QString& folder, double edge)
{
    request(fileNames, folder, edge);
    waitForPhotos();
}

void DeskPhotoLoader::waitForPhotos()
{
    m_pool.waitForDone();
    // The deliveries the workers posted, and nothing else of the event queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void DeskPhotoLoader::deliver(const QString& fileName, const QString& folder, quint64 retirements, bool read,
                              const MyModel::PhotoMaster& master)
{
    m_pending.remove(folder + fileName);
    // A file replaced while it was read may have been read as it was: the store reads it again
    // when the photo is asked for.
    if (read && retirements == m_model->pixmapRetirements())
        m_model->keepPhotoMaster(fileName, folder, master);
    emit photoReady(fileName, folder, read);
}
