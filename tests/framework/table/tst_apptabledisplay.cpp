/*
 * Tests a table shown in a graphics scene together with its model, sorting proxy and toolbar, over
 * a store loaded with a few named persons. Each test gets a fresh store and a fresh display,
 * already shown and sorted by name. Edits are made through the proxy, as an editor would commit
 * them; the display announces them as cellEdited, and a connected handler passes them to
 * renamePerson(), which stores or refuses the name. Results are then read from the store, from the
 * shown cells and from the recorded message boxes.
 */
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/MyExtensionDelegate.h"

#include <QAbstractItemModelTester>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QPointer>
#include <QSignalSpy>

using tafeltest::NameTableModel;
using Result = AppTableDisplay::RenameResult;

class TestAppTableDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    QWidget m_window;
    QGraphicsScene* m_scene = nullptr;
    // The display works on the store's model and so must go before it. cleanup() resets them in
    // that order, and the member order does the same on destruction.
    std::unique_ptr<AppTableDisplay> m_display;

    MyModel* model() { return &m_store->model(); }

    // The proxy index of the person's cell in the column of key.
    QModelIndex cell(const QString& id, const QString& key)
    {
        // Rows are found by person id because a rename can move them in the sort order. Tests call
        // this anew for each access instead of keeping an index; an unknown id gives an invalid
        // one.
        QSortFilterProxyModel* proxy = m_display->proxy();
        const int column = m_display->model()->columnOfKey(key);
        for (int r = 0; r < proxy->rowCount(); ++r) {
            const QModelIndex index = proxy->index(r, column);
            if (index.data(AppTabelle::PersonIdRole).toString() == id)
                return index;
        }
        return QModelIndex();
    }

    // Reads through the proxy, so the texts come in the order the user sees and not in that of the
    // source model.
    QStringList shownColumn(int column)
    {
        QStringList texts;
        for (int r = 0; r < m_display->proxy()->rowCount(); ++r)
            texts.append(m_display->proxy()->index(r, column).data().toString());
        return texts;
    }

    // The App's side of an edit: every changed name cell goes the rename road.
    void connectRenames(QList<Result>* results)
    {
        // The display is also the context object, so the connection ends with it. The handler
        // keeps the bare results pointer, so no edit may follow once the test's list has gone out
        // of scope.
        connect(m_display.get(), &AppTableDisplay::cellEdited, m_display.get(),
                [this, results](const QString& id, const QString& key, const QString& text,
                                const QModelIndex& index) {
                    results->append(m_display->renamePerson(id, key, text, index));
                });
    }

