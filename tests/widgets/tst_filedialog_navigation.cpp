/*
 * Moves a FileDialog between folders through its buttons, lists and changeCurrentPath, and checks
 * what each move leaves behind: the back and forward histories, the recent places, the look-in
 * list, the places list and the listed files. Other tests cover the row for making a folder and
 * the path comparison in FilePaths::samePath. One move touches several of these at once, so the
 * tests read them back together after it. Tests create, link and remove folders and set
 * preferences, so each test and data row gets a fixture of its own.
 */
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"

#include "model/FilePaths.h"
#include "widgets/FileDialog.h"
#include "widgets/HeaderComboBoxDelegate.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <memory>

using tafeltest::comboTexts;
using tafeltest::part;

namespace {

// The folder and its parents up to the root, as the look-in list shows them.
QStringList folderAndParents(const QString& path)
{
    // The first row keeps the path as it was given; the parents below it come from QDir as
    // absolute paths.
    QStringList rows{path};
    QDir dir(path);
    // cdUp returns false at the root, which ends the loop: "/t/Daten" gives "/t/Daten", "/t" and
    // "/".
    while (dir.cdUp())
        rows << dir.absolutePath();
    return rows;
}

// Returns the names in the order of the rows, so comparing them checks the sorting as well as the
// content.
QStringList listedNames(const FileDialog* dialog)
{
    QStringList names;
    auto* tree = part<QTreeWidget>(dialog, "rightTreeWidget");
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        names << tree->topLevelItem(row)->text(0);
    return names;
}

// click() does nothing on a disabled button. A check that nothing moved therefore holds whether
// the button was disabled or its slot ignored the click.
void click(const FileDialog* dialog, const char* button)
{
    part<QPushButton>(dialog, button)->click();
}

} // namespace

class TestFileDialogNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void backAndForward();
    void recentPlacesKeepTheSixLatest();
    void lastConfirmedFolderJoinsTheRecentPlaces();
    void pathsAreComparedCanonically_data();
    void pathsAreComparedCanonically();
    void startFolderAmongThePlaces();
    void placesList();
    void lookInListAndItsHeading();
    void upwardStopsAtTheRoot();
    void typeFilterListsTheSameFolderAgain();
    void vanishedFolderInTheHistory();
    void makeFolderRow();
    void makeFolder_data();
    void makeFolder();

private:
    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

void TestFileDialogNavigation::init()
{
    // The histories live in the dialog, but the last confirmed folder lives in the preferences, so
    // a new dialog alone would not be a clean start.
    m_f.reset(new tafeltest::FileDialogFixture);
}

void TestFileDialogNavigation::cleanup()
{
    m_f.reset();
}

void TestFileDialogNavigation::backAndForward()
{
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    const QString start = m_f->tree();
    const QString a = m_f->at(QStringLiteral("Daten"));
    const QString b = m_f->at(QStringLiteral("Daten/Unter"));
    // Opening already puts the start folder into the back history, although nothing has been left
    // yet. That is why the first "<" below moves from the start folder to itself.
    QCOMPARE(dialog->getBackHistory(), QStringList{start});
    QVERIFY(dialog->getForwardHistory().isEmpty());

    // Right after opening "<" shows the start folder again, ">" leads back to it, a second "<" does nothing.
    click(dialog.get(), "backPushButton");
    QCOMPARE(dialog->getCurrentPath(), start);
    // "<" takes the last entry of the back history and puts the folder being left into the forward
    // history, here the same path. The back history is then empty, so the second "<" finds
    // nothing.
    QCOMPARE(dialog->getForwardHistory(), QStringList{start});
    click(dialog.get(), "backPushButton");
    QCOMPARE(dialog->getCurrentPath(), start);
    QCOMPARE(dialog->getForwardHistory(), QStringList{start});
    click(dialog.get(), "forwardPushButton");
    QCOMPARE(dialog->getCurrentPath(), start);
    QVERIFY(dialog->getForwardHistory().isEmpty());
    click(dialog.get(), "forwardPushButton");
    QCOMPARE(dialog->getCurrentPath(), start);

    dialog->changeCurrentPath(a);
    dialog->changeCurrentPath(b);
    click(dialog.get(), "backPushButton");
    QCOMPARE(dialog->getCurrentPath(), a);
    click(dialog.get(), "backPushButton");
    QCOMPARE(dialog->getCurrentPath(), start);
    // The forward history has the nearest folder first: going back from b and then from a gives
    // {a, b}, and ">" takes a from the front.
    QCOMPARE(dialog->getForwardHistory(), (QStringList{a, b}));
    click(dialog.get(), "forwardPushButton");
    QCOMPARE(dialog->getCurrentPath(), a);
    QCOMPARE(listedNames(dialog.get()), QStringList{"Unter"});
    QCOMPARE(dialog->getForwardHistory(), QStringList{b});

    // A new move after going back forgets the way forward.
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Bilder")));
    QVERIFY(dialog->getForwardHistory().isEmpty());
    click(dialog.get(), "forwardPushButton");
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Bilder")));
    click(dialog.get(), "backPushButton");
    // "<" returns to a, the folder the new move started from; b was ahead at that time and is in
    // neither history.
    QCOMPARE(dialog->getCurrentPath(), a);
}

