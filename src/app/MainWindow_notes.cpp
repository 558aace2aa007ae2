#include "app/MainWindow.h"

#include "apps/notizen/NotizenEditor.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"

#include <QGraphicsProxyWidget>

namespace {
const int StickyNoteZ = 98;
} // namespace

void MainWindow::openPersonNote(const QString& id)
{
    if (!model || id.isEmpty())
        return;
    const QString title = QStringLiteral("Notizen zu ") + model->getName(id);
    auto* editor = new NotizenEditor(title, id, personNoteFileName(id), m_currentAppName, currentKursName, stores(),
                                     false, false, nullptr, Qt::FramelessWindowHint);
    connect(editor, &NotizenEditor::isAboutToBeClosed, this, &MainWindow::notizPersonBeendet);
    connect(editor, &NotizenEditor::wantsToBeDeleted, this, &MainWindow::closeAChildWidget);
    connect(this, &MainWindow::ggfNotizSchliessen, editor, &NotizenEditor::appEndsSoPleaseClose);
    QGraphicsProxyWidget* proxy = scene->addWidget(editor);
    proxy->setData(0, QStringLiteral("NotizenPerson"));
    proxy->setZValue(StickyNoteZ);
    // Over what is shown of the desk.
    proxy->setPos(model->getSceneRect().topLeft());
    proxy->show();
    notizEditor = editor;
    if (currentApp)
        currentApp->setClicksBlocked(true);
}

void MainWindow::openKursNote(const QString& kursName)
{
    if (!model || kursName.isEmpty())
        return;
    auto* editor = new NotizenEditor(QStringLiteral("Notizen zu ") + kursName, kursName,
                                     kursNoteFileName(kursName), m_currentAppName,
                                     kursName, stores(), false, false, nullptr, Qt::FramelessWindowHint);
    connect(editor, &NotizenEditor::isAboutToBeClosed, this, &MainWindow::notizKursBeendet);
    if (currentApp && currentApp->metaObject()->indexOfSlot("notizKursBeendetSlot(QString,bool)") >= 0)
        connect(editor, SIGNAL(isAboutToBeClosed(QString, bool)), currentApp,
                SLOT(notizKursBeendetSlot(QString, bool)));
    connect(editor, &NotizenEditor::wantsToBeDeleted, this, &MainWindow::closeAChildWidget);
    connect(this, &MainWindow::ggfNotizSchliessen, editor, &NotizenEditor::appEndsSoPleaseClose);
    QGraphicsProxyWidget* proxy = scene->addWidget(editor);
    proxy->setData(0, QStringLiteral("NotizenKurs"));
    proxy->setZValue(StickyNoteZ);
    proxy->setPos(model->getSceneRect().topLeft());
    proxy->show();
    notizEditor = editor;
    if (currentApp)
        currentApp->setClicksBlocked(true);
}
