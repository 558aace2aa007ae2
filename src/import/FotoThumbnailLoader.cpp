#include "import/FotoThumbnailLoader.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>

namespace {

// A picture decoded at full size takes width × height × 4 bytes (48 MB at 4000 × 3000) while it
// is scaled down; four at a time keep a folder of large pictures in other formats well inside the
// memory, and JPEGs, decoded at a reduced size, need no more threads to be fast.
constexpr int MaxThreads = 4;

class ThumbnailTask : public QRunnable
{
public:
    ThumbnailTask(std::function<void()> work) : m_work(std::move(work)) {}
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

} // namespace

FotoThumbnailLoader::FotoThumbnailLoader(const QStringList& paths, int height)
    : m_paths(paths), m_height(height), m_images(paths.size()), m_done(paths.size(), false)
{
    m_pool.setMaxThreadCount(qBound(1, QThread::idealThreadCount(), MaxThreads));
    for (int i = 0; i < m_paths.size(); ++i) {
        m_pool.start(new ThumbnailTask([this, i] {
            finish(i, m_stopped ? QImage() : readThumbnail(m_paths.at(i), m_height));
        }));
    }
}

FotoThumbnailLoader::~FotoThumbnailLoader()
{
    m_stopped = true;
    m_pool.clear();
    m_pool.waitForDone();
}

void FotoThumbnailLoader::finish(int i, const QImage& image)
{
    QMutexLocker lock(&m_mutex);
    m_images[i] = image;
    m_done[i] = true;
    m_finished.wakeAll();
}

bool FotoThumbnailLoader::waitFor(int i, int timeoutMs)
{
    QMutexLocker lock(&m_mutex);
    QDeadlineTimer deadline(timeoutMs);
    while (!m_done.at(i)) {
        if (!m_finished.wait(&m_mutex, deadline))
            return m_done.at(i);
    }
    return true;
}

QImage FotoThumbnailLoader::take(int i)
{
    QMutexLocker lock(&m_mutex);
    QImage image = m_images.at(i);
    m_images[i] = QImage();
    return image;
}

bool FotoThumbnailLoader::isPicture(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QImageReader reader(path);
    return reader.canRead();
}

bool FotoThumbnailLoader::isNamedPicture(const QString& path)
{
    const QFileInfo info(path);
    static const QStringList suffixes{QStringLiteral("gif"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png")};
    return info.isFile() && suffixes.contains(info.suffix().toLower());
}

QImage FotoThumbnailLoader::readThumbnail(const QString& path, int height)
{
    if (!QFileInfo(path).isFile())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && height > 0) {
        // Phone photos stand upright by their orientation tag: the height counts as shown.
        if (reader.transformation() & QImageIOHandler::TransformationRotate90)
            size.transpose();
        if (size.height() > height) {
            QSize scaled = size.scaled(QSize(size.width(), height), Qt::KeepAspectRatio);
            if (reader.transformation() & QImageIOHandler::TransformationRotate90)
                scaled.transpose();
            reader.setScaledSize(scaled.expandedTo(QSize(1, 1)));
        }
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (height > 0 && image.height() > height)
        image = image.scaledToHeight(height, Qt::SmoothTransformation);
    return image;
}
