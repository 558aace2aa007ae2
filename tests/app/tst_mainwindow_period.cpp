#include "support/MainWindowFixture.h"

#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"

#include "app/MainWindow.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/Clock.h"
#include "model/FileTransaction.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "settings/VorfallEdit_NeuerAnfang.h"
#include "settings/WelcomeDialog.h"
#include "widgets/MyYesNoWidget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <memory>

using tafeltest::Daten;
using tafeltest::StartedWindow;

class TestMainWindowPeriod : public QObject
{
    Q_OBJECT

private slots:
    void init() { m = std::make_unique<StartedWindow>(); }
    void cleanup() { m.reset(); }

    // First: the window's closing ends the program's event loop, and with it every modal run after.
    void newPeriodFromTheMenuKeepsOneSetOfTheDataBefore();

    void roomImportKeepsEveryRoomsTables_data();
    void roomImportKeepsEveryRoomsTables();
    void newPeriodSavesThenEnds_data();
    void newPeriodSavesThenEnds();
    void menusCarryTheCommands();
    void factoryResetAloneLeavesTheTemplatesOnClosing();
    void aResetPartlyPutBackSavesNothingAndTheNextStartFinishesIt();
    void newHalfYearOnTheExampleDataKeepsThePupils();
    void homeworkMarksOfTheDayGoWithTheNewHalfYear();
    void aNewHalfYearLeavesNoMailReminder();
    void anOutboxOfMailsGoneRemindsOfNothing();
    void newPeriodRunsAlone();

private:
    // What the mail tray shows, once the homework App of the course is on the desk: "marked" (the
    // outbox holds mails), "empty", or "no homework App".
    QString mailTray();
    // The program started again on its data folder; the titles of the boxes its start showed.
    QStringList restart();
    // The window's stores, as the menu entry hands them to the new period editor.
    Stores windowStores() const;
    // The editor with the window's backup set, confirmed with "Ok" and "Löschen"; the titles of the
    // boxes shown are recorded.
    void confirm(VorfallEdit_NeuerAnfang& editor);

    std::unique_ptr<StartedWindow> m;
};

Stores TestMainWindowPeriod::windowStores() const
{
    Stores stores;
    stores.model = m->window->mainModel();
    stores.roomModel = m->window->rooms();
    stores.schedModel = m->window->timetable();
    stores.prefModel = m->window->preferences();
    stores.scene = m->window->deskScene();
    return stores;
}

void TestMainWindowPeriod::confirm(VorfallEdit_NeuerAnfang& editor)
{
    editor.setBackup([this] { return m->window->makeSafetyBackupSet(); });
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        return shown.ownButtons.isEmpty() ? 0 : MyMessageBox::ownButtonAnswer(0);
    });
    for (QPushButton* button : editor.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Ok"))
            button->click();
}

void TestMainWindowPeriod::roomImportKeepsEveryRoomsTables_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<bool>("keepsOld");
    QTest::newRow("Hinzufügen") << 1 << QStringList{"Physik-2", "Physik-3"} << true;
    QTest::newRow("Löschen") << 0 << QStringList{"Physik", "Physik-1"} << false;
    QTest::newRow("Abbruch") << 2 << QStringList{} << true;
}

