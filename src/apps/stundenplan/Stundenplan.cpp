/*
 * Lays out the week timetable and keeps its boxes current. The constructor works out the columns
 * first, then the time scale, then the label font, and only then adds boxes, because elementRect
 * needs the scale and the labels need the font. The lists of elements and lines record what
 * deleteItems has to remove. terminRedraw refreshes one appointment in place, while allesRedraw
 * emits ends to have the whole grid replaced.
 */
#include "apps/stundenplan/Stundenplan.h"

#include "apps/stundenplan/StundenplanElement.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"

#include <QEvent>
#include <QGestureEvent>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QPen>
#include <QTapAndHoldGesture>

namespace {

const QString Black = QStringLiteral("black");
// Stored in data(0) of an appointment's box, to tell it from the headers, the lesson labels and
// the week switch.
const QString TerminTag = QStringLiteral("Termin");

// The lessons the grid adds when they are missing: an early one and the evening.
struct DefaultStunde
{
    const char* nr;
    const char* beginn;
    const char* ende;
};
// Times are "hhmm" texts. Lessons 11 to 16 last 45 minutes each, with 5 minutes between them.
const DefaultStunde DefaultStunden[] = {{"0", "0700", "0745"},  {"11", "1705", "1750"}, {"12", "1755", "1840"},
                                        {"13", "1845", "1930"}, {"14", "1935", "2020"}, {"15", "2025", "2110"},
                                        {"16", "2115", "2200"}};

int seconds(const QTime& time)
{
    // An invalid QTime counts as 0 here, the same as midnight.
    return time.msecsSinceStartOfDay() / 1000;
}

} // namespace

