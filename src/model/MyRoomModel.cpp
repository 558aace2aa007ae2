/*
 * Keeps rooms and their tables in an XML document held in memory: Raum elements lie under the
 * root, Tisch elements inside their room, and the values of both are child elements holding text.
 * Access by id goes through two indexes, one for rooms and one for tables, which have to follow
 * the document: an append is reported to them, while a removal, a copy or a changed id clears
 * both. A failed lookup gives a null element, from which getters read empty text or zero and on
 * which setters return false. New ids come from counters stored in the document, checked against
 * the ids in use.
 */
#include "model/MyRoomModel.h"

#include "model/Clock.h"
#include "model/MySchedModel.h"

#include <algorithm>

namespace {
const QString raumTag = QStringLiteral("Raum");
const QString tischTag = QStringLiteral("Tisch");
const QString raumIdTag = QStringLiteral("RaumID");
const QString tischIdTag = QStringLiteral("TischID");
const QString maxTischIdTag = QStringLiteral("MaxTischID");
const QString foldedAttribute = QStringLiteral("folded");
const QString no = QStringLiteral("no");
} // namespace

MyRoomModel::MyRoomModel(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent)
    : DocumentStore(model, prefs, messageOwner, parent), m_raumIndex(raumTag, QString(), raumIdTag),
      m_tischIndex(tischTag, QString(), tischIdTag)
{
}

MyRoomModel::~MyRoomModel() = default;

bool MyRoomModel::read(QObject* owner, QIODevice* device)
{
    const FileTexts texts{QStringLiteral("schoolroomxbel"),
                          tr("Raumdaten"),
                          tr("Parse error at line %1, column %2:\n%3"),
                          tr("Dies ist keine gültige Raumdatei."),
                          tr("Fehler"),
                          tr("Dies ist keine gültige Raumdatei-Version (1.0)")};
    if (!readDocument(owner, device, texts))
        return false;
    // The indexes still describe the previous document at this point, so they are cleared before
    // anything is looked up in the new one.
    structureChanged();
    return true;
}

// Both indexes go together because tables live inside rooms: removing a room also removes tables
// that the table index may know. Code that takes elements out or changes an id must call this; a
// plain append can use appended() on the index instead.
void MyRoomModel::structureChanged()
{
    m_raumIndex.clear();
    m_tischIndex.clear();
}

// --- meta values ----------------------------------------------------------------------------

QDomElement MyRoomModel::metaDB() const
{
    return m_document.documentElement().firstChildElement(QStringLiteral("META_DB"));
}

// A missing META_DB and a missing key both give empty text, since a null element passes null on
// through the chain.
QString MyRoomModel::getMetaDBValue(const QString& key) const
{
    return metaDB().firstChildElement(key).text();
}

bool MyRoomModel::setMetaDBValue(const QString& key, const QString& value)
{
    const QDomElement meta = metaDB();
    if (meta.isNull())
        return false;
    replaceValue(meta, key, value);
    return true;
}

// A stored "0" means that no room was used last and is returned as empty text, the same as a
// missing value.
QString MyRoomModel::getLastUsedRoomId() const
{
    const QString id = getMetaDBValue(QStringLiteral("LastUsedRoomID"));
    return id == QLatin1String("0") ? QString() : id;
}

// An id takes precedence over a name: a room named "3" is not found by that name while another
// room has the id 3. Text matching neither gives an empty result.
QString MyRoomModel::resolveRaumId(const QString& idOrName) const
{
    if (idOrName.isEmpty())
        return QString();
    return hasRaum(idOrName) ? idOrName : getRaumId(idOrName);
}

// Returns one more than the larger of the stored counter and the highest id in use, and stores
// that number as the new counter. With the counter at 4 and rooms 2 and 7, the result is 8 and
// RaumMaxID becomes 8. Ids that are not numbers count as 0.
QString MyRoomModel::newRaumId()
{
    const QString counterTag = QStringLiteral("RaumMaxID");
    int highest = getMetaDBValue(counterTag).toInt();
    // Never below an id in use, whatever the counter says: a lost or stale counter must not
    // hand out an id twice.
    for (const QString& id : getRaumIds())
        highest = std::max(highest, id.toInt());
    const QString next = QString::number(highest + 1);

    QDomElement root = m_document.documentElement();
    // Without a root there is nowhere to keep the counter, so the number is returned unrecorded.
    if (root.isNull())
        return next;
    QDomElement meta = metaDB();
    if (meta.isNull()) {
        meta = m_document.createElement(QStringLiteral("META_DB"));
        root.insertBefore(meta, root.firstChild());
    }
    // replaceValue leaves a missing child missing, so the first counter has to be appended here.
    if (meta.firstChildElement(counterTag).isNull())
        meta.appendChild(textElement(counterTag, next));
    else
        replaceValue(meta, counterTag, next);
    return next;
}

