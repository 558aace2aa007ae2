/*
 * Reads an event's child elements once into a list and answers lookups from that list.
 * VorfallRecord::read() fills it in document order; a VorfallRef only refers to the record, which
 * must therefore outlive it. Lookups by name run through last() or first(), which differ only when
 * a name occurs twice. The static helpers work on elements directly and need no record.
 */
#include "model/VorfallRef.h"

VorfallRecord VorfallRecord::read(const QDomElement& vorfall)
{
    VorfallRecord record;
    record.element = vorfall;
    for (QDomNode child = vorfall.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Comments and loose text between the children are nodes too, but no fields.
        if (child.isElement()) {
            const QString name = child.nodeName();
            record.fields.append({name, VorfallRef::textOf(child.toElement()), name.size()});
        }
    }
    return record;
}

namespace {
// Most names differ in length: those are told apart without reading the name.
bool sameName(const VorfallRecord::Field& field, const QString& key, int keySize)
{
    return field.nameSize == keySize && field.name == key;
}
} // namespace

// Null means there is no such child, while a child without text gives a pointer to an empty text.
// The pointer leads into the record and is valid only while its fields stay unchanged.
const QString* VorfallRef::last(const QString& key) const
{
    const int size = key.size();
    // Searching from the end finds the later of two equal names, in agreement with fields().
    for (int i = m_record.fields.size() - 1; i >= 0; --i) {
        if (sameName(m_record.fields.at(i), key, size))
            return &m_record.fields.at(i).text;
    }
    return nullptr;
}

const QString* VorfallRef::first(const QString& key) const
{
    const int size = key.size();
    for (const auto& field : m_record.fields) {
        if (sameName(field, key, size))
            return &field.text;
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
    // With missingMatchesEmpty false, a missing child does not match even an empty text, so absent
    // and empty can be told apart.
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
    // Inserting in document order lets a later child overwrite an earlier one: a=1, then a=2
    // leaves a=2.
    for (const auto& field : m_record.fields)
        fields.insert(field.name, field.text);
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
    // Several or nested nodes have to be joined first: <a>x<b>y</b></a> compares as "xy".
    return element.text() == text;
}

QString VorfallRef::textOf(const QDomElement& element)
{
    const QDomNode first = element.firstChild();
    // An element without children, or a null one, gives a null node here; isText() is then false
    // and text() supplies the result.
    if (first.isText() && first.nextSibling().isNull()) {
        const QString value = first.nodeValue();
        // An empty node reads as text() reads it, never as a null text.
        if (!value.isEmpty())
            return value;
    }
    return element.text();
}
