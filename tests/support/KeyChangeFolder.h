#pragma once

// A program folder for the key change tests: a data folder "daten/" with its main data file, notes
// (the e-mail template and a working copy among them), the room and timetable files, and a backups
// folder with the autosave and one backup set with its notes. Every enciphered file is written under
// one key; what each holds in plain text is kept, so that a test can tell a lost file from a
// converted one.

#include "support/StoreTestSupport.h"

#include "model/AutosaveSet.h"
#include "model/KeyChange.h"
#include "model/SimpleCrypt.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tafeltest {

// Files of the teacher's own below backups/ of folder, which a key change never touches: folders
// named like the program's ("Notizen.texte", "Eigener Ordner/texte", a stamp without its last
// hyphen, a day folder's subfolder other than texte/), a note's name directly in backups/ and in a
// day folder, names in a set's notes folder that the program never gives a note, a subfolder of
// that folder, a copy of main data directly in backups/ and a link there to one elsewhere, and
// links from backups/ to a folder of the teacher's elsewhere. Some are plain, some copies of notes
// and main data under key. Relative path to the bytes written (a link's path to its target's).
inline QMap<QString, QByteArray> writeTeachersBackupFiles(const ProgramFolder& folder, quint64 key)
{
    const auto encipher = [key](const QByteArray& plain) {
        return key == 0 ? plain : SimpleCrypt(key).encryptBytes(plain).toBase64();
    };
    const QByteArray letter = "<html><body><p>Brief an die Eltern</p></body></html>";
    const QByteArray copy = encipher("<html><body><p>Abschrift einer Notiz</p></body></html>");
    const QByteArray mainCopy = encipher("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<schoolxbel>\n"
                                         "    <Person>\n        <ID>1</ID>\n    </Person>\n</schoolxbel>\n");
    const QMap<QString, QByteArray> files{
        {QStringLiteral("backups/Eigener Ordner/texte/brief.htm"), letter},
        {QStringLiteral("backups/Eigener Ordner/texte/1_Basisdaten_Notizen.htm"), copy},
        {QStringLiteral("backups/Notizen.texte/alt.htm"), letter},
        {QStringLiteral("backups/Notizen.texte/GlobaleNotizen.htm"), copy},
        {QStringLiteral("backups/20250101-120000.texte/1_Basisdaten_Notizen.htm"), copy},
        {QStringLiteral("backups/Schuljahr 2024/texte/GlobaleNotizen.htm"), copy},
        {QStringLiteral("backups/brief.htm"), letter},
        {QStringLiteral("backups/GlobaleNotizen.htm"), copy},
        {QStringLiteral("backups/20250102/brief.htm"), letter},
        {QStringLiteral("backups/20250102/Ablage/2_Basisdaten_Notizen.htm"), copy},
        {QStringLiteral("backups/20250101-120000-.texte/Brief.HTM"), letter},
        {QStringLiteral("backups/20250101-120000-.texte/.htm"), letter},
        {QStringLiteral("backups/20250101-120000-.texte/liste.txt"), "Liste"},
        {QStringLiteral("backups/20250101-120000-.texte/Entwurf.html"), letter},
        {QStringLiteral("backups/20250101-120000-.texte/Unterordner/3_Basisdaten_Notizen.htm"), copy},
        {QStringLiteral("Ablage/texte/4_Basisdaten_Notizen.htm"), copy},
        {QStringLiteral("Ablage/5_KursNotizen.htm"), copy},
        {QStringLiteral("backups/Meine Kopie.xmld"), mainCopy},
        {QStringLiteral("Ablage/verweis.xmld"), mainCopy}};
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        folder.writeFile(it.key(), it.value());
    // A link among the backups to the teacher's copy of main data elsewhere.
    if (!QFile::link(folder.filePath(QStringLiteral("Ablage/verweis.xmld")),
                     folder.filePath(QStringLiteral("backups/verweis.xmld"))))
        QTest::qFail("link to the teacher's file not made", __FILE__, __LINE__);
    QMap<QString, QByteArray> written = files;
    written.insert(QStringLiteral("backups/verweis.xmld"), mainCopy);
    // A day folder and a set's notes folder that are links to the teacher's folder.
    const QString ablage = folder.filePath(QStringLiteral("Ablage"));
    if (!QFile::link(ablage, folder.filePath(QStringLiteral("backups/20250103"))) ||
        !QFile::link(ablage, folder.filePath(QStringLiteral("backups/20250103-080000-.texte"))))
        QTest::qFail("links into the teacher's folder not made", __FILE__, __LINE__);
    return written;
}

