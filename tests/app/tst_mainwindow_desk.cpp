#include "support/StartFolder.h"

#include "app/MainWindow.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/PultObject.h"
#include "framework/AbstractApp.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QDomDocument>
#include <QDomElement>
#include <QGraphicsTextItem>
#include <QResizeEvent>

#include <memory>

namespace {

// What a button takes on the desk: its square and the name lines that show text.
QRectF squareOf(const ButtonItem* button)
{
    return button->mapRectToScene(QRectF(0, 0, button->getSize(), button->getSize()));
}

QList<QRectF> labelsOf(const ButtonItem* button)
{
    QList<QRectF> labels;
    for (const QGraphicsTextItem* line : {static_cast<QGraphicsTextItem*>(button->topItem()),
                                          static_cast<QGraphicsTextItem*>(button->bottomItem())}) {
        if (!line->toPlainText().isEmpty())
            labels.append(line->sceneBoundingRect());
    }
    return labels;
}

QRectF wholeOf(const ButtonItem* button)
{
    QRectF whole = squareOf(button);
    for (const QRectF& label : labelsOf(button))
        whole |= label;
    return whole;
}

QString nameOf(const ButtonItem* button)
{
    return button->topItem()->toPlainText() + QLatin1Char(' ') + button->bottomItem()->toPlainText();
}

// Rectangles touching along an edge do not count as overlapping.
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.intersected(b).width() > 0.5 && a.intersected(b).height() > 0.5;
}

// Whether anything of one button (its square or a name) lies on anything of the other.
bool meets(const QList<QRectF>& parts, const ButtonItem* other)
{
    const QList<QRectF> others = QList<QRectF>{squareOf(other)} + labelsOf(other);
    for (const QRectF& part : parts)
        for (const QRectF& otherPart : others)
            if (overlap(part, otherPart))
                return true;
    return false;
}

bool meets(const ButtonItem* button, const ButtonItem* other)
{
    return meets(QList<QRectF>{squareOf(button)} + labelsOf(button), other);
}

} // namespace

// The desk of the example data as a teacher sees it on a common screen: the program started with the
// shipped preferences (automatic zoom) over the example data set, in a window of the screen's size.
class TestMainWindowDesk : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void examplePupilsStandAboveTheDesk_data();
    void examplePupilsStandAboveTheDesk();
    void deskButtonsKeepOffTheAppNames_data();
    void deskButtonsKeepOffTheAppNames();
    void pupilsWithoutASeatFindAFreePlace_data();
    void pupilsWithoutASeatFindAFreePlace();
    void veryLongNamesAreCutOnTheirButton();
    void pupilsWithoutASeatAtTheStartFindTheLaidOutDesk();
    void pupilsWithoutASeatFollowTheDesk();

private:
    void start(const QSize& size, const QByteArray& zoom = "auto");
    void show(const QString& app, const QString& kurs);
    QList<ButtonItem*> pupils() const;
    // Takes the seats of every n-th pupil of the course in the current room; their ids.
    QStringList dropSeats(const QString& kurs, int every);
    // The pupils stand inside the window, above the desk, clear of every other button and, when
    // alone, of each other.
    void checkFreePlaces(const QStringList& ids, bool alone);
    // Every visible desk button that is no pupil: arrows, help, note, the App's own buttons, icons.
    QList<ButtonItem*> otherButtons() const;
    double deskTop() const { return m_window->desk()->sceneBoundingRect().top(); }

    std::unique_ptr<tafeltest::StartFolder> m_folder;
    std::unique_ptr<tafeltest::BoxScript> m_boxes;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowDesk::init()
{
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
    m_folder = std::make_unique<tafeltest::StartFolder>();
    m_folder->copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
    m_boxes = std::make_unique<tafeltest::BoxScript>(QHash<QString, int>{});
}

void TestMainWindowDesk::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_boxes.reset();
    m_folder.reset();
}

void TestMainWindowDesk::start(const QSize& size, const QByteArray& zoom)
{
    // The shipped preferences, without the welcome dialog.
    QByteArray preferences = m_folder->readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY(preferences.contains("<Zoom>auto</Zoom>"));
    preferences.replace("<Welcomedialog>ja</Welcomedialog>", "<Welcomedialog>nein</Welcomedialog>");
    preferences.replace("<Zoom>auto</Zoom>", "<Zoom>" + zoom + "</Zoom>");
    m_folder->writeFile(QStringLiteral("einstellungen.xmlp"), preferences);
    // Shown and laid out before the start-up, as the program's entry does it; the second resize
    // starts it.
    m_window = std::make_unique<MainWindow>();
    m_window->resize(size);
    m_window->show();
    QCoreApplication::sendPostedEvents();
    while (m_window->resizeEventsSeen() < 2) {
        QResizeEvent again(size, size);
        QApplication::sendEvent(m_window.get(), &again);
    }
    QVERIFY(QTest::qWaitFor([this] { return m_window->isStartupDone(); }));
    QCOMPARE(m_window->size(), size);
}

