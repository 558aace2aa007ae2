/*
 * Exercises the table view and its helpers: styling, context menu requests, selecting all rows,
 * column fitting, cell editors, sorting and the header style that draws upright text. The view
 * tests build their own view over a small item model, send events to its viewport and read the
 * outcome from the view, its selection model or a signal spy. They share one scene, whose control
 * height sets the row height, and a fixed DPI that has to be in place before that height is asked
 * for.
 */
#include "support/TestSupport.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/VerticalTextHeaderStyle.h"
#include "model/MyModel.h"

#include <QContextMenuEvent>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLineEdit>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>

namespace {

// Person ids are the row number plus one, set on both cells, so row 1 belongs to person "2"
// whichever column is hit. The parent owns the model and the model owns its items.
QStandardItemModel* rowsModel(QObject* parent, int rows)
{
    auto* model = new QStandardItemModel(rows, 2, parent);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* item = new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
            item->setData(QString::number(r + 1), AppTabelle::PersonIdRole);
            model->setItem(r, c, item);
        }
    }
    return model;
}

// Records the object names of the widgets it unpolishes, in call order. The using line keeps the
// base class's other unpolish overloads visible, which the override would otherwise hide.
class UnpolishCounter : public QProxyStyle
{
public:
    using QProxyStyle::unpolish;
    void unpolish(QWidget* widget) override
    {
        seen.append(widget->objectName());
        QProxyStyle::unpolish(widget);
    }
    QStringList seen;
};

} // namespace

class TestAppTabelle : public QObject
{
    Q_OBJECT

    QWidget m_window;
    QGraphicsScene* m_scene = nullptr;

    // Sends the context menu event straight to the viewport, so the test does not depend on the
    // platform turning a right press into one. pos is in viewport coordinates, as visualRect()
    // gives them.
    void rightClick(AppTabelle& view, const QPoint& pos)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view.viewport()->mapToGlobal(pos));
        QCoreApplication::sendEvent(view.viewport(), &event);
    }