class KeyChangeFolder : public ProgramFolder
{
public:
    // persons: extra persons in the main data file, to make it large.
    explicit KeyChangeFolder(quint64 key, int persons = 0)
    {
        QByteArray main = readFixture(QStringLiteral("hauptdaten_plain.xmld"));
        QByteArray extra;
        for (int i = 0; i < persons; ++i)
            extra += "    <Person>\n        <ID>" + QByteArray::number(1000 + i) +
                     "</ID>\n        <Nachname>Müller-Lüdenscheidt</Nachname>\n        <Vorname>Jörg " +
                     QByteArray::number(i) + "</Vorname>\n    </Person>\n";
        main.replace("</schoolxbel>", extra + "</schoolxbel>");
        m_plain.insert(QStringLiteral("daten/hauptdaten.xmld"), main);
        m_plain.insert(QStringLiteral("backups/hauptdaten.bak"), main);
        m_plain.insert(QStringLiteral("backups/20250101-120000-hauptdaten.xmld"), main);
        const QByteArray note = "<html><body><p>Notiz über Jörg</p></body></html>";
        for (const char* name : {"daten/texte/1_Basisdaten_Notizen.htm", "daten/texte/Mathe 5a_KursNotizen.htm",
                                 "daten/texte/Hausaufgaben__EmailText.htm", "daten/texte/[TEMP]1_Anwesenheit_Notizen.htm",
                                 "daten/texte/GlobaleNotizen.htm", "backups/20250101-120000-.texte/1_Basisdaten_Notizen.htm",
                                 "backups/20250102/texte/2_Basisdaten_Notizen.htm"})
            m_plain.insert(QString::fromUtf8(name), note + name);
        for (auto it = m_plain.cbegin(); it != m_plain.cend(); ++it)
            writeFile(it.key(), encipher(it.value(), key));
        // Never enciphered.
        const QByteArray rooms = readFixture(QStringLiteral("raumliste.xmlr"));
        const QByteArray sched = readFixture(QStringLiteral("stundenplan.xmlt"));
        m_neverEnciphered = {{QStringLiteral("daten/raumliste.xmlr"), rooms},
                             {QStringLiteral("daten/stundenplan.xmlt"), sched},
                             {QStringLiteral("backups/20250101-120000-raumliste.xmlr"), rooms},
                             {QStringLiteral("backups/20250101-120000-stundenplan.xmlt"), sched},
                             {QStringLiteral("backups/raumliste.bak"), rooms}};
        for (auto it = m_neverEnciphered.cbegin(); it != m_neverEnciphered.cend(); ++it)
            writeFile(it.key(), it.value());
    }

    // More files the program keeps below backups/, under key: the rest of the set's notes (the
    // global notes, a working copy, the e-mail template, a hidden name), the notes of a set cut off
    // before its data files, the main data file of a set cut off after it, and in a day folder a
    // note moved there under a numbered name beside one of its name, and a working copy. Counted
    // among the files a key change converts.
    void writeMoreBackupFiles(quint64 key)
    {
        const QString cutSet = QStringLiteral("backups/20250103-090000-hauptdaten.xmld");
        m_plain.insert(cutSet, m_plain.value(QStringLiteral("daten/hauptdaten.xmld")));
        writeFile(cutSet, encipher(m_plain.value(cutSet), key));
        const QByteArray note = "<html><body><p>Notiz über Jörg</p></body></html>";
        for (const char* name : {"backups/20250101-120000-.texte/GlobaleNotizen.htm",
                                 "backups/20250101-120000-.texte/[TEMP]1_Anwesenheit_Notizen.htm",
                                 "backups/20250101-120000-.texte/Hausaufgaben__EmailText.htm",
                                 "backups/20250101-120000-.texte/.Mathe_KursNotizen.htm",
                                 "backups/20250103-070000-.texte/5_Klebezettel_Notizen.htm",
                                 "backups/20250102/texte/2_Basisdaten_Notizen2.htm",
                                 "backups/20250102/texte/[TEMP]Mathe 5a_KursNotizen.htm"}) {
            m_plain.insert(QString::fromUtf8(name), note + name);
            writeFile(QString::fromUtf8(name), encipher(note + name, key));
        }
    }
    // writeTeachersBackupFiles on this folder; teachersFiles() then holds them.
    void writeTeachersFiles(quint64 key) { m_teachers = writeTeachersBackupFiles(*this, key); }
    const QMap<QString, QByteArray>& teachersFiles() const { return m_teachers; }
    // The first of the teacher's files that does not hold what it held; empty when none changed.
    QString changedTeachersFile() const
    {
        for (auto it = m_teachers.cbegin(); it != m_teachers.cend(); ++it)
            if (readFile(it.key()) != it.value())
                return it.key();
        return QString();
    }

