/*
 * Builds a square picture button out of child items: background, photo, overlays, icons, a drag
 * ghost, two name lines below and corner texts with shadows. The picture setters load into members
 * and remember the source file; reDraw brings the members onto the items and puts the parts in
 * place. A setter called without redraw therefore leaves the placing to a later reDraw. setSize
 * loads the remembered sources again at the new size and cuts the names again from their full
 * texts. Parts hidden by an empty file name stay hidden through both.
 */
#include "desk/ButtonItem.h"

#include "desk/GraphicsTextEditableItem.h"
#include "model/MyModel.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QPainter>
#include <QTextDocument>
#include <QTimer>

namespace {

const QString NoIcon = QStringLiteral("noIcon.png");

// Text and colour are escaped here and in nameHtml, so a name such as "A<B" appears as typed and
// cannot open a tag.
QString frontHtml(const QString& colour, const QString& text)
{
    return QStringLiteral("<font color=") + colour.toHtmlEscaped() + QStringLiteral("><strong>") +
           text.toHtmlEscaped() + QStringLiteral("</strong></font>");
}

QString nameHtml(const QString& colour, const QString& text)
{
    return QStringLiteral("<strong><font color=") + colour.toHtmlEscaped() + QStringLiteral(">") +
           text.toHtmlEscaped() + QStringLiteral("</font></strong>");
}

QFont cornerFontFor(double size)
{
    QFont font(QStringLiteral("Arial"), 9);
    // A quarter of the button, so 25 pixels for a size of 100. The lower limit of 1 is needed
    // because Qt does not accept a pixel size of 0.
    font.setPixelSize(qMax(1, int(size / 4)));
    font.setWeight(75);
    return font;
}

} // namespace

ButtonItem::ButtonItem(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene)
    : QGraphicsObject(parent), m_size(size), m_scene(scene), m_parentObject(parent), m_model(model)
{
    setZValue(3);
    setAcceptHoverEvents(true);

    // Both fonts must exist before the text items below are made, because makeCornerText already
    // uses the corner font.
    m_cornerFont = cornerFontFor(size);
    m_nameFont = MyModel::getButtonNameFont(size, scene);

    setAcceptTouchEvents(true);
    grabGesture(Qt::TapAndHoldGesture);
    setData(0, QStringLiteral("ButtonItem"));
    setFlag(QGraphicsItem::ItemIsSelectable);

    const QString icons = m_model->getIconsPath();
    // Sibling items with equal z value are stacked in the order they are made, so the background
    // comes first and the texts lie above the pictures.
    m_backgroundItem = new QGraphicsPixmapItem(this);
    loadBackground({QStringLiteral("background.png"), icons});
    m_photoItem = new QGraphicsPixmapItem(this);
    loadPhoto({QStringLiteral("emptyf.png"), icons});
    m_overlayItem = new QGraphicsPixmapItem(this);
    m_overlay2Item = new QGraphicsPixmapItem(this);
    m_topLeftIconItem = new QGraphicsPixmapItem(this);
    m_bottomLeftIconItem = new QGraphicsPixmapItem(this);
    loadGhost();
    m_ghostItem = new QGraphicsPixmapItem(this);

    m_topItem = new GraphicsTextEditableItem(this, nullptr);
    m_topItem->setObjectName(QStringLiteral("TopItem"));
    m_bottomItem = new GraphicsTextEditableItem(this, nullptr);
    m_bottomItem->setObjectName(QStringLiteral("BottomItem"));
    for (GraphicsTextEditableItem* line : {m_topItem, m_bottomItem}) {
        line->setEditable(false);
        connect(line, &GraphicsTextEditableItem::tabPressed, this, &ButtonItem::textItemTabPressed,
                Qt::UniqueConnection);
        connect(line, &GraphicsTextEditableItem::enterPressed, this, &ButtonItem::textItemEnterPressed,
                Qt::UniqueConnection);
        // Without the document margin the line's rectangle hugs its text, which the placing of the
        // names builds on.
        line->document()->setDocumentMargin(0);
    }

    // The right groups keep their document margin, and cornerRoom and placeRightGroup allow for
    // it; the left group has none.
    m_topRight = makeCornerText(true);
    m_middleRight = makeCornerText(true);
    m_bottomRight = makeCornerText(true);
    m_left = makeCornerText(false);

    m_topItem->setFont(m_nameFont);
    m_bottomItem->setFont(m_nameFont);

    m_flashTimer = new QTimer(this);
    m_flashTimer->setObjectName(QStringLiteral("flashTimer"));
    // Single shot: each start leads to one call, 100 ms later.
    m_flashTimer->setSingleShot(true);
    m_flashTimer->setInterval(100);
    connect(m_flashTimer, &QTimer::timeout, this, [this] { signalizeButtonPrivate(); });

    // In a constructor the class's own reDraw runs, not a subclass's override. A subclass that
    // arranges things differently has to do so after this.
    reDraw();
}

