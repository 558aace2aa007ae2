/*
 * Drives MergePersonsDialog against a real store and import table, setting its widgets and then
 * reading back what reached the import row. A fixture is rebuilt around each test with two stored
 * namesakes and an import row whose surname is spelled differently, so the dialog opens with two
 * candidates. The A fields hold the stored person and the B fields the imported one; uebernehmeA
 * takes over the merged values, uebernehmeB those of a new person, and toggleMode switches between
 * the two modes. Message boxes are answered by a Recorder, which has to exist before the action
 * that opens them.
 */
#include "import/ImportFixture.h"
#include "support/TestSupport.h"

#include "import/MergePersonsDialog.h"
#include "ui_MergePersonsDialog.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyMessageBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

using tafeltest::ImportFixture;
using tafeltest::Pupil;

namespace {
// Answers queued in a Recorder for the boxes the dialog opens.
constexpr int Yes = 0x4000;
constexpr int No = 0x10000;
} // namespace

class TestMergePersonsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void candidatesAreKeyedByIdAndNamesakesLabelled();
    void theSecondCandidateWritesItsOwnIdAndValues();
    void anEmptyBirthDateStaysEmpty();
    void anUnreadableBirthDateIsShownAndTakenOverAsNone();
    void theTitleStaysOutOfTheSurname();
    void genderInCapitalsIsShown();
    void noCandidateDisablesSaving();
    void aNewPersonWithATakenNameIsRefused();
    void aNewPersonIsTakenOver();
    void switchingModesKeepsTwoGenders();
    void theModeButtonShowsBothLinesWhole_data();
    void theModeButtonShowsBothLinesWhole();

private:
    // Declared outside the slots section, so Qt Test does not run it as a test.
    std::unique_ptr<MergePersonsDialog> dialogFor(const QString& nachname);

    // Owns the store, import model, window and anchor. Dialogs get plain pointers into it, so they
    // are locals of the tests and are gone before cleanup() resets it.
    std::unique_ptr<ImportFixture> f;
    // Ids of the two stored people called Anna Müller, needed because the name alone cannot tell
    // them apart.
    QString first;
    QString second;
};

// Sets up differences that later tests rely on: the first namesake has a birth date and is in 5a,
// the second has none and is in 6b. If reading the import fails here, Qt Test skips the test
// function.
void TestMergePersonsDialog::init()
{
    f = std::make_unique<ImportFixture>();
    first = f->person("Anna", "Müller",
                      {{"Klasse", "5a"}, {"Email", "erste@example.org"}, {"Geburtstag", "20140307"},
                       {"Geschlecht", "w"}});
    second = f->person("Anna", "Müller", {{"Klasse", "6b"}, {"Email", "zweite@example.org"}, {"Geschlecht", "w"}});
    f->model().createMetaKurs(QStringLiteral("6b Deutsch"));
    // Only the second person joins the course, so a course list with one entry shows that the
    // dialog followed the switch of candidate.
    f->model().setMetaKursValue(QStringLiteral("6b Deutsch"), QStringLiteral("ID"), second, false);
    Pupil mueller{"Mueller", "Anna", "5a"};
    // The capital letter and the empty date are deliberate: tests check that they come out as "w"
    // and as no date.
    mueller.geschlecht = "W";
    mueller.geburtsdatum = "";
    mueller.email = "neu@example.org";
    QVERIFY(f->read({mueller, Pupil{"Quux", "Zed", "5a"}}));
}

// Runs after a failed test too, so a DPI value set for one layout row does not carry over into the
// next test.
void TestMergePersonsDialog::cleanup()
{
    MyModel::setCachedDpi(-1);
    f.reset();
}

// Finds the row by its current surname, so the name must be the one the import table holds at that
// moment.
std::unique_ptr<MergePersonsDialog> TestMergePersonsDialog::dialogFor(const QString& nachname)
{
    return std::make_unique<MergePersonsDialog>(f->rowOf(nachname), QString(), &f->model(), nullptr, nullptr, nullptr,
                                                &f->importModel, &f->anchor);
}

