#include "model/MyModel.h"

#include "model/FileWriter.h"
#include "model/MainDataTags.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/SafeFileName.h"
#include "model/UserGateway.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

using namespace MainDataTags;

namespace {
const QString TagBildname = QStringLiteral("Bildname");
const QString AttrKurs = QStringLiteral("Kurs");
const QString KursNotizenEnding = QStringLiteral("_KursNotizen.htm");

// Only an element that has the attribute carries its value: a missing attribute is no match,
// whatever the value looked for.
bool carries(const QDomElement& element, const QString& attrName, const QString& value)
{
    return element.hasAttribute(attrName) && element.attribute(attrName) == value;
}

// The scope of an App element: the attribute Bereich of its Anwendungsname child.
bool hasScope(const QDomElement& app, const QString& scope)
{
    return carries(app.firstChildElement(TagAnwendungsname), AttrBereich, scope);
}

bool firstChildHasText(const QDomElement& parent, const QString& tag, const QString& text)
{
    const QDomElement child = parent.firstChildElement(tag);
    return !child.isNull() && child.text() == text;
}
} // namespace

QString MyModel::kursNoteFileName(const QString& kurstitel)
{
    return SafeFileName::fromData(kurstitel + KursNotizenEnding);
}

QList<QDomElement> MyModel::getPersonAppElements(const QString& personId) const
{
    return childElements(findPerson(personId), TagAnwendung);
}

bool MyModel::verlasseKurs(const QString& personId, const QString& kurstitel)
{
    setModified(true);
    QList<QDomElement> events;
    QList<QDomElement> doomed;
    const QList<QDomElement> apps = getPersonAppElements(personId);
    for (const QDomElement& app : apps) {
        const QDomElement name = app.firstChildElement(TagAnwendungsname);
        if (!name.isNull() && !name.text().isEmpty())
            events += findVorfaelle(personId, name.text(), kurstitel);
        const QString bereich = name.attribute(AttrBereich);
        if (carries(name, AttrBereich, kurstitel)) {
            doomed.append(app);
        } else if (bereich == ScopeGlobal) {
            for (const QDomElement& child : childElements(app)) {
                if (carries(child, AttrKurs, kurstitel))
                    doomed.append(child);
            }
        } else {
            qCDebug(lcModel).noquote()
                << QStringLiteral("Fehler in Model:verlasseKurs - es wurde ein persAppElement gefunden, das "
                                  "nicht zum Kurs ") +
                       kurstitel + QStringLiteral(" sondern zum Bereich ") + bereich +
                       QStringLiteral(" gehört.");
        }
    }
    // The events first: some of them live in App elements that go as a whole.
    for (const QDomElement& event : qAsConst(events))
        deleteElement(event);
    for (const QDomElement& element : qAsConst(doomed))
        deleteElement(element);
    deleteElement(findPersonKurs(personId, kurstitel));
    // An id entered twice would keep the person a member.
    while (deleteMetaKursValue(kurstitel, TagId, personId)) {
    }
    return true;
}

void MyModel::setKursMembers(const QStringList& personIds, const QString& kurstitel, bool removeOthers)
{
    const QStringList before = getPersonsOfKurs(kurstitel, false);
    const QSet<QString> members(before.begin(), before.end());
    for (const QString& id : personIds) {
        if (!members.contains(id))
            setMetaKursValue(kurstitel, TagId, id, false);
    }
    if (!removeOthers)
        return;
    const QSet<QString> wanted(personIds.begin(), personIds.end());
    for (const QString& id : before) {
        if (!wanted.contains(id))
            verlasseKurs(id, kurstitel);
    }
}

bool MyModel::copyKursMembers(const QString& fromKurs, const QString& toKurs, bool replace)
{
    const QStringList kurse = getKurse();
    if (!kurse.contains(fromKurs) || !kurse.contains(toKurs))
        return false;
    const QStringList fromMembers = getPersonsOfKurs(fromKurs, false);
    QStringList combined;
    QSet<QString> seen;
    for (const QString& id : getPersonsOfKurs(toKurs, false) + fromMembers) {
        if (!seen.contains(id)) {
            seen.insert(id);
            combined.append(id);
        }
    }
    for (const QString& id : qAsConst(combined))
        setMetaKursValue(toKurs, TagId, id, false);
    if (replace) {
        const QSet<QString> wanted(fromMembers.begin(), fromMembers.end());
        for (const QString& id : qAsConst(combined)) {
            if (!wanted.contains(id))
                verlasseKurs(id, toKurs);
        }
    }
    return true;
}

void MyModel::replaceAttributeValue(QDomElement element, const QString& tagName, const QString& attrName,
                                    const QString& oldValue, const QString& newValue)
{
    // Walked with an explicit stack, so that no depth of nesting can exhaust the call stack.
    QList<QDomElement> pending{element};
    while (!pending.isEmpty()) {
        for (QDomElement current = pending.takeLast(); !current.isNull();
             current = current.nextSiblingElement()) {
            if ((tagName.isEmpty() || current.tagName() == tagName) && carries(current, attrName, oldValue))
                current.setAttribute(attrName, newValue);
            const QDomElement child = current.firstChildElement();
            if (!child.isNull())
                pending.append(child);
        }
    }
}

