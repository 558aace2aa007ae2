/*
 * Tests the welcome dialog by building it on small XML documents and driving it with simulated
 * clicks and key presses. A Stores object supplies the preferences, models and main window, and
 * the dialog is checked through its named child widgets, its returnValue and what ends up in the
 * models. Message boxes are recorded, so a test can give the answers in advance and then compare
 * title, text and buttons. Font and widget sizes follow the main window, so the styling tests
 * resize that window first. The dialog uses the stores, so it has to be destroyed before them.
 */
#include "support/DocumentBytes.h"
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/MyRoomModel.h"
#include "settings/WelcomeDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>

#include <memory>

namespace {

// These equal QMessageBox::Yes and QMessageBox::No. They are plain ints because the recorder's
// answers and button lists are compared as ints.
constexpr int Yes = 0x4000;
constexpr int No = 0x10000;

// Builds a main document with one META_Kurs element per name, in the order given; an empty list
// leaves just the empty META_DB. Names are inserted without escaping, so they must not contain XML
// markup characters such as & or <.
QByteArray mainData(const QStringList& kurse)
{
    QByteArray xml = "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n    <META_DB/>\n";
    for (const QString& kurs : kurse)
        xml += "    <META_Kurs><Kurstitel>" + kurs.toUtf8() + "</Kurstitel><Icon/><RaumID/></META_Kurs>\n";
    return xml + "</schoolxbel>\n";
}

// Builds a room document in which the IDs run from 1 and RaumMaxID is the highest one in use. For
// {"Raum 101", "Aula"} the IDs are 1 and 2 and RaumMaxID is 2; for an empty list it is 0.
// LastUsedRoomID stays empty, so a test can tell when the dialog sets it. Names are inserted
// unescaped here too.
QByteArray roomData(const QStringList& names)
{
    QByteArray xml = "<!DOCTYPE schoolroomxbel>\n<schoolroomxbel version=\"1.0\">\n    <META_DB>"
                     "<LastUsedRoomID></LastUsedRoomID><RaumMaxID>" +
                     QByteArray::number(names.size()) + "</RaumMaxID></META_DB>\n";
    for (int i = 0; i < names.size(); ++i)
        xml += "    <Raum folded=\"no\"><RaumID>" + QByteArray::number(i + 1) + "</RaumID><Name>" +
               names.at(i).toUtf8() +
               "</Name><MaxTischID>0</MaxTischID><StandardTischSitze>2</StandardTischSitze><Stand>0</Stand></"
               "Raum>\n";
    return xml + "</schoolroomxbel>\n";
}

// The four things a welcome dialog works on, in a fresh program folder: preferences, main data
// and rooms, and a main window that the owner measures.
class Stores
{
public:
    Stores(const QStringList& kurse, const QStringList& raeume,
           const QList<QPair<QString, QString>>& preferences = {})
    {
        // The preference file has to exist before MyPrefModel is built, because no separate load
        // call follows; isLoaded() is asked further down.
        m_folder.writePreferences(preferences);
        // A height of 630 gives a standard font of 21 pixels, as the styling tests confirm. A test
        // that needs another size resizes the window before it opens the dialog.
        m_window.resize(840, 630);
        // The window is the parent of owner and deletes it, so the raw pointer must not be deleted
        // here.
        owner = new QObject(&m_window);
        prefs = std::make_unique<MyPrefModel>(owner);
        model = std::make_unique<MyModel>(prefs.get(), owner);
        // The main model needs the preferences in its constructor, so the link back can be set
        // only once both exist.
        prefs->setModel(model.get());
        rooms = std::make_unique<MyRoomModel>(model.get(), prefs.get(), owner);
        // The chain stops at the first failure: rooms are read only after the preferences and the
        // main data were accepted. The result is kept for isRead(), since a constructor cannot use
        // QVERIFY to fail the test.
        m_read = prefs->isLoaded() && tafeltest::readBytes(*model, mainData(kurse)) &&
                 tafeltest::readBytes(*rooms, roomData(raeume));
    }

    bool isRead() const { return m_read; }
    QMainWindow& window() { return m_window; }
    const tafeltest::ProgramFolder& folder() const { return m_folder; }
    // Returns a dialog that is already shown, so that it can be clicked and its visibility
    // checked. The caller owns it and must let it go before this Stores object; a local variable
    // declared after the Stores does that by itself.
    std::unique_ptr<WelcomeDialog> dialog()
    {
        auto dialog = std::make_unique<WelcomeDialog>(model.get(), rooms.get(), nullptr, prefs.get(), owner);
        dialog->show();
        return dialog;
    }

