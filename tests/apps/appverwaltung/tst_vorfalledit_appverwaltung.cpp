/*
 * Opens the App editor on Apps of a test desk, edits its rows through the widgets and compares the
 * model before and after applying. Helpers open the editor, commit a line of text, choose an entry
 * and ask whether a row is shown. Edits stay in the editor until vorfallUebernehmen(), with one
 * exception: choosing a type for a new App creates a provisional App in the model at once, which
 * applying renames and Escape removes. Message boxes, file dialogs and disk errors are handled by
 * recorder objects, which have to be in place before the step that triggers them.
 */
#include "support/FamilyDeskTest.h"
#include "support/FullDisk.h"
#include "support/TestSupport.h"

#include "apps/appverwaltung/VorfallEdit_AppVerwaltung.h"
#include "desk/ClassroomGraphicsScene.h"
#include "model/MyModel.h"
#include "model/UserGateway.h"
#include "widgets/MyComboBox.h"
#include "widgets/MyDateEdit.h"
#include "widgets/MyExtendedSpinBox.h"
#include "widgets/MySpinBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

// The App editor: its rows per kind, the name and scope checks, the weights of a grades App, the
// deletion of events, and applying, renaming and discarding.
class TestVorfallEditAppVerwaltung : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    VorfallEdit_AppVerwaltung* open(const QString& appName, const QString& kurs = QStringLiteral("10a"))
    {
        // Person and event stay empty, since an App is edited here and not an event of a pupil. An
        // empty appName opens the editor for a new App whose type is still to be chosen.
        auto* editor = new VorfallEdit_AppVerwaltung(
            QString(), appName, kurs, QString(),
            Stores{model(), nullptr, nullptr, desk().prefs(), desk().scene()}, desk().window());
        editor->show();
        return editor;
    }
    // Sets the text and finishes the edit by hand, because QLineEdit::setText() does not emit
    // editingFinished. A failed QVERIFY in this helper leaves only the helper; the calling case
    // runs on.
    static void commitLine(VorfallEdit_AppVerwaltung* editor, const QString& key, const QString& text)
    {
        auto* line = editor->findChild<QLineEdit*>(key);
        QVERIFY(line);
        line->setText(text);
        emit line->editingFinished();
    }
    static void choose(VorfallEdit_AppVerwaltung* editor, const QString& key, const QString& text)
    {
        auto* box = editor->findChild<MyComboBox*>(key);
        QVERIFY(box);
        // An unknown text gives index -1, which clears the choice instead of failing here. The
        // case then fails at a later check.
        box->setCurrentIndex(box->findText(text));
    }
    static bool shown(VorfallEdit_AppVerwaltung* editor, const QString& key)
    {
        // Several widgets can carry the same key, and labels are passed over so that only the
        // field itself counts. isHidden() looks at the widget's own state, not at that of its
        // parents. A key with no widget at all counts as not shown, so a misspelt key in a
        // "hidden" list would pass unnoticed.
        for (QWidget* w : editor->findChildren<QWidget*>(key)) {
            if (!qobject_cast<QLabel*>(w) && !w->isHidden())
                return true;
        }
        return false;
    }

public:
    TestVorfallEditAppVerwaltung() : FamilyDeskTest(QStringLiteral("Apps")) {}