void TestMainWindowPeriod::roomImportKeepsEveryRoomsTables()
{
    QFETCH(int, button);
    QFETCH(QStringList, added);
    QFETCH(bool, keepsOld);
    // Rooms that change under the course offer another seating plan: none is taken.
    tafeltest::Recorder<VorfallEdit_AlternativSitzplan::Seam> plans({-1, -1, -1, -1});
    QVERIFY(m->start());
    MyRoomModel* rooms = m->window->rooms();
    for (const QString& name : {QStringLiteral("Physik"), QStringLiteral("Physik-1")})
        QVERIFY(rooms->setRaumValue(rooms->createRaum(), QStringLiteral("Name"), name));
    const QStringList before = rooms->getRaumNames();
    {
        // A file with two rooms of one name, each with tables of its own.
        MyRoomModel roomFile(m->window->mainModel(), m->window->preferences(), nullptr);
        QFile empty(m->folder.filePath(Daten + QStringLiteral("raumliste.xmlr")));
        QVERIFY(empty.open(QIODevice::ReadOnly));
        QVERIFY(roomFile.read(nullptr, &empty));
        for (const QString& id : roomFile.getRaumIds())
            QVERIFY(roomFile.deleteRaum(id));
        for (int room = 1; room <= 2; ++room) {
            const QString id = roomFile.createRaum();
            QVERIFY(roomFile.setRaumValue(id, QStringLiteral("Name"), QStringLiteral("Physik")));
            for (int tisch = 1; tisch <= room; ++tisch)
                QVERIFY(roomFile.createTisch(id, {{"TischID", QString::number(tisch)},
                                              {"PosX", QString::number(100 * room)},
                                              {"PosY", "50"},
                                              {"Sitze", "2"}}));
        }
        QVERIFY(roomFile.writeFile(m->folder.filePath(QStringLiteral("import.xmlr"))));
    }
    tafeltest::FileDialogRecorder chooser({m->folder.filePath(QStringLiteral("import.xmlr"))});
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        return shown.ownButtons.isEmpty() ? 0 : MyMessageBox::ownButtonAnswer(button);
    });
    m->window->importRoomFile();
    QCOMPARE(m->boxes.titles.value(0), QStringLiteral("Alte Räume löschen?"));
    const QStringList after = rooms->getRaumNames();
    QCOMPARE(after.size(), (keepsOld ? before.size() : 0) + added.size());
    for (int i = 0; i < added.size(); ++i) {
        const QString id = rooms->getRaumId(added.at(i));
        QVERIFY2(!id.isEmpty(), qPrintable(added.at(i)));
        const QList<MyRoomModel::TischMap> tables = rooms->getTischList(id);
        QCOMPARE(tables.size(), i + 1);
        QCOMPARE(tables.first().value(QStringLiteral("PosX")), QString::number(100 * (i + 1)));
    }
    // An import is a change to be saved.
    QCOMPARE(m->window->mainModel()->isModified(), button != 2);
}

void TestMainWindowPeriod::newPeriodSavesThenEnds_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("saved") << false;
    QTest::newRow("save fails") << true;
}

void TestMainWindowPeriod::newPeriodSavesThenEnds()
{
    QFETCH(bool, blocked);
    QVERIFY(m->start({{"Backups", "3"}}));
    QVERIFY(m->change());
    if (blocked)
        m->block(Daten + QStringLiteral("stundenplan.xmlt"));
    tafeltest::Recorder<VorfallEdit_NeuerAnfang::Seam> editor({{true, true, true}});
    m->window->setNewSemesterData();
    QCOMPARE(editor.last(), QStringLiteral("Neues Halbjahr"));
    // The save skipped the backup set, as the editor asked.
    QVERIFY(m->window->mainModel()->restorableBackups().isEmpty());
    QCOMPARE(m->window->preferences()->isUnsaved(), blocked);
    QCOMPARE(m->window->mainModel()->isModified(), blocked);
    QCOMPARE(m->boxes.titles.contains(QStringLiteral("Programm schließt")), !blocked);
}

void TestMainWindowPeriod::menusCarryTheCommands()
{
    QVERIFY(m->start());
    const QList<QMenu*> menus = m->window->menus();
    const auto texts = [](QMenu* menu) {
        QStringList list;
        for (const QAction* action : menu->actions())
            list.append(action->text());
        return list;
    };
    QVERIFY(texts(menus.at(1)).contains(QStringLiteral("&Raumdatei importieren")));
    QCOMPARE(texts(menus.at(2)), (QStringList{"Daten exportieren", "&Raumdatei exportieren"}));
    QVERIFY(menus.at(2)->menuAction()->isVisible());
    QVERIFY(m->change());
    menus.at(0)->actions().first()->trigger();
    QVERIFY(!m->window->mainModel()->isModified());
}

