/*
 * Exercises MyModel::getFileName in two ways: with the test hook answering, so that the recorded
 * request can be compared, and with the real modal dialog. For a real run a DialogDriver is
 * constructed first and plays the user from inside the dialog's own event loop, because
 * getFileName does not return until the dialog has ended. Returned paths and the stored
 * LetzterPfad are compared with the folder tree of the fixture, which init() builds anew for each
 * run.
 */
#include "support/FileDialogFixture.h"
#include "support/TestSupport.h"

#include "model/MyModel.h"
#include "widgets/FileDialog.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Plays one step on the file dialog once its modal run has begun, and remembers the dialog.
class DialogDriver
{
public:
    // Only queues the step; nothing runs before an event loop turns, so the driver has to exist
    // before the getFileName call that it serves.
    explicit DialogDriver(std::function<void(FileDialog*)> step) : m_step(std::move(step))
    {
        // With m_context as receiver, a look still pending when the driver is destroyed is dropped
        // instead of running on a dead object.
        QTimer::singleShot(0, &m_context, [this] { run(); });
    }
    // Becomes null once the dialog is deleted, which is how the tests see after the call that it
    // is gone.
    QPointer<FileDialog> dialog;

private:
    void run()
    {
        dialog = qobject_cast<FileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            // The loop may turn before the dialog is the active modal widget, so the look is
            // queued again. The hundredth look without success is the last, and the step is then
            // never played.
            if (++m_looks < 100)
                QTimer::singleShot(0, &m_context, [this] { run(); });
            return;
        }
        m_step(dialog);
        // A step that left the dialog open must not hang the test.
        if (dialog->isVisible())
            dialog->done(0);
    }

    QObject m_context;
    std::function<void(FileDialog*)> m_step;
    int m_looks = 0;
};

} // namespace

class TestMyModelFileChooser : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void seamRecordsEachRequest();
    void realRunReturnsTheChosenPath();
    void realRunWithNothingChosen_data();
    void realRunWithNothingChosen();

private:
    std::unique_ptr<tafeltest::FileDialogFixture> m_f;
};

void TestMyModelFileChooser::init()
{
    m_f.reset(new tafeltest::FileDialogFixture);
}

void TestMyModelFileChooser::cleanup()
{
    m_f.reset();
}

void TestMyModelFileChooser::seamRecordsEachRequest()
{
    // The seam answers before anything of the dialog is built.
    int dialogsBuilt = -1;
    // Starting at -1 tells a hook that was never called from one that found no dialog: only the
    // hook sets the count to 0 before counting.
    FileDialog::setTestHook([&dialogsBuilt](const FileDialog::Request&) {
        dialogsBuilt = 0;
        for (QWidget* each : QApplication::allWidgets())
            dialogsBuilt += qobject_cast<FileDialog*>(each) ? 1 : 0;
        return QString();
    });
    QCOMPARE(m_f->model()->getFileName(QStringLiteral("Titel"), m_f->sizeReference(), {}, m_f->tree(), 0, 1, 0),
             QString());
    QCOMPARE(dialogsBuilt, 0);

    tafeltest::FileDialogRecorder recorder({QStringLiteral("/ziel/liste.xls")});
    MyModel* model = m_f->model();
    // The last three arguments arrive as acceptMode, fileMode and viewMode in that order: 1, 0, 0
    // here and 0, 4, 0 in the second call.
    QCOMPARE(model->getFileName(QStringLiteral("Excel-Exportdatei"), m_f->sizeReference(), {"*.xls"},
                                model->getDataPath(), 1, 0, 0),
             QStringLiteral("/ziel/liste.xls"));
    QCOMPARE(recorder.count(), 1);
    QCOMPARE(recorder.last().title, QStringLiteral("Excel-Exportdatei"));
    QCOMPARE(recorder.last().filters, QStringList{"*.xls"});
    QCOMPARE(recorder.last().startFolder, model->getDataPath());
    QCOMPARE(recorder.last().acceptMode, 1);
    QCOMPARE(recorder.last().fileMode, 0);
    QCOMPARE(recorder.last().viewMode, 0);

    // A script that has run out cancels; the filters are recorded as the caller gave them.
    QCOMPARE(model->getFileName(QStringLiteral("Foto-Ordner importieren"), m_f->sizeReference(), {"*.jpg"},
                                m_f->tree(), 0, 4, 0),
             QString());
    QCOMPARE(recorder.count(), 2);
    QCOMPARE(recorder.last().filters, QStringList{"*.jpg"});
    QCOMPARE(recorder.last().fileMode, 4);
    // Nothing was shown, so nothing was remembered.
    QVERIFY(m_f->prefs()->getValue(QStringLiteral("LetzterPfad")).isEmpty());
}

