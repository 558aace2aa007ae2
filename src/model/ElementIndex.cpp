#include "model/ElementIndex.h"

ElementIndex::ElementIndex(const QString& firstTag, const QString& stepTag, const QString& idTag)
    : m_firstTag(firstTag), m_stepTag(stepTag), m_idTag(idTag)
{
}

void ElementIndex::clear() const
{
    m_built = false;
    m_parent = QDomElement();
    m_first = QDomElement();
    m_elements.clear();
}

void ElementIndex::build(const QDomElement& parent, const QDomElement& first) const
{
    clear();
    m_parent = parent;
    m_first = first;
    m_built = true;
    for (QDomElement element = first; !element.isNull(); element = element.nextSiblingElement(m_stepTag)) {
        const QDomElement idChild = element.firstChildElement(m_idTag);
        if (idChild.isNull())
            continue; // an element without id is never found, not even by the empty text
        const QString id = idChild.text();
        if (!m_elements.contains(id))
            m_elements.insert(id, element);
    }
}

void ElementIndex::appended(const QDomElement& parent, const QDomElement& element) const
{
    if (!m_built || m_parent != parent || m_first.isNull()) {
        clear(); // the element may be the new first one: build afresh when asked
        return;
    }
    const QDomElement idChild = element.firstChildElement(m_idTag);
    if (!idChild.isNull() && !m_elements.contains(idChild.text()))
        m_elements.insert(idChild.text(), element);
}

bool ElementIndex::stillHolds(const QDomElement& element, const QDomElement& parent, const QString& id) const
{
    if (element.parentNode() != parent)
        return false;
    const QDomElement idChild = element.firstChildElement(m_idTag);
    return !idChild.isNull() && idChild.text() == id;
}

QDomElement ElementIndex::find(const QDomElement& parent, const QString& id) const
{
    if (parent.isNull())
        return QDomElement();
    const QDomElement first = parent.firstChildElement(m_firstTag);
    if (!m_built || m_parent != parent || m_first != first)
        build(parent, first);
    const QDomElement hit = m_elements.value(id);
    if (!hit.isNull() && stillHolds(hit, parent, id))
        return hit;
    // A miss is checked against the document as a hit is: an id may have been changed or an
    // element added through a handle the store gave out, unseen by the index.
    const QDomElement found = walk(first, id);
    if (!found.isNull() || !hit.isNull())
        build(parent, first);
    return found;
}

QDomElement ElementIndex::walk(const QDomElement& first, const QString& id) const
{
    for (QDomElement element = first; !element.isNull(); element = element.nextSiblingElement(m_stepTag)) {
        const QDomElement idChild = element.firstChildElement(m_idTag);
        if (!idChild.isNull() && idChild.text() == id)
            return element;
    }
    return QDomElement();
}