private slots:
    void initTestCase()
    {
        // With the DPI fixed at 96 the sizes do not depend on the screen the tests run on. It is
        // set back to -1 after the last test.
        MyModel::setCachedDpi(96);
        m_scene = new QGraphicsScene(&m_window);
        m_window.resize(800, 600);
    }
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void styleFollowsTheControlHeight()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        const int h = MyModel::getWidgetHeight(m_scene);
        // The product is formed before the integer division: a control height of 41 gives 82 / 3 =
        // 27, while 41 / 3 * 2 would give 26.
        QCOMPARE(view.itemHeight(), (2 * h) / 3);
        QVERIFY(view.styleSheet().contains(QStringLiteral("QTableView::item { min-height:%1px;  }").arg((2 * h) / 3)));
        QVERIFY(view.styleSheet().startsWith(QStringLiteral("QTableView {background-color: rgb(253,231,146);}")));
        QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(view.editTriggers(), QAbstractItemView::EditTriggers(QAbstractItemView::DoubleClicked));
        QVERIFY(!view.cornerButton()->autoDefault());
        // The mode is changed first so that the next check can tell that styleThis() sets single
        // selection again. A caller who wants multiple selection has to set it after styling.
        view.setSelectionMode(QAbstractItemView::MultiSelection);
        view.styleThis();
        QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    }

    void rightClickAsksForTheRowsPerson()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        view.setModel(rowsModel(&view, 3));
        view.resize(400, 400);
        view.show();
        QSignalSpy asked(&view, &AppTabelle::openContext);
        rightClick(view, view.visualRect(view.model()->index(1, 1)).center());
        // This point lies near the bottom of the viewport, below the three rows. The view still
        // emits openContext there, with an empty id, so receivers must expect one.
        rightClick(view, QPoint(5, view.viewport()->height() - 3));
        QCOMPARE(asked.count(), 2);
        QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("2"));
        QCOMPARE(asked.at(1).at(0).toString(), QString());
    }

    void selectAllToggles()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        view.setModel(rowsModel(&view, 3));
        view.resize(400, 400);
        view.show();
        view.setSelectionMode(QAbstractItemView::MultiSelection);
        view.selectAll();
        QCOMPARE(view.selectionModel()->selectedRows().count(), 3);
        // With every row already selected the second call clears the selection, and the current
        // index with it.
        view.selectAll();
        QCOMPARE(view.selectionModel()->selectedRows().count(), 0);
        QVERIFY(!view.selectionModel()->currentIndex().isValid());

        view.selectAll();
        // In multiple selection a click toggles its row, so row 0 drops out and two of three stay
        // selected. From such a partial selection selectAll() has to fill up to three again and
        // not clear.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(0, 0)).center());
        QCOMPARE(view.selectionModel()->selectedRows().count(), 2);
        view.selectAll();
        QCOMPARE(view.selectionModel()->selectedRows().count(), 3);
    }

    void selectAllInSingleSelectionLeavesTheNextClickItsOwn()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        view.setModel(rowsModel(&view, 3));
        view.resize(400, 400);
        view.show();
        // The view notes the request even though single selection cannot hold all rows. The next
        // click must drop that note, or the view would go on reporting everything as selected.
        view.selectAll();
        QVERIFY(view.allSelected());
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(view.model()->index(2, 0)).center());
        QVERIFY(!view.allSelected());
    }

    void fittingMeasuresOnlyTheShownColumns()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        QStandardItemModel model(2, 3);
        // Forty wide letters need far more than the 10 pixels each column is set to, so a fitted
        // column is easy to tell from one left alone.
        const QString wide(40, QLatin1Char('W'));
        for (int c = 0; c < 3; ++c)
            model.setItem(0, c, new QStandardItem(wide));
        view.setModel(&model);
        for (int c = 0; c < 3; ++c)
            view.setColumnWidth(c, 10);
        view.setColumnHidden(1, true);
        view.fitColumnsToContents();
        QVERIFY(view.columnWidth(0) > 100);
        QCOMPARE(view.columnWidth(2), view.columnWidth(0));
        // The hidden column is fitted once it is shown and fitted again.
        view.setColumnHidden(1, false);
        // Showing the column does not fit it: it comes back with its narrow width until the next
        // fitting call.
        QVERIFY(view.columnWidth(1) < view.columnWidth(0));
        view.fitColumnsToContents();
        QCOMPARE(view.columnWidth(1), view.columnWidth(0));
    }

    void textEditorsAreStyled()
    {
        AppTabelle view(nullptr, nullptr, nullptr, m_scene);
        view.setModel(rowsModel(&view, 2));
        view.resize(400, 400);
        view.show();
        const QPoint cell = view.visualRect(view.model()->index(0, 0)).center();
        // The item view starts editing on a double click only if the same cell was pressed just
        // before; without this press it would treat the double click as a plain press and open no
        // editor.
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
        auto* editor = view.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->styleSheet(), view.editorStyleSheet());
        QVERIFY(view.editorStyleSheet().contains(QStringLiteral("min-height: %1px;").arg(view.itemHeight())));
    }

    void unpolishReachesEveryWidget()
    {
        UnpolishCounter style;
        QWidget top;
        top.setObjectName(QStringLiteral("top"));
        auto* a = new QWidget(&top);
        a->setObjectName(QStringLiteral("a"));
        auto* a1 = new QWidget(a);
        a1->setObjectName(QStringLiteral("a1"));
        // A child that is no widget sits between a and b: the walk has to pass over it and still
        // reach b.
        new QObject(&top);
        auto* b = new QWidget;
        b->setObjectName(QStringLiteral("b"));
        // Children are visited in the order they were attached, parent before child, which gives
        // top, a, a1, b.
        b->setParent(&top);
        for (QWidget* w : {&top, a, a1, b})
            w->setStyle(&style);
        // Setting the style may call unpolish itself, so the record starts empty right before the
        // call under test.
        style.seen.clear();
        unpolishRecursively(&top);
        QCOMPARE(style.seen, (QStringList{QStringLiteral("top"), QStringLiteral("a"), QStringLiteral("a1"),
                                          QStringLiteral("b")}));
        unpolishRecursively(nullptr);
        // setStyle() takes no ownership, so the widgets let go of the local style before it is
        // destroyed.
        for (QWidget* w : {&top, a, a1, b})
            w->setStyle(nullptr);
    }

    void localeAwareSort()
    {
        QStringList names{QStringLiteral("Zander"), QStringLiteral("abel"), QStringLiteral("Özer"),
                          QStringLiteral("Birne"), QStringLiteral("Äpfel"), QStringLiteral("apfel")};
        // Compared by character code, the capitals B and Z would come before "abel", and the
        // umlauts would end up last. Here case does not separate the names, and Ä sorts with a, Ö
        // with o.
        qSortLocaleAware(names);
        QCOMPARE(names, (QStringList{QStringLiteral("abel"), QStringLiteral("apfel"), QStringLiteral("Äpfel"),
                                     QStringLiteral("Birne"), QStringLiteral("Özer"), QStringLiteral("Zander")}));
        QStringList part{QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")};
        // The iterator form sorts just the given range: "c" lies outside it and stays in front.
        qSortLocaleAware(part.begin() + 1, part.end());
        QCOMPARE(part, (QStringList{QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}));
    }

    // A leading space in the text marks a flat header; other texts stand upright, so their length
    // counts as height and their lines as width. In these rows each line takes 12, so two lines
    // need 24.
    void headerSizeHints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sectionHint");
        QTest::addColumn<QString>("widthOf");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("heightOf");
        QTest::addColumn<int>("height");
        // width/height -1: the advance of the named text plus "m".
        QTest::newRow("upright") << "Summe" << 0 << "" << 12 << "Summe" << -1;
        // The longer line sets the height, and it is measured with a space in front, unlike the
        // second line of a flat header.
        QTest::newRow("upright two lines") << "FS\nEreignisse" << 0 << "" << 24 << " Ereignisse" << -1;
        QTest::newRow("empty") << "" << 0 << "" << 12 << "" << -1;
        QTest::newRow("flat") << " Name" << 0 << " Name" << -1 << "" << 12;
        // A section hint wider than the text wins: 500 is kept in place of the advance of " N".
        QTest::newRow("flat wide section") << " N" << 500 << "" << 500 << "" << 12;
        QTest::newRow("flat two lines") << " Name\nlange Zeile" << 0 << "lange Zeile" << -1 << "" << 24;
    }
    void headerSizeHints()
    {
        QFETCH(QString, text);
        QFETCH(int, sectionHint);
        QFETCH(QString, widthOf);
        QFETCH(int, width);
        QFETCH(QString, heightOf);
        QFETCH(int, height);
        const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans Condensed"), 10));
        auto advance = [&](const QString& t) { return metrics.horizontalAdvance(t + QStringLiteral("m")); };
        const QSize hint = VerticalTextHeaderStyle::sizeHintFor(text, metrics, 6, sectionHint);
        QCOMPARE(hint.width(), width < 0 ? advance(widthOf) : width);
        QCOMPARE(hint.height(), height < 0 ? advance(heightOf) : height);
    }

    void headerHintsAreWrittenOnce()
    {
        QStandardItemModel model(2, 2);
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("Summe"));
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral(" Name"));
        // Both headers only borrow the style. It is declared before the view and so is destroyed
        // after it.
        auto style = std::make_unique<VerticalTextHeaderStyle>(nullptr, 6);
        QTableView view;
        view.setModel(&model);
        view.horizontalHeader()->setStyle(style.get());
        view.verticalHeader()->setStyle(style.get());
        view.resize(300, 300);
        view.show();
        QSignalSpy changes(&model, &QAbstractItemModel::headerDataChanged);
        // Grabbing paints the headers, which is when the style writes its size hints into the
        // model. Each write emits headerDataChanged, so repeated writes would show up as further
        // signals in the later grabs.
        view.grab();
        const int afterFirst = changes.count();
        QVERIFY(afterFirst >= 1);
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::SizeHintRole).toSize().width(), 12);
        view.grab();
        view.grab();
        QCOMPARE(changes.count(), afterFirst);
        // The vertical header shares the style, but no hint may be written for its rows.
        QVERIFY(!model.headerData(0, Qt::Vertical, Qt::SizeHintRole).isValid());
    }
};

TAFEL_TEST_MAIN(TestAppTabelle)
#include "tst_apptabelle.moc"
