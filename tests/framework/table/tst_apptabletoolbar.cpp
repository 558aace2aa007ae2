/*
 * Checks the toolbar of a table in two stages: first its state and its effect on a view, then the
 * row of desktop buttons that mirrors it. Clicks reach the toolbar as button names through
 * tableButtonClicked(); the tests then read the faces, the selection mode, the hidden columns and
 * the header labels. Each test starts with preferences(), because the toolbar takes its first
 * label width from the preference written there. The button row is tested with FaceButton, which
 * only records the calls it gets.
 */
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableToolbar.h"
#include "framework/table/AppTableToolbarButtons.h"
#include "model/MyPrefModel.h"

#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

using tafeltest::NameTableModel;

// Stands for the desk's push button: records what it is told to show.
class FaceButton : public QGraphicsObject
{
    Q_OBJECT

public:
    QRectF boundingRect() const override { return QRectF(0, 0, 10, 10); }
    // Paints nothing, as the tests compare recorded values and no pixels.
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

    // The setters from here to setClickOnly(), and the signal buttonClicked(), are the interface
    // through which AppTableToolbarButtons drives its button type, so a change there has to be
    // repeated here.
    void setTopText(const QString& text, const QString& colour, bool) { topText = text, topColour = colour; }
    void setPhoto(const QString& file, const QString& folder, bool) { photo = file, photoFolder = folder; }
    void setOverlay(const QString& file, const QString&, bool) { overlay = file; }
    void centerTopText() { ++centred; }
    void setClickOnly() { clickOnly = true; }
    // Plays the user's click. The button passes itself along, so the receiver can tell which one
    // was pressed.
    void click() { emit buttonClicked(this); }

    QString topText, topColour, photo, photoFolder, overlay;
    // Counts the calls instead of noting just the last one, so a missing or repeated centring
    // shows up.
    int centred = 0;
    bool clickOnly = false;

signals:
    void buttonClicked(FaceButton* button);
};

class TestAppTableToolbar : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    std::unique_ptr<MyPrefModel> m_prefs;

    // Writes the one preference into the store's folder and then loads a new preference model from
    // there. The file has to exist before load(), and init() must have created the store. An empty
    // text stands for short labels, "ja" for wide ones.
    void preferences(const QString& breit)
    {
        m_store->folder().writePreferences({{QStringLiteral("TabelleBreitZeigen"), breit}});
        m_prefs = std::make_unique<MyPrefModel>(nullptr);
        QVERIFY(m_prefs->load());
    }

    // Reduces the faces to their labels in button order, so a missing or misplaced button shows up
    // in the comparison as well as a wrong text.
    static QStringList topTexts(const QList<ToolbarButtonFace>& faces)
    {
        QStringList texts;
        for (const ToolbarButtonFace& face : faces)
            texts.append(face.topText);
        return texts;
    }

