/*
 * Checks that the look of an opened FileDialog follows from three inputs: the control height, the
 * colour scheme of the model and the width of the dialog. Each test opens a dialog on the folder
 * tree of a fresh fixture, fetches child widgets by object name and compares fonts, sizes, style
 * sheets, icons and captions with expected values. Later restyles are mostly set off by resizeTo,
 * which sends the resize event itself, so a test can step through widths on a dialog that was
 * never shown. Where drawn pixels or real resizes matter, the dialog is shown and the event queue
 * run first.
 */
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"

#include "widgets/FileDialog.h"
#include "widgets/HeaderComboBoxDelegate.h"

#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <memory>

using tafeltest::part;

namespace {

// Object names to look the buttons up by, so a button renamed in the dialog has to be renamed here
// too. The whole list shares one icon size; fonts and fixed sizes differ and are checked on
// smaller groups.
const char* const allButtons[] = {"backPushButton",      "cancelPushButton",      "choosePushButton",
                                  "createDirPushButton", "iconsPushButton",       "forwardPushButton",
                                  "helpPushButton",      "listPushButton",        "upwardPushButton",
                                  "xPushButton",         "mkDirCancelPushButton", "mkDirCreatePushButton"};

// Runs the resize handler at once through sendEvent. QWidget::resize on a hidden widget would hold
// the event back until the widget is shown, and most tests here never show the dialog. The
// geometry stays as it was, so the new width is found in the event alone.
void resizeTo(FileDialog* dialog, const QSize& size)
{
    QResizeEvent event(size, dialog->size());
    QCoreApplication::sendEvent(dialog, &event);
}

QSize iconSizeOf(const FileDialog* dialog, const char* name)
{
    return part<QAbstractItemView>(dialog, name)->iconSize();
}

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test
// function and around each row of a _data function.
class TestFileDialogStyling : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sizesFromTheControlHeight();
    void styleSheetsFromTheColourScheme();
    void iconsFollowTheWidth();
    void everyRestyleSetsTheChooseCaption();
    void fiftyResizesLeaveOneDelegatePerComboBox();
    void navigationPictures();
    void missingPicturesKeepTheTexts();
    void theBottomLabelsDrawTheirTextAlone_data();
    void theBottomLabelsDrawTheirTextAlone();

private:
    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

void TestFileDialogStyling::init()
{
    m_f.reset(new tafeltest::FileDialogFixture);
}

// Runs after a failed check too, since QCOMPARE and QVERIFY only return from the test function.
void TestFileDialogStyling::cleanup()
{
    m_f.reset();
}

// The dialog opened here has a control height of 40 pixels, and several other sizes can be read as
// ratios of it: 26 is two thirds (26.67 cut off), 13 one third (13.33 cut off), 80 twice, and the
// icon grid of 120 by 60 is three times and one and a half times the height.
void TestFileDialogStyling::sizesFromTheControlHeight()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    QCOMPARE(dialog->getWidgetHeight(), 40);
    QCOMPARE(dialog->getBigFont().pixelSize(), 22);
    QCOMPARE(dialog->getSmallFont().pixelSize(), 16);
    QCOMPARE(dialog->getBigFont().family(), QStringLiteral("DejaVu Sans Condensed"));

    for (const char* name : allButtons) {
        auto* button = part<QPushButton>(dialog.get(), name);
        QCOMPARE(button->iconSize(), QSize(26, 26));
        // A QPushButton inside a QDialog is autoDefault unless told otherwise, and Return in the
        // name field could then press one of them.
        QVERIFY(!button->autoDefault());
    }
    // Equal minimum and maximum pin these four to 80 by 40 whatever the layout would give them.
    // They carry words in the small font, while backPushButton has the big one.
    for (const char* name :
         {"choosePushButton", "cancelPushButton", "mkDirCancelPushButton", "mkDirCreatePushButton"}) {
        auto* button = part<QPushButton>(dialog.get(), name);
        QCOMPARE(button->minimumSize(), QSize(80, 40));
        QCOMPARE(button->maximumSize(), QSize(80, 40));
        QCOMPARE(button->font().pixelSize(), 16);
    }
    QCOMPARE(part<QPushButton>(dialog.get(), "backPushButton")->font().pixelSize(), 22);
    QCOMPARE(part<QLabel>(dialog.get(), "lookInLabel")->font().pixelSize(), 22);
    QCOMPARE(part<QLineEdit>(dialog.get(), "choiceLineEdit")->font().pixelSize(), 16);
    QCOMPARE(part<QComboBox>(dialog.get(), "typeComboBox")->font().pixelSize(), 16);
    QCOMPARE(part<QTreeWidget>(dialog.get(), "rightTreeWidget")->font().pixelSize(), 16);
    // The header has its three columns from the first listing on; a restyle gives each the font.
    QCOMPARE(part<QTreeWidget>(dialog.get(), "rightTreeWidget")->headerItem()->font(0).pixelSize(), 16);
    resizeTo(dialog.get(), QSize(800, 600));
    QCOMPARE(part<QTreeWidget>(dialog.get(), "rightTreeWidget")->headerItem()->font(2).pixelSize(), 16);
    QCOMPARE(part<QSplitter>(dialog.get(), "splitter")->handleWidth(), 13);
    QCOMPARE(part<QListWidget>(dialog.get(), "rightListWidget")->gridSize(), QSize(120, 60));

