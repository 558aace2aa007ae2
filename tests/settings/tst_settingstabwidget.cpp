/*
 * Builds the settings dialog over real model and preference objects in a program folder, works its
 * controls and checks signals, boxes, stored values and surviving events. Stores prepares what a
 * dialog needs. initTestCase() makes one shared dialog, and tests that need other preferences,
 * data or window sizes build their own. Recorders take the place of message boxes and file
 * dialogs: they hand out prepared answers in order and keep what was asked. Tests on the shared
 * dialog put back what later ones rely on, because its state carries over.
 */
#include "support/DocumentBytes.h"
#include "support/TestSupport.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/SperrPin.h"
#include "settings/SettingsTabWidget.h"

#include "ui_SettingsTabWidget.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QSignalSpy>

#include <memory>

namespace {

// The values of QMessageBox::Yes and QMessageBox::No, given to MessageBoxRecorder as the answers
// of the user.
constexpr int Yes = 0x4000;
constexpr int No = 0x10000;

// One event as XML. An empty datum leaves out the date and the time together, which makes an
// undated event such as number 4. The pointer is read without a check, so pass "" and never
// nullptr.
QByteArray event(int id, const char* datum, const char* kurs)
{
    QByteArray xml = "<Vorfall><ID>" + QByteArray::number(id) + "</ID>";
    if (*datum)
        xml += QByteArray("<Datum>") + datum + "</Datum><Uhrzeit>080000</Uhrzeit>";
    return xml + "<Kurs>" + kurs + "</Kurs></Vorfall>";
}

// The part that an App's definition and a person's use of it have in common; the caller adds the
// element around it and the position or the events. Name and Bereich must be the same in both
// places, as they are what ties the two together in this data.
QByteArray app(const char* name, const char* bereich, const char* typ)
{
    return QByteArray("<Anwendungsname Bereich=\"") + bereich + "\">" + name + "</Anwendungsname><Typ>" + typ +
           "</Typ>";
}

// Two courses; the global App "Zähler", "Mitarbeit" of Mathe 5a, "Referat" of Physik 9b and the
// global system App "Basisdaten". Anna (1) is in both courses, Ben (2) in Physik 9b. Event 4 has
// no date; 2, 3, 5, 7, 8 and 9 lie on 16 March 2026.
QByteArray mainData()
{
    // The two maximum ids match the highest ids used below and have to grow with them. The text
    // has no XML declaration, so it is read as UTF-8, and this source must be stored as UTF-8 for
    // the umlauts to survive. The events are spread so that each row of delete_table() leaves a
    // different set of ids; a new event changes the expected survivors there.
    return "<schoolxbel version=\"1.0\"><META_DB><PersonMaxID>2</PersonMaxID><VorfallMaxID>9</VorfallMaxID>"
           "<ButtonGröße>80</ButtonGröße><PultIconGröße>50</PultIconGröße></META_DB>"
           "<META_Kurs><Kurstitel>Physik 9b</Kurstitel><ID>1</ID><ID>2</ID></META_Kurs>"
           "<META_Kurs><Kurstitel>Mathe 5a</Kurstitel><ID>1</ID></META_Kurs>"
           "<META_Anwendung>" +
           app("Zähler", "global", "Zählen") +
           "<Position>1</Position></META_Anwendung>"
           "<META_Anwendung>" +
           app("Mitarbeit", "Mathe 5a", "Bewertung15_0") +
           "<Position>0</Position></META_Anwendung>"
           "<META_Anwendung>" +
           app("Referat", "Physik 9b", "Bewertung15_0") +
           "<Position>0</Position></META_Anwendung>"
           "<META_Anwendung>" +
           app("Basisdaten", "global", "Spezialtyp") +
           "<Position>2</Position></META_Anwendung>"
           "<Person><ID>1</ID><Name>Anna</Name>"
           "<Anwendung>" +
           app("Zähler", "global", "Zählen") + event(1, "20260310", "Mathe 5a") + event(2, "20260316", "Mathe 5a") +
           event(3, "20260316", "Physik 9b") + event(4, "", "Mathe 5a") +
           "</Anwendung><Anwendung>" + app("Mitarbeit", "Mathe 5a", "Bewertung15_0") +
           event(5, "20260316", "Mathe 5a") + event(6, "20260320", "Mathe 5a") + "</Anwendung><Anwendung>" +
           app("Referat", "Physik 9b", "Bewertung15_0") + event(7, "20260316", "Physik 9b") +
           "</Anwendung><Anwendung>" + app("Basisdaten", "global", "Spezialtyp") +
           event(8, "20260316", "Mathe 5a") +
           "</Anwendung></Person>"
           "<Person><ID>2</ID><Name>Ben</Name><Anwendung>" +
           app("Zähler", "global", "Zählen") + event(9, "20260316", "Physik 9b") +
           "</Anwendung></Person></schoolxbel>";
}

// The same small text fills all three data files and their backups. The events that the tests
// count do not come from here but from mainData(), which is read straight into the model.
const QByteArray DataFile = "<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>";

// A program folder with preferences, the main data above and a main window that the dialog measures
// through its owner.
class Stores
{
public:
    // The order of the steps matters: the data files and the preferences lie in the folder before
    // the preference model is built, and the preferences know the model before the main data are
    // read. Callers pass only the preferences their test is about; without any, the dialog meets a
    // folder in which just the data path is set.
    explicit Stores(const QList<QPair<QString, QString>>& preferences = {}, const QByteArray& data = mainData())
    {
        // A fixed clock makes "today" 16 March 2026, the day on which most of the events lie and
        // the one the date fields of the dialog start with.
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
            folder.writeFile(QStringLiteral("daten/") + QLatin1String(name), DataFile);
        QList<QPair<QString, QString>> values = preferences;
        values.append({QStringLiteral("Datapath"), folder.path() + QStringLiteral("/daten/")});
        folder.writePreferences(values);
        // The automatic size is computed from this window; size_optimisedThenCancelledKeepsZoom()
        // works with exactly these numbers.
        window.resize(840, 630);
        // A child of the window: the window deletes it, and through it the dialog finds the window
        // to measure.
        owner = new QObject(&window);
        prefs = std::make_unique<MyPrefModel>(owner);
        model = std::make_unique<MyModel>(prefs.get(), owner);
        prefs->setModel(model.get());
        // Kept in a flag because a QVERIFY in here would leave only the constructor and let the
        // test run on. Tests check it first; when the preferences did not load, the data are not
        // even read.
        read = prefs->isLoaded() && tafeltest::readBytes(*model, data);
    }

    // Built without a parent, so the caller owns the dialog. It works on the raw pointers of this
    // object and must be destroyed first; a local dialog declared after its Stores is.
    std::unique_ptr<SettingsTabWidget> dialog()
    {
        return std::make_unique<SettingsTabWidget>(model.get(), nullptr, nullptr, prefs.get(), owner,
                                                   QStringLiteral("Zähler"), QStringLiteral("Mathe 5a"));
    }
    QString programPath() const { return model->getProgramPath(); }
    // The ids of every event in the main data, sorted.
    QStringList eventIds()
    {
        // Writes the model into memory and parses the result, so the tests see what would be saved
        // and not what some list in the dialog shows. An event of any person and any App is found,
        // since elementsByTagName() searches the whole tree.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        model->write(&buffer);
        QDomDocument document;
        document.setContent(bytes);
        QStringList ids;
        const QDomNodeList events = document.elementsByTagName(QStringLiteral("Vorfall"));
        for (int i = 0; i < events.size(); ++i)
            ids.append(events.at(i).firstChildElement(QStringLiteral("ID")).text());
        // Compared as numbers, because as text "10" would come before "9". Sorting also makes the
        // result independent of the order in which persons and Apps are written.
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return ids;
    }

