/*
 * Works straight on the XML tree of the timetable file: an appointment is a "Termin" element below
 * the root, and its values are child elements of it. Lookups by id go through m_terminIndex,
 * whereas lists and searches by course walk the tree. The index has to follow the tree, so it is
 * cleared after a successful read, a deletion or a change of "TerminID", and is told of an
 * appended entry. The private helpers for reading, replacing and converting child values also
 * serve the lesson times and the date queries.
 */
#include "model/MySchedModel.h"

#include "model/MyModel.h"

#include "model/ModelLogging.h"

#include <algorithm>

namespace {
const QString terminTag = QStringLiteral("Termin");
const QString terminIdTag = QStringLiteral("TerminID");
const QString kursnameTag = QStringLiteral("Kursname");
} // namespace

MySchedModel::MySchedModel(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent)
    : DocumentStore(model, prefs, messageOwner, parent), m_terminIndex(terminTag, terminTag, terminIdTag)
{
}

MySchedModel::~MySchedModel() = default;

bool MySchedModel::read(QObject* owner, QIODevice* device)
{
    const FileTexts texts{QStringLiteral("schooltimerxbel"),
                          tr("Termindaten"),
                          tr("Parse error at line %1, column %2:\n%3"),
                          tr("Dies ist keine gültige Termindatei."),
                          tr("Fehler"),
                          tr("Dies ist keine gültige Termindatei-Version (1.0)")};
    if (!readDocument(owner, device, texts))
        return false;
    // Cleared only after success: the index may still hold elements of the replaced document,
    // while after a failed read the old document stays and its index still fits.
    m_terminIndex.clear();
    return true;
}

// --- value rules ----------------------------------------------------------------------------

QString MySchedModel::getChildValue(const QDomElement& element, const QString& key, const QString& attrName,
                                    const QString& attrValue)
{
    // A null element has no children, so callers may pass the result of a failed search straight
    // in and get the empty text. "Not found", "no such child" and "empty value" therefore look
    // alike. Without attrName the first child of that tag decides; with it, the first child whose
    // attribute equals attrValue.
    for (QDomElement child = element.firstChildElement(key); !child.isNull();
         child = child.nextSiblingElement(key)) {
        if (attrName.isEmpty() || child.attribute(attrName) == attrValue)
            return child.text();
    }
    return QString();
}

// Replaces the whole child element instead of editing its text. True means that the element
// exists, not that something was written: an unqualified key the element lacks also gives true.
// False comes from a null element or a failed append.
bool MySchedModel::setChildValue(QDomElement element, const QString& key, const QString& value,
                                 const QString& attrName, const QString& attrValue)
{
    if (element.isNull())
        return false;
    QDomElement target = element.firstChildElement(key);
    if (!attrName.isEmpty()) {
        while (!target.isNull() && target.attribute(attrName) != attrValue)
            target = target.nextSiblingElement(key);
        if (target.isNull()) {
            // A qualified value is added on its first write.
            target = m_document.createElement(key);
            // This element only holds the place: once attached, it gives replaceChild() below a
            // node to swap out, so new and existing values end in the same step.
            target.setAttribute(attrName, attrValue);
            if (element.appendChild(target).isNull())
                return false;
        }
    }
    if (target.isNull())
        return true; // an unqualified value the element lacks is not added
    // The new child carries the text and at most the qualifying attribute; other attributes of the
    // old child are not taken over.
    QDomElement fresh = textElement(key, value);
    if (!attrName.isEmpty())
        fresh.setAttribute(attrName, attrValue);
    element.replaceChild(fresh, target);
    return true;
}

// Flattens each element to tag and text; attributes are left out. When a tag occurs more than
// once, insert() keeps the last text, whereas getChildValue() returns the first.
QList<MySchedModel::ValueHash> MySchedModel::toHashes(const QList<QDomElement>& elements)
{
    QList<ValueHash> hashes;
    hashes.reserve(elements.size());
    for (const QDomElement& element : elements) {
        ValueHash values;
        for (QDomElement child = element.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement())
            values.insert(child.tagName(), child.text());
        hashes.append(values);
    }
    return hashes;
}

