// Build step: writes the JPEG copy of a rendered picture (usage: tafel_pngtojpeg in.png out.jpg).
// JPEG keeps no transparency, so the picture is laid on white.

#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        err << "usage: tafel_pngtojpeg in.png out.jpg\n";
        return 2;
    }
    const QImage source(args.at(1));
    if (source.isNull()) {
        err << "cannot read " << args.at(1) << '\n';
        return 1;
    }
    QImage flat(source.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, source);
    painter.end();

    QSaveFile out(args.at(2));
    QImageWriter writer(&out, "jpg");
    writer.setQuality(92);
    if (!out.open(QIODevice::WriteOnly) || !writer.write(flat) || !out.commit()) {
        err << "cannot write " << args.at(2) << ": " << writer.errorString() << '\n';
        return 1;
    }
    return 0;
}