void TestMainWindowDesk::show(const QString& app, const QString& kurs)
{
    m_window->changeCurrentKurs(kurs);
    m_window->appDispatcher(app);
    QCOMPARE(m_window->currentAppName(), app);
    QCOMPARE(m_window->currentKurs(), kurs);
    QCOMPARE(m_window->currentAppObject()->getDisplayState(), QStringLiteral("Sitzplan"));
}

QList<ButtonItem*> TestMainWindowDesk::pupils() const
{
    return m_window->personButtonItems();
}

QList<ButtonItem*> TestMainWindowDesk::otherButtons() const
{
    QList<ButtonItem*> others;
    const QList<ButtonItem*> persons = pupils();
    for (QGraphicsItem* item : m_window->deskScene()->items()) {
        auto* button = qobject_cast<ButtonItem*>(item->toGraphicsObject());
        if (button && button->isVisible() && !persons.contains(button))
            others.append(button);
    }
    return others;
}

QStringList TestMainWindowDesk::dropSeats(const QString& kurs, int every)
{
    MyModel* model = m_window->mainModel();
    const QString raum = m_window->currentRoom();
    const QStringList ids = model->getPersonsOfKurs(kurs, false);
    QStringList without;
    for (int i = 0; i < ids.size(); i += every) {
        model->setPersonKursValue(ids.at(i), kurs, QStringLiteral("PosX"), QString(), QStringLiteral("Raum"), raum);
        without.append(ids.at(i));
    }
    return without;
}

void TestMainWindowDesk::checkFreePlaces(const QStringList& ids, bool alone)
{
    const QRectF scene = m_window->deskScene()->sceneRect();
    const QList<ButtonItem*> others = otherButtons();
    for (const QString& id : ids) {
        ButtonItem* pupil = m_window->personButton(id);
        const QString name = nameOf(pupil);
        QVERIFY2(pupil->isVisible(), qPrintable(name));
        const QRectF whole = wholeOf(pupil);
        QVERIFY2(scene.contains(whole), qPrintable(name));
        QVERIFY2(whole.bottom() <= deskTop(), qPrintable(name));
        for (ButtonItem* other : others)
            QVERIFY2(!meets(pupil, other), qPrintable(name + QStringLiteral(" / ") + nameOf(other)));
        if (!alone)
            continue;
        for (ButtonItem* neighbour : pupils()) {
            if (neighbour != pupil && neighbour->isVisible())
                QVERIFY2(!meets(pupil, neighbour), qPrintable(name + QStringLiteral(" / ") + nameOf(neighbour)));
        }
    }
}

void TestMainWindowDesk::examplePupilsStandAboveTheDesk_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1600x900") << QSize(1600, 900);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestMainWindowDesk::examplePupilsStandAboveTheDesk()
{
    QFETCH(QSize, size);
    start(size);
    const QList<QPair<QString, QString>> shown{{"Ermahnungen", "7b Mathematik"},
                                               {"Ermahnungen", "7b Physik"},
                                               {"Ermahnungen", "Informatik-AG"},
                                               {"Hausaufgaben", "7b Mathematik"},
                                               {"Anwesenheit", "7b Physik"}};
    for (const auto& appAndKurs : shown) {
        const QString& kurs = appAndKurs.second;
        show(appAndKurs.first, kurs);
        const QString where = appAndKurs.first + QStringLiteral(", ") + kurs + QStringLiteral(": ");
        const QRectF scene = m_window->deskScene()->sceneRect();
        const QList<ButtonItem*> persons = pupils();
        QCOMPARE(persons.size(), m_window->mainModel()->getPersonsOfKurs(kurs, false).size());
        const QList<ButtonItem*> others = otherButtons();
        QVERIFY(!others.isEmpty());
        for (ButtonItem* pupil : persons) {
            const QString name = where + nameOf(pupil);
            QVERIFY2(pupil->isVisible(), qPrintable(name));
            // On its seat, with its names, inside the window and above the desk.
            const QRectF whole = wholeOf(pupil);
            QVERIFY2(scene.contains(whole), qPrintable(name));
            QVERIFY2(whole.bottom() <= deskTop(), qPrintable(name));
            for (ButtonItem* other : others)
                QVERIFY2(!meets(pupil, other), qPrintable(name + QStringLiteral(" / ") + nameOf(other)));
            // Names stay clear of the neighbours' names and pictures.
            for (ButtonItem* neighbour : persons) {
                if (neighbour != pupil)
                    QVERIFY2(!meets(labelsOf(pupil), neighbour),
                             qPrintable(name + QStringLiteral(" / ") + nameOf(neighbour)));
            }
        }
    }
    // The automatic zoom stays automatic.
    QCOMPARE(m_window->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("auto"));
}

