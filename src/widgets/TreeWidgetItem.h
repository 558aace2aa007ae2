#pragma once

#include <QTreeWidgetItem>

// An entry of the file dialog's detail view. Column 0 holds the name (and "Ordner" under
// Qt::UserRole for a folder), column 1 the size of a file, column 2 the last modification; the
// sort keys of columns 1 and 2 are kept under Qt::UserRole.
//
// Ascending order: by name folders A to Z, then files A to Z; by size folders Z to A, then files
// from the largest; by date every entry from the newest.
class TreeWidgetItem : public QTreeWidgetItem
{
public:
    static const QString FolderMark; // "Ordner"

    explicit TreeWidgetItem(QTreeWidget* view = nullptr);
    ~TreeWidgetItem() override;

    bool operator<(const QTreeWidgetItem& other) const override;

    bool isFolder() const;
};
