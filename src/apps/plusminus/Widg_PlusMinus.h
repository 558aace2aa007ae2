#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

// The plus/minus App's context panel: the proposed grade of the pupil's marks with its points and
// average, the count of each mark, the number of marks it rests on, and the marks themselves.
class Widg_PlusMinus : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_PlusMinus(const QString& appName, const QString& id, const QString& kursName, const Stores& stores,
                   QWidget* parent = nullptr);
    ~Widg_PlusMinus() override;

    // The scope whose settings rate the events: the shown course; with "(Alle)" "global" for a
    // global App, else the one course all marks with a worth share, else none (empty).
    QString evaluationScope(const QList<QHash<QString, QString>>& events) const;

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override;
    QList<int> columnWidths() const override { return {5, 5, 16, 12}; }
    int redrawSortColumn() const override { return 1; }
    QString personAppKind() const override;
    bool selectsAlle() const override { return true; }
};
