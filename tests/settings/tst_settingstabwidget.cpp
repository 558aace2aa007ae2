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
#include <QMainWindow>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int Yes = 0x4000;
constexpr int No = 0x10000;

QByteArray event(int id, const char* datum, const char* kurs)
{
    QByteArray xml = "<Vorfall><ID>" + QByteArray::number(id) + "</ID>";
    if (*datum)
        xml += QByteArray("<Datum>") + datum + "</Datum><Uhrzeit>080000</Uhrzeit>";
    return xml + "<Kurs>" + kurs + "</Kurs></Vorfall>";
}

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

const QByteArray DataFile = "<schoolxbel version=\"1.0\"><META_DB/></schoolxbel>";

// A program folder with preferences, the main data above and a main window that the dialog measures
// through its owner.
class Stores
{
public:
    explicit Stores(const QList<QPair<QString, QString>>& preferences = {}, const QByteArray& data = mainData())
    {
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
            folder.writeFile(QStringLiteral("daten/") + QLatin1String(name), DataFile);
        QList<QPair<QString, QString>> values = preferences;
        values.append({QStringLiteral("Datapath"), folder.path() + QStringLiteral("/daten/")});
        folder.writePreferences(values);
        window.resize(840, 630);
        owner = new QObject(&window);
        prefs = std::make_unique<MyPrefModel>(owner);
        model = std::make_unique<MyModel>(prefs.get(), owner);
        prefs->setModel(model.get());
        read = prefs->isLoaded() && tafeltest::readBytes(*model, data);
    }

    std::unique_ptr<SettingsTabWidget> dialog()
    {
        return std::make_unique<SettingsTabWidget>(model.get(), nullptr, nullptr, prefs.get(), owner,
                                                   QStringLiteral("Zähler"), QStringLiteral("Mathe 5a"));
    }
    QString programPath() const { return model->getProgramPath(); }
    // The ids of every event in the main data, sorted.
    QStringList eventIds()
    {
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
        std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return ids;
    }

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
    void form_tabsAndHiddenControls();
    void connectAll_oneConnectionPerRow_data();
    void connectAll_oneConnectionPerRow();
    void loading_firesNoSlot();
    void closing_emitsEachSignalOnce_data();
    void closing_emitsEachSignalOnce();
    void uebernehmen_keepsTheDialogOpen();
    void backups_listCompleteSets();
    void backups_restoreAskedAndSignalled_data();
    void backups_restoreAskedAndSignalled();
    void backups_noSetMakesTheButtonDoNothing();
    void backups_setLosingAFileIsRefused();
    void backups_entryAndPrefixOfAnyYear();
    void dataFolder_inUseEmitsNothing_data();
    void dataFolder_inUseEmitsNothing();
    void dataFolder_anotherFolderIsSignalled();
    void dataFolder_withoutDataNothingHappens();
    void size_sliderAndSpinBoxInStep_data();
    void size_sliderAndSpinBoxInStep();
    void size_optimisedThenCancelledKeepsZoom_data();
    void size_optimisedThenCancelledKeepsZoom();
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
    void loader_temporaryData();
    void styling_gradeColoursAndSizes();
};

void TestSettingsTabWidget::form_tabsAndHiddenControls()
{
    Stores stores;
    QVERIFY(stores.read);
    auto dialog = stores.dialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
    QCOMPARE(dialog->count(), 3);
    QCOMPARE(dialog->tabText(0), QStringLiteral(" Speichern "));
    QCOMPARE(dialog->tabText(1), QStringLiteral(" Ansicht "));
    QCOMPARE(dialog->tabText(2), QStringLiteral(" Sonstiges "));
    QCOMPARE(dialog->currentIndex(), 0);
    QVERIFY(!dialog->parent());
    dialog->show();
    dialog->setCurrentIndex(1);
    QVERIFY(!dialog->form()->tabellenNotizenCheckBox->isVisible());
    QVERIFY(!dialog->form()->tabellenNotizenLabel->isVisible());
    // Exactly one choice of each exclusive group.
    dialog->setCurrentIndex(2);
    QTest::mouseClick(dialog->form()->sitzplanEineStelleRadioButton, Qt::LeftButton);
    QVERIFY(dialog->form()->sitzplanEineStelleRadioButton->isChecked());
    QVERIFY(!dialog->form()->sitzplanRaumVerteilenRadioButton->isChecked());
    QTest::mouseClick(dialog->form()->loeschenZeitraumRadioButton, Qt::LeftButton);
    QVERIFY(dialog->form()->loeschenZeitraumRadioButton->isChecked());
    QVERIFY(!dialog->form()->loeschenNichtsRadioButton->isChecked());
    QVERIFY(!dialog->form()->loeschenAlleDatenRadioButton->isChecked());
}

