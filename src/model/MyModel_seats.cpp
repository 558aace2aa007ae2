/*
 * Reads, copies and deletes the seats that persons have in the rooms of a course. A seat is a PosX
 * and a PosY child of the person's course element, tied together by the same room id in their Raum
 * attribute, and it counts only when both are there. Copying and deleting go through the members
 * of the course and change one room's coordinates, leaving those of other rooms alone.
 */
#include "model/MyModel.h"

#include <QHash>

namespace {
const QString TagPosX = QStringLiteral("PosX");
const QString TagPosY = QStringLiteral("PosY");
const QString AttrRaum = QStringLiteral("Raum");

// Two decimals; a negative, negative zero or unreadable coordinate is placed at 0.
QString coordinateText(double value)
{
    // NaN ends up at 0 as well, because NaN > 0 is false. The text has a decimal point in any
    // locale, as toFloat in getSitzplatz expects: 7.5 is written as "7.50".
    return QString::number(value > 0 ? value : 0.0, 'f', 2);
}
} // namespace

// Returns (-99, -99) when the seat is missing or incomplete: an x of "120.50" without a y gives no
// partial position. A text that is not a number reads as 0.
QPointF MyModel::getSitzplatz(const QString& personId, const QString& kurstitel, const QString& raumId) const
{
    QString x = getPersonKursValue(personId, kurstitel, TagPosX, AttrRaum, raumId);
    QString y = getPersonKursValue(personId, kurstitel, TagPosY, AttrRaum, raumId);
    // Half a seat is no seat.
    if (x.isEmpty() || y.isEmpty())
        x = y = QStringLiteral("-99");
    return QPointF(double(x.toFloat()), double(y.toFloat()));
}

void MyModel::copySitzplan(const QString& kurstitel, const QString& sourceRaumId, const QString& targetRaumId)
{
    setModified(true);
    const QStringList members = getPersonsOfKurs(kurstitel, false);
    for (const QString& id : members) {
        // A member without a seat in the source keeps the one it has in the target.
        if (getPersonKursValue(id, kurstitel, TagPosX, AttrRaum, sourceRaumId).isEmpty() ||
            getPersonKursValue(id, kurstitel, TagPosY, AttrRaum, sourceRaumId).isEmpty())
            continue;
        // Only complete seats may get here. For an incomplete one getSitzplatz gives -99, which
        // coordinateText would turn into "0.00", seating the member at the origin of the target
        // room.
        const QPointF seat = getSitzplatz(id, kurstitel, sourceRaumId);
        setPersonKursValue(id, kurstitel, TagPosX, coordinateText(seat.x()), AttrRaum, targetRaumId);
        setPersonKursValue(id, kurstitel, TagPosY, coordinateText(seat.y()), AttrRaum, targetRaumId);
    }
}

void MyModel::deleteSitzplan(const QString& kurstitel, const QString& raumId)
{
    setModified(true);
    const QStringList members = getPersonsOfKurs(kurstitel, false);
    for (const QString& id : members) {
        const QDomElement kurs = findPersonKurs(id, kurstitel);
        // A member without an element for this course has no coordinates to remove.
        if (kurs.isNull())
            continue;
        deleteElement(matchingChild(kurs, TagPosX, AttrRaum, raumId));
        deleteElement(matchingChild(kurs, TagPosY, AttrRaum, raumId));
    }
    const QDomElement kurs = findMetaKurs(kurstitel);
    for (QDomElement raum = kurs.firstChildElement(QStringLiteral("RaumID")); !raum.isNull();
         raum = raum.nextSiblingElement(QStringLiteral("RaumID"))) {
        // The loop must end after the deletion, since an element taken out of the tree has no next
        // sibling to go on to. Only the first entry with this room id is removed.
        if (raum.text() == raumId) {
            deleteElement(raum);
            break;
        }
    }
}

// Returns the coordinates as stored texts, unparsed, course by course in document order; courses
// without a title are left out.
QList<SitzplatzEintrag> MyModel::getSitzplaetzeOfPerson(const QString& personId) const
{
    QList<SitzplatzEintrag> seats;
    const QDomElement person = findPerson(personId);
    for (QDomElement kurs = person.firstChildElement(QStringLiteral("Kurs")); !kurs.isNull();
         kurs = kurs.nextSiblingElement(QStringLiteral("Kurs"))) {
        const QString titel = kurs.firstChildElement(QStringLiteral("Kurstitel")).text();
        if (titel.isEmpty())
            continue;
        // Rooms in the order their first x coordinate appears; a later child of a room wins.
        QStringList rooms;
        QHash<QString, QString> xs;
        QHash<QString, QString> ys;
        for (QDomElement child = kurs.firstChildElement(); !child.isNull();
             child = child.nextSiblingElement()) {
            const QString raum = child.attribute(AttrRaum);
            if (raum.isEmpty())
                continue;
            if (child.tagName() == TagPosX) {
                // Asked before the insert below, so a repeated x coordinate replaces the value
                // without listing the room twice.
                if (!xs.contains(raum))
                    rooms.append(raum);
                xs.insert(raum, child.text());
            } else if (child.tagName() == TagPosY) {
                ys.insert(raum, child.text());
            }
        }
        // Rooms with only a y never enter the list, and those with only an x drop out here. PosX
        // for R1 and R2 with PosY for R2 alone gives one seat, in R2.
        for (const QString& raum : qAsConst(rooms)) {
            if (ys.contains(raum))
                seats.append({personId, raum, titel, xs.value(raum), ys.value(raum)});
        }
    }
    return seats;
}
