/*
 * Opens a FileDialog on a prepared folder tree, works its child widgets by object name and checks
 * the form in each mode, the name getSelectedFileName returns and what ends the dialog. The
 * fixture supplies the tree, the preferences and the dialogs, and is made anew around each test
 * and data row. The dialogs are mostly not run modally: a test sets the field, selects a row or
 * clicks, then reads result() and getSelectedFileName at once. In the numbers handed to open,
 * accept mode 0 opens and 1 saves, while file mode 1 wants something that exists and 4 wants a
 * folder.
 */
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"

#include "widgets/FileDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using tafeltest::comboTexts;
using tafeltest::detailRow;
using tafeltest::part;

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formFollowsTheModes_data();
    void formFollowsTheModes();
    void saveNamesGetTheFilterExtension_data();
    void saveNamesGetTheFilterExtension();
    void rootFoldsTheDoubledSeparator();
    void folderModeReturnsFoldersWithSlash();
    void existingFileMode();
    void acceptanceStoresTheShownFolder();
    void cancelCloseAndEscape();
    void returnConfirmsNothing();

private:
    // The dialogs are locals of the tests, so they are gone before cleanup drops the fixture they
    // came from, also when a failing check returns early.
    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

void TestFileDialog::init()
{
    // The new fixture is built before reset would delete an old one. As cleanup has emptied the
    // pointer by then, two fixtures never exist at the same time.
    m_f.reset(new tafeltest::FileDialogFixture);
}

void TestFileDialog::cleanup()
{
    // Qt Test calls this after each data row too, and after a failed one, so files or preferences
    // changed by one row do not reach the next.
    m_f.reset();
}

void TestFileDialog::formFollowsTheModes_data()
{
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("choiceLabel");
    QTest::addColumn<QString>("chooseText");

    // This entry closes the type list in each row: index 1 when filters are given, index 0 when
    // there are none or they are dropped.
    const QString all = QStringLiteral("Alle Dateien(*.*)");
    QTest::newRow("save, one filter")
        << 1 << 0 << QStringList{"*.xls"} << QStringList{"*.xls", all} << "Datei"
        << "Speichern";
    // Both patterns share one entry, joined with ", ", so the list has two rows and not three.
    QTest::newRow("open, two filters joined")
        << 0 << 1 << QStringList{"*.csv", "*.txt"} << QStringList{"*.csv, *.txt", all} << "Datei"
        << "Öffnen";
    QTest::newRow("open, no filter") << 0 << 1 << QStringList{} << QStringList{all} << "Datei"
                                     << "Öffnen";
    // File mode 4 changes the label to "Ziel" and ignores the filter, but the button text still
    // follows accept mode 0.
    QTest::newRow("folder: filters dropped") << 0 << 4 << QStringList{"*.xls"} << QStringList{all} << "Ziel"
                                             << "Öffnen";
}

void TestFileDialog::formFollowsTheModes()
{
    QFETCH(int, acceptMode);
    QFETCH(int, fileMode);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, types);
    QFETCH(QString, choiceLabel);
    QFETCH(QString, chooseText);

    auto dialog = m_f->open(m_f->tree(), acceptMode, fileMode, 0, filters, QStringLiteral("Daten-Ordner"));
    QCOMPARE(comboTexts(part<QComboBox>(dialog.get(), "typeComboBox")), types);
    QCOMPARE(part<QComboBox>(dialog.get(), "typeComboBox")->currentIndex(), 0);
    QCOMPARE(part<QLabel>(dialog.get(), "choiceLabel")->text(), choiceLabel);
    QCOMPARE(part<QPushButton>(dialog.get(), "choosePushButton")->text(), chooseText);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Daten-Ordner"));
    QCOMPARE(dialog->getCurrentPath(), m_f->tree());

    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(dialog->windowState() & Qt::WindowMaximized);
    // The test holds the dialog in a smart pointer; deletion on close would free it a second time,
    // and results could not be read after closing.
    QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));
    // isVisible() is false for children of a window not yet shown, so without this call the checks
    // for hidden parts would prove nothing.
    dialog->show();
    QVERIFY(dialog->isWindow());
    for (const char* hidden : {"helpPushButton", "xPushButton", "titleLabel", "topLine", "mkDirLineEdit"})
        QVERIFY2(!part<QWidget>(dialog.get(), hidden)->isVisible(), hidden);
    QVERIFY(part<QLineEdit>(dialog.get(), "choiceLineEdit")->inputMethodHints() & Qt::ImhNoPredictiveText);
    // The detail view is shown for view mode 0, the icon view otherwise.
    QVERIFY(part<QWidget>(dialog.get(), "rightTreeWidget")->isVisible());
    QVERIFY(!part<QWidget>(dialog.get(), "rightListWidget")->isVisible());
    // The view mode is an argument of open, so the icon view needs a second dialog.
    auto iconView = m_f->open(m_f->tree(), acceptMode, fileMode, 1, filters);
    iconView->show();
    QVERIFY(part<QWidget>(iconView.get(), "rightListWidget")->isVisible());
    QVERIFY(!part<QWidget>(iconView.get(), "rightTreeWidget")->isVisible());
}

