/*
 * Plays a fixed series of taps through several Apps on one fixture and returns the resulting main
 * data as bytes. Scripted dialog answers and a clock moved by hand make times and marks repeatable
 * for the same input. Each run retires the App before it, starts the next on the same model and
 * taps its buttons, so data and settings carry over from run to run and the order of the calls
 * shapes the result. The clock stays at the time of the last tap afterwards.
 */
#pragma once

#include "support/AppFixture.h"

#include "desk/ButtonItem.h"
#include "framework/app/AbstractApp.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"
#include "widgets/Wahlfeld.h"
#include "widgets/ZahlWahlfeld.h"

#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>

namespace tafeltest {

// A lesson of taps in every App that records one, on the desk of an AppFixture over the main data
// given, with the App settings changed, Apps created, renamed and removed between them, as a
// teacher's morning goes; the main data as a save writes them afterwards (plain). Questions take
// their first button, the hour pad one hour and a half, the marks pads their values in turn.
inline QByteArray tapSessionBytes(const QByteArray& mainData)
{
    const QDateTime start(QDate(2026, 3, 16), QTime(8, 10, 0));
    Clock::setFixed(start);
    MyMessageBox::Seam::set([](const MyMessageBox::Shown&) { return MyMessageBox::ownButtonAnswer(0); });
    ZahlWahlfeld::Seam::set([](const ZahlWahlfeld::Request&) { return QStringLiteral("1.5"); });
    const QStringList marks{QStringLiteral("2"), QStringLiteral("+"), QStringLiteral("3-"),
                            QStringLiteral("-"), QStringLiteral("2"), QStringLiteral("+")};
    // The counter is shared through a pointer because the lambda's captures are const and copies
    // of the lambda must go on with the same turn. It also runs on across Apps: the seventh
    // request takes index 6 % 6 = 0, which is "2" again.
    auto markTurn = std::make_shared<int>(0);
    Wahlfeld::Seam::set([marks, markTurn](const Wahlfeld::Request& request) {
        Wahlfeld::Choice choice;
        choice.value = marks.at((*markTurn)++ % marks.size());
        choice.id = request.id;
        return choice;
    });

    // The fixture's factory reads these two by reference whenever it makes an App. They are
    // declared before the fixture so that they outlive it, and run must set them before it calls
    // start.
    QString kind;
    QString appName;
    AppFixture fixture(
        [&](AppFixture& f, const QString& kurs, const QString& room) {
            return AppFixture::familyApp(f, kind, appName, kurs, room);
        },
        mainData);
    MyModel* model = fixture.model();
    const QString kurs = QStringLiteral("10a");
    const auto run = [&](const QString& k, const QString& name, const QList<QPair<QString, bool>>& taps) {
        kind = k;
        appName = name;
        if (AbstractApp* old = fixture.app())
            old->retire();
        // What the old App left to deferred deletion is carried out here, before the next App
        // starts on the same fixture.
        AppFixture::runDeferredDeletes();
        // An App that does not start gets no taps and leaves the clock alone, while the session
        // goes on with the next run.
        if (!fixture.start(kurs, QStringLiteral("3")))
            return;
        for (const auto& tap : taps) {
            // The clock moves before the tap, so the first one falls at 8:10:07 and no two taps of
            // a day share a time.
            Clock::setFixed(Clock::now().addSecs(7));
            ButtonItem* button = fixture.personButton(tap.first);
            // The flag chooses the height of the tap within the button: true hits 15 below its
            // top, false 55.
            fixture.click(button->scenePos() + QPointF(35, tap.second ? 15 : 55));
        }
    };
    // Persons 1 and 3 are tapped at both heights, person 2 three times at the upper one, twice in
    // direct succession. The main data must give each of them a button in course 10a and room 3.
    const QList<QPair<QString, bool>> morning{{QStringLiteral("1"), true},  {QStringLiteral("2"), true},
                                              {QStringLiteral("3"), true},  {QStringLiteral("1"), false},
                                              {QStringLiteral("2"), true},  {QStringLiteral("2"), true},
                                              {QStringLiteral("3"), false}, {QStringLiteral("1"), true}};

    // The first argument of run picks the App family, the second the name under which the model's
    // settings address the App.
    run(QStringLiteral("Anwesenheit"), QStringLiteral("Anwesenheit"), morning);
    run(QStringLiteral("Hausaufgaben"), QStringLiteral("Hausaufgaben"), morning);
    run(QStringLiteral("Bewertung15_0"), QStringLiteral("Tests"), morning);
    run(QStringLiteral("Bewertung+-"), QStringLiteral("Mitarbeit"), morning);
    run(QStringLiteral("Zählen"), QStringLiteral("Ermahnungen"), morning);
    run(QStringLiteral("Status"), QStringLiteral("Projekt"), morning);

    // The settings change between the taps: a threshold, a new App, its new name, a removed one.
    model->setMetaAppValue(QStringLiteral("Ermahnungen"), kurs, QStringLiteral("Schwelle1"),
                           QStringLiteral("1"));
    // The same App runs a second time, so the new threshold meets the entries its first run left
    // behind.
    run(QStringLiteral("Zählen"), QStringLiteral("Ermahnungen"), morning);
    model->createMetaApp(QStringLiteral("Fragen"), QStringLiteral("Zählen"), kurs);
    model->setMetaAppValue(QStringLiteral("Fragen"), kurs, QStringLiteral("Schwelle2"), QStringLiteral("2"));
    run(QStringLiteral("Zählen"), QStringLiteral("Fragen"), morning);
    // Both calls still address the App by its old name, Fragen; only the run after them starts it
    // as Meldungen.
    model->setMetaAppValue(QStringLiteral("Fragen"), kurs, QStringLiteral("Anwendungsname"),
                           QStringLiteral("Meldungen"), QStringLiteral("Bereich"), kurs);
    model->changeAllPersonsName(QStringLiteral("Fragen"), QStringLiteral("Meldungen"), kurs);
    run(QStringLiteral("Zählen"), QStringLiteral("Meldungen"), morning);
    model->setMetaAppValue(QStringLiteral("Projekt"), kurs, QStringLiteral("Statusanzahl"),
                           QStringLiteral("2"));
    run(QStringLiteral("Status"), QStringLiteral("Projekt"), morning);
    model->setMetaAppBereich(QStringLiteral("Tests"), kurs);
    run(QStringLiteral("Bewertung15_0"), QStringLiteral("Tests"), morning);
    model->removeApp(QStringLiteral("Ermahnungen"), kurs, true);
    model->setMetaAppValue(QStringLiteral("Hausaufgaben"), kurs, QStringLiteral("Schwelle"),
                           QStringLiteral("1"));
    // Eleven runs of eight taps at 7 seconds each bring the first day to 8:20:16, so this jump
    // only moves the clock forward.
    Clock::setFixed(QDateTime(QDate(2026, 3, 17), QTime(9, 0, 0)));
    run(QStringLiteral("Hausaufgaben"), QStringLiteral("Hausaufgaben"), morning);
    run(QStringLiteral("Bewertung+-"), QStringLiteral("Mitarbeit"), morning);
    // The model is written only after the last App has been retired in the same way as those
    // between the runs.
    if (AbstractApp* last = fixture.app())
        last->retire();
    AppFixture::runDeferredDeletes();

    // Any dialog after the lesson fails the test again.
    MyMessageBox::Seam::set(unexpectedDialog<MyMessageBox::Seam>);
    ZahlWahlfeld::Seam::set(unexpectedDialog<ZahlWahlfeld::Seam>);
    Wahlfeld::Seam::set(unexpectedDialog<Wahlfeld::Seam>);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A failed write gives an empty array, which a caller can tell from a written document.
    return model->write(&buffer) ? buffer.data() : QByteArray();
}

} // namespace tafeltest