void TestSettingsTabWidget::connectAll_oneConnectionPerRow_data()
{
    // Calls after construction: +1 connectAll, -1 disconnectAll.
    QTest::addColumn<QList<int>>("calls");
    QTest::addColumn<bool>("connected");
    QTest::newRow("as built") << QList<int>{} << true;
    QTest::newRow("connect again") << QList<int>{1, 1} << true;
    QTest::newRow("disconnect, connect") << QList<int>{-1, 1} << true;
    QTest::newRow("missed disconnect") << QList<int>{1, -1, 1, 1} << true;
    QTest::newRow("disconnect twice") << QList<int>{-1, -1} << false;
    QTest::newRow("disconnect twice, connect thrice") << QList<int>{-1, -1, 1, 1, 1} << true;
}

void TestSettingsTabWidget::connectAll_oneConnectionPerRow()
{
    QFETCH(QList<int>, calls);
    QFETCH(bool, connected);
    Stores stores;
    auto dialog = stores.dialog();
    for (int call : calls)
        call > 0 ? dialog->connectAll() : dialog->disconnectAll();
    QCOMPARE(dialog->isConnected(), connected);
    const int once = connected ? 1 : 0;
    Ui::SettingsTabWidget* ui = dialog->form();

    // Rows whose slot shows something: each press shows it once, or not at all.
    tafeltest::MessageBoxRecorder boxes({No, No, No, No});
    for (QPushButton* help : {ui->help1PushButton, ui->help2PushButton, ui->help3PushButton})
        help->click();
    QCOMPARE(boxes.count(), 3 * once);
    boxes.clear();
    ui->loeschenAlleDatenRadioButton->setChecked(true);
    ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), once);

    QSignalSpy closing(dialog.get(), &SettingsTabWidget::isAboutToClose);
    for (QPushButton* button : {ui->abbruch1PushButton, ui->abbruch2PushButton, ui->abbruch3PushButton,
                                ui->ok1PushButton, ui->ok2PushButton, ui->ok3PushButton})
        button->click();
    QCOMPARE(closing.count(), 6 * once);

    // The spin box's row: the box follows the value exactly when connected.
    ui->zwischenSpeichernCheckBox->setChecked(false);
    ui->zwischenSpeichernSpinBox->setValue(7);
    QCOMPARE(ui->zwischenSpeichernCheckBox->isChecked(), connected);

    // The course list's row refills the App list once per change (or not at all).
    QSignalSpy refills(ui->loeschenAppComboBox->model(), &QAbstractItemModel::rowsInserted);
    ui->loeschenKursComboBox->setCurrentIndex(1);
    QCOMPARE(refills.count() > 0, connected);
    const int perRefill = refills.count();
    refills.clear();
    ui->loeschenKursComboBox->setCurrentIndex(2);
    QCOMPARE(refills.count(), perRefill);

    // The connections of the loader stay, whatever the pair did.
    QSignalSpy export_(dialog.get(), &SettingsTabWidget::copyBackupFolderSignal);
    ui->backupsExportPushButton->click();
    QCOMPARE(export_.count(), 1);
}