void TestFileDialog::saveNamesGetTheFilterExtension_data()
{
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<bool>("allFiles");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected"); // below the tree

    const QStringList xls{"*.xls"};
    QTest::newRow("liste") << 1 << xls << false << "liste"
                           << "liste.xls";
    // A dot at the end counts as a missing extension and is not doubled: "liste." becomes
    // "liste.xls", not "liste..xls".
    QTest::newRow("liste.") << 1 << xls << false << "liste."
                            << "liste.xls";
    QTest::newRow("liste.xls stays") << 1 << xls << false << "liste.xls"
                                     << "liste.xls";
    // ".XLS" does not match "*.xls", so the extension is added behind it although the name already
    // has one.
    QTest::newRow("liste.XLS: case-sensitive") << 1 << xls << false << "liste.XLS"
                                               << "liste.XLS.xls";
    // The dot in "a.b" belongs to a folder, so "liste" still counts as having no extension.
    QTest::newRow("a.b/liste: a dot before the last slash") << 1 << xls << false << "a.b/liste"
                                                            << "a.b/liste.xls";
    QTest::newRow("Alle Dateien: as typed") << 1 << xls << true << "liste"
                                            << "liste";
    // The name is held against each pattern of the joined entry; ".txt" matches the second one, so
    // ".csv" is not added.
    QTest::newRow("second filter's extension stays")
        << 1 << QStringList{"*.csv", "*.txt"} << false << "daten.txt"
        << "daten.txt";
    QTest::newRow("first filter's extension added") << 1 << QStringList{"*.csv", "*.txt"} << false << "daten"
                                                    << "daten.csv";
    QTest::newRow("open: no extension added") << 0 << xls << false << "liste"
                                              << "liste";
    // Qt Test runs the data function before init, when m_f is still empty, so the rows carry the
    // placeholder "[tree]" and the test puts the real path in.
    QTest::newRow("a full path is taken as it is") << 1 << xls << false << "[tree]/Daten/export"
                                                   << "Daten/export.xls";
}

void TestFileDialog::saveNamesGetTheFilterExtension()
{
    QFETCH(int, acceptMode);
    QFETCH(QStringList, filters);
    QFETCH(bool, allFiles);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    auto dialog = m_f->open(m_f->tree(), acceptMode, 0, 0, filters);
    // Index 0 is the entry of the given filters, index 1 "Alle Dateien".
    if (allFiles)
        part<QComboBox>(dialog.get(), "typeComboBox")->setCurrentIndex(1);
    // With a tree at "/t", "[tree]/Daten/export" becomes "/t/Daten/export". Joined to the shown
    // folder like a plain name, it would come out with "/t" twice.
    part<QLineEdit>(dialog.get(), "choiceLineEdit")
        ->setText(typed.replace(QStringLiteral("[tree]"), m_f->tree()));
    // File mode 0 does not ask whether the path exists: "a.b/liste.xls" is returned although the
    // tree has no folder "a.b".
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(expected));
}

void TestFileDialog::rootFoldsTheDoubledSeparator()
{
    // Joining folder, "/" and name would give "//x.txt" here, as the root already ends with the
    // separator.
    auto dialog = m_f->open(QStringLiteral("/"), 0, 0);
    QCOMPARE(dialog->getCurrentPath(), QStringLiteral("/"));
    part<QLineEdit>(dialog.get(), "choiceLineEdit")->setText(QStringLiteral("x.txt"));
    QCOMPARE(dialog->getSelectedFileName(), QStringLiteral("/x.txt"));
    part<QLineEdit>(dialog.get(), "choiceLineEdit")->clear();
    // An empty field gives an empty name and not the folder "/", so callers can tell that nothing
    // was chosen.
    QCOMPARE(dialog->getSelectedFileName(), QString());
}