ButtonItem::~ButtonItem() = default;

// The shadows are made before the front text so that it lies above them. Its default colour is
// kept because setCornerText changes the item colour for plain text and must be able to restore
// it.
ButtonItem::CornerText ButtonItem::makeCornerText(bool withMargin)
{
    CornerText group;
    group.shadowA = new QGraphicsTextItem(this);
    group.shadowB = new QGraphicsTextItem(this);
    group.front = new QGraphicsTextItem(this);
    for (QGraphicsTextItem* item : {group.shadowA, group.shadowB, group.front}) {
        item->setFont(m_cornerFont);
        if (!withMargin)
            item->document()->setDocumentMargin(0);
    }
    group.itemColour = group.front->defaultTextColor();
    return group;
}

// --- geometry --------------------------------------------------------------------------------

QRectF ButtonItem::boundingRect() const
{
    // The square plus room for two name lines: a size of 100 with a line height of 12 gives a
    // height of 124.
    return QRectF(0, 0, m_size, m_size + 2 * m_model->getButtonTextLineHeight());
}

// Draws nothing, as the child items paint themselves.
void ButtonItem::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

QPainterPath ButtonItem::buttonShape()
{
    QPainterPath path;
    path.addRect(0, 0, int(m_size), int(m_size + 2 * m_model->getButtonTextLineHeight()));
    return path;
}

double ButtonItem::getTotalHeight() const
{
    return m_size + 2 * m_model->getButtonTextLineHeight();
}

// The offset is added after the mapping, in screen pixels, so a zoomed view does not scale it. The
// first view of the scene is used; without a view the scene coordinates serve instead.
QPoint ButtonItem::screenPoint(const QPointF& offset) const
{
    const QPoint step(int(offset.x()), int(offset.y()));
    const QList<QGraphicsView*> views = scene() ? scene()->views() : QList<QGraphicsView*>();
    if (views.isEmpty())
        return QPoint(int(scenePos().x()), int(scenePos().y())) + step;
    QGraphicsView* view = views.first();
    return view->viewport()->mapToGlobal(view->mapFromScene(scenePos())) + step;
}

double ButtonItem::getBottomTextHeight() const
{
    return m_bottomItem->boundingRect().height();
}

QPointF ButtonItem::standingPos(const QPointF& point, double deskBottom) const
{
    const double y = point.y() - getTotalHeight() + getBottomTextHeight();
    if (m_topText.isEmpty())
        return QPointF(point.x(), y);
    // The line may reach two thirds of the way from the point down to the desk's edge, into the
    // desk's frame, and no further: below that the control bar covers it.
    const double lineEnd = deskBottom - (deskBottom - point.y()) / 3;
    return QPointF(point.x(), qMin(y, lineEnd - m_size - m_topItem->boundingRect().height()));
}

// --- pictures --------------------------------------------------------------------------------

QPixmap* ButtonItem::loadOwned(const QString& fileName, const QString& folder, double width, double height,
                               Qt::AspectRatioMode mode) const
{
    return m_model->getPixmap(fileName, folder, true, width, height, mode);
}

void ButtonItem::loadPhoto(const PictureSource& source)
{
    // Picture and source change together and only on success, so a failed load keeps the former
    // pair, and setSize can still reload it.
    if (const QPixmap* picture = m_model->getPhotoPixmap(source.fileName, source.folder, photoEdge())) {
        m_photo = picture;
        m_photoSource = source;
    }
}

