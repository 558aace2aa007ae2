/*
 * Keeps the standard lesson times, the "Stunde" elements below META_Standardzeiten, and finds a
 * lesson by its number or by a time of day. It also maps a time span to one or two lesson numbers
 * and converts between numbers and labels. Each call walks the elements anew, without an index. A
 * failed search yields a null element, which the value getters turn into an empty text,
 * getStundeNrAt() into -1 and getStundenNrs() into an empty list.
 */
#include "model/MySchedModel.h"

#include <algorithm>

namespace {
const QString stundeTag = QStringLiteral("Stunde");
const QString nrTag = QStringLiteral("Nr");
const QString beginnTag = QStringLiteral("Beginn");
const QString endeTag = QStringLiteral("Ende");
} // namespace

// Null when the file has no such section; then the lists are empty, searches find nothing and
// createStunde() returns false.
QDomElement MySchedModel::standardzeiten() const
{
    return m_document.documentElement().firstChildElement(QStringLiteral("META_Standardzeiten"));
}

QList<QDomElement> MySchedModel::getStundeElements() const
{
    QList<QDomElement> stunden;
    for (QDomElement stunde = standardzeiten().firstChildElement(stundeTag); !stunde.isNull();
         stunde = stunde.nextSiblingElement(stundeTag))
        stunden.append(stunde);
    return stunden;
}

QDomElement MySchedModel::findStunde(int nr) const
{
    for (QDomElement stunde = standardzeiten().firstChildElement(stundeTag); !stunde.isNull();
         stunde = stunde.nextSiblingElement(stundeTag)) {
        const QDomElement nrChild = stunde.firstChildElement(nrTag);
        // Compared as numbers, so "01" matches 1. Without the null check a lesson lacking "Nr"
        // would read as 0 and be found as lesson 0. Of several lessons with one number the first
        // is returned.
        if (!nrChild.isNull() && nrChild.text().toInt() == nr)
            return stunde;
    }
    return QDomElement();
}

QDomElement MySchedModel::findStundeAt(const QTime& time) const
{
    for (QDomElement stunde = standardzeiten().firstChildElement(stundeTag); !stunde.isNull();
         stunde = stunde.nextSiblingElement(stundeTag)) {
        const QString beginnText = getChildValue(stunde, beginnTag);
        const QString endeText = getChildValue(stunde, endeTag);
        // An empty text would read as 00:00, so a lesson with only an end at 08:30 would cover the
        // whole early morning.
        if (beginnText.isEmpty() || endeText.isEmpty())
            continue;
        const QTime beginn = stringToTime(beginnText);
        const QTime ende = stringToTime(endeText);
        // With lessons 07:45 to 08:30 and 08:30 to 09:15, the time 08:30 belongs to the second
        // alone.
        if (beginn.isValid() && ende.isValid() && beginn <= time && time < ende)
            return stunde;
    }
    return QDomElement();
}

QString MySchedModel::getStundeValue(int nr, const QString& key, const QString& attrName,
                                     const QString& attrValue) const
{
    return getChildValue(findStunde(nr), key, attrName, attrValue);
}

QString MySchedModel::getStundeValueAt(const QTime& time, const QString& key, const QString& attrName,
                                       const QString& attrValue) const
{
    return getChildValue(findStundeAt(time), key, attrName, attrValue);
}

bool MySchedModel::setStundeValue(int nr, const QString& key, const QString& value, const QString& attrName,
                                  const QString& attrValue)
{
    return setChildValue(findStunde(nr), key, value, attrName, attrValue);
}

int MySchedModel::getStundeNrAt(const QTime& time) const
{
    const QString nr = getStundeValueAt(time, nrTag);
    // -1 keeps "no lesson" apart from a lesson numbered 0; a lesson without a number gives -1 too.
    return nr.isEmpty() ? -1 : nr.toInt();
}

