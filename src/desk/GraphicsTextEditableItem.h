#pragma once

#include <QGraphicsTextItem>

// The text item of a desk button's name lines. It can be switched to in-place editing; Tab and
// Return become signals, and a pasted text loses its blanks and line breaks (a name line holds
// one word).
class GraphicsTextEditableItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    GraphicsTextEditableItem(QGraphicsItem* parent, QGraphicsScene* scene);

public slots:
    void setEditable(bool editable);
    void setEditable() { setEditable(true); }

signals:
    void tabPressed();
    void enterPressed();

protected:
    bool sceneEvent(QEvent* event) override;
};