void TestSettingsTabWidget::loading_firesNoSlot()
{
    // The loader sets the spin boxes before anything is connected: a box whose value is 0 stays
    // unchecked only because no slot ran, and the deletion list is filled once.
    Stores stores({{QStringLiteral("AutoSave"), QStringLiteral("nein")}, {QStringLiteral("Backups"), QStringLiteral("0")}});
    tafeltest::MessageBoxRecorder boxes;
    auto dialog = stores.dialog();
    QCOMPARE(boxes.count(), 0);
    QVERIFY(!dialog->form()->zwischenSpeichernCheckBox->isChecked());
    QCOMPARE(dialog->form()->zwischenSpeichernSpinBox->text(), QStringLiteral("-"));
    QVERIFY(!dialog->form()->speicherHistoryCheckBox->isChecked());
    QVERIFY(!dialog->form()->speicherTexteCheckBox->isEnabled());
    // Code that sets a check box reaches no slot; a user's click does.
    dialog->form()->zwischenSpeichernCheckBox->setChecked(true);
    QCOMPARE(dialog->form()->zwischenSpeichernSpinBox->value(), 0);
    dialog->show();
    dialog->form()->zwischenSpeichernCheckBox->setChecked(false);
    QTest::mouseClick(dialog->form()->zwischenSpeichernCheckBox, Qt::LeftButton);
    QCOMPARE(dialog->form()->zwischenSpeichernSpinBox->value(), 2);
}

void TestSettingsTabWidget::closing_emitsEachSignalOnce_data()
{
    QTest::addColumn<QString>("way");
    for (const char* way : {"title bar", "abbruch1PushButton", "abbruch2PushButton", "abbruch3PushButton",
                            "ok1PushButton", "ok2PushButton", "ok3PushButton"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void TestSettingsTabWidget::closing_emitsEachSignalOnce()
{
    QFETCH(QString, way);
    Stores stores;
    auto dialog = stores.dialog();
    dialog->show();
    QStringList order;
    connect(dialog.get(), &SettingsTabWidget::isAboutToClose, [&order] { order << QStringLiteral("close"); });
    connect(dialog.get(), &SettingsTabWidget::wantsToBeDeleted, [&order] { order << QStringLiteral("delete"); });
    if (way == QLatin1String("title bar"))
        dialog->close();
    else
        dialog->findChild<QPushButton*>(way)->click();
    QCOMPARE(order, QStringList({QStringLiteral("close"), QStringLiteral("delete")}));
    // The dialog never hides or deletes itself: that is its owner's work.
    QVERIFY(dialog->isVisible());
}

void TestSettingsTabWidget::uebernehmen_keepsTheDialogOpen()
{
    Stores stores;
    auto dialog = stores.dialog();
    QSignalSpy closing(dialog.get(), &SettingsTabWidget::isAboutToClose);
    for (QPushButton* button : {dialog->form()->uebernehmen1PushButton, dialog->form()->uebernehmen2PushButton,
                                dialog->form()->uebernehmen3PushButton})
        button->click();
    QCOMPARE(closing.count(), 0);
}

void TestSettingsTabWidget::backups_listCompleteSets()
{
    Stores stores;
    writeBackupSet(stores.folder, QStringLiteral("20140305-140709-"));
    writeBackupSet(stores.folder, QStringLiteral("20131231-070503-"));
    writeBackupSet(stores.folder, QStringLiteral("20150101-000000-"), false);
    auto dialog = stores.dialog();
    QComboBox* list = dialog->form()->backupsComboBox;
    QCOMPARE(items(list), QStringList({QStringLiteral("(Keine Änderung)"), QStringLiteral("31.12.13, 07:05'03''"),
                                       QStringLiteral("05.03.14, 14:07'09''")}));
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->itemData(1, SettingsTabWidget::BackupTimeRole).toDateTime(),
             QDateTime(QDate(2013, 12, 31), QTime(7, 5, 3)));
    // "(Keine Änderung)" restores nothing and asks nothing.
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(restore.count(), 0);
}

void TestSettingsTabWidget::backups_restoreAskedAndSignalled_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << Yes;
    QTest::newRow("no") << No;
}

void TestSettingsTabWidget::backups_restoreAskedAndSignalled()
{
    QFETCH(int, answer);
    Stores stores;
    writeBackupSet(stores.folder, QStringLiteral("20140305-140709-"));
    auto dialog = stores.dialog();
    dialog->form()->backupsComboBox->setCurrentIndex(1);
    tafeltest::MessageBoxRecorder boxes({answer});
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(boxes.at(0).title, QStringLiteral("Backup einspielen?"));
    QVERIFY(boxes.at(0).text.contains(QStringLiteral("\n\nam 05.03.14\num 14:07'09\n\ngesichert haben.")));
    if (answer == Yes) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(restore.count(), 1);
        QCOMPARE(restore.at(0).at(0).toString(),
                 stores.programPath() + QStringLiteral("backups/20140305-140709-"));
    } else {
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(boxes.at(1).title, QStringLiteral("Nichts passiert"));
        QCOMPARE(restore.count(), 0);
    }
}

