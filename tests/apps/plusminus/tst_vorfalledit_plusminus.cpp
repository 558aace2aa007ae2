/*
 * Drives the editor for one stored event through its own widgets and checks what ends up in the
 * model. Before each test function or data row, init loads Document into a fresh store and makes a
 * window and a scene; open then builds the editor as a child of that window. The tests press keys
 * and buttons and read the result back with stored, or read the rows through getFieldValue. The
 * editor works on the model owned by m_store, so cleanup has to destroy it before the store.
 */
#include "support/MainStore.h"
#include "support/TestSupport.h"

#include "apps/plusminus/VorfallEdit_PlusMinus.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyYesNoWidget.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

namespace {
// Pupil 1 in 7a and 8b with one global App "Mitarbeit": event 1 (7a, "T!", with seconds),
// event 2 (8b, without "Gezeigt"), event 3 of a course the pupil left.
const QByteArray Document =
    "<!DOCTYPE schoolxbel>\n<schoolxbel version=\"1.0\">\n<META_DB><VorfallMaxID>3</VorfallMaxID></META_DB>\n"
    "<META_Kurs><Kurstitel>7a</Kurstitel><ID>1</ID></META_Kurs>\n"
    "<META_Kurs><Kurstitel>8b</Kurstitel><ID>1</ID></META_Kurs>\n"
    "<META_Anwendung><Anwendungsname Bereich=\"global\">Mitarbeit</Anwendungsname><Typ>Bewertung+-</Typ>"
    "</META_Anwendung>\n"
    "<Person><ID>1</ID><Name>Anna Berger</Name><Vorname>Anna</Vorname><Nachname>Berger</Nachname>"
    "<Kurs><Kurstitel>7a</Kurstitel></Kurs><Kurs><Kurstitel>8b</Kurstitel></Kurs>"
    "<Anwendung><Anwendungsname Bereich=\"global\">Mitarbeit</Anwendungsname><Typ>Bewertung+-</Typ>"
    "<Vorfall><ID>1</ID><Datum>20240305</Datum><Uhrzeit>073005</Uhrzeit><Kurs>7a</Kurs><Wert>T!</Wert>"
    "<Anlass>Vokabeltest</Anlass><Gezeigt>nein</Gezeigt></Vorfall>"
    "<Vorfall><ID>2</ID><Datum>20240306</Datum><Uhrzeit>080000</Uhrzeit><Kurs>8b</Kurs><Wert>+</Wert></"
    "Vorfall>"
    "<Vorfall><ID>3</ID><Datum>20240307</Datum><Uhrzeit>080000</Uhrzeit><Kurs>6c</Kurs><Wert>?</Wert>"
    "<Gezeigt>ja</Gezeigt></Vorfall>"
    "</Anwendung></Person>\n</schoolxbel>\n";

// Lifts the base class's buttons into public accessors so that the tests can click them. It
// changes no behaviour, so what is tested is the base class.
class Editor : public VorfallEdit_PlusMinus
{
public:
    using VorfallEdit_PlusMinus::VorfallEdit_PlusMinus;
    QPushButton* ok() const { return okButton; }
    QPushButton* neu() const { return neuButton; }
    QPushButton* loeschen() const { return loeschenButton; }
    QPushButton* abbrechen() const { return abbrechenButton; }
    // Relies on the input widgets carrying their field key as object name. The result is null when
    // no child of type T has that name.
    template <typename T> T* row(const QString& key) const { return findChild<T*>(key); }
};
} // namespace

class TestVorfallEditPlusMinus : public QObject
{
    Q_OBJECT

    std::unique_ptr<tafeltest::MainStore> m_store;
    std::unique_ptr<QWidget> m_window;
    // The editor's size anchor, inside the window.
    QGraphicsScene* m_anchor = nullptr;
    QPointer<Editor> m_editor;

    MyModel* model() { return &m_store->model(); }
    Editor* open(const QString& bereich, const QString& vorfallId)
    {
        m_editor = new Editor(QStringLiteral("1"), QStringLiteral("Mitarbeit"), bereich, vorfallId,
                              Stores{model(), nullptr, nullptr, nullptr, m_anchor}, m_window.get());
        m_editor->show();
        return m_editor;
    }
    // The scope is fixed to 7a although event 2 belongs to 8b: the events lie in the pupil's one
    // global App element, and cancelAndDelete expects to read "+" for event 2 this way.
    QString stored(const QString& vorfallId, const QString& key)
    {
        return model()->getVorfallValue(QStringLiteral("1"), QStringLiteral("Mitarbeit"),
                                        QStringLiteral("7a"), vorfallId, key);
    }

