/*
 * Keeps a label in a full and a shown version and puts the full one into the document when editing
 * starts. Key presses are looked at before QGraphicsTextItem gets them, so Paste, Tab and Return
 * are handled here and other keys edit the text as usual.
 */
#include "desk/GraphicsTextEditableItem.h"

#include <QClipboard>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextCursor>

GraphicsTextEditableItem::GraphicsTextEditableItem(QGraphicsItem* parent, QGraphicsScene* scene)
    : QGraphicsTextItem(parent)
{
    if (scene)
        scene->addItem(this);
}

void GraphicsTextEditableItem::setEditable(bool editable)
{
    // Only while the line still shows the label given last: text set otherwise is the line's own.
    if (editable && !m_fullHtml.isEmpty() && toPlainText() == m_shownText)
        setHtmlKeepingMargin(m_fullHtml);
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
}

void GraphicsTextEditableItem::setLabelHtml(const QString& fullHtml, const QString& shownHtml)
{
    m_fullHtml = fullHtml;
    const bool editing = textInteractionFlags() & Qt::TextEditable;
    setHtmlKeepingMargin(editing ? fullHtml : shownHtml);
    // Read back from the document instead of taken from the HTML, because setEditable() compares
    // it with toPlainText().
    m_shownText = toPlainText();
}

// Saves the document's margin and sets it again after the content is replaced, so that a new label
// does not move the text.
void GraphicsTextEditableItem::setHtmlKeepingMargin(const QString& html)
{
    const qreal margin = document()->documentMargin();
    setHtml(html);
    document()->setDocumentMargin(margin);
}

bool GraphicsTextEditableItem::sceneEvent(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QGraphicsTextItem::sceneEvent(event);

    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Paste)) {
        static const QRegularExpression separators(QStringLiteral("\t|\n|\r|[ ]"));
        QString text = QGuiApplication::clipboard()->text();
        text.remove(separators);
        QTextCursor cursor = textCursor();
        // Replaces a selection, if there is one; "Anna Lena" goes in as "AnnaLena".
        cursor.insertText(text);
        // textCursor() gave a copy, so the item has to be told the new position.
        setTextCursor(cursor);
        return true;
    }
    if (key->key() == Qt::Key_Tab) {
        // Tab also finishes the entry: a receiver of enterPressed() alone hears of both keys.
        emit tabPressed();
        emit enterPressed();
        return true;
    }
    if (key->key() == Qt::Key_Return) {
        emit enterPressed();
        return true;
    }
    return QGraphicsTextItem::sceneEvent(event);
}