    // An autosave of unsaved work (the main data with one more person) under key, with its stamp,
    // as the main window writes it: the recovery offers it for the main data file.
    void writeAutosave(quint64 key)
    {
        QByteArray unsaved = m_plain.value(QStringLiteral("daten/hauptdaten.xmld"));
        unsaved.replace("</schoolxbel>",
                        "    <Person>\n        <ID>999</ID>\n        <Nachname>Ungespeichert</Nachname>\n    "
                        "</Person>\n</schoolxbel>");
        m_plain.insert(QStringLiteral("backups/hauptdaten.bak"), unsaved);
        const QByteArray rooms = m_neverEnciphered.value(QStringLiteral("daten/raumliste.xmlr"));
        const QByteArray sched = m_neverEnciphered.value(QStringLiteral("daten/stundenplan.xmlt"));
        m_neverEnciphered.insert(QStringLiteral("backups/raumliste.bak"), rooms);
        m_neverEnciphered.insert(QStringLiteral("backups/stundenplan.bak"), sched);
        AutosaveSet::Job job;
        job.autosavePaths = AutosaveSet::autosavePathsIn(path());
        job.stampPath = AutosaveSet::stampPathIn(path());
        job.dataPaths = AutosaveSet::dataPathsIn(dataFolder());
        job.contents = {FileContent::plain(encipher(unsaved, key)), FileContent::plain(rooms),
                        FileContent::plain(sched)};
        for (const QString& data : job.dataPaths)
            job.base.append(AutosaveSet::stateOf(data));
        job.time = autosaveTime();
        job.change = 7;
        AutosaveSet::write(job);
    }
    static QDateTime autosaveTime() { return QDateTime(QDate(2026, 3, 16), QTime(9, 30)); }
    // Whether the recovery offers the unsaved work of the main data, and it reads under key.
    bool offersAutosave(quint64 key) const
    {
        const AutosaveSet::Recovery found =
            AutosaveSet::examine(AutosaveSet::stampPathIn(path()), AutosaveSet::autosavePathsIn(path()),
                                 AutosaveSet::dataPathsIn(dataFolder()));
        quint64 under = 0;
        return found.fromAutosave.value(0) && found.time == autosaveTime() &&
               holdsUnder(QStringLiteral("backups/hauptdaten.bak"), key, key, &under);
    }

    static QByteArray encipher(const QByteArray& plain, quint64 key)
    {
        return key == 0 ? plain : SimpleCrypt(key).encryptBytes(plain).toBase64();
    }
    static QByteArray readFixture(const QString& name)
    {
        QFile file(dataFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString dataFolder() const { return filePath(QStringLiteral("daten/")); }
    // Relative path to the plain bytes of every file that is enciphered.
    const QMap<QString, QByteArray>& plainContents() const { return m_plain; }
    const QMap<QString, QByteArray>& neverEnciphered() const { return m_neverEnciphered; }

    // The key under which the file holds its plain content (0: plain); false when it holds it under
    // neither key (lost or damaged).
    bool holdsUnder(const QString& name, quint64 a, quint64 b, quint64* key) const
    {
        const QByteArray raw = readFile(name);
        const QByteArray expected = m_plain.value(name);
        QByteArray plain;
        for (const quint64 candidate : {a, b}) {
            if (candidate == 0 ? raw == expected
                               : KeyChange::decipher(raw, candidate, &plain) && plain == expected) {
                *key = candidate;
                return true;
            }
        }
        return false;
    }

private:
    QMap<QString, QByteArray> m_plain;
    QMap<QString, QByteArray> m_neverEnciphered;
    QMap<QString, QByteArray> m_teachers;
};

} // namespace tafeltest
