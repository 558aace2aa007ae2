/*
 * Surrounds an App with the stores and pupils' buttons it works on, and replaces it when it ends.
 * The constructor adds the room and timetable stores to the desk of DeskFixture; start() then
 * makes an App with the factory, connects it and hands it the buttons. When the App emits ends,
 * the handler records the ending and calls replace(), which retires the App and runs start() again
 * within the same signal.
 */
#include "support/AppFixture.h"

#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QBuffer>
#include <QCoreApplication>

namespace tafeltest {

namespace {

const QByteArray Timetable =
    "<!DOCTYPE schooltimerxbel>\n<schooltimerxbel version=\"1.0\">\n"
    "<Termin><TerminID>1</TerminID><Kursname>10a</Kursname><RaumID>3</RaumID>"
    "<Tag>Montag</Tag><Beginn>0800</Beginn><Ende>0845</Ende><Woche>jede</Woche></Termin>\n"
    "<Termin><TerminID>2</TerminID><Kursname></Kursname><RaumID>3</RaumID>"
    "<Tag>Dienstag</Tag><Beginn>0800</Beginn><Ende>0845</Ende><Woche>jede</Woche></Termin>\n"
    "</schooltimerxbel>\n";

} // namespace

// Answers null for a kind the registry does not know or one without a maker function. start() uses
// its App unchecked, so a factory built on this needs a registered kind.
AbstractApp* AppFixture::familyApp(AppFixture& fixture, const QString& kind, const QString& appName,
                                   const QString& kurs, const QString& room)
{
    AppFamily::AppArguments arguments;
    arguments.appName = appName;
    arguments.kursName = kurs;
    arguments.roomId = room;
    arguments.stores = fixture.stores();
    arguments.parent = fixture.window();
    const AppFamily* family = AppFamilies::find(kind);
    return family && family->app ? family->app(arguments) : nullptr;
}

QByteArray AppFixture::mainData()
{
    // Pupil 1 is in 10a, pupil 2 in 10a and 11b, pupil 3 in no course. Membership stands twice, as
    // ID under META_Kurs and as Kurs under Person, so change both together. PersonMaxID matches
    // the highest ID, 3.
    return "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n"
           "<META_DB><PersonMaxID>3</PersonMaxID><VorfallMaxID>0</VorfallMaxID>"
           "<AnwendungMaxPosition>2</AnwendungMaxPosition><ButtonGröße>70</ButtonGröße>"
           "<PultIconGröße>40</PultIconGröße><AppIconGröße>50</AppIconGröße><AppIconAbstand>80</"
           "AppIconAbstand>"
           "</META_DB>\n"
           "<META_Kurs><Kurstitel>10a</Kurstitel><Icon>kurse.png</Icon><ID>1</ID><ID>2</ID></META_Kurs>\n"
           "<META_Kurs><Kurstitel>11b</Kurstitel><ID>2</ID></META_Kurs>\n"
           "<META_Anwendung><Anwendungsname "
           "Bereich=\"global\">Anwesenheit</Anwendungsname><Typ>Anwesenheit</Typ>"
           "<Position>1</Position><Pultposition>2</Pultposition><Icon>appIcon.png</Icon></META_Anwendung>\n"
           "<META_Anwendung><Anwendungsname Bereich=\"global\">Zählen</Anwendungsname><Typ>Zählen</Typ>"
           "<Position>2</Position><Icon>kurse.png</Icon></META_Anwendung>\n"
           "<META_Anwendung><Anwendungsname "
           "Bereich=\"10a\">Mitarbeit</Anwendungsname><Typ>Bewertung15_0</Typ>"
           "<Position>0</Position></META_Anwendung>\n"
           "<Person><ID>1</ID><Name>Anna Berger</Name><Vorname>Anna</Vorname><Nachname>Berger</Nachname>"
           "<Kurs><Kurstitel>10a</Kurstitel><Status>aktiv</Status></Kurs></Person>\n"
           "<Person><ID>2</ID><Name>Ben Schulz</Name><Vorname>Ben</Vorname><Nachname>Schulz</Nachname>"
           "<Kurs><Kurstitel>10a</Kurstitel><Status>aktiv</Status></Kurs>"
           "<Kurs><Kurstitel>11b</Kurstitel><Status>aktiv</Status></Kurs></Person>\n"
           "<Person><ID>3</ID><Name>Clara "
           "Nowak</Name><Vorname>Clara</Vorname><Nachname>Nowak</Nachname></Person>\n"
           "</schoolxbel>\n";
}

AppFixture::AppFixture(Factory factory, const QByteArray& data)
    : DeskFixture(1280, 800, data, true), m_factory(std::move(factory))
{
    model()->setZoomFactor(1.0);
    pult()->updatePultPixmap();
    m_rooms = std::make_unique<MyRoomModel>(model(), prefs(), scene());
    m_sched = std::make_unique<MySchedModel>(model(), prefs(), scene());
    QByteArray bytes = Timetable;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(m_sched->read(nullptr, &buffer));
}

AppFixture::~AppFixture()
{
    // The App goes first, then the retired ones still waiting: the stores and the scene outlive
    // this body. If the App is already gone, the QPointer is null and delete does nothing.
    delete m_app.data();
    runDeferredDeletes();
}

void AppFixture::runDeferredDeletes()
{
    // A null receiver means the pending deletions of all objects in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

AbstractApp* AppFixture::start(const QString& kurs, const QString& room)
{
    m_app = m_factory(*this, kurs, room);
    AbstractApp* app = m_app.data();
    // With the App as context object the connection ends when it is deleted. The strings are taken
    // by value, so they do not depend on the sender's own.
    QObject::connect(app, &AbstractApp::ends, app,
                     [this](QString successor, QString roomId, QString kursName) {
                         endings.append({successor, roomId, kursName});
                         replace(successor, roomId, kursName);
                     });
    QObject::connect(scene(), &ClassroomGraphicsScene::clicked, app, &AbstractApp::sceneWasClicked);
    // Once buttons exist, every successor gets the same ones, even for another course. They stand
    // 120 apart, at x = 100, 220 and so on. The scene owns them; the hashes only refer to them.
    if (m_idToButton.isEmpty()) {
        int i = 0;
        for (const QString& id : model()->getPersonsOfKurs(kurs, true)) {
            auto* button = new ButtonItem(70, model(), nullptr, scene());
            scene()->addItem(button);
            button->setPos(100 + 120 * i++, 100);
            m_buttonToId.insert(button, id);
            m_idToButton.insert(id, button);
        }
    }
    // As the main window does: the half signals come before the click.
    for (ButtonItem* button : m_buttonToId.keys()) {
        QObject::connect(button, &ButtonItem::buttonUpClicked, app, &AbstractApp::buttonUpClicked);
        QObject::connect(button, &ButtonItem::buttonDownClicked, app, &AbstractApp::buttonDownClicked);
        QObject::connect(button, &ButtonItem::buttonClicked, app, &AbstractApp::buttonClicked);
    }
    app->setPersonButtonHashes(m_buttonToId, m_idToButton);
    // A QHash has no fixed order, so the buttons may be drawn in any sequence.
    for (auto it = m_idToButton.cbegin(); it != m_idToButton.cend(); ++it)
        app->updateButtonData(it.value(), it.key());
    return app;
}

// Takes room before course, as the ends signal does, while start() wants the course first. The
// successor's name is ignored: the same factory makes the next App after "[next]" and after
// "Notizen".
void AppFixture::replace(const QString& successor, const QString& room, const QString& kurs)
{
    Q_UNUSED(successor)
    // As the main window does: the old App goes once the signal has run, the next one comes at once.
    if (AbstractApp* old = m_app.data())
        old->retire();
    start(kurs, room);
}

} // namespace tafeltest
