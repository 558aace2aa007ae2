#include "support/TestSupport.h"

#include "model/Clock.h"
#include "model/RandomSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace tafeltest {

namespace {
int unexpectedBox(const MyMessageBox::Shown& shown)
{
    QTest::qFail(
        qPrintable(QStringLiteral("unexpected message box: \"%1\" / \"%2\"").arg(shown.title, shown.text)),
        __FILE__, __LINE__);
    return 0;
}

QString unexpectedFileDialog(const FileDialog::Request& request)
{
    QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: \"%1\"").arg(request.title)), __FILE__,
                 __LINE__);
    return QString();
}
} // namespace

void prepareEnvironment()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    RandomSource::seed(20260316);
    MyMessageBox::setTestHook(unexpectedBox);
    FileDialog::setTestHook(unexpectedFileDialog);
}

MessageBoxRecorder::MessageBoxRecorder(QList<int> answers) : m_answers(std::move(answers))
{
    MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
        m_boxes.append(shown);
        return m_answers.isEmpty() ? 0 : m_answers.takeFirst();
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    MyMessageBox::setTestHook(unexpectedBox);
}

RealMessageBoxes::RealMessageBoxes()
{
    MyMessageBox::setTestHook({});
}

RealMessageBoxes::~RealMessageBoxes()
{
    MyMessageBox::setTestHook(unexpectedBox);
}

FileDialogRecorder::FileDialogRecorder(QStringList answers) : m_answers(std::move(answers))
{
    FileDialog::setTestHook([this](const FileDialog::Request& request) {
        m_requests.append(request);
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    });
}

FileDialogRecorder::~FileDialogRecorder()
{
    FileDialog::setTestHook(unexpectedFileDialog);
}

RealFileDialogs::RealFileDialogs()
{
    FileDialog::setTestHook({});
}

RealFileDialogs::~RealFileDialogs()
{
    FileDialog::setTestHook(unexpectedFileDialog);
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

} // namespace tafeltest
