#include "support/ExampleDesk.h"

#include "desk/ClassroomGraphicsView.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMouseEvent>

using namespace tafeltest;

// Pupils without a seat in the example's room: laid out in free places of the desk, never under the
// board or on a button, and anew when the desk changes its size.
class TestMainWindowFreePlaces : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<ExampleDesk>(); }
    void cleanup() { m_desk.reset(); }

    void pupilsWithoutASeatFindAFreePlace_data();
    void pupilsWithoutASeatFindAFreePlace();
    void pupilsWithoutASeatAtTheStartFindTheLaidOutDesk();
    void pupilsWithoutASeatFollowTheDesk();
    void aSeatingDropKeepsThePupilsOnFreePlaces();

private:
    std::unique_ptr<ExampleDesk> m_desk;
};

void TestMainWindowFreePlaces::pupilsWithoutASeatFindAFreePlace_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("zoom");
    QTest::addColumn<int>("every");
    QTest::addColumn<bool>("alone");
    QTest::newRow("1920x1080, every second") << QSize(1920, 1080) << QByteArray("auto") << 2 << true;
    // Zoomed in, the desk is full: pupils share places, but never the board's or a button's.
    QTest::newRow("1280x800, zoomed in, no plan") << QSize(1280, 800) << QByteArray("2.00") << 1 << false;
}

