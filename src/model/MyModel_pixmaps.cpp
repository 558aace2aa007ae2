#include "model/MyModel.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSemaphore>
#include <QTextCodec>

#include <functional>

namespace {

QString sizeText(double size)
{
    return size > 0.0 ? QString::number(size, 'f', 1) : QString();
}

constexpr int MaxWholeDecodings = 4;

// The size a picture of the given size is shown at: to the height (width free), to the width
// (height free), fitted into both with the aspect-ratio mode, or its own size. The same sizes as
// the toolkit's smooth scaling of the whole picture gives.
QSize shownSize(const QSize& full, bool fit, double width, double height, Qt::AspectRatioMode mode)
{
    if (full.isEmpty())
        return full;
    if (!(width > 0.0) && height > 0.0) {
        const int h = int(height);
        if (h <= 0)
            return QSize();
        return QSize(int(double(h) / full.height() * full.width() + 0.9999), h);
    }
    if (width > 0.0 && !(height > 0.0)) {
        const int w = int(width);
        if (w <= 0)
            return QSize();
        return QSize(w, int(double(w) / full.width() * full.height() + 0.9999));
    }
    if (fit) {
        const QSize box{int(width), int(height)};
        if (box.isEmpty())
            return QSize();
        const QSize scaled = full.scaled(box, mode);
        return QSize(qMax(scaled.width(), 1), qMax(scaled.height(), 1));
    }
    return full;
}

// One file read at the size that sizeFor gives for its own size, into *picture: formats that can
// (JPEG) decode at that size at once, so that a phone picture is never decoded whole for a button.
// Read through the image reader, not QPixmap::load: the toolkit's own pixmap cache knows a file by
// its path, size and modification second, and would hand back the old picture of a photo replaced
// within the same second. False when the file cannot be read; a picture shown at no size is empty.
bool readOneAt(const QString& path, const std::function<QSize(const QSize&)>& sizeFor, QImage* picture)
{
    QImageReader reader(path);
    // Phone photos stand upright by their orientation tag, as the photo import shows them: the
    // sizes count as shown, the reader decodes in the file's own orientation.
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const auto asStored = [turned](QSize size) {
        if (turned)
            size.transpose();
        return size;
    };
    const QSize full = asStored(reader.size());
    QSize target;
    if (full.isValid()) {
        target = sizeFor(full);
        if (target.isEmpty()) {
            *picture = QImage();
            return true;
        }
        if (target != full)
            reader.setScaledSize(asStored(target));
    }
    QImage read = reader.read();
    if (read.isNull())
        return false;
    if (!full.isValid())
        target = sizeFor(read.size());
    // A reader that ignored the size leaves the scaling to us.
    if (target.isEmpty())
        read = QImage();
    else if (read.size() != target)
        read = read.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    *picture = read;
    return true;
}

// Names that came through another encoding on their way (imported photos): the path as the bytes
// of each, read back as UTF-8, is tried after the path itself.
bool readPicture(const QString& path, const std::function<QSize(const QSize&)>& sizeFor, QImage* picture)
{
    const QString variants[] = {path, QString::fromUtf8(path.toUtf8()), QString::fromUtf8(path.toLatin1()),
                                QString::fromUtf8(path.toLocal8Bit())};
    QStringList tried;
    for (const QString& variant : variants) {
        if (tried.contains(variant))
            continue;
        tried.append(variant);
        if (readOneAt(variant, sizeFor, picture))
            return true;
    }
    return false;
}

// A photo for a button's square: as high as the edge, and a wider one cut to the square about its
// middle, so that no photo reaches beyond the button.
QSize photoScaledSize(const QSize& full, double edge)
{
    return shownSize(full, false, 0.0, edge, Qt::KeepAspectRatio);
}

QImage cutToSquare(const QImage& picture, double edge)
{
    const int side = int(edge);
    if (picture.isNull() || picture.width() <= side)
        return picture;
    return picture.copy((picture.width() - side) / 2, 0, side, picture.height());
}

// A photo as read from its file: at twice the height asked for, so that zoom steps scale it
// instead of reading the file again (a JPEG decodes at a reduced size in the same time), or whole
// when the file holds no more.
bool readMaster(const QString& path, double edge, MyModel::PhotoMaster* master)
{
    master->whole = false;
    return readPicture(
        path,
        [edge, master](const QSize& full) {
            const QSize twice = photoScaledSize(full, 2 * edge);
            master->whole = twice.height() >= full.height();
            return master->whole ? full : twice;
        },
        &master->image);
}

// The photo for a square of side edge, from its master.
QImage photoFromMaster(const QImage& master, double edge)
{
    const QSize size = photoScaledSize(master.size(), edge);
    if (size.isEmpty())
        return QImage();
    const QImage scaled =
        size == master.size() ? master : master.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cutToSquare(scaled, edge);
}

} // namespace

QString MyModel::pixmapKey(const QString& fileName, const QString& folder, double width, double height)
{
    return QLatin1Char('[') + sizeText(width) + QLatin1Char(',') + sizeText(height) + QLatin1Char(']') +
           folder + fileName;
}

QString MyModel::photoPixmapKey(const QString& fileName, const QString& folder, double edge)
{
    // Apart from the keys of getPixmap, whose pictures are not cut; the path follows the first "]"
    // as there, so that retiring a file retires its photos too.
    return QLatin1Char('[') + sizeText(edge) + QLatin1Char('x') + sizeText(edge) + QLatin1Char(']') + folder +
           fileName;
}