void TestMyModelFileChooser::realRunReturnsTheChosenPath()
{
    tafeltest::RealFileDialogs real;
    // Only liste is typed; the expected liste.xls takes its suffix from the *.xls filter.
    DialogDriver driver([](FileDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("choiceLineEdit"))->setText(QStringLiteral("liste"));
        dialog->findChild<QPushButton*>(QStringLiteral("choosePushButton"))->click();
    });
    QCOMPARE(m_f->model()->getFileName(QStringLiteral("Excel-Exportdatei"), m_f->sizeReference(), {"*.xls"},
                                       m_f->tree(), 1, 0, 0),
             m_f->at(QStringLiteral("liste.xls")));
    // The dialog is gone before the choice is handed back.
    QVERIFY(driver.dialog.isNull());
    // What is remembered is the folder, not the chosen file.
    QCOMPARE(m_f->prefs()->getValue(QStringLiteral("LetzterPfad")), m_f->tree());

    // Each driver plays its step once, so the second run needs its own. A chosen folder comes back
    // with a trailing slash, although the dialog was sent to Bilder without one.
    DialogDriver folder([this](FileDialog* dialog) {
        dialog->changeCurrentPath(m_f->at(QStringLiteral("Bilder")));
        dialog->findChild<QPushButton*>(QStringLiteral("choosePushButton"))->click();
    });
    QCOMPARE(m_f->model()->getFileName(QStringLiteral("Daten-Ordner auswählen"), m_f->sizeReference(), {},
                                       m_f->tree(), 0, 4, 0),
             m_f->at(QStringLiteral("Bilder/")));
}

void TestMyModelFileChooser::realRunWithNothingChosen_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Abbruch") << "cancel";
    QTest::newRow("the window's close button") << "close";
    QTest::newRow("an accepted name that is no file") << "missing";
}

void TestMyModelFileChooser::realRunWithNothingChosen()
{
    QFETCH(QString, how);
    tafeltest::RealFileDialogs real;
    DialogDriver driver([how](FileDialog* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("choiceLineEdit"));
        // An existing file is named in every row, so an empty result shows that the typed choice
        // was dropped and not that the field was empty.
        field->setText(QStringLiteral("notiz.txt"));
        if (how == QLatin1String("cancel")) {
            dialog->findChild<QPushButton*>(QStringLiteral("cancelPushButton"))->click();
        } else if (how == QLatin1String("close")) {
            // Through QWidget the call reaches the widget's own close(), whatever FileDialog
            // declares under that name.
            static_cast<QWidget*>(dialog)->close();
        } else {
            // The file vanishes between typing and reading the choice.
            QVERIFY(QFile::remove(dialog->getCurrentPath() + QStringLiteral("/notiz.txt")));
            dialog->isBeingConfirmed();
        }
    });
    QCOMPARE(m_f->model()->getFileName(QStringLiteral("Öffne Schülerdaten-Datei"), m_f->sizeReference(), {},
                                       m_f->tree(), 0, 1, 0),
             QString());
    QVERIFY(driver.dialog.isNull());
}

TAFEL_TEST_MAIN(TestMyModelFileChooser)
#include "tst_mymodel_filechooser.moc"
