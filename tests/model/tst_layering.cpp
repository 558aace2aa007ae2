#include "support/StoreTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

// The layers of the code, one library each: the stores depend on nothing above them and reach the
// user through one gateway whose widgets are installed from above; the styled controls know nothing
// of the desk or Apps; the desk only the stores and controls; the App framework no App family, import,
// settings or main window; the Apps no main window; the Excel writer knows only itself and QtCore.
// The build enforces the same order (each library sees only the include roots of the layers below);
// this test names every crossing at once.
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

    // The layers from the bottom, as src/CMakeLists.txt builds their libraries: each may include
    // only its own folder and the layers before it; import and settings stand side by side.
    const auto above = [](const QStringList& layers) {
        QStringList prefixes;
        for (const QString& layer : layers)
            prefixes.append(layer + QLatin1Char('/'));
        return prefixes;
    };
    const QStringList aboveFramework{QStringLiteral("import"), QStringLiteral("settings"),
                                     QStringLiteral("apps"), QStringLiteral("app"),
                                     QStringLiteral("resources")};
    const QStringList aboveDesk = QStringList{QStringLiteral("framework")} + aboveFramework;
    const QStringList aboveWidgets = QStringList{QStringLiteral("desk")} + aboveDesk;
    QTest::newRow("model") << QStringLiteral("model")
                           << above(QStringList{QStringLiteral("widgets")} + aboveWidgets) << QStringList();
    QTest::newRow("widgets") << QStringLiteral("widgets") << above(aboveWidgets) << QStringList();
    QTest::newRow("desk") << QStringLiteral("desk") << above(aboveDesk) << QStringList();
    QTest::newRow("framework") << QStringLiteral("framework") << above(aboveFramework) << QStringList();
    QTest::newRow("import") << QStringLiteral("import")
                            << above({QStringLiteral("settings"), QStringLiteral("apps"),
                                      QStringLiteral("app"), QStringLiteral("resources")})
                            << QStringList();
    QTest::newRow("settings") << QStringLiteral("settings")
                              << above({QStringLiteral("import"), QStringLiteral("apps"),
                                        QStringLiteral("app"), QStringLiteral("resources")})
                              << QStringList();
    QTest::newRow("apps") << QStringLiteral("apps")
                          << above({QStringLiteral("app"), QStringLiteral("resources")}) << QStringList();
    QTest::newRow("resources") << QStringLiteral("resources")
                               << above({QStringLiteral("model"), QStringLiteral("widgets"),
                                         QStringLiteral("desk"), QStringLiteral("framework"),
                                         QStringLiteral("import"), QStringLiteral("settings"),
                                         QStringLiteral("apps"), QStringLiteral("app")})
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
