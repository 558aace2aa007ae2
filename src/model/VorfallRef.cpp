#include "model/VorfallRef.h"

VorfallRecord VorfallRecord::read(const QDomElement& vorfall)
{
    VorfallRecord record;
    record.element = vorfall;
    for (QDomNode child = vorfall.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement())
            record.fields.append({child.nodeName(), VorfallRef::textOf(child.toElement())});
    }
    return record;
}

namespace {
// Most names differ in length: those are told apart without a call.
bool sameName(const QString& name, const QString& key)
{
    return name.size() == key.size() && name == key;
}
} // namespace

const QString* VorfallRef::last(const QString& key) const
{
    for (int i = m_record.fields.size() - 1; i >= 0; --i) {
        if (sameName(m_record.fields.at(i).first, key))
            return &m_record.fields.at(i).second;
    }
    return nullptr;
}

const QString* VorfallRef::first(const QString& key) const
{
    for (const auto& field : m_record.fields) {
        if (sameName(field.first, key))
            return &field.second;
    }
    return nullptr;
}

QString VorfallRef::value(const QString& key) const
{
    const QString* text = last(key);
    return text ? *text : QString();
}

bool VorfallRef::hasValue(const QString& key, const QString& text) const
{
    const QString* field = last(key);
    return field ? *field == text : text.isEmpty();
}

bool VorfallRef::firstHasValue(const QString& key, const QString& text, bool missingMatchesEmpty) const
{
    const QString* field = first(key);
    return field ? *field == text : missingMatchesEmpty && text.isEmpty();
}

QString VorfallRef::firstValue(const QString& key) const
{
    const QString* text = first(key);
    return text ? *text : QString();
}

QHash<QString, QString> VorfallRef::fields() const
{
    QHash<QString, QString> fields;
    for (const auto& field : m_record.fields)
        fields.insert(field.first, field.second);
    return fields;
}

QHash<QString, QString> VorfallRef::fieldsOf(const QDomElement& vorfall)
{
    QHash<QString, QString> fields;
    for (QDomElement child = vorfall.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        fields.insert(child.tagName(), textOf(child));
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

QString VorfallRef::textOf(const QDomElement& element)
{
    const QDomNode first = element.firstChild();
    if (first.isText() && first.nextSibling().isNull()) {
        const QString value = first.nodeValue();
        // An empty node reads as text() reads it, never as a null text.
        if (!value.isEmpty())
            return value;
    }
    return element.text();
}