// With lesson 1 from 07:45 to 08:30 and lesson 2 from 08:35 to 09:20, the span 07:45 to 08:30
// gives 1, and 07:45 to 09:20 gives 1 and 2 if coupling allows it. 08:00 to 08:30 gives nothing.
QList<int> MySchedModel::getStundenNrs(const QTime& begin, const QTime& end, bool checkKopplung) const
{
    const int nr = getStundeNrAt(begin);
    const QDomElement first = findStunde(nr);
    // A missing lesson would read as 00:00 to 00:00 and so match a span at midnight.
    if (nr < 0 || first.isNull())
        return {};
    // The search above finds the lesson that covers begin; the span must also start exactly with
    // it.
    if (stringToTime(getChildValue(first, beginnTag)) != begin)
        return {};
    if (stringToTime(getChildValue(first, endeTag)) == end)
        return {nr};
    // Only the first lesson's value decides whether it may be joined with the next.
    if (checkKopplung) {
        const QString kopplung = getChildValue(first, QStringLiteral("Doppelkopplung"));
        if (kopplung.isEmpty() || kopplung == QLatin1String("nein"))
            return {};
    }
    // The second lesson's begin is not compared, so a break between the two counts as part of the
    // span.
    const QDomElement second = findStunde(nr + 1);
    if (!second.isNull() && stringToTime(getChildValue(second, endeTag)) == end)
        return {nr, nr + 1};
    return {};
}

bool MySchedModel::createStunde(const QString& nr, const QString& beginn, const QString& ende,
                                const QString& doppelkopplung)
{
    QDomElement zeiten = standardzeiten();
    if (zeiten.isNull())
        return false;
    QDomElement stunde = m_document.createElement(stundeTag);
    if (zeiten.appendChild(stunde).isNull())
        return false;
    // All four children are created, even for empty texts, because setStundeValue() replaces an
    // existing unqualified child but adds none.
    stunde.appendChild(textElement(nrTag, nr));
    stunde.appendChild(textElement(beginnTag, beginn));
    stunde.appendChild(textElement(endeTag, ende));
    stunde.appendChild(textElement(QStringLiteral("Doppelkopplung"), doppelkopplung));
    return true;
}

QList<int> MySchedModel::getStundenNrList() const
{
    QList<int> nrs;
    // Numbers come in document order with duplicates kept; a missing or unreadable one becomes 0.
    for (const QDomElement& stunde : getStundeElements())
        nrs.append(getChildValue(stunde, nrTag).toInt());
    return nrs;
}

QList<MySchedModel::ValueHash> MySchedModel::getStundenList() const
{
    return toHashes(getStundeElements());
}

QString MySchedModel::stundeLabel(int nr, const QString& suffix)
{
    // Lets the -1 of getStundeNrAt() show as an empty text.
    if (nr < 0)
        return QString();
    return QString::number(nr) + QStringLiteral(". ") + suffix;
}

int MySchedModel::stundeNrFromLabel(const QString& label, const QString& suffix)
{
    QString number = label;
    // "3. Stunde" with the suffix "Stunde" leaves "3". The suffix must be the one the label was
    // built with; otherwise the rest is no number and the result is 0.
    number.remove(QStringLiteral(". ") + suffix);
    return number.toInt();
}

QStringList MySchedModel::getStundenLabels() const
{
    // Built from the lesson numbers, not from the positions: counting by position names a
    // "0. Stunde" that does not exist and drops the last lesson when they are numbered from 1.
    QList<int> nrs = getStundenNrList();
    // unique() drops only neighbouring duplicates, so sorting comes first: 2, 1, 2 becomes 1, 2.
    // Sorting numbers instead of labels also puts 10 after 9.
    std::sort(nrs.begin(), nrs.end());
    nrs.erase(std::unique(nrs.begin(), nrs.end()), nrs.end());
    QStringList labels;
    for (int nr : qAsConst(nrs)) {
        if (nr >= 0)
            labels.append(stundeLabel(nr, QStringLiteral("Stunde")));
    }
    return labels;
}
