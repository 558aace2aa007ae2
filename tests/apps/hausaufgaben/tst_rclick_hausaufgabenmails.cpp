/*
 * Follows a parent e-mail from the marks that cause it to the link given to the desktop, and
 * checks that its state is right however the hand-over ends. A case calls desk() for a running
 * desk, mailFor() to let three marks produce an e-mail and openPanel() to click the tray, then
 * presses the buttons of a row. The outcome is read from the button's text, the event's
 * "Verschickt" value, the outbox and the message boxes, which have to agree. Links go to the
 * catcher, to no handler or to a scripted launcher. The mailto handler and the log handler are
 * global to the process, so they have to be put back after use.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include "apps/hausaufgaben/RClick_HausaufgabenMails.h"
#include "support/DesktopKeyboard.h"
#include "support/LauncherScript.h"
#include "widgets/DesktopLauncher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>

#include <memory>

using tafeltest::HomeworkDesk;

// Catches the links handed to the desktop.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // In the order of opening. The catcher lives as long as the test object, so init() has to
    // empty the list for each case.
    QList<QUrl> urls;

public slots:
    // Has to be a slot, because QDesktopServices calls its handler by name.
    void open(const QUrl& url) { urls << url; }
};

// The outbox panel of parent e-mails: its rows across courses, the e-mail filled from the template
// and handed over as one mailto link, sent and revoked, and never marked sent when not handed over.
class TestRClickHausaufgabenMails : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;
    UrlCatcher m_catcher;

    // With the default template, which a test may replace or remove.
    HomeworkDesk& desk(bool withTemplate = true)
    {
        // Built here and not in init(), since the cases differ in whether the default template
        // exists. Address and template are in place before the desk starts.
        m_desk = std::make_unique<HomeworkDesk>();
        m_desk->model()->setPersonValue("1", "EmailEltern", "berger@example.org");
        if (withTemplate)
            m_desk->fixture().folder().writeFile("daten/texte/Hausaufgaben__EmailText.htm",
                                                 "<html><body><p>Liebe Eltern von [Name]</p></body></html>");
        m_desk->start();
        return *m_desk;
    }
    // Three marks and a recomputation: one unsent e-mail in the outbox.
    QString mailFor(HomeworkDesk& d, const QString& id)
    {
        // The marks fall on 10, 11 and 12 March 2026. Their sum of 3 reaches the threshold, and
        // updateData() then creates the e-mail and its outbox entry.
        for (int i = 0; i < 3; ++i)
            d.addEvent(id, "Hausaufgaben", "1", "10a", QStringLiteral("2026031%1").arg(i));
        d.app()->updateData(id);
        // When no e-mail was created, the default values lead to an empty id, and the search for
        // its button fails in the case itself.
        return d.events(id, "Email").value(0).value("ID");
    }
    // Null when the panel did not open: every test checks that before it touches the panel, so
    // that a fault fails that case instead of ending the test program with the cases after it.
    RClick_HausaufgabenMails* openPanel(HomeworkDesk& d)
    {
        // The click goes through the scene, so it is subject to the app's blocking of clicks,
        // which one case relies on. The panel is then asked from the app, which owns the knowledge
        // of whether one is open.
        d.fixture().click(d.app()->mailTrayButton()->sceneBoundingRect().center().toPoint());
        return d.app()->mailPanel();
    }
    // The send button of the e-mail's row; null when the panel has none.
    static QPushButton* sendButton(RClick_HausaufgabenMails* panel, const QString& vorfallId)
    {
        // The buttons carry the event's id as their object name, so a row is found by its e-mail
        // and not by its position.
        for (int row = 0; row < panel->rowCount(); ++row) {
            QPushButton* button = panel->rowButton(row, 0);
            if (button && button->objectName() == vorfallId)
                return button;
        }
        return nullptr;
    }
    static QString rowText(RClick_HausaufgabenMails* panel, int row)
    {
        // A missing row yields a text that names the row, so a comparison fails readably instead
        // of following a null pointer.
        const QLabel* label = panel->rowLabel(row);
        return label ? label->text() : QStringLiteral("<no row %1>").arg(row);
    }
    static void catchMail(UrlCatcher* catcher) { QDesktopServices::setUrlHandler("mailto", catcher, "open"); }
    // Static because a Qt message handler is a plain function and gets no object to store its
    // lines in.
    static QStringList s_logged;
    // Keeps the text and does not pass it on, so messages stay out of the normal log for as long
    // as this handler is installed.
    static void logMessage(QtMsgType, const QMessageLogContext&, const QString& text) { s_logged << text; }
    // Neither what the launcher printed nor the program's log names the parents or the pupil.
    static void saysNothingOfThePupil(const QByteArray& printed)
    {
        // Each word is sought in the launcher's output as written and in the log lines in either
        // case. A failed check returns from this helper only, but Qt Test still counts the case as
        // failed.
        for (const char* personal : {"Anna", "Berger", "berger.eltern", "example.org", "mailto:"}) {
            QVERIFY2(!printed.contains(personal), printed.constData());
            for (const QString& line : qAsConst(s_logged))
                QVERIFY2(!line.contains(QLatin1String(personal), Qt::CaseInsensitive), qPrintable(line));
        }
    }

private slots:
    // Registers the catcher afresh for each case, since cleanup() removes it and some cases unset
    // the handler or put a launcher in its place. The desk is left to the case.
    void init()
    {
        m_catcher.urls.clear();
        catchMail(&m_catcher);
    }
    void cleanup()
    {
        // The handler is removed before the desk is torn down, so a link opened that late would no
        // longer reach the catcher.
        QDesktopServices::unsetUrlHandler("mailto");
        m_desk.reset();
        tafeltest::AppFixture::runDeferredDeletes();
    }

    void mailtoLink_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("body");
        // The plain row uses the panel's own subject, so the text that is really sent is put
        // through the same round trip as the invented ones.
        QTest::newRow("plain") << "eltern@example.org" << RClick_HausaufgabenMails::Subject << "Hallo";
        // These characters divide a link. Left as they are, the "?" in the address would begin the
        // query too early, and "&cc=" in the body would become a further recipient field.
        QTest::newRow("ampersand and question mark")
            << "a&b@example.org?cc=x@evil.org" << "Betreff & mehr?" << "Anna & Co?&cc=x@evil.org&body=neu";
        // An unescaped "#" would cut the link off and start a fragment. The "%0D%0A" here is
        // literal text and must not arrive as a line break.
        QTest::newRow("hash and percent") << "a#b@example.org" << "100% #1" << "50%0D%0A sind # viel %";
        QTest::newRow("umlauts and line feeds") << "jürgen.möller@example.org"
                                                << "Grüße" << "Zeile 1\r\nZeile 2\nÄÖÜß";
        // The comma separates recipients in a mailto link, so it has to stay a plain comma in the
        // encoded form, which is checked at the end of the case.
        QTest::newRow("two addresses kept") << "a@example.org,b@example.org" << "s" << "b";
        // Building the link accepts an empty address; refusing it is the panel's task and is
        // tested with the sending.
        QTest::newRow("empty address") << "" << "s" << "b";
    }
    void mailtoLink()
    {
        QFETCH(QString, address);
        QFETCH(QString, subject);
        QFETCH(QString, body);
        const QUrl url = RClick_HausaufgabenMails::mailtoUrl(address, subject, body);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QVERIFY(!url.hasFragment());
        // What the mail program decodes must equal what went in. Comparing the decoded parts tests
        // the escaping without fixing how each character is written.
        QCOMPARE(url.path(QUrl::FullyDecoded), address);
        const QUrlQuery query(url);
        const QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        // Exactly two fields: had a "&" in the subject or the body been left unescaped, there
        // would be more.
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0], qMakePair(QStringLiteral("subject"), subject));
        QCOMPARE(items[1], qMakePair(QStringLiteral("body"), body));
        const QByteArray encoded = url.toEncoded();
        QVERIFY(encoded.startsWith("mailto:"));
        // In the encoded bytes the separators may appear once each, the "?" before the query and
        // the "&" between subject and body. Those typed by the user must all be escaped.
        QCOMPARE(encoded.count('?'), 1);
        QCOMPARE(encoded.count('&'), 1);
        if (body.contains("\r\n"))
            QVERIFY(encoded.contains("%0D%0A"));
        if (address.contains(','))
            QVERIFY(encoded.contains("a@example.org,b@example.org"));
    }

    void sendAndRevoke()
    {
        HomeworkDesk& d = desk();
        // Name and address hold separators of a link on purpose. They must come through to the
        // mail program unchanged, and the name must also appear unchanged in the row.
        d.model()->setPersonValue("1", "Name", "Anna & Co?");
        d.model()->setPersonValue("1", "EmailEltern", "berger&x@example.org?cc=evil@example.org");
        d.model()->setPersonValue("1", "Geschlecht", "w");
        // Replaces the default template that desk() wrote. It combines names, gender forms, the
        // threshold, the list of marks, an HTML entity and characters that have a meaning in
        // links.
        d.fixture().folder().writeFile("daten/texte/Hausaufgaben__EmailText.htm",
                                       "<html><body><p>Liebe Eltern von [Name],</p>"
                                       "<p>[IhrIhre] [SohnTochter] hat [Schwelle] Striche:[br][Einzeldaten]"
                                       "100% &amp; mehr? #</p></body></html>");
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QCOMPARE(panel->rowCount(), 1);
        // The date is the day the e-mail was created, Monday 16 March, and not that of the last
        // mark, 12 March.
        QCOMPARE(rowText(panel, 0), QStringLiteral("Anna & Co?, Mo., 16.3 / 10a"));
        QVERIFY(panel->rowButton(0, 1));
        // The row has the second button, but it is not offered here.
        QVERIFY(!panel->rowButton(0, 1)->isVisible());
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Send);
        // Clear before the click, so the flag below is known to come from the sending.
        QVERIFY(!d.model()->isUpdateNotwendig("1", "Hausaufgaben", "10a"));
        QTest::mouseClick(send, Qt::LeftButton);
        // The mail's course computes the pupil's figures afresh when it is drawn next.
        QVERIFY(d.model()->isUpdateNotwendig("1", "Hausaufgaben", "10a"));

        QCOMPARE(m_catcher.urls.size(), 1);
        const QUrl url = m_catcher.urls.first();
        QCOMPARE(url.path(QUrl::FullyDecoded), QStringLiteral("berger&x@example.org?cc=evil@example.org"));
        const QList<QPair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0].second, QStringLiteral("Benachrichtigung aus dem Unterricht"));
        // Two kinds of line break meet here: the change of paragraph gives "\n", while [br] and
        // the end of each listed event give "\r\n". "w" selects "Ihre Tochter", and "&amp;" has
        // become "&". The e-mail lists itself last, with its number left out, which leaves two
        // blanks after the colon.
        QCOMPARE(items[1].second,
                 QStringLiteral("Liebe Eltern von Anna & Co?,\nIhre Tochter hat 3 Striche:\r\n"
                                "10.03.2026: 1 Strich (Hausaufgaben), 10a\r\n"
                                "11.03.2026: 1 Strich (Hausaufgaben), 10a\r\n"
                                "12.03.2026: 1 Strich (Hausaufgaben), 10a\r\n"
                                "16.03.2026:  (Email an Sie erzeugt)\r\n100% & mehr? #"));
        // The same button now offers the way back, so sending and revoking share one place in the
        // row.
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Revoke);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("ja"));
        QVERIFY(d.outbox().isEmpty());

        // Revoking opens no second link. It sets the value back and returns the e-mail to the
        // outbox, as if it had not been sent.
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(m_catcher.urls.size(), 1);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("nein"));
        QCOMPARE(d.outbox(), (QList<QPair<QString, QString>>{{"1", mail}}));
    }

    void notHandedOverStaysUnsent_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<QString>("title");
        // With the catcher in place, its empty list proves that no link was opened at all. The
        // last row has an address but no handler, so there the attempt itself fails.
        QTest::newRow("no address") << "" << true << "Keine Adresse";
        // Blanks alone count as no address.
        QTest::newRow("blank address") << "  " << true << "Keine Adresse";
        QTest::newRow("refused by the desktop") << "berger@example.org" << false << "Email nicht geöffnet";
    }
    void notHandedOverStaysUnsent()
    {
        QFETCH(QString, address);
        QFETCH(bool, handler);
        QFETCH(QString, title);
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "EmailEltern", address);
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        // A link that reaches no handler is refused: the offscreen desktop opens nothing.
        if (!handler)
            QDesktopServices::unsetUrlHandler("mailto");
        tafeltest::MessageBoxRecorder boxes;
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        QTest::mouseClick(send, Qt::LeftButton);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, title);
        QCOMPARE(m_catcher.urls.size(), 0);
        // Looked up again, so the checks hold for the row as it stands now, even if the panel has
        // built it anew.
        send = sendButton(panel, mail);
        QVERIFY(send);
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Send);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("nein"));
        QCOMPARE(d.outbox().size(), 1);
    }

    void theLaunchersExitStatusDecides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("sent");
        // 3 is just a status other than 0; a failed launcher must leave the e-mail unsent.
        QTest::newRow("launcher failed") << 3 << false;
        QTest::newRow("launcher took it") << 0 << true;
    }
    void theLaunchersExitStatusDecides()
    {
        QFETCH(int, status);
        QFETCH(bool, sent);
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "EmailEltern", "berger.eltern@example.org");
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        // The desktop's launcher, as the program installs it, in place of the tests' catcher.
        tafeltest::LauncherScript script(status);
        // The hand-over time is long enough for the script to end before it, so the exit status
        // and not the time decides.
        QPointer<DesktopLauncher> launcher = DesktopLauncher::install("mailto", script.path(), 60000);
        tafeltest::MessageBoxRecorder boxes;
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        s_logged.clear();
        // From here on the log lines are collected. The old handler is kept so that it can be put
        // back afterwards.
        const QtMessageHandler previous = qInstallMessageHandler(logMessage);
        QByteArray printed;
        {
            tafeltest::CapturedOutput output;
            QTest::mouseClick(send, Qt::LeftButton);
            // Until the launcher has spoken, the e-mail is not sent and cannot be sent twice.
            const bool waiting = !send->isEnabled();
            const QString before = d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt");
            DesktopLauncher::waitForLaunches();
            printed = output.text();
            QVERIFY(waiting);
            QCOMPARE(before, QStringLiteral("nein"));
        }
        qInstallMessageHandler(previous);
        delete launcher.data();
        // The installed launcher has taken the catcher's place, so the link must not arrive there.
        QCOMPARE(m_catcher.urls.size(), 0);
        QCOMPARE(script.arguments().value(0), QStringLiteral("1"));
        QVERIFY(send->isEnabled());
        // Success needs no word to the teacher; a failure shows one box. Button, stored value and
        // outbox then have to tell the same story.
        QCOMPARE(boxes.count(), sent ? 0 : 1);
        if (!sent)
            QCOMPARE(boxes.last().title, QStringLiteral("Email nicht geöffnet"));
        QCOMPARE(send->text(), sent ? RClick_HausaufgabenMails::Revoke : RClick_HausaufgabenMails::Send);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 sent ? QStringLiteral("ja") : QStringLiteral("nein"));
        QCOMPARE(d.outbox().size(), sent ? 0 : 1);
        saysNothingOfThePupil(printed);
    }

    void oneClickSendsOnceWhateverKeyIsHeld_data()
    {
        QTest::addColumn<bool>("marked");
        // Qt can flag a repeated key event as a repeat. Both kinds are tried, since a guard that
        // looks at the flag alone would miss the unmarked ones.
        QTest::newRow("repeats marked") << true;
        QTest::newRow("repeats unmarked, as X under load sends them") << false;
    }
    // A key held down meanwhile (Enter, repeating into the panel) neither sends the e-mail again
    // nor answers the failure for the teacher: one launch, one box that waits.
    void oneClickSendsOnceWhateverKeyIsHeld()
    {
        QFETCH(bool, marked);
        HomeworkDesk& d = desk();
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        // Ends with status 1, so that a failure box comes up while the key is still down.
        tafeltest::LauncherScript script(1);
        QPointer<DesktopLauncher> launcher = DesktopLauncher::install("mailto", script.path(), 60000);
        tafeltest::DesktopKeyboard keyboard(marked ? tafeltest::DesktopKeyboard::Repeats::Marked
                                                   : tafeltest::DesktopKeyboard::Repeats::Unmarked);
        keyboard.setFallback(panel);
        QStringList boxes;
        int teacher = 0;
        {
            // Real boxes instead of the recorder, because the recorder answers by itself and a
            // held key could not be seen closing a box.
            tafeltest::RealMessageBoxes real;
            tafeltest::BoxWatch watch(keyboard, {});
            // Pressed before the click and released after the box has been dealt with, so the key
            // is down during the whole launch.
            keyboard.press(Qt::Key_Return);
            QTest::mouseClick(send, Qt::LeftButton);
            watch.runWithLaunches(40);
            // Copied out, since the watch ends with the block.
            boxes = watch.titles;
            teacher = watch.answeredByTeacher;
            keyboard.release();
        }
        delete launcher.data();
        // One run means the repeated Enter did not press the send button again; one answer by the
        // teacher means it did not close the box either.
        QCOMPARE(script.runs(), 1);
        QCOMPARE(boxes, QStringList{QStringLiteral("Email nicht geöffnet")});
        QCOMPARE(teacher, 1);
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Send);
        QCOMPARE(d.outbox().size(), 1);
    }

    void aLauncherFailingAfterItsHandOverPutsTheMailBack_data()
    {
        QTest::addColumn<bool>("revoked");
        // In the second row the teacher has already taken the e-mail back when the failure
        // arrives, so there is nothing left to undo, but the entry must not be doubled.
        QTest::newRow("still marked sent") << false;
        QTest::newRow("revoked meanwhile") << true;
    }
    void aLauncherFailingAfterItsHandOverPutsTheMailBack()
    {
        QFETCH(bool, revoked);
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "EmailEltern", "berger.eltern@example.org");
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        // A launcher that still runs at the hand-over time, as one that holds the mail program
        // open, and that fails when the test lets it end.
        tafeltest::LauncherScript script(4, tafeltest::LauncherScript::RunsUntilTold);
        // A hand-over time of 0 lets the e-mail count as handed over while the script is still
        // running.
        QPointer<DesktopLauncher> launcher = DesktopLauncher::install("mailto", script.path(), 0);
        tafeltest::MessageBoxRecorder boxes;
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        s_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(logMessage);
        QByteArray printed;
        {
            tafeltest::CapturedOutput output;
            QTest::mouseClick(send, Qt::LeftButton);
            // The button is disabled during the launch, so its return marks the hand-over. The
            // result is only stored here, because a failed check would leave the case before the
            // script is told to end.
            const bool handedOver =
                QTest::qWaitFor([send] { return send->isEnabled(); }, tafeltest::HangLimitMs);
            // Counted as sent while the launcher runs.
            const QString sent = d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt");
            const QString shown = send->text();
            const int outboxWhileRunning = d.outbox().size();
            // This click revokes: the button already reads so, and the value goes back to "nein"
            // before the launcher fails.
            if (revoked)
                QTest::mouseClick(send, Qt::LeftButton);
            // Saved meanwhile: the file says the e-mail is sent.
            d.model()->setModified(false);
            // Lets the script end with its status 4, long after the panel had counted the e-mail
            // as sent.
            const bool ended = script.end();
            DesktopLauncher::waitForLaunches();
            printed = output.text();
            QVERIFY(handedOver);
            QCOMPARE(sent, QStringLiteral("ja"));
            QCOMPARE(shown, RClick_HausaufgabenMails::Revoke);
            QCOMPARE(outboxWhileRunning, 0);
            QVERIFY(ended);
        }
        qInstallMessageHandler(previous);
        delete launcher.data();
        // Back in the outbox, once, and unsent; the teacher is told which e-mail it is.
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("nein"));
        // The comparison with a list of one also catches a second entry, which could arise when a
        // revoke and the late failure both put the e-mail back.
        QCOMPARE(d.outbox(), (QList<QPair<QString, QString>>{{"1", mail}}));
        // What was saved as sent is a change to save again; a revoke was saved as it stands.
        QCOMPARE(d.model()->isModified(), !revoked);
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Send);
        QVERIFY(send->isEnabled());
        // The box appears in both rows, also after a revoke.
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Email nicht geöffnet"));
        // By now the teacher may be busy with something else, so the box names date, course and
        // pupil. The log may not, as the last check shows.
        QCOMPARE(boxes.last().text,
                 QStringLiteral(
                     "Die Email vom 16.03.2026 (Kurs 10a) an die Eltern von Anna Berger wurde doch nicht "
                     "im Email-Programm geöffnet: Sein Aufruf ist mit einem Fehler zu Ende gegangen. Sie "
                     "ist wieder im Postausgang und nicht mehr als verschickt markiert."));
        // The panel lists it again when opened anew.
        panel->close();
        tafeltest::AppFixture::runDeferredDeletes();
        panel = openPanel(d);
        QVERIFY(panel);
        QVERIFY(sendButton(panel, mail));
        // The log says what failed, not whose e-mail it was.
        QVERIFY2(s_logged.contains(QStringLiteral("mailto launcher failed after the hand-over; the e-mail is "
                                                  "unsent again")),
                 qPrintable(s_logged.join('\n')));
        saysNothingOfThePupil(printed);
    }

    void aLateFailureLeavesASendingStartedSince()
    {
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "EmailEltern", "berger.eltern@example.org");
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        // The first launcher keeps running until the case ends it, and then fails with status 4.
        tafeltest::LauncherScript slow(4, tafeltest::LauncherScript::RunsUntilTold);
        QPointer<DesktopLauncher> first = DesktopLauncher::install("mailto", slow.path(), 0);
        tafeltest::MessageBoxRecorder boxes;
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        tafeltest::CapturedOutput output;
        QTest::mouseClick(send, Qt::LeftButton);
        // A click on a disabled button does nothing, so the case has to wait for the hand-over
        // before it can revoke.
        QVERIFY(QTest::qWaitFor([send] { return send->isEnabled(); }, tafeltest::HangLimitMs));
        // Revoked and sent again through a launcher that takes it, while the first one still runs.
        QTest::mouseClick(send, Qt::LeftButton);
        tafeltest::LauncherScript quick(0);
        // The handler installed last gets the next link. The first launcher object stays alive,
        // because its script has not ended yet.
        QPointer<DesktopLauncher> second = DesktopLauncher::install("mailto", quick.path(), 0);
        QTest::mouseClick(send, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([send] { return send->isEnabled(); }, tafeltest::HangLimitMs));
        // Only now does the first script fail, with the second sending already complete.
        QVERIFY(slow.end());
        DesktopLauncher::waitForLaunches();
        // Delivers what may still be queued, so that a late reaction would show before the checks.
        QCoreApplication::processEvents();
        delete first.data();
        delete second.data();
        // The first launcher's failure speaks for the first sending only.
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("ja"));
        QVERIFY(d.outbox().isEmpty());
        QCOMPARE(send->text(), RClick_HausaufgabenMails::Revoke);
        // No box either: its text would claim that the e-mail is back in the outbox, which is not
        // so after the second sending.
        QCOMPARE(boxes.count(), 0);
    }

    void emptyTextIsNotHandedOver_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("file"); // what lies in texte/ under the template's name
        QTest::addColumn<QStringList>("titles");
        const QString refused = QStringLiteral("Kein Email-Text");
        QTest::newRow("no setting, no default template") << ""
                                                         << "none" << QStringList{refused};
        // A template named in the settings but absent is refused; the panel does not fall back on
        // another text.
        QTest::newRow("named template missing") << "Brief.htm"
                                                << "none" << QStringList{refused};
        // The file exists, but its paragraphs hold at most a blank, which counts as no text.
        QTest::newRow("template without text") << "Brief.htm"
                                               << "blank" << QStringList{refused};
        // A folder under the template's name exists but cannot be read as a file. The teacher sees
        // two boxes in this order, first the read error and then the refusal.
        QTest::newRow("template unreadable") << "Brief.htm"
                                             << "folder" << QStringList{"Fehler beim Öffnen", refused};
    }
    void emptyTextIsNotHandedOver()
    {
        QFETCH(QString, setting);
        QFETCH(QString, file);
        QFETCH(QStringList, titles);
        // Without the default template, so that no text can come from there.
        HomeworkDesk& d = desk(false);
        d.model()->setMetaAppValue("Hausaufgaben", "global", "EmailText", setting);
        // "none" matches neither branch and leaves texte/ without the named file.
        if (file == QLatin1String("blank"))
            d.fixture().folder().writeFile("daten/texte/" + setting,
                                           "<html><body><p> </p><p></p></body></html>");
        else if (file == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(d.fixture().folder().filePath("daten/texte/" + setting)));
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QVERIFY(sendButton(panel, mail));
        tafeltest::MessageBoxRecorder boxes;
        QTest::mouseClick(sendButton(panel, mail), Qt::LeftButton);
        // The titles are collected in order, so a missing, an extra or a swapped box all fail the
        // one comparison.
        QStringList shown;
        for (const auto& box : boxes.requests())
            shown << box.title;
        QCOMPARE(shown, titles);
        // Nothing reached the mail program; the e-mail stays unsent and in the outbox.
        QCOMPARE(m_catcher.urls.size(), 0);
        QCOMPARE(sendButton(panel, mail)->text(), RClick_HausaufgabenMails::Send);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("nein"));
        QCOMPARE(d.outbox().size(), 1);
        // With nothing set beforehand, the setting now names the default template, even though
        // that file does not exist.
        if (setting.isEmpty())
            QCOMPARE(d.model()->getMetaAppValue("Hausaufgaben", "global", "EmailText"),
                     QStringLiteral("Hausaufgaben__EmailText.htm"));
    }

    void failedHandOverLogsNoPersonalData()
    {
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "EmailEltern", "berger.eltern@example.org");
        // The template brings in the pupil's names and a marker word of its own, so a log line
        // quoting the body would be noticed by either.
        d.fixture().folder().writeFile(
            "daten/texte/Hausaufgaben__EmailText.htm",
            "<html><body><p>Liebe Eltern von [Vorname] [Nachname]: Vertrauliches</p>"
            "</body></html>");
        const QString mail = mailFor(d, "1");
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QPushButton* send = sendButton(panel, mail);
        QVERIFY(send);
        // The offscreen desktop opens no link.
        QDesktopServices::unsetUrlHandler("mailto");
        tafeltest::MessageBoxRecorder boxes;
        s_logged.clear();
        const QtMessageHandler previous = qInstallMessageHandler(logMessage);
        QTest::mouseClick(send, Qt::LeftButton);
        // Put back before the checks, because a failed one returns at once and would leave the
        // collecting handler installed.
        qInstallMessageHandler(previous);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(d.model()->getVorfallValue("1", "Hausaufgaben", "10a", mail, "Verschickt"),
                 QStringLiteral("nein"));
        // Proves that the failure was logged at all. Without it, the search for personal data
        // below would also succeed on an empty log.
        QVERIFY2(s_logged.contains(QStringLiteral("mailto could not be opened")),
                 qPrintable(s_logged.join('\n')));
        for (const QString& line : qAsConst(s_logged)) {
            for (const char* personal :
                 {"Anna", "Berger", "berger.eltern", "example.org", "Vertrauliches", "mailto:"})
                QVERIFY2(!line.contains(QLatin1String(personal), Qt::CaseInsensitive), qPrintable(line));
        }
    }

    void placeholders_data()
    {
        QTest::addColumn<QString>("geschlecht");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        // Placeholders are matched with their case: [Name] is filled each time it occurs, while
        // [name] and [ENTER] are unknown and stay as they are.
        QTest::newRow("names twice, other letters kept")
            << "m" << "[Vorname] [Nachname] [Name] [Vorname] [name] [ENTER]"
            << "Anna Berger Anna Berger Anna [name] [ENTER]";
        // The three bracketed forms, one of them with a real line feed inside, each become "\r\n".
        // A bare line feed is left alone.
        QTest::newRow("line breaks") << "m" << "a[enter]b[\n]c[br]d\ne" << "a\r\nb\r\nc\r\nd\ne";
        // The stored gender is taken in capitals as well, while the two spellings of a
        // placeholder, [SeinIhr] and [seinIhr], differ in the first letter they produce.
        QTest::newRow("m") << "M" << "[SohnTochter] [IhrIhre] [ErSie] [ihmIhr] [SeinIhr]" << "Sohn Ihr Er ihm Sein";
        QTest::newRow("w") << "W" << "[SohnTochter] [IhrIhre] [ErSie] [ihmIhr] [SeinIhr]" << "Tochter Ihre Sie ihr Ihr";
        // A value other than m or w gets both forms, joined by a slash.
        QTest::newRow("other") << "divers" << "[SohnTochter] [IhrIhre] [IhremIhrer] [IhnIhr]"
                               << "Sohn/Tochter Ihr/e Ihrem/Ihrer Ihn/Ihr";
        QTest::newRow("empty") << "" << "[erSie] [seinIhr] [IhrenIhre]" << "er/sie sein/ihr Ihren/Ihre";
        QTest::newRow("threshold") << "m" << "[Schwelle]" << "3";
        // 1 is written "Strich", 2 and 0.5 "Striche". The e-mail's own line has no number.
        QTest::newRow("marks in order, this course only")
            << "m" << "[Einzeldaten]"
            << "02.03.2026: 2 Striche (Material), 10a\r\n05.03.2026: 0.5 Striche (Hausaufgaben), 10a\r\n"
               "05.03.2026: 1 Strich (Hausaufgaben), 10a\r\n06.03.2026:  (Email an Sie erzeugt)\r\n";
    }
    void placeholders()
    {
        QFETCH(QString, geschlecht);
        QFETCH(QString, text);
        QFETCH(QString, filled);
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("1", "Geschlecht", geschlecht);
        // Stored out of order; the other course's mark is left out.
        d.addEvent("1", "Email", "-3", "10a", "20260306");
        // Two marks of one day are ordered by time: the 0.5 of nine o'clock comes before this 1 of
        // ten o'clock, although it is stored later.
        d.addEvent("1", "Hausaufgaben", "1", "10a", "20260305", {{"Uhrzeit", "100000"}});
        d.addEvent("1", "Hausaufgaben", "0.5", "10a", "20260305", {{"Uhrzeit", "090000"}});
        d.addEvent("1", "Material", "2", "10a", "20260302");
        // The earliest date of all, so it would head the list if the course were not taken into
        // account.
        d.addEvent("1", "Hausaufgaben", "1", "11b", "20260301");
        // Built directly, since only the filling of the text is tested; no tray click or outbox
        // entry is needed for that.
        RClick_HausaufgabenMails panel(0, 0, "10a", d.app(), d.model(), d.fixture().prefs(), nullptr,
                                       d.fixture().scene(), Qt::CustomizeWindowHint);
        QCOMPARE(panel.fillEmailText("1", text, "10a"), filled);
    }

    void rowsOfEveryCourse()
    {
        HomeworkDesk& d = desk();
        d.model()->setPersonValue("2", "EmailEltern", "schulz@example.org");
        for (int i = 0; i < 6; ++i)
            d.addEvent("2", "Hausaufgaben", "1", "10a", "20260302");
        // Pupil 2 is in both courses; a sent e-mail and one of a course left are not listed.
        const QString a = d.addEvent("2", "Email", "-3", "10a", "20260304");
        const QString b = d.addEvent("2", "Email", "-3", "11b", "20260305", {{"Verschickt", "nein"}});
        d.addEvent("2", "Email", "-3", "10a", "20260305", {{"Verschickt", "ja"}});
        d.addEvent("2", "Email", "-3", "9c", "20260305");
        // Only the two unsent e-mails of the pupil's present courses are entered in the outbox.
        for (const QString& id : {a, b})
            d.model()->setMetaAppValue("Hausaufgaben", "global", "Postausgang", "2", "Vorfall", id);
        // German whatever the system's language.
        const tafeltest::EnglishSystemLocale english;
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QCOMPARE(panel->rowCount(), 2);
        QCOMPARE(rowText(panel, 0), QStringLiteral("Ben Schulz, Mi., 4.3 / 10a"));
        QCOMPARE(rowText(panel, 1), QStringLiteral("Ben Schulz, Do., 5.3 / 11b"));
        QPushButton* send = sendButton(panel, b);
        QVERIFY(send);
        QTest::mouseClick(send, Qt::LeftButton);
        // Stored under 11b, the e-mail's own course, although the panel also lists one from 10a.
        QCOMPARE(d.model()->getVorfallValue("2", "Hausaufgaben", "11b", b, "Verschickt"), QStringLiteral("ja"));
        // Sending one e-mail takes just its own entry away.
        QCOMPARE(d.outbox(), (QList<QPair<QString, QString>>{{"2", a}}));
        // The panel's own close button ends it; the tray still shows the other e-mail.
        QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
        QVERIFY(!d.app()->mailPanel());
        QVERIFY(d.app()->mailTrayButton()->overlayItem()->isVisible());
    }

    void rowsAtOneSizeShowTheirWholeText()
    {
        HomeworkDesk& d = desk();
        // Much longer than the other name, to test that the panel grows for it instead of cutting
        // the text or shrinking one row.
        d.model()->setPersonValue("1", "Name", "Annegret-Sophie Berger-Lindqvist van den Brook");
        d.model()->setPersonValue("2", "EmailEltern", "schulz@example.org");
        const QStringList mails = {d.addEvent("1", "Email", "-3", "10a", "20260304"),
                                   d.addEvent("2", "Email", "-3", "10a", "20260305"),
                                   d.addEvent("2", "Email", "-3", "11b", "20260306")};
        // The first e-mail belongs to pupil 1, the other two to pupil 2.
        for (const QString& id : mails)
            d.model()->setMetaAppValue("Hausaufgaben", "global", "Postausgang", id == mails.first() ? "1" : "2",
                                       "Vorfall", id);
        RClick_HausaufgabenMails* panel = openPanel(d);
        QVERIFY(panel);
        QCOMPARE(panel->rowCount(), 3);
        // Delivers posted layout events, so that the sizes measured below are the final ones.
        QCoreApplication::sendPostedEvents();
        const QSize window = MyModel::mainWindowSize(d.fixture().scene());
        QVERIFY(panel->width() <= window.width());
        QVERIFY(panel->height() <= window.height());
        for (int row = 0; row < panel->rowCount(); ++row) {
            const QLabel* label = panel->rowLabel(row);
            QCOMPARE(label->height(), panel->rowHeight());
            // The font follows from the row height alone, so the row with the long name has the
            // same letters as the others.
            QCOMPARE(label->font().pixelSize(), AbstractRClickMenu::autoPixelSize(panel->rowHeight()));
            // The whole text inside the label, and the label inside the panel.
            QVERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
            // Maps the label's right edge into the panel's coordinates, since a label may be wide
            // enough for its text and still reach beyond the panel.
            QVERIFY(label->mapTo(panel, QPoint(label->width(), label->height())).x() <= panel->width());
        }
        // No empty area below the last row.
        const QLabel* last = panel->rowLabel(2);
        // At most one row height may lie between the bottom of the last label and that of the
        // panel.
        QVERIFY(panel->height() - last->mapTo(panel, QPoint(0, last->height())).y() <= panel->rowHeight());
    }

    void editAsksForTheEditorAndCloses()
    {
        HomeworkDesk& d = desk();
        const QString mail = mailFor(d, "1");
        // A QPointer, so that the case can see at the end whether the panel was really destroyed.
        QPointer<RClick_HausaufgabenMails> panel = openPanel(d);
        QVERIFY(panel);
        QSignalSpy edit(panel.data(), &AbstractRClickMenu::vorfallZuBearbeiten);
        QVERIFY(panel->rowButton(0, 2));
        QTest::mouseClick(panel->rowButton(0, 2), Qt::LeftButton);
        QCOMPARE(edit.count(), 1);
        QCOMPARE(edit.at(0).at(0).toString(), QStringLiteral("1"));
        QCOMPARE(edit.at(0).at(3).toString(), mail);
        // The app lets go of the panel at once, while the object itself lives until the deferred
        // deletes have run.
        QVERIFY(!d.app()->mailPanel());
        tafeltest::AppFixture::runDeferredDeletes();
        QVERIFY(panel.isNull());
    }

    void staleOutboxIsCleanedAndNoEmptyPanel()
    {
        HomeworkDesk& d = desk();
        // Pupil 3 is in no course: the e-mail is not listed, so its entry would nag for ever.
        const QString gone = d.addEvent("3", "Email", "-3", "10a", "20260305");
        d.model()->setMetaAppValue("Hausaufgaben", "global", "Postausgang", "3", "Vorfall", gone);
        // No event has this id, so the entry points to nothing.
        d.model()->setMetaAppValue("Hausaufgaben", "global", "Postausgang", "1", "Vorfall", "999");
        // Entries of e-mails the panel does not list show no mark.
        d.app()->updateMailTray();
        QVERIFY(!d.app()->mailTrayButton()->overlayItem()->isVisible());
        // Updating the tray only reads: the mark is hidden, but both stale entries are still
        // there. It is the click on the tray that clears them.
        QCOMPARE(d.outbox().size(), 2);
        QVERIFY(!openPanel(d));
        QVERIFY(d.outbox().isEmpty());
        QVERIFY(!d.app()->mailTrayButton()->overlayItem()->isVisible());
        // Only the outbox entry was removed; the event stays in the pupil's data.
        QCOMPARE(d.events("3", "Email").size(), 1);
    }

    void blockedClicksOpenNothing()
    {
        HomeworkDesk& d = desk();
        // An e-mail is waiting, so it is the blocking and not an empty outbox that keeps the panel
        // shut.
        mailFor(d, "1");
        d.app()->setClicksBlocked(true);
        QVERIFY(!openPanel(d));
    }
};

// A static member needs one definition outside its class. Qt Test makes a new desk per case but
// this list is shared, hence the clear() before each use.
QStringList TestRClickHausaufgabenMails::s_logged;

TAFEL_TEST_MAIN(TestRClickHausaufgabenMails)
#include "tst_rclick_hausaufgabenmails.moc"