    // Members are destroyed from the last to the first: the model before the preferences it was
    // built with, both before the window that deletes owner, and the folder with all files at the
    // very end. Keep this order when adding members.
    tafeltest::ProgramFolder folder;
    QMainWindow window;
    QObject* owner = nullptr;
    std::unique_ptr<MyPrefModel> prefs;
    std::unique_ptr<MyModel> model;
    bool read = false;
};

QStringList items(const QComboBox* combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

// The stamp brings its own closing hyphen, as in "20140305-140709-", and goes directly in front of
// the file name. With complete set to false the room file is left out, which makes a set that the
// dialog must not offer.
void writeBackupSet(const tafeltest::ProgramFolder& folder, const QString& stamp, bool complete = true)
{
    folder.writeFile(QStringLiteral("backups/") + stamp + QStringLiteral("hauptdaten.xmld"), DataFile);
    folder.writeFile(QStringLiteral("backups/") + stamp + QStringLiteral("stundenplan.xmlt"), DataFile);
    if (complete)
        folder.writeFile(QStringLiteral("backups/") + stamp + QStringLiteral("raumliste.xmlr"), DataFile);
}

} // namespace

// The settings dialog on its own: wiring, closing, backups and data folder, display size, deleting
// events and what the loader shows.
class TestSettingsTabWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these functions in the order of declaration, and several lean on that:
    // delete_appLists() reads the start dates before delete_table() changes them, and the backup
    // list is checked before a later test removes files from its sets. Put a new test on the
    // shared dialog where its effects disturb nobody.
    void initTestCase();
    void cleanupTestCase();
    void form_tabsAndHiddenControls();
    void buttonRowsStayInView_data();
    void buttonRowsStayInView();
    void connectAll_oneConnectionPerRow_data();
    void connectAll_oneConnectionPerRow();
    void reloading_leavesTheSlotsAsItFoundThem_data();
    void reloading_leavesTheSlotsAsItFoundThem();
    void loading_firesNoSlot();
    void closing_emitsEachSignalOnce_data();
    void closing_emitsEachSignalOnce();
    void uebernehmen_keepsTheDialogOpen();
    void backups_listCompleteSets();
    void backups_restoreAskedAndSignalled_data();
    void backups_restoreAskedAndSignalled();
    void backups_setLosingAFileIsRefused_data();
    void backups_setLosingAFileIsRefused();
    void dataFolder_inUseEmitsNothing_data();
    void dataFolder_inUseEmitsNothing();
    void dataFolder_anotherFolderIsSignalled();
    void dataFolder_withoutDataNothingHappens();
    void size_sliderAndSpinBoxInStep_data();
    void size_sliderAndSpinBoxInStep();
    void size_optimisedThenCancelledKeepsZoom_data();
    void size_optimisedThenCancelledKeepsZoom();
    void size_sliderShowsTheStoredSize_data();
    void size_sliderShowsTheStoredSize();
    void size_computedZeroKeepsTheSize();
    void size_previewFollowsTheSpinBox();
    void size_standardResetsTheDeskOnly();
    void delete_appLists();
    void delete_table_data();
    void delete_table();
    void delete_nothingOrReversedRangeDeletesNothing();
    void delete_entriesNamedLikeAllAreThemselves();
    void loader_writesDefaults();
    void loader_pinAndKeyAreNotShown();
    void aTapOnTheFirstMaskedPlaceEditsTheFirstPlace();
    void loader_temporaryData();
    void styling_gradeColoursAndSizes();

private:
    // One dialog over the fixture for the tests that leave it as they found it (building one is the
    // slow part). Its program folder holds backup sets and a second data folder.
    std::unique_ptr<Stores> m_stores;
    // Declared after the stores it points into, so it also goes first if cleanupTestCase() is not
    // reached.
    std::unique_ptr<SettingsTabWidget> m_dialog;
    // Borrowed from the dialog and valid only as long as that lives.
    Ui::SettingsTabWidget* m_ui = nullptr;
};

void TestSettingsTabWidget::initTestCase()
{
    // A stored size of 2.00 differs from the sizes the tests set later, so a preference written by
    // mistake would show.
    m_stores = std::make_unique<Stores>(QList<QPair<QString, QString>>{{QStringLiteral("Zoom"), QStringLiteral("2.00")}});
    QVERIFY(m_stores->read);
    // Written out of order on purpose, to show that the dialog sorts. The set of 2015 lacks its
    // room file, and the one of 2100 is there because its two-digit year, 00, looks older than all
    // the others. All of them must exist before the dialog is built, which fills its list while
    // loading.
    writeBackupSet(m_stores->folder, QStringLiteral("20140305-140709-"));
    writeBackupSet(m_stores->folder, QStringLiteral("20131231-070503-"));
    writeBackupSet(m_stores->folder, QStringLiteral("20150101-000000-"), false);
    writeBackupSet(m_stores->folder, QStringLiteral("21000102-030405-"));
    writeBackupSet(m_stores->folder, QStringLiteral("20120101-120000-"));
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        m_stores->folder.writeFile(QStringLiteral("anders/") + QLatin1String(name), DataFile);
    // A folder that exists and is not empty, yet holds no data, for the choice that must be
    // ignored.
    m_stores->folder.writeFile(QStringLiteral("leer/x.txt"), "x");
    m_dialog = m_stores->dialog();
    m_ui = m_dialog->form();
}

void TestSettingsTabWidget::cleanupTestCase()
{
    // The form belongs to the dialog, and the dialog uses the stores, so they are let go in this
    // order.
    m_ui = nullptr;
    m_dialog.reset();
    m_stores.reset();
}

void TestSettingsTabWidget::form_tabsAndHiddenControls()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(m_dialog->count(), 3);
    QCOMPARE(m_dialog->tabText(0), QStringLiteral(" Speichern "));
    QCOMPARE(m_dialog->tabText(1), QStringLiteral(" Ansicht "));
    QCOMPARE(m_dialog->tabText(2), QStringLiteral(" Sonstiges "));
    QCOMPARE(m_dialog->currentIndex(), 0);
    QVERIFY(!m_dialog->parent());
    // isVisible() is true only for a widget whose window is shown and whose tab is in front.
    // Without these two steps the checks below would pass for every control, hidden or not.
    m_dialog->show();
    m_dialog->setCurrentIndex(1);
    QVERIFY(!m_ui->tabellenNotizenCheckBox->isVisible());
    QVERIFY(!m_ui->tabellenNotizenLabel->isVisible());
    // Exactly one choice of each exclusive group.
    m_dialog->setCurrentIndex(2);
    QTest::mouseClick(m_ui->sitzplanEineStelleRadioButton, Qt::LeftButton);
    QVERIFY(m_ui->sitzplanEineStelleRadioButton->isChecked());
    QVERIFY(!m_ui->sitzplanRaumVerteilenRadioButton->isChecked());
    QTest::mouseClick(m_ui->loeschenZeitraumRadioButton, Qt::LeftButton);
    QVERIFY(m_ui->loeschenZeitraumRadioButton->isChecked());
    QVERIFY(!m_ui->loeschenNichtsRadioButton->isChecked());
    QVERIFY(!m_ui->loeschenAlleDatenRadioButton->isChecked());
    // Back to deleting nothing, the choice that later tests expect to find.
    m_ui->loeschenNichtsRadioButton->setChecked(true);
    m_dialog->setCurrentIndex(0);
}

void TestSettingsTabWidget::buttonRowsStayInView_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1600x900") << QSize(1600, 900);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestSettingsTabWidget::buttonRowsStayInView()
{
    // The main window fills the screen, and the dialog opens over the whole of it.
    QFETCH(QSize, screen);
    // Own stores, because the window takes the size of each screen in turn and the shared one has
    // to stay at 840 x 630.
    Stores stores;
    QVERIFY(stores.read);
    stores.window.resize(screen);
    const std::unique_ptr<SettingsTabWidget> dialog = stores.dialog();
    const Ui::SettingsTabWidget* ui = dialog->form();
    dialog->resize(screen);
    dialog->show();
    // A layout whose minimum is larger than the screen would have made the dialog grow beyond it.
    // The checks below would then measure against a window that no screen can show whole.
    QCOMPARE(dialog->size(), screen);

    // The position in the list is the number of the tab that holds the row.
    const QList<QList<QPushButton*>> rows{
        {ui->help1PushButton, ui->abbruch1PushButton, ui->uebernehmen1PushButton, ui->ok1PushButton},
        {ui->help2PushButton, ui->abbruch2PushButton, ui->uebernehmen2PushButton, ui->ok2PushButton},
        {ui->help3PushButton, ui->abbruch3PushButton, ui->uebernehmen3PushButton, ui->ok3PushButton}};
    for (int tab = 0; tab < rows.size(); ++tab) {
        dialog->setCurrentIndex(tab);
        // A tab that has just come to the front gets its layout through posted events; without
        // handling them the buttons could still have their old places.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        for (QPushButton* button : rows.at(tab)) {
            QVERIFY(button->isVisible());
            // Whole inside every widget that holds it, so that no scrolled page or window edge
            // hides any part of it.
            const QRect own = button->rect();
            // Every ancestor is asked, not just the dialog: a button may lie inside a long
            // scrolled page and still be outside the part of it that can be seen.
            for (QWidget* holder = button->parentWidget(); holder; holder = holder->parentWidget()) {
                // The button's rectangle in the coordinates of the holder. In a holder 768 high, a
                // button 30 high at y = 750 would end at 780, so contains() is false and the test
                // names both widgets.
                const QRect inHolder(button->mapTo(holder, QPoint(0, 0)), own.size());
                QVERIFY2(holder->rect().contains(inHolder),
                         qPrintable(
                             QStringLiteral("%1 cut by %2").arg(button->objectName(), holder->objectName())));
                // The dialog is the last holder that counts; it has no parent widget of its own.
                if (holder == dialog.get())
                    break;
            }
        }
    }
}

