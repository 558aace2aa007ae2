#pragma once

#include "framework/panels/ContextWidget.h"
#include "model/PersonEintrag.h"

#include <QDate>
#include <QFont>
#include <QHash>
#include <QModelIndex>
#include <QUrl>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace Ui {
class Widg_Basisdaten;
}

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
    QComboBox* nameComboBox() const;
    QComboBox* kursComboBox() const;
    QComboBox* kursCombo() const;
    QComboBox* mwCombo() const;
    QLineEdit* lineEdit(const QString& objectName) const;
    QDateEdit* geburtstagsEdit() const;
    QListWidget* kursListWidget() const;
    QTextEdit* commentTextEdit() const;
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
    void connectControls();
    void setMark(bool unsaved);
    void applyTitle();
    void showPhoto();
    void showPendingValues();
    // The course list was changed in the panel: pending until saved.
    void courseListEdited();
    void applyStyle();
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

    Ui::Widg_Basisdaten* m_ui;
    QHash<QString, QLineEdit*> m_lines;
    // The controls of one text row high.
    QList<QWidget*> m_rowWidgets;
    // The course list as edited and not saved.
    QStringList m_pendingKurse;
};
