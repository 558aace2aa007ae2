// The main window's roads to the course editor: from the control bar and the Apps, and the modal
// editor of the first course.

#include "app/MainWindow.h"

#include "app/SteuerleisteUI.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"

#include <QTimer>

namespace {
const QString Kurse = QStringLiteral("Kurse");
} // namespace

void MainWindow::editKurse()
{
    if (!model || !steuerleiste)
        return;
    // One editor at a time, as the settings: two could change one course against each other.
    if (kursEditor && kursEditor->isVisible()) {
        kursEditor->raise();
        kursEditor->activateWindow();
        return;
    }
    // Without a course of the data (none yet, the persons without a course) the editor makes one.
    const QString kurs = model->getKurse().contains(currentKursName) ? currentKursName : QStringLiteral("[neu]");
    VorfallEdit_KursVerwaltung* editor =
        VorfallEdit_KursVerwaltung::open(Kurse, kurs, stores(), nullptr, true);
    if (!editor)
        return;
    kursEditor = editor;
    connect(editor, &VorfallEdit_KursVerwaltung::kurseUpdaten, this, &MainWindow::kurseUpdatedByEditor,
            Qt::UniqueConnection);
    connect(editor, &VorfallEdit_KursVerwaltung::kursUmbenannt, this, &MainWindow::kursRenamedByEditor,
            Qt::UniqueConnection);
    connect(editor, &AbstractVorfallEdit::newApplication, this,
            qOverload<const QString&, const QString&, const QString&>(&MainWindow::appDispatcher),
            Qt::UniqueConnection);
    connect(this, &MainWindow::reDrawNecessary, editor, &VorfallEdit_KursVerwaltung::reDraw, Qt::UniqueConnection);
    editor->setModal(false);
    editor->show();
}

void MainWindow::kursRenamedByEditor(const QString& oldTitle, const QString& newTitle)
{
    if (currentKursName == oldTitle)
        currentKursName = newTitle;
    // No App goes on under the old title: it would write the course back onto its members.
    if (currentApp && currentApp->getKursName() == oldTitle)
        appDispatcher();
}

void MainWindow::kurseUpdatedByEditor()
{
    if (!model || !steuerleiste)
        return;
    steuerleiste->updateKursList();
    const QStringList kurse = model->getKurse();
    if (currentKursName == KURSLOS || kurse.contains(currentKursName))
        return;
    if (kurse.isEmpty()) {
        // The last course went: the course administration asks for a first one, once the editor's
        // apply is over.
        currentKursName.clear();
        QTimer::singleShot(0, this, [this]() { appDispatcher(Kurse, currentRoomId, QString()); });
        return;
    }
    checkCurrentKurs();
    if (currentApp)
        appDispatcher();
}

bool MainWindow::createFirstKurs(QString* appTyp, QString* appName)
{
    const VorfallEdit_KursVerwaltung::ErsterKurs result =
        VorfallEdit_KursVerwaltung::runErsterKurs(Kurse, stores(), this);
    if (steuerleiste)
        steuerleiste->updateKursList();
    const QStringList kurse = model->getKurse();
    if (kurse.isEmpty())
        return false;
    currentKursName = kurse.contains(result.kurs) ? result.kurs : kurse.first();
    if (!result.appName.isEmpty()) {
        *appName = result.appName;
        *appTyp = model->getAppType(result.appName, currentKursName);
    }
    return true;
}
