// The App switch: one builder for every change of App, course, room, data or zoom, with the
// back and forward history of Apps.

#include "app/MainWindow.h"

#include "app/AppFactory.h"
#include "app/AppLogging.h"
#include "app/SteuerleisteUI.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/PultObject.h"
#include "desk/TischKlasse.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QMetaObject>

namespace {

const QString Kurslos = QStringLiteral(" [kurslos] ");
const QString Neu = QStringLiteral("[neu]");
const QString NichtVorhanden = QStringLiteral("(n.v.)");

// The Apps of some kinds carry signals of their own; they are wired when the App has them.
bool connectIfOffered(QObject* sender, const char* signal, const QObject* receiver, const char* method)
{
    // SIGNAL() and SLOT() put a code digit in front of the signature.
    if (sender->metaObject()->indexOfSignal(QMetaObject::normalizedSignature(signal + 1).constData()) < 0)
        return false;
    return QObject::connect(sender, signal, receiver, method, Qt::UniqueConnection);
}

} // namespace

AbstractApp* MainWindow::currentAppObject() const
{
    return currentApp.data();
}

void MainWindow::appDispatcher(const QString& appName, const QString& roomId, const QString& kursName)
{
    // Nothing can be built before the desk and the control bar exist.
    if (!model || !roomModel || !steuerleiste || !pult)
        return;
    currentKursName = kursName;
    steuerleiste->updateKursList(kursName);
    const QStringList rooms = roomModel->getRaumIds();
    if (rooms.contains(roomId))
        currentRoomId = roomId;
    else if (!rooms.contains(currentRoomId))
        currentRoomId = rooms.value(0);
    steuerleiste->updateRoomList(roomId);

    if (appName == QLatin1String("[next]")) {
        showNextApp();
        return;
    }
    if (appName == QLatin1String("[previous]")) {
        showPreviousApp();
        return;
    }
    const QString name = appName == QLatin1String("[same]") ? m_currentAppName : appName;
    if (name == QLatin1String("Notizen")) {
        // The notes App's element is the program's own, made again whenever it is missing: asking for
        // the App changes no data.
        MyModel::UnmarkedWrites own(model);
        model->createNotizenApp();
    }
    createApp(model->getAppType(name, currentKursName), name, true);
}

void MainWindow::appDispatcher(const QString& appName)
{
    appDispatcher(appName, currentRoomId, currentKursName);
}

void MainWindow::appDispatcher()
{
    appDispatcher(m_currentAppName, currentRoomId, currentKursName);
}

void MainWindow::appButtonClicked(AppButton* appButton)
{
    if (appButton)
        appDispatcher(appButton->data(1).toString(), currentRoomId, currentKursName);
}

bool MainWindow::showNextApp()
{
    if (nextApps.isEmpty())
        return false;
    previousApps.append(m_currentAppName);
    const QString name = nextApps.takeFirst();
    historyStep = true;
    if (createApp(model->getAppType(name, currentKursName), name, true))
        return true;
    // Nothing was built: the history stays as it was.
    previousApps.removeLast();
    nextApps.prepend(name);
    return false;
}

bool MainWindow::showPreviousApp()
{
    if (previousApps.isEmpty())
        return false;
    nextApps.prepend(m_currentAppName);
    const QString name = previousApps.takeLast();
    historyStep = true;
    if (createApp(model->getAppType(name, currentKursName), name, true))
        return true;
    nextApps.removeFirst();
    previousApps.append(name);
    return false;
}

void MainWindow::refuseKind(const QString& appName, const QString& kind)
{
    MyMessageBox::ask(MyMessageBox::NoIcon, model, prefModel, scene, this, appName,
                      QStringLiteral("Auswahl nicht möglich."),
                      QStringLiteral("Die App vom Typ '") + kind +
                          QStringLiteral("' steht in diesem Kurs nicht zur Verfügung."),
                      {QMessageBox::Ok});
}

void MainWindow::keepCurrentApp()
{
    // The request may have named another course or room: the App still shows its own.
    historyStep = false;
    currentKursName = currentApp->getKursName();
    currentRoomId = currentApp->getRoomId();
    steuerleiste->updateKursList(currentKursName);
    steuerleiste->updateRoomList(currentRoomId);
    steuerleiste->updateAppList(currentKursName, m_currentAppName);
}

