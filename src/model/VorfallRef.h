#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <utility>
#include <vector>

// One event ("Vorfall") of the main data as the store keeps it read for the roads that look at
// many events of a pupil on every tap (the event of the day, the sums a button shows): its element
// and its fields in document order, each field's text shared with the document.
struct VorfallRecord
{
    // A field's name, its length beside it, so that most names are told apart without reading
    // them, and its text.
    struct Field
    {
        QString name;
        QString text;
        int nameSize;
    };
    QDomElement element;
    QVarLengthArray<Field, 10> fields;

    static VorfallRecord read(const QDomElement& vorfall);
};

// A pupil's events of one App as the store keeps them read, in the order of an event list. Shared
// with the store: held, it stays as it was read whatever the store writes meanwhile.
using VorfallReading = std::shared_ptr<const std::vector<VorfallRecord>>;

// A look at one event read in place. A field reads as it does in an event list: the text of the
// event's child of that name, of two such children the later one, the empty text when there is
// none.
class VorfallRef
{
public:
    explicit VorfallRef(const VorfallRecord& record) : m_record(record) {}

    QString value(const QString& key) const;
    // Whether value(key) is text, without copying the field's text.
    bool hasValue(const QString& key, const QString& text) const;
    // The same for the first child of that name, as the course filter of the event lists reads it;
    // without such a child, whether missingMatchesEmpty and text is empty.
    bool firstHasValue(const QString& key, const QString& text, bool missingMatchesEmpty = true) const;
    QString firstValue(const QString& key) const;
    // The event as an event list holds it: every child's name to its text.
    QHash<QString, QString> fields() const;
    const QDomElement& element() const { return m_record.element; }

    static QHash<QString, QString> fieldsOf(const QDomElement& vorfall);
    // Whether the element's text is text, read without a copy where it is one text node; a null
    // element reads as the empty text.
    static bool elementHasText(const QDomElement& element, const QString& text);
    // The element's text as QDomElement::text() makes it, shared with the document where it is one
    // text node that is not empty (text() copies every text): the event lists and readings read
    // every field of every event.
    static QString textOf(const QDomElement& element);

private:
    const QString* last(const QString& key) const;
    const QString* first(const QString& key) const;

    const VorfallRecord& m_record;
};
