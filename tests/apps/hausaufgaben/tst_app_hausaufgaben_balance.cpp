/*
 * Feeds events to a pupil on a HomeworkDesk, calls updateData() and compares the cached values,
 * the e-mail events, the outbox and the button. The balance is the sum of the homework and
 * material marks plus the negative values of the e-mails; reaching the threshold adds an e-mail
 * that takes the threshold back. Data1 and Data3 hold the marks alone and do not shrink with an
 * e-mail. Most cases start the desk first and add events afterwards, so nothing is recomputed
 * until updateData() is called.
 */
#include "apps/hausaufgaben/HomeworkDesk.h"

#include <memory>

using tafeltest::HomeworkDesk;

// The recomputation of one pupil: sums, thresholds, the parent e-mail and its outbox entry, the
// withdrawal of an e-mail that took back more than there was, and what the button shows.
class TestAppHausaufgabenBalance : public QObject
{
    Q_OBJECT

    std::unique_ptr<HomeworkDesk> m_desk;

    // Builds and starts a fresh desk with a threshold of 3 unless the case names other settings.
    // The reference is good until the next desk() call or cleanup(), as both destroy the desk it
    // refers to.
    HomeworkDesk& desk(const QHash<QString, QString>& settings = {{"Schwelle", "3"}})
    {
        m_desk = std::make_unique<HomeworkDesk>(settings);
        m_desk->start();
        return *m_desk;
    }
    static QString value(const HomeworkDesk::Event& e, const char* key) { return e.value(QLatin1String(key)); }

private slots:
    // Qt Test runs this after each case and each data row, also after a failed one. The old desk
    // is therefore gone before the next is built; the assignment in desk() alone would destroy it
    // only after the new one exists.
    void cleanup() { m_desk.reset(); }

