/*
 * Keeps the App instances that sit directly under the document's root element, and answers which
 * exist, in which scope, with which type, bar position and settings. Reads go through an index of
 * the instances that is checked against the live document before use and rebuilt when it no longer
 * matches. Lookups by name check only the entries of that name, while walks over all instances
 * check every entry. Methods that add, rename or re-scope an instance drop the index first, then
 * edit the document. The Apps stored under each person are separate elements, which are found and
 * deleted by name without an index.
 */
#include "model/MyModel.h"

#include "model/MainDataTags.h"
#include "model/ModelLogging.h"
#include "model/UserGateway.h"

#include <algorithm>

using namespace MainDataTags;

namespace {
// The match is exact and case-sensitive. An App without a type element yields an empty text and so
// does not count as grading.
bool isGradingKind(const QString& typ)
{
    return typ == QLatin1String("Zensur") || typ == QLatin1String("Bewertung15_0") ||
           typ == QLatin1String("Bewertung+-");
}

// The scope filter of the type and position maps: global Apps and, with a scope, that scope's.
bool visibleIn(const QDomElement& name, const QString& bereich)
{
    // An instance without the attribute yields an empty scope. The check on bereich keeps an empty
    // argument from matching such instances, so an empty bereich leaves the global Apps alone.
    const QString scope = name.attribute(AttrBereich);
    return scope == ScopeGlobal || (!bereich.isEmpty() && scope == bereich);
}
} // namespace

// Without all, five kinds are returned; with it, nine more follow. The type "Spezialtyp" that
// createNotizenApp writes is in neither group.
QStringList MyModel::getAppTypeList(bool all)
{
    QStringList kinds{QStringLiteral("Zählen"), QStringLiteral("Bewertung+-"),
                      QStringLiteral("Bewertung15_0"), QStringLiteral("Status"), QStringLiteral("Zensur")};
    if (all)
        kinds << QStringLiteral("Anwesenheit") << QStringLiteral("Raumbau") << QStringLiteral("Sitzplan")
              << QStringLiteral("Stundenplan") << QStringLiteral("Apps") << QStringLiteral("Basisdaten")
              << QStringLiteral("Kurse") << QStringLiteral("Hausaufgaben") << QStringLiteral("Notizen");
    return kinds;
}

// Scopes come in document order and once each. Instances with an empty scope add nothing, so an
// empty list can mean either an unknown name or one without any scope.
QStringList MyModel::getMetaAppBereiche(const QString& appName) const
{
    QStringList scopes;
    forEachIndexedMetaApp([&](const QDomElement&, const QDomElement& name) {
        if (name.text() == appName) {
            const QString scope = name.attribute(AttrBereich);
            if (!scope.isEmpty() && !scopes.contains(scope))
                scopes.append(scope);
        }
        return true;
    });
    return scopes;
}

// --- the index of the App instances ----------------------------------------------------------

void MyModel::rebuildMetaAppIndex() const
{
    // Entries are addressed by their place in m_metaApps, so both containers must be emptied and
    // filled together.
    m_metaApps.clear();
    m_metaAppsByName.clear();
    const QDomElement root = m_document.documentElement();
    for (QDomElement app = root.firstChildElement(TagMetaApp); !app.isNull();
         app = app.nextSiblingElement(TagMetaApp)) {
        // An instance without a name element gets no entry, so neither the walks nor the lookups
        // by name ever show it.
        const QDomElement name = app.firstChildElement(TagAnwendungsname);
        if (name.isNull())
            continue;
        // The number is taken before the append and is therefore the place the new entry will get:
        // with two entries present, 2 is stored and the third entry lands at index 2. Swapping the
        // two lines would make each number point one too far.
        m_metaAppsByName[name.text()].append(m_metaApps.size());
        m_metaApps.append({app, name, name.text(), name.attribute(AttrBereich)});
    }
    // The root and its last child are remembered as nodes, not as copies, so a later comparison
    // tells whether they are still the same nodes. The last child may be any node, not just an App
    // instance.
    m_metaAppRoot = root;
    m_metaAppLastChild = root.lastChild();
    m_metaAppIndexBuilt = true;
    m_metaAppIndexCheckedAt = m_revision;
}

// Callers use this before changing an instance, and the next lookup then builds the index anew.
// Element handles already fetched from the index stay usable, because a QDomElement refers to the
// node and does not own a copy of it.
void MyModel::dropMetaAppIndex() const
{
    m_metaApps.clear();
    m_metaAppsByName.clear();
    m_metaAppRoot = QDomElement();
    m_metaAppLastChild = QDomNode();
    // This flag alone marks a dropped index: in a document without a root element, the emptied
    // root and last child would equal the document's null nodes and pass for a match.
    m_metaAppIndexBuilt = false;
}

