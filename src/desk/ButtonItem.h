#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>
#include <QString>

class GraphicsTextEditableItem;
class MyModel;
class QGestureEvent;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsTextItem;
class QTimer;

// The square desk button: a pupil, an App's arrow, a toolbar button. It draws nothing itself; it
// stacks picture items (background, photo, two overlays, two corner icons) and text items (two
// name lines, four corner texts with outline shadows) and places them on every redraw. A button
// of edge e is e wide and e + 2 text lines high.
//
// Input: a tap reports by region (upper half, lower half, name lines); dragging far enough shows
// a ghost that opens the pupil's context panel when dropped wholly on the desk; a movable button
// is arranged by dragging and kept off the desk and the control bar; a long press asks for the
// right-click panel.
class ButtonItem : public QGraphicsObject
{
    Q_OBJECT

public:
    ButtonItem(double size, MyModel* model, QGraphicsObject* parent, QGraphicsScene* scene);
    ~ButtonItem() override;

    // Redraws and places every part; subclasses place their extras after it.
    virtual void reDraw();
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    virtual QPainterPath buttonShape();

    // Picture setters: folder ends with "/"; an empty file name hides the part without redrawing.
    // A photo is shown inside the square: a wider picture is cut to it about its middle.
    bool setPhoto(const QString& fileName, const QString& folder, bool redraw);
    // The photo alone, placed (and faded) as a redraw places it; the rest of the button stays as it
    // is shown (a photo that arrives after the button was drawn and its names centred).
    bool replacePhoto(const QString& fileName, const QString& folder);
    // The placeholder portraits, which setPhoto takes from the icons folder.
    static bool isPlaceholderPhoto(const QString& fileName);
    void setTopLeftIcon(const QString& fileName, const QString& folder, bool redraw);
    void setBottomLeftIcon(const QString& fileName, const QString& folder, bool redraw);
    void setBackground(const QString& fileName, const QString& folder, bool redraw);
    void setOverlay(const QString& fileName, const QString& folder, bool redraw);
    void setOverlay2(const QString& fileName, const QString& folder, bool redraw);

    // Texts are shown as plain text, whatever characters they hold.
    void setTopText(const QString& text, const QString& colour, bool redraw);
    void setBottomText(const QString& text, const QString& colour, bool redraw);
    void centerTopText();
    void centerBottomText();
    // The widest a name line may be; a longer text is cut with an ellipsis, so that it never
    // runs into its neighbours. 0 (the default) for no limit.
    void setLabelWidth(double width, bool redraw);
    double labelWidth() const { return m_labelWidth; }
    // An empty colour stands for white.
    void setTopRightText(const QString& text, const QString& colour, bool redraw);
    void setMiddleRightText(const QString& text, const QString& colour, bool redraw);
    void setMiddleRightText(const QString& text, bool redraw);
    void setBottomRightText(const QString& text, const QString& colour, bool redraw);
    void setBottomRightText(const QString& text, bool redraw);
    void setLeftText(const QString& text, const QString& colour, bool redraw);

    // part: 2 top-left, 3 upper half, 4 top-right, 6 bottom-right, 7 lower half, 8 bottom-left,
    // anything else all four quadrants.
    void setFaded(bool on, int part, bool redraw);
    bool isFaded(int quadrant) const { return m_faded[quadrant]; }

    double getSize() const { return m_size; }
    // A new edge (a zoom): every picture is taken anew from its file at the new size, the fonts and
    // the name lines follow, and the button is redrawn; what it shows stays as it is.
    void setSize(double size) { setSize(size, m_labelWidth); }
    // The same with a new label width (setLabelWidth) for the name lines.
    void setSize(double size, double labelWidth);
    // The height of the photo in a button of that edge, and the side of the square it is cut to.
    static double photoEdgeFor(double size) { return size - size / 15; }
    double getTotalHeight() const;
    double getBottomTextHeight() const;
    // Where the button stands on a point of the desk's lower row: its total height less its
    // bottom name line above the point, and raised where its top name line, which grows with the
    // zoom beyond the fixed line height of getTotalHeight, would run below the desk's lower edge.
    QPointF standingPos(const QPointF& point, double deskBottom) const;
    // The point at offset from the button's top-left corner on the screen, through the first view
    // of its scene (its viewport, so the view's frame and scrolling count); the scene point when no
    // view shows the scene. Pads and panels that open at a button are placed by it.
    QPoint screenPoint(const QPointF& offset = QPointF()) const;
    // The screen point of the button's middle, where a pad over the button is centred.
    QPoint screenCentre() const { return screenPoint(QPointF(getSize() / 2, getTotalHeight() / 2)); }