void TestMainWindowPeriod::factoryResetAloneLeavesTheTemplatesOnClosing()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    // The editor put the templates in place and changed nothing in memory.
    for (const QString& name : tafeltest::StartFolder::dataFiles())
        m->folder.writeFile(Daten + name, m->folder.readFile(QStringLiteral("leerdateien/") + name));
    const QByteArray before = m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld"));
    tafeltest::Recorder<VorfallEdit_NeuerAnfang::Seam> editor({{false, true, false}});
    m->window->setNewData();
    QCOMPARE(editor.last(), QStringLiteral("Werkszustand"));
    QVERIFY(m->boxes.titles.contains(QStringLiteral("Programm schließt")));
    // No question offers to write the old data over the templates.
    QVERIFY(!m->boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")));
    QVERIFY(!m->window->mainModel()->isModified());
    QVERIFY(!m->window->isVisible());
    QCOMPARE(m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")), before);
}

void TestMainWindowPeriod::aResetPartlyPutBackSavesNothingAndTheNextStartFinishesIt()
{
    QVERIFY(m->start());
    QVERIFY(m->change());
    const QString daten = m->folder.filePath(Daten);
    const QByteArray rooms = m->folder.readFile(Daten + QStringLiteral("raumliste.xmlr"));
    // The room file's template cannot move in, and the main data file, replaced already, cannot go back.
    FileTransaction::FaultSeam::set([&](const FileTransaction::StepRequest& request) {
        if (request.step == FileTransaction::Step::MoveIn &&
            request.path == daten + QStringLiteral("raumliste.xmlr"))
            return EIO;
        if (request.step == FileTransaction::Step::PutBack &&
            request.path == daten + QStringLiteral("hauptdaten.xmld"))
            return EACCES;
        return 0;
    });
    m->boxes.answer(QStringLiteral("Irreversible Löschung!"), MyMessageBox::ownButtonAnswer(0));
    // The editor the menu entry opens, confirmed with "Ok" and "Löschen".
    VorfallEdit_NeuerAnfang::Seam::set([&](const QString& type) {
        VorfallEdit_NeuerAnfang editor(type, windowStores());
        editor.setBackup([this] { return m->window->makeSafetyBackupSet(); });
        for (QPushButton* button : editor.findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Ok"))
                button->click();
        return editor.marks();
    });
    m->window->setNewData();
    VorfallEdit_NeuerAnfang::Seam::set(tafeltest::unexpectedDialog<VorfallEdit_NeuerAnfang::Seam>);
    FileTransaction::FaultSeam::set({});
    QCOMPARE(m->boxes.titles,
             (QStringList{"Irreversible Löschung!", "Neuer Zeitraum unvollständig", "Programm schließt"}));
    // Nothing of the data in memory went over the files as the reset left them; the note stays.
    const QString templates = QStringLiteral("leerdateien/");
    QCOMPARE(m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")),
             m->folder.readFile(templates + QStringLiteral("hauptdaten.xmld")));
    QCOMPARE(m->folder.readFile(Daten + QStringLiteral("raumliste.xmlr")), rooms);
    QVERIFY(!m->window->mainModel()->isModified());
    QVERIFY(!m->window->isVisible());
    const std::optional<FileTransaction::Note> note = FileTransaction::pending(m->folder.path());
    QVERIFY(note && note->replacing);

    // The next start finishes the reset, as the message said, and opens the empty data.
    m->window = std::make_unique<MainWindow>();
    m->window->resize(1280, 800);
    const auto titles = std::make_shared<QStringList>();
    MyMessageBox::setTestHook([titles](const MyMessageBox::Shown& shown) {
        titles->append(shown.title);
        return shown.title == QLatin1String("Daten nicht ausreichend") ? tafeltest::Yes : 0;
    });
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Los});
    QVERIFY(m->start());
    QCOMPARE(titles->value(0), QStringLiteral("Neuer Zeitraum unvollständig"));
    QVERIFY(!FileTransaction::pending(m->folder.path()));
    for (const QString& name : tafeltest::StartFolder::dataFiles())
        QCOMPARE(m->folder.readFile(Daten + name), m->folder.readFile(templates + name));
}