void TestMainWindowDesk::deskButtonsKeepOffTheAppNames_data()
{
    QTest::addColumn<QSize>("size");
    for (const QSize& size : {QSize(1600, 900), QSize(1920, 1080), QSize(1280, 800), QSize(1024, 768)})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))) << size;
}

void TestMainWindowDesk::deskButtonsKeepOffTheAppNames()
{
    QFETCH(QSize, size);
    start(size);
    for (const char* app : {"Anwesenheit", "Hausaufgaben", "Ermahnungen", "Tests"}) {
        show(QLatin1String(app), QStringLiteral("7b Mathematik"));
        const QList<AppButton*> icons = m_window->pultIconItems();
        QVERIFY(icons.size() >= 8);
        const QRectF desk = m_window->desk()->sceneBoundingRect();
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
        const QList<ButtonItem*> others = otherButtons();
        for (ButtonItem* button : others) {
            if (qobject_cast<AppButton*>(button) || !desk.intersects(squareOf(button)))
                continue;
            ++deskButtons;
            const QString tag = QLatin1String(app) + QStringLiteral(": ") + button->data(0).toString() +
                                button->objectName();
            QVERIFY2(desk.contains(squareOf(button)), qPrintable(tag));
            for (AppButton* icon : icons)
                QVERIFY2(!meets({squareOf(button)}, icon), qPrintable(tag + QStringLiteral(" / ") + icon->data(1).toString()));
            for (ButtonItem* other : others) {
                if (other != button && !qobject_cast<AppButton*>(other))
                    QVERIFY2(!overlap(squareOf(button), squareOf(other)),
                             qPrintable(tag + QStringLiteral(" / ") + other->data(0).toString()));
            }
        }
        QVERIFY2(deskButtons >= 2, app);
    }
}

void TestMainWindowDesk::pupilsWithoutASeatFindAFreePlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("zoom");
    QTest::addColumn<int>("every");
    QTest::addColumn<bool>("roomForAll");
    QTest::newRow("1600x900, every third") << QSize(1600, 900) << QByteArray("auto") << 3 << true;
    QTest::newRow("1920x1080, every second") << QSize(1920, 1080) << QByteArray("auto") << 2 << true;
    QTest::newRow("1600x900, no plan") << QSize(1600, 900) << QByteArray("auto") << 1 << true;
    // Zoomed in, the desk is full: pupils share places, but never the board's or a button's.
    QTest::newRow("1280x800, zoomed in, no plan") << QSize(1280, 800) << QByteArray("2.00") << 1 << false;
}

void TestMainWindowDesk::pupilsWithoutASeatFindAFreePlace()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, zoom);
    QFETCH(int, every);
    QFETCH(bool, roomForAll);
    start(size, zoom);
    const QString kurs = QStringLiteral("7b Mathematik");
    const QStringList without = dropSeats(kurs, every);
    QCOMPARE(m_window->mainModel()->getSitzplatz(without.first(), kurs, m_window->currentRoom()), QPointF(-99, -99));
    show(QStringLiteral("Ermahnungen"), kurs);
    checkFreePlaces(without, roomForAll);
}

