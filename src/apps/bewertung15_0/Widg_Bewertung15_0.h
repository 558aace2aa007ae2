#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

// The grading App's context panel for one pupil: the averages of the pupil's marks in points and
// in percent as the App's setting "Anzeigemodus" asks, how many events they rest on, and the
// pupil's marks, of one course or (with "(Alle)") of all.
class Widg_Bewertung15_0 : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_Bewertung15_0(const QString& appName, const QString& id, const QString& kurs, const Stores& stores,
                       QWidget* parent = nullptr);
    ~Widg_Bewertung15_0() override;

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override;
    QList<int> columnWidths() const override { return {5, 5, 16, 12}; }
    int redrawSortColumn() const override { return 1; }
};
