/*
 * Drives the settings dialog against real preference and data files in a program folder that
 * belongs to one test run. A Fixture fills the folder first, then builds the preference store, the
 * data model and, on request, the dialog on top of them. The tests set controls or click buttons
 * while recorders answer the message boxes and the lock pad with prepared replies. Results are
 * then checked in the models, in the bytes on disk, or through a second preference store that
 * reads the file afresh. Recorders have to exist before the step that opens a box, and stored
 * preferences before the dialog that shows them.
 */
#include "support/DocumentBytes.h"
#include "support/FullDisk.h"
#include "support/KeyChangeFolder.h"
#include "support/TestSupport.h"

#include "model/KeyChange.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "model/SperrPin.h"
#include "settings/SettingsTabWidget.h"
#include "widgets/LockscreenWahlfeld.h"
#include "widgets/MyMessageBox.h"

#include "ui_SettingsTabWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>

#include <memory>

// Applying the settings: what the controls show is what is written, a "No" writes nothing, the
// lock PIN is stored only after the pad confirmed it, the data key changes every file, and the
// percent templates are saved, overwritten and deleted in the main data.
class TestSettingsTabWidgetApply : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once per
    // row, so the two names have to stay in step.
    void apply_writesWhatTheControlsShow_data();
    void apply_writesWhatTheControlsShow();
    void apply_noAtTheKeyQuestionWritesNothing();
    void apply_keyChangeEnciphersTheData();
    void apply_keyChangeLeavesTheTeachersFilesInTheBackups();
    void pin_storedAsDigestOnlyAfterThePad_data();
    void pin_storedAsDigestOnlyAfterThePad();
    void templates_savedOverwrittenAndDeleted();
    void templates_invalidNameRefused();
    void apply_unwrittenPreferencesKeepTheDialogOpen_data();
    void apply_unwrittenPreferencesKeepTheDialogOpen();
};

