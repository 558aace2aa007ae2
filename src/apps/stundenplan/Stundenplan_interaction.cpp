/*
 * Carries out what taps on the weekly grid ask for: selecting an appointment, starting its lesson,
 * creating one in a free slot, switching the week and opening editors. A first tap enlarges the
 * box and keeps it in selectedElement; a second tap on the same appointment starts the lesson.
 * sceneClicked runs before the box reports its own click, and doubleTapped and tapToSkip rely on
 * that order to swallow the release ending a double tap. Editors report back through
 * dataNeedsUpdate, which leads to a redraw. While clicksBlocked is set, taps and right clicks on
 * the grid do nothing.
 */
#include "apps/stundenplan/Stundenplan.h"

#include "apps/stundenplan/StundenplanElement.h"
#include "apps/stundenplan/VorfallEdit_StandardStunde.h"
#include "apps/stundenplan/VorfallEdit_Termin.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "model/MySchedModel.h"
#include "widgets/MyMessageBox.h"

#include <QGraphicsScene>
#include <QMessageBox>

namespace {

// Stored in data(0) of appointment boxes; the loops below use it to tell them from the other items
// of the grid.
const QString TerminTag = QStringLiteral("Termin");

QString uhrzeit(const QTime& time)
{
    return MySchedModel::formatTime(time, QStringLiteral("hh:mm")) + QStringLiteral(" Uhr");
}

} // namespace

void Stundenplan::terminClicked(StundenplanElement* e)
{
    if (clicksBlocked || !e)
        return;
    if (tapToSkip == e) {
        // The release of a double tap that has been handled already.
        tapToSkip = nullptr;
        return;
    }
    // A marker for another box is dropped here, so that it cannot swallow a later tap on that box.
    tapToSkip = nullptr;
    if (selectedElement) {
        terminRedraw(selectedElement->getTerminId());
        // The member is tested again because it is read after terminRedraw, which may have changed
        // it. Ids are compared, not pointers, so the same appointment is recognised even in
        // another box.
        if (selectedElement && selectedElement->getTerminId() == e->getTerminId()) {
            startLesson(e, false);
            return;
        }
    }
    const QString id = e->getTerminId();
    e->inflate({terminValue(id, QStringLiteral("Kursname")),
                roomModel->getRaumName(terminValue(id, QStringLiteral("RaumID"))),
                QStringLiteral("von ") +
                    uhrzeit(MySchedModel::stringToTime(terminValue(id, QStringLiteral("Beginn")))),
                QStringLiteral("bis ") +
                    uhrzeit(MySchedModel::stringToTime(terminValue(id, QStringLiteral("Ende"))))});
    selectedElement = e;
}

void Stundenplan::terminDoubleClicked(StundenplanElement* e)
{
    startLesson(e, true);
}