void TestSettingsTabWidget::connectAll_oneConnectionPerRow_data()
{
    // Calls after construction: +1 connectAll, -1 disconnectAll.
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<bool>("connected");
    QTest::newRow("as built") << QList<int>{} << true;
    QTest::newRow("connect again") << QList<int>{1, 1} << true;
    QTest::newRow("disconnect, connect") << QList<int>{-1, 1} << true;
    // Shows that the pair keeps no count: two calls of connectAll() on top of the built state are
    // undone by a single disconnectAll(), and the last two calls leave one connection again, not
    // two.
    QTest::newRow("missed disconnect") << QList<int>{1, -1, 1, 1} << true;
    QTest::newRow("disconnect twice") << QList<int>{-1, -1} << false;
    // Nor does a surplus disconnectAll() have to be made good: the first connectAll() connects,
    // and the two after it add nothing.
    QTest::newRow("disconnect twice, connect thrice") << QList<int>{-1, -1, 1, 1, 1} << true;
}

void TestSettingsTabWidget::connectAll_oneConnectionPerRow()
{
    // Each row starts from the dialog as built, that is connected, which is why the end of this
    // test restores that state for the next row.
    QFETCH(QList<int>, calls);
    QFETCH(bool, connected);
    for (int call : calls)
        call > 0 ? m_dialog->connectAll() : m_dialog->disconnectAll();
    QCOMPARE(m_dialog->isConnected(), connected);
    // How often one press must be noticed. A doubled connection would give 2, a lost one 0, so the
    // exact counts below catch both.
    const int once = connected ? 1 : 0;

    // Rows whose slot shows something: each press shows it once, or not at all.
    tafeltest::MessageBoxRecorder boxes({No, No, No, No});
    // Three help boxes and one question before deleting use up the four answers prepared; No keeps
    // the shared events.
    for (QPushButton* help : {m_ui->help1PushButton, m_ui->help2PushButton, m_ui->help3PushButton})
        help->click();
    QCOMPARE(boxes.count(), 3 * once);
    boxes.clear();
    // With "nothing" chosen the button would show no box at all, connected or not, and the count
    // would prove nothing.
    m_ui->loeschenAlleDatenRadioButton->setChecked(true);
    m_ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), once);
    m_ui->loeschenNichtsRadioButton->setChecked(true);

    QSignalSpy closing(m_dialog.get(), &SettingsTabWidget::isAboutToClose);
    // All six may be pressed in one go, because the dialog only sends signals and stays open
    // itself.
    for (QPushButton* button : {m_ui->abbruch1PushButton, m_ui->abbruch2PushButton, m_ui->abbruch3PushButton,
                                m_ui->ok1PushButton, m_ui->ok2PushButton, m_ui->ok3PushButton})
        button->click();
    QCOMPARE(closing.count(), 6 * once);

    // The spin box's row: the box follows the value exactly when connected.
    m_ui->zwischenSpeichernCheckBox->setChecked(false);
    // Switches between 7 and 8 because setting the value it already has would emit no
    // valueChanged, and the box would stay unchecked even when connected.
    m_ui->zwischenSpeichernSpinBox->setValue(m_ui->zwischenSpeichernSpinBox->value() == 7 ? 8 : 7);
    QCOMPARE(m_ui->zwischenSpeichernCheckBox->isChecked(), connected);

    // The course list's row refills the App list once per change (or not at all).
    QSignalSpy refills(m_ui->loeschenAppComboBox->model(), &QAbstractItemModel::rowsInserted);
    m_ui->loeschenKursComboBox->setCurrentIndex(1);
    QCOMPARE(refills.count() > 0, connected);
    // How many insertions make up one refill is left open. Both courses offer two Apps besides the
    // entry for all, so the second change has to give the same number as the first, and 0 again
    // when disconnected.
    const int perRefill = refills.count();
    refills.clear();
    m_ui->loeschenKursComboBox->setCurrentIndex(2);
    QCOMPARE(refills.count(), perRefill);

    // The connections of the loader stay, whatever the pair did.
    QSignalSpy exports(m_dialog.get(), &SettingsTabWidget::copyBackupFolderSignal);
    // This button is wired by the loader and not by connectAll(), so it must work also in the rows
    // that end disconnected.
    m_ui->backupsExportPushButton->click();
    QCOMPARE(exports.count(), 1);

    // Back to the dialog as built.
    m_dialog->disconnectAll();
    m_dialog->connectAll();
    // Only after connecting: the step from course 2 to 0 has to run the slot that refills the App
    // list, or the shared dialog would go on offering the Apps of one course.
    m_ui->loeschenKursComboBox->setCurrentIndex(0);
}

void TestSettingsTabWidget::reloading_leavesTheSlotsAsItFoundThem_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("muted") << false;
    QTest::newRow("connected") << true;
}

void TestSettingsTabWidget::reloading_leavesTheSlotsAsItFoundThem()
{
    // The loader shows the percent template "Standard" as its last but one step: that must not
    // connect the dialog's slots half way through the loading.
    QFETCH(bool, connected);
    // The dialog comes connected from the test before, so only the muted row has something to do.
    if (!connected)
        m_dialog->disconnectAll();
    // Loading has to end in the state it began in: it may neither connect a muted dialog nor leave
    // a connected one muted.
    m_dialog->loadSettings();
    QCOMPARE(m_dialog->isConnected(), connected);
    // A value set from code checks the autosave box only while the slots are connected.
    m_ui->zwischenSpeichernCheckBox->setChecked(false);
    m_ui->zwischenSpeichernSpinBox->setValue(m_ui->zwischenSpeichernSpinBox->value() == 7 ? 8 : 7);
    QCOMPARE(m_ui->zwischenSpeichernCheckBox->isChecked(), connected);

    // Back to the dialog as built.
    m_dialog->disconnectAll();
    // Loaded while disconnected, as in the constructor, so that setting the values runs no slot;
    // then connected. The other way round, the autosave box could be checked by its own spin box.
    m_dialog->loadSettings();
    m_dialog->connectAll();
}

