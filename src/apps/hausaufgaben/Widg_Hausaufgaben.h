#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

// The homework App's context panel of a pupil: the missing homework with how much was shown later,
// the forgotten material and the parents' e-mails with how many came back signed, and the pupil's
// homework events. The lines are gross sums: the e-mails' values are not taken off.
class Widg_Hausaufgaben : public VorfallContextWidget
{
    Q_OBJECT

public:
    Widg_Hausaufgaben(const QString& id, const QString& kursName, const Stores& stores,
                      QWidget* parent = nullptr);
    ~Widg_Hausaufgaben() override;

    // The three summary lines of the events.
    static QStringList summary(const QList<QHash<QString, QString>>& events);

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override;
    QStringList summaryLines(const QList<QHash<QString, QString>>& events) const override
    {
        return summary(events);
    }
    QList<int> columnWidths() const override { return {9, 5, 9, 12}; }
    // Events not yet shown first.
    int redrawSortColumn() const override { return 1; }
    // The notes file of the homework App has a fixed name.
    QString notesFile() const override;
};
