#pragma once

#include <QHash>
#include <QModelIndex>
#include <QSize>
#include <QStringList>
#include <QTableView>

class MyModel;
class MyRoomModel;
class MySchedModel;
class QContextMenuEvent;
class QGraphicsProxyWidget;
class QItemSelection;
class AppTableModel;
class QPushButton;
class QSortFilterProxyModel;
class TableCell;

// The table view of the Apps that show a table. It stands in the desk scene through a proxy
// widget, over a sort proxy whose rows carry the person id under role 257. A right-click asks
// for the context panel of the row's person (openContext); no menu is shown.
class AppTabelle : public QTableView
{
    Q_OBJECT

public:
    // The item-data roles of the Apps' table models.
    enum Role
    {
        PersonIdRole = Qt::UserRole + 1,  // 257
        ColumnKeyRole = Qt::UserRole + 2, // 258
        ExtraRole = Qt::UserRole + 3,     // 259
        SortRole = Qt::UserRole + 10      // 266
    };

    AppTabelle(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, QObject* owner,
               QStyle* style = nullptr, QWidget* parent = nullptr);
    ~AppTabelle() override;

    // Size and style again: after the delegates are set and on every zoom change. Also puts the
    // view back to the single selection of whole rows.
    void styleThis();
    // Fits the shown columns to their contents. A hidden column keeps its width until it is shown
    // and fitted: a table of many event columns of which one block shows measures only that block.
    void fitColumnsToContents();
    // Fits the shown columns, then the rows, to their contents in one pass: every distinct text of
    // a delegate is laid out once, however many cells show it.
    void fitToContents();
    // Hides or shows the columns at once: a table of a long term switches a thousand of them.
    void setColumnsHidden(const QList<int>& columns, bool hidden);
    void setProxyWidget(QGraphicsProxyWidget* proxy) { m_proxyWidget = proxy; }
    QGraphicsProxyWidget* proxyWidget() const { return m_proxyWidget; }
    int itemHeight() const { return m_itemHeight; }
    bool allSelected() const { return m_allSelected; }
    QPushButton* cornerButton() const { return m_cornerButton; }
    // The style sheet of the line editors the view opens for text cells.
    QString editorStyleSheet() const;

public slots:
    // A toggle: selects everything, and on the next call, unless the selection changed in between,
    // clears the selection and the current index.
    void selectAll() override;

signals:
    void openContext(QString id);

protected:
    // The toolkit's measures of a column and a row, the same figures, with the size of each
    // distinct cell content asked of its delegate once.
    int sizeHintForColumn(int column) const override;
    int sizeHintForRow(int row) const override;

    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // What a cell's size depends on with the delegates of the tables: the delegate's kind, the
    // text it shows, the cell's alignment and fixed size, and the space the view offers.
    struct MeasureKey
    {
        const QMetaObject* kind = nullptr;
        QString text;
        bool hasText = false;
        int alignment = 0;
        QSize fixed;
        QSize space;
        bool operator==(const MeasureKey& other) const
        {
            return kind == other.kind && hasText == other.hasText && alignment == other.alignment &&
                   fixed == other.fixed && space == other.space && text == other.text;
        }
    };
    friend uint qHash(const MeasureKey& key, uint seed);
    // A cell's content as the model holds it: its display value, alignment and fixed size.
    struct ContentKey
    {
        QString text;
        QStringList texts;
        int type = 0;
        int alignment = 0;
        QSize fixed;
        bool operator==(const ContentKey& other) const
        {
            return type == other.type && alignment == other.alignment && fixed == other.fixed &&
                   text == other.text && texts == other.texts;
        }
    };
    // A column's measures by content, and whether its delegate measures by the shown text.
    struct ColumnMeasures
    {
        bool byText = false;
        QHash<ContentKey, QSize> sizes;
    };
    friend uint qHash(const ContentKey& key, uint seed);
    // What a column title's size depends on, for a title without a font or picture of its own.
    struct TitleKey
    {
        QString text;
        int alignment = 0;
        bool operator==(const TitleKey& other) const { return alignment == other.alignment && text == other.text; }
    };
    friend uint qHash(const TitleKey& key, uint seed);
    // The measures of one fit: by shown text for all columns, per column by content as its
    // delegate shows it without a wrap, and the column titles by their content.
    struct Measures
    {
        QHash<MeasureKey, QSize> byText;
        QHash<int, ColumnMeasures> byColumn;
        QHash<TitleKey, QSize> titles;
    };
    class MeasureSession;
    class Header;

    // The delegate's size hint of the cell, from the measures of this fit when its content was
    // measured before.
    QSize cellSizeHint(const QModelIndex& index, const QStyleOptionViewItem& option) const;
    // The table model's cell behind a cell of the view, when the view shows an App table model
    // (directly or through a sort proxy).
    const TableCell* cellOf(const QModelIndex& index) const;
    // The App table model the view shows, with the sort proxy between them (null without one);
    // null when the view shows something else or filters or hides rows.
    const AppTableModel* shownTable(const QSortFilterProxyModel** proxy) const;
    // The unwrapped size of the cell of the table model's row in the column, measured once per
    // content in a fit; *plain false when the cell's size may depend on more than its content.
    QSize contentSize(const AppTableModel* table, const QSortFilterProxyModel* proxy, int sourceRow,
                      int column, const QStyleOptionViewItem& option, bool* plain) const;

    QPushButton* m_cornerButton;
    bool m_selectingAll = false;
    bool m_allSelected = false;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    QObject* m_owner;
    int m_itemHeight = 0;
    QGraphicsProxyWidget* m_proxyWidget = nullptr;
    // The measures of the fit running now; null outside one.
    mutable Measures* m_measures = nullptr;
};

// Calls the style's unpolish for the object, when it is a widget, and for every descendant, depth
// first, so that style sheets set afterwards take effect from scratch.
void unpolishRecursively(QObject* object);

// Ascending by QString::localeAwareCompare; equal texts may change their order.
void qSortLocaleAware(QStringList::iterator begin, QStringList::iterator end);
void qSortLocaleAware(QStringList& texts);
