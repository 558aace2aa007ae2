/*
 * Opens the panel at Ben Schulz's button and checks which events it lists and what the three
 * buttons of a row do. A case adds its events first and then calls open(), which builds the panel
 * for course 10a; clicks go straight to the row's buttons, and the outcome is read from the model,
 * the outbox and the panel's signals. The buttons of a row carry the event's id as their object
 * name, which is how rowOf() finds a row again. Many events lie in 11b on purpose, so that a
 * change written under the panel's own course would show.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "apps/hausaufgaben/RClick_Hausaufgaben.h"
#include "model/UserGateway.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

#include <memory>

using tafeltest::HomeworkDesk;

namespace {
const QString Ben = QStringLiteral("2");
using Outbox = QList<QPair<QString, QString>>;
} // namespace

// The panel at a pupil's button: open homework marks and unsigned e-mails of every course of the
// pupil, each marked shown, removed or edited under its own course.
class TestRClickHausaufgaben : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;
    // Set back to null when the panel is destroyed elsewhere, so the delete in cleanup() cannot
    // hit a panel that is already gone.
    QPointer<RClick_Hausaufgaben> m_panel;

    MyModel* model() { return m_desk->model(); }
    // Builds the panel directly instead of right-clicking the pupil's button, which lets a case
    // choose the position. The panel belongs to the test until cleanup().
    RClick_Hausaufgaben* open(int x = 10, int y = 10)
    {
        m_panel = new RClick_Hausaufgaben(x, y, true, 3, Ben, QStringLiteral("10a"), m_desk->app(), model(),
                                          m_desk->fixture().prefs(), m_desk->button(Ben),
                                          m_desk->fixture().scene(), 0, Qt::CustomizeWindowHint);
        return m_panel;
    }
    // Looks the event up under "global", which finds it by its id whatever course it was stored
    // in; the toggle case reads an event of 11b this way.
    QString value(const QString& id, const QString& key)
    {
        return model()->getVorfallValue(Ben, "Hausaufgaben", "global", id, key);
    }
    // Gives -1 when the event is not listed. The callers pass the row straight on to rowButton(),
    // so it is meant for events that have a row.
    int rowOf(const QString& vorfallId)
    {
        for (int row = 0; row < m_panel->rowCount(); ++row)
            if (m_panel->rowButton(row, 0)->objectName() == vorfallId)
                return row;
        return -1;
    }

private slots:
    void init()
    {
        m_desk = std::make_unique<HomeworkDesk>();
        QVERIFY(m_desk->start());
    }
    void cleanup()
    {
        // The panel was given the desk's app, model, preferences and scene, so it has to go before
        // the desk does.
        delete m_panel.data();
        m_desk.reset();
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void rowText_data()
    {
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("text");
        // 20251103 is a Monday, shown without leading zeros or year. The value stands in brackets
        // for homework marks; the e-mail row leaves its -3 out.
        QTest::newRow("homework") << "Hausaufgaben" << "1" << "HA v. Mo., 3.11 (1), 10a";
        QTest::newRow("half mark") << "Hausaufgaben" << "0.5" << "HA v. Mo., 3.11 (0.5), 10a";
        QTest::newRow("e-mail") << "Email" << "-3" << "Email v. Mo., 3.11, 10a";
    }
    void rowText()
    {
        QFETCH(QString, typ);
        QFETCH(QString, wert);
        QFETCH(QString, text);
        // German whatever the system's language.
        const tafeltest::EnglishSystemLocale english;
        QCOMPARE(RClick_Hausaufgaben::rowText({{"Typ", typ}, {"Wert", wert}, {"Datum", "20251103"}, {"Kurs", "10a"}}),
                 text);
    }

    void rowsOfEveryCourse()
    {
        // Six events, three rows. The material mark, the homework already shown and the mark from
        // 9c, a course the pupil is not in, are left out.
        const QString first = m_desk->addEvent(Ben, "Hausaufgaben", "1", "10a", "20260302");
        const QString second = m_desk->addEvent(Ben, "Hausaufgaben", "0.5", "11b", "20260303");
        const QString mail = m_desk->addEvent(Ben, "Email", "-3", "11b", "20260304");
        m_desk->addEvent(Ben, "Material", "1", "10a");
        m_desk->addEvent(Ben, "Hausaufgaben", "1", "10a", "20260305", {{"Gezeigt", "ja"}});
        m_desk->addEvent(Ben, "Hausaufgaben", "1", "9c", "20260306");
        RClick_Hausaufgaben* panel = open();
        // The angle brackets belong to the label's markup, so the name must fill an element by
        // itself.
        QVERIFY(panel->nameLabel()->text().contains(QStringLiteral(">Ben Schulz<")));
        QCOMPARE(panel->rowCount(), 3);
        QCOMPARE(panel->rowLabel(0)->text(), QStringLiteral("HA v. Mo., 2.3 (1), 10a"));
        QCOMPARE(panel->rowLabel(1)->text(), QStringLiteral("HA v. Di., 3.3 (0.5), 11b"));
        QCOMPARE(panel->rowLabel(2)->text(), QStringLiteral("Email v. Mi., 4.3, 11b"));
        // Column 0 marks as shown, column 1 removes and column 2 edits. All three must name the
        // same event, or a click would act on another one.
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(panel->rowButton(row, 0)->text(), QStringLiteral("U"));
            QCOMPARE(panel->rowButton(row, 1)->objectName(), panel->rowButton(row, 0)->objectName());
            QCOMPARE(panel->rowButton(row, 2)->objectName(), panel->rowButton(row, 0)->objectName());
        }
        QCOMPARE(rowOf(first), 0);
        QCOMPARE(rowOf(second), 1);
        QCOMPARE(rowOf(mail), 2);
    }

    void onlyMaterialGivesNoRows()
    {
        m_desk->addEvent(Ben, "Material", "1", "10a");
        QVERIFY(open()->isEmpty());
    }

    void shownToggleInTheEventsCourse()
    {
        const QString other = m_desk->addEvent(Ben, "Hausaufgaben", "1", "11b");
        RClick_Hausaufgaben* panel = open();
        QPushButton* toggle = panel->rowButton(rowOf(other), 0);
        // Checked before the click, so that the flag found afterwards is known to come from the
        // toggle. It has to be set for 11b, the event's course, although the panel was opened for
        // 10a.
        QVERIFY(!model()->isUpdateNotwendig(Ben, "Hausaufgaben", "11b"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("Ok"));
        QCOMPARE(value(other, "Gezeigt"), QStringLiteral("ja"));
        QVERIFY(model()->isUpdateNotwendig(Ben, "Hausaufgaben", "11b"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("U"));
        QCOMPARE(value(other, "Gezeigt"), QStringLiteral("nein"));
        // The row stays after both clicks: marking as shown neither closes the panel nor drops the
        // row, so a slip can be undone on the spot.
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->rowCount(), 1);
    }

    void removeAsksAndDropsTheOutboxEntry()
    {
        for (int i = 0; i < 3; ++i)
            m_desk->addEvent(Ben, "Hausaufgaben", "1", "11b");
        const QString mail = m_desk->addEvent(Ben, "Email", "-3", "11b", "20260304", {{"Verschickt", "nein"}});
        model()->setMetaAppValue("Hausaufgaben", "11b", "Postausgang", Ben, "Vorfall", mail);
        RClick_Hausaufgaben* panel = open();
        QSignalSpy closed(panel, &AbstractRClickMenu::closeRClickMenuSignal);
        {
            // The block ends this recorder before the next one is set up with the other answer.
            // After "No" the panel stays open and the outbox entry is kept.
            tafeltest::MessageBoxRecorder boxes({UserGateway::No});
            QTest::mouseClick(panel->rowButton(rowOf(mail), 1), Qt::LeftButton);
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().text, QStringLiteral("Hiermit löschen Sie den Vorfall vom 04.03.2026 aus der "
                                                       "Datenbank."));
            QCOMPARE(boxes.last().informativeText,
                     QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"));
        }
        QCOMPARE(closed.count(), 0);
        QCOMPARE(m_desk->outbox(), (Outbox{{Ben, mail}}));

        tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
        // Still clear after the refused removal, so the flag below can only come from the
        // confirmed one.
        QVERIFY(!model()->isUpdateNotwendig(Ben, "Hausaufgaben", "11b"));
        // One confirmed click has five effects: the event is gone, its outbox entry is gone, the
        // course is due for an update, the tray loses its mark and the panel asks to be closed.
        QTest::mouseClick(panel->rowButton(rowOf(mail), 1), Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(model()->isUpdateNotwendig(Ben, "Hausaufgaben", "11b"));
        QVERIFY(model()->findVorfall(Ben, "Hausaufgaben", "11b", mail).isNull());
        QVERIFY(m_desk->outbox().isEmpty());
        QVERIFY(!m_desk->app()->mailTrayButton()->overlayItem()->isVisible());
    }

    void editAsksForTheEditor()
    {
        const QString other = m_desk->addEvent(Ben, "Hausaufgaben", "1", "11b");
        RClick_Hausaufgaben* panel = open();
        QSignalSpy edit(panel, &AbstractRClickMenu::vorfallZuBearbeiten);
        QSignalSpy closed(panel, &AbstractRClickMenu::closeRClickMenuSignal);
        QTest::mouseClick(panel->rowButton(0, 2), Qt::LeftButton);
        QCOMPARE(edit.count(), 1);
        // The signal carries the pupil at position 0, the App at 1 and the event's id at 3. A
        // receiver relies on these positions, so they are part of what is tested.
        QCOMPARE(edit.at(0).at(0).toString(), Ben);
        QCOMPARE(edit.at(0).at(1).toString(), QStringLiteral("Hausaufgaben"));
        QCOMPARE(edit.at(0).at(3).toString(), other);
        QCOMPARE(closed.count(), 1);
    }

    void pushedInsideTheWindow()
    {
        m_desk->addEvent(Ben, "Hausaufgaben", "1", "10a");
        // Far outside the window. The panel must be moved so that its lower right corner meets the
        // window's: in a window 1000 wide, a panel of 300 would start at x = 700.
        RClick_Hausaufgaben* panel = open(5000, 5000);
        const QSize window = MyModel::mainWindowSize(m_desk->fixture().scene());
        const QSize size = panel->getOptimalSize();
        QCOMPARE(panel->pos(), QPoint(window.width() - size.width(), window.height() - size.height()));
    }
};

TAFEL_TEST_MAIN(TestRClickHausaufgaben)
#include "tst_rclick_hausaufgaben.moc"