    QObject* owner = nullptr;
    std::unique_ptr<MyPrefModel> prefs;
    std::unique_ptr<MyModel> model;
    std::unique_ptr<MyRoomModel> rooms;

private:
    tafeltest::ProgramFolder m_folder;
    QMainWindow m_window;
    bool m_read = false;
};

// Finds a descendant by object name and type; a widget with the right name but another type counts
// as missing. QVERIFY cannot be used here because it returns without a value, so qFatal ends the
// whole test program and names the child. Callers can therefore use the result without a null
// check.
template <class T> T* child(QWidget* dialog, const char* name)
{
    T* widget = dialog->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

QWidget* widget(QWidget* dialog, const char* name)
{
    return child<QWidget>(dialog, name);
}

void click(QWidget* dialog, const char* name)
{
    QTest::mouseClick(widget(dialog, name), Qt::LeftButton);
}

// Returns the rows in the order the list shows them, so comparing with a QStringList checks the
// sorting as well as the content.
QStringList listTexts(QWidget* dialog, const char* name)
{
    QStringList texts;
    const auto* list = child<QListWidget>(dialog, name);
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The course line edit stands for the whole set-up group; choices() also checks the room list and
// the dividing line. isHidden() reports whether the widget itself was hidden, so the answer stays
// right when it is scrolled out of view or the dialog is closed.
bool setUpShown(QWidget* dialog)
{
    return !widget(dialog, "kursLineEdit")->isHidden();
}

bool importShown(QWidget* dialog)
{
    return !widget(dialog, "datenImportButton")->isHidden();
}

// Types into a line edit and presses the button beside it.
void enter(QWidget* dialog, const char* edit, const QString& text, const char* button)
{
    // Clearing first matters because the dialog leaves a refused name in the field, and typing
    // would append to it. With an empty text no key is pressed and the button meets an empty
    // field.
    auto* line = child<QLineEdit>(dialog, edit);
    line->clear();
    QTest::keyClicks(line, text);
    click(dialog, button);
}

// The distinct font sizes a label's rich text carries.
QStringList sizesIn(const QString& text)
{
    // Matches whole numbers only and needs the closing semicolon, as in "font-size:12pt;".
    static const QRegularExpression size(QStringLiteral("font-size:(\\d+)pt;"));
    QStringList sizes;
    auto it = size.globalMatch(text);
    while (it.hasNext()) {
        // Repeated sizes are dropped, so a label whose parts all have 12pt gives {"12"}, while one
        // with a leftover part gives two entries. Comparing with a one-element list thus proves
        // that the whole text was changed.
        const QString each = it.next().captured(1);
        if (!sizes.contains(each))
            sizes.append(each);
    }
    return sizes;
}

// The labels that must carry the small size. The title has a larger size and the backup label
// keeps the one from the form, so they are checked apart from this list.
const char* const sizedLabels[] = {"datenImportLabel", "diesZeigenLabel", "einrichtenLabel",
                                   "fotoImportLabel",  "importeLabel",    "kursNameLabel",
                                   "kursRaumLabel",    "raumNameLabel",   "schnupperLabel",
                                   "verwendenLabel",   "verbindenLabel"};

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a slot once for each
// row of the slot with the same name plus _data. Most tests build their own Stores; choices()
// shares one dialog between its rows, which makes the two members at the end necessary.
class TestWelcomeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void firstStartWithEmptyData();
    void dataWithCourseAndRoomPreselectVerwenden();
    void choices_data();
    void choices();
    void missingDataKeepTheDialogOpen();
    void cancelAfterARefusedStartCancels();
    void addingCoursesAndRooms();
    void removingWhatWasAddedAsksNothing();
    void removingWhatExistedAsksFirst_data();
    void removingWhatExistedAsksFirst();
    void aListRowFillsTheLineEdit();
    void uncheckingTheBoxWritesThePreferenceAtOnce();
    void aResizeKeepsTheTeachersChoice();
    void buttonsStayInViewWhenTheSetUpShows();
    void runShowsTheDialogMaximised();
    void seamAnswersWithoutBuildingTheDialog();
    void wantedAtStart_data();
    void wantedAtStart();
    void missingCourseAndRoomOnRequest_data();
    void missingCourseAndRoomOnRequest();

    void sizesFollowTheStandardFont_data();
    void sizesFollowTheStandardFont();
    void resizingKeepsTheSizesAndASecondDialogStartsFromTheForm();
    void colourSchemeReachesTheStyledWidgets();

private:
    // One dialog for the rows of the choices: building one is the costly part of these tests.
    std::unique_ptr<Stores> m_choiceStores;
    // Declared after the stores because members are destroyed in reverse order, so the dialog goes
    // before the models it points to.
    std::unique_ptr<WelcomeDialog> m_choiceDialog;
};

void TestWelcomeDialog::initTestCase()
{
    // Set through a static function, so it holds for all the stores and dialogs of the run. Fixing
    // the DPI keeps the measured sizes independent of the screen the tests run on.
    MyModel::setCachedDpi(120);
}

void TestWelcomeDialog::cleanupTestCase()
{
    // The dialog goes first, since it still points into the stores.
    m_choiceDialog.reset();
    m_choiceStores.reset();
    MyModel::setCachedDpi(-1);
}

void TestWelcomeDialog::firstStartWithEmptyData()
{
    Stores stores({}, {});
    QVERIFY(stores.isRead());
    auto dialog = stores.dialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Willkommen bei Tafelkompass"));
    // The answer is a cancellation before anything is clicked, so a dialog that goes away without
    // a choice counts as cancelled.
    QCOMPARE(dialog->returnValue, WelcomeDialog::Abbrechen);
    // With no course and no room there is nothing to go on using, so that choice is not offered
    // and the trial becomes the preselected one.
    QVERIFY(widget(dialog.get(), "verwendenRadioButton")->isHidden());
    QVERIFY(widget(dialog.get(), "verwendenLabel")->isHidden());
    QVERIFY(child<QRadioButton>(dialog.get(), "schnupperRadioButton")->isChecked());
    QVERIFY(!setUpShown(dialog.get()));
    QVERIFY(!importShown(dialog.get()));
    for (const char* never : {"websiteLabel", "websiteRadioButton", "fotoImportButton", "fotoImportLabel",
                              "backupLabel", "backupRadioButton"})
        QVERIFY2(widget(dialog.get(), never)->isHidden(), never);
    click(dialog.get(), "losGehtsButton");
    QCOMPARE(dialog->returnValue, WelcomeDialog::Beispiel);
    // A start that is accepted does three things at once: it sets the answer, hides the dialog and
    // gives the result Accepted. A refused start, tested further down, does none of the last two.
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestWelcomeDialog::dataWithCourseAndRoomPreselectVerwenden()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    auto dialog = stores.dialog();
    // One course and one room are enough for the choice to be offered and preselected, in contrast
    // to the first start.
    QVERIFY(!widget(dialog.get(), "verwendenRadioButton")->isHidden());
    QVERIFY(child<QRadioButton>(dialog.get(), "verwendenRadioButton")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog.get(), "schnupperRadioButton")->isChecked());
    QCOMPARE(listTexts(dialog.get(), "kursListWidget"), QStringList{"Mathe 7b"});
    QCOMPARE(listTexts(dialog.get(), "raumListWidget"), QStringList{"Raum 101"});
    click(dialog.get(), "losGehtsButton");
    QCOMPARE(dialog->returnValue, WelcomeDialog::Verwenden);
    QVERIFY(dialog->isHidden());
}

// Each row names a choice, the groups it must show and the button that ends the dialog.
// "verwenden" shows the import without the set-up, so the two flags have to be separate columns.
// "SuS-Import" makes the same choice as "einrichten" but ends with another button, which alone
// changes the answer.
void TestWelcomeDialog::choices_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<bool>("importe");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("answer");

