#pragma once

#include "support/DeskFixture.h"

#include "desk/ClassroomGraphicsScene.h"

#include "framework/app/AbstractApp.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class AbstractApp;
class ButtonItem;
class MyRoomModel;
class MySchedModel;

namespace tafeltest {

// What an App needs around it: a desk with the main data of two courses, the room and timetable
// stores, the pupils' buttons of the course, and the main window's way of replacing the App when
// it ends (clear, deleteLater, the successor built at once).
class AppFixture : public DeskFixture
{
public:
    using Factory =
        std::function<AbstractApp*(AppFixture& fixture, const QString& kurs, const QString& room)>;

    // The main data default to the two courses of mainData().
    explicit AppFixture(Factory factory, const QByteArray& data = mainData());
    ~AppFixture();

    static QByteArray mainData();
    // The App of the kind and name the family registry builds for the course and room.
    static AbstractApp* familyApp(AppFixture& fixture, const QString& kind, const QString& appName,
                                  const QString& kurs, const QString& room);

    MyRoomModel* roomModel() const { return m_rooms.get(); }
    MySchedModel* schedModel() const { return m_sched.get(); }
    Stores stores() const { return {model(), roomModel(), schedModel(), prefs(), scene()}; }
    // Builds the App for the course and room, hands it the pupils' buttons and has it draw them.
    AbstractApp* start(const QString& kurs, const QString& room);
    AbstractApp* app() const { return m_app.data(); }
    ButtonItem* personButton(const QString& id) const { return m_idToButton.value(id); }
    // Every ends(successor, room, course) the App emitted.
    QList<QStringList> endings;
    // Runs the deletions handed to deleteLater().
    static void runDeferredDeletes();

private:
    void replace(const QString& successor, const QString& room, const QString& kurs);

    Factory m_factory;
    std::unique_ptr<MyRoomModel> m_rooms;
    std::unique_ptr<MySchedModel> m_sched;
    QPointer<AbstractApp> m_app;
    QHash<ButtonItem*, QString> m_buttonToId;
    QHash<QString, ButtonItem*> m_idToButton;
};

} // namespace tafeltest
