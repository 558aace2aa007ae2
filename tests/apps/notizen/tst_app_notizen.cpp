/*
 * Drives the notes app through a fixture and checks where typed text ends up. Text goes in through
 * the course and global editors or straight through MyModel, and comes out as note files, as "ja"
 * or "nein" marks on appointments, as table cells or as an exported xls sheet. When a button ends
 * the app, the old object is cleared only with the deferred deletes, so those tests run them
 * before they look at files, marks or the successor.
 */
#include "support/FamilyAppSuite.h"
#include "support/TestSupport.h"
#include "support/XlsReader.h"

#include "apps/notizen/App_Notizen.h"
#include "apps/notizen/NotizenEditor.h"
#include "apps/notizen/TableModel_Notizen.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"
#include "ui_NotizenEditor.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTextDocument>

using tafeltest::AppFixture;

namespace {
// The suite takes this object itself as a template argument. That works for an object at namespace
// scope, but not for a local variable or a string literal.
const QString App = QStringLiteral("Notizen");
} // namespace

// Tests reach the running app through notes(). After an ending it has to be called again, because
// the successor is another object and pointers into the old editors are no longer valid.
class TestAppNotizen : public tafeltest::FamilyAppSuite<App_Notizen, App>
{
    Q_OBJECT

protected:
    // The suite's hook stays empty, as these tests need no settings in the model before the app
    // starts.
    void writeSettings(MyModel*, const QString&) override {}
    App_Notizen* notes() { return familyApp(); }
    // Returns the plain text of a stored note. The model loads it into a fresh document, so when
    // nothing is loaded the result is an empty string and looks the same as an empty note.
    QString read(const QString& name)
    {
        QTextDocument document;
        fixture().model()->openTextFile(&document, name, false);
        return document.toPlainText();
    }
    // Stores a note without any editor. A failing QVERIFY normally leaves only this helper, so the
    // calling test goes on and fails again at its own comparison.
    void write(const QString& name, const QString& text)
    {
        QTextDocument document;
        document.setPlainText(text);
        QVERIFY(fixture().model()->saveTextFile(&document, name, false));
    }
    // The mark belongs to one appointment and one note file: the last two arguments select the
    // entry whose "Filename" is the course note of 10a.
    QString terminMark(const QString& terminId)
    {
        return fixture().schedModel()->getTerminValue(terminId, QStringLiteral("Notizen"),
                                                      QStringLiteral("Filename"),
                                                      QStringLiteral("10a_KursNotizen.htm"));
    }

private slots:

    void endingTheAppStoresBothNotes()
    {
        notes()->kursEditor()->form()->textEdit->setPlainText(QStringLiteral("Klassenarbeit"));
        notes()->globalEditor()->form()->textEdit->setPlainText(QStringLiteral("Konferenz"));
        // No button is pressed here. Clearing the app must by itself write both editors to their
        // files.
        notes()->clear();
        QCOMPARE(read(QStringLiteral("10a_KursNotizen.htm")), QStringLiteral("Klassenarbeit"));
        QCOMPARE(read(QStringLiteral("GlobaleNotizen.htm")), QStringLiteral("Konferenz"));
    }

    void shrinkStepsRunRound()
    {
        QPushButton* left = notes()->kursEditor()->shrinkButton();
        QVERIFY(left);
        // The widths are collected first and compared as one list, so the order counts too: 25,
        // then 1, and the third click goes round to 50. Whole numbers like these are exact as
        // doubles.
        QList<double> steps;
        for (int i = 0; i < 3; ++i) {
            left->click();
            steps.append(notes()->leftWidthPercent());
        }
        QCOMPARE(steps, (QList<double>{25, 1, 50}));
    }

