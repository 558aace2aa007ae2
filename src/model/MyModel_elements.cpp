/*
 * Finds, writes and deletes elements of the model's XML document, narrowing from a person to its
 * App element and on to a single event. Setters look up the parent and leave the change to
 * replaceValue; where the effect on the events is known, keepEventReadings then carries the cached
 * readings on, otherwise the raised m_revision makes them stale. The person index and the last
 * event found are shortcuts that are compared with the document before use. Lookups return a null
 * element on failure, and reading on from one ends in empty text.
 */
#include "model/MyModel.h"

#include "model/DocumentStore.h"
#include "model/MainDataTags.h"
#include "model/ModelLogging.h"
#include "model/MyPrefModel.h"
#include "model/XmlText.h"
#include "model/UserGateway.h"

QString MyModel::getMetaDBValue(const QString& key) const
{
    return m_document.documentElement()
        .firstChildElement(QStringLiteral("META_DB"))
        .firstChildElement(key)
        .text();
}

// count is raised, not reset, so the caller sets its start value. The maximum begins at 0, so no
// match, text that is no number and negative values all leave 0; the values 3, -2 and 7 give 7 and
// raise count by 3.
double MyModel::getMaxValue(const QDomNode& node, const QString& tagName, int& count)
{
    // Covers the node, its following siblings and all their descendants. Walked with an explicit
    // stack: the sibling chains of large files are far deeper than the call stack allows.
    double best = 0.0;
    QList<QDomElement> pending;
    if (!node.isNull())
        pending.append(node.isElement() ? node.toElement() : node.nextSiblingElement());
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        if (element.isNull())
            continue;
        if (element.tagName() == tagName) {
            ++count;
            best = qMax(best, double(element.text().toFloat()));
        }
        // The child goes on last and is taken first, so a subtree is finished before the next
        // sibling. Null elements may go on the stack, since the top of the loop drops them.
        pending.append(element.nextSiblingElement());
        pending.append(element.firstChildElement());
    }
    return best;
}

using namespace MainDataTags;

namespace {
// The first child named key whose attribute attrName equals attrValue (missing: the empty text).
QDomElement qualifiedChild(const QDomElement& parent, const QString& key, const QString& attrName,
                           const QString& attrValue)
{
    for (QDomElement child = parent.firstChildElement(key); !child.isNull();
         child = child.nextSiblingElement(key)) {
        if (child.attribute(attrName) == attrValue)
            return child;
    }
    return QDomElement();
}

QDomElement newValueElement(QDomDocument document, const QString& key, const QString& value,
                            const QString& attrName, const QString& attrValue)
{
    QDomElement element = document.createElement(key);
    if (!attrName.isEmpty())
        element.setAttribute(attrName, attrValue);
    element.appendChild(document.createTextNode(value));
    return element;
}

// Appends child to parent; false (with the diagnostic) when the toolkit yields nothing.
bool appendTo(QDomElement& parent, const QDomElement& child)
{
    if (parent.appendChild(child).isNull()) {
        qCDebug(lcModel) << "Das Erzeugte ist NULL";
        return false;
    }
    return true;
}

} // namespace

// An index hit counts only after isPersonOf has confirmed it against the document. A stale hit
// rebuilds the index once; an id missing from it is looked up by the walk, which also finds
// persons added after the index was built and enters them. An unknown id is not remembered and
// costs a walk each time.
QDomElement MyModel::findPerson(const QString& personId) const
{
    if (!m_personIndexBuilt)
        rebuildPersonIndex();
    auto hit = m_personIndex.constFind(personId);
    if (hit != m_personIndex.constEnd()) {
        if (isPersonOf(*hit, personId))
            return *hit;
        // The document changed under the index: start afresh.
        rebuildPersonIndex();
        hit = m_personIndex.constFind(personId);
        if (hit != m_personIndex.constEnd() && isPersonOf(*hit, personId))
            return *hit;
    }
    const QDomElement person = walkToPerson(personId);
    if (!person.isNull())
        m_personIndex.insert(personId, person);
    return person;
}