Stundenplan::Stundenplan(QGraphicsScene* scene, MyModel* model, MyRoomModel* roomModel,
                         MySchedModel* schedModel, MyPrefModel* prefModel, const QString& kursName,
                         const QString& roomId)
    : QGraphicsObject(nullptr), scene(scene), model(model), roomModel(roomModel), schedModel(schedModel),
      prefModel(prefModel), kursName(kursName), roomId(roomId)
{
    const QRectF sceneRect = model->getSceneRect();
    const double w = sceneRect.width();
    // For a scene 850 wide the time column is 100, the first day starts at 115 and the day area is
    // 725. That makes 145 for each of five days, or 140 for a box after the gap of 5.
    timeColumnWidth = w / 8.5;
    firstDayX = timeColumnWidth + 10 + 5;
    dayAreaWidth = w - 20 - timeColumnWidth - 5;
    gridHeight = (model->getPultRect().top() - sceneRect.top()) - 30 * model->getZoomFactor(nullptr);

    const QString vonText = schedModel->getMetaDBValue(QStringLiteral("StandardStundenVon"));
    const QString bisText = schedModel->getMetaDBValue(QStringLiteral("StandardStundenBis"));
    // Without a setting, lessons 1 to 10 are shown.
    const int von = vonText.isEmpty() ? 1 : vonText.toInt();
    const int bis = bisText.isEmpty() ? 10 : bisText.toInt();

    // These hours stay in force when the store has no time for the first or last lesson shown.
    dayStart = QTime(7, 0);
    dayEnd = QTime(17, 0);
    const QString vonBeginn = schedModel->getStundeValue(von, QStringLiteral("Beginn"));
    if (!vonBeginn.isEmpty())
        dayStart = MySchedModel::stringToTime(vonBeginn);
    const QString bisEnde = schedModel->getStundeValue(bis, QStringLiteral("Ende"));
    if (!bisEnde.isEmpty())
        dayEnd = MySchedModel::stringToTime(bisEnde);
    // The scale is widened until the appointments fit: one that ends at 18:30 moves an end of
    // 17:00 to 18:30. The loop looks at every appointment, whatever its week or day.
    for (const MySchedModel::ValueHash& termin : schedModel->getTerminList()) {
        const QString beginn = termin.value(QStringLiteral("Beginn"));
        const QString ende = termin.value(QStringLiteral("Ende"));
        if (!beginn.isEmpty() && MySchedModel::stringToTime(beginn) < dayStart)
            dayStart = MySchedModel::stringToTime(beginn);
        if (!ende.isEmpty() && MySchedModel::stringToTime(ende) > dayEnd)
            dayEnd = MySchedModel::stringToTime(ende);
    }
    // Room for the header row above the first lesson, but not across midnight, where the scale
    // would turn round.
    dayStart = seconds(dayStart) >= 3000 ? dayStart.addSecs(-3000) : QTime(0, 0);
    // Keeps the span positive, because elementRect divides by it.
    if (seconds(dayEnd) <= seconds(dayStart))
        dayEnd = QTime(23, 59, 59);
    dayCount = 5;

    // The height of a 45-minute lesson serves as the row height for the header boxes and as the
    // measure for the font. At least 1 is kept, since it is a divisor below.
    int rh = int(elementRect(QTime(9, 0), QTime(9, 45), 2).height());
    if (rh <= 0)
        rh = 1;
    const int dayWidth = int(dayAreaWidth / dayCount - columnGap);
    labelFont = MyModel::getStandardFont(scene);
    // The division is between integers. With a day width of 140 and a row of 30 it gives 4, so the
    // font is half the row, 15 pixels; with a row of 40 it gives 3, so the font is 140 / 9 = 15
    // pixels, bound to the width instead.
    int pixelSize = (dayWidth / rh > 3.5) ? int(rh * 2.5 / 5) : dayWidth / 9;
    // Qt accepts only pixel sizes above 0.
    labelFont.setPixelSize(pixelSize > 0 ? pixelSize : 1);

    // The order matters: addWeekSwitch sets the week that addTermine filters by, and
    // addDefaultStunden fills in lessons that addStunden then labels.
    addWeekSwitch(rh);
    addDayHeaders(rh);
    addDefaultStunden();
    addStunden(von, bis);
    addTermine(rh);

    // Taps on the empty desk arrive only from this scene class; with another scene the grid has
    // just its boxes to react to.
    if (auto* desk = qobject_cast<ClassroomGraphicsScene*>(scene)) {
        connect(desk, &ClassroomGraphicsScene::rightClicked, this, &Stundenplan::sceneRightClicked,
                Qt::UniqueConnection);
        connect(desk, &ClassroomGraphicsScene::clicked, this, &Stundenplan::sceneClicked, Qt::UniqueConnection);
    }
}

// The destructor itself takes nothing off the scene; that is the work of deleteItems.
Stundenplan::~Stundenplan() = default;

// QGraphicsItem demands an override, but the grid draws through its boxes and lines.
void Stundenplan::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) {}

bool Stundenplan::sceneEvent(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gestures = static_cast<QGestureEvent*>(event);
        if (QGesture* hold = gestures->gesture(Qt::TapAndHoldGesture))
            gestures->accept(hold);
        // A tap and hold would open the grid's context menu, which offers nothing.
        return false;
    }
    return QGraphicsObject::sceneEvent(event);
}

// --- geometry --------------------------------------------------------------------------------

QRectF Stundenplan::elementRect(const QTime& begin, const QTime& end, int tag) const
{
    const double b = seconds(begin);
    const double e = seconds(end);
    // An empty, reversed or equal pair of times gives a null rectangle, so no box gets a negative
    // height.
    if (!(b < e))
        return QRectF(0, 0, 0, 0);
    const double s = seconds(dayStart);
    const double span = seconds(dayEnd) - s;
    // On a scale from 07:00 to 17:00 (36000 s) with a height of 600, a lesson from 09:00 to 09:45
    // starts at 10 + 600 * 7200 / 36000 = 130 and is 600 * 2700 / 36000 = 45 high. Tag 0 is the
    // leftmost column.
    return QRectF(firstDayX + dayAreaWidth * tag / dayCount + columnGap, gridTop + gridHeight * (b - s) / span,
                  dayAreaWidth / dayCount - columnGap, gridHeight * (e - b) / span);
}

