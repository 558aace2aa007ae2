/*
 * Runs the photo import from picture files in a folder to the names stored with the persons and
 * the copies in the picture folder. A fixture writes the files, lets the model match them against
 * the persons and shows the window; the tests then tap rows, answer questions and press the import
 * button. A row is sure, unsure or unmatched, and that state decides whether a tap selects it,
 * asks a question or opens the name dialog. Recorders must be set up before the action that opens
 * a box, since they supply its answer. Rows are counted in the source model, while the view shows
 * them through a filtering proxy.
 */
#include "support/FotoFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "import/FotoAssignNameDialog.h"
#include "import/FotoImportFenster.h"
#include "import/FotoImportModel.h"
#include "import/FotoSortFilterProxyModel.h"
#include "import/FotoTableView.h"
#include "model/UserGateway.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using namespace tafeltest;

namespace {

// The photos of a class with two pupils of one name and a titled teacher, matched and shown.
struct Fixture
{
    // files: further files of the folder, by name with their bytes.
    explicit Fixture(const QStringList& photos, const QByteArray& persons = QByteArray(),
                     const QList<QPair<QString, QByteArray>>& files = {})
        : store(mainDataWith(persons.isEmpty() ? personXml("1", "Maximilian", "Obermeier", "7a") +
                                                     personXml("4", "Josephine", "Hartmann", "7b") +
                                                     personXml("5", "Anna", "Muster", "5a") +
                                                     personXml("6", "Anna", "Muster", "6b") +
                                                     personXml("7", "Paul", "Berg", "", QStringLiteral("Dr."))
                                               : persons,
                             "<META_Kurs><Kurstitel>Bio 7a</Kurstitel><ID>1</ID></META_Kurs>"))
    {
        // All files have to be in the folder before the model is built, because the model gets its
        // list of paths then.
        for (const QString& each : photos)
            folder.addPhoto(each);
        for (const auto& each : files)
            folder.writeText(each.first, each.second);
        // Set before the model is built, so that a question raised during the matching is answered
        // with own button 0 and the constructor does not wait for a user.
        MessageBoxRecorder pattern({MyMessageBox::ownButtonAnswer(0)});
        auto* model = new FotoImportModel(MainWindow::fotoImportPaths(folder.path()), &store.model(), nullptr,
                                          nullptr, nullptr, window.anchor);
        fenster = new FotoImportFenster(QStringLiteral("Bio 7a"), &store.model(), nullptr, nullptr, nullptr, model,
                                        window.anchor);
        fenster->resize(1200, 900);
        fenster->show();
        // Taps aim at the rectangles of the rows, so the window has to be laid out and on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(fenster));
    }
    // The window goes before the members, because it works on the store, which is destroyed after
    // this body. If a test has closed the window, the pointer is null and the delete does nothing.
    ~Fixture() { delete fenster; }

    FotoImportModel* model() const { return fenster->fotoModel(); }
    // Finds the row by its full path, so that tests need not rely on the order of the files. It
    // gives -1 when the file has no row.
    int rowOf(const QString& file) const
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            if (model()->pathOf(r) == folder.filePath(file))
                return r;
        return -1;
    }
    // A tap on the row's cell in the view, as a finger gives it: the kinetic scrolling takes the
    // press and sends it again with the cursor's screen position.
    void tap(int row, int column = FotoImportModel::ColName)
    {
        FotoTableView* view = fenster->tableView();
        // The row is one of the source model, but the view knows the proxy's indexes. A row hidden
        // by the filter has no valid index here and cannot be tapped.
        const QModelIndex shown = fenster->proxy()->mapFromSource(model()->index(row, column));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(shown).center());
        // The click may be held back and sent again, so pending events are handled before the test
        // looks at the outcome.
        QCoreApplication::processEvents();
    }
    // A right click on the row, through the kinetic scrolling as the mouse gives it.
    void rightClick(int row)
    {
        FotoTableView* view = fenster->tableView();
        const QModelIndex shown = fenster->proxy()->mapFromSource(model()->index(row, FotoImportModel::ColName));
        // Makes sure that the click arrives as exactly one signal in spite of the scrolling, so
        // that a later check on the boxes does not fail for another reason.
        QSignalSpy right(view, &FotoTableView::rightButtonClicked);
        QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier,
                          view->visualRect(shown).center());
        QCoreApplication::processEvents();
        QCOMPARE(right.count(), 1);
    }
    bool isSelected(int row) const
    {
        const QModelIndex shown = fenster->proxy()->mapFromSource(model()->index(row, 0));
        // The selection belongs to the view, so the proxy's row is asked for, not the source row.
        return fenster->tableView()->selectionModel()->isRowSelected(shown.row(), QModelIndex());
    }

    MainStore store;
    SizedWindow window;
    FotoFolder folder;
    // Becomes null as soon as the window deletes itself, which the closing tests check and the
    // destructor relies on.
    QPointer<FotoImportFenster> fenster;
};

} // namespace

