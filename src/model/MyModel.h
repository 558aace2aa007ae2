#pragma once

#include "model/PassiveItemModel.h"

#include "model/FileContent.h"
#include "model/PersonEintrag.h"
#include "model/SimpleCrypt.h"
#include "model/SitzplatzEintrag.h"
#include "model/VorfallRef.h"

#include <QCache>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDomDocument>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class MyPrefModel;
class QFile;
class QIODevice;
class QPixmap;
class QTextDocument;

// The course title that stands for "no course".
extern const QString KURSLOS;

// The store of the main data file "hauptdaten.xmld": persons, courses, App instances, events,
// counters, together with the colour scheme and the shared layout values of the user interface.
// A document store, not an item model: all work goes through its member functions.
class MyModel : public PassiveItemModel
{
public:
    MyModel(MyPrefModel* prefs, QObject* messageOwner);
    ~MyModel() override;

    // --- store, folders and modified state ---------------------------------------------------
    QString getProgramPath() const { return m_programPath; }
    void setDataPath(const QString& path) { m_dataPath = path; }
    // Marks the data as opened temporarily, from the folder given.
    void setTemporaryDataPath(const QString& path);
    void setTemporary(bool temporary) { m_temporary = temporary; }
    bool isTemporary() const { return m_temporary; }
    QString getDataPath(bool regular = false) const;
    void setModified(bool changed);
    bool isModified() const { return m_modified; }
    // While one lives, the writers do not mark the data modified. For values that are no change of
    // the teacher's data: the display cache the Apps compute from the events and the day, or a
    // suggestion the teacher only confirmed. They reach the disk with the next save; lost, they are
    // computed or asked for again.
    class UnmarkedWrites
    {
    public:
        explicit UnmarkedWrites(MyModel* model) : m_model(model) { ++m_model->m_unmarkedWrites; }
        ~UnmarkedWrites() { --m_model->m_unmarkedWrites; }
        UnmarkedWrites(const UnmarkedWrites&) = delete;
        UnmarkedWrites& operator=(const UnmarkedWrites&) = delete;

    private:
        MyModel* m_model;
    };
    // Counts the changes of the data (every setModified(true)); equal counts mean equal data, so
    // that a copy written at one count need not be written again.
    quint64 changeCount() const { return m_changeCount; }
    MyPrefModel* prefModel() const { return m_prefs; }
    QObject* messageOwner() const { return m_messageOwner; }
    double getPultIconFaktor() const { return m_pultIconFaktor; }
    double getButtonTextLineHeight() const { return m_buttonTextLineHeight; }

    // --- user key and key file ---------------------------------------------------------------
    // The user key enciphers the main data file and the notes; 0 means nothing is enciphered. Its text
    // form is 16 hexadecimal digits, most significant first.
    static const QString KeyFileName; // "iconLogo.ico"

    static QByteArray hexToBytes(const QString& text);
    static quint64 hexToKey(const QString& text);
    static QString keyToHex(quint64 key);
    void setKey(quint64 key);
    void setKeyHex(const QString& text);
    quint64 getKey() const { return m_key; }
    QString getKeyHex() const { return keyToHex(m_key); }
    bool isKeyZero() const { return m_key == 0; }
    bool hasKey() const { return m_key != 0; }
    // The key file lives in the program folder; fileName is relative to it.
    quint64 loadKey(const QString& fileName) const;
    // Every key the file holds; empty when unreadable.
    QVector<quint64> loadKeys(const QString& fileName) const;
    bool saveKey(quint64 key, const QString& fileName);
    // The bytes of a key file holding the keys, enciphered with the key file's own key, and back.
    static QByteArray keyFileBytes(const QVector<quint64>& keys);
    static QVector<quint64> keysFromBytes(const QByteArray& cipher);
    // While one lives, an operation changes several files as a whole (a key change, a backup
    // restore, a new period): nothing may save the data or write the autosave then.
    class OperationRunning
    {
    public:
        explicit OperationRunning(MyModel* model) : m_model(model) { ++m_model->m_operationsRunning; }
        ~OperationRunning() { --m_model->m_operationsRunning; }
        OperationRunning(const OperationRunning&) = delete;
        OperationRunning& operator=(const OperationRunning&) = delete;

    private:
        MyModel* m_model;
    };
    bool isOperationRunning() const { return m_operationsRunning > 0; }
    // The other key of a key change not finished: files that hold it are read with it as well, so
    // that every file stays readable until the change is finished. 0: none.
    void setUnfinishedKey(quint64 key) { m_unfinishedKey = key; }
    quint64 unfinishedKey() const { return m_unfinishedKey; }
    // Counts the rewrites of the data folder's files with other bytes of the same data (a key
    // change): the autosave's record of those files is taken anew after each.
    void noteFilesRewritten() { ++m_filesRewritten; }
    quint64 filesRewritten() const { return m_filesRewritten; }
    // A text file's bytes: Base64 cipher text with key, else the text in the file's own encoding.
    static bool textFileBytes(const QString& text, quint64 key, QByteArray* bytes, QString* error);

    // --- main data file ----------------------------------------------------------------------
    // Replaces the document by the device's content when that is a valid main data file (plain or
    // enciphered with the user key); on failure the document stays as it was and the user is told.
    bool read(QObject* parent, QIODevice* device);
    // The start of a main data file that is not XML but the Base64 text of an enciphered one: only
    // such a file can be helped by another key. An empty, damaged or binary file cannot.
    static bool looksEnciphered(const QByteArray& head);
    // The last read failed on an enciphered file whose start deciphers to a document's beginning:
    // the key is right and the file damaged (cut, or changed on the disk), so another key cannot
    // help. False after a read that succeeded or failed otherwise.
    bool lastReadDamaged() const { return m_lastReadDamaged; }
    // The last read failed on an enciphered file that ends before its start shows whether the key
    // fits: cut very short, or another key's. Neither the damage nor the key can be told apart.
    bool lastReadTooShort() const { return m_lastReadTooShort; }
    // Write the plain / enciphered form to an open device; false (and a message) when the device
    // does not take all bytes.
    bool write(QIODevice* device);
    bool writeEncrypted(QIODevice* device);
    // Writes the main data file atomically: enciphered when a user key is set, unless readable asks
    // for the plain form. False, after a message, when the file could not be written.
    bool saveFile(const QString& path, bool readable = false);
    // The main data file's content in the form saveFile writes, taken from the document now.
    FileContent fileContent(bool readable) const;

