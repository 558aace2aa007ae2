#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>

// Finds, among the children of one parent, the first element whose id child holds a given
// text, without walking all siblings on every lookup. The walk it stands for starts at the
// parent's first child named firstTag and steps to the next sibling named stepTag (any name
// when stepTag is empty); the first element in that walk wins for an id that occurs twice.
//
// The owner calls clear() whenever it adds, removes or re-ids elements. A hit is checked
// against the document before it is returned, a miss by a walk of the document, and a changed
// parent or first element rebuilds the index, so a stale entry is never answered.
class ElementIndex
{
public:
    ElementIndex(const QString& firstTag, const QString& stepTag, const QString& idTag);

    QDomElement find(const QDomElement& parent, const QString& id) const;
    // An element was appended to the parent's children, its id child already in place: it is
    // last in the walk, so it only adds an id not seen before.
    void appended(const QDomElement& parent, const QDomElement& element) const;
    void clear() const;

private:
    void build(const QDomElement& parent, const QDomElement& first) const;
    bool stillHolds(const QDomElement& element, const QDomElement& parent, const QString& id) const;
    QDomElement walk(const QDomElement& first, const QString& id) const;

    QString m_firstTag;
    QString m_stepTag;
    QString m_idTag;
    mutable bool m_built = false;
    mutable QDomElement m_parent;
    mutable QDomElement m_first;
    mutable QHash<QString, QDomElement> m_elements;
};
