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
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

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
    void buildForm();
    void findCandidates();
    void fillPersonSide();
    void fillImportSide();
    void setPersonSideEnabled(bool enabled);
    void setImportSideEnabled(bool enabled);
    void setTransferButtonsEnabled(bool enabled);
    void connectButtons();
    void updateSaveButtons();
    QString personValue(const char* key) const;
    void restoreText(QLineEdit* edit, const char* key);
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

public:
    // The controls, by their object names.
    QScrollArea* scrollArea;
    QWidget* scrollAreaWidgetContents;
    QLabel *vorhandenLabel, *importLabel, *kurseLabel, *bildALabel, *bildBLabel;
    QLabel *nachnALabel, *nachnBLabel, *vornALabel, *vornBLabel, *klGebALabel, *klGebBLabel, *mwALabel, *mwBLabel,
        *funktALabel, *funktBLabel, *emailALabel, *emailBLabel, *telALabel, *telBLabel, *tel2ALabel, *tel2BLabel,
        *elternALabel, *elternBLabel, *adrALabel, *adrBLabel, *email2ALabel, *email2BLabel;
    QComboBox *personComboBox, *mwAComboBox, *mwBComboBox;
    QLineEdit *nachnALineEdit, *nachnBLineEdit, *vornALineEdit, *vornBLineEdit, *klasseALineEdit, *klasseBLineEdit,
        *funktionALineEdit, *funktionBLineEdit, *emailALineEdit, *emailBLineEdit, *telALineEdit, *telBLineEdit,
        *tel2ALineEdit, *tel2BLineEdit, *elternALineEdit, *elternBLineEdit, *adresseALineEdit, *adresseBLineEdit,
        *plzALineEdit, *plzBLineEdit, *stadtALineEdit, *stadtBLineEdit, *email2ALineEdit, *email2BLineEdit;
    MyDateEdit *geburtstagADateEdit, *geburtstagBDateEdit;
    QCheckBox* aktivACheckBox;
    QListWidget* kurseAListWidget;
    QPushButton *allesCopyButton, *allesDelButton, *nachnCopyButton, *nachnDelButton, *vornCopyButton,
        *vornDelButton, *klGebCopyButton, *klGebDelButton, *mwCopyButton, *mwDelButton, *funktionCopyButton,
        *funktionDelButton, *emailCopyButton, *emailDelButton, *telCopyButton, *telDelButton, *tel2CopyButton,
        *tel2DelButton, *elternCopyButton, *elternDelButton, *adresseCopyButton, *adresseDelButton,
        *email2CopyButton, *email2DelButton;
    QPushButton *switchModeButton, *saveMergedButton, *saveNewPersonButton, *helpPushButton;
};
