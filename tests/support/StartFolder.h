#pragma once

#include "support/TestSupport.h"

#include "widgets/MyMessageBox.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QStringList>

namespace tafeltest {

// A copy of the assembled program folder (pictures, templates as "daten/", example data) as the
// process's current folder.
class StartFolder : public tafeltest::ProgramFolder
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
    void copyData(const QString& from, const QString& to, const QStringList& names = DataFiles) const
    {
        for (int i = 0; i < DataFiles.size(); ++i)
            writeFile(to + names.at(i), readFile(from + DataFiles.at(i)));
    }
    static inline const QStringList DataFiles{"hauptdaten.xmld", "raumliste.xmlr", "stundenplan.xmlt"};
};


// Answers message boxes by their title and records every title and text.
class BoxScript
{
public:
    explicit BoxScript(QHash<QString, int> answers) : m_answers(std::move(answers))
    {
        MyMessageBox::setTestHook([this](const MyMessageBox::Shown& shown) {
            titles.append(shown.title);
            texts.append(shown.text + shown.informativeText);
            return m_answers.value(shown.title, 0);
        });
    }
    ~BoxScript() { MyMessageBox::Seam::set(tafeltest::unexpectedDialog<MyMessageBox::Seam>); }
    QStringList titles;
    QStringList texts;

private:
    QHash<QString, int> m_answers;
};

} // namespace tafeltest
