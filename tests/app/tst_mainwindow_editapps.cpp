/*
 * Drives the App editor through a main window on the example data and reads back what it shows and
 * changes. Each test puts an App and a course on the window with show(), asks for the editor by a
 * click on the control bar or by emitting editAppsSignal, and mostly picks it up through
 * theEditor(). Two tests go on to rename or delete the current App and follow the effect into the
 * model, the control bar and the list of previous Apps. The table behind AppFamilies::all()
 * outlives a single test, so init() saves it and cleanup() puts it back.
 */
#include "support/StartFolder.h"
#include "support/TestSupport.h"

#include "app/MainWindow.h"
#include "app/SteuerleisteUI.h"
#include "apps/appverwaltung/VorfallEdit_AppVerwaltung.h"
#include "desk/AppButton.h"
#include "desk/ButtonItem.h"
#include "framework/app/AbstractApp.h"
#include "framework/app/AppFamily.h"
#include "framework/panels/ContextDialog.h"
#include "framework/panels/ContextWidget.h"
#include "model/MyModel.h"
#include "widgets/MyComboBox.h"
#include "widgets/OrientationButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using tafeltest::deferredDeletes;
using tafeltest::openEditors;

namespace {
const QString Mathe = QStringLiteral("7b Mathematik");
const QString AG = QStringLiteral("Informatik-AG");

QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}
} // namespace

// The App editor that the main window opens: from the control bar's App button, from an App and
// from a context panel; what the editor changes reaches the desk icons, the control bar and the App.
class TestMainWindowEditApps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theControlBarsAppButton();
    void anAppAsks_data();
    void anAppAsks();
    void aPanelAsksForItsApp();
    void aPanelWithoutACourseAsksForTheCurrentApp();
    void nothingOpensWhileClicksAreBlocked();
    void aRenamedCurrentAppIsShownUnderItsNewName();
    void aDeletedCurrentAppGivesWayToTheTimetable();

private:
    MainWindow* window() const { return m_example.window.get(); }
    AbstractApp* show(const QString& app, const QString& kurs);
    // The one App editor on screen, with the App and scope it edits.
    VorfallEdit_AppVerwaltung* theEditor() const;
    static QString scopeShown(VorfallEdit_AppVerwaltung* editor);

    tafeltest::ExampleWindow m_example;
    // The family table as it stood before the test, held by value so that changes to the shared
    // one do not reach it.
    QList<AppFamily> m_savedTable;
};

void TestMainWindowEditApps::init()
{
    // Taken before start(), so that nothing the window or an editor does to the table can end up
    // in the copy.
    m_savedTable = AppFamilies::all();
    QVERIFY(m_example.start());
}

void TestMainWindowEditApps::cleanup()
{
    if (m_example.window)
        m_example.closeWindows();
    m_example.reset();
    // Put back only after the window has been closed and reset, so that the table is not swapped
    // under a running App. Without this line a renamed or deleted App could carry over into the
    // next test.
    AppFamilies::all() = m_savedTable;
}

// Switches the window to the App and course in the room it already has. It returns the App object
// only if the window then really shows that pair, and null otherwise, which QVERIFY(show(...))
// turns into a failure. Editors left open are rejected on the way, because theEditor() accepts
// exactly one and a leftover would hide the one a test asks for.
AbstractApp* TestMainWindowEditApps::show(const QString& app, const QString& kurs)
{
    window()->appDispatcher(app, window()->currentRoom(), kurs);
    for (AbstractVorfallEdit* editor : openEditors())
        editor->reject();
    // Pending deletions run before the App is looked up, so the pointer returned is the one that
    // remains afterwards.
    deferredDeletes();
    AbstractApp* current = window()->currentAppObject();
    return current && current->getAppName() == app && window()->currentKurs() == kurs ? current : nullptr;
}

// Null with no editor open, with more than one, or with a single one of another type. A QVERIFY on
// the result therefore also catches a request that opened two editors.
VorfallEdit_AppVerwaltung* TestMainWindowEditApps::theEditor() const
{
    const QList<AbstractVorfallEdit*> editors = openEditors();
    return editors.size() == 1 ? qobject_cast<VorfallEdit_AppVerwaltung*>(editors.first()) : nullptr;
}

// Looks the scope list up by its object name. If there is none the result is an empty string, so
// the comparison in the test fails instead of the program crashing.
QString TestMainWindowEditApps::scopeShown(VorfallEdit_AppVerwaltung* editor)
{
    auto* scope = editor->findChild<MyComboBox*>(QStringLiteral("[GlobalLokal]"));
    return scope ? scope->currentText() : QString();
}

void TestMainWindowEditApps::theControlBarsAppButton()
{
    QVERIFY(show(QStringLiteral("Tests"), Mathe));
    QTest::mouseClick(window()->controlBar()->appButton(), Qt::LeftButton);
    VorfallEdit_AppVerwaltung* editor = theEditor();
    QVERIFY(editor);
    QCOMPARE(editor->currentAppName(), QStringLiteral("Tests"));
    QCOMPARE(editor->windowTitle(), QStringLiteral("Einstellungen für Tests"));
    QCOMPARE(scopeShown(editor), QStringLiteral("Globale App"));
    QVERIFY(!editor->isNewApp());
    // Merely opening the editor must not mark the data as changed.
    QVERIFY(!window()->mainModel()->isModified());
}

