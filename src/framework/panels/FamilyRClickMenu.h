#pragma once

#include "framework/app/AbstractApp.h"
#include "framework/panels/AbstractRClickMenu.h"
#include "model/MyModel.h"

#include <QPointer>

// What an App family's right-click panel of a pupil's events states beyond the shared panel.
struct RClickPanelFamily
{
    // The App name the events are stored under; empty: the App's own name.
    QString appName;
    // The events the panel lists: by default those whose signature has not been shown.
    bool (*listed)(const QHash<QString, QString>& event) = &AbstractRClickMenu::isUnshown;
    // A row's text.
    QString (*rowText)(const QHash<QString, QString>& event) = nullptr;
};

// The right-click panel of an App family that states it in Panel::family (an RClickPanelFamily): one
// row per listed event of the pupil, of every course, whose buttons lead to Panel::gezeigtSetzen
// ("U"/"Ok"), Panel::entfernen ("X") and Panel::bearbeiten ("Edit"); the first and the last are the
// shared ones unless the family has its own. After a change the App draws the pupil's button
// afresh. The family's panel class derives from it with its own name and takes its constructor
// over; without build only the arguments are kept.
template <class Panel> class FamilyRClickMenu : public AbstractRClickMenu
{
public:
    FamilyRClickMenu(int x, int y, bool build, int buttonsPerRow, const QString& id, const QString& bereich,
                     AbstractApp* app, MyModel* model, MyPrefModel* prefs, ButtonItem* button, QObject* owner,
                     int spare, Qt::WindowFlags flags)
        : AbstractRClickMenu(x, y, build, buttonsPerRow, id, bereich, appNameOf(app), model, prefs, button, owner,
                             spare, flags),
          m_app(app)
    {
        if (!build)
            return;
        setPersonName(m_model->getName(m_id));
        listEvents<Panel>(Panel::family.listed, Panel::family.rowText, &Panel::gezeigtSetzen, &Panel::entfernen,
                          &Panel::bearbeiten);
        placeInsideMainWindow();
    }

    // The clicked row's "Gezeigt" toggled.
    void gezeigtSetzen()
    {
        toggleGezeigt(qobject_cast<QPushButton*>(sender()));
        redrawPerson();
    }
    // The clicked row's event in the editor, under the panel's scope.
    void bearbeiten() { edit(); }

protected:
    void redrawPerson()
    {
        if (m_app)
            m_app->updateData(m_id);
    }

    QPointer<AbstractApp> m_app;

private:
    static QString appNameOf(const AbstractApp* app)
    {
        if (!Panel::family.appName.isEmpty())
            return Panel::family.appName;
        return app ? app->getAppName() : QString();
    }
};