QTime Stundenplan::timeAt(double y) const
{
    const double span = seconds(dayEnd) - seconds(dayStart);
    // The inverse of the vertical part of elementRect: on that same scale, y = 130 gives 7200
    // seconds after 07:00, thus 09:00.
    return dayStart.addSecs(int((y - gridTop) * span / gridHeight));
}

int Stundenplan::tagAt(double x) const
{
    // Turns x into a day of the week counted from 1 for Monday. With a first day at 115 and a day
    // area of 725, x = 300 gives int(5 * 180 / 725) + 1 = 2, Tuesday.
    return MySchedModel::dayOfWeekToTag(int(dayCount * (x - firstDayX - columnGap) / dayAreaWidth) + 1);
}

int Stundenplan::currentWoche()
{
    return MySchedModel::wocheOfDate(Clock::today());
}

// --- building --------------------------------------------------------------------------------

StundenplanElement* Stundenplan::newElement(const QString& id, double notizSize, const QString& tag)
{
    // The box starts with an empty rectangle; the caller places it. Entering it in the list is
    // what lets deleteItems and findElement reach it.
    auto* element = new StundenplanElement(id, scene, model, roomModel, schedModel, QRectF(), notizSize, notizSize);
    elements.append(element);
    element->setData(0, tag);
    return element;
}

void Stundenplan::addWeekSwitch(int rowHeight)
{
    StundenplanElement* box = newElement(QStringLiteral("[Wochensetting]"), 0, QStringLiteral("WocheGeradeUngerade"));
    box->setRect(QRectF(weekBoxLeft, 0, timeColumnWidth, rowHeight));
    box->setColor(model->color5);
    // Each new grid starts at the week of today's date, whatever week the previous one showed.
    woche = currentWoche();
    box->setText(MySchedModel::wocheToString(woche), Black);
    box->setFont(labelFont);
    connect(box, &StundenplanElement::elementClicked, this, &Stundenplan::wocheUmschalten, Qt::UniqueConnection);
}

void Stundenplan::addDayHeaders(int rowHeight)
{
    // Days count from 1 here but columns from 0, hence i - 1; the headers thereby line up with the
    // boxes from elementRect.
    for (int i = 1; i <= dayCount; ++i) {
        StundenplanElement* box = newElement(QStringLiteral("[Tagname]"), 0, QStringLiteral("Wochentag"));
        box->setObjectName(QStringLiteral("TagTitel"));
        box->setRect(QRectF(int(firstDayX + (i - 1) * dayAreaWidth / dayCount + columnGap), 0,
                            int(dayAreaWidth / dayCount - columnGap), rowHeight));
        box->setText(MySchedModel::tagToString(MySchedModel::dayOfWeekToTag(i)), Black);
        box->setFont(labelFont);
        box->setColor(Qt::lightGray);
    }
}

void Stundenplan::addDefaultStunden()
{
    // Only the numbers that are missing, so that showing the grid again adds nothing.
    if (schedModel->getStundenList().size() > 16)
        return;
    // The program's own fill-in, not a change of the teacher's: showing the timetable leaves the data
    // unchanged (the lessons are saved with the next change, and filled in again until then).
    const QList<int> present = schedModel->getStundenNrList();
    for (const DefaultStunde& stunde : DefaultStunden) {
        if (present.contains(QString::fromLatin1(stunde.nr).toInt()))
            continue;
        schedModel->createStunde(QString::fromLatin1(stunde.nr), QString::fromLatin1(stunde.beginn),
                                 QString::fromLatin1(stunde.ende), QStringLiteral("nein"));
    }
}