void TestSettingsTabWidget::loading_firesNoSlot()
{
    // The loader sets the spin boxes before anything is connected: a box whose value is 0 stays
    // unchecked only because no slot ran.
    Stores stores({{QStringLiteral("AutoSave"), QStringLiteral("nein")}, {QStringLiteral("Backups"), QStringLiteral("0")}});
    // In place before the dialog is built, so that a box shown during construction is counted as
    // well.
    tafeltest::MessageBoxRecorder boxes;
    auto dialog = stores.dialog();
    QCOMPARE(boxes.count(), 0);
    Ui::SettingsTabWidget* ui = dialog->form();
    QVERIFY(!ui->zwischenSpeichernCheckBox->isChecked());
    // The spin box writes "-" for its value 0, which here means no autosave.
    QCOMPARE(ui->zwischenSpeichernSpinBox->text(), QStringLiteral("-"));
    QVERIFY(!ui->speicherHistoryCheckBox->isChecked());
    // Without a history there are no backups that notes could belong to, so the box that depends
    // on it is disabled too.
    QVERIFY(!ui->speicherTexteCheckBox->isEnabled());
    // No complete backup set: the list is empty and "Backup laden" does nothing.
    QCOMPARE(ui->backupsComboBox->count(), 0);
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    ui->backupsPushButton->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(restore.count(), 0);
    // Code that sets a check box reaches no slot; a user's click does.
    ui->zwischenSpeichernCheckBox->setChecked(true);
    // Still 0: the slot listens to the click of the user and not to each change of the box. One
    // that listened to every change would have put the default here.
    QCOMPARE(ui->zwischenSpeichernSpinBox->value(), 0);
    dialog->show();
    // Unchecked again from code, so that the click below switches the box on and not off.
    ui->zwischenSpeichernCheckBox->setChecked(false);
    QTest::mouseClick(ui->zwischenSpeichernCheckBox, Qt::LeftButton);
    // Switching on needs a usable number, and as the stored preference holds none, the default of
    // 2 minutes' worth is taken.
    QCOMPARE(ui->zwischenSpeichernSpinBox->value(), 2);
    // The history back on: the notes and pictures boxes take the stored preferences.
    QTest::mouseClick(ui->speicherHistoryCheckBox, Qt::LeftButton);
    // The stored value is 0, which would mean no history at all, so checking the box brings the
    // default of 10.
    QCOMPARE(ui->speicherHistoryBackupsSpinBox->value(), 10);
    QVERIFY(ui->speicherTexteCheckBox->isEnabled());
    QVERIFY(ui->speicherTexteCheckBox->isChecked());
    QVERIFY(!ui->speicherBilderCheckBox->isChecked());
}

void TestSettingsTabWidget::closing_emitsEachSignalOnce_data()
{
    // Either the text "title bar", which calls close(), or the object name of a button, which
    // findChild() looks up in the dialog.
    QTest::addColumn<QString>("way");
    for (const char* way : {"title bar", "abbruch1PushButton", "abbruch2PushButton", "abbruch3PushButton",
                            "ok1PushButton", "ok2PushButton", "ok3PushButton"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestSettingsTabWidget::closing_emitsEachSignalOnce()
{
    QFETCH(QString, way);
    m_dialog->show();
    QStringList order;
    // The receiver of both connections. It is declared after the list and so destroyed before it,
    // which cuts the connections; otherwise the shared dialog would write into a dead list in the
    // next row.
    QObject guard;
    connect(m_dialog.get(), &SettingsTabWidget::isAboutToClose, &guard, [&order] { order << QStringLiteral("close"); });
    connect(m_dialog.get(), &SettingsTabWidget::wantsToBeDeleted, &guard, [&order] { order << QStringLiteral("delete"); });
    if (way == QLatin1String("title bar"))
        m_dialog->close();
    else
        m_dialog->findChild<QPushButton*>(way)->click();
    // Comparing the whole list covers the number and the order at once: one "close", then one
    // "delete". The owner can still save on the first signal before it throws the dialog away on
    // the second.
    QCOMPARE(order, QStringList({QStringLiteral("close"), QStringLiteral("delete")}));
    // The dialog never hides or deletes itself: that is its owner's work.
    QVERIFY(m_dialog->isVisible());
}

void TestSettingsTabWidget::uebernehmen_keepsTheDialogOpen()
{
    QSignalSpy closing(m_dialog.get(), &SettingsTabWidget::isAboutToClose);
    // These presses apply the values of the shared dialog, which is harmless for later tests only
    // as long as the controls were put back before.
    for (QPushButton* button : {m_ui->uebernehmen1PushButton, m_ui->uebernehmen2PushButton, m_ui->uebernehmen3PushButton})
        button->click();
    QCOMPARE(closing.count(), 0);
}

void TestSettingsTabWidget::backups_listCompleteSets()
{
    // Complete sets only, in the order written; the prefix comes from the set's stamp, not from the
    // two-digit year of the entry.
    QComboBox* list = m_ui->backupsComboBox;
    // Written as 2014, 2013, 2015 (incomplete), 2100, 2012, and listed as 2012, 2013, 2014, 2100.
    // The last entry reads 02.01.00; sorted by its visible year it would have come first.
    QCOMPARE(items(list),
             QStringList({QStringLiteral("(Keine Änderung)"), QStringLiteral("01.01.12, 12:00:00"),
                          QStringLiteral("31.12.13, 07:05:03"), QStringLiteral("05.03.14, 14:07:09"),
                          QStringLiteral("02.01.00, 03:04:05")}));
    QCOMPARE(list->currentIndex(), 0);
    // Entry 2 is the set of 2013, as the first place belongs to "(Keine Änderung)". The stamp
    // keeps its closing hyphen, so a file name can be put straight behind it.
    QCOMPARE(list->itemData(2, SettingsTabWidget::BackupStampRole).toString(),
             QStringLiteral("20131231-070503-"));
    QCOMPARE(list->itemData(2, SettingsTabWidget::BackupTimeRole).toDateTime(),
             QDateTime(QDate(2013, 12, 31), QTime(7, 5, 3)));
    // "(Keine Änderung)" restores nothing and asks nothing.
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy restore(m_dialog.get(), &SettingsTabWidget::loadBackupSignal);
    // The list still stands at its first entry, which is no set.
    m_ui->backupsPushButton->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(restore.count(), 0);
}

void TestSettingsTabWidget::backups_restoreAskedAndSignalled_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("stamp");
    // Entry 3 is the set of 2014 and entry 4 the one of 2100. The row that answers No has no
    // stamp, because no signal is sent that could carry one.
    QTest::newRow("yes") << 3 << Yes << "am 05.03.14\num 14:07:09"
                         << "20140305-140709-";
    QTest::newRow("no") << 3 << No << "am 05.03.14\num 14:07:09"
                        << "";
    // The question shows the short year 00, while the signal has to carry 2100; a stamp rebuilt
    // from the visible text would lose the century.
    QTest::newRow("year 2100") << 4 << Yes << "am 02.01.00\num 03:04:05"
                               << "21000102-030405-";
}

void TestSettingsTabWidget::backups_restoreAskedAndSignalled()
{
    QFETCH(int, entry);
    QFETCH(int, answer);
    QFETCH(QString, when);
    QFETCH(QString, stamp);
    m_ui->backupsComboBox->setCurrentIndex(entry);
    tafeltest::MessageBoxRecorder boxes({answer});
    QSignalSpy restore(m_dialog.get(), &SettingsTabWidget::loadBackupSignal);
    m_ui->backupsPushButton->click();
    // Reset before the first check, because a failing one leaves the function at once and the next
    // test would find the list on another entry.
    m_ui->backupsComboBox->setCurrentIndex(0);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Backup einspielen?"));
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("\n\n") + when + QStringLiteral("\n\ngesichert haben.")));
    if (answer == Yes) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(restore.count(), 1);
        // The signal carries no folder but the common beginning of the set's files: for the first
        // row the path ends in "backups/20140305-140709-", and "hauptdaten.xmld" behind it gives a
        // whole name.
        QCOMPARE(restore.at(0).at(0).toString(), m_stores->programPath() + QStringLiteral("backups/") + stamp);
    } else {
        // After No a second box tells the user that nothing was done.
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Nichts passiert"));
        QCOMPARE(restore.count(), 0);
    }
}

void TestSettingsTabWidget::backups_setLosingAFileIsRefused_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("lost");
    // Two different sets, since a row removes its file for good. The list was filled while the set
    // was whole and still offers it; the loss has to be noticed when the button is pressed.
    QTest::newRow("its room file") << 1 << QStringLiteral("20120101-120000-raumliste.xmlr");
    // In a folder whose sets carry marks, a set without its mark is not whole.
    QTest::newRow("its mark") << 2 << QStringLiteral("20131231-070503-vollstaendig.txt");
}

void TestSettingsTabWidget::backups_setLosingAFileIsRefused()
{
    QFETCH(int, entry);
    QFETCH(QString, lost);
    const QString marks = m_stores->folder.filePath(QStringLiteral("backups/sicherungssaetze.txt"));
    // Only for the row about the mark. The list of sets says that marks began with
    // 20130101-000000-; the set of 20131231-070503- is later and so needs its own. The mark is
    // written here and removed again below, so that its absence is the one thing wrong with the
    // set.
    if (lost.endsWith(QLatin1String("vollstaendig.txt"))) {
        // The set is newer than the first one with a mark.
        m_stores->folder.writeFile(QStringLiteral("backups/sicherungssaetze.txt"), "Seit: 20130101-000000-\n");
        m_stores->folder.writeFile(QStringLiteral("backups/") + lost, "x");
    }
    QVERIFY(QFile::remove(m_stores->folder.filePath(QStringLiteral("backups/") + lost)));
    m_ui->backupsComboBox->setCurrentIndex(entry);
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy restore(m_dialog.get(), &SettingsTabWidget::loadBackupSignal);
    m_ui->backupsPushButton->click();
    m_ui->backupsComboBox->setCurrentIndex(0);
    // The other sets have no marks and would stop counting as whole if this file stayed. In the
    // first row it was never written; remove() then just returns false.
    QFile::remove(marks);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Fehler in Backup-Datensatz"));
    QCOMPARE(restore.count(), 0);
}