namespace {
// Prepared answers for the message box recorder, with the same values as QMessageBox::Yes and
// QMessageBox::No.
constexpr int Yes = 0x4000;
constexpr int No = 0x10000;
const quint64 KeyA = 0x0123456789abcdefULL;

// Everything a dialog needs, built from scratch for a test function or data row, so nothing
// carries over between runs. The member order matters: destruction runs backwards, so the model
// goes before the preference store it points to, both go before the window that deletes owner, and
// the folder goes last.
class Fixture
{
public:
    // The files are written before the stores are created, so the preference store finds the given
    // entries and not an empty folder. The preference store and the model need each other: the
    // model takes the store in its constructor, and the store learns of the model afterwards
    // through setModel.
    explicit Fixture(const QList<QPair<QString, QString>>& preferences = {})
    {
        folder.writePreferences(preferences);
        folder.writeFile(QStringLiteral("daten/hauptdaten.xmld"), readFixture());
        window.resize(840, 630);
        owner = new QObject(&window);
        prefs = std::make_unique<MyPrefModel>(owner);
        model = std::make_unique<MyModel>(prefs.get(), owner);
        prefs->setModel(model.get());
        model->setDataPath(folder.filePath(QStringLiteral("daten/")));
        read = tafeltest::readBytes(*model, readFixture());
    }
    // Gives the plain main data. An unopenable file yields empty bytes instead of a failure here,
    // so the outcome of reading is kept in the member read for a test to check.
    static QByteArray readFixture()
    {
        QFile file(tafeltest::dataFile(QStringLiteral("hauptdaten_plain.xmld")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Builds a new dialog over the current state of the stores, so a test changes preferences
    // before calling this. The caller owns the result and has to let it go before the Fixture,
    // which a local declared after the Fixture does by itself.
    std::unique_ptr<SettingsTabWidget> dialog()
    {
        return std::make_unique<SettingsTabWidget>(model.get(), nullptr, nullptr, prefs.get(), owner, QString(),
                                                   QString());
    }

    tafeltest::ProgramFolder folder;
    QMainWindow window;
    QObject* owner = nullptr;
    std::unique_ptr<MyPrefModel> prefs;
    std::unique_ptr<MyModel> model;
    bool read = false;
};
} // namespace

// Rows give a preference, its text in the file before the dialog opens, and its text after
// applying untouched controls. An empty second column means that the entry is not written at all.
void TestSettingsTabWidgetApply::apply_writesWhatTheControlsShow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("written");
    // The control limits the value and its limited value is saved: 75 comes back as 59. Further
    // down, 150 becomes 99 and -3 becomes 0.
    QTest::newRow("AutoSave above the range") << "AutoSave" << "75" << "59";
    QTest::newRow("AutoSave 0") << "AutoSave" << "0" << "nein";
    QTest::newRow("AutoSave no number") << "AutoSave" << "bald" << "nein";
    // A missing entry and an unreadable one differ: without an entry the interval is 2, while the
    // text "bald" in the row above turns it off.
    QTest::newRow("AutoSave missing") << "AutoSave" << "" << "2";
    QTest::newRow("Backups nein") << "Backups" << "nein" << "nein";
    QTest::newRow("Backups 5") << "Backups" << "5" << "5";
    // The spelling has to match exactly. "datum" is not kept and comes out as "Anlass", while
    // "Reihe" and "nein" in the next rows survive unchanged.
    QTest::newRow("events in other case") << "TabelleEreignisseZeigen" << "datum" << "Anlass";
    QTest::newRow("events Reihe") << "TabelleEreignisseZeigen" << "Reihe" << "Reihe";
    QTest::newRow("events off") << "TabelleEreignisseZeigen" << "nein" << "nein";
    QTest::newRow("tolerance too large") << "StundeToleranzVorher" << "150" << "99";
    QTest::newRow("tolerance negative") << "StundeToleranzNachher" << "-3" << "0";
    QTest::newRow("welcome missing") << "Welcomedialog" << "" << "nein";
    QTest::newRow("welcome ja") << "Welcomedialog" << "ja" << "ja";
    QTest::newRow("seats in one place") << "SitzplanFehltVerteilen" << "nein" << "nein";
    QTest::newRow("seats other") << "SitzplanFehltVerteilen" << "vielleicht" << "ja";
    // The number of decimals is part of the stored text, three here and two in the next row, where
    // 0.5 is rewritten as 0.50. The comparison is between strings, so a change of format fails the
    // row.
    QTest::newRow("desk ratio missing") << "PultRatio" << "" << "4.500";
    QTest::newRow("desk icons") << "PultIconFaktor" << "0.5" << "0.50";
    QTest::newRow("scroll bars off") << "ScrollbarWithFlickcharm" << "nein" << "nein";
}

// Opens the dialog on the stored text and applies without touching a control, so a difference
// between stored and written comes from loading into the controls and saving from them.
void TestSettingsTabWidgetApply::apply_writesWhatTheControlsShow()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QList<QPair<QString, QString>> preferences;
    if (!stored.isEmpty())
        preferences.append({key, stored});
    Fixture stores(preferences);
    QVERIFY(stores.read);
    tafeltest::MessageBoxRecorder boxes;
    auto dialog = stores.dialog();
    QSignalSpy stop(dialog.get(), &SettingsTabWidget::stopAutoSaveTimerSignal);
    QSignalSpy zoom(dialog.get(), &SettingsTabWidget::changeZoom);
    QTest::mouseClick(dialog->form()->uebernehmen2PushButton, Qt::LeftButton);
    // Neither key nor PIN was edited, so applying has nothing to ask.
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(stores.prefs->getValue(key), written);
    // What reached the file, read back by a store of its own.
    MyPrefModel reader(nullptr);
    QCOMPARE(reader.getValue(key), written);
    // One apply sends both signals once, even when the value itself stayed the same.
    QCOMPARE(stop.count(), 1);
    QCOMPARE(zoom.count(), 1);
    QVERIFY(!stores.prefs->hasSperrPIN());
}

void TestSettingsTabWidgetApply::apply_noAtTheKeyQuestionWritesNothing()
{
    Fixture stores({{QStringLiteral("AutoSave"), QStringLiteral("5")}});
    auto dialog = stores.dialog();
    // Taken after the dialog was built, so the later comparison covers just what applying does.
    // The interval is also changed, from 5 to 9, so that saving the other settings despite the
    // "No" would show in these bytes.
    const QByteArray before = stores.folder.readFile(QStringLiteral("einstellungen.xmlp"));
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(KeyA));
    dialog->form()->zwischenSpeichernSpinBox->setValue(9);
    // The "No" answers the key question; the 0 is for the notice that follows it.
    tafeltest::MessageBoxRecorder boxes({No, 0});
    QSignalSpy stop(dialog.get(), &SettingsTabWidget::stopAutoSaveTimerSignal);
    QVERIFY(!dialog->applySettings());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Sind Sie sicher?"));
    // The model has no earlier key here, so the question must not speak of one.
    QVERIFY(!boxes.at(0).text.contains(QStringLiteral("bisherigen Key")));
    QCOMPARE(boxes.at(1).title, QStringLiteral("Nichts passiert"));
    QCOMPARE(stores.folder.readFile(QStringLiteral("einstellungen.xmlp")), before);
    QCOMPARE(stop.count(), 0);
    QCOMPARE(stores.model->getKey(), quint64(0));
    QVERIFY(!QFile::exists(stores.folder.filePath(MyModel::KeyFileName)));
}

