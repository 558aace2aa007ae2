/*
 * Builds the actions and menus of the menu bar, answers its help entries, ends the program and
 * lays out the desk. createActions has to run before createMenus, which only hangs the finished
 * actions into menus and colours them from two strings of the model. resizeRect is the guarded way
 * into layOutDesk and repeats it when a layout has itself changed the size of the viewport.
 * layOutDesk first tells the model which part of the scene is on screen, then places bar, desk and
 * icons by the rectangles the model returns and lets the running App follow.
 */
#include "app/MainWindow.h"

#include "BuildSettings.h"
#include "app/CentralWidget.h"
#include "app/SteuerleisteUI.h"
#include "apps/notizen/NotizenEditor.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "widgets/DesktopLauncher.h"
#include "widgets/MyMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QMenu>
#include <QMenuBar>
#include <QUrl>

// The window is the parent of the actions and deletes them with itself. They stay in members
// because updateFileMenu later takes some out of the menu and puts them back; zurueckAct is made
// here but joins the menu only while temporary data are open.
void MainWindow::createActions()
{
    // slot is generic so that one helper takes member functions and lambdas alike. With the window
    // as the context object, the connection ends when the window goes.
    const auto action = [this](const QString& text, auto slot) {
        auto* created = new QAction(text, this);
        connect(created, &QAction::triggered, this, slot);
        return created;
    };
    speichernAct = action(tr("&Speichern"), &MainWindow::saveActClicked);
    beispielAct = action(tr("&Beispieldaten"), &MainWindow::beispielSetOeffnen);
    temporaerAct = action(tr("Daten &temporär öffnen"), &MainWindow::openTemporarily);
    zurueckAct = action(tr("&Zurück zu normalen Daten"), &MainWindow::zurueckDataOeffnen);
    neuesHalbjahrAct = action(tr("Neues &Halbjahr beginnen"), &MainWindow::setNewSemesterData);
    neuesSchuljahrAct = action(tr("Neues Schul&jahr beginnen"), &MainWindow::setNewYearData);
    ganzNeuAct = action(tr("&Ganz neue Daten"), &MainWindow::setNewData);
    raumImportAct = action(tr("&Raumdatei importieren"), &MainWindow::importRoomFile);
    susImportAct = action(tr("&SuS importieren"), &MainWindow::importSuS);
    datenExportAct = action(tr("Daten exportieren"), &MainWindow::copyDataFolder);
    // The lambda calls saveRoomsAs without arguments, so the checked flag that triggered sends
    // does not reach it.
    raumExportAct = action(tr("&Raumdatei exportieren"), [this] { saveRoomsAs(); });
    // This is the window's own close below, not the one of QWidget: it also ends the event loop.
    exitAct = action(tr("E&xit"), &MainWindow::close);
    // The platform names the keys for quitting; where it has none, the entry stays without a
    // shortcut.
    exitAct->setShortcuts(QKeySequence::Quit);
    anleitungAct = action(tr("&Anleitung"), &MainWindow::anleitungClicked);
    hilfeAct = action(tr("&Hilfe"), &MainWindow::helpMenuClicked);
    einstellungenAct = action(tr("&Einstellungen"), &MainWindow::showSettings);
    aboutAct = action(tr("A&bout"), &MainWindow::about);
    aboutQtAct = new QAction(tr("About &Qt"), this);
    connect(aboutQtAct, &QAction::triggered, qApp, &QApplication::aboutQt);
}

