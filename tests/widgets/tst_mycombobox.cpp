/*
 * Checks that MyComboBox keeps showing its choice in a read-only, centred line edit and reports a
 * choice in a fixed order. verifyReadOnlyCentredLine() holds the condition, and the tests apply it
 * to a new box and again after the line was removed or altered and a change event came.
 */
#include "support/TestSupport.h"

#include "widgets/MyComboBox.h"

#include <QLineEdit>

namespace {
// A failed check leaves only this function; the test is marked as failed and goes on in its
// caller.
void verifyReadOnlyCentredLine(const MyComboBox& box)
{
    QVERIFY(box.isEditable());
    QLineEdit* line = box.getLineEdit();
    QVERIFY(line);
    QVERIFY(line->isReadOnly());
    QCOMPARE(line->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QVERIFY(line->inputMethodHints() & Qt::ImhNoPredictiveText);
}
} // namespace

class TestMyComboBox : public QObject
{
    Q_OBJECT

private slots:
    void showsItsChoiceInAReadOnlyCentredLine();
    void everyChangeEventRestoresTheLine_data();
    void everyChangeEventRestoresTheLine();
    void aChoiceReportsTheTextThenTheIndex();
};

void TestMyComboBox::showsItsChoiceInAReadOnlyCentredLine()
{
    MyComboBox box;
    verifyReadOnlyCentredLine(box);
    box.addItems({"Anlass", "Datum", "Reihe"});
    box.setCurrentIndex(1);
    QCOMPARE(box.getLineEdit()->text(), QStringLiteral("Datum"));

    box.show();
    // The keys go straight to the line edit. Neither the shown text nor the number of entries may
    // change.
    QTest::keyClicks(box.getLineEdit(), QStringLiteral("xyz"));
    QCOMPARE(box.currentText(), QStringLiteral("Datum"));
    QCOMPARE(box.count(), 3);
}

void TestMyComboBox::everyChangeEventRestoresTheLine_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("disabled and enabled") << "enabled";
    QTest::newRow("style sheet") << "style";
    QTest::newRow("font") << "font";
}

void TestMyComboBox::everyChangeEventRestoresTheLine()
{
    QFETCH(QString, change);
    MyComboBox box;
    box.addItems({"eins", "zwei"});
    box.setCurrentIndex(1);
    // A caller that switches editing off, as the editor rows do, gets the line back with the
    // next change.
    box.setEditable(false);
    // QComboBox deletes its line edit when editing is switched off, so the line checked below is a
    // new one.
    QVERIFY(!box.getLineEdit());
    if (change == QLatin1String("enabled")) {
        box.setEnabled(false);
        box.setEnabled(true);
    } else if (change == QLatin1String("style")) {
        box.setStyleSheet(QStringLiteral("QComboBox { color: red; }"));
    } else {
        QFont font = box.font();
        font.setPixelSize(31);
        box.setFont(font);
    }
    verifyReadOnlyCentredLine(box);
    QCOMPARE(box.getLineEdit()->text(), QStringLiteral("zwei"));

    // Second half: the line stays but two of its properties are altered by hand. A single change
    // event, here the disabling, must set both back.
    box.getLineEdit()->setAlignment(Qt::AlignLeft);
    box.getLineEdit()->setReadOnly(false);
    box.setEnabled(false);
    verifyReadOnlyCentredLine(box);
}

void TestMyComboBox::aChoiceReportsTheTextThenTheIndex()
{
    MyComboBox box;
    box.addItems({"eins", "zwei"});
    QStringList seen;
    // Connected after addItems(), which itself selects the first entry; otherwise "eins" would
    // stand in the list too.
    connect(&box, &QComboBox::editTextChanged, this, [&](const QString& text) { seen << "text " + text; });
    connect(&box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [&](int index) { seen << QStringLiteral("index %1").arg(index); });
    box.setCurrentIndex(1);
    // The text comes first, so a slot on the index already finds the new text in the line.
    QCOMPARE(seen, (QStringList{"text zwei", "index 1"}));
}

TAFEL_TEST_MAIN(TestMyComboBox)
#include "tst_mycombobox.moc"
