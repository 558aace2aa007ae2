/*
 * Builds a desk on disk and in memory and drives it with synthetic mouse events. The constructor
 * writes pictures and data files, then creates window, scene, stores, pult and view, and marks the
 * desk ready only at its end. The input methods turn a scene point into a viewport pixel with
 * viewPoint() and deliver the event at once, so its effects can be checked right after the call.
 */
#include "support/DeskFixture.h"

#include "desk/ClassroomGraphicsScene.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/PultObject.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWidget>

namespace tafeltest {

namespace {

struct Picture
{
    const char* name;
    int width;
    int height;
    QColor colour;
};

} // namespace

DeskFixture::DeskFixture(int width, int height, const QByteArray& mainData, bool prefs)
{
    // The dpi is set on the class, so fixtures share it, and the destructor puts it back to -1. Of
    // two fixtures alive at once, the first to go would reset it for the other.
    MyModel::setCachedDpi(96);
    const Picture pictures[] = {
        {"background.png", 256, 256, DeskColours::Background},
        {"backgroundGlobal.png", 256, 256, DeskColours::Background},
        {"backgroundApp.png", 256, 256, DeskColours::Background},
        {"emptyf.png", 300, 400, DeskColours::PhotoFemale},
        {"emptym.png", 300, 400, DeskColours::PhotoMale},
        {"moving.png", 256, 256, DeskColours::Ghost},
        {"noIcon.png", 256, 256, DeskColours::NoIcon},
        {"pult.png", 1920, 320, DeskColours::Pult},
        {"appIcon.png", 256, 256, DeskColours::Other},
        {"kurse.png", 256, 256, DeskColours::Other},
        {"kurslos.png", 256, 256, DeskColours::Other},
        {"statusred.png", 256, 256, QColor(255, 0, 0, 128)},
        {"questionmark.png", 256, 256, DeskColours::Other},
        {"notizen.png", 256, 256, DeskColours::Other},
        {"links.png", 256, 256, DeskColours::Other},
        {"rechts.png", 256, 256, DeskColours::Other},
    };
    // All files are written before the stores are created, so a store finds them however early it
    // reads.
    for (const Picture& picture : pictures)
        writePicture(QStringLiteral("icons/") + QLatin1String(picture.name), picture.width, picture.height,
                     picture.colour);
    if (!mainData.isEmpty())
        m_folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), mainData);
    if (prefs)
        m_folder.writePreferences();

    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QStringLiteral("mainwin"));
    m_window->resize(width, height);
    m_scene = new ClassroomGraphicsScene(m_window.get());
    if (prefs)
        m_prefs = std::make_unique<MyPrefModel>(m_scene);
    m_model = std::make_unique<MyModel>(m_prefs.get(), m_scene);
    if (!mainData.isEmpty()) {
        m_model->setDataPath(m_folder.filePath(QStringLiteral("daten/")));
        QFile file(m_folder.filePath(QStringLiteral("daten/hauptdaten.xmld")));
        // Leaves before pult and view exist and without setting m_ready, so a test must check
        // readiness before it sends input.
        if (!file.open(QIODevice::ReadOnly) || !m_model->read(nullptr, &file))
            return;
    }

    // Scene and model get the size before the rectangles are calculated, and the pult is placed
    // from that result, so the order matters.
    const QRectF sceneRect(0, 0, width, height);
    m_scene->setSceneRect(sceneRect);
    m_model->setSceneRect(sceneRect);
    m_model->calcSteuerleisteRect(m_scene);
    m_model->calcPultRect(m_scene);

    m_pult = new PultObject(m_scene, nullptr, m_model.get());
    m_scene->addItem(m_pult);
    m_pult->setPos(m_model->getPultRect().topLeft());

    m_view = new ClassroomGraphicsView(m_scene, m_window.get());
    // A frame, scroll bars or centring could shift the scene in the viewport. Without them scene
    // point (300, 5) is pixel (300, 5) at scale 1.
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt discards moves without a pressed button for widgets that do not track the mouse, and
    // hover() sends such moves.
    m_view->setMouseTracking(true);
    m_view->setGeometry(0, 0, width, height);
    m_view->setSceneRect(sceneRect);
    m_window->show();
    m_ready = true;
}