void MainWindow::retireCurrentApp()
{
    AbstractApp* old = currentApp.data();
    currentApp = nullptr;
    if (!old)
        return;
    old->disconnect(this);
    scene->disconnect(old);
    for (ButtonItem* button : qAsConst(personButtons))
        button->disconnect(old);
    // Cleared now, deleted later: the App may be emitting the ends() that brought us here.
    old->retire();
}

bool MainWindow::createApp(QString appTyp, QString appName, bool kursZeigen)
{
    // A kind whose family this program does not have: the teacher keeps the App on the desk
    // rather than losing it for an empty desk.
    const QString kind = appTyp == QLatin1String("Spezialtyp") ? appName : appTyp;
    if (AppFactory::isKnownKind(kind) && !AppFactory::canCreate(kind)) {
        refuseKind(appName, kind);
        if (currentApp) {
            keepCurrentApp();
            return false;
        }
        appName = appTyp = QStringLiteral("Stundenplan");
    }

    // 1. The pseudo-course of the persons without a course is left, except for the base data
    //    opened from the course administration.
    const bool wasKurslos = currentKursName == Kurslos;
    if (wasKurslos && !(appName == QLatin1String("Basisdaten") && m_currentAppName == QLatin1String("Kurse")))
        currentKursName.clear();

    // 2. Asking for the notes App while it is open goes back to the App before it.
    if (appName == QLatin1String("Notizen") && m_currentAppName == QLatin1String("Notizen")) {
        historyStep = false;
        return showPreviousApp();
    }
    emit ggfNotizSchliessen();

    // 4. and 5. A course and a room to build the App for. A course renamed or deleted meanwhile is
    //    none: an App under its title would write it back onto its members.
    if (currentKursName != Kurslos && currentKursName != Neu && !model->getKurse().contains(currentKursName))
        currentKursName.clear();
    if (currentKursName.isEmpty() || currentKursName == Neu) {
        if (currentKursName == Neu)
            MyMessageBox::information(
                model, prefModel, scene, this, QStringLiteral("AHA-Also doch!"),
                QStringLiteral("Der Programmierer hat sich immer gefragt, ob dieser Fall "
                               "je eintrifft. Bitte ihm Bescheid sagen und diesen Code "
                               "nennen: 'rpx8wse'. "),
                QMessageBox::Ok);
        const QStringList kurse = model->getKurse();
        if (kurse.isEmpty() && !createFirstKurs(&appTyp, &appName)) {
            qCInfo(lcApp) << "no course: no App is built";
            historyStep = false;
            return false;
        }
        if (!kurse.isEmpty())
            currentKursName = kurse.first();
        steuerleiste->updateKursList(QString());
    }
    if (currentRoomId.isEmpty()) {
        const QStringList rooms = roomModel->getRaumIds();
        if (rooms.isEmpty()) {
            qCInfo(lcApp) << "no room: the editor of a new room opens";
            historyStep = false;
            openNewRoomEditor();
            return false;
        }
        currentRoomId = rooms.first();
        steuerleiste->updateRoomList(QString());
    }
    steuerleiste->updateKursList(currentKursName);
    steuerleiste->updateRoomList(QString());

    // No App of that name in this course (a course App of the course just left, or data without an
    // element for one of the program's own Apps): the program's own App opens as it is, any other
    // request the course's first App, as the control bar lists them. Nothing was refused.
    if (appTyp.isEmpty()) {
        if (AppFactory::isAlwaysOffered(appName)) {
            appTyp = appName;
        } else {
            const QStringList offered = model->getAppsOfBereich(currentKursName);
            appName = offered.value(0, QStringLiteral("Stundenplan"));
            appTyp = offered.isEmpty() ? appName : model->getAppType(appName, currentKursName);
            if (appTyp.isEmpty())
                appName = appTyp = QStringLiteral("Stundenplan");
        }
    }
    if (appTyp == QLatin1String("Spezialtyp"))
        appTyp = appName;
    pult->setTitle(appName);
    if (!AppFactory::isKnownKind(appTyp)) {
        refuseKind(appName, appTyp);
        appName = appTyp = QStringLiteral("Stundenplan");
        pult->setTitle(appName);
    }
    const QString newName = AppFactory::instanceName(appTyp, appName);

    // 10. and 11. The old App goes; an ordinary switch records it. A rebuild of the same App (course,
    //     room, zoom) is no step in the history: "Letzte App" never names the App that is shown.
    QString oldName = m_currentAppName;
    QString oldState;
    if (currentApp) {
        oldName = currentApp->getAppName();
        oldState = currentApp->getDisplayState();
    }
    retireCurrentApp();
    if (wasKurslos)
        oldState = QStringLiteral("Tabelle");
    if (!oldName.isEmpty() && !historyStep && oldName != newName) {
        previousApps.append(oldName);
        nextApps.clear();
    }
    historyStep = false;
    while (!previousApps.isEmpty() && previousApps.last() == newName)
        previousApps.removeLast();
    while (!nextApps.isEmpty() && nextApps.first() == newName)
        nextApps.removeFirst();

    // 12. and 13. The room's tables, then the App.
    showTische(currentRoomId);
    AppFactory::Arguments arguments;
    arguments.appName = newName;
    arguments.kursName = currentKursName;
    arguments.roomId = currentRoomId;
    arguments.stores = stores();
    arguments.parent = this;
    arguments.tische = tische;
    arguments.sitzPositionen = sitzPositionen;
    m_currentAppName = arguments.appName;
    AbstractApp* app = AppFactory::create(appTyp, arguments);
    currentApp = app;
    if (!app) {
        // A known kind whose family is not part of the program: the desk without an App.
        qCInfo(lcApp) << "no App of the kind" << appTyp << "in this program";
        changeCurrentDisplay(oldState);
        steuerleiste->updateDisplayStatesList(QStringList(), QString());
        steuerleiste->updateAppList(currentKursName, m_currentAppName);
        return true;
    }

    connectKindSignals(app, appTyp);
    const bool basisdaten = appTyp == QLatin1String("Basisdaten");
    if (kursZeigen && AppFactory::showsKursOnDesk(appTyp) && !basisdaten)
        showKurs(currentKursName);
    if (appTyp == QLatin1String("Sitzplan"))
        setPersonButtonsMovable(true);
    if (appTyp == QLatin1String("Raumbau"))
        setTischeEditable(true);
    if (kursZeigen && basisdaten)
        showKurs(currentKursName);
    // showKurs may have switched to the seating plan App, which then did all of the rest.
    if (currentApp != app)
        return true;

    // 14. to 18.
    changeCurrentDisplay(oldState);
    if (currentApp != app)
        return true;
    connectApp(app);
    app->setRechtsButtonApp(nextApps.isEmpty() ? NichtVorhanden : nextApps.first());
    app->setLinksButtonApp(previousApps.isEmpty() ? NichtVorhanden : previousApps.last());
    steuerleiste->updateDisplayStatesList(app->getDisplayStates(), app->getDisplayState());
    steuerleiste->updateAppList(currentKursName, app->getAppName());
    connect(scene, &ClassroomGraphicsScene::clicked, app, &AbstractApp::sceneWasClicked,
            Qt::UniqueConnection);
    connect(scene, &ClassroomGraphicsScene::rightClicked, app, &AbstractApp::sceneWasRightClicked,
            Qt::UniqueConnection);
    return true;
}

