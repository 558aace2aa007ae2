/*
 * Closes down what was opened over the desk and carries its result back. When a sticky note ends,
 * the current App gets its clicks back and the editor pointer is dropped; for a pupil the result
 * also goes to the seat's icon and into the model. The widgets themselves go separately, when
 * their own signal reaches closeAChildWidget(). Shredding a pupil's file passes two confirmations
 * before the model deletes anything.
 */
#include "app/MainWindow.h"

#include "apps/notizen/NotizenEditor.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "model/SafeFileName.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/MyMessageBox.h"
#include "widgets/TemporaryDataGuard.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QMessageBox>

QString MainWindow::personNoteFileName(const QString& id)
{
    // The id "12" gives "12_Klebezettel_Notizen.htm", which then passes through SafeFileName.
    return SafeFileName::fromData(id + QStringLiteral("_Klebezettel_Notizen.htm"));
}

QString MainWindow::kursNoteFileName(const QString& kursName)
{
    // A title such as "Mathe 7/8" or "../x" yields one plain name in the notes folder.
    return MyModel::kursNoteFileName(kursName);
}

void MainWindow::notizPersonBeendet(const QString& id, bool notizHinterlassen)
{
    // Unblocked ahead of the model check, so that the App takes clicks again even when there is no
    // model to record the note in.
    if (currentApp)
        currentApp->setClicksBlocked(false);
    notizEditor = nullptr;
    if (!model)
        return;
    // An id without a button yields null here; the value below is stored all the same.
    if (ButtonItem* button = idToButton.value(id))
        button->setBottomLeftIcon(notizHinterlassen ? QStringLiteral("notizenicon.png") : QString(),
                                  model->getIconsPath(), true);
    model->setPersonValue(id, QStringLiteral("Klebezettel"),
                          notizHinterlassen ? QStringLiteral("ja") : QStringLiteral("nein"));
}

void MainWindow::notizKursBeendet(const QString& id, bool notizHinterlassen)
{
    // The course's note mark is the timetable's business.
    Q_UNUSED(id)
    Q_UNUSED(notizHinterlassen)
    if (currentApp)
        currentApp->setClicksBlocked(false);
    notizEditor = nullptr;
}

void MainWindow::closeAChildWidget()
{
    // sender() is null when this is called directly and not through a signal; nothing is closed
    // then.
    QWidget* child = qobject_cast<QWidget*>(sender());
    if (!child)
        return;
    // The child asks from inside its own signal: it goes through the event loop.
    const QByteArray kind = child->metaObject()->className();
    if (auto* settings = qobject_cast<SettingsTabWidget*>(child)) {
        retireSettings(settings);
    } else if (kind == "NotizenEditor") {
        // No pending events run here: the request may come in the middle of an App switch.
        child->close();
        // An editor embedded in the scene goes with its proxy, which deletes the widget it holds;
        // only one without a proxy is deleted itself.
        if (QGraphicsProxyWidget* proxy = child->graphicsProxyWidget())
            proxy->deleteLater();
        else
            child->deleteLater();
    }
}

void MainWindow::schredderePerson(const QString& id, ButtonItem* button)
{
    if (!model)
        return;
    if (!TemporaryDataGuard::confirmDeletion(model, prefModel, scene, this))
        return;
    const QString name = model->getName(id);
    if (name.isEmpty() || id.isEmpty())
        return;
    // Any answer but Yes leaves the pupil untouched.
    if (MyMessageBox::warning(
            model, prefModel, scene, this, QStringLiteral("Akte schreddern: ") + name,
            QStringLiteral("Vorsicht!\n\nSie sind im Begriff, eine Schülerakte zu schreddern. Das "
                           "bedeutet, dass Sie jegliche Info zu ") +
                name +
                QStringLiteral(" (in allen Apps und Kursen) LÖSCHEN.\n\nDies kann nicht "
                               "rückgängig gemacht werden, das importierte Bild und gespeicherte "
                               "Texte werden im nächsten Schritt vom Datenträger gelöscht.\n\n") +
                name + QStringLiteral(" unwiderruflich löschen?"),
            QMessageBox::Yes, QMessageBox::No) != QMessageBox::Yes)
        return;
    // The button is only hidden, not deleted; seatsShownRect() passes over hidden buttons.
    model->deletePerson(id);
    if (button)
        button->hide();
}

void MainWindow::editRooms()
{
    openContext(QStringLiteral("[noID]"), QStringLiteral("Raumbau"));
}
