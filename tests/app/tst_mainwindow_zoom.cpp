#include "support/ExampleDesk.h"

#include "app/SteuerleisteUI.h"
#include "desk/ClassroomGraphicsView.h"
#include "desk/HelperButton.h"
#include "framework/app/AbstractTableApp.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableModel.h"
#include "model/MyPrefModel.h"

#include <QDir>
#include <QDomDocument>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

using namespace tafeltest;

namespace {

const QString Kurs = QStringLiteral("7b Mathematik");
constexpr double Eps = 1e-6;

// The edge of a pupil's button at a zoom factor: the example's "ButtonGröße" is 70.
double pupilEdge(double zoom)
{
    return 70 * zoom;
}

} // namespace

// A zoom changes sizes, not data: the App stays with what it shows, the desk's buttons and their
// pictures take the new size, the preference is written once the zooming has settled. At every
// zoom every pupil can be brought above the desk.
class TestMainWindowZoom : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_desk = std::make_unique<ExampleDesk>(); }
    void cleanup() { m_desk.reset(); }

    void aZoomStepKeepsTheAppAndResizesTheDesk_data();
    void aZoomStepKeepsTheAppAndResizesTheDesk();
    void aZoomStepKeepsTheTableAsItIs();
    void photosAndPlaceholdersOnThePupils();
    void theZoomIsWrittenOnceItHasSettled_data();
    void theZoomIsWrittenOnceItHasSettled();
    void everyPupilCanBeBroughtAboveTheDesk();
    void theDeskScrollsByWheelDragAndKeys();

private:
    MainWindow* window() const { return m_desk->window.get(); }
    QString zoomOnDisk() const;
    // The sizes of the visible desk buttons that are no pupils, by their tag and names.
    QHash<QString, double> otherSizes() const;
    void waitForPhotos() const { window()->waitForPhotos(); }

    std::unique_ptr<ExampleDesk> m_desk;
};

QString TestMainWindowZoom::zoomOnDisk() const
{
    QDomDocument document;
    if (!document.setContent(m_desk->folder.readFile(QStringLiteral("einstellungen.xmlp"))))
        return QStringLiteral("(unreadable)");
    return document.documentElement()
        .firstChildElement(QStringLiteral("META_DB"))
        .firstChildElement(QStringLiteral("Zoom"))
        .text();
}

QHash<QString, double> TestMainWindowZoom::otherSizes() const
{
    QHash<QString, double> sizes;
    for (ButtonItem* button : m_desk->otherButtons())
        sizes.insert(button->data(0).toString() + QLatin1Char('|') + nameOf(button), button->getSize());
    return sizes;
}

void TestMainWindowZoom::aZoomStepKeepsTheAppAndResizesTheDesk_data()
{
    QTest::addColumn<QString>("app");
    QTest::newRow("attendance") << QStringLiteral("Anwesenheit");
    QTest::newRow("homework") << QStringLiteral("Hausaufgaben");
    QTest::newRow("marks") << QStringLiteral("Tests");
    QTest::newRow("plus and minus") << QStringLiteral("Mitarbeit");
    QTest::newRow("counting") << QStringLiteral("Ermahnungen");
    QTest::newRow("base data") << QStringLiteral("Basisdaten");
}