    void cancelOfANewNoteDropsTheTypedText()
    {
        // This editor stands alone, outside the running app, so its signal and its text can be
        // checked without an app ending.
        NotizenEditor editor(QStringLiteral("t"), QStringLiteral("1"),
                             QStringLiteral("1_Klebezettel_Notizen.htm"), QStringLiteral("Notizen"),
                             QStringLiteral("10a"), fixture().stores(), false, false);
        editor.form()->textEdit->setPlainText(QStringLiteral("weg"));
        // The spy must be connected before the cancel, since it records only signals emitted
        // afterwards.
        QSignalSpy closed(&editor, &NotizenEditor::isAboutToBeClosed);
        editor.abbruchButtonClicked();
        QCOMPARE(closed.size(), 1);
        // The second signal argument tells the receiver how the editor was closed; a cancel has to
        // send false.
        QCOMPARE(closed.first().at(1).toBool(), false);
        QVERIFY(editor.form()->textEdit->toPlainText().isEmpty());
    }

    void anUnreadableNoteIsNeverOverwritten()
    {
        // The recorder has to exist before the editor, because the note is already read while the
        // editor is constructed.
        tafeltest::MessageBoxRecorder boxes;
        const QString name = QStringLiteral("7_Klebezettel_Notizen.htm");
        // A folder in the note's place: it exists and cannot be read.
        QVERIFY(QDir().mkpath(fixture().model()->getTextePath() + name));
        NotizenEditor editor(QStringLiteral("t"), QStringLiteral("7"), name, QStringLiteral("Notizen"),
                             QStringLiteral("10a"), fixture().stores(), false, false);
        // The failure is known right after construction, and the text field is locked so that
        // nobody types into a note that could not be loaded.
        QVERIFY(editor.readFailed());
        QVERIFY(editor.form()->textEdit->isReadOnly());
        editor.okButtonClicked(true);
        QVERIFY(QFileInfo(fixture().model()->getTextePath() + name).isDir());
        // No pending copy may appear either. Pending copies take the place of the stored notes at
        // the next commit, so one left here would overwrite the unreadable note later.
        QVERIFY(!QFileInfo::exists(fixture().model()->getTextePath() + MyModel::TempPrefix + name));
    }