// A failed load changes nothing and returns false, which lets setBackground try its substitute.
bool ButtonItem::loadBackground(const PictureSource& source)
{
    const QPixmap* picture = loadOwned(source.fileName, source.folder, m_size, m_size, Qt::KeepAspectRatio);
    if (!picture)
        return false;
    m_background = picture;
    m_backgroundSource = source;
    return true;
}

// Icons are a third of the button high. The picture is copied into the caller's pixmap, which
// stays as it was when the load fails.
bool ButtonItem::loadIcon(QPixmap& icon, const PictureSource& source)
{
    const QPixmap* picture = loadOwned(source.fileName, source.folder, 0, m_size / 3, Qt::KeepAspectRatio);
    if (picture)
        icon = *picture;
    return picture;
}

// Unlike icons, overlays are stretched over the whole square without regard to their proportions.
bool ButtonItem::loadOverlay(QPixmap& overlay, const PictureSource& source)
{
    const QPixmap* picture = loadOwned(source.fileName, source.folder, m_size, m_size, Qt::IgnoreAspectRatio);
    if (picture)
        overlay = *picture;
    return picture;
}

void ButtonItem::loadGhost()
{
    if (const QPixmap* ghost = loadOwned(QStringLiteral("moving.png"), m_model->getIconsPath(), m_size,
                                         m_size, Qt::IgnoreAspectRatio))
        m_ghost = *ghost;
}

// An empty name hides the photo and counts as success. False means that the file could not be
// loaded; the former photo and its source are then kept.
bool ButtonItem::setPhoto(const QString& fileName, const QString& folder, bool redraw)
{
    if (fileName.isEmpty()) {
        m_photoItem->hide();
        return true;
    }
    QString name = fileName;
    // The two placeholder names ending in .jpg are mapped to the .png files.
    if (name == QLatin1String("emptyf.jpg"))
        name = QStringLiteral("emptyf.png");
    else if (name == QLatin1String("emptym.jpg"))
        name = QStringLiteral("emptym.png");
    m_photoItem->show();
    // Placeholders come from the icons folder, whatever folder the caller names.
    const PictureSource source{name, isPlaceholderPhoto(name) ? m_model->getIconsPath() : folder};
    const QPixmap* picture = m_model->getPhotoPixmap(source.fileName, source.folder, photoEdge());
    if (!picture)
        return false;
    m_photo = picture;
    m_photoSource = source;
    m_photoItem->setPixmap(*m_photo);
    if (redraw)
        reDraw();
    return true;
}

bool ButtonItem::isPlaceholderPhoto(const QString& fileName)
{
    static const QStringList placeholders{QStringLiteral("emptyf.png"), QStringLiteral("emptym.png"),
                                          QStringLiteral("emptyf.jpg"), QStringLiteral("emptym.jpg")};
    return placeholders.contains(fileName);
}

// Exchanges the photo without a full redraw. placePhoto sets the unfaded picture again, so the
// fading has to follow it.
bool ButtonItem::replacePhoto(const QString& fileName, const QString& folder)
{
    if (!setPhoto(fileName, folder, false))
        return false;
    placePhoto();
    if (anyFaded())
        applyFading(m_photoItem);
    return true;
}

// Tries the wanted file, then the noIcon picture, and as a last resort loads the old source again.
// source always names what was loaded last, so setSize repeats the picture shown and not the
// failed request.
void ButtonItem::setIcon(QPixmap& icon, PictureSource& source, QGraphicsPixmapItem* item,
                         const QString& fileName, const QString& folder, bool redraw)
{
    if (fileName.isEmpty()) {
        item->hide();
        return;
    }
    if (loadIcon(icon, {fileName, folder}))
        source = {fileName, folder};
    else if (loadIcon(icon, {NoIcon, m_model->getIconsPath()}))
        source = {NoIcon, m_model->getIconsPath()};
    else
        loadIcon(icon, source);
    // The item must be visible before the redraw, because reDraw skips hidden icons.
    item->show();
    if (redraw)
        reDraw();
}

void ButtonItem::setTopLeftIcon(const QString& fileName, const QString& folder, bool redraw)
{
    // Keeps the name as requested, even when the item ends up showing the noIcon picture.
    m_topLeftIconName = fileName;
    setIcon(m_topLeftIcon, m_topLeftIconSource, m_topLeftIconItem, fileName, folder, redraw);
}

