#include "support/ExampleDesk.h"

#include "apps/stundenplan/App_Stundenplan.h"
#include "apps/stundenplan/Stundenplan.h"
#include "apps/stundenplan/StundenplanElement.h"
#include "desk/ClassroomGraphicsView.h"
#include "model/MyPrefModel.h"
#include "model/MySchedModel.h"

#include <QMouseEvent>

using namespace tafeltest;

// The example data on the desk of common screens: every pupil on its seat above the desk, every
// button in a place of its own, names that never run into their neighbours.
class TestMainWindowDesk : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<ExampleDesk>(); }
    void cleanup() { m_desk.reset(); }

    void exampleOnTheDesk_data();
    void exampleOnTheDesk();
    void deskButtonsOnASmallScreen();
    void veryLongNamesAreCutOnTheirButton();
    void everyAppointmentStartsItsLesson();

private:
    void checkPupils(const QString& kurs);
    void checkDeskButtons(const QString& app);
    // A press and release on the box through the desk view, then with double a double click.
    void tap(StundenplanElement* box, bool twice);

    std::unique_ptr<ExampleDesk> m_desk;
};

void TestMainWindowDesk::checkPupils(const QString& kurs)
{
    const QList<ButtonItem*> persons = m_desk->pupils();
    QCOMPARE(persons.size(), m_desk->ids(kurs).size());
    // On their seats, with their names, inside the window, above the desk and clear of every button.
    const QString wrong = m_desk->misplaced(m_desk->ids(kurs), false);
    QVERIFY2(wrong.isEmpty(), qPrintable(kurs + QStringLiteral(": ") + wrong));
    // Names stay clear of the neighbours' names and pictures.
    for (ButtonItem* pupil : persons) {
        for (ButtonItem* neighbour : persons) {
            if (neighbour != pupil)
                QVERIFY2(!meets(labelsOf(pupil), neighbour), qPrintable(nameOf(pupil) + QStringLiteral(" / ") + nameOf(neighbour)));
        }
    }
}

void TestMainWindowDesk::checkDeskButtons(const QString& app)
{
    const QList<AppButton*> icons = m_desk->window->pultIconItems();
    QVERIFY(icons.size() >= 8);
    const QRectF desk = m_desk->window->desk()->sceneBoundingRect();
    for (AppButton* icon : icons) {
        const QString name = icon->data(1).toString();
        QVERIFY2(icon->isVisible(), qPrintable(name));
        QVERIFY2(desk.contains(wholeOf(icon)), qPrintable(name));
        QCOMPARE(labelsOf(icon).size(), 1);
        // Its name whole, and clear of the other icons and their names.
        QCOMPARE(icon->topItem()->toPlainText() + icon->bottomItem()->toPlainText(), name);
        for (AppButton* other : icons) {
            if (other != icon)
                QVERIFY2(!meets(icon, other), qPrintable(name + QStringLiteral(" / ") + other->data(1).toString()));
        }
    }
    // Help, note and the App's own buttons on the desk each have a place of their own.
    int deskButtons = 0;
    const QList<ButtonItem*> others = m_desk->otherButtons();
    for (ButtonItem* button : others) {
        if (qobject_cast<AppButton*>(button) || !desk.intersects(squareOf(button)))
            continue;
        ++deskButtons;
        const QString tag = app + QStringLiteral(": ") + button->data(0).toString() + button->objectName();
        QVERIFY2(desk.contains(squareOf(button)), qPrintable(tag));
        for (AppButton* icon : icons)
            QVERIFY2(!meets({squareOf(button)}, icon), qPrintable(tag + QStringLiteral(" / ") + icon->data(1).toString()));
        for (ButtonItem* other : others) {
            if (other != button && !qobject_cast<AppButton*>(other))
                QVERIFY2(!overlap(squareOf(button), squareOf(other)),
                         qPrintable(tag + QStringLiteral(" / ") + other->data(0).toString()));
        }
    }
    QVERIFY2(deskButtons >= 2, qPrintable(app));
}

void TestMainWindowDesk::exampleOnTheDesk_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600x900") << QSize(1600, 900);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestMainWindowDesk::exampleOnTheDesk()
{
    QFETCH(QSize, size);
    QVERIFY(m_desk->start(size));
    // Each course of the example, with the Apps that put most buttons on the desk (the counter's
    // tally, the homework's mail and dice, the attendance's lesson clock).
    const QList<QPair<QString, QString>> shown{{"Ermahnungen", "7b Mathematik"},
                                               {"Hausaufgaben", "7b Physik"},
                                               {"Anwesenheit", "Informatik-AG"}};
    for (const auto& appAndKurs : shown) {
        QVERIFY(m_desk->show(appAndKurs.first, appAndKurs.second));
        checkPupils(appAndKurs.second);
        checkDeskButtons(appAndKurs.first);
    }
    // The automatic zoom stays automatic.
    QCOMPARE(m_desk->window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("auto"));
}