void Stundenplan::addStunden(int von, int bis)
{
    QPen dotted;
    dotted.setStyle(Qt::DotLine);
    for (const MySchedModel::ValueHash& stunde : schedModel->getStundenList()) {
        const int nr = stunde.value(QStringLiteral("Nr")).toInt();
        // Lessons outside the range get neither label nor line, though they stay in the store.
        if (nr < von || nr > bis)
            continue;
        const QString id = QStringLiteral("[Standard]") + QString::number(nr);
        StundenplanElement* box = newElement(id, 0, QStringLiteral("Standardstunde"));
        box->setObjectName(id);
        connect(box, &StundenplanElement::openElementContext, this, &Stundenplan::standardBearbeiten,
                Qt::UniqueConnection);
        // Only y and height are used from this rectangle, so the tag 0 has no effect; the label
        // stands in the time column at labelLeft.
        const QRectF r = elementRect(MySchedModel::stringToTime(stunde.value(QStringLiteral("Beginn"))),
                                     MySchedModel::stringToTime(stunde.value(QStringLiteral("Ende"))), 0);
        // The line marks the beginning of the lesson across all days. It is kept in the list as
        // well, because deleteItems deletes lines directly.
        lines.append(scene->addLine(QLineF(firstDayX, r.y(), firstDayX + dayAreaWidth, r.y()), dotted));
        box->setRect(QRectF(int(labelLeft), int(r.y()), int(timeColumnWidth), int(r.height())));
        box->setColor(Qt::lightGray);
        box->setText(QString::number(nr) + QStringLiteral(". Std."), Black);
        box->setFont(labelFont);
    }
}

void Stundenplan::addTermine(int rowHeight)
{
    // Date and time are taken once, so that all boxes are coloured for the same moment.
    const QDate today = Clock::today();
    const QTime now = Clock::currentTime();
    for (const MySchedModel::ValueHash& termin : schedModel->getTerminList()) {
        const QString id = termin.value(QStringLiteral("TerminID"));
        StundenplanElement* box = newElement(id, rowHeight / 2, TerminTag);
        box->setObjectName(id);
        const int w = MySchedModel::wocheFromString(termin.value(QStringLiteral("Woche")));
        // An appointment on a day that is not shown keeps an unplaced, unconnected box in the
        // list.
        if (layoutTermin(box, id, today, now)) {
            const QString kurs = termin.value(QStringLiteral("Kursname"));
            box->setNotizIconVisible(schedModel->getTerminValue(id, QStringLiteral("Notizen"), QStringLiteral("Filename"),
                                                                MyModel::kursNoteFileName(kurs)) ==
                                     QLatin1String("ja"));
            connectTermin(box);
        }
        // A box of the other week is hidden, not left out, so findElement still finds it and
        // terminRedraw can show it.
        if (w != MySchedModel::JedeWoche && w != woche)
            box->hide();
    }
}

bool Stundenplan::layoutTermin(StundenplanElement* box, const QString& id, const QDate& today, const QTime& now)
{
    const int tag = MySchedModel::tagFromString(terminValue(id, QStringLiteral("Tag")));
    // Relies on the tags running from Montag to Freitag without a gap. The box is still untouched
    // when this returns false.
    if (tag < MySchedModel::Montag || tag > MySchedModel::Freitag)
        return false;
    const QTime begin = MySchedModel::stringToTime(terminValue(id, QStringLiteral("Beginn")));
    const QTime end = MySchedModel::stringToTime(terminValue(id, QStringLiteral("Ende")));
    box->setColor(Qt::white);
    // Marks what is running or still to come today: at 10:00 an appointment ending at 10:15 is
    // marked, one that ended at 10:00 is white again.
    if (tag == MySchedModel::dayOfWeekToTag(today.dayOfWeek()) && end > now)
        box->setColor(model->color7);
    // Appointments of just the odd or the even weeks are drawn translucent, weekly ones solid.
    box->setTranslucent(MySchedModel::wocheFromString(terminValue(id, QStringLiteral("Woche"))) !=
                        MySchedModel::JedeWoche);
    box->setRect(elementRect(begin, end, tag));
    box->setText(terminValue(id, QStringLiteral("Kursname")), Black);
    box->setFont(labelFont);
    return true;
}