bool MyModel::renameKurs(const QString& oldTitel, const QString& newTitel)
{
    setModified(true);
    // An empty title would stand for every element that carries none.
    if (oldTitel.isEmpty() || newTitel.isEmpty()) {
        qCWarning(lcModel) << "a course is not renamed from or to an empty title";
        return false;
    }
    if (oldTitel == newTitel)
        return true;

    for (const QDomElement& person : getPersonElements()) {
        for (const QDomElement& app : childElements(person, TagAnwendung)) {
            for (QDomElement child : childElements(app)) {
                if (carries(child, AttrKurs, oldTitel))
                    child.setAttribute(AttrKurs, newTitel);
                if (child.tagName() == TagVorfall && firstChildHasText(child, TagKurs, oldTitel))
                    setChildValue(child, TagKurs, newTitel, QString(), QString(), false);
            }
        }
        for (const QDomElement& kurs : childElements(person, TagKurs)) {
            if (firstChildHasText(kurs, TagKurstitel, oldTitel))
                setChildValue(kurs, TagKurstitel, newTitel, QString(), QString(), false);
        }
    }
    // The events kept in the App instances themselves belong to the course as well.
    const QDomElement root = m_document.documentElement();
    for (const QDomElement& metaApp : childElements(root, TagMetaApp)) {
        for (const QDomElement& event : childElements(metaApp, TagVorfall)) {
            if (firstChildHasText(event, TagKurs, oldTitel))
                setChildValue(event, TagKurs, newTitel, QString(), QString(), false);
        }
    }
    const QDomElement kurs = findMetaKurs(oldTitel);
    if (!kurs.isNull())
        setChildValue(kurs, TagKurstitel, newTitel, QString(), QString(), false);
    replaceAttributeValue(root.firstChildElement(), QString(), AttrKurs, oldTitel, newTitel);
    replaceAttributeValue(root.firstChildElement(), QString(), AttrBereich, oldTitel, newTitel);
    renameKursNotes(oldTitel, newTitel);
    return true;
}

void MyModel::renameKursNotes(const QString& oldTitel, const QString& newTitel)
{
    // Nothing on disk is renamed: the note goes into the edited copy of the new title, so that it
    // is committed with the renamed data and a discarded rename finds the old title's files as
    // they were. The old title's file is taken into the backups once the rename is saved.
    const QString oldName = kursNoteFileName(oldTitel);
    const QString newName = kursNoteFileName(newTitel);
    if (oldName.isEmpty() || newName.isEmpty() || oldName == newName)
        return;
    const QString copyPath = tempNotePath(newName);
    QString source;
    if (isTempRegistered(oldName)) {
        QFile copy(tempNotePath(oldName));
        source = resolveFileName(copy);
    }
    if (source.isEmpty()) {
        QFile note(notePath(oldName));
        source = notePath(oldName).isEmpty() ? QString() : resolveFileName(note);
    }
    if (source.isEmpty() || copyPath.isEmpty())
        return;

    QByteArray bytes;
    QString error;
    if (!FileWriter::read(source, &bytes, &error) || !FileWriter::write(copyPath, bytes, &error)) {
        UserGateway::warning(this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler"),
                              QStringLiteral("Die Notizen des Kurses können nicht umbenannt werden %1:\n%2.")
                                  .arg(source, error));
        return;
    }
    // A note left under the new title by an earlier course is replaced at the save: kept first.
    const QString earlier = notePath(newName);
    if (QFileInfo(earlier).isFile()) {
        const QString folder = dayBackupFolder(QStringLiteral("texte/"));
        QDir().mkpath(folder);
        // Arrives whole or not at all, like every file written into the backups.
        QString copyError;
        if (!FileWriter::copy(earlier, folder + freeFileName(folder, newName), &copyError))
            qCWarning(lcModel) << "note of an earlier course not copied into the backups:" << earlier
                               << copyError;
    }
    unregisterTempFile(oldName);
    setMetaDBValue(QStringLiteral("TempDatei"), newName, QStringLiteral("Datei"), newName);
    if (!m_renamedKursNotes.contains(oldName))
        m_renamedKursNotes.append(oldName);
}

void MyModel::retireRenamedKursNotes()
{
    // Only names that no course holds again (a course renamed back keeps its note).
    QSet<QString> inUse;
    for (const QString& kurs : getKurse())
        inUse.insert(kursNoteFileName(kurs));
    for (const QString& name : qAsConst(m_renamedKursNotes)) {
        QFile note(notePath(name));
        const QString found =
            inUse.contains(name) || notePath(name).isEmpty() ? QString() : resolveFileName(note);
        if (!found.isEmpty())
            moveToBackup(found, QStringLiteral("texte/"));
    }
    m_renamedKursNotes.clear();
}

