#include "support/MainWindowFixture.h"

#include "app/MainWindow.h"
#include "desk/ButtonItem.h"
#include "framework/editor/AbstractVorfallEdit.h"
#include "model/Clock.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"

#include <QApplication>
#include <QPushButton>

#include <memory>

using tafeltest::Cancel;
using tafeltest::StartedWindow;

// Closing asks to save only when the teacher's data changed, not after merely looking around.
class TestMainWindowClosing : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m = std::make_unique<StartedWindow>();
        // A Sunday: no lesson runs, so the attendance App asks for the lesson, prefilled.
        Clock::setFixed(QDateTime(QDate(2026, 3, 15), QTime(10, 0, 0)));
    }
    void cleanup() { m.reset(); }

    void lookingAroundAsksNothing();
    void aTapOnAPupilAsks();

private:
    // Confirms every open editor as it stands; the number confirmed.
    static int confirmOpenEditors();
    std::unique_ptr<StartedWindow> m;
};

int TestMainWindowClosing::confirmOpenEditors()
{
    int confirmed = 0;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        auto* editor = qobject_cast<AbstractVorfallEdit*>(each);
        if (!editor || !editor->isVisible())
            continue;
        for (QPushButton* button : editor->findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text() == QLatin1String("Ok")) {
                QTest::mouseClick(button, Qt::LeftButton);
                ++confirmed;
                break;
            }
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return confirmed;
}

void TestMainWindowClosing::lookingAroundAsksNothing()
{
    QVERIFY(m->start());
    MainWindow* window = m->window.get();
    MyModel* model = window->mainModel();
    int questions = 0;
    // Every App of the example data in a course that has it, each with its table.
    for (const QString& kurs : {QStringLiteral("7b Mathematik"), QStringLiteral("Informatik-AG")}) {
        window->changeCurrentKurs(kurs);
        questions += confirmOpenEditors();
        for (const QString& app : model->getAppsOfBereich(kurs)) {
            if (kurs != QLatin1String("7b Mathematik") && model->hasMetaApp(app, QStringLiteral("global")))
                continue;
            window->appDispatcher(app);
            questions += confirmOpenEditors();
            window->changeCurrentDisplay(QStringLiteral("Tabelle"));
            window->changeCurrentDisplay(QStringLiteral("Sitzplan"));
        }
    }
    // The history, another course, the desk drawn again and the zoom.
    window->appDispatcher(QStringLiteral("[previous]"));
    window->appDispatcher(QStringLiteral("[next]"));
    window->appDispatcher(QStringLiteral("Ermahnungen"));
    window->changeCurrentKurs(QStringLiteral("7b Physik"));
    window->updateAllButtonsData();
    window->resizeRect();
    window->zoomPlus();
    window->zoomMinus();
    questions += confirmOpenEditors();
    QVERIFY(questions > 0);
    QVERIFY(!model->isModified());
    QVERIFY(!window->preferences()->isUnsaved());

    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), Cancel);
    QVERIFY(m->closeWindow());
    QVERIFY(!m->boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")));
}

void TestMainWindowClosing::aTapOnAPupilAsks()
{
    QVERIFY(m->start());
    MainWindow* window = m->window.get();
    window->appDispatcher(QStringLiteral("Ermahnungen"));
    QVERIFY(!window->mainModel()->isModified());
    ButtonItem* button = window->personButtonItems().value(0);
    QVERIFY(button);
    // A count: a change of the teacher's data.
    emit button->buttonUpClicked(button);
    QVERIFY(window->mainModel()->isModified());
    m->boxes.answer(QStringLiteral("Ungesicherte Daten!"), Cancel);
    QVERIFY(!m->closeWindow());
    QVERIFY(m->boxes.titles.contains(QStringLiteral("Ungesicherte Daten!")));
}

TAFEL_TEST_MAIN(TestMainWindowClosing)
#include "tst_mainwindow_closing.moc"
