#pragma once

#include "framework/Stores.h"

#include "framework/app/AbstractApp.h"
#include "framework/table/EventBlockColumns.h"
#include "framework/table/XlsTableExport.h"

#include <QHash>
#include <QModelIndex>
#include <QPair>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class AppTableDisplay;
class AppTableModel;
class MyExtensionDelegate;
class QSortFilterProxyModel;
class QStyledItemDelegate;
template <class Button> class AppTableToolbarButtons;

// The base of the Apps whose pupils carry events of the day and whose display "Tabelle" lists the
// course's pupils with their current value, their notes and one column per date with events: the
// display states, the table with its toolbar, the rename road of the name columns, the Excel
// export and the pupil's App element. An App adds its desk taps, its caches and its table model;
// a marks table adds its blocks of event columns, a table without such a block says so.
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
                     const QString& kursName, const QString& roomId, const Stores& stores, QObject* parent);
    ~AbstractTableApp() override;

    QString appType() const { return m_appType; }

    void clear() override;
    void createAnwendung(QString personId) override;
    void viewportResize() override;
    // The base's desk buttons and the table's toolbar buttons take their new sizes; an App with
    // desk items of its own resizes them before it calls this.
    bool applyZoom() override;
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
    // The toolbar's states: "Einzeln" or "Multi", "Nichts" or "Alle", short column labels.
    QString selectionMode() const;
    QString allNoneMode() const;
    bool narrowHeaders() const;
    // The block of event columns on screen ("Anlass", "Daten", "Reihe"); empty while none is shown
    // and in a table without blocks.
    QString ereignisseMode() const;

    // Whether the column counts as hidden in the table as it is shown; the Excel export leaves it
    // out. The base: the notes column while it is not shown.
    virtual bool isColumnHidden(int column) const;

    // Writes the table as the sort proxy shows it into a file the teacher chooses.
    virtual void xlsExport();

public slots:
    void tableButtonClicked(ButtonItem* button);
    void tableButtonClicked(QString buttonName);
    void tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight) override;
    // The base stores edited names; an App whose table edits more fields adds them.
    virtual void tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index);

protected:
    // A new table model of the course; the notes are read only when their column is shown.
    virtual AppTableModel* makeTableModel(bool withNotes) = 0;
    // A table model of the App's own kind that takes the App's names and stores as they stand.
    template <class Model> Model* newTableModel() const { return new Model(m_appName, m_kursName, stores()); }
    // The model of the table on screen; null while none is shown.
    AppTableModel* shownTableModel() const;
    // The notes column and the first column of the block that the App's own toolbar button shows
    // and hides (the block runs to the last column). A negative notes column: the table has none;
    // a negative first block column: the App has no button of its own.
    virtual int notesColumn() const { return NotizenColumn; }
    virtual int firstBlockColumn() const { return FirstDateColumn; }
    // The event blocks of the table on screen, when its model has them (a marks table): the App's
    // button "Ereignisse" then steps through them, starting as the preference
    // "TabelleEreignisseZeigen" says, instead of showing and hiding the columns from
    // firstBlockColumn() on. Null while no table is shown or the table has none.
    const EventBlockColumns* eventBlocks() const { return m_eventBlocks ? &*m_eventBlocks : nullptr; }
    // Whether the block of the App's own toolbar button starts shown: as the preference
    // "TabelleEreignisseZeigen" says, unless the App always starts without it.
    virtual bool blockShownAtStart() const;
    // Called once the table is shown and sorted, before its toolbar buttons are made.
    virtual void tableShown() {}
    // The text the store holds for the cell of row id and column key, for an App whose table
    // is edited in place; nothing for a cell the store does not back.
    virtual std::optional<QString> storedCellText(const QString& id, const QString& key,
                                                  const QString& shown) const;
    // From now on a cell of the shown table edited while clicks are blocked gets the stored
    // text back, so that the screen shows what is stored (storedCellText).
    void restoreEditsWhileBlocked();
    // The delegates of the App's columns, set on the view (which has the sort proxy already)
    // before it is styled; the base hides the notes column and the block afterwards as told.
    virtual void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount);
    // The export of the table as it is shown: the block only while it is shown (of event blocks
    // the fixed columns alone while none is shown, else all of them), without the columns
    // isColumnHidden() names; whether it asks above the column limit and adds a row of sums, as
    // the App says.
    XlsTableExport::Parameters exportParameters() const;
    // The base asks for a table with event blocks only.
    virtual bool exportAsksAboveLimit() const { return eventBlocks() != nullptr; }
    virtual bool exportSumRow() const { return false; }
    // The view takes the delegate over for the column.
    static void setColumnDelegate(AppTabelle* view, int column, QStyledItemDelegate* delegate);
    // A read-only value with the suffix behind it and a separator of that width (hundredths of an
    // inch; 0: none) at its left edge. The columns of one view with the same suffix and width share
    // one delegate.
    void setValueDelegate(AppTabelle* view, int column, const QString& suffix, int lineWidth);
    // The same for a column of list values, shown as their first two texts joined.
    void setListDelegate(AppTabelle* view, int column, int lineWidth);

    // The pupil's button of a marks App drawn from its cached values, brought up to date first
    // where the store asks for it: today's mark ("Data1"; none of an earlier day) top right, the
    // number of marks ("Data3"; none for 0) bottom right, the cached icon top left, nothing faded
    // or laid over.
    void drawCachedMarks(ButtonItem* button, const QString& personId);
    // After a change of the pupil's marks: today's mark and the number of marks into that cache,
    // written only where they differ (createKeys: also where the cache has no entry yet), and onto
    // the pupil's button. Nothing for a pupil without a button.
    void refreshCachedMarks(const QString& personId, bool createKeys);
    // A per-course cache of the person's App element: the child key whose "Kurs" is the course.
    QString cachedValue(const QString& personId, const QString& key) const;
    void setCachedValue(const QString& personId, const QString& key, const QString& value);
    QString setting(const QString& key) const;

private:
    void placeTableButtons();
    QSizeF tableSize();
    void restoreBlockedEdits(const QModelIndex& topLeft, const QModelIndex& bottomRight);

    QString m_appType;
    QString m_tableTag;
    AppTableDisplay* m_display;
    std::unique_ptr<AppTableToolbarButtons<ButtonItem>> m_buttons;
    std::optional<EventBlockColumns> m_eventBlocks;
    // The shared value delegates of the view last set up.
    QPointer<AppTabelle> m_valueDelegatesView;
    QHash<QPair<QString, int>, QPointer<MyExtensionDelegate>> m_valueDelegates;
    QHash<int, QPointer<MyExtensionDelegate>> m_listDelegates;
    // The delegates of the view last set up, forgotten when another view is set up.
    void forgetDelegatesOfOtherViews(AppTabelle* view);
    bool m_notesShown = false;
    bool m_cleared = false;
};