void TestSettingsTabWidget::dataFolder_inUseEmitsNothing_data()
{
    QTest::addColumn<QString>("written");
    // The %1 becomes the program folder. All five are spellings of the folder in use, so a plain
    // comparison of text would take four of them for another one.
    QTest::newRow("as stored") << QStringLiteral("%1/daten/");
    QTest::newRow("no trailing slash") << QStringLiteral("%1/daten");
    QTest::newRow("dot and dot-dot") << QStringLiteral("%1/./backups/../daten/");
    QTest::newRow("double slashes") << QStringLiteral("%1//daten//");
    QTest::newRow("backslashes") << QStringLiteral("%1\\daten\\");
}

void TestSettingsTabWidget::dataFolder_inUseEmitsNothing()
{
    QFETCH(QString, written);
    const QString inUse = m_stores->folder.path() + QStringLiteral("/daten/");
    // The premise of the test: the dialog shows the stored path with its closing slash, and the
    // row only offers a different spelling of it.
    QCOMPARE(m_ui->speicherOrtLabel->text(), inUse);
    const QString chosen = written.arg(m_stores->folder.path());
    QVERIFY(SettingsTabWidget::isSameFolder(chosen, inUse));
    tafeltest::FileDialogRecorder files({chosen});
    // Yes on purpose: should the dialog ask about a change after all, the answer would let the
    // signal through and the count below would fail.
    tafeltest::MessageBoxRecorder boxes({Yes});
    QSignalSpy changed(m_dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    m_ui->speicherOrtPushButton->click();
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).title, QStringLiteral("Daten-Ordner auswählen"));
    QCOMPARE(changed.count(), 0);
    // A box as such is allowed here, but not one that calls the data in use invalid.
    for (const MyMessageBox::Shown& box : boxes.requests())
        QVERIFY(box.title != QLatin1String("Daten ungültig"));
    // The label may now show the spelling just chosen, and the next row compares it with the
    // stored one first.
    m_ui->speicherOrtLabel->setText(inUse);
}

void TestSettingsTabWidget::dataFolder_anotherFolderIsSignalled()
{
    const QString other = m_stores->folder.path() + QStringLiteral("/anders");
    // The same folder is chosen twice: the first question is answered with No and must send
    // nothing, the second with Yes.
    tafeltest::FileDialogRecorder files({other, other});
    tafeltest::MessageBoxRecorder boxes({No, Yes});
    QSignalSpy changed(m_dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    m_ui->speicherOrtPushButton->click();
    QCOMPARE(boxes.at(0).title, QStringLiteral("Ändern des Datenpfades"));
    QCOMPARE(changed.count(), 0);
    m_ui->speicherOrtPushButton->click();
    QCOMPARE(changed.count(), 1);
    // The folder was chosen without a closing slash and is passed on with one, so receivers can
    // append a file name directly.
    QCOMPARE(changed.at(0).at(0).toString(), other + QLatin1Char('/'));
    QVERIFY(!SettingsTabWidget::isSameFolder(other, m_stores->folder.path() + QStringLiteral("/daten")));
}

void TestSettingsTabWidget::dataFolder_withoutDataNothingHappens()
{
    // First a folder that holds no data files, then an empty text, which is what
    // QFileDialog::getExistingDirectory() returns when the user cancels. Both end quietly, without
    // a box or a signal.
    tafeltest::FileDialogRecorder files({m_stores->folder.path() + QStringLiteral("/leer/"), QString()});
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy changed(m_dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    m_ui->speicherOrtPushButton->click();
    m_ui->speicherOrtPushButton->click();
    QCOMPARE(files.count(), 2);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(changed.count(), 0);
}

void TestSettingsTabWidget::size_sliderAndSpinBoxInStep_data()
{
    QTest::addColumn<bool>("bySlider");
    QTest::addColumn<int>("slider");
    QTest::addColumn<double>("spin");
    QTest::newRow("slider 30") << true << 30 << 0.30;
    QTest::newRow("slider 127") << true << 127 << 1.27;
    QTest::newRow("slider 500") << true << 500 << 5.00;
    QTest::newRow("spin 1.27") << false << 127 << 1.27;
    QTest::newRow("spin 5.00") << false << 500 << 5.00;
    QTest::newRow("spin 0.30") << false << 30 << 0.30;
    // Below the smallest size: the box lifts 0.29 to its minimum of 0.30, and the slider goes to
    // 30 and not to 29.
    QTest::newRow("spin 0.29") << false << 30 << 0.29;
}

void TestSettingsTabWidget::size_sliderAndSpinBoxInStep()
{
    QFETCH(bool, bySlider);
    QFETCH(int, slider);
    QFETCH(double, spin);
    QSlider* bar = m_ui->groesseSlider;
    QDoubleSpinBox* box = m_ui->groesseDoubleSpinBox;
    // A starting size that no row uses, so that each row is a real change; setting a value that is
    // already there would emit nothing.
    box->setValue(2.0);
    QCOMPARE(bar->value(), 200);
    // The spies come after the starting size, or they would count that too. The control that
    // follows changes its value and yet must report 0 signals, so it has to be set with its
    // signals blocked; otherwise the two would answer each other, and rounding could shift the
    // size.
    QSignalSpy barChanges(bar, &QSlider::valueChanged);
    QSignalSpy boxChanges(box, qOverload<double>(&QDoubleSpinBox::valueChanged));
    if (bySlider)
        bar->setValue(slider);
    else
        box->setValue(spin);
    QCOMPARE(bar->value(), slider);
    // The lower limit is applied to the expected value as well: 0.29 becomes 0.30, all other rows
    // stay as they are.
    QCOMPARE(box->value(), qMax(0.3, spin));
    // The control moved reports once; the other follows without running its own slot.
    QCOMPARE(barChanges.count(), bySlider ? 1 : 0);
    QCOMPARE(boxChanges.count(), bySlider ? 0 : 1);
}

void TestSettingsTabWidget::size_optimisedThenCancelledKeepsZoom_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::newRow("auto") << QStringLiteral("auto");
    QTest::newRow("1.50") << QStringLiteral("1.50");
}

void TestSettingsTabWidget::size_optimisedThenCancelledKeepsZoom()
{
    QFETCH(QString, zoom);
    Stores stores({{QStringLiteral("Zoom"), zoom}});
    // A scene for the computation from the seats: the data hold none, which gives 1.0.
    stores.model->setSceneRect(QRectF(0, 0, 840, 630));
    // Taken before there is a dialog, so that any influence of the dialog on the factor shows up
    // in the comparison at the end.
    const double before = stores.model->getZoomFactor(stores.owner);
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    // Read only after the dialog is built, because loading already writes missing defaults into
    // this file. From here on not one byte may change.
    const QByteArray fileBefore = stores.folder.readFile(MyPrefModel::FileName);
    // The window of 840 x 630 gives min(630 / 700, 840 / 900) = 0.90.
    for (const auto& button : {qMakePair(ui->autoGroessePushButton, 0.9), qMakePair(ui->autoDatenGroessePushButton, 1.0)}) {
        button.first->click();
        QCOMPARE(ui->groesseDoubleSpinBox->value(), button.second);
        // Adding 0.5 rounds to the nearest hundredth: 0.9 gives 90 on the slider and 1.0 gives
        // 100.
        QCOMPARE(ui->groesseSlider->value(), int(button.second * 100 + 0.5));
        // The buttons only move the controls; the stored text, "auto" or "1.50", stays until the
        // user applies it.
        QCOMPARE(stores.prefs->getValue(QStringLiteral("Zoom")), zoom);
    }
    ui->abbruch2PushButton->click();
    QCOMPARE(stores.prefs->getValue(QStringLiteral("Zoom")), zoom);
    QCOMPARE(stores.folder.readFile(MyPrefModel::FileName), fileBefore);
    QCOMPARE(stores.model->getZoomFactor(stores.owner), before);
}

void TestSettingsTabWidget::size_sliderShowsTheStoredSize_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<int>("position");
    // Sizes whose hundredths a binary fraction holds a little below the written value.
    QTest::newRow("0.57") << QStringLiteral("0.57") << 57;
    // Two rules meet here: the stored value lies below the minimum and is lifted to 0.30 before
    // the slider is set.
    QTest::newRow("0.29 is bounded") << QStringLiteral("0.29") << 30;
    // In binary arithmetic 1.13 * 100 comes out slightly below 113. Cutting off the decimals would
    // put the slider at 112, so the conversion has to round.
    QTest::newRow("1.13") << QStringLiteral("1.13") << 113;
    QTest::newRow("2.01") << QStringLiteral("2.01") << 201;
}

