#pragma once

#include "import/ImportLook.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QString>

class ImportModel;
class MyDateEdit;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QComboBox;
class QLineEdit;

namespace Ui {
class MergePersonsDialog;
}

// Settles one conflicting row of a pupil import: the existing person on the left, the row on the
// right. The merge mode takes the left side over as an update of the person shown; the new-person
// mode takes the right side over as a person of its own. Either writes only into the row of the
// import table; the import window creates or updates the person later.
class MergePersonsDialog : public QDialog
{
    Q_OBJECT

public:
    // An existing person whose name resembles the row's, known by its id.
    struct Candidate
    {
        QString id;
        QString name;  // the person's "Name"
        QString label; // as the choice shows it; namesakes carry their class and id
    };

    MergePersonsDialog(int row, const QString& kurs, MyModel* model, MyRoomModel* roomModel,
                       MySchedModel* schedModel, MyPrefModel* prefModel, ImportModel* importModel,
                       QObject* sizeAnchor, QWidget* parent = nullptr);
    ~MergePersonsDialog() override;

    const QList<Candidate>& getCandidates() const { return candidates; }
    QString getPersonId() const { return personId; }
    bool isMergeMode() const;
    Ui::MergePersonsDialog* form() const { return m_ui; }
    // The empty date of a date field: shown blank, written as an empty text.
    static QDate emptyDate() { return QDate(1800, 1, 1); }

signals:
    void dataChanged();
    void isBeingClosed();

public slots:
    void copyALL();
    void copyNachname();
    void copyVorname();
    void copyKlasseGeb();
    void copyMw();
    void copyEmail();
    void copyTel();
    void copyTel2();
    void copyEltern();
    void copyAdresse();
    void copyEmail2();
    void restoreALL();
    void restoreNachname();
    void restoreVorname();
    void restoreKlasseGeb();
    void restoreMw();
    void restoreEmail();
    void restoreTel();
    void restoreTel2();
    void restoreEltern();
    void restoreAdresse();
    void restoreEmail2();
    void uebernehmeA();
    void uebernehmeB();
    void toggleMode();
    void styleThis();
    void helpWasClicked();
    // The teacher chose another candidate: the left side shows that person.
    void personChosen(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void findCandidates();
    void fillPersonSide();
    // The person's photo, else the placeholder of the person's gender.
    void showPersonPhoto();
    void fillImportSide();
    void setPersonSideEnabled(bool enabled);
    void setImportSideEnabled(bool enabled);
    void setTransferButtonsEnabled(bool enabled);
    void connectButtons();
    void updateSaveButtons();
    QString personValue(const char* key) const;
    void restoreText(QLineEdit* edit, const char* key);
    // Whether a person of the store bears the name who may be the row's pupil.
    bool isNameTaken(const QString& name) const;
    void askAboutKlasse(const QString& klasse, const QString& vorname, const QString& nachname);
    void writeSide(const QString& nachname, QLineEdit* vorname, QComboBox* mw, QLineEdit* klasse,
                   MyDateEdit* geburtstag, QLineEdit* email, QLineEdit* tel, QLineEdit* eltern, QLineEdit* email2,
                   QLineEdit* stadt, QLineEdit* plz, QLineEdit* adresse, QLineEdit* tel2);
    static void setDate(MyDateEdit* edit, const QDate& date);
    static QString dateText(const MyDateEdit* edit);

    QObject* sizeAnchor;
    MyModel* model;
    MyRoomModel* roomModel;
    MySchedModel* schedModel;
    MyPrefModel* prefModel;
    ImportModel* importModel;
    QString kurs;
    int row;
    QList<Candidate> candidates;
    QString importName;
    QString personName;
    QString personId;
    ImportLook::Values look;
    int barWidth = 0;
    int photoHeight = 0;
    int photoWidth = 0;
    Ui::MergePersonsDialog* m_ui;
};