// Compares what was indexed with the document as it is now: the instance still hangs under the
// indexed root with its tag, its first name element is the same node, and text and scope are
// unchanged. The parent check catches an instance that was removed, since its handle still works
// after that.
bool MyModel::metaAppEntryHolds(const MetaAppEntry& entry) const
{
    return entry.app.parentNode() == m_metaAppRoot && entry.app.tagName() == TagMetaApp &&
           entry.app.firstChildElement(TagAnwendungsname) == entry.name &&
           VorfallRef::elementHasText(entry.name, entry.appName) &&
           entry.name.attribute(AttrBereich) == entry.scope;
}

bool MyModel::metaAppIndexHolds(bool everyEntry) const
{
    // An instance is added at the end of the root: a new last child tells of it. Every entry is
    // checked, so that a renamed, re-scoped or removed instance is never answered, whoever changed
    // it through a handle the store gave out; until the store writes again, a lookup by name
    // checks the entries of its name only (metaAppsNamed), as an App's settings are read many
    // times in a row and the store may hold hundreds of instances.
    const QDomElement root = m_document.documentElement();
    // The cheap comparisons come first and apply to both modes. A replaced root or a new last
    // child ends the check before any entry is read.
    if (!m_metaAppIndexBuilt || root != m_metaAppRoot || root.lastChild() != m_metaAppLastChild)
        return false;
    // The shortcut for lookups by name: if all entries were already checked at this revision, they
    // are not checked again. Walks pass true and never take it.
    if (!everyEntry && m_metaAppIndexCheckedAt == m_revision)
        return true;
    for (const MetaAppEntry& entry : qAsConst(m_metaApps)) {
        if (!metaAppEntryHolds(entry))
            return false;
    }
    // Set only after every entry has passed, because the shortcut above relies on this number
    // standing for a complete check.
    m_metaAppIndexCheckedAt = m_revision;
    return true;
}

// Walks the instances in document order until visit returns false. The callbacks must therefore
// return true for an instance they skip, or the ones after it are lost.
void MyModel::forEachIndexedMetaApp(const MetaAppVisit& visit) const
{
    if (!metaAppIndexHolds(true))
        rebuildMetaAppIndex();
    // A copy: visit may change the instances.
    const QVector<MetaAppEntry> entries = m_metaApps;
    for (const MetaAppEntry& entry : entries) {
        if (!visit(entry.app, entry.name))
            return;
    }
}

// Returns the places in m_metaApps of all instances of a name, in document order, or an empty
// list. The result refers into the index itself, so it must not be used after a rebuild or a drop;
// callers read it at once and change nothing meanwhile.
const QVector<int>& MyModel::metaAppsNamed(const QString& appName) const
{
    static const QVector<int> none;
    if (!metaAppIndexHolds(false))
        rebuildMetaAppIndex();
    auto hit = m_metaAppsByName.constFind(appName);
    if (hit != m_metaAppsByName.constEnd()) {
        // Needed because the index check may have taken the shortcut. If one entry of the name
        // fails, the numbers can no longer be relied on, and the whole index is rebuilt before the
        // name is looked up again.
        const bool holds = std::all_of(hit->cbegin(), hit->cend(),
                                       [this](int i) { return metaAppEntryHolds(m_metaApps.at(i)); });
        if (holds)
            return *hit;
        rebuildMetaAppIndex();
        hit = m_metaAppsByName.constFind(appName);
        if (hit != m_metaAppsByName.constEnd())
            return *hit;
    }
    // A name the index does not know is looked for in the document, as the other indexes of the
    // stores check a miss.
    bool found = false;
    // Finds an instance that was renamed to this name, or inserted somewhere other than at the
    // end, since the last full check. The scan stops at the first match, as the rebuild then
    // collects all of them. A name that does not exist costs this scan on each call.
    const QDomElement root = m_document.documentElement();
    for (QDomElement app = root.firstChildElement(TagMetaApp); !app.isNull() && !found;
         app = app.nextSiblingElement(TagMetaApp)) {
        const QDomElement name = app.firstChildElement(TagAnwendungsname);
        found = !name.isNull() && VorfallRef::elementHasText(name, appName);
    }
    if (!found)
        return none;
    rebuildMetaAppIndex();
    hit = m_metaAppsByName.constFind(appName);
    return hit != m_metaAppsByName.constEnd() ? *hit : none;
}

