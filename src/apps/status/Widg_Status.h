#pragma once

#include "framework/VorfallContextWidget.h"

class QGraphicsScene;

// The status App's context panel: the number of the pupil's status events and the events.
class Widg_Status : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_Status(const QString& appName, const QString& id, const QString& kursName, MyModel* model,
                MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefs, QGraphicsScene* scene,
                QWidget* parent = nullptr);
    ~Widg_Status() override;

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override;
    QList<int> columnWidths() const override { return {14, 14, 16}; }
    int redrawSortColumn() const override { return 1; }
};