    QTest::newRow("verwenden") << "verwendenRadioButton"
                               << "verwendenLabel" << false << true << "losGehtsButton"
                               << WelcomeDialog::Verwenden;
    QTest::newRow("schnuppern") << "schnupperRadioButton"
                                << "schnupperLabel" << false << false << "losGehtsButton"
                                << WelcomeDialog::Beispiel;
    QTest::newRow("einrichten") << "einrichtenRadioButton"
                                << "einrichtenLabel" << true << true << "losGehtsButton"
                                << WelcomeDialog::Einrichten;
    QTest::newRow("verbinden") << "verbindenRadioButton"
                               << "verbindenLabel" << false << false << "losGehtsButton"
                               << WelcomeDialog::Verbinden;
    QTest::newRow("SuS-Import") << "einrichtenRadioButton"
                                << "einrichtenLabel" << true << true << "datenImportButton"
                                << WelcomeDialog::SusImport;
}

void TestWelcomeDialog::choices()
{
    QFETCH(QString, radio);
    QFETCH(QString, label);
    QFETCH(bool, setUp);
    QFETCH(bool, importe);
    QFETCH(QString, ending);
    QFETCH(QString, answer);

    // The first row builds the shared dialog and later rows reuse it in the state the row before
    // left it in. One course and one room are needed: without them "verwenden" would not be
    // offered and "einrichten" would be refused.
    if (!m_choiceDialog) {
        m_choiceStores = std::make_unique<Stores>(QStringList{"Mathe 7b"}, QStringList{"Raum 101"});
        m_choiceDialog = m_choiceStores->dialog();
    }
    WelcomeDialog* dialog = m_choiceDialog.get();
    // The row before ended by hiding the dialog, so it has to be shown again.
    dialog->show();
    // The radio button and its label choose alike; each time from another choice.
    for (const QString& clicked : {radio, label}) {
        // Moves to a different choice first, so that the next click has to change something. For
        // "verwenden" the clicks are einrichtenLabel, verwendenRadioButton, einrichtenLabel,
        // verwendenLabel; for "einrichten" the detour goes by verbindenLabel instead.
        click(dialog, radio == QLatin1String("einrichtenRadioButton") ? "verbindenLabel" : "einrichtenLabel");
        click(dialog, qPrintable(clicked));
        // Compares all four buttons, which proves that the clicked choice is on and the other
        // three are off.
        for (const char* each : {"verwendenRadioButton", "schnupperRadioButton", "einrichtenRadioButton",
                                 "verbindenRadioButton"})
            QCOMPARE(child<QRadioButton>(dialog, each)->isChecked(), radio == QLatin1String(each));
        QCOMPARE(setUpShown(dialog), setUp);
        QCOMPARE(!widget(dialog, "raumListWidget")->isHidden(), setUp);
        QCOMPARE(!widget(dialog, "trennerLine")->isHidden(), setUp);
        QCOMPARE(importShown(dialog), importe);
        QCOMPARE(!widget(dialog, "auswahlLine")->isHidden(), importe);
    }
    click(dialog, qPrintable(ending));
    QCOMPARE(dialog->returnValue, answer);
    QVERIFY(dialog->isHidden());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
}

void TestWelcomeDialog::missingDataKeepTheDialogOpen()
{
    // The room is there and the course is missing, so adding a single course later is enough to
    // make the start succeed.
    Stores stores({}, {"Raum 101"});
    auto dialog = stores.dialog();
    tafeltest::MessageBoxRecorder boxes;
    click(dialog.get(), "einrichtenLabel");
    click(dialog.get(), "losGehtsButton");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Fehlende Daten"));
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Bitte richten Sie zunächst mindestens einen Kurs und einen Raum ein\n\n")));
    QVERIFY(dialog->isVisible());
    // Los is the answer while a start has been refused and the dialog is still open. It must not
    // survive a later cancellation, which the next test checks.
    QCOMPARE(dialog->returnValue, WelcomeDialog::Los);

    // Once both lists hold something, the same choice goes.
    enter(dialog.get(), "kursLineEdit", QStringLiteral("6c Erdkunde"), "kursZufuegenButton");
    click(dialog.get(), "losGehtsButton");
    // Still one box: the second start went through without a message.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(dialog->returnValue, WelcomeDialog::Einrichten);
    QVERIFY(dialog->isHidden());
}

void TestWelcomeDialog::cancelAfterARefusedStartCancels()
{
    Stores stores({"Mathe 7b"}, {});
    auto dialog = stores.dialog();
    tafeltest::MessageBoxRecorder boxes;
    // Chosen once for all three rounds, since hiding and showing the dialog again keeps the
    // choice.
    click(dialog.get(), "einrichtenLabel");
    for (const char* how : {"Abbrechen", "Escape", "close"}) {
        // Each round ends with the dialog hidden, so the next has to show it again. The start is
        // then refused afresh for lack of a room, which puts Los into returnValue before the
        // cancellation has to replace it.
        dialog->show();
        click(dialog.get(), "losGehtsButton");
        QCOMPARE(dialog->returnValue, WelcomeDialog::Los);
        if (how == QLatin1String("Abbrechen"))
            click(dialog.get(), "abbrechenButton");
        else if (how == QLatin1String("Escape"))
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        QVERIFY2(dialog->isHidden(), how);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        // QVERIFY2 is used so that a failure names the way of closing that went wrong.
        QVERIFY2(dialog->returnValue == WelcomeDialog::Abbrechen, how);
    }
    // One message for each refused start, and none from the three ways of cancelling.
    QCOMPARE(boxes.count(), 3);
}

