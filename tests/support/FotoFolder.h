#pragma once

#include "support/MainStore.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QMainWindow>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/types.h>

namespace tafeltest {

// A folder of small photos named after pupils, with the entries a real folder may hold beside
// them: a subfolder, a text file and a FIFO (which blocks whoever opens it for reading).
class FotoFolder
{
public:
    FotoFolder()
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("unterordner"));
        writeText(QStringLiteral("notiz.txt"), "keine Bilder hier");
        fifoMade = ::mkfifo(QFile::encodeName(filePath(QStringLiteral("warteschlange.png"))).constData(), 0600) == 0;
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A small PNG picture of a colour.
    void addPhoto(const QString& name, const QColor& colour = Qt::darkCyan, QSize size = QSize(32, 40)) const
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(filePath(name), "PNG");
    }
    // A JPEG as QImageWriter writes it, of a picture with detail enough for long scan data.
    static QByteArray jpeg(bool progressive = false, QSize size = QSize(320, 240))
    {
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x * y) % 256));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpg");
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
        return bytes;
    }
    void writeText(const QString& name, const QByteArray& text) const
    {
        QFile file(filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }
    // Every entry as a listing that leaves nothing out would give it.
    QStringList allEntries() const
    {
        QStringList paths;
        const QDir dir(path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                 QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name))
            paths.append(dir.filePath(name));
        return paths;
    }

    bool fifoMade = false;

private:
    QTemporaryDir m_dir;
};

// A main window stand-in of a known size and the size anchor on it: at 114 dpi a control height
// of 45 pixels.
class SizedWindow
{
public:
    SizedWindow()
    {
        MyModel::setCachedDpi(114);
        m_window.resize(1400, 1200);
        anchor = new QObject(&m_window);
    }
    ~SizedWindow() { MyModel::setCachedDpi(-1); }

    QObject* anchor = nullptr;

private:
    QMainWindow m_window;
};

inline QByteArray personXml(const QString& id, const QString& vorname, const QString& nachname,
                            const QString& klasse, const QString& titel = QString())
{
    QString xml = QStringLiteral("<Person><ID>%1</ID><Name>%2 %3</Name><Vorname>%2</Vorname><Nachname>%3</Nachname>"
                                 "<Klasse>%4</Klasse><Bildname>emptym.png</Bildname>")
                      .arg(id, vorname.toHtmlEscaped(), nachname.toHtmlEscaped(), klasse);
    if (!titel.isEmpty())
        xml += QStringLiteral("<Namenstitel>%1</Namenstitel>").arg(titel);
    return (xml + QStringLiteral("</Person>")).toUtf8();
}

inline QByteArray mainDataWith(const QByteArray& persons, const QByteArray& kurse = QByteArray())
{
    return "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\"><META_DB><PersonMaxID>20</PersonMaxID>"
           "<VorfallMaxID>0</VorfallMaxID></META_DB>" +
           kurse + persons + "</schoolxbel>";
}

} // namespace tafeltest
