/*
 * Tests the base of the event editors through ProbeEdit, which has rows of many kinds, against
 * main data read from a fixture file. open() shows the editor on a stored event, changeRow() edits
 * one row with real mouse and key input, and commitOk() or another button ends the session. The
 * tests then compare the event's stored fields, the update signal, the message boxes and whether
 * the editor still exists. Closing deletes the editor only through a deferred delete, so
 * flushDeletes() has to run before m_editor is checked for null.
 */
#include "support/DocumentBytes.h"
#include "support/MainDataFixture.h"
#include "support/TestSupport.h"

#include "framework/editor/AbstractVorfallEdit.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyDateTimeEdit.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"
#include "widgets/MyTimeEdit.h"
#include "widgets/MyYesNoWidget.h"

#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <memory>

namespace {

const QString PersonId = QStringLiteral("1");
const QString AppName = QStringLiteral("Probe");
const QString Bereich = QStringLiteral("Kurs 1");
// The fixture's event. The next one created gets "8", and the names of its note files start with
// person and event, as in "1_7_Grund.htm".
const QString EventId = QStringLiteral("7");

// An editor with one row of every kind over the fixture's event.
class ProbeEdit : public AbstractVorfallEdit
{
public:
    // One call of the hook, with the value that the row had recorded before it.
    struct HookCall
    {
        QString key;
        QString value;
        QString previous;
    };

    ProbeEdit(MyModel* model, const QString& vorfallId, QGraphicsScene* owner, QWidget* parent)
        : AbstractVorfallEdit(PersonId, AppName, Bereich, vorfallId,
                              Stores{model, nullptr, nullptr, nullptr, owner}, {}, parent)
    {
        // Called here and not left to the base constructor, where the override would not be
        // reached yet. All rows have to exist before finishLayout() closes the layout.
        createFields();
        finishLayout();
    }

    void createFields() override
    {
        addLineEditRow(QStringLiteral("Name"), QStringLiteral("Name"), stored(QStringLiteral("Name")));
        // Anything stored other than "ja", including nothing at all, leaves the box unticked.
        addCheckBoxRow(QStringLiteral("Dabei"), QStringLiteral("Dabei"),
                       stored(QStringLiteral("Dabei")) == "ja");
        addTextEditRow(QStringLiteral("Grund, Anmerkungen"), QStringLiteral("Grund"),
                       stored(QStringLiteral("Grund")), false);
        // Starts empty and keeps its text plain, unlike the row above; the first test compares the
        // bytes of its file to check this.
        addTextEditRow(QStringLiteral("Notiz"), QStringLiteral("Notiz"), QString(), true);
        // The flag is the negated answer: everything stored except "ja" passes true.
        addYesNoRow(QStringLiteral("Gezählt"), QStringLiteral("Gezaehlt"),
                    stored(QStringLiteral("Gezaehlt")) != "ja", {});
        addSpinBoxRow(QStringLiteral("Anzahl"), QStringLiteral("Anzahl"), stored(QStringLiteral("Anzahl")), 0,
                      100);
        // The fixture stores something here that is not a number, so the row starts at 0.
        addSpinBoxRow(QStringLiteral("Menge"), QStringLiteral("Menge"), stored(QStringLiteral("Menge")), 0,
                      100);
        addDateTimeEditRow(QStringLiteral("Zeitpunkt"), QStringLiteral("Zeitpunkt"),
                           QDateTime::fromString(stored(QStringLiteral("Zeitpunkt")), "yyyyMMdd:hhmmss"));
        addDateEditRow(QStringLiteral("Datum"), QStringLiteral("Datum"),
                       MyModel::stringToDate(stored(QStringLiteral("Datum"))));
        // Nothing is stored for this one. The row then shows the widget's first date, which must
        // not count as an edit.
        addDateEditRow(QStringLiteral("Leer"), QStringLiteral("Leer"),
                       MyModel::stringToDate(stored(QStringLiteral("Leer"))));
        addTimeEditRow(QStringLiteral("Uhrzeit"), QStringLiteral("Uhrzeit"),
                       QTime::fromString(stored(QStringLiteral("Uhrzeit")), "hhmmss"), true);
        addFileSelectRow(QStringLiteral("Bild"), QStringLiteral("Bild"), stored(QStringLiteral("Bild")),
                         false);
        addPushButtonRow(QStringLiteral("Knopf"), QStringLiteral("Knopf"), QStringLiteral("Drücken"));
        // The stored value "Veraltet" is neither of the two choices, so the box opens without a
        // current index and still shows it.
        addComboBoxRow(QStringLiteral("Art"), QStringLiteral("Art"),
                       {QStringLiteral("Fehlstunden"), QStringLiteral("Verspätung")},
                       stored(QStringLiteral("Art")), true);
        addInfoLabelRow(QStringLiteral("Ein Hinweis über drei Zeilen"), QStringLiteral("Hinweis"), 3);
    }