void TestFileDialogNavigation::recentPlacesKeepTheSixLatest()
{
    QStringList folders;
    // Seven folders for six places: with the start folder eight are visited, so the start folder
    // and "o1" must drop out.
    for (int i = 1; i <= 7; ++i) {
        folders << m_f->at(QStringLiteral("o%1").arg(i));
        m_f->makeFolder(QStringLiteral("o%1").arg(i));
    }
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    QCOMPARE(dialog->getRecentPlaces(), QStringList{m_f->tree()});
    for (const QString& folder : folders)
        dialog->changeCurrentPath(folder);
    // The newest comes first. Index 6 is "o7" and index 1 is "o2", as the names count from 1.
    const QStringList latest{folders[6], folders[5], folders[4], folders[3], folders[2], folders[1]};
    QCOMPARE(dialog->getRecentPlaces(), latest);
    // The look-in list has three parts in this order: the shown folder with its parents, the
    // heading, and the recent places.
    QCOMPARE(comboTexts(part<QComboBox>(dialog.get(), "lookInComboBox")),
             folderAndParents(folders[6]) + QStringList{"Letzte Orte"} + latest);

    // A folder already in the group moves to the top, also when spelled otherwise.
    dialog->changeCurrentPath(folders[3] + QStringLiteral("/"));
    // The new spelling with "/" replaces the old one. Compared as plain text the two would differ,
    // and the folder would take two of the six places.
    const QStringList moved{
        folders[3] + QStringLiteral("/"), folders[6], folders[5], folders[4], folders[2], folders[1]};
    QCOMPARE(dialog->getRecentPlaces(), moved);
}

void TestFileDialogNavigation::lastConfirmedFolderJoinsTheRecentPlaces()
{
    const QString last = m_f->at(QStringLiteral("Bilder"));
    // Set before the dialog is opened, so that it is there when the recent places are first put
    // together.
    m_f->prefs()->setValue(QStringLiteral("LetzterPfad"), last);

    auto dialog = m_f->open(m_f->tree(), 0, 0);
    QCOMPARE(dialog->getRecentPlaces(), (QStringList{m_f->tree(), last}));
    auto* lookIn = part<QComboBox>(dialog.get(), "lookInComboBox");
    QCOMPARE(comboTexts(lookIn),
             (folderAndParents(m_f->tree()) + QStringList{"Letzte Orte", m_f->tree(), last}));

    // Visiting it moves it up without a duplicate; once it has aged out, the next rebuild puts it back on
    // top.
    dialog->changeCurrentPath(last);
    QCOMPARE(dialog->getRecentPlaces(), (QStringList{last, m_f->tree()}));
    // After five visits the confirmed folder is sixth, behind "o5" to "o1". The sixth visit pushes
    // it out, yet it ends up in front of "o6" and the size stays 6.
    for (int i = 1; i <= 6; ++i) {
        m_f->makeFolder(QStringLiteral("o%1").arg(i));
        dialog->changeCurrentPath(m_f->at(QStringLiteral("o%1").arg(i)));
    }
    QCOMPARE(dialog->getRecentPlaces().first(), last);
    QCOMPARE(dialog->getRecentPlaces().size(), 6);
    QCOMPARE(dialog->getRecentPlaces().at(1), m_f->at(QStringLiteral("o6")));
}

