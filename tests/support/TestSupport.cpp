#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "app/MainWindow.h"
#include "import/FotoAssignNameDialog.h"
#include "import/GesamtlisteFenster.h"
#include "apps/kursverwaltung/VorfallEdit_KursVerwaltung.h"
#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "import/DateiImportFenster.h"
#include "import/SusImportFenster.h"
#include "model/Clock.h"
#include "model/RandomSource.h"
#include "settings/HexKeyDialog.h"
#include "settings/VorfallEdit_NeuerAnfang.h"
#include "settings/WelcomeDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace tafeltest {

void failUnexpected(const char* what, const QString& description)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected dialog %1: \"%2\"").arg(QLatin1String(what), description)),
                 __FILE__, __LINE__);
}

void prepareEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    RandomSource::seed(20260316);
    MyMessageBox::Seam::set(unexpectedDialog<MyMessageBox::Seam>);
    FileDialog::Seam::set(unexpectedDialog<FileDialog::Seam>);
    FileDialog::PlainNoteSeam::set(unexpectedDialog<FileDialog::PlainNoteSeam>);
    UserGateway::SaveFileNameSeam::set(unexpectedDialog<UserGateway::SaveFileNameSeam>);
    MainWindow::PlainWarningSeam::set(unexpectedDialog<MainWindow::PlainWarningSeam>);
    HexKeyDialog::Seam::set(unexpectedDialog<HexKeyDialog::Seam>);
    WelcomeDialog::Seam::set(unexpectedDialog<WelcomeDialog::Seam>);
    Wahlfeld::Seam::set(unexpectedDialog<Wahlfeld::Seam>);
    ZahlWahlfeld::Seam::set(unexpectedDialog<ZahlWahlfeld::Seam>);
    LockscreenWahlfeld::Seam::set(unexpectedDialog<LockscreenWahlfeld::Seam>);
    VorfallEdit_AlternativSitzplan::Seam::set(unexpectedDialog<VorfallEdit_AlternativSitzplan::Seam>);
    VorfallEdit_NeuerAnfang::Seam::set(unexpectedDialog<VorfallEdit_NeuerAnfang::Seam>);
    SusImportFenster::Seam::set(unexpectedDialog<SusImportFenster::Seam>);
    DateiImportFenster::Seam::set(unexpectedDialog<DateiImportFenster::Seam>);
    ImportFenster::MergeSeam::set(unexpectedDialog<ImportFenster::MergeSeam>);
    FotoAssignNameDialog::Seam::set(unexpectedDialog<FotoAssignNameDialog::Seam>);
    GesamtlisteFenster::Seam::set(unexpectedDialog<GesamtlisteFenster::Seam>);
    VorfallEdit_KursVerwaltung::ErsterKursSeam::set(unexpectedDialog<VorfallEdit_KursVerwaltung::ErsterKursSeam>);
}

ProgramFolder::ProgramFolder() : m_previous(QDir::currentPath())
{
    if (!m_dir.isValid())
        qFatal("no temporary folder");
    QDir::setCurrent(m_dir.path());
}

ProgramFolder::~ProgramFolder()
{
    QDir::setCurrent(m_previous);
}

void ProgramFolder::writeFile(const QString& name, const QByteArray& content) const
{
    const QString path = filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        QTest::qFail(qPrintable(QStringLiteral("cannot write ") + path), __FILE__, __LINE__);
}

void ProgramFolder::writePreferences(const QList<QPair<QString, QString>>& values) const
{
    QByteArray xml = "<!DOCTYPE schoolprefxbel>\n<schoolprefxbel version=\"1.0\">\n    <META_DB>\n";
    for (const auto& value : values)
        xml += "        <" + value.first.toUtf8() + ">" + value.second.toHtmlEscaped().toUtf8() + "</" +
               value.first.toUtf8() + ">\n";
    xml += "    </META_DB>\n</schoolprefxbel>\n";
    writeFile(QStringLiteral("einstellungen.xmlp"), xml);
}

QByteArray ProgramFolder::readFile(const QString& name) const
{
    QFile file(filePath(name));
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
        files.insert(base.relativeFilePath(file.fileName()),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<nicht lesbar>"));
    }
    return files;
}

} // namespace tafeltest