    void attributeChanged(const QString& key, const QString& value, QObject*) override
    {
        // changedValues still holds the earlier entry at this point, because the new value is
        // recorded only after the hook. For the first edit of a row the previous value is
        // therefore empty, not the stored one.
        hookCalls.append({key, value, changedValues.value(key)});
    }

    // Finds the editor by its object name, which is the row's key. Gives null when there is no
    // such row or when its widget is not a T.
    template <typename T> T* editor(const QString& key) const
    {
        for (QWidget* widget : editorWidgets)
            if (widget->objectName() == key)
                return qobject_cast<T*>(widget);
        return nullptr;
    }
    QLabel* caption(const QString& key) const
    {
        // Other widgets can share the list and the key, so everything that is not a QLabel is
        // passed over.
        for (QWidget* widget : labelWidgets)
            if (widget->objectName() == key && qobject_cast<QLabel*>(widget))
                return static_cast<QLabel*>(widget);
        return nullptr;
    }

    // These accessors open the base's protected members to the tests and change nothing.
    int rows() const { return rowsHeight; }
    int h() const { return widgetHeight; }
    int half() const { return halfHeight; }
    QHash<QString, QString> changed() const { return changedValues; }
    QHash<QString, QString> folders() const { return chosenFolders; }
    QPushButton* ok() const { return okButton; }
    QPushButton* neu() const { return neuButton; }
    QPushButton* loeschen() const { return loeschenButton; }
    QPushButton* abbrechen() const { return abbrechenButton; }