void TestWelcomeDialog::addingCoursesAndRooms()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    auto dialog = stores.dialog();
    click(dialog.get(), "einrichtenLabel");
    enter(dialog.get(), "kursLineEdit", QStringLiteral("englisch 9a"), "kursZufuegenButton");
    // A name that was accepted is removed from the field, which leaves it ready for the next one.
    QCOMPARE(child<QLineEdit>(dialog.get(), "kursLineEdit")->text(), QString());
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Englisch 9a"), "kursZufuegenButton");
    // Already in the list: ignored, and the text stays for the teacher to change.
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Mathe 7b"), "kursZufuegenButton");
    QCOMPARE(child<QLineEdit>(dialog.get(), "kursLineEdit")->text(), QStringLiteral("Mathe 7b"));
    // An empty name adds nothing: the expected list below has just the three real ones.
    enter(dialog.get(), "kursLineEdit", QString(), "kursZufuegenButton");

    // Case-sensitive: capitals before small letters.
    const QStringList expected{"Englisch 9a", "Mathe 7b", "englisch 9a"};
    QCOMPARE(listTexts(dialog.get(), "kursListWidget"), expected);
    // The courses are sorted in the model as well as in the list. By character code E comes before
    // M and M before e, which puts "englisch 9a" last.
    QCOMPARE(stores.model->getKurse(), expected);
    QVERIFY(stores.model->isModified());

    enter(dialog.get(), "raumLineEdit", QStringLiteral("Aula"), "raumZufuegenButton");
    enter(dialog.get(), "raumLineEdit", QStringLiteral("Raum 101"), "raumZufuegenButton");
    // Rooms differ from courses here: the list on screen is sorted after an addition, while the
    // model keeps the order in which they were added.
    QCOMPARE(listTexts(dialog.get(), "raumListWidget"), (QStringList{"Aula", "Raum 101"}));
    QCOMPARE(stores.rooms->getRaumNames(), (QStringList{"Raum 101", "Aula"}));
    const QString aula = stores.rooms->getRaumId(QStringLiteral("Aula"));
    QVERIFY(!aula.isEmpty());
    // The room document starts without a last used room. Adding "Aula" sets it, and the refused
    // second "Raum 101" must not change it.
    QCOMPARE(stores.rooms->getLastUsedRoomId(), aula);
}

void TestWelcomeDialog::removingWhatWasAddedAsksNothing()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    auto dialog = stores.dialog();
    tafeltest::MessageBoxRecorder boxes;
    click(dialog.get(), "einrichtenLabel");
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Physik"), "kursZufuegenButton");
    // A name added in this same dialog may go without a question; one that was there before needs
    // a confirmation, as the next test shows. The dialog therefore has to tell the two kinds
    // apart.
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Physik"), "kursEntfernenButton");
    enter(dialog.get(), "raumLineEdit", QStringLiteral("Aula"), "raumZufuegenButton");
    enter(dialog.get(), "raumLineEdit", QStringLiteral("Aula"), "raumEntfernenButton");
    // Not in the list: nothing happens.
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Chemie"), "kursEntfernenButton");
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(stores.model->getKurse(), QStringList{"Mathe 7b"});
    QCOMPARE(stores.rooms->getRaumNames(), QStringList{"Raum 101"});
    QCOMPARE(listTexts(dialog.get(), "kursListWidget"), QStringList{"Mathe 7b"});
    QCOMPARE(listTexts(dialog.get(), "raumListWidget"), QStringList{"Raum 101"});

    // A removed name can be added again, so the removal must not leave anything behind that makes
    // it look like a duplicate.
    enter(dialog.get(), "kursLineEdit", QStringLiteral("Physik"), "kursZufuegenButton");
    QCOMPARE(stores.model->getKurse(), (QStringList{"Mathe 7b", "Physik"}));
}

void TestWelcomeDialog::removingWhatExistedAsksFirst_data()
{
    QTest::addColumn<bool>("room");
    QTest::newRow("course") << false;
    QTest::newRow("room") << true;
}

void TestWelcomeDialog::removingWhatExistedAsksFirst()
{
    QFETCH(bool, room);

    Stores stores({"Mathe 7b", "Physik"}, {"Raum 101", "Aula"});
    auto dialog = stores.dialog();
    // The answers are used in order: No for the first round and Yes for the second, matching the
    // values of the loop below.
    tafeltest::MessageBoxRecorder boxes({No, Yes});
    click(dialog.get(), "einrichtenLabel");
    const QString name = room ? QStringLiteral("Aula") : QStringLiteral("Physik");
    const QString what = room ? QStringLiteral("Raum") : QStringLiteral("Kurs");
    // With No the name stays in the model and the list, and the model still has two entries. With
    // Yes it leaves both and one entry remains. The name is typed anew each time by enter().
    for (const bool yes : {false, true}) {
        if (room)
            enter(dialog.get(), "raumLineEdit", name, "raumEntfernenButton");
        else
            enter(dialog.get(), "kursLineEdit", name, "kursEntfernenButton");
        QCOMPARE(boxes.last().title, QStringLiteral("Warnung!"));
        // The order of the buttons is compared too. Here No comes first, whereas
        // createMissingOnRequest() asks with Yes first.
        QCOMPARE(boxes.last().buttons, (QList<int>{No, Yes}));
        QVERIFY(boxes.last().text.startsWith(QStringLiteral("Der von Ihnen gewählte ") + what));
        QVERIFY(boxes.last().text.endsWith(QStringLiteral("Sie den ") + what + QLatin1Char(' ') + name +
                                           QStringLiteral(" jetzt löschen wollen?")));
        const QStringList inStore = room ? stores.rooms->getRaumNames() : stores.model->getKurse();
        const QStringList inList = listTexts(dialog.get(), room ? "raumListWidget" : "kursListWidget");
        QCOMPARE(inStore.contains(name), !yes);
        QCOMPARE(inList.contains(name), !yes);
        QCOMPARE(inStore.size(), yes ? 1 : 2);
    }
    QCOMPARE(boxes.count(), 2);
}