class TestFotoImportFenster : public QObject
{
    Q_OBJECT

private slots:
    void tapOnASureRowSelectsIt();
    void unsureRowIsConfirmedOrCleared_data();
    void unsureRowIsConfirmedOrCleared();
    void nameDialogAssignsAChosenPerson();
    void namesakesLandOnTheirOwnPersons();
    void titledPersonGetsThePhoto();
    void abortEndsTheRun();
    void boxTextsAreEscaped();
    void courseAndUnknownFilter();
    void importRefusedAfterTheDataChanged();
    void closingRemovesTheWindow();
    void escapeClosesAsTheTitleBarDoes();
    void theCountFollowsTheQuestions();
    void aJpegWithBytesAfterItsEndImportsAndACutOneIsNotOffered();
};

void TestFotoImportFenster::tapOnASureRowSelectsIt()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png"), QStringLiteral("Josephine_Hartmann.png")});
    QCOMPARE(f.model()->stateOf(0), FotoImportModel::sicher());
    QSignalSpy update(f.fenster.data(), &FotoImportFenster::updateData);
    f.tap(f.rowOf(QStringLiteral("Maximilian_Obermeier.png")));
    QVERIFY(f.isSelected(f.rowOf(QStringLiteral("Maximilian_Obermeier.png"))));
    QCOMPARE(f.fenster->importButton()->text(), QStringLiteral("1 Fotos importieren"));
    // The other row is equally sure but was not tapped, so the tap must not spread the selection.
    QVERIFY(!f.isSelected(f.rowOf(QStringLiteral("Josephine_Hartmann.png"))));
}

void TestFotoImportFenster::unsureRowIsConfirmedOrCleared_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("percent");
    // The cast is needed because the column was declared as int and Qt Test checks the type of the
    // data against it.
    QTest::newRow("Ja") << int(UserGateway::Yes) << "[sicher]" << "++";
    QTest::newRow("Nein") << int(UserGateway::No) << "[nichts]" << "--";
}

