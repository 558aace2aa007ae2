#pragma once

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QSet>
#include <QStandardItemModel>
#include <QStringList>

#include <memory>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class FortschrittsDialog;
class QIODevice;
class QTextCodec;

// The table of a pupil export from the school office's administration program: one row per
// pupil, a leading status column ("ok" new, "!!" similar, "XX" same name as a person already in
// the store, or as an earlier row of the file that is the same pupil or cannot be told apart from
// it), the guardians folded into one column "Eltern". Reads the file and the store; writes nothing
// into the store.
class ImportModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // On the status cell: the row's status, and the id of the existing person it keeps or updates.
    static constexpr int StatusRole = Qt::UserRole + 1;
    static constexpr int PersonIdRole = Qt::UserRole + 2;
    // The line of the file on which the row's record starts (counted from 1), and for a row whose
    // name an earlier row of the file bears already, that row's line.
    static constexpr int LineRole = Qt::UserRole + 3;
    static constexpr int DuplicateOfRole = Qt::UserRole + 4;
    // Why the row is never decided automatically (its name does not tell which person it is);
    // empty for the others.
    static constexpr int WaitReasonRole = Qt::UserRole + 5;
    static const QString NoMatch;    // "[noMatch]"
    static const QString ExactMatch; // "[exactMatch]"
    static const QString FuzzyMatch; // "[fuzzyMatch]"
    static const QString OldId;      // "[oldId]": keep the existing person unchanged
    static const QString UpdateId;   // "[updateId]": update the existing person with the row
    static const QString Checked;    // "[checked]": a new person, decided in the merge dialog

    // The columns of the table after a read (with the status column).
    enum Column
    {
        ColStatus = 0,
        ColNachname = 1,
        ColVorname = 3,
        ColGeschlecht = 4,
        ColKlasse = 5,
        ColEmail = 6,
        ColTelefon = 7,
        ColGeburtstag = 8,
        ColEltern = 9,
        ColEmailEltern = 11,
        ColStadt = 13,
        ColPLZ = 14,
        ColAdresse = 15,
        ColTelefon2 = 16,
        ColKlassenlehrerNachname = 17,
        ColKlassenlehrerVorname = 18
    };

    // Files with more lines than this are refused before they are read whole; a school's export
    // has a few thousand.
    static constexpr int MaxPupilLines = 50000;
    static constexpr qint64 MaxFileBytes = 100 * 1024 * 1024;
    // An export has a few dozen fields; a line with more than this is refused before the table is
    // built, since every field of every row becomes a cell.
    static constexpr int MaxFields = 100;

    // A line of the file that is no pupil: it lacks a surname or a first name, or it ends before
    // the class (a sum line, a row cut off).
    struct RejectedLine
    {
        int line = 0; // counted from 1
        QString reason;
    };

    ImportModel(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                QObject* sizeAnchor, QObject* parent = nullptr);

    // A cell's size hint (Qt::SizeHintRole): the width of "XX" and its text in the table's font,
    // by the row height.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    QStringList getKlassen() const;
    const QList<RejectedLine>& rejectedLines() const { return m_rejected; }
    // The rejected lines as the windows list them; empty when there are none.
    QString rejectedText() const;
    // The rows that bear the name of an earlier row, as the windows list them; empty when none do.
    QString duplicatesText() const;
    // The pupils of one name that the file tells apart by their birth dates, each with its class
    // and birth date; empty when there are none.
    QString namesakesText() const;
    // The rows that wait for the teacher's decision, each with its reason; empty when none do.
    QString waitingText() const;
    // The rows whose birth date the import cannot read, each with that text; empty when none have
    // one.
    QString unreadableDatesText() const;
    QString text(int row, int column) const;
    QString status(int row) const;
    QString personId(int row) const;
    void setStatus(int row, const QString& status);
    void setPersonId(int row, const QString& id);
    void setRowSelectable(int row, bool selectable);
    // The status cell of a row resolved for import: "ok" on green.
    void markResolved(int row, const QString& status);
    // After changes of many rows made with the model's signals blocked: one change of the whole
    // table, where a change per cell would have the proxy and the view follow a school's table
    // cell by cell.
    void announceChanges();
    int line(int row) const;
    // The line of the earlier row of the same pupil (same name and birth date, or the same row
    // again); 0 when there is none.
    int duplicateOf(int row) const;
    QString waitReason(int row) const;
    // The text of the row's birth date cell when it is no date (the file's text that the import
    // could not read); empty for a date or an empty cell. Such a text never becomes a birth date.
    QString unreadableBirth(int row) const;
    // The birth date the row gives a person, for every road of the import (the merge dialog's
    // buttons and the import itself): the date of its cell where that is one the import reads;
    // invalid for an empty cell or a text that is no date. Such a row takes no birth date over: a
    // new person gets none, an existing one keeps its own.
    QDate birthDate(int row) const;
    // Whether the row still waits for the teacher: never decided automatically, not settled yet.
    bool isWaiting(int row) const;
    // How the windows name a pupil of the row so that namesakes can be told apart: the name, the
    // class and the birth date.
    QString pupilLabel(int row) const;
    // The person that the row of a line became in an import run of this table; empty when none.
    QString personOfLine(int line) const { return m_personOfLine.value(line); }
    // created: the run made the person for this row.
    void rememberPerson(int line, const QString& id, bool created);
    // Whether the person was made by an import run of this table from a row of another pupil than
    // the row's: a namesake of the row, not the row's own person.
    bool isOtherPupilsPerson(int row, const QString& personId) const;
    // Removes the rows, keeping the order of the others. The table is built anew (one reset):
    // removing rows one by one from a table of many thousands, or closing it afterwards, takes
    // the toolkit time that grows with the square of its size.
    void removeImportedRows(const QList<int>& rows);

    // The codec names tried, in order, on the first line of the file.
    static const QStringList& codecNames();
    // The chosen codec for bytes whose first line holds the header text; null when none fits.
    static QTextCodec* detectCodec(const QByteArray& bytes);
    // A birth date of the export, "yyyyMMdd" or "dd.MM.yyyy", as "dd.MM.yyyy"; empty when it is
    // no date.
    static QString normaliseDate(const QString& text);
    // The date of a birth date cell as the table shows dates ("dd.MM.yyyy"); invalid for any other
    // text.
    static QDate shownDate(const QString& text);
    // The guardians' text from export fields 8 to 14 (c9 .. c15 of the table).
    static QString elternText(const QStringList& fields);
    // The fields of an export line as the table shows them: export fields 8 to 14 folded into the
    // guardians' text, followed by field 14 and the rest.
    static QStringList foldEltern(const QStringList& fields);

