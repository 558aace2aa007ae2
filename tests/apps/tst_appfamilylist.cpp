/*
 * Compares the families registered at run time with the family folders found in the source tree,
 * then checks that installing the list a second time leaves their number unchanged. Both tests
 * read the registry through AppFamilies::all(); the first also looks up each entry by its kind.
 */
#include "support/TestSupport.h"

#include "apps/AppFamilyList.h"
#include "framework/app/AppFamily.h"

#include <QDir>
#include <QSet>

// Every App family of src/apps/ reaches the program's family lookup: the families live in a static
// library, and the generated list is what keeps each family's registration linked.
class TestAppFamilyList : public QObject
{
    Q_OBJECT

private slots:
    void everyFamilyFolderIsInstalledOnce();
    void aSecondInstallAddsNothing();
};

void TestAppFamilyList::everyFamilyFolderIsInstalledOnce()
{
    const QDir apps(QStringLiteral(TAFEL_TEST_DATA "/../../src/apps"));
    int folders = 0;
    // A folder counts once however many *Family.cpp files it holds, and a folder without one is
    // not counted.
    for (const QString& folder : apps.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QDir(apps.filePath(folder)).entryList({QStringLiteral("*Family.cpp")}, QDir::Files).isEmpty())
            ++folders;
    // A wrong path yields 0 folders, so this fails here and not as a confusing mismatch further
    // down.
    QVERIFY(folders > 0);

    QSet<QString> kinds;
    for (const AppFamily& family : AppFamilies::all()) {
        QVERIFY(!family.kind.isEmpty());
        QVERIFY2(!kinds.contains(family.kind), qPrintable(family.kind));
        kinds.insert(family.kind);
        // Compares addresses: the lookup has to return the very entry of the list, not an equal
        // copy.
        QCOMPARE(AppFamilies::find(family.kind), &family);
    }
    QCOMPARE(kinds.size(), folders);
    for (const char* kind : {"Anwesenheit", "Sitzplan", "Stundenplan", "Raumbau", "Apps"})
        QVERIFY2(AppFamilies::find(QString::fromUtf8(kind)), kind);
}

void TestAppFamilyList::aSecondInstallAddsNothing()
{
    const int installed = AppFamilies::all().size();
    AppFamilyList::install();
    QCOMPARE(AppFamilies::all().size(), installed);
}

TAFEL_TEST_MAIN(TestAppFamilyList)
#include "tst_appfamilylist.moc"
