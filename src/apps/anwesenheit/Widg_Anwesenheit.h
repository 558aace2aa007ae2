#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

// The attendance App's context panel of a pupil: the counted absences with their hours and how
// many are unexcused, the counted lateness, the absences and lateness for school reasons, and the
// pupil's attendance events, newest first. The figures are the desk's and the table's.
class Widg_Anwesenheit : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_Anwesenheit(const QString& id, const QString& kursName, const Stores& stores,
                     QWidget* parent = nullptr);
    ~Widg_Anwesenheit() override;

    // The three summary lines of the events.
    static QStringList summary(const QList<QHash<QString, QString>>& events);

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    QStringList summaryLines(const QList<QHash<QString, QString>>& events) const override
    {
        return summary(events);
    }
    QList<int> columnWidths() const override { return {9, 5, 9, 12}; }
    int redrawSortColumn() const override { return 4; }
    Qt::SortOrder redrawSortOrder() const override { return Qt::DescendingOrder; }
    bool selectsAlle() const override { return true; }
};
