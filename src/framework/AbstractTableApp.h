#pragma once

#include "framework/AbstractApp.h"
#include "framework/XlsTableExport.h"

#include <QModelIndex>
#include <QPointer>
#include <QString>

#include <memory>

class AppTableDisplay;
class AppTableModel;
class QSortFilterProxyModel;
class QStyledItemDelegate;
template <class Button> class AppTableToolbarButtons;

// The base of the Apps whose pupils carry events of the day and whose display "Tabelle" lists the
// course's pupils with their current value, their notes and one column per date with events: the
// display states, the table with its toolbar, the rename road of the name columns, the Excel
// export and the pupil's App element. An App adds its desk taps, its caches and its table model.
class AbstractTableApp : public AbstractApp
{
    Q_OBJECT

public:
    // The fixed columns of the table model; the date columns follow.
    enum Column
    {
        NachnameColumn = 0,
        VornameColumn = 1,
        AktuellColumn = 2,
        NotizenColumn = 3,
        FirstDateColumn = 4
    };

    AbstractTableApp(const QString& appType, const QString& tableTag, const QString& appName,
                     const QString& kursName, const QString& roomId, MyModel* model, MyRoomModel* roomModel,
                     MySchedModel* schedModel, MyPrefModel* prefModel, QGraphicsScene* scene, QObject* parent);
    ~AbstractTableApp() override;

    QString appType() const { return m_appType; }

    void clear() override;
    void createAnwendung(QString personId) override;
    void viewportResize() override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    void showTabelle() override;
    void hideTabelle() override;
    QString getDisplayState() override;
    QStringList getDisplayStates() override;
    void setClicksBlocked(bool blocked) override;

    // The table while it is shown, for the App's tests and the export.
    AppTableDisplay* tableDisplay() const { return m_display; }
    QSortFilterProxyModel* tableProxy() const;
    ButtonItem* tableButton(const QString& name) const;
    QList<ButtonItem*> tableButtonRow() const { return m_tableButtons; }
    bool notesColumnShown() const { return m_notesShown; }
    bool eventColumnsShown() const;

    // Writes the table as the sort proxy shows it into a file the teacher chooses.
    virtual void xlsExport();

public slots:
    void tableButtonClicked(ButtonItem* button);
    void tableButtonClicked(QString buttonName);
    void tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight) override;
    void tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index);

protected:
    // A new table model of the course; the notes are read only when their column is shown.
    virtual AppTableModel* makeTableModel(bool withNotes) = 0;
    // The notes column and the first column of the block that the App's own toolbar button shows
    // and hides (the block runs to the last column).
    virtual int notesColumn() const { return NotizenColumn; }
    virtual int firstBlockColumn() const { return FirstDateColumn; }
    // The delegates of the App's columns, set on the view (which has the sort proxy already)
    // before it is styled; the base hides the notes column and the block afterwards as told.
    virtual void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount);
    // The export of the table as it is shown: the block only while it is shown, the notes column
    // only while it is shown.
    XlsTableExport::Parameters exportParameters() const;
    // The view takes the delegate over for the column.
    static void setColumnDelegate(AppTabelle* view, int column, QStyledItemDelegate* delegate);

    // A per-course cache of the person's App element: the child key whose "Kurs" is the course.
    QString cachedValue(const QString& personId, const QString& key) const;
    void setCachedValue(const QString& personId, const QString& key, const QString& value);
    QString setting(const QString& key) const;

private:
    void placeTableButtons();
    QSizeF tableSize();

    QString m_appType;
    QString m_tableTag;
    AppTableDisplay* m_display;
    std::unique_ptr<AppTableToolbarButtons<ButtonItem>> m_buttons;
    bool m_notesShown = false;
};