void Stundenplan::connectTermin(StundenplanElement* box)
{
    // qOverload picks the version with two parameters, since terminBearbeiten also exists with
    // three.
    connect(box, &StundenplanElement::openElementContext, this,
            qOverload<StundenplanElement*, QString>(&Stundenplan::terminBearbeiten), Qt::UniqueConnection);
    connect(box, &StundenplanElement::elementClicked, this, &Stundenplan::terminClicked, Qt::UniqueConnection);
    connect(box, &StundenplanElement::elementDoubleClicked, this, &Stundenplan::terminDoubleClicked,
            Qt::UniqueConnection);
}

QString Stundenplan::terminValue(const QString& terminId, const QString& key) const
{
    return schedModel->getTerminValue(terminId, key);
}

QTime Stundenplan::stundeTime(int nr, const QString& key) const
{
    return MySchedModel::stringToTime(schedModel->getStundeValue(nr, key));
}

void Stundenplan::markChanged()
{
    model->setModified(true);
}

StundenplanElement* Stundenplan::findElement(const QString& terminId) const
{
    for (StundenplanElement* element : elements) {
        if (element->getTerminId() == terminId)
            return element;
    }
    return nullptr;
}

// --- removing and redrawing ------------------------------------------------------------------

void Stundenplan::deleteItems()
{
    // The grid may live on after this call until the event loop deletes it; without this it would
    // still answer taps on the desk.
    if (scene)
        scene->disconnect(this);
    for (StundenplanElement* element : qAsConst(elements)) {
        // Until its delayed deletion a box could still send signals, so it is cut off and hidden
        // at once.
        element->disconnect(this);
        element->hide();
        element->deleteLater();
    }
    elements.clear();
    // Lines are plain graphics items that send no signals, so they are deleted immediately; each
    // takes itself out of the scene.
    qDeleteAll(lines);
    lines.clear();
    // A QPointer becomes null only when its box is really deleted, which happens later, so the
    // three are cleared by hand.
    selectedElement = nullptr;
    doubleTapped = nullptr;
    tapToSkip = nullptr;
}

void Stundenplan::hideAll()
{
    // Everything stays in the lists, so a later deleteItems still removes it.
    hide();
    for (StundenplanElement* element : qAsConst(elements))
        element->hide();
    for (QGraphicsItem* line : qAsConst(lines))
        line->hide();
}

void Stundenplan::terminRedraw(QString terminId)
{
    StundenplanElement* box = findElement(terminId);
    if (!box)
        return;
    // The store no longer returns this ID once the appointment is gone; then the box goes too, and
    // nothing else is redrawn.
    if (terminValue(terminId, QStringLiteral("TerminID")) != terminId) {
        // Cleared now, because the box exists until the event loop deletes it and would still
        // count as selected.
        if (box == selectedElement)
            selectedElement = nullptr;
        elements.removeOne(box);
        box->disconnect(this);
        box->hide();
        box->deleteLater();
        return;
    }
    if (!layoutTermin(box, terminId, Clock::today(), Clock::currentTime()))
        return;
    // Shown first, since the box may have been hidden for its former week; the check below hides
    // it again if its week is not the one on display.
    box->show();
    const int w = MySchedModel::wocheFromString(terminValue(terminId, QStringLiteral("Woche")));
    if (w != MySchedModel::JedeWoche && w != woche)
        box->hide();
}

void Stundenplan::allesRedraw(QString)
{
    // The argument is ignored: it lets signals that carry an ID lead here.
    allesRedraw();
}

void Stundenplan::allesRedraw()
{
    // The receiver replaces the App and this grid before the emit returns: copies, not members.
    const QString room = roomId;
    const QString kurs = kursName;
    emit ends(QStringLiteral("Stundenplan"), room, kurs);
}

void Stundenplan::standardStundeRedraw(QString)
{
    // A lesson's times can move its label, its line and, for the first or last one shown, the
    // whole scale, so a redraw of one label would not do.
    allesRedraw(QString());
}
