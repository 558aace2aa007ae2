#pragma once

#include "framework/Stores.h"

#include "framework/panels/VorfallContextWidget.h"

#include <QGraphicsScene>
#include <QPushButton>

// What an App family's context panel states beyond the shared panel. A field left as it is keeps
// the shared panel's way.
struct ContextPanelFamily
{
    using Events = QList<QHash<QString, QString>>;
    using ListFactory = QStandardItemModel* (*)(const QString& appName, const QString& kurs,
                                                const QString& personId, MyModel* model, int rowHeight,
                                                QWidget* parent);

    // The App type of the panel.
    QString appType;
    // The panel's object name; empty: "Widg_" and the App type.
    QString objectName;
    // The kind given to the pupil's App element that the notes create; empty: the App type.
    QString personAppKind;
    // The list of the pupil's events in the App and course (an empty course: all the pupil's).
    ListFactory makeList = nullptr;
    // The widths of the event list's columns in letters "X".
    QList<int> columnWidths;
    // The column sorted on every redraw but the first (none below 0), and its order.
    int redrawSortColumn = 0;
    Qt::SortOrder redrawSortOrder = Qt::AscendingOrder;
    // Whether "(Alle)" is the selected course entry while all courses are shown.
    bool selectsAlle = false;
    // The summary: its lines for the three labels, or, where the family writes the labels itself
    // (their format, what it hides), how it writes them for the panel's pupil, App and course.
    QStringList (*summaryLines)(const Events& events) = nullptr;
    void (*writeSummary)(const ContextWidget& panel, const Events& events, QLabel* first, QLabel* second,
                         QLabel* third) = nullptr;
    // The notes file is the pupil's named one of the App, whether the App recorded it or not.
    bool namedNotesFile = false;
    // The caption of the button below the list; empty: the shared one.
    QString newEventCaption;

    // The list factory of a List built as List(appName, course, person id, model, row height, parent).
    template <class List> static ListFactory listOf()
    {
        return [](const QString& appName, const QString& kurs, const QString& personId, MyModel* model,
                  int rowHeight, QWidget* parent) -> QStandardItemModel* {
            return new List(appName, kurs, personId, model, rowHeight, parent);
        };
    }
};

// The context panel of an App family that states its panel in Panel::family (a ContextPanelFamily).
// The family's panel class derives from it with its own name and takes its constructor over; a
// panel with state of its own, which its summary fills, builds itself at the end of its own
// constructor (BuiltByPanel).
template <class Panel> class FamilyContextWidget : public VorfallContextWidget
{
public:
    FamilyContextWidget(const QString& appName, const QString& id, const QString& kursName,
                        const Stores& stores, QWidget* parent = nullptr)
        : FamilyContextWidget(appName, id, kursName, stores, parent, BuildNow)
    {
    }

protected:
    enum Building
    {
        BuildNow,
        BuiltByPanel
    };

    FamilyContextWidget(const QString& appName, const QString& id, const QString& kursName,
                        const Stores& stores, QWidget* parent, Building building)
        : VorfallContextWidget(appName, Panel::family.appType, id, kursName, stores, parent)
    {
        if (!Panel::family.objectName.isEmpty())
            setObjectName(Panel::family.objectName);
        if (!Panel::family.newEventCaption.isEmpty())
            newEventButton()->setText(Panel::family.newEventCaption);
        if (building == BuildNow)
            buildPanel();
    }

    QStandardItemModel* makeListModel(QWidget* parent) override
    {
        return Panel::family.makeList(m_appName, m_kurs, m_id, m_model, rowHeight(), parent);
    }
    void writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                      QLabel* third) override
    {
        if (Panel::family.writeSummary)
            Panel::family.writeSummary(*this, events, first, second, third);
        else
            VorfallContextWidget::writeSummary(events, first, second, third);
    }
    QStringList summaryLines(const QList<QHash<QString, QString>>& events) const override
    {
        return Panel::family.summaryLines ? Panel::family.summaryLines(events) : QStringList();
    }
    QList<int> columnWidths() const override { return Panel::family.columnWidths; }
    int redrawSortColumn() const override { return Panel::family.redrawSortColumn; }
    Qt::SortOrder redrawSortOrder() const override { return Panel::family.redrawSortOrder; }
    bool selectsAlle() const override { return Panel::family.selectsAlle; }
    QString personAppKind() const override
    {
        return Panel::family.personAppKind.isEmpty() ? m_appType : Panel::family.personAppKind;
    }
    QString notesFile() const override
    {
        return Panel::family.namedNotesFile ? notesFileName(m_id, m_appName) : VorfallContextWidget::notesFile();
    }
};