void TestFileDialog::folderModeReturnsFoldersWithSlash()
{
    auto dialog = m_f->open(m_f->tree(), 0, 4, 0, {"*.xls"});
    auto* field = part<QLineEdit>(dialog.get(), "choiceLineEdit");
    auto* choose = part<QPushButton>(dialog.get(), "choosePushButton");
    auto* tree = part<QTreeWidget>(dialog.get(), "rightTreeWidget");
    // The filter is dropped: files of every kind are listed.
    QVERIFY(detailRow(dialog.get(), QStringLiteral("notiz.txt")));
    // In folder mode the field starts with the shown folder, so the button can be used without
    // selecting anything.
    QCOMPARE(field->text(), m_f->tree());
    QVERIFY(choose->isEnabled());

    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("Bilder")));
    QCOMPARE(field->text(), m_f->at(QStringLiteral("Bilder")));
    // This call also changes the dialog: it adds the "/" and writes the result back into the
    // field, so "Bilder" there becomes "Bilder/".
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("Bilder/")));
    QCOMPARE(field->text(), m_f->at(QStringLiteral("Bilder/")));
    // A trailing "/" is not doubled.
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("Bilder/")));

    // A file cannot be the choice in folder mode; selecting one puts the shown folder back into
    // the field.
    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("liste.xls")));
    QCOMPARE(field->text(), m_f->tree());

    // A missing path, a file and an empty field are each refused in two places: the button is
    // disabled, and getSelectedFileName returns an empty string for callers that skip the button.
    field->setText(m_f->at(QStringLiteral("gibt-es-nicht")));
    QVERIFY(!choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), QString());
    field->setText(m_f->at(QStringLiteral("liste.xls")));
    QVERIFY(!choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), QString());
    field->clear();
    QVERIFY(!choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), QString());
    // A name typed alone is a folder below the shown one.
    field->setText(QStringLiteral("Daten"));
    QVERIFY(choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("Daten/")));

    // Opening a folder puts it into the field.
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Daten")));
    QCOMPARE(field->text(), m_f->at(QStringLiteral("Daten")));
    choose->click();
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("Daten/")));
}

void TestFileDialog::existingFileMode()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    auto* field = part<QLineEdit>(dialog.get(), "choiceLineEdit");
    auto* choose = part<QPushButton>(dialog.get(), "choosePushButton");
    auto* tree = part<QTreeWidget>(dialog.get(), "rightTreeWidget");

    field->setText(QStringLiteral("fehlt.txt"));
    QVERIFY(!choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), QString());
    field->setText(QStringLiteral("notiz.txt"));
    QVERIFY(choose->isEnabled());
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("notiz.txt")));
    // The name of one folder's file does not hold in the next folder.
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Daten")));
    // The field still holds "notiz.txt"; the button is judged again on each folder change, so it
    // goes off in "Daten" and on again back in the tree.
    QVERIFY(!choose->isEnabled());
    dialog->changeCurrentPath(m_f->tree());
    QVERIFY(choose->isEnabled());
    field->clear();
    // Unlike in folder mode, an empty field leaves the button enabled, because a click may then
    // act on the row selected in the detail view.
    QVERIFY(choose->isEnabled());

    // An empty field with a folder selected in the detail view opens it and accepts nothing.
    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("Daten")));
    QVERIFY(field->text().isEmpty());
    choose->click();
    QCOMPARE(dialog->getCurrentPath(), m_f->at(QStringLiteral("Daten")));
    QCOMPARE(dialog->result(), 0);
    QVERIFY(detailRow(dialog.get(), QStringLiteral("Unter")));

    // With a file selected and the field emptied, the selected file is chosen.
    dialog->changeCurrentPath(m_f->tree());
    tree->setCurrentItem(detailRow(dialog.get(), QStringLiteral("zahlen.csv")));
    QCOMPARE(field->text(), QStringLiteral("zahlen.csv"));
    // Clearing the field leaves the row selected. The click takes the name from that row and
    // writes it back into the field before accepting.
    field->clear();
    choose->click();
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(field->text(), QStringLiteral("zahlen.csv"));
    QCOMPARE(dialog->getSelectedFileName(), m_f->at(QStringLiteral("zahlen.csv")));

    // In the icon view an empty field chooses nothing.
    auto icons = m_f->open(m_f->tree(), 0, 1, 1);
    part<QPushButton>(icons.get(), "choosePushButton")->click();
    QCOMPARE(icons->result(), 0);
    QCOMPARE(icons->getCurrentPath(), m_f->tree());
}

