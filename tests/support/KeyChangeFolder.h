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
};

} // namespace tafeltest
