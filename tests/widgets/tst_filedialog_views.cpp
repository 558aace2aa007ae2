/*
 * Checks what the two views of the FileDialog, the detail tree and the icon list, show for a
 * folder and what taps on their entries do. The listing tests turn the rows of a view into string
 * lists and compare order and cells, and detailOrder compares pairs of TreeWidgetItem without any
 * dialog. Most tap tests set the current item and then call the click slot directly, the two
 * halves of a real tap; tapsThroughFlickScrolling sends mouse clicks through the view instead.
 * Outcomes are read from the current path, the name field and the dialog result, which is 0 until
 * a file is chosen.
 */
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"

#include "widgets/FileDialog.h"
#include "widgets/TreeWidgetItem.h"

#include <QDateTime>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using tafeltest::detailRow;
using tafeltest::part;

namespace {

QTreeWidget* detailView(const FileDialog* dialog)
{
    return part<QTreeWidget>(dialog, "rightTreeWidget");
}

QListWidget* iconView(const FileDialog* dialog)
{
    return part<QListWidget>(dialog, "rightListWidget");
}

// Gives null when the list has no entry of that name, so callers name only entries that the open
// folder holds.
QListWidgetItem* icon(const FileDialog* dialog, const QString& name)
{
    const QList<QListWidgetItem*> found = iconView(dialog)->findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// Sorting a QTreeWidget moves the items themselves, so reading them by index gives the order on
// screen.
QStringList column(const QTreeWidget* tree, int column)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(column);
    return texts;
}

QStringList iconTexts(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QString field(const FileDialog* dialog)
{
    return part<QLineEdit>(dialog, "choiceLineEdit")->text();
}

// A tap as a finger gives it: through the flick scrolling of the view, which hands it on as a click.
void tap(QAbstractItemView* view, const QRect& cell)
{
    // Item views take their mouse input on the viewport, and visualRect gives cells in viewport
    // coordinates, so the centre can be used as it is.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // The click may reach the view through a queued event, so the queue is run before the caller
    // looks at the result.
    QCoreApplication::processEvents();
}

} // namespace

class TestFileDialogViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detailOrder_data();
    void detailOrder();
    void listing();
    void emptyFolder();
    void headerSortLastsUntilTheNextListing();
    void detailViewTaps();
    void tapsThroughFlickScrolling();
    void iconViewTaps();
    void doubleTaps();
    void viewButtons();

private:
    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

// A new fixture for each test matters here, since some tests add files and folders: a leftover
// entry would change the listings expected by the next.
void TestFileDialogViews::init()
{
    m_f.reset(new tafeltest::FileDialogFixture);
}

void TestFileDialogViews::cleanup()
{
    m_f.reset();
}

// Each row states the expected answer in both directions. Entries that count as equal need false
// twice, and no row may have true twice, as sorting relies on a strict order.
void TestFileDialogViews::detailOrder_data()
{
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<bool>("aFolder");
    QTest::addColumn<QString>("aName");
    QTest::addColumn<qint64>("aSize");
    QTest::addColumn<qint64>("aTime");
    QTest::addColumn<bool>("bFolder");
    QTest::addColumn<QString>("bName");
    QTest::addColumn<qint64>("bSize");
    QTest::addColumn<qint64>("bTime");
    QTest::addColumn<bool>("aLess");
    QTest::addColumn<bool>("bLess");

    // Sizes are 64 bits wide: 3 * gb is 3221225472, which as a signed 32-bit number would become
    // -1073741824 and sort behind 1 GB.
    const qint64 gb = Q_INT64_C(1) << 30;
    // clang-format off
    QTest::newRow("name: a folder before a file")  << 0 << true  << "Zeta"      << 0LL     << 0LL   << false << "alpha.txt" << 5LL  << 0LL << true  << false;
    // By character code D (68) would come before b (98); ignoring case puts bilder first.
    QTest::newRow("name: folders without case")    << 0 << true  << "bilder"    << 0LL     << 0LL   << true  << "Daten"     << 0LL  << 0LL << true  << false;
    // By character code Ä (196) would follow B (66); the locale's order places it with A.
    QTest::newRow("name: files by the locale")     << 0 << false << "Äpfel.txt" << 1LL     << 0LL   << false << "Birnen.txt" << 1LL << 0LL << true  << false;
    // Names that differ only in case tie, and the tie is not broken by the size.
    QTest::newRow("name: equal names")             << 0 << false << "a.txt"     << 1LL     << 0LL   << false << "A.txt"     << 2LL  << 0LL << false << false;
    QTest::newRow("size: a folder before a file")  << 1 << true  << "Zeta"      << 0LL     << 0LL   << false << "a.txt"     << 99LL << 0LL << true  << false;
    // Folders have no size to compare, so this column falls back to their names, from Z to A: Beta
    // is less than Alpha.
    QTest::newRow("size: folders Z to A")          << 1 << true  << "Alpha"     << 0LL     << 0LL   << true  << "Beta"      << 0LL  << 0LL << false << true;
    // Less means larger in this column, so an ascending sort lists the biggest file first.
    QTest::newRow("size: 10 bytes before 9")       << 1 << false << "a.txt"     << 10LL    << 0LL   << false << "b.txt"     << 9LL  << 0LL << true  << false;
    QTest::newRow("size: 3 GB before 1 GB")        << 1 << false << "a.bin"     << 3 * gb  << 0LL   << false << "b.bin"     << gb   << 0LL << true  << false;
    // Here the file's time 200 beats the folder's 100: the later time is the lesser entry, and
    // being a folder gives no lead.
    QTest::newRow("date: newest first, no folder rule") << 2 << true << "Alt"   << 0LL     << 100LL << false << "neu.txt"   << 1LL  << 200LL << false << true;
    QTest::newRow("date: same second")             << 2 << false << "a.txt"     << 1LL     << 100LL << false << "b.txt"     << 1LL  << 100LL << false << false;
    // Column 3 holds the letter a for the folder and b for the file, so the first entry is less
    // although the names would say the opposite.
    QTest::newRow("other column: the texts")       << 3 << true  << "b"         << 0LL     << 0LL   << false << "a"         << 0LL  << 0LL << true  << false;
    // clang-format on
}

void TestFileDialogViews::detailOrder()
{
    QFETCH(int, sortColumn);
    QFETCH(bool, aFolder);
    QFETCH(QString, aName);
    QFETCH(qint64, aSize);
    QFETCH(qint64, aTime);
    QFETCH(bool, bFolder);
    QFETCH(QString, bName);
    QFETCH(qint64, bSize);
    QFETCH(qint64, bTime);
    QFETCH(bool, aLess);
    QFETCH(bool, bLess);

    // Owns the items made below and deletes them when the test function ends.
    QTreeWidget tree;
    tree.setColumnCount(4);
    const auto make = [&tree](bool folder, const QString& name, qint64 size, qint64 time) {
        auto* item = new TreeWidgetItem(&tree);
        item->setText(0, name);
        if (folder) {
            // The mark in column 0 is what makes an entry a folder for the comparison; there is no
            // separate field for it.
            item->setData(0, Qt::UserRole, TreeWidgetItem::FolderMark);
        } else {
            item->setText(1, QString::number(size));
            // The raw number goes beside the text, so that sizes can be compared as numbers while
            // the cell shows a string.
            item->setData(1, Qt::UserRole, size);
        }
        item->setData(2, Qt::UserRole, time);
        // Only the fallback column compares the texts; there the second entry reads lower.
        item->setText(3, folder ? QStringLiteral("a") : QStringLiteral("b"));
        return item;
    };
    TreeWidgetItem* a = make(aFolder, aName, aSize, aTime);
    TreeWidgetItem* b = make(bFolder, bName, bSize, bTime);
    // The comparison looks up the sort column in the tree that holds the items, so it has to be
    // set before the two are compared. The sort may move the rows, but the pointers stay valid.
    tree.sortByColumn(sortColumn, Qt::AscendingOrder);
    QCOMPARE(tree.sortColumn(), sortColumn);
    QCOMPARE(*a < *b, aLess);
    QCOMPARE(*b < *a, bLess);
}

// The two views order the same entries differently: the tree ignores case and puts aaa first,
// while the icon list has the capitals B and D before the small a. Both keep folders ahead of
// files.
void TestFileDialogViews::listing()
{
    m_f->makeFolder(QStringLiteral("aaa"));
    m_f->makeFile(QStringLiteral("Bilder/leer.txt"));
    // Hour, minute, second, day and month all have one digit, so the expected 01.03.26, 08:05:09
    // also proves the padding with zeros.
    const QDateTime changed(QDate(2026, 3, 1), QTime(8, 5, 9));
    QFile file(m_f->at(QStringLiteral("liste.xls")));
    // ReadWrite opens the file without emptying it; WriteOnly alone would truncate it and the size
    // cell could no longer read 10.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Needs the open file, and has to happen before the dialog is opened, because the listing
    // reads the time then.
    QVERIFY(file.setFileTime(changed, QFileDevice::FileModificationTime));
    file.close();

    auto dialog = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    QTreeWidget* tree = detailView(dialog.get());
    QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Größe"));
    QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Letzte Änderung"));
    // Folders whatever the filter says, hidden matching files too; both views, in their orders.
    QCOMPARE(column(tree, 0), (QStringList{"aaa", "Bilder", "Daten", ".versteckt.xls", "liste.xls"}));
    QCOMPARE(iconTexts(iconView(dialog.get())),
             (QStringList{"Bilder", "Daten", "aaa", ".versteckt.xls", "liste.xls"}));
    QCOMPARE(detailRow(dialog.get(), QStringLiteral("liste.xls"))->text(1), QStringLiteral("10"));
    QCOMPARE(detailRow(dialog.get(), QStringLiteral("liste.xls"))->text(2),
             QStringLiteral("01.03.26, 08:05:09"));
    // A folder row has a date but an empty size cell, and carries the mark that the sort rules
    // look for. A file has no data at all in that place.
    QTreeWidgetItem* folder = detailRow(dialog.get(), QStringLiteral("Bilder"));
    QVERIFY(folder->text(1).isEmpty());
    QVERIFY(!folder->text(2).isEmpty());
    QCOMPARE(folder->data(0, Qt::UserRole).toString(), QStringLiteral("Ordner"));
    QVERIFY(detailRow(dialog.get(), QStringLiteral("liste.xls"))->data(0, Qt::UserRole).isNull());

    QListWidgetItem* entry = icon(dialog.get(), QStringLiteral("liste.xls"));
    QCOMPARE(entry->sizeHint(), QSize(120, 60));
    QCOMPARE(entry->font().pixelSize(), 16);
}

// Relies on Bilder being empty in a new fixture. The header texts must be there even when no row
// is listed.
void TestFileDialogViews::emptyFolder()
{
    auto dialog = m_f->open(m_f->at(QStringLiteral("Bilder")), 0, 1);
    QCOMPARE(detailView(dialog.get())->topLevelItemCount(), 0);
    QCOMPARE(iconView(dialog.get())->count(), 0);
    QCOMPARE(detailView(dialog.get())->headerItem()->text(2), QStringLiteral("Letzte Änderung"));
}

void TestFileDialogViews::headerSortLastsUntilTheNextListing()
{
    // With 1000 bytes this is the largest file, so it has to lead the files once the tree is
    // sorted by size.
    m_f->makeFile(QStringLiteral("gross.bin"), QByteArray(1000, 'x'));
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    QTreeWidget* tree = detailView(dialog.get());
    tree->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(column(tree, 0), (QStringList{"Daten", "Bilder", "gross.bin", "liste.xls", "notiz.txt",
                                           "zahlen.csv", ".versteckt.xls"}));
    // Descending reverses every rule, folders first included.
    tree->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(column(tree, 0), (QStringList{"zahlen.csv", "notiz.txt", "liste.xls", "gross.bin",
                                           ".versteckt.xls", "Daten", "Bilder"}));
    // Lists the same folder once more: the listing itself, not a change of path, takes the sort
    // back to names ascending.
    dialog->changeCurrentPath(m_f->tree(), false);
    QCOMPARE(tree->sortColumn(), 0);
    QCOMPARE(tree->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(column(tree, 0).first(), QStringLiteral("Bilder"));
}

// Setting the current item stands for the selecting half of a tap and treeEntryClicked for the
// click that follows. The click right after a selection is swallowed, so it takes one more to open
// a folder or choose a file.
void TestFileDialogViews::detailViewTaps()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    QTreeWidget* tree = detailView(dialog.get());

    // Selecting a folder leaves the name field alone; selecting a file puts its name there.
    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("Daten")));
    QVERIFY(field(dialog.get()).isEmpty());
    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("notiz.txt")));
    QCOMPARE(field(dialog.get()), QStringLiteral("notiz.txt"));
    // The tap that selected the file does nothing more, a second tap chooses it.
    const QModelIndex file = tree->currentIndex();
    dialog->treeEntryClicked(file);
    QCOMPARE(dialog->result(), 0);
    // Another cell of the same row counts as the second tap, so the row matters and not the
    // column.
    dialog->treeEntryClicked(file.sibling(file.row(), 2));
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("notiz.txt")));

    // The size cell of a selected folder's row opens the folder like its name.
    auto other = m_f->open(m_f->tree(), 0, 1);
    tree = detailView(other.get());
    tree->setCurrentItem(detailRow(other.get(), QStringLiteral("Daten")));
    // Good only until the folder opens: the new listing replaces the rows, and the index must not
    // be used after that.
    const QModelIndex folder = tree->currentIndex();
    other->treeEntryClicked(folder.sibling(folder.row(), 1));
    QCOMPARE(other->getCurrentPath(), m_f->tree());
    other->treeEntryClicked(folder.sibling(folder.row(), 1));
    QCOMPARE(other->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(other->result(), 0);

    // Saving (any name): a second tap on a file only keeps its name in the field.
    auto save = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    tree = detailView(save.get());
    tree->setCurrentItem(detailRow(save.get(), QStringLiteral("liste.xls")));
    // First the click that belongs to the selection, then a real second tap; neither ends the
    // dialog in this mode.
    save->treeEntryClicked(tree->currentIndex());
    save->treeEntryClicked(tree->currentIndex());
    QCOMPARE(save->result(), 0);
    QCOMPARE(field(save.get()), QStringLiteral("liste.xls"));
}