// Changing the key takes two agreements, the second to having noted it down. Afterwards the model,
// the key file and the data files have to agree on the new key, or the data could not be read at
// the next start.
void TestSettingsTabWidgetApply::apply_keyChangeEnciphersTheData()
{
    Fixture stores;
    stores.folder.writeFile(QStringLiteral("daten/texte/Hausaufgaben__EmailText.htm"), "<html>Liebe Eltern</html>");
    auto dialog = stores.dialog();
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(KeyA));
    tafeltest::MessageBoxRecorder boxes({Yes, Yes});
    QVERIFY(dialog->applySettings());
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Key notiert?"));
    QCOMPARE(stores.model->getKey(), KeyA);
    QCOMPARE(stores.model->loadKey(MyModel::KeyFileName), KeyA);
    // The same key is passed as old and as new, and a file enciphered with it is then reported as
    // OldKey. A file left plain would give another state and fail.
    for (const char* name : {"daten/hauptdaten.xmld", "daten/texte/Hausaufgaben__EmailText.htm"})
        QCOMPARE(KeyChange::stateOf(stores.folder.readFile(QString::fromUtf8(name)), KeyA, KeyA),
                 KeyChange::State::OldKey);
    // A second apply does not change the key again.
    boxes.clear();
    QVERIFY(dialog->applySettings());
    QCOMPARE(boxes.count(), 0);
}

