/*
 * Checks the panel that sums up one pupil's marks in a course, together with the list model behind
 * its table. init() builds a desk whose data holds a percent template, mark() and setMode() write
 * events and the display mode into the model, and panel() then builds the widget on that state.
 * The tests read the result from the labels, combo boxes and item models, which they find by
 * object name. The last test follows a note from the panel through its file into the App's table.
 */
#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "apps/bewertung15_0/Widg_Bewertung15_0.h"
#include "desk/ClassroomGraphicsScene.h"
#include "framework/panels/MarkListModel.h"
#include "model/MyModel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTextEdit>
#include <QTreeView>

namespace {
const QString App = QStringLiteral("Mitarbeit");
const QString Ben = QStringLiteral("2");

// The fixture's main data with the percent template of the worked examples: 15 points from 95 %,
// 14 from 90 % ... 1 from 20 %.
QByteArray dataWithTemplate()
{
    // Indexed by points, so entry 0 only fills the place and the loop starts at 1. For example 11
    // points begin at 75 %.
    static const int thresholds[] = {0, 20, 27, 33, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95};
    QByteArray entries;
    for (int points = 1; points <= 15; ++points)
        entries += "<Prozent Wert=\"" + QByteArray::number(points) + "\">" +
                   QByteArray::number(thresholds[points]) + "</Prozent>";
    QByteArray data = tafeltest::AppFixture::mainData();
    // Puts the entries at the end of the META_DB block by writing them in front of its closing
    // tag.
    return data.replace("</META_DB>", entries + "</META_DB>");
}
} // namespace

// The grading context panel: the summary in each display mode, the event list, the switches of
// pupil and course, and the notes file.
class TestWidgBewertung15_0 : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::DeskFixture> m_f;
    MyModel* model() { return m_f->model(); }
    // Adds one event to Ben's element for this course. The date and time defaults are the same for
    // each call, so tests that depend on the order must pass their own.
    void mark(const QString& kurs, const QString& wert, const QString& datum = "20260310",
              const QString& gezeigt = "nein", const QString& uhrzeit = "101500")
    {
        // The element is made with the first mark of a course, and later marks share it. Marks in
        // 10a and 11b therefore lie in two elements.
        if (!model()->hasPersonApp(Ben, App, kurs))
            QVERIFY(model()->addAppToPerson(Ben, App, QStringLiteral("Bewertung15_0"), kurs));
        model()->createVorfall(Ben, App, kurs,
                               {{"Datum", datum},
                                {"Uhrzeit", uhrzeit},
                                {"Kurs", kurs},
                                {"Wert", wert},
                                {"Anlass", "Test"},
                                {"Gezeigt", gezeigt}});
    }
    // Call it after setMode() and mark(), so that the panel starts on the finished data.
    std::unique_ptr<Widg_Bewertung15_0> panel(const QString& kurs = "10a", const QString& app = App)
    {
        return std::make_unique<Widg_Bewertung15_0>(
            app, Ben, kurs, Stores{model(), nullptr, nullptr, m_f->prefs(), m_f->scene()});
    }
    // Written for course 10a only, so a panel without a course does not find it.
    void setMode(const QString& mode) { model()->setMetaAppValue(App, "10a", "Anzeigemodus", mode); }
    static QString label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

