#pragma once

#include "apps/zensur/ZensurBerechnung.h"

#include <QStandardItemModel>

// One pupil's grade components for the context panel: App, grade, percentage, effective weight
// (with the configured one in brackets where it differs), fixed or variable, obligatory or
// optional. Plain texts; the last component stands first. The numbers sort as numbers under the
// sort role, so that a weight of 9 comes after 40 in descending order; a component without data
// shows no percentage and no weight, and sorts as -1 below every real number of the column.
class ListModelZensur : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int SortRole = Qt::UserRole + 10;

    ListModelZensur(const QString& appName, const QString& personId, const QString& kurs, MyModel* model,
                    int rowHeight, QObject* parent, const QList<Komponente>& komponenten, const QList<QString>& texts,
                    const QList<std::optional<double>>& percents, const QList<std::optional<int>>& points,
                    const QList<bool>& hasData, const QList<std::optional<double>>& weights);
    ~ListModelZensur() override;

    void addKomponente(const QString& personId, const QStringList& cells, const QList<double>& numbers,
                       int rowHeight);

private:
    QString m_appName;
    QString m_kurs;
};