    bool isMovable() const;
    void setMovable(bool movable);
    // For good: arrows and toolbar buttons only ever report a click.
    void setClickOnly() { m_clickOnly = true; }
    bool isClickOnly() const { return m_clickOnly; }

    // What the button shows, for the Apps that draw it: the corner text and the picture names
    // (empty while the part is hidden).
    QString overlayName() const { return m_overlayItem->isVisible() ? m_overlayName : QString(); }
    QString topLeftIconName() const { return m_topLeftIconItem->isVisible() ? m_topLeftIconName : QString(); }

    GraphicsTextEditableItem* topItem() const { return m_topItem; }
    GraphicsTextEditableItem* bottomItem() const { return m_bottomItem; }
    QGraphicsPixmapItem* ghostItem() const { return m_ghostItem; }
    QGraphicsPixmapItem* photoItem() const { return m_photoItem; }
    QGraphicsPixmapItem* overlayItem() const { return m_overlayItem; }
    QGraphicsPixmapItem* overlay2Item() const { return m_overlay2Item; }
    QGraphicsPixmapItem* topLeftIconItem() const { return m_topLeftIconItem; }
    // The corner texts as shown (plain text) and the colour each was last given.
    QString topRightText() const { return cornerPlainText(m_topRight); }
    QString middleRightText() const { return cornerPlainText(m_middleRight); }
    QString bottomRightText() const { return cornerPlainText(m_bottomRight); }
    QString leftText() const { return cornerPlainText(m_left); }
    QString middleRightColour() const { return m_middleRight.colour; }

public slots:
    void textItemTabPressed();
    void textItemEnterPressed();
    // Blinks the button every 100 ms for about msecs and leaves it visible.
    void signalizeButton(int msecs = 1000);
    void signalizeButtonPrivate(int msecs = -1);

signals:
    void buttonClicked(ButtonItem* button);
    void buttonUpClicked(ButtonItem* button);
    void buttonDownClicked(ButtonItem* button);
    void buttonNameClicked(ButtonItem* button);
    void buttonDoubleClicked(ButtonItem* button);
    void buttonHoverEnter(ButtonItem* button);
    void buttonHoverLeave(ButtonItem* button);
    void openButtonContext(ButtonItem* button);
    void openRClickMenu(ButtonItem* button);
    void buttonHasBeenMoved(ButtonItem* button, bool shiftPressed = false);
    void topItemTabPressed(ButtonItem* button, QString text);
    void topItemEnterPressed(ButtonItem* button, QString text);
    void bottomItemTabPressed(ButtonItem* button, QString text);
    void bottomItemEnterPressed(ButtonItem* button, QString text);

protected:
    bool sceneEvent(QEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

    // Shared by the subclasses that judge a click themselves: the region signal by the release
    // point's y, then buttonClicked.
    void emitClickByRegion(const QPointF& pos);
    // Shows the ghost once the pointer is more than 0.9 edges from the press point.
    void showGhostBeyondThreshold(const QPointF& pos);
    // The ghost lies wholly on the desk: openButtonContext, once per desk item.
    void dropGhost();
    void resetGhost();
    static bool shiftAlone(Qt::KeyboardModifiers modifiers);

    bool m_notDragged = true;
    bool m_clickOnly = false;
    QPointF m_pressPos;
    double m_size;
    QGraphicsScene* m_scene;
    QGraphicsObject* m_parentObject;
    MyModel* m_model;
    QFont m_nameFont;
    QFont m_cornerFont;

private:
    enum Quadrant
    {
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3
    };
    struct CornerText
    {
        QGraphicsTextItem* shadowA = nullptr;
        QGraphicsTextItem* shadowB = nullptr;
        QGraphicsTextItem* front = nullptr;
        QString colour;
        QString text;
        // Whether text and colour are on the items; until the first set they are empty.
        bool shown = false;
        // The items' own text colour, which the rich text form leaves in force.
        QColor itemColour;
    };
    static QString cornerPlainText(const CornerText& group);
    // Whether the rich text form would show the text as it stands (no white space it folds) in a
    // colour it reads as QColor does: then the corner is drawn as plain text in that colour.
    static bool isPlainCornerText(const QString& text, const QString& colour);
    void showLabel(GraphicsTextEditableItem* line, const QString& text, const QString& colour);
    QString fittedLabel(const GraphicsTextEditableItem* line, const QString& text, const QString& colour) const;

    // The file a picture part was last given, so that a new size takes the same picture anew.
    struct PictureSource
    {
        QString fileName;
        QString folder;
    };
    QPixmap* loadOwned(const QString& fileName, const QString& folder, double width, double height,
                       Qt::AspectRatioMode mode) const;
    double photoEdge() const { return photoEdgeFor(m_size); }
    void applyFonts();
    void loadPhoto(const PictureSource& source);
    // Each true when the picture was found; else the part keeps what it showed.
    bool loadBackground(const PictureSource& source);
    bool loadIcon(QPixmap& icon, const PictureSource& source);
    bool loadOverlay(QPixmap& overlay, const PictureSource& source);
    void loadGhost();
    void setIcon(QPixmap& icon, PictureSource& source, QGraphicsPixmapItem* item, const QString& fileName,
                 const QString& folder, bool redraw);
    void setOverlayPicture(QPixmap& overlay, PictureSource& source, QGraphicsPixmapItem* item,
                           const QString& fileName, const QString& folder, bool redraw);
    CornerText makeCornerText(bool withMargin);
    void setCornerText(CornerText& group, const QString& text, const QString& colour, bool redraw);
    // A corner text wider than the room it has at the corner font gets a smaller font, so that
    // it stays on the button.
    void fitCornerText(CornerText& group, double room);
    double cornerRoom(const CornerText& group) const;
    void placeRightGroup(CornerText& group, double right, double y);
    void placeLeftGroup(CornerText& group, double x, double y);
    void applyFading(QGraphicsPixmapItem* item);
    bool anyFaded() const;
    void placePhoto();
    // A movable button released over the desk or the control bar goes up until it is clear of
    // them, and stays inside the scene rectangle.
    void pushOff();
    bool meetsObstacle() const;
    // A long press opens the right-click panel (the tap-and-hold gesture's start).
    bool holdGesture(QGestureEvent* gestures);

    // Borrowed from the store's cache, which keeps them as long as it lives.
    const QPixmap* m_photo = nullptr;
    const QPixmap* m_background = nullptr;
    QPixmap m_topLeftIcon;
    QPixmap m_bottomLeftIcon;
    QPixmap m_overlay;
    QPixmap m_overlay2;
    QPixmap m_ghost;
    QString m_overlayName;
    QString m_topLeftIconName;
    PictureSource m_photoSource;
    PictureSource m_backgroundSource;
    PictureSource m_topLeftIconSource;
    PictureSource m_bottomLeftIconSource;
    PictureSource m_overlaySource;
    PictureSource m_overlay2Source;
    // The name lines were centred after the last redraw, which puts them back at its own places.
    bool m_topCentred = false;
    bool m_bottomCentred = false;

    QGraphicsPixmapItem* m_backgroundItem;
    QGraphicsPixmapItem* m_photoItem;
    QGraphicsPixmapItem* m_overlayItem;
    QGraphicsPixmapItem* m_overlay2Item;
    QGraphicsPixmapItem* m_topLeftIconItem;
    QGraphicsPixmapItem* m_bottomLeftIconItem;
    QGraphicsPixmapItem* m_ghostItem;
    GraphicsTextEditableItem* m_topItem;
    GraphicsTextEditableItem* m_bottomItem;
    CornerText m_topRight;
    CornerText m_middleRight;
    CornerText m_bottomRight;
    CornerText m_left;

    bool m_faded[4] = {false, false, false, false};

    // The flash belongs to the button: deleted with it, never stepping a button that is gone.
    QTimer* m_flashTimer;
    int m_flashRemaining = 0;
    QString m_topText;
    QString m_topColour;
    QString m_bottomText;
    QString m_bottomColour;
    double m_labelWidth = 0.0;
    // Set once a long press has opened the panel, until the next press.
    bool m_holdHandled = false;
    // The button of the last press: a long press that began as a right click is no long press.
    Qt::MouseButton m_pressButton = Qt::LeftButton;
};