void MainWindow::connectKindSignals(AbstractApp* app, const QString& kind)
{
    // The Apps of the pupils ask for a pupil's context window, from the desk and from their table.
    static const QStringList contextKinds{QStringLiteral("Zählen"),      QStringLiteral("Status"),
                                          QStringLiteral("Anwesenheit"), QStringLiteral("Hausaufgaben"),
                                          QStringLiteral("Bewertung+-"), QStringLiteral("Bewertung15_0"),
                                          QStringLiteral("Zensur"),      QStringLiteral("Basisdaten")};
    if (contextKinds.contains(kind))
        connect(app, &AbstractApp::openContext, this, qOverload<const QString&>(&MainWindow::openContext),
                Qt::UniqueConnection);
    if (kind == QLatin1String("Raumbau") || kind == QLatin1String("Sitzplan")) {
        connectIfOffered(app, SIGNAL(newTableAt(QPointF, QString)), this,
                         SLOT(createNewTableAt(QPointF, QString)));
        connectIfOffered(app, SIGNAL(vorfallZuBearbeiten(QString, QString, QString, QString, bool)), this,
                         SLOT(openVorfallEdit(QString, QString, QString, QString, bool)));
    } else if (kind == QLatin1String("Basisdaten")) {
        connectIfOffered(app, SIGNAL(plusButtonPressed(QString)), this, SLOT(openContext(QString)));
        connectIfOffered(app, SIGNAL(trashButtonSignal(QString, ButtonItem*)), this,
                         SLOT(schredderePerson(QString, ButtonItem*)));
    } else if (kind == QLatin1String("Apps")) {
        connectIfOffered(app, SIGNAL(pultIconsNeedUpdate()), this, SLOT(showPultIcons()));
        connectIfOffered(app, SIGNAL(pultIconsNeedUpdate()), steuerleiste, SLOT(updateAppList()));
    } else if (kind == QLatin1String("Kurse")) {
        connectIfOffered(app, SIGNAL(pultIconsNeedUpdate()), this, SLOT(showPultIcons()));
        connect(app, &AbstractApp::kursListUpdateNeeded, steuerleiste,
                qOverload<>(&SteuerleisteUI::updateKursList), Qt::UniqueConnection);
        connect(app, &AbstractApp::kursListUpdateNeeded, this, &MainWindow::checkCurrentKurs,
                Qt::UniqueConnection);
        connect(app, &AbstractApp::displayStateSignal, this, &MainWindow::changeCurrentDisplay,
                Qt::UniqueConnection);
        if (app->metaObject()->indexOfSlot("vorfallOeffnen(QString)") >= 0)
            connect(app, SIGNAL(openContext(QString)), app, SLOT(vorfallOeffnen(QString)),
                    Qt::UniqueConnection);
    }
}