    void endingTheAppMarksTheCourseAppointments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mark");
        QTest::newRow("with text") << "Klassenarbeit"
                                   << "ja";
        // A single blank is enough for "ja", so the text must not be trimmed before the decision.
        // Only the empty text gives "nein", which is a stored mark and not a missing one.
        QTest::newRow("white space counts") << " "
                                            << "ja";
        QTest::newRow("empty") << ""
                               << "nein";
    }
    void endingTheAppMarksTheCourseAppointments()
    {
        QFETCH(QString, text);
        QFETCH(QString, mark);
        notes()->kursEditor()->form()->textEdit->setPlainText(text);
        // The global editor's OK ends the App; the successor replaces it and the old one is cleared.
        QPushButton* ok = notes()->globalEditor()->form()->okButton;
        // isHidden() asks about the button itself. isVisible() would also be false when just a
        // parent window is not shown.
        QVERIFY(!ok->isHidden());
        ok->click();
        // Exactly one ending is expected, although both editors belong to the app. It names the
        // target, the room and the course.
        QCOMPARE(fixture().endings, (QList<QStringList>{{"[previous]", "3", "10a"}}));
        AppFixture::runDeferredDeletes();
        QCOMPARE(terminMark(QStringLiteral("1")), mark);
        // The file has to hold the text unchanged, so the blank of the second data row must
        // survive the way through the document and back.
        QCOMPARE(read(QStringLiteral("10a_KursNotizen.htm")), text);
        // An appointment without the course keeps no mark.
        QCOMPARE(fixture().schedModel()->getTerminValue(QStringLiteral("2"), QStringLiteral("Notizen"),
                                                        QStringLiteral("Filename"),
                                                        QStringLiteral("10a_KursNotizen.htm")),
                 QString());
    }

    void cancelEndsTheAppWithTheStoredNotes()
    {
        // A first run of the App leaves the course notes stored; the next one starts with them.
        notes()->kursEditor()->form()->textEdit->setPlainText(QStringLiteral("alt"));
        notes()->globalEditor()->form()->okButton->click();
        AppFixture::runDeferredDeletes();
        // notes() now gives the successor, whose editor has loaded "alt" from the file. This shows
        // that the first run really stored it before the cancel is tried.
        QCOMPARE(notes()->kursEditor()->form()->textEdit->toPlainText(), QStringLiteral("alt"));
        notes()->kursEditor()->form()->textEdit->setPlainText(QStringLiteral("neu"));
        // On the global editor this button cancels for the whole app: the course editor's "neu" is
        // dropped too.
        notes()->globalEditor()->form()->oRechtsButton->click();
        // The first ending came from OK and the second from the cancel, so the list has two
        // entries.
        QCOMPARE(fixture().endings.size(), 2);
        QCOMPARE(fixture().endings.last().first(), QStringLiteral("[previous]"));
        AppFixture::runDeferredDeletes();
        QCOMPARE(read(QStringLiteral("10a_KursNotizen.htm")), QStringLiteral("alt"));
        // The mark still fits the stored text "alt", so a cancel must not reset it to "nein".
        QCOMPARE(terminMark(QStringLiteral("1")), QStringLiteral("ja"));
    }

    void exportReadBack()
    {
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        // Both notes are stored before the table is shown. Pupil 1 gets none, which gives the
        // export an empty note cell to check.
        write(QStringLiteral("10a_KursNotizen.htm"), QStringLiteral("Klassenfahrt"));
        write(QStringLiteral("2_Klebezettel_Notizen.htm"), QStringLiteral("Brille vergessen"));
        notes()->showTabelle();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notizen.xls"));
        // The recorders answer the file dialog and the message boxes, so the export runs through
        // without a user.
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes({0x400, 0x400});
        notes()->tableButtonClicked(QStringLiteral("xlsButton"));
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonArray rows = sheets.at(0).toObject().value("cells").toArray();
        // Each cell is an array with its value at index 1; going through QVariant turns numbers
        // into text as well. An index past the end yields an empty string, so the sheet's size is
        // checked separately.
        auto cell = [&rows](int r, int c) {
            return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString();
        };
        QCOMPARE(sheets.at(0).toObject().value("cols").toInt(), 4);
        // The column keys, an empty row, then the course row and the pupils by surname.
        QCOMPARE(rows.size(), 2 + 3);
        QCOMPARE(cell(0, 0), QStringLiteral("Nachname"));
        QCOMPARE(cell(0, 2), QStringLiteral("Letzte Änderung"));
        QCOMPARE(cell(0, 3), QStringLiteral("Klebezettel"));
        QCOMPARE(cell(2, 0), QStringLiteral("[Kurs:]"));
        QCOMPARE(cell(2, 1), QStringLiteral("[10a]"));
        QCOMPARE(cell(2, 3), QStringLiteral("Klassenfahrt"));
        QCOMPARE(cell(3, 0), QStringLiteral("Berger"));
        QCOMPARE(cell(3, 3), QString());
        QCOMPARE(cell(4, 0), QStringLiteral("Schulz"));
        QCOMPARE(cell(4, 3), QStringLiteral("Brille vergessen"));
    }

    void nameEditsWhileClicksAreBlockedGetTheStoredNameBack_data()
    {
        // Row and column count in the sorted proxy, where row 0 is the course and row 1 is Anna
        // Berger.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("shown");
        QTest::newRow("course row") << 0 << 1 << "[10a]";
        QTest::newRow("pupil's surname") << 1 << 0 << "Berger";
        QTest::newRow("pupil's first name") << 1 << 1 << "Anna";
    }
    void nameEditsWhileClicksAreBlockedGetTheStoredNameBack()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, shown);
        notes()->showTabelle();
        QSortFilterProxyModel* proxy = notes()->tableProxy();
        QCOMPARE(proxy->index(row, column).data().toString(), shown);
        notes()->setClicksBlocked(true);
        // A persistent index follows its cell if the edit makes the proxy sort or move rows. A
        // plain index could end up on another cell.
        const QPersistentModelIndex cell = proxy->index(row, column);
        proxy->setData(cell, QStringLiteral("Zzz"), Qt::EditRole);
        // The cell must show the stored name again, not the typed "Zzz", and the model's name must
        // be untouched as well.
        QCOMPARE(cell.data().toString(), shown);
        QCOMPARE(fixture().model()->getName(QStringLiteral("1")), QStringLiteral("Anna Berger"));
    }

    void notesTableHasTheCourseRowFirst()
    {
        TableModel_Notizen t(QStringLiteral("Notizen"), QStringLiteral("10a"), fixture().stores());
        // The tester watches the model as long as both live and reports broken model rules as test
        // failures. It is declared after the model and so is destroyed first.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(t.index(0, 0).data().toString(), QStringLiteral("[Kurs:]"));
        QCOMPARE(t.index(0, 1).data().toString(), QStringLiteral("[10a]"));
    }

    void theDateIsThatOfTheSavedNote()
    {
        MyModel* model = fixture().model();
        const QString name = QStringLiteral("2_Klebezettel_Notizen.htm");
        write(name, QStringLiteral("vor einer Woche"));
        // The commit turns the pending copy into the real file, whose time can then be set.
        QVERIFY(model->commitTempFiles());
        QFile saved(model->getTextePath() + name);
        QVERIFY(saved.open(QIODevice::ReadWrite));
        // setFileTime() works only on an open file. The old date makes sure that "05.01" cannot
        // come from the current day.
        QVERIFY(saved.setFileTime(QDateTime(QDate(2020, 1, 5), QTime(8, 0)), QFileDevice::FileModificationTime));
        saved.close();
        // Edited since: the edit waits in its pending copy until the data are saved.
        write(name, QStringLiteral("heute"));
        write(QStringLiteral("1_Klebezettel_Notizen.htm"), QStringLiteral("nie gespeichert"));

        TableModel_Notizen t(QStringLiteral("Notizen"), QStringLiteral("10a"), fixture().stores());
        // The rows are looked up by pupil id, so the test does not depend on the sorting. An
        // unknown id would give row 0, the course row, and the text comparison would then fail.
        QHash<QString, int> rowOf;
        for (int r = 0; r < t.rowCount(); ++r)
            rowOf.insert(t.index(r, 0).data(Qt::UserRole + 1).toString(), r);
        const int edited = rowOf.value(QStringLiteral("2"));
        QCOMPARE(t.index(edited, TableModel_Notizen::KlebezettelColumn).data().toString(), QStringLiteral("heute"));
        QCOMPARE(t.index(edited, TableModel_Notizen::AenderungColumn).data().toString(), QStringLiteral("05.01"));
        const int unsaved = rowOf.value(QStringLiteral("1"));
        QCOMPARE(t.index(unsaved, TableModel_Notizen::KlebezettelColumn).data().toString(),
                 QStringLiteral("nie gespeichert"));
        // This note exists only as a pending copy. It has a text but no saved file, hence no date.
        QCOMPARE(t.index(unsaved, TableModel_Notizen::AenderungColumn).data().toString(), QString());
    }

    void theCourseMarkFollowsARenamedCourse()
    {
        // A title that is no plain file name: its note lies under the store's file name for it.
        MyModel* model = fixture().model();
        MySchedModel* sched = fixture().schedModel();
        // Both models keep the course title, so each rename has to be made in both.
        model->renameKurs(QStringLiteral("10a"), QStringLiteral("M 7/8"));
        sched->renameKurs(QStringLiteral("10a"), QStringLiteral("M 7/8"));
        {
            // A second app is built for the renamed course. It lives only in this block and is
            // gone before the next rename.
            App_Notizen app(App, QStringLiteral("M 7/8"), QStringLiteral("3"), fixture().stores(), nullptr);
            app.kursEditor()->form()->textEdit->setPlainText(QStringLiteral("Klassenarbeit"));
            app.clear();
            AppFixture::runDeferredDeletes();
        }
        model->renameKurs(QStringLiteral("M 7/8"), QStringLiteral("M 9/10"));
        sched->renameKurs(QStringLiteral("M 7/8"), QStringLiteral("M 9/10"));
        // Nothing is stored after the second rename. The mark "ja" must be found under the file
        // name of the new title, so the rename itself has to carry it over.
        QCOMPARE(sched->getTerminValue(QStringLiteral("1"), QStringLiteral("Notizen"), QStringLiteral("Filename"),
                                       MyModel::kursNoteFileName(QStringLiteral("M 9/10"))),
                 QStringLiteral("ja"));
    }
};

TAFEL_TEST_MAIN(TestAppNotizen)
#include "tst_app_notizen.moc"