void MainWindow::createMenus()
{
    // The pupil and photo imports and the settings join these menus with the windows that carry
    // them out.
    dateienMenu = menuBar()->addMenu(tr("&Dateien"));
    dateienMenu->addAction(speichernAct);
    dateienMenu->addSeparator();
    dateienMenu->addAction(beispielAct);
    dateienMenu->addAction(temporaerAct);
    dateienMenu->addSeparator();
    dateienMenu->addAction(neuesHalbjahrAct);
    dateienMenu->addAction(neuesSchuljahrAct);
    dateienMenu->addAction(ganzNeuAct);
    dateienMenu->addSeparator();
    // updateFileMenu uses this entry as its landmark and inserts the data entries before it, so it
    // has to stay in this menu.
    dateienMenu->addAction(exitAct);
    importMenu = menuBar()->addMenu(tr("&Import"));
    importMenu->addAction(susImportAct);
    importMenu->addAction(raumImportAct);
    addFotoImportAction();
    exportMenu = menuBar()->addMenu(tr("&Export"));
    exportMenu->addAction(datenExportAct);
    exportMenu->addAction(raumExportAct);
    hilfeMenu = menuBar()->addMenu(tr("&Hilfe"));
    hilfeMenu->addAction(anleitungAct);
    hilfeMenu->addAction(hilfeAct);
    hilfeMenu->addSeparator();
    hilfeMenu->addAction(einstellungenAct);
    hilfeMenu->addSeparator();
    hilfeMenu->addAction(aboutAct);
    hilfeMenu->addAction(aboutQtAct);

    menuBar()->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    const QString c1 = model->colorString1;
    const QString c2 = model->colorString2;
    // The bar shows colour 1 on colour 2. In both sheets the later background-color wins over the
    // background before it, so the transparent value is only a start that the colour replaces.
    setStyleSheet(QStringLiteral("QMenuBar::item { spacing: 3px; padding: 8px 15px; background: transparent; "
                                 "background-color: ") +
                  c2 + QStringLiteral("; color: ") + c1 +
                  QStringLiteral("; } QMenuBar { background: transparent; background-color: ") + c2 +
                  QStringLiteral("; color: ") + c1 +
                  QStringLiteral(";} QMenuBar::item:selected { border-color: darkblue; background: rgba(100, "
                                 "100, 100, 150);} "));
    // The menus turn the colours round, colour 2 on colour 1, and a selected entry turns them
    // back, so it looks like the bar above it.
    const QString menuSheet =
        QStringLiteral("QMenu::item { spacing: 3px; padding: 12px 25px 12px 20px; color: ") + c2 +
        QStringLiteral("; background-color: ") + c1 +
        QStringLiteral(";} QMenu::item:selected { border-color: darkblue; background: rgba(100, 100, 100, 150); "
                       "background-color: ") +
        c2 + QStringLiteral("; color: ") + c1 + QStringLiteral(";} QMenu { border: 1px solid black; color: ") + c2 +
        QStringLiteral("; background-color: ") + c1 + QStringLiteral("; }");
    for (QMenu* menu : menus())
        menu->setStyleSheet(menuSheet);
}

// A separator gives an empty string, so each position in the list matches the position in the
// menu. Before createMenus has run the list is empty.
QStringList MainWindow::fileMenuTexts() const
{
    QStringList texts;
    if (dateienMenu)
        for (const QAction* each : dateienMenu->actions())
            texts.append(each->isSeparator() ? QString() : each->text());
    return texts;
}

// The program's version is fixed when it is built, Qt's comes from the library loaded at run time.
// Both go into one arg call, which fills %1 and %2 in a single pass.
void MainWindow::about()
{
    MyMessageBox::message(
        model, prefModel, scene, nullptr, QStringLiteral("Über diese Software:"),
        QStringLiteral("Tafelkompass soll das alltägliche Arbeiten in der Schule im organisatorischen Bereich "
                       "erleichtern.\n\n2026, das Tafelkompass-Team\n\n(Version %1)\n\nDiese Software benutzt:\n"
                       "Qt %2 (The Qt Company Ltd., GNU Lesser General Public License v3),\n"
                       "die Schriften DejaVu Sans Condensed (DejaVu-Fonts-Lizenz, frei nach der Bitstream-Vera-"
                       "Lizenz).\n\nDanke allen, die diese Bausteine frei zur Verfügung stellen.")
            .arg(QStringLiteral(TAFEL_VERSION_TEXT), QString::fromLatin1(qVersion())));
}

void MainWindow::helpMenuClicked()
{
    MyMessageBox::message(
        model, prefModel, scene, nullptr, QStringLiteral("Kontexthilfe"),
        QStringLiteral("Um Kontexthilfe zu erhalten, ziehen Sie das blaue Fragezeichen (unten "
                       "auf dem Pult) zu dem Element, für das Sie Informationen wünschen."));
}

