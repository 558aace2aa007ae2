/*
 * Works the dialog that offers seating data of other rooms and courses to take over. A suggestion
 * consists of a room id, a course and a count; the dialog shows it as a line of text and reports
 * the index of the chosen one, or -1. Some tests open the editor without blocking and use it by
 * keys and clicks, others go through its static choose, once answered by a recorder and once as a
 * real modal run. The room names in the lines come from the room list, so init has to load that
 * before an editor is opened.
 */
#include "support/DeskFixture.h"

#include "apps/sitzplan/VorfallEdit_AlternativSitzplan.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/MyRoomModel.h"
#include "widgets/MyComboBox.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

class TestVorfallEditAlternativSitzplan : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheSuggestionsAsCountAndPlace();
    void choice_data();
    void choice();
    void equalTextsGiveTheFirstIndex();
    void theSeamSeesTheTexts();
    void aModalRunReportsTheChoice();

private:
    // The caller owns the editor. It goes out of scope with the test function, before cleanup
    // removes the models whose pointers it was given.
    std::unique_ptr<VorfallEdit_AlternativSitzplan> open(const QList<SitzplanVorschlag>& vorschlaege);
    // Static like button(), so the lambda of the modal test can call both without capturing the
    // test object.
    static void choose(VorfallEdit_AlternativSitzplan* editor, int steps);
    static QPushButton* button(QWidget* editor, const QString& text);

    std::unique_ptr<tafeltest::DeskFixture> m_desk;
    std::unique_ptr<MyRoomModel> m_rooms;
    // Room 2 is called "Physiksaal Süd" and room 1 "Raum 101". With 5 persons asked for, the first
    // entry therefore reads "3/5: Physiksaal Süd & 7b" and the second "2/5: Raum 101 & 8a".
    const QList<SitzplanVorschlag> m_two{{QStringLiteral("2"), QStringLiteral("7b"), 3},
                                         {QStringLiteral("1"), QStringLiteral("8a"), 2}};
};