bool MyModel::deleteKurs(const QString& kurstitel, bool withMembers)
{
    // An empty title would stand for every element that carries none.
    if (kurstitel.isEmpty()) {
        qCWarning(lcModel) << "no course is deleted for an empty title";
        return false;
    }
    setModified(true);
    if (withMembers) {
        for (const QString& id : getPersonsOfKurs(kurstitel, false)) {
            verlasseKurs(id, kurstitel);
            for (const QDomElement& app : getPersonAppElements(id)) {
                if (hasScope(app, kurstitel))
                    deleteElement(app);
            }
        }
        for (const QDomElement& metaApp : childElements(m_document.documentElement(), TagMetaApp)) {
            const QDomElement name = metaApp.firstChildElement(TagAnwendungsname);
            if (name.isNull())
                continue;
            if (carries(name, AttrBereich, kurstitel)) {
                deleteElement(metaApp);
            } else if (name.attribute(AttrBereich) == ScopeGlobal) {
                for (const QDomElement& child : childElements(metaApp)) {
                    if (carries(child, AttrBereich, kurstitel) ||
                        (child.tagName() == TagVorfall && firstChildHasText(child, TagKurs, kurstitel)))
                        deleteElement(child);
                }
            }
        }
    }
    // Kept, not removed: discarding the unsaved deletion must not lose the notes. The edited
    // copy goes as well, and with it its registration, which the next save would commit back.
    const QString notes = kursNoteFileName(kurstitel);
    if (!notes.isEmpty()) {
        for (const QString& name : {notes, TempPrefix + notes}) {
            QFile file(notePath(name));
            const QString found = resolveFileName(file);
            if (!found.isEmpty())
                moveToBackup(found, QStringLiteral("texte/"));
        }
        unregisterTempFile(notes);
    }
    const QDomElement kurs = findMetaKurs(kurstitel);
    if (kurs.isNull())
        return false;
    deleteElement(kurs);
    return true;
}

bool MyModel::deletePerson(const QString& personId)
{
    return deletePersonWithFiles(personId, QDir(getTextePath()).entryList(QDir::Files | QDir::Writable));
}

void MyModel::deletePersons(const QStringList& personIds)
{
    // The notes folder is listed once for the whole batch.
    const QStringList files = QDir(getTextePath()).entryList(QDir::Files | QDir::Writable);
    for (const QString& id : personIds)
        deletePersonWithFiles(id, files);
}

bool MyModel::deletePersonWithFiles(const QString& personId, const QStringList& texteFiles)
{
    setModified(true);
    if (!personId.isEmpty()) {
        // The person's notes begin with its id and "_"; a course whose title begins the same way
        // (a course "3" beside the person 3) keeps its notes.
        QSet<QString> courseNotes;
        for (const QString& kurs : getKurse())
            courseNotes.insert(kursNoteFileName(kurs));
        const QDir folder(getTextePath());
        const QString prefix = personId + QLatin1Char('_');
        const auto isOwnNote = [&](const QString& name) {
            return name.startsWith(prefix) && name.endsWith(QLatin1String(".htm")) &&
                   !courseNotes.contains(name);
        };
        // Edited copies too: registered, the next save would commit them back into the folder.
        for (const QString& file : texteFiles) {
            const QString name = file.startsWith(TempPrefix) ? file.mid(TempPrefix.size()) : file;
            if (isOwnNote(name) && folder.exists(file))
                moveToBackup(folder.filePath(file), QStringLiteral("texte/"));
        }
        for (const QString& name : getMetaDBValues(QStringLiteral("TempDatei"))) {
            if (isOwnNote(name))
                unregisterTempFile(name);
        }
    }

    // A photo that another person names as well stays where it is.
    const QString bild = getBildname(personId);
    const QString bildPath = SafeFileName::pathInside(getBilderPath(), bild);
    if (!bildPath.isEmpty()) {
        bool shared = false;
        for (const QDomElement& person : getPersonElements()) {
            if (!firstChildHasText(person, TagId, personId) && firstChildHasText(person, TagBildname, bild)) {
                shared = true;
                break;
            }
        }
        QFile photo(bildPath);
        const QString found = shared ? QString() : resolveFileName(photo);
        if (!found.isEmpty() && QFileInfo(found).isFile())
            moveToBackup(found, QStringLiteral("bilder/"));
    }

    // Leaving every course: whatever the person holds for a course goes with its element, so only
    // the member lists are left to clear (an id without person is taken off them as well).
    for (const QDomElement& kurs : getKursElements()) {
        for (const QDomElement& member : childElements(kurs, TagId)) {
            if (member.text() == personId)
                deleteElement(member);
        }
    }
    const QDomElement person = findPerson(personId);
    if (person.isNull())
        return false;
    deleteElement(person);
    return true;
}

bool MyModel::moveToBackup(const QString& path, const QString& sub)
{
    const QString folder = dayBackupFolder(sub);
    QDir().mkpath(folder);
    const QString target = folder + freeFileName(folder, getFileNameOfPath(path));
    if (QFile::rename(path, target))
        return true;
    qCWarning(lcModel) << "file not moved into the backups:" << path << target;
    return false;
}