void TestWelcomeDialog::aListRowFillsTheLineEdit()
{
    Stores stores({"Mathe 7b"}, {"Raum 101", "Aula"});
    auto dialog = stores.dialog();
    tafeltest::MessageBoxRecorder boxes({Yes});
    click(dialog.get(), "einrichtenLabel");
    auto* list = child<QListWidget>(dialog.get(), "raumListWidget");
    auto* line = child<QLineEdit>(dialog.get(), "raumLineEdit");
    // On opening, the rooms stand in the order of the model and are not sorted, so row 1 is
    // "Aula". The clicks below rely on this.
    QCOMPARE(listTexts(dialog.get(), "raumListWidget"), (QStringList{"Raum 101", "Aula"}));
    const auto clickRow = [list](int row) {
        // A list receives its mouse events through the viewport, and visualItemRect() gives its
        // rectangle in viewport coordinates, so the click must go there and not to the list
        // itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(1);
    QCOMPARE(line->text(), QStringLiteral("Aula"));
    // The lists are refilled on a resize; that is no choice and leaves the typed text alone.
    line->setText(QStringLiteral("Aula 2"));
    dialog->resize(dialog->width() + 40, dialog->height() + 30);
    QCOMPARE(line->text(), QStringLiteral("Aula 2"));
    // The same row is clicked again after the refill and must still replace the typed text, even
    // though it had been chosen before.
    clickRow(1);
    QCOMPARE(line->text(), QStringLiteral("Aula"));
    // Removal works on the text in the line edit, which the click has just filled. "Aula" existed
    // before the dialog opened, so one question comes up and is answered with Yes.
    click(dialog.get(), "raumEntfernenButton");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(stores.rooms->getRaumNames(), QStringList{"Raum 101"});
    QCOMPARE(listTexts(dialog.get(), "raumListWidget"), QStringList{"Raum 101"});
}

void TestWelcomeDialog::uncheckingTheBoxWritesThePreferenceAtOnce()
{
    Stores stores({}, {}, {{"Welcomedialog", "ja"}});
    auto dialog = stores.dialog();
    auto* box = child<QCheckBox>(dialog.get(), "diesZeigenCheckBox");
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    // The file is read while the dialog is still open, which proves that the preference does not
    // wait for the dialog to end. The cancellation that follows must not take it back.
    QVERIFY(stores.folder().readFile(MyPrefModel::FileName).contains("<Welcomedialog>nein</Welcomedialog>"));
    click(dialog.get(), "abbrechenButton");
    QCOMPARE(dialog->returnValue, WelcomeDialog::Abbrechen);
    QVERIFY(!stores.prefs->getWelcomedialog());
}

void TestWelcomeDialog::aResizeKeepsTheTeachersChoice()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    auto dialog = stores.dialog();
    QVERIFY(child<QRadioButton>(dialog.get(), "verwendenRadioButton")->isChecked());
    // Changes both the dialog and the main window, because the dialog takes its sizes from that
    // window. The last step resizes the dialog once more, so that it also handles a resize after
    // the window has changed.
    const auto resize = [&] {
        dialog->resize(dialog->width() + 40, dialog->height() + 30);
        stores.window().resize(stores.window().width() + 60, stores.window().height() + 40);
        dialog->resize(dialog->width() - 20, dialog->height() - 10);
    };
    click(dialog.get(), "einrichtenLabel");
    resize();
    // "verwenden" was preselected on opening. Setting up the dialog again on a resize must not
    // bring that preselection back.
    QVERIFY(child<QRadioButton>(dialog.get(), "einrichtenRadioButton")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog.get(), "verwendenRadioButton")->isChecked());
    QVERIFY(setUpShown(dialog.get()));
    click(dialog.get(), "schnupperRadioButton");
    resize();
    QVERIFY(child<QRadioButton>(dialog.get(), "schnupperRadioButton")->isChecked());
    QVERIFY(!child<QRadioButton>(dialog.get(), "verwendenRadioButton")->isChecked());
    click(dialog.get(), "losGehtsButton");
    QCOMPARE(dialog->returnValue, WelcomeDialog::Beispiel);
}

void TestWelcomeDialog::buttonsStayInViewWhenTheSetUpShows()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    auto dialog = stores.dialog();
    // Starts low enough that the set-up groups do not fit, so the dialog has to grow when they
    // appear.
    dialog->resize(dialog->width(), 300);
    click(dialog.get(), "einrichtenLabel");
    QVERIFY(setUpShown(dialog.get()));
    // Grown with the groups as far as the screen lets it, and never past it.
    QVERIFY(dialog->height() > 300);
    // The frame is compared and not just the content, so the title bar counts towards the height
    // that has to fit on the screen.
    QVERIFY(dialog->frameGeometry().height() <= dialog->screen()->availableGeometry().height());
    // Layout changes are posted as events. They must be delivered before the button positions are
    // read, or the old geometry would be measured.
    QCoreApplication::sendPostedEvents();
    for (const char* name : {"losGehtsButton", "abbrechenButton", "diesZeigenCheckBox"}) {
        QWidget* button = widget(dialog.get(), name);
        // The buttons have to lie outside the scroll area; inside it they could be scrolled out of
        // sight. Their rectangle is then mapped to dialog coordinates and must fit into the dialog
        // completely.
        QVERIFY2(!dialog->findChild<QScrollArea*>("scrollArea")->isAncestorOf(button), name);
        const QRect shown(button->mapTo(dialog.get(), QPoint(0, 0)), button->size());
        QVERIFY2(dialog->rect().contains(shown), name);
    }
    click(dialog.get(), "losGehtsButton");
    QCOMPARE(dialog->returnValue, WelcomeDialog::Einrichten);
}