    QList<HookCall> hookCalls;

private:
    // Usable while the rows are being built, because the base constructor has already set the
    // model and the ids by then.
    QString stored(const QString& key) const
    {
        return model->getVorfallValue(id, appName, bereich, vorfallId, key);
    }
};

// The whole document as it would be saved, for comparing it byte by byte before and after an
// editor session.
QByteArray documentBytes(MyModel& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return model.write(&buffer) ? bytes : QByteArray("write failed");
}

// A tap on the box itself: the row is far wider than the box and its text.
void tapCheckBox(QCheckBox* box)
{
    // Half the height from both edges: in a row 40 pixels high that is the point (20, 20), which
    // lies on the box at the left end.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->height() / 2, box->height() / 2));
}

void flushDeletes()
{
    // deleteLater() only posts an event, and a test that does not return to the event loop would
    // never see it handled. Naming the event type makes Qt deliver these deletes at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Every test works on its own copy of the data and its own window, since most of them change the
// stored event.
class TestAbstractVorfallEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okWritesEveryChangedRowInItsFormat();
    void okWithoutChangeWritesNothing();
    void rowsFilledByCodeAreNoEdits();
    void hookSeesThePreviousValue();
    void newStateDiscardsTheEvent_data();
    void newStateDiscardsTheEvent();
    void newEventSavedWithoutClosingSurvivesTheDiscard();
    void editStateClosingWritesNothing_data();
    void editStateClosingWritesNothing();
    void loeschenAsksFirst_data();
    void loeschenAsksFirst();
    void failingTextWriteKeepsTheEditorOpen();
    void vanishedEventKeepsTheEditorOpen();
    void editorAsOpened();

private:
    ProbeEdit* open(const QString& vorfallId = EventId);
    void commitOk();
    QHash<QString, QString> eventFields(const QString& vorfallId = EventId);
    void changeRow(const QString& key);

    std::unique_ptr<tafeltest::MainDataFixture> m_data;
    std::unique_ptr<QWidget> m_window;
    QGraphicsScene* m_owner = nullptr;
    // Turns null by itself once the editor is deleted, which is how the tests tell a closed editor
    // from an open one.
    QPointer<ProbeEdit> m_editor;
};

void TestAbstractVorfallEdit::init()
{
    m_data = std::make_unique<tafeltest::MainDataFixture>(QStringLiteral("hauptdaten_vorfalledit.xmld"));
    QVERIFY(m_data->isRead());
    m_window = std::make_unique<QWidget>();
    // editorAsOpened() computes the editor's size limits and position from exactly these numbers.
    m_window->resize(1920, 1080);
    // A child of the window, so it is destroyed with it and needs no delete in cleanup().
    m_owner = new QGraphicsScene(m_window.get());
}

void TestAbstractVorfallEdit::cleanup()
{
    // The editor goes first because it works on the model and is a child of the window. If the
    // test has already closed it, the pointer is null and the delete does nothing.
    delete m_editor.data();
    flushDeletes();
    m_window.reset();
    m_data.reset();
}

ProbeEdit* TestAbstractVorfallEdit::open(const QString& vorfallId)
{
    m_editor = new ProbeEdit(&m_data->model(), vorfallId, m_owner, m_window.get());
    m_editor->show();
    // Rows are committed when they lose the focus, and focus changes need an active window. If
    // activation fails, the warning explains the failures that follow.
    QApplication::setActiveWindow(m_editor);
    if (!QTest::qWaitForWindowActive(m_editor))
        qWarning("editor window not active");
    return m_editor;
}

void TestAbstractVorfallEdit::commitOk()
{
    // The click moves the focus away from the row being edited, which commits it, then saves.
    QTest::mouseClick(m_editor->ok(), Qt::LeftButton);
}

// Gives an empty hash when the event does not exist, which the tests use as the sign that it was
// deleted.
QHash<QString, QString> TestAbstractVorfallEdit::eventFields(const QString& vorfallId)
{
    const QList<QHash<QString, QString>> list = m_data->model().getVorfallList(PersonId, AppName, Bereich);
    for (const auto& fields : list)
        if (fields.value(QStringLiteral("ID")) == vorfallId)
            return fields;
    return {};
}

// Edits one row the way a user would, by clicks and keys. Setting the values from code would not
// do, since such values are not taken as edits.
void TestAbstractVorfallEdit::changeRow(const QString& key)
{
    ProbeEdit* e = m_editor;
    const auto stepSection = [](QDateTimeEdit* edit, QDateTimeEdit::Section section) {
        // The focus comes first because gaining it by tab selects a section itself and would undo
        // the choice made below. Key up then adds one: 10.03. becomes 11.03., and 08:15 becomes
        // 09:15.
        edit->setFocus(Qt::TabFocusReason);
        edit->setCurrentSection(section);
        QTest::keyClick(edit, Qt::Key_Up);
    };
    if (key == "Name") {
        QLineEdit* line = e->editor<QLineEdit>(key);
        QTest::mouseClick(line, Qt::LeftButton);
        // The click puts the cursor wherever it lands; End makes sure that "Alt" becomes "Altx".
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClicks(line, "x");
    } else if (key == "Dabei") {
        tapCheckBox(e->editor<QCheckBox>(key));
    } else if (key == "Grund" || key == "Notiz") {
        QTextEdit* text = e->editor<QTextEdit>(key);
        text->setFocus(Qt::TabFocusReason);
        // The cursor still stands at the start of the text, so the words are put in front of what
        // is there.
        QTest::keyClicks(text, "Neu: ");
    } else if (key == "Gezaehlt") {
        QTest::mouseClick(e->editor<MyYesNoWidget>(key)->getYesButton(), Qt::LeftButton);
    } else if (key == "Anzahl" || key == "Menge") {
        // One click on the right button takes "Menge" from 0 to 10.
        QTest::mouseClick(e->editor<MyExtendedSpinBox>(key)->getRightButton(), Qt::LeftButton);
    } else if (key == "Zeitpunkt" || key == "Datum" || key == "Leer") {
        stepSection(e->editor<QDateTimeEdit>(key), QDateTimeEdit::DaySection);
    } else if (key == "Uhrzeit") {
        stepSection(e->editor<QDateTimeEdit>(key), QDateTimeEdit::HourSection);
    } else if (key == "Bild" || key == "Knopf") {
        // For "Bild" this opens a file dialog, so a recorder with an answer has to be in place.
        // "Knopf" has no input of its own and stores its caption.
        QTest::mouseClick(e->editor<QPushButton>(key), Qt::LeftButton);
    } else if (key == "Art") {
        MyComboBox* combo = e->editor<MyComboBox>(key);
        combo->setFocus(Qt::TabFocusReason);
        // From no current index the key goes to the first choice, "Fehlstunden".
        QTest::keyClick(combo, Qt::Key_Down);
    } else {
        QFAIL(qPrintable("no row " + key));
    }
}

void TestAbstractVorfallEdit::okWritesEveryChangedRowInItsFormat()
{
    // The value expected in the data after each row was changed once by changeRow(). Text rows
    // store the name of their file and not the text, and dates and times are stored without the
    // separators shown on screen.
    const QList<QPair<QString, QString>> rows = {
        {"Name", "Altx"},
        {"Dabei", "nein"},
        {"Grund", "1_7_Grund.htm"},
        {"Notiz", "1_7_Notiz.htm"},
        {"Gezaehlt", "ja"},
        {"Anzahl", "10"},
        {"Menge", "10"}, // stored as no number, shown as 0
        {"Zeitpunkt", "20260302:101500"},
        {"Datum", "20260311"},
        {"Leer", "20000102"}, // stored empty, shown as the toolkit's first date
        {"Uhrzeit", "091500"},
        {"Bild", "max.png"},
        {"Knopf", "Drücken"},
        {"Art", "Fehlstunden"},
    };
    // The answers are used up in order: the first click on "Bild" is cancelled, and the one made
    // by changeRow() picks the file.
    tafeltest::FileDialogRecorder files({QString(), QStringLiteral("C:/Bilder/max.png")});
    tafeltest::MessageBoxRecorder boxes;
    const QHash<QString, QString> before = eventFields();
    ProbeEdit* editor = open();
    QSignalSpy updates(editor, &AbstractVorfallEdit::dataNeedsUpdate);

    // A cancelled file choice changes nothing.
    QPushButton* bild = editor->editor<QPushButton>(QStringLiteral("Bild"));
    QTest::mouseClick(bild, Qt::LeftButton);
    QCOMPARE(files.count(), 1);
    QCOMPARE(files.last().filters, QStringList{"*.*"});
    QCOMPARE(files.last().fileMode, 1);
    QCOMPARE(bild->text(), QStringLiteral("alt.png"));
    QVERIFY(editor->changed().isEmpty());
    QVERIFY(editor->folders().isEmpty());

    // Starts from all stored fields and replaces only the changed ones, so the comparison also
    // catches a field that was written without being edited.
    QHash<QString, QString> after = before;
    for (const auto& row : rows) {
        changeRow(row.first);
        after.insert(row.first, row.second);
    }
    QCOMPARE(bild->text(), QStringLiteral("max.png"));
    // The chosen path is split: the event stores only "max.png", while the folder "C:/Bilder/" is
    // kept apart from the changed values.
    QCOMPARE(editor->folders().value(QStringLiteral("Bild")), QStringLiteral("C:/Bilder/"));
    commitOk();

    QCOMPARE(boxes.count(), 0);
    QCOMPARE(eventFields(), after);
    // One signal for the whole save, not one per row, and it carries the person's id.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(updates.first().first().toString(), PersonId);
    QVERIFY(m_data->model().isUpdateNotwendig(PersonId, AppName, Bereich));
    flushDeletes();
    QVERIFY(m_editor.isNull());

    // The texts go into the notes' working copies, registered for the next save of the data.
    QStringList temp = m_data->model().getMetaDBValues(QStringLiteral("TempDatei"));
    // The model promises no order for these names, so they are sorted before the comparison.
    temp.sort();
    QCOMPARE(temp, (QStringList{"1_7_Grund.htm", "1_7_Notiz.htm"}));
    QTextDocument document;
    QVERIFY(m_data->model().openTextFile(&document, QStringLiteral("1_7_Grund.htm"), false));
    QCOMPARE(document.toPlainText(), QStringLiteral("Neu: Arzttermin & Zahnarzt"));
    // A plain row keeps its text plain, so that it opens again as the same text.
    QCOMPARE(m_data->folder().readFile(QStringLiteral("daten/texte/[TEMP]1_7_Notiz.htm")),
             QByteArray("Neu: "));
}

void TestAbstractVorfallEdit::okWithoutChangeWritesNothing()
{
    const QByteArray bytes = documentBytes(m_data->model());
    ProbeEdit* editor = open();
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(editor));
    QSignalSpy updates(editor, &AbstractVorfallEdit::dataNeedsUpdate);
    // Every field gets the focus and loses it again, as when the teacher taps through the rows.
    const QList<QWidget*> widgets = editor->findChildren<QWidget*>();
    // Passing the focus through the rows makes each one commit its content. Rows that show
    // something other than what is stored, such as 0 for "Menge" or the first date for "Leer",
    // must still not count as changed.
    for (QWidget* widget : widgets) {
        if (widget->isVisible() && widget->focusPolicy() != Qt::NoFocus &&
            !qobject_cast<QPushButton*>(widget) && !qobject_cast<QAbstractButton*>(widget))
            widget->setFocus(Qt::TabFocusReason);
    }
    QVERIFY(!editor->isModified());
    commitOk();