void TestMainWindowZoom::aZoomStepKeepsTheAppAndResizesTheDesk()
{
    QFETCH(QString, app);
    QVERIFY(m_desk->start(QSize(1600, 900), "1.00"));
    QVERIFY(m_desk->show(app, Kurs));
    waitForPhotos();
    const QPointer<AbstractApp> before = window()->currentAppObject();
    const QList<ButtonItem*> pupils = m_desk->pupils();
    const QHash<QString, double> others = otherSizes();
    QVERIFY(others.size() >= 12);

    window()->zoomPlus();
    waitForPhotos();

    // The same App, with the same pupils' buttons, each of the new size with its photo inside it.
    QCOMPARE(window()->currentAppObject(), before.data());
    QCOMPARE(window()->currentAppName(), app);
    QCOMPARE(m_desk->pupils(), pupils);
    const double edge = pupilEdge(1.07);
    for (ButtonItem* pupil : pupils) {
        QVERIFY2(std::abs(pupil->getSize() - edge) < Eps, qPrintable(nameOf(pupil)));
        QCOMPARE(pupil->boundingRect().width(), edge);
        const QSize photo = pupil->photoItem()->pixmap().size();
        QCOMPARE(photo.height(), int(ButtonItem::photoEdgeFor(edge)));
        QVERIFY2(photo.width() <= photo.height(), qPrintable(nameOf(pupil)));
        QVERIFY(QRectF(0, 0, edge, edge)
                    .contains(pupil->photoItem()->mapRectToParent(pupil->photoItem()->boundingRect())));
    }
    // On their seats at the new scale.
    for (const QString& id : m_desk->ids(Kurs)) {
        const QPointF seat = window()->mainModel()->getSitzplatz(id, Kurs, window()->currentRoom());
        if (seat.x() >= 0 && seat.y() >= 0)
            QCOMPARE(window()->personButton(id)->pos(), seat * 1.07);
    }
    // The arrows, the help and note buttons, the App's own buttons and the desk's App icons grow
    // by the same factor, and are still where they belong.
    const QHash<QString, double> after = otherSizes();
    QCOMPARE(after.keys().size(), others.keys().size());
    for (auto it = others.cbegin(); it != others.cend(); ++it)
        QVERIFY2(std::abs(after.value(it.key()) - it.value() * 1.07) < 1e-3, qPrintable(it.key()));
    // The desk took the height of its new icons, with its title on its bottom edge.
    const QRectF desk = window()->desk()->sceneBoundingRect();
    const QRectF pult = window()->mainModel()->getPultRect();
    QCOMPARE(desk.topLeft(), pult.topLeft());
    QVERIFY(std::abs(desk.height() - pult.height()) < 1.0);
    const QRectF title = window()->desk()->titleItem()->sceneBoundingRect();
    QVERIFY(std::abs(title.bottom() - desk.bottom()) < 0.5);
    QCOMPARE(window()->desk()->titleItem()->toPlainText(), app);
    for (AppButton* icon : window()->pultIconItems())
        QVERIFY2(desk.contains(squareOf(icon)), qPrintable(icon->data(1).toString()));
}

void TestMainWindowZoom::aZoomStepKeepsTheTableAsItIs()
{
    QVERIFY(m_desk->start(QSize(1600, 900), "1.00"));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), Kurs));
    window()->changeCurrentDisplay(QStringLiteral("Tabelle"));
    auto* app = qobject_cast<AbstractTableApp*>(window()->currentAppObject());
    QVERIFY(app);
    QVERIFY(app->tableDisplay()->isShown());
    const QPointer<AppTabelle> table = app->tableDisplay()->view();
    app->tableProxy()->sort(AbstractTableApp::VornameColumn, Qt::DescendingOrder);
    const QModelIndex first = app->tableProxy()->index(0, AbstractTableApp::VornameColumn);
    const QString firstName = first.data().toString();

    window()->zoomMinus();

    // The table the teacher sorted is still on screen, sorted as it was.
    QCOMPARE(window()->currentAppObject(), app);
    QCOMPARE(app->getDisplayState(), QStringLiteral("Tabelle"));
    QCOMPARE(app->tableDisplay()->view(), table.data());
    QCOMPARE(app->tableProxy()->sortColumn(), int(AbstractTableApp::VornameColumn));
    QCOMPARE(app->tableProxy()->sortOrder(), Qt::DescendingOrder);
    QCOMPARE(app->tableProxy()->index(0, AbstractTableApp::VornameColumn).data().toString(), firstName);
    // Its toolbar buttons took the new size.
    const QList<ButtonItem*> toolbar = app->tableButtonRow();
    QVERIFY(toolbar.size() > 2);
    for (ButtonItem* button : toolbar) {
        if (button != static_cast<ButtonItem*>(app->helperButton()))
            QCOMPARE(button->getSize(), double(int(70 * 0.8 * 0.93)));
    }
    // Back on the desk, the pupils have the new size.
    window()->changeCurrentDisplay(QStringLiteral("Sitzplan"));
    QCOMPARE(window()->currentAppObject(), app);
    for (ButtonItem* pupil : m_desk->pupils())
        QVERIFY(std::abs(pupil->getSize() - pupilEdge(0.93)) < Eps);
}

