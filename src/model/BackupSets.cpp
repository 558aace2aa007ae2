#include "model/BackupSets.h"

#include "model/AutosaveSet.h"
#include "model/FileWriter.h"
#include "model/KeyChange.h"
#include "model/ModelLogging.h"
#include "model/MyModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

const QString BackupSets::MarkName = QStringLiteral("vollstaendig.txt");
const QString BackupSets::FormatName = QStringLiteral("sicherungssaetze.txt");

namespace {
const QString MainDataName = QStringLiteral("hauptdaten.xmld");

const QByteArray MarkText = QByteArrayLiteral("Diese Sicherung wurde vollständig geschrieben.\n");
const QByteArray FormatText =
    QByteArrayLiteral("Jede vollständig geschriebene Sicherung in diesem Ordner hat eine Datei "
                      "\"<Datum>-<Uhrzeit>-vollstaendig.txt\". Eine Sicherung ohne sie wurde beim Schreiben "
                      "unterbrochen und wird nicht zum Einspielen angeboten.\n");

// The files of a folder and its subfolders, by their paths relative to it, in name order.
QStringList filesBelow(const QString& folder)
{
    QStringList names;
    const QDir root(folder);
    if (!root.exists())
        return names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names.append(root.relativeFilePath(it.next()));
    std::sort(names.begin(), names.end());
    return names;
}

bool sameBytes(QFile* a, QFile* b)
{
    constexpr qint64 Chunk = 1 << 16;
    while (!a->atEnd()) {
        const QByteArray left = a->read(Chunk);
        if (left.isEmpty() || left != b->read(left.size()))
            return false;
    }
    return b->atEnd() && a->error() == QFileDevice::NoError && b->error() == QFileDevice::NoError;
}
} // namespace

BackupSets::BackupSets(const QString& programFolder)
    : m_folder(QDir(programFolder).filePath(QStringLiteral("backups")) + QLatin1Char('/'))
{
}

QStringList BackupSets::wholeStamps() const
{
    QStringList stamps;
    const QDir dir(m_folder);
    if (!dir.exists())
        return stamps;
    QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    std::sort(names.begin(), names.end());
    const QSet<QString> present(names.cbegin(), names.cend());
    const bool marked = present.contains(FormatName);
    for (const QString& name : qAsConst(names)) {
        if (name.size() != StampLength + MainDataName.size() || !name.endsWith(MainDataName) ||
            name.at(StampLength - 1) != QLatin1Char('-'))
            continue;
        const QString stamp = name.left(StampLength);
        if (present.contains(stamp + QStringLiteral("raumliste.xmlr")) &&
            present.contains(stamp + QStringLiteral("stundenplan.xmlt")) &&
            (!marked || present.contains(stamp + MarkName)))
            stamps.append(stamp);
    }
    return stamps;
}

bool BackupSets::isWhole(const QString& stamp) const
{
    return wholeStamps().contains(stamp);
}

bool BackupSets::prepare(QString* errorText) const
{
    if (!QDir().mkpath(m_folder)) {
        if (errorText)
            *errorText = QStringLiteral("Der Ordner kann nicht angelegt werden");
        return false;
    }
    if (QFileInfo(m_folder + FormatName).isFile())
        return true;
    // The sets of earlier versions, whole by their rule, keep their place before marks count.
    for (const QString& stamp : wholeStamps()) {
        if (!QFileInfo::exists(m_folder + stamp + MarkName) && !markWhole(stamp, errorText))
            return false;
    }
    if (FileWriter::write(m_folder + FormatName, FormatText, errorText))
        return true;
    qCWarning(lcModel) << "backup folder not prepared for marked sets";
    return false;
}

bool BackupSets::markWhole(const QString& stamp, QString* errorText) const
{
    if (FileWriter::write(m_folder + stamp + MarkName, MarkText, errorText))
        return true;
    qCWarning(lcModel) << "backup set not marked whole:" << stamp;
    return false;
}

bool BackupSets::newestHolds(const QString& dataFolder, bool notes, bool photos, quint64 key) const
{
    const QStringList stamps = wholeStamps();
    if (stamps.isEmpty())
        return false;
    const QString set = m_folder + stamps.last();
    const QString data = QDir(dataFolder).path() + QLatin1Char('/');
    for (const QString& name : AutosaveSet::dataFileNames())
        if (!sameContent(data + name, set + name, key))
            return false;
    return (!notes ||
            sameFolderContent(data + QStringLiteral("texte"), set + QStringLiteral(".texte"), key)) &&
           (!photos ||
            sameFolderContent(data + QStringLiteral("bilder"), set + QStringLiteral(".bilder"), key));
}

bool BackupSets::sameContent(const QString& a, const QString& b, quint64 key)
{
    QFile left(a);
    QFile right(b);
    if (!QFileInfo(a).isFile() || !QFileInfo(b).isFile() || !left.open(QIODevice::ReadOnly) ||
        !right.open(QIODevice::ReadOnly))
        return false;
    // The cipher text of a text has the text's length whatever its random first byte: another
    // length is another text.
    if (left.size() != right.size())
        return false;
    if (sameBytes(&left, &right))
        return true;
    if (key == 0 || !left.seek(0) || !right.seek(0))
        return false;
    const QByteArray leftBytes = left.readAll();
    const QByteArray rightBytes = right.readAll();
    QByteArray leftText;
    QByteArray rightText;
    return MyModel::looksEnciphered(leftBytes) && MyModel::looksEnciphered(rightBytes) &&
           KeyChange::decipher(leftBytes, key, &leftText) &&
           KeyChange::decipher(rightBytes, key, &rightText) && leftText == rightText;
}

bool BackupSets::sameFolderContent(const QString& a, const QString& b, quint64 key)
{
    const QStringList names = filesBelow(a);
    if (names != filesBelow(b))
        return false;
    const QDir left(a);
    const QDir right(b);
    return std::all_of(names.cbegin(), names.cend(), [&](const QString& name) {
        return sameContent(left.filePath(name), right.filePath(name), key);
    });
}
