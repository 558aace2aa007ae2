#pragma once

#include "support/AppBehaviourSuite.h"

namespace tafeltest {

// The behaviour suite of an App family whose App takes the common arguments: the suite builds
// an App named appName for the course and room after the family has written its settings.
template <class App, const QString& appName> class FamilyAppSuite : public AppBehaviourSuite
{
protected:
    // The App instance's settings, before each App is built.
    virtual void writeSettings(MyModel* model, const QString& kurs) = 0;
    App* familyApp() { return static_cast<App*>(app()); }

    AbstractApp* makeApp(AppFixture& f, const QString& kurs, const QString& room) override
    {
        writeSettings(f.model(), kurs);
        return new App(appName, kurs, room, f.stores(), nullptr);
    }
};

} // namespace tafeltest