void TestMergePersonsDialog::candidatesAreKeyedByIdAndNamesakesLabelled()
{
    auto dialog = dialogFor("Mueller");
    QCOMPARE(dialog->form()->personComboBox->count(), 2);
    QCOMPARE(dialog->form()->personComboBox->itemText(0),
             QStringLiteral("Anna Müller (5a, Nr. ") + first + ")");
    QCOMPARE(dialog->form()->personComboBox->itemText(1),
             QStringLiteral("Anna Müller (6b, Nr. ") + second + ")");
    // The id travels as item data, so picking a person does not depend on parsing the label.
    QCOMPARE(dialog->form()->personComboBox->itemData(1).toString(), second);
    QCOMPARE(dialog->getPersonId(), first);
    QCOMPARE(dialog->form()->emailALineEdit->text(), QStringLiteral("erste@example.org"));
}

void TestMergePersonsDialog::theSecondCandidateWritesItsOwnIdAndValues()
{
    auto dialog = dialogFor("Mueller");
    dialog->form()->personComboBox->setCurrentIndex(1);
    QCOMPARE(dialog->getPersonId(), second);
    QCOMPARE(dialog->form()->klasseALineEdit->text(), QStringLiteral("6b"));
    QCOMPARE(dialog->form()->kurseAListWidget->count(), 1);

    // The row says 5a and the chosen person 6b, which raises the class question. No keeps 6b; the
    // birth date test answers Yes and gets 5a.
    tafeltest::Recorder<MyMessageBox::Seam> boxes({No});
    QSignalSpy changed(dialog.get(), &MergePersonsDialog::dataChanged);
    QSignalSpy closed(dialog.get(), &MergePersonsDialog::isBeingClosed);
    QList<int> order;
    // Both handlers append to one list, which makes the order of the two signals visible: the
    // change must be announced before the closing.
    connect(dialog.get(), &MergePersonsDialog::dataChanged, this, [&] { order.append(1); });
    connect(dialog.get(), &MergePersonsDialog::isBeingClosed, this, [&] { order.append(2); });
    QTest::mouseClick(dialog->form()->saveMergedButton, Qt::LeftButton);

    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Änderung der Klasse"));
    // The merge replaced the imported spelling, so the row is now found under "Müller" and no
    // longer under "Mueller".
    const int row = f->rowOf("Müller");
    QVERIFY(row >= 0);
    const ImportModel& m = f->importModel;
    QCOMPARE(m.status(row), ImportModel::UpdateId);
    QCOMPARE(m.personId(row), second);
    QCOMPARE(m.text(row, ImportModel::ColKlasse), QStringLiteral("6b"));
    QCOMPARE(m.text(row, ImportModel::ColEmail), QStringLiteral("zweite@example.org"));
    QCOMPARE(m.text(row, ImportModel::ColStatus), QStringLiteral("ok"));
    QVERIFY(m.flags(m.index(row, 1)) & Qt::ItemIsSelectable);
    QCOMPARE(order, (QList<int>{1, 2}));
}

void TestMergePersonsDialog::anEmptyBirthDateStaysEmpty()
{
    auto dialog = dialogFor("Mueller");
    // A date edit always holds some date, so emptyDate() stands for none. It must reach the import
    // row as an empty text, not as that date.
    QCOMPARE(dialog->form()->geburtstagBDateEdit->date(), MergePersonsDialog::emptyDate());
    QCOMPARE(dialog->form()->geburtstagADateEdit->date(), QDate(2014, 3, 7));
    dialog->form()->personComboBox->setCurrentIndex(1);
    QCOMPARE(dialog->form()->geburtstagADateEdit->date(), MergePersonsDialog::emptyDate());
    tafeltest::Recorder<MyMessageBox::Seam> boxes({Yes});
    dialog->uebernehmeA();
    QCOMPARE(f->importModel.text(f->rowOf("Müller"), ImportModel::ColGeburtstag), QString());
    QCOMPARE(f->importModel.text(f->rowOf("Müller"), ImportModel::ColKlasse), QStringLiteral("5a"));
}

