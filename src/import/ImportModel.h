#pragma once

#include <QFont>
#include <QStandardItemModel>
#include <QStringList>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class FortschrittsDialog;
class QTextCodec;

// The table of a pupil export from the school office's administration program: one row per
// pupil, a leading status column ("ok" new, "!!" similar, "XX" same name as a person already in
// the store), the guardians folded into one column "Eltern". Reads the file and the store; writes
// nothing into the store.
class ImportModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // On the status cell: the row's status, and the id of the existing person it keeps or updates.
    static constexpr int StatusRole = Qt::UserRole + 1;
    static constexpr int PersonIdRole = Qt::UserRole + 2;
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

    // A line of the file that is no pupil: it lacks a surname, a first name or a class.
    struct RejectedLine
    {
        int line = 0; // counted from 1
        QString reason;
    };

    ImportModel(MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefModel,
                QObject* sizeAnchor, QObject* parent = nullptr);

    QStringList getKlassen() const;
    const QList<RejectedLine>& rejectedLines() const { return m_rejected; }
    // The rejected lines as the windows list them; empty when there are none.
    QString rejectedText() const;
    QString text(int row, int column) const;
    QString status(int row) const;
    QString personId(int row) const;
    void setStatus(int row, const QString& status);
    void setPersonId(int row, const QString& id);
    void setRowSelectable(int row, bool selectable);
    // The status cell of a row resolved for import: "ok" on green.
    void markResolved(int row, const QString& status);

    // The codec names tried, in order, on the first line of the file.
    static const QStringList& codecNames();
    // The chosen codec for bytes whose first line holds the header text; null when none fits.
    static QTextCodec* detectCodec(const QByteArray& bytes);
    // A birth date of the export, "yyyyMMdd" or "dd.MM.yyyy", as "dd.MM.yyyy"; empty when it is
    // no date.
    static QString normaliseDate(const QString& text);
    // The guardians' text from export fields 8 to 14 (c9 .. c15 of the table).
    static QString elternText(const QStringList& fields);

public slots:
    bool readCSV(const QString& fileName, bool showCollisions = false);

private:
    struct Reading;
    bool compareRows(Reading& reading);
    void appendPupil(const QStringList& fields, int columns, int offset, int geburtsdatumColumn);
    QStandardItem* cell(const QString& text) const;
    void mergeEltern();
    void fail(FortschrittsDialog* progress);

    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    bool hasCheckColumn = false;
    QObject* sizeAnchor;
    int controlHeight = 0;
    int rowHeight = 0;
    QFont font;
    QList<RejectedLine> m_rejected;
};
