/*
 * Drives the attendance event editor through its own widgets and reads the outcome back from the
 * model. A case stores one event with makeEvent(), keeps its id in m_id, opens an editor on it,
 * clicks or types, and then confirms with "Ok" or closes. As stored() reads through m_id, that
 * field has to be set before a stored value is asked for. The fixture is built anew for each case,
 * so no event carries over to the next.
 */
#include "support/AppFixture.h"

#include "apps/anwesenheit/VorfallEdit_Anwesenheit.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyMessageBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using tafeltest::MessageBoxRecorder;

namespace {
const QString App = QStringLiteral("Anwesenheit");
}

// The attendance event editor over a fixture event: "nie" round trip, the exclusions between
// excused and never to be excused, and the rows that follow the type.
class TestVorfallEditAnwesenheit : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::AppFixture> m_fixture;
    QString m_id;
    MyModel* model() { return m_fixture->model(); }

    QString makeEvent(const QString& typ, const QString& entschuldigt)
    {
        model()->addAppToPerson("1", App, "Spezialtyp", "global");
        return model()->createVorfall("1", App, "10a",
                                      {{"Datum", "20260316"},
                                       {"Uhrzeit", "081000"},
                                       {"Kurs", "10a"},
                                       {"Typ", typ},
                                       {"Stundenzahl", "2"},
                                       {"Verspätung", "0"},
                                       {"Entschuldigt", entschuldigt},
                                       {"Zählbar", "ja"}});
    }
    VorfallEdit_Anwesenheit* open(const QString& vorfallId)
    {
        // Nothing here owns the editor. The cases hold it in a QPointer, which turns null once a
        // confirmed editor has deleted itself.
        auto* edit = new VorfallEdit_Anwesenheit(QStringLiteral("1"), App, QStringLiteral("10a"), vorfallId,
                                                 m_fixture->stores());
        edit->show();
        return edit;
    }
    QString stored(const QString& key) { return model()->getVorfallValue("1", App, "10a", m_id, key); }
    void clickOk(QDialog* edit)
    {
        // The button is found by its visible text. If no button reads "Ok", nothing is clicked,
        // and the case fails only at a later check.
        for (QPushButton* button : edit->findChildren<QPushButton*>())
            if (button->text() == QLatin1String("Ok"))
                QTest::mouseClick(button, Qt::LeftButton);
    }
    static void tap(QCheckBox* box) { box->click(); }

private slots:
    void init()
    {
        m_fixture = std::make_unique<tafeltest::AppFixture>(nullptr);
        QVERIFY(m_fixture->isReady());
    }
    void cleanup()
    {
        // Pending deletions run first, so that closed widgets are destroyed while the fixture and
        // its stores still exist.
        tafeltest::AppFixture::runDeferredDeletes();
        m_fixture.reset();
    }

    void nieRoundTrip()
    {
        m_id = makeEvent("Fehlstunden", "nie");
        QPointer<VorfallEdit_Anwesenheit> edit = open(m_id);
        QVERIFY(edit->nieCheckBox()->isChecked());
        QVERIFY(edit->entschuldigtWidget()->isNo());
        QSignalSpy updates(edit.data(), &AbstractVorfallEdit::dataNeedsUpdate);
        clickOk(edit);
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(edit.isNull());
        QCOMPARE(stored("Entschuldigt"), QStringLiteral("nie"));
        // "nie" is kept as a value of "Entschuldigt" alone; a child element "NieEntschuldigen"
        // must not appear beside it.
        QVERIFY(
            !model()->findVorfall("1", App, "10a", m_id).firstChildElement("NieEntschuldigen").isElement());
    }

    void excusedAndNeverExcludeEachOther()
    {
        m_id = makeEvent("Fehlstunden", "nein");
        QPointer<VorfallEdit_Anwesenheit> edit = open(m_id);
        tap(edit->nieCheckBox());
        QVERIFY(edit->entschuldigtWidget()->isNo());
        QTest::mouseClick(edit->entschuldigtWidget()->getYesButton(), Qt::LeftButton);
        QVERIFY(!edit->nieCheckBox()->isChecked());
        clickOk(edit);
        tafeltest::AppFixture::runDeferredDeletes();
        QCOMPARE(stored("Entschuldigt"), QStringLiteral("ja"));
    }

    void neverTakenBackOpensTheAbsence()
    {
        m_id = makeEvent("Fehlstunden", "nie");
        QPointer<VorfallEdit_Anwesenheit> edit = open(m_id);
        // Unticking "nie" does not make the absence excused: "nie" becomes "nein", not "ja".
        tap(edit->nieCheckBox());
        clickOk(edit);
        tafeltest::AppFixture::runDeferredDeletes();
        QCOMPARE(stored("Entschuldigt"), QStringLiteral("nein"));
    }

    void excusedAndNeverTogetherIsRefused()
    {
        m_id = makeEvent("Fehlstunden", "nein");
        QPointer<VorfallEdit_Anwesenheit> edit = open(m_id);
        {
            // With its signals blocked the box tells nobody that it was ticked, so "nie" and "ja"
            // can stand together, a state the clicks of the case above do not reach.
            const QSignalBlocker blocker(edit->nieCheckBox());
            edit->nieCheckBox()->setChecked(true);
            edit->entschuldigtWidget()->setYes(true);
        }
        MessageBoxRecorder boxes({0});
        clickOk(edit);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Unlogisch"));
        // A refused "Ok" leaves the editor open with its entries, and the stored event keeps its
        // old value.
        QVERIFY(edit && edit->isVisible());
        QCOMPARE(stored("Entschuldigt"), QStringLiteral("nein"));
        edit->close();
    }

    void rowsFollowTheType()
    {
        m_id = makeEvent("Verspätung", "nein");
        QPointer<VorfallEdit_Anwesenheit> edit = open(m_id);
        // isVisibleTo() asks about the row within the editor and does not depend on the window
        // being on screen. The key must name an existing widget, as the result of findChild() is
        // used unchecked.
        const auto shown = [&](const QString& key) {
            return edit->findChild<QWidget*>(key)->isVisibleTo(edit);
        };
        QVERIFY(shown("Verspätung"));
        QVERIFY(!shown("Stundenzahl"));
        QVERIFY(shown("Entschuldigt"));
        auto* combo = edit->findChild<MyComboBox*>("Typ");
        combo->setFocus(Qt::TabFocusReason);
        // One step up from "Verspätung" swaps the two amount rows. The excuse row was visible on
        // opening, but after a step up and a step down it is expected to be hidden.
        QTest::keyClick(combo, Qt::Key_Up);
        QVERIFY(shown("Stundenzahl") && !shown("Verspätung"));
        QTest::keyClick(combo, Qt::Key_Down);
        QVERIFY(!shown("Entschuldigt"));
        edit->close();
    }
};

TAFEL_TEST_MAIN(TestVorfallEditAnwesenheit)
#include "tst_vorfalledit_anwesenheit.moc"
