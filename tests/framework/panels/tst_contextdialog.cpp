/*
 * Checks ContextDialog, the window that shows one ContextWidget at a time beside a combo box of
 * Apps, and ContextWindowHost, which builds panels and opens that window. Each test gets a fresh
 * store with a fixed set of Apps, and the panels look up their type there. Choosing an App makes
 * the dialog ask for a panel by signal; whoever listens builds it and hands it back through
 * setWidget(). Unsaved input can stop both a switch and a close, so message boxes are answered
 * from a prepared list. Replaced panels and closed windows go by deferred delete, which the tests
 * run themselves.
 */
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "framework/panels/ContextWindowHost.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGraphicsScene>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// A panel whose answers the tests set and whose calls they count. The flag unsaved decides whether
// the dialog has to ask, and the counters show which calls reached this panel.
class TestPanel : public ContextWidget
{
public:
    TestPanel(const QString& appName, const QString& appType, const QString& id, const QString& kurs,
              MyModel* model, QGraphicsScene* owner)
        : ContextWidget(appName, appType, id, kurs, Stores{model, nullptr, nullptr, nullptr, owner})
    {
    }
    bool hasUnsavedData() override { return unsaved; }
    void dataNeedsUpdate() override { ++updates; }
    void draw(bool) override { ++draws; }
    // Shows the person of that name, as the pupil panels do.
    void showPerson(const QString& name) { titleByPerson(name); }

    bool unsaved = false;
    int updates = 0;
    int draws = 0;
    int closes = 0;

protected:
    // Counts first and then passes the event on. An attempt that the user declines is therefore
    // counted too, which thePanelHearsItsWindowClose relies on.
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        ContextWidget::closeEvent(event);
    }
};

QStringList comboTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

} // namespace

class TestContextDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    QWidget m_window;
    // Belongs to m_window and stays for the whole run, while the store is replaced for each test.
    QGraphicsScene* m_scene = nullptr;

    MyModel* model() { return &m_store->model(); }

    // The type is read from the model, so the App must be one that init() creates. The panel comes
    // back without a parent; the tests hand it to setWidget(), which takes it over.
    TestPanel* panel(const QString& appName, const QString& id = QStringLiteral("1"))
    {
        return new TestPanel(appName, model()->getAppType(appName, QStringLiteral("Mathe 7b")), id,
                             QStringLiteral("Mathe 7b"), model(), m_scene);
    }

    // A window, deleted when it closes, whose panel holds unsaved input.
    ContextDialog* shownWithUnsavedInput()
    {
        // Must be on the heap because of WA_DeleteOnClose below. Callers keep a QPointer, since
        // the pointer returned here dangles once the window has closed and the deferred deletes
        // have run.
        auto* dialog = new ContextDialog(QString(), Stores{model(), nullptr, nullptr, nullptr, m_scene},
                                         nullptr, Qt::Widget);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        TestPanel* p = panel(QStringLiteral("Mündlich"));
        // Set before setWidget(), which raises no question here: a switch asks about the panel
        // that leaves, and there is none yet.
        p->unsaved = true;
        dialog->setWidget(p);
        dialog->show();
        return dialog;
    }

