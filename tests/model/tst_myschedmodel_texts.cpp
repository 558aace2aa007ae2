/*
 * Checks the static MySchedModel functions that turn dates, times, weeks and weekdays into text or
 * numbers and back. Two kinds of text are covered: the compact data form such as 20260316 or
 * 070509, and German display text, which must come out the same on an English system. No model is
 * created, so the tests share no state. Input that cannot be read gives an invalid date or time,
 * an empty text, or the number set aside for no weekday; an unknown week text instead counts as
 * every week.
 */
#include "support/StoreTestSupport.h"

#include "model/MySchedModel.h"

class TestMySchedModelTexts : public QObject
{
    Q_OBJECT

private slots:
    void stringToDate_data();
    void stringToDate();
    void stringToTime_data();
    void stringToTime();
    void toStrings();
    void germanTexts_data();
    void germanTexts();
    void weeks_data();
    void weeks();
    void weekdays_data();
    void weekdays();
    void dayOfWeekToTag_data();
    void dayOfWeekToTag();
};

void TestMySchedModelTexts::stringToDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("plain") << "20260316" << QDate(2026, 3, 16);
    QTest::newRow("leap day") << "20240229" << QDate(2024, 2, 29);
    QTest::newRow("no leap day") << "20230229" << QDate();
    QTest::newRow("year and month only") << "202603" << QDate();
    // The first eight characters are "16.03.20", which are not all digits, so the text is refused
    // instead of being read in part.
    QTest::newRow("german form") << "16.03.2026" << QDate();
    QTest::newRow("month 13") << "20261301" << QDate();
    QTest::newRow("year 0") << "00000101" << QDate();
    // QString::toInt would read "-001" as -1 and QDate accepts negative years, so a plain number
    // conversion would let this through.
    QTest::newRow("negative year") << "-0010101" << QDate();
    // Only the first eight characters count, so a date followed by a time still yields its date.
    QTest::newRow("trailing characters") << "20260316:093000" << QDate(2026, 3, 16);
    QTest::newRow("empty") << "" << QDate();
}

void TestMySchedModelTexts::stringToDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(MySchedModel::stringToDate(text), date);
}

void TestMySchedModelTexts::stringToTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<bool>("emptyText");
    QTest::newRow("four digits") << "0745" << QTime(7, 45, 0) << false;
    QTest::newRow("six digits") << "134512" << QTime(13, 45, 12) << false;
    // Empty text gives a valid midnight, the same time as "000000". Only isEmptyTimeText() tells
    // the two apart, so code that cares about a missing time has to ask it as well.
    QTest::newRow("empty is midnight") << "" << QTime(0, 0, 0) << true;
    QTest::newRow("midnight written") << "000000" << QTime(0, 0, 0) << false;
    // Out-of-range parts make the whole time invalid; nothing carries over, so 1260 does not
    // become 13:00.
    QTest::newRow("hour 24") << "2400" << QTime() << false;
    QTest::newRow("minute 60") << "1260" << QTime() << false;
    QTest::newRow("second 60") << "121260" << QTime() << false;
}

void TestMySchedModelTexts::stringToTime()
{
    QFETCH(QString, text);
    QFETCH(QTime, time);
    QFETCH(bool, emptyText);
    const QTime read = MySchedModel::stringToTime(text);
    QCOMPARE(read, time);
    QCOMPARE(read.isValid(), time.isValid());
    QCOMPARE(MySchedModel::isEmptyTimeText(text), emptyText);
}

void TestMySchedModelTexts::toStrings()
{
    QCOMPARE(MySchedModel::dateToString(QDate(2026, 1, 5)), QStringLiteral("20260105"));
    QCOMPARE(MySchedModel::dateToString(QDate()), QString());
    // Each part is padded to two digits and the seconds are written too, so 7:05:09 becomes
    // 070509. The fixed width is what lets the reader cut the text by position.
    QCOMPARE(MySchedModel::timeToString(QTime(7, 5, 9)), QStringLiteral("070509"));
    QCOMPARE(MySchedModel::timeToString(QTime(23, 59, 59)), QStringLiteral("235959"));
    QCOMPARE(MySchedModel::timeToString(QTime()), QString());
    QCOMPARE(MySchedModel::stringToDate(MySchedModel::dateToString(QDate(1999, 12, 31))),
             QDate(1999, 12, 31));
}

void TestMySchedModelTexts::germanTexts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    // This column does not depend on the format: dayDateText() has its own fixed form, the short
    // weekday, a comma, then day and month without leading zeros.
    QTest::addColumn<QString>("dayDate");
    // 20 March 2026 is a Friday.
    const QDate friday(2026, 3, 20);
    QTest::newRow("weekday and month names") << friday << "dddd, d. MMMM yyyy"
                                             << "Freitag, 20. März 2026"
                                             << "Fr., 20.3";
    // The German short weekday carries a dot of its own, while the short form of März is the full
    // word.
    QTest::newRow("short names") << friday << "ddd d. MMM"
                                 << "Fr. 20. März"
                                 << "Fr., 20.3";
    QTest::newRow("numbers") << friday << "dd.MM.yy"
                             << "20.03.26"
                             << "Fr., 20.3";
    QTest::newRow("data form") << friday << "yyyyMMdd"
                               << "20260320"
                               << "Fr., 20.3";
    QTest::newRow("Monday, no leading zeros") << QDate(2026, 3, 2) << "dddd"
                                              << "Montag"
                                              << "Mo., 2.3";
    QTest::newRow("Sunday") << QDate(2026, 12, 27) << "ddd"
                            << "So."
                            << "So., 27.12";
    QTest::newRow("invalid") << QDate() << "dd.MM.yyyy"
                             << ""
                             << "";
}

