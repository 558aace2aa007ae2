/*
 * Checks the delegates that draw and edit table cells: the suffix and list texts, the line width,
 * the choice of whether a cell opens an editor, and the note editor that writes both the cell and
 * a file. Most tests call the delegate functions directly in the order a view would use:
 * createEditor(), setEditorData(), setModelData(). Only the test for the read-only notes cell
 * sends real mouse clicks through a shown view.
 */
#include "support/NameTableModel.h"
#include "support/TestSupport.h"

#include "framework/table/AppTabelle.h"
#include "framework/table/MyExtensionDelegate.h"
#include "framework/table/MyTextFileDelegate.h"
#include "framework/table/MyTextFileDelegateTextEditor.h"

#include <QStandardItemModel>
#include <QTextDocument>

class TestMyExtensionDelegate : public QObject
{
    Q_OBJECT

private slots:
    // Sets one resolution for all tests here, so pixel widths don't depend on the screen they run
    // on.
    void initTestCase() { MyModel::setCachedDpi(96); }
    void cleanupTestCase() { MyModel::setCachedDpi(-1); }

    void displayText_data()
    {
        QTest::addColumn<bool>("listMode");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("points") << false << " Pkt" << QVariant(QStringLiteral("12")) << "12 Pkt";
        // An empty cell stays empty; a suffix standing alone would look like a value.
        QTest::newRow("empty text") << false << " Pkt" << QVariant(QString()) << "";
        // The suffix is added to texts only: the number 12 is shown without " Pkt", the text "12"
        // with it.
        QTest::newRow("number") << false << " Pkt" << QVariant(12) << "12";
        // The entries are joined without a separator, so "12" and "a" become "12a".
        QTest::newRow("list") << true << "" << QVariant(QStringList{QStringLiteral("12"), QStringLiteral("a")})
                              << "12a";
        QTest::newRow("list of one") << true << "" << QVariant(QStringList{QStringLiteral("7")}) << "7";
        QTest::newRow("text in list mode") << true << "" << QVariant(QStringLiteral("3")) << "3";
    }
    void displayText()
    {
        QFETCH(bool, listMode);
        QFETCH(QString, suffix);
        QFETCH(QVariant, value);
        // The constructor without a suffix selects list mode. Both branches create a temporary of
        // the same type, so the delegate is built in place and never copied.
        const MyExtensionDelegate delegate = listMode ? MyExtensionDelegate(nullptr, nullptr, false, 0)
                                                      : MyExtensionDelegate(nullptr, nullptr, suffix, false, 0);
        QTEST(delegate.displayText(value, QLocale()), "shown");
    }