void TestMainWindowPeriod::newHalfYearOnTheExampleDataKeepsThePupils()
{
    QVERIFY(m->start());
    MyModel* model = m->window->mainModel();
    // A change not saved yet belongs to what goes into the backup set.
    QVERIFY(m->change());
    const QStringList persons = model->getAllPersonIds();
    const QStringList kurse = model->getKurse();
    QVERIFY(!persons.isEmpty());
    const auto events = [model] {
        int count = 0;
        for (const QString& app : model->getAppTypeMapAll().keys())
            count += model->getVorfallListOfApp(app, QStringLiteral("[alle Bereiche]")).size();
        return count;
    };
    QVERIFY(events() > 0);

    // The editor as the menu entry opens it, with the window's backup set.
    VorfallEdit_NeuerAnfang editor(QStringLiteral("Neues Halbjahr"), windowStores());
    confirm(editor);
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Irreversible Löschung!")});
    QCOMPARE(events(), 0);
    QCOMPARE(model->getAllPersonIds(), persons);
    QCOMPARE(model->getKurse(), kurse);
    for (const QString& kurs : kurse)
        QVERIFY(m->window->timetable()->getTermineOfKurs(kurs).isEmpty());
    QVERIFY(editor.saveNeeded() && editor.restartNeeded() && !editor.backupsDeleted());

    // The set holds the data as they were, the unsaved course included, and is offered for restore.
    QCOMPARE(model->restorableBackups().size(), 1);
    const QByteArray kept = m->folder.readFile(tafeltest::Prefix + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(StartedWindow::readsBack(kept));
    QVERIFY(kept.contains("Neu 1"));
    QVERIFY(kept.contains("<Vorfall>"));
}

// Homework marked today, a new half-year with the App data deleted, the restart the program asks
// for, the homework App again the same day: the pupils' buttons show nothing of the old marks.
void TestMainWindowPeriod::homeworkMarksOfTheDayGoWithTheNewHalfYear()
{
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString app = QStringLiteral("Hausaufgaben");
    const auto showHomework = [&] {
        m->window->changeCurrentKurs(kurs);
        m->window->appDispatcher(app);
        return m->window->currentAppName() == app && m->window->currentKurs() == kurs;
    };
    const auto faded = [this](const QString& id) {
        ButtonItem* button = m->window->personButton(id);
        bool any = false;
        for (int quadrant = 0; quadrant < 4; ++quadrant)
            any = any || button->isFaded(quadrant);
        return any;
    };
    QVERIFY(m->start());
    QVERIFY(showHomework());
    MyModel* model = m->window->mainModel();
    // Two pupils without a mark today: one tap marks the homework forgotten.
    QStringList marked;
    for (const QString& id : model->getPersonsOfKurs(kurs, false)) {
        if (marked.size() == 2)
            break;
        ButtonItem* button = m->window->personButton(id);
        QVERIFY(button);
        if (faded(id))
            continue;
        emit button->buttonUpClicked(button);
        QVERIFY2(faded(id), qPrintable(id));
        marked.append(id);
    }
    QCOMPARE(marked.size(), 2);

    {
        VorfallEdit_NeuerAnfang editor(QStringLiteral("Neues Halbjahr"), windowStores());
        QVERIFY(editor.row(QStringLiteral("appData"))->isYes());
        confirm(editor);
        QVERIFY(editor.saveNeeded() && editor.restartNeeded());
    }
    for (const QString& id : marked)
        QVERIFY(model->getVorfallList(id, app, kurs).isEmpty());
    QVERIFY(m->window->save());

    // The program started again on the data folder, the same day.
    m->window.reset();
    m->window = std::make_unique<MainWindow>();
    m->window->resize(1280, 800);
    QVERIFY(m->start());
    QVERIFY(showHomework());
    for (const QString& id : marked)
        QVERIFY2(!faded(id), qPrintable(id));
    // A tap marks anew, from nothing.
    ButtonItem* first = m->window->personButton(marked.first());
    emit first->buttonUpClicked(first);
    QVERIFY(faded(marked.first()));
    QCOMPARE(m->window->mainModel()->getVorfallList(marked.first(), app, kurs).size(), 1);
}

QString TestMainWindowPeriod::mailTray()
{
    m->window->changeCurrentKurs(QStringLiteral("7b Mathematik"));
    m->window->appDispatcher(App_Hausaufgaben::Name);
    auto* homework = qobject_cast<App_Hausaufgaben*>(m->window->currentAppObject());
    if (!homework || !homework->mailTrayButton()->isVisible())
        return QStringLiteral("no homework App");
    return homework->mailTrayButton()->overlayItem()->isVisible() ? QStringLiteral("marked")
                                                                  : QStringLiteral("empty");
}

QStringList TestMainWindowPeriod::restart()
{
    m->window.reset();
    m->window = std::make_unique<MainWindow>();
    m->window->resize(1280, 800);
    QStringList titles;
    MyMessageBox::setTestHook([&titles](const MyMessageBox::Shown& shown) {
        titles.append(shown.title);
        return 0;
    });
    if (!m->start())
        titles.append(QStringLiteral("start-up not done"));
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        return 0;
    });
    return titles;
}

