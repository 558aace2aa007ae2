#pragma once

#include "framework/panels/ContextWidget.h"
#include "model/PersonEintrag.h"

#include <QDate>
#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QUrl>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The base data panel: one person's names, class, birthday, gender, contact data, parents, photo,
// courses and notes, with a chooser of the persons of a course at the top. Edits are collected and
// reach the store only on "übernehmen"; deleting a person and importing a photo act at once.
// "[neu]" as the id stands for a person being entered and not yet stored.
class Widg_Basisdaten : public ContextWidget
{
    Q_OBJECT

public:
    Widg_Basisdaten(const QString& appName, const QString& id, const QString& kurs, const Stores& stores,
                    QWidget* parent = nullptr);
    ~Widg_Basisdaten() override;

    bool hasUnsavedData() override { return m_unsavedData; }
    QHash<QString, QString> changedValues() const { return m_changedValues; }
    QList<PersonEintrag> personEntries() const { return m_personEntries; }
    // The link that sendMail hands to the desktop.
    static QUrl mailUrl(const QString& to, const QString& title, const QString& body);

    // The controls, for the panel's tests.
    QComboBox* nameComboBox() const { return m_nameComboBox; }
    QComboBox* kursComboBox() const { return m_kursComboBox; }
    QComboBox* kursCombo() const { return m_kursCombo; }
    QComboBox* mwCombo() const { return m_mwCombo; }
    QLineEdit* lineEdit(const QString& objectName) const;
    QDateEdit* geburtstagsEdit() const { return m_geburtstagsEdit; }
    QListWidget* kursListWidget() const { return m_kursListWidget; }
    QTextEdit* commentTextEdit() const { return m_commentTextEdit; }
    QPushButton* button(const QString& objectName) const;

signals:
    void idChanged(QString id);

public slots:
    void edit(QModelIndex) {}
    void neuerVorfall();
    // Switches to the chooser's entry of that id, or to a new person for "[neu]".
    void changePerson(QString id, bool emitSignal);
    void changePerson(QString id) { changePerson(id, true); }
    void changeKurs(QString name);
    void draw(bool firstTime) override;
    void textfeldChange(QString text);
    void textfeldChange() { textfeldChange(QString()); }
    void birthdayChange(QDate date);
    void fotoChange();
    void statusChange(bool active);
    void saveData();
    void reloadData();
    void dispatchMail();
    void sendMail(QString to, QString title, QString body);
    void newPersonInputRequested();
    void kursBelegen();
    void kursVerlassen();
    void kursListWidgetSelectionChanged(QString kurs);
    void kursComboSelectionChanged(QString kurs);
    void checkName();
    void deletePerson();
    void previousPerson();
    void nextPerson();
    void dataNeedsUpdate() override { draw(false); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildForm();
    void connectControls();
    void setMark(bool unsaved);
    void applyTitle();
    void showPhoto();
    void showPendingValues();
    void applyStyle();
    QLineEdit* addLine(const QString& name);
    QString fieldOf(QObject* sender) const;

    bool m_unsavedData = false;
    QHash<QString, QString> m_changedValues;
    QList<PersonEintrag> m_personEntries;
    int m_widgetHeight = 0;
    int m_scrollBarWidth = 0;
    int m_lineHeight = 0;
    int m_smallLineHeight = 0;
    int m_photoHeight = 0;
    int m_photoWidth = 0;
    QFont m_panelFont;

    QPushButton* m_prevButton = nullptr;
    QComboBox* m_nameComboBox = nullptr;
    QPushButton* m_nextButton = nullptr;
    QPushButton* m_undoButton = nullptr;
    QComboBox* m_kursComboBox = nullptr;
    QPushButton* m_saveButton = nullptr;
    QLabel* m_bildLabel = nullptr;
    QPushButton* m_fotoButton = nullptr;
    QDateEdit* m_geburtstagsEdit = nullptr;
    QComboBox* m_mwCombo = nullptr;
    QCheckBox* m_statusCheckBox = nullptr;
    QPushButton* m_sendMailButton = nullptr;
    QPushButton* m_sendMailParentsButton = nullptr;
    QPushButton* m_kursBelegenButton = nullptr;
    QComboBox* m_kursCombo = nullptr;
    QPushButton* m_kursVerlassenButton = nullptr;
    QListWidget* m_kursListWidget = nullptr;
    QLabel* m_commentLabel = nullptr;
    QTextEdit* m_commentTextEdit = nullptr;
    QPushButton* m_deletePersonButton = nullptr;
    QPushButton* m_neuePersonButton = nullptr;
    QPushButton* m_saveButton2 = nullptr;
    QHash<QString, QLineEdit*> m_lines;
    // The controls of one text row high.
    QList<QWidget*> m_rowWidgets;
    // The course list as edited and not saved.
    QStringList m_pendingKurse;
};
