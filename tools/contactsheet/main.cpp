// Renders one contact sheet of every picture the program folder holds, so that the whole set can be
// judged at once (usage: tafel_contactsheet <program folder> <manifest> <out.png>). Each picture is
// shown large on what the program shows it on, and small beside it, at about the size of a corner
// mark or a check box. A picture that is missing or cannot be read gets a red cell and a non-zero
// exit status.

#include "IconManifest.h"
#include "resources/Fonts.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

// A cell is 236 wide: the large box covers x 4 to 171, the small one x 181 to 220. The two text
// lines end at y 214, so a larger Large needs larger cells as well.
const int Columns = 8;
const int CellWidth = 236;
const int CellHeight = 236;
const int Large = 168;
const int Small = 40;
const int Margin = 16;
const int HeaderHeight = 72;

const QColor Ground(253, 231, 146); // the colour scheme's first two colours
const QColor Ink(90, 31, 0);

class Sheet
{
public:
    // The file name is appended directly, so icons has to end with a slash.
    explicit Sheet(const QString& icons) : m_icons(icons) {}

    // Loads a picture on first use and keeps it, since backdrops such as background.png recur in
    // many cells. A file that cannot be read is kept as a null image, so it is tried once and
    // callers test isNull().
    QImage picture(const QString& fileName)
    {
        auto it = m_pictures.find(fileName);
        if (it == m_pictures.end())
            it = m_pictures.insert(fileName, QImage(m_icons + fileName));
        return *it;
    }

    // What the program shows the picture on, filling box.
    void paintBackdrop(QPainter& p, const QRect& box, const QString& backdrop)
    {
        if (backdrop == QLatin1String("light")) {
            p.fillRect(box, Ground);
        } else if (backdrop == QLatin1String("dark")) {
            p.fillRect(box, Ink);
        } else if (backdrop == QLatin1String("desk")) {
            // With a desk of 600 × 200 the source square starts at x = 200 and is 200 wide.
            const QImage desk = picture(QStringLiteral("pult.png"));
            // A square piece of the middle of the desk, so the wood keeps its grain.
            const int side = desk.height();
            p.drawImage(box, desk, QRect((desk.width() - side) / 2, 0, side, side));
        } else if (backdrop == QLatin1String("tile")) {
            p.fillRect(box, Ground);
            p.drawImage(box, picture(QStringLiteral("background.png")));
        } else if (backdrop == QLatin1String("button")) {
            // The marks of this group lie on a button that already carries a photo, so tile and
            // photo are painted first.
            p.fillRect(box, Ground);
            p.drawImage(box, picture(QStringLiteral("background.png")));
            drawPhoto(p, box, picture(QStringLiteral("emptym.png")));
        } else if (backdrop.startsWith(QLatin1String("over:"))) {
            // The rest of the name after the five characters of "over:" is the file to lay
            // beneath, stretched to the box. The checks stay visible where that picture is
            // transparent.
            paintChecks(p, box);
            p.drawImage(box, picture(backdrop.mid(5)));
        } else {
            // An empty or unknown backdrop ends here, so a new word in the manifest needs its own
            // branch above.
            paintChecks(p, box);
        }
    }

    // As a desk button shows a photo: height e - e/15, centred.
    static void drawPhoto(QPainter& p, const QRect& box, const QImage& image)
    {
        if (image.isNull())
            return;
        // The large box of 168 leaves a height of 168 - 11 = 157, so a photo of 240 × 300 becomes
        // 125 × 157.
        const QSize size =
            image.size().scaled(box.width(), box.height() - box.height() / 15, Qt::KeepAspectRatio);
        p.drawImage(QRect(box.center() - QPoint(size.width() / 2, size.height() / 2), size), image);
    }

    static void paintChecks(QPainter& p, const QRect& box)
    {
        const int step = 12;
        p.fillRect(box, QColor(255, 255, 255));
        // The squares start at the box's corner. A box of 40 needs four per row, and intersected()
        // cuts the last one to 4 pixels so that it stays inside.
        for (int y = 0; y * step < box.height(); ++y)
            for (int x = 0; x * step < box.width(); ++x)
                if ((x + y) % 2)
                    p.fillRect(QRect(box.x() + x * step, box.y() + y * step, step, step).intersected(box),
                               QColor(222, 222, 222));
    }

