/*
 * Opens the note of a person or a course as a frameless editor lying on the desk's scene. Both
 * ways build their title, file name and scene tag and leave the rest to openStickyNote, which
 * connects the editor, places it and blocks the clicks of the running App.
 */
#include "app/MainWindow.h"

#include "apps/notizen/NotizenEditor.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"

#include <QGraphicsProxyWidget>

namespace {
const int StickyNoteZ = 98;
} // namespace

// The note is opened under the course now chosen, while openKursNote passes the course it was
// asked for.
void MainWindow::openPersonNote(const QString& id)
{
    if (!model || id.isEmpty())
        return;
    openStickyNote(QStringLiteral("Notizen zu ") + model->getName(id), id, personNoteFileName(id),
                   currentKursName, QStringLiteral("NotizenPerson"), &MainWindow::notizPersonBeendet);
}

void MainWindow::openKursNote(const QString& kursName)
{
    if (!model || kursName.isEmpty())
        return;
    NotizenEditor* editor =
        openStickyNote(QStringLiteral("Notizen zu ") + kursName, kursName, kursNoteFileName(kursName),
                       kursName, QStringLiteral("NotizenKurs"), &MainWindow::notizKursBeendet);
    // The timetable marks the course's lesson; it hears of the closing after the main window.
    if (currentApp && currentApp->metaObject()->indexOfSlot("notizKursBeendetSlot(QString,bool)") >= 0)
        connect(editor, SIGNAL(isAboutToBeClosed(QString, bool)), currentApp,
                SLOT(notizKursBeendetSlot(QString, bool)));
}

// Qt calls slots in the order they were connected, so finished runs before anything a caller
// connects to the returned editor.
NotizenEditor* MainWindow::openStickyNote(const QString& title, const QString& idTag, const QString& fileName,
                                          const QString& kursName, const QString& sceneTag,
                                          void (MainWindow::*finished)(const QString&, bool))
{
    auto* editor = new NotizenEditor(title, idTag, fileName, m_currentAppName, kursName, stores(), false,
                                     false, nullptr, Qt::FramelessWindowHint);
    connect(editor, &NotizenEditor::isAboutToBeClosed, this, finished);
    connect(editor, &NotizenEditor::wantsToBeDeleted, this, &MainWindow::closeAChildWidget);
    connect(this, &MainWindow::ggfNotizSchliessen, editor, &NotizenEditor::appEndsSoPleaseClose);
    // The editor is made without a parent because the scene can embed only a top-level widget; the
    // proxy then owns it.
    QGraphicsProxyWidget* proxy = scene->addWidget(editor);
    proxy->setData(0, sceneTag);
    proxy->setZValue(StickyNoteZ);
    // The corner of the visible part, not of the whole scene, so the note appears on a scrolled
    // desk too.
    proxy->setPos(model->getSceneRect().topLeft());
    proxy->show();
    notizEditor = editor;
    if (currentApp)
        currentApp->setClicksBlocked(true);
    return editor;
}