private slots:
    void initTestCase()
    {
        MyModel::setCachedDpi(96);
        m_scene = new QGraphicsScene(&m_window);
        m_window.resize(800, 600);
    }
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::namesDocument());
        QVERIFY(m_store->isLoaded());
        m_display = std::make_unique<AppTableDisplay>(Stores{model(), nullptr, nullptr, nullptr, m_scene});
        // The callback has to run within show(), at a time when the view already has the proxy as
        // its model; the flag stays false otherwise.
        bool setUpRan = false;
        AppTabelle* view = m_display->show(
            new NameTableModel(model(), QStringLiteral("Mathe 7b")), QStringLiteral("tabelleAnwesenheit"),
            QSizeF(600, 300),
            [&](AppTabelle* v, QSortFilterProxyModel* proxy) { setUpRan = v && proxy == v->model(); });
        QVERIFY(view);
        QVERIFY(setUpRan);
        // Surname first, then first name. The tests that compare shown rows count on this order.
        m_display->sortByName(NameTableModel::NachnameColumn, NameTableModel::VornameColumn);
    }
    void cleanup()
    {
        m_display.reset();
        m_store.reset();
    }

    void tableStandsInTheScene()
    {
        QGraphicsProxyWidget* item = m_display->proxyWidget();
        QVERIFY(item);
        QCOMPARE(item->scene(), m_scene);
        // The name given to show() is kept as data 0 of the scene item, where the table can be
        // recognised by it.
        QCOMPARE(item->data(0).toString(), QStringLiteral("tabelleAnwesenheit"));
        QCOMPARE(item->widget(), m_display->view());
        QCOMPARE(m_display->view()->proxyWidget(), item);
        QCOMPARE(item->size(), QSizeF(600, 300));
        // Sorting goes by its own role, so the sort key can differ from the text on display.
        QCOMPARE(m_display->proxy()->sortRole(), int(AppTabelle::SortRole));
        QVERIFY(m_display->proxy()->isSortLocaleAware());
        QVERIFY(m_display->proxy()->dynamicSortFilter());
        QVERIFY(m_display->view()->isSortingEnabled());
        QCOMPARE(m_display->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    }

    void rowsInNameOrderLocaleAware()
    {
        // "Özer" before "Zander" shows the locale at work: by character code Ö comes after Z.
        QCOMPARE(shownColumn(0), (QStringList{QStringLiteral("Abel"), QStringLiteral("Dr. Meier"),
                                              QStringLiteral("Özer"), QStringLiteral("Zander")}));
    }

    void rightClickReachesTheApp()
    {
        QSignalSpy asked(m_display.get(), &AppTableDisplay::openContext);
        // The signal is emitted by hand, so this covers just the forwarding from the view to the
        // display with the id unchanged.
        emit m_display->view()->openContext(QStringLiteral("4"));
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toString(), QStringLiteral("4"));
    }

    void acceptedRenameIsStored()
    {
        QList<Result> results;
        connectRenames(&results);
        QSignalSpy renamed(m_display.get(), &AppTableDisplay::personRenamed);
        tafeltest::MessageBoxRecorder boxes;
        // One edit of the surname cell: the stored surname and the full name change, and
        // personRenamed carries the id, the first name and the new surname, although only one of
        // the two names was typed.
        m_display->proxy()->setData(cell(QStringLiteral("2"), QStringLiteral("Nachname")),
                                    QStringLiteral("Adler"));
        QCOMPARE(results, QList<Result>{Result::Stored});
        QCOMPARE(model()->getPersonValue(QStringLiteral("2"), QStringLiteral("Nachname")),
                 QStringLiteral("Adler"));
        QCOMPARE(model()->getName(QStringLiteral("2")), QStringLiteral("Bernd Adler"));
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.first(),
                 (QList<QVariant>{QStringLiteral("2"), QStringLiteral("Bernd"), QStringLiteral("Adler")}));
        QCOMPARE(boxes.count(), 0);

        // Changing the first name keeps the surname from the store: Anna Zander becomes Anke
        // Zander.
        m_display->proxy()->setData(cell(QStringLiteral("1"), QStringLiteral("Vorname")),
                                    QStringLiteral("Anke"));
        QCOMPARE(model()->getName(QStringLiteral("1")), QStringLiteral("Anke Zander"));
    }

    // A clash is judged on the whole name, so either cell can cause one. Person 1, Anna Zander,
    // meets Anna Abel through the surname, and person 2, Bernd Abel, through the first name. The
    // last column is the text the cell must show again after the refusal.
    void duplicateIsRefused_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shownAgain");
        // Anna Abel exists outside the course.
        QTest::newRow("surname") << "1"
                                 << "Nachname"
                                 << "Abel"
                                 << "Zander";
        QTest::newRow("first name") << "2"
                                    << "Vorname"
                                    << "Anna"
                                    << "Bernd";
        QTest::newRow("surname of a titled person") << "3"
                                                    << "Nachname"
                                                    << "Dr. Zander"
                                                    << "Dr. Meier";
    }
    void duplicateIsRefused()
    {
        QFETCH(QString, id);
        QFETCH(QString, key);
        QFETCH(QString, text);
        // The third case needs a partner first: person 1 becomes Carla with the surname "Dr.
        // Zander", so that Carla Meier runs into it when given the same text.
        if (id == QLatin1String("3"))
            QVERIFY(model()->setPersonNames(QStringLiteral("1"), QStringLiteral("Carla"),
                                            QStringLiteral("Dr. Zander")));
        // Read after the preparation above and compared apart from the cell, because a titled
        // person's cell shows "Dr. Meier" while the title is stored separately from the surname.
        const QString storedBefore = model()->getPersonValue(id, key);
        QList<Result> results;
        connectRenames(&results);
        QSignalSpy edits(m_display.get(), &AppTableDisplay::cellEdited);
        tafeltest::MessageBoxRecorder boxes;

        m_display->proxy()->setData(cell(id, key), text);

        QCOMPARE(results, QList<Result>{Result::Refused});
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().icon, int(MyMessageBox::Information));
        QCOMPARE(boxes.last().title, QStringLiteral("Name vergeben"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Diesen Namen gibt es leider schon!\n\nBitte wählen Sie einen anderen."));
        QCOMPARE(model()->getPersonValue(id, key), storedBefore);
        QTEST(cell(id, key).data().toString(), "shownAgain");
        // The write-back is no edit of its own, and the next real edit is not swallowed.
        QCOMPARE(edits.count(), 1);
        // The added letter makes the name free, for example "Abelx", so this edit must be
        // announced and stored. It would go missing if the display still ignored changes after its
        // write-back.
        m_display->proxy()->setData(cell(id, key), text + QStringLiteral("x"));
        QCOMPARE(edits.count(), 2);
        QCOMPARE(results.last(), Result::Stored);
    }

    void titleStaysOutOfTheSurname()
    {
        QList<Result> results;
        connectRenames(&results);
        tafeltest::MessageBoxRecorder boxes;
        // The typed text is split on storing: "Dr." goes to the title and "Müller" to the surname.
        // getNachname() joins the two again, while getName() leaves the title out.
        m_display->proxy()->setData(cell(QStringLiteral("3"), QStringLiteral("Nachname")),
                                    QStringLiteral("Dr. Müller"));
        QCOMPARE(results, QList<Result>{Result::Stored});
        QCOMPARE(model()->getPersonValue(QStringLiteral("3"), QStringLiteral("Nachname")),
                 QStringLiteral("Müller"));
        QCOMPARE(model()->getPersonValue(QStringLiteral("3"), QStringLiteral("Namenstitel")),
                 QStringLiteral("Dr."));
        QCOMPARE(model()->getNachname(QStringLiteral("3")), QStringLiteral("Dr. Müller"));
        QCOMPARE(model()->getName(QStringLiteral("3")), QStringLiteral("Carla Müller"));

        // Dropping the title from the cell leaves the stored names as they are: no clash with itself.
        m_display->proxy()->setData(cell(QStringLiteral("3"), QStringLiteral("Nachname")),
                                    QStringLiteral("Müller"));
        QCOMPARE(results.last(), Result::Stored);
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(model()->getPersonValue(QStringLiteral("3"), QStringLiteral("Nachname")),
                 QStringLiteral("Müller"));
    }

    void otherColumnsAndMissingPersons()
    {
        // The key decides first here: "Datum" is no name column, so even an existing person gives
        // NotAName. Person 99 has a valid key but no record. Neither result needs a cell, so an
        // invalid index will do.
        QCOMPARE(m_display->renamePerson(QStringLiteral("1"), QStringLiteral("Datum"), QStringLiteral("x"),
                                         QModelIndex()),
                 Result::NotAName);
        QCOMPARE(m_display->renamePerson(QStringLiteral("99"), QStringLiteral("Vorname"), QStringLiteral("x"),
                                         QModelIndex()),
                 Result::PersonMissing);
    }

    void blockedClicksIgnoreEdits()
    {
        QSignalSpy edits(m_display.get(), &AppTableDisplay::cellEdited);
        // While clicks are blocked an edit of the cell is not announced, so nothing reaches the
        // store and Anna keeps her name. The toolbar ignores its buttons too, and the selection
        // state stays "Einzeln".
        m_display->setClicksBlocked(true);
        m_display->proxy()->setData(cell(QStringLiteral("1"), QStringLiteral("Vorname")),
                                    QStringLiteral("Anke"));
        QCOMPARE(edits.count(), 0);
        QCOMPARE(model()->getVorname(QStringLiteral("1")), QStringLiteral("Anna"));
        m_display->toolbar()->tableButtonClicked(QStringLiteral("tableSingleMultiButton"));
        QCOMPARE(m_display->toolbar()->selectionState(), QStringLiteral("Einzeln"));
    }

    void modelPassesTheTesterWhileShown()
    {
        // Unlike a one-time check, this tester lives through the whole test and so also watches
        // the signals sent by the row update, the re-sorting and the reload.
        QAbstractItemModelTester tester(m_display->proxy(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QVERIFY(
            model()->setPersonNames(QStringLiteral("4"), QStringLiteral("Dieter"), QStringLiteral("Aal")));
        // The name was changed in the store, past the table, so the row is told to update. The
        // proxy then sorts it anew, and "Aal" moves ahead of "Abel" to the top.
        m_display->model()->updateRow(QStringLiteral("4"));
        QCOMPARE(shownColumn(0).first(), QStringLiteral("Aal"));
        m_display->model()->reload();
        QCOMPARE(m_display->proxy()->rowCount(), 4);
    }

    void hideTakesTheTableAway()
    {
        // The guarded pointers turn null when their objects are deleted, which lets the test
        // follow the item, the view and the model beyond hide().
        QPointer<QGraphicsProxyWidget> item = m_display->proxyWidget();
        QPointer<AppTabelle> view = m_display->view();
        QPointer<AppTableModel> table = m_display->model();
        m_display->hide();
        QVERIFY(!m_display->isShown());
        // The item leaves the scene at once but is still alive here, as its deletion is only
        // queued.
        QVERIFY(!item->scene());
        // Queued deletions are not carried out by an ordinary event pass in the middle of a test,
        // so they are sent explicitly. The view and the table model must go along with the item.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!item);
        QVERIFY(!view);
        QVERIFY(!table);
        // Hiding a table that is no longer shown has to be harmless.
        m_display->hide();
    }
};

TAFEL_TEST_MAIN(TestAppTableDisplay)
#include "tst_apptabledisplay.moc"