// --- rooms ----------------------------------------------------------------------------------

QDomElement MyRoomModel::findRaum(const QString& raumId) const
{
    return m_raumIndex.find(m_document.documentElement(), raumId);
}

QStringList MyRoomModel::getRaumIds() const
{
    QStringList ids;
    for (QDomElement e = m_document.documentElement().firstChildElement(raumTag); !e.isNull();
         e = e.nextSiblingElement())
        ids.append(e.firstChildElement(raumIdTag).text());
    return ids;
}

QStringList MyRoomModel::getRaumNames() const
{
    QStringList names;
    for (QDomElement e = m_document.documentElement().firstChildElement(raumTag); !e.isNull();
         e = e.nextSiblingElement())
        names.append(e.firstChildElement(QStringLiteral("Name")).text());
    return names;
}

// Names need not be unique; the first match in document order wins. A room without a Name element
// is passed over, so an empty name finds only a room whose Name element is empty.
QString MyRoomModel::getRaumId(const QString& name) const
{
    for (QDomElement e = m_document.documentElement().firstChildElement(raumTag); !e.isNull();
         e = e.nextSiblingElement()) {
        const QDomElement nameChild = e.firstChildElement(QStringLiteral("Name"));
        if (!nameChild.isNull() && nameChild.text() == name)
            return e.firstChildElement(raumIdTag).text();
    }
    return QString();
}

QString MyRoomModel::getRaumValue(const QString& raumId, const QString& key) const
{
    return findRaum(raumId).firstChildElement(key).text();
}

QString MyRoomModel::getRaumName(const QString& raumId) const
{
    return getRaumValue(raumId, QStringLiteral("Name"));
}

bool MyRoomModel::setRaumValue(const QString& raumId, const QString& key, const QString& value)
{
    return setElementValue(findRaum(raumId), key, value, raumIdTag);
}

// Appends a room with an empty name, a new id and default values, and returns the id, or empty
// text when there is no root to append to. MaxTischID starts at 0, so the first table id handed
// out for the room is 1.
QString MyRoomModel::createRaum()
{
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return QString();
    QDomElement raum = m_document.createElement(raumTag);
    raum.setAttribute(foldedAttribute, no);
    if (root.appendChild(raum).isNull())
        return QString();
    const QString id = newRaumId();
    raum.appendChild(textElement(QStringLiteral("Name"), QString()));
    raum.appendChild(textElement(raumIdTag, id));
    raum.appendChild(textElement(maxTischIdTag, QStringLiteral("0")));
    raum.appendChild(textElement(QStringLiteral("StandardTischSitze"), QStringLiteral("2")));
    raum.appendChild(textElement(QStringLiteral("Stand"), QStringLiteral("0")));
    // Reported only now because the index works by RaumID, which the element did not have when it
    // was appended.
    m_raumIndex.appended(root, raum);
    return id;
}

bool MyRoomModel::deleteRaum(const QString& raumId)
{
    const QDomElement raum = findRaum(raumId);
    if (raum.isNull())
        return false;
    deleteElement(raum);
    structureChanged();
    return true;
}

