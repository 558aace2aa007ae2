/*
 * Reads and writes the persons of the XML document, which are child elements of its root with one
 * text child per value. Readers find a person by id through findPerson, or walk the whole list
 * when they look for a name or collect ids. A new person is built in the document first and then
 * entered into the person index, if that is already built. The stored full name repeats the first
 * and last name, so the code that writes those writes it too.
 */
#include "model/MyModel.h"

#include "model/MainDataTags.h"
#include "model/ModelLogging.h"

using namespace MainDataTags;

QDomElement MyModel::appendNewElement(QDomElement& parent, const QString& tag)
{
    // A null parent or a refused append both come out as a null node, so callers need to test only
    // the returned element.
    const QDomNode appended = parent.appendChild(parent.ownerDocument().createElement(tag));
    if (appended.isNull()) {
        qCDebug(lcModel) << "Das Erzeugte ist NULL";
        return QDomElement();
    }
    return appended.toElement();
}

bool MyModel::appendTextElement(QDomElement& parent, const QString& tag, const QString& text)
{
    QDomElement element = appendNewElement(parent, tag);
    if (element.isNull())
        return false;
    element.appendChild(parent.ownerDocument().createTextNode(text));
    return true;
}

// Walks the persons in document order and compares the stored TagName text exactly, case included.
// The first match decides: with two persons of the same name the later one is not reached, and a
// match without an id gives "-1" just like no match.
QString MyModel::getPersonIdByName(const QString& name) const
{
    const QList<QDomElement> persons = getPersonElements();
    for (const QDomElement& person : persons) {
        const QDomElement display = person.firstChildElement(TagName);
        if (display.isNull() || display.text() != name)
            continue;
        const QDomElement id = person.firstChildElement(TagId);
        return id.isNull() ? QStringLiteral("-1") : id.text();
    }
    return QStringLiteral("-1");
}

QString MyModel::getName(const QString& personId) const
{
    return getPersonValue(personId, TagName);
}

QString MyModel::getVorname(const QString& personId) const
{
    return getPersonValue(personId, TagVorname);
}

QString MyModel::getBildname(const QString& personId) const
{
    return getPersonValue(personId, QStringLiteral("Bildname"));
}

// Only "w" or "W" selects emptyf.png; any other value, an empty one included, gives emptym.png.
QString MyModel::getPhotoPlaceholder(const QString& personId) const
{
    return getPersonValue(personId, QStringLiteral("Geschlecht")).toLower() == QLatin1String("w")
               ? QStringLiteral("emptyf.png")
               : QStringLiteral("emptym.png");
}

QString MyModel::getNachname(const QString& personId) const
{
    const QDomElement person = findPerson(personId);
    return nachnameMitTitel(person.firstChildElement(TagNamenstitel).text(),
                            person.firstChildElement(TagNachname).text());
}

// Puts the name together from its parts, title included: "Anna", "Dr." and "Berg" give "Anna Dr.
// Berg". The TagName text written by createPerson and setPersonNames gets no title added, so this
// result does not serve as a search text for getPersonIdByName once a title is set.
QString MyModel::getDisplayName(const QString& personId) const
{
    const QDomElement person = findPerson(personId);
    // Without this check a missing person would come out as a single space, the separator that
    // displayName puts between two empty texts.
    if (person.isNull())
        return QString();
    return displayName(person.firstChildElement(TagVorname).text(),
                       nachnameMitTitel(person.firstChildElement(TagNamenstitel).text(),
                                        person.firstChildElement(TagNachname).text()));
}

bool MyModel::isMaennlich(const QString& personId) const
{
    return getPersonValue(personId, QStringLiteral("Geschlecht")).toLower() == QLatin1String("m");
}

// Looks the person up once for all keys. A key without a child element is left out of the result,
// while an empty child gives an empty text, so callers can tell the two apart.
QHash<QString, QString> MyModel::getPersonValues(const QString& personId, const QStringList& keys) const
{
    QHash<QString, QString> values;
    const QDomElement person = findPerson(personId);
    if (person.isNull())
        return values;
    for (const QString& key : keys) {
        const QDomElement child = person.firstChildElement(key);
        if (!child.isNull())
            values.insert(key, child.text());
    }
    return values;
}

