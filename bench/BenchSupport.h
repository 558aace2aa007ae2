#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <utility>

namespace tafelbench {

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
