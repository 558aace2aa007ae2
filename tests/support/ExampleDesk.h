#pragma once

// The desk of the example data as a teacher sees it on a common screen: the program started with
// the shipped preferences (automatic zoom) over the example data set, in a window of the screen's
// size, and the measures with which the tests judge what stands where.

#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "desk/GraphicsTextEditableItem.h"
#include "desk/PultObject.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"

#include <QGraphicsTextItem>
#include <QResizeEvent>

#include <memory>

namespace tafeltest {

// What a button takes on the desk: its square and the name lines that show text.
inline QRectF squareOf(const ButtonItem* button)
{
    return button->mapRectToScene(QRectF(0, 0, button->getSize(), button->getSize()));
}

inline QList<QRectF> labelsOf(const ButtonItem* button)
{
    QList<QRectF> labels;
    for (const QGraphicsTextItem* line : {static_cast<QGraphicsTextItem*>(button->topItem()),
                                          static_cast<QGraphicsTextItem*>(button->bottomItem())}) {
        if (!line->toPlainText().isEmpty())
            labels.append(line->sceneBoundingRect());
    }
    return labels;
}

inline QRectF wholeOf(const ButtonItem* button)
{
    QRectF whole = squareOf(button);
    for (const QRectF& label : labelsOf(button))
        whole |= label;
    return whole;
}

inline QString nameOf(const ButtonItem* button)
{
    return button->topItem()->toPlainText() + QLatin1Char(' ') + button->bottomItem()->toPlainText();
}

// Rectangles touching along an edge do not count as overlapping.
inline bool overlap(const QRectF& a, const QRectF& b)
{
    return a.intersected(b).width() > 0.5 && a.intersected(b).height() > 0.5;
}

// Whether anything of one button (its square or a name) lies on anything of the other.
inline bool meets(const QList<QRectF>& parts, const ButtonItem* other)
{
    const QList<QRectF> others = QList<QRectF>{squareOf(other)} + labelsOf(other);
    for (const QRectF& part : parts)
        for (const QRectF& otherPart : others)
            if (overlap(part, otherPart))
                return true;
    return false;
}

inline bool meets(const ButtonItem* button, const ButtonItem* other)
{
    return meets(QList<QRectF>{squareOf(button)} + labelsOf(button), other);
}

class ExampleDesk
{
public:
    ExampleDesk()
    {
        Clock::setFixed(QDateTime(QDate(2026, 3, 16), QTime(9, 30, 0)));
        folder.copyData(QStringLiteral("beispieldaten/"), QStringLiteral("daten/"));
    }
    ~ExampleDesk()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ExampleDesk(const ExampleDesk&) = delete;
    ExampleDesk& operator=(const ExampleDesk&) = delete;

    // The shipped preferences, without the welcome dialog; laid out as shown before the start-up,
    // as the program's entry does it, but never painted (the tests look at items, not at pixels).
    bool start(const QSize& size, const QByteArray& zoom = "auto")
    {
        QByteArray preferences = folder.readFile(QStringLiteral("einstellungen.xmlp"));
        if (!preferences.contains("<Zoom>auto</Zoom>"))
            return false;
        preferences.replace("<Welcomedialog>ja</Welcomedialog>", "<Welcomedialog>nein</Welcomedialog>");
        preferences.replace("<Zoom>auto</Zoom>", "<Zoom>" + zoom + "</Zoom>");
        folder.writeFile(QStringLiteral("einstellungen.xmlp"), preferences);
        window = std::make_unique<MainWindow>();
        window->resize(size);
        window->setAttribute(Qt::WA_DontShowOnScreen, true);
        window->show();
        QCoreApplication::sendPostedEvents();
        // The second resize starts it.
        while (window->resizeEventsSeen() < 2) {
            QResizeEvent again(size, size);
            QApplication::sendEvent(window.get(), &again);
        }
        return QTest::qWaitFor([this] { return window->isStartupDone(); }, tafeltest::HangLimitMs) && window->size() == size;
    }
    bool show(const QString& app, const QString& kurs)
    {
        window->changeCurrentKurs(kurs);
        window->appDispatcher(app);
        // As the teacher sees it: the view shows or hides its scroll bars through queued events.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return window->currentAppName() == app && window->currentKurs() == kurs &&
               window->currentAppObject()->getDisplayState() == QLatin1String("Sitzplan");
    }
    QList<ButtonItem*> pupils() const { return window->personButtonItems(); }
    // Every visible desk button that is no pupil: arrows, help, note, the App's own buttons, icons.
    QList<ButtonItem*> otherButtons() const
    {
        QList<ButtonItem*> others;
        const QList<ButtonItem*> persons = pupils();
        for (QGraphicsItem* item : window->deskScene()->items()) {
            auto* button = qobject_cast<ButtonItem*>(item->toGraphicsObject());
            if (button && button->isVisible() && !persons.contains(button))
                others.append(button);
        }
        return others;
    }
    double deskTop() const { return window->desk()->sceneBoundingRect().top(); }
    // Takes the seats of every n-th pupil of the course in the current room; their ids.
    QStringList dropSeats(const QString& kurs, int every) const
    {
        MyModel* model = window->mainModel();
        const QString raum = window->currentRoom();
        const QStringList ids = model->getPersonsOfKurs(kurs, false);
        QStringList without;
        for (int i = 0; i < ids.size(); i += every) {
            model->setPersonKursValue(ids.at(i), kurs, QStringLiteral("PosX"), QString(), QStringLiteral("Raum"), raum);
            without.append(ids.at(i));
        }
        return without;
    }
    // The pupils stand inside the window with their names, above the desk, clear of every other
    // button and, when alone, of each other. The first pupil that does not, with the reason.
    QString misplaced(const QStringList& ids, bool alone) const
    {
        // The part of the desk on screen: the scene itself may reach beyond it, to be scrolled to.
        const QRectF scene = window->mainModel()->getSceneRect();
        const QList<ButtonItem*> others = otherButtons();
        for (const QString& id : ids) {
            ButtonItem* pupil = window->personButton(id);
            const QString name = nameOf(pupil);
            const QRectF whole = wholeOf(pupil);
            if (!pupil->isVisible())
                return name + QStringLiteral(" is not shown");
            if (!scene.contains(whole))
                return name + QStringLiteral(" is not inside the window");
            if (whole.bottom() > deskTop())
                return name + QStringLiteral(" is under the desk");
            for (ButtonItem* other : others) {
                if (meets(pupil, other))
                    return name + QStringLiteral(" is on ") + other->data(0).toString() + QLatin1Char(' ') +
                           nameOf(other);
            }
            if (!alone)
                continue;
            for (ButtonItem* neighbour : pupils()) {
                if (neighbour != pupil && neighbour->isVisible() && meets(pupil, neighbour))
                    return name + QStringLiteral(" is on ") + nameOf(neighbour);
            }
        }
        return QString();
    }
    QStringList ids(const QString& kurs) const { return window->mainModel()->getPersonsOfKurs(kurs, false); }

    StartFolder folder;
    BoxScript boxes{{}};
    std::unique_ptr<MainWindow> window;
};

} // namespace tafeltest