void TestMainWindowFreePlaces::pupilsWithoutASeatFindAFreePlace()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, zoom);
    QFETCH(int, every);
    QFETCH(bool, alone);
    QVERIFY(m_desk->start(size, zoom));
    const QString kurs = QStringLiteral("7b Mathematik");
    const QStringList without = m_desk->dropSeats(kurs, every);
    QCOMPARE(m_desk->window->mainModel()->getSitzplatz(without.first(), kurs, m_desk->window->currentRoom()),
             QPointF(-99, -99));
    QVERIFY(m_desk->show(QStringLiteral("Ermahnungen"), kurs));
    const QString wrong = m_desk->misplaced(without, alone);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMainWindowFreePlaces::pupilsWithoutASeatAtTheStartFindTheLaidOutDesk()
{
    // Monday, 8:00: the double lesson of mathematics runs, and the start-up opens the attendance
    // App on it, before the window is laid out; every third pupil has lost the seat.
    Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(8, 0, 0)));
    const QString file = QStringLiteral("daten/hauptdaten.xmld");
    QDomDocument document;
    QVERIFY(document.setContent(m_desk->folder.readFile(file)));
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
    m_desk->folder.writeFile(file, document.toByteArray(4));
    QVERIFY(m_desk->start(QSize(1600, 900)));
    QCOMPARE(m_desk->window->currentAppName(), QStringLiteral("Anwesenheit"));
    QCOMPARE(m_desk->window->currentKurs(), QStringLiteral("7b Mathematik"));
    const QString wrong = m_desk->misplaced(without, true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMainWindowFreePlaces::pupilsWithoutASeatFollowTheDesk()
{
    QVERIFY(m_desk->start(QSize(1600, 900)));
    MainWindow* window = m_desk->window.get();
    const QString kurs = QStringLiteral("7b Mathematik");
    const QStringList without = m_desk->dropSeats(kurs, 3);
    QVERIFY(m_desk->show(QStringLiteral("Ermahnungen"), kurs));
    QString wrong = m_desk->misplaced(without, true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // A smaller window: the places are found anew on the smaller desk.
    window->resize(1280, 800);
    QCoreApplication::sendPostedEvents();
    // The desk is laid out on what is shown: the window less a scroll bar where the seats reach
    // beyond it.
    QCOMPARE(window->mainModel()->getSceneRect().width(), double(window->deskView()->viewport()->width()));
    QVERIFY(window->mainModel()->getSceneRect().width() <= 1278.0);
    wrong = m_desk->misplaced(without, true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // While the table is shown the desk is hidden; the places follow once it is back.
    window->changeCurrentDisplay(QStringLiteral("Tabelle"));
    window->resize(1024, 768);
    QCoreApplication::sendPostedEvents();
    window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    wrong = m_desk->misplaced(without, true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // A pupil that got a seat in the meantime keeps it.
    ButtonItem* first = window->personButton(without.first());
    window->mainModel()->setPersonKursValue(without.first(), kurs, QStringLiteral("PosX"), QStringLiteral("600.00"),
                                            QStringLiteral("Raum"), window->currentRoom());
    first->setPos(600, 300);
    window->resize(1600, 900);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(first->pos(), QPointF(600, 300));
    wrong = m_desk->misplaced(without.mid(1), true);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestMainWindowFreePlaces::aSeatingDropKeepsThePupilsOnFreePlaces()
{
    QVERIFY(m_desk->start(QSize(1600, 900)));
    MainWindow* window = m_desk->window.get();
    MyModel* model = window->mainModel();
    const QString kurs = QStringLiteral("7b Mathematik");
    const QString raum = window->currentRoom();
    const QStringList without = m_desk->dropSeats(kurs, 3);
    QVERIFY(m_desk->show(QStringLiteral("Sitzplan"), kurs));
    const double zoom = model->getZoomFactor(window->deskScene());
    const auto storedAt = [&](const QString& id) {
        return QPointF(
            model->getPersonKursValue(id, kurs, QStringLiteral("PosX"), QStringLiteral("Raum"), raum)
                .toDouble(),
            model->getPersonKursValue(id, kurs, QStringLiteral("PosY"), QStringLiteral("Raum"), raum)
                .toDouble());
    };
    // The teacher drags a seated pupil a little way over the desk.
    const QString seated = model->getPersonsOfKurs(kurs, false).at(1);
    QVERIFY(!without.contains(seated));
    ButtonItem* dragged = window->personButton(seated);
    QVERIFY(dragged && dragged->isVisible());
    QWidget* viewport = window->deskView()->viewport();
    const auto send = [&](QEvent::Type type, const QPointF& scenePos, Qt::MouseButton button,
                          Qt::MouseButtons buttons) {
        const QPoint point = window->deskView()->mapFromScene(scenePos);
        QMouseEvent event(type, point, viewport->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    const QPointF grip = dragged->scenePos() + QPointF(dragged->getSize() / 2, dragged->getSize() / 2);
    send(QEvent::MouseButtonPress, grip, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPointF(20, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, grip + QPointF(40, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, grip + QPointF(40, 0), Qt::LeftButton, Qt::NoButton);
    QVERIFY(storedAt(seated).x() > 0);
    QCOMPARE(QString::number(storedAt(seated).x() * zoom, 'f', 0), QString::number(dragged->x(), 'f', 0));
    // The pupils the desk put on free places are stored where they stand ...
    QHash<QString, QPointF> shownAt;
    for (const QString& id : without) {
        ButtonItem* pupil = window->personButton(id);
        QVERIFY(pupil && pupil->isVisible());
        shownAt.insert(id, pupil->pos());
        const QPointF stored = storedAt(id);
        QVERIFY2(qAbs(stored.x() * zoom - pupil->x()) < 0.01 * zoom + 1e-9 &&
                     qAbs(stored.y() * zoom - pupil->y()) < 0.01 * zoom + 1e-9,
                 qPrintable(id));
    }
    // ... and the next showing of the course puts them there again.
    QVERIFY(m_desk->show(QStringLiteral("Ermahnungen"), kurs));
    for (const QString& id : without) {
        const QPointF now = window->personButton(id)->pos();
        QVERIFY2(qAbs(now.x() - shownAt.value(id).x()) < 0.01 * zoom + 1e-9 &&
                     qAbs(now.y() - shownAt.value(id).y()) < 0.01 * zoom + 1e-9,
                 qPrintable(id));
    }
}

TAFEL_TEST_MAIN(TestMainWindowFreePlaces)
#include "tst_mainwindow_freeplaces.moc"