// The example data's outbox holds unsent e-mails; the new half-year deletes every event, the
// e-mails with them. The next start reminds of none, and the mail tray shows none.
void TestMainWindowPeriod::aNewHalfYearLeavesNoMailReminder()
{
    QVERIFY(m->start());
    QCOMPARE(mailTray(), QStringLiteral("marked"));
    {
        VorfallEdit_NeuerAnfang editor(QStringLiteral("Neues Halbjahr"), windowStores());
        QVERIFY(editor.row(QStringLiteral("appData"))->isYes());
        confirm(editor);
        QVERIFY(editor.saveNeeded() && editor.restartNeeded());
    }
    QVERIFY(m->window->save());
    // Nothing in the saved file names a mail to send.
    const QByteArray saved = m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(saved.contains("<Mailerinnerung>ja</Mailerinnerung>"));
    QVERIFY(!saved.contains("Postausgang"));

    const QStringList titles = restart();
    QVERIFY2(!titles.contains(QStringLiteral("Mails verschicken")), qPrintable(titles.join(", ")));
    QCOMPARE(mailTray(), QStringLiteral("empty"));
}

// A data folder whose outbox still names e-mails that are gone, as a new half-year of an earlier
// version left it: neither the start nor the mail tray points to them.
void TestMainWindowPeriod::anOutboxOfMailsGoneRemindsOfNothing()
{
    QVERIFY(m->start());
    MyModel* model = m->window->mainModel();
    for (const QString& app : model->getAppTypeMapAll().keys())
        model->deleteAllVorfaelle(app, QStringLiteral("[alle Bereiche]"));
    QVERIFY(!model->getMetaAppValue(App_Hausaufgaben::Name, QStringLiteral("global"), QStringLiteral("Postausgang"))
                 .isEmpty());
    QVERIFY(m->window->save());

    const QStringList titles = restart();
    QVERIFY2(!titles.contains(QStringLiteral("Mails verschicken")), qPrintable(titles.join(", ")));
    QCOMPARE(mailTray(), QStringLiteral("empty"));
}

