#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "model/MyModel.h"
#include "settings/SettingsTabWidget.h"

#include "ui_SettingsTabWidget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using tafeltest::Backups;
using tafeltest::Daten;
using tafeltest::StartedWindow;
using tafeltest::Yes;

// What a teacher keeps beside the program's files, named like the program's own copies, outlives
// every road that writes there: the start, the saves with their sets, a key change and a restore.
class TestMainWindowTeachersFiles : public QObject
{
    Q_OBJECT

private slots:
    void theTeachersCopiesOutliveEveryRoad();
};

namespace {
// A set of an earlier version that goes with the second save, and one that stays, with the
// folders of notes and photos.
const QString GoingSet = QStringLiteral("backups/20260301-080000-");
const QString KeptSet = QStringLiteral("backups/20260302-080000-");
const QString Note = QStringLiteral("texte/1_Basisdaten_Notizen.htm");
const QString Photo = QStringLiteral("bilder/foto.png");

// The teacher's files in every folder the start and the saves clean: copies made by hand, what the
// toolkit's save file or an earlier version left without a mark, and names an earlier version gave
// the copies of an operation on several files.
const QStringList& teachersFiles()
{
    static const QStringList names{
        // The program folder.
        "einstellungen.xmlp.backup", "einstellungen.xmlp.bak.kopie1", "einstellungen.xmlp.Ab12Cd",
        "iconLogo.ico.kopie1", "iconLogo.ico.neu", "iconLogo.ico.alt", "vorgang.json.sicher",
        // backups/, the folders of a set, a day's folder of replaced files.
        "backups/hauptdaten.bak.backup", "backups/hauptdaten.bak.Ab12Cd", "backups/sicherungssaetze.txt.kopie1",
        "backups/20260302-080000-hauptdaten.xmld.kopie1", "backups/20260302-080000-hauptdaten.xmld.alt",
        "backups/20260302-080000-.texte/1_Basisdaten_Notizen.htm.backup",
        "backups/20260302-080000-.texte/1_Basisdaten_Notizen.htm.Ab12Cd",
        "backups/20260302-080000-.bilder/foto.png.kopie2", "backups/20260310/texte/2_Anwesenheit_Notizen.htm.backup",
        // The data folder, its notes and its photos.
        "daten/hauptdaten.xmld.backup", "daten/hauptdaten.xmld.Ab12Cd", "daten/hauptdaten.xmld.neu",
        "daten/hauptdaten.xmld.alt", "daten/raumliste.xmlr.kopie1", "daten/stundenplan.xmlt.sicher",
        "daten/texte/1_Basisdaten_Notizen.htm.backup", "daten/texte/1_Basisdaten_Notizen.htm.neu",
        "daten/texte/1_Basisdaten_Notizen.htm.alt", "daten/bilder/foto.png.kopie2", "daten/bilder/foto.png.Ab12Cd"};
    return names;
}

QByteArray teachersContent(const QString& name)
{
    return "Kopie der Lehrerin: " + name.toUtf8();
}
} // namespace

void TestMainWindowTeachersFiles::theTeachersCopiesOutliveEveryRoad()
{
    StartedWindow started;
    tafeltest::StartFolder& folder = started.folder;
    folder.writeFile(Daten + Note, "<p>Notiz</p>");
    folder.writeFile(Daten + Photo, "Foto");
    folder.copyData(Daten, GoingSet);
    folder.copyData(Daten, KeptSet);
    folder.writeFile(KeptSet + QLatin1Char('.') + Note, "<p>Notiz von früher</p>");
    folder.writeFile(KeptSet + QLatin1Char('.') + Photo, "Foto von früher");
    for (const QString& name : teachersFiles())
        folder.writeFile(name, teachersContent(name));
    const auto changed = [&] {
        QStringList names;
        for (const QString& name : teachersFiles())
            if (!QFileInfo(folder.filePath(name)).isFile() || folder.readFile(name) != teachersContent(name))
                names.append(name);
        return names.join(QLatin1Char(' '));
    };

    QVERIFY(started.start({{QStringLiteral("Backups"), QStringLiteral("3")},
                           {QStringLiteral("BackupsBilder"), QStringLiteral("ja")}}));
    MainWindow* window = started.window.get();
    QCOMPARE(changed(), QString());

    // Two saves: the second set pushes the oldest out.
    for (int save = 0; save < 2; ++save) {
        QVERIFY(started.change());
        QVERIFY(started.saveFromTheMenu());
        QVERIFY(!window->mainModel()->isModified());
    }
    QCOMPARE(tafeltest::setStampsIn(folder.filePath(Backups)),
             (QStringList{"20260302-080000-", "20260316-093000-", "20260316-093001-"}));
    QCOMPARE(changed(), QString());

    // A key change through the settings, as the teacher confirms it.
    const quint64 key = 0x0123456789abcdefULL;
    window->showSettings();
    SettingsTabWidget* dialog = window->settingsDialog();
    QVERIFY(dialog);
    dialog->form()->keyLineEdit->setText(MyModel::keyToHex(key));
    started.boxes.answer(QStringLiteral("Sind Sie sicher?"), Yes);
    started.boxes.answer(QStringLiteral("Key notiert?"), Yes);
    QTest::mouseClick(dialog->form()->ok1PushButton, Qt::LeftButton);
    QCoreApplication::processEvents();
    tafeltest::deferredDeletes();
    QCOMPARE(window->mainModel()->getKey(), key);
    QVERIFY(StartedWindow::readsBack(folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")), key));
    QCOMPARE(changed(), QString());

    // The newest set restored through the settings.
    const QString newest = QStringLiteral("backups/20260316-093001-");
    const QByteArray restored = folder.readFile(newest + QStringLiteral("hauptdaten.xmld"));
    QVERIFY(restored != folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")));
    window->showSettings();
    dialog = window->settingsDialog();
    QVERIFY(dialog);
    QComboBox* list = dialog->form()->backupsComboBox;
    list->setCurrentIndex(list->count() - 1);
    started.boxes.answer(QStringLiteral("Backup einspielen?"), Yes);
    QTest::mouseClick(dialog->form()->backupsPushButton, Qt::LeftButton);
    QVERIFY2(started.boxes.titles.contains(QStringLiteral("Backup erfolgreich geladen")),
             qPrintable(started.boxes.titles.join(QLatin1Char('|'))));
    QCOMPARE(folder.readFile(Daten + QStringLiteral("hauptdaten.xmld")), restored);
    QCOMPARE(changed(), QString());
    tafeltest::deferredDeletes();
}

TAFEL_TEST_MAIN(TestMainWindowTeachersFiles)
#include "tst_mainwindow_teachersfiles.moc"
