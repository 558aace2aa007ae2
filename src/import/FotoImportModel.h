#pragma once

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QStandardItemModel>
#include <QString>
#include <QStringList>

#include <functional>

class FortschrittsDialog;
class FotoThumbnailLoader;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QElapsedTimer;

// The photos of a folder matched to the persons of the main data by their file names: one row per
// picture with the new photo, the person's stored photo, name and class, the name made from the
// file name and the similarity with its verdict. The whole run (the question for the name
// pattern, the reading of the pictures and the matching) happens in the constructor under a
// progress dialog that can be cancelled; only a complete model goes on to the import window.
//
// The pictures are kept as thumbnails only (three control heights high, the largest size the
// import shows), together with their paths. Every row carries the id of the person it stands for,
// so that two persons of the same name stay apart.
class FotoImportModel : public QStandardItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        ColEdit = 0,
        ColFotoDB,
        ColName,
        ColKlasse,
        ColDateiname,
        ColFotoNeu,
        ColProzent,
        ColumnCount
    };
    // The key of a cell: the state tag ("%"), the matched person's id ("Name in Datenbank", "-1"
    // for none; never changed afterwards, the course filter reads it), the photo's path ("Foto neu").
    static constexpr int KeyRole = Qt::UserRole + 1;
    // On "Name in Datenbank": the id of the person whose name the row shows, "" while it shows none.
    // The import writes to this person.
    static constexpr int PersonRole = Qt::UserRole + 2;

    static QString sicher() { return QStringLiteral("[sicher]"); }
    static QString unsicher() { return QStringLiteral("[unsicher]"); }
    static QString nichts() { return QStringLiteral("[nichts]"); }
    static QString doppel() { return QStringLiteral("[doppel]"); }

    enum NamePattern
    {
        VornameNachname,
        NachnameKommaVorname,
        NachnameVorname
    };

    // A person the matching may choose, with its name in the chosen pattern.
    struct Candidate
    {
        QString name;
        QString id;
    };

    // sizeReference: an object whose parent is the main window; sizes and boxes measure through it.
    FotoImportModel(const QStringList& fotoPaths, MyModel* model, MyRoomModel* roomModel, MySchedModel* schedModel,
                    MyPrefModel* prefModel, QObject* sizeReference, QObject* parent = nullptr);
    ~FotoImportModel() override;

    bool isComplete() const { return m_complete; }
    // The files of the folder that should have been pictures and could not be read (a damaged,
    // cut or empty picture file), in path order: they have no row.
    QStringList unreadableFiles() const;
    // The names of the rows that are sure or unsure, in row order.
    QStringList getAssignedNames() const;
    // The person ids of the rows that are sure or unsure, in row order.
    QStringList getAssignedIds() const;
    // The other rows that stand for the same person as row (rows without a person: the other rows
    // without one), ascending.
    QList<int> getRowsWithSameName(int row) const;
    // Every cell of the row.
    void setRowSelectable(int row, bool selectable);

    // The persons no sure or unsure row stands for, first name first, as the name dialog offers
    // them: each label once, with the class and the id behind the names that two persons share.
    QList<QPair<QString, QString>> getFreePersons() const;
    // The name of a person as the window shows it: with the class and the id when another person
    // has the same name.
    QString personLabel(const QString& id) const;

    // The thumbnail of a row's new photo (three control heights high); null when none.
    QPixmap fotoOf(int row) const;
    QString pathOf(int row) const;
    QString personOf(int row) const;
    QString stateOf(int row) const;
    int controlHeight() const { return m_controlHeight; }
    NamePattern namePattern() const { return m_pattern; }

    // The comparable name of a photo file: its name without picture extensions, with ".", ",",
    // "_" and "-" as blanks.
    static QString getNameFromFile(const QString& path);
    // The candidate most similar to name, at least threshold; "" for none.
    QString getBestName(const QString& name, int threshold) const;

    // Test seam: called after every step of the progress dialog with the picture's number.
    using StepHook = std::function<void(FortschrittsDialog* dialog, int k)>;
    static void setStepHook(StepHook hook);

private:
    void askNamePattern();
    void loadCandidates();
    // The pictures among the paths; false (after a message) when there are none.
    bool loadPixmaps();
    // Tells the teacher, once, which picture files could not be read.
    void reportUnreadable();
    void fillTable();
    void setHeader();
    // A cell of a picture column: the picture a row high, on the scheme's ground.
    QStandardItem* pictureCell(const QPixmap& picture) const;
    // Announces picture i and waits for its thumbnail, letting events through; false on cancel.
    bool waitForPicture(FotoThumbnailLoader& loader, int i, QElapsedTimer& sinceEvents);
    // The row of one picture, matched against the candidates; takenIds holds the person of every
    // sure or unsure row so far ("" for the others) and gets this row's.
    void appendPictureRow(const QString& path, const QPixmap& thumbnail, const QPixmap& editIcon,
                          QStringList& takenIds);
    // The state tag of a displayed score and the background of its "%" cell.
    QString stateFor(int score, const QString& id, QColor* colour) const;
    static void markDouble(QStandardItem* prozent);
    // The best candidate's index for name, -1 for none; of equal scores the first, unless it is
    // taken already and a person of the same name is not.
    int bestCandidate(const QString& name, int threshold, const QStringList& takenIds) const;
    bool hasNamesake(const QString& id) const;
    QPixmap storedPhoto(const QString& id) const;

    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefModel;
    QObject* m_sizeReference;
    QStringList m_fotoPaths;
    // The pictures, in the text order of their paths.
    QStringList m_picturePaths;
    QStringList m_unreadable;
    QList<Candidate> m_candidates;
    NamePattern m_pattern = VornameNachname;
    QHash<QString, QPixmap> m_thumbnails;
    FortschrittsDialog* m_progress = nullptr;
    bool m_complete = false;
    int m_controlHeight = 0;
};