QStringList MyModel::getAllPersonIds() const
{
    QStringList ids;
    const QList<QDomElement> persons = getPersonElements();
    for (const QDomElement& person : persons) {
        const QDomElement id = person.firstChildElement(TagId);
        if (!id.isNull())
            ids.append(id.text());
    }
    return ids;
}

QList<QDomElement> MyModel::getPersonElements() const
{
    return childElements(m_document.documentElement(), TagPerson);
}

// Maps the attribute value of each matching child to its text. Children with a missing or empty
// attribute are skipped, and of two children with the same value the later one wins.
QHash<QString, QString> MyModel::getChildTextsByAttribute(const QDomElement* parent, const QString& tag,
                                                          const QString& attrName)
{
    QHash<QString, QString> texts;
    if (!parent)
        return texts;
    for (QDomElement child = parent->firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        const QString value = child.attribute(attrName);
        if (!value.isEmpty())
            texts.insert(value, child.text());
    }
    return texts;
}

QString MyModel::createPerson(const QString& nachname, const QString& vorname)
{
    // Set before anything can fail, so the model counts as modified even when no person is created
    // and an empty id is returned.
    setModified(true);
    QDomElement root = m_document.documentElement();
    if (root.isNull())
        return QString();
    // A counter behind the ids in the file would hand out an id that a person holds already, and
    // every later write for the new person would change the old one. Such ids are passed over.
    QString id;
    do {
        // The loop ends only because newPersonId moves on to another id with each call; an empty
        // id means that there is none to give.
        id = newPersonId();
        if (id.isEmpty())
            return QString();
    } while (isPersonIdTaken(id));
    QDomElement person = appendNewElement(root, TagPerson);
    if (person.isNull())
        return QString();
    // The id comes last: until it is in place, no lookup by id can see the person.
    const bool complete = appendTextElement(person, TagNachname, nachname) &&
                          appendTextElement(person, TagVorname, vorname) &&
                          appendTextElement(person, TagName, displayName(vorname, nachname)) &&
                          appendTextElement(person, TagId, id);
    if (!complete)
        return QString();
    // isPersonIdTaken takes a miss in a built index as proof that an id is free, so the new person
    // has to be entered at once.
    if (m_personIndexBuilt)
        m_personIndex.insert(id, person);
    return id;
}

bool MyModel::isPersonIdTaken(const QString& personId) const
{
    // Persons come into the document only here, where they enter the index, or with a whole new
    // document, and an id changes only through replaceValue: both drop the index. A built index
    // thus knows every id, and a miss needs no walk through thousands of persons.
    if (!m_personIndexBuilt)
        rebuildPersonIndex();
    // A hit alone is not enough: an entry whose person findPerson no longer finds counts as free.
    return m_personIndex.contains(personId) && !findPerson(personId).isNull();
}

QString MyModel::nachnameMitTitel(const QString& namenstitel, const QString& nachname)
{
    return namenstitel.isEmpty() ? nachname : namenstitel + QLatin1Char(' ') + nachname;
}

QString MyModel::displayName(const QString& vorname, const QString& nachname)
{
    return vorname + QLatin1Char(' ') + nachname;
}

// Reverses nachnameMitTitel. The prefix includes the space, so with the title "Dr" the text "Dr
// Drews" becomes "Drews", while "Drews" alone stays whole.
QString MyModel::nachnameFromDisplay(const QString& personId, const QString& displayed) const
{
    const QString titel = getPersonValue(personId, TagNamenstitel);
    const QString prefix = titel + QLatin1Char(' ');
    if (!titel.isEmpty() && displayed.startsWith(prefix))
        return displayed.mid(prefix.size());
    return displayed;
}

// Expects the last name without its title, since it is stored as given; nachnameFromDisplay takes
// the title off. The writes stop at the first that fails, and those before it stay in place.
bool MyModel::setPersonNames(const QString& personId, const QString& vorname, const QString& nachname)
{
    if (!setPersonValue(personId, TagVorname, vorname))
        return false;
    return setPersonValue(personId, TagNachname, nachname) &&
           setPersonValue(personId, TagName, displayName(vorname, nachname));
}
