#include "import/FotoThumbnailLoader.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QRunnable>
#include <QThread>

#include <cstring>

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

// Whether the JPEG in data reaches its end marker (FF D9) through its segments, the entropy-coded
// data of every scan included. A JPEG cut short decodes all the same, grey where its data end, and
// the toolkit only warns on the console; bytes after the end marker, as cameras write, are fine.
// The marker inside a preview picture of the Exif segment does not count: segments are skipped
// by their lengths.
bool jpegReachesItsEnd(const uchar* data, qint64 size)
{
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    qint64 i = 2;
    while (i < size) {
        // A marker: 0xFF, maybe repeated as fill; stray bytes before it are passed over, as the
        // decoder does.
        if (data[i] != 0xFF) {
            const void* next = std::memchr(data + i, 0xFF, size_t(size - i));
            if (!next)
                return false;
            i = static_cast<const uchar*>(next) - data;
        }
        while (i < size && data[i] == 0xFF)
            ++i;
        if (i >= size)
            return false;
        const uchar marker = data[i++];
        if (marker == 0xD9)
            return true;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // no length follows
        if (i + 2 > size)
            return false;
        const int length = (data[i] << 8) | data[i + 1];
        if (length < 2 || i + length > size)
            return false;
        i += length;
        if (marker != 0xDA)
            continue;
        // The scan's data run to the next marker that is neither a stuffed 0xFF nor a restart.
        for (;;) {
            const void* next = i < size ? std::memchr(data + i, 0xFF, size_t(size - i)) : nullptr;
            if (!next)
                return false;
            i = static_cast<const uchar*>(next) - data;
            if (i + 1 >= size)
                return false;
            const uchar after = data[i + 1];
            if (after == 0x00 || (after >= 0xD0 && after <= 0xD7))
                i += 2;
            else if (after == 0xFF)
                ++i;
            else
                break;
        }
    }
    return false;
}

// A JPEG, by its first bytes, whatever the file is named, that ends before its end marker.
bool isCutJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.peek(3);
    if (start.size() < 3 || uchar(start.at(0)) != 0xFF || uchar(start.at(1)) != 0xD8 ||
        uchar(start.at(2)) != 0xFF)
        return false;
    if (const uchar* mapped = file.map(0, file.size())) {
        const bool whole = jpegReachesItsEnd(mapped, file.size());
        file.unmap(const_cast<uchar*>(mapped));
        return !whole;
    }
    const QByteArray bytes = file.readAll();
    return !jpegReachesItsEnd(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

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
    if (isCutJpeg(path))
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
