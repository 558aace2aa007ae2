#pragma once

#include "framework/panels/ContextWidget.h"

#include <QModelIndex>

class FlickCharm;
class ListModelRaumbau;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QTreeView;

// The room builder's panel: every room, sorted by name, opens the room editor when clicked; a
// button asks for the editor of a new room.
class Widg_Raumbau : public ContextWidget
{
    Q_OBJECT

public:
    Widg_Raumbau(const QString& id, const QString& kurs, const Stores& stores, QWidget* parent = nullptr);

    QTreeView* treeView() const { return m_tree; }
    QPushButton* raumplanNeuButton() const { return m_neuButton; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }

public slots:
    // Sends the clicked room's id: rooms of one name each open their own editor.
    void edit(QModelIndex modelIndex);
    void sitzplanNeuSlot();
    void raumplanNeuSlot();
    void draw(bool firstTime) override;
    void dataNeedsUpdate() override;

signals:
    void idChanged(QString id);

private:
    QWidget* m_container;
    QPushButton* m_neuButton;
    QLabel* m_label;
    QTreeView* m_tree;
    ListModelRaumbau* m_list = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    FlickCharm* m_flick = nullptr;
    int m_rowHeight = 0;
};