    void lineWidth_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("3 at 96") << 3 << 96 << 3;
        QTest::newRow("2 at 96") << 2 << 96 << 2;
        // 3 scaled by 144/96 is 4.5, and the fraction is dropped to give 4.
        QTest::newRow("3 at 144") << 3 << 144 << 4;
        QTest::newRow("none") << 0 << 96 << 0;
        // A negative width counts as no line, so the result never goes below 0.
        QTest::newRow("negative") << -2 << 96 << 0;
    }
    void lineWidth()
    {
        QFETCH(int, w);
        QFETCH(int, dpi);
        QTEST(MyExtensionDelegate::linePixels(w, dpi), "pixels");
    }

    void onlyEditableColumnsGetAnEditor()
    {
        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("x")));
        QTableView view;
        view.setModel(&model);
        MyExtensionDelegate fixed(nullptr, nullptr, QStringLiteral(" x"), false, 3);
        MyExtensionDelegate editable(nullptr, nullptr, QString(), true, 0);
        QCOMPARE(fixed.lineWidthPixels(), 3);
        // A null editor tells the view that this cell can't be edited.
        QVERIFY(!fixed.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(0, 0)));
        // The editor has the viewport as parent, but the pointer is destroyed before the view and
        // so deletes it first, which also removes it from its parent.
        std::unique_ptr<QWidget> editor(editable.createEditor(view.viewport(), QStyleOptionViewItem(), model.index(0, 0)));
        QVERIFY(editor);
    }

    void notesCellOpensNoEditor()
    {
        QStandardItemModel model(2, 1);
        for (int r = 0; r < 2; ++r)
            model.setItem(r, 0, new QStandardItem(QStringLiteral("Notiz")));
        AppTabelle view(nullptr, nullptr, nullptr, nullptr);
        view.setModel(&model);
        MyTextFileDelegate notes(&model, nullptr, nullptr, 100, false, 3);
        view.setItemDelegateForColumn(0, &notes);
        view.resize(300, 200);
        view.show();
        const QPoint cell = view.visualRect(model.index(1, 0)).center();
        // A click and a double click are the usual ways to start editing, so both are tried before
        // looking for an editor in the viewport.
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(!view.viewport()->findChild<QTextEdit*>());
        // The view doesn't own the delegate, and the delegate is destroyed first, so it is
        // detached while both exist.
        view.setItemDelegateForColumn(0, nullptr);
    }

    void editableNotesWriteCellAndFile()
    {
        tafeltest::MainStore data(tafeltest::namesDocument());
        QVERIFY(data.isLoaded());
        QStandardItemModel model(1, 1);
        auto* item = new QStandardItem(QStringLiteral("alt"));
        // The file name is built from this id: "42" gives "42_Anwesenheit_Notizen.htm".
        item->setData(QStringLiteral("42"), AppTabelle::PersonIdRole);
        model.setItem(0, 0, item);
        MyTextFileDelegate notes(&model, &data.model(), nullptr, 120, true, 3);
        QCOMPARE(notes.noteFileName(model.index(0, 0)), QStringLiteral("42_Anwesenheit_Notizen.htm"));

        QWidget parent;
        std::unique_ptr<QWidget> editor(notes.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        auto* text = qobject_cast<MyTextFileDelegateTextEditor*>(editor.get());
        QVERIFY(text);
        // Minimum and maximum are equal, so the height given to the delegate is fixed.
        QCOMPARE(text->minimumHeight(), 120);
        QCOMPARE(text->maximumHeight(), 120);
        // The angle brackets check that typed text isn't taken for markup on its way through the
        // .htm file.
        text->setPlainText(QStringLiteral("Heute <fehlt> nichts"));
        notes.setModelData(text, &model, model.index(0, 0));
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Heute <fehlt> nichts"));

        QTextDocument back;
        // Reads the file through the store instead of the delegate, so it proves what was really
        // written.
        QVERIFY(data.model().openTextFile(&back, QStringLiteral("42_Anwesenheit_Notizen.htm"), false));
        QCOMPARE(back.toPlainText(), QStringLiteral("Heute <fehlt> nichts"));
        // A new editor starts without the typed text, so what it shows after setEditorData() comes
        // from the saved note.
        std::unique_ptr<QWidget> again(notes.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
        notes.setEditorData(again.get(), model.index(0, 0));
        QCOMPARE(qobject_cast<QTextEdit*>(again.get())->toPlainText(), QStringLiteral("Heute <fehlt> nichts"));
    }

    void invalidIndexIsReported()
    {
        // The recorder has to exist before the call that reports the error, so that it catches the
        // message.
        tafeltest::MessageBoxRecorder boxes;
        MyTextFileDelegate notes(nullptr, nullptr, nullptr, 100, true, 0);
        QTextEdit editor;
        QStandardItemModel model;
        // A default QModelIndex is invalid. The delegate has neither model nor store here, so the
        // index has to be rejected before either is needed.
        notes.setModelData(&editor, &model, QModelIndex());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Fehler"));
        QCOMPARE(boxes.last().text, QStringLiteral("Kein gültiger Index!\n\nFehler #45987"));
    }

    void leavingTheEditorEndsTheEdit()
    {
        MyTextFileDelegateTextEditor editor;
        QSignalSpy finished(&editor, &MyTextFileDelegateTextEditor::editingFinished);
        editor.okClicked();
        QCOMPARE(finished.count(), 1);
        // Qt's defaults are wrapping at the widget's width and scroll bars as needed, so these
        // values are set by the editor itself.
        QCOMPARE(editor.lineWrapMode(), QTextEdit::NoWrap);
        QCOMPARE(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
};

TAFEL_TEST_MAIN(TestMyExtensionDelegate)
#include "tst_myextensiondelegate.moc"