void TestFileDialogNavigation::pathsAreComparedCanonically_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    QTest::newRow("trailing slash") << "[tree]/Daten"
                                    << "[tree]/Daten/" << true;
    QTest::newRow("doubled slash and dot") << "[tree]/Daten/Unter"
                                           << "[tree]//Daten/./Unter" << true;
    // The test creates "verweis" as a link to "Daten"; only resolving links makes the two equal,
    // cleaning the text does not.
    QTest::newRow("through a link") << "[tree]/Daten"
                                    << "[tree]/verweis" << true;
    QTest::newRow("different folders") << "[tree]/Daten"
                                       << "[tree]/Bilder" << false;
    QTest::newRow("one missing") << "[tree]/Daten"
                                 << "[tree]/fehlt" << false;
    // Qt gives an empty canonical path for anything that does not exist. Comparing just those
    // would call two missing folders the same, which this row rules out.
    QTest::newRow("two different missing paths") << "[tree]/fehlt/a"
                                                 << "[tree]/fehlt/b" << false;
    // For missing paths the cleaned text has to decide: "fehlt//a/" cleans to "fehlt/a".
    QTest::newRow("one missing path spelled twice") << "[tree]/fehlt/a"
                                                    << "[tree]/fehlt//a/" << true;
    QTest::newRow("case counts") << "[tree]/Daten"
                                 << "[tree]/daten" << false;
    QTest::newRow("empty and empty") << ""
                                     << "" << true;
    // QDir takes an empty path as the current directory, which is the program folder here. An
    // empty path must still not count as that folder.
    QTest::newRow("empty and the program folder") << ""
                                                  << "[program]" << false;
}

void TestFileDialogNavigation::pathsAreComparedCanonically()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    // The first argument is the target and the second the link. It can be made again in each row
    // because the tree is new each time; QFile::link fails if the name is taken.
    QVERIFY(QFile::link(m_f->at(QStringLiteral("Daten")), m_f->at(QStringLiteral("verweis"))));
    // The loop runs over pointers, so a and b themselves are changed. The rows could not hold the
    // real paths, as the data function runs before init.
    for (QString* path : {&a, &b}) {
        path->replace(QStringLiteral("[tree]"), m_f->tree());
        path->replace(QStringLiteral("[program]"), QDir::currentPath());
    }
    QCOMPARE(FilePaths::samePath(a, b), same);
    // The comparison must not depend on the order of its arguments, for instance when only one of
    // the two paths exists.
    QCOMPARE(FilePaths::samePath(b, a), same);
}

void TestFileDialogNavigation::startFolderAmongThePlaces()
{
    // The program folder given with a trailing "/" is the program folder's place, not a new one.
    auto program = m_f->open(QDir::currentPath() + QStringLiteral("/"), 0, 0);
    auto* places = part<QListWidget>(program.get(), "leftListWidget");
    // The program folder has a place already, so this is the count without an added one, to
    // compare with below.
    const int basePlaces = places->count();
    QCOMPARE(places->currentItem()->text(), QDir::currentPath());
    QCOMPARE(program->getCurrentPath(), QDir::currentPath());

    // A start folder that does not exist has a place of its own and is shown, even when another
    // place does not exist either.
    const QString missing = m_f->at(QStringLiteral("fehlt"));
    auto dialog = m_f->open(missing, 0, 0);
    places = part<QListWidget>(dialog.get(), "leftListWidget");
    // Exactly one place more, at the end of the list and current, although the folder does not
    // exist.
    QCOMPARE(places->count(), basePlaces + 1);
    QCOMPARE(places->item(places->count() - 1)->text(), missing);
    QCOMPARE(places->currentRow(), places->count() - 1);
    QCOMPARE(dialog->getCurrentPath(), missing);
    QVERIFY(listedNames(dialog.get()).isEmpty());
    // Its look-in list holds only the path.
    QCOMPARE(comboTexts(part<QComboBox>(dialog.get(), "lookInComboBox")), QStringList{missing});
    QVERIFY(dialog->getRecentPlaces().contains(missing));
}