void TestMainWindowEditApps::anAppAsks_data()
{
    QTest::addColumn<QString>("app");
    QTest::addColumn<QString>("kurs");
    QTest::addColumn<QString>("scope");
    QTest::newRow("a global App") << "Ermahnungen" << Mathe << "Globale App";
    QTest::newRow("a course App") << "Projektstand" << AG << "Nur Informatik-AG";
}

void TestMainWindowEditApps::anAppAsks()
{
    QFETCH(QString, app);
    QFETCH(QString, kurs);
    QFETCH(QString, scope);
    AbstractApp* current = show(app, kurs);
    QVERIFY(current);
    emit current->editAppsSignal();
    VorfallEdit_AppVerwaltung* editor = theEditor();
    QVERIFY(editor);
    QCOMPARE(editor->currentAppName(), app);
    QCOMPARE(scopeShown(editor), scope);
    // The App that asked stays.
    QCOMPARE(window()->currentAppObject(), current);
}

void TestMainWindowEditApps::aPanelAsksForItsApp()
{
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    const QString pupil = window()->mainModel()->getPersonsOfKurs(Mathe, false).value(0);
    window()->openContext(pupil);
    ContextDialog* context = window()->contextWindow();
    QVERIFY(context);
    // A guarded pointer, because the panel may be deleted once the editor closes and is still
    // asked about after that.
    QPointer<ContextWidget> panel = context->currentWidget();
    QVERIFY(panel);
    // Another App in another course than the window's current ones.
    emit panel->editAppsSignal(QStringLiteral("Projektstand"), AG);
    QPointer<VorfallEdit_AppVerwaltung> editor = theEditor();
    QVERIFY(editor);
    QCOMPARE(editor->currentAppName(), QStringLiteral("Projektstand"));
    QCOMPARE(scopeShown(editor), QStringLiteral("Nur Informatik-AG"));
    // The signal's arguments choose what is edited: the editor holds Projektstand while the window
    // stays with Ermahnungen.
    QCOMPARE(window()->currentAppName(), QStringLiteral("Ermahnungen"));
    // Once the editor has gone, the panel shows the settings as they are now.
    editor->reject();
    deferredDeletes();
    QVERIFY(editor.isNull());
    QCOMPARE(window()->contextWindow(), context);
    QVERIFY(context->currentWidget());
    // The old panel may be deleted already, or still exist but no longer be the current one.
    // Either way it has been replaced.
    QVERIFY(panel.isNull() || context->currentWidget() != panel.data());
}

void TestMainWindowEditApps::aPanelWithoutACourseAsksForTheCurrentApp()
{
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    window()->openContext(window()->mainModel()->getPersonsOfKurs(Mathe, false).value(0));
    QVERIFY(window()->contextWindow());
    ContextWidget* panel = window()->contextWindow()->currentWidget();
    QVERIFY(panel);
    // With an empty course the App named in the signal does not count: Projektstand is asked for,
    // yet the editor comes up with Ermahnungen, the window's current App.
    emit panel->editAppsSignal(QStringLiteral("Projektstand"), QString());
    VorfallEdit_AppVerwaltung* editor = theEditor();
    QVERIFY(editor);
    QCOMPARE(editor->currentAppName(), QStringLiteral("Ermahnungen"));
    QCOMPARE(scopeShown(editor), QStringLiteral("Globale App"));
}

void TestMainWindowEditApps::nothingOpensWhileClicksAreBlocked()
{
    AbstractApp* current = show(QStringLiteral("Tests"), Mathe);
    QVERIFY(current);
    // Both ways to the editor are tried during the block, the button and the App's signal, since
    // either could get past it alone.
    window()->blockClicks();
    QTest::mouseClick(window()->controlBar()->appButton(), Qt::LeftButton);
    emit current->editAppsSignal();
    QVERIFY(openEditors().isEmpty());
    window()->enableClicks();
    // The same signal works again after the block, which shows that the block was what held it
    // back. Had the refused requests been kept and opened now, theEditor() would find several
    // editors and return null.
    emit current->editAppsSignal();
    QVERIFY(theEditor());
}

