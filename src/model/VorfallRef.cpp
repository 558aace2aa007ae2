#include "model/VorfallRef.h"

void VorfallRef::scan() const
{
    m_scanned = true;
    for (QDomNode child = m_vorfall.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            m_fields.append({child.nodeName(), child.toElement()});
    }
}

QDomElement VorfallRef::last(const QString& key) const
{
    if (!m_scanned)
        scan();
    for (int i = m_fields.size() - 1; i >= 0; --i) {
        if (m_fields.at(i).name == key)
            return m_fields.at(i).element;
    }
    return QDomElement();
}

QDomElement VorfallRef::first(const QString& key) const
{
    if (!m_scanned)
        scan();
    for (const Field& field : m_fields) {
        if (field.name == key)
            return field.element;
    }
    return QDomElement();
}

QString VorfallRef::value(const QString& key) const
{
    return last(key).text();
}

bool VorfallRef::hasValue(const QString& key, const QString& text) const
{
    return elementHasText(last(key), text);
}

bool VorfallRef::firstHasValue(const QString& key, const QString& text) const
{
    return elementHasText(first(key), text);
}

QHash<QString, QString> VorfallRef::fields() const
{
    return fieldsOf(m_vorfall);
}

QHash<QString, QString> VorfallRef::fieldsOf(const QDomElement& vorfall)
{
    QHash<QString, QString> fields;
    for (QDomElement child = vorfall.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fields.insert(child.tagName(), child.text());
    return fields;
}

bool VorfallRef::elementHasText(const QDomElement& element, const QString& text)
{
    if (element.isNull())
        return text.isEmpty();
    const QDomNode first = element.firstChild();
    if (first.isNull())
        return text.isEmpty();
    if (first.isText() && first.nextSibling().isNull())
        return first.nodeValue() == text;
    return element.text() == text;
}