    // QTreeView reserves room for its header from the size hint, bounded by the minimum and
    // maximum height, so the three values have to agree.
    QHeaderView* header = part<QTreeWidget>(dialog.get(), "rightTreeWidget")->header();
    QCOMPARE(header->minimumHeight(), 40);
    QCOMPARE(header->maximumHeight(), 40);
    QCOMPARE(header->sizeHint().height(), 40);

    // List entries one control high, scroll bars two thirds of it.
    const QString lists = part<QListWidget>(dialog.get(), "leftListWidget")->styleSheet();
    QVERIFY(lists.contains(QLatin1String("min-height:40px;  max-height:40px;")));
    // The scroll bar rules come last in the sheet. The expected text is built by the same model
    // function, so this checks their place and the 26 handed over, not their wording.
    QVERIFY(lists.endsWith(m_f->model()->getScrollAreaStyleSheet(m_f->sizeReference(), 26)));
    QVERIFY(part<QTreeWidget>(dialog.get(), "rightTreeWidget")
                ->styleSheet()
                .endsWith(m_f->model()->getScrollAreaStyleSheet(m_f->sizeReference(), 26)));
    QCOMPARE(part<QComboBox>(dialog.get(), "lookInComboBox")->styleSheet(),
             m_f->model()->getComboBoxStyleSheet(m_f->sizeReference(), 40));
}