public slots:
    bool readCSV(const QString& fileName, bool showCollisions = false);

private:
    struct Reading;
    struct Comparison;
    bool readText(QIODevice& file, Reading& reading);
    bool compareRows(Reading& reading);
    // The header labels of the table; the number of columns of a row.
    int setTableHeader(const Reading& reading, const QStringList& headerFields);
    std::unique_ptr<Comparison> existingPersons(bool showCollisions) const;
    // Why the line is no pupil; empty for a pupil.
    static QString rejectReason(const QStringList& fields);
    struct Pupil;
    // How each row stands to the earlier rows of its name: the same pupil, another one, or one
    // that its birth date cannot tell apart.
    void findNamesakes(QList<Pupil>& pupils);
    // The "Check" cell of the pupil.
    QStandardItem* statusCell(const Pupil& pupil, Comparison& comparison);
    void fail(FortschrittsDialog* progress);
    // The box about a file that is no export of the school office, naming the sample file of the
    // program folder.
    void showFormError(const QString& fileName);

    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    bool hasCheckColumn = false;
    QObject* sizeAnchor;
    int controlHeight = 0;
    int rowHeight = 0;
    QFont font;
    QFontMetrics m_metrics{QFont()};      // of font, for the size hints
    mutable QHash<QString, int> m_widths; // of the texts measured so far
    QList<RejectedLine> m_rejected;
    QList<QPair<int, int>> m_duplicates; // a row's line and the line of the earlier row of its pupil
    QHash<int, int> m_pupilOfLine;       // a row's line to the first line of its pupil
    QStringList m_namesakeGroups;        // each name with its pupils, as namesakesText lists them
    QHash<int, QString> m_personOfLine;
    QHash<QString, int> m_createdFromLine; // a person an import run created, to the line of its row
};