void TestSettingsTabWidget::backups_noSetMakesTheButtonDoNothing()
{
    Stores stores;
    writeBackupSet(stores.folder, QStringLiteral("20150101-000000-"), false);
    auto dialog = stores.dialog();
    QCOMPARE(dialog->form()->backupsComboBox->count(), 0);
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(restore.count(), 0);
}

void TestSettingsTabWidget::backups_setLosingAFileIsRefused()
{
    Stores stores;
    writeBackupSet(stores.folder, QStringLiteral("20131231-070503-"));
    auto dialog = stores.dialog();
    QVERIFY(QFile::remove(stores.folder.filePath(QStringLiteral("backups/20131231-070503-raumliste.xmlr"))));
    dialog->form()->backupsComboBox->setCurrentIndex(1);
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Fehler in Backup-Datensatz"));
    QCOMPARE(restore.count(), 0);
}

void TestSettingsTabWidget::backups_entryAndPrefixOfAnyYear()
{
    // The prefix comes from the set's date-time, not from the two-digit year of the entry.
    Stores stores;
    writeBackupSet(stores.folder, QStringLiteral("21000102-030405-"));
    auto dialog = stores.dialog();
    QCOMPARE(dialog->form()->backupsComboBox->itemText(1), QStringLiteral("02.01.00, 03:04'05''"));
    dialog->form()->backupsComboBox->setCurrentIndex(1);
    tafeltest::MessageBoxRecorder boxes({Yes});
    QSignalSpy restore(dialog.get(), &SettingsTabWidget::loadBackupSignal);
    dialog->form()->backupsPushButton->click();
    QCOMPARE(restore.count(), 1);
    QCOMPARE(restore.at(0).at(0).toString(), stores.programPath() + QStringLiteral("backups/21000102-030405-"));
}

void TestSettingsTabWidget::dataFolder_inUseEmitsNothing_data()
{
    QTest::addColumn<QString>("written");
    QTest::newRow("as stored") << QStringLiteral("%1/daten/");
    QTest::newRow("no trailing slash") << QStringLiteral("%1/daten");
    QTest::newRow("dot and dot-dot") << QStringLiteral("%1/./backups/../daten/");
    QTest::newRow("double slashes") << QStringLiteral("%1//daten//");
    QTest::newRow("backslashes") << QStringLiteral("%1\\daten\\");
}

void TestSettingsTabWidget::dataFolder_inUseEmitsNothing()
{
    QFETCH(QString, written);
    Stores stores;
    stores.folder.writeFile(QStringLiteral("backups/keep"), "x");
    auto dialog = stores.dialog();
    QCOMPARE(dialog->form()->speicherOrtLabel->text(), stores.folder.path() + QStringLiteral("/daten/"));
    const QString chosen = written.arg(stores.folder.path());
    QVERIFY(SettingsTabWidget::isSameFolder(chosen, stores.folder.path() + QStringLiteral("/daten/")));
    tafeltest::FileDialogRecorder files({chosen});
    tafeltest::MessageBoxRecorder boxes({Yes});
    QSignalSpy changed(dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    dialog->form()->speicherOrtPushButton->click();
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.at(0).title, QStringLiteral("Daten-Ordner auswählen"));
    QCOMPARE(changed.count(), 0);
    for (const MyMessageBox::Shown& box : boxes.requests())
        QVERIFY(box.title != QLatin1String("Daten ungültig"));
}