    // --- element access and identifiers ------------------------------------------------------
    // Lookups take the first match in document order; a missing element is a null element.
    QDomElement findPerson(const QString& personId) const;
    QDomElement findPersonApp(const QString& personId, const QString& appName, const QString& bereich) const;
    QDomElement findVorfall(const QString& personId, const QString& appName, const QString& bereich,
                            const QString& vorfallId) const;
    QString getPersonValue(const QString& personId, const QString& key) const;
    QString getAppValue(const QString& personId, const QString& appName, const QString& bereich,
                        const QString& key, const QString& attrName = QString(),
                        const QString& attrValue = QString()) const;
    QString getVorfallValue(const QString& personId, const QString& appName, const QString& bereich,
                            const QString& vorfallId, const QString& key) const;
    QString getMetaDBValue(const QString& key) const;
    // Writers replace the addressed child by a new one holding only the value (and the qualifying
    // attribute). With an attribute name, the child whose attribute has attrValue is written, and
    // appended when missing; without one, a missing child is added only when create is true.
    bool setPersonValue(const QString& personId, const QString& key, const QString& value,
                        const QString& attrName = QString(), const QString& attrValue = QString());
    bool setAppValue(const QString& personId, const QString& appName, const QString& bereich,
                     const QString& key, const QString& value, const QString& attrName = QString(),
                     const QString& attrValue = QString(), bool create = true);
    bool setVorfallValue(const QString& personId, const QString& appName, const QString& bereich,
                         const QString& vorfallId, const QString& key, const QString& value);
    bool setMetaDBValue(const QString& key, const QString& value, const QString& attrName = QString(),
                        const QString& attrValue = QString());
    bool setChildValue(QDomElement parent, const QString& key, const QString& value,
                       const QString& attrName = QString(), const QString& attrValue = QString(),
                       bool create = true);
    // Every removal from the document goes through deleteElement: the element is emptied, renamed
    // "Löschen" and taken out of its parent, so that handles still held see it as removed.
    void deleteElement(QDomElement element);
    bool deleteMetaDBValue(const QString& key, const QString& value, const QString& attrName = QString(),
                           const QString& attrValue = QString());
    QString newPersonId();
    QString newAppPosition();
    QString peekVorfallId() const;
    static double getMaxValue(const QDomNode& node, const QString& tagName, int& count);
    static double pointsToGradeValue(double points);

    // --- persons -----------------------------------------------------------------------------
    // Persons are the Person children of the root; lookups by id go through findPerson.
    // "Name" is the display name (first name, a blank, surname); the surname is displayed with the
    // name title ("Namenstitel") in front, but "Nachname" holds the bare surname.
    QString getPersonIdByName(const QString& name) const; // "-1" when none
    QString getName(const QString& personId) const;
    QString getVorname(const QString& personId) const;
    QString getBildname(const QString& personId) const;
    // The placeholder portrait in icons/ for a person without a photo: "emptyf.png" when the
    // person's "Geschlecht" is "w" in either case, else "emptym.png".
    QString getPhotoPlaceholder(const QString& personId) const;
    // The surname as displayed: the title, a blank and the surname; the surname alone without title.
    QString getNachname(const QString& personId) const;
    // The person as the lists, the pads and the context panels show them: the first name, a blank
    // and the surname with its title ("Name" keeps no title); empty for an id without person.
    QString getDisplayName(const QString& personId) const;
    bool isMaennlich(const QString& personId) const;
    // Each key the person has as a child, to the text of its first such child.
    QHash<QString, QString> getPersonValues(const QString& personId, const QStringList& keys) const;
    QStringList getAllPersonIds() const;
    QList<QDomElement> getPersonElements() const;
    // Attribute value to text over the parent's children named tag whose attribute is not empty.
    static QHash<QString, QString> getChildTextsByAttribute(const QDomElement* parent, const QString& tag,
                                                            const QString& attrName);
    // Appends a person with surname, first name, display name and a new id; returns the id, or
    // the empty text when the document has no root.
    QString createPerson(const QString& nachname, const QString& vorname);

    // Display and stored form of the names, so that an edited surname never takes the title in.
    static QString nachnameMitTitel(const QString& namenstitel, const QString& nachname);
    static QString displayName(const QString& vorname, const QString& nachname);
    // The bare surname of an edited surname text: a text that begins with the person's title and a
    // blank loses them; any other text is the surname itself.
    QString nachnameFromDisplay(const QString& personId, const QString& displayed) const;
    // Stores the bare names and the display name made from them; false when the person is missing.
    bool setPersonNames(const QString& personId, const QString& vorname, const QString& nachname);

    // --- person name lists and similarity ----------------------------------------------------
    // Names are built from the entries (surname with title) and come in name order.
    QStringList getPersonNamesOfKurs(const QString& kurstitel, bool vornameFirst, bool nachnameZuerst) const;
    // All persons, or the members of kurstitel when it is not empty. With nachnameFirst:
    // surname + separator + first name; otherwise first name, a blank, surname.
    QStringList getPersonNameList(bool nachnameFirst, bool nachnameZuerst, const QString& separator,
                                  const QString& kurstitel) const;
    // Display name (formed as in getPersonNameList) to id; of two equal names the later person's id.
    QMap<QString, QString> getPersonNameMap(bool nachnameFirst, bool unused, const QString& separator,
                                            const QString& kurstitel) const;
    QStringList getPersonsWithoutKurs() const;
    // Lower case; with foldUmlauts also ä, ö, ü, ß as ae, oe, ue, ss.
    static QString getSortKey(const QString& text, bool foldUmlauts);
    // Similarity of a against b by grams of length n: the share of a's grams found in b, against
    // the shorter text's gram count, in percent. Not symmetric; may exceed 100.
    static bool isSimilar(const QString& a, const QString& b, double threshold, int n,
                          Qt::CaseSensitivity caseSensitivity);
    static int getSimilarity(const QString& a, const QString& b, int n, Qt::CaseSensitivity caseSensitivity);