void TestMainWindowDesk::veryLongNamesAreCutOnTheirButton()
{
    start(QSize(1600, 900));
    const QString kurs = QStringLiteral("7b Mathematik");
    MyModel* model = m_window->mainModel();
    // Hannes van den Brook sits between Greta and the aisle, Ida Sommerfeld has neighbours on both sides.
    const QStringList ids = model->getPersonsOfKurs(kurs, false);
    const QString hannes = ids.at(7);
    const QString ida = ids.at(8);
    model->setPersonValue(hannes, QStringLiteral("Vorname"), QStringLiteral("Hannes-Friedrich-Maximilian"));
    model->setPersonValue(hannes, QStringLiteral("Nachname"), QStringLiteral("Brook-Oldenburg-Wittgenstein"));
    model->setPersonValue(ida, QStringLiteral("Vorname"), QStringLiteral("Ida-Marie-Charlotte-Luise"));
    model->setPersonValue(ida, QStringLiteral("Nachname"), QStringLiteral("Sommerfeld-Hohenstein"));
    show(QStringLiteral("Ermahnungen"), kurs);
    const QString ellipsis(QChar(0x2026));
    for (const QString& id : {hannes, ida}) {
        ButtonItem* pupil = m_window->personButton(id);
        const QRectF square = squareOf(pupil);
        for (const QRectF& label : labelsOf(pupil)) {
            // Within the button's column, so never on the neighbours.
            QVERIFY2(label.left() >= square.left() - 0.5 && label.right() <= square.right() + 0.5,
                     qPrintable(nameOf(pupil)));
        }
        QVERIFY2(pupil->topItem()->toPlainText().endsWith(ellipsis), qPrintable(nameOf(pupil)));
        QVERIFY2(pupil->bottomItem()->toPlainText().endsWith(ellipsis), qPrintable(nameOf(pupil)));
        for (ButtonItem* neighbour : pupils()) {
            if (neighbour != pupil)
                QVERIFY2(!meets(labelsOf(pupil), neighbour), qPrintable(nameOf(pupil) + QStringLiteral(" / ") + nameOf(neighbour)));
        }
    }
    QVERIFY(m_window->personButton(hannes)->bottomItem()->toPlainText().startsWith(QStringLiteral("van den")));
    // The names themselves stay whole.
    QCOMPARE(model->getNachname(hannes), QStringLiteral("van den Brook-Oldenburg-Wittgenstein"));
}

void TestMainWindowDesk::pupilsWithoutASeatAtTheStartFindTheLaidOutDesk()
{
    // Monday, 8:00: the double lesson of mathematics runs, and the start-up opens the attendance
    // App on it; every third pupil has lost the seat.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(8, 0, 0)));
    const QString file = QStringLiteral("daten/hauptdaten.xmld");
    QDomDocument document;
    QVERIFY(document.setContent(m_folder->readFile(file)));
    QStringList without;
    int index = 0;
    for (QDomElement person = document.documentElement().firstChildElement(QStringLiteral("Person"));
         !person.isNull(); person = person.nextSiblingElement(QStringLiteral("Person")), ++index) {
        if (index % 3 != 0)
            continue;
        for (QDomElement kurs = person.firstChildElement(QStringLiteral("Kurs")); !kurs.isNull();
             kurs = kurs.nextSiblingElement(QStringLiteral("Kurs"))) {
            if (kurs.firstChildElement(QStringLiteral("Kurstitel")).text() == QLatin1String("7b Mathematik"))
                kurs.removeChild(kurs.firstChildElement(QStringLiteral("PosX")));
        }
        without.append(person.firstChildElement(QStringLiteral("ID")).text());
    }
    QCOMPARE(without.size(), 9);
    m_folder->writeFile(file, document.toByteArray(4));
    start(QSize(1600, 900));
    QCOMPARE(m_window->currentAppName(), QStringLiteral("Anwesenheit"));
    QCOMPARE(m_window->currentKurs(), QStringLiteral("7b Mathematik"));
    checkFreePlaces(without, true);
}

void TestMainWindowDesk::pupilsWithoutASeatFollowTheDesk()
{
    start(QSize(1600, 900));
    const QString kurs = QStringLiteral("7b Mathematik");
    const QStringList without = dropSeats(kurs, 3);
    show(QStringLiteral("Ermahnungen"), kurs);
    checkFreePlaces(without, true);
    // A smaller window: the places are found anew on the smaller desk.
    m_window->resize(1280, 800);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_window->deskScene()->sceneRect().width(), 1278.0);
    checkFreePlaces(without, true);
    // While the table is shown the desk is hidden; the places follow once it is back.
    m_window->changeCurrentDisplay(QStringLiteral("Tabelle"));
    m_window->resize(1024, 768);
    QCoreApplication::sendPostedEvents();
    m_window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    checkFreePlaces(without, true);
    // A pupil that got a seat in the meantime keeps it.
    ButtonItem* first = m_window->personButton(without.first());
    m_window->mainModel()->setPersonKursValue(without.first(), kurs, QStringLiteral("PosX"), QStringLiteral("600.00"),
                                              QStringLiteral("Raum"), m_window->currentRoom());
    first->setPos(600, 300);
    m_window->resize(1600, 900);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(first->pos(), QPointF(600, 300));
    checkFreePlaces(without.mid(1), true);
}

TAFEL_TEST_MAIN(TestMainWindowDesk)
#include "tst_mainwindow_desk.moc"
