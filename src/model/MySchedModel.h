#pragma once

#include "model/DocumentStore.h"
#include "model/ElementIndex.h"

#include <QDate>
#include <QDateTime>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>

// The timetable store ("stundenplan.xmlt"): the standard lesson times ("Stunde") and the
// appointments ("Termin") of the week, and the text forms of dates, times, weekdays and week
// types used in all data files. Passive: emits nothing and keeps no modified flag; the file is
// written when the data are saved.
class MySchedModel : public DocumentStore
{
    Q_OBJECT

public:
    enum TagEnum
    {
        Montag = 0,
        Dienstag,
        Mittwoch,
        Donnerstag,
        Freitag,
        Samstag,
        Sonntag,
        KeinTag
    };
    enum WochenEnum
    {
        JedeWoche = 0,
        UngeradeWoche = 1,
        GeradeWoche = 2
    };
    using ValueHash = QHash<QString, QString>;

    MySchedModel(MyModel* model, MyPrefModel* prefs, QObject* messageOwner, QObject* parent = nullptr);
    ~MySchedModel() override;

    // --- file ---------------------------------------------------------------------------------
    // Takes the device's document when it is a timetable file; otherwise reports once, returns
    // false and keeps the timetable held so far.
    bool read(QObject* owner, QIODevice* device);

    // --- meta values --------------------------------------------------------------------------
    QString getMetaDBValue(const QString& key) const;
    // Appends the key when it is missing; false without META_DB.
    bool setMetaDBValue(const QString& key, const QString& value);
    QString newTerminId();

    // --- appointments -------------------------------------------------------------------------
    // A value is addressed by its tag and, optionally, an attribute that the child must carry
    // with the given value (as "Notizen" with "Filename").
    QString createTermin();
    bool deleteTermin(const QString& terminId);
    QDomElement findTermin(const QString& terminId) const;
    QString getTerminValue(const QString& terminId, const QString& key, const QString& attrName = QString(),
                           const QString& attrValue = QString()) const;
    bool setTerminValue(const QString& terminId, const QString& key, const QString& value,
                        const QString& attrName = QString(), const QString& attrValue = QString());
    QStringList getTermineOfKurs(const QString& kursname) const;
    void deleteTermineOfKurs(const QString& kursname);
    void renameKurs(const QString& oldName, const QString& newName);
    QList<QDomElement> getTerminElements() const;
    QList<ValueHash> getTerminList() const;

    // --- standard lesson times ----------------------------------------------------------------
    // A lesson covers the times from its "Beginn" up to, not including, its "Ende".
    QDomElement findStunde(int nr) const;
    QDomElement findStundeAt(const QTime& time) const;
    QString getStundeValue(int nr, const QString& key, const QString& attrName = QString(),
                           const QString& attrValue = QString()) const;
    QString getStundeValueAt(const QTime& time, const QString& key, const QString& attrName = QString(),
                             const QString& attrValue = QString()) const;
    bool setStundeValue(int nr, const QString& key, const QString& value, const QString& attrName = QString(),
                        const QString& attrValue = QString());
    int getStundeNrAt(const QTime& time) const;
    // The lessons that the span fills exactly: one, two consecutive ones, or none.
    QList<int> getStundenNrs(const QTime& begin, const QTime& end, bool checkKopplung) const;
    bool createStunde(const QString& nr, const QString& beginn, const QString& ende,
                      const QString& doppelkopplung);
    QList<QDomElement> getStundeElements() const;
    QList<int> getStundenNrList() const;
    QList<ValueHash> getStundenList() const;
    static QString stundeLabel(int nr, const QString& suffix);
    static int stundeNrFromLabel(const QString& label, const QString& suffix);
    // One "n. Stunde" label per lesson number, ascending.
    QStringList getStundenLabels() const;

    // --- appointment queries and free slots ---------------------------------------------------
    QList<QDomElement> getTerminElementsOfTag(int tag, int woche) const;
    QStringList getTermineOfTag(int tag, int woche) const;
    // The first appointment running at the moment, both ends included.
    QDomElement findTerminAt(const QDateTime& moment) const;
    QString getTerminValueAt(const QDateTime& moment, const QString& key, const QString& attrName = QString(),
                             const QString& attrValue = QString()) const;
    QString getTerminIdAt(const QDateTime& moment) const;
    QList<QDomElement> getTerminElementsOfDate(const QDate& date) const;
    QStringList getTermineOfDate(const QDate& date) const;
    QList<ValueHash> getTerminListOfDate(const QDate& date) const;
    // The appointments of that day running at now (end excluded) or beginning from now until
    // before until.
    QList<QDomElement> getUpcomingTerminElements(const QDateTime& now, const QTime& until) const;
    QStringList getUpcomingTermine(const QDateTime& now, const QTime& until) const;
    QList<ValueHash> getUpcomingTerminList(const QDateTime& now, const QTime& until) const;
    // Whether begin-end on that weekday is free of appointments other than terminId in the
    // weeks of woche; slots that only touch are free.
    bool isTerminFree(int tag, int woche, const QTime& begin, const QTime& end,
                      const QString& terminId) const;
    static int wocheOfDate(const QDate& date);

    // --- value rules shared by appointments and lessons ---------------------------------------
    static QString getChildValue(const QDomElement& element, const QString& key,
                                 const QString& attrName = QString(), const QString& attrValue = QString());

    // --- date, time, weekday and week texts (use no state of the store) --------------------
    static QString dateToString(const QDate& date);
    static QString timeToString(const QTime& time);
    static QDate stringToDate(const QString& text);
    // Seconds are optional ("0745" is 07:45:00). The empty text reads as 00:00:00, a valid time;
    // callers that must tell "no time" apart use isEmptyTimeText().
    static QTime stringToTime(const QString& text);
    static bool isEmptyTimeText(const QString& text) { return text.trimmed().isEmpty(); }
    static QString wocheToString(int woche);
    static int wocheFromString(const QString& text);
    static QString tagToString(int tag);
    static int tagFromString(const QString& text);
    static int tagToDayOfWeek(int tag);
    static int dayOfWeekToTag(int dayOfWeek);

    // --- the one German locale -----------------------------------------------------------------
    // Every date and time text of the program, in the data and on screen, is written through this
    // locale: German names and Latin digits whatever the system's locale (the toolkit's own
    // toString(format) would take the system's names and digits).
    static const QLocale& germanLocale();
    // The text of a date, time or moment in a format of QLocale ("dd.MM.yy", "hh:mm"); empty
    // when it is invalid.
    static QString formatDate(const QDate& date, const QString& format);
    static QString formatTime(const QTime& time, const QString& format);
    static QString formatDateTime(const QDateTime& moment, const QString& format);
    // The short weekday, ", ", the day and the month without leading zeros ("Mo., 4.3"), as
    // the rows of the panels show a day; empty for an invalid date.
    static QString dayDateText(const QDate& date);

private:
    QDomElement metaDB() const;
    QDomElement standardzeiten() const;
    bool setChildValue(QDomElement element, const QString& key, const QString& value, const QString& attrName,
                       const QString& attrValue);
    static QList<ValueHash> toHashes(const QList<QDomElement>& elements);
    static QStringList toIds(const QList<QDomElement>& elements);

    int highestTerminId() const;

    ElementIndex m_terminIndex;
};
