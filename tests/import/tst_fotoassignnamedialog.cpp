/*
 * Checks the dialog in which a teacher picks the person belonging to a photo: nothing is chosen at
 * first, a choice fills in a question, and the Ja button makes the choice the result. The tests
 * build the dialog directly with a list of names and read its widgets, apart from the last one,
 * which goes through the static chooseName with a recorder answering. Two further tests look at
 * sizes and at the drawn pixels after styleThis().
 */
#include "support/FotoFolder.h"
#include "support/TestSupport.h"

#include "import/FotoAssignNameDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace tafeltest;

class TestFotoAssignNameDialog : public QObject
{
    Q_OBJECT

private slots:
    void nothingChosenAtFirst();
    void choiceAsksAndAssigns();
    void abbruchAfterAChoiceGivesNothing();
    void looksOfTheButtonsAndThePhoto();
    void theChosenNameIsReadable();
    void seamAnswersWithoutADialog();
};

void TestFotoAssignNameDialog::nothingChosenAtFirst()
{
    MainStore store(mainDataWith(QByteArray()));
    SizedWindow window;
    FotoAssignNameDialog dialog(&store.model(), nullptr, window.anchor, {"Anna Muster", "Ben Berg"});
    // A combo box selects its first entry by itself when it is filled, so the dialog has to undo
    // that. Otherwise a hasty Ja would assign the first name.
    QCOMPARE(dialog.nameComboBox()->currentIndex(), -1);
    QVERIFY(!dialog.nameComboBox()->isEditable());
    QVERIFY(!dialog.jaButton()->isEnabled());
    QCOMPARE(dialog.informativeTextLabel()->text(), QString());
    QCOMPARE(dialog.getSelectedName(), QString());
}

void TestFotoAssignNameDialog::choiceAsksAndAssigns()
{
    MainStore store(mainDataWith(QByteArray()));
    SizedWindow window;
    // The name contains a tag on purpose: as rich text the label would swallow it, so the plain
    // text format is checked as well.
    FotoAssignNameDialog dialog(&store.model(), nullptr, window.anchor, {"Anna <b>Muster", "Ben Berg"});
    QSignalSpy yes(&dialog, &FotoAssignNameDialog::yesClicked);
    dialog.nameComboBox()->setCurrentIndex(0);
    QVERIFY(dialog.jaButton()->isEnabled());
    QCOMPARE(dialog.informativeTextLabel()->text(), QStringLiteral("Ist Anna <b>Muster die richtige Person zum Bild?"));
    QCOMPARE(dialog.informativeTextLabel()->textFormat(), Qt::PlainText);
    // A second choice replaces the question, and the name standing at the moment of Ja is the
    // result.
    dialog.nameComboBox()->setCurrentIndex(1);
    QCOMPARE(dialog.informativeTextLabel()->text(), QStringLiteral("Ist Ben Berg die richtige Person zum Bild?"));
    QTest::mouseClick(dialog.jaButton(), Qt::LeftButton);
    QCOMPARE(yes.count(), 1);
    QCOMPARE(dialog.getSelectedName(), QStringLiteral("Ben Berg"));
}

void TestFotoAssignNameDialog::theChosenNameIsReadable()
{
    MainStore store(mainDataWith(QByteArray()));
    SizedWindow window;
    FotoAssignNameDialog dialog(&store.model(), nullptr, window.anchor, {"Maximilian Obermeier"});
    dialog.styleThis();
    dialog.show();
    dialog.nameComboBox()->setCurrentIndex(0);
    // What the teacher sees of the box left of its arrow: the name in a colour of its own.
    const QImage shown = dialog.nameComboBox()->grab().toImage();
    const QColor background(store.model().color2);
    // The rightmost strip, as wide as the box is high, is left out because of the arrow: a box of
    // 200 by 30 is read up to x = 169. A pixel counts when its lightness, from 0 to 255, is more
    // than 60 away from the background.
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width() - shown.height(); ++x)
            if (qAbs(QColor(shown.pixel(x, y)).lightness() - background.lightness()) > 60)
                ++differing;
    QVERIFY2(differing > 20, qPrintable(QString::number(differing)));
}

void TestFotoAssignNameDialog::abbruchAfterAChoiceGivesNothing()
{
    MainStore store(mainDataWith(QByteArray()));
    SizedWindow window;
    FotoAssignNameDialog dialog(&store.model(), nullptr, window.anchor, {"Anna Muster"});
    dialog.nameComboBox()->setCurrentIndex(0);
    // Choosing a name is not yet an answer, so Nein must leave the result as empty as if nothing
    // had been chosen.
    QTest::mouseClick(dialog.neinButton(), Qt::LeftButton);
    QCOMPARE(dialog.getSelectedName(), QString());
}

void TestFotoAssignNameDialog::looksOfTheButtonsAndThePhoto()
{
    MainStore store(mainDataWith(QByteArray()));
    SizedWindow window;
    FotoAssignNameDialog dialog(&store.model(), nullptr, window.anchor, {"Anna Muster"});
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    dialog.setPixmap(QPixmap::fromImage(wide));
    dialog.styleThis();
    QVERIFY(dialog.jaButton()->minimumWidth() >= 3 * 45);
    QCOMPARE(dialog.bildLabel()->size(), QSize(135, 135));
    // The photo is fitted to the width and keeps its proportions: 400 by 100 becomes 135 by 33, as
    // 100 * 135 / 400 is 33.75 and the fraction is cut.
    QCOMPARE(dialog.bildLabel()->pixmap(Qt::ReturnByValue).size(), QSize(135, 33));
    // Enter can press an auto-default button in a dialog, which would assign the photo without a
    // deliberate click.
    QVERIFY(!dialog.jaButton()->autoDefault());
}

void TestFotoAssignNameDialog::seamAnswersWithoutADialog()
{
    Recorder<FotoAssignNameDialog::Seam> recorder({QStringLiteral("Ben Berg")});
    // The recorder's prepared answer comes back as the chosen name, so null models and an empty
    // pixmap are enough here.
    const QString chosen =
        FotoAssignNameDialog::chooseName(nullptr, nullptr, nullptr, {"Anna Muster", "Ben Berg"}, QPixmap(), "Ben");
    QCOMPARE(chosen, QStringLiteral("Ben Berg"));
    QCOMPARE(recorder.last().text, FotoAssignNameDialog::requestText());
}

TAFEL_TEST_MAIN(TestFotoAssignNameDialog)
#include "tst_fotoassignnamedialog.moc"
