#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

// Filters the rows of the photo import by the course members and by whether the matching found
// a person. Reads the matched person id ("Name in Datenbank", key role), which the window never
// changes, so that confirming or assigning a row never moves it into or out of the filter.
class FotoSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // An empty id list means no course filter.
    FotoSortFilterProxyModel(const QStringList& ids, bool showUnknownFotos, QObject* parent = nullptr);
    ~FotoSortFilterProxyModel() override;

    void setIdList(const QStringList& ids);
    void setShowUnknownFotos(bool show);
    QStringList idList() const { return m_ids; }
    bool showUnknownFotos() const { return m_showUnknown; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void refilter();

    QStringList m_ids;
    bool m_showUnknown;
};