void TestMySchedModelTexts::germanTexts()
{
    QFETCH(QDate, date);
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, dayDate);
    // On an English system the toolkit writes "Friday", "Fri" and "March".
    const tafeltest::EnglishSystemLocale english;
    // The guard above stays in scope to the end of the function, so the checks below run with an
    // English system locale.
    QCOMPARE(MySchedModel::germanLocale(), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(MySchedModel::formatDate(date, format), text);
    QCOMPARE(MySchedModel::dayDateText(date), dayDate);
    const QDateTime moment(date, QTime(14, 5, 9));
    // The quotes mark um as literal text; without them its m would be read as minutes. An invalid
    // date makes the whole result empty, the literal part included.
    QCOMPARE(MySchedModel::formatDateTime(moment, format + QStringLiteral(" 'um' hh:mm")),
             date.isValid() ? text + QStringLiteral(" um 14:05") : QString());
    QCOMPARE(MySchedModel::formatTime(date.isValid() ? moment.time() : QTime(), QStringLiteral("hh:mm:ss")),
             date.isValid() ? QStringLiteral("14:05:09") : QString());
    // The data form must not follow any locale, as stringToDate() and stringToTime() have to read
    // it back.
    QCOMPARE(MySchedModel::dateToString(QDate(2026, 3, 20)), QStringLiteral("20260320"));
    QCOMPARE(MySchedModel::timeToString(QTime(14, 5, 9)), QStringLiteral("140509"));
}

void TestMySchedModelTexts::weeks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("woche");
    QTest::newRow("jede") << "jede" << 0;
    QTest::newRow("Jede") << "Jede" << 0;
    QTest::newRow("ungerade") << "ungerade" << 1;
    QTest::newRow("Ungerade") << "Ungerade" << 1;
    QTest::newRow("gerade") << "gerade" << 2;
    QTest::newRow("Gerade") << "Gerade" << 2;
    // Only the first letter may vary in case. "GERADE" is unknown text and falls back to 0, so it
    // reads as every week and not as an error.
    QTest::newRow("capitals") << "GERADE" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestMySchedModelTexts::weeks()
{
    QFETCH(QString, text);
    QFETCH(int, woche);
    QCOMPARE(MySchedModel::wocheFromString(text), woche);
    // wocheToString() writes lower case, so only lower-case rows can come back unchanged: "Gerade"
    // gives 2, which gives "gerade". The empty text is left out because its 0 would come back as
    // "jede".
    if (text == text.toLower() && !text.isEmpty())
        QCOMPARE(MySchedModel::wocheToString(woche), text);
    QCOMPARE(MySchedModel::wocheToString(3), QString());
    QCOMPARE(MySchedModel::wocheToString(-1), QString());
}

void TestMySchedModelTexts::weekdays_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dayOfWeek");
    const QStringList names = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                               "Freitag", "Samstag",  "Sonntag"};
    // Tags run from 0 to 6 while Qt's days of the week run from 1 to 7, so Sonntag is tag 6 and
    // day 7.
    for (int tag = 0; tag < 7; ++tag)
        QTest::newRow(qPrintable(names.at(tag))) << tag << names.at(tag) << tag + 1;
}

void TestMySchedModelTexts::weekdays()
{
    QFETCH(int, tag);
    QFETCH(QString, name);
    QFETCH(int, dayOfWeek);
    QCOMPARE(MySchedModel::tagToString(tag), name);
    QCOMPARE(MySchedModel::tagFromString(name), tag);
    QCOMPARE(MySchedModel::tagFromString(name.toLower()), tag);
    // 7 stands for no weekday. Names in full capitals and abbreviations such as "Mo" end there,
    // while an all lower-case name is accepted.
    QCOMPARE(MySchedModel::tagFromString(name.toUpper()), 7);
    QCOMPARE(MySchedModel::tagFromString(name.left(2)), 7);
    QCOMPARE(MySchedModel::tagToDayOfWeek(tag), dayOfWeek);
    QCOMPARE(MySchedModel::dayOfWeekToTag(dayOfWeek), tag);
    QCOMPARE(MySchedModel::tagToString(7), QString());
    // The way back uses -1 for no weekday; simply adding 1 would give 8.
    QCOMPARE(MySchedModel::tagToDayOfWeek(7), -1);
    QCOMPARE(MySchedModel::tagFromString(QString()), 7);
}

void TestMySchedModelTexts::dayOfWeekToTag_data()
{
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<int>("tag");
    // QDate::dayOfWeek() returns 0 for an invalid date, which thus becomes 7, no weekday, and not
    // Monday.
    QTest::newRow("0") << 0 << 7;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("7") << 7 << 6;
    QTest::newRow("8") << 8 << 7;
    QTest::newRow("-1") << -1 << 7;
}

void TestMySchedModelTexts::dayOfWeekToTag()
{
    QFETCH(int, dayOfWeek);
    QFETCH(int, tag);
    QCOMPARE(MySchedModel::dayOfWeekToTag(dayOfWeek), tag);
}

TAFEL_TEST_MAIN(TestMySchedModelTexts)
#include "tst_myschedmodel_texts.moc"