    // --- percent templates and grade scale ---------------------------------------------------
    // Points 15..0 and the grade texts "1+".."6"; a decimal grade runs from 0 (best) to 6.
    static int noteToPunkte(const QString& note);
    static QString punkteToNote(int punkte);
    static double dezimalnoteToPunkte(double note);
    // A percent template maps points 1..15 to the lowest percentage that earns them; the template
    // shown as "Standard" is stored as "Wert". Read afresh from the data on every call.
    QMap<QString, QHash<int, int>> getProzentTabellen() const;
    QHash<int, int> getProzentTabelle(const QString& vorlage) const;
    QHash<int, int> getProzentTabelleInvers(const QString& vorlage) const;
    int getNoteFromProzent(int prozent, const QString& vorlage) const;
    int getProzentFromNote(int punkte, const QString& vorlage) const;
    double getProzentFromDezimalnote(double note, const QString& vorlage) const;
    double getDezimalnoteFromProzent(double prozent, const QString& vorlage) const;
    QString getAppProzentValue(const QString& appName, const QString& bereich, const QString& label,
                               const QString& value) const;
    // A template name becomes an attribute name in the file: only XML names can be stored.
    static bool isValidProzentvorlageName(const QString& name);
    // As above; tells the user why a name is refused.
    bool checkProzentvorlageName(const QString& name);

    // --- person entries and name order -------------------------------------------------------
    // One entry per given id, in the given order (an id without person gives empty names).
    QList<PersonEintrag> getPersonEntries(const QStringList& personIds, bool nachnameZuerst) const;
    QList<PersonEintrag> getAllPersonEntries(bool nachnameZuerst) const;
    // The persons among personIds in name order by the bare surname, each once; unknown ids dropped.
    QStringList sortPersonIds(const QStringList& personIds) const;
    // The pupils in the order the Apps' tables show them, which every list that steps through them
    // follows as well: by the tables' name keys (tableNameKey of the first name, then of the
    // surname, the surname deciding), compared locale-aware as the tables' sort proxy compares them;
    // persons alike in both in the order of sortPersonIds. All persons for an empty kurstitel.
    QStringList getPersonIdsInTableOrder(const QString& kurstitel) const;
    // The sort key of the tables' name cells: getSortKey of the cell's name, a blank and the other
    // name (the surname with its title).
    static QString tableNameKey(const QString& name, const QString& otherName);

    // --- courses and membership --------------------------------------------------------------
    // A course is the first META_Kurs whose Kurstitel matches exactly. Its ID children are the
    // members and its RaumID children the rooms with a seating plan; both are repeatable keys whose
    // values occur once. Every other key is single-valued.
    QDomElement findMetaKurs(const QString& kurstitel) const;
    QString getMetaKursValue(const QString& kurstitel, const QString& key,
                             const QString& attrName = QString(), const QString& attrValue = QString()) const;
    // Every course title, by character codes (capitals, small letters, umlauts).
    QStringList getKurse() const;
    QStringList getRaumIdsOfKurs(const QString& kurstitel) const;
    bool createMetaKurs(const QString& kurstitel);
    // ID and RaumID: adds the value unless present. Other keys: replaces the first child, adds a
    // missing one only when create is set.
    bool setMetaKursValue(const QString& kurstitel, const QString& key, const QString& value, bool create);
    // Removes one ID or RaumID value; any other key is refused with a message.
    bool deleteMetaKursValue(const QString& kurstitel, const QString& key, const QString& value);

    // The person's own values in a course live in its Kurs child for that course.
    QDomElement findPersonKurs(const QString& personId, const QString& kurstitel) const;
    QString getPersonKursValue(const QString& personId, const QString& kurstitel, const QString& key,
                               const QString& attrName = QString(),
                               const QString& attrValue = QString()) const;
    bool isPersonKursAktiv(const QString& personId, const QString& kurstitel) const;
    bool addKursToPerson(const QString& personId, const QString& kurstitel);
    // Makes the Kurs element when missing. A PosX written for a room enters the room into the
    // course's room list.
    bool setPersonKursValue(const QString& personId, const QString& kurstitel, const QString& key,
                            const QString& value, const QString& attrName = QString(),
                            const QString& attrValue = QString());

    QStringList getKurseOfPerson(const QString& personId) const;
    // Member ids in enrolment order; sorted: in name order, persons only, each once.
    QStringList getPersonsOfKurs(const QString& kurstitel, bool sorted) const;
    QList<PersonEintrag> getPersonEntriesOfKurs(const QString& kurstitel, bool nachnameZuerst) const;
    QString getPersonIdByNameInKurs(const QString& kurstitel, const QString& name) const; // "-1" when none
    // False when the attendance marks the person absent today in some course.
    bool isAnwesend(const QString& personId) const;

    // --- seating plans -----------------------------------------------------------------------
    // A seat is the pair PosX/PosY with the attribute Raum in the person's Kurs element; the point
    // (-99, -99) stands for no seat.
    QPointF getSitzplatz(const QString& personId, const QString& kurstitel, const QString& raumId) const;
    // Every member with a seat in the source room gets it in the target room; the others keep theirs.
    void copySitzplan(const QString& kurstitel, const QString& sourceRaumId, const QString& targetRaumId);
    // Removes the members' seats in the room and the room from the course's room list.
    void deleteSitzplan(const QString& kurstitel, const QString& raumId);
    // One entry per course and room in which the person has both coordinates.
    QList<SitzplatzEintrag> getSitzplaetzeOfPerson(const QString& personId) const;

