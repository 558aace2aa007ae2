#pragma once

#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPair>
#include <QStringList>

namespace tafeltest {

// A copy of the assembled program folder (pictures, templates as "daten/", example data) as the
// process's current folder, for tests that start the main window.
class StartFolder : public ProgramFolder
{
public:
    StartFolder()
    {
        const QDir from(QStringLiteral(TAFEL_PROGRAM_FOLDER));
        QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            QFile file(source);
            if (file.open(QIODevice::ReadOnly))
                writeFile(from.relativeFilePath(source), file.readAll());
        }
    }
    void preferences(const QList<QPair<QString, QString>>& values) const { writePreferences(values); }
    // Copies the three data files of a folder of the program folder into another folder.
    void copyData(const QString& from, const QString& to, const QStringList& names = dataFiles()) const
    {
        const QStringList files = dataFiles();
        for (int i = 0; i < files.size(); ++i)
            writeFile(to + names.at(i), readFile(from + files.at(i)));
    }
    static QStringList dataFiles() { return {"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"}; }
};

} // namespace tafeltest
