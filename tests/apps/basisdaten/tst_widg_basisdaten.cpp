/*
 * Tests the Basisdaten panel and its table model against a model prepared by the desk fixture. A
 * panel test builds a panel for one person id, types or clicks in its controls, saves where needed
 * and then compares the model, the panel's pending changes and the recorded message boxes. The id
 * "[neu]" opens the panel for a person who does not exist yet and gets an id on saving. Dialog
 * recorders are set up before the action that may open a dialog. The remaining tests cover the
 * mail link, the focus order, the styles and the rows and columns of the table model.
 */
#include "support/FamilyDeskTest.h"
#include "support/TestSupport.h"

#include "apps/basisdaten/TableModel_Basisdaten.h"
#include "apps/basisdaten/Widg_Basisdaten.h"
#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"
#include "support/LauncherScript.h"
#include "widgets/DesktopLauncher.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

class TestWidgBasisdaten : public tafeltest::FamilyDeskTest
{
    Q_OBJECT

    Stores stores() { return {model(), nullptr, nullptr, desk().prefs(), desk().scene()}; }
    // Builds a fresh panel on the shared model and gives it to the caller. Values set in the model
    // before the call are there when the panel first fills its fields, and two panels may exist
    // side by side.
    std::unique_ptr<Widg_Basisdaten> panel(const QString& id, const QString& kurs = QStringLiteral("10a"))
    {
        return std::make_unique<Widg_Basisdaten>(App, id, kurs, stores());
    }

public:
    TestWidgBasisdaten() : FamilyDeskTest(QStringLiteral("Basisdaten")) {}

private slots:
    void mailLinkKeepsItsThreeFields()
    {
        // The text holds the characters that part a link. Left unescaped, the & would end a field,
        // the ? would start the query too early and the # would cut off the rest as a fragment.
        const QUrl url = Widg_Basisdaten::mailUrl(QStringLiteral("A&B?x#y"), QStringLiteral("A&B?x#y"),
                                                  QStringLiteral("A&B?x#y"));
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("A&B?x#y"));
        // A fragment here would mean that a # had got through unescaped.
        QVERIFY(!url.hasFragment());
    }

    void aMailTheLauncherCannotOpenIsReported_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("boxes");
        // The script's exit status stands for the launcher's answer: 3 is a failure and must bring
        // one message box, 0 is a success and must bring none.
        QTest::newRow("launcher failed") << 3 << 1;
        QTest::newRow("launcher took it") << 0 << 0;
    }
    void aMailTheLauncherCannotOpenIsReported()
    {
        QFETCH(int, status);
        QFETCH(int, boxes);
        auto p = panel("1");
        // The address is only put into the field and never saved, so the button has to work from
        // what the panel shows.
        p->lineEdit("emailEdit")->setText("anna@schule.de");
        tafeltest::LauncherScript script(status);
        // The QPointer becomes null if the launcher is destroyed elsewhere, which keeps the delete
        // further down harmless.
        QPointer<DesktopLauncher> launcher = DesktopLauncher::install("mailto", script.path(), 60000);
        tafeltest::MessageBoxRecorder shown;
        QByteArray printed;
        {
            tafeltest::CapturedOutput output;
            QTest::mouseClick(p->button("sendMailButton"), Qt::LeftButton);
            // The launch runs as a process of its own. Its end is awaited inside this block, so
            // the output and the message box are complete before they are checked.
            DesktopLauncher::waitForLaunches();
            printed = output.text();
        }
        // Deleted before the first comparison, because a failing QCOMPARE leaves the function at
        // once and the launcher would stay installed for later tests.
        delete launcher.data();
        QCOMPARE(script.arguments().value(0), QStringLiteral("1"));
        // The address is personal data and must not turn up in the printed output, even when the
        // launch fails.
        QVERIFY2(!printed.contains("anna@schule.de"), printed.constData());
        QCOMPARE(shown.count(), boxes);
        if (boxes)
            QCOMPARE(shown.last().title, QStringLiteral("Email nicht geöffnet"));
    }

    void chooserFindsTitledPersonsAndNamesakesById()
    {
        model()->setPersonValue("1", "Namenstitel", "Dr.");
        // A second Ben Schulz: the name no longer tells the two apart, so only the id can select
        // the right entry.
        const QString twin = model()->createPerson("Schulz", "Ben");
        model()->setMetaKursValue("10a", "ID", twin, false);
        auto p = panel(twin);
        QComboBox* chooser = p->nameComboBox();
        // Anna, the first Ben and his namesake, who was added to 10a above.
        QCOMPARE(chooser->count(), 3);
        QCOMPARE(chooser->currentData().toString(), twin);
        // The title stands between first name and surname in the chooser, so taking the text apart
        // as a name would not lead back to the person.
        QCOMPARE(chooser->itemText(0), QStringLiteral("Anna Dr. Berger"));
        auto titled = panel("1");
        QCOMPARE(titled->nameComboBox()->currentData().toString(), QStringLiteral("1"));
        // The surname field edits the bare surname.
        QCOMPARE(titled->lineEdit("nachnameEdit")->text(), QStringLiteral("Berger"));
    }

    void keyboardFocusFollowsTheForm()
    {
        // The expected tab order by object name. A control added to the form or moved in it needs
        // its place here as well.
        const QStringList order{"nachnameEdit",      "vornameEdit",
                                "stufeKlasseEdit",   "geburtstagsEdit",
                                "mwCombo",           "statusCheckBox",
                                "funktionEdit",      "emailEdit",
                                "telefonEdit",       "telefonEdit2",
                                "elternEdit",        "adressEdit",
                                "plzEdit",           "stadtEdit",
                                "emailElternEdit",   "kursCombo",
                                "kursBelegenButton", "kursVerlassenButton",
                                "kursListWidget",    "fotoButton",
                                "sendMailButton",    "sendMailParentsButton",
                                "nameComboBox",      "commentTextEdit",
                                "deletePersonButton"};
        auto p = panel("1");
        QStringList seen;
        QWidget* first = p->findChild<QWidget*>(order.first());
        QVERIFY(first);
        QWidget* w = first;
        do {
            // The chain also runs through widgets that are not in the list, such as the inner
            // parts of combo boxes. They are skipped, and a name counts only the first time it is
            // met.
            if (order.contains(w->objectName()) && !seen.contains(w->objectName()))
                seen.append(w->objectName());
            // The focus chain is a ring, so the walk ends when it is back at the surname field.
            w = w->nextInFocusChain();
        } while (w && w != first);
        // Comparing the whole list finds a missing control as well as a wrong order.
        QCOMPARE(seen, order);

        // Tab from the surname reaches the first name.
        p->show();
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        // The panel's own focus widget is asked, which works even if the window has not become the
        // active one.
        QCOMPARE(p->focusWidget(), p->lineEdit("vornameEdit"));
    }

    void typedValueSurvivesARedraw()
    {
        auto p = panel("1");
        QLineEdit* mail = p->lineEdit("emailEdit");
        // Typed key by key, because setText() does not emit textEdited() and so does not act like
        // a user's input.
        QTest::keyClicks(mail, "anna@schule.de");
        QVERIFY(p->hasUnsavedData());
        // The model has no address yet. A redraw that simply took the stored value would empty the
        // field and lose the input.
        p->dataNeedsUpdate();
        QCOMPARE(mail->text(), QStringLiteral("anna@schule.de"));
        p->button("saveButton")->click();
        QCOMPARE(model()->getPersonValue("1", "Email"), QStringLiteral("anna@schule.de"));
        QVERIFY(!p->hasUnsavedData());
    }

    void saveCases_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<bool>("stored");
        QTest::newRow("new person") << "[neu]" << "Eva" << "Muster" << true;
        QTest::newRow("existing person renamed") << "1" << "Anna" << "Muster" << true;
        // Without a first name the save must be refused and the change must stay pending.
        QTest::newRow("no first name") << "1" << "" << "Muster" << false;
    }
    void saveCases()
    {
        QFETCH(QString, id);
        QFETCH(QString, vorname);
        QFETCH(QString, nachname);
        QFETCH(bool, stored);
        tafeltest::MessageBoxRecorder boxes;
        auto p = panel(id);
        QLineEdit* first = p->lineEdit("vornameEdit");
        QLineEdit* last = p->lineEdit("nachnameEdit");
        // Selecting all and deleting empties the field first, so the typed name replaces the old
        // one. With an empty first name in the row, the field simply stays empty.
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Delete);
        QTest::keyClicks(first, vorname);
        last->selectAll();
        QTest::keyClick(last, Qt::Key_Delete);
        QTest::keyClicks(last, nachname);
        // A new person is put into a course here before saving, as the panel does not take over
        // the one it was opened with.
        if (id == QLatin1String("[neu]")) {
            p->kursCombo()->setCurrentIndex(p->kursCombo()->findText("11b"));
            p->button("kursBelegenButton")->click();
        }
        p->saveData();
        const QString found = model()->getPersonIdByName(vorname + " " + nachname);
        // The model answers "-1" for a name it does not know, so after a refused save the person
        // must not be found.
        QCOMPARE(found != QLatin1String("-1"), stored);
        QCOMPARE(p->hasUnsavedData(), !stored);
        if (stored && id == QLatin1String("[neu]")) {
            // Only the chosen course counts: the panel was opened for 10a, yet the new person is
            // in 11b alone.
            QCOMPARE(model()->getKurseOfPerson(found), QStringList{"11b"});
            QCOMPARE(model()->getPersonValue(found, "Bildname"), QStringLiteral("emptyf.png"));
        }
    }

    // The rows of the save table that change more than the names: each makes one change in the
    // panel, saves, and finds it in the store (or, for a failed notes write, still pending).
    void saveTable_data()
    {
        // The column "change" is a small command that saveTable() takes apart; "boxes" lists the
        // titles of the expected message boxes in their order.
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("kurse");
        QTest::addColumn<QString>("bildname");
        QTest::addColumn<bool>("stillPending");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("course enrolled")
            << "1"
            << "enrol 11b" << QStringList{"10a", "11b"} << "" << false << QStringList();
        QTest::newRow("course left") << "2"
                                     << "leave 11b" << QStringList{"10a"} << "" << false
                                     << QStringList{"Löschen von Daten!"};
        // Leaving the only course is confirmed, but the save is then refused. The model still has
        // 10a and the panel keeps the change.
        QTest::newRow("last course left") << "1"
                                          << "leave 10a" << QStringList{"10a"} << "" << true
                                          << QStringList{"Löschen von Daten!", "Daten unvollständig"};
        QTest::newRow("photo") << "1"
                               << "photo" << QStringList{"10a"} << "foto.png" << false << QStringList();
        QTest::newRow("photo cancelled") << "1"
                                         << "no photo" << QStringList{"10a"} << "" << false << QStringList();
        QTest::newRow("new person with photo")
            << "[neu]"
            << "photo" << QStringList{"10a"} << "foto.png" << false << QStringList();
        // The store tells what failed, then the panel that the notes are not saved.
        QTest::newRow("notes not written") << "1"
                                           << "notes fail" << QStringList{"10a"} << "" << true
                                           << QStringList{"Fehler beim Speichern", "Fehler beim Speichern"};
    }
    void saveTable()
    {
        QFETCH(QString, id);
        QFETCH(QString, change);
        QFETCH(QStringList, kurse);
        QFETCH(QString, bildname);
        QFETCH(bool, stillPending);
        QFETCH(QStringList, boxes);
        QTemporaryDir source;
        // The picture lies outside the model's picture folder, so finding it there later proves
        // that it was copied.
        const QString photo = source.filePath(QStringLiteral("foto.png"));
        QImage picture(30, 40, QImage::Format_RGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(photo));
        tafeltest::MessageBoxRecorder shown({QMessageBox::Yes});
        // An empty path plays the user who cancels the file dialog.
        tafeltest::FileDialogRecorder chooser({change == QLatin1String("no photo") ? QString() : photo});
        auto p = panel(id);
        QLineEdit* mail = p->lineEdit("emailEdit");
        // Every row also types an address. Whether it reaches the model tells a save that went
        // through from one that was refused.
        QTest::keyClicks(mail, "x@schule.de");
        if (id == QLatin1String("[neu]")) {
            QTest::keyClicks(p->lineEdit("vornameEdit"), "Eva");
            QTest::keyClicks(p->lineEdit("nachnameEdit"), "Muster");
            p->kursCombo()->setCurrentIndex(p->kursCombo()->findText("10a"));
            p->button("kursBelegenButton")->click();
        }
        // Holds the id of an existing person and is empty for a new one, whose id is known only
        // after saving.
        const QString newId = id == QLatin1String("[neu]") ? QString() : id;
        if (change.startsWith(QLatin1String("enrol "))) {
            // Both commands have six characters before the course, so mid(6) turns "enrol 11b"
            // into "11b".
            p->kursCombo()->setCurrentIndex(p->kursCombo()->findText(change.mid(6)));
            p->button("kursBelegenButton")->click();
        } else if (change.startsWith(QLatin1String("leave "))) {
            QListWidget* list = p->kursListWidget();
            // value(0) gives a null pointer if the course is not listed. Nothing is then selected,
            // and the comparisons after the save show it.
            list->setCurrentItem(list->findItems(change.mid(6), Qt::MatchExactly).value(0));
            p->button("kursVerlassenButton")->click();
        } else if (change.contains(QLatin1String("photo"))) {
            p->button("fotoButton")->click();
            // The dialog must have opened once in the cancelled case too, otherwise that row would
            // pass without testing anything.
            QCOMPARE(chooser.count(), 1);
        } else if (change == QLatin1String("notes fail")) {
            // A folder where the note's copy is written: the write fails.
            QVERIFY(QDir().mkpath(model()->getTextePath() + MyModel::TempPrefix + id +
                                  "_Basisdaten_Notizen.htm"));
            // The text must differ from the stored notes, or there would be nothing to write and
            // the blocked path would not matter.
            p->commentTextEdit()->setPlainText(QStringLiteral("Elterngespräch"));
        }
        p->saveData();
        const QString stored =
            newId.isEmpty() ? model()->getPersonIdByName(QStringLiteral("Eva Muster")) : newId;
        QVERIFY(stored != QLatin1String("-1"));
        QStringList have = model()->getKurseOfPerson(stored);
        // The order of the courses is not part of the test, so the list is sorted to match the
        // expected one.
        std::sort(have.begin(), have.end());
        QCOMPARE(have, kurse);
        QStringList titles;
        for (int i = 0; i < shown.count(); ++i)
            titles << shown.requests().at(i).title;
        QCOMPARE(titles, boxes);
        QCOMPARE(p->hasUnsavedData(), stillPending);
        const bool refused = boxes.contains(QStringLiteral("Daten unvollständig"));
        // A refused save writes nothing; a failed notes write keeps only the notes pending.
        QCOMPARE(model()->getPersonValue(stored, "Email"),
                 refused ? QString() : QStringLiteral("x@schule.de"));
        if (change == QLatin1String("notes fail")) {
            // The address typed in the same save is stored and no longer listed, which shows that
            // the failure holds back the notes alone.
            QCOMPARE(p->changedValues().keys(), QStringList{"Notizen"});
            QCOMPARE(p->commentTextEdit()->toPlainText(), QStringLiteral("Elterngespräch"));
        }
        if (!bildname.isEmpty()) {
            QCOMPARE(model()->getPersonValue(stored, "Bildname"), bildname);
            // The name in the model is not enough: the file itself must be in the picture folder.
            QVERIFY(QFile::exists(model()->getBilderPath() + bildname));
        } else if (id != QLatin1String("[neu]")) {
            // For an existing person without a new photo, a cancelled dialog included, the field
            // stays empty.
            QCOMPARE(model()->getPersonValue(stored, "Bildname"), QString());
        }
    }

    void stylesFollowTheColourSchemeAndTheControlHeight()
    {
        auto p = panel("1");
        const int h = MyModel::getWidgetHeight(desk().scene());
        // Sizes derive from the control height h, with q as two thirds of it in whole pixels. For
        // h = 30, q is 20, the photo is 30 + 60 = 90 high and int(67.5) = 67 wide.
        const int q = (2 * h) / 3;
        const int photoHeight = h + 3 * q;
        const int photoWidth = int(0.75 * photoHeight);
        QCOMPARE(p->nameComboBox()->maximumHeight(), h);
        QCOMPARE(p->button("saveButton2")->minimumHeight(), h);
        QCOMPARE(p->findChild<QLabel*>("bildLabel")->maximumSize(), QSize(photoWidth, photoHeight));
        QCOMPARE(p->button("fotoButton")->maximumSize(), QSize(photoWidth, h));
        QCOMPARE(p->lineEdit("nachnameEdit")->maximumHeight(), q);
        QCOMPARE(p->findChild<QLabel*>("emailElternLabel")->minimumHeight(), q);
        QCOMPARE(p->lineEdit("stufeKlasseEdit")->minimumWidth(), 3 * q);
        QCOMPARE(p->mwCombo()->maximumWidth(), 5 * q);
        QCOMPARE(p->button("sendMailButton")->maximumSize(), QSize(q, q));
        QCOMPARE(p->kursListWidget()->maximumHeight(), 2 * h);
        QCOMPARE(p->commentTextEdit()->maximumHeight(), 4 * q);
        // The postcode field has a fixed limit in pixels and does not grow with the control
        // height.
        QCOMPARE(p->lineEdit("plzEdit")->maximumWidth(), 80);
        const QString dark = model()->colorString2;
        QVERIFY(p->button("prevButton")->styleSheet().contains("background-color: " + dark));
        QVERIFY(p->lineEdit("vornameEdit")->styleSheet().contains("border-bottom: 2px solid " + dark));
        QVERIFY(p->kursListWidget()->styleSheet().contains("alternate-background-color: " +
                                                           model()->colorString4));
        // One combo sheet for the four combo boxes, its drop-down as wide as the control height.
        const QString combo = p->nameComboBox()->styleSheet();
        // The arrow part uses the full height h, while the check box indicator below uses the
        // smaller q.
        QVERIFY(combo.contains(QStringLiteral("QComboBox::drop-down {width: %1px;").arg(h)));
        QVERIFY(combo.contains(model()->getIconsPath() + "dreieckabw.png"));
        // Comparing whole sheets makes sure that a change to one combo box is made to all four.
        QCOMPARE(p->mwCombo()->styleSheet(), combo);
        QCOMPARE(p->kursComboBox()->styleSheet(), combo);
        QCOMPARE(p->kursCombo()->styleSheet(), combo);
        QVERIFY(p->nameComboBox()->isEditable());
        QVERIFY(p->findChild<QCheckBox*>("statusCheckBox")
                    ->styleSheet()
                    .contains(QStringLiteral("QCheckBox::indicator {width: %1px; height: %1px;}").arg(q)));
        QVERIFY(p->geburtstagsEdit()->styleSheet().contains(
            QStringLiteral("QDateEdit::drop-down {width: %1px;}").arg(h)));
        // The panel's own background stays the form's.
        QCOMPARE(
            p->styleSheet(),
            QStringLiteral(
                "QWidget#Widg_Basisdaten { background-color: rgb(253, 231, 146);color: rgb(90, 31, 0); }"));
        // A new colour reaches the controls with the next redraw.
        model()->colorString2 = QStringLiteral("rgb(1,2,3)");
        p->dataNeedsUpdate();
        QVERIFY(p->button("prevButton")->styleSheet().contains("background-color: rgb(1,2,3)"));
    }

    void birthdayShowsWholeAndDark_data()
    {
        QTest::addColumn<int>("width");
        // A width of 0 is a marker and not a size; the test replaces it by the narrowest width the
        // layout allows.
        QTest::newRow("narrowest") << 0;
        QTest::newRow("dialog") << 660;
    }

    void birthdayShowsWholeAndDark()
    {
        QFETCH(int, width);
        model()->setPersonValue("1", "Geburtstag", "20120315");
        auto p = panel("1");
        // 0: as narrow as the panel's layout lets it be.
        p->resize(width ? width : qMax(310, p->layout()->minimumSize().width()), 592);
        p->show();
        // Before the window is exposed the layout may not be final, and the widths measured below
        // would mean little.
        QVERIFY(QTest::qWaitForWindowExposed(p.get()));
        QDateEdit* birthday = p->geburtstagsEdit();
        QCOMPARE(birthday->text(), QStringLiteral("15.03.12"));
        // The whole date fits into the field's text area, beside the calendar arrow.
        const QLineEdit* text = birthday->findChild<QLineEdit*>();
        QVERIFY(text);
        // (The line edit keeps 2 px on either side of its text.)
        QVERIFY2(text->width() >= text->fontMetrics().horizontalAdvance(birthday->text()) + 4,
                 qPrintable(QStringLiteral("text area %1 px").arg(text->width())));
        // Drawn light on dark, as the colour scheme's buttons are.
        const QImage shown = birthday->grab().toImage();
        const QRgb dark = QColor(0x5a, 0x1f, 0x00).rgb();
        // The colour 0x5a, 0x1f, 0x00 is 90, 31, 0 in decimal. If the scheme's colour changes,
        // this line fails first and points to the constant above.
        QCOMPARE(model()->colorString2, QStringLiteral("rgb(90,31,0)"));
        qint64 darkPixels = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                darkPixels += (shown.pixel(x, y) & 0xffffff) == (dark & 0xffffff);
        const qint64 all = qint64(shown.width()) * shown.height();
        // More than half of the field must be dark. Of 2000 pixels at least 1001 are needed; text,
        // arrow and border may take the rest.
        QVERIFY2(darkPixels * 2 > all, qPrintable(QStringLiteral("%1 of %2 pixels dark").arg(darkPixels).arg(all)));
    }

    void tableModelRowsAndCourseColumns()
    {
        model()->setPersonValue("1", "Geburtstag", "20120305");
        model()->setPersonValue("2", "Geschlecht", "M");
        TableModel_Basisdaten t(App, "10a", stores());
        // Watches the model for breaches of the item model rules as long as it lives and reports
        // them as failures of this test.
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.rowCount(), 2);
        // 14 fixed columns, the notes among them, and two for courses, numbered 14 and 15.
        QCOMPARE(t.columnCount(), 16);
        QCOMPARE(t.headerData(14, Qt::Horizontal).toString(), QStringLiteral("Kurs1"));
        const int anna = t.rowOfId("1");
        const int ben = t.rowOfId("2");
        QCOMPARE(t.index(anna, 3).data().toString(), QStringLiteral("05.03.12"));
        // Ben has no birthday. The sort value is then a null date, so the column can still be
        // sorted by date.
        QCOMPARE(t.index(ben, 3).data(AppTabelle::SortRole).toDate(), QDate());
        // Stored as a capital letter but shown in lower case.
        QCOMPARE(t.index(ben, 4).data().toString(), QStringLiteral("m"));
        QCOMPARE(t.index(ben, 15).data().toString(), QStringLiteral("11b"));
        QCOMPARE(t.index(anna, 15).data().toString(), QString());
        // The blanks around the word belong to the name of this special group, which lists persons
        // without a course.
        TableModel_Basisdaten kurslos(App, " [kurslos] ", stores());
        QCOMPARE(kurslos.rowCount(), 1);
        // Nobody in this group has a course, so the table ends after the fixed columns.
        QCOMPARE(kurslos.columnCount(), 14);
    }
};

// The class has Q_OBJECT in a source file, so the moc output must be included after it or the
// program will not link.
TAFEL_TEST_MAIN(TestWidgBasisdaten)
#include "tst_widg_basisdaten.moc"