void TestSettingsTabWidget::size_sliderShowsTheStoredSize()
{
    QFETCH(QString, zoom);
    QFETCH(int, position);
    Stores stores({{QStringLiteral("Zoom"), zoom}});
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    QCOMPARE(ui->groesseSlider->value(), position);
    // Typed into the box, the slider follows to the same place.
    ui->groesseDoubleSpinBox->setValue(1.0);
    // Coming from 1.0, so that the slider really has to move for every row. This is the way from
    // box to slider, while the check above covered the way from the stored text.
    ui->groesseDoubleSpinBox->setValue(position / 100.0);
    QCOMPARE(ui->groesseSlider->value(), position);
}

void TestSettingsTabWidget::size_computedZeroKeepsTheSize()
{
    // Without a scene size the seats give no factor: the size stays as it was.
    m_ui->groesseDoubleSpinBox->setValue(1.5);
    // The shared stores never get a scene size, unlike those in
    // size_optimisedThenCancelledKeepsZoom(), so the computation gives 0. Taken over as it is,
    // that 0 would end up as the minimum of 0.30.
    m_ui->autoDatenGroessePushButton->click();
    QCOMPARE(m_ui->groesseDoubleSpinBox->value(), 1.5);
    QCOMPARE(m_ui->groesseSlider->value(), 150);
    // The box shows 1.5 and the preference still holds 2.00: moving the box alone stores nothing.
    QCOMPARE(m_stores->prefs->getValue(QStringLiteral("Zoom")), QStringLiteral("2.00"));
}