void TestSettingsTabWidgetApply::apply_keyChangeLeavesTheTeachersFilesInTheBackups()
{
    // Without a key until now: the main data files of a whole backup set and of one cut off after
    // it, a set's notes, a departed pupil's note in a day folder, and the teacher's own files beside
    // them, all plain.
    Fixture stores;
    // The program's files are kept as a map from path to plain bytes, which serves twice: to write
    // them, and to compare them with what deciphering gives back.
    const QByteArray main = Fixture::readFixture();
    const QByteArray note = "<html><body><p>Notiz</p></body></html>";
    const QMap<QString, QByteArray> programs{
        {QStringLiteral("backups/20250101-120000-hauptdaten.xmld"), main},
        {QStringLiteral("backups/20250101-130000-hauptdaten.xmld"), main},
        {QStringLiteral("backups/20250101-120000-.texte/1_Basisdaten_Notizen.htm"), note},
        {QStringLiteral("backups/20250102/texte/2_Klebezettel_Notizen.htm"), note}};
    for (auto it = programs.cbegin(); it != programs.cend(); ++it)
        stores.folder.writeFile(it.key(), it.value());
    // The rest of the whole set.
    stores.folder.writeFile(QStringLiteral("backups/20250101-120000-raumliste.xmlr"), "<raumliste/>");
    stores.folder.writeFile(QStringLiteral("backups/20250101-120000-stundenplan.xmlt"), "<stundenplan/>");
    // Returns path and content of the files it wrote, so they can be compared byte for byte after
    // the key change.
    const QMap<QString, QByteArray> teachers = tafeltest::writeTeachersBackupFiles(stores.folder, 0);
    auto dialog = stores.dialog();
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(KeyA));
    tafeltest::MessageBoxRecorder boxes({Yes, Yes});
    QTest::mouseClick(dialog->form()->uebernehmen1PushButton, Qt::LeftButton);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(stores.model->loadKey(MyModel::KeyFileName), KeyA);
    for (auto it = programs.cbegin(); it != programs.cend(); ++it) {
        QByteArray plain;
        // Deciphering with the new key has to succeed and give the exact original. Success alone
        // would not show that the content survived.
        QVERIFY2(KeyChange::decipher(stores.folder.readFile(it.key()), KeyA, &plain), qPrintable(it.key()));
        QCOMPARE(plain, it.value());
    }
    // These files have to stay as they were, since the program could not give them back to their
    // owner in readable form. The path is the failure message, because a bare comparison in a loop
    // would not tell which file differs.
    for (auto it = teachers.cbegin(); it != teachers.cend(); ++it)
        QVERIFY2(stores.folder.readFile(it.key()) == it.value(), qPrintable(it.key()));
}

void TestSettingsTabWidgetApply::pin_storedAsDigestOnlyAfterThePad_data()
{
    QTest::addColumn<bool>("padAccepts");
    QTest::newRow("confirmed") << true;
    QTest::newRow("mistyped on the pad") << false;
}

// Clicking the box opens the pad once, and its answer decides whether the box stays checked.
// Applying then goes by the box and not by the text field, which keeps 4711 in both rows.
void TestSettingsTabWidgetApply::pin_storedAsDigestOnlyAfterThePad()
{
    QFETCH(bool, padAccepts);
    Fixture stores;
    auto dialog = stores.dialog();
    tafeltest::LockscreenRecorder pad({padAccepts});
    QTest::keyClicks(dialog->form()->sperrPinLineEdit, QStringLiteral("4711"));
    dialog->form()->sperrPinCheckBox->click();
    QCOMPARE(pad.count(), 1);
    QCOMPARE(dialog->form()->sperrPinCheckBox->isChecked(), padAccepts);
    QCOMPARE(dialog->form()->sperrPinLineEdit->text(), QStringLiteral("4711"));

    tafeltest::MessageBoxRecorder boxes({Yes});
    QVERIFY(dialog->applySettings());
    // After a mistyped repeat the digits are still in the field, yet applying stores no PIN and
    // shows no message.
    if (!padAccepts) {
        QVERIFY(!stores.prefs->hasSperrPIN());
        QCOMPARE(boxes.count(), 0);
        return;
    }
    QCOMPARE(boxes.at(0).title, QStringLiteral("PIN geändert!"));
    const QString stored = stores.prefs->getValue(QStringLiteral("SperrPIN"));
    // The stored text must be recognised as a digest, must not contain the digits, and must tell
    // 4711 from its neighbour 4712.
    QVERIFY(SperrPin::isHashed(stored));
    QVERIFY(!stored.contains(QStringLiteral("4711")));
    QVERIFY(SperrPin::matches(stored, QStringLiteral("4711")));
    QVERIFY(!SperrPin::matches(stored, QStringLiteral("4712")));

    // Unchecking the box by a click removes the lock.
    dialog->form()->sperrPinCheckBox->click();
    QVERIFY(dialog->applySettings());
    QVERIFY(!stores.prefs->hasSperrPIN());
}