void TestWelcomeDialog::runShowsTheDialogMaximised()
{
    Stores stores({"Mathe 7b"}, {});
    tafeltest::RealDialogs<WelcomeDialog::Seam> real;
    tafeltest::MessageBoxRecorder boxes;
    bool maximised = false;
    bool modal = false;
    // run() does not return until the dialog has ended, so the clicks are scheduled beforehand and
    // happen inside its event loop. The captured locals are still alive then, because this
    // function is waiting in run().
    QTimer::singleShot(0, this, [&] {
        // The one that is up: a dialog of an earlier test may still exist, hidden.
        WelcomeDialog* dialog = nullptr;
        for (QWidget* each : QApplication::topLevelWidgets())
            if (auto* welcome = qobject_cast<WelcomeDialog*>(each); welcome && welcome->isVisible())
                dialog = welcome;
        // Both flags stay false in this case, so the checks after run() would fail.
        if (!dialog)
            return;
        modal = QApplication::activeModalWidget() == dialog;
        maximised = dialog->isMaximized();
        // The refused start first: the answer must still be the cancellation.
        click(dialog, "einrichtenLabel");
        click(dialog, "losGehtsButton");
        click(dialog, "abbrechenButton");
        // Should the cancel button not close the dialog, this ends it, so that run() returns and
        // the test can fail instead of hanging.
        if (dialog->isVisible())
            dialog->done(QDialog::Accepted);
    });
    QCOMPARE(
        WelcomeDialog::run(stores.model.get(), stores.rooms.get(), nullptr, stores.prefs.get(), stores.owner),
        WelcomeDialog::Abbrechen);
    QVERIFY(modal);
    QVERIFY(maximised);
    // The room is missing, so the start was refused with one message before the cancellation.
    QCOMPARE(boxes.count(), 1);
}

void TestWelcomeDialog::seamAnswersWithoutBuildingTheDialog()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"}, {{"Welcomedialog", "nein"}});
    tafeltest::Recorder<WelcomeDialog::Seam> welcome({WelcomeDialog::Einrichten});
    // Counted after the stores have built their main window, so a difference could come only from
    // run().
    const int widgets = QApplication::allWidgets().size();
    QCOMPARE(
        WelcomeDialog::run(stores.model.get(), stores.rooms.get(), nullptr, stores.prefs.get(), stores.owner),
        WelcomeDialog::Einrichten);
    QCOMPARE(QApplication::allWidgets().size(), widgets);
    QCOMPARE(welcome.count(), 1);
    QCOMPARE(welcome.last().title, QStringLiteral("Willkommen bei Tafelkompass"));
    QCOMPARE(welcome.last().kurse, QStringList{"Mathe 7b"});
    QCOMPARE(welcome.last().raeume, QStringList{"Raum 101"});
    QVERIFY(!welcome.last().showAtStart);
}

// The dialog is wanted if data are missing or the preference is not "nein". Missing data win:
// "nein" without a course still gives true. An empty preference means that no entry is written,
// and then the dialog is wanted as with "ja".
void TestWelcomeDialog::wantedAtStart_data()
{
    QTest::addColumn<QString>("preference");
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("raeume");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("wanted");

    const QStringList kurs{"Mathe 7b"};
    const QStringList raum{"Raum 101"};
    QTest::newRow("nein, all there") << "nein" << kurs << raum << false << false;
    QTest::newRow("ja, all there") << "ja" << kurs << raum << false << true;
    QTest::newRow("not set, all there") << "" << kurs << raum << false << true;
    QTest::newRow("nein, no course") << "nein" << QStringList() << raum << true << true;
    QTest::newRow("nein, no room") << "nein" << kurs << QStringList() << true << true;
}

void TestWelcomeDialog::wantedAtStart()
{
    QFETCH(QString, preference);
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, raeume);
    QFETCH(bool, missing);
    QFETCH(bool, wanted);

    QList<QPair<QString, QString>> preferences;
    if (!preference.isEmpty())
        preferences.append({QStringLiteral("Welcomedialog"), preference});
    Stores stores(kurse, raeume, preferences);
    // Checked on its own first, so a wrong result from isWantedAtStart() can be traced to the data
    // or to the preference.
    QCOMPARE(WelcomeDialog::isDataMissing(stores.model.get(), stores.rooms.get()), missing);
    QCOMPARE(WelcomeDialog::isWantedAtStart(stores.model.get(), stores.rooms.get(), stores.prefs.get()),
             wanted);
}