    void formatSum_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("half") << 2.5 << "2.5";
        // The zero of a whole number has to stay, while 3.0 and 2.5 show that no needless decimals
        // are added.
        QTest::newRow("ten") << 10.0 << "10";
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero equals 0 in a comparison but keeps its sign, so the row makes sure that no
        // "-0" is shown.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("negative") << -1.5 << "-1.5";
    }
    void formatSum()
    {
        QFETCH(double, sum);
        QFETCH(QString, text);
        QCOMPARE(App_Hausaufgaben::formatSum(sum), text);
    }

    void balance_data()
    {
        QTest::addColumn<QString>("material");
        QTest::addColumn<QStringList>("events"); // "Typ:Wert[:Kurs]"
        QTest::addColumn<QString>("data1");
        QTest::addColumn<QString>("data3");
        QTest::addColumn<int>("newMails");
        QTest::newRow("homework below the threshold") << "nein" << QStringList{"Hausaufgaben:1", "Hausaufgaben:1"}
                                                      << "2" << "" << 0;
        QTest::newRow("half marks") << "nein" << QStringList{"Hausaufgaben:0.5", "Hausaufgaben:1"} << "1.5"
                                    << "" << 0;
        QTest::newRow("material counted with homework")
            << "nein" << QStringList{"Hausaufgaben:1", "Material:1"} << "2" << "" << 0;
        // Homework gives Data1 = 1 and materials give Data3 = 1 + 0.5 = 1.5. Together that is 2.5,
        // still below 3, so no e-mail is due.
        QTest::newRow("material apart") << "ja" << QStringList{"Hausaufgaben:1", "Material:1", "Material:0.5"}
                                        << "1" << "1.5" << 0;
        // Neither shown number reaches 3, but the balance is 1 + 2 = 3 and one e-mail is due: the
        // setting splits the display, not the threshold.
        QTest::newRow("material apart still counts for the balance")
            << "ja" << QStringList{"Hausaufgaben:1", "Material:1", "Material:1"} << "1" << "2" << 1;
        QTest::newRow("threshold reached") << "nein"
                                           << QStringList{"Hausaufgaben:1", "Hausaufgaben:1", "Hausaufgaben:1"}
                                           << "3" << "" << 1;
        // The balance is 3 - 3 = 0, so no second e-mail is written, while Data1 still shows all 3
        // marks.
        QTest::newRow("an e-mail takes its marks back")
            << "nein" << QStringList{"Hausaufgaben:1", "Hausaufgaben:1", "Hausaufgaben:1", "Email:-3"} << "3" << ""
            << 0;
        QTest::newRow("empty and unreadable values count 0")
            << "nein" << QStringList{"Hausaufgaben:", "Hausaufgaben:x", "Hausaufgaben:1"} << "1" << "" << 0;
        // Type names are compared with their case, so "hausaufgaben" does not count. Had the marks
        // of 11b slipped in, 1 + 5 would have passed the threshold and produced an e-mail.
        QTest::newRow("other course and other types ignored")
            << "nein" << QStringList{"Hausaufgaben:1:11b", "Hausaufgaben:5:11b", "Notiz:4", "hausaufgaben:4"}
            << "0" << "" << 0;
    }
    void balance()
    {
        QFETCH(QString, material);
        QFETCH(QStringList, events);
        QFETCH(QString, data1);
        QFETCH(QString, data3);
        QFETCH(int, newMails);
        HomeworkDesk& d = desk({{"Schwelle", "3"}, {"MaterialUnabhängig", material}});
        int mailsBefore = 0;
        for (const QString& spec : events) {
            const QStringList parts = spec.split(':');
            // A spec without a third part means course 10a, the course the desk shows.
            d.addEvent("2", parts[0], parts[1], parts.value(2, "10a"));
            // E-mails put in by the row itself are counted apart, because they are events but have
            // no outbox entry. Only those written by updateData() may appear in both places.
            mailsBefore += parts[0] == "Email" && parts.value(2, "10a") == "10a";
        }
        d.app()->updateData("2");
        QCOMPARE(d.cached("2", "Data1"), data1);
        QCOMPARE(d.cached("2", "Data3"), data3);
        QCOMPARE(d.events("2", "Email").size(), mailsBefore + newMails);
        QCOMPARE(d.outbox().size(), newMails);
        ButtonItem* b = d.button("2");
        // A sum of 0 is cached as "0" but drawn as an empty text.
        QCOMPARE(b->topRightText(), data1 == "0" ? QString() : data1);
        QCOMPARE(b->bottomRightText(), data3);
        // The other course never sees this course's marks.
        QCOMPARE(d.cached("2", "Data1", "11b"), QString());
    }

    // Only a number above 0 switches the e-mails on, and blanks around it are ignored. An e-mail
    // carries the threshold with a minus sign as its value.
    void thresholds_data()
    {
        QTest::addColumn<QString>("schwelle");
        QTest::addColumn<QString>("wert"); // of the e-mail; empty: no e-mail at all
        QTest::newRow("0 switches e-mails off") << "0" << "";
        QTest::newRow("empty switches e-mails off") << "" << "";
        QTest::newRow("no number switches e-mails off") << "x" << "";
        QTest::newRow("negative switches e-mails off") << "-2" << "";
        QTest::newRow("3") << "3" << "-3";
        QTest::newRow("3 with blanks") << " 3 " << "-3";
    }
    void thresholds()
    {
        QFETCH(QString, schwelle);
        QFETCH(QString, wert);
        HomeworkDesk& d = desk({{"Schwelle", schwelle}});
        for (int i = 0; i < 3; ++i)
            d.addEvent("1", "Hausaufgaben", "1");
        // The first call finds a balance of 3 and writes an e-mail of -3. The two further calls
        // find 0 and must not write another, so repeated recomputation is harmless.
        for (int i = 0; i < 3; ++i)
            d.app()->updateData("1");
        const QList<HomeworkDesk::Event> mails = d.events("1", "Email");
        QCOMPARE(mails.size(), wert.isEmpty() ? 0 : 1);
        QCOMPARE(d.outbox().size(), mails.size());
        if (mails.isEmpty())
            return;
        const HomeworkDesk::Event& mail = mails[0];
        QCOMPARE(value(mail, "Wert"), wert);
        QCOMPARE(value(mail, "Verschickt"), QStringLiteral("nein"));
        QCOMPARE(value(mail, "Gezeigt"), QStringLiteral("nein"));
        QCOMPARE(value(mail, "Datum"), QStringLiteral("20260316"));
        QCOMPARE(value(mail, "Uhrzeit"), QStringLiteral("093000"));
        QCOMPARE(value(mail, "Kurs"), QStringLiteral("10a"));
        // An outbox entry is the pair of pupil id and event id, so it must name the very e-mail
        // that was just written.
        QCOMPARE(d.outbox().first(), qMakePair(QStringLiteral("1"), value(mail, "ID")));
    }

    // Each call writes at most one e-mail, and it takes back the threshold, not the whole balance:
    // 6 - 3 = 3 still reaches the threshold, so the second call writes another, and 3 - 3 = 0 ends
    // it.
    void oneMailPerReaching()
    {
        HomeworkDesk& d = desk();
        for (int i = 0; i < 6; ++i)
            d.addEvent("1", "Hausaufgaben", "1");
        d.app()->updateData("1");
        QCOMPARE(d.events("1", "Email").size(), 1);
        // A single e-mail shows no count; the number on the left appears from the second one on.
        QCOMPARE(d.button("1")->leftText(), QString());
        d.app()->updateData("1");
        QCOMPARE(d.events("1", "Email").size(), 2);
        // Two e-mails show their count in red; a third call finds the balance at 0.
        QCOMPARE(d.button("1")->leftText(), QStringLiteral("2"));
        QCOMPARE(d.cached("1", "Data4"), QStringLiteral("2"));
        d.app()->updateData("1");
        QCOMPARE(d.events("1", "Email").size(), 2);
        QCOMPARE(d.outbox().size(), 2);
        // The marks shown stay at 6 although the two e-mails have brought the balance down to 0.
        QCOMPARE(d.button("1")->topRightText(), QStringLiteral("6"));
    }

    // The icon is chosen anew with each updateData() from the e-mail's "Gezeigt" field and the
    // settings. Both are changed while the desk is running, so neither may be kept from the start.
    void mailIcons()
    {
        HomeworkDesk& d = desk({{"Schwelle", "3"}, {"IconEmail", "mailred.png"}});
        for (int i = 0; i < 3; ++i)
            d.addEvent("1", "Hausaufgaben", "1");
        d.app()->updateData("1");
        QCOMPARE(d.cached("1", "Icon"), QStringLiteral("mailred.png"));
        QVERIFY(d.button("1")->topLeftIconItem()->isVisible());
        // Signed by the parents: the green icon unless another is named.
        const QString mail = value(d.events("1", "Email").first(), "ID");
        d.model()->setVorfallValue("1", "Hausaufgaben", "10a", mail, "Gezeigt", "ja");
        d.app()->updateData("1");
        QCOMPARE(d.cached("1", "Icon"), QStringLiteral("mailgreen.png"));
        d.model()->setMetaAppValue("Hausaufgaben", "global", "IconEmailGezeigt", "mailred.png");
        d.app()->updateData("1");
        QCOMPARE(d.cached("1", "Icon"), QStringLiteral("mailred.png"));
        // No icon while the setting "IconEmail" is empty.
        d.model()->setVorfallValue("1", "Hausaufgaben", "10a", mail, "Gezeigt", "Ja");
        // The e-mail is signed and "IconEmailGezeigt" still names an icon, yet the empty
        // "IconEmail" switches off both.
        d.model()->setMetaAppValue("Hausaufgaben", "global", "IconEmail", "");
        d.app()->updateData("1");
        QCOMPARE(d.cached("1", "Icon"), QString());
        QVERIFY(!d.button("1")->topLeftIconItem()->isVisible());
    }

    void negativeBalanceWithdrawsAnUnsentMail()
    {
        HomeworkDesk& d = desk();
        QStringList marks;
        for (int i = 0; i < 3; ++i)
            marks << d.addEvent("1", "Hausaufgaben", "1");
        d.app()->updateData("1");
        QCOMPARE(d.outbox().size(), 1);
        QVERIFY(d.app()->mailTrayButton()->overlayItem()->isVisible());
        // With one mark gone the balance is 2 - 3 = -1. Removing the unsent e-mail brings it back
        // to 2, and the outbox entry, the tray mark and the icon have to go with it.
        d.model()->deleteVorfall("1", "Hausaufgaben", "10a", marks.first());
        d.app()->updateData("1");
        QCOMPARE(d.events("1", "Email").size(), 0);
        QCOMPARE(d.outbox().size(), 0);
        QVERIFY(!d.app()->mailTrayButton()->overlayItem()->isVisible());
        QCOMPARE(d.cached("1", "Icon"), QString());
        QCOMPARE(d.cached("1", "Data1"), QStringLiteral("2"));
    }

    // An e-mail counts as sent only with "ja" in its field. One that has not gone out can be
    // withdrawn without a word; with a sent one, or none at all, only a message is left, and its
    // text differs between the two.
    void negativeBalance_data()
    {
        QTest::addColumn<QString>("verschickt"); // "-": no e-mail at all
        QTest::addColumn<bool>("withdrawn");
        QTest::addColumn<QString>("ending");
        QTest::newRow("no e-mail") << "-" << false
                                   << " wurde eine negative Hausaufgabenbilanz errechnet. Bitte prüfen Sie die "
                                      "Vorfall-Liste!";
        QTest::newRow("sent") << "ja" << false
                              << " wurde eine negative Hausaufgabenbilanz errechnet. Das bedeutet, dass durch "
                                 "Elternbenachrichtigung mehr Fehlwerte gelöscht wurden, als eigentlich "
                                 "bestanden.\n\nIst nach Versenden der letzten Email evt. ein Vorfall gelöscht "
                                 "oder dessen Wert verringert worden? Bitte prüfen Sie die Vorfall-Liste!";
        QTest::newRow("unsent") << "nein" << true << "";
        QTest::newRow("no sent field, as unsent") << "" << true << "";
    }
    void negativeBalance()
    {
        QFETCH(QString, verschickt);
        QFETCH(bool, withdrawn);
        QFETCH(QString, ending);
        HomeworkDesk& d = desk();
        if (verschickt == "-") {
            // A negative mark is the way to a balance below 0 with no e-mail to blame or withdraw.
            d.addEvent("1", "Hausaufgaben", "-1");
        } else {
            HomeworkDesk::Event more;
            // For the row with an empty value the field is left out altogether, not stored as an
            // empty text.
            if (!verschickt.isEmpty())
                more.insert("Verschickt", verschickt);
            d.addEvent("1", "Hausaufgaben", "1");
            // One mark against an e-mail of -3 gives a balance of -2.
            d.addEvent("1", "Email", "-3", "10a", "20260310", more);
        }
        // Has to exist before updateData() so that it records the message shown during the
        // recomputation.
        tafeltest::MessageBoxRecorder boxes;
        d.app()->updateData("1");
        // The condition groups as (no e-mail or withdrawn) ? 0 : 1, since || binds tighter than
        // the conditional operator.
        QCOMPARE(d.events("1", "Email").size(), verschickt == "-" || withdrawn ? 0 : 1);
        QCOMPARE(boxes.count(), ending.isEmpty() ? 0 : 1);
        if (!ending.isEmpty()) {
            QCOMPARE(boxes.last().title, QStringLiteral("Fehler - neg. Bilanz!"));
            QCOMPARE(boxes.last().text, "Hier ist etwas schiefgelaufen.\n\nFür Anna Berger" + ending);
        }
    }

    // Pupil 3 has enough marks to reach the threshold, so a recomputation would leave both an
    // e-mail and a cached sum. An empty id has to pass without effect too.
    void pupilsNotOnTheDeskAreNotRecomputed()
    {
        HomeworkDesk& d = desk();
        for (int i = 0; i < 3; ++i)
            d.addEvent("3", "Hausaufgaben", "1");
        d.app()->updateData("3");
        d.app()->updateData(QString());
        QCOMPARE(d.events("3", "Email").size(), 0);
        QCOMPARE(d.cached("3", "Data1"), QString());
    }

    void updateFlagRecomputesOnDrawing()
    {
        // Not built through desk(), which starts at once: the events and the flag have to be in
        // the model before start() draws the buttons for the first time.
        m_desk = std::make_unique<HomeworkDesk>();
        HomeworkDesk& d = *m_desk;
        d.addEvent("1", "Hausaufgaben", "1");
        d.addEvent("1", "Hausaufgaben", "0.5");
        d.model()->setUpdateNotwendig("1", "Hausaufgaben", "10a", true);
        d.start();
        QCOMPARE(d.cached("1", "Data1"), QStringLiteral("1.5"));
        // The drawing has to clear the flag after recomputing, otherwise each further drawing
        // would sum the events again.
        QVERIFY(!d.model()->isUpdateNotwendig("1", "Hausaufgaben", "10a"));
        QCOMPARE(d.button("1")->topRightText(), QStringLiteral("1.5"));
        // No state of today: nothing is faded.
        QVERIFY(!d.button("1")->isFaded(0));
    }
};

TAFEL_TEST_MAIN(TestAppHausaufgabenBalance)
#include "tst_app_hausaufgaben_balance.moc"
