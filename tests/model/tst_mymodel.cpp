/*
 * Checks a MyModel built in a program folder of its own: the values it starts with, the data path
 * it reports, and when its modified state reaches the preference file. Each test declares the
 * folder first, so that it outlives the store built on it. Where preferences are wanted, their
 * file is written before MyPrefModel is constructed, and that object before the MyModel that takes
 * its address.
 */
#include "support/DocumentBytes.h"
#include "support/StoreTestSupport.h"

#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDir>
#include <QFile>

// The store object: construction, folders and the modified state mirrored into the preferences.
class TestMyModel : public QObject
{
    Q_OBJECT

private slots:
    void construction_withoutKeyFileOrPreferences();
    void construction_iconFactor_data();
    void construction_iconFactor();
    void temporaryDataPath_keepsRegularFolder();
    void setModified_writesSaveStateOnlyOnChange();
    void unmarkedWrites_markNothing();
};

void TestMyModel::construction_withoutKeyFileOrPreferences()
{
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    // Read after the folder is set up, because the expected paths below start at the current
    // directory.
    const QString current = QDir::currentPath();
    QCOMPARE(model.getKey(), quint64(0));
    QVERIFY(!model.hasKey());
    QCOMPARE(model.getProgramPath(), current + QLatin1Char('/'));
    QCOMPARE(model.getDataPath(false), current + QStringLiteral("/daten/"));
    QVERIFY(!model.isTemporary());
    QVERIFY(!model.isModified());
    QCOMPARE(model.getPultIconFaktor(), 1.0);
    QCOMPARE(model.getButtonTextLineHeight(), 10.0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QVERIFY(!model.index(0, 0).isValid());
    QVERIFY(!model.data(QModelIndex()).isValid());
}

void TestMyModel::construction_iconFactor_data()
{
    // Empty text gives the factor 1.0, but text that is no number gives 0.0 and not the 1.0 of the
    // empty case.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("factor");
    QTest::newRow("empty") << QString() << 1.0;
    QTest::newRow("half") << QStringLiteral("0.5") << 0.5;
    QTest::newRow("no number") << QStringLiteral("gross") << 0.0;
}

void TestMyModel::construction_iconFactor()
{
    QFETCH(QString, text);
    QFETCH(double, factor);
    tafeltest::ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("PultIconFaktor"), text}});
    MyPrefModel prefs(nullptr);
    QVERIFY(prefs.isLoaded());
    MyModel model(&prefs, nullptr);
    // QCOMPARE compares doubles with a relative tolerance, so an expected 0.0 is met by zero
    // alone.
    QCOMPARE(model.getPultIconFaktor(), factor);
}

void TestMyModel::temporaryDataPath_keepsRegularFolder()
{
    tafeltest::ProgramFolder folder;
    MyModel model(nullptr, nullptr);
    model.setDataPath(QStringLiteral("/daten/eigene/"));
    model.setTemporaryDataPath(QStringLiteral("/daten/fremde/"));
    QVERIFY(model.isTemporary());
    // With false the path in use is given, here the temporary one; with true the regular one,
    // which setting a temporary path must leave alone.
    QCOMPARE(model.getDataPath(false), QStringLiteral("/daten/fremde/"));
    QCOMPARE(model.getDataPath(true), QStringLiteral("/daten/eigene/"));
}

void TestMyModel::setModified_writesSaveStateOnlyOnChange()
{
    tafeltest::ProgramFolder folder;
    // Starting from "saved" makes the first setModified(true) a real change that has to reach the
    // file.
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);

    model.setModified(true);
    QVERIFY(model.isModified());
    QVERIFY(folder.readFile(MyPrefModel::FileName).contains("<SaveState>unsaved</SaveState>"));

    // The state is already "unsaved": a further change must not rewrite the preference file.
    QVERIFY(QFile::remove(folder.filePath(MyPrefModel::FileName)));
    model.setModified(true);
    QVERIFY(!QFile::exists(folder.filePath(MyPrefModel::FileName)));

    // The file was removed above, so finding "saved" in it shows that this change wrote it anew.
    model.setModified(false);
    QVERIFY(!model.isModified());
    QVERIFY(folder.readFile(MyPrefModel::FileName).contains("<SaveState>saved</SaveState>"));
}

void TestMyModel::unmarkedWrites_markNothing()
{
    tafeltest::ProgramFolder folder;
    folder.writePreferences({{QStringLiteral("SaveState"), QStringLiteral("saved")}});
    MyPrefModel prefs(nullptr);
    MyModel model(&prefs, nullptr);
    QVERIFY(tafeltest::readBytes(model, "<schoolxbel><META_DB><Stand>20260101</Stand></META_DB></schoolxbel>"));
    // Reset after reading, so that a mark or a higher count found below can come only from the
    // writes in the block.
    model.setModified(false);
    const quint64 changes = model.changeCount();
    {
        MyModel::UnmarkedWrites outer(&model);
        {
            // The end of this inner guard must not switch marking back on while the outer one
            // lives.
            MyModel::UnmarkedWrites inner(&model);
            QVERIFY(model.setMetaDBValue(QStringLiteral("Stand"), QStringLiteral("20260316")));
        }
        // Still inside the outer one.
        model.setModified(true);
        QCOMPARE(model.getMetaDBValue(QStringLiteral("Stand")), QStringLiteral("20260316"));
    }
    // Marks held back inside the block are dropped, not made up for when the outer guard ends.
    QVERIFY(!model.isModified());
    QCOMPARE(model.changeCount(), changes);
    QVERIFY(folder.readFile(MyPrefModel::FileName).contains("<SaveState>saved</SaveState>"));
    // Afterwards every write marks again.
    QVERIFY(model.setMetaDBValue(QStringLiteral("Stand"), QStringLiteral("20260317")));
    QVERIFY(model.isModified());
    QVERIFY(model.changeCount() > changes);
}

TAFEL_TEST_MAIN(TestMyModel)
#include "tst_mymodel.moc"
