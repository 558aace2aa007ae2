#pragma once

// The note of an operation on several files, as one cut off would have left it in a program folder.

#include "model/FileTransaction.h"

#include <QJsonObject>
#include <QString>

namespace tafeltest {

inline bool writeOperationNote(const QString& programFolder, FileTransaction::Kind kind,
                               const QString& dataFolder, bool replacing = false,
                               const QJsonObject& details = {})
{
    FileTransaction::Note note;
    note.kind = kind;
    note.dataFolder = dataFolder;
    note.replacing = replacing;
    note.details = details;
    return FileTransaction::writeNote(programFolder, note, nullptr);
}

} // namespace tafeltest
