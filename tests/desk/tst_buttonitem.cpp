/*
 * Checks ButtonItem, a square picture button with two name lines below it, by its geometry and
 * fonts and by the pixels it draws. Before each test a fresh fixture gets one button of edge 60,
 * showing the placeholder photo. A test then calls setters, has render() paint the scene's part
 * under the button into an image, and probes single pixels with near() or whole areas with
 * countNear(). Buttons needed for another edge are made on the stack and examined through their
 * child items, without a picture.
 */
#include "support/DeskFixture.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsTextEditableItem.h"
#include "model/MyModel.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

using tafeltest::DeskColours::Background;
using tafeltest::DeskColours::NoIcon;
using tafeltest::DeskColours::PhotoFemale;
using tafeltest::DeskColours::PhotoMale;

namespace {

// The button alone, drawn on white at one pixel per scene unit.
QImage render(QGraphicsScene* scene, ButtonItem* button)
{
    // The source rectangle has the size of the image, so nothing is scaled and pixel (30, 30) is
    // the button's own point (30, 30), wherever it stands in the scene. Whatever else lies in that
    // rectangle is painted too, so buttons that are compared must stand apart.
    const QRectF rect = button->sceneBoundingRect();
    QImage image(rect.size().toSize(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The white is also what shows through faded parts, and
    // their expected colours are worked out against it.
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    painter.end();
    return image;
}

bool near(const QColor& a, const QColor& b, int tolerance = 8)
{
    // Each channel is compared by itself and alpha is left out. With the default of 8, a red of
    // 200 matches 208 but not 209.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Pixels in the rectangle that are close to the colour.
int countNear(const QImage& image, const QRect& rect, const QColor& colour, int tolerance = 40)
{
    int count = 0;
    // bottom() and right() of a QRect are its last row and column, so <= is right here: QRect(0,
    // 60, 60, 10) covers the rows 60 to 69. The rectangle must lie inside the image.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

} // namespace

class TestButtonItem : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_desk = std::make_unique<tafeltest::DeskFixture>();
        m_button = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        // The scene takes ownership, so the button is not deleted by the test.
        m_desk->scene()->addItem(m_button);
        m_button->setPos(100, 100);
    }
    void cleanup() { m_desk.reset(); }

    void geometryOfEdge60()
    {
        // The square of 60 and 20 more below it for the two name lines, 10 each. The 20 does not
        // grow with the edge: at edge 120 the height is 140.
        QCOMPARE(m_button->boundingRect(), QRectF(0, 0, 60, 80));
        QCOMPARE(m_button->getTotalHeight(), 80.0);
        QCOMPARE(m_button->getSize(), 60.0);
        QCOMPARE(m_button->buttonShape().boundingRect(), QRectF(0, 0, 60, 80));
        QCOMPARE(m_button->data(0).toString(), QStringLiteral("ButtonItem"));
        QCOMPARE(m_button->zValue(), 3.0);
        QVERIFY(m_button->flags() & QGraphicsItem::ItemIsSelectable);
        QVERIFY(m_button->acceptHoverEvents());
        QCOMPARE(m_button->topItem()->objectName(), QStringLiteral("TopItem"));
        QCOMPARE(m_button->bottomItem()->objectName(), QStringLiteral("BottomItem"));
        QCOMPARE(m_button->topItem()->textInteractionFlags(), Qt::NoTextInteraction);
    }

    void fonts_data()
    {
        QTest::addColumn<double>("edge");
        QTest::addColumn<int>("namePixels");
        QTest::addColumn<int>("cornerPixels");
        // At 96 dots per inch 4 mm are 15.1 pixels and 1.3 mm are 4.9, which gives the 15 and the
        // 5. The corner font is a quarter of the edge, at least 1: 120 gives 30, 60 gives 15, and
        // 3 would give 0.
        QTest::newRow("120: name capped at 4 mm") << 120.0 << 15 << 30;
        QTest::newRow("60") << 60.0 << 10 << 15;
        QTest::newRow("3: name raised to 1.3 mm") << 3.0 << 5 << 1;
    }
    void fonts()
    {
        QFETCH(double, edge);
        QFETCH(int, namePixels);
        QFETCH(int, cornerPixels);
        // On the stack and never added to the scene, so the button goes with its children at the
        // end of the test and the scene is left without a stale item.
        ButtonItem button(edge, m_desk->model(), nullptr, m_desk->scene());
        QCOMPARE(button.topItem()->font().pixelSize(), namePixels);
        QCOMPARE(button.bottomItem()->font().pixelSize(), namePixels);
        const QList<QGraphicsItem*> children = button.childItems();
        int corners = 0;
        for (QGraphicsItem* child : children) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(child);
            // The name lines are text items as well, of the editable kind; leaving them out leaves
            // the corner texts.
            if (text && !dynamic_cast<GraphicsTextEditableItem*>(child)) {
                ++corners;
                QCOMPARE(text->font().pixelSize(), cornerPixels);
                QCOMPARE(text->font().weight(), 75);
            }
        }
        // There are four corner texts but twelve items, because the writing and its shadows are
        // separate items with the same text.
        QCOMPARE(corners, 12);
    }

    void cornerTextsStayOnTheButton_data()
    {
        QTest::addColumn<double>("edge");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("font"); // 1 the corner font, 0 a smaller one, -1 whichever fits
        QTest::addColumn<double>("madeAt"); // the edge the texts were set at; 0: the edge itself
        for (double edge : {30.0, 60.0, 120.0}) {
            // Each edge is tried directly and from a button half as large again: the row for edge
            // 60 is made at 90 and then resized to 60.
            for (double madeAt : {0.0, edge * 1.5}) {
                // A zoom step resizes the button after its texts are set.
                const QByteArray e = QByteArray::number(edge) + (madeAt > 0 ? " after a zoom" : "");
                // The long status name must shrink at all three edges, while the single figure
                // further down must keep the full corner font.
                QTest::newRow((e + ": status name").constData())
                    << edge << QStringLiteral("nicht begonnen") << 0 << madeAt;
                QTest::newRow((e + ": short status").constData())
                    << edge << QStringLiteral("in Arbeit") << -1 << madeAt;
                QTest::newRow((e + ": count").constData()) << edge << QStringLiteral("2") << 1 << madeAt;
            }
        }
    }
    void cornerTextsStayOnTheButton()
    {
        QFETCH(double, edge);
        QFETCH(QString, text);
        QFETCH(int, font);
        QFETCH(double, madeAt);
        ButtonItem button(madeAt > 0 ? madeAt : edge, m_desk->model(), nullptr, m_desk->scene());
        // Taken from the final edge, not from the one the texts were set at: a button made at 90
        // and resized to 60 has to arrive at 15, not stay at 22.
        const int cornerPixels = qMax(1, int(edge / 4));
        button.setTopRightText(text, QStringLiteral("white"), true);
        button.setMiddleRightText(text, QStringLiteral("yellow"), true);
        button.setBottomRightText(text, true);
        button.setLeftText(text, QStringLiteral("black"), true);
        if (madeAt > 0)
            button.setSize(edge);
        int shown = 0;
        for (QGraphicsItem* child : button.childItems()) {
            auto* item = dynamic_cast<QGraphicsTextItem*>(child);
            // Skips pictures, name lines and text items that show something else.
            if (!item || dynamic_cast<GraphicsTextEditableItem*>(child) || item->toPlainText() != text)
                continue;
            ++shown;
            // The text itself (inside the item's margin) within the button's width; the shadows
            // stand one pixel aside.
            const double margin = item->document()->documentMargin();
            const double left = item->x() + margin;
            const double right = item->x() + item->boundingRect().width() - margin;
            // The slack of 1.5 is the shadow's one pixel and half a pixel for rounding: at edge 60
            // the text may run from -1.5 to 61.5.
            QVERIFY2(left >= -1.5 && right <= edge + 1.5,
                     qPrintable(QStringLiteral("%1 .. %2 on %3").arg(left).arg(right).arg(edge)));
            // Readable: two lines in the upper half rather than one line in a tiny font.
            QVERIFY(item->font().pixelSize() >= cornerPixels / 2);
            // Half the edge is the room for two lines. The margin is added twice because
            // boundingRect() includes it above and below the text.
            QVERIFY(item->boundingRect().height() <= edge / 2 + 2 * margin + 0.5);
            if (font == 1)
                QCOMPARE(item->font().pixelSize(), cornerPixels);
            else if (font == 0)
                QVERIFY(item->font().pixelSize() < cornerPixels);
        }
        // Without this count the loop would also pass if no item carried the text.
        QCOMPARE(shown, 12);
        // A short text afterwards is back at the corner font.
        button.setTopRightText(QStringLiteral("1"), QStringLiteral("white"), true);
        for (QGraphicsItem* child : button.childItems()) {
            auto* item = dynamic_cast<QGraphicsTextItem*>(child);
            if (item && item->toPlainText() == QLatin1String("1"))
                QCOMPARE(item->font().pixelSize(), cornerPixels);
        }
    }

    void newButtonShowsThePlaceholderPhoto()
    {
        const QImage image = render(m_desk->scene(), m_button);
        // The centre of the square. No photo was set, so the constructor alone must have loaded
        // the placeholder.
        QVERIFY(near(image.pixelColor(30, 30), PhotoFemale));
        // The photo is 56 high and 42 wide, centred; the background shows beside it.
        QCOMPARE(m_button->photoItem()->pos(), QPointF(9, 2));
        // The photo starts at (60 - 42) / 2 = 9, so column 3 is left of it.
        QVERIFY(near(image.pixelColor(3, 30), Background));
    }

    void placeholderJpgNamesLoadThePngFromTheIcons()
    {
        QVERIFY(m_button->setPhoto(QStringLiteral("emptym.jpg"), QStringLiteral("/nirgends/"), true));
        // The male colour differs from the female one a new button starts with, so the picture was
        // really exchanged, although the folder given is not the icons' folder.
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), PhotoMale));
    }

    void photoFromItsFolder()
    {
        // 30 by 40 is 3:4 like the placeholder, so it is shown at 42 by 56 and covers the centre.
        m_desk->writePicture(QStringLiteral("daten/bilder/anna.png"), 30, 40, QColor(200, 200, 0));
        const QString bilder = m_desk->folder().filePath(QStringLiteral("daten/bilder/"));
        QVERIFY(m_button->setPhoto(QStringLiteral("anna.png"), bilder, true));
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), QColor(200, 200, 0)));
    }

    void photosStayInsideTheSquare_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        // Edge 60: the photo is 56 high (60 - 60/15) and no wider; a wider one is cut about its middle.
        QTest::newRow("portrait 3:4") << QSize(300, 400) << QSize(42, 56);
        // Scaled to a height of 56 this would be about 75 wide, so some 9 are cut from each side.
        QTest::newRow("landscape 4:3") << QSize(400, 300) << QSize(56, 56);
        QTest::newRow("phone picture 4032 x 3024") << QSize(4032, 3024) << QSize(56, 56);
        // 1000 by 200 becomes 280 by 56. The 56 that are kept are exactly the middle fifth, the
        // green part painted below.
        QTest::newRow("panorama") << QSize(1000, 200) << QSize(56, 56);
        QTest::newRow("square") << QSize(500, 500) << QSize(56, 56);
    }
    void photosStayInsideTheSquare()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        // Red at the sides, green in the middle fifth: what is cut away are the sides.
        QImage image(picture, QImage::Format_RGB32);
        image.fill(QColor(220, 0, 0));
        QPainter painter(&image);
        // For a width of 400 the green runs from 160 to 239. A photo cut from one side instead of
        // about its middle would show red at the centre.
        painter.fillRect(QRect(picture.width() * 2 / 5, 0, picture.width() / 5, picture.height()),
                         QColor(0, 220, 0));
        painter.end();
        const QString bilder = m_desk->folder().filePath(QStringLiteral("daten/bilder/"));
        // QImage::save() does not create folders, so the folder has to exist first.
        QVERIFY(QDir().mkpath(bilder));
        QVERIFY(image.save(bilder + QStringLiteral("foto.jpg"), "JPEG", 95));

        QVERIFY(m_button->setPhoto(QStringLiteral("foto.jpg"), bilder, true));
        QCOMPARE(m_button->photoItem()->pixmap().size(), shown);
        // Centred in the square, and nowhere beyond it.
        const QRectF photo = m_button->photoItem()->mapRectToParent(m_button->photoItem()->boundingRect());
        // For the portrait this is (9, 2) with 42 by 56, for the others (2, 2) with 56 by 56.
        QCOMPARE(photo, QRectF(QPointF((60 - shown.width()) / 2.0, 2), QSizeF(shown)));
        QVERIFY(QRectF(0, 0, 60, 60).contains(photo));
        const QImage drawn = render(m_desk->scene(), m_button);
        // JPEG changes colours slightly, hence the wider tolerance.
        QVERIFY(near(drawn.pixelColor(30, 30), QColor(0, 220, 0), 40));
        // Beside the photo the button's own background, not the picture's sides.
        QVERIFY(near(drawn.pixelColor(1, 30), Background));
        // A photo 56 wide covers the columns 2 to 57, so 1 and 58 are just outside it.
        QVERIFY(near(drawn.pixelColor(58, 30), Background));
    }

    void aNewSizeTakesEveryPartAnew()
    {
        // A landscape picture, because it has to be cut again for the new size: a photo merely
        // enlarged from the 56 by 56 one would have the right size only by chance of its shape.
        m_desk->writePicture(QStringLiteral("daten/bilder/quer.png"), 400, 300, QColor(200, 200, 0));
        const QString bilder = m_desk->folder().filePath(QStringLiteral("daten/bilder/"));
        QVERIFY(m_button->setPhoto(QStringLiteral("quer.png"), bilder, false));
        m_button->setOverlay(QStringLiteral("statusred.png"), m_desk->iconsPath(), false);
        m_button->setTopLeftIcon(QStringLiteral("fehlt.png"), m_desk->iconsPath(), false);
        m_button->setTopText(QStringLiteral("Anna"), QStringLiteral("#000000"), false);
        m_button->setBottomText(QStringLiteral("Musterfrau"), QStringLiteral("#000000"), false);
        m_button->setTopRightText(QStringLiteral("3"), QString(), true);
        m_button->centerTopText();
        m_button->centerBottomText();

        m_button->setSize(120);

        QCOMPARE(m_button->getSize(), 120.0);
        QCOMPARE(m_button->boundingRect(), QRectF(0, 0, 120, 140));
        // 120 - 120/15 = 112, and the landscape picture fills that width. The margin of (120 -
        // 112) / 2 gives the position (4, 4) below.
        QCOMPARE(m_button->photoItem()->pixmap().size(), QSize(112, 112));
        QCOMPARE(m_button->photoItem()->pos(), QPointF(4, 4));
        // The overlay covers the whole square, without the photo's margin.
        QCOMPARE(m_button->overlayItem()->pixmap().size(), QSize(120, 120));
        // The icon that fell back to "noIcon.png" keeps that picture, a third of the new edge high.
        QCOMPARE(m_button->topLeftIconItem()->pixmap().size(), QSize(40, 40));
        QCOMPARE(m_button->ghostItem()->pixmap().size(), QSize(120, 120));
        // Edge 120 at 96 dots per inch: names of 15 pixels (4 mm), corner texts of 30.
        QCOMPARE(m_button->topItem()->font().pixelSize(), 15);
        QCOMPARE(m_button->bottomItem()->font().pixelSize(), 15);
        for (QGraphicsItem* child : m_button->childItems()) {
            auto* text = dynamic_cast<QGraphicsTextItem*>(child);
            if (text && !dynamic_cast<GraphicsTextEditableItem*>(child))
                QCOMPARE(text->font().pixelSize(), 30);
        }
        // What it shows stays, the centred names centred on the new edge.
        QCOMPARE(m_button->topItem()->toPlainText(), QStringLiteral("Anna"));
        QCOMPARE(m_button->topRightText(), QStringLiteral("3"));
        // Centred means half the text's width left of 60, the middle of the new edge; the line
        // starts at 120, directly below the square.
        QCOMPARE(m_button->topItem()->pos(),
                 QPointF(60 - m_button->topItem()->boundingRect().width() / 2, 120));
        QCOMPARE(m_button->bottomItem()->x(), 60 - m_button->bottomItem()->boundingRect().width() / 2);
        // The point (10, 10) lies in the 40 by 40 icon.
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(10, 10), NoIcon));
    }

    void missingPhotoKeepsThePrevious()
    {
        // Another picture than the one a new button has, so that keeping the previous photo can be
        // told from going back to the default.
        QVERIFY(m_button->setPhoto(QStringLiteral("emptym.png"), QString(), true));
        QVERIFY(!m_button->setPhoto(QStringLiteral("fehlt.png"), m_desk->iconsPath(), true));
        QVERIFY(m_button->photoItem()->isVisible());
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), PhotoMale));
    }

    void emptyPhotoNameHidesThePhoto()
    {
        // No name is a valid request and returns true, unlike a file that cannot be loaded, which
        // returns false and changes nothing.
        QVERIFY(m_button->setPhoto(QString(), QString(), true));
        QVERIFY(!m_button->photoItem()->isVisible());
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), Background));
    }

    void unloadableIconFallsBackToNoIcon()
    {
        m_button->setTopLeftIcon(QStringLiteral("fehlt.png"), m_desk->iconsPath(), true);
        const QImage image = render(m_desk->scene(), m_button);
        // A third of the edge: 20 by 20 in the top-left corner.
        QVERIFY(near(image.pixelColor(10, 10), NoIcon));
        // (25, 25) is outside the 20 by 20, so the icon has not been drawn over the whole square.
        QVERIFY(!near(image.pixelColor(25, 25), NoIcon));
    }

    void nameLinesAndCornerTexts()
    {
        // Only the last setter of such a group is given true, just before the picture is taken.
        m_button->setTopText(QStringLiteral("Anna"), QStringLiteral("#000000"), false);
        m_button->setBottomText(QStringLiteral("Musterfrau"), QStringLiteral("#000000"), false);
        m_button->setTopRightText(QStringLiteral("3"), QString(), true);
        const QImage image = render(m_desk->scene(), m_button);
        // Dark writing on both name lines below the square.
        QVERIFY(countNear(image, QRect(0, 60, 60, 10), Qt::black) > 5);
        // Smoothed letters have few fully dark pixels, so a handful is enough; the exact number
        // depends on the font.
        QVERIFY(countNear(image, QRect(0, 70, 60, 10), Qt::black) > 5);
        // A white figure with black outlines at the top right, over the photo.
        const QRect corner(35, 0, 25, 25);
        QVERIFY(countNear(image, corner, Qt::white, 30) > 5);
        QVERIFY(countNear(image, corner, Qt::black, 30) > 5);
        // Nothing white on the left: the other corners are empty.
        QVERIFY(countNear(image, QRect(0, 0, 20, 60), Qt::white, 30) == 0);
    }

    void textsFromDataArePlainText()
    {
        const QString name = QStringLiteral("<b>Ben</b> & <img src=x>");
        m_button->setTopText(name, QStringLiteral("#000000"), true);
        m_button->setLeftText(QStringLiteral("<i>5</i>"), QStringLiteral("red"), true);
        QCOMPARE(m_button->topItem()->toPlainText(), name);
        // toHtml() writes a literal "<" as an entity. A bare "<img" in it would mean that the name
        // had been read as markup.
        QVERIFY(!m_button->topItem()->toHtml().contains(QLatin1String("<img")));
        m_button->setTopRightText(QStringLiteral("<b>1+</b>"), QString(), true);
        m_button->setBottomRightText(QStringLiteral("12"), QStringLiteral("lightgray"), true);
        QCOMPARE(m_button->topRightText(), QStringLiteral("<b>1+</b>"));
        QCOMPARE(m_button->bottomRightText(), QStringLiteral("12"));
    }

    // A corner shows its text as plain text where rich text would show it unchanged: the picture
    // is the one rich text gives. A text with white space that rich text folds (leading, doubled)
    // is drawn as rich text; folded, it reads as the plain one, so the two buttons look the same.
    void plainCornerTextsLookAsRichText_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("folded");
        QTest::addColumn<QString>("colour");
        // The second text of each row has a leading or doubled space, a line break or a tab, which
        // sends it the rich text way; the first one stays plain.
        QTest::newRow("figure") << QStringLiteral("12") << QStringLiteral(" 12") << QStringLiteral("white");
        QTest::newRow("half") << QStringLiteral("0.5") << QStringLiteral(" 0.5") << QStringLiteral("yellow");
        QTest::newRow("grey count") << QStringLiteral("7") << QStringLiteral("\n7")
                                    << QStringLiteral("lightgray");
        QTest::newRow("hex colour") << QStringLiteral("-3") << QStringLiteral("\t-3")
                                    << QStringLiteral("#ff0000");
        QTest::newRow("status name") << QStringLiteral("in Arbeit") << QStringLiteral("in  Arbeit")
                                     << QStringLiteral("white");
        QTest::newRow("mark") << QStringLiteral("++") << QStringLiteral("  ++") << QStringLiteral("red");
    }
    void plainCornerTextsLookAsRichText()
    {
        QFETCH(QString, plain);
        QFETCH(QString, folded);
        QFETCH(QString, colour);
        auto* rich = new ButtonItem(60, m_desk->model(), nullptr, m_desk->scene());
        m_desk->scene()->addItem(rich);
        // Well clear of the first button, which ends at x = 160, so neither appears in the other's
        // picture.
        rich->setPos(300, 100);
        for (ButtonItem* button : {m_button, rich}) {
            const QString text = button == m_button ? plain : folded;
            button->setTopRightText(text, colour, true);
            button->setMiddleRightText(text, colour, true);
            button->setBottomRightText(text, colour, true);
            button->setLeftText(text, colour, true);
        }
        // The getters must agree as well, so a corner given folded white space reports the text as
        // shown, not as set.
        QCOMPARE(m_button->topRightText(), rich->topRightText());
        QCOMPARE(m_button->leftText(), rich->leftText());
        // An exact comparison of all pixels, with no tolerance: position, font, colour and shadows
        // have to be the same.
        QCOMPARE(render(m_desk->scene(), m_button), render(m_desk->scene(), rich));
        // From rich text back to plain text: the item's own colour is no longer the corner's.
        rich->setTopRightText(plain, colour, true);
        rich->setMiddleRightText(plain, colour, true);
        rich->setBottomRightText(plain, colour, true);
        rich->setLeftText(plain, colour, true);
        QCOMPARE(render(m_desk->scene(), m_button), render(m_desk->scene(), rich));
        // And a corner set again to what it shows stays as it is.
        m_button->setTopRightText(plain, colour, true);
        QCOMPARE(render(m_desk->scene(), m_button), render(m_desk->scene(), rich));
    }

    void longNamesAreCutToTheLabelWidth_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cut");
        QTest::newRow("short") << "Anna" << false;
        QTest::newRow("long") << "Charlotte-Marie von Hagen-Düsterhoff" << true;
        QTest::newRow("one long word") << "Kornmesserzimmerlingniederegger" << true;
        // The tags count as ordinary characters when the width is measured, and the cut may fall
        // inside one.
        QTest::newRow("markup stays text") << "<b>Vogelsang</b> & <i>Trautwein</i>" << true;
    }
    void longNamesAreCutToTheLabelWidth()
    {
        QFETCH(QString, name);
        QFETCH(bool, cut);
        const QString ellipsis(QChar(0x2026));
        // Set before the names, so both are measured against 60 when they arrive.
        m_button->setLabelWidth(60, false);
        m_button->setTopText(name, QStringLiteral("#000000"), false);
        m_button->setBottomText(name, QStringLiteral("#000000"), true);
        for (GraphicsTextEditableItem* line : {m_button->topItem(), m_button->bottomItem()}) {
            const QString shown = line->toPlainText();
            // The bounding rectangle includes the text's margin, so the writing itself has a
            // little less than 60.
            QVERIFY2(line->boundingRect().width() <= 60.0, qPrintable(shown));
            if (!cut) {
                QCOMPARE(shown, name);
                continue;
            }
            // As much of the beginning as fits, then the ellipsis.
            QVERIFY2(shown.endsWith(ellipsis), qPrintable(shown));
            // The ellipsis is a single character; without it the rest must be an unchanged
            // beginning of the name.
            QVERIFY2(name.startsWith(shown.chopped(1)), qPrintable(shown));
            // At least two letters have to remain, otherwise an ellipsis alone would pass the
            // checks above.
            QVERIFY(shown.size() > 2);
        }
        // Both lines lie on the square's column: the surname ends at its right edge.
        QVERIFY(m_button->topItem()->x() >= 0);
        QVERIFY(m_button->bottomItem()->x() >= 0);
        // Without a limit the name is shown whole, whatever its length.
        m_button->setLabelWidth(0, true);
        // The names are not set again, so the button must have kept them whole beside the cut text
        // it showed.
        QCOMPARE(m_button->topItem()->toPlainText(), name);
        QCOMPARE(m_button->bottomItem()->toPlainText(), name);
    }

    void editingACutNameStartsFromTheWholeName()
    {
        const QString name = QStringLiteral("Hannes-Friedrich van den Brook");
        m_button->setLabelWidth(60, false);
        m_button->setBottomText(name, QStringLiteral("#000000"), true);
        // Makes sure the name really is cut before the editing starts.
        QVERIFY(m_button->bottomItem()->toPlainText() != name);
        // Editing must begin with the whole name, or an edit would carry on from the cut text with
        // its ellipsis.
        m_button->bottomItem()->setEditable(true);
        QCOMPARE(m_button->bottomItem()->toPlainText(), name);
        // A name given while the line is edited is shown whole as well.
        m_button->setBottomText(QStringLiteral("Wiebke-Charlotte Zimmerling"), QStringLiteral("#000000"), true);
        QCOMPARE(m_button->bottomItem()->toPlainText(), QStringLiteral("Wiebke-Charlotte Zimmerling"));
    }

    void fadedQuadrants_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("part");
        QTest::addColumn<QList<bool>>("faded");
        // Index 0 is the top left; 0 and 1 are the upper quadrants, 2 and 3 the lower ones. The
        // even parts mean one quadrant each. Part 3 joins those of 2 and 4, part 7 those of 6 and
        // 8.
        QTest::newRow("2") << true << 2 << QList<bool>{true, false, false, false};
        QTest::newRow("3") << true << 3 << QList<bool>{true, true, false, false};
        QTest::newRow("4") << true << 4 << QList<bool>{false, true, false, false};
        QTest::newRow("6") << true << 6 << QList<bool>{false, false, false, true};
        QTest::newRow("7") << true << 7 << QList<bool>{false, false, true, true};
        QTest::newRow("8") << true << 8 << QList<bool>{false, false, true, false};
        QTest::newRow("5 is all") << true << 5 << QList<bool>{true, true, true, true};
        QTest::newRow("off 3 clears the upper two") << false << 3 << QList<bool>{false, false, true, true};
    }
    void fadedQuadrants()
    {
        QFETCH(bool, on);
        QFETCH(int, part);
        QFETCH(QList<bool>, faded);
        // Switching off shows only where something is faded, so all is faded first with part 0.
        // Clearing part 3 then leaves the lower two.
        if (!on)
            m_button->setFaded(true, 0, false);
        m_button->setFaded(on, part, true);
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            QCOMPARE(m_button->isFaded(quadrant), faded.at(quadrant));
    }

    void fadingShowsInThePictureAndDoesNotAccumulate()
    {
        m_button->setFaded(true, 2, true);
        const QImage once = render(m_desk->scene(), m_button);
        // Drawing again must start from the unfaded pictures. Fading the faded ones would leave
        // 100/255 of 100, about 39, and the pixel would turn paler.
        m_button->reDraw();
        const QImage twice = render(m_desk->scene(), m_button);
        // Top-left of the photo is paled against white; bottom-right keeps its colour.
        const QColor fadedPixel = once.pixelColor(20, 15);
        QVERIFY(near(once.pixelColor(40, 45), PhotoFemale));
        // Both photo and background there keep 100/255 of their cover: green over blue over white.
        QVERIFY2(near(fadedPixel, QColor(94, 172, 155), 6), qPrintable(fadedPixel.name()));
        QCOMPARE(twice.pixelColor(20, 15), fadedPixel);
        // The background is faded in the same quadrant.
        const QColor background = once.pixelColor(3, 10);
        QVERIFY2(background.red() > 100 && background.blue() > 200, qPrintable(background.name()));
        QVERIFY(near(once.pixelColor(57, 50), Background));
    }

    void overlayAndBackgroundSetters()
    {
        // Only 10 by 10, so yellow at the centre means that the overlay is stretched over the
        // square.
        m_desk->writePicture(QStringLiteral("icons/overlay.png"), 10, 10, QColor(255, 255, 0));
        m_button->setOverlay(QStringLiteral("overlay.png"), m_desk->iconsPath(), true);
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), QColor(255, 255, 0)));
        // A missing overlay keeps the old one.
        m_button->setOverlay(QStringLiteral("fehlt.png"), m_desk->iconsPath(), true);
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(30, 30), QColor(255, 255, 0)));
        // The overlay lies over the whole square and would hide the background checked next, so it
        // is taken away first.
        m_button->setOverlay(QString(), QString(), false);
        m_button->setBackground(QStringLiteral("fehlt.png"), m_desk->iconsPath(), true);
        // Column 3 is beside the photo. A background that cannot be loaded becomes the
        // "noIcon.png" picture, unlike the overlay, which keeps its old one.
        QVERIFY(near(render(m_desk->scene(), m_button).pixelColor(3, 30), NoIcon));
    }

    void ghostIsPreparedHidden()
    {
        QVERIFY(!m_button->ghostItem()->isVisible());
        // The ghost has the size of the square, without the 20 for the name lines.
        QCOMPARE(m_button->ghostItem()->pixmap().size(), QSize(60, 60));
        QVERIFY(m_button->ghostItem()->flags() & QGraphicsItem::ItemIsMovable);
    }

    void sharedPicturesAreLoadedOnce()
    {
        // Read after init() has made the first button, which has already loaded the pictures for
        // this edge. Two more of the same edge must find them all in the model.
        const int before = m_desk->model()->getPixmapLoadCount();
        ButtonItem second(60, m_desk->model(), nullptr, m_desk->scene());
        ButtonItem third(60, m_desk->model(), nullptr, m_desk->scene());
        QCOMPARE(m_desk->model()->getPixmapLoadCount(), before);
    }

private:
    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    // Owned by the scene; not to be used after cleanup() until init() has set it again.
    ButtonItem* m_button = nullptr;
};

// The class with Q_OBJECT is defined in a .cpp, so its moc code has to be included below, after
// the class.
TAFEL_TEST_MAIN(TestButtonItem)
#include "tst_buttonitem.moc"