void TestFileDialogNavigation::placesList()
{
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    auto* places = part<QListWidget>(dialog.get(), "leftListWidget");
    const QString program = QDir::currentPath();
    QStringList texts;
    for (int row = 0; row < places->count(); ++row) {
        texts << places->item(row)->text();
        QCOMPARE(places->item(row)->sizeHint(), QSize(40, 40));
    }
    QCOMPARE(texts.first(), QStringLiteral("/"));
    // The tree is not among the fixed places, so as the start folder it is added behind them.
    QCOMPARE(texts.last(), m_f->tree());
    QVERIFY(texts.contains(program));
    QCOMPARE(places->iconSize(), QSize(40, 40));
    QVERIFY(places->item(places->count() - 1)->isSelected());

    // A tap on another place moves there.
    const int programRow = texts.indexOf(program);
    places->setCurrentRow(programRow);
    QCOMPARE(dialog->getCurrentPath(), program);
    QVERIFY(places->item(programRow)->isSelected());
    // After moving away through the views, the place is still current but no longer selected,
    // and a tap on it changes nothing.
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Daten")));
    QVERIFY(!places->item(programRow)->isSelected());
    // QListWidget reports a change only when the current row differs. The program's row is still
    // current, so no signal comes and the dialog stays in "Daten".
    places->setCurrentRow(programRow);
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    // Moving to a place through the views selects it.
    dialog->changeCurrentPath(m_f->tree() + QStringLiteral("/"));
    QVERIFY(places->item(places->count() - 1)->isSelected());
}

void TestFileDialogNavigation::lookInListAndItsHeading()
{
    // Without a real folder of this name, the check that the heading does not navigate could pass
    // just because the path is missing.
    QVERIFY(QDir().mkpath(QStringLiteral("Letzte Orte"))); // in the program folder
    auto dialog = m_f->open(m_f->at(QStringLiteral("Daten/Unter")), 0, 0);
    auto* lookIn = part<QComboBox>(dialog.get(), "lookInComboBox");
    const QStringList parents = folderAndParents(m_f->at(QStringLiteral("Daten/Unter")));
    QCOMPARE(comboTexts(lookIn),
             (parents + QStringList{"Letzte Orte", m_f->at(QStringLiteral("Daten/Unter"))}));
    // Rows 0 to size - 1 are the folder and its parents, so the heading's row equals their number:
    // "/t/Daten/Unter" has four such rows and the heading is row 4.
    const int heading = parents.size();
    const QModelIndex headingIndex = lookIn->model()->index(heading, 0);
    QVERIFY(!(lookIn->model()->flags(headingIndex) & Qt::ItemIsEnabled));
    QVERIFY(!(lookIn->model()->flags(headingIndex) & Qt::ItemIsSelectable));
    QVERIFY(lookIn->model()->flags(lookIn->model()->index(0, 0)) & Qt::ItemIsSelectable);

    // The heading is painted as a bar in colour 4.
    auto* delegate = qobject_cast<HeaderComboBoxDelegate*>(lookIn->itemDelegate());
    QVERIFY(delegate);
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter needs a scope of its own so that it has finished before the image is read.
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate->paint(&painter, option, headingIndex);
    }
    // The pixel lies near the lower right corner of the 60 by 20 image. The image was filled with
    // white, so a delegate colouring only the area behind the text would leave it white.
    QCOMPARE(QColor(image.pixel(55, 18)), m_f->model()->color4);

    // Choosing the heading does not navigate, even to a folder of that name; a parent row does.
    lookIn->setCurrentIndex(heading);
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten/Unter")));
    lookIn->setCurrentIndex(1);
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    // The move rebuilds the list around the new folder, so the row chosen as index 1 is now row 0
    // and current. Row numbers from before a move must not be used after it.
    QCOMPARE(lookIn->currentIndex(), 0);
    QCOMPARE(lookIn->itemText(0), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(dialog->getBackHistory().last(), m_f->at(QStringLiteral("Daten/Unter")));
}

