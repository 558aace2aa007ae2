#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

#include <QGraphicsScene>

// What an App family's context panel states beyond the shared panel.
struct ContextPanelFamily
{
    // The App kind, given to the pupil's App element that the notes create.
    QString appType;
    // The widths of the event list's columns in letters "X".
    QList<int> columnWidths;
    // The column sorted ascending on every redraw but the first.
    int redrawSortColumn = 0;
    // The summary of the events into the three labels.
    void (*writeSummary)(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                         QLabel* third) = nullptr;
};

// The context panel of an App family that states its panel in Panel::family (a ContextPanelFamily) and
// lists the events in a List, built as List(appName, course, person id, model, row height, parent).
// The family's panel class derives from it with its own name and takes its constructor over.
template <class Panel, class List> class FamilyContextWidget : public VorfallContextWidget
{
public:
    FamilyContextWidget(const QString& appName, const QString& id, const QString& kursName,
                        const Stores& stores, QWidget* parent = nullptr)
        : VorfallContextWidget(appName, Panel::family.appType, id, kursName, stores, parent)
    {
        buildPanel();
    }

protected:
    QStandardItemModel* makeListModel(QWidget* parent) override
    {
        return new List(m_appName, m_kurs, m_id, m_model, rowHeight(), parent);
    }
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override
    {
        Panel::family.writeSummary(events, first, second, third);
    }
    QList<int> columnWidths() const override { return Panel::family.columnWidths; }
    int redrawSortColumn() const override { return Panel::family.redrawSortColumn; }
};
