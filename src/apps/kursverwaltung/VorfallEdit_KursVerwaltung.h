#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"
#include "model/TestSeam.h"

#include <QString>
#include <QStringList>

#include <memory>

class ImportModel;

// The course editor: creates a course ("[neu]") or gives an existing one another title, its icon
// and its missed-hours mode, fills it with pupils (by hand in the base data, from the overall
// list, as a copy of another course, from a file) and deletes it. Apply checks everything first
// and writes only when every check passed: create or rename, members, icon, missed-hours mode.
class VorfallEdit_KursVerwaltung : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    enum Modus
    {
        VonHand = 0,
        Gesamtliste = 1,
        KursKopieren = 2,
        DateiImport = 3
    };

    // The first course, asked for while the data hold none: its window title, and the App switch
    // the editor asked for (empty names when it asked for none or was cancelled).
    struct ErsterKursRequest
    {
        QString title;
    };
    struct ErsterKurs
    {
        QString appName;
        QString kurs;
    };
    using ErsterKursSeam = TestSeam<VorfallEdit_KursVerwaltung, ErsterKursRequest, ErsterKurs>;

    VorfallEdit_KursVerwaltung(const QString& id, const QString& appName, const QString& kursName,
                               const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags(), bool ersterKurs = false);
    ~VorfallEdit_KursVerwaltung() override;

    // Runs the editor for a new first course modally.
    static ErsterKurs runErsterKurs(const QString& appName, const Stores& stores, QWidget* parent);

    // The one way to the editor: for a course of the data or for a new one ("[neu]"), null for any
    // other title. An empty title would stand for every timetable entry without a course, an
    // unknown one for a course that does not exist.
    static bool opensFor(MyModel* model, const QString& kursName);
    static VorfallEdit_KursVerwaltung* open(const QString& appName, const QString& kursName,
                                            const Stores& stores, QWidget* parent = nullptr,
                                            bool ersterKurs = false);

    // A course title becomes a file name and a scope: it may not be empty, begin or end with a
    // blank, name a reserved scope ("[neu]", " [kurslos] ", "global") or leave no file name.
    static bool isUsableTitle(const QString& title);

    void createFields() override;
    void changeToNew() override {}
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

    QString getKursName() const { return kursName; }
    QStringList getModusListe() const { return modusListe; }
    bool isErsterKurs() const { return ersterKurs; }
    bool isApplying() const { return m_applying; }

signals:
    void kurseUpdaten();
    // The course got another title; who shows the old one follows it.
    void kursUmbenannt(QString oldTitle, QString newTitle);

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    void vorfallLoeschen() override;
    void reDraw() override;
    void dateiImportClosed();
    void susIdsSelected(QStringList idList);
    // What the import and overall-list windows call when they close (their isBeingClosed): while
    // apply waits for their modal run, the editor closes only once apply has returned.
    void requestClose();

private:
    // What apply works on, read from the changed values.
    struct Choice
    {
        QString name;
        bool renaming = false; // an existing course given a title
        QString modus;
        int modusNr = -1;
        QString kopie;
        QString datei;
    };
    Choice choice() const;
    // Every check of apply, before anything is written: false after the message or the question
    // that stopped it.
    bool checkChoice(const Choice& chosen);
    // The course under its title: a new one created, an existing one renamed with its lessons.
    // False, with nothing written, when the store would not create it.
    bool applyTitle(const Choice& chosen, QString* successor, QString* oldTitle);
    // The members by the chosen way, from the file read into importModel in the file import
    // mode; true when the import window ran.
    bool addMembers(const Choice& chosen, QString* successor, ImportModel* importModel);
    void applyIconAndMode();
    // The window that lets the teacher choose persons from the overall list, run modally for
    // kursName; its choice reaches susIdsSelected.
    void runGesamtlisteFenster();
    // The CSV export of the school's administration chosen for the import, read before anything
    // is written; null, after the messages, when it could not be read.
    std::unique_ptr<ImportModel> readDateiImport(const Choice& chosen);
    // The import window over the file read, run modally for kursName; it reports its end through
    // dateiImportClosed.
    void runDateiImportFenster(ImportModel* importModel);
    // The file import mode without a file chosen.
    void modusNichtVorhanden(const QString& modus);
    void message(const QString& title, const QString& text);
    // The edited course went meanwhile (another editor deleted or renamed it): the user is told, the
    // editor closes and nothing is written.
    bool kursGone();
    // Closes now, or after the running apply.
    void closeWhenDone();

    QString kursName;
    QStringList modusListe;
    bool ersterKurs;
    bool neuerKurs;
    bool m_applying = false;
    bool m_closeRequested = false;
};