void TestMainWindowPeriod::newPeriodFromTheMenuKeepsOneSetOfTheDataBefore()
{
    // Backup sets are kept; the real editor, confirmed with "Ok" and "Löschen".
    QVERIFY(m->start({{"Backups", "3"}}));
    MyModel* model = m->window->mainModel();
    QVERIFY(m->change());
    tafeltest::RealDialogs<VorfallEdit_NeuerAnfang::Seam> realEditor;
    MyMessageBox::setTestHook([&](const MyMessageBox::Shown& shown) {
        m->boxes.titles.append(shown.title);
        m->boxes.texts.append(shown.text);
        return shown.ownButtons.isEmpty() ? 0 : MyMessageBox::ownButtonAnswer(0);
    });
    bool clicked = false;
    QTimer::singleShot(0, m->window.get(), [&] {
        auto* editor = qobject_cast<VorfallEdit_NeuerAnfang*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        for (QPushButton* button : editor->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Ok")) {
                clicked = true;
                button->click();
            }
    });
    const QAction* entry = nullptr;
    for (const QAction* action : m->window->menus().at(0)->actions())
        if (action->text() == QLatin1String("Neues &Halbjahr beginnen"))
            entry = action;
    QVERIFY(entry);
    const_cast<QAction*>(entry)->trigger();
    QVERIFY(clicked);
    QCOMPARE(m->boxes.titles,
             (QStringList{QStringLiteral("Irreversible Löschung!"), QStringLiteral("Programm schließt")}));
    // The events are gone from the saved file; the one backup set holds the data as they were
    // before, the unsaved course and the events included.
    const QByteArray saved = m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(saved.contains("Neu 1"));
    QVERIFY(!saved.contains("<Vorfall>"));
    QCOMPARE(model->restorableBackups().size(), 1);
    const QByteArray kept = m->folder.readFile(tafeltest::Prefix + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(kept.contains("Neu 1"));
    QVERIFY(kept.contains("<Vorfall>"));
    QVERIFY(!m->window->isVisible());
}

void TestMainWindowPeriod::newPeriodRunsAlone()
{
    QVERIFY(m->start());
    m->window->show();
    QCoreApplication::processEvents();
    QVERIFY(m->change());
    const QByteArray data = m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld"));
    const int autosaves = m->window->autosaveWriteCount();
    // While the editor deletes, the window loses the focus, a save is asked for, the window closed.
    bool saved = true;
    bool closed = true;
    int autosavesInTheRun = -1;
    VorfallEdit_NeuerAnfang::Seam::set([&](const QString&) {
        QEvent activation(QEvent::ActivationChange);
        QApplication::sendEvent(m->window.get(), &activation);
        saved = m->window->save();
        QCloseEvent close;
        QApplication::sendEvent(m->window.get(), &close);
        closed = close.isAccepted();
        autosavesInTheRun = m->window->autosaveWriteCount();
        return VorfallEdit_NeuerAnfang::Marks{};
    });
    m->window->setNewSemesterData();
    VorfallEdit_NeuerAnfang::Seam::set(tafeltest::unexpectedDialog<VorfallEdit_NeuerAnfang::Seam>);
    QVERIFY(!saved);
    QVERIFY(!closed);
    QCOMPARE(autosavesInTheRun, autosaves);
    QCOMPARE(m->folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")), data);
    QVERIFY(m->boxes.titles.isEmpty());
    // Afterwards the autosave follows, and the close asks about the changes.
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), tafeltest::Cancel);
    QCoreApplication::processEvents();
    m->window->waitForAutosave();
    QCoreApplication::processEvents();
    QCOMPARE(m->window->autosaveWriteCount(), autosaves + 1);
    QCOMPARE(m->boxes.titles, QStringList{QStringLiteral("Ungesicherte Daten!")});
    QVERIFY(m->window->isVisible());
}

TAFEL_TEST_MAIN(TestMainWindowPeriod)
#include "tst_mainwindow_period.moc"