void TestFotoImportFenster::unsureRowIsConfirmedOrCleared()
{
    QFETCH(int, answer);
    QFETCH(QString, state);
    QFETCH(QString, percent);
    // Two persons are called Anna Muster, with the numbers 5 and 6, so the name alone cannot make
    // the match sure.
    Fixture f({QStringLiteral("Anna_Muster.png")});
    QCOMPARE(f.model()->stateOf(0), FotoImportModel::unsicher());
    MessageBoxRecorder boxes({answer});
    f.tap(0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Unsicher: Anna Muster"));
    QCOMPARE(boxes.last().buttons, (QList<int>{UserGateway::Yes, UserGateway::No}));
    QCOMPARE(f.model()->stateOf(0), state);
    QCOMPARE(f.model()->index(0, FotoImportModel::ColProzent).data().toString(), percent);
    // Yes gives the photo to the first of the two namesakes, number 5; No leaves the row without a
    // person.
    QCOMPARE(f.model()->personOf(0), state == "[sicher]" ? QStringLiteral("5") : QString());
}

void TestFotoImportFenster::nameDialogAssignsAChosenPerson()
{
    Fixture f({QStringLiteral("Jsephilh_martman.png"), QStringLiteral("Maximilian_Obermeier.png")});
    // The garbled name matches no person, so the tap leads to the name dialog instead of a yes or
    // no question.
    const int row = f.rowOf(QStringLiteral("Jsephilh_martman.png"));
    QCOMPARE(f.model()->stateOf(row), FotoImportModel::nichts());
    Recorder<FotoAssignNameDialog::Seam> dialog({QStringLiteral("Anna Muster (6b, Nr. 6)")});
    f.tap(row);
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(dialog.last().title, QStringLiteral("Zuordnen einer  Bilddatei"));
    // The text shown comes from the file name, with the underscore as a blank and without the
    // extension.
    QCOMPARE(dialog.last().fotoText, QStringLiteral("Jsephilh martman"));
    // Maximilian has his photo in this import; the namesakes are told apart.
    QCOMPARE(dialog.last().names, (QStringList{"Anna Muster (5a, Nr. 5)", "Anna Muster (6b, Nr. 6)",
                                               "Josephine Hartmann", "Paul Dr. Berg"}));
    QCOMPARE(f.model()->stateOf(row), FotoImportModel::sicher());
    // The answer carries class and number, which is how the second Anna is found: person 6 in
    // class 6b, not person 5.
    QCOMPARE(f.model()->personOf(row), QStringLiteral("6"));
    QCOMPARE(f.model()->index(row, FotoImportModel::ColKlasse).data().toString(), QStringLiteral("6b"));
    QCOMPARE(f.model()->index(row, FotoImportModel::ColProzent).data().toString(), QStringLiteral("++"));
}

void TestFotoImportFenster::namesakesLandOnTheirOwnPersons()
{
    // The names differ in the separator alone, so both files point to the same two persons and
    // neither match is sure.
    Fixture f({QStringLiteral("Anna-Muster.png"), QStringLiteral("Anna_Muster.png")});
    // A file of the second name is in bilder/ already: the teacher gives the new one another name.
    QDir().mkpath(f.store.model().getBilderPath());
    // The model has read the folder by now; this file just provides the bytes of the picture
    // copied next.
    f.folder.addPhoto(QStringLiteral("x.png"));
    QVERIFY(QFile::copy(f.folder.filePath(QStringLiteral("x.png")),
                        f.store.model().getBilderPath() + QStringLiteral("Anna_Muster.png")));

    // Both questions get Yes. The first photo takes person 5, and the second must then go to
    // person 6 instead of replacing the first.
    MessageBoxRecorder boxes({UserGateway::Yes, UserGateway::Yes});
    f.tap(0);
    f.tap(1);
    QCOMPARE(boxes.count(), 2);
    // Both rows are sure after the answers, so a second tap asks nothing and leaves the row
    // selected.
    f.tap(0);
    f.tap(1);
    QVERIFY(f.isSelected(0) && f.isSelected(1));

    // One answer is enough, since Anna_Muster.png is the one name already taken. No declines to
    // overwrite it, and the file dialog then supplies the new name.
    boxes.answerNext(UserGateway::No);
    SaveFileNameRecorder names({f.store.model().getBilderPath() + QStringLiteral("Anna_Muster_6b.png")});
    QSignalSpy update(f.fenster.data(), &FotoImportFenster::updateData);
    QTest::mouseClick(f.fenster->importButton(), Qt::LeftButton);
    QCOMPARE(update.count(), 1);
    QCOMPARE(f.store.model().getBildname(QStringLiteral("5")), QStringLiteral("Anna-Muster.png"));
    // The person must be given the name under which the file was finally stored, not the name it
    // had in the folder.
    QCOMPARE(f.store.model().getBildname(QStringLiteral("6")), QStringLiteral("Anna_Muster_6b.png"));
    QVERIFY(QFileInfo::exists(f.store.model().getBilderPath() + QStringLiteral("Anna_Muster_6b.png")));
    QVERIFY(QFileInfo::exists(f.store.model().getBilderPath() + QStringLiteral("Anna-Muster.png")));
    // Imported photos leave the list, so they cannot be imported a second time.
    QCOMPARE(f.model()->rowCount(), 0);
}

void TestFotoImportFenster::titledPersonGetsThePhoto()
{
    // The title stands between first and last name, as in the names offered by the dialog. The
    // match is sure, so a single tap selects the row.
    Fixture f({QStringLiteral("Paul Dr. Berg.png")});
    f.tap(0);
    QTest::mouseClick(f.fenster->importButton(), Qt::LeftButton);
    QCOMPARE(f.store.model().getBildname(QStringLiteral("7")), QStringLiteral("Paul Dr. Berg.png"));
    QCOMPARE(f.model()->rowCount(), 0);
}

void TestFotoImportFenster::abortEndsTheRun()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png"), QStringLiteral("Josephine_Hartmann.png")});
    QDir().mkpath(f.store.model().getBilderPath());
    // Both targets exist already, so each of the two photos would raise a question of its own.
    for (const char* each : {"Maximilian_Obermeier.png", "Josephine_Hartmann.png"})
        QVERIFY(QFile::copy(f.folder.filePath(each), f.store.model().getBilderPath() + each));
    f.fenster->selectAllTable();
    QCOMPARE(f.fenster->importButton()->text(), QStringLiteral("2 Fotos importieren"));

    MessageBoxRecorder boxes({UserGateway::Abort});
    QSignalSpy update(f.fenster.data(), &FotoImportFenster::updateData);
    QTest::mouseClick(f.fenster->importButton(), Qt::LeftButton);
    // A single box shows that the abort ended the whole run: going on would have asked about the
    // second photo too.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(update.count(), 1);
    // Both rows remain for another try, and both persons still have the placeholder emptym.png.
    QCOMPARE(f.model()->rowCount(), 2);
    QCOMPARE(f.store.model().getBildname(QStringLiteral("1")), QStringLiteral("emptym.png"));
    QCOMPARE(f.store.model().getBildname(QStringLiteral("4")), QStringLiteral("emptym.png"));
}

