#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QTableView>

class MyModel;
class MyRoomModel;
class MySchedModel;
class QContextMenuEvent;
class QGraphicsProxyWidget;
class QItemSelection;
class QPushButton;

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
    void contextMenuEvent(QContextMenuEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    QPushButton* m_cornerButton;
    bool m_selectingAll = false;
    bool m_allSelected = false;
    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    QObject* m_owner;
    int m_itemHeight = 0;
    QGraphicsProxyWidget* m_proxyWidget = nullptr;
};

// Calls the style's unpolish for the object, when it is a widget, and for every descendant, depth
// first, so that style sheets set afterwards take effect from scratch.
void unpolishRecursively(QObject* object);

// Ascending by QString::localeAwareCompare; equal texts may change their order.
void qSortLocaleAware(QStringList::iterator begin, QStringList::iterator end);
void qSortLocaleAware(QStringList& texts);