void TestVorfallEditAlternativSitzplan::init()
{
    m_desk = std::make_unique<tafeltest::DeskFixture>(1280, 800);
    m_rooms = std::make_unique<MyRoomModel>(m_desk->model(), nullptr, m_desk->scene());
    QFile file(tafeltest::dataFile(QStringLiteral("raumliste.xmlr")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(m_rooms->read(nullptr, &file));
}

void TestVorfallEditAlternativSitzplan::cleanup()
{
    // The room model was built with the desk's model and scene, so it has to go before the desk.
    m_rooms.reset();
    m_desk.reset();
}

std::unique_ptr<VorfallEdit_AlternativSitzplan>
TestVorfallEditAlternativSitzplan::open(const QList<SitzplanVorschlag>& vorschlaege)
{
    auto editor = std::make_unique<VorfallEdit_AlternativSitzplan>(
        vorschlaege, QStringLiteral("5"), QStringLiteral("Anwesenheit"), QStringLiteral("7b"),
        QStringLiteral("x"), Stores{m_desk->model(), m_rooms.get(), nullptr, nullptr, m_desk->scene()});
    editor->show();
    return editor;
}

// The list starts at -1, so the first Down key reaches index 0 and the second index 1. With 0
// steps nothing is chosen.
void TestVorfallEditAlternativSitzplan::choose(VorfallEdit_AlternativSitzplan* editor, int steps)
{
    auto* combo = editor->findChild<MyComboBox*>(QStringLiteral("Vorschlag"));
    QVERIFY(combo);
    combo->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Finds a button by its exact caption and returns null if there is none.
QPushButton* TestVorfallEditAlternativSitzplan::button(QWidget* editor, const QString& text)
{
    for (QPushButton* each : editor->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

void TestVorfallEditAlternativSitzplan::showsTheSuggestionsAsCountAndPlace()
{
    auto editor = open(m_two);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Sitzplan auswählen"));
    // The index is read after the editor has closed, and a unique_ptr owns it. Deleting itself on
    // closing would break the first and lead to a double deletion.
    QVERIFY(!editor->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(editor->getDisplayTexts(),
             (QStringList{QStringLiteral("3/5: Physiksaal Süd & 7b"), QStringLiteral("2/5: Raum 101 & 8a")}));
    auto* combo = editor->findChild<MyComboBox*>(QStringLiteral("Vorschlag"));
    QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(combo->placeholderText(), QStringLiteral("--bitte wählen--"));
    // The label is recognised by its whole text alone. The 5 in it is the count text that open
    // passes on.
    bool infoFound = false;
    for (QLabel* label : editor->findChildren<QLabel*>())
        infoFound = infoFound || label->text() == QStringLiteral("Für 5 Personen liegen hier noch keine "
                                                                 "Sitzplandaten vor. Sie können andere Daten "
                                                                 "übernehmen.");
    QVERIFY(infoFound);
    // Both buttons exist in the editor and are merely hidden.
    QVERIFY(!button(editor.get(), QStringLiteral("Neu"))->isVisible());
    QVERIFY(!button(editor.get(), QStringLiteral("Löschen"))->isVisible());
    QCOMPARE(editor->getSelectedIndex(), -1);
}

// Ok without a choice is allowed and gives -1. Abbrechen gives -1 as well, even when the second
// entry was already chosen.
void TestVorfallEditAlternativSitzplan::choice_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("index");
    QTest::newRow("Ok without a choice") << 0 << "Ok" << -1;
    QTest::newRow("the first") << 1 << "Ok" << 0;
    QTest::newRow("the second") << 2 << "Ok" << 1;
    QTest::newRow("Abbrechen after a choice") << 2 << "Abbrechen" << -1;
}

void TestVorfallEditAlternativSitzplan::choice()
{
    QFETCH(int, steps);
    QFETCH(QString, press);
    QFETCH(int, index);
    auto editor = open(m_two);
    choose(editor.get(), steps);
    QTest::mouseClick(button(editor.get(), press), Qt::LeftButton);
    // Either button closes the editor, and the result must still be readable after that.
    QVERIFY(!editor->isVisible());
    QCOMPARE(editor->getSelectedIndex(), index);
    // The editor writes nothing.
    QVERIFY(!m_desk->model()->isModified());
}

void TestVorfallEditAlternativSitzplan::equalTextsGiveTheFirstIndex()
{
    // Two rooms of equal name in the same course with equal counts read alike.
    QVERIFY(m_rooms->setRaumValue(QStringLiteral("2"), QStringLiteral("Name"), QStringLiteral("Raum 101")));
    auto editor = open(
        {{QStringLiteral("1"), QStringLiteral("7b"), 2}, {QStringLiteral("2"), QStringLiteral("7b"), 2}});
    // Both lines read "2/5: Raum 101 & 7b". Two steps choose the second one, but 0 comes back,
    // because equal lines cannot be told apart. The data taken over is then that of the first
    // suggestion.
    choose(editor.get(), 2);
    QTest::mouseClick(button(editor.get(), QStringLiteral("Ok")), Qt::LeftButton);
    QCOMPARE(editor->getSelectedIndex(), 0);
}

void TestVorfallEditAlternativSitzplan::theSeamSeesTheTexts()
{
    // The recorder stands in for the dialog: it answers 1, which choose returns, and keeps the
    // arguments for the checks below. It must be alive during the call.
    tafeltest::Recorder<VorfallEdit_AlternativSitzplan::Seam> seam({1});
    QCOMPARE(VorfallEdit_AlternativSitzplan::choose(
                 m_two, QStringLiteral("5"), QStringLiteral("Zählen"), QStringLiteral("7b"),
                 Stores{m_desk->model(), m_rooms.get(), nullptr, nullptr, m_desk->scene()}),
             1);
    QCOMPARE(seam.count(), 1);
    QCOMPARE(seam.last().texts.value(0), QStringLiteral("3/5: Physiksaal Süd & 7b"));
    QCOMPARE(seam.last().anzahlText, QStringLiteral("5"));
    QCOMPARE(seam.last().kurs, QStringLiteral("7b"));
}

void TestVorfallEditAlternativSitzplan::aModalRunReportsTheChoice()
{
    tafeltest::RealDialogs<VorfallEdit_AlternativSitzplan::Seam> real;
    // The static choose blocks until the dialog is closed, so the input has to be queued before
    // it. The timer fires in the dialog's own event loop, when the editor is the active modal
    // widget.
    QTimer::singleShot(0, this, [] {
        auto* editor = qobject_cast<VorfallEdit_AlternativSitzplan*>(QApplication::activeModalWidget());
        QVERIFY(editor);
        choose(editor, 1);
        QTest::mouseClick(button(editor, QStringLiteral("Ok")), Qt::LeftButton);
    });
    // One suggestion only, so a single Down key ends on index 0, the value choose must return.
    const QList<SitzplanVorschlag> one{{QStringLiteral("1"), QStringLiteral("8a"), 4}};
    QCOMPARE(VorfallEdit_AlternativSitzplan::choose(
                 one, QStringLiteral("4"), QStringLiteral("Zählen"), QStringLiteral("7b"),
                 Stores{m_desk->model(), m_rooms.get(), nullptr, nullptr, m_desk->scene()}),
             0);
}

TAFEL_TEST_MAIN(TestVorfallEditAlternativSitzplan)
#include "tst_vorfalledit_alternativsitzplan.moc"
