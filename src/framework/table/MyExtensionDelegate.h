#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

class MyModel;

// The delegate of an App table's value column: shows a cell's text with a fixed suffix, or the
// first two texts of a list value joined, draws a separator line at the cell's left edge, and
// offers the default editor only for an editable column. The line width is given in hundredths of
// an inch; 0 or less draws none.
class MyExtensionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MyExtensionDelegate(MyModel* model, QObject* owner, const QString& suffix, bool editable, int lineWidth);
    // List mode: a list value shows its first two texts joined.
    MyExtensionDelegate(MyModel* model, QObject* owner, bool editable, int lineWidth);
    ~MyExtensionDelegate() override;

    // The pen width in pixels of a line w hundredths of an inch wide at that resolution.
    static int linePixels(int w, int dpi);

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int lineWidthPixels() const { return m_linePixels; }
    // The left line's width in hundredths of an inch, as given.
    int lineWidth() const { return m_lineWidth; }
    QString suffix() const { return m_suffix; }
    bool isEditable() const { return m_editable; }

private:
    QObject* m_owner;
    QString m_suffix;
    bool m_editable;
    bool m_listMode;
    int m_lineWidth;
    int m_linePixels;
    MyModel* m_model;
    QColor m_lineColor;
};

// The separator line at a cell's left edge.
void drawCellSeparator(QPainter* painter, const QRect& cell, const QColor& color, int pixels);