void TestMainWindowEditApps::aRenamedCurrentAppIsShownUnderItsNewName()
{
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    QVERIFY(show(QStringLiteral("Tests"), Mathe));
    // The third step makes Ermahnungen both the App on screen and an entry of the history, which
    // now ends with Ermahnungen, Tests. The rename thus has to reach both places.
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    QStringList history = window()->previousAppNames();
    QCOMPARE(history.mid(history.size() - 2), (QStringList{"Ermahnungen", "Tests"}));
    QPointer<AbstractApp> before = window()->currentAppObject();
    // Guarded pointers again: after the rename an old icon may be deleted or just hidden, and the
    // check further down accepts both.
    QList<QPointer<AppButton>> icons;
    for (AppButton* icon : window()->pultIconItems())
        icons << icon;
    tafeltest::MessageBoxRecorder boxes;
    QTest::mouseClick(window()->controlBar()->appButton(), Qt::LeftButton);
    VorfallEdit_AppVerwaltung* editor = theEditor();
    QVERIFY(editor);
    auto* name = editor->findChild<QLineEdit*>(QStringLiteral("Anwendungsname"));
    QVERIFY(name);
    name->setText(QStringLiteral("Verwarnungen"));
    // QLineEdit does not send editingFinished on setText(), only on Return or when the focus
    // leaves, so the test sends it itself.
    emit name->editingFinished();
    QTest::mouseClick(editor->okButtonForTest(), Qt::LeftButton);
    deferredDeletes();

    QVERIFY2(boxes.count() == 0, qPrintable(boxes.count() ? boxes.last().text : QString()));
    QVERIFY(openEditors().isEmpty());
    QVERIFY(window()->mainModel()->hasMetaApp(QStringLiteral("Verwarnungen"), QStringLiteral("global")));
    // The App is built again under its new name; the control bar and the desk icons follow.
    QCOMPARE(window()->currentAppName(), QStringLiteral("Verwarnungen"));
    QVERIFY(window()->currentAppObject());
    QVERIFY(before.isNull() || window()->currentAppObject() != before.data());
    QCOMPARE(window()->currentKurs(), Mathe);
    const QStringList apps = itemTexts(window()->controlBar()->appCombo());
    QVERIFY2(apps.contains(QStringLiteral("Verwarnungen")), qPrintable(apps.join('|')));
    QVERIFY(!apps.contains(QStringLiteral("Ermahnungen")));
    QCOMPARE(window()->controlBar()->appCombo()->currentText(), QStringLiteral("Verwarnungen"));
    for (const QPointer<AppButton>& icon : icons)
        QVERIFY(icon.isNull() || !icon->isVisible());
    QVERIFY(!window()->pultIconItems().isEmpty());
    // The way back knows the App under its new name too, and the rebuild is no step back.
    history.replaceInStrings(QStringLiteral("Ermahnungen"), QStringLiteral("Verwarnungen"));
    // Only the name may differ: an ending of Ermahnungen, Tests becomes Verwarnungen, Tests. An
    // extra entry added by the rebuild would make the lists unequal.
    QCOMPARE(window()->previousAppNames(), history);
    // The first press leads back to Tests, the second to Verwarnungen, which an entry under the
    // old name could not give. The button is fetched from the current App each time, because the
    // App on screen has changed in between.
    emit window()->currentAppObject()->linksButton()->buttonClicked(
        window()->currentAppObject()->linksButton());
    deferredDeletes();
    QCOMPARE(window()->currentAppName(), QStringLiteral("Tests"));
    emit window()->currentAppObject()->linksButton()->buttonClicked(
        window()->currentAppObject()->linksButton());
    deferredDeletes();
    QCOMPARE(window()->currentAppName(), QStringLiteral("Verwarnungen"));
    QCOMPARE(boxes.count(), 0);
}

void TestMainWindowEditApps::aDeletedCurrentAppGivesWayToTheTimetable()
{
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    QVERIFY(show(QStringLiteral("Tests"), Mathe));
    // Ermahnungen is current and in the history at once, so its deletion must clear both.
    QVERIFY(show(QStringLiteral("Ermahnungen"), Mathe));
    QVERIFY(window()->previousAppNames().contains(QStringLiteral("Ermahnungen")));
    // The answer is lined up before the click, since the question comes up while the click is
    // being handled.
    tafeltest::MessageBoxRecorder boxes({QMessageBox::Yes});
    emit window()->currentAppObject()->editAppsSignal();
    VorfallEdit_AppVerwaltung* editor = theEditor();
    QVERIFY(editor);
    QTest::mouseClick(editor->loeschenButtonForTest(), Qt::LeftButton);
    deferredDeletes();

    // The question, and no word of an App that is not there.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().text, QStringLiteral("Wollen Sie die AnwendungErmahnungen wirklich löschen?"));
    QVERIFY(!window()->mainModel()->hasMetaApp(QStringLiteral("Ermahnungen"), QStringLiteral("global")));
    QVERIFY(openEditors().isEmpty());
    // The timetable takes over, not Tests, although Tests was the App shown just before.
    QCOMPARE(window()->currentAppName(), QStringLiteral("Stundenplan"));
    QVERIFY(window()->currentAppObject());
    QCOMPARE(window()->currentAppObject()->getAppName(), QStringLiteral("Stundenplan"));
    QVERIFY(!window()->previousAppNames().contains(QStringLiteral("Ermahnungen")));
    QVERIFY(!itemTexts(window()->controlBar()->appCombo()).contains(QStringLiteral("Ermahnungen")));
}

TAFEL_TEST_MAIN(TestMainWindowEditApps)
#include "tst_mainwindow_editapps.moc"