    // --- departures, renaming and deletion ---------------------------------------------------
    // A course title is repeated wherever per-course data live: the course, the persons' course
    // elements, the scopes of App instances, per-course children of global App elements, the events
    // and the course's notes file. Files of removed persons and courses are moved into today's
    // folder under backups/, so that discarding the unsaved change loses nothing.
    QList<QDomElement> getPersonAppElements(const QString& personId) const;
    // The person leaves the course with all its data of the course; always true.
    bool verlasseKurs(const QString& personId, const QString& kurstitel);
    void setKursMembers(const QStringList& personIds, const QString& kurstitel, bool removeOthers);
    // False, changing nothing, when either course is missing.
    bool copyKursMembers(const QString& fromKurs, const QString& toKurs, bool replace);
    // Every place of the old title, the notes file with its working copy included, gets the new
    // one. False, changing nothing, when either title is empty.
    bool renameKurs(const QString& oldTitel, const QString& newTitel);
    // element, its following siblings and all their descendants (named tagName, unless it is empty)
    // that carry the attribute attrName with oldValue get newValue.
    static void replaceAttributeValue(QDomElement element, const QString& tagName, const QString& attrName,
                                      const QString& oldValue, const QString& newValue);
    // The course's note (also its sticky note) in texte/: the title with "_KursNotizen.htm", made
    // safe for a file name; the ending keeps it apart from every person's notes.
    static QString kursNoteFileName(const QString& kurstitel);
    // True when the course element existed.
    bool deleteKurs(const QString& kurstitel, bool withMembers);
    // True when a Person element was found and removed; the person's notes and photo (unless
    // another person names it) go into the backups either way.
    bool deletePerson(const QString& personId);
    void deletePersons(const QStringList& personIds);