// Looks for an instance with exactly this scope. Unlike findMetaApp, it does not let a global
// instance stand in for another scope.
bool MyModel::hasMetaApp(const QString& appName, const QString& bereich) const
{
    // The scopes of a name are its non-empty Bereich values.
    if (bereich.isEmpty())
        return false;
    for (int i : metaAppsNamed(appName)) {
        if (m_metaApps.at(i).scope == bereich)
            return true;
    }
    return false;
}

// With instances of one name in the order "7a", global, the answer is the "7a" element and
// isGlobal is true, whatever bereich was asked for. Callers that need the scope of the element
// itself must read it from the element, as setMetaAppBereich does.
QDomElement MyModel::lookupMetaApp(const QString& appName, const QString& bereich, bool* isGlobal) const
{
    // The first instance of the name when any instance of it is global, else the first of the name
    // in the scope.
    QDomElement firstInScope;
    bool global = false;
    const QVector<int>& named = metaAppsNamed(appName);
    for (int i : named) {
        const MetaAppEntry& entry = m_metaApps.at(i);
        if (entry.scope == ScopeGlobal) {
            global = true;
            break;
        }
        if (firstInScope.isNull() && entry.scope == bereich)
            firstInScope = entry.app;
    }
    if (isGlobal)
        *isGlobal = global;
    // The list cannot be empty when global is set, so first() is valid here. The element is null
    // when neither a global instance nor one of the scope exists.
    return global ? m_metaApps.at(named.first()).app : firstInScope;
}

QDomElement MyModel::findMetaApp(const QString& appName, const QString& bereich) const
{
    return lookupMetaApp(appName, bereich, nullptr);
}

// Returns the text of the first child named key or, with attrName, of the first such child whose
// attribute equals attrValue. A missing App or child gives an empty string, because Qt's null
// elements answer further calls with null elements and empty text.
QString MyModel::getMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                                 const QString& attrName, const QString& attrValue) const
{
    const QDomElement app = findMetaApp(appName, bereich);
    QDomElement child = app.firstChildElement(key);
    if (!attrName.isEmpty()) {
        while (!child.isNull() && child.attribute(attrName) != attrValue)
            child = child.nextSiblingElement(key);
    }
    return child.text();
}

// Keyed by name and therefore sorted by name. When a name occurs more than once among the visible
// instances, the last one in the document sets the type. Instances without a type element are left
// out.
QMap<QString, QString> MyModel::getAppTypeMap(const QString& bereich) const
{
    QMap<QString, QString> types;
    forEachIndexedMetaApp([&](const QDomElement& app, const QDomElement& name) {
        const QDomElement typ = app.firstChildElement(TagTyp);
        if (!typ.isNull() && visibleIn(name, bereich))
            types.insert(name.text(), typ.text());
        return true;
    });
    return types;
}

// The same map without the scope filter: a name used in several scopes has one entry, with the
// type of its last instance.
QMap<QString, QString> MyModel::getAppTypeMapAll() const
{
    QMap<QString, QString> types;
    forEachIndexedMetaApp([&](const QDomElement& app, const QDomElement& name) {
        const QDomElement typ = app.firstChildElement(TagTyp);
        if (!typ.isNull())
            types.insert(name.text(), typ.text());
        return true;
    });
    return types;
}

// Builds the whole map for one answer, so a caller that needs several types should take
// getAppTypeMap once. An unknown or invisible App gives an empty string.
QString MyModel::getAppType(const QString& appName, const QString& bereich) const
{
    return getAppTypeMap(bereich).value(appName);
}

QStringList MyModel::getAppsOfBereich(const QString& bereich) const
{
    return getAppTypeMap(bereich).keys();
}

// One entry for each instance that has a type, in document order. A name that exists in two scopes
// is listed twice, unlike in the maps.
QStringList MyModel::getAllMetaAppNames() const
{
    QStringList names;
    forEachIndexedMetaApp([&](const QDomElement& app, const QDomElement& name) {
        if (!app.firstChildElement(TagTyp).isNull())
            names.append(name.text());
        return true;
    });
    return names;
}

// Maps bar places to names. Place 0 stands for no place and may hold many names, while another
// place holds one.
QMultiMap<int, QString> MyModel::getAppPositions(const QString& bereich) const
{
    QMultiMap<int, QString> positions;
    forEachIndexedMetaApp([&](const QDomElement& app, const QDomElement& name) {
        const QDomElement position = app.firstChildElement(TagPosition);
        if (position.isNull() || !visibleIn(name, bereich))
            return true;
        // Text that is not a number converts to 0 and so counts as having no place.
        const int place = position.text().toInt();
        if (place == 0)
            positions.insert(0, name.text());
        else
            positions.replace(place, name.text());
        // The other places go through replace: if two visible Apps both carry 3, the later one in
        // the document takes the place and the earlier one is missing from the result.
        return true;
    });
    return positions;
}

