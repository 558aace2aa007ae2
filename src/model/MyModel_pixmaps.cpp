#include "model/MyModel.h"

#include <QImage>
#include <QPixmap>
#include <QTextCodec>

namespace {

QString sizeText(double size)
{
    return size > 0.0 ? QString::number(size, 'f', 1) : QString();
}

// Read through QImage, not QPixmap::load: the toolkit's own pixmap cache knows a file by its path,
// size and modification second, and would hand back the old picture of a photo replaced within
// the same second.
bool loadPicture(QImage& picture, const QString& path)
{
    if (picture.load(path))
        return true;
    // Names that came through another encoding on their way (imported photos): try the path as
    // the bytes of each, read back as UTF-8.
    const QString variants[] = {QString::fromUtf8(path.toUtf8()), QString::fromUtf8(path.toLatin1()),
                                QString::fromUtf8(path.toLocal8Bit())};
    QStringList tried{path};
    for (const QString& variant : variants) {
        if (tried.contains(variant))
            continue;
        tried.append(variant);
        if (picture.load(variant))
            return true;
    }
    return false;
}

} // namespace

QString MyModel::pixmapKey(const QString& fileName, const QString& folder, double width, double height)
{
    return QLatin1Char('[') + sizeText(width) + QLatin1Char(',') + sizeText(height) + QLatin1Char(']') +
           folder + fileName;
}

QPixmap* MyModel::getPixmap(const QString& fileName, const QString& folder, bool fit, double width,
                            double height, Qt::AspectRatioMode mode)
{
    const QString key = pixmapKey(fileName, folder, width, height);
    if (QPixmap* cached = m_pixmapCache.value(key))
        return cached;

    QImage loaded;
    if (!loadPicture(loaded, folder + fileName))
        return nullptr;
    ++m_pixmapLoads;

    QImage picture;
    if (!(width > 0.0) && height > 0.0)
        picture = loaded.scaledToHeight(int(height), Qt::SmoothTransformation);
    else if (width > 0.0 && !(height > 0.0))
        picture = loaded.scaledToWidth(int(width), Qt::SmoothTransformation);
    else if (fit)
        picture = loaded.scaled(int(width), int(height), mode, Qt::SmoothTransformation);
    else
        picture = loaded;

    QPixmap* entry = new QPixmap(QPixmap::fromImage(picture));
    m_pixmapCache.insert(key, entry);
    return entry;
}

void MyModel::invalidatePixmap(const QString& fileName, const QString& folder)
{
    const QString path = folder + fileName;
    if (path.isEmpty())
        return;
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