void TestSettingsTabWidget::dataFolder_anotherFolderIsSignalled()
{
    Stores stores;
    for (const char* name : {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"})
        stores.folder.writeFile(QStringLiteral("anders/") + QLatin1String(name), DataFile);
    auto dialog = stores.dialog();
    const QString other = stores.folder.path() + QStringLiteral("/anders");
    tafeltest::FileDialogRecorder files({other, other});
    tafeltest::MessageBoxRecorder boxes({No, Yes});
    QSignalSpy changed(dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    dialog->form()->speicherOrtPushButton->click();
    QCOMPARE(boxes.at(0).title, QStringLiteral("Ändern des Datenpfades"));
    QCOMPARE(changed.count(), 0);
    dialog->form()->speicherOrtPushButton->click();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), other + QLatin1Char('/'));
}

void TestSettingsTabWidget::dataFolder_withoutDataNothingHappens()
{
    Stores stores;
    stores.folder.writeFile(QStringLiteral("leer/x.txt"), "x");
    auto dialog = stores.dialog();
    tafeltest::FileDialogRecorder files({stores.folder.path() + QStringLiteral("/leer/"), QString()});
    tafeltest::MessageBoxRecorder boxes;
    QSignalSpy changed(dialog.get(), &SettingsTabWidget::changeDataPathSignal);
    dialog->form()->speicherOrtPushButton->click();
    dialog->form()->speicherOrtPushButton->click();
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
    QTest::newRow("spin 0.29") << false << 29 << 0.29;
}

void TestSettingsTabWidget::size_sliderAndSpinBoxInStep()
{
    QFETCH(bool, bySlider);
    QFETCH(int, slider);
    QFETCH(double, spin);
    Stores stores({{QStringLiteral("Zoom"), QStringLiteral("2.00")}});
    auto dialog = stores.dialog();
    QSlider* bar = dialog->form()->groesseSlider;
    QDoubleSpinBox* box = dialog->form()->groesseDoubleSpinBox;
    QCOMPARE(bar->value(), 200);
    QSignalSpy barChanges(bar, &QSlider::valueChanged);
    QSignalSpy boxChanges(box, qOverload<double>(&QDoubleSpinBox::valueChanged));
    if (bySlider)
        bar->setValue(slider);
    else
        box->setValue(spin);
    // The spin box holds 0.3 at least; the slider follows what the box holds.
    const double expectedSpin = qMax(0.3, spin);
    const int expectedSlider = bySlider ? slider : int(expectedSpin * 100 + 0.5);
    QCOMPARE(bar->value(), expectedSlider);
    QCOMPARE(box->value(), expectedSpin);
    // The control the user moved reports once; the other follows without running its own slot.
    QCOMPARE(barChanges.count(), bySlider ? 1 : 0);
    QCOMPARE(boxChanges.count(), bySlider ? 0 : 1);
}

void TestSettingsTabWidget::size_optimisedThenCancelledKeepsZoom_data()
{
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<bool>("fromData");
    QTest::newRow("auto, window") << QStringLiteral("auto") << false;
    QTest::newRow("1.50, window") << QStringLiteral("1.50") << false;
    QTest::newRow("0.75, data") << QStringLiteral("0.75") << true;
    QTest::newRow("auto, data") << QStringLiteral("auto") << true;
}

void TestSettingsTabWidget::size_optimisedThenCancelledKeepsZoom()
{
    QFETCH(QString, zoom);
    QFETCH(bool, fromData);
    Stores stores({{QStringLiteral("Zoom"), zoom}});
    // A scene for the computation from the seats: the data hold none, which gives 1.0.
    stores.model->setSceneRect(QRectF(0, 0, 840, 630));
    const double before = stores.model->getZoomFactor(stores.owner);
    auto dialog = stores.dialog();
    const QByteArray fileBefore = stores.folder.readFile(MyPrefModel::FileName);
    (fromData ? dialog->form()->autoDatenGroessePushButton : dialog->form()->autoGroessePushButton)->click();
    // The window of 840 x 630 gives min(630 / 700, 840 / 900) = 0.90.
    const double expected = fromData ? 1.0 : 0.9;
    QCOMPARE(dialog->form()->groesseDoubleSpinBox->value(), expected);
    QCOMPARE(dialog->form()->groesseSlider->value(), int(expected * 100 + 0.5));
    dialog->form()->abbruch2PushButton->click();
    QCOMPARE(stores.prefs->getValue(QStringLiteral("Zoom")), zoom);
    QCOMPARE(stores.folder.readFile(MyPrefModel::FileName), fileBefore);
    QCOMPARE(stores.model->getZoomFactor(stores.owner), before);
}

void TestSettingsTabWidget::size_computedZeroKeepsTheSize()
{
    // Without a scene size the seats give no factor: the size stays as it was.
    Stores stores({{QStringLiteral("Zoom"), QStringLiteral("1.50")}});
    auto dialog = stores.dialog();
    dialog->form()->autoDatenGroessePushButton->click();
    QCOMPARE(dialog->form()->groesseDoubleSpinBox->value(), 1.5);
    QCOMPARE(dialog->form()->groesseSlider->value(), 150);
    QCOMPARE(stores.prefs->getValue(QStringLiteral("Zoom")), QStringLiteral("1.50"));
}

void TestSettingsTabWidget::size_previewFollowsTheSpinBox()
{
    Stores stores({{QStringLiteral("Zoom"), QStringLiteral("1.00")}});
    auto dialog = stores.dialog();
    QCOMPARE(dialog->form()->personButtonLabel->maximumSize(), QSize(80, 80));
    QCOMPARE(dialog->form()->kursButtonLabel->maximumSize(), QSize(50, 50));
    dialog->form()->groesseDoubleSpinBox->setValue(0.5);
    QCOMPARE(dialog->form()->personButtonLabel->maximumSize(), QSize(40, 40));
    QCOMPARE(dialog->form()->kursButtonLabel->minimumSize(), QSize(25, 25));
}

void TestSettingsTabWidget::size_standardResetsTheDeskOnly()
{
    Stores stores({{QStringLiteral("PultRatio"), QStringLiteral("6.000")},
                   {QStringLiteral("PultMindesthöhe"), QStringLiteral("30")},
                   {QStringLiteral("PultIconFaktor"), QStringLiteral("0.50")},
                   {QStringLiteral("Zoom"), QStringLiteral("1.25")}});
    auto dialog = stores.dialog();
    QCOMPARE(dialog->form()->pultRatioDoubleSpinBox->value(), 6.0);
    QCOMPARE(dialog->form()->pultMinSpinBox->value(), 30);
    dialog->form()->pultStandardPushButton->click();
    QCOMPARE(dialog->form()->pultRatioDoubleSpinBox->value(), 4.5);
    QCOMPARE(dialog->form()->pultMinSpinBox->value(), 12);
    QCOMPARE(dialog->form()->pultIconFaktorDoubleSpinBox->value(), 1.0);
    QCOMPARE(dialog->form()->groesseDoubleSpinBox->value(), 1.25);
}

void TestSettingsTabWidget::delete_appLists()
{
    Stores stores;
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    // The system Apps are never offered.
    QCOMPARE(items(ui->loeschenAppComboBox), QStringList({QStringLiteral("(Alle Apps)"), QStringLiteral("Mitarbeit"),
                                                          QStringLiteral("Referat"), QStringLiteral("Zähler")}));
    QCOMPARE(items(ui->loeschenKursComboBox), QStringList({QStringLiteral("(Alle Kurse)"), QStringLiteral("Mathe 5a"),
                                                           QStringLiteral("Physik 9b")}));
    QVERIFY(ui->loeschenNichtsRadioButton->isChecked());
    QCOMPARE(ui->loeschenVonDateEdit->date(), QDate(2026, 3, 16));
    QCOMPARE(ui->loeschenBisDateEdit->date(), QDate(2026, 3, 16));

    ui->loeschenAppComboBox->setCurrentIndex(ui->loeschenAppComboBox->findText(QStringLiteral("Zähler")));
    ui->loeschenKursComboBox->setCurrentIndex(1);
    QCOMPARE(items(ui->loeschenAppComboBox), QStringList({QStringLiteral("(Alle Apps)"), QStringLiteral("Mitarbeit"),
                                                          QStringLiteral("Zähler")}));
    // A global App stays chosen; an App the other course does not offer falls back to all.
    QCOMPARE(ui->loeschenAppComboBox->currentText(), QStringLiteral("Zähler"));
    ui->loeschenAppComboBox->setCurrentIndex(ui->loeschenAppComboBox->findText(QStringLiteral("Mitarbeit")));
    ui->loeschenKursComboBox->setCurrentIndex(2);
    QCOMPARE(ui->loeschenAppComboBox->currentIndex(), 0);
}

void TestSettingsTabWidget::delete_table_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<bool>("range");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("surviving");
    const QString all = QStringLiteral("alle Ereignisdaten aller Apps für ");
    QTest::newRow("one App, one course")
        << "Zähler" << "Mathe 5a" << false << "die Ereignisdaten der App Zähler für den Kurs 'Mathe 5a'"
        << QStringList{"3", "5", "6", "7", "8", "9"};
    QTest::newRow("one App, one course, range")
        << "Zähler" << "Mathe 5a" << true
        << "die Ereignisdaten der App Zähler zwischen dem 15.03.26 und dem 16.03.26 für den Kurs 'Mathe 5a'"
        << QStringList{"1", "3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("one App, all courses")
        << "Zähler" << "" << false << "die Ereignisdaten der App Zähler für alle Kurse"
        << QStringList{"5", "6", "7", "8"};
    QTest::newRow("one App, all courses, range")
        << "Zähler" << "" << true << "die Ereignisdaten der App Zähler zwischen dem 15.03.26 und dem 16.03.26 für alle Kurse"
        << QStringList{"1", "4", "5", "6", "7", "8"};
    QTest::newRow("all Apps, one course")
        << "" << "Mathe 5a" << false << "alle Ereignisdaten aller Apps für den Kurs 'Mathe 5a'"
        << QStringList{"3", "7", "9"};
    QTest::newRow("all Apps, one course, range")
        << "" << "Mathe 5a" << true
        << "die Ereignisdaten aller Apps zwischen dem 15.03.26 und dem 16.03.26 für den Kurs 'Mathe 5a'"
        << QStringList{"1", "3", "4", "6", "7", "9"};
    QTest::newRow("all Apps, all courses") << "" << "" << false << all + "alle Kurse" << QStringList{};
    QTest::newRow("all Apps, all courses, range")
        << "" << "" << true << "die Ereignisdaten aller Apps zwischen dem 15.03.26 und dem 16.03.26 für alle Kurse"
        << QStringList{"1", "4", "6"};
}

void TestSettingsTabWidget::delete_table()
{
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    QFETCH(bool, range);
    QFETCH(QString, question);
    QFETCH(QStringList, surviving);
    Stores stores;
    QCOMPARE(stores.eventIds(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    if (!app.isEmpty())
        ui->loeschenAppComboBox->setCurrentIndex(ui->loeschenAppComboBox->findText(app));
    if (!kurs.isEmpty())
        ui->loeschenKursComboBox->setCurrentIndex(ui->loeschenKursComboBox->findText(kurs));
    QCOMPARE(dialog->form()->loeschenAppComboBox->currentText(), app.isEmpty() ? QStringLiteral("(Alle Apps)") : app);
    (range ? ui->loeschenZeitraumRadioButton : ui->loeschenAlleDatenRadioButton)->setChecked(true);
    ui->loeschenVonDateEdit->setDate(QDate(2026, 3, 15));

    // No leaves everything; Yes deletes.
    tafeltest::MessageBoxRecorder boxes({No, Yes});
    ui->jetztLoeschenPushButton->click();
    QCOMPARE(stores.eventIds().size(), 9);
    QVERIFY(!stores.model->isModified());
    ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Wirklich löschen?"));
    QCOMPARE(boxes.at(1).text, QStringLiteral("Sie haben sich entschlossen, ") + question +
                                   QStringLiteral(" zu löschen.\n\nDies umfasst ggf. auch kursspezifische "
                                                  "Apps.\n\nSind sie sicher, dass Sie das tun wollen?"));
    QCOMPARE(stores.eventIds(), surviving);
    // The choices stay for another run.
    QCOMPARE(ui->loeschenAppComboBox->currentText(), app.isEmpty() ? QStringLiteral("(Alle Apps)") : app);
}

void TestSettingsTabWidget::delete_nothingOrReversedRangeDeletesNothing()
{
    Stores stores;
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    tafeltest::MessageBoxRecorder boxes;
    ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 0);
    ui->loeschenZeitraumRadioButton->setChecked(true);
    ui->loeschenVonDateEdit->setDate(QDate(2026, 3, 17));
    ui->jetztLoeschenPushButton->click();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Falsche Daten"));
    QCOMPARE(stores.eventIds().size(), 9);
}

void TestSettingsTabWidget::delete_entriesNamedLikeAllAreThemselves()
{
    // A course called "(Alle Kurse)" and an App called "(Alle Apps)" are deleted as themselves.
    QByteArray data = mainData();
    data.replace("Physik 9b", "(Alle Kurse)");
    data.replace("Referat", "(Alle Apps)");
    Stores stores({}, data);
    QVERIFY(stores.read);
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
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
    QCOMPARE(stores.eventIds(), QStringList({"1", "2", "3", "4", "5", "6", "8", "9"}));
    // The App keeps its choice when its course is chosen again.
    ui->loeschenKursComboBox->setCurrentIndex(0);
    QCOMPARE(ui->loeschenAppComboBox->currentIndex(), 1);
}

void TestSettingsTabWidget::loader_writesDefaults()
{
    Stores stores;
    auto dialog = stores.dialog();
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
        const QByteArray element = QByteArray("<") + pair.first + ">" + pair.second + "</" + pair.first + ">";
        QVERIFY2(written.contains(element), pair.first);
    }
    for (const char* absent : {"<PultRatio>", "<PultIconFaktor>", "<SperrPIN>"})
        QVERIFY2(!written.contains(absent), absent);
    QCOMPARE(dialog->form()->pultRatioDoubleSpinBox->value(), 4.5);
    QCOMPARE(dialog->form()->pultMinSpinBox->value(), 12);
    QCOMPARE(dialog->form()->zwischenSpeichernSpinBox->value(), 2);
    QCOMPARE(dialog->form()->tabelleEreignisseComboBox->currentText(), QStringLiteral("Anlass"));
    QVERIFY(dialog->form()->sitzplanRaumVerteilenRadioButton->isChecked());
}

void TestSettingsTabWidget::loader_pinAndKeyAreNotShown()
{
    Stores stores({{QStringLiteral("SperrPIN"), SperrPin::hash(QStringLiteral("4711"))}});
    QVERIFY(stores.model->saveKey(0x0123456789abcdefULL, MyModel::KeyFileName));
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    QVERIFY(ui->sperrPinCheckBox->isChecked());
    QCOMPARE(ui->sperrPinLineEdit->text(), QString());
    QCOMPARE(ui->keyLineEdit->text(), MyModel::keyToHex(0x0123456789abcdefULL));
    QCOMPARE(ui->keyLineEdit->echoMode(), QLineEdit::Password);
    ui->keyZeigenPushButton->click();
    QCOMPARE(ui->keyLineEdit->echoMode(), QLineEdit::Normal);
}

void TestSettingsTabWidget::loader_temporaryData()
{
    Stores stores;
    stores.model->setTemporaryDataPath(stores.folder.path() + QStringLiteral("/beispiel/"));
    stores.model->setTemporary(true);
    auto dialog = stores.dialog();
    dialog->show();
    Ui::SettingsTabWidget* ui = dialog->form();
    QCOMPARE(ui->speicherortHeader->text(), QStringLiteral("Speicherort - nur in den Hauptdaten veränderbar!:"));
    QVERIFY(!ui->speicherOrtPushButton->isVisible());
    QCOMPARE(ui->speicherOrtTempLabel->text(), stores.folder.path() + QStringLiteral("/beispiel/"));
    QVERIFY(!ui->keyLineEdit->isEnabled());
    QCOMPARE(ui->speicherHistoryHeading->text(),
             QStringLiteral("Backups (Einstellung für den permanenten Datenordner):"));
}

void TestSettingsTabWidget::styling_gradeColoursAndSizes()
{
    Stores stores;
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    const QString dunkel = stores.model->colorString2;
    const QString rot = stores.model->colorString5;
    QVERIFY(ui->note4ScrollBar->styleSheet().contains(dunkel));
    QVERIFY(!ui->note4MinusScrollBar->styleSheet().contains(dunkel));
    QVERIFY(ui->note5MinusScrollBar->styleSheet().contains(rot));
    const int h = MyModel::getWidgetHeight(stores.owner);
    QCOMPARE(ui->note1PlusScrollBar->maximumSize(), QSize(int(0.6 * h), 3 * h));
    QVERIFY(dialog->styleSheet().contains(QStringLiteral("QTabBar::tab:selected, QTabBar::tab:hover{color: ") +
                                          stores.model->colorString1 + QStringLiteral(";background-color: ") +
                                          dunkel));
    QVERIFY(ui->help1PushButton->styleSheet().contains(QStringLiteral("border-radius: ") +
                                                       QString::number((h - 1) / 2) + QStringLiteral("px")));
}

TAFEL_TEST_MAIN(TestSettingsTabWidget)
#include "tst_settingstabwidget.moc"