void ButtonItem::setBottomLeftIcon(const QString& fileName, const QString& folder, bool redraw)
{
    setIcon(m_bottomLeftIcon, m_bottomLeftIconSource, m_bottomLeftIconItem, fileName, folder, redraw);
}

void ButtonItem::setBackground(const QString& fileName, const QString& folder, bool redraw)
{
    if (fileName.isEmpty()) {
        m_backgroundItem->hide();
        return;
    }
    if (!loadBackground({fileName, folder}))
        loadBackground({NoIcon, m_model->getIconsPath()});
    if (m_background)
        m_backgroundItem->setPixmap(*m_background);
    m_backgroundItem->show();
    if (redraw)
        reDraw();
}

// There is no substitute picture here as there is for icons: when the file cannot be loaded, the
// former overlay and its source stay.
void ButtonItem::setOverlayPicture(QPixmap& overlay, PictureSource& source, QGraphicsPixmapItem* item,
                                   const QString& fileName, const QString& folder, bool redraw)
{
    if (fileName.isEmpty()) {
        item->hide();
        return;
    }
    if (loadOverlay(overlay, {fileName, folder}))
        source = {fileName, folder};
    item->show();
    if (redraw)
        reDraw();
}

void ButtonItem::setOverlay(const QString& fileName, const QString& folder, bool redraw)
{
    m_overlayName = fileName;
    setOverlayPicture(m_overlay, m_overlaySource, m_overlayItem, fileName, folder, redraw);
}

void ButtonItem::setOverlay2(const QString& fileName, const QString& folder, bool redraw)
{
    setOverlayPicture(m_overlay2, m_overlay2Source, m_overlay2Item, fileName, folder, redraw);
}

// --- size ------------------------------------------------------------------------------------

void ButtonItem::applyFonts()
{
    m_cornerFont = cornerFontFor(m_size);
    m_nameFont = MyModel::getButtonNameFont(m_size, m_scene);
    for (CornerText* group : {&m_topRight, &m_middleRight, &m_bottomRight, &m_left}) {
        // A text shown is fitted to the new size as it was to the old one.
        if (group->shown) {
            fitCornerText(*group, cornerRoom(*group));
            continue;
        }
        for (QGraphicsTextItem* item : {group->shadowA, group->shadowB, group->front})
            item->setFont(m_cornerFont);
    }
    m_topItem->setFont(m_nameFont);
    m_bottomItem->setFont(m_nameFont);
}

void ButtonItem::setSize(double size, double labelWidth)
{
    // Calling again with unchanged values costs nothing; otherwise the pictures are loaded anew
    // and the texts are measured.
    if (size == m_size && labelWidth == m_labelWidth)
        return;
    // Qt has to be told before m_size changes, since boundingRect depends on it and the scene
    // would keep a stale area.
    prepareGeometryChange();
    m_size = size;
    m_labelWidth = labelWidth;
    // The fonts come first, because the names are later measured and cut with them.
    applyFonts();
    // Each part from the file it shows, at the new size; parts hidden stay hidden.
    if (!m_photoSource.fileName.isEmpty()) {
        loadPhoto(m_photoSource);
        if (m_photo)
            m_photoItem->setPixmap(*m_photo);
    }
    if (!m_backgroundSource.fileName.isEmpty()) {
        loadBackground(m_backgroundSource);
        if (m_background)
            m_backgroundItem->setPixmap(*m_background);
    }
    if (!m_topLeftIconSource.fileName.isEmpty())
        loadIcon(m_topLeftIcon, m_topLeftIconSource);
    if (!m_bottomLeftIconSource.fileName.isEmpty())
        loadIcon(m_bottomLeftIcon, m_bottomLeftIconSource);
    if (!m_overlaySource.fileName.isEmpty())
        loadOverlay(m_overlay, m_overlaySource);
    if (!m_overlay2Source.fileName.isEmpty())
        loadOverlay(m_overlay2, m_overlay2Source);
    loadGhost();
    // The names are cut to the label width in the new font.
    showLabel(m_topItem, m_topText, m_topColour);
    showLabel(m_bottomItem, m_bottomText, m_bottomColour);
    // reDraw resets both flags, so they are saved before it and the centring is repeated after it.
    const bool topCentred = m_topCentred;
    const bool bottomCentred = m_bottomCentred;
    reDraw();
    if (topCentred)
        centerTopText();
    if (bottomCentred)
        centerBottomText();
}