// Replaces the target's tables by copies of the source's and takes over its table counter and
// default seat count. The target keeps its own id and name, and Stand is set to today. Table ids
// are copied unchanged, so the same TischID can occur in several rooms and identifies a table only
// together with its room.
bool MyRoomModel::copyRaum(const QString& sourceRaumId, const QString& targetRaumId)
{
    const QDomElement source = findRaum(sourceRaumId);
    QDomElement target = findRaum(targetRaumId);
    if (source.isNull() || target.isNull())
        return false;
    // Taken before the target is emptied, so that copying a room onto itself keeps its tables.
    QList<TischMap> tische;
    for (QDomElement t = source.firstChildElement(tischTag); !t.isNull(); t = t.nextSiblingElement(tischTag))
        tische.append(childTexts(t));
    const QString maxTischId = source.firstChildElement(maxTischIdTag).text();
    const QString standardSitze = source.firstChildElement(QStringLiteral("StandardTischSitze")).text();

    // The first table is fetched anew each round, because a removed element no longer leads to its
    // siblings.
    while (!target.firstChildElement(tischTag).isNull())
        deleteElement(target.firstChildElement(tischTag));
    for (const TischMap& values : qAsConst(tische))
        appendTisch(target, values);
    // One clearing covers both the removals and the additions, as appendTisch does not report to
    // the index.
    structureChanged();

    // If the source has no counter, this stores empty text, which newTischId reads as 0 before it
    // looks at the table ids themselves.
    replaceValue(target, maxTischIdTag, maxTischId);
    replaceValue(target, QStringLiteral("StandardTischSitze"), standardSitze);
    replaceValue(target, QStringLiteral("Stand"), getCurrentDateString());
    target.setAttribute(foldedAttribute, no);
    return true;
}

// --- tables ---------------------------------------------------------------------------------

QDomElement MyRoomModel::firstTisch(const QDomElement& raum) const
{
    return raum.firstChildElement(tischTag);
}

QDomElement MyRoomModel::findTisch(const QString& raumId, const QString& tischId) const
{
    // The search is confined to the room's element, since table ids repeat across rooms.
    return m_tischIndex.find(findRaum(raumId), tischId);
}

QList<QDomElement> MyRoomModel::getTischElements(const QString& raumId) const
{
    QList<QDomElement> tische;
    for (QDomElement t = firstTisch(findRaum(raumId)); !t.isNull(); t = t.nextSiblingElement(tischTag))
        tische.append(t);
    return tische;
}

QStringList MyRoomModel::getTischIds(const QString& raumId) const
{
    QStringList ids;
    for (QDomElement t = firstTisch(findRaum(raumId)); !t.isNull(); t = t.nextSiblingElement(tischTag))
        ids.append(t.firstChildElement(tischIdTag).text());
    return ids;
}

// Flattens an element into tag and text pairs, the form appendTisch turns back into child
// elements. Attributes are not carried over.
MyRoomModel::TischMap MyRoomModel::childTexts(const QDomElement& element)
{
    TischMap values;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        values.insert(child.tagName(), child.text());
    return values;
}

QList<MyRoomModel::TischMap> MyRoomModel::getTischList(const QString& raumId) const
{
    QList<TischMap> list;
    for (QDomElement t = firstTisch(findRaum(raumId)); !t.isNull(); t = t.nextSiblingElement(tischTag))
        list.append(childTexts(t));
    return list;
}

QString MyRoomModel::getTischValue(const QString& raumId, const QString& tischId, const QString& key) const
{
    return findTisch(raumId, tischId).firstChildElement(key).text();
}

bool MyRoomModel::setTischValue(const QString& raumId, const QString& tischId, const QString& key,
                                const QString& value)
{
    return setElementValue(findTisch(raumId, tischId), key, value, tischIdTag);
}

// A missing table, a missing coordinate or text that is no number reads as 0, so (0, 0) does not
// prove that the table exists.
QPointF MyRoomModel::getTischPos(const QString& raumId, const QString& tischId) const
{
    const QDomElement tisch = findTisch(raumId, tischId);
    return QPointF(tisch.firstChildElement(QStringLiteral("PosX")).text().toDouble(),
                   tisch.firstChildElement(QStringLiteral("PosY")).text().toDouble());
}

// Coordinates are stored with two decimals, 12.3456 as "12.35", so a position read back can differ
// slightly from the one set. If the table is not found, the first call fails and nothing is
// changed.
bool MyRoomModel::setTischPos(const QString& raumId, const QString& tischId, const QPointF& pos)
{
    if (!setTischValue(raumId, tischId, QStringLiteral("PosX"), QString::number(pos.x(), 'f', 2)))
        return false;
    return setTischValue(raumId, tischId, QStringLiteral("PosY"), QString::number(pos.y(), 'f', 2));
}