// Starts from the positions, so a grading App without a position element is not returned. The bar
// order is lost again, since the result is sorted by name.
QMap<QString, QString> MyModel::getGradingApps(const QString& bereich) const
{
    QMap<QString, QString> grading;
    const QMap<QString, QString> types = getAppTypeMap(bereich);
    const QMultiMap<int, QString> positions = getAppPositions(bereich);
    for (const QString& name : positions) {
        const QString typ = types.value(name);
        if (isGradingKind(typ))
            grading.insert(name, typ);
    }
    return grading;
}

// Searches all scopes and maps each name to the scope it was found in. For a name with several
// matching instances, the scope of the last one remains.
QMap<QString, QString> MyModel::getAppsWithNotenprozente(const QString& vorlage) const
{
    QMap<QString, QString> users;
    forEachIndexedMetaApp([&](const QDomElement& app, const QDomElement& name) {
        const QDomElement prozente = app.firstChildElement(QStringLiteral("Notenprozente"));
        if (isGradingKind(app.firstChildElement(TagTyp).text()) && !prozente.isNull() &&
            prozente.text() == vorlage && !name.text().isEmpty())
            users.insert(name.text(), name.attribute(AttrBereich));
        return true;
    });
    qCDebug(lcModel) << "Apps with the percent template" << vorlage << users;
    return users;
}

// Collects the elements stored under the persons, not the App instances. A global App is matched
// by name alone, since its scope then does not matter, and ScopeAll also switches the scope
// comparison off.
QList<QDomElement> MyModel::findPersonApps(const QString& appName, const QString& bereich) const
{
    QList<QDomElement> result;
    const bool global = hasMetaApp(appName, ScopeGlobal);
    const bool all = bereich == ScopeAll;
    const QDomElement root = m_document.documentElement();
    for (QDomElement person = root.firstChildElement(TagPerson); !person.isNull();
         person = person.nextSiblingElement(TagPerson)) {
        for (QDomElement app = person.firstChildElement(TagAnwendung); !app.isNull();
             app = app.nextSiblingElement(TagAnwendung)) {
            const QDomElement name = app.firstChildElement(TagAnwendungsname);
            if (name.isNull() || name.text() != appName)
                continue;
            if (!global && !all && name.attribute(AttrBereich) != bereich)
                continue;
            result.append(app);
            // Apart from ScopeAll, one person contributes at most one element, the first match.
            // With ScopeAll the same name may occur in several scopes, so the search goes on.
            if (!all)
                break;
        }
    }
    return result;
}

bool MyModel::createMetaApp(const QString& appName, const QString& typ, const QString& bereich)
{
    // A global App needs a name that no scope uses yet, because lookupMetaApp prefers a global App
    // over those of the scopes. An App for a scope is refused only if that same scope already has
    // the name.
    if (bereich == ScopeGlobal) {
        if (!getMetaAppBereiche(appName).isEmpty()) {
            qCDebug(lcModel).noquote() << "Fehler in model:createMetaApp: die GLOBAL zu erstellende App " +
                                              appName + " gibt es schon in einem anderen Bereich";
            return false;
        }
    } else if (hasMetaApp(appName, bereich)) {
        qCDebug(lcModel).noquote() << "Fehler in model:createMetaApp: die zu erstellende App " + appName +
                                          " gibt es schon für den Bereich " + bereich + "!";
        return false;
    }
    setModified(true);
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return false;
    dropMetaAppIndex();
    QDomElement app = newAppElement(TagMetaApp, appName, bereich);
    appendTextElement(app, TagTyp, typ);
    // Only a global App gets a place in the bar. The "0" of the others is the shared place that
    // getAppPositions keeps for Apps without one.
    appendTextElement(app, TagPosition, bereich == ScopeGlobal ? newAppPosition() : QStringLiteral("0"));
    return !root.appendChild(app).isNull();
}

// Builds the element with its name and scope but does not attach it to the tree; the caller has to
// append it.
QDomElement MyModel::newAppElement(const QString& tag, const QString& appName, const QString& bereich)
{
    QDomElement app = m_document.createElement(tag);
    QDomElement name = m_document.createElement(TagAnwendungsname);
    name.setAttribute(AttrBereich, bereich);
    name.appendChild(m_document.createTextNode(appName));
    app.appendChild(name);
    return app;
}

