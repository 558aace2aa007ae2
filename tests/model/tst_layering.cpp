#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// The layers of the code: the stores depend on nothing above them and reach the user through one
// gateway; the styled controls know nothing of Apps or the desk; the App framework knows no App
// family and no main window; the Excel writer knows only itself and QtCore.
class TestLayering : public QObject
{
    Q_OBJECT

private slots:
    void noFolderIncludesFromALayerAboveIt_data();
    void noFolderIncludesFromALayerAboveIt();
    void theCheckFindsAnIncludePutBack();

private:
    // The files under folder (relative to src/) that include a project header starting with one of
    // the prefixes, with the offending include.
    static QStringList crossings(const QString& folder, const QStringList& forbidden);
    static QStringList crossingsIn(const QString& fileName, const QString& text, const QStringList& forbidden);
};

namespace {

QString sourceRoot()
{
    return QStringLiteral(TAFEL_TEST_DATA "/../../src");
}

} // namespace

QStringList TestLayering::crossingsIn(const QString& fileName, const QString& text, const QStringList& forbidden)
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                            QRegularExpression::MultilineOption);
    QStringList found;
    auto it = include.globalMatch(text);
    while (it.hasNext()) {
        const QString header = it.next().captured(1);
        for (const QString& prefix : forbidden)
            if (header.startsWith(prefix))
                found.append(fileName + QStringLiteral(": ") + header);
    }
    return found;
}

QStringList TestLayering::crossings(const QString& folder, const QStringList& forbidden)
{
    const QDir root(sourceRoot());
    QStringList found;
    QDirIterator it(root.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            found.append(path + QStringLiteral(": unreadable"));
            continue;
        }
        found += crossingsIn(root.relativeFilePath(path), QString::fromUtf8(file.readAll()), forbidden);
    }
    found.sort();
    return found;
}

void TestLayering::noFolderIncludesFromALayerAboveIt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("forbidden");
    QTest::addColumn<QStringList>("allowed");

    const QStringList aboveWidgets{QStringLiteral("framework/"), QStringLiteral("desk/"), QStringLiteral("apps/"),
                                   QStringLiteral("app/"),       QStringLiteral("settings/"),
                                   QStringLiteral("import/")};
    QTest::newRow("model") << QStringLiteral("model") << (QStringList{QStringLiteral("widgets/")} + aboveWidgets)
                           << QStringList{QStringLiteral("model/UserGateway.cpp: widgets/FileDialog.h"),
                                          QStringLiteral("model/UserGateway.cpp: widgets/MyMessageBox.h")};
    QTest::newRow("widgets") << QStringLiteral("widgets") << aboveWidgets << QStringList();
    QTest::newRow("framework") << QStringLiteral("framework")
                               << QStringList{QStringLiteral("apps/"), QStringLiteral("app/"),
                                              QStringLiteral("settings/"), QStringLiteral("import/")}
                               << QStringList();
    QTest::newRow("xls") << QStringLiteral("framework/xls")
                         << QStringList{QStringLiteral("model/"),     QStringLiteral("widgets/"),
                                        QStringLiteral("desk/"),      QStringLiteral("apps/"),
                                        QStringLiteral("app/"),       QStringLiteral("framework/app/"),
                                        QStringLiteral("framework/editor/"), QStringLiteral("framework/panels/"),
                                        QStringLiteral("framework/table/"),  QStringLiteral("framework/Framework"),
                                        QStringLiteral("QtGui"),      QStringLiteral("QtWidgets")}
                         << QStringList();
}

void TestLayering::noFolderIncludesFromALayerAboveIt()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, forbidden);
    QFETCH(QStringList, allowed);
    QVERIFY(QDir(sourceRoot()).exists(folder));
    QCOMPARE(crossings(folder, forbidden), allowed);
}

// The three includes that once ran against the layers are found when put back.
void TestLayering::theCheckFindsAnIncludePutBack()
{
    QCOMPARE(crossingsIn(QStringLiteral("widgets/FileDialog.cpp"), QStringLiteral("#include \"framework/FlickCharm.h\"\n"),
                         {QStringLiteral("framework/")})
                 .size(),
             1);
    QCOMPARE(crossingsIn(QStringLiteral("framework/app/AbstractApp.cpp"),
                         QStringLiteral("  #  include \"apps/stundenplan/StundenplanElement.h\"\n"), {QStringLiteral("apps/")})
                 .size(),
             1);
    QCOMPARE(crossingsIn(QStringLiteral("model/X.cpp"), QStringLiteral("#include <widgets/MyMessageBox.h>\n"),
                         {QStringLiteral("widgets/")})
                 .size(),
             1);
}

TAFEL_TEST_MAIN(TestLayering)
#include "tst_layering.moc"
