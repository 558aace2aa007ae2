#pragma once

#include <QString>
#include <QStyledItemDelegate>

class MyModel;
class QAbstractItemModel;

// The delegate of an App table's notes column: shows the cell as the model gives it and draws the
// separator line. Its in-place editor edits the person's note file (the person id of the row,
// role 257 of the id source, followed by the note suffix); every table leaves it switched off.
class MyTextFileDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MyTextFileDelegate(QAbstractItemModel* idSource, MyModel* model, QObject* owner, int editorHeight,
                       bool editable, int lineWidth);
    ~MyTextFileDelegate() override;

    // The note file of a row is the person id followed by this; the attendance notes by default.
    void setNoteSuffix(const QString& suffix) { m_noteSuffix = suffix; }
    QString noteFileName(const QModelIndex& index) const;
    int lineWidthPixels() const { return m_linePixels; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();

private:
    bool m_editable;
    MyModel* m_model;
    int m_editorHeight;
    int m_lineWidth;
    int m_linePixels;
    QObject* m_owner;
    QAbstractItemModel* m_idSource;
    QString m_noteSuffix = QStringLiteral("_Anwesenheit_Notizen.htm");
};