private slots:
    void initTestCase() { m_scene = new QGraphicsScene(&m_window); }

    // Runs before each test function and before each data row, so a test may change the model
    // freely. If a check fails in here, the test function itself is skipped.
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::namesDocument());
        QVERIFY(m_store->isLoaded());
        MyModel& m = m_store->model();
        // A second course, there so that Klausur can belong to it and must be missing from the
        // list of Mathe 7b.
        QVERIFY(m.createMetaKurs(QStringLiteral("Englisch 9a")));
        QVERIFY(
            m.createMetaApp(QStringLiteral("Zähler"), QStringLiteral("Zählen"), QStringLiteral("Mathe 7b")));
        QVERIFY(m.createMetaApp(QStringLiteral("Anwesenheit"), QStringLiteral("Spezialtyp"),
                                QStringLiteral("global")));
        // Notizen shares its type Spezialtyp with Anwesenheit and Basisdaten but has no context
        // panel. A rule that looked at the type alone could not tell them apart.
        QVERIFY(m.createMetaApp(QStringLiteral("Notizen"), QStringLiteral("Spezialtyp"),
                                QStringLiteral("global")));
        QVERIFY(m.createMetaApp(QStringLiteral("Mündlich"), QStringLiteral("Bewertung+-"),
                                QStringLiteral("Mathe 7b")));
        QVERIFY(m.createMetaApp(QStringLiteral("Basisdaten"), QStringLiteral("Spezialtyp"),
                                QStringLiteral("global")));
        QVERIFY(
            m.createMetaApp(QStringLiteral("Plan"), QStringLiteral("Stundenplan"), QStringLiteral("global")));
        QVERIFY(m.createMetaApp(QStringLiteral("Klausur"), QStringLiteral("Bewertung15_0"),
                                QStringLiteral("Englisch 9a")));
    }
    // Runs after the test function has returned, so dialogs on its stack are gone before the model
    // they point to.
    void cleanup() { m_store.reset(); }

    void size_data()
    {
        QTest::addColumn<QSizeF>("scene");
        QTest::addColumn<int>("xWidth");
        QTest::addColumn<QSize>("size");
        // The width is the smaller of 55 letters and 95 % of the scene: 55 * 10 = 550 against 760.
        // The height is the smaller of 100 letters and 95 %: 1000 against 570.95, which is cut to
        // 570.
        QTest::newRow("height capped by the scene") << QSizeF(800, 601) << 10 << QSize(550, 570);
        QTest::newRow("both from the letter") << QSizeF(2000, 2000) << 10 << QSize(550, 1000);
        // Here the scene is the limit both ways: 95 of 100 and 190 of 200.
        QTest::newRow("both from the scene") << QSizeF(100, 200) << 10 << QSize(95, 190);
    }
    void size()
    {
        QFETCH(QSizeF, scene);
        QFETCH(int, xWidth);
        QTEST(ContextDialog::sizeFor(scene, xWidth), "size");
    }

    void comboListsTheCourseAppsWithPanelsInNameOrder()
    {
        ContextDialog dialog(QStringLiteral("Zähler - Kontextmenü"),
                             Stores{model(), nullptr, nullptr, nullptr, m_scene}, nullptr,
                             Qt::CustomizeWindowHint);
        QSignalSpy switches(&dialog, &ContextDialog::changeCurrentWidget);
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zähler - Kontextmenü"));
        QCOMPARE(dialog.appCombo()->count(), 0);

        QVERIFY(dialog.setWidget(panel(QStringLiteral("Zähler"))));
        // Seven Apps exist and four are listed. Notizen and Plan have no panel, and Klausur
        // belongs to Englisch 9a. The global ones are mixed in by name, not put in a group of
        // their own.
        QCOMPARE(comboTexts(dialog.appCombo()),
                 (QStringList{QStringLiteral("Anwesenheit"), QStringLiteral("Basisdaten"),
                              QStringLiteral("Mündlich"), QStringLiteral("Zähler")}));
        QCOMPARE(dialog.appCombo()->currentText(), QStringLiteral("Zähler"));
        // Filling the combo moves its current index, which must not pass for a choice by the user.
        // Otherwise the panel just set would be asked for again.
        dialog.fillCombo();
        // A request for a switch may arrive through the event loop, so the count of zero means
        // something only after this.
        QCoreApplication::processEvents();
        QCOMPARE(switches.count(), 0);
    }

    void choosingAnotherAppAsksForItsPanel()
    {
        ContextDialog dialog(QString(), Stores{model(), nullptr, nullptr, nullptr, m_scene}, nullptr,
                             Qt::Widget);
        dialog.setWidget(panel(QStringLiteral("Anwesenheit"), QStringLiteral("3")));
        QSignalSpy switches(&dialog, &ContextDialog::changeCurrentWidget);
        // Sets the index it already has. QComboBox reports no change then, and no panel is asked
        // for.
        dialog.appCombo()->setCurrentIndex(dialog.appCombo()->currentIndex());
        QCoreApplication::processEvents();
        QCOMPARE(switches.count(), 0);

        dialog.appCombo()->setCurrentText(QStringLiteral("Mündlich"));
        QCoreApplication::processEvents();
        QCOMPARE(switches.count(), 1);
        // The arguments are App, type, id and course. Id and course come from the panel on show,
        // so the switch stays with the same person.
        QCOMPARE(switches.first(), (QList<QVariant>{QStringLiteral("Mündlich"), QStringLiteral("Bewertung+-"),
                                                    QStringLiteral("3"), QStringLiteral("Mathe 7b")}));
        // Asks for the panel on show once more. Nobody answers the signal in this test, so
        // Anwesenheit is still the panel although the combo already says Mündlich, and the request
        // names Anwesenheit.
        dialog.rewriteCurrentWidget();
        QCOMPARE(switches.last(),
                 (QList<QVariant>{QStringLiteral("Anwesenheit"), QStringLiteral("Spezialtyp"),
                                  QStringLiteral("3"), QStringLiteral("Mathe 7b")}));
    }

    void switchReplacesThePanelLater()
    {
        ContextDialog dialog(QString(), Stores{model(), nullptr, nullptr, nullptr, m_scene}, nullptr,
                             Qt::Widget);
        QPointer<TestPanel> first = panel(QStringLiteral("Anwesenheit"));
        dialog.setWidget(first);
        QPointer<TestPanel> second = panel(QStringLiteral("Zähler"));
        QVERIFY(dialog.setWidget(second));
        QCOMPARE(dialog.currentWidget(), second.data());
        QCOMPARE(dialog.getAppName(), QStringLiteral("Zähler"));
        // The old panel survives the switch, since the switch may have been started from within
        // one of its own signals.
        QVERIFY(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        dialog.dataNeedsUpdate();
        // The dialog passes the call on to the panel it shows now; the counter is read from the
        // second one because the first is already gone.
        QCOMPARE(second->updates, 1);
        // A null panel, as a factory gives for an App without one, is refused and the present
        // panel stays.
        QVERIFY(!dialog.setWidget(nullptr));
        QCOMPARE(dialog.currentWidget(), second.data());
    }

    void declinedSwitchKeepsPanelAndCombo()
    {
        ContextDialog dialog(QString(), Stores{model(), nullptr, nullptr, nullptr, m_scene}, nullptr,
                             Qt::Widget);
        QPointer<TestPanel> old = panel(QStringLiteral("Mündlich"));
        old->unsaved = true;
        dialog.setWidget(old);
        // Answers the next box with No. Without a prepared answer a modal box would wait for a
        // user.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No});
        // The combo moves first, as when a user picks an entry, so it already shows Zähler when
        // the switch is declined and has to be set back.
        dialog.appCombo()->setCurrentText(QStringLiteral("Zähler"));
        QPointer<TestPanel> offered = panel(QStringLiteral("Zähler"));
        QVERIFY(!dialog.setWidget(offered));
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Ungesicherte Daten!"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Es befinden sich noch ungesicherte Daten in diesem Fenster.\n\n"
                                "Sind Sie sicher, dass Sie diese verwerfen wollen?"));
        QCOMPARE(dialog.currentWidget(), old.data());
        QCOMPARE(dialog.appCombo()->currentText(), QStringLiteral("Mündlich"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The refused panel is deleted as well: setWidget() takes ownership whatever it returns,
        // so a caller must not delete or reuse a panel after false.
        QVERIFY(!offered);
        QVERIFY(old);

        // The same old panel is still on show with its flag set, so the next attempt asks again
        // and this time goes through.
        boxes.answerNext(QMessageBox::Yes);
        QVERIFY(dialog.setWidget(panel(QStringLiteral("Zähler"))));
        QCOMPARE(dialog.appCombo()->currentText(), QStringLiteral("Zähler"));
    }

    void closeWithUnsavedDataAsks()
    {
        ContextDialog* dialog = shownWithUnsavedInput();
        QPointer<ContextDialog> alive = dialog;
        QSignalSpy closing(dialog, &ContextDialog::isBeingClosed);
        // Two answers for two attempts: the first close is declined, the second accepted.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No, QMessageBox::Yes});
        QVERIFY(!dialog->close());
        QCOMPARE(boxes.last().title, QStringLiteral("Sicher?"));
        QCOMPARE(boxes.last().text, QStringLiteral("Es befinden sich ungespeicherte Daten in diesem Fenster. "
                                                   "\n\n Wollen Sie diese wirklich verwerfen?"));
        // isBeingClosed is sent only after the question has been settled. Sent earlier, it would
        // make its listeners forget a window that is still open.
        QCOMPARE(closing.count(), 0);
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->close());
        QCOMPARE(closing.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    void closeButtonClosesByTouch()
    {
        ContextDialog* dialog = shownWithUnsavedInput();
        QPointer<ContextDialog> alive = dialog;
        QPushButton* close = dialog->closeButton();
        QVERIFY(close->isVisible());
        const int h = MyModel::getWidgetHeight(m_scene);
        // The button is a square of the height that the model gives for widgets on this scene, so
        // it stays large enough for a finger.
        QCOMPARE(close->size(), QSize(h, h));
        QSignalSpy closing(dialog, &ContextDialog::isBeingClosed);
        // Unsaved input is asked about, as on every other way of closing.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No, QMessageBox::Yes});
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(closing.count(), 0);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(closing.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    // Escape ends a dialog without a close event: here it asks as well, and a window that goes
    // says so.
    void escapeAsksAboutUnsavedInputToo()
    {
        ContextDialog* dialog = shownWithUnsavedInput();
        QPointer<ContextDialog> alive = dialog;
        QSignalSpy closing(dialog, &ContextDialog::isBeingClosed);
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No, QMessageBox::Yes});
        // QDialog turns Escape into reject(), which by itself hides the window without a question.
        // The title checked below shows that it is the same question as for close().
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Sicher?"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(closing.count(), 0);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(closing.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    // Each panel gives the window its title: the App and the pupil shown, or the App alone where the
    // panel shows nobody; never the title of the panel before.
    void thePanelShownTitlesTheWindow()
    {
        ContextDialog dialog(QStringLiteral("Zähler - Kontextmenü"),
                             Stores{model(), nullptr, nullptr, nullptr, m_scene}, nullptr,
                             Qt::CustomizeWindowHint);
        TestPanel* counting = panel(QStringLiteral("Zähler"));
        // The person is set while the panel has no window yet. The panel must remember the title,
        // and the dialog takes it over in setWidget().
        counting->showPerson(QStringLiteral("Xaver Eichhorst"));
        QVERIFY(dialog.setWidget(counting));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zähler - Kontext zu Xaver Eichhorst"));
        QVERIFY(dialog.setWidget(panel(QStringLiteral("Anwesenheit"))));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Anwesenheit - Kontextmenü"));
        // A new panel for an App shown before: it has nobody yet, so the name from the first one
        // must not come back.
        TestPanel* again = panel(QStringLiteral("Zähler"));
        QVERIFY(dialog.setWidget(again));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zähler - Kontextmenü"));
        // From here on the panel is already on show, and a change of person has to reach the
        // window title without another setWidget(). An empty name leads back to the title without
        // a person.
        again->showPerson(QStringLiteral("Xaver Eichhorst"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zähler - Kontext zu Xaver Eichhorst"));
        again->showPerson(QString());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zähler - Kontextmenü"));
    }

    // The panel's own close handling runs when its window closes, by every road, and unsaved input
    // is asked about once per attempt.
    void thePanelHearsItsWindowClose_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("Escape") << "Escape";
    }
    void thePanelHearsItsWindowClose()
    {
        QFETCH(QString, how);
        ContextDialog* dialog = shownWithUnsavedInput();
        QPointer<ContextDialog> alive = dialog;
        // The dialog hands out the base class; the cast is right because shownWithUnsavedInput()
        // put a TestPanel in.
        auto* shown = static_cast<TestPanel*>(dialog->currentWidget());
        QSignalSpy closing(dialog, &ContextDialog::isBeingClosed);
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No, QMessageBox::Yes});
        // Captures by reference and uses dialog directly, so it must not be called after the
        // deferred deletes have run.
        const auto attempt = [&] {
            if (how == QLatin1String("Escape"))
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();
        };
        attempt();
        QCOMPARE(shown->closes, 1);
        // The panel has a question of its own on closing, as panelAsksBeforeItCloses shows. Inside
        // a window it must not come on top of the dialog's, so one attempt gives one box.
        QCOMPARE(boxes.count(), 1);
        QVERIFY(dialog->isVisible());
        QCOMPARE(closing.count(), 0);
        attempt();
        // The counter can still be read although the window has closed, because window and panel
        // go only with the deferred deletes below.
        QCOMPARE(shown->closes, 2);
        QCOMPARE(boxes.count(), 2);
        QCOMPARE(closing.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!alive);
    }

    void hostOpensAndSwitchesPanels()
    {
        QStringList built;
        // The host does not know the panel classes; it calls this factory with App, type, id and
        // course. A null result means that the App has no panel, and no window opens.
        ContextWindowHost host(Stores{model(), nullptr, nullptr, nullptr, m_scene},
                               [&](const QString& appName, const QString& appType, const QString& id,
                                   const QString& kurs) -> ContextWidget* {
                                   built.append(appName + QLatin1Char('/') + appType);
                                   // ContextKinds holds types as well as names of Apps, so both
                                   // are looked up. Notizen with its type Spezialtyp matches
                                   // neither and gets null.
                                   if (!ContextDialog::ContextKinds.contains(appType) &&
                                       !ContextDialog::ContextKinds.contains(appName))
                                       return nullptr;
                                   return new TestPanel(appName, appType, id, kurs, model(), m_scene);
                               });
        // The current App and course have to be set before openContext(), which is given only an
        // id and an App name.
        host.setCurrentApp(QStringLiteral("Zähler"));
        host.setCurrentKurs(QStringLiteral("Mathe 7b"));
        QVERIFY(!host.openContext(QStringLiteral("2"), QStringLiteral("Notizen")));
        QVERIFY(!host.isOpen());

        QSignalSpy edits(&host, &ContextWindowHost::vorfallZuBearbeiten);
        QSignalSpy closed(&host, &ContextWindowHost::contextClosed);
        // "[current]" stands for the App set above, so the window opens for Zähler.
        QPointer<ContextDialog> window = host.openContext(QStringLiteral("2"), QStringLiteral("[current]"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Zähler - Kontextmenü"));
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(window->getId(), QStringLiteral("2"));

        // Sent by the panel and expected from the host, so a listener connects once to the host
        // and need not follow the change of panels.
        emit window->currentWidget()->vorfallZuBearbeiten(QStringLiteral("2"), QStringLiteral("Zähler"),
                                                          QStringLiteral("Mathe 7b"), QStringLiteral("9"),
                                                          false);
        QCOMPARE(edits.count(), 1);

        // The whole round: the combo changes, the dialog asks, the host has the panel built and
        // sets it. It needs the event loop, hence the call below.
        window->appCombo()->setCurrentText(QStringLiteral("Basisdaten"));
        QCoreApplication::processEvents();
        QCOMPARE(window->getAppName(), QStringLiteral("Basisdaten"));
        QCOMPARE(window->getAppType(), QStringLiteral("Spezialtyp"));
        QCOMPARE(window->appCombo()->currentText(), QStringLiteral("Basisdaten"));

        // currentWidget() is fetched anew because the switch above replaced the panel. This
        // request comes from the panel itself and is answered at once, without the event loop.
        emit window->currentWidget()->changeContextWidgetTo(QStringLiteral("Mündlich"));
        QCOMPARE(window->getAppName(), QStringLiteral("Mündlich"));

        window->close();
        QCOMPARE(closed.count(), 1);
        // The host forgets the window as soon as it closes, while the object itself still waits
        // for its deferred delete.
        QVERIFY(!host.isOpen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
    }

    void resizesGatherIntoOneRedraw()
    {
        TestPanel p(QStringLiteral("Mündlich"), QStringLiteral("Bewertung+-"), QStringLiteral("1"),
                    QStringLiteral("Mathe 7b"), model(), m_scene);
        p.show();
        // Showing a panel also asks for a redraw. That one has to be over before the count is
        // taken, or it would be mixed up with those from the resizes.
        QTRY_VERIFY_WITH_TIMEOUT(!p.redrawPending(), tafeltest::HangLimitMs);
        const int drawsBefore = p.draws;
        for (int i = 1; i <= 3; ++i) {
            p.resize(p.width() + 10, p.height() + 10);
            // Delivers each resize on its own, so that it is the panel that gathers them and not
            // Qt merging three changes into one event.
            QCoreApplication::processEvents();
        }
        QCOMPARE(p.draws, drawsBefore);
        QVERIFY(p.redrawPending());
        // Three resizes end in a single draw, so the count rises by 1 and not by 3.
        QTRY_COMPARE_WITH_TIMEOUT(p.draws, drawsBefore + 1, tafeltest::HangLimitMs);
        // One more pass gives a second, unwanted redraw the chance to show up.
        QCoreApplication::processEvents();
        QCOMPARE(p.draws, drawsBefore + 1);
    }

    void panelAsksBeforeItCloses()
    {
        TestPanel p(QStringLiteral("Mündlich"), QStringLiteral("Bewertung+-"), QStringLiteral("1"),
                    QStringLiteral("Mathe 7b"), model(), m_scene);
        p.show();
        p.unsaved = true;
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No});
        // A panel without a dialog around it asks for itself, and No keeps it open.
        QVERIFY(!p.close());
        QCOMPARE(boxes.last().title, QStringLiteral("Sicher?"));
        p.unsaved = false;
        QVERIFY(p.close());
        // Still one box: without unsaved input the second close asks nothing.
        QCOMPARE(boxes.count(), 1);
    }
};

TAFEL_TEST_MAIN(TestContextDialog)
#include "tst_contextdialog.moc"
