#pragma once

#include "framework/Stores.h"

#include "framework/app/AbstractTableApp.h"
#include "model/MyModel.h"

#include <type_traits>

// What an App family with a table states beyond the shared App: its kind and its table's tag.
struct TableAppFamily
{
    QString appType;
    QString tableTag;
};

// The App of a family that states its kind in App::family (a TableAppFamily) and whose table model is
// a Table, built as Table(appName, course, the stores, no parent, withNotes), or without the last two
// where the Table takes no notes flag. The family's App class derives from it with its own name,
// takes its constructor over (or, with desk buttons of its own, calls it) and adds its desk taps,
// its caches (updateData) and how a button shows them (drawButton; by default the cached marks).
template <class App, class Table> class FamilyTableApp : public AbstractTableApp
{
public:
    FamilyTableApp(const QString& appName, const QString& kursName, const QString& roomId,
                   const Stores& stores, QObject* parent)
        : AbstractTableApp(App::family.appType, App::family.tableTag, appName, kursName, roomId, stores,
                           parent)
    {
    }

    // A pupil whose recompute flag is set gets the caches afresh from the events first.
    void updateButtonData(ButtonItem* button, QString personId) override
    {
        if (m_model->isUpdateNotwendig(personId, m_appName, m_kursName)) {
            m_model->setUpdateNotwendig(personId, m_appName, m_kursName, false);
            updateData(personId);
        }
        if (button)
            drawButton(button, personId);
    }

protected:
    // Draws the pupil's button from the caches; by default as a marks App does.
    virtual void drawButton(ButtonItem* button, const QString& personId) { drawCachedMarks(button, personId); }

    AppTableModel* makeTableModel(bool withNotes) override
    {
        if constexpr (std::is_constructible_v<Table, QString, QString, Stores, QObject*, bool>)
            return new Table(m_appName, m_kursName, stores(), nullptr, withNotes);
        else
            return newTableModel<Table>();
    }
};