void TestFotoImportFenster::boxTextsAreEscaped()
{
    // The given person replaces the usual five. Her last name contains a tag, so every text built
    // from it shows whether it was escaped.
    Fixture f({QStringLiteral("Ben_<b>Fett.png")}, personXml("9", "Ben", "<b>Fett", "8c"));
    QCOMPARE(f.model()->stateOf(0), FotoImportModel::sicher());
    MessageBoxRecorder boxes({UserGateway::Yes});
    // A right click questions even a sure match, and Yes leaves it sure.
    f.rightClick(0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().textFormat, Qt::RichText);
    QCOMPARE(boxes.last().informativeText,
             QStringLiteral("Ist <font color=red>Ben &lt;b&gt;Fett</font> die richtige Person?"));
    QCOMPARE(f.model()->stateOf(0), FotoImportModel::sicher());

    boxes.answerNext(UserGateway::Yes);
    Recorder<FotoAssignNameDialog::Seam> dialog;
    // A tap in this column asks whether to undo the match, where a tap on the name of a sure row
    // would select it.
    f.tap(0, FotoImportModel::ColEdit);
    // Cancelled, the name dialog follows at once; ended without a name it leaves the row cleared.
    QCOMPARE(dialog.count(), 1);
    QCOMPARE(f.model()->stateOf(0), FotoImportModel::nichts());
    // A window title is not read as rich text, so the name stands there unchanged, while the same
    // name in the text must be escaped.
    QCOMPARE(boxes.last().title, QStringLiteral("Zuordnung zu Ben <b>Fett aufheben?"));
    QVERIFY(boxes.last().text.contains(QStringLiteral("Ben &lt;b&gt;Fett")));
}

void TestFotoImportFenster::courseAndUnknownFilter()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png"), QStringLiteral("Josephine_Hartmann.png"),
               QStringLiteral("zzz.png")});
    QSortFilterProxyModel* proxy = f.fenster->proxy();
    QCOMPARE(proxy->rowCount(), 3);
    // The course has person 1 as its one member, so Josephine's row goes. A photo without a person
    // stays, since it might belong to the course.
    f.fenster->kursComboBox()->setCurrentText(QStringLiteral("Bio 7a"));
    QCOMPARE(proxy->rowCount(), 2); // Maximilian and the unknown photo
    // The click hides photos without a person, which leaves Maximilian alone.
    QTest::mouseClick(f.fenster->unbekanntCheckBox(), Qt::LeftButton);
    QCOMPARE(proxy->rowCount(), 1);
    // The first entry lifts the course filter while the other one stays in force: Josephine
    // returns, zzz.png does not.
    f.fenster->kursComboBox()->setCurrentIndex(0);
    QCOMPARE(proxy->rowCount(), 2);
}

void TestFotoImportFenster::importRefusedAfterTheDataChanged()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png")});
    f.tap(0);
    // The row is chosen before the data change, so the refusal cannot come from an empty
    // selection.
    f.store.model().setTemporary(true);
    MessageBoxRecorder boxes;
    QTest::mouseClick(f.fenster->importButton(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Andere Daten geöffnet"));
    // A refused import leaves the row in the list and the person without a photo.
    QCOMPARE(f.model()->rowCount(), 1);
    QCOMPARE(f.store.model().getBildname(QStringLiteral("1")), QStringLiteral("emptym.png"));
}

void TestFotoImportFenster::closingRemovesTheWindow()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png")});
    // The model was made without a parent, so this pointer shows whether the closing window takes
    // it along.
    QPointer<FotoImportModel> model = f.model();
    QSignalSpy closing(f.fenster.data(), &FotoImportFenster::isBeingClosed);
    f.fenster->close();
    QCOMPARE(closing.count(), 1);
    // The deletion may come later through the event loop, so the check is repeated; the limit
    // matters only when it fails.
    QTRY_VERIFY_WITH_TIMEOUT(f.fenster.isNull(), tafeltest::HangLimitMs);
    QVERIFY(model.isNull());
}