void TestMainWindowZoom::photosAndPlaceholdersOnThePupils()
{
    // The example's photos in the data folder, and one pupil whose photo file is gone.
    const QDir photos(m_desk->folder.filePath(QStringLiteral("beispieldaten/bilder")));
    for (const QString& name : photos.entryList(QDir::Files))
        m_desk->folder.writeFile(QStringLiteral("daten/bilder/") + name,
                                 m_desk->folder.readFile(QStringLiteral("beispieldaten/bilder/") + name));
    QVERIFY(photos.entryList(QDir::Files).size() >= 5);
    QVERIFY(m_desk->start(QSize(1600, 900), "1.00"));
    MyModel* model = window()->mainModel();
    const QString gone = m_desk->ids(Kurs).last();
    QVERIFY(model->getBildname(gone).isEmpty());
    QVERIFY(model->setPersonValue(gone, QStringLiteral("Bildname"), QStringLiteral("verschwunden.jpg")));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), Kurs));
    for (double zoom : {1.0, 1.07}) {
        if (zoom != 1.0)
            window()->zoomPlus();
        waitForPhotos();
        const double photoEdge = ButtonItem::photoEdgeFor(pupilEdge(zoom));
        int photos = 0;
        int placeholders = 0;
        for (const QString& id : m_desk->ids(Kurs)) {
            ButtonItem* pupil = window()->personButton(id);
            const QString bild = id == gone ? QString() : model->getBildname(id);
            // A pupil without a photo, or whose photo cannot be read, shows the placeholder portrait
            // of its gender, not a blank square.
            const QPixmap* expected =
                bild.isEmpty()
                    ? model->getPhotoPixmap(model->getPhotoPlaceholder(id), model->getIconsPath(), photoEdge)
                    : model->getPhotoPixmap(bild, model->getBilderPath(), photoEdge);
            QVERIFY(expected && !expected->isNull());
            QVERIFY2(pupil->photoItem()->isVisible(), qPrintable(nameOf(pupil)));
            QVERIFY2(pupil->photoItem()->pixmap().cacheKey() == expected->cacheKey(),
                     qPrintable(nameOf(pupil)));
            ++(bild.isEmpty() ? placeholders : photos);
        }
        QVERIFY(photos >= 5);
        QVERIFY(placeholders >= 10);
    }
    // Both portraits, by the pupils' genders.
    QCOMPARE(model->getPhotoPlaceholder(m_desk->ids(Kurs).first()).isEmpty(), false);
    QSet<QString> kinds;
    for (const QString& id : m_desk->ids(Kurs))
        kinds.insert(model->getPhotoPlaceholder(id));
    QCOMPARE(kinds, (QSet<QString>{QStringLiteral("emptyf.png"), QStringLiteral("emptym.png")}));
}

void TestMainWindowZoom::theZoomIsWrittenOnceItHasSettled_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("the zooming settles") << QStringLiteral("timer");
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("autosave") << QStringLiteral("autosave");
    QTest::newRow("close") << QStringLiteral("close");
}

void TestMainWindowZoom::theZoomIsWrittenOnceItHasSettled()
{
    QFETCH(QString, road);
    QVERIFY(m_desk->start(QSize(1600, 900), "1.00"));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), Kurs));
    m_desk->boxes.answer(QStringLiteral("Ungesicherte Daten!"), No);
    QCOMPARE(zoomOnDisk(), QStringLiteral("1.00"));

    // Steps of a teacher holding Ctrl++: not one of them writes the preference file.
    const QByteArray file = m_desk->folder.readFile(QStringLiteral("einstellungen.xmlp"));
    for (int i = 0; i < 3; ++i) {
        window()->zoomPlus();
        QCOMPARE(m_desk->folder.readFile(QStringLiteral("einstellungen.xmlp")), file);
    }
    QCOMPARE(window()->preferences()->getValue(QStringLiteral("Zoom")), QStringLiteral("1.21"));
    QTimer* settle = window()->zoomPreferenceTimerObject();
    QVERIFY(settle->isActive());
    QVERIFY(settle->isSingleShot());

    if (road == QLatin1String("timer")) {
        // What the timer does once the zooming has settled, without waiting for it.
        QVERIFY(QMetaObject::invokeMethod(settle, "timeout"));
    } else if (road == QLatin1String("save")) {
        QVERIFY(window()->save());
    } else if (road == QLatin1String("autosave")) {
        window()->saveBackup(false);
        window()->waitForAutosave();
    } else {
        QVERIFY(window()->close());
    }
    QCOMPARE(zoomOnDisk(), QStringLiteral("1.21"));
    QVERIFY(!settle->isActive());
}