void TestFileDialogViews::tapsThroughFlickScrolling()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    // The view has to be shown and laid out before visualRect can give cells that a mouse click
    // hits.
    dialog->show();
    QTreeWidget* tree = detailView(dialog.get());
    // Row 1, column 1 is the size cell of Daten, since Bilder sorts into row 0.
    const QRect sizeCell = tree->visualRect(tree->model()->index(1, 1));
    QCOMPARE(tree->model()->index(1, 0).data().toString(), QStringLiteral("Daten"));

    tap(tree, sizeCell);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Daten"));
    QCOMPARE(dialog->getCurrentPath(), m_f->tree());
    // The second tap opens the folder, which lists anew the view that handled the tap.
    tap(tree, sizeCell);
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(column(tree, 0), QStringList{"Unter"});

    // Has to be asked for anew, as the earlier rectangle belongs to the listing that was replaced.
    const QRect unter = tree->visualRect(tree->model()->index(0, 0));
    // Again one tap to select and one to open. If the state of the previous listing carried over,
    // the first tap would already open the folder and the second would land in the next one.
    tap(tree, unter);
    tap(tree, unter);
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten/Unter")));
    QCOMPARE(dialog->result(), 0);
}

// The fourth argument 1 opens the dialog in the icon view. There a second tap opens a folder as in
// the tree, but on a file it only leaves the name in the field, even though the same mode would
// accept the file in the detail view.
void TestFileDialogViews::iconViewTaps()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1, 1);
    QListWidget* icons = iconView(dialog.get());
    icons->setCurrentItem(icon(dialog.get(), QStringLiteral("notiz.txt")));
    QCOMPARE(field(dialog.get()), QStringLiteral("notiz.txt"));
    dialog->listEntryClicked(icons->currentIndex());
    dialog->listEntryClicked(icons->currentIndex());
    QCOMPARE(dialog->result(), 0);
    QCOMPARE(dialog->getCurrentPath(), m_f->tree());

    icons->setCurrentItem(icon(dialog.get(), QStringLiteral("Daten")));
    dialog->listEntryClicked(icons->currentIndex());
    QCOMPARE(dialog->getCurrentPath(), m_f->tree());
    dialog->listEntryClicked(icons->currentIndex());
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(iconTexts(icons), QStringList{"Unter"});
}