// --- texts -----------------------------------------------------------------------------------

void ButtonItem::setTopText(const QString& text, const QString& colour, bool redraw)
{
    // The full text is kept, because the line may show a shortened form. Later changes of width or
    // size cut from this text again, so a wider label gets its letters back.
    m_topText = text;
    m_topColour = colour;
    showLabel(m_topItem, text, colour);
    if (redraw)
        reDraw();
}

void ButtonItem::setBottomText(const QString& text, const QString& colour, bool redraw)
{
    m_bottomText = text;
    m_bottomColour = colour;
    showLabel(m_bottomItem, text, colour);
    if (redraw)
        reDraw();
}

void ButtonItem::setLabelWidth(double width, bool redraw)
{
    // Both names are cut anew from their full texts; a width of 0 or less shows them whole.
    m_labelWidth = width;
    showLabel(m_topItem, m_topText, m_topColour);
    showLabel(m_bottomItem, m_bottomText, m_bottomColour);
    if (redraw)
        reDraw();
}

void ButtonItem::showLabel(GraphicsTextEditableItem* line, const QString& text, const QString& colour)
{
    line->setLabelHtml(nameHtml(colour, text), nameHtml(colour, fittedLabel(line, text, colour)));
    line->document()->setDocumentMargin(0);
}

QString ButtonItem::fittedLabel(const GraphicsTextEditableItem* line, const QString& text,
                                const QString& colour) const
{
    // Written as a negation so that a width that is not a number also means no limit.
    if (!(m_labelWidth > 0.0) || text.isEmpty())
        return text;
    // Measured as the line lays it out: its font, bold, without margin.
    QTextDocument probe;
    probe.setDefaultFont(line->font());
    probe.setDocumentMargin(0);
    const auto widthOf = [&](const QString& candidate) {
        probe.setHtml(nameHtml(colour, candidate));
        return probe.idealWidth();
    };
    if (widthOf(text) <= m_labelWidth)
        return text;
    const QString ellipsis(QChar(0x2026));
    const auto cut = [&](int length) {
        // The cut must not fall between the two halves of a surrogate pair, which would leave a
        // broken character.
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        // Trimming keeps a blank from standing in front of the ellipsis.
        return text.left(length).trimmed() + ellipsis;
    };
    // The longest beginning that fits with the ellipsis.
    int fits = 0;
    int tooLong = text.size();
    while (tooLong - fits > 1) {
        const int middle = (fits + tooLong) / 2;
        if (widthOf(cut(middle)) <= m_labelWidth)
            fits = middle;
        else
            tooLong = middle;
    }
    return cut(fits);
}

void ButtonItem::centerTopText()
{
    // The flag tells setSize to centre the line again, since reDraw moves it back to the edge.
    m_topCentred = true;
    // A name wider than the button hangs over equally on both sides: a width of 120 on a size of
    // 100 gives x = -10.
    m_topItem->setX(m_size / 2 - m_topItem->boundingRect().width() / 2);
}

void ButtonItem::centerBottomText()
{
    m_bottomCentred = true;
    m_bottomItem->setX(m_size / 2 - m_bottomItem->boundingRect().width() / 2);
}

// Decides whether plain text would look the same as the rich text form. A colour must be valid and
// made of letters, digits and # alone, since frontHtml writes it as an unquoted attribute, where a
// blank would end it.
bool ButtonItem::isPlainCornerText(const QString& text, const QString& colour)
{
    if (!QColor::isValidColor(colour))
        return false;
    for (const QChar c : colour) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('#'))
            return false;
    }
    // Rich text folds runs of white space into one blank and drops it at the ends.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSpace())
            continue;
        // Single blanks inside the text pass, so "a b" is plain; a double blank, a tab, or a blank
        // at either end is not. The test for the last position comes before the look at the next
        // character and keeps the index in range.
        if (c != QLatin1Char(' ') || i == 0 || i == text.size() - 1 || text.at(i + 1).isSpace())
            return false;
    }
    return true;
}