void TestSettingsTabWidget::size_previewFollowsTheSpinBox()
{
    // The pictures take the size chosen (the placeholder portrait is 3:4, the icon square) ...
    for (const auto& picture : {qMakePair(QStringLiteral("emptyf.png"), QSize(300, 400)),
                                qMakePair(QStringLiteral("status.png"), QSize(256, 256))}) {
        // Pictures of known proportions are put into the folder, so that the sizes below can be
        // worked out. A new QImage has undefined pixels, hence the fill.
        QImage image(picture.second, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        // save() does not create missing folders.
        QVERIFY(QDir().mkpath(m_stores->folder.filePath(QStringLiteral("icons"))));
        QVERIFY(image.save(m_stores->folder.filePath(QStringLiteral("icons/") + picture.first)));
    }
    m_ui->groesseDoubleSpinBox->setValue(1.0);
    // The main data give 80 for the buttons and 50 for the desk icons. At size 1.0 the portrait of
    // 3:4 is 80 high and 60 wide, and the square icon is 50 x 50.
    QCOMPARE(m_ui->personButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(60, 80));
    QCOMPARE(m_ui->kursButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(50, 50));
    m_ui->groesseSlider->setValue(50);
    // Half the size: 40 high and 30 wide, and 25 x 25 for the icon.
    QCOMPARE(m_ui->personButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(30, 40));
    QCOMPARE(m_ui->kursButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(25, 25));
    // ... up to one and a half times the standard, inside a box that keeps its size, so that the
    // slider beside it stays where it is while it is dragged.
    for (int value : {50, 100, 150, 300, 500}) {
        m_ui->groesseSlider->setValue(value);
        // One and a half times 80 is 120, and one and a half times 50 is 75. Minimum and maximum
        // are equal, which fixes the label whatever picture it holds.
        QCOMPARE(m_ui->personButtonLabel->minimumSize(), QSize(120, 120));
        QCOMPARE(m_ui->personButtonLabel->maximumSize(), QSize(120, 120));
        QCOMPARE(m_ui->kursButtonLabel->minimumSize(), QSize(75, 75));
        QCOMPARE(m_ui->kursButtonLabel->maximumSize(), QSize(75, 75));
    }
    // The loop ends at 500, five times the standard, but the pictures stop at 1.5: the portrait is
    // 120 high and 90 wide, not 400 high.
    QCOMPARE(m_ui->personButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(90, 120));
    QCOMPARE(m_ui->kursButtonLabel->pixmap(Qt::ReturnByValue).size(), QSize(75, 75));
}

void TestSettingsTabWidget::size_standardResetsTheDeskOnly()
{
    // None of these is the standard value, so each check below proves that the button did set it.
    m_ui->pultRatioDoubleSpinBox->setValue(6.0);
    m_ui->pultMinSpinBox->setValue(30);
    m_ui->pultIconFaktorDoubleSpinBox->setValue(0.5);
    m_ui->groesseDoubleSpinBox->setValue(1.25);
    m_ui->pultStandardPushButton->click();
    QCOMPARE(m_ui->pultRatioDoubleSpinBox->value(), 4.5);
    QCOMPARE(m_ui->pultMinSpinBox->value(), 12);
    QCOMPARE(m_ui->pultIconFaktorDoubleSpinBox->value(), 1.0);
    // The display size shares the tab with the desk settings but is not among them, so it keeps
    // the 1.25 set above.
    QCOMPARE(m_ui->groesseDoubleSpinBox->value(), 1.25);
}

void TestSettingsTabWidget::delete_appLists()
{
    // The system Apps are never offered.
    QCOMPARE(items(m_ui->loeschenAppComboBox), QStringList({QStringLiteral("(Alle Apps)"), QStringLiteral("Mitarbeit"),
                                                            QStringLiteral("Referat"), QStringLiteral("Zähler")}));
    QCOMPARE(items(m_ui->loeschenKursComboBox), QStringList({QStringLiteral("(Alle Kurse)"), QStringLiteral("Mathe 5a"),
                                                             QStringLiteral("Physik 9b")}));
    QVERIFY(m_ui->loeschenNichtsRadioButton->isChecked());
    // Today by the fixed clock. This holds only as long as no earlier test has changed the dates
    // of the shared dialog.
    QCOMPARE(m_ui->loeschenVonDateEdit->date(), QDate(2026, 3, 16));
    QCOMPARE(m_ui->loeschenBisDateEdit->date(), QDate(2026, 3, 16));

    // Looked up by its text, because its place in the list depends on the course chosen.
    m_ui->loeschenAppComboBox->setCurrentIndex(m_ui->loeschenAppComboBox->findText(QStringLiteral("Zähler")));
    m_ui->loeschenKursComboBox->setCurrentIndex(1);
    QCOMPARE(items(m_ui->loeschenAppComboBox), QStringList({QStringLiteral("(Alle Apps)"), QStringLiteral("Mitarbeit"),
                                                            QStringLiteral("Zähler")}));
    // A global App stays chosen; an App the other course does not offer falls back to all.
    QCOMPARE(m_ui->loeschenAppComboBox->currentText(), QStringLiteral("Zähler"));
    m_ui->loeschenAppComboBox->setCurrentIndex(m_ui->loeschenAppComboBox->findText(QStringLiteral("Mitarbeit")));
    // "Mitarbeit" belongs to Mathe 5a, and entry 2 is Physik 9b. The old choice cannot stay, and
    // index 0, all Apps, takes its place.
    m_ui->loeschenKursComboBox->setCurrentIndex(2);
    QCOMPARE(m_ui->loeschenAppComboBox->currentIndex(), 0);
    m_ui->loeschenKursComboBox->setCurrentIndex(0);
}

void TestSettingsTabWidget::delete_table_data()
{
    // An empty app or kurs stands for the first entry of its list, the one for all. The last
    // column holds the ids that must be left after Yes.
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("surviving");
    // The range of all rows that use one. Both ends belong to it: the events of 16 March are
    // deleted.
    const QString between = QStringLiteral(" zwischen dem 15.03.26 und dem 16.03.26 für ");
    // Deletes 1, 2 and 4. Without a range the undated event 4 goes as well, while 3 stays because
    // it belongs to Physik 9b.
    QTest::newRow("one App, one course")
        << "Zähler" << "Mathe 5a" << false << "die Ereignisdaten der App Zähler für den Kurs 'Mathe 5a'"
        << QStringList{"3", "5", "6", "7", "8", "9"};
    // Of the three events above only 2 goes: 1 is from 10 March, and an event without a date lies
    // in no range.
    QTest::newRow("one App, one course, range")
        << "Zähler" << "Mathe 5a" << true << "die Ereignisdaten der App Zähler" + between + "den Kurs 'Mathe 5a'"
        << QStringList{"1", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("one App, all courses") << "Zähler" << "" << false << "die Ereignisdaten der App Zähler für alle Kurse"
                                          << QStringList{"5", "6", "7", "8"};
    QTest::newRow("one App, all courses, range")
        << "Zähler" << "" << true << "die Ereignisdaten der App Zähler" + between + "alle Kurse"
        << QStringList{"1", "4", "5", "6", "7", "8"};
    // Deletes 1, 2, 4, 5, 6 and 8. Event 8 belongs to a system App, which the list never offers by
    // name but which "all Apps" includes.
    QTest::newRow("all Apps, one course") << "" << "Mathe 5a" << false
                                          << "alle Ereignisdaten aller Apps für den Kurs 'Mathe 5a'"
                                          << QStringList{"3", "7", "9"};
    QTest::newRow("all Apps, one course, range")
        << "" << "Mathe 5a" << true << "die Ereignisdaten aller Apps" + between + "den Kurs 'Mathe 5a'"
        << QStringList{"1", "3", "4", "6", "7", "9"};
    QTest::newRow("all Apps, all courses") << "" << "" << false << "alle Ereignisdaten aller Apps für alle Kurse"
                                           << QStringList{};
    // What stays is 1 from 10 March, 6 from 20 March and the undated 4; the six events of 16 March
    // go, whatever their App, course or person.
    QTest::newRow("all Apps, all courses, range")
        << "" << "" << true << "die Ereignisdaten aller Apps" + between + "alle Kurse" << QStringList{"1", "4", "6"};
}

void TestSettingsTabWidget::delete_table()
{
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    QFETCH(bool, range);
    QFETCH(QString, question);
    QFETCH(QStringList, surviving);
    // Each row deletes for real, so each one begins with the full data. The next line makes sure
    // that all nine events are there.
    QVERIFY(tafeltest::readBytes(*m_stores->model, mainData()));
    QCOMPARE(m_stores->eventIds(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // The course comes before the App: changing it refills the App list, which could throw away an
    // App chosen earlier.
    m_ui->loeschenKursComboBox->setCurrentIndex(kurs.isEmpty() ? 0 : m_ui->loeschenKursComboBox->findText(kurs));
    m_ui->loeschenAppComboBox->setCurrentIndex(app.isEmpty() ? 0 : m_ui->loeschenAppComboBox->findText(app));
    (range ? m_ui->loeschenZeitraumRadioButton : m_ui->loeschenAlleDatenRadioButton)->setChecked(true);
    m_ui->loeschenVonDateEdit->setDate(QDate(2026, 3, 15));
    m_ui->loeschenBisDateEdit->setDate(QDate(2026, 3, 16));

    // No leaves everything; Yes deletes.
    tafeltest::MessageBoxRecorder boxes({No, Yes});
    // The first press is answered with No, and all nine events must still be there; the second
    // gets the Yes.
    m_ui->jetztLoeschenPushButton->click();
    QCOMPARE(m_stores->eventIds().size(), 9);
    m_ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Wirklich löschen?"));
    // The whole text is compared, since this question is all the user sees of what is about to be
    // lost.
    QCOMPARE(boxes.at(1).text, QStringLiteral("Sie haben sich entschlossen, ") + question +
                                   QStringLiteral(" zu löschen.\n\nDies umfasst ggf. auch kursspezifische "
                                                  "Apps.\n\nSind Sie sicher, dass Sie das tun wollen?"));
    QCOMPARE(m_stores->eventIds(), surviving);
    // The choices stay for another run.
    QCOMPARE(m_ui->loeschenAppComboBox->currentText(), app.isEmpty() ? QStringLiteral("(Alle Apps)") : app);
    m_ui->loeschenNichtsRadioButton->setChecked(true);
    m_ui->loeschenKursComboBox->setCurrentIndex(0);
    // Puts the deleted events back, as the next test counts nine again.
    QVERIFY(tafeltest::readBytes(*m_stores->model, mainData()));
}

void TestSettingsTabWidget::delete_nothingOrReversedRangeDeletesNothing()
{
    tafeltest::MessageBoxRecorder boxes;
    // With this choice the button must not even ask.
    m_ui->loeschenNichtsRadioButton->setChecked(true);
    m_ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 0);
    m_ui->loeschenZeitraumRadioButton->setChecked(true);
    // The range runs from the 17th back to the 16th. It is turned down with a message instead of
    // being swapped or treated as empty, and the question before deleting does not appear.
    m_ui->loeschenVonDateEdit->setDate(QDate(2026, 3, 17));
    m_ui->loeschenBisDateEdit->setDate(QDate(2026, 3, 16));
    m_ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Falsche Daten"));
    QCOMPARE(m_stores->eventIds().size(), 9);
    m_ui->loeschenNichtsRadioButton->setChecked(true);
}

void TestSettingsTabWidget::delete_entriesNamedLikeAllAreThemselves()
{
    // A course called "(Alle Kurse)" and an App called "(Alle Apps)" are deleted as themselves.
    QByteArray data = mainData();
    // Replaces the name everywhere in the data: in the course list, in the Bereich of its App and
    // in its events. The data stay consistent, and only the name is unusual.
    data.replace("Physik 9b", "(Alle Kurse)");
    data.replace("Referat", "(Alle Apps)");
    Stores stores({}, data);
    QVERIFY(stores.read);
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    // Two entries with the same text: the first stands for all courses, the second is the course
    // of that name. The dialog has to tell them apart by something other than the text.
    QCOMPARE(items(ui->loeschenKursComboBox), QStringList({QStringLiteral("(Alle Kurse)"),
                                                           QStringLiteral("(Alle Kurse)"), QStringLiteral("Mathe 5a")}));
    ui->loeschenKursComboBox->setCurrentIndex(1);
    QCOMPARE(items(ui->loeschenAppComboBox), QStringList({QStringLiteral("(Alle Apps)"), QStringLiteral("(Alle Apps)"),
                                                          QStringLiteral("Zähler")}));
    ui->loeschenAppComboBox->setCurrentIndex(1);
    ui->loeschenAlleDatenRadioButton->setChecked(true);
    tafeltest::MessageBoxRecorder boxes({Yes});
    ui->jetztLoeschenPushButton->click();
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("der App (Alle Apps) für den Kurs '(Alle Kurse)'")));
    // Only event 7 is gone. Had the App been taken for "all Apps", 3 and 9 of the same course
    // would be missing too; had both been taken for all, nothing would be left.
    QCOMPARE(stores.eventIds(), QStringList({"1", "2", "3", "4", "5", "6", "8", "9"}));
    // The App keeps its choice when every course is chosen again.
    ui->loeschenKursComboBox->setCurrentIndex(0);
    // The refilled list has the text twice again, and the choice must return to the second entry.
    // A search by text would stop at index 0 and widen the choice to all Apps without a word.
    QCOMPARE(ui->loeschenAppComboBox->currentIndex(), 1);
}

void TestSettingsTabWidget::loader_writesDefaults()
{
    // A dialog of its own: the shared one has been applied by earlier tests.
    Stores stores({{QStringLiteral("Zoom"), QStringLiteral("2.00")}});
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    // Nothing has been applied yet, so what the file holds beyond the two preferences given was
    // written while the dialog was loading.
    const QByteArray written = stores.folder.readFile(MyPrefModel::FileName);
    for (const auto& pair : QList<QPair<const char*, const char*>>{{"AutoSave", "2"},
                                                                   {"AutoSaveBeiDeaktivierung", "ja"},
                                                                   {"Backups", "10"},
                                                                   {"BackupsTexte", "ja"},
                                                                   {"BackupsBilder", "nein"},
                                                                   {"Welcomedialog", "nein"},
                                                                   {"ScrollbarWithFlickcharm", "ja"},
                                                                   {"TabelleNotizenZeigen", "ja"},
                                                                   {"TabelleEreignisseZeigen", "Anlass"},
                                                                   {"TabelleBreitZeigen", "nein"},
                                                                   {"StundeToleranzVorher", "5"},
                                                                   {"StundeToleranzNachher", "10"},
                                                                   {"SitzplanFehltVerteilen", "ja"},
                                                                   {"SitzplanFehltAnderenVerwenden", "nein"},
                                                                   {"SitzplanFehltAppWechsel", "nein"}}) {
        // The complete element is searched, with both tags, so that "2" is not found as the
        // beginning of a longer value and "Backups" not within "BackupsTexte".
        const QByteArray element = QByteArray("<") + pair.first + ">" + pair.second + "</" + pair.first + ">";
        QVERIFY2(written.contains(element), pair.first);
    }
    // These have no default that is written down; their absence from the file has to stay visible
    // as "not set".
    for (const char* absent : {"<PultRatio>", "<PultIconFaktor>", "<SperrPIN>"})
        QVERIFY2(!written.contains(absent), absent);
    QCOMPARE(ui->tabelleEreignisseComboBox->currentText(), QStringLiteral("Anlass"));
    QVERIFY(ui->tabelleEreignisseCheckBox->isChecked());
    QVERIFY(ui->sitzplanRaumVerteilenRadioButton->isChecked() || ui->sitzplanEineStelleRadioButton->isChecked());
    QVERIFY(!ui->sperrPinCheckBox->isChecked());
    QCOMPARE(ui->keyLineEdit->text(), QStringLiteral("0000000000000000"));
}

void TestSettingsTabWidget::loader_pinAndKeyAreNotShown()
{
    // Apart from the PIN, these values are all outside what the dialog can show: two numbers too
    // large, one negative and a sort key that it does not offer.
    Stores stores({{QStringLiteral("SperrPIN"), SperrPin::hash(QStringLiteral("4711"))},
                   {QStringLiteral("AutoSave"), QStringLiteral("75")},
                   {QStringLiteral("StundeToleranzVorher"), QStringLiteral("150")},
                   {QStringLiteral("StundeToleranzNachher"), QStringLiteral("-3")},
                   {QStringLiteral("TabelleEreignisseZeigen"), QStringLiteral("datum")}});
    // The dialog shows the key the store reads its files with.
    QVERIFY(stores.model->saveKey(0x0123456789abcdefULL, MyModel::KeyFileName));
    // The file and the model get the same key, so it does not matter for the expected text which
    // of them the dialog asks.
    stores.model->setKey(0x0123456789abcdefULL);
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    QVERIFY(ui->sperrPinCheckBox->isChecked());
    // The preference holds only a hash, from which no PIN can be shown. The checked box tells that
    // one is set, and the field stays empty.
    QCOMPARE(ui->sperrPinLineEdit->text(), QString());
    QCOMPARE(ui->keyLineEdit->text(), MyModel::keyToHex(0x0123456789abcdefULL));
    QCOMPARE(ui->keyLineEdit->echoMode(), QLineEdit::Password);
    ui->keyZeigenPushButton->click();
    QCOMPARE(ui->keyLineEdit->echoMode(), QLineEdit::Normal);
    // Values out of range are limited; an unknown sort key is replaced.
    QCOMPARE(ui->zwischenSpeichernSpinBox->value(), 59);
    // 75 minutes of autosave became 59, a tolerance of 150 became 99, and -3 became 0.
    QCOMPARE(ui->stundenToleranzVorherSpinBox->value(), 99);
    QCOMPARE(ui->stundenToleranzNachherSpinBox->value(), 0);
    // The replacement is also written back to the preferences, so the unknown "datum" does not
    // meet the next reader.
    QCOMPARE(stores.prefs->getValue(QStringLiteral("TabelleEreignisseZeigen")), QStringLiteral("Anlass"));
}

void TestSettingsTabWidget::aTapOnTheFirstMaskedPlaceEditsTheFirstPlace()
{
    Stores stores;
    // A key that begins with 0, so that an F typed over the first place is easy to tell from one
    // that landed elsewhere.
    QVERIFY(stores.model->saveKey(0x0123456789abcdefULL, MyModel::KeyFileName));
    stores.model->setKey(0x0123456789abcdefULL);
    auto dialog = stores.dialog();
    dialog->show();
    QLineEdit* key = dialog->form()->keyLineEdit;
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    // Drawing lays the masked text out, as the screen does; all sixteen dots fit in.
    key->grab();
    // Four pixels inside the left edge and at half the height, which is within the first dot.
    QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, QPoint(key->contentsRect().left() + 4, key->height() / 2));
    // The tap has to select the first place and not only put the cursor there: the key already has
    // sixteen digits, and an inserted seventeenth would be refused.
    QCOMPARE(key->selectionStart(), 0);
    QTest::keyClick(key, Qt::Key_F);
    // Exactly the leading 0 was replaced; the other fifteen places and the length are as before.
    QCOMPARE(key->text(), QStringLiteral("f123456789abcdef"));
}