QPixmap* MyModel::cachePicture(const QString& key, const QImage& picture)
{
    ++m_pixmapLoads;
    auto* entry = new QPixmap(QPixmap::fromImage(picture));
    m_pixmapCache.insert(key, entry);
    return entry;
}

QPixmap* MyModel::getPixmap(const QString& fileName, const QString& folder, bool fit, double width,
                            double height, Qt::AspectRatioMode mode)
{
    const QString key = pixmapKey(fileName, folder, width, height);
    if (QPixmap* cached = m_pixmapCache.value(key))
        return cached;
    QImage picture;
    if (!readPicture(
            folder + fileName, [=](const QSize& full) { return shownSize(full, fit, width, height, mode); },
            &picture))
        return nullptr;
    return cachePicture(key, picture);
}

bool MyModel::PhotoMaster::serves(double edge) const
{
    return whole || image.height() >= int(edge);
}

QPixmap* MyModel::getPhotoPixmap(const QString& fileName, const QString& folder, double edge)
{
    const QString key = photoPixmapKey(fileName, folder, edge);
    if (QPixmap* cached = m_pixmapCache.value(key))
        return cached;
    const QString path = folder + fileName;
    const PhotoMaster* master = m_photoMasters.object(path);
    if (!master || !master->serves(edge)) {
        PhotoMaster read;
        if (!readMaster(path, edge, &read))
            return nullptr;
        master = keepPhotoMaster(path, read);
    }
    return cachePicture(key, photoFromMaster(master->image, edge));
}

const MyModel::PhotoMaster* MyModel::keepPhotoMaster(const QString& path, const PhotoMaster& master)
{
    auto* kept = new PhotoMaster(master);
    // The cost in kilobytes; the cache drops the masters used longest ago beyond its limit.
    const int cost = qMax(1, int(master.image.sizeInBytes() / 1024));
    if (m_photoMasters.insert(path, kept, cost))
        return m_photoMasters.object(path);
    // Larger than the whole cache: used once and not kept.
    m_oversizedMaster.reset(new PhotoMaster(master));
    return m_oversizedMaster.get();
}

bool MyModel::photoNeedsReading(const QString& fileName, const QString& folder, double edge) const
{
    if (fileName.isEmpty() || m_pixmapCache.contains(photoPixmapKey(fileName, folder, edge)))
        return false;
    const PhotoMaster* master = m_photoMasters.object(folder + fileName);
    return !master || !master->serves(edge);
}

bool MyModel::readPhotoMaster(const QString& path, double edge, PhotoMaster* master)
{
    // A picture that its format cannot decode at a reduced size takes width x height x 4 bytes
    // while it is read (48 MB for a phone picture): four such at a time, whichever threads read.
    static QSemaphore wholeDecodings(MaxWholeDecodings);
    const bool whole = !QImageReader(path).supportsOption(QImageIOHandler::ScaledSize);
    if (whole)
        wholeDecodings.acquire();
    const bool read = readMaster(path, edge, master);
    if (whole)
        wholeDecodings.release();
    return read;
}

void MyModel::keepPhotoMaster(const QString& fileName, const QString& folder, const PhotoMaster& master)
{
    keepPhotoMaster(folder + fileName, master);
}

void MyModel::invalidatePixmap(const QString& fileName, const QString& folder)
{
    const QString path = folder + fileName;
    if (path.isEmpty())
        return;
    ++m_pixmapRetirements;
    m_photoMasters.remove(path);
    // The keys are taken first: the walk renames entries and must neither change the hash under
    // its own feet nor visit the renamed ones again.
    const QStringList keys = m_pixmapCache.keys();
    for (const QString& key : keys) {
        if (key.startsWith(QLatin1Char('$')))
            continue;
        const int end = key.indexOf(QLatin1Char(']'));
        if (end < 0 || key.midRef(end + 1) != path)
            continue;
        QString retired = QLatin1Char('$') + key;
        while (m_pixmapCache.contains(retired))
            retired.prepend(QLatin1Char('$'));
        m_pixmapCache.insert(retired, m_pixmapCache.take(key));
    }
}

QString MyModel::removeAtilde(const QString& text)
{
    const QChar atilde(0x00C3);
    if (!text.contains(atilde))
        return text;

    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    // Undo the misreading in every run of Latin-1 characters that holds a "Ã" and forms valid
    // UTF-8; a name mangled twice needs a second round.
    QString result = text;
    for (int round = 0; round < 3 && result.contains(atilde); ++round) {
        QString repaired;
        int i = 0;
        while (i < result.size()) {
            int end = i;
            while (end < result.size() && result.at(end).unicode() <= 0xFF)
                ++end;
            const QString run = result.mid(i, end - i);
            QString decoded = run;
            if (run.contains(atilde)) {
                const QByteArray bytes = run.toLatin1();
                QTextCodec::ConverterState state;
                const QString candidate = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
                if (state.invalidChars == 0 && state.remainingChars == 0)
                    decoded = candidate;
            }
            repaired += decoded;
            if (end < result.size())
                repaired += result.at(end);
            i = end + 1;
        }
        if (repaired == result)
            break;
        result = repaired;
    }
    result.remove(atilde);
    return result;
}