private slots:
    void init() { m_f = std::make_unique<tafeltest::DeskFixture>(1280, 800, dataWithTemplate(), true); }
    void cleanup() { m_f.reset(); }

    void summaryPerDisplayMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // On the usual scale 1-, 2 and 3+ are 13, 11 and 9 points, with a mean of 11. The template
        // sets these at 85, 75 and 65 %, with a mean of 75 %, which is 11 points again. Both ways
        // give the same numbers, so only the word in brackets tells which one was shown.
        const QString percent = QStringLiteral("Durchschnitt (Prozent): <b>2</b> (11P) / 75%");
        const QString points = QStringLiteral("Durchschnitt (Punkte): <b>2</b> (11P) / 75%");
        QTest::newRow("beide Berechnungen") << "beide Berechnungen" << percent << points;
        // A single calculation takes the first label, whichever it is, and leaves the second
        // empty.
        QTest::newRow("Prozent-Durchschnitt") << "Prozent-Durchschnitt" << percent << "";
        QTest::newRow("Noten-Durchschnitt") << "Noten-Durchschnitt" << points << "";
    }
    void summaryPerDisplayMode()
    {
        QFETCH(QString, mode);
        QFETCH(QString, first);
        QFETCH(QString, second);
        setMode(mode);
        for (const char* wert : {"1-", "2", "3+"})
            mark("10a", wert);
        auto p = panel();
        QCOMPARE(label(p.get(), "data1Label"), first);
        QCOMPARE(label(p.get(), "data2Label"), second);
        // The text contains a bold tag, which plain text would show literally.
        QCOMPARE(p->findChild<QLabel*>("data1Label")->textFormat(), Qt::RichText);
        QCOMPARE(label(p.get(), "data3Label"), QStringLiteral("Datenbasis: 3 Vorf. (davon 3 gewertet)"));
    }

    void nothingCounts_data()
    {
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("basis");
        QTest::newRow("no events") << QStringList() << "Datenbasis: 0 Vorf. (davon 0 gewertet)";
        // "NB" is an event without a grade: it raises the first number but not the second.
        QTest::newRow("two NB") << QStringList{"NB", "NB"} << "Datenbasis: 2 Vorf. (davon 0 gewertet)";
    }
    void nothingCounts()
    {
        QFETCH(QStringList, marks);
        QFETCH(QString, basis);
        setMode("beide Berechnungen");
        for (const QString& wert : marks)
            mark("10a", wert);
        auto p = panel();
        QCOMPARE(label(p.get(), "data1Label"), QStringLiteral("Durchschnittswert: (keine Daten)"));
        QCOMPARE(label(p.get(), "data2Label"), QStringLiteral("Durchschnittswert: (keine Daten)"));
        QCOMPARE(label(p.get(), "data3Label"), basis);
        // Events that do not count still get their row in the list.
        QCOMPARE(p->listModel()->rowCount(), marks.size());
        // isHidden() asks for the edit's own state, whereas isVisible() would also be false for
        // want of a shown parent.
        QVERIFY(p->findChild<QTextEdit*>("commentTextEdit")->isHidden());
    }

    void eventList()
    {
        mark("10a", "2", "20260310", "ja", "080000");
        mark("10a", "4", "20260316", "nein", "091500");
        MarkListModel list(App, "10a", Ben, model(), 25);
        // Watches the model from here on and reports broken model rules as failures of this test.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list.columnCount(), 5);
        QStringList headers;
        for (int c = 0; c < 5; ++c)
            headers << list.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(headers, (QStringList{"Bew.", "Gez.", "Anlass", "Kurs", "Datum"}));
        // The height is the 25 passed to the constructor.
        QCOMPARE(list.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(1, 25));
        // The store's order reversed: the later mark first.
        QCOMPARE(list.index(0, 0).data().toString(), QStringLiteral("4"));
        // "nein" shows as an empty cell, "ja" as "gez.".
        QCOMPARE(list.index(0, 1).data().toString(), QString());
        QCOMPARE(list.index(1, 1).data().toString(), QStringLiteral("gez."));
        QCOMPARE(list.index(1, 2).data().toString(), QStringLiteral("Test"));
        QCOMPARE(list.index(1, 3).data().toString(), QStringLiteral("10a"));
        // One value joined from the two stored texts 20260310 and 080000.
        QCOMPARE(list.index(1, 4).data().toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(8, 0)));
        QCOMPARE(list.index(0, 0).data(Qt::SizeHintRole).toSize(), QSize(1, 25));

        // A tap on a row opens that event, whatever the sorting.
        auto p = panel();
        QSignalSpy edits(p.get(), &ContextWidget::vorfallZuBearbeiten);
        auto* view = p->findChild<QTreeView*>("listWidget");
        view->sortByColumn(0, Qt::DescendingOrder);
        // An index of the sorted proxy, in the third column, since a tap may hit any cell of the
        // row. edit() must find the source row behind it.
        const QModelIndex top = p->proxyModel()->index(0, 2);
        QCOMPARE(p->proxyModel()->index(0, 0).data().toString(), QStringLiteral("4"));
        p->edit(top);
        QCOMPARE(edits.count(), 1);
        // The fourth argument of the signal is the event's ID. Looking up its mark in the model
        // proves that the right event was meant.
        const QString id = edits.at(0).at(3).toString();
        QCOMPARE(model()->getVorfallValue(Ben, App, "10a", id, "Wert"), QStringLiteral("4"));
    }

    void allCourses()
    {
        setMode("beide Berechnungen");
        mark("10a", "1+");
        mark("11b", "6");
        auto p = panel();
        QCOMPARE(p->listModel()->rowCount(), 1);
        auto* kurse = p->findChild<QComboBox*>("kursComboBox");
        QCOMPARE(kurse->itemText(0), QStringLiteral("(Alle)"));
        // "(Alle)" acts as a command: the course becomes empty, and the box then stands on no
        // item.
        kurse->setCurrentIndex(0);
        QCOMPARE(p->getKurs(), QString());
        QCOMPARE(kurse->currentIndex(), -1);
        QCOMPARE(p->findChild<QComboBox*>("nameComboBox")->count(), 3);
        QCOMPARE(p->listModel()->rowCount(), 2);
        QStringList courses{p->listModel()->index(0, 3).data().toString(),
                            p->listModel()->index(1, 3).data().toString()};
        // Both marks have the same date and time, so the check should not depend on which comes
        // first.
        courses.sort();
        QCOMPARE(courses, (QStringList{"10a", "11b"}));
        QCOMPARE(label(p.get(), "data3Label"), QStringLiteral("Datenbasis: 2 Vorf. (davon 2 gewertet)"));
        // The App is not global: its settings read as empty without a course, the lines stay.
        QCOMPARE(label(p.get(), "data1Label").left(14), QStringLiteral("Durchschnitt ("));
    }

    void switchingPupils()
    {
        auto p = panel();
        QSignalSpy ids(p.get(), &Widg_Bewertung15_0::idChanged);
        auto* names = p->findChild<QComboBox*>("nameComboBox");
        QCOMPARE(names->currentText(), QStringLiteral("Ben Schulz"));
        // Ben is the last pupil of 10a, so there is no next one: no wrap to the first and no
        // signal.
        p->nextPerson();
        QCOMPARE(ids.count(), 0);
        p->previousPerson();
        QCOMPARE(ids.count(), 1);
        QCOMPARE(p->getId(), QStringLiteral("1"));
        QCOMPARE(p->window()->windowTitle(), QStringLiteral("Mitarbeit - Kontext zu Anna Berger"));
        // Anna is the first, so this step changes nothing either and the count stays at 1.
        p->previousPerson();
        QCOMPARE(ids.count(), 1);
    }

    void notesUnderTheirSafeName()
    {
        // An App name with a path separator must not reach outside texte/.
        const QString app = QStringLiteral("Mit/arbeit");
        QVERIFY(model()->createMetaApp(app, QStringLiteral("Bewertung15_0"), "10a"));
        auto p = panel("10a", app);
        // Setting the text is enough for the panel to save it: the file name is in the model right
        // after.
        p->findChild<QTextEdit*>("commentTextEdit")->setPlainText(QStringLiteral("fleißig"));
        const QString file = model()->getAppValue(Ben, app, "10a", "Notizen");
        // The slash of the App name has become an underscore, so the name stays a single file
        // name.
        QCOMPARE(file, QStringLiteral("2_Mit_arbeit_Notizen.htm"));
        QCOMPARE(file, App_Bewertung15_0::notizenFileName(Ben, app));
        // The table reads what the panel wrote.
        TableModel_Bewertung15_0 table(app, "10a",
                                       Stores{model(), nullptr, nullptr, m_f->prefs(), m_f->scene()});
        // Row 1 is Ben, after Anna in row 0.
        QCOMPARE(table.index(1, TableModel_Bewertung15_0::Notizen).data().toString(),
                 QStringLiteral("fleißig"));
    }
};

TAFEL_TEST_MAIN(TestWidgBewertung15_0)
#include "tst_widg_bewertung15_0.moc"