// With a duplicate id the first person in document order wins, as in rebuildPersonIndex, so both
// ways lead to the same element.
QDomElement MyModel::walkToPerson(const QString& personId) const
{
    const QDomElement root = m_document.documentElement();
    for (QDomElement person = root.firstChildElement(TagPerson); !person.isNull();
         person = person.nextSiblingElement(TagPerson)) {
        const QDomElement id = person.firstChildElement(TagId);
        if (!id.isNull() && VorfallRef::elementHasText(id, personId))
            return person;
    }
    return QDomElement();
}

bool MyModel::isPersonOf(const QDomElement& element, const QString& personId) const
{
    // A handle in the index outlives the removal of its element from the tree, so the parent is
    // compared besides the tag and the id.
    if (element.parentNode() != m_document.documentElement() || element.tagName() != TagPerson)
        return false;
    const QDomElement id = element.firstChildElement(TagId);
    return !id.isNull() && VorfallRef::elementHasText(id, personId);
}

void MyModel::rebuildPersonIndex() const
{
    m_personIndex.clear();
    const QDomElement root = m_document.documentElement();
    for (QDomElement person = root.firstChildElement(TagPerson); !person.isNull();
         person = person.nextSiblingElement(TagPerson)) {
        const QDomElement id = person.firstChildElement(TagId);
        if (id.isNull())
            continue;
        const QString text = id.text();
        if (!m_personIndex.contains(text))
            m_personIndex.insert(text, person);
    }
    m_personIndexBuilt = true;
}

// replaceValue and deleteElement call this before a person's id is written or a person goes; the
// next findPerson builds the index anew.
void MyModel::dropPersonIndex() const
{
    m_personIndex.clear();
    m_personIndexBuilt = false;
}

// The first App element that fits in name and scope is taken, not the closest fit: for bereich
// "7a" a global element standing before one of scope "7a" is returned. ScopeAll accepts whatever
// scope comes first.
QDomElement MyModel::findPersonApp(const QString& personId, const QString& appName,
                                   const QString& bereich) const
{
    const QDomElement person = findPerson(personId);
    const bool anyScope = bereich == ScopeAll;
    for (QDomElement app = person.firstChildElement(TagAnwendung); !app.isNull();
         app = app.nextSiblingElement(TagAnwendung)) {
        const QDomElement name = app.firstChildElement(TagAnwendungsname);
        if (name.isNull() || !VorfallRef::elementHasText(name, appName))
            continue;
        if (anyScope)
            return app;
        const QString scope = name.attribute(AttrBereich);
        if (scope == ScopeGlobal || scope == bereich)
            return app;
    }
    return QDomElement();
}

// Tries the event found last, then a reading already cached, then walks the App element. Each
// candidate's id is compared with the document, so neither shortcut can return an event whose id
// has changed.
QDomElement MyModel::findVorfall(const QString& personId, const QString& appName, const QString& bereich,
                                 const QString& vorfallId) const
{
    const QDomElement app = findPersonApp(personId, appName, bereich);
    if (app.isNull())
        return QDomElement();
    // The parent must be this very App element: a remembered event of another person, or one taken
    // out of the tree, fails here.
    if (!m_lastVorfall.isNull() && m_lastVorfall.parentNode() == app &&
        m_lastVorfall.tagName() == TagVorfall) {
        const QDomElement id = m_lastVorfall.firstChildElement(TagId);
        if (!id.isNull() && VorfallRef::elementHasText(id, vorfallId))
            return m_lastVorfall;
    }
    // The pupil's events of the course as read for the taps hold the id most often.
    QDomElement vorfall = vorfallInReading(personId, appName, bereich, app, vorfallId);
    // A hit from the reading is where the walk starts, so its first id check confirms it; a null
    // hit starts the walk at the first event.
    for (vorfall = vorfall.isNull() ? app.firstChildElement(TagVorfall) : vorfall; !vorfall.isNull();
         vorfall = vorfall.nextSiblingElement(TagVorfall)) {
        const QDomElement id = vorfall.firstChildElement(TagId);
        if (!id.isNull() && VorfallRef::elementHasText(id, vorfallId)) {
            m_lastVorfall = vorfall;
            return vorfall;
        }
    }
    return QDomElement();
}

QString MyModel::getPersonValue(const QString& personId, const QString& key) const
{
    return findPerson(personId).firstChildElement(key).text();
}

