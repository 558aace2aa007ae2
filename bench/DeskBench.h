#pragma once

#include "BenchSupport.h"

#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/PultObject.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QFrame>
#include <QPainter>
#include <QRectF>
#include <QWidget>

namespace tafelbench {

// The desk of a main window at 1920 x 1080: the window, its scene, and the desk (Pult) and the
// view as the main window lays them out.
class DeskWindow
{
public:
    DeskWindow()
    {
        window.resize(1920, 1080);
        scene = new ClassroomGraphicsScene(&window);
    }

    // Gives the store the scene's rectangles and puts the desk at its place.
    PultObject* layOut(MyModel& model)
    {
        const QRectF sceneRect(0, 0, 1920, 1080);
        scene->setSceneRect(sceneRect);
        model.setSceneRect(sceneRect);
        model.calcSteuerleisteRect(scene);
        model.calcPultRect(scene);
        auto* pult = new PultObject(scene, nullptr, &model);
        scene->addItem(pult);
        pult->setPos(model.getPultRect().topLeft());
        pult->updatePultPixmap();
        return pult;
    }

    // The view over the scene, filling the window.
    ClassroomGraphicsView* addView()
    {
        auto* view = new ClassroomGraphicsView(scene, &window);
        view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                             QPainter::TextAntialiasing);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setGeometry(0, 0, 1920, 1080);
        return view;
    }

    // Shows the window and lets it settle.
    void show()
    {
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    ClassroomGraphicsScene* scene = nullptr;
};

// A DeskWindow with the four stores of the program drawing on its scene; the preferences are
// read from the working folder.
class DeskBench : public DeskWindow
{
public:
    // Reads the main data and lays the desk out at zoom 1; false when the data could not be read.
    bool readMainData(const QByteArray& mainData)
    {
        if (!readInto(model, mainData))
            return false;
        model.setZoomFactor(1.0);
        layOut(model);
        return true;
    }

    MyPrefModel prefs{nullptr};
    MyModel model{&prefs, scene};
    MyRoomModel rooms{&model, &prefs, scene};
    MySchedModel sched{&model, &prefs, scene};
};

#ifdef TAFEL_PROGRAM_FOLDER
// A benchmark on the desk at a fixed moment, in a working folder with the program's pictures and
// a preference file of data as saved.
inline void prepareDeskBench(const BenchApplication& bench, const QDateTime& now)
{
    Clock::setFixed(now);
    copyFolder(QStringLiteral(TAFEL_PROGRAM_FOLDER "/icons"), bench.filePath(QStringLiteral("icons")));
    writeSavedPreferences(bench.filePath(MyPrefModel::FileName));
}
#endif

} // namespace tafelbench
