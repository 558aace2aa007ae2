#pragma once

#include "framework/editor/AbstractVorfallEdit.h"
#include "model/TestSeam.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FileTransaction;
class MyYesNoWidget;
class MyComboBox;

// The editor of a new start: a new half-year, a new school year, data as delivered, or a choice
// of the teacher's own. Eleven yes/no rows name the kinds of data to delete; a preset sets them
// for the kind of start, and a change of one row brings the rows that depend on it along.
//
// The editor changes the stores in memory and the files its rows name; saving and restarting are
// the main window's, which reads the marks after the run. Before anything is deleted, the data as
// they are go into a backup set, so that a new start can be undone by restoring that set.
class VorfallEdit_NeuerAnfang : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    // The results for the main window, valid once the run has ended.
    struct Marks
    {
        bool saveNeeded = false;     // data were deleted: the stores are to be saved
        bool restartNeeded = false;  // the program is to end, and be started again
        bool backupsDeleted = false; // backups/ was emptied: the save writes no backup set
    };
    // Test seam of run(): the hook sees the kind of new start and answers the marks.
    using Seam = TestSeam<VorfallEdit_NeuerAnfang, QString, Marks>;
    // Writes a backup set of the data as they are now and gives the set's name stamp
    // ("yyyyMMdd-hhmmss-"); empty when no set was made, after the maker told the teacher why.
    using Backup = std::function<QString()>;

    // The kinds of start; the main window's menu entries use the same texts.
    static const QString Benutzerdefiniert;
    static const QString NeuesHalbjahr;
    static const QString NeuesSchuljahr;
    static const QString Werkszustand;

    // One modal run for the kind ("Neues Halbjahr", "Neues Schuljahr", "Werkszustand").
    static Marks run(const QString& typeOfNew, MyModel* model, MyRoomModel* rooms, MySchedModel* sched,
                     MyPrefModel* prefs, QGraphicsScene* scene, const Backup& backup = Backup());

    VorfallEdit_NeuerAnfang(const QString& typeOfNew, const Stores& stores, QWidget* parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());

    void setBackup(Backup backup) { m_backup = std::move(backup); }

    void createFields() override;
    void attributeChanged(const QString& attribute, const QString& value, QObject* sender) override;

    // The position of the combo's text among the kinds; 0 when it is none of them.
    int currentTypeIndex() const;
    // -1 takes the kind the editor was opened with.
    void applyPreset(int index);
    // The data folder from the templates in leerdateien/ of the program folder, as a whole: the
    // three data files, texte/ with nothing but the e-mail template, bilder/ empty. Every template
    // is looked at first. False, after telling the teacher what stayed as it was, when not
    // everything was restored.
    bool restoreEmptyFiles();
    // Removes the notes of persons, Apps and courses, with their working copies, and the global
    // notes, as a whole; other files of texte/ (the e-mail template) stay. False, after telling the
    // teacher, when they could not all go.
    bool deleteNotesFiles();
    // Empties the folder at path and creates it again. Refused (false) for any path that is not
    // strictly inside the data folder or the program folder, and for the data folder or a folder
    // that holds it.
    bool recreateFolder(const QString& path);

    QString currentType() const { return m_currentType; }
    MyComboBox* typeCombo() const { return m_typeCombo; }
    // The row of the key ("basisData" ... "backups").
    MyYesNoWidget* row(const QString& key) const { return m_rows.value(key); }
    static const QStringList& rowKeys();
    static const QStringList& typeNames();

    bool saveNeeded() const { return m_marks.saveNeeded; }
    bool restartNeeded() const { return m_marks.restartNeeded; }
    bool backupsDeleted() const { return m_marks.backupsDeleted; }
    Marks marks() const { return m_marks; }

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;

private:
    using Preset = QHash<QString, bool>;
    // The rows on their first label ("löschen", "zurücksetzen").
    Preset currentState() const;
    void setRow(const QString& key, bool first);
    // The combo shows the text; no change report follows.
    void showType(const QString& type);
    // The rows the teacher chose, in the order of the steps. False when it stopped before anything
    // was deleted (a template or the backup set missing).
    bool runSteps(const Preset& chosen);
    // Every template of the factory reset is there; else false after telling the teacher which is not.
    bool checkTemplates();
    // The file changes of the steps, planned into one operation on the files that runs as a whole.
    void planFactoryReset(FileTransaction* transaction);
    void planNotes(FileTransaction* transaction);
    // backups/ of the program folder without the set named stamp.
    void planBackups(FileTransaction* transaction, const QString& stamp);
    enum class FilesChanged
    {
        Done,
        None, // nothing changed, after a message
        Mixed // some files changed, after a message: the next start finishes
    };
    FilesChanged changeFiles(FileTransaction* transaction);
    void removeEmptySubfolders();
    // Whether path may be emptied: strictly inside the data folder or the program folder, and
    // neither the data folder nor a folder that holds it.
    bool mayEmpty(const QString& path) const;
    // Only the kinds a teacher adds go: the program's own Apps stay.
    void removeTeacherApps(bool keepGlobal);
    QString dataFolder() const;
    QString programFolder() const;

    QString m_currentType;
    MyComboBox* m_typeCombo = nullptr;
    QHash<QString, MyYesNoWidget*> m_rows;
    QList<Preset> m_presets;
    Marks m_marks;
    Backup m_backup;
};