void TestSettingsTabWidget::loader_temporaryData()
{
    Stores stores;
    // The folder is not created in this test; the dialog is only expected to show its path.
    stores.model->setTemporaryDataPath(stores.folder.path() + QStringLiteral("/beispiel/"));
    stores.model->setTemporary(true);
    auto dialog = stores.dialog();
    // Needed for the isVisible() checks, which are false for all controls of a dialog that was
    // never shown.
    dialog->show();
    Ui::SettingsTabWidget* ui = dialog->form();
    QCOMPARE(ui->speicherortHeader->text(), QStringLiteral("Speicherort - nur in den Hauptdaten veränderbar!:"));
    QVERIFY(!ui->speicherOrtPushButton->isVisible());
    QVERIFY(ui->speicherOrtTempLabel->isVisible());
    QCOMPARE(ui->speicherOrtTempLabel->text(), stores.folder.path() + QStringLiteral("/beispiel/"));
    // While temporary data are open the key can be seen but not changed, just as the data folder
    // cannot.
    QVERIFY(!ui->keyLineEdit->isEnabled());
    QCOMPARE(ui->speicherHistoryHeading->text(),
             QStringLiteral("Backups (Einstellung für den permanenten Datenordner):"));
}

void TestSettingsTabWidget::styling_gradeColoursAndSizes()
{
    // The colours are taken from the model, so the test follows when they are changed there.
    const QString hell = m_stores->model->colorString1;
    const QString dunkel = m_stores->model->colorString2;
    const QString rot = m_stores->model->colorString5;
    QVERIFY(m_ui->note4ScrollBar->styleSheet().contains(dunkel));
    // The dark colour ends with grade 4: "4 minus" no longer has it, and "5 minus" has the red
    // one.
    QVERIFY(!m_ui->note4MinusScrollBar->styleSheet().contains(dunkel));
    QVERIFY(m_ui->note5MinusScrollBar->styleSheet().contains(rot));
    // All sizes follow from this height. With h = 41 the bar may be int(24.6) = 24 wide and 123
    // high; the cut decimals have to match the way the dialog computes it.
    const int h = MyModel::getWidgetHeight(m_stores->owner);
    QCOMPARE(m_ui->note1PlusScrollBar->maximumSize(), QSize(int(0.6 * h), 3 * h));
    QVERIFY(m_dialog->styleSheet().contains(QStringLiteral("QTabBar::tab:selected, QTabBar::tab:hover{color: ") + hell +
                                            QStringLiteral(";background-color: ") + dunkel));
    // Half the height less one pixel, in whole numbers: 41 gives a radius of 20, and 40 gives 19.
    QVERIFY(m_ui->help1PushButton->styleSheet().contains(QStringLiteral("border-radius: ") +
                                                         QString::number((h - 1) / 2) + QStringLiteral("px")));
}

// Supplies main() for the test class. The .moc file included after it is needed because a class
// with Q_OBJECT is declared in a source file and not in a header; without it the meta-object would
// be missing when linking.
TAFEL_TEST_MAIN(TestSettingsTabWidget)
#include "tst_settingstabwidget.moc"
