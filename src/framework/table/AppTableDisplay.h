#pragma once

#include "framework/Stores.h"

#include <QGraphicsProxyWidget>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QSortFilterProxyModel>
#include <QString>

#include <functional>

class AppTabelle;
class AppTableModel;
class AppTableToolbar;
class FlickCharm;
class MyModel;
class MyPrefModel;
class MyRoomModel;
class MySchedModel;
class QGraphicsScene;

// The table display of the table Apps: the App's model under a sort proxy (sort role 266,
// locale-aware, dynamic), the App table view in the desk scene through a proxy widget, the shared
// toolbar's states, the turning of cell changes into edits, and the rename road of a pupil's name.
// The App adds its model, its delegates, its toolbar buttons and what it writes of an edit.
class AppTableDisplay : public QObject
{
    Q_OBJECT

public:
    enum class RenameResult
    {
        NotAName,     // the column is no name column: nothing written
        Stored,       // the new name is in the store
        Refused,      // another person has that name: the cell shows the stored name again
        PersonMissing // no such person: nothing written
    };

    // Called after the view has its model and before it is styled and shown: the App's delegates.
    using SetUp = std::function<void(AppTabelle* view, QSortFilterProxyModel* proxy)>;

    AppTableDisplay(const Stores& stores, QObject* parent = nullptr);
    ~AppTableDisplay() override;

    // Shows the model (taken over) as the scene item tagged tag (item data 0), of that size. A
    // table still shown goes first. The model's labels follow the toolbar, which starts afresh.
    AppTabelle* show(AppTableModel* model, const QString& tag, const QSizeF& size,
                     const SetUp& setUp = SetUp(), bool extraColumnsShown = false);
    // Takes the table out of the scene and disposes of model, proxy and view.
    void hide();
    bool isShown() const { return !m_view.isNull(); }

    AppTabelle* view() const { return m_view; }
    QSortFilterProxyModel* proxy() const { return m_proxy; }
    AppTableModel* model() const { return m_tableModel; }
    QGraphicsProxyWidget* proxyWidget() const { return m_proxyWidget; }
    AppTableToolbar* toolbar() const { return m_toolbar; }

    // While clicks are blocked (a notes editor is open) cell changes and toolbar clicks do nothing.
    void setClicksBlocked(bool blocked);
    bool clicksBlocked() const { return m_clicksBlocked; }

    // After a change of the window: the table styled and its columns fitted again, the scene item
    // of the new size. False while no table is shown.
    bool fit(const QSizeF& size);

    // Sorts by the first column, ties by the second: rows in name order by surname, first name.
    void sortByName(int nachnameColumn, int vornameColumn);

    // The rename road of a changed "Nachname" or "Vorname" cell: the bare surname (without the name
    // title) and the first name are stored with the display name made from them, unless another
    // person already has the full name so made; then the user is told and the cell gets the stored
    // name back without reporting that write-back as an edit.
    RenameResult renamePerson(const QString& id, const QString& key, const QString& text,
                              const QModelIndex& proxyIndex);

public slots:
    // Every changed cell becomes one cellEdited.
    void tabelleWasChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);

signals:
    void cellEdited(QString id, QString key, QString text, QModelIndex index);
    // A name was stored: the App shows it on the person's desk button.
    void personRenamed(QString id, QString vorname, QString nachnameShown);
    void openContext(QString id);

private:
    // Puts value into the cell without the change being taken for an edit.
    void writeBack(const QModelIndex& proxyIndex, const QString& value);

    MyModel* m_model;
    MyRoomModel* m_roomModel;
    MySchedModel* m_schedModel;
    MyPrefModel* m_prefs;
    QGraphicsScene* m_scene;
    AppTableToolbar* m_toolbar;
    QPointer<AppTableModel> m_tableModel;
    QPointer<QSortFilterProxyModel> m_proxy;
    QPointer<AppTabelle> m_view;
    QPointer<QGraphicsProxyWidget> m_proxyWidget;
    QPointer<FlickCharm> m_flickCharm;
    bool m_clicksBlocked = false;
};
