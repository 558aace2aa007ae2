/*
 * Drives the homework table by its toolbar, its cells and its export, and compares what the view,
 * the model and the saved sheet then hold. Each case starts on a fresh desk with three events:
 * pupil 1, Anna Berger, has homework marks of 1 and 0.5, pupil 2, Ben Schulz, a material mark of
 * 1; the expected sums follow from these. Cells are read and edited by way of the sorting proxy,
 * so a row number is a position in the sorted table and not a pupil id. showTabelle() has to come
 * before the toolbar is used, since its buttons are gone once the table is hidden.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "apps/hausaufgaben/TableModel_Hausaufgaben.h"
#include "apps/hausaufgaben/Widg_Hausaufgaben.h"
#include "framework/table/AppTabelle.h"
#include "framework/table/AppTableDisplay.h"
#include "framework/table/MyTextFileDelegate.h"
#include "model/MyModel.h"
#include "model/MyPrefModel.h"
#include "support/XlsReader.h"

#include <QComboBox>
#include <QJsonObject>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using tafeltest::HomeworkDesk;

// The homework table on the desk: toolbar row, event columns and labels from the preferences, the
// rename road, and the export read back.
class TestAppHausaufgabenTable : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;
    App_Hausaufgaben* app() { return m_desk->app(); }
    // Sends the click through the scene at the button's centre, so it travels as a real one does.
    // The table must be shown, because tableButton() gives null after hideTabelle().
    void click(const QString& button)
    {
        m_desk->fixture().click(app()->tableButton(button)->sceneBoundingRect().center());
    }

private slots:
    // A failed QVERIFY in init() makes Qt Test skip the case, so the cases can rely on a desk that
    // has started.
    void init()
    {
        m_desk = std::make_unique<HomeworkDesk>();
        QVERIFY(m_desk->start());
        // Given no date, the event gets the desk's default day, which the export reads back as
        // 16.03.; the next one lies a day later, on 17.03.
        m_desk->addEvent("1", "Hausaufgaben", "1");
        m_desk->addEvent("1", "Hausaufgaben", "0.5", "10a", "20260317");
        m_desk->addEvent("2", "Material", "1");
    }
    void cleanup()
    {
        // The desk goes before the deferred deletes run, so that deletions queued while it is torn
        // down are carried out too and do not reach into the next case.
        m_desk.reset();
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void showAndHide()
    {
        // Stored as "ja" beforehand, so that the "nein" read back below can only come from
        // showTabelle(), which hides the notes each time the table opens.
        m_desk->fixture().prefs()->setValue("TabelleNotizenZeigen", "ja");
        m_desk->fixture().prefs()->setValue("TabelleEreignisseZeigen", "nein");
        app()->showTabelle();
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Tabelle"));
        QCOMPARE(m_desk->fixture().prefs()->getValue("TabelleNotizenZeigen"), QStringLiteral("nein"));
        AppTabelle* view = app()->tableDisplay()->view();
        QVERIFY(view->isColumnHidden(TableModel_Hausaufgaben::Notizen));
        // Column 12 is the first event column: the export has 11 fixed columns without the notes,
        // so there are 12 with them, numbered 0 to 11.
        QVERIFY(view->isColumnHidden(12));
        QVERIFY(!app()->eventColumnsShown());
        QStringList names;
        for (ButtonItem* b : app()->tableButtonRow())
            names << b->objectName();
        // The whole list is compared, so a button added, dropped or moved in the toolbar has to be
        // entered here as well.
        QCOMPARE(names, (QStringList{"xlsButton", "tableSingleMultiButton", "tableAllNoneButton",
                                     "tableEreignisseButton", "tableNarrowButton", "HelperButton"}));
        // Short labels unless the wide ones are asked for.
        QCOMPARE(app()->tableModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Sum"));
        click("tableEreignisseButton");
        QVERIFY(!view->isColumnHidden(12));
        click("tableNarrowButton");
        QCOMPARE(app()->tableModel()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Summe"));
        app()->hideTabelle();
        QCOMPARE(app()->getDisplayState(), QStringLiteral("Sitzplan"));
        QVERIFY(!app()->tableButton("xlsButton"));
    }

    void renameRoad()
    {
        app()->showTabelle();
        QSortFilterProxyModel* proxy = app()->tableProxy();
        const int anna = 0; // sorted by surname: Berger before Schulz
        QCOMPARE(proxy->index(anna, 0).data().toString(), QStringLiteral("Berger"));
        // One recorder serves the whole case. Its count is 0 after the accepted rename, so the 1
        // further down belongs to the refused one.
        tafeltest::MessageBoxRecorder boxes;
        proxy->setData(proxy->index(anna, 1), QStringLiteral("Anja"), Qt::EditRole);
        QCOMPARE(m_desk->model()->getName("1"), QStringLiteral("Anja Berger"));
        QCOMPARE(boxes.count(), 0);
        // Ben Schulz exists: refused and restored, and the next real edit still counts.
        proxy->setData(proxy->index(anna, 0), QStringLiteral("Schulz"), Qt::EditRole);
        // The clash takes two edits: "Anja Schulz" is still free and is accepted, and only the
        // first name "Ben" then makes the taken "Ben Schulz".
        proxy->setData(proxy->index(anna, 1), QStringLiteral("Ben"), Qt::EditRole);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Name vergeben"));
        QCOMPARE(m_desk->model()->getName("1"), QStringLiteral("Anja Schulz"));
        QCOMPARE(proxy->index(anna, 1).data().toString(), QStringLiteral("Anja"));
        // A number cell is no name: nothing is written.
        proxy->setData(proxy->index(anna, 2), QStringLiteral("9"), Qt::EditRole);
        // Still the two homework events from init(): the 9 typed into the sum column became
        // neither a name nor an event.
        QCOMPARE(m_desk->events("1", "Hausaufgaben").size(), 2);
    }

    void notesDelegateReadsTheHomeworkNotes()
    {
        // A pupil with notes in both Apps: the homework table's note editor must open the
        // homework note, the one its column shows.
        for (const auto& note :
             {qMakePair(QStringLiteral("1_Hausaufgaben_Notizen.htm"), QStringLiteral("HA-Notiz")),
              qMakePair(QStringLiteral("1_Anwesenheit_Notizen.htm"), QStringLiteral("Fehlzeiten"))}) {
            QTextDocument document;
            document.setPlainText(note.second);
            QVERIFY(m_desk->model()->saveTextFile(&document, note.first, false));
        }
        app()->showTabelle();
        AppTabelle* view = app()->tableDisplay()->view();
        // The cast gives null for a delegate of another class, so the check below also proves that
        // the notes column has its own kind of editor.
        auto* delegate =
            qobject_cast<MyTextFileDelegate*>(view->itemDelegateForColumn(TableModel_Hausaufgaben::Notizen));
        QVERIFY(delegate);
        QSortFilterProxyModel* proxy = app()->tableProxy();
        const QModelIndex anna = proxy->index(0, TableModel_Hausaufgaben::Notizen);
        QCOMPARE(anna.data(AppTabelle::PersonIdRole).toString(), QStringLiteral("1"));
        QCOMPARE(delegate->noteFileName(anna), QStringLiteral("1_Hausaufgaben_Notizen.htm"));
        QTextEdit editor;
        // Called directly with the proxy's index, as the view would do it; no editor has to be
        // opened in the table for this.
        delegate->setEditorData(&editor, anna);
        QCOMPARE(editor.toPlainText(), QStringLiteral("HA-Notiz"));
    }

    // Name particles are stored as the title before the surname; "Name" holds none of them.
    void contextStepsThroughThePupilsInTheTableOrder()
    {
        MyModel* model = m_desk->model();
        // Each entry is first name, surname, title. createPerson() below takes the surname first,
        // hence at(1) before at(0).
        const QList<QStringList> pupils{{"Charlotte", "Hagen", "von"},
                                        {"Hannes", "Brook", "van den"},
                                        {"Vincent", "Lieth", "de la"},
                                        {"Emil", "Vogel", ""},
                                        {"Dora", "Özer", ""}};
        for (const QStringList& pupil : pupils) {
            const QString id = model->createPerson(pupil.at(1), pupil.at(0));
            QVERIFY(model->setPersonValue(id, "Namenstitel", pupil.at(2)));
            // Membership is kept on both sides: the course lists the pupil's id, and the pupil
            // lists the course.
            QVERIFY(model->setMetaKursValue("10a", "ID", id, false));
            QVERIFY(model->addKursToPerson(id, "10a"));
        }
        app()->showTabelle();
        QSortFilterProxyModel* proxy = app()->tableProxy();
        QStringList tableOrder;
        QStringList tableNames;
        for (int row = 0; row < proxy->rowCount(); ++row) {
            tableOrder << proxy->index(row, 0).data(AppTabelle::PersonIdRole).toString();
            tableNames << proxy->index(row, 1).data().toString() + ' ' +
                              proxy->index(row, 0).data().toString();
        }
        // The title counts in the sorting: "de la Lieth" stands under D, "van den Brook" under V
        // before "Vogel", and "von Hagen" last, since "vog" comes before "von". "Özer" is sorted
        // as an O and not after Z.
        QCOMPARE(tableNames, (QStringList{"Anna Berger", "Vincent de la Lieth", "Dora Özer", "Ben Schulz",
                                          "Hannes van den Brook", "Emil Vogel", "Charlotte von Hagen"}));
        QCOMPARE(model->getPersonIdsInTableOrder("10a"), tableOrder);

        Widg_Hausaufgaben panel(
            App_Hausaufgaben::Name, tableOrder.first(), "10a",
            Stores{model, nullptr, nullptr, m_desk->fixture().prefs(), m_desk->fixture().scene()});
        auto* names = panel.findChild<QComboBox*>("nameComboBox");
        // Both lists start with the pupil the panel opens on, so seven pupils need six clicks and
        // the loop begins at 1.
        QStringList stepped{panel.getId()};
        QStringList shown{names->currentText()};
        for (int i = 1; i < tableOrder.size(); ++i) {
            QTest::mouseClick(panel.findChild<QPushButton*>("nextButton"), Qt::LeftButton);
            stepped << panel.getId();
            shown << names->currentText();
        }
        QCOMPARE(stepped, tableOrder);
        QCOMPARE(shown, tableNames);
        QCOMPARE(panel.windowTitle(), QStringLiteral("Hausaufgaben - Kontext zu Charlotte von Hagen"));
        // Walks back from the last pupil and puts each id in front, so the result can be compared
        // with the table's order without reversing it.
        QStringList back{panel.getId()};
        for (int i = 1; i < tableOrder.size(); ++i) {
            QTest::mouseClick(panel.findChild<QPushButton*>("prevButton"), Qt::LeftButton);
            back.prepend(panel.getId());
        }
        QCOMPARE(back, tableOrder);

        // Opened for a pupil with a particle, the chooser shows that pupil.
        Widg_Hausaufgaben hagen(
            App_Hausaufgaben::Name, tableOrder.last(), "10a",
            Stores{model, nullptr, nullptr, m_desk->fixture().prefs(), m_desk->fixture().scene()});
        QCOMPARE(hagen.findChild<QComboBox*>("nameComboBox")->currentText(),
                 QStringLiteral("Charlotte von Hagen"));
        QCOMPARE(hagen.windowTitle(), QStringLiteral("Hausaufgaben - Kontext zu Charlotte von Hagen"));
    }

    void exportWithTheSumRow()
    {
        if (tafeltest::XlsReader::python().isEmpty())
            QSKIP("python3-xlrd is missing");
        app()->showTabelle();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hausaufgaben.xls"));
        // The recorders have to be in place before the click, because the export asks for the file
        // name while the click is still being handled.
        tafeltest::FileDialogRecorder chooser({path});
        tafeltest::MessageBoxRecorder boxes({0x400, 0x400});
        click("xlsButton");
        QCOMPARE(chooser.count(), 1);
        QString error;
        const QJsonArray sheets = tafeltest::XlsReader::read(path, &error);
        QVERIFY2(!sheets.isEmpty(), qPrintable(error));
        const QJsonArray rows = sheets.at(0).toObject().value("cells").toArray();
        // The value is the second element of a cell's array. Numbers and texts both come out as
        // strings, and a cell outside the sheet reads as an empty string instead of ending the
        // test.
        auto cell = [&](int r, int c) {
            return rows.at(r).toArray().at(c).toArray().at(1).toVariant().toString();
        };
        // The fixed columns without the notes, then two event groups.
        QCOMPARE(sheets.at(0).toObject().value("cols").toInt(), 11 + 2 * 4);
        QCOMPARE(cell(0, 0), QStringLiteral("Nachname"));
        QCOMPARE(cell(0, 2), QStringLiteral("Summe"));
        QCOMPARE(cell(0, 11), QStringLiteral("Datum1"));
        QCOMPARE(cell(2, 0), QStringLiteral("Berger"));
        // Anna's two marks, 1 + 0.5.
        QCOMPARE(cell(2, 2).toDouble(), 1.5);
        QCOMPARE(cell(2, 11), QStringLiteral("16.03."));
        QCOMPARE(cell(3, 0), QStringLiteral("Schulz"));
        QCOMPARE(cell(3, 4).toDouble(), 1.0);
        QCOMPARE(cell(5, 0), QStringLiteral("Summe:"));
        if (!tafeltest::XlsReader::ssconvert().isEmpty()) {
            // A second reader, used where it is installed. The sum row is row 5, so at least six
            // rows are needed before at(5) may be called. The three figures match init()'s events:
            // 3 in all, 2 of homework and 1 of material.
            const QList<QStringList> csv = tafeltest::XlsReader::gnumericCsv(path, &error);
            QVERIFY2(csv.size() >= 6, qPrintable(error));
            // The counts are numbers and summed; a sum with a fraction ("1.5") is a text cell.
            QCOMPARE(csv.at(5).value(5), QStringLiteral("3"));
            QCOMPARE(csv.at(5).value(6), QStringLiteral("2"));
            QCOMPARE(csv.at(5).value(7), QStringLiteral("1"));
        }
    }
};

TAFEL_TEST_MAIN(TestAppHausaufgabenTable)
#include "tst_app_hausaufgaben_table.moc"
