/*
 * Checks the order in which PersonEintrag entries are sorted. The entry's mode decides whether
 * surname or first name is compared first, the other name follows, and the id breaks ties as text.
 * Names are compared by a collator that follows the default locale, so the tests expect German as
 * the default and the one that changes it has to set it back.
 */
#include "support/MainDataFixture.h"

#include <QCollator>

// The name order of person entries.
class TestPersonEintrag : public QObject
{
    Q_OBJECT

private slots:
    void isBefore_data();
    void isBefore();
    void sort_oneMode();
    void sort_mixedModesKeepsEveryEntry();
    void collator_followsTheDefaultLocale();
};

namespace {
// Only the fields that the order depends on are set. The mode is an int, and only the value 1 puts
// the surname first.
PersonEintrag entry(const QString& nachname, const QString& vorname, const QString& id, int mode)
{
    PersonEintrag e;
    e.nachname = nachname;
    e.vorname = vorname;
    e.id = id;
    e.nachnameZuerst = mode;
    return e;
}
} // namespace

// Needed before PersonEintrag can be a column type for addColumn and QFETCH, so it has to stand
// ahead of isBefore_data().
Q_DECLARE_METATYPE(PersonEintrag)

void TestPersonEintrag::isBefore_data()
{
    QTest::addColumn<PersonEintrag>("a");
    QTest::addColumn<PersonEintrag>("b");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // The names pull in opposite directions: Anna comes before Bernd, but Zander after Abel.
    // Switching the mode therefore flips the result.
    const auto zander = [](int mode) { return entry("Zander", "Anna", "1", mode); };
    const auto abel = [](int mode) { return entry("Abel", "Bernd", "2", mode); };
    QTest::newRow("first names decide") << zander(0) << abel(0) << true << false;
    QTest::newRow("surnames decide") << zander(1) << abel(1) << false << true;
    QTest::newRow("any mode but 1 is first name first") << zander(7) << abel(7) << true << false;
    QTest::newRow("surname then first name")
        << entry("Abel", "Anna", "9", 1) << entry("Abel", "Bernd", "1", 1) << true << false;
    QTest::newRow("ids as text: 10 before 9")
        << entry("Abel", "Anna", "10", 1) << entry("Abel", "Anna", "9", 1) << true << false;
    QTest::newRow("umlaut in its letter's place")
        << entry("Özer", "Dieter", "4", 1) << entry("Zander", "Anna", "1", 1) << true << false;
    // Names and ids are otherwise the same, so only the case of the first letter can decide.
    QTest::newRow("capitals after their small letters")
        << entry("abel", "Anna", "1", 1) << entry("Abel", "Anna", "1", 1) << true << false;
    QTest::newRow("equal entries") << zander(1) << zander(1) << false << false;
    // Zander compares first names and Abel compares surnames, so each claims to come before the
    // other. With mixed modes isBefore() is no strict order, which std::sort requires.
    QTest::newRow("the left entry's mode counts") << zander(0) << abel(1) << true << true;
}

void TestPersonEintrag::isBefore()
{
    QFETCH(PersonEintrag, a);
    QFETCH(PersonEintrag, b);
    QFETCH(bool, before);
    QFETCH(bool, after);
    QCOMPARE(a.isBefore(b), before);
    QCOMPARE(b.isBefore(a), after);
}

void TestPersonEintrag::sort_oneMode()
{
    QList<PersonEintrag> list{entry("Zander", "Anna", "1", 1),     entry("Abel", "Bernd", "2", 1),
                              entry("Dr. Meier", "Carla", "3", 1), entry("Özer", "Dieter", "4", 1),
                              entry("Abel", "Bernd", "10", 1),     entry("Fuchs", "Emil", "5", 1)};
    PersonEintrag::sort(list);
    // The title is part of the surname, so Dr. Meier sorts under D, and Özer stands between Fuchs
    // and Zander. The two Bernd Abels are ordered by id as text, 10 before 2.
    QCOMPARE(tafeltest::entryIds(list), QStringList({"10", "2", "3", "5", "4", "1"}));
    for (PersonEintrag& e : list)
        e.nachnameZuerst = 0;
    PersonEintrag::sort(list);
    QCOMPARE(tafeltest::entryIds(list), QStringList({"1", "10", "2", "3", "4", "5"}));

    QList<PersonEintrag> empty;
    PersonEintrag::sort(empty);
    QVERIFY(empty.isEmpty());
}

void TestPersonEintrag::sort_mixedModesKeepsEveryEntry()
{
    // No consistent order exists for such a list; the sort must end and lose nothing.
    QList<PersonEintrag> list;
    // Surnames run down from Z while first names run up from A, and the mode alternates, so
    // neighbouring entries contradict each other.
    for (int i = 0; i < 40; ++i)
        list.append(
            entry(QString(QChar('Z' - i % 26)), QString(QChar('A' + i % 26)), QString::number(i), i % 2));
    PersonEintrag::sort(list);
    QStringList sorted = tafeltest::entryIds(list);
    // Both id lists are sorted as text, so the comparison checks for lost or doubled entries and
    // says nothing about their order.
    sorted.sort();
    QStringList expected;
    for (int i = 0; i < 40; ++i)
        expected.append(QString::number(i));
    expected.sort();
    QCOMPARE(sorted, expected);
}

void TestPersonEintrag::collator_followsTheDefaultLocale()
{
    QCOMPARE(PersonEintrag::collator().locale(), QLocale(QLocale::German, QLocale::Germany));
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    // In Swedish, Ö is a letter of its own after Z.
    const bool swedish = entry("Zander", "", "1", 1).isBefore(entry("Özer", "", "2", 1));
    // The default is restored before the check, because a failing QVERIFY leaves the function and
    // later tests would run in Swedish.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(swedish);
    QVERIFY(entry("Özer", "", "2", 1).isBefore(entry("Zander", "", "1", 1)));
}

TAFEL_TEST_MAIN(TestPersonEintrag)
#include "tst_personeintrag.moc"