// Does nothing if a global notes App exists. No position element is written, so getAppPositions
// does not list the App and removeApp finds no place to close.
void MyModel::createNotizenApp()
{
    const QString notizen = QStringLiteral("Notizen");
    if (!findMetaApp(notizen, ScopeGlobal).isNull())
        return;
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return;
    dropMetaAppIndex();
    root.appendChild(newAppElement(TagMetaApp, notizen, ScopeGlobal));
    // The instance must be in the document by now, as setMetaAppValue looks it up by name and
    // scope.
    setMetaAppValue(notizen, ScopeGlobal, TagTyp, QStringLiteral("Spezialtyp"));
}

bool MyModel::setMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                              const QString& value, const QString& attrName, const QString& attrValue)
{
    setModified(true);
    // The lookup comes before the index is dropped, as it may rebuild the index. For a name with a
    // global instance, bereich does not narrow the choice.
    QDomElement app = findMetaApp(appName, bereich);
    if (app.isNull())
        return false;
    // A new name or scope of the instance itself.
    if (key == TagAnwendungsname)
        dropMetaAppIndex();
    return replaceValue(app, key, value, attrName, attrValue, true);
}

bool MyModel::deleteMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                                 const QString& value, const QString& attrName, const QString& attrValue)
{
    setModified(true);
    const QDomElement app = findMetaApp(appName, bereich);
    if (app.isNull())
        return false;
    // Only the outbox entries may go; the settings of an App stay.
    if (key != QLatin1String("Postausgang")) {
        // Reached only when the App exists; a missing App returns false without a message.
        UserGateway::message(
            this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Fehler"),
            QStringLiteral(
                "Das Programm will gerade ein Meta-App-Element löschen, das nicht gelöscht werden sollte."));
        return false;
    }
    return deleteFirstEntry(app, key, value, attrName, attrValue);
}

// Moves a global App into a scope. The lookup may return an instance of another scope that stands
// first in the document, so the attribute is compared before it is overwritten.
bool MyModel::setMetaAppBereich(const QString& appName, const QString& bereich)
{
    setModified(true);
    QDomElement name = findMetaApp(appName, ScopeGlobal).firstChildElement(TagAnwendungsname);
    if (name.isNull() || name.attribute(AttrBereich) != ScopeGlobal)
        return false;
    dropMetaAppIndex();
    name.setAttribute(AttrBereich, bereich);
    return true;
}

bool MyModel::setMetaAppGlobal(const QString& appName, const QString& bereich)
{
    setModified(true);
    // The name must exist in this one scope and no other. With "7a" and "7b" the call is refused,
    // since a global App would then hide the one in "7b".
    if (getMetaAppBereiche(appName) != QStringList{bereich})
        return false;
    QDomElement name = findMetaApp(appName, bereich).firstChildElement(TagAnwendungsname);
    if (name.isNull() || name.attribute(AttrBereich) != bereich)
        return false;
    dropMetaAppIndex();
    name.setAttribute(AttrBereich, ScopeGlobal);
    return true;
}

void MyModel::removeApp(const QString& appName, const QString& bereich, bool withPersonApps)
{
    setModified(true);
    // Place and scope are read first, because they cannot be looked up once the instance is
    // deleted.
    const int place = getMetaAppValue(appName, bereich, TagPosition).toInt();
    bool global = false;
    const QDomElement app = lookupMetaApp(appName, bereich, &global);
    if (withPersonApps) {
        // Must run before the instance is deleted: findPersonApps asks whether the name is global
        // to decide if scopes count. The persons' elements are deleted even when no instance is
        // found.
        const QList<QDomElement> personApps = findPersonApps(appName, bereich);
        for (const QDomElement& personApp : personApps)
            deleteElement(personApp);
    }
    if (app.isNull())
        return;
    deleteElement(app);
    // A global App without a bar place (such as the notes App) leaves no gap to close.
    if (!global || place < 1)
        return;
    // Taken after the deletion and not updated by the writes below, so each App is moved once.
    const QMultiMap<int, QString> positions = getAppPositions(bereich);
    const int max = getMetaDBValue(QStringLiteral("AnwendungMaxPosition")).toInt();
    // Moves the Apps behind the gap up by one. Removing place 2 of 4 turns 3 into 2 and 4 into 3,
    // and the stored maximum becomes 3. Places without an App are skipped.
    for (int i = place + 1; i <= max; ++i) {
        const QString name = positions.value(i);
        if (!name.isEmpty())
            setMetaAppValue(name, bereich, TagPosition, QString::number(i - 1));
    }
    setMetaDBValue(QStringLiteral("AnwendungMaxPosition"), QString::number(max - 1));
}