void TestMergePersonsDialog::anUnreadableBirthDateIsShownAndTakenOverAsNone()
{
    Pupil mueller{"Mueller", "Anna", "5a"};
    mueller.geburtsdatum = "2014-03-07";
    // Drops the rows read by init(), leaving the new pupil as row 0, which the checks at the end
    // address directly.
    f->importModel.clear();
    QVERIFY(f->read({mueller}));
    auto dialog = dialogFor("Mueller");
    // The file's text where the date would stand.
    QCOMPARE(dialog->form()->geburtstagBDateEdit->text(), QStringLiteral("2014-03-07 (nicht lesbar)"));
    QCOMPARE(dialog->form()->geburtstagBDateEdit->date(), MergePersonsDialog::emptyDate());
    QTest::mouseClick(dialog->form()->switchModeButton, Qt::LeftButton);
    QTest::mouseClick(dialog->form()->saveNewPersonButton, Qt::LeftButton);
    QCOMPARE(f->importModel.status(0), ImportModel::Checked);
    QCOMPARE(f->importModel.text(0, ImportModel::ColGeburtstag), QString());
}

void TestMergePersonsDialog::theTitleStaysOutOfTheSurname()
{
    f->model().setPersonValue(first, QStringLiteral("Namenstitel"), QStringLiteral("Dr."));
    auto dialog = dialogFor("Mueller");
    QCOMPARE(dialog->getPersonId(), first);
    QCOMPARE(dialog->form()->nachnALineEdit->text(), QStringLiteral("Dr. Müller"));
    // No answer is queued, as the first candidate and the row are both in 5a. The title appears in
    // the surname field but must be removed again on the way to the row.
    dialog->uebernehmeA();
    QCOMPARE(f->importModel.text(f->rowOf("Müller"), ImportModel::ColNachname), QStringLiteral("Müller"));
}

void TestMergePersonsDialog::genderInCapitalsIsShown()
{
    auto dialog = dialogFor("Mueller");
    QCOMPARE(dialog->form()->mwBComboBox->currentText(), QStringLiteral("w"));
    dialog->copyMw();
    QCOMPARE(dialog->form()->mwAComboBox->currentText(), QStringLiteral("w"));
}

void TestMergePersonsDialog::noCandidateDisablesSaving()
{
    auto dialog = dialogFor("Quux");
    QCOMPARE(dialog->form()->personComboBox->count(), 0);
    QVERIFY(dialog->getPersonId().isEmpty());
    QVERIFY(!dialog->form()->saveMergedButton->isEnabled());
    // Called directly, past the disabled button: without a candidate the method itself must leave
    // the row at NoMatch.
    dialog->uebernehmeA();
    QCOMPARE(f->importModel.status(f->rowOf("Quux")), ImportModel::NoMatch);
    // Back from the new-person mode the merge stays impossible.
    dialog->toggleMode();
    QVERIFY(dialog->form()->saveNewPersonButton->isEnabled());
    dialog->toggleMode();
    QVERIFY(!dialog->form()->saveMergedButton->isEnabled());
}

void TestMergePersonsDialog::aNewPersonWithATakenNameIsRefused()
{
    auto dialog = dialogFor("Mueller");
    dialog->toggleMode();
    // With the first name still Anna, this gives exactly the name of the stored people. The
    // spelling has to match for the refusal to be tested.
    dialog->form()->nachnBLineEdit->setText(QStringLiteral("Müller"));
    tafeltest::Recorder<MyMessageBox::Seam> boxes;
    QSignalSpy changed(dialog.get(), &MergePersonsDialog::dataChanged);
    dialog->uebernehmeB();
    QCOMPARE(boxes.last().title, QStringLiteral("Speichern nicht möglich"));
    QCOMPARE(changed.count(), 0);
    // The row is still found under its imported spelling, which also shows that the refused
    // surname was not written.
    QCOMPARE(f->importModel.status(f->rowOf("Mueller")), ImportModel::FuzzyMatch);
}