// Gives one entry per element in the same order; an element without an id yields an empty text, so
// positions still match the input.
QStringList MySchedModel::toIds(const QList<QDomElement>& elements)
{
    QStringList ids;
    ids.reserve(elements.size());
    for (const QDomElement& element : elements)
        ids.append(getChildValue(element, terminIdTag));
    return ids;
}

// --- meta values ----------------------------------------------------------------------------

QDomElement MySchedModel::metaDB() const
{
    return m_document.documentElement().firstChildElement(QStringLiteral("META_DB"));
}

QString MySchedModel::getMetaDBValue(const QString& key) const
{
    return metaDB().firstChildElement(key).text();
}

bool MySchedModel::setMetaDBValue(const QString& key, const QString& value)
{
    QDomElement meta = metaDB();
    if (meta.isNull())
        return false;
    QDomElement old = meta.firstChildElement(key);
    // A missing key first gets an empty child, so that replaceChild() has something to replace in
    // both cases.
    if (old.isNull()) {
        old = m_document.createElement(key);
        if (meta.appendChild(old).isNull()) {
            qCDebug(lcModel) << "Das Erzeugte ist NULL";
            return false;
        }
    }
    meta.replaceChild(textElement(key, value), old);
    return true;
}

int MySchedModel::highestTerminId() const
{
    // Walked each time: ids changed or appointments added through the elements the store hands
    // out are seen by no cache.
    int highest = 0;
    // Texts that are no number read as 0 and so never raise the result; without any numeric id it
    // stays 0 and the first new id becomes 1.
    for (QDomElement termin = m_document.documentElement().firstChildElement(terminTag); !termin.isNull();
         termin = termin.nextSiblingElement(terminTag))
        highest = std::max(highest, getChildValue(termin, terminIdTag).toInt());
    return highest;
}

QString MySchedModel::newTerminId()
{
    const QString counterTag = QStringLiteral("TerminMaxID");
    // Never below an id in use, whatever the counter says: a lost or stale counter must not
    // hand out an id twice.
    const int highest = std::max(getMetaDBValue(counterTag).toInt(), highestTerminId());
    // With the counter at 7 and 12 the highest id in use, this gives 13; with the counter at 20 it
    // gives 21, so ids of deleted appointments are not reused while the counter is kept.
    const QString next = QString::number(highest + 1);

    QDomElement root = m_document.documentElement();
    // setMetaDBValue() refuses to write without META_DB, so the counter would be lost. In a root
    // without children firstChild() is null, and insertBefore() still inserts.
    if (!root.isNull() && metaDB().isNull())
        root.insertBefore(m_document.createElement(QStringLiteral("META_DB")), root.firstChild());
    setMetaDBValue(counterTag, next);
    return next;
}

// --- appointments ---------------------------------------------------------------------------

QString MySchedModel::createTermin()
{
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return QString();
    QDomElement termin = m_document.createElement(terminTag);
    if (root.appendChild(termin).isNull())
        return QString();
    // Asked for after the append, so a failed append uses up no number. The new element has no id
    // child yet and counts as 0 in the search for the highest id.
    const QString id = newTerminId();
    termin.appendChild(textElement(terminIdTag, id));
    // The empty children are needed: setChildValue() adds no missing unqualified value, so without
    // them a later setTerminValue() for "Tag" would return true and store nothing.
    for (const char* tag : {"Kursname", "RaumID", "Tag", "Beginn", "Ende", "Woche"})
        termin.appendChild(textElement(QString::fromLatin1(tag), QString()));
    // Reported last, when the element already carries its id.
    m_terminIndex.appended(root, termin);
    return id;
}