double MyRoomModel::getTischWinkel(const QString& raumId, const QString& tischId) const
{
    return getTischValue(raumId, tischId, QStringLiteral("Winkel")).toDouble();
}

bool MyRoomModel::setTischWinkel(const QString& raumId, const QString& tischId, double winkel)
{
    return setTischValue(raumId, tischId, QStringLiteral("Winkel"), QString::number(winkel, 'f', 2));
}

int MyRoomModel::getTischSitze(const QString& raumId, const QString& tischId) const
{
    return getTischValue(raumId, tischId, QStringLiteral("Sitze")).toInt();
}

bool MyRoomModel::setTischSitze(const QString& raumId, const QString& tischId, int sitze)
{
    return setTischValue(raumId, tischId, QStringLiteral("Sitze"), QString::number(sitze));
}

// Works like newRaumId within one room: with MaxTischID 3 and tables 1 and 5 the result is 6. The
// number is reserved by raising the counter, but no table is created. For an unknown room the
// result is "1" and nothing is stored.
QString MyRoomModel::newTischId(const QString& raumId)
{
    QDomElement raum = findRaum(raumId);
    const QDomElement counter = raum.firstChildElement(maxTischIdTag);
    int highest = counter.text().toInt();
    // As for rooms: never below a table id in use, also when the counter is missing or stale.
    for (QDomElement t = firstTisch(raum); !t.isNull(); t = t.nextSiblingElement(tischTag))
        highest = std::max(highest, t.firstChildElement(tischIdTag).text().toInt());
    const QString next = QString::number(highest + 1);
    if (raum.isNull())
        return next;
    if (counter.isNull())
        raum.insertBefore(textElement(maxTischIdTag, next), firstTisch(raum)); // values stay before tables
    else
        replaceValue(raum, maxTischIdTag, next);
    raum.setAttribute(foldedAttribute, no);
    return next;
}

// The element is passed by value but refers to the shared node, so the document itself changes.
// Updating the table index is left to the calling method.
bool MyRoomModel::appendTisch(QDomElement raum, const TischMap& values)
{
    QDomElement tisch = m_document.createElement(tischTag);
    tisch.setAttribute(foldedAttribute, no);
    if (raum.appendChild(tisch).isNull())
        return false;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        tisch.appendChild(textElement(it.key(), it.value()));
    return true;
}

// No id is assigned here: the values must already contain a TischID, such as one from newTischId,
// or the table cannot be found by id later.
bool MyRoomModel::createTisch(const QString& raumId, const TischMap& values)
{
    if (values.isEmpty())
        return false;
    const QDomElement raum = findRaum(raumId);
    if (raum.isNull() || !appendTisch(raum, values))
        return false;
    // The table just appended is the room's last Tisch child, which is how it is reached again
    // here.
    m_tischIndex.appended(raum, raum.lastChildElement(tischTag));
    return true;
}

// The room's counter is not lowered: after table 5 is deleted with MaxTischID at 5, the next id is
// 6 and not 5 again.
bool MyRoomModel::deleteTisch(const QString& raumId, const QString& tischId)
{
    const QDomElement tisch = findTisch(raumId, tischId);
    if (tisch.isNull())
        return false;
    deleteElement(tisch);
    structureChanged();
    return true;
}

// --- helpers --------------------------------------------------------------------------------

bool MyRoomModel::setElementValue(QDomElement element, const QString& key, const QString& value,
                                  const QString& idTag)
{
    if (element.isNull())
        return false;
    replaceValue(element, key, value);
    element.setAttribute(foldedAttribute, no);
    // The index finds elements by this value, so a new id would leave it with an entry under the
    // old one.
    if (key == idTag)
        structureChanged();
    return true;
}

// Swaps the whole child element for a new one at the same place among its siblings, dropping any
// attributes it had. A key that does not exist is not created, so callers that need it must add it
// themselves.
void MyRoomModel::replaceValue(QDomElement parent, const QString& key, const QString& value)
{
    const QDomElement old = parent.firstChildElement(key);
    if (!old.isNull())
        parent.replaceChild(textElement(key, value), old);
}

QString MyRoomModel::getCurrentDateString()
{
    return MySchedModel::dateToString(Clock::today());
}