void TestFileDialogNavigation::upwardStopsAtTheRoot()
{
    auto root = m_f->open(QStringLiteral("/"), 0, 0);
    const QStringList history = root->getBackHistory();
    click(root.get(), "upwardPushButton");
    QCOMPARE(root->getCurrentPath(), QStringLiteral("/"));
    // A click that cannot go further up must not add an entry either, or "<" would later seem to
    // do nothing.
    QCOMPARE(root->getBackHistory(), history);

    // With the trailing "/", cutting at the last separator would give "Daten/Unter" again. The
    // step up has to reach "Daten", while the history keeps the spelling with "/".
    auto dialog = m_f->open(m_f->at(QStringLiteral("Daten/Unter/")), 0, 0);
    click(dialog.get(), "upwardPushButton");
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(dialog->getBackHistory().last(), m_f->at(QStringLiteral("Daten/Unter/")));
}

void TestFileDialogNavigation::typeFilterListsTheSameFolderAgain()
{
    auto dialog = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Daten")));
    dialog->changeCurrentPath(m_f->tree());
    const QStringList back = dialog->getBackHistory();
    // The filter applies to files only, so the folders stay and come first. Names with a leading
    // dot are listed too.
    QCOMPARE(listedNames(dialog.get()), (QStringList{"Bilder", "Daten", ".versteckt.xls", "liste.xls"}));
    part<QComboBox>(dialog.get(), "typeComboBox")->setCurrentIndex(1);
    QCOMPARE(listedNames(dialog.get()),
             (QStringList{"Bilder", "Daten", ".versteckt.xls", "liste.xls", "notiz.txt", "zahlen.csv"}));
    // Changing the type reads the folder again but is no move: a new entry would make "<" return
    // to the same folder.
    QCOMPARE(dialog->getBackHistory(), back);
    QCOMPARE(dialog->getCurrentPath(), m_f->tree());
}

void TestFileDialogNavigation::vanishedFolderInTheHistory()
{
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    const QString gone = m_f->at(QStringLiteral("Daten/Unter"));
    dialog->changeCurrentPath(gone);
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Bilder")));
    QVERIFY(QDir(gone).removeRecursively());
    auto* lookIn = part<QComboBox>(dialog.get(), "lookInComboBox");
    const QStringList rows = comboTexts(lookIn);

    click(dialog.get(), "backPushButton");
    // Going back does not ask whether the folder still exists; it is shown with an empty list.
    QCOMPARE(dialog->getCurrentPath(), gone);
    QVERIFY(listedNames(dialog.get()).isEmpty());
    // The old rows stay; the folder is among them as a recent place, so no row is added.
    QCOMPARE(comboTexts(lookIn), rows);
    QVERIFY(rows.contains(gone));
    // The places list and the look-in list do not move to a folder that is gone.
    dialog->leftTextChanged(gone);
    dialog->lookInComboChanged(gone);
    // The history held the start folder from opening, the start folder again from the first move,
    // and the removed folder from the second. "<" took the last, and the two calls above must not
    // add one.
    QCOMPARE(dialog->getBackHistory().size(), 2);
}

void TestFileDialogNavigation::makeFolderRow()
{
    auto dialog = m_f->open(m_f->tree(), 0, 0);
    dialog->show();
    const char* bottom[] = {"choiceLabel",      "typeLabel",    "cancelPushButton",
                            "choosePushButton", "typeComboBox", "choiceLineEdit"};
    const char* row[] = {"mkDirLineEdit", "mkDirLabel", "mkDirCreatePushButton", "mkDirCancelPushButton"};
    // The form shows either its lower part or the row for a new folder. With panel true each row
    // widget must be visible and each bottom one hidden, with false the reverse, and
    // isMkDirPanelShown must agree.
    const auto shows = [&](bool panel) {
        for (const char* name : bottom)
            if (part<QWidget>(dialog.get(), name)->isVisible() == panel)
                return false;
        for (const char* name : row)
            if (part<QWidget>(dialog.get(), name)->isVisible() != panel)
                return false;
        return dialog->isMkDirPanelShown() == panel;
    };
    QVERIFY(shows(false));
    auto* name = part<QLineEdit>(dialog.get(), "mkDirLineEdit");
    click(dialog.get(), "createDirPushButton");
    QVERIFY(shows(true));
    // focusWidget() names the child that would have the focus even if the window is not active, so
    // the check does not depend on the window system.
    QCOMPARE(dialog->focusWidget(), name);
    name->setText(QStringLiteral("neu"));
    // The same button opens and closes the row. Closing it this way or with its cancel button
    // keeps the typed name and creates nothing.
    click(dialog.get(), "createDirPushButton");
    QVERIFY(shows(false));
    click(dialog.get(), "createDirPushButton");
    click(dialog.get(), "mkDirCancelPushButton");
    QVERIFY(shows(false));
    QCOMPARE(name->text(), QStringLiteral("neu"));
    QVERIFY(!QDir(m_f->at(QStringLiteral("neu"))).exists());
}

