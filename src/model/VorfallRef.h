#pragma once

#include <QDomElement>
#include <QHash>
#include <QString>
#include <QVarLengthArray>

// One event ("Vorfall") of the main data read in place, for the roads that look at many events of
// a pupil on every tap (the event of the day, the sums a button shows): nothing of the event is
// copied until asked for, and its fields are walked once, at the first question, however many
// are asked. A field reads as it does in an event list: the text of the event's child of that
// name, of two such children the later one, the empty text when there is none.
class VorfallRef
{
public:
    explicit VorfallRef(const QDomElement& vorfall) : m_vorfall(vorfall) {}

    QString value(const QString& key) const;
    // Whether value(key) is text, without making the field's text.
    bool hasValue(const QString& key, const QString& text) const;
    // The same for the first child of that name, as the course filter of the event lists reads it.
    bool firstHasValue(const QString& key, const QString& text) const;
    // The event as an event list holds it: every child's name to its text.
    QHash<QString, QString> fields() const;
    const QDomElement& element() const { return m_vorfall; }

    static QHash<QString, QString> fieldsOf(const QDomElement& vorfall);
    // Whether the element's text is text, read without a copy where it is one text node; a null
    // element reads as the empty text.
    static bool elementHasText(const QDomElement& element, const QString& text);

private:
    struct Field
    {
        QString name;
        QDomElement element;
    };
    void scan() const;
    QDomElement last(const QString& key) const;
    QDomElement first(const QString& key) const;

    QDomElement m_vorfall;
    mutable bool m_scanned = false;
    mutable QVarLengthArray<Field, 12> m_fields;
};
