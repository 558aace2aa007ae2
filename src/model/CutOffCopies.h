#pragma once

#include <QString>

// What writes cut off before their rename (a killed program, a power loss) leave beside their
// targets: the writer's copy "<name>.~tafelkompass-XXXXXX", which carries the program's mark
// (FileWriter::isOwnCopyOf). Removed at a start, before anything writes there, only where the
// program writes and only for the names it writes at each place. Every other name stays: a
// teacher's "hauptdaten.xmld.backup" or "Elternabend.sicher", anything in a folder of the teacher's
// own, and the unmarked "<name>.XXXXXX" that earlier versions left, which no one can tell from a
// teacher's file.
class CutOffCopies
{
public:
    // The program folder's own files, and in backups/: the sets' files, the autosave files and the
    // folders' format file; below a set's notes and photos folders and a day's folder of replaced
    // files, the copies of notes and pictures. The number of copies removed.
    static int removeInProgramFolder(const QString& programFolder);
    // The three data files, the notes in texte/ and the photos in bilder/. The number removed.
    static int removeInDataFolder(const QString& dataFolder);

    // The names of the notes the program writes ("….htm") and of the pictures it imports (".png",
    // ".jpg", ".gif", in any case).
    static bool isNoteName(const QString& name);
    static bool isPictureName(const QString& name);
    // A day's folder of replaced and departed files in backups/: "yyyyMMdd" (MyModel writes them).
    static bool isDayFolder(const QString& name);
};