    // --- App instances -----------------------------------------------------------------------
    // An App instance is known by its name and scope ("global" or a course title). A name is global
    // when some instance of it has the scope "global"; lookups by that name then reach the first
    // instance of the name, whatever scope is asked for.
    static QStringList getAppTypeList(bool all = false);
    QStringList getMetaAppBereiche(const QString& appName) const;
    bool hasMetaApp(const QString& appName, const QString& bereich) const;
    QDomElement findMetaApp(const QString& appName, const QString& bereich) const;
    QString getMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                            const QString& attrName = QString(), const QString& attrValue = QString()) const;
    QMap<QString, QString> getAppTypeMap(const QString& bereich) const;
    QMap<QString, QString> getAppTypeMapAll() const;
    QString getAppType(const QString& appName, const QString& bereich) const;
    QStringList getAppsOfBereich(const QString& bereich) const;
    QStringList getAllMetaAppNames() const;
    // Bar place to name; every App at place 0 (the course Apps) is a further entry of key 0.
    QMultiMap<int, QString> getAppPositions(const QString& bereich) const;
    QMap<QString, QString> getGradingApps(const QString& bereich) const;
    QMap<QString, QString> getAppsWithNotenprozente(const QString& vorlage) const;
    QList<QDomElement> findPersonApps(const QString& appName, const QString& bereich) const;

    bool createMetaApp(const QString& appName, const QString& typ, const QString& bereich);
    void createNotizenApp();
    bool setMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                         const QString& value, const QString& attrName = QString(),
                         const QString& attrValue = QString());
    // Only the outbox entries ("Postausgang") of an App may be removed.
    bool deleteMetaAppValue(const QString& appName, const QString& bereich, const QString& key,
                            const QString& value, const QString& attrName = QString(),
                            const QString& attrValue = QString());
    bool setMetaAppBereich(const QString& appName, const QString& bereich);
    bool setMetaAppGlobal(const QString& appName, const QString& bereich);
    void removeApp(const QString& appName, const QString& bereich, bool withPersonApps);

    // --- App positions on the desk -----------------------------------------------------------
    // "Position" orders the global Apps in the App bar (1 up to "AnwendungMaxPosition"), "Pultposition"
    // names an App's desk slot 1..9. Places are matched as decimal texts.
    QString getAppNameAtPosition(int position) const;
    // The bar place whose icon square strictly contains the scene point; -1 when none.
    int getAppPositionAt(const QPointF& pos, const QString& bereich);
    void moveAppToPosition(const QString& appName, int position);
    QString getAppNameAtPultposition(int pultposition) const;
    QString getAppTypeAtPultposition(int pultposition) const;
    int getPultPosition(const QString& appName) const;
    void setPultPosition(const QString& appName, int pultposition);

    // --- person App elements -----------------------------------------------------------------
    // A person's record of one App instance: cached display values, the flag "Update" and the events.
    bool hasPersonApp(const QString& personId, const QString& appName, const QString& bereich) const;
    // Callers test hasPersonApp first. The scope becomes "global" for a global App name.
    bool addAppToPerson(const QString& personId, const QString& appName, const QString& typ,
                        const QString& bereich);
    // The flag "Update" asks the App to compute the person's cached values of the course bereich
    // afresh before it draws the person's button. Setting it (necessary) flags every course the
    // element serves; clearing it clears the course bereich only, so that the other courses of a
    // global App's element are still recomputed when they are drawn next.
    bool isUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich) const;
    // Setting the flag marks the data modified; clearing it, after the cache was computed, does not.
    void setUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich,
                            bool necessary);
    void setUpdateNotwendigAll(const QString& appName, const QString& bereich, bool necessary);
    void changeAllPersonsName(const QString& oldAppName, const QString& newAppName, const QString& bereich);

    // --- events ------------------------------------------------------------------------------
    // An event ("Vorfall") is a child of a person's App element; its fields are child elements with
    // text: "ID" (from the counter "VorfallMaxID"), "Datum" (yyyyMMdd), "Uhrzeit" (hhmmss), "Kurs" and
    // the App's own. An event list holds one hash from tag to text per event, in document order.
    // The scope "[alle Bereiche]" matches every scope and every course.
    QList<QDomElement> filterVorfaelle(const QDomElement& personApp, const QString& kurs) const;
    QList<QDomElement> findVorfaelle(const QString& personId, const QString& appName,
                                     const QString& bereich) const;
    // The new event's id; empty when nothing was created.
    QString createVorfall(const QString& personId, const QString& appName, const QString& bereich,
                          const QHash<QString, QString>& values);
    // The latest event (greatest Datum, then Uhrzeit; the earlier in the file among equals) whose
    // Kurs is bereich (unless empty) and whose child key holds value (unless key is empty).
    QHash<QString, QString> getLastVorfall(const QString& personId, const QString& appName,
                                           const QString& bereich, const QString& key = QString(),
                                           const QString& value = QString()) const;
    QList<QHash<QString, QString>> getVorfallList(const QString& personId, const QString& appName,
                                                  const QString& bereich) const;
    QList<QHash<QString, QString>> getVorfallListOfAllKurse(const QString& personId,
                                                            const QString& appName) const;
    // Visits the events getVorfallList lists, in its order, from the store's reading of them: a tap
    // looks at every event of a pupil and copies none of them. visit must not write to the store.
    void forEachVorfall(const QString& personId, const QString& appName, const QString& bereich,
                        const std::function<void(const VorfallRef&)>& visit) const;
    // The events getVorfallList lists, in its order, as the store keeps them read: a table looks at
    // every event of its course and copies none of them. Never null.
    VorfallReading vorfallReading(const QString& personId, const QString& appName,
                                  const QString& bereich) const;
    QList<QHash<QString, QString>> getVorfallListOfApp(const QString& appName, const QString& bereich,
                                                       const QString& key = QString(),
                                                       const QString& value = QString()) const;
    // Person id to App name to event list.
    QHash<QString, QHash<QString, QList<QHash<QString, QString>>>>
    getVorfallListsOfPersons(const QStringList& personIds, const QStringList& appNames,
                             const QString& kurs) const;
    bool deleteVorfall(const QString& personId, const QString& appName, const QString& bereich,
                       const QString& vorfallId);
    // The deletions flag the persons' App elements for recomputation ("Update").
    void deleteVorfaelle(const QString& appName, const QString& bereich, const QStringList& vorfallIds);
    void deleteAllVorfaelle(const QString& appName, const QString& bereich);
    // Both days included; a range that ends before it begins is refused with a message.
    void deleteVorfaelleInZeitraum(const QString& appName, const QString& bereich, const QDate& von,
                                   const QDate& bis);
    static QDate stringToDate(const QString& text);

    // --- text notes files --------------------------------------------------------------------
    // Notes are files of texte/ in the data folder in use, UTF-8 (HTML notes declare it), enciphered
    // with the user key when one is set. A saved note goes into its "[TEMP]" copy, registered in
    // META_DB as TempDatei, and becomes the note itself only when the data are saved, so that note
    // edits are kept or dropped together with the data. Every name passes through SafeFileName: a
    // course title such as "Mathe 7/8" gives one file inside texte/, never a path out of it.
    static const QString TempPrefix; // "[TEMP]"
    QString getTextePath() const { return getDataPath(false) + QStringLiteral("texte/"); }
    QString getBilderPath() const { return getDataPath(false) + QStringLiteral("bilder/"); }
    // False after a message when the copy could not be written.
    bool saveTextFile(QTextDocument* document, const QString& fileName, bool plain);
    // False without a message when the note exists under no name (a new note starts empty).
    bool openTextFile(QTextDocument* document, const QString& fileName, bool plain);
    QString readTextFile(const QString& fileName, bool plain);
    // Whether the note exists (its pending copy or the note itself), so that a failed read can be
    // told from a note that was never written.
    bool textFileExists(const QString& fileName) const;
    // When the saved note was last changed, whatever pending copy it has; invalid when no saved note
    // exists under any name.
    QDateTime textFileLastModified(const QString& fileName) const;
    // Makes the registered copies the notes, each replacing its note in one step, and removes
    // copies left over from unsaved edits. A copy that cannot be committed stays, registered, and
    // is reported; the result is then false.
    bool commitTempFiles();
    // The name under which the file exists, also when its name went through another encoding on
    // the way; "" when it exists under none.
    static QString resolveFileName(QFile& file);
    static QString setBodyStyle(const QString& html);
    QStringList getMetaDBValues(const QString& key) const;
    void deleteAllMetaDBValues(const QString& key);
    static QString escapeHtml(const QString& text);
    static QString getFileNameOfPath(const QString& path);
    static QString getFolderOfPath(const QString& path);

    // --- file import and backup sets ---------------------------------------------------------
    // Copies a file chosen anywhere into the folder where the data refer to it by name: photos into
    // bilder/ of the data folder, icons into icons/ and other files into the program folder. A file
    // of the same name there is replaced only on request, after it was copied into the day's
    // folder under backups/. The result is the name under which the file lies in the folder, ""
    // when it was not imported (declined, stopped, or failed with a message). answer, when given,
    // carries the answer to the question about a file already there from one file to the next.
    QString importBild(const QString& sourcePath, int* answer = nullptr);
    QString importIcon(const QString& sourcePath, int* answer = nullptr);
    QString importDatei(const QString& sourcePath, int* answer = nullptr);
    QString importFileToFolder(const QString& sourcePath, int* answer, const QString& targetFolder,
                               const QString& kind, const QString& filter, const QString& backupFolder);
    // A whole backup set as the list for restoring offers it: its stamp, which names it, and when
    // the data it brings back were saved (BackupSets::dataSavedAt), which is shown.
    struct RestorableBackup
    {
        QString stamp;
        QDateTime dataSaved;
    };
    // One entry per whole backup set in backups/ of the program folder (BackupSets), in the order
    // written (their stamps'); two sets may have the same time.
    QVector<RestorableBackup> restorableBackups() const;
    // The name stamp ("yyyyMMdd-hhmmss-") of a new backup set (BackupSets::newStamp): the clock's
    // second, or the first one after the newest set when the clock is behind it, and one that no
    // entry of backups/ begins with, so that a new set never replaces one that is there.
    QString newBackupStamp() const;

    // --- colour scheme -----------------------------------------------------------------------
    bool readCSVcolorsTxt(const QString& folder);
    static QStringList splitCsvLine(const QString& line);
    static QString colorToHex(const QColor& color);
    static QString intToHex2(int value);
    void setDefaultColors();
    // The built-in colour scheme, colour 1 to colour 7, as the texts the colour members hold.
    static const QStringList& defaultColorStrings();

    QString colorString1, colorString2, colorString3, colorString4, colorString5, colorString6, colorString7;
    QColor color1, color2, color3, color4, color5, color6, color7;

    // --- desk layout and zoom ----------------------------------------------------------------
    // Scene coordinates, pixels at zoom 1. The main window stores the scene rectangle whenever it
    // lays out the view; the control bar must be computed before the desk, which stands on it.
    // The scene rectangle is the part of the desk scene on screen: when the seats reach beyond the
    // window, the view scrolls over them, and the control bar and the desk stand at the bottom of
    // what is shown.
    void setSceneRect(const QRectF& rect) { m_sceneRect = rect; }
    QRectF getSceneRect() const { return m_sceneRect; }
    int calcSteuerleisteRect(QObject* child);
    QRectF getSteuerleisteRect() const { return m_controlBarRect; }
    void calcPultRect(QObject* child);
    QRectF getPultRect() const { return m_pultRect; }
    QSize getKursAreaSize(QObject* child) const;
    QPointF getPultButtonPos(int slot, bool unten) const;
    QPointF getAppIconPos(int n);
    double getZoomFactor(QObject* child);
    void setZoomFactor(double zoom) { m_zoomFactor = zoom; }
    bool isGridOn() const { return m_placementGrid; }
    void setGridOn(bool on) { m_placementGrid = on; }

    // The geometry behind the members above, from explicit values (the members read them from
    // the data and the preferences).
    static QRectF steuerleisteRectFor(const QRectF& scene, int dpi);
    // iconRowsHeight: the height the desk needs for its two rows of buttons (pultIconRowsHeight).
    static QRectF pultRectFor(const QRectF& scene, double steuerleisteHeight, int dpi, const QString& ratio,
                              const QString& leastHeightMM, double iconRowsHeight = 0.0);
    // The desk holds the App icons with their two name lines along its upper edge and the Apps'
    // own buttons (help, note, ...) along its lower edge, each row one eightieth of the desk's
    // width inside the edge: the height both rows take, for icons of that edge on a desk of that
    // width (no more than half the scene's height; 0 without icons).
    double pultIconRowsHeight(QObject* child);
    static QPointF pultButtonPosFor(const QRectF& pult, int slot, bool unten, double buttonSize);
    // rowStep: the distance between two rows, at least the spacing (0: the spacing).
    static QPointF appIconPosFor(const QSizeF& scene, double spacing, int n, double rowStep = 0.0);
    // Without a window: fits the seats (greatest PosX and PosY, posCount of them) on the scene.
    static double zoomFactorForSeats(const QRectF& scene, double pultHeight, double steuerleisteHeight,
                                     double maxPosX, int posCount, double maxPosY);

    // --- pixmap cache ------------------------------------------------------------------------
    // The cache owns every picture; the pointer stays valid while the store lives. Null when the
    // file cannot be loaded.
    QPixmap* getPixmap(const QString& fileName, const QString& folder, bool fit = false, double width = 0.0,
                       double height = 0.0, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    // Retires every cached size of folder + fileName: the next request reads the file anew, the
    // pictures handed out before stay valid.
    void invalidatePixmap(const QString& fileName, const QString& folder);
    static QString pixmapKey(const QString& fileName, const QString& folder, double width, double height);
    // A photo for a desk button's square of side edge: as high as edge, and a wider picture cut to
    // the square about its middle. Read at that size, cached per edge apart from getPixmap's
    // pictures, retired with them. Null when the file cannot be loaded.
    QPixmap* getPhotoPixmap(const QString& fileName, const QString& folder, double edge);
    static QString photoPixmapKey(const QString& fileName, const QString& folder, double edge);
    // A photo as read from its file, from which its sizes for the desk are scaled.
    struct PhotoMaster
    {
        QImage image;
        // The file's own size: no larger size can be read.
        bool whole = false;
        // Large enough for a square of side edge.
        bool serves(double edge) const;
    };
    // Whether getPhotoPixmap would read the file: it holds neither the photo at that edge nor a
    // master to scale it from.
    bool photoNeedsReading(const QString& fileName, const QString& folder, double edge) const;
    // Reads the master for a photo of that edge; touches nothing of the store, so that photos can
    // be read in other threads and then kept here, in the GUI thread. False when unreadable.
    static bool readPhotoMaster(const QString& path, double edge, PhotoMaster* master);
    void keepPhotoMaster(const QString& fileName, const QString& folder, const PhotoMaster& master);
    // Counts the retirements (invalidatePixmap): a photo read while one happened may be the old file.
    quint64 pixmapRetirements() const { return m_pixmapRetirements; }
    // How many pictures were read from disk; a measure of how well the cache is shared.
    int getPixmapLoadCount() const { return m_pixmapLoads; }
    QString getIconsPath() const { return m_programPath + QStringLiteral("icons/"); }
    // Repairs file names whose UTF-8 bytes were read as Latin-1 ("Ã¤" for "ä"); never leaves a "Ã".
    static QString removeAtilde(const QString& text);

    // --- style sheets ------------------------------------------------------------------------
    // A size below 1 stands for the standard control height (two thirds of it for scroll bars).
    QString getPlainStyleSheet(QObject* child, int height) const;
    QString getRadioButtonStyleSheet(QObject* child, int size) const;
    QString getScrollAreaStyleSheet(QObject* child, int barWidth) const;
    // The same sheet for colours and an icons folder given, as long as no store exists.
    static QString scrollAreaStyleSheetFor(const QString& light, const QString& dark,
                                           const QString& iconsPath, QObject* child, int barWidth);
    QString getComboBoxStyleSheet(QObject* child, int size) const;
    QString getDateEditStyleSheet(QObject* child, int size) const;

    // --- screen metrics and standard sizes ---------------------------------------------------
    // The child's parent is the main window, which is measured. The logical resolution is measured
    // once per process and shared by every conversion.
    static int getDpi(QObject* child);
    static int mmToPx(double mm, QObject* child);
    static int mmToPxAt(double mm, int dpi);
    static double pxToMm(int px, QObject* child);
    static int getPxPerCm(QObject* child);
    static QSize mainWindowSize(QObject* child);
    static QSizeF mainWindowSizeMM(QObject* child);
    static int getWidgetHeight(QObject* child);
    static QSize getDialogSize(QObject* child);
    static QFont getStandardFont(QObject* child);
    // The font of a desk button's name lines: a sixth of the edge, 1.3 to 4 mm.
    static QFont getButtonNameFont(double edge, QObject* child);
    static Qt::WindowFlags getWindowFlags();
    // Test seam: fixes the process-wide resolution; a value of 0 or below makes the next
    // conversion measure again.
    static void setCachedDpi(int dpi);
    static int cachedDpi();

    // --- file chooser ------------------------------------------------------------------------
    // Every file and folder choice of the program: runs the program's file dialog modally over
    // this store and its preferences and returns the chosen path, or the empty text when nothing
    // was chosen. The modes follow QFileDialog: acceptMode 0 open, 1 save (a name without one of
    // the filters' extensions gets the first one); fileMode 0 any name, 1 an existing file, 4 a
    // folder (returned with a trailing "/"); viewMode 0 the detail view. Tests script the answer
    // with FileDialog::setTestHook.
    QString getFileName(const QString& title, QObject* sizeReference, const QStringList& filters,
                        const QString& startFolder, int acceptMode, int fileMode, int viewMode);

private:
    QDomDocument m_document;
    bool m_modified = false;
    int m_unmarkedWrites = 0;
    quint64 m_changeCount = 0;
    bool m_temporary = false;
    double m_zoomFactor = 0.0;
    double m_pultIconFaktor = 1.0;
    QString m_programPath;
    QString m_dataPath;
    QString m_temporaryDataPath;
    QRectF m_pultRect;
    QRectF m_controlBarRect;
    QRectF m_sceneRect;
    bool m_placementGrid = true;
    QHash<QString, QPixmap*> m_pixmapCache;
    int m_pixmapLoads = 0;
    quint64 m_pixmapRetirements = 0;
    // A picture read (counted) into the cache under the key.
    QPixmap* cachePicture(const QString& key, const QImage& picture);
    // The photos as read for the desk, by path, within 32 MB; each size of a photo is scaled from
    // its master while the master is large enough (getPhotoPixmap).
    QCache<QString, PhotoMaster> m_photoMasters{32 * 1024};
    std::unique_ptr<PhotoMaster> m_oversizedMaster;
    const PhotoMaster* keepPhotoMaster(const QString& path, const PhotoMaster& master);
    MyPrefModel* m_prefs;
    SimpleCrypt m_crypt;
    QObject* m_messageOwner;
    quint64 m_key = 0;
    int m_operationsRunning = 0;
    quint64 m_unfinishedKey = 0;
    quint64 m_filesRewritten = 0;
    double m_buttonTextLineHeight = 10.0;

    // --- key and main data file state ---
    // The file's content in the plain or enciphered form.
    FileContent contentFor(bool enciphered) const;
    bool writeDevice(QIODevice* device, bool enciphered);
    void warnWriteFailure(const QString& path, const QString& reason);

    // --- element access state ---
    // Removes the first child key whose text is value and whose attribute attrName is attrValue
    // (an empty value or attribute name matches any); false when none matches.
    bool deleteFirstEntry(const QDomElement& parent, const QString& key, const QString& value,
                          const QString& attrName, const QString& attrValue);
    // The children named tag (every child element when tag is empty), in document order.
    static QList<QDomElement> childElements(const QDomElement& parent, const QString& tag = QString());
    // Writes one value into parent: the qualified child, else its first child key, replaced in place
    // or appended when missing (a missing unqualified child only when create is set).
    bool replaceValue(QDomElement& parent, const QString& key, const QString& value, const QString& attrName,
                      const QString& attrValue, bool create);
    QString nextCounterValue(const QString& counter);
    QDomElement walkToPerson(const QString& personId) const;
    bool isPersonOf(const QDomElement& element, const QString& personId) const;
    bool isPersonIdTaken(const QString& personId) const;
    void rebuildPersonIndex() const;
    void dropPersonIndex() const;
    // Person id to the first person holding it, built lazily; createPerson enters the persons it
    // makes. Every hit is checked against the document (still a person under the root with that
    // id), so removed, re-numbered or replaced persons are noticed; a miss walks the document.
    // Person ids are unique by their counter, which keeps "first in document order" true for
    // every hit.
    mutable QHash<QString, QDomElement> m_personIndex;
    mutable bool m_personIndexBuilt = false;
    // The course findMetaKurs found last; a hit is checked against the document.
    mutable QDomElement m_lastMetaKurs;
    // The event findVorfall found or createVorfall made last: a tap writes several fields of one
    // event, each write looking it up by id. A hit is checked against the document (still an
    // event of the App element asked for, holding that id); event ids are unique by their
    // counter, so it is the first with that id there as well.
    mutable QDomElement m_lastVorfall;
    // The events of one person's App in one course (the walk of getVorfallList), read once and kept
    // while the data stay as they were read: a tap reads a pupil's events several times, and after
    // years of marks each walk through the document costs more than a frame allows. Every write
    // of the store counts (m_revision); a reading of an older count is read again, except where
    // the writer knows what it changed: the event writers put the one event they wrote into the
    // readings of its App element, the writers of a person's or an App element's own values leave
    // the readings as they are. Each answer is also checked against the document (the App element
    // found for the pupil, the element's last child), so that an event appended or removed past
    // the writers is noticed.
    struct EventReading
    {
        quint64 revision = 0;
        QDomElement personApp;
        QDomNode lastChild;
        bool allCourses = false;
        QString kurs;
        // Shared with a visit in progress, which a writer never changes under it.
        std::shared_ptr<std::vector<VorfallRecord>> events;
    };
    VorfallReading eventReading(const QString& personId, const QString& appName, const QString& kurs) const;
    // The readings of getVorfallList's walk, one per course it lists, in its order.
    void forEachReading(const QString& personId, const QString& appName, const QString& bereich,
                        const std::function<void(const VorfallReading&)>& take) const;
    // After a write that began at revision before and changed only what the arguments name: the
    // readings that were current then are current again, those of personApp brought up to date.
    enum class EventWrite { Created, Changed, Deleted, OwnValues };
    void keepEventReadings(quint64 before, const QDomElement& personApp, EventWrite write,
                           const QDomElement& vorfall = QDomElement());
    void dropEventReadings() const;
    bool readingHolds(const EventReading& reading, const QDomElement& personApp) const;
    // The event of that id in the reading of the course made already, else a null element.
    QDomElement vorfallInReading(const QString& personId, const QString& appName, const QString& bereich,
                                 const QDomElement& personApp, const QString& vorfallId) const;
    mutable QHash<QString, EventReading> m_eventReadings;
    // Counts every write of the store's (marked as a change or not) and every document read.
    quint64 m_revision = 0;
    bool m_lastReadDamaged = false;
    bool m_lastReadTooShort = false;
    // Notes names of course titles renamed since the data were read; in memory only, so that a
    // discarded rename leaves their files alone.
    QStringList m_renamedKursNotes;

    // --- layout, pixmap and screen metrics state ---

    // --- persons, courses and seating state ---
    static PersonEintrag entryOf(const QDomElement& person, const QString& id, bool nachnameZuerst,
                                 bool withTitle);
    // The persons taking part in a name list: all, or the members of kurstitel when it is not empty.
    QList<PersonEintrag> listedEntries(const QString& kurstitel, bool nachnameZuerst) const;
    static QString listedName(const PersonEintrag& entry, bool nachnameFirst, const QString& separator);
    static double similarityScore(const QString& a, const QString& b, int n,
                                  Qt::CaseSensitivity caseSensitivity);
    QList<QDomElement> getKursElements() const;
    // The first child named key whose attribute attrName equals attrValue (missing: the empty
    // text); without attrName the first child named key.
    static QDomElement matchingChild(const QDomElement& parent, const QString& key, const QString& attrName,
                                     const QString& attrValue);
    // Append a new element at the end of parent; a null element / false (with the diagnostic) when
    // the toolkit yields nothing.
    static QDomElement appendNewElement(QDomElement& parent, const QString& tag);
    static bool appendTextElement(QDomElement& parent, const QString& tag, const QString& text);

    // --- App and event state ---
    // The "Update" flag of a person's App element: set for every course the element serves, or
    // cleared for the one course of bereich (see isUpdateNotwendig).
    void flagForUpdate(QDomElement personApp);
    void clearUpdateFlag(QDomElement personApp, const QString& bereich);
    // Replaces old (appends when it is null) by a flag holding value, qualified by the course kurs.
    void writeFlag(QDomElement personApp, const QDomElement& old, const QString& value,
                   const QString* kurs = nullptr);
    // The instance by the lookup rule; isGlobal tells whether the name is global.
    QDomElement lookupMetaApp(const QString& appName, const QString& bereich, bool* isGlobal) const;
    // The App instances (META_Anwendung children of the root with a name), in document order, so
    // that an App's settings are found without walking every person of the root. Built lazily and
    // checked before every answer: the root must end in the same child (an instance is appended at
    // its end), the entries asked for must still be in the document as recorded (same root, same
    // name element, name and scope), and after any write of the store every entry; anything changed
    // rebuilds the index first. A name the index does not know is looked for in the document. The
    // store's writers of instances drop it.
    struct MetaAppEntry
    {
        QDomElement app;
        QDomElement name;
        QString appName;
        QString scope;
    };
    // visit(instance, name element) for every instance in document order, until visit is false.
    using MetaAppVisit = std::function<bool(const QDomElement& app, const QDomElement& name)>;
    void forEachIndexedMetaApp(const MetaAppVisit& visit) const;
    // The instances of one name in document order, checked against the document.
    const QVector<int>& metaAppsNamed(const QString& appName) const;
    bool metaAppIndexHolds(bool everyEntry) const;
    bool metaAppEntryHolds(const MetaAppEntry& entry) const;
    void rebuildMetaAppIndex() const;
    void dropMetaAppIndex() const;
    mutable QVector<MetaAppEntry> m_metaApps;
    mutable QHash<QString, QVector<int>> m_metaAppsByName;
    mutable QDomElement m_metaAppRoot;
    mutable QDomNode m_metaAppLastChild;
    mutable bool m_metaAppIndexBuilt = false;
    // The store's write count when every entry was last found as recorded.
    mutable quint64 m_metaAppIndexCheckedAt = 0;
    QString nextVorfallId();
    // A new META_Anwendung or Anwendung element holding only the name with its scope.
    QDomElement newAppElement(const QString& tag, const QString& appName, const QString& bereich);
    // The text of resultTag in the first instance whose childTag holds the decimal text of number.
    QString metaAppTextAt(const QString& childTag, int number, const QString& resultTag) const;

    // --- notes and file import state ---
    // The note's file inside texte/ ("" when the name leaves nothing usable) and its copy.
    QString notePath(const QString& fileName) const;
    QString tempNotePath(const QString& fileName) const;
    bool isTempRegistered(const QString& noteName) const;
    void unregisterTempFile(const QString& noteName);
    // Removes the META_DB children key: all of them, or those registering the note name.
    void deleteMetaDBChildren(const QString& key, const QString* noteName);
    void warnNotSaved(const QString& path, const QString& reason);
    void warnNotImported(const QString& text);
    // Copies the file into the backup folder under a name free there; false after a message.
    bool backUpReplacedFile(const QString& path, const QString& backupFolder);
    // backups/ of the program folder, today's folder in it, then sub (empty or ending in "/").
    QString dayBackupFolder(const QString& sub) const;
    // The name itself when the folder has no such entry, else the name with 2, 3, ... before its
    // last dot (at its end when it has none).
    static QString freeFileName(const QString& folder, const QString& name);
    // Moves the file into today's backup folder under sub; false when it stayed where it was.
    bool moveToBackup(const QString& path, const QString& sub);
    void renameKursNotes(const QString& oldTitel, const QString& newTitel);
    // After a save: the notes files of titles renamed since the data were read go into the
    // backups, unless a course holds the title again.
    void retireRenamedKursNotes();
    // deletePerson with the notes folder listed beforehand, once for a whole batch.
    bool deletePersonWithFiles(const QString& personId, const QStringList& texteFiles);
};