void ButtonItem::setCornerText(CornerText& group, const QString& text, const QString& colour, bool redraw)
{
    // The corners are set again on every tap, mostly to what they show already.
    if (!group.shown || text != group.text || colour != group.colour) {
        if (isPlainCornerText(text, colour)) {
            // Bold comes from the corner font, the colour from the item: the same picture as the
            // rich text form, without parsing it.
            const QColor black(Qt::black);
            group.shadowA->setPlainText(text);
            group.shadowA->setDefaultTextColor(black);
            group.shadowB->setPlainText(text);
            group.shadowB->setDefaultTextColor(black);
            group.front->setPlainText(text);
            group.front->setDefaultTextColor(QColor(colour));
        } else {
            const QString shadow = frontHtml(QStringLiteral("black"), text);
            // An earlier plain text may have left its own colour on the items, so the default is
            // restored before the rich text sets its colours.
            for (QGraphicsTextItem* item : {group.shadowA, group.shadowB, group.front})
                item->setDefaultTextColor(group.itemColour);
            group.shadowA->setHtml(shadow);
            group.shadowB->setHtml(shadow);
            group.front->setHtml(frontHtml(colour, text));
        }
        group.text = text;
        group.colour = colour;
        group.shown = true;
        // Fitting is done just when the content changed; after a change of size applyFonts does
        // it.
        fitCornerText(group, cornerRoom(group));
    }
    if (redraw)
        reDraw();
}

QString ButtonItem::cornerPlainText(const CornerText& group)
{
    // A group whose items are not made yet yields an empty text.
    return group.front ? group.front->toPlainText() : QString();
}

void ButtonItem::setTopRightText(const QString& text, const QString& colour, bool redraw)
{
    // An empty colour is accepted here and means white.
    setCornerText(m_topRight, text, colour.isEmpty() ? QStringLiteral("white") : colour, redraw);
}

void ButtonItem::setMiddleRightText(const QString& text, const QString& colour, bool redraw)
{
    setCornerText(m_middleRight, text, colour, redraw);
}

void ButtonItem::setMiddleRightText(const QString& text, bool redraw)
{
    setMiddleRightText(text, QStringLiteral("white"), redraw);
}

void ButtonItem::setBottomRightText(const QString& text, const QString& colour, bool redraw)
{
    setCornerText(m_bottomRight, text, colour, redraw);
}

void ButtonItem::setBottomRightText(const QString& text, bool redraw)
{
    setBottomRightText(text, QStringLiteral("white"), redraw);
}

void ButtonItem::setLeftText(const QString& text, const QString& colour, bool redraw)
{
    setCornerText(m_left, text, colour, redraw);
}

// --- fading ----------------------------------------------------------------------------------

void ButtonItem::setFaded(bool on, int part, bool redraw)
{
    // The numbers go round the button: 2, 4, 6 and 8 are the corners from top left to bottom left,
    // while 3 and 7 cover the top and bottom halves. Any other number sets all four quarters.
    // Quarters not addressed keep their state, so fading can be built up over several calls.
    switch (part) {
    case 2:
        m_faded[TopLeft] = on;
        break;
    case 3:
        m_faded[TopLeft] = m_faded[TopRight] = on;
        break;
    case 4:
        m_faded[TopRight] = on;
        break;
    case 6:
        m_faded[BottomRight] = on;
        break;
    case 7:
        m_faded[BottomLeft] = m_faded[BottomRight] = on;
        break;
    case 8:
        m_faded[BottomLeft] = on;
        break;
    default:
        for (bool& faded : m_faded)
            faded = on;
        break;
    }
    if (redraw)
        reDraw();
}