void TestMainWindowZoom::everyPupilCanBeBroughtAboveTheDesk()
{
    // A small screen at a large zoom: the seats reach below the desk and beyond the window.
    QVERIFY(m_desk->start(QSize(1366, 768), "1.50"));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), Kurs));
    ClassroomGraphicsView* view = window()->deskView();
    QScrollBar* across = view->horizontalScrollBar();
    QScrollBar* down = view->verticalScrollBar();
    const QSize shown = view->viewport()->size();
    const double roomHeight = m_desk->deskTop() - view->visibleOrigin().y();
    QVERIFY(down->maximum() > down->minimum());
    QVERIFY(down->isVisible());

    int belowTheDesk = 0;
    for (ButtonItem* pupil : m_desk->pupils()) {
        QVERIFY2(pupil->isVisible(), qPrintable(nameOf(pupil)));
        const QRectF whole = wholeOf(pupil);
        // The scene reaches as far as the pupils do.
        QVERIFY2(window()->deskScene()->sceneRect().contains(whole), qPrintable(nameOf(pupil)));
        if (whole.bottom() > roomHeight)
            ++belowTheDesk;
        // Scrolled as far as it takes to see the pupil whole, above the desk.
        across->setValue(qMin(int(std::floor(whole.left())), int(std::ceil(whole.right() - shown.width()))));
        down->setValue(qMin(int(std::floor(whole.top())), int(std::ceil(whole.bottom() - roomHeight))));
        const QRectF visible(view->visibleOrigin(), QSizeF(shown));
        QVERIFY2(visible.contains(whole), qPrintable(nameOf(pupil)));
        QVERIFY2(whole.bottom() <= m_desk->deskTop() + Eps, qPrintable(nameOf(pupil)));
        for (ButtonItem* other : m_desk->otherButtons())
            QVERIFY2(!meets(pupil, other), qPrintable(nameOf(pupil) + QStringLiteral(" / ") + nameOf(other)));
        // The control bar stays at the bottom of what is shown.
        const QRectF bar = window()->controlBar()->graphicsProxyWidget()->sceneBoundingRect();
        QVERIFY(std::abs(bar.bottom() - visible.bottom()) < 1.0);
        QVERIFY(visible.contains(bar));
    }
    // Without scrolling, the last rows would stay behind the desk.
    QVERIFY(belowTheDesk >= 4);
}

void TestMainWindowZoom::theDeskScrollsByWheelDragAndKeys()
{
    QVERIFY(m_desk->start(QSize(1366, 768), "1.50"));
    QVERIFY(m_desk->show(QStringLiteral("Anwesenheit"), Kurs));
    ClassroomGraphicsView* view = window()->deskView();
    QScrollBar* down = view->verticalScrollBar();
    QWidget* viewport = view->viewport();
    QCOMPARE(down->value(), down->minimum());

    // The wheel over the desk.
    const QPoint middle(viewport->width() / 2, viewport->height() / 4);
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    QVERIFY(down->value() > down->minimum());
    const double deskTop = m_desk->deskTop();
    QVERIFY(deskTop > view->visibleOrigin().y() + viewport->height() / 2);

    // Dragging free desk scrolls, and its release is no tap on the desk for the App.
    down->setValue(down->minimum());
    QPoint free;
    for (int y = 5; y < viewport->height() / 2 && free.isNull(); y += 5) {
        for (int x = 5; x < viewport->width() && free.isNull(); x += 5) {
            if (view->items(QPoint(x, y)).isEmpty())
                free = QPoint(x, y);
        }
    }
    QVERIFY(!free.isNull());
    QSignalSpy taps(window()->deskScene(), &ClassroomGraphicsScene::clicked);
    const auto send = [viewport](QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, free, Qt::LeftButton);
    send(QEvent::MouseMove, free - QPoint(0, 30), Qt::LeftButton);
    send(QEvent::MouseMove, free - QPoint(0, 60), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, free - QPoint(0, 60), Qt::NoButton);
    QCOMPARE(down->value(), down->minimum() + 60);
    QCOMPARE(taps.count(), 0);
    // A tap on free desk still is one.
    send(QEvent::MouseButtonPress, free - QPoint(0, 60), Qt::LeftButton);
    send(QEvent::MouseButtonRelease, free - QPoint(0, 60), Qt::NoButton);
    QCOMPARE(taps.count(), 1);
    QCOMPARE(down->value(), down->minimum() + 60);

    // The keys.
    down->setValue(down->minimum());
    view->setFocus();
    QTest::keyClick(view, Qt::Key_PageDown);
    QVERIFY(down->value() > down->minimum());
}

TAFEL_TEST_MAIN(TestMainWindowZoom)
#include "tst_mainwindow_zoom.moc"
