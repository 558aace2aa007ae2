#pragma once

#include "support/TestSupport.h"

#include <QColor>
#include <QHash>
#include <QPointF>
#include <QString>

#include <memory>

class ClassroomGraphicsScene;
class ClassroomGraphicsView;
class MyModel;
class MyPrefModel;
class PultObject;
class QWidget;

namespace tafeltest {

// The colours of the pictures a desk fixture writes into its icons folder, one solid colour each,
// so that a rendered button can be probed pixel by pixel.
namespace DeskColours {
const QColor Background(0, 0, 255);
const QColor PhotoFemale(0, 200, 0);
const QColor PhotoMale(0, 120, 0);
const QColor Ghost(255, 0, 0);
const QColor NoIcon(255, 0, 255);
const QColor Pult(120, 60, 0);
const QColor Other(0, 200, 200);
} // namespace DeskColours

// A desk as the main window builds it: a window that the store measures, the scene as its child,
// the view, and the desk picture placed on the desk rectangle above the control bar. Everything
// lives in a fresh program folder whose icons are solid pictures.
class DeskFixture
{
public:
    // The scene rectangle is (0, 0, width, height) at zoom 1. The program folder may hold a main
    // data file (mainData) and preferences (a store is made only when prefs is true).
    explicit DeskFixture(int width = 800, int height = 600, const QByteArray& mainData = QByteArray(),
                         bool prefs = false);
    ~DeskFixture();
    DeskFixture(const DeskFixture&) = delete;
    DeskFixture& operator=(const DeskFixture&) = delete;

    bool isReady() const { return m_ready; }
    const ProgramFolder& folder() const { return m_folder; }
    QString iconsPath() const;
    QWidget* window() const { return m_window.get(); }
    MyModel* model() const { return m_model.get(); }
    MyPrefModel* prefs() const { return m_prefs.get(); }
    ClassroomGraphicsScene* scene() const { return m_scene; }
    ClassroomGraphicsView* view() const { return m_view; }
    PultObject* pult() const { return m_pult; }

    // Scene units per view pixel: a scale of 10 puts tenths of a unit under integer pixels.
    void setViewScale(double scale);

    // Synthetic pointer input through the view's viewport, at scene points; each point must fall
    // on a pixel (see setViewScale).
    void press(const QPointF& scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void rightPress(const QPointF& scenePos);
    void move(const QPointF& scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void release(const QPointF& scenePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void click(const QPointF& scenePos);
    void doubleClick(const QPointF& scenePos);
    // The pointer moves without a button held.
    void hover(const QPointF& scenePos);
    void contextMenu(const QPointF& scenePos);

    // An event of a global App for the pupil in the course, dated datum and, unless zeit is null,
    // timed zeit; the pupil's App element is made first where it is missing. The event's id.
    QString addEvent(const QString& personId, const QString& app, const QString& kurs,
                     QHash<QString, QString> fields, const QString& datum, const QString& zeit) const;
    // Writes a solid picture into the icons folder (or any folder below the program folder).
    void writePicture(const QString& relativePath, int width, int height, const QColor& colour) const;

private:
    QPoint viewPoint(const QPointF& scenePos) const;
    void sendMouse(int type, const QPointF& scenePos, Qt::MouseButton button, Qt::MouseButtons buttons,
                   Qt::KeyboardModifiers modifiers);

    ProgramFolder m_folder;
    bool m_ready = false;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<MyPrefModel> m_prefs;
    std::unique_ptr<MyModel> m_model;
    ClassroomGraphicsScene* m_scene = nullptr;
    ClassroomGraphicsView* m_view = nullptr;
    PultObject* m_pult = nullptr;
};

} // namespace tafeltest
