#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class MyComboBox;
class MyDateEdit;
class MyExtendedSpinBox;
class QLineEdit;
class QPushButton;

// The editor of one App instance: its name, its kind, its scope, its icon, the settings of its
// kind and the deletion of its recorded events. The rows are the App's settings (children of its
// element in the main data), listed per kind as tables of rows; a new App first offers the choice
// of kind, which creates the App under a provisional name.
class VorfallEdit_AppVerwaltung : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    // One row of a kind's settings.
    struct SettingRow
    {
        enum Control
        {
            Spin,
            YesNo,
            Combo,
            File,
            Line,
            EraseRows,
            EmailText
        };
        Control control;
        QString key;
        QString caption;
        int minimum = 0;
        int maximum = 0;
        // Combo entries; for a yes/no row the labels of yes and no.
        QStringList items{};
        // Stored as the child "Wert"-qualified setting of this name (the percent and points rows).
        QString storeKey{};
        QString wert{};
        // Shown when the setting is empty; written into the store first when writeDefault is set.
        QString fallback{};
        // A combo also shows the fallback for a stored value that is none of its entries.
        bool fallbackForUnknown = false;
        bool writeDefault = false;
        // Shown only in the grades App's expert mode.
        bool expertOnly = false;
        int maxLength = 0;
        // The App named "Hausaufgaben" keeps this setting in its global element.
        bool globalHomework = false;
    };
    // The rows of a section: by kind, or (for "Hausaufgaben" and "Anwesenheit") by App name.
    static QList<SettingRow> sectionRows(const QString& appType, const QString& appName);
    // The setting under which a row key is stored for the kind: key, attribute name and value.
    static void storageOf(const QString& appType, const QString& key, QString* settingKey, QString* attrName,
                          QString* attrValue);

    VorfallEdit_AppVerwaltung(const QString& id, const QString& appName, const QString& bereich,
                              const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~VorfallEdit_AppVerwaltung() override;

    void createFields() override;
    void changeToNew() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

    // Sums the weights up to the first empty component and caps each weight so that the total
    // cannot pass 100.
    int limitGewichte();
    int fillBewertungCombos();

    QString currentAppName() const { return appName; }
    QString currentAppType() const { return appType; }
    bool isNewApp() const { return m_isNewApp; }
    QPushButton* okButtonForTest() const { return okButton; }
    QPushButton* loeschenButtonForTest() const { return loeschenButton; }
    const QList<MyComboBox*>& bewertungCombos() const { return m_bewertungCombos; }
    const QList<MyExtendedSpinBox*>& gewichtSpins() const { return m_gewichtSpins; }

    // A name no App may have: empty, or one the App switch reads as an instruction.
    static bool isReservedName(const QString& name);

signals:
    void appPreferencesChanged(QString appName, bool newApp, bool deletedApp);
    void pultIconsNeedUpdate();

public slots:
    void lineBeingChanged() override;
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallLoeschen() override;
    void vorfallVerwerfen() override;

protected:
    // Escape, the title bar and "Abbrechen" of a new App remove the App made for the dialog.
    void removeNewRecord() override;

private:
    void createTypwahl();
    void addEraseRows();
    void addSettingRow(const SettingRow& row, bool expert);
    void addZensurRows();
    QString stored(const QString& key, const QString& attrName = QString(),
                   const QString& attrValue = QString()) const;
    void writeStored(const QString& key, const QString& value);
    // The scope the edited App has (or will have): "global" or the course.
    QString editedScope() const;
    static bool overlaps(const QString& a, const QString& b);
    // The name is free for the scope: no other App of that name has an overlapping scope.
    bool nameFree(const QString& name, const QString& scope) const;
    bool checkName(const QString& name, bool warn);
    bool checkScope(const QString& choice, bool warn);
    void chooseKind(const QString& kind);
    void eraseChoice(const QString& choice);
    void doErase();
    void expertRows(bool hide);
    void componentChosen(int n, const QString& value);
    void statusCount(int n);
    // The rename carries the grades Apps' components and the pupils' note files of this App.
    void renameApp(const QString& newName);

    QMap<QString, QString> appTypes;
    QString appType;
    bool m_isNewApp = false;
    QString kurs;
    MyComboBox* eraseCombo = nullptr;
    MyDateEdit* eraseFromEdit = nullptr;
    MyDateEdit* eraseToEdit = nullptr;
    QLineEdit* nameEdit = nullptr;
    QList<MyComboBox*> m_bewertungCombos;
    QList<MyExtendedSpinBox*> m_gewichtSpins;
    // The App the choice of kind created; only then does a course binding give back its bar place.
    bool m_createdHere = false;
    // Off while the editor refills its own rows; a guard restores the earlier value.
    bool m_reactionsEnabled = true;
};