void MainWindow::connectApp(AbstractApp* app)
{
    app->setPersonButtonHashes(buttonToId, idToButton);
    connect(app, &AbstractApp::ends, this,
            qOverload<const QString&, const QString&, const QString&>(&MainWindow::appDispatcher),
            Qt::UniqueConnection);
    connect(app, &AbstractApp::kursChangeSignal, this, &MainWindow::changeCurrentKurs, Qt::UniqueConnection);
    connect(app, &AbstractApp::helpNeeded, this, &MainWindow::helpNeeded, Qt::UniqueConnection);
    connect(app, &AbstractApp::notizPersonNeeded, this, &MainWindow::openPersonNote, Qt::UniqueConnection);
    connect(app, &AbstractApp::notizKursNeeded, this, &MainWindow::openKursNote, Qt::UniqueConnection);
    connect(app, &AbstractApp::editAppsSignal, this, qOverload<>(&MainWindow::editApps), Qt::UniqueConnection);
    connect(app, &AbstractApp::editKurseSignal, this, &MainWindow::editKurse, Qt::UniqueConnection);
    app->setObjectName(app->getAppName());
}

void MainWindow::changeCurrentKurs(const QString& kursName)
{
    currentKursName = kursName;
    if (currentApp)
        currentApp->setKursName(kursName);
    if (m_currentAppName.isEmpty() || !model || !steuerleiste)
        return;
    if (m_currentAppName == QLatin1String("Raumbau"))
        return;
    createApp(model->getAppType(m_currentAppName, currentKursName), m_currentAppName, true);
    steuerleiste->updateKursList(kursName);
}

void MainWindow::changeCurrentRoom(const QString& roomName)
{
    if (!roomModel)
        return;
    currentRoomId = roomModel->getRaumId(roomName);
    if (currentApp) {
        currentApp->setKursName(currentKursName);
        currentApp->setRoomId(currentRoomId);
    }
    if (m_currentAppName.isEmpty() || !steuerleiste)
        return;
    if (m_currentAppName == QLatin1String("Raumbau")) {
        showTische(currentRoomId);
        setTischeEditable(true);
        return;
    }
    createApp(model->getAppType(m_currentAppName, currentKursName), m_currentAppName, true);
    steuerleiste->updateKursList(currentKursName);
}

void MainWindow::checkCurrentKurs()
{
    const QStringList kurse = model->getKurse();
    if (!kurse.isEmpty() && !kurse.contains(currentKursName))
        currentKursName = kurse.first();
}