void TestMainWindowDesk::deskButtonsOnASmallScreen()
{
    QVERIFY(m_desk->start(QSize(1024, 768)));
    QVERIFY(m_desk->show(QStringLiteral("Hausaufgaben"), QStringLiteral("7b Mathematik")));
    checkDeskButtons(QStringLiteral("Hausaufgaben"));
}

void TestMainWindowDesk::veryLongNamesAreCutOnTheirButton()
{
    QVERIFY(m_desk->start(QSize(1600, 900)));
    const QString kurs = QStringLiteral("7b Mathematik");
    MyModel* model = m_desk->window->mainModel();
    // Hannes van den Brook sits between Greta and the aisle, Ida Sommerfeld has neighbours on both sides.
    const QStringList ids = m_desk->ids(kurs);
    const QString hannes = ids.at(7);
    const QString ida = ids.at(8);
    model->setPersonValue(hannes, QStringLiteral("Vorname"), QStringLiteral("Hannes-Friedrich-Maximilian"));
    model->setPersonValue(hannes, QStringLiteral("Nachname"), QStringLiteral("Brook-Oldenburg-Wittgenstein"));
    model->setPersonValue(ida, QStringLiteral("Vorname"), QStringLiteral("Ida-Marie-Charlotte-Luise"));
    model->setPersonValue(ida, QStringLiteral("Nachname"), QStringLiteral("Sommerfeld-Hohenstein"));
    QVERIFY(m_desk->show(QStringLiteral("Ermahnungen"), kurs));
    const QString ellipsis(QChar(0x2026));
    for (const QString& id : {hannes, ida}) {
        ButtonItem* pupil = m_desk->window->personButton(id);
        const QRectF square = squareOf(pupil);
        for (const QRectF& label : labelsOf(pupil)) {
            // Within the button's column, so never on the neighbours.
            QVERIFY2(label.left() >= square.left() - 0.5 && label.right() <= square.right() + 0.5,
                     qPrintable(nameOf(pupil)));
        }
        QVERIFY2(pupil->topItem()->toPlainText().endsWith(ellipsis), qPrintable(nameOf(pupil)));
        QVERIFY2(pupil->bottomItem()->toPlainText().endsWith(ellipsis), qPrintable(nameOf(pupil)));
        for (ButtonItem* neighbour : m_desk->pupils()) {
            if (neighbour != pupil)
                QVERIFY2(!meets(labelsOf(pupil), neighbour), qPrintable(nameOf(pupil) + QStringLiteral(" / ") + nameOf(neighbour)));
        }
    }
    QVERIFY(m_desk->window->personButton(hannes)->bottomItem()->toPlainText().startsWith(QStringLiteral("van den")));
    // The names themselves stay whole.
    QCOMPARE(model->getNachname(hannes), QStringLiteral("van den Brook-Oldenburg-Wittgenstein"));
}

void TestMainWindowDesk::tap(StundenplanElement* box, bool twice)
{
    ClassroomGraphicsView* view = m_desk->window->deskView();
    const QPoint point = view->mapFromScene(box->sceneBoundingRect().center());
    const QPoint global = view->viewport()->mapToGlobal(point);
    const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent event(type, point, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (!twice)
        return;
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
}

// Every appointment of the example, in the week that shows it, starts the attendance of its course
// in its room on a double tap; none is taken for faulty data.
void TestMainWindowDesk::everyAppointmentStartsItsLesson()
{
    QVERIFY(m_desk->start(QSize(1366, 768)));
    // The start-up's reminder of the example's unsent e-mails is no question of the timetable.
    m_desk->boxes.titles.clear();
    MainWindow* window = m_desk->window.get();
    const QList<MySchedModel::ValueHash> termine = window->timetable()->getTerminList();
    QVERIFY(termine.size() >= 7);
    bool otherWeek = false;
    for (const MySchedModel::ValueHash& termin : termine) {
        const QString id = termin.value(QStringLiteral("TerminID"));
        QVERIFY(m_desk->show(QStringLiteral("Stundenplan"), QStringLiteral("7b Mathematik")));
        auto* timetable = qobject_cast<App_Stundenplan*>(window->currentAppObject());
        QVERIFY(timetable);
        Stundenplan* grid = timetable->getGrid();
        StundenplanElement* box = grid->findElement(id);
        QVERIFY2(box, qPrintable(id));
        if (!box->isVisible()) {
            tap(grid->findElement(QStringLiteral("[Wochensetting]")), false);
            otherWeek = true;
        }
        QVERIFY2(box->isVisible(), qPrintable(id));
        tap(box, true);
        deferredDeletes();
        QVERIFY2(m_desk->boxes.titles.isEmpty(),
                 qPrintable(id + QLatin1Char(' ') + m_desk->boxes.titles.join('|')));
        QCOMPARE(window->currentAppName(), QStringLiteral("Anwesenheit"));
        QCOMPARE(window->currentKurs(), termin.value(QStringLiteral("Kursname")));
        QCOMPARE(window->currentRoom(), termin.value(QStringLiteral("RaumID")));
    }
    // The example shows the week switch at work.
    QVERIFY(otherWeek);
}

TAFEL_TEST_MAIN(TestMainWindowDesk)
#include "tst_mainwindow_desk.moc"