    QVERIFY(!m_data->model().isModified());
    // Stronger than the modified flag: even a value written back unchanged but in another format
    // would show up here.
    QCOMPARE(documentBytes(m_data->model()), bytes);
    QCOMPARE(updates.count(), 0);
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::rowsFilledByCodeAreNoEdits()
{
    ProbeEdit* editor = open();
    // A stored choice that the combo box does not offer is shown as it is.
    MyComboBox* combo = editor->editor<MyComboBox>(QStringLiteral("Art"));
    QCOMPARE(combo->currentIndex(), -1);
    // The field value comes from the text shown, not from the current index, so an outdated choice
    // is not lost.
    QCOMPARE(editor->getFieldValue(QStringLiteral("Art")), QStringLiteral("Veraltet"));

    // Values set from code change the display but call no hook and record no change. The result
    // says whether the row can take a value; the information label cannot.
    QVERIFY(editor->setFieldValue(QStringLiteral("Gezaehlt"), QStringLiteral("ja")));
    QVERIFY(editor->setFieldValue(QStringLiteral("Uhrzeit"), QStringLiteral("101010")));
    QVERIFY(editor->setFieldValue(QStringLiteral("Anzahl"), QStringLiteral("42")));
    QVERIFY(editor->setFieldValue(QStringLiteral("Knopf"), QStringLiteral("Anders")));
    QVERIFY(!editor->setFieldValue(QStringLiteral("Hinweis"), QStringLiteral("x")));
    // Set in the stored form "101010" and read back in the form shown, with colons.
    QCOMPARE(editor->getFieldValue(QStringLiteral("Uhrzeit")), QStringLiteral("10:10:10"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Anzahl")), QStringLiteral("42"));
    QVERIFY(editor->hookCalls.isEmpty());
    QVERIFY(editor->changed().isEmpty());
    QVERIFY(!editor->isModified());

    // Another row edited: only that row is written, the combo keeps what is stored.
    const QHash<QString, QString> before = eventFields();
    // The values set from code above are still on screen while this edit is saved, yet only
    // "Dabei" may reach the data.
    changeRow(QStringLiteral("Dabei"));
    commitOk();
    QHash<QString, QString> after = before;
    after.insert(QStringLiteral("Dabei"), QStringLiteral("nein"));
    QCOMPARE(eventFields(), after);
}

void TestAbstractVorfallEdit::hookSeesThePreviousValue()
{
    ProbeEdit* editor = open();
    QCheckBox* box = editor->editor<QCheckBox>(QStringLiteral("Dabei"));
    // The stored value is "ja", so the first tap records "nein" and the second records "ja" again.
    tapCheckBox(box);
    tapCheckBox(box);
    QCOMPARE(editor->hookCalls.size(), 2);
    QCOMPARE(editor->hookCalls.at(0).value, QStringLiteral("nein"));
    QCOMPARE(editor->hookCalls.at(0).previous, QString());
    QCOMPARE(editor->hookCalls.at(1).value, QStringLiteral("ja"));
    QCOMPARE(editor->hookCalls.at(1).previous, QStringLiteral("nein"));
    QCOMPARE(editor->changed().value(QStringLiteral("Dabei")), QStringLiteral("ja"));
    // Back where it started: nothing to write.
    QVERIFY(!editor->isModified());
}

void TestAbstractVorfallEdit::newStateDiscardsTheEvent_data()
{
    // The ways to leave a new event without saving it; each of them has to remove it again.
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("title bar") << "close";
    QTest::newRow("escape") << "escape";
}

void TestAbstractVorfallEdit::newStateDiscardsTheEvent()
{
    QFETCH(QString, how);
    tafeltest::MessageBoxRecorder boxes;
    // The event exists in the data before its editor opens, so giving up has to delete it and not
    // just close the window.
    const QString newId = m_data->model().createVorfall(
        PersonId, AppName, Bereich,
        {{QStringLiteral("Datum"), QStringLiteral("20260316")}, {QStringLiteral("Kurs"), Bereich}});
    QCOMPARE(newId, QStringLiteral("8"));
    QVERIFY(!eventFields(newId).isEmpty());
    ProbeEdit* editor = open(newId);
    // In this state the delete button takes over the role of cancelling, and the cancel button
    // itself is hidden.
    editor->changeToNew();
    QVERIFY(editor->isNew());
    QCOMPARE(editor->windowTitle(), QStringLiteral("Vorfall erstellen: Probe"));
    QVERIFY(editor->abbrechen()->isHidden());
    QCOMPARE(editor->loeschen()->text(), QStringLiteral("Abbrechen"));
    QSignalSpy updates(editor, &AbstractVorfallEdit::dataNeedsUpdate);
    changeRow(QStringLiteral("Dabei"));

    if (how == "button")
        QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
    else if (how == "close")
        QVERIFY(editor->close());
    else
        QTest::keyClick(editor, Qt::Key_Escape);

    // No question is asked, although a row was edited: the event was never saved by the user.
    QCOMPARE(boxes.count(), 0);
    QVERIFY(eventFields(newId).isEmpty());
    QVERIFY(!eventFields().isEmpty());
    // The discard removes data that other views may already show, so it is announced like a save.
    QCOMPARE(updates.count(), 1);
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::newEventSavedWithoutClosingSurvivesTheDiscard()
{
    tafeltest::MessageBoxRecorder boxes;
    const QString newId = m_data->model().createVorfall(
        PersonId, AppName, Bereich,
        {{QStringLiteral("Datum"), QStringLiteral("20260316")}, {QStringLiteral("Kurs"), Bereich}});
    ProbeEdit* editor = open(newId);
    editor->changeToNew();
    QSignalSpy updates(editor, &AbstractVorfallEdit::dataNeedsUpdate);
    changeRow(QStringLiteral("Dabei"));
    // Saves with the editor left open and ends its new state. From here on, closing follows the
    // rules for a stored event.
    editor->vorfallUebernehmen(false);
    QVERIFY(!editor->isNew());
    const QHash<QString, QString> saved = eventFields(newId);
    QVERIFY(!saved.isEmpty());

    // Cancelling now closes the editor and keeps what was saved.
    QVERIFY(editor->close());
    QCOMPARE(eventFields(newId), saved);
    // The one signal comes from the save; closing adds none.
    QCOMPARE(updates.count(), 1);
    QCOMPARE(boxes.count(), 0);
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::editStateClosingWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("title bar") << "close";
}

void TestAbstractVorfallEdit::editStateClosingWritesNothing()
{
    QFETCH(QString, how);
    const QHash<QString, QString> before = eventFields();
    ProbeEdit* editor = open();
    // Two pending edits, to show that leaving a stored event throws them away without writing and
    // without touching the modified flag.
    changeRow(QStringLiteral("Dabei"));
    changeRow(QStringLiteral("Anzahl"));
    if (how == "button")
        QTest::mouseClick(editor->abbrechen(), Qt::LeftButton);
    else
        QVERIFY(editor->close());
    QCOMPARE(eventFields(), before);
    QVERIFY(!m_data->model().isModified());
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::loeschenAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(UserGateway::Yes) << true;
    QTest::newRow("no") << int(UserGateway::No) << false;
    // 0 is the answer of a box closed without a button, and it has to count as a no.
    QTest::newRow("box closed") << 0 << false;
}

void TestAbstractVorfallEdit::loeschenAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    // The answer has to be queued before the click, because the box is asked for while the click
    // is being handled.
    tafeltest::MessageBoxRecorder boxes({answer});
    ProbeEdit* editor = open();
    QTest::mouseClick(editor->loeschen(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text,
             QStringLiteral("Das Löschen eines Vorgangs kann nicht rückgängig gemacht werden."));
    QCOMPARE(boxes.last().informativeText,
             QStringLiteral("Sind Sie sicher, dass Sie ihn aus der Datenbank entfernen wollen?"));
    QCOMPARE(boxes.last().buttons, (QList<int>{UserGateway::Yes, UserGateway::No}));
    QCOMPARE(eventFields().isEmpty(), deleted);
    flushDeletes();
    // The editor closes only when the event was really deleted; otherwise it stays open on the
    // same event.
    QCOMPARE(m_editor.isNull(), deleted);
}

void TestAbstractVorfallEdit::failingTextWriteKeepsTheEditorOpen()
{
    tafeltest::MessageBoxRecorder boxes;
    // A file where the notes folder should be: no note can be written.
    m_data->folder().writeFile(QStringLiteral("daten/texte"), "kein Ordner");
    const QHash<QString, QString> before = eventFields();
    ProbeEdit* editor = open();
    changeRow(QStringLiteral("Grund"));
    changeRow(QStringLiteral("Dabei"));
    commitOk();

    // First the failed text write reports itself, then the editor says that the event was not
    // saved and names the row.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.at(0).title, QStringLiteral("Fehler beim Speichern"));
    QCOMPARE(boxes.at(1).title, QStringLiteral("Vorfall nicht gespeichert"));
    QVERIFY(
        boxes.at(1).text.startsWith(QStringLiteral("Der Text \"Grund\" konnte nicht gespeichert werden.")));
    // Saving is all or nothing: "Dabei" could have been stored, but it is held back along with the
    // text that failed.
    QCOMPARE(eventFields(), before);
    flushDeletes();
    QVERIFY(!m_editor.isNull());
    QVERIFY(editor->isVisible());
    QVERIFY(editor->isModified());
    QCOMPARE(editor->getFieldValue(QStringLiteral("Grund")), QStringLiteral("Neu: Arzttermin & Zahnarzt"));

    // With the folder back, the same input is saved.
    QVERIFY(QFile::remove(m_data->folder().filePath(QStringLiteral("daten/texte"))));
    commitOk();
    // Still the two boxes of the first attempt: the second one went through without a message.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(eventFields().value(QStringLiteral("Grund")), QStringLiteral("1_7_Grund.htm"));
    QCOMPARE(eventFields().value(QStringLiteral("Dabei")), QStringLiteral("nein"));
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::vanishedEventKeepsTheEditorOpen()
{
    tafeltest::MessageBoxRecorder boxes;
    ProbeEdit* editor = open();
    changeRow(QStringLiteral("Anzahl"));
    // Removes the event underneath the open editor, so the save finds nothing to write to.
    QVERIFY(m_data->model().deleteVorfall(PersonId, AppName, Bereich, EventId));
    commitOk();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().title, QStringLiteral("Vorfall nicht gespeichert"));
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Der Vorfall ist in der Datenbank nicht mehr vorhanden.")));
    flushDeletes();
    QVERIFY(editor->isVisible());
    // The input survives the failed save and is still recorded as a change.
    QCOMPARE(editor->changed().value(QStringLiteral("Anzahl")), QStringLiteral("10"));
    // "Abbrechen" still closes it.
    QTest::mouseClick(editor->abbrechen(), Qt::LeftButton);
    flushDeletes();
    QVERIFY(m_editor.isNull());
}

void TestAbstractVorfallEdit::editorAsOpened()
{
    ProbeEdit* editor = open();
    QCOMPARE(editor->windowTitle(), QStringLiteral("Vorfall ändern: Probe"));
    QVERIFY(editor->isModal());
    QVERIFY(!editor->neu()->isHidden());
    QVERIFY(!editor->abbrechen()->isHidden());
    QVERIFY(!editor->isNew());

    const QSize size = editor->contentSize();
    QVERIFY(size.width() <= 1920);
    QVERIFY(size.height() <= 1080);
    // A third of the free space, not half, goes to the left and above: content 600 by 480 in this
    // window would sit at (440, 200).
    QCOMPARE(editor->dialogPosition(), QPoint((1920 - size.width()) / 3, (1080 - size.height()) / 3));

    // Field values are read in the form shown on screen, so dates and times differ here from their
    // stored form.
    QCOMPARE(editor->getFieldValue(QStringLiteral("Datum")), QStringLiteral("10.03.2026"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Uhrzeit")), QStringLiteral("08:15:00"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Gezaehlt")), QStringLiteral("nein"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Dabei")), QStringLiteral("ja"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Menge")), QStringLiteral("0"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Name")), QStringLiteral("Alt"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Grund")), QStringLiteral("Arzttermin & Zahnarzt"));
    QCOMPARE(editor->getFieldValue(QStringLiteral("Knopf")), QStringLiteral("Drücken"));
    // The line under the button bar is no editor.
    QCOMPARE(editor->getFieldValue(QStringLiteral("topPanel")), QString());
    QCOMPARE(editor->getFieldValue(QStringLiteral("Hinweis")), QString());

    // The style is compared with its own earlier text, so that the test does not depend on the
    // rest of the style sheet.
    const QString before = editor->caption(QStringLiteral("Name"))->styleSheet();
    editor->changeLabelStyle(QStringLiteral("Name"), QStringLiteral("min-height:"),
                             QStringLiteral("height:"));
    QCOMPARE(editor->caption(QStringLiteral("Name"))->styleSheet(),
             QString(before).replace(QStringLiteral("min-height:"), QStringLiteral("height:")));

    // Every row counts its caption, editor and line.
    const int h = editor->h();
    const int separator = 3;
    const int captioned = h + separator;                     // caption and separator of a row
    int expected = h + separator;                            // the button bar and its line
    expected += captioned + h;                               // Name
    expected += h + separator;                               // Dabei: no caption
    expected += captioned + 3 * h;                           // Grund
    expected += captioned + 3 * h;                           // Notiz
    expected += captioned + h;                               // Gezaehlt
    expected += 2 * (captioned + h);                         // Anzahl, Menge
    expected += captioned + h;                               // Zeitpunkt
    expected += 2 * (captioned + h);                         // Datum, Leer
    expected += captioned + h;                               // Uhrzeit
    expected += 2 * (captioned + h);                         // Bild, Knopf
    expected += captioned + h;                               // Art
    // Cut down to a whole number only after the multiplication: with a half height of 20, three
    // lines give 61.5, so 61, plus 3 for the line.
    expected += int(3 * (editor->half() + 0.5)) + separator; // Hinweis: no caption
    QCOMPARE(editor->rows(), expected);

    // Hidden rows take their heights out again.
    const int full = expected;
    const QString key = QStringLiteral("Anzahl");

    QVERIFY(editor->setRowHidden(key, true));
    // Caption, editor and line are all taken out: 83 with h at 40.
    QCOMPARE(editor->rows(), full - (h + h + 3));
    QVERIFY(editor->editor<MyExtendedSpinBox>(key)->isHidden());
    QVERIFY(editor->caption(key)->isHidden());
    // Hiding a hidden row reports false and must not take its height out a second time.
    QVERIFY(!editor->setRowHidden(key, true));
    QCOMPARE(editor->rows(), full - (h + h + 3));
    QVERIFY(editor->setRowHidden(key, false));
    QCOMPARE(editor->rows(), full);

    // Without the caption: the caption stays and stays counted.
    QVERIFY(editor->setRowHidden(key, true, true));
    QCOMPARE(editor->rows(), full - (h + 3));
    QVERIFY(!editor->caption(key)->isHidden());
    QVERIFY(editor->setRowHidden(key, false));
    QCOMPARE(editor->rows(), full);

    // The information row is a label: it stays when labels are excepted; only its line goes.
    QVERIFY(editor->setRowHidden(QStringLiteral("Hinweis"), true, true));
    QVERIFY(!editor->findChild<QLabel*>(QStringLiteral("Hinweis"))->isHidden());
    QCOMPARE(editor->rows(), full - 3);

    // "Neu" is not offered here and leaves the editor open.
    tafeltest::MessageBoxRecorder boxes({int(UserGateway::Ok)});
    // The click only brings up a message with one button. The deletes are flushed afterwards to
    // prove that the editor was not closed by it.
    QTest::mouseClick(editor->neu(), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Gibt's hier nicht."));
    QCOMPARE(boxes.last().informativeText, QStringLiteral("Unsicher, ob der Knopf hier gut ist..."));
    QCOMPARE(boxes.last().buttons, QList<int>{UserGateway::Ok});
    flushDeletes();
    QVERIFY(editor->isVisible());
}

TAFEL_TEST_MAIN(TestAbstractVorfallEdit)
#include "tst_abstractvorfalledit.moc"