// Works on the pixmap that the item holds, so a second run without a fresh picture would fade it
// further. Callers set the picture anew first.
void ButtonItem::applyFading(QGraphicsPixmapItem* item)
{
    const QPixmap old = item->pixmap();
    if (old.isNull())
        return;
    QPixmap faded(old.size());
    faded.fill(Qt::transparent);
    QPainter painter(&faded);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, old);
    // DestinationIn keeps the picture and multiplies its opacity by the veil's alpha. 100 of 255
    // leaves about 39 percent; the veil's black does not show.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    const int w = old.width();
    const int h = old.height();
    // The right and lower quarters take the remainder, so an odd width of 101 splits into 50 and
    // 51 without a gap or a doubly faded column.
    const int halfW = w / 2;
    const int halfH = h / 2;
    const QColor veil(0, 0, 0, 100);
    if (m_faded[TopLeft])
        painter.fillRect(0, 0, halfW, halfH, veil);
    if (m_faded[TopRight])
        painter.fillRect(halfW, 0, w - halfW, halfH, veil);
    if (m_faded[BottomLeft])
        painter.fillRect(0, halfH, halfW, h - halfH, veil);
    if (m_faded[BottomRight])
        painter.fillRect(halfW, halfH, w - halfW, h - halfH, veil);
    // The painter must finish before the pixmap is handed on.
    painter.end();
    item->setPixmap(faded);
    item->setTransformationMode(Qt::SmoothTransformation);
}

// --- redraw ----------------------------------------------------------------------------------

void ButtonItem::reDraw()
{
    const double bw = boundingRect().width();
    const double e = m_size;

    // isVisibleTo asks about the part relative to the button, so parts are still updated while the
    // button itself is hidden, and parts hidden on their own are left alone.
    if (m_background && !m_background->isNull() && m_backgroundItem->isVisibleTo(this)) {
        m_backgroundItem->setPixmap(*m_background);
        m_backgroundItem->setTransformationMode(Qt::SmoothTransformation);
    }
    if (m_photo && !m_photo->isNull())
        placePhoto();
    const struct
    {
        const QPixmap& picture;
        QGraphicsPixmapItem* item;
    } plain[] = {
        {m_overlay, m_overlayItem}, {m_overlay2, m_overlay2Item}, {m_topLeftIcon, m_topLeftIconItem}};
    for (const auto& part : plain) {
        if (!part.picture.isNull() && part.item->isVisibleTo(this)) {
            part.item->setPixmap(part.picture);
            part.item->setPos(0, 0);
        }
    }
    if (!m_bottomLeftIcon.isNull() && m_bottomLeftIconItem->isVisibleTo(this)) {
        m_bottomLeftIconItem->setPixmap(m_bottomLeftIcon);
        // The icon stands on the lower edge of the square: size 90 with an icon 30 high gives y =
        // 60.
        m_bottomLeftIconItem->setPos(0, e - m_bottomLeftIcon.height());
    }
    if (!m_ghost.isNull()) {
        m_ghostItem->setPixmap(m_ghost);
        m_ghostItem->setFlag(QGraphicsItem::ItemIsMovable);
        // Any redraw hides the ghost, also one that happens while it is being dragged.
        m_ghostItem->hide();
    }
    // Runs after the pictures were set from the members, so repeated redraws do not add up their
    // fading.
    if (anyFaded()) {
        applyFading(m_photoItem);
        applyFading(m_backgroundItem);
    }

    // The top name starts at the left edge, and the bottom name ends at the right edge below it.
    // Centring is lost here, and whoever wants it has to ask for it again.
    m_topItem->setPos(0, e);
    m_topCentred = false;
    m_bottomCentred = false;
    m_bottomItem->setPos(e - m_bottomItem->boundingRect().width(), e + m_topItem->boundingRect().height());

    placeRightGroup(m_topRight, bw, 1);
    placeRightGroup(m_middleRight, bw, e / 2 - m_topRight.front->boundingRect().height() / 2);
    placeRightGroup(m_bottomRight, bw, e - 1 - m_bottomRight.front->boundingRect().height());
    placeLeftGroup(m_left, 3, e / 6 + 1);
}

// The left group is recognised by its address, so callers must pass the member itself and not a
// copy.
double ButtonItem::cornerRoom(const CornerText& group) const
{
    // The right groups end 3 px past the right edge (their margin holds the text inside);
    // the left group starts 3 px inside the left edge without a margin.
    return &group == &m_left ? m_size - 3 : m_size + 3;
}

