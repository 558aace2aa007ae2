#include "support/AppFixture.h"
#include "support/TestSupport.h"

#include "apps/notizen/App_Notizen.h"
#include "apps/notizen/NotizenEditor.h"
#include "apps/notizen/TableModel_Notizen.h"
#include "model/MyModel.h"
#include "ui_NotizenEditor.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextDocument>

using tafeltest::AppFixture;

class TestAppNotizen : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> m_fixture;
    App_Notizen* app() { return qobject_cast<App_Notizen*>(m_fixture->app()); }
    QString read(const QString& name)
    {
        QTextDocument document;
        m_fixture->model()->openTextFile(&document, name, false);
        return document.toPlainText();
    }

private slots:
    void init()
    {
        m_fixture = std::make_unique<AppFixture>([](AppFixture& f, const QString& kurs, const QString& room) {
            return new App_Notizen(QStringLiteral("Notizen"), kurs, room, f.stores(), nullptr);
        });
        m_fixture->start(QStringLiteral("10a"), QString());
    }
    void cleanup()
    {
        m_fixture.reset();
        AppFixture::runDeferredDeletes();
    }

    void endingTheAppStoresBothNotes()
    {
        app()->kursEditor()->form()->textEdit->setPlainText(QStringLiteral("Klassenarbeit"));
        app()->globalEditor()->form()->textEdit->setPlainText(QStringLiteral("Konferenz"));
        app()->clear();
        QCOMPARE(read(QStringLiteral("10a_KursNotizen.htm")), QStringLiteral("Klassenarbeit"));
        QCOMPARE(read(QStringLiteral("GlobaleNotizen.htm")), QStringLiteral("Konferenz"));
    }

    void shrinkStepsRunRound()
    {
        QPushButton* left = app()->kursEditor()->shrinkButton();
        QVERIFY(left);
        QList<double> steps;
        for (int i = 0; i < 3; ++i) {
            left->click();
            steps.append(app()->leftWidthPercent());
        }
        QCOMPARE(steps, (QList<double>{25, 1, 50}));
    }

    void cancelOfANewNoteDropsTheTypedText()
    {
        NotizenEditor editor(QStringLiteral("t"), QStringLiteral("1"), QStringLiteral("1_Klebezettel_Notizen.htm"),
                             QStringLiteral("Notizen"), QStringLiteral("10a"), m_fixture->stores(), false, false);
        editor.form()->textEdit->setPlainText(QStringLiteral("weg"));
        QSignalSpy closed(&editor, &NotizenEditor::isAboutToBeClosed);
        editor.abbruchButtonClicked();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(closed.first().at(1).toBool(), false);
        QVERIFY(editor.form()->textEdit->toPlainText().isEmpty());
    }

    void anUnreadableNoteIsNeverOverwritten()
    {
        tafeltest::MessageBoxRecorder boxes;
        const QString name = QStringLiteral("7_Klebezettel_Notizen.htm");
        // A folder in the note's place: it exists and cannot be read.
        QVERIFY(QDir().mkpath(m_fixture->model()->getTextePath() + name));
        NotizenEditor editor(QStringLiteral("t"), QStringLiteral("7"), name, QStringLiteral("Notizen"),
                             QStringLiteral("10a"), m_fixture->stores(), false, false);
        QVERIFY(editor.readFailed());
        QVERIFY(editor.form()->textEdit->isReadOnly());
        editor.okButtonClicked(true);
        QVERIFY(QFileInfo(m_fixture->model()->getTextePath() + name).isDir());
        QVERIFY(!QFileInfo::exists(m_fixture->model()->getTextePath() + MyModel::TempPrefix + name));
    }

    void notesTableHasTheCourseRowFirst()
    {
        TableModel_Notizen t(QStringLiteral("Notizen"), QStringLiteral("10a"), m_fixture->stores());
        QAbstractItemModelTester tester(&t, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(t.rowCount(), 3);
        QCOMPARE(t.index(0, 0).data().toString(), QStringLiteral("[Kurs:]"));
        QCOMPARE(t.index(0, 1).data().toString(), QStringLiteral("[10a]"));
    }
};

TAFEL_TEST_MAIN(TestAppNotizen)
#include "tst_app_notizen.moc"