void TestFileDialogViews::doubleTaps()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    // No selection comes first here: the slot takes the item itself and acts at once, without the
    // swallowed click of a single tap.
    dialog->treeEntryDoubleClicked(detailRow(dialog.get(), QStringLiteral("Daten")));
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    // Returns to the starting folder, where zahlen.csv is listed; its entry is looked up only
    // after this, in the new listing.
    dialog->changeCurrentPath(m_f->tree());
    dialog->listEntryDoubleClicked(icon(dialog.get(), QStringLiteral("zahlen.csv")));
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("zahlen.csv")));

    // Opened in the icon view, a double tap on a file chooses nothing.
    auto icons = m_f->open(m_f->tree(), 0, 1, 1);
    icons->listEntryDoubleClicked(icon(icons.get(), QStringLiteral("zahlen.csv")));
    QCOMPARE(icons->result(), 0);
    // The double tap slot alone does not fill the name field; that follows from selecting an
    // entry.
    QVERIFY(field(icons.get()).isEmpty());
}

void TestFileDialogViews::viewButtons()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    // isVisible is true only when all parents are shown too, so without this both views would
    // count as hidden.
    dialog->show();
    part<QPushButton>(dialog.get(), "iconsPushButton")->click();
    QVERIFY(iconView(dialog.get())->isVisible());
    QVERIFY(!detailView(dialog.get())->isVisible());
    part<QPushButton>(dialog.get(), "listPushButton")->click();
    QVERIFY(!iconView(dialog.get())->isVisible());
    QVERIFY(detailView(dialog.get())->isVisible());
    // The header must keep its full control height after the tree was hidden and shown again.
    QCOMPARE(detailView(dialog.get())->header()->height(), 40);
    // Choosing by tap follows the mode the dialog was opened with, not the view shown.
    auto icons = m_f->open(m_f->tree(), 0, 1, 1);
    // Brings up the detail view in a dialog opened for icons. The double tap that would choose
    // zahlen.csv in a dialog opened with details leaves the result at 0 here.
    part<QPushButton>(icons.get(), "listPushButton")->click();
    icons->treeEntryDoubleClicked(detailRow(icons.get(), QStringLiteral("zahlen.csv")));
    QCOMPARE(icons->result(), 0);
}

TAFEL_TEST_MAIN(TestFileDialogViews)
#include "tst_filedialog_views.moc"
