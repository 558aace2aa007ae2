#pragma once

#include "model/TestSeam.h"

#include <QDialog>
#include <QFont>
#include <QString>
#include <QStringList>

class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QListWidget;
class QResizeEvent;

namespace Ui {
class WelcomeDialog;
}

// The guide of the first start: the teacher uses the program as it is, tries it with the example
// data, sets it up now with courses and rooms, connects to data in another folder or hands over to
// the pupil import. Courses and rooms added or removed here reach the stores at once; the caller
// acts on the answer text.
class WelcomeDialog : public QDialog
{
    Q_OBJECT

public:
    // The answer texts.
    static const QString Verwenden;  // "Verwenden": use the data as they are
    static const QString Beispiel;   // "Beispiel": open the example data set
    static const QString Einrichten; // "Einrichten": courses and rooms were set up here
    static const QString Verbinden;  // "Verbinden": choose another data folder
    static const QString SusImport;  // "SuS-Import": open the pupil import
    static const QString Abbrechen;  // "Abbrechen": the teacher cancelled; the start-up ends
    static const QString Los;        // "Los": none of the choices above

    // What the dialog would open with: recorded by the test seam.
    struct Request
    {
        QString title;
        QStringList kurse;
        QStringList raeume;
        bool showAtStart = true; // the preference "Welcomedialog" is not "nein"
    };
    // Test seam of run(): the hook's result is the answer text.
    using Seam = TestSeam<WelcomeDialog, Request, QString>;

    // One modal run, shown maximised: the answer text. owner is the object through which the main
    // window is measured and that the message boxes receive (the desk scene).
    static QString run(MyModel* model, MyRoomModel* rooms, MySchedModel* sched, MyPrefModel* prefs,
                       QObject* owner);
    // The data lack a course or a room.
    static bool isDataMissing(const MyModel* model, const MyRoomModel* rooms);
    // The first pass of the start-up shows the dialog when the preference asks for it or data are
    // missing; every later pass only while data are missing.
    static bool isWantedAtStart(const MyModel* model, const MyRoomModel* rooms, const MyPrefModel* prefs);

    // What createMissingOnRequest made; empty where nothing was made.
    struct Created
    {
        QString kursName;
        QString raumId;
    };
    // Asks "Daten nicht ausreichend" when a course or a room is missing and on Yes creates the
    // course "Kurs 1" and the room "Raum 1" where they are missing.
    static Created createMissingOnRequest(MyModel* model, MyRoomModel* rooms, MyPrefModel* prefs,
                                          QObject* owner);

    WelcomeDialog(MyModel* model, MyRoomModel* rooms, MySchedModel* sched, MyPrefModel* prefs, QObject* owner,
                  QWidget* parent = nullptr);
    ~WelcomeDialog() override;

    // The answer, read by the caller after exec(); "Abbrechen" until a choice ends the dialog.
    QString returnValue;

public slots:
    void schnuppernClicked();
    void webClicked();
    void einrichtenClicked();
    void verwendenClicked();
    void verbindenClicked();
    void kursHinzufuegenClicked();
    void kursEntfernenClicked();
    void raumHinzufuegenClicked();
    void raumEntfernenClicked();
    void susImportClicked();
    void fotoImportClicked();
    void kursLineEditChanged(const QString& s);
    void raumLineEditChanged(const QString& s);
    void kursListWidgetChanged(const QString& s);
    void raumListWidgetChanged(const QString& s);
    void diesZeigenClicked();
    void losGehtsPressed();
    void abbrechenPressed();
    // Every way of cancelling (the button, Escape, the window's close button) answers "Abbrechen".
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showKursRaumWidgets(bool visible);
    void showImportWidgets(bool visible);
    void choose(bool kursRaum, bool importe);
    void growToContents();
    void styleThis();
    void applyLabelFontSizes();
    void refillLists();
    static void refill(QListWidget* list, const QStringList& entries);
    // Asks before a course or room goes that existed when the dialog opened.
    bool confirmRemoval(const QString& question);
    static QString createRoom(MyRoomModel* rooms, const QString& name);

    Ui::WelcomeDialog* m_ui;
    MyModel* m_model;
    MyRoomModel* m_rooms;
    MySchedModel* m_sched;
    MyPrefModel* m_prefs;
    QStringList m_kursListe;
    QStringList m_raumListe;
    QStringList m_kursListeStart;
    QStringList m_raumListeStart;
    int m_widgetHeight = 0;
    QString m_listFontSize;
    QString m_titleFontSize;
    QString m_buttonFontSize;
    QString m_appliedLabelFontSize;
    QFont m_buttonFont;
    QFont m_listFont;
    // Set once the teacher picked a choice: the preselection of a restyling pass no longer applies.
    bool m_choiceMade = false;
    QObject* m_owner;
};