QString MyModel::getAppValue(const QString& personId, const QString& appName, const QString& bereich,
                             const QString& key, const QString& attrName, const QString& attrValue) const
{
    const QDomElement app = findPersonApp(personId, appName, bereich);
    if (attrName.isEmpty())
        return app.firstChildElement(key).text();
    return qualifiedChild(app, key, attrName, attrValue).text();
}

QString MyModel::getVorfallValue(const QString& personId, const QString& appName, const QString& bereich,
                                 const QString& vorfallId, const QString& key) const
{
    return findVorfall(personId, appName, bereich, vorfallId).firstChildElement(key).text();
}

// Replacing an App element or the id could change which events a lookup reaches, so for those two
// keys the readings stay at their old count and are read again. A write to another key leaves the
// events as they are.
bool MyModel::setPersonValue(const QString& personId, const QString& key, const QString& value,
                             const QString& attrName, const QString& attrValue)
{
    // Taken before setModified and the write, because keepEventReadings carries on only readings
    // that stand at exactly this count.
    const quint64 before = m_revision;
    setModified(true);
    QDomElement person = findPerson(personId);
    if (person.isNull())
        return false;
    const bool written = replaceValue(person, key, value, attrName, attrValue, true);
    // A value of the person's own, beside the App elements holding the events.
    if (key != TagAnwendung && key != TagId)
        keepEventReadings(before, person, EventWrite::OwnValues);
    return written;
}

bool MyModel::setMetaDBValue(const QString& key, const QString& value, const QString& attrName,
                             const QString& attrValue)
{
    setModified(true);
    QDomElement meta = m_document.documentElement().firstChildElement(TagMetaDB);
    if (meta.isNull())
        return false;
    return replaceValue(meta, key, value, attrName, attrValue, true);
}

// The old child is replaced by a newly built element at the same place, so other attributes and
// nested elements it had are gone, and handles to it no longer point into the document. With
// create false a missing plain value is left out and still reported as true.
bool MyModel::replaceValue(QDomElement& parent, const QString& key, const QString& value,
                           const QString& attrName, const QString& attrValue, bool create)
{
    // A name that is no XML name (a template name with a blank or a leading digit) would make the
    // whole file unreadable at the next start.
    if (!XmlText::isName(key) || (!attrName.isEmpty() && !XmlText::isName(attrName))) {
        qCWarning(lcModel) << "value not written, no XML name:" << key << attrName;
        return false;
    }
    const QDomElement old =
        attrName.isEmpty() ? parent.firstChildElement(key) : qualifiedChild(parent, key, attrName, attrValue);
    // A qualified value is always added when missing; a plain one only on request.
    if (old.isNull() && attrName.isEmpty() && !create)
        return true;
    if (key == TagId && parent.tagName() == TagPerson)
        dropPersonIndex();
    if (key == TagKurstitel)
        m_lastMetaKurs = QDomElement();
    ++m_revision;
    const QDomElement fresh = newValueElement(parent.ownerDocument(), key, value, attrName, attrValue);
    if (old.isNull())
        return appendTo(parent, fresh);
    parent.replaceChild(fresh, old);
    return true;
}

// parent is passed by value but is a handle, so the write reaches the document. Readings are
// carried on only for an App element directly inside a person; its name element is left out
// because name and scope decide which App element a lookup finds.
bool MyModel::setChildValue(QDomElement parent, const QString& key, const QString& value,
                            const QString& attrName, const QString& attrValue, bool create)
{
    if (parent.isNull())
        return false;
    const quint64 before = m_revision;
    setModified(true);
    const bool written = replaceValue(parent, key, value, attrName, attrValue, create);
    // A value of a person's App element of its own (a display cache, a flag) beside its events.
    if (key != TagVorfall && key != TagAnwendungsname && parent.tagName() == TagAnwendung &&
        parent.parentNode().toElement().tagName() == TagPerson)
        keepEventReadings(before, parent, EventWrite::OwnValues);
    return written;
}

bool MyModel::setAppValue(const QString& personId, const QString& appName, const QString& bereich,
                          const QString& key, const QString& value, const QString& attrName,
                          const QString& attrValue, bool create)
{
    const QDomElement app = findPersonApp(personId, appName, bereich);
    if (app.isNull())
        return false;
    return setChildValue(app, key, value, attrName, attrValue, create);
}