void TestWelcomeDialog::missingCourseAndRoomOnRequest_data()
{
    QTest::addColumn<QStringList>("kurse");
    QTest::addColumn<QStringList>("raeume");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("kurseAfter");
    QTest::addColumn<QStringList>("raeumeAfter");

    const QStringList kurs{"Mathe 7b"};
    const QStringList raum{"Raum 101"};
    const QString start = QStringLiteral("Um das Programm zu starten, ");
    const QString end = QStringLiteral(" automatisch eingerichtet werden?");
    // The German sentence changes with the number of missing things: "müssen" and "Sollen" when
    // both are missing, "muss" and "Soll" for one. The three texts share just the beginning and
    // the end.
    const QString neither =
        start +
        QStringLiteral("müssen wenigstens ein Kurs und ein Raum vorhanden sein.\n\nSollen ein "
                       "Kurs und ein Raum") +
        end;
    const QString noKurs =
        start + QStringLiteral("muss wenigstens ein Kurs vorhanden sein.\n\nSoll ein Kurs") + end;
    const QString noRaum =
        start + QStringLiteral("muss wenigstens ein Raum vorhanden sein.\n\nSoll ein Raum") + end;

    QTest::newRow("neither, Yes") << QStringList() << QStringList() << Yes << neither << QStringList{"Kurs 1"}
                                  << QStringList{"Raum 1"};
    QTest::newRow("neither, No") << QStringList() << QStringList() << No << neither << QStringList()
                                 << QStringList();
    QTest::newRow("no course, Yes") << QStringList() << raum << Yes << noKurs << QStringList{"Kurs 1"}
                                    << raum;
    QTest::newRow("no room, Yes") << kurs << QStringList() << Yes << noRaum << kurs << QStringList{"Raum 1"};
    // An empty question stands for no message box at all. The answer 0 is a filler, since nothing
    // asks for it.
    QTest::newRow("all there: no question") << kurs << raum << 0 << QString() << kurs << raum;
}

void TestWelcomeDialog::missingCourseAndRoomOnRequest()
{
    QFETCH(QStringList, kurse);
    QFETCH(QStringList, raeume);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, kurseAfter);
    QFETCH(QStringList, raeumeAfter);

    Stores stores(kurse, raeume);
    tafeltest::MessageBoxRecorder boxes({answer});
    const WelcomeDialog::Created created = WelcomeDialog::createMissingOnRequest(
        stores.model.get(), stores.rooms.get(), stores.prefs.get(), stores.owner);
    QCOMPARE(boxes.count(), question.isEmpty() ? 0 : 1);
    if (!question.isEmpty()) {
        QCOMPARE(boxes.last().title, QStringLiteral("Daten nicht ausreichend"));
        QCOMPARE(boxes.last().text, question);
        QCOMPARE(boxes.last().buttons, (QList<int>{Yes, No}));
    }
    QCOMPARE(stores.model->getKurse(), kurseAfter);
    QCOMPARE(stores.rooms->getRaumNames(), raeumeAfter);
    // Created names just what this call made. With "no room, Yes" the course was there already, so
    // kursName is empty and raumId is the ID of the new "Raum 1". After No both are empty.
    QCOMPARE(created.kursName, kurse.isEmpty() && answer == Yes ? QStringLiteral("Kurs 1") : QString());
    const QString raumId =
        raeume.isEmpty() && answer == Yes ? stores.rooms->getRaumId(QStringLiteral("Raum 1")) : QString();
    QCOMPARE(created.raumId, raumId);
}

// --- styling ---------------------------------------------------------------------------------------

void TestWelcomeDialog::sizesFollowTheStandardFont_data()
{
    // windowSide is the shorter side of the main window. The title takes the size of the standard
    // font and the small texts 0.6 of it: 20 gives 12, and 21 gives 12.6, rounded to 13.
    QTest::addColumn<int>("windowSide");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("small");

    QTest::newRow("20 px") << 600 << 20 << 12;
    QTest::newRow("21 px: 12.6 rounds up") << 630 << 21 << 13;
}

void TestWelcomeDialog::sizesFollowTheStandardFont()
{
    QFETCH(int, windowSide);
    QFETCH(int, title);
    QFETCH(int, small);

    Stores stores({"Mathe 7b"}, {"Raum 101"});
    // Keeps the window at 4 to 3, so 600 gives 800 x 600 and 630 gives 840 x 630. It has to happen
    // before the dialog opens, which takes its sizes from here.
    stores.window().resize(windowSide * 4 / 3, windowSide);
    // Checks the assumption behind the row first, so a change in the standard font is not mistaken
    // for an error in the dialog.
    QCOMPARE(MyModel::getStandardFont(stores.owner).pixelSize(), title);
    // The heights below are expected as multiples of this value, so the test does not depend on
    // its actual number of pixels.
    const int h = MyModel::getWidgetHeight(stores.owner);
    auto dialog = stores.dialog();
    QWidget* d = dialog.get();

    QCOMPARE(sizesIn(child<QLabel>(d, "titelLabel")->text()), QStringList{QString::number(title)});
    for (const char* label : sizedLabels)
        QCOMPARE(sizesIn(child<QLabel>(d, label)->text()), QStringList{QString::number(small)});
    // The website and backup labels keep the form's size.
    QCOMPARE(sizesIn(child<QLabel>(d, "backupLabel")->text()), QStringList{"10"});
    QCOMPARE(child<QPushButton>(d, "losGehtsButton")->font().pixelSize(), small);
    QCOMPARE(child<QPushButton>(d, "kursZufuegenButton")->font().pixelSize(), small);
    QCOMPARE(child<QListWidget>(d, "kursListWidget")->font().pixelSize(), small);
    QCOMPARE(child<QLineEdit>(d, "raumLineEdit")->font().pixelSize(), small);
    QCOMPARE(child<QListWidget>(d, "kursListWidget")->font().family(),
             QStringLiteral("DejaVu Sans Condensed"));

    // The bar is two thirds of a widget height wide, in integer division: with h at 40 that would
    // be 80 / 3, which is 26. The brackets matter, since h / 3 * 2 would give 26 here but differ
    // for h at 41, where 82 / 3 is 27.
    QVERIFY(child<QListWidget>(d, "raumListWidget")
                ->styleSheet()
                .contains(QStringLiteral("QScrollBar {background: ") + stores.model->colorString2 +
                          QStringLiteral("; color: ") + stores.model->colorString1 +
                          QStringLiteral("; width: %1px; }").arg((2 * h) / 3)));
    QCOMPARE(child<QListWidget>(d, "kursListWidget")->maximumHeight(), 3 * h);
    QCOMPARE(widget(d, "titelLabel")->minimumHeight(), 2 * h);
    QCOMPARE(widget(d, "schnupperLabel")->minimumHeight(), 2 * h);
    QCOMPARE(widget(d, "losGehtsButton")->minimumHeight(), h);
    QCOMPARE(widget(d, "diesZeigenCheckBox")->minimumHeight(), h);
    QVERIFY(
        child<QCheckBox>(d, "diesZeigenCheckBox")
            ->styleSheet()
            .contains(QStringLiteral("QCheckBox::indicator {width: %1px; height: %1px; }").arg((2 * h) / 3)));
    // Compared with what the model itself produces, so this checks that the dialog applies the
    // common style and not what the style contains.
    QCOMPARE(widget(d, "verwendenRadioButton")->styleSheet(),
             stores.model->getRadioButtonStyleSheet(stores.owner, h));
    QCOMPARE(child<QScrollArea>(d, "scrollArea")->verticalScrollBar()->styleSheet(),
             stores.model->getScrollAreaStyleSheet(stores.owner, 0));
}