// Style sheets are compared as whole strings, blanks included, so a reformatted but equivalent
// sheet fails here. The colours are read from the model, which keeps the test independent of the
// scheme in use: it checks which colour serves which purpose.
void TestFileDialogStyling::styleSheetsFromTheColourScheme()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    const QString c1 = m_f->model()->colorString1;
    const QString c2 = m_f->model()->colorString2;
    const QString c5 = m_f->model()->colorString5;
    QCOMPARE(dialog->styleSheet(),
             QStringLiteral("QDialog {background-color: ") + c1 + "; color: " + c2 + ";border: 1px solid " +
                 c2 + ";  }QAbstractItemView {background-color: " + c1 + ";color: " + c2 + ";}");
    // Builds the expected button sheet for one dark colour. A disabled button swaps text and
    // ground but keeps the same box, so it does not change size. The help button differs from the
    // others only in taking colour 5 as its dark one.
    const auto buttonSheet = [&](const QString& dark) {
        const QString box = " border: 1px solid " + dark +
                            ";border-radius: 3px;padding: 0px; min-height: 40px;max-height: 40px;min-width: "
                            "40px;margin: 0px;";
        return "QPushButton {" + box + "background-color: " + dark + "; color: " + c1 +
               ";}QPushButton:!enabled {" + box + "color: " + dark + "; background-color: " + c1 + ";}";
    };
    QCOMPARE(part<QPushButton>(dialog.get(), "cancelPushButton")->styleSheet(), buttonSheet(c2));
    QCOMPARE(part<QPushButton>(dialog.get(), "helpPushButton")->styleSheet(), buttonSheet(c5));
    QCOMPARE(part<QLabel>(dialog.get(), "typeLabel")->styleSheet(),
             "color: " + c2 + "; background-color: " + c1);
    QCOMPARE(part<QLineEdit>(dialog.get(), "mkDirLineEdit")->styleSheet(),
             "QLineEdit {background-color: " + m_f->model()->colorString3 + ";color: " + c2 +
                 ";border: 0px solid black;border-bottom: 2px solid " + c2 +
                 ";min-height: 40px;}QLineEdit:disabled {background-color: " + m_f->model()->colorString3 +
                 ";color: gray;border: 0px solid black;border-bottom: 2px solid " + c2 +
                 ";min-height: 40px;}");
    QCOMPARE(part<QSplitter>(dialog.get(), "splitter")->styleSheet(),
             "QSplitter::handle {background-color: " + c2 + "; color: " + c1 +
                 ";}QSplitter::handle:pressed {color: " + c2 + "; background-color: " + c1 + ";}");
    // The title shows in the window's title bar only.
    QCOMPARE(part<QLabel>(dialog.get(), "titleLabel")->text(), QStringLiteral("Titel"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Titel"));
}

// The limit for icons is a physical width: pixels / 102 * 25.4 gives millimetres, and it lies
// between the 84.7 and 85.2 tried here. Going down and up again on one dialog shows that a restyle
// both takes the icons away and brings them back.
void TestFileDialogStyling::iconsFollowTheWidth()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    const QSize full(40, 40);
    QCOMPARE(iconSizeOf(dialog.get(), "rightTreeWidget"), full);
    // 340 pixels at 102 dpi are 84.7 mm, 342 pixels 85.2 mm.
    resizeTo(dialog.get(), QSize(340, 600));
    for (const char* list : {"leftListWidget", "rightListWidget", "rightTreeWidget"})
        QCOMPARE(iconSizeOf(dialog.get(), list), QSize(0, 0));
    resizeTo(dialog.get(), QSize(342, 600));
    for (const char* list : {"leftListWidget", "rightListWidget", "rightTreeWidget"})
        QCOMPARE(iconSizeOf(dialog.get(), list), full);

    // A narrow main window: no icons at construction, but the places list gets them afterwards.
    m_f->window()->resize(330, 900);
    // The window has to be narrowed before this call, since the dialog takes its first style from
    // it during construction; 330 pixels are 82.2 mm.
    auto narrow = m_f->open(m_f->tree(), 0, 1);
    QCOMPARE(iconSizeOf(narrow.get(), "rightTreeWidget"), QSize(0, 0));
    QCOMPARE(iconSizeOf(narrow.get(), "rightListWidget"), QSize(0, 0));
    // Read from this dialog instead of assuming 40, so the check holds whatever height the small
    // window leads to.
    const int h = narrow->getWidgetHeight();
    QCOMPARE(iconSizeOf(narrow.get(), "leftListWidget"), QSize(h, h));
}

void TestFileDialogStyling::everyRestyleSetsTheChooseCaption()
{
    auto dialog = m_f->open(m_f->tree(), 1, 0);
    auto* choose = part<QPushButton>(dialog.get(), "choosePushButton");
    QCOMPARE(choose->text(), QStringLiteral("Speichern"));
    // A caption the dialog never sets itself, so the checks below can tell a kept text from one
    // written anew. The direct styleThis call with true keeps it, the resize event puts the proper
    // caption back.
    choose->setText(QStringLiteral("anders"));
    dialog->styleThis(QSize(800, 600), true);
    QCOMPARE(choose->text(), QStringLiteral("anders"));
    resizeTo(dialog.get(), QSize(800, 600));
    QCOMPARE(choose->text(), QStringLiteral("Speichern"));
}

// A restyle that made a new delegate and left the old one as a child of its combo box would pile
// them up; after fifty rounds the count must still be one.
void TestFileDialogStyling::fiftyResizesLeaveOneDelegatePerComboBox()
{
    auto dialog = m_f->open(m_f->tree(), 1, 0, 0, {"*.xls"});
    dialog->show();
    for (int i = 0; i < 50; ++i) {
        // Runs from 300 by 300 to 1133 by 839. The first three widths, 300, 317 and 334, lie below
        // the limit for icons, so both kinds of style are passed through.
        const QSize size(300 + 17 * i, 300 + 11 * i);
        if (i % 2)
            dialog->resize(size);
        else
            resizeTo(dialog.get(), size);
        QCoreApplication::processEvents();
    }
    auto* lookIn = part<QComboBox>(dialog.get(), "lookInComboBox");
    auto* type = part<QComboBox>(dialog.get(), "typeComboBox");
    // findChildren searches the whole subtree, so a delegate left behind under the popup's view is
    // counted as well.
    QCOMPARE(lookIn->findChildren<QAbstractItemDelegate*>().size(), 1);
    QCOMPARE(type->findChildren<QAbstractItemDelegate*>().size(), 1);
    QVERIFY(qobject_cast<HeaderComboBoxDelegate*>(lookIn->itemDelegate()));
    // Comparing the meta objects asks for QStyledItemDelegate itself; a qobject_cast would let
    // derived delegates pass.
    QCOMPARE(type->itemDelegate()->metaObject(), &QStyledItemDelegate::staticMetaObject);
    QCOMPARE(lookIn->findChild<QAbstractItemDelegate*>(), lookIn->itemDelegate());

    // The dialog still works afterwards.
    lookIn->setCurrentIndex(1);
    // Entry 1 of the look-in box is the parent of the listed folder: absolutePath drops the last
    // part of the path.
    QCOMPARE(dialog->getCurrentPath(), QFileInfo(m_f->tree()).absolutePath());
    type->setCurrentIndex(1);
    QCOMPARE(dialog->getWidgetHeight(), 40);
}