void Stundenplan::startLesson(StundenplanElement* e, bool doubleTap)
{
    if (clicksBlocked || !e)
        return;
    const QString id = e->getTerminId();
    const QString kurs = terminValue(id, QStringLiteral("Kursname"));
    const QString raum = terminValue(id, QStringLiteral("RaumID"));
    // Both names must still exist in the models. A course renamed since the appointment was made
    // fails here and leads to the offer to correct the data.
    if (model->getKurse().contains(kurs) && roomModel->getRaumIds().contains(raum)) {
        // Ends this grid: nothing of it is used afterwards.
        emit ends(QStringLiteral("Anwesenheit"), raum, kurs);
        return;
    }
    // Needed only when the grid stays: the release of the double tap is still to come and would
    // otherwise select the box. sceneClicked hands the marker on to tapToSkip.
    if (doubleTap)
        doubleTapped = e;
    const int answer = MyMessageBox::warning(
        model, prefModel, scene, nullptr, QStringLiteral("Termindaten falsch"),
        QStringLiteral("Die in diesem Termin angegebenen Daten zu Kurs bzw. Raum sind fehlerhaft.\n\n"
                       "Dies kann zum Beispiel durch Löschen oder Umbenennen geschehen sein.\n\n"
                       "Wollen Sie die Daten jetzt korrigieren?"),
        QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        terminBearbeiten(e, id, false);
}

void Stundenplan::sceneClicked(QPointF pos)
{
    // The scene reports a release before the box under it: the release that ends a double tap
    // comes next.
    tapToSkip = doubleTapped;
    doubleTapped = nullptr;
    bool onTermin = false;
    for (QGraphicsItem* item : scene->items(QRectF(pos, QSizeF(1, 1)), Qt::IntersectsItemShape)) {
        if (item->data(0).toString() == TerminTag) {
            onTermin = true;
            break;
        }
    }
    // The selection is left alone here, because terminClicked needs the old selectedElement to
    // recognise a second tap.
    if (onTermin)
        return;
    if (selectedElement)
        terminRedraw(selectedElement->getTerminId());
    selectedElement = nullptr;
}

bool Stundenplan::isFree(int tag, int week, const QTime& begin, const QTime& end) const
{
    return schedModel->isTerminFree(tag, week, begin, end, QString());
}

// Turns a point in the grid into a new appointment. It probes the instant under the pointer, looks
// up the standard lesson and its coupled partner, and then tries whole spans in order of
// preference until one is free.
void Stundenplan::sceneRightClicked(QPointF pos)
{
    if (clicksBlocked)
        return;
    if (pos.y() < gridTop || pos.y() > gridTop + gridHeight || pos.x() < firstDayX + columnGap ||
        pos.x() > firstDayX + columnGap + dayAreaWidth)
        return;
    const QTime t = timeAt(pos.y());
    const int tag = tagAt(pos.x());
    // The right edge of the area would count as Saturday, which the grid does not show.
    if (tag < MySchedModel::Montag || tag > MySchedModel::Freitag)
        return;
    // isFree takes a span, so an instant is probed as one of a single millisecond.
    const QTime t1 = t.addMSecs(1);

    int week;
    // An appointment for every week is preferred. If the slot is free only in the shown week, the
    // new one is limited to that week.
    if (isFree(tag, MySchedModel::JedeWoche, t, t1))
        week = MySchedModel::JedeWoche;
    else if (isFree(tag, woche, t, t1))
        week = woche;
    else {
        MyMessageBox::warning(model, prefModel, scene, nullptr, QStringLiteral("Besetzt!"),
                              QStringLiteral("Dieser Termin ist belegt - das sieht man doch! ;-)"));
        return;
    }

    const int nr = schedModel->getStundeNrAt(t);
    int first = 0;
    int last = 0;
    int pairWeek = week;
    bool pair = false;
    if (nr >= 0) {
        first = last = nr;
        const QString k = schedModel->getStundeValue(nr, QStringLiteral("Doppelkopplung"));
        // The value is either the partner's number or the word for no coupling; an empty value
        // also means none.
        if (!k.isEmpty() && k != QLatin1String("nein")) {
            const int partner = k.toInt();
            const QTime kb = stundeTime(partner, QStringLiteral("Beginn"));
            if (isFree(tag, MySchedModel::JedeWoche, kb, kb.addMSecs(1))) {
                pair = true;
            } else if (isFree(tag, woche, kb, kb.addMSecs(1))) {
                pair = true;
                // An appointment has one week setting, so a partner free only in the shown week
                // narrows the whole pair to it.
                pairWeek = woche;
            }
            if (pair) {
                // Either half of the pair may have been hit: lesson 4 coupled with 3 gives first =
                // 3 and last = 4, the same as a hit on lesson 3.
                first = qMin(nr, partner);
                last = qMax(nr, partner);
            }
        }
    }

    // The instants probed above say little about the whole span that is written: the span itself
    // must be free, in the weeks the appointment is for. A pair that does not fit falls back to
    // the single lesson; an appointment for every week falls back to the shown week.
    struct Choice
    {
        int first, last, week;
    };
    // Ordered by preference. For lessons 3 and 4, with every week open to both probes, the list is
    // 3 to 4 every week, 3 to 4 in the shown week, 3 alone every week, 3 alone in the shown week.
    QList<Choice> choices{{first, last, pair ? pairWeek : week}};
    if (choices.first().week == MySchedModel::JedeWoche)
        choices.append({first, last, woche});
    if (pair) {
        choices.append({nr, nr, week});
        if (week == MySchedModel::JedeWoche)
            choices.append({nr, nr, woche});
    }
    for (const Choice& choice : qAsConst(choices)) {
        const QTime begin = stundeTime(choice.first, QStringLiteral("Beginn"));
        const QTime end = stundeTime(choice.last, QStringLiteral("Ende"));
        if (!(begin < end))
            return; // no standard lesson to take the times from
        if (!isFree(tag, choice.week, begin, end))
            continue;
        // This only informs: the appointment is created after the message whatever happens there.
        if (choice.week != MySchedModel::JedeWoche)
            MyMessageBox::warning(
                model, prefModel, scene, nullptr, QStringLiteral("Einschränkung"),
                QStringLiteral("Der Termin wird nur für ") + MySchedModel::wocheToString(choice.week) +
                    QStringLiteral(" Wochen eingerichtet, da es sonst zu einer Kollision käme."));
        terminNeuErzeugen(choice.first, choice.last, MySchedModel::TagEnum(tag),
                          MySchedModel::WochenEnum(choice.week));
        // The first span that fits ends the search; the message below is reached only when none
        // did.
        return;
    }
    MyMessageBox::warning(model, prefModel, scene, nullptr, QStringLiteral("Besetzt!"),
                          QStringLiteral("Dieser Termin ist belegt - das sieht man doch! ;-)"));
}

StundenplanElement* Stundenplan::terminNeuErzeugen(int anfangsStunde, int endeStunde,
                                                   MySchedModel::TagEnum tag,
                                                   MySchedModel::WochenEnum neueWoche)
{
    // The values are written before the box is built and the editor opened, because both receive
    // just the id. For a pair such as 3 and 4, the begin comes from lesson 3 and the end from
    // lesson 4.
    const QString id = schedModel->createTermin();
    const QString beginn = schedModel->getStundeValue(anfangsStunde, QStringLiteral("Beginn"));
    const QString ende = schedModel->getStundeValue(endeStunde, QStringLiteral("Ende"));
    schedModel->setTerminValue(id, QStringLiteral("Beginn"), beginn);
    schedModel->setTerminValue(id, QStringLiteral("Ende"), ende);
    schedModel->setTerminValue(id, QStringLiteral("Woche"), MySchedModel::wocheToString(neueWoche));
    schedModel->setTerminValue(id, QStringLiteral("Tag"), MySchedModel::tagToString(tag));
    schedModel->setTerminValue(id, QStringLiteral("Kursname"), kursName);
    schedModel->setTerminValue(id, QStringLiteral("RaumID"), roomId);
    markChanged();

    StundenplanElement* box = newElement(id, 0, TerminTag);
    // notizKursBeendet reads the appointment's id from the object name, so a box without it would
    // miss its notes icon.
    box->setObjectName(id);
    box->setRect(elementRect(MySchedModel::stringToTime(beginn), MySchedModel::stringToTime(ende), tag));
    box->setText(kursName, QStringLiteral("black"));
    connectTermin(box);
    terminBearbeiten(box, id, true);
    return box;
}

void Stundenplan::wocheUmschalten(StundenplanElement* element)
{
    if (!element)
        return;
    // The text on the switch decides, not the member woche. Any text that is not the even week's
    // leads to the even week.
    const bool wasEven = MySchedModel::wocheFromString(element->getText()) == MySchedModel::GeradeWoche;
    woche = wasEven ? MySchedModel::UngeradeWoche : MySchedModel::GeradeWoche;
    element->setText(MySchedModel::wocheToString(woche), QStringLiteral("black"));
    for (StundenplanElement* box : qAsConst(elements)) {
        if (box->data(0).toString() != TerminTag)
            continue;
        const int w = MySchedModel::wocheFromString(terminValue(box->getTerminId(), QStringLiteral("Woche")));
        // Appointments for every week are left as they are; the others show only when their week
        // matches.
        if (w == MySchedModel::JedeWoche)
            continue;
        box->setVisible(w == woche);
    }
}

void Stundenplan::terminBearbeiten(StundenplanElement* e, QString id)
{
    terminBearbeiten(e, id, false);
}

void Stundenplan::terminBearbeiten(StundenplanElement*, QString id, bool istNeu)
{
    // show returns at once, so the grid goes on running beside the editor. Its result arrives
    // later through dataNeedsUpdate.
    auto* editor =
        new VorfallEdit_Termin(QString(), QStringLiteral("Stundenplan"), QStringLiteral("global"), id,
                               Stores{model, roomModel, schedModel, prefModel, scene}, nullptr);
    if (istNeu)
        editor->changeToNew();
    // allesRedraw is overloaded, so the version taking the id has to be named.
    connect(editor, &AbstractVorfallEdit::dataNeedsUpdate, this,
            qOverload<QString>(&Stundenplan::allesRedraw), Qt::UniqueConnection);
    editor->show();
}

void Stundenplan::standardBearbeiten(StundenplanElement*, QString id)
{
    auto* editor =
        new VorfallEdit_StandardStunde(QString(), QStringLiteral("Stundenplan"), QStringLiteral("global"), id,
                                       Stores{model, roomModel, schedModel, prefModel, scene}, nullptr);
    // A standard lesson has its own redraw, unlike the appointment editor, which redraws through
    // allesRedraw.
    connect(editor, &AbstractVorfallEdit::dataNeedsUpdate, this, &Stundenplan::standardStundeRedraw,
            Qt::UniqueConnection);
    editor->show();
}

void Stundenplan::notizKursBeendet(QString kurs, bool notizHinterlassen)
{
    // Released before the loop, so the grid takes taps again even if no box belongs to this
    // course.
    clicksBlocked = false;
    const QString fileName = MyModel::kursNoteFileName(kurs);
    bool changed = false;
    for (StundenplanElement* box : qAsConst(elements)) {
        if (box->data(0).toString() != TerminTag)
            continue;
        const QString id = box->objectName();
        // A course can have several appointments; they share one note file, so the icon and the
        // entries are updated on each of its boxes.
        if (terminValue(id, QStringLiteral("Kursname")) != kurs)
            continue;
        box->setNotizIconVisible(notizHinterlassen);
        // The compound assignment still calls setTerminValue after an earlier change, so no
        // matching appointment is left out.
        changed |= schedModel->setTerminValue(
            id, QStringLiteral("Notizen"), notizHinterlassen ? QStringLiteral("ja") : QStringLiteral("nein"),
            QStringLiteral("Filename"), fileName);
    }
    if (changed)
        markChanged();
}