// Starts from the full corner font, so an earlier shrinking does not carry over. Text that fits is
// left at that size. Otherwise the largest one-line size is found, and if that is much smaller,
// wrapped text is tried before settling for it.
void ButtonItem::fitCornerText(CornerText& group, double room)
{
    const bool right = &group != &m_left;
    // Shadows and front must share font and wrapping, or the shadows would no longer lie under the
    // letters. A wrap width of -1 means no wrapping.
    const auto setFont = [&group, right](const QFont& font, double wrapWidth) {
        for (QGraphicsTextItem* item : {group.shadowA, group.shadowB, group.front}) {
            item->setFont(font);
            item->setTextWidth(wrapWidth);
            QTextOption option = item->document()->defaultTextOption();
            option.setAlignment(right ? Qt::AlignRight : Qt::AlignLeft);
            item->document()->setDefaultTextOption(option);
        }
    };
    setFont(m_cornerFont, -1);
    const double margins = 2 * group.front->document()->documentMargin();
    const double width = group.front->boundingRect().width();
    // Besides text that fits already, this stops widths that leave nothing beyond the margins, so
    // the division below has a positive divisor and a positive result.
    if (!(width > room) || !(width > margins) || !(room > margins))
        return;
    // A status name such as "nicht begonnen" is two buttons wide at the corner font: on one line
    // it would shrink to a size no one reads, so where it has words it takes two lines in the
    // upper half of the button first.
    const int corner = m_cornerFont.pixelSize();
    QFont fitted = m_cornerFont;
    // A first estimate by proportion, without the margins: corner 25, room 103, width 200 and
    // margins 8 give 25 * 95 / 192 = 12.
    int oneLine = qMax(1, int(corner * (room - margins) / (width - margins)));
    fitted.setPixelSize(oneLine);
    setFont(fitted, -1);
    // Letter widths do not shrink exactly in step with the pixel size, so the estimate is checked
    // and lowered until it fits or reaches 1.
    while (oneLine > 1 && group.front->boundingRect().width() > room) {
        fitted.setPixelSize(--oneLine);
        setFont(fitted, -1);
    }
    // One line is good enough at two thirds of the corner size or more. For a corner size of 25,
    // 17 stays (51 >= 50), while 16 (48) goes on to wrapping if the text has a blank to break at.
    if (3 * oneLine >= 2 * corner || !group.front->toPlainText().contains(QLatin1Char(' ')))
        return;
    // Goes from large to small and stops at the first size that fits, which is the largest.
    // idealWidth rejects sizes at which a single word is wider than the room.
    for (int pixels = corner; pixels > oneLine; --pixels) {
        fitted.setPixelSize(pixels);
        setFont(fitted, room);
        const QTextDocument* document = group.front->document();
        if (document->idealWidth() <= room && group.front->boundingRect().height() <= m_size / 2)
            return;
    }
    // No wrapped size was better, so the one-line size found above is restored on the three items.
    fitted.setPixelSize(oneLine);
    setFont(fitted, -1);
}

void ButtonItem::placePhoto()
{
    // Centred in the square, whatever a subclass makes of the button's rectangle.
    const QRectF own = boundingRect();
    const double line = m_model->getButtonTextLineHeight();
    m_photoItem->setPixmap(*m_photo);
    const QRectF photo = m_photoItem->boundingRect();
    // The two name lines are taken off the height first. With a rectangle of 100 by 124, a line
    // height of 12 and a photo of 80 by 60, the photo lands at x 10 and y 20.
    m_photoItem->setPos((own.width() - photo.width()) / 2, ((own.height() - 2 * line) - photo.height()) / 2);
}

bool ButtonItem::anyFaded() const
{
    return m_faded[TopLeft] || m_faded[TopRight] || m_faded[BottomLeft] || m_faded[BottomRight];
}

void ButtonItem::placeRightGroup(CornerText& group, double right, double y)
{
    // Each item is aligned by its own width, so the text ends at the same place however long it
    // is. The 3 pixels beyond the edge are taken up by the document margin.
    const auto xOf = [right](QGraphicsTextItem* item) { return right + 3 - item->boundingRect().width(); };
    group.front->setPos(xOf(group.front), y);
    group.shadowA->setPos(xOf(group.shadowA) - 1, y - 1);
    group.shadowB->setPos(xOf(group.shadowB) + 1, y + 1);
}

void ButtonItem::placeLeftGroup(CornerText& group, double x, double y)
{
    group.front->setPos(x, y);
    // One shadow lies a pixel up and left, the other a pixel down and right, which outlines the
    // text against light and dark pictures.
    group.shadowA->setPos(x - 1, y - 1);
    group.shadowB->setPos(x + 1, y + 1);
}