private slots:
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(tafeltest::namesDocument());
        QVERIFY(m_store->isLoaded());
    }
    void cleanup()
    {
        // The preferences were loaded from the store's folder, so they go before the store.
        m_prefs.reset();
        m_store.reset();
    }

    // Each row gives a preference, whether there is a column button, and the clicks to play; the
    // other columns hold the state expected after the last click.
    void clickSequences_data()
    {
        QTest::addColumn<QString>("breit");
        QTest::addColumn<bool>("columnButton");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("selectedRows");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<bool>("blockShown");
        QTest::addColumn<QString>("headerOf0");

        // Short names for the button ids keep the click lists readable: {sm, an, an} means multi
        // selection, then all/none twice.
        const QString x = QStringLiteral("xlsButton"), sm = QStringLiteral("tableSingleMultiButton"),
                      an = QStringLiteral("tableAllNoneButton"), ev = QStringLiteral("tableEreignisseButton"),
                      na = QStringLiteral("tableNarrowButton");
        // Splits the expected labels at "|" and reads them as UTF-8, which the umlaut in
        // "Abkürzgn." needs.
        auto row = [](const char* s) { return QString::fromUtf8(s).split(QLatin1Char('|')); };

        QTest::newRow("fresh, short labels") << "" << true << QStringList{}
                                             << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.") << 0
                                             << false << false << "Name";
        QTest::newRow("fresh, wide labels") << "ja" << true << QStringList{}
                                            << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Breite Zellen")
                                            << 0 << false << false << "Nachname";
        // Without setColumnBlock() the toolbar has four faces instead of five, and "Ereignisse" is
        // the one that is absent.
        QTest::newRow("no column button") << "" << false << QStringList{}
                                          << row("Excel-Export|Einzeln|Nichts ausw.|Abkürzgn.") << 0 << false
                                          << false << "Name";
        // In single mode the all/none button clears the selection and keeps its label, so two
        // clicks end where they began.
        QTest::newRow("single: all/none only clears") << "" << true << QStringList{an, an}
                                                       << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.")
                                                       << 0 << false << false << "Name";
        QTest::newRow("multi") << "" << true << QStringList{sm}
                               << row("Excel-Export|Multi|Nichts ausw.|Ereignisse|Abkürzgn.") << 0 << true << false
                               << "Name";
        // The label names what the next click will do. Multi mode starts with "Nichts ausw.", so
        // the first click clears and the label turns to "Alles ausw.".
        QTest::newRow("multi: none, then offers all") << "" << true << QStringList{sm, an}
                                                      << row("Excel-Export|Multi|Alles ausw.|Ereignisse|Abkürzgn.")
                                                      << 0 << true << false << "Name";
        // The second click carries out "Alles ausw.": all 4 rows of the course are selected and
        // the label offers clearing again.
        QTest::newRow("multi: all") << "" << true << QStringList{sm, an, an}
                                    << row("Excel-Export|Multi|Nichts ausw.|Ereignisse|Abkürzgn.") << 4 << true
                                    << false << "Name";
        QTest::newRow("multi: all, none") << "" << true << QStringList{sm, an, an, an}
                                          << row("Excel-Export|Multi|Alles ausw.|Ereignisse|Abkürzgn.") << 0 << true
                                          << false << "Name";
        // Here all/none stood at "Alles ausw." before the switch to single mode; it has to return
        // to "Nichts ausw.".
        QTest::newRow("back to single resets all/none") << "" << true << QStringList{sm, an, sm}
                                                        << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.")
                                                        << 0 << false << false << "Name";
        QTest::newRow("block shown") << "" << true << QStringList{ev}
                                     << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.") << 0 << false
                                     << true << "Name";
        QTest::newRow("block shown and hidden") << "" << true << QStringList{ev, ev}
                                                << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.") << 0
                                                << false << false << "Name";
        // One click on the narrow button changes its own label and also the table's headers, so
        // column 0 reads "Nachname" instead of "Name".
        QTest::newRow("long labels") << "" << true << QStringList{na}
                                     << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Breite Zellen") << 0
                                     << false << false << "Nachname";
        QTest::newRow("long and short labels") << "ja" << true << QStringList{na, na}
                                               << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Breite Zellen")
                                               << 0 << false << false << "Nachname";
        // The export click changes no label or selection, and a name the toolbar doesn't know is
        // ignored.
        QTest::newRow("export and unknown") << "" << true << QStringList{x, QStringLiteral("tableNotizenButton")}
                                            << row("Excel-Export|Einzeln|Nichts ausw.|Ereignisse|Abkürzgn.") << 0
                                            << false << false << "Name";
    }
    void clickSequences()
    {
        QFETCH(QString, breit);
        QFETCH(bool, columnButton);
        QFETCH(QStringList, clicks);
        preferences(breit);

        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        AppTabelle view(model(), nullptr, nullptr, nullptr);
        view.setModel(&table);
        AppTableToolbar toolbar(m_prefs.get());
        if (columnButton)
            toolbar.setColumnBlock(QStringLiteral("tableEreignisseButton"), QStringLiteral("Ereignisse"),
                                   QStringLiteral("tableereignisse.png"));
        // Names column 1 as the one the column button shows and hides.
        toolbar.setBlockColumns({1});
        toolbar.setView(&view);
        toolbar.setModel(&table);
        toolbar.reset(false);
        // Puts the table and, on the next line, the view into the toolbar's starting state, so
        // that differences found later come from the clicks.
        table.setShortLabels(toolbar.shortLabels());
        view.setColumnHidden(1, true);
        QSignalSpy exports(&toolbar, &AppTableToolbar::exportRequested);

        for (const QString& click : clicks)
            toolbar.tableButtonClicked(click);

        // QTEST compares with the named column of the current data row, so the expected values
        // need no QFETCH.
        QTEST(topTexts(toolbar.faces()), "texts");
        QTEST(view.selectionModel()->selectedRows().count(), "selectedRows");
        QTEST(view.selectionMode() == QAbstractItemView::MultiSelection, "multi");
        QTEST(!view.isColumnHidden(1), "blockShown");
        QTEST(table.headerData(0, Qt::Horizontal).toString(), "headerOf0");
        // The crossed-out picture marks a hidden block. Without the column button the name is
        // unknown and its face has an empty overlay.
        QCOMPARE(toolbar.face(QStringLiteral("tableEreignisseButton")).overlay,
                 columnButton && !toolbar.extraColumnsShown() ? QStringLiteral("crossedoutsingle.png") : QString());
        // contains() gives true or false, turned into 1 or 0, which is enough because no row
        // clicks export more than once.
        QCOMPARE(exports.count(), int(clicks.contains(QStringLiteral("xlsButton"))));
        // No toggle writes a preference.
        QCOMPARE(m_prefs->getValue(QStringLiteral("TabelleBreitZeigen")), breit);
    }

    void columnBlockCycleShowsOneBlockAtATime()
    {
        preferences(QString());
        NameTableModel table(model(), QStringLiteral("Mathe 7b"));
        AppTabelle view(model(), nullptr, nullptr, nullptr);
        view.setModel(&table);
        AppTableToolbar toolbar(m_prefs.get());
        const QString name = QStringLiteral("tableEreignisseButton");
        // Three states: no column, column 0, column 1. The last argument makes entry 1, "Erste",
        // the current one.
        toolbar.setColumnBlockCycle(name, QStringLiteral("Ereignisse"),
                                    {{QString(), QStringLiteral("keine.png"), QStringLiteral("crossedoutsingle.png"), {}},
                                     {QStringLiteral("Erste"), QStringLiteral("erste.png"), QString(), {0}},
                                     {QStringLiteral("Zweite"), QStringLiteral("zweite.png"), QString(), {1}}},
                                    1);
        // Before there is a view nothing is hidden; the view shows the current block at once.
        QVERIFY(!view.isColumnHidden(1));
        toolbar.setView(&view);
        QVERIFY(!view.isColumnHidden(0));
        QVERIFY(view.isColumnHidden(1));
        QCOMPARE(toolbar.face(name), (ToolbarButtonFace{name, QStringLiteral("Ereignisse"), QStringLiteral("erste.png"), QString()}));
        QVERIFY(toolbar.faces().contains(toolbar.face(name)));

        QSignalSpy changes(&toolbar, &AppTableToolbar::columnBlockChanged);
        // The clicks go from entry 1 to 2, then round to 0 and back to 1. Each step hides the
        // columns of the other blocks, so 0 and 1 are never visible together.
        toolbar.tableButtonClicked(name);
        QVERIFY(view.isColumnHidden(0));
        QVERIFY(!view.isColumnHidden(1));
        QCOMPARE(toolbar.columnBlockState(), QStringLiteral("Zweite"));
        toolbar.tableButtonClicked(name);
        QVERIFY(view.isColumnHidden(0));
        QVERIFY(view.isColumnHidden(1));
        QCOMPARE(toolbar.face(name).overlay, QStringLiteral("crossedoutsingle.png"));
        toolbar.tableButtonClicked(name);
        QCOMPARE(toolbar.columnBlockIndex(), 1);
        QVERIFY(!view.isColumnHidden(0));
        // One signal for each of the three clicks. The second carries an empty text, the name of
        // the state without columns.
        QCOMPARE(changes.count(), 3);
        QCOMPARE(changes.at(1).at(0).toString(), QString());
        // The plain toggle state is not touched by the cycle.
        QVERIFY(!toolbar.extraColumnsShown());
    }

    void blockedClicksDoNothing()
    {
        preferences(QString());
        AppTableToolbar toolbar(m_prefs.get());
        // The spy is there before the clicks, so the zero below shows that a blocked click doesn't
        // even announce a new face.
        QSignalSpy faces(&toolbar, &AppTableToolbar::faceChanged);
        toolbar.setClicksBlocked(true);
        toolbar.tableButtonClicked(QStringLiteral("tableSingleMultiButton"));
        toolbar.tableButtonClicked(QStringLiteral("tableNarrowButton"));
        // Both values are the ones the toolbar starts with under an empty preference: single
        // selection and short labels.
        QCOMPARE(toolbar.selectionState(), QStringLiteral("Einzeln"));
        QVERIFY(toolbar.shortLabels());
        QCOMPARE(faces.count(), 0);
    }

    void desktopButtonsFollowTheToolbar()
    {
        preferences(QStringLiteral("ja"));
        QGraphicsScene scene;
        AppTableToolbar toolbar(m_prefs.get());
        toolbar.setColumnBlock(QStringLiteral("tableTermineButton"), QStringLiteral("Ereignisse"),
                               QStringLiteral("tableereignisse.png"));
        toolbar.reset(false);
        // The help button belongs to the test and not to the row; it shows how the row treats a
        // button it didn't create.
        FaceButton help;
        help.setObjectName(QStringLiteral("HelperButton"));
        scene.addItem(&help);

        auto row = std::make_unique<AppTableToolbarButtons<FaceButton>>();
        row->build(&toolbar, &scene, [] { return new FaceButton; }, QStringLiteral("/icons/"));
        // Building a second time must not double the row: there are still five buttons, four fixed
        // ones and the column button.
        row->build(&toolbar, &scene, [] { return new FaceButton; }, QStringLiteral("/icons/"));
        QCOMPARE(row->buttons().size(), 5);
        // The extra button is appended as the last name, so the row counts six places although it
        // owns five buttons.
        QCOMPARE(row->rowNames(&help),
                 (QStringList{QStringLiteral("xlsButton"), QStringLiteral("tableSingleMultiButton"),
                              QStringLiteral("tableAllNoneButton"), QStringLiteral("tableTermineButton"),
                              QStringLiteral("tableNarrowButton"), QStringLiteral("HelperButton")}));
        FaceButton* narrow = row->button(QStringLiteral("tableNarrowButton"));
        // Item data under key 0 carries the button's name.
        QCOMPARE(narrow->data(0).toString(), QStringLiteral("tableNarrowButton"));
        QVERIFY(narrow->clickOnly);
        QCOMPARE(narrow->scene(), &scene);
        QCOMPARE(narrow->topText, QStringLiteral("Breite Zellen"));
        QCOMPARE(narrow->topColour, QStringLiteral("#000000"));
        QCOMPARE(narrow->photo, QStringLiteral("tablewide.png"));
        QCOMPARE(narrow->photoFolder, QStringLiteral("/icons/"));
        QCOMPARE(row->button(QStringLiteral("tableTermineButton"))->overlay, QStringLiteral("crossedoutsingle.png"));

        // The click travels from the button to the toolbar, which switches to short labels, and
        // back to the button as a new face.
        narrow->click();
        QCOMPARE(narrow->topText, QStringLiteral("Abkürzgn."));
        QCOMPARE(narrow->photo, QStringLiteral("tablenarrow.png"));
        // Twice in all, counted over both builds and the click.
        QCOMPARE(narrow->centred, 2);
        row->button(QStringLiteral("tableTermineButton"))->click();
        QCOMPARE(row->button(QStringLiteral("tableTermineButton"))->overlay, QString());

        // The callback receives index and count. All/none has index 2 of 6 and lands at (30, 6),
        // the help button has index 5 and lands at (75, 6).
        row->place([](int i, int count) { return QPointF(15.0 * i, double(count)); }, &help);
        QCOMPARE(row->button(QStringLiteral("tableAllNoneButton"))->pos(), QPointF(30, 6));
        QCOMPARE(help.pos(), QPointF(75, 6));

        // A QPointer becomes null when its object is deleted, so the test can see the deletion
        // without touching freed memory.
        QPointer<FaceButton> gone = narrow;
        row->remove();
        // remove() takes the button out of the scene at once but leaves it alive until the event
        // loop deletes it.
        QVERIFY(!gone->scene());
        // No event loop runs inside the test, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        QCOMPARE(help.scene(), &scene);
        QCOMPARE(row->rowNames(&help), QStringList{QStringLiteral("HelperButton")});
        row.reset();
        // The row is gone but the toolbar lives on and still changes its face; that must not reach
        // a destroyed row or button.
        toolbar.tableButtonClicked(QStringLiteral("tableNarrowButton"));
        // A scene deletes the items it holds, and this one is on the stack; removeItem() gives it
        // back to the test.
        scene.removeItem(&help);
    }

private:
    MyModel* model() { return &m_store->model(); }
};

TAFEL_TEST_MAIN(TestAppTableToolbar)
#include "tst_apptabletoolbar.moc"