// With a picture present the text must be empty, or the button would show both. The button for a
// new folder is the exception and keeps its star.
void TestFileDialogStyling::navigationPictures()
{
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    for (const char* name :
         {"upwardPushButton", "backPushButton", "forwardPushButton", "iconsPushButton", "listPushButton"}) {
        auto* button = part<QPushButton>(dialog.get(), name);
        QVERIFY2(button->text().isEmpty(), name);
        QVERIFY2(!button->icon().isNull(), name);
    }
    QCOMPARE(part<QPushButton>(dialog.get(), "createDirPushButton")->text(), QStringLiteral("*"));
}

void TestFileDialogStyling::missingPicturesKeepTheTexts()
{
    // Frees the first fixture before the next is built; reset with a new object alone would
    // construct the second while the first still exists.
    m_f.reset();
    m_f.reset(new tafeltest::FileDialogFixture({}, false));
    auto dialog = m_f->open(m_f->tree(), 0, 1);
    const QList<QPair<const char*, QString>> texts{{"upwardPushButton", "^"},
                                                   {"backPushButton", "<"},
                                                   {"forwardPushButton", ">"},
                                                   {"iconsPushButton", "::"},
                                                   {"listPushButton", "="}};
    for (const auto& text : texts)
        QCOMPARE(part<QPushButton>(dialog.get(), text.first)->text(), text.second);
    // A restyle goes over the buttons again and must not clear the text that stands in for a
    // picture.
    resizeTo(dialog.get(), QSize(800, 600));
    QCOMPARE(part<QPushButton>(dialog.get(), "listPushButton")->text(), QStringLiteral("="));
}

// The caption beside the name field depends on the file mode; the text column applies to that
// label alone, while the drawing is checked on both labels.
void TestFileDialogStyling::theBottomLabelsDrawTheirTextAlone_data()
{
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("file") << 1 << "Datei";
    QTest::newRow("folder") << 4 << "Ziel";
}

// The labels beside the name field and the type choice show their text on their ground: no frame
// or line of their own, which would stand beside or across the text like a text cursor.
void TestFileDialogStyling::theBottomLabelsDrawTheirTextAlone()
{
    QFETCH(int, fileMode);
    QFETCH(QString, text);
    auto dialog = m_f->open(m_f->tree(), 0, fileMode);
    // Showing the dialog and running the queue lets the layout settle, so that the labels are
    // grabbed at their real size.
    dialog->show();
    QCoreApplication::processEvents();
    for (const char* name : {"choiceLabel", "typeLabel"}) {
        auto* label = part<QLabel>(dialog.get(), name);
        if (QLatin1String(name) == QLatin1String("choiceLabel"))
            QCOMPARE(label->text(), text);
        const QImage picture = label->grab().toImage();
        QVERIFY(!picture.isNull());
        // The ground of the label's style sheet, colour 1 of the scheme.
        const QRgb ground = label->palette().color(label->backgroundRole()).rgb();
        // Ties the palette colour read above to the style sheet. With that ground, a picture 40
        // rows high is checked in rows 0, 1, 38 and 39 over its full width, so a frame or a
        // full-height line shows up as a foreign pixel.
        QVERIFY(
            label->styleSheet().endsWith(QStringLiteral("background-color: ") + m_f->model()->colorString1));
        // The text stands in the middle rows: the rows above and below it show the ground alone.
        for (int y : {0, 1, picture.height() - 2, picture.height() - 1})
            for (int x = 0; x < picture.width(); ++x)
                QVERIFY2(picture.pixel(x, y) == ground,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(QLatin1String(name)).arg(x).arg(y)));
    }
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
TAFEL_TEST_MAIN(TestFileDialogStyling)
#include "tst_filedialog_styling.moc"
