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

    // A label that may be shown shortened: the line shows shownHtml, but editing always starts from
    // fullHtml, so that a cut name is never taken for the name.
    void setLabelHtml(const QString& fullHtml, const QString& shownHtml);

public slots:
    void setEditable(bool editable);
    void setEditable() { setEditable(true); }

signals:
    void tabPressed();
    void enterPressed();

protected:
    bool sceneEvent(QEvent* event) override;

private:
    void setHtmlKeepingMargin(const QString& html);

    QString m_fullHtml;
    QString m_shownText;
};