// The file is checked before the desktop is asked, so that an absent manual gets its own advice
// and is not blamed on the PDF viewer.
void MainWindow::anleitungClicked()
{
    // The names are joined without a separator: the program path has to end with a slash, here and
    // wherever else it is put before a name.
    const QString path = model->getProgramPath() + QStringLiteral("Tafelkompass-Anleitung.pdf");
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile()) {
        MyMessageBox::message(model, prefModel, scene, nullptr, QStringLiteral("Anleitung fehlt"),
                              QStringLiteral("Die Anleitung \"") + shown +
                                  QStringLiteral("\" ist nicht im Programmordner.\n\nSie gehört zum Programm: "
                                                 "Installieren Sie es bitte neu, um sie wieder zu erhalten."));
        return;
    }
    // Without a program for PDF files the desktop refuses the file, or its launcher starts and fails
    // afterwards: either way the teacher learns why nothing opened.
    const auto notShown = [this, shown](const QString& what) {
        MyMessageBox::message(model, prefModel, scene, nullptr, QStringLiteral("Anleitung nicht geöffnet"),
                              QStringLiteral("Die Anleitung \"") + shown + QStringLiteral("\" ") + what +
                                  QStringLiteral("\n\nZum Anzeigen wird ein Programm für PDF-Dateien (ein "
                                                 "PDF-Betrachter) benötigt."));
    };
    // The first callback hears whether the desktop took the file, the second that the launcher
    // failed later. Both hold copies of notShown, which itself holds the path text by value, so
    // neither refers to a local of this method after its return.
    DesktopLauncher::open(
        QUrl::fromLocalFile(path), this,
        [notShown](bool taken) {
            if (!taken)
                notShown(QStringLiteral("konnte nicht angezeigt werden."));
        },
        [notShown] {
            notShown(QStringLiteral("wurde doch nicht angezeigt: Das Programm, das sie öffnen sollte, ist mit "
                                    "einem Fehler zu Ende gegangen."));
        });
}

// QWidget::close returns false when the close event was refused, and then the program runs on.
// After a real close the explicit exit is needed because another window still open would keep the
// event loop alive.
bool MainWindow::close()
{
    const bool closed = QWidget::close();
    if (closed)
        QCoreApplication::exit(0);
    return closed;
}

void MainWindow::resizeRect()
{
    if (!model || !view || !steuerleiste)
        return;
    // A scroll bar that comes or goes resizes the viewport while it is laid out: once more then.
    if (layingOut) {
        // A call from inside the layout only leaves this note; laying out here would start a
        // second layout in the middle of the first.
        layoutAgain = true;
        return;
    }
    layingOut = true;
    // Say round one brings a scroll bar: the viewport narrows, the nested call sets layoutAgain,
    // and round two lays out with the new width. If nothing resizes then, the loop ends. Three
    // rounds are the limit, as a scroll bar could otherwise come and go for ever.
    for (int round = 0; round < 3; ++round) {
        layoutAgain = false;
        layOutDesk();
        if (!layoutAgain)
            break;
    }
    layingOut = false;
}

void MainWindow::layOutDesk()
{
    QApplication::setFont(MyModel::getStandardFont(scene));
    // Before the viewport is measured, since a visible scroll bar takes its width or height from
    // it.
    applyScrollBarPolicy();
    const int w = view->viewport()->width();
    const int h = view->viewport()->height();
    // The part of the scene on screen; the scene itself reaches as far as the seats do.
    if (!sceneRectSet) {
        // Only the first layout sets the scene to the size of the viewport; doing it again would
        // undo the range that updateDeskScrollRange gives it.
        scene->setSceneRect(0, 0, w, h);
        sceneRectSet = true;
    }
    const QPointF origin = view->visibleOrigin();
    // With a viewport of 1000 by 600 scrolled 200 to the right, the model gets (200, 0, 1000,
    // 600): what is placed by this rectangle stays on screen while the desk scrolls.
    model->setSceneRect(QRectF(origin.x(), origin.y(), w, h));

    steuerleiste->redraw();
    // The proxy keeps the size it had when it took the bar; it follows the bar's new size here.
    steuerleisteItem->setMinimumSize(steuerleiste->size());
    // Both limits move with the size, as resize alone would be held within the old ones.
    steuerleisteItem->setMaximumSize(steuerleiste->size());
    steuerleisteItem->resize(steuerleiste->size());
    const QRectF bar = model->getSteuerleisteRect();
    steuerleisteItem->setPos(int(bar.left()), int(bar.top()));

    // Only after setSceneRect above, so that the desk is placed for the part now on screen.
    model->calcPultRect(scene);
    if (pult) {
        pult->updatePultPixmap();
        if (!m_currentAppName.isEmpty())
            pult->setTitle(m_currentAppName);
        pult->setPos(model->getPultRect().topLeft());
    }
    updatePultIcons();
    updateTischHandles();
    // Without an App (a kind whose family is not built into the program) the desk stays as it is.
    if (currentApp) {
        if (notizEditor)
            notizEditor->styleThis();
        menuBar()->setFont(MyModel::getStandardFont(scene));
        currentApp->viewportResize();
        placeUnseatedAgain();
        // An open course editor listens to this signal too and redraws itself.
        emit reDrawNecessary();
    }
    // Last, when everything has its place. A scroll bar that comes or goes here leads back to
    // resizeRect, which then takes another round.
    updateDeskScrollRange();
}
