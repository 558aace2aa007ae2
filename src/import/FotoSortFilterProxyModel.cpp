/*
 * Decides which rows of the photo import stay visible: the person id matched to a row is looked up
 * in the course ids, while rows without a person follow a switch of their own. Both setters store
 * their value and then filter anew.
 */
#include "import/FotoSortFilterProxyModel.h"

#include "import/FotoImportModel.h"

FotoSortFilterProxyModel::FotoSortFilterProxyModel(const QStringList& ids, bool showUnknownFotos, QObject* parent)
    : QSortFilterProxyModel(parent), m_ids(ids), m_showUnknown(showUnknownFotos)
{
}

FotoSortFilterProxyModel::~FotoSortFilterProxyModel() = default;

void FotoSortFilterProxyModel::setIdList(const QStringList& ids)
{
    m_ids = ids;
    refilter();
}

void FotoSortFilterProxyModel::setShowUnknownFotos(bool show)
{
    m_showUnknown = show;
    refilter();
}

void FotoSortFilterProxyModel::refilter()
{
    // Switched off again below, so that changes in the source rows cause no new filtering before
    // the next setter call.
    setDynamicSortFilter(true);
    invalidateFilter();
    setDynamicSortFilter(false);
}

bool FotoSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_ids.isEmpty() && m_showUnknown)
        return true;
    const QString id = sourceModel()
                           ->index(sourceRow, FotoImportModel::ColName, sourceParent)
                           .data(FotoImportModel::KeyRole)
                           .toString();
    if (id == QLatin1String("-1"))
        return m_showUnknown;
    return m_ids.isEmpty() || m_ids.contains(id);
}