void TestMergePersonsDialog::aNewPersonIsTakenOver()
{
    auto dialog = dialogFor("Mueller");
    // Remembered beforehand because taking over a new person marks the row Checked but leaves the
    // matched id in place.
    const QString matched = f->importModel.personId(f->rowOf("Mueller"));
    dialog->toggleMode();
    QVERIFY(!dialog->isMergeMode());
    dialog->form()->vornBLineEdit->setText(QStringLiteral("Annika"));
    dialog->uebernehmeB();
    const int row = f->rowOf("Mueller");
    QCOMPARE(f->importModel.status(row), ImportModel::Checked);
    QCOMPARE(f->importModel.text(row, ImportModel::ColVorname), QStringLiteral("Annika"));
    QCOMPARE(f->importModel.text(row, ImportModel::ColGeschlecht), QStringLiteral("w"));
    QCOMPARE(f->importModel.text(row, ImportModel::ColGeburtstag), QString());
    QCOMPARE(f->importModel.personId(row), matched);
}

void TestMergePersonsDialog::switchingModesKeepsTwoGenders()
{
    auto dialog = dialogFor("Mueller");
    // Four switches enter each mode twice and end in merge mode. Entries added anew on a switch
    // would push the counts above two.
    for (int i = 0; i < 4; ++i)
        dialog->toggleMode();
    QCOMPARE(dialog->form()->mwBComboBox->count(), 2);
    QCOMPARE(dialog->form()->mwAComboBox->count(), 2);
    QVERIFY(dialog->isMergeMode());
}

void TestMergePersonsDialog::theModeButtonShowsBothLinesWhole_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");
    QTest::newRow("1366x768") << QSize(1366, 768) << 96;
    QTest::newRow("1600x900") << QSize(1600, 900) << 96;
    QTest::newRow("1600x900, 120 dpi") << QSize(1600, 900) << 120;
}

// The button that switches between merging and a new person shows each of its two texts, two
// lines each, whole inside the part of the button that its style draws text into.
void TestMergePersonsDialog::theModeButtonShowsBothLinesWhole()
{
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    // DPI and window size are set before the dialog is built, so that anything it derives from
    // them while being constructed uses this row's values.
    MyModel::setCachedDpi(dpi);
    f->window.resize(screen);
    auto dialog = dialogFor("Mueller");
    // Maximised, as the import windows show it.
    dialog->resize(screen);
    dialog->show();
    // Lets pending layout events run; measured earlier, the button could still have its old
    // geometry.
    QCoreApplication::processEvents();
    QPushButton* button = dialog->form()->switchModeButton;
    // One pass per mode. The second toggle returns to merge mode, as checked after the loop.
    for (int mode = 0; mode < 2; ++mode) {
        const QString text = button->text();
        QVERIFY(text.contains(QLatin1Char('\n')));
        QStyleOptionButton option;
        option.initFrom(button);
        // initFrom() copies the widget's general state and rectangle but not the button's text.
        option.text = text;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The text is centred without wrapping, so too large a text sticks out of the room: 30
        // pixels of height in 20 overlap by about 5 above and below, and contains() fails.
        const QRect needed = QFontMetrics(button->font()).boundingRect(room, Qt::AlignCenter, text);
        // On failure the line break is printed as a bar, keeping the message on one line.
        QVERIFY2(room.contains(needed),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                .arg(QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(room.width())
                                .arg(room.height())));
        dialog->toggleMode();
        QCoreApplication::processEvents();
    }
    QVERIFY(dialog->isMergeMode());
}

// The class is defined in a .cpp file, so its generated meta-object code has to be included at the
// end.
TAFEL_TEST_MAIN(TestMergePersonsDialog)
#include "tst_mergepersonsdialog.moc"