    // Moves the selection by one entry with the keyboard, as a user would; a plain QComboBox sends
    // its activated signal for such input but not for setCurrentIndex. From "T!" one step leads to
    // "NB".
    static void pickNext(MyComboBox* combo)
    {
        combo->setFocus(Qt::TabFocusReason);
        QTest::keyClick(combo, Qt::Key_Down);
    }

private slots:
    void init()
    {
        m_store = std::make_unique<tafeltest::MainStore>(Document);
        QVERIFY(m_store->isLoaded());
        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 800);
        m_anchor = new QGraphicsScene(m_window.get());
    }
    void cleanup()
    {
        // Deleting null is harmless, which covers a test whose editor is already gone. Deferred
        // deletes are then flushed while window and model still exist.
        delete m_editor.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_window.reset();
        m_store.reset();
    }

    void rowsShowTheStoredEvent()
    {
        // No scope is passed, so the 7a checked next has to come from the event's own Kurs. The
        // stored forms are shown converted: 20240305 as 05.03.2024 and 073005 as 07:30:05.
        Editor* editor = open(QString(), QStringLiteral("1"));
        QCOMPARE(editor->scope(), QStringLiteral("7a"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("Vorfall ändern: Mitarbeit"));
        QVERIFY(editor->neu()->isHidden());
        QCOMPARE(editor->getFieldValue(QStringLiteral("Wert")), QStringLiteral("T!"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Anlass")), QStringLiteral("Vokabeltest"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Gezeigt")), QStringLiteral("nein"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Datum")), QStringLiteral("05.03.2024"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Uhrzeit")), QStringLiteral("07:30:05"));
        MyComboBox* kurs = editor->row<MyComboBox>(QStringLiteral("Kurs"));
        QVERIFY(kurs);
        QCOMPARE(kurs->count(), 2);
        QCOMPARE(kurs->currentText(), QStringLiteral("7a"));
        QCOMPARE(editor->row<MyComboBox>(QStringLiteral("Wert"))->count(), 7);
    }

    void okWithoutEditsWritesNothing_data()
    {
        QTest::addColumn<QString>("vorfallId");
        QTest::newRow("offered values") << "1";
        // Event 3 has the mark "?" and the course 6c, which is none of the pupil's courses. OK
        // must neither swap them for an offered entry nor blank them.
        QTest::newRow("mark and course not offered") << "3";
    }
    void okWithoutEditsWritesNothing()
    {
        QFETCH(QString, vorfallId);
        const QHash<QString, QString> before{{"Wert", stored(vorfallId, "Wert")},
                                             {"Kurs", stored(vorfallId, "Kurs")},
                                             {"Uhrzeit", stored(vorfallId, "Uhrzeit")}};
        Editor* editor = open(QStringLiteral("7a"), vorfallId);
        QVERIFY(!editor->isModified());
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QVERIFY(!editor->isVisible());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(stored(vorfallId, it.key()), it.value());
    }

    // Two rows are changed and the others left alone. The untouched time must keep its seconds,
    // 073005, and isUpdateNotwendig must report the change.
    void changedMarkIsStored()
    {
        Editor* editor = open(QStringLiteral("7a"), QStringLiteral("1"));
        pickNext(editor->row<MyComboBox>(QStringLiteral("Wert")));
        QTest::mouseClick(editor->row<MyYesNoWidget>(QStringLiteral("Gezeigt"))->getYesButton(),
                          Qt::LeftButton);
        QTest::mouseClick(editor->ok(), Qt::LeftButton);
        QCOMPARE(stored("1", "Wert"), QStringLiteral("NB"));
        QCOMPARE(stored("1", "Gezeigt"), QStringLiteral("ja"));
        QCOMPARE(stored("1", "Anlass"), QStringLiteral("Vokabeltest"));
        QCOMPARE(stored("1", "Uhrzeit"), QStringLiteral("073005"));
        QVERIFY(model()->isUpdateNotwendig("1", "Mitarbeit", "7a"));
    }

    void cancelAndDelete()
    {
        Editor* editor = open(QStringLiteral("7a"), QStringLiteral("2"));
        // The editor was opened under 7a, but the event's Kurs 8b wins. Event 2 has no Gezeigt
        // element, and the row then reads "nein".
        QCOMPARE(editor->scope(), QStringLiteral("8b"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Gezeigt")), QStringLiteral("nein"));
        pickNext(editor->row<MyComboBox>(QStringLiteral("Wert")));
        QTest::mouseClick(editor->abbrechen(), Qt::LeftButton);
        QCOMPARE(stored("2", "Wert"), QStringLiteral("+"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Has to exist before the click: it supplies the Yes for the confirmation and counts the
        // boxes asked for.
        tafeltest::MessageBoxRecorder boxes({QMessageBox::Yes});
        editor = open(QStringLiteral("7a"), QStringLiteral("2"));
        QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QVERIFY(model()->findVorfall("1", "Mitarbeit", "8b", "2").isNull());
    }

    void unknownScopeShowsEmptyRows()
    {
        // Neither the course 9z nor the event 99 is in Document. The editor must still open, with
        // empty text, the fallback "nein" and no mark selected, which a combo box reports as index
        // -1.
        Editor* editor = open(QStringLiteral("9z"), QStringLiteral("99"));
        QCOMPARE(editor->getFieldValue(QStringLiteral("Anlass")), QString());
        QCOMPARE(editor->getFieldValue(QStringLiteral("Gezeigt")), QStringLiteral("nein"));
        QCOMPARE(editor->row<MyComboBox>(QStringLiteral("Wert"))->currentIndex(), -1);
    }
};

TAFEL_TEST_MAIN(TestVorfallEditPlusMinus)
#include "tst_vorfalledit_plusminus.moc"