void TestFileDialogNavigation::makeFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("plainBox");   // title of the toolkit's box, if any
    QTest::addColumn<QString>("warning");    // text of the program's warning, if any
    QTest::addColumn<QString>("shownAfter"); // below the tree

    // Missing folders in between are created too, and the dialog then shows the deepest one.
    QTest::newRow("two levels") << "neu/unter" << QString() << QString() << "neu/unter";
    QTest::newRow("empty name") << ""
                                << "Ordnername leer" << QString() << "";
    QTest::newRow("existing name") << "Bilder"
                                   << "Bereits vorhanden" << QString() << "";
    // "liste.xls" is a file, so no folder can be made below it, whatever rights the user has.
    QTest::newRow("creation fails") << "liste.xls/neu" << QString()
                                    << "Das Verzeichnis 'liste.xls/neu' konnte nicht erstellt werden."
                                    << "";
}

void TestFileDialogNavigation::makeFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, plainBox);
    QFETCH(QString, warning);
    QFETCH(QString, shownAfter);

    auto dialog = m_f->open(m_f->tree(), 0, 0);
    click(dialog.get(), "createDirPushButton");
    part<QLineEdit>(dialog.get(), "mkDirLineEdit")->setText(name);
    // The recorders are set up right before the click, so they count just the boxes it causes.
    // Each kind is counted on its own, which also shows that the other kind did not appear.
    tafeltest::MessageBoxRecorder boxes;
    tafeltest::PlainNoteRecorder plain;
    click(dialog.get(), "mkDirCreatePushButton");

    QCOMPARE(plain.count(), plainBox.isEmpty() ? 0 : 1);
    // last() is read only if something was recorded; otherwise an empty title is compared with the
    // row's empty one.
    QCOMPARE(plain.count() ? plain.last().title : QString(), plainBox);
    if (plainBox == QLatin1String("Ordnername leer"))
        QCOMPARE(plain.last().text,
                 QStringLiteral("Bitte geben Sie einen Namen für den zu erstellenden Ordner an."));
    if (plainBox == QLatin1String("Bereits vorhanden"))
        QCOMPARE(plain.last().text,
                 QStringLiteral("Sie haben versucht, einen Ordner zu erstellen, den es bereits gibt."));
    QCOMPARE(boxes.count(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.last().title, QStringLiteral("Nicht erfolgreich"));
        QCOMPARE(boxes.last().text, warning);
        QCOMPARE(boxes.last().icon, int(MyMessageBox::Warning));
        QVERIFY(boxes.last().buttons.isEmpty());
    }
    QCOMPARE(dialog->getCurrentPath(), shownAfter.isEmpty() ? m_f->tree() : m_f->at(shownAfter));
    // The row closes only after success. After a refused or failed name it stays open with the
    // text, so the name can be corrected.
    QCOMPARE(dialog->isMkDirPanelShown(), shownAfter.isEmpty());
    // The dialog never clears the name.
    QCOMPARE(part<QLineEdit>(dialog.get(), "mkDirLineEdit")->text(), name);
    if (!shownAfter.isEmpty()) {
        QVERIFY(QDir(m_f->at(shownAfter)).exists());
        // Creating "neu/unter" is a single move: the last entry is the tree and not "neu".
        QCOMPARE(dialog->getBackHistory().last(), m_f->tree());
    }
}

TAFEL_TEST_MAIN(TestFileDialogNavigation)
#include "tst_filedialog_navigation.moc"