bool MySchedModel::deleteTermin(const QString& terminId)
{
    const QDomElement termin = findTermin(terminId);
    if (termin.isNull())
        return false;
    deleteElement(termin);
    m_terminIndex.clear();
    return true;
}

QDomElement MySchedModel::findTermin(const QString& terminId) const
{
    return m_terminIndex.find(m_document.documentElement(), terminId);
}

QString MySchedModel::getTerminValue(const QString& terminId, const QString& key, const QString& attrName,
                                     const QString& attrValue) const
{
    return getChildValue(findTermin(terminId), key, attrName, attrValue);
}

bool MySchedModel::setTerminValue(const QString& terminId, const QString& key, const QString& value,
                                  const QString& attrName, const QString& attrValue)
{
    const bool done = setChildValue(findTermin(terminId), key, value, attrName, attrValue);
    // The entry is now known by another id, so what the index holds under the old one no longer
    // applies.
    if (done && key == terminIdTag)
        m_terminIndex.clear();
    return done;
}

// An empty name is accepted here and finds the entries whose course is empty or missing;
// deleteTermineOfKurs() refuses it.
QStringList MySchedModel::getTermineOfKurs(const QString& kursname) const
{
    QStringList ids;
    for (const QDomElement& termin : getTerminElements()) {
        if (getChildValue(termin, kursnameTag) == kursname)
            ids.append(getChildValue(termin, terminIdTag));
    }
    return ids;
}

void MySchedModel::deleteTermineOfKurs(const QString& kursname)
{
    // An empty name would stand for every entry without a course.
    if (kursname.isEmpty()) {
        qCWarning(lcModel) << "no timetable entries are deleted for an empty course title";
        return;
    }
    bool deleted = false;
    // Runs over a finished list, so removing an element does not break the walk from sibling to
    // sibling.
    for (const QDomElement& termin : getTerminElements()) {
        const QDomElement kurs = termin.firstChildElement(kursnameTag);
        if (!kurs.isNull() && kurs.text() == kursname) {
            deleteElement(termin);
            deleted = true;
        }
    }
    if (deleted)
        m_terminIndex.clear();
}

void MySchedModel::renameKurs(const QString& oldName, const QString& newName)
{
    // An empty name would give every entry without a course the new title, or take its course away.
    if (oldName.isEmpty() || newName.isEmpty()) {
        qCWarning(lcModel) << "timetable entries are not renamed from or to an empty course title";
        return;
    }
    // The loop variable is a copy, but a QDomElement is only a handle to its node, so the edits
    // reach the document. Elements and ids stay the same, hence the index is not cleared.
    for (QDomElement termin : getTerminElements()) {
        const QDomElement kurs = termin.firstChildElement(kursnameTag);
        if (kurs.isNull() || kurs.text() != oldName)
            continue;
        termin.replaceChild(textElement(kursnameTag, newName), kurs);
        // The lesson's note mark names the course's note file, which takes the new title as well.
        QDomElement notizen = termin.firstChildElement(QStringLiteral("Notizen"));
        const QString filename = QStringLiteral("Filename");
        // Only a mark that names the old course's file is changed; another file name stays as it
        // is.
        if (!notizen.isNull() && notizen.attribute(filename) == MyModel::kursNoteFileName(oldName))
            notizen.setAttribute(filename, MyModel::kursNoteFileName(newName));
    }
}

// Lists the entries in document order. The elements are handles, so changing one changes the
// timetable.
QList<QDomElement> MySchedModel::getTerminElements() const
{
    QList<QDomElement> termine;
    for (QDomElement termin = m_document.documentElement().firstChildElement(terminTag); !termin.isNull();
         termin = termin.nextSiblingElement(terminTag))
        termine.append(termin);
    return termine;
}

QList<MySchedModel::ValueHash> MySchedModel::getTerminList() const
{
    return toHashes(getTerminElements());
}
