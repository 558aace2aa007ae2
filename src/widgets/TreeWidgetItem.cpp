/*
 * Orders tree entries by the column being sorted: names by locale, sizes and dates by the numbers
 * under Qt::UserRole.
 */
#include "widgets/TreeWidgetItem.h"

#include <QDateTime>

const QString TreeWidgetItem::FolderMark = QStringLiteral("Ordner");

namespace {

bool isFolderItem(const QTreeWidgetItem& item)
{
    return item.data(0, Qt::UserRole).toString() == TreeWidgetItem::FolderMark;
}

int compareNames(const QTreeWidgetItem& a, const QTreeWidgetItem& b)
{
    // Lower case on both sides keeps capitals from deciding; "A" and "a" compare as equal.
    return QString::localeAwareCompare(a.text(0).toLower(), b.text(0).toLower());
}

} // namespace

TreeWidgetItem::TreeWidgetItem(QTreeWidget* view) : QTreeWidgetItem(view) {}

TreeWidgetItem::~TreeWidgetItem() = default;

bool TreeWidgetItem::isFolder() const
{
    return isFolderItem(*this);
}

bool TreeWidgetItem::operator<(const QTreeWidgetItem& other) const
{
    // An item outside a tree has no sort column and is compared by name.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    const bool folder = isFolder();
    const bool otherFolder = isFolderItem(other);
    switch (column) {
    case 0:
        if (folder != otherFolder)
            return folder;
        return compareNames(*this, other) < 0;
    case 1:
        if (folder != otherFolder)
            return folder;
        if (folder)
            return compareNames(*this, other) > 0;
        // The comparison is turned round so that ascending order starts with the largest: 500
        // counts as less than 20. A missing key reads as 0.
        return data(1, Qt::UserRole).toLongLong() > other.data(1, Qt::UserRole).toLongLong();
    case 2:
        return data(2, Qt::UserRole).toLongLong() > other.data(2, Qt::UserRole).toLongLong();
    default:
        return QTreeWidgetItem::operator<(other);
    }
}
