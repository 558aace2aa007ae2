/*
 * Builds the fixed surroundings of a test program and the file helpers its tests use. Layers
 * register a factory and preparations during static initialisation; makeApplication then reads the
 * factory, and prepareEnvironment pins folder, locale, clock and seed, makes the gateway's dialogs
 * fail the test and runs the preparations in the order they were added. ProgramFolder moves the
 * whole process to another current folder for its lifetime, so relative paths follow it.
 */
#include "support/StoreTestSupport.h"

#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/RandomSource.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace tafeltest {

void failUnexpected(const char* what, const QString& description)
{
    // qFail records the failure but does not leave the running function, so unexpectedDialog still
    // has to return an empty result to the code that asked.
    QTest::qFail(
        qPrintable(QStringLiteral("unexpected dialog %1: \"%2\"").arg(QLatin1String(what), description)),
        __FILE__, __LINE__);
}

namespace {

QList<Preparation>& preparations()
{
    // A local static is built on first use, so a registration from another source file's static
    // initialisation finds the list ready, whatever order the files are initialised in.
    static QList<Preparation> list;
    return list;
}

ApplicationFactory& applicationFactory()
{
    static ApplicationFactory factory = nullptr;
    return factory;
}

} // namespace

bool addPreparation(Preparation preparation)
{
    preparations().append(preparation);
    // The constant result lets a registration initialise a namespace-scope constant, which is what
    // makes it run before main.
    return true;
}

bool setApplicationFactory(ApplicationFactory factory)
{
    // A later factory replaces an earlier one, whereas preparations add up.
    applicationFactory() = factory;
    return true;
}

std::unique_ptr<QGuiApplication> makeApplication(int& argc, char** argv)
{
    if (applicationFactory())
        return applicationFactory()(argc, argv);
    return std::make_unique<QGuiApplication>(argc, argv);
}

void prepareEnvironment()
{
    // The stores keep the preferences in the current folder, as the program does in its program
    // folder: each test program starts in a folder of its own, so that programs run side by side
    // never write one file at once (each write clears what it takes for another's cut-off copy).
    static QTemporaryDir ownFolder;
    if (!ownFolder.isValid() || !QDir::setCurrent(ownFolder.path()))
        qFatal("no temporary current folder");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    RandomSource::seed(20260316);
    // These seams are set before the preparations run, so a layer can still put something else in
    // their place.
    UserGateway::MessageBoxSeam::set(unexpectedDialog<UserGateway::MessageBoxSeam>);
    UserGateway::FileDialogSeam::set(unexpectedDialog<UserGateway::FileDialogSeam>);
    UserGateway::SaveFileNameSeam::set(unexpectedDialog<UserGateway::SaveFileNameSeam>);
    for (const Preparation preparation : qAsConst(preparations()))
        preparation();
}

ProgramFolder::ProgramFolder() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    // The destructor body runs before the members are destroyed, so the process has left the
    // temporary folder when m_dir removes it. Nested objects must end in reverse order to restore
    // the right folder.
    QDir::setCurrent(m_previous);
}

void ProgramFolder::writeFile(const QString& name, const QByteArray& content) const
{
    const QString path = filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too, not only the -1 of an error.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
}

void ProgramFolder::writePreferences(const QList<QPair<QString, QString>>& values) const
{
    QByteArray xml = "<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n    <META_DB>\n";
    // Values are escaped, so a<b is stored as a&lt;b, but keys become tag names as they stand and
    // must be valid XML element names.
    for (const auto& value : values)
        xml += "        <" + value.first.toUtf8() + ">" + value.second.toHtmlEscaped().toUtf8() + "</" +
               value.first.toUtf8() + ">\n";
    xml += "    </META_DB>\n</schoolprefxbel>\n";
    writeFile(QStringLiteral("einstellungen.xmlp"), xml);
}

QByteArray ProgramFolder::readFile(const QString& name) const
{
    QFile file(filePath(name));
    // A file that cannot be opened and an empty one give the same result.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QString dataFile(const QString& name)
{
    return QStringLiteral(TAFEL_TEST_DATA "/") + name;
}

QMap<QString, QByteArray> filesBelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    const QDir base(folder);
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        // An unreadable file keeps its entry with a marker as content, so comparing two maps still
        // shows that it exists.
        files.insert(base.relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<nicht lesbar>"));
    }
    return files;
}

QStringList setStampsIn(const QString& backupsFolder)
{
    static const QRegularExpression entry(QStringLiteral(
        "^(\\d{8}-\\d{6}-)(hauptdaten\\.xmld|raumliste\\.xmlr|stundenplan\\.xmlt|vollstaendig\\.txt|"
        "\\.texte|\\.bilder)$"));
    QStringList stamps;
    for (const QString& name :
         QDir(backupsFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = entry.match(name);
        // The captured stamp keeps its trailing hyphen: 20260316-093000-hauptdaten.xmld gives
        // 20260316-093000-. The other entries of the same set add nothing more.
        if (match.hasMatch() && !stamps.contains(match.captured(1)))
            stamps.append(match.captured(1));
    }
    // The stamps are digits of fixed width, so sorting them as text also sorts them by time.
    stamps.sort();
    return stamps;
}

QStringList offeredStamps(const MyModel& model)
{
    QStringList stamps;
    for (const MyModel::RestorableBackup& backup : model.restorableBackups())
        stamps.append(backup.stamp);
    return stamps;
}

QList<QDateTime> offeredTimes(const MyModel& model)
{
    QList<QDateTime> times;
    for (const MyModel::RestorableBackup& backup : model.restorableBackups())
        times.append(backup.dataSaved);
    return times;
}

bool setModified(const QStringList& paths, const QDateTime& when)
{
    for (const QString& path : paths) {
        QFile file(path);
        // The file must be open for its time to be set, and ReadWrite keeps its content where
        // WriteOnly would truncate it. The first failure ends the loop, with the earlier files
        // already changed.
        if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(when, QFileDevice::FileModificationTime))
            return false;
    }
    return true;
}

} // namespace tafeltest
