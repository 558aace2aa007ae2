#pragma once

#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>
#include <QWaitCondition>

#include <functional>

#include <atomic>

// Reads the pictures of a photo import as thumbnails of a given height on a few worker threads,
// in list order, so that a folder of phone photos neither fills the memory with full-size
// pictures nor stops the event loop while they are decoded. A JPEG is decoded at a reduced size
// straight away; other formats are decoded and scaled down at once, one picture per thread.
class FotoThumbnailLoader
{
public:
    // Starts reading every path; height: the thumbnails' height in pixels.
    FotoThumbnailLoader(const QStringList& paths, int height);
    // Stops the pictures not yet started and waits for the ones being read.
    ~FotoThumbnailLoader();
    FotoThumbnailLoader(const FotoThumbnailLoader&) = delete;
    FotoThumbnailLoader& operator=(const FotoThumbnailLoader&) = delete;

    // Whether picture i has been read (or failed), waiting at most timeoutMs for it.
    bool waitFor(int i, int timeoutMs);
    // Picture i, null when it could not be read; only after waitFor(i) was true.
    QImage take(int i);

    // Whether the path names a regular file whose header the toolkit recognises as a picture.
    // Opens nothing but regular files: a FIFO or device would block the reader.
    static bool isPicture(const QString& path);
    // Whether the path names a regular file whose name ends as a picture of the import's kinds
    // (GIF, JPEG, PNG) does, whatever it holds.
    static bool isNamedPicture(const QString& path);
    // The picture at the path scaled to the height, keeping its aspect ratio; null when it cannot
    // be read, also for a JPEG that ends before its end marker (cut short: the decoder would fill
    // the rest with grey). A picture no higher than height is kept as it is.
    static QImage readThumbnail(const QString& path, int height);

private:
    void finish(int i, const QImage& image);

    QStringList m_paths;
    int m_height;
    QVector<QImage> m_images;
    QVector<bool> m_done;
    QMutex m_mutex;
    QWaitCondition m_finished;
    std::atomic<bool> m_stopped{false};
    QThreadPool m_pool;
};