// Follows one template through its life in a single dialog, so the steps depend on their order.
// applySettings is not called: saving and deleting a template reach the model at once.
void TestSettingsTabWidgetApply::templates_savedOverwrittenAndDeleted()
{
    Fixture stores;
    // The App has the same name in two courses, so the deletion has to find and report its users
    // by name and course together. The second course is created before an App is put into it.
    QVERIFY(stores.model->createMetaApp(QStringLiteral("Test"), QStringLiteral("Bewertung15_0"), QStringLiteral("Mathe 5a")));
    QVERIFY(stores.model->createMetaKurs(QStringLiteral("Deutsch 6b")));
    QVERIFY(stores.model->createMetaApp(QStringLiteral("Test"), QStringLiteral("Bewertung15_0"), QStringLiteral("Deutsch 6b")));
    auto dialog = stores.dialog();
    Ui::SettingsTabWidget* ui = dialog->form();
    // One answer is for the overwrite question, the other two for the boxes shown while deleting.
    tafeltest::MessageBoxRecorder boxes({Yes, Yes, Yes});

    // A new template from the bars.
    QTest::mouseClick(ui->prozTemplateNewPushButton, Qt::LeftButton);
    ui->prozTemplateComboBox->setEditText(QStringLiteral("Streng"));
    // The bar runs against the percentage: position 101 - 97 = 4 shows 97, and later position 3
    // shows 98.
    ui->note1PlusScrollBar->setValue(101 - 97);
    QCOMPARE(ui->note1PlusLabel->text(), QStringLiteral("97"));
    QVERIFY(dialog->prozTemplateSaveClicked());
    QCOMPARE(boxes.count(), 0);
    // The best grade has the key 15 in the table. The size check shows that all 15 grades were
    // saved, not just the one whose bar was moved.
    QCOMPARE(stores.model->getProzentTabelle(QStringLiteral("Streng")).value(15), 97);
    QCOMPARE(stores.model->getProzentTabelle(QStringLiteral("Streng")).size(), 15);
    QVERIFY(ui->prozTemplateComboBox->findText(QStringLiteral("Streng")) >= 0);

    // Overwritten after the question.
    ui->note1PlusScrollBar->setValue(101 - 98);
    QVERIFY(dialog->prozTemplateSaveClicked());
    QCOMPARE(boxes.last().title, QStringLiteral("Überschreiben?"));
    QCOMPARE(stores.model->getProzentTabelle(QStringLiteral("Streng")).value(15), 98);

    // Deleted: the Apps of both scopes that use it go back to "Standard".
    for (const QString& kurs : {QStringLiteral("Mathe 5a"), QStringLiteral("Deutsch 6b")})
        QVERIFY(stores.model->setMetaAppValue(QStringLiteral("Test"), kurs, QStringLiteral("Notenprozente"),
                                              QStringLiteral("Streng")));
    // Counting starts again here, so index 1 below is the second box of the deletion.
    boxes.clear();
    QTest::mouseClick(ui->prozTemplateDeletePushButton, Qt::LeftButton);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(1).title, QStringLiteral("Vorlage in Benutzung"));
    QVERIFY(boxes.at(1).text.contains(QStringLiteral("Test (Mathe 5a)")));
    QVERIFY(boxes.at(1).text.contains(QStringLiteral("Test (Deutsch 6b)")));
    for (const QString& kurs : {QStringLiteral("Mathe 5a"), QStringLiteral("Deutsch 6b")})
        QCOMPARE(stores.model->getMetaAppValue(QStringLiteral("Test"), kurs, QStringLiteral("Notenprozente")),
                 QStringLiteral("Standard"));
    QVERIFY(stores.model->getProzentTabelle(QStringLiteral("Streng")).isEmpty());
    QCOMPARE(ui->prozTemplateComboBox->findText(QStringLiteral("Streng")), -1);
}

