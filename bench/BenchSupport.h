#pragma once

#include "widgets/WidgetUserGateway.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <utility>
#include <vector>

namespace tafelbench {


// The application of a benchmark: offscreen unless the caller chose a platform, working in a
// temporary folder of its own, since the stores read and write in their program folder: the
// benchmark's files stay out of the caller's.
class BenchApplication
{
public:
    BenchApplication(int& argc, char** argv) : m_application(offscreenUnlessChosen(argc), argv)
    {
        QDir::setCurrent(m_folder.path());
        // As at the program's start: the widgets show the stores' messages.
        WidgetUserGateway::install();
    }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }

private:
    static int& offscreenUnlessChosen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QApplication m_application;
    QTemporaryDir m_folder;
};

// Copies the files of a folder and its subfolders into another, which it makes.
inline void copyFolder(const QString& from, const QString& to)
{
    const QDir source(from);
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
}

// Runs one timed section and prints "name: milliseconds"; returns the milliseconds.
template <typename Work> double measure(const char* name, Work&& work)
{
    QElapsedTimer timer;
    timer.start();
    std::forward<Work>(work)();
    const double ms = double(timer.nsecsElapsed()) / 1.0e6;
    QTextStream(stdout) << name << ": " << QString::number(ms, 'f', 1) << " ms" << Qt::endl;
    return ms;
}

// The middle one of the times of several runs.
inline double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times.empty() ? 0 : times[times.size() / 2];
}

// Prints a line of its own (counts, ratios) beside the timed sections.
inline void note(const QString& text)
{
    QTextStream(stdout) << text << Qt::endl;
}

// Feeds bytes to a document store's read(owner, device), without an owner window.
template <class Store> bool readInto(Store& store, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return store.read(nullptr, &buffer);
}

// A preference file that holds the data as saved: every change then marks the store modified
// through the preference store, as in the program.
inline void writeSavedPreferences(const QString& path)
{
    QFile preferences(path);
    preferences.open(QIODevice::WriteOnly);
    preferences.write("<schoolprefxbel version=\"1.0\"><META_DB><SaveState>saved</SaveState></META_DB>"
                      "</schoolprefxbel>\n");
}

#ifdef TAFEL_PROGRAM_FOLDER
// The assembled program folder copied to another folder, as the program finds it.
inline void copyProgramFolder(const QString& to)
{
    const QDir from(QStringLiteral(TAFEL_PROGRAM_FOLDER));
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + from.relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(source, target);
    }
}
#endif

} // namespace tafelbench
