/*
 * Paints notes cells with a separator line and, where editable, edits the note file behind them.
 * The view asks for an editor and has setEditorData() fill it from the file. When the editor
 * reports its end, commitAndCloseEditor() emits commitData, which the view answers with
 * setModelData(), and then closeEditor.
 */
#include "framework/table/MyTextFileDelegate.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegateTextEditor.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QAbstractItemModel>
#include <QTextDocument>

// As the owner is not made the Qt parent, it does not delete the delegate.
MyTextFileDelegate::MyTextFileDelegate(QAbstractItemModel* idSource, MyModel* model, QObject* owner,
                                       int editorHeight, bool editable, int lineWidth)
    : QStyledItemDelegate(nullptr), m_editable(editable), m_model(model), m_editorHeight(editorHeight),
      m_lineWidth(lineWidth),
      m_linePixels(lineWidth > 0 ? MyExtensionDelegate::linePixels(lineWidth, MyModel::getDpi(owner)) : 0),
      m_owner(owner), m_idSource(idSource)
{
}

MyTextFileDelegate::~MyTextFileDelegate() = default;

QString MyTextFileDelegate::noteFileName(const QModelIndex& index) const
{
    // An index of another model is looked up by the same row and column, without mapping, so both
    // models must have their rows and columns in the same order. Person id "12" gives
    // "12_Anwesenheit_Notizen.htm" with the default suffix.
    const QModelIndex source =
        m_idSource && index.model() != m_idSource ? m_idSource->index(index.row(), index.column()) : index;
    return source.data(AppTabelle::PersonIdRole).toString() + m_noteSuffix;
}

void MyTextFileDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    drawCellSeparator(painter, option.rect, QColor(90, 31, 0), m_linePixels);
}

QWidget* MyTextFileDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    if (!m_editable)
        return nullptr;
    auto* editor = new MyTextFileDelegateTextEditor(parent);
    editor->setFixedHeight(m_editorHeight);
    editor->raise();
    // The slot finds its editor through sender(), so it has to be reached by this signal.
    connect(editor, &MyTextFileDelegateTextEditor::editingFinished, this,
            &MyTextFileDelegate::commitAndCloseEditor, Qt::UniqueConnection);
    return editor;
}

void MyTextFileDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The text comes from the file, not from the cell, which holds only plain text and would lose
    // the formatting.
    auto* textEdit = qobject_cast<QTextEdit*>(editor);
    if (!textEdit || !m_model)
        return;
    QTextDocument document;
    m_model->openTextFile(&document, noteFileName(index), false);
    textEdit->setHtml(document.toHtml());
}

void MyTextFileDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // Without a valid index there is no row to take the person id from, so nothing is written.
    if (index.row() < 0 || index.column() < 0 || !model) {
        MyMessageBox::message(nullptr, nullptr, nullptr, nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Kein gültiger Index!\n\nFehler #45987"));
        return;
    }
    auto* textEdit = qobject_cast<QTextEdit*>(editor);
    if (!textEdit)
        return;
    // The cell gets the plain text, the file below the HTML with its formatting.
    model->setData(index, textEdit->toPlainText(), Qt::EditRole);
    if (m_model) {
        QTextDocument document;
        document.setHtml(textEdit->toHtml());
        m_model->saveTextFile(&document, noteFileName(index), false);
    }
}

void MyTextFileDelegate::commitAndCloseEditor()
{
    // sender() is null in a direct call, which then does nothing.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (!editor)
        return;
    // Commit before closing: the view reads the text out of the editor on the first signal and
    // gives the editor up on the second.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