// A refused name must leave no trace: saving reports failure with one message, and the name does
// not enter the list.
void TestSettingsTabWidgetApply::templates_invalidNameRefused()
{
    Fixture stores;
    auto dialog = stores.dialog();
    // The whole main data is compared, so a change outside the templates would be noticed as well.
    const QByteArray before = stores.model->fileContent(true).bytes(nullptr);
    tafeltest::MessageBoxRecorder boxes;
    for (const QString& name : {QStringLiteral("Mit Leerzeichen"), QStringLiteral("7b"), QStringLiteral("")}) {
        boxes.clear();
        dialog->form()->prozTemplateComboBox->setEditText(name);
        QVERIFY(!dialog->prozTemplateSaveClicked());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(stores.model->fileContent(true).bytes(nullptr), before);
        QCOMPARE(dialog->form()->prozTemplateComboBox->findText(name), -1);
    }
}

void TestSettingsTabWidgetApply::apply_unwrittenPreferencesKeepTheDialogOpen_data()
{
    QTest::addColumn<bool>("removePin");
    QTest::addColumn<QString>("title");
    QTest::newRow("the lock PIN removed") << true << "PIN nicht entfernt";
    QTest::newRow("the autosave interval") << false << "Einstellungen nicht gespeichert";
}

// Runs the same "Ok" twice on one dialog, first with a failing disk and then with a working one.
// The changed control is not touched in between, so the dialog has to keep the pending change for
// the second attempt.
void TestSettingsTabWidgetApply::apply_unwrittenPreferencesKeepTheDialogOpen()
{
    QFETCH(bool, removePin);
    QFETCH(QString, title);
    Fixture stores({{QStringLiteral("AutoSave"), QStringLiteral("5")}});
    // The PIN is set before the dialog is built, so its box starts out checked and the click below
    // removes the lock instead of asking for a new one.
    QVERIFY(stores.prefs->setSperrPIN(QStringLiteral("4711")));
    auto dialog = stores.dialog();
    QSignalSpy closing(dialog.get(), &SettingsTabWidget::isAboutToClose);
    if (removePin) {
        dialog->form()->sperrPinCheckBox->click();
        QVERIFY(!dialog->form()->sperrPinCheckBox->isChecked());
    } else {
        dialog->form()->zwischenSpeichernSpinBox->setValue(9);
    }
    {
        // The disk takes no more bytes of the preference file.
        tafeltest::FaultyDisk disk(FileWriter::Step::Write, ENOSPC, MyPrefModel::FileName);
        tafeltest::MessageBoxRecorder boxes;
        QTest::mouseClick(dialog->form()->ok1PushButton, Qt::LeftButton);
        // Proves that a write was really attempted and failed; otherwise the checks below would
        // pass without testing anything.
        QVERIFY(!disk.failedPaths().isEmpty());
        QVERIFY(boxes.count() >= 1);
        QCOMPARE(boxes.last().title, title);
        QCOMPARE(closing.count(), 0);
        // The file holds what it held; the lock is what the file says.
        MyPrefModel reader(nullptr);
        QVERIFY(reader.hasSperrPIN());
        QCOMPARE(reader.getValue(QStringLiteral("AutoSave")), QStringLiteral("5"));
        // The store in memory must not run ahead of the file: after the failed write it still
        // reports the lock.
        QVERIFY(stores.prefs->hasSperrPIN());
    }
    // The disk takes bytes again: "Ok" applies and closes.
    tafeltest::MessageBoxRecorder boxes;
    QTest::mouseClick(dialog->form()->ok1PushButton, Qt::LeftButton);
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(closing.count(), 1);
    MyPrefModel reader(nullptr);
    // Just the requested change arrives. Removing the PIN leaves the interval at 5, and changing
    // the interval to 9 leaves the PIN in place.
    QCOMPARE(reader.hasSperrPIN(), !removePin);
    QCOMPARE(reader.getValue(QStringLiteral("AutoSave")),
             removePin ? QStringLiteral("5") : QStringLiteral("9"));
}

// The test class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be
// included after it; without that include the class has no meta-object and does not link.
TAFEL_TEST_MAIN(TestSettingsTabWidgetApply)
#include "tst_settingstabwidget_apply.moc"