DeskFixture::~DeskFixture()
{
    // The scene's items refer to the store: the window (and with it the scene) goes first.
    m_window.reset();
    m_model.reset();
    m_prefs.reset();
    MyModel::setCachedDpi(-1);
}

QString DeskFixture::iconsPath() const
{
    return m_model->getIconsPath();
}

void DeskFixture::setViewScale(double scale)
{
    // Scaling can move the scroll position, so both bars return to 0 and keep the scene's origin
    // at the top left. At scale 2 a 1280 by 800 view reaches only to scene point (640, 400).
    m_view->setTransform(QTransform::fromScale(scale, scale));
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);
}

void DeskFixture::writePicture(const QString& relativePath, int width, int height, const QColor& colour) const
{
    const QString path = m_folder.filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    // A failed save counts as a test failure but ends only this method; the caller goes on.
    QVERIFY2(image.save(path, "PNG"), qPrintable(path));
}

QPoint DeskFixture::viewPoint(const QPointF& scenePos) const
{
    // Rounds to a whole pixel, and mapping back shows what was lost. At scale 1, x = 10.5 becomes
    // pixel 11 and warns; at scale 2 it is pixel 21, which maps back to 10.5. The rounded point is
    // returned in either case.
    const QPoint point = m_view->mapFromScene(scenePos);
    const QPointF back = m_view->mapToScene(point);
    if (qAbs(back.x() - scenePos.x()) > 1e-9 || qAbs(back.y() - scenePos.y()) > 1e-9)
        qWarning("The scene point (%g, %g) falls between pixels; raise the view scale", scenePos.x(),
                 scenePos.y());
    return point;
}

void DeskFixture::sendMouse(int type, const QPointF& scenePos, Qt::MouseButton button,
                            Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPoint point = viewPoint(scenePos);
    // button is the one that changed, buttons those held after the event: a press has left in
    // both, a release has left and none, a drag move none and left.
    QMouseEvent event(QEvent::Type(type), point, m_view->viewport()->mapToGlobal(point), button, buttons,
                      modifiers);
    QApplication::sendEvent(m_view->viewport(), &event);
}

void DeskFixture::press(const QPointF& scenePos, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseButtonPress, scenePos, Qt::LeftButton, Qt::LeftButton, modifiers);
}

void DeskFixture::rightPress(const QPointF& scenePos)
{
    sendMouse(QEvent::MouseButtonPress, scenePos, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
}

void DeskFixture::move(const QPointF& scenePos, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseMove, scenePos, Qt::NoButton, Qt::LeftButton, modifiers);
}

void DeskFixture::release(const QPointF& scenePos, Qt::KeyboardModifiers modifiers)
{
    sendMouse(QEvent::MouseButtonRelease, scenePos, Qt::LeftButton, Qt::NoButton, modifiers);
}

void DeskFixture::click(const QPointF& scenePos)
{
    press(scenePos);
    release(scenePos);
}

void DeskFixture::doubleClick(const QPointF& scenePos)
{
    // Sends the double-click event alone. A real double click also brings presses and releases,
    // which a test has to send itself if it needs them.
    sendMouse(QEvent::MouseButtonDblClick, scenePos, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
}

void DeskFixture::hover(const QPointF& scenePos)
{
    sendMouse(QEvent::MouseMove, scenePos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
}

void DeskFixture::contextMenu(const QPointF& scenePos)
{
    const QPoint point = viewPoint(scenePos);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, m_view->viewport()->mapToGlobal(point));
    QApplication::sendEvent(m_view->viewport(), &event);
}

QString DeskFixture::addEvent(const QString& personId, const QString& app, const QString& kurs,
                              QHash<QString, QString> fields, const QString& datum, const QString& zeit) const
{
    if (!m_model->hasPersonApp(personId, app, kurs))
        m_model->addAppToPerson(personId, app, QStringLiteral("Spezialtyp"), QStringLiteral("global"));
    // Course and date replace entries of the same name in fields, which is a copy, so the caller's
    // hash stays as it was.
    fields.insert(QStringLiteral("Kurs"), kurs);
    fields.insert(QStringLiteral("Datum"), datum);
    // Only a null time is left out; an empty but non-null string is stored as the time.
    if (!zeit.isNull())
        fields.insert(QStringLiteral("Uhrzeit"), zeit);
    return m_model->createVorfall(personId, app, kurs, fields);
}

} // namespace tafeltest