    // Fits the picture into the box, enlarging small ones too. The image must not be null; main()
    // checks that first.
    static void drawFitted(QPainter& p, const QRect& box, const QImage& image)
    {
        const QSize size = image.size().scaled(box.size(), Qt::KeepAspectRatio);
        // Scaling beforehand with SmoothTransformation averages the pixels when a big picture
        // shrinks, and the painter then copies it one to one.
        const QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // QRect::center() of a 168 box lies 83 from its left edge, so the - 1 puts a picture 168
        // wide exactly at offset 84 - 1 - 83 = 0.
        p.drawImage(box.center() - QPoint(size.width() / 2 - 1, size.height() / 2 - 1), scaled);
    }

private:
    QString m_icons;
    QHash<QString, QImage> m_pictures;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QApplication::arguments();
    // Status 2 stands for a wrong call or an unreadable manifest, status 1 for a failed write or
    // missing pictures.
    if (args.size() != 4) {
        err << "usage: tafel_contactsheet <program folder> <manifest> <out.png>\n";
        return 2;
    }
    Fonts::registerEmbedded();
    QVector<IconManifestEntry> entries;
    QString error;
    if (!readIconManifest(args.at(2), entries, error)) {
        err << error << '\n';
        return 2;
    }

    // Rounds up: 17 entries give 24 / 8 = 3 rows. An empty manifest gives 0 rows and a sheet with
    // just the heading.
    const int rows = (entries.size() + Columns - 1) / Columns;
    QImage out(Margin * 2 + Columns * CellWidth, HeaderHeight + rows * CellHeight + Margin,
               QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground has to be filled before painting.
    out.fill(QColor(246, 241, 230));
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont title(Fonts::Family);
    title.setPixelSize(28);
    title.setBold(true);
    QFont label(Fonts::Family);
    label.setPixelSize(15);
    label.setBold(true);
    QFont detail(Fonts::Family);
    detail.setPixelSize(13);

    Sheet sheet(args.at(1) + QStringLiteral("/icons/"));
    int missing = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const IconManifestEntry& entry = entries.at(i);
        // Entry 10 lands in column 2, row 1, at x = 16 + 472 = 488 and y = 72 + 236 = 308.
        const QPoint cell(Margin + (i % Columns) * CellWidth, HeaderHeight + (i / Columns) * CellHeight);
        const QRect large(cell + QPoint(4, 4), QSize(Large, Large));
        const QRect small(large.topRight() + QPoint(10, 0), QSize(Small, Small));
        const QImage image = sheet.picture(entry.fileName);
        if (image.isNull()) {
            // The loop goes on after a failure, so one run marks and counts all missing pictures.
            ++missing;
            p.fillRect(large, QColor(200, 30, 30));
            p.setPen(Qt::white);
            p.setFont(title);
            p.drawText(large, Qt::AlignCenter, QStringLiteral("fehlt"));
        } else {
            sheet.paintBackdrop(p, large, entry.backdrop);
            sheet.paintBackdrop(p, small, entry.backdrop);
            // On a tile the picture is itself the photo and gets the button's reduced height; the
            // others fill the box as far as their proportions allow.
            if (entry.backdrop == QLatin1String("tile")) {
                Sheet::drawPhoto(p, large, image);
                Sheet::drawPhoto(p, small, image);
            } else {
                Sheet::drawFitted(p, large, image);
                Sheet::drawFitted(p, small, image);
            }
        }
        p.setPen(QColor(160, 150, 135));
        // A one pixel outline extends one pixel past the rectangle's width and height, hence the -
        // 1 to keep it inside the box.
        p.drawRect(large.adjusted(0, 0, -1, -1));
        p.drawRect(small.adjusted(0, 0, -1, -1));
        p.setPen(Ink);
        p.setFont(label);
        p.drawText(QRect(cell.x(), large.bottom() + 6, CellWidth - 4, 20), Qt::AlignLeft, entry.fileName);
        p.setFont(detail);
        // A missing picture reads "0 × 0" here.
        p.drawText(QRect(cell.x(), large.bottom() + 26, CellWidth - 4, 18), Qt::AlignLeft,
                   QStringLiteral("%1 × %2, %3").arg(image.width()).arg(image.height()).arg(entry.backdrop));
    }
    p.setFont(title);
    p.setPen(Ink);
    p.drawText(QRect(Margin, 0, out.width() - 2 * Margin, HeaderHeight), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Tafelkompass – die Bilder des Programmordners (%1)").arg(entries.size()));
    p.end();

    // Saved before missing is checked, so the sheet with its red cells exists even when the status
    // is 1.
    if (!out.save(args.at(3))) {
        err << "cannot write " << args.at(3) << '\n';
        return 1;
    }
    if (missing > 0) {
        err << missing << " picture(s) missing in " << args.at(1) << "/icons\n";
        return 1;
    }
    return 0;
}