bool MyModel::setVorfallValue(const QString& personId, const QString& appName, const QString& bereich,
                              const QString& vorfallId, const QString& key, const QString& value)
{
    const quint64 before = m_revision;
    setModified(true);
    QDomElement vorfall = findVorfall(personId, appName, bereich, vorfallId);
    if (vorfall.isNull())
        return false;
    const bool written = replaceValue(vorfall, key, value, QString(), QString(), true);
    keepEventReadings(before, vorfall.parentNode().toElement(), EventWrite::Changed, vorfall);
    return written;
}

void MyModel::deleteElement(QDomElement element)
{
    if (element.isNull())
        return;
    ++m_revision;
    // Either index holds handles to elements of its kind, so it is dropped before the element
    // goes.
    if (element.tagName() == TagPerson)
        dropPersonIndex();
    else if (element.tagName() == TagMetaApp)
        dropMetaAppIndex();
    DocumentStore::deleteElement(element);
}

bool MyModel::deleteMetaDBValue(const QString& key, const QString& value, const QString& attrName,
                                const QString& attrValue)
{
    setModified(true);
    const QDomElement meta = m_document.documentElement().firstChildElement(TagMetaDB);
    if (meta.isNull())
        return false;
    // Only the repeated entries of the percent templates may go; the counters and sizes must stay.
    if (key != QLatin1String("Prozent")) {
        UserGateway::message(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler"),
            QStringLiteral(
                "Das Programm will gerade ein Meta-DB-Element löschen, das nicht gelöscht werden sollte."));
        return false;
    }
    return deleteFirstEntry(meta, key, value, attrName, attrValue);
}

// Removes one entry per call and returns at once, so the loop never steps on from a removed
// element. A caller clearing duplicates repeats the call until it returns false.
bool MyModel::deleteFirstEntry(const QDomElement& parent, const QString& key, const QString& value,
                               const QString& attrName, const QString& attrValue)
{
    // An empty value or attribute name matches every entry.
    for (QDomElement entry = parent.firstChildElement(key); !entry.isNull();
         entry = entry.nextSiblingElement(key)) {
        if ((value.isEmpty() || entry.text() == value) &&
            (attrName.isEmpty() || entry.attribute(attrName) == attrValue)) {
            deleteElement(entry);
            return true;
        }
    }
    return false;
}

// Collects the children before the caller acts on them, so elements can be deleted while the list
// is walked. Without a tag, children of every name are listed.
QList<QDomElement> MyModel::childElements(const QDomElement& parent, const QString& tag)
{
    QList<QDomElement> children;
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag))
        children.append(child);
    return children;
}

QString MyModel::newPersonId()
{
    return nextCounterValue(QStringLiteral("PersonMaxID"));
}

QString MyModel::newAppPosition()
{
    return nextCounterValue(QStringLiteral("AnwendungMaxPosition"));
}

QString MyModel::peekVorfallId() const
{
    return QString::number(getMetaDBValue(QStringLiteral("VorfallMaxID")).toLongLong() + 1);
}

// The counter holds the number given out last: "41" is written back as "42" and "42" is returned.
// A missing or unreadable counter reads as 0 and gives "1". An empty result means that nothing was
// stored, so the caller must not use it as an id.
QString MyModel::nextCounterValue(const QString& counter)
{
    // A file without META_DB would hand out the same id again and again; the counter needs a home.
    QDomElement root = m_document.documentElement();
    if (!root.isNull() && root.firstChildElement(TagMetaDB).isNull())
        appendTo(root, m_document.createElement(TagMetaDB));
    const QString next = QString::number(getMetaDBValue(counter).toLongLong() + 1);
    if (!setMetaDBValue(counter, next))
        return QString();
    return next;
}

// 15 points give 0.67, 3 give 4.67, 1 gives 5.5 and 0 gives 6. At 2 points both formulas give 5,
// so the scale has no jump where they meet. Outside 0 to 15 the result is -1, which is no grade.
double MyModel::pointsToGradeValue(double points)
{
    if (points < 0 || points > 15)
        return -1;
    if (points > 2)
        return (17 - points) / 3;
    return 6 - points / 2;
}