void TestFileDialog::acceptanceStoresTheShownFolder()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    dialog->changeCurrentPath(m_f->at(QStringLiteral("Daten")));
    // "Unter" is a folder inside "Daten". What gets stored is the shown folder, neither the chosen
    // "Daten/Unter" nor the tree the dialog started in.
    part<QLineEdit>(dialog.get(), "choiceLineEdit")->setText(QStringLiteral("Unter"));
    part<QPushButton>(dialog.get(), "choosePushButton")->click();
    QCOMPARE(dialog->result(), 1);
    QCOMPARE(m_f->prefs()->getValue(QStringLiteral("LetzterPfad")), m_f->at(QStringLiteral("Daten")));
    // Written at once.
    const QByteArray file = m_f->programFolder().readFile(QStringLiteral("einstellungen.xmlp"));
    QVERIFY2(file.contains("<LetzterPfad>" + m_f->at(QStringLiteral("Daten")).toUtf8() + "</LetzterPfad>"),
             file.constData());

    // Cancelling stores nothing.
    auto other = m_f->open(m_f->at(QStringLiteral("Bilder")), 0, 0);
    part<QLineEdit>(other.get(), "choiceLineEdit")->setText(QStringLiteral("x"));
    part<QPushButton>(other.get(), "cancelPushButton")->click();
    QCOMPARE(m_f->prefs()->getValue(QStringLiteral("LetzterPfad")), m_f->at(QStringLiteral("Daten")));
}

void TestFileDialog::cancelCloseAndEscape()
{
    auto dialog = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    auto* field = part<QLineEdit>(dialog.get(), "choiceLineEdit");
    dialog->show();
    field->setText(QStringLiteral("liste"));
    // QDialog turns Escape into reject(). Here Escape, close and reject must each leave the dialog
    // open; the cancel button is the way out.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // invokeMethod finds the slot by name at run time and returns false if there is none, so the
    // check covers that as well.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "close"));
    QVERIFY(dialog->isVisible());
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "reject"));
    QVERIFY(dialog->isVisible());

    part<QPushButton>(dialog.get(), "cancelPushButton")->click();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    // Cancelling empties the field, which is why the name typed before can no longer be read from
    // the dialog.
    QVERIFY(field->text().isEmpty());
    QCOMPARE(dialog->getSelectedFileName(), QString());

    // The window's close button ends a run with nothing chosen, and leaves the field alone.
    tafeltest::RealFileDialogs real;
    auto closed = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    part<QLineEdit>(closed.get(), "choiceLineEdit")->setText(QStringLiteral("liste"));
    QWidget* window = closed.get();
    // exec blocks until the dialog ends, so the close is queued first and runs once the event loop
    // has started. The qualified call uses the close of QWidget, bypassing one declared in the
    // dialog.
    QTimer::singleShot(0, window, [window] { window->QWidget::close(); });
    QCOMPARE(closed->exec(), 0);
    QCOMPARE(part<QLineEdit>(closed.get(), "choiceLineEdit")->text(), QStringLiteral("liste"));
}

void TestFileDialog::returnConfirmsNothing()
{
    auto dialog = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    dialog->show();
    auto* field = part<QLineEdit>(dialog.get(), "choiceLineEdit");
    field->setText(QStringLiteral("liste"));
    field->setFocus();
    // Return and the keypad's Enter are different key codes, so both are sent.
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->result(), 0);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return would click one
    // of them. A button added to the form must have this switched off too.
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

// The test class is declared in this source file, so the generated moc code has to be included
// below its definition.
TAFEL_TEST_MAIN(TestFileDialog)
#include "tst_filedialog.moc"