void TestWelcomeDialog::resizingKeepsTheSizesAndASecondDialogStartsFromTheForm()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    stores.window().resize(800, 600);
    auto dialog = stores.dialog();
    QWidget* d = dialog.get();
    QStringList before;
    for (const char* label : sizedLabels)
        before.append(child<QLabel>(d, label)->text());
    const QString titleBefore = child<QLabel>(d, "titelLabel")->text();
    // Two resizes with the main window unchanged must leave the texts exactly as they were. A size
    // worked out from the label's current size would shrink further each time.
    dialog->resize(700, 500);
    dialog->resize(750, 520);
    QStringList after;
    for (const char* label : sizedLabels)
        after.append(child<QLabel>(d, label)->text());
    QCOMPARE(after, before);
    QCOMPARE(child<QLabel>(d, "titelLabel")->text(), titleBefore);
    for (const char* label : sizedLabels)
        QCOMPARE(sizesIn(child<QLabel>(d, label)->text()), QStringList{"12"});
    // Another main window size: the labels go to the new size, each still with one.
    stores.window().resize(840, 630);
    // Changing the main window alone is not relied on; the dialog needs a resize of its own. 700 x
    // 500 differs from the current 750 x 520, so Qt really sends the event.
    dialog->resize(700, 500);
    for (const char* label : sizedLabels)
        QCOMPARE(sizesIn(child<QLabel>(d, label)->text()), QStringList{"13"});

    // The first dialog ended at size 13. The second one is built at 800 x 600 again and must show
    // 12 and 20, with nothing carried over from the first.
    dialog.reset();
    stores.window().resize(800, 600);
    auto second = stores.dialog();
    for (const char* label : sizedLabels)
        QCOMPARE(sizesIn(child<QLabel>(second.get(), label)->text()), QStringList{"12"});
    QCOMPARE(sizesIn(child<QLabel>(second.get(), "titelLabel")->text()), QStringList{"20"});
}

void TestWelcomeDialog::colourSchemeReachesTheStyledWidgets()
{
    Stores stores({"Mathe 7b"}, {"Raum 101"});
    // The four colours have different numbers, so two that were swapped would show up in the
    // compared texts. They are set before the dialog is built, which puts them into its style
    // sheets.
    stores.model->colorString1 = QStringLiteral("rgb(1,2,3)");
    stores.model->colorString2 = QStringLiteral("rgb(4,5,6)");
    stores.model->colorString3 = QStringLiteral("rgb(7,8,9)");
    stores.model->colorString4 = QStringLiteral("rgb(10,11,12)");
    auto dialog = stores.dialog();
    QWidget* d = dialog.get();
    QCOMPARE(widget(d, "verbindenLabel")->styleSheet(),
             QStringLiteral("QLabel {background-color: rgb(1,2,3); color: rgb(4,5,6); }"));
    // Buttons use the first two colours the other way round from the labels, so they stand out
    // from the background.
    QCOMPARE(widget(d, "abbrechenButton")->styleSheet(),
             QStringLiteral("QPushButton {background-color: rgb(4,5,6); color: rgb(1,2,3); border: 3px solid "
                            "rgb(4,5,6); border-radius: 3px; }"));
    QCOMPARE(widget(d, "kursLineEdit")->styleSheet(),
             QStringLiteral("background-color: rgb(7,8,9); border: 0px solid black; border-bottom: 2px solid "
                            "rgb(4,5,6); "));
    QVERIFY(widget(d, "raumListWidget")
                ->styleSheet()
                .contains(QStringLiteral("alternate-background-color: rgb(10,11,12)")));
    QVERIFY(
        widget(d, "raumListWidget")
            ->styleSheet()
            .contains(QStringLiteral("QListWidget::item {padding: 5px; color: rgb(1,2,3); background-color: "
                                     "rgb(4,5,6); }")));
    QVERIFY(widget(d, "diesZeigenCheckBox")->styleSheet().contains(QStringLiteral("background: rgb(1,2,3)")));
    QVERIFY(widget(d, "diesZeigenCheckBox")
                ->styleSheet()
                .contains(QStringLiteral("url(") + stores.model->getIconsPath() +
                          QStringLiteral("checkbox_c.png)")));
    QCOMPARE(widget(d, "scrollAreaWidgetContents")->styleSheet(),
             QStringLiteral("background-color: rgb(1,2,3); color: rgb(4,5,6); "));
    // The dialog and its scroll area keep the form's colours.
    QCOMPARE(dialog->styleSheet(),
             QStringLiteral("QDialog {background-color: rgb(253,231,146); color: rgb(90,31,0); }"));
    QVERIFY(widget(d, "scrollArea")->styleSheet().contains(QStringLiteral("rgb(253, 231, 146)")));
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its moc output
// has to be included here, after the class; otherwise its meta-object code would be missing at
// link time.
TAFEL_TEST_MAIN(TestWelcomeDialog)
#include "tst_welcomedialog.moc"
