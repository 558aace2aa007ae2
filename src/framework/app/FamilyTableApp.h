#pragma once

#include "framework/Stores.h"

#include "framework/app/AbstractTableApp.h"
#include "model/MyModel.h"

// What an App family with a table states beyond the shared App: its kind and its table's tag.
struct TableAppFamily
{
    QString appType;
    QString tableTag;
};

// The App of a family that states its kind in App::family (a TableAppFamily) and whose table model is
// a Table, built as Table(appName, course, the stores, scene, no parent, withNotes). The family's
// App class derives from it with its own name, takes its constructor over and adds its desk taps,
// its caches (updateData) and how a button shows them (drawButton).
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
    // Draws the pupil's button from the caches.
    virtual void drawButton(ButtonItem* button, const QString& personId) = 0;

    AppTableModel* makeTableModel(bool withNotes) override
    {
        return new Table(m_appName, m_kursName, stores(), nullptr, withNotes);
    }
};
