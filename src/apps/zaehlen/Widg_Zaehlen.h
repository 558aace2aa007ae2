#pragma once

#include "framework/VorfallContextWidget.h"

class QGraphicsScene;

// The counting App's context panel: the sum, the raised and the lowered total of the pupil's
// events, and the events with their direction.
class Widg_Zaehlen : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_Zaehlen(const QString& appName, const QString& id, const QString& kursName, MyModel* model,
                 MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefs, QGraphicsScene* scene,
                 QWidget* parent = nullptr);
    ~Widg_Zaehlen() override;

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override;
    QList<int> columnWidths() const override { return {4, 4, 12}; }
    int redrawSortColumn() const override { return 1; }
};