private slots:
    void rowsPerKind_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("hidden");
        // For deletion only the choice "Erase" is visible at first. The dates and the button come
        // after a range is chosen, see rangeDeletionIsInclusive().
        QTest::newRow("Zählen") << "Zählen"
                                << QStringList{"Schwelle1", "Icon1", "Schwelle2", "Icon2", "Erase"}
                                << QStringList{"EraseFrom", "EraseTo", "DoErase"};
        // The case stores a count of three states, and the rows are numbered from 0: number 2 is
        // the last one shown, number 3 is already hidden.
        QTest::newRow("Status") << "Status"
                                << QStringList{"Statusanzahl", "Statusname2", "Statusfarbe2", "Erase"}
                                << QStringList{"Statusname3", "Statusfarbe4"};
        QTest::newRow("Bewertung+-") << "Bewertung+-"
                                     << QStringList{"Mehrfacheingabe", "Prozent++", "ProzentT!",
                                                    "Notenprozente"}
                                     << QStringList{"Schwelle1"};
        QTest::newRow("Bewertung15_0")
            << "Bewertung15_0" << QStringList{"Anzeigemodus", "PunkteT!", "ProzentT!"}
            << QStringList{"Prozent+"};
        // A new grades App starts in simple mode with no component chosen. It offers one component
        // name and neither weights nor a second component.
        QTest::newRow("Zensur simple") << "Zensur" << QStringList{"Expertenmodus", "Bewertung0Name"}
                                       << QStringList{"Notenprozente", "Punkterundung",
                                                      "Bewertung0GewichtProz", "Bewertung1Name", "Erase"};
    }
    void rowsPerKind()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, hidden);
        QVERIFY(model()->createMetaApp("Probe", kind, "global"));
        model()->setMetaAppValue("Probe", "global", "Statusanzahl", "3");
        QPointer<VorfallEdit_AppVerwaltung> editor = open("Probe");
        // QVERIFY2 names the key in its message, since otherwise a failure in the loop would not
        // tell which row was wrong.
        for (const QString& key : visible)
            QVERIFY2(shown(editor, key), qPrintable(key));
        for (const QString& key : hidden)
            QVERIFY2(!shown(editor, key), qPrintable(key));
        QCOMPARE(editor->findChild<QLineEdit*>("Anwendungsname")->text(), QStringLiteral("Probe"));
        delete editor;
    }

    void unknownStatusColourShowsNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shownColour");
        QTest::newRow("a colour of the list") << "rot"
                                              << "rot";
        QTest::newRow("none stored") << ""
                                     << "keine";
        // "lila" is shown as "keine" but stays "lila" in the model: merely opening the editor must
        // not replace a value it cannot display.
        QTest::newRow("not in the list") << "lila"
                                         << "keine";
    }
    void unknownStatusColourShowsNone()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shownColour);
        QVERIFY(model()->createMetaApp("Probe", "Status", "global"));
        model()->setMetaAppValue("Probe", "global", "Statusfarbe1", stored);
        // The unique_ptr destroys the editor at the end of the case, without waiting for a
        // deferred deletion.
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Probe"));
        auto* box = editor->findChild<MyComboBox*>("Statusfarbe1");
        QVERIFY(box);
        QCOMPARE(box->currentText(), shownColour);
        // Showing it writes nothing.
        QCOMPARE(model()->getMetaAppValue("Probe", "global", "Statusfarbe1"), stored);
    }

    void storedValuesOfTheRows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shownValue");
        // The row's name joins a setting and a qualifier: "Prozent+" is stored as "Prozent" with
        // the attribute "Wert" set to "+".
        QTest::newRow("percent +") << "Bewertung+-"
                                   << "Prozent+"
                                   << "75";
        // "PunkteT!" splits in the same way into "Punkte" and "T!". Its negative value also shows
        // that the sign survives.
        QTest::newRow("points T!") << "Bewertung15_0"
                                   << "PunkteT!"
                                   << "-3";
        // A plain row is stored under its own name with no qualifier.
        QTest::newRow("threshold") << "Zählen"
                                   << "Schwelle2"
                                   << "5";
    }
    void storedValuesOfTheRows()
    {
        QFETCH(QString, kind);
        QFETCH(QString, key);
        QFETCH(QString, shownValue);
        QVERIFY(model()->createMetaApp("Probe", kind, "global"));
        // All three values are written whatever the kind; the key of the table row decides which
        // one is read.
        model()->setMetaAppValue("Probe", "global", "Prozent", "75", "Wert", "+");
        model()->setMetaAppValue("Probe", "global", "Punkte", "-3", "Wert", "T!");
        model()->setMetaAppValue("Probe", "global", "Schwelle2", "5");
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Probe"));
        QCOMPARE(editor->getFieldValue(key), shownValue);
        // A changed percent row goes back into its qualified child, not a child of the row's name.
        auto* spin = editor->findChild<MyExtendedSpinBox*>(key);
        // Adding 1 gives the editor a real change to apply: 75 becomes 76, -3 becomes -2 and 5
        // becomes 6. The signal is sent by hand, as setting a value from code does not finish an
        // edit.
        spin->setValue(shownValue.toInt() + 1);
        emit spin->editingFinished();
        // The cases that hold the editor in a unique_ptr pass false. With true, a successful apply
        // also ends the editor, as unsavedEmailTextWritesNothing() shows.
        editor->vorfallUebernehmen(false);
        QString settingKey, attrName, attrValue;
        // storageOf() translates the row's key into the setting and the attribute under which the
        // model keeps it, so the check reads from the place the row belongs to.
        VorfallEdit_AppVerwaltung::storageOf(kind, key, &settingKey, &attrName, &attrValue);
        QCOMPARE(model()->getMetaAppValue("Probe", "global", settingKey, attrName, attrValue),
                 QString::number(shownValue.toInt() + 1));
        // For a qualified row nothing may be stored under the joined name, such as "Prozent+". A
        // threshold is skipped, because there the two names are the same.
        if (settingKey != key)
            QCOMPARE(model()->getMetaAppValue("Probe", "global", key), QString());
    }

    void nameAndScopeOverlap_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("kurs");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<bool>("accepted");
        // An App may keep its own name: its own entry in the model is no clash. The next row
        // checks the same for a global App.
        QTest::newRow("own name, course App") << "Mitarbeit"
                                              << "10a"
                                              << "Mitarbeit" << true;
        QTest::newRow("own name, global App") << "Zählen"
                                              << "10a"
                                              << "Zählen" << true;
        // A global App is present in each course, so its name is taken for a course App too.
        QTest::newRow("course App takes a global name") << "Mitarbeit"
                                                        << "10a"
                                                        << "Zählen" << false;
        // Two course Apps may share a name as long as their courses differ: "Mitarbeit" belongs to
        // "10a", "Fremd" to "11b".
        QTest::newRow("course App takes another course's name") << "Mitarbeit"
                                                                << "10a"
                                                                << "Fremd" << true;
        // The reverse direction of the rule: a global App would also reach "11b", where "Fremd"
        // already exists.
        QTest::newRow("global App takes another course's name") << "Zählen"
                                                                << "10a"
                                                                << "Fremd" << false;
        QTest::newRow("empty name") << "Zählen"
                                    << "10a"
                                    << "" << false;
        // This word is refused although no App bears it, just as the empty name is.
        QTest::newRow("dispatcher's word") << "Zählen"
                                           << "10a"
                                           << "[next]" << false;
    }
    void nameAndScopeOverlap()
    {
        QFETCH(QString, edited);
        QFETCH(QString, kurs);
        QFETCH(QString, newName);
        QFETCH(bool, accepted);
        QVERIFY(model()->createMetaApp("Fremd", "Status", "11b"));
        tafeltest::MessageBoxRecorder boxes;
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open(edited, kurs));
        // The detour over a name with "x" makes the second commit a real change even when newName
        // is the name already in the line. The detour itself must raise no box, since the count at
        // the end covers both commits.
        commitLine(editor.get(), "Anwendungsname", newName + "x");
        commitLine(editor.get(), "Anwendungsname", newName);
        QCOMPARE(editor->okButtonForTest()->isEnabled(), accepted);
        QCOMPARE(boxes.count(), accepted ? 0 : 1);
    }

    void limitGewichte()
    {
        QVERIFY(model()->createMetaApp("Note", "Zensur", "global"));
        QVERIFY(model()->createMetaApp("Plus", "Bewertung+-", "global"));
        // Two of the ten components are filled, with weights 40 and 30; the other eight have
        // neither name nor weight.
        model()->setMetaAppValue("Note", "global", "Bewertung0Name", "Mitarbeit");
        model()->setMetaAppValue("Note", "global", "Bewertung0GewichtProz", "40");
        model()->setMetaAppValue("Note", "global", "Bewertung1Name", "Plus");
        model()->setMetaAppValue("Note", "global", "Bewertung1GewichtProz", "30");
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Note"));
        QCOMPARE(editor->bewertungCombos().at(2)->currentText(), QStringLiteral("(keine)"));
        // The result is the sum of the weights, 40 + 30 = 70.
        QCOMPARE(editor->limitGewichte(), 70);
        // Each maximum is the component's own weight plus the 30 still free up to 100: 40 + 30 =
        // 70, 30 + 30 = 60, and 0 + 30 = 30 for the rest. No single spin box can therefore push
        // the sum above 100.
        const QList<int> maxima{70, 60, 30, 30, 30, 30, 30, 30, 30, 30};
        for (int i = 0; i < 10; ++i)
            QCOMPARE(editor->gewichtSpins().at(i)->getSpinBox()->maximum(), maxima.at(i));
        // Components 0 and 1 took both grading Apps: component 2 offers nothing and stays hidden.
        QVERIFY(!shown(editor.get(), "Bewertung3Name"));
        // An App chosen in one component is missing from the list of another, and the edited App
        // is never offered as a component of its own grade.
        QCOMPARE(editor->bewertungCombos().at(1)->findText("Mitarbeit"), -1);
        QCOMPARE(editor->bewertungCombos().at(0)->findText("Note"), -1);
        // Weights of 70 are refused while a component names a grading App.
        tafeltest::MessageBoxRecorder boxes;
        // The new name gives the editor something to apply, as without an edit it would do
        // nothing. The refusal then has to hold back the rename as well, so "Note" must still
        // exist.
        commitLine(editor.get(), "Anwendungsname", "Noten");
        editor->vorfallUebernehmen(false);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Prozentwerte falsch"));
        QVERIFY(model()->hasMetaApp("Note", "global"));
    }

    void rangeDeletionIsInclusive()
    {
        const QString kurs = QStringLiteral("10a");
        model()->addAppToPerson("1", "Zählen", "Zählen", "global");
        QStringList ids;
        // The five dates surround March 2025: one day before it, its first day, its middle, its
        // last day and one day after it.
        for (const char* datum : {"20250228", "20250301", "20250315", "20250331", "20250401"})
            ids << model()->createVorfall("1", "Zählen", kurs,
                                          {{"Datum", datum}, {"Uhrzeit", "080000"}, {"Kurs", kurs}});
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Zählen"));
        // Choosing the range entry is what brings up the date fields and the button.
        choose(editor.get(), "Erase", "Von-bis löschen");
        QVERIFY(shown(editor.get(), "EraseFrom") && shown(editor.get(), "DoErase"));
        editor->findChild<MyDateEdit*>("EraseFrom")->setDate(QDate(2025, 3, 1));
        editor->findChild<MyDateEdit*>("EraseTo")->setDate(QDate(2025, 3, 31));
        // A single "Yes" answers the question that comes before the deletion.
        tafeltest::MessageBoxRecorder boxes({UserGateway::Yes});
        editor->findChild<QPushButton*>("DoErase")->click();
        QCOMPARE(boxes.count(), 1);
        // The number 3 in the question includes the events of both boundary days.
        QVERIFY(boxes.last().text.startsWith(
            "3 Ereignisse der App 'Zählen' aus der Zeit vom 01.03.25 bis zum31.03.25"));
        QStringList left;
        // Read back from the model, only the two events just outside the range are left.
        for (const auto& event : model()->getVorfallListOfApp("Zählen", kurs))
            left << event.value("Datum");
        QCOMPARE(left, (QStringList{"20250228", "20250401"}));
        // The deletion rows are no settings.
        commitLine(editor.get(), "Anwendungsname", "Zählen2");
        editor->vorfallUebernehmen(false);
        // The settings are read under the new name, because applying has renamed the App. Choosing
        // "Erase" and pressing "DoErase" were actions and must leave no child behind.
        QCOMPARE(model()->getMetaAppValue("Zählen2", "global", "Erase"), QString());
        QCOMPARE(model()->getMetaAppValue("Zählen2", "global", "DoErase"), QString());
    }

    void escapeOnNewAppLeavesNone()
    {
        // Remembered before the editor opens, as choosing a type for a new App raises this number
        // by one.
        const QString max = model()->getMetaDBValue("AnwendungMaxPosition");
        QPointer<VorfallEdit_AppVerwaltung> editor = open(QString());
        choose(editor, "[Typwahl]", "Zählen");
        QCOMPARE(editor->currentAppName(), QStringLiteral("Bitte benennen"));
        // The App exists in the model as soon as its type is chosen, before anything is applied.
        // Escape therefore has something to take back.
        QVERIFY(model()->hasMetaApp("Bitte benennen", "global"));
        QTest::keyClick(editor, Qt::Key_Escape);
        // No event loop runs here, so the deferred deletion of the closed editor is carried out by
        // hand. Only then can the QPointer become null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor.isNull());
        // No scope may hold the provisional App any longer, and the highest position has to be
        // back at its old value, or each abandoned attempt would leave a gap.
        QVERIFY(model()->getMetaAppBereiche("Bitte benennen").isEmpty());
        QCOMPARE(model()->getMetaDBValue("AnwendungMaxPosition"), max);
    }

    void provisionalNameAvoidsEveryScope()
    {
        // The plain provisional name is taken in "11b" only. The new App starts as a global one
        // and would overlap with it, so it gets the suffix " 2".
        QVERIFY(model()->createMetaApp("Bitte benennen", "Status", "11b"));
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open(QString()));
        choose(editor.get(), "[Typwahl]", "Status");
        QCOMPARE(editor->currentAppName(), QStringLiteral("Bitte benennen 2"));
        QVERIFY(model()->hasMetaApp("Bitte benennen 2", "global"));
        // Choosing the type also writes the defaults of that kind, here three states.
        QCOMPARE(model()->getMetaAppValue("Bitte benennen 2", "global", "Statusanzahl"), QStringLiteral("3"));
    }

    void newCourseAppIsApplied()
    {
        const int max = model()->getMetaDBValue("AnwendungMaxPosition").toInt();
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open(QString()));
        QSignalSpy changed(editor.get(), &VorfallEdit_AppVerwaltung::appPreferencesChanged);
        choose(editor.get(), "[Typwahl]", "Zählen");
        // While the App is still global it occupies a new place at the end, so the highest
        // position grows by one.
        QCOMPARE(model()->getMetaDBValue("AnwendungMaxPosition").toInt(), max + 1);
        commitLine(editor.get(), "Anwendungsname", "Meldungen");
        // Limits the App to the course. Like the name, the scope takes effect in the model only
        // when the edit is applied.
        choose(editor.get(), "[GlobalLokal]", "Nur 10a");
        QVERIFY(editor->okButtonForTest()->isEnabled());
        editor->vorfallUebernehmen(false);
        QVERIFY(model()->hasMetaApp("Meldungen", "10a"));
        QVERIFY(!model()->hasMetaApp("Meldungen", "global"));
        // A course App has no place in the bar and gets position "0". The place reserved for the
        // provisional global App is given back, so the maximum returns to its old value.
        QCOMPARE(model()->getMetaAppValue("Meldungen", "10a", "Position"), QStringLiteral("0"));
        // The default threshold written on choosing the type survives the change of both name and
        // scope.
        QCOMPARE(model()->getMetaAppValue("Meldungen", "10a", "Schwelle1"), QStringLiteral("3"));
        QCOMPARE(model()->getMetaDBValue("AnwendungMaxPosition").toInt(), max);
        // Earlier signals may have been sent on the way, so only the last one is checked. It
        // carries the final name, not the provisional one.
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("Meldungen"));
        QVERIFY(changed.last().at(1).toBool());
        QVERIFY(model()->getMetaAppBereiche("Bitte benennen").isEmpty());
    }

    void renameCarriesComponentsAndNotes()
    {
        QVERIFY(model()->createMetaApp("Note", "Zensur", "global"));
        // The name of the App is now used in three places besides its own entry: as a component of
        // "Note", in the pupil's list of Apps, and in the name of a notes file. A rename that
        // missed one of them would cut that link.
        model()->setMetaAppValue("Note", "global", "Bewertung0Name", "Mitarbeit");
        model()->addAppToPerson("1", "Mitarbeit", "Bewertung15_0", "10a");
        QTextDocument note;
        note.setHtml("<p>gut</p>");
        QVERIFY(model()->saveTextFile(&note, "1_Mitarbeit_Notizen.htm", false));
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Mitarbeit"));
        commitLine(editor.get(), "Anwendungsname", "Beteiligung");
        editor->vorfallUebernehmen(false);
        QVERIFY(model()->hasMetaApp("Beteiligung", "10a"));
        QVERIFY(model()->hasPersonApp("1", "Beteiligung", "10a"));
        QCOMPARE(model()->getMetaAppValue("Note", "global", "Bewertung0Name"), QStringLiteral("Beteiligung"));
        QTextDocument moved;
        // The file name is built from pupil, App and "Notizen", so the rename has to move the
        // file. Reading its text shows that the content came along.
        QVERIFY(model()->openTextFile(&moved, "1_Beteiligung_Notizen.htm", false));
        QVERIFY(moved.toPlainText().contains("gut"));
    }

    void deletionAsksAndRemoves()
    {
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Zählen"));
        // The answers are given in this order: the first attempt is declined and must leave the
        // App alone, the second is confirmed and removes it.
        tafeltest::MessageBoxRecorder boxes({UserGateway::No, UserGateway::Yes});
        editor->vorfallLoeschen();
        QVERIFY(model()->hasMetaApp("Zählen", "global"));
        editor->vorfallLoeschen();
        QCOMPARE(boxes.last().text, QStringLiteral("Wollen Sie die AnwendungZählen wirklich löschen?"));
        QVERIFY(!model()->hasMetaApp("Zählen", "global"));
    }

    void unsavedEmailTextWritesNothing()
    {
        QVERIFY(model()->createMetaApp("Hausaufgaben", "Hausaufgaben", "global"));
        model()->setMetaAppValue("Hausaufgaben", "global", "Schwelle", "3");
        QPointer<VorfallEdit_AppVerwaltung> editor = open("Hausaufgaben");
        auto* spin = editor->findChild<MyExtendedSpinBox*>("Schwelle");
        QVERIFY(spin);
        // Changes a setting together with the text, so the case can show whether a failed text
        // also holds back the setting.
        spin->setValue(7);
        emit spin->editingFinished();
        auto* text = editor->findChild<QTextEdit*>("EmailText");
        QVERIFY(text);
        text->setPlainText("Liebe Eltern, bitte denken Sie an die Hefte.");
        {
            // Makes writing fail with "no space left" for the file of the e-mail text. The fault
            // lasts until the end of this block, when the object is destroyed.
            tafeltest::FaultyDisk disk(FileWriter::Step::Write, ENOSPC, "EmailText");
            tafeltest::MessageBoxRecorder boxes;
            editor->vorfallUebernehmen(true);
            QCOMPARE(boxes.count(), 1);
            QCOMPARE(boxes.last().title, QStringLiteral("Fehler beim Speichern"));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Although true was passed, the editor stays open after the failure, so the typed text
            // is not lost.
            QVERIFY(editor);
            // The threshold still reads 3, not the 7 from the spin box: when the text cannot be
            // written, no setting may be written either, or the App would be left half applied.
            QCOMPARE(model()->getMetaAppValue("Hausaufgaben", "global", "Schwelle"), QStringLiteral("3"));
        }
        // Once the disk takes bytes again, "Ok" writes everything, once.
        editor->vorfallUebernehmen(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor);
        QCOMPARE(model()->getMetaAppValue("Hausaufgaben", "global", "Schwelle"), QStringLiteral("7"));
        QTextDocument written;
        // The file is opened under its own name, which starts with that of the App, to show that
        // the text itself arrived on the second attempt.
        QVERIFY(model()->openTextFile(&written, "Hausaufgaben__EmailText.htm", false));
        QVERIFY(written.toPlainText().contains("Hefte"));
    }

    void iconNotCopiedIsNamedAndLeftOut()
    {
        // The picture lies in a temporary folder outside the store, so applying really has to copy
        // it. The folder is removed when the case ends.
        QTemporaryDir source;
        QImage picture(8, 8, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, hence the fill before saving.
        picture.fill(Qt::red);
        QVERIFY(picture.save(source.filePath("stern.png")));
        std::unique_ptr<VorfallEdit_AppVerwaltung> editor(open("Zählen"));
        // Answers the file dialog that the icon button opens with this path, so no real dialog
        // appears.
        tafeltest::FileDialogRecorder files({source.filePath("stern.png")});
        auto* button = editor->findChild<QPushButton*>("Icon1");
        QVERIFY(button);
        button->click();
        QCOMPARE(files.count(), 1);
        auto* spin = editor->findChild<MyExtendedSpinBox*>("Schwelle1");
        spin->setValue(9);
        emit spin->editingFinished();
        // The value before applying, for comparison: after a failed copy the App must still name
        // this icon and not the picture that never arrived.
        const QString icon = model()->getMetaAppValue("Zählen", "global", "Icon1");
        tafeltest::FaultyDisk disk(FileWriter::Step::Write, ENOSPC, "stern.png");
        tafeltest::MessageBoxRecorder boxes;
        editor->vorfallUebernehmen(false);
        // The store says which file did not arrive; the icon stays, the rest is written.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
        QVERIFY(boxes.last().text.contains("stern.png"));
        QCOMPARE(model()->getMetaAppValue("Zählen", "global", "Icon1"), icon);
        // Unlike a failed e-mail text, a failed icon does not stop the rest: the threshold 9 is
        // stored, and only the icon is left out.
        QCOMPARE(model()->getMetaAppValue("Zählen", "global", "Schwelle1"), QStringLiteral("9"));
    }

    void nothingEditedDoesNothing()
    {
        QPointer<VorfallEdit_AppVerwaltung> editor = open("Zählen");
        QSignalSpy changed(editor.data(), &VorfallEdit_AppVerwaltung::pultIconsNeedUpdate);
        // With nothing edited, applying returns without a signal, and even true does not end the
        // editor.
        editor->vorfallUebernehmen(true);
        // Carries out a deferred deletion if one were pending, so the next check really shows that
        // none was requested.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!editor.isNull());
        QCOMPARE(changed.count(), 0);
        delete editor;
    }
};

TAFEL_TEST_MAIN(TestVorfallEditAppVerwaltung)
#include "tst_vorfalledit_appverwaltung.moc"
