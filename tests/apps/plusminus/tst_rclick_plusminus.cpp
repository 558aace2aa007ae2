/*
 * Drives the panel that lists a pupil's marks not yet shown, with buttons to toggle, delete and
 * edit each one. init() starts the App in course 10a, add() writes marks into the store, and
 * open() then builds the panel, which is why the tests add their marks first. Clicks are checked
 * through the store, the button texts and the panel's signals. Many marks are put into 11b while
 * the panel is opened for 10a, so that a write under the panel's course instead of the mark's own
 * would fail.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/plusminus/App_PlusMinus.h"
#include "apps/plusminus/RClick_PlusMinus.h"
#include "desk/ButtonItem.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>

using tafeltest::AppFixture;

namespace {
const QString AppName = QStringLiteral("Mitmachen");
const QString Ben = QStringLiteral("2");
} // namespace

// Ben belongs to 10a and 11b; the App exists in each course on its own, so that his marks of the
// two courses lie in two App elements.
class TestRClickPlusMinus : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    // A QPointer turns null by itself if the panel is destroyed after a close, so cleanup() does
    // not delete it twice.
    QPointer<RClick_PlusMinus> m_panel;

    MyModel* model() { return m_fixture->model(); }
    // Writes a mark and returns its ID. An empty anlass or gezeigt leaves the field out instead of
    // storing it empty.
    QString add(const QString& kurs, const QString& datum, const QString& wert, const QString& anlass,
                const QString& gezeigt)
    {
        // The App element of the pupil is needed once per course; a second mark in the same course
        // reuses it.
        if (!model()->hasPersonApp(Ben, AppName, kurs))
            model()->addAppToPerson(Ben, AppName, QStringLiteral("Bewertung+-"), kurs);
        QHash<QString, QString> fields{
            {"Datum", datum}, {"Uhrzeit", "080000"}, {"Kurs", kurs}, {"Wert", wert}};
        if (!anlass.isEmpty())
            fields.insert("Anlass", anlass);
        if (!gezeigt.isEmpty())
            fields.insert("Gezeigt", gezeigt);
        return model()->createVorfall(Ben, AppName, kurs, fields);
    }
    RClick_PlusMinus* open()
    {
        // The position 5000, 5000 is meant to lie far beyond the window, so that the panel has to
        // move itself inside; listsUnshownMarksOfEveryCourse() checks this.
        m_panel = new RClick_PlusMinus(5000, 5000, true, 3, Ben, QStringLiteral("10a"), m_fixture->app(),
                                       model(), m_fixture->prefs(), m_fixture->personButton(Ben),
                                       m_fixture->scene(), 0, Qt::CustomizeWindowHint);
        return m_panel;
    }
    QString gezeigt(const QString& kurs, const QString& id)
    {
        return model()->getVorfallValue(Ben, AppName, kurs, id, QStringLiteral("Gezeigt"));
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppFixture>([](AppFixture& f, const QString& kurs, const QString& room) {
            // The App is set up in both courses, although just one is started, because the marks
            // of 11b need their own settings element. The check keeps a course from getting a
            // second one.
            for (const QString& k : {QStringLiteral("10a"), QStringLiteral("11b")})
                if (!f.model()->hasMetaApp(AppName, k))
                    f.model()->createMetaApp(AppName, QStringLiteral("Bewertung+-"), k);
            return new App_PlusMinus(AppName, kurs, room, f.stores(), nullptr);
        });
        QVERIFY(m_fixture->isReady());
        QVERIFY(m_fixture->start(QStringLiteral("10a"), QStringLiteral("3")));
    }
    void cleanup()
    {
        // The panel goes first because it was given the model, scene and button of the fixture.
        // Deleting null does nothing, which covers a test that opened no panel.
        delete m_panel.data();
        m_fixture.reset();
    }

    void rowText_data()
    {
        QTest::addColumn<QString>("anlass");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("text");
        // 5 March 2024 is a Tuesday.
        const QString day = QStringLiteral("Di.");
        // "Vokabeltest" has eleven letters and loses the last one. Day and month stand without
        // leading zeros: 20240305 becomes "5.3".
        QTest::newRow("occasion cut to ten") << "Vokabeltest"
                                             << "+"
                                             << "(+) Vokabeltes," + day + ", 5.3, 7a";
        QTest::newRow("without occasion") << ""
                                          << "+"
                                          << "(+) " + day + ", 5.3, 7a";
        // An empty mark keeps its brackets, so the row still begins with "()".
        QTest::newRow("empty mark") << ""
                                    << ""
                                    << "() " + day + ", 5.3, 7a";
    }
    void rowText()
    {
        QFETCH(QString, anlass);
        QFETCH(QString, wert);
        // German whatever the system's language.
        const tafeltest::EnglishSystemLocale english;
        // rowText() is static and works from the fields alone, so no panel is opened.
        QTEST(RClick_PlusMinus::rowText(
                  {{"Datum", "20240305"}, {"Kurs", "7a"}, {"Wert", wert}, {"Anlass", anlass}}),
              "text");
    }

    void listsUnshownMarksOfEveryCourse()
    {
        // Of the three marks just this one is left out, as "Gezeigt" is "ja". Both "nein" and a
        // missing field count as not shown, which gives two rows.
        add("10a", "20260310", "+", "", "ja");
        add("10a", "20260311", "-", "Referat", "nein");
        add("11b", "20260312", "++", "", "");
        RClick_PlusMinus* panel = open();
        QCOMPARE(panel->rowCount(), 2);
        QVERIFY(panel->rowLabel(0)->text().startsWith("(-) Referat,"));
        QVERIFY(panel->rowLabel(1)->text().endsWith(", 11b"));
        QCOMPARE(panel->rowButton(1, 0)->text(), QStringLiteral("U"));
        // Kept inside the main window.
        QVERIFY(panel->x() + panel->getOptimalSize().width() <=
                MyModel::mainWindowSize(m_fixture->scene()).width());
    }

    void markShownUnderTheMarksOwnCourse()
    {
        const QString other = add("11b", "20260312", "++", "", "");
        RClick_PlusMinus* panel = open();
        QPushButton* toggle = panel->rowButton(0, 0);
        // Adding the mark did not set the flag, so the flag found after the click must come from
        // the click.
        QVERIFY(!model()->isUpdateNotwendig(Ben, AppName, QStringLiteral("11b")));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("Ok"));
        QCOMPARE(gezeigt("11b", other), QStringLiteral("ja"));
        QVERIFY(model()->isUpdateNotwendig(Ben, AppName, QStringLiteral("11b")));
        // The second click takes the first one back: it writes "nein" rather than removing the
        // field, and the row stays in the panel throughout.
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->text(), QStringLiteral("U"));
        QCOMPARE(gezeigt("11b", other), QStringLiteral("nein"));
        QCOMPARE(panel->rowCount(), 1);
    }

    void failedWriteLeavesTheButton()
    {
        const QString id = add("11b", "20260312", "++", "", "");
        RClick_PlusMinus* panel = open();
        // The mark vanishes from the store while its row is still shown, so the click finds
        // nothing to write to. The button must not change to "Ok" for a value that was not stored.
        model()->deleteVorfall(Ben, AppName, QStringLiteral("11b"), id);
        QTest::mouseClick(panel->rowButton(0, 0), Qt::LeftButton);
        QCOMPARE(panel->rowButton(0, 0)->text(), QStringLiteral("U"));
    }

    void removeAsksAndDeletes()
    {
        const QString id = add("11b", "20260305", "++", "Test", "");
        RClick_PlusMinus* panel = open();
        QSignalSpy closing(panel, &AbstractRClickMenu::closeRClickMenuSignal);
        // The recorder has to exist before the first click, as it answers the boxes in this order:
        // "No" to the first, "Yes" to the second.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::No, QMessageBox::Yes});
        QTest::mouseClick(panel->rowButton(0, 1), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        // The date is written with leading zeros and the full year here, unlike in rowText().
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Hiermit löschen Sie die Bewertung Test vom 05.03.2026 aus der Datenbank."));
        QCOMPARE(boxes.last().informativeText,
                 QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"));
        // After "No" the mark is still there, the panel has not asked to be closed and the course
        // is not flagged for an update.
        QVERIFY(!model()->findVorfall(Ben, AppName, "11b", id).isNull());
        QCOMPARE(closing.count(), 0);
        QVERIFY(!model()->isUpdateNotwendig(Ben, AppName, QStringLiteral("11b")));
        // After "Yes" the mark is gone, its course is flagged and the panel asks once to be
        // closed. From here on the test reads the model and the spy, not the panel, which may be
        // gone by then.
        QTest::mouseClick(panel->rowButton(0, 1), Qt::LeftButton);
        QVERIFY(model()->findVorfall(Ben, AppName, "11b", id).isNull());
        QVERIFY(model()->isUpdateNotwendig(Ben, AppName, QStringLiteral("11b")));
        QCOMPARE(closing.count(), 1);
    }

    void editOpensTheMarkUnderItsCourse()
    {
        const QString id = add("11b", "20260305", "++", "", "");
        RClick_PlusMinus* panel = open();
        QSignalSpy edits(panel, &AbstractRClickMenu::vorfallZuBearbeiten);
        QSignalSpy closing(panel, &AbstractRClickMenu::closeRClickMenuSignal);
        QTest::mouseClick(panel->rowButton(0, 2), Qt::LeftButton);
        QCOMPARE(edits.count(), 1);
        // Arguments 2 and 3 of the signal are the course and the ID of the mark. The course must
        // be the mark's 11b and not the panel's 10a, or the ID would be looked up in the wrong App
        // element.
        QCOMPARE(edits.at(0).at(2).toString(), QStringLiteral("11b"));
        QCOMPARE(edits.at(0).at(3).toString(), id);
        QCOMPARE(closing.count(), 1);
    }

    void allShownGivesNoRows()
    {
        add("10a", "20260310", "+", "", "ja");
        // A pupil whose marks are all shown gives an empty panel, which isEmpty() reports to the
        // caller.
        QVERIFY(open()->isEmpty());
    }
};

TAFEL_TEST_MAIN(TestRClickPlusMinus)
#include "tst_rclick_plusminus.moc"
