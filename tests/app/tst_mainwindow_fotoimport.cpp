#include "support/FotoFolder.h"
#include "support/MainWindowFixture.h"

#include "framework/app/AbstractApp.h"
#include "import/FotoImportFenster.h"
#include "import/FotoImportModel.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

using namespace tafeltest;

namespace {

FotoImportFenster* openFotoWindow()
{
    for (QWidget* each : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<FotoImportFenster*>(each))
            return window;
    return nullptr;
}

} // namespace

class TestMainWindowFotoimport : public QObject
{
    Q_OBJECT

private slots:
    void menuItemStandsBeforeTheRoomFile();
    void refusedOnTemporaryData();
    void emptyFolderSaysSo();
    void completeRunShowsTheWindowNonModal();
};

void TestMainWindowFotoimport::menuItemStandsBeforeTheRoomFile()
{
    StartedWindow w;
    QVERIFY(w.start());
    QMenu* import = w.window->menus().at(1);
    QStringList texts;
    for (const QAction* each : import->actions())
        texts.append(each->text());
    QVERIFY(texts.contains(QStringLiteral("&Fotos importieren")));
    QCOMPARE(texts.indexOf(QStringLiteral("&Fotos importieren")) + 1, texts.indexOf(QStringLiteral("&Raumdatei importieren")));
}

void TestMainWindowFotoimport::refusedOnTemporaryData()
{
    StartedWindow w;
    QVERIFY(w.start());
    w.window->mainModel()->setTemporary(true);
    w.window->importFotos();
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Temporäre Datei!")});
    QVERIFY(!openFotoWindow());
    w.window->mainModel()->setTemporary(false);
}

void TestMainWindowFotoimport::emptyFolderSaysSo()
{
    StartedWindow w;
    QVERIFY(w.start());
    QTemporaryDir empty;
    FileDialogRecorder chooser({empty.path() + QLatin1Char('/')});
    w.window->importFotos();
    QCOMPARE(chooser.count(), 1);
    QCOMPARE(chooser.last().title, QStringLiteral("Foto-Ordner importieren"));
    QCOMPARE(chooser.last().startFolder, w.window->mainModel()->getDataPath(false));
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Leer")});
}

void TestMainWindowFotoimport::completeRunShowsTheWindowNonModal()
{
    StartedWindow w;
    QVERIFY(w.start());
    FotoFolder folder;
    folder.addPhoto(QStringLiteral("Amelie_Brandauer.jpg"));
    folder.addPhoto(QStringLiteral("Ben Achterberg.png"));
    FileDialogRecorder chooser({folder.path()});
    w.window->importFotos();
    QCOMPARE(w.boxes.titles, QStringList{QStringLiteral("Einstellung für die Namenserkennung")});
    QPointer<FotoImportFenster> fenster = openFotoWindow();
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    QVERIFY(!fenster->isModal());
    QVERIFY(fenster->windowState() & Qt::WindowMaximized);
    QCOMPARE(fenster->fotoModel()->rowCount(), 2);

    // Every import run builds the current App anew, so that the desk shows the new photos.
    QPointer<AbstractApp> before = w.window->currentAppObject();
    QVERIFY(before);
    emit fenster->updateData();
    QVERIFY(w.window->currentAppObject() != before.data());

    QPointer<FotoImportModel> model = fenster->fotoModel();
    fenster->close();
    deferredDeletes();
    QVERIFY(fenster.isNull());
    QVERIFY(model.isNull());
}

TAFEL_TEST_MAIN(TestMainWindowFotoimport)
#include "tst_mainwindow_fotoimport.moc"