void TestFotoImportFenster::escapeClosesAsTheTitleBarDoes()
{
    Fixture f({QStringLiteral("Maximilian_Obermeier.png")});
    QSignalSpy closing(f.fenster.data(), &FotoImportFenster::isBeingClosed);
    QTest::keyClick(f.fenster.data(), Qt::Key_Escape);
    QCOMPARE(closing.count(), 1);
    // Deferred deletions are not carried out by plain event processing outside the loop that
    // posted them, so they are sent here explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(f.fenster.isNull());
}

void TestFotoImportFenster::theCountFollowsTheQuestions()
{
    Fixture f({QStringLiteral("Anna_Muster.png"), QStringLiteral("Maximilian_Obermeier.png"),
               QStringLiteral("Jsephilh_martman.png"), QStringLiteral("Paul Dr. Berg.png")});
    // All chosen: the two sure rows count, the unsure and the unknown one wait for an answer.
    f.fenster->selectAllTable();
    QCOMPARE(f.fenster->importButton()->text(), QStringLiteral("2 Fotos importieren"));
    // Two kinds of question are prepared: the unsure Anna asks in a message box, the unmatched
    // file in the name dialog.
    MessageBoxRecorder boxes({UserGateway::Yes});
    Recorder<FotoAssignNameDialog::Seam> dialog({QStringLiteral("Josephine Hartmann")});
    f.tap(f.rowOf(QStringLiteral("Anna_Muster.png")));
    f.tap(f.rowOf(QStringLiteral("Jsephilh_martman.png")));
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(dialog.count(), 1);
    const int chosen =
        f.fenster->tableView()->selectionModel()->selectedRows(FotoImportModel::ColEdit).size();
    // Answering must not drop a row from the selection. All four stay chosen, and the button goes
    // from 2 to 4 because it counts those that are sure by now.
    QCOMPARE(chosen, 4);
    QCOMPARE(f.fenster->importButton()->text(), QStringLiteral("4 Fotos importieren"));
}

void TestFotoImportFenster::aJpegWithBytesAfterItsEndImportsAndACutOneIsNotOffered()
{
    // One file is a complete JPEG followed by 300 zero bytes; the other stops halfway and has no
    // end.
    const QByteArray whole = FotoFolder::jpeg() + QByteArray(300, '\0');
    const QByteArray cut = FotoFolder::jpeg().left(FotoFolder::jpeg().size() / 2);
    // The files are written as raw bytes, and the empty persons argument keeps the usual five
    // persons.
    Fixture f({}, QByteArray(),
              {{QStringLiteral("Maximilian_Obermeier.jpg"), whole},
               {QStringLiteral("Josephine_Hartmann.jpg"), cut}});
    // The cut photo has no row to choose; the whole one is sure.
    QCOMPARE(f.model()->rowCount(), 1);
    QCOMPARE(f.rowOf(QStringLiteral("Josephine_Hartmann.jpg")), -1);
    // A file left out is not lost silently: the model reports it with its full path.
    QCOMPARE(f.model()->unreadableFiles(),
             QStringList{f.folder.filePath(QStringLiteral("Josephine_Hartmann.jpg"))});
    f.tap(f.rowOf(QStringLiteral("Maximilian_Obermeier.jpg")));
    QCOMPARE(f.fenster->importButton()->text(), QStringLiteral("1 Fotos importieren"));
    QTest::mouseClick(f.fenster->importButton(), Qt::LeftButton);
    // Taken as it is, the bytes after its end included.
    QCOMPARE(f.store.model().getBildname(QStringLiteral("1")), QStringLiteral("Maximilian_Obermeier.jpg"));
    QCOMPARE(f.store.model().getBildname(QStringLiteral("4")), QStringLiteral("emptym.png"));
    QFile stored(f.store.model().getBilderPath() + QStringLiteral("Maximilian_Obermeier.jpg"));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    // Comparing all bytes would also reveal a picture that had been decoded and saved anew.
    QCOMPARE(stored.readAll(), whole);
    QVERIFY(!QFile::exists(f.store.model().getBilderPath() + QStringLiteral("Josephine_Hartmann.jpg")));
}

TAFEL_TEST_MAIN(TestFotoImportFenster)
#include "tst_fotoimportfenster.moc"
