#pragma once

#include "framework/AbstractApp.h"
#include "framework/AppTableToolbarButtons.h"

#include <QPointer>

#include <memory>

class AppTableDisplay;
class ButtonItem;
class QGraphicsProxyWidget;
class QSortFilterProxyModel;
class TableModel_PlusMinus;

// The App of kind "Bewertung+-": a tap on a pupil's button opens a pad of marks ("++" to "--",
// "T!", "NB"); the chosen mark becomes the pupil's mark of the day in this course (or replaces or
// takes back today's mark unless the setting "Mehrfacheingabe" is "ja"). The pupil's button shows
// today's mark top right and the number of marks bottom right. The display "Tabelle" shows the
// course's marks with the proposals of the evaluation.
class App_PlusMinus : public AbstractApp
{
    Q_OBJECT

public:
    static const QString Typ; // "Bewertung+-"
    // The pad's buttons, row by row; "X" closes it, the photo (empty) does nothing.
    static QStringList padValues();

    App_PlusMinus(QString appName, QString kursName, QString roomId, MyModel* model, MyRoomModel* roomModel,
                  MySchedModel* schedModel, MyPrefModel* prefModel, QGraphicsScene* scene, QObject* parent);
    ~App_PlusMinus() override;

    void clear() override;
    void createAnwendung(QString personId) override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void viewportResize() override;
    void showAppButtons(bool visible) override;
    bool showsPersons() override { return true; }
    bool showsRoom() override { return true; }
    void showTabelle() override;
    void hideTabelle() override;
    QString getDisplayState() override;
    void setClicksBlocked(bool blocked) override;
    QStringList getDisplayStates() override;

    // Whether the Excel export leaves the column out: the notes column always, event columns
    // outside the block on screen.
    bool isColumnHidden(int column) const;
    // The table as shown, through the one export procedure.
    void xlsExport();

    bool mehrfacheingabe() const { return m_mehrfacheingabe; }
    QString lastAnlass() const { return m_lastAnlass; }
    // The table's display states: "Einzeln"/"Multi", "Alle"/"Nichts", the event block.
    QString selectionMode() const;
    QString allNoneMode() const;
    QString ereignisseMode() const { return m_ereignisseMode; }
    bool narrowHeaders() const;

    TableModel_PlusMinus* tableModel() const;
    QSortFilterProxyModel* proxyModel() const;
    AppTabelle* tableView() const;
    QGraphicsProxyWidget* tableProxyWidget() const;
    ButtonItem* toolbarButton(const QString& name) const { return m_toolbarButtons.button(name); }
    QList<ButtonItem*> toolbarList() const { return m_tableButtons; }

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue, QString anlass);
    void tableButtonClicked(ButtonItem* button);
    void tableButtonClicked(QString buttonName);
    void tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight) override;
    void tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index);
    void updateData(QString id = QString()) override;
    // The pad's answer for the pupil id: a value records it ("X" and the empty value change nothing).
    void acceptResult(QString result, QString anlass, QString id);

private:
    void createToolbar();
    void placeToolbar();

    bool m_ended = false;
    bool m_mehrfacheingabe = false;
    QString m_lastAnlass;
    QString m_ereignisseMode;
    AppTableDisplay* m_display = nullptr;
    AppTableToolbarButtons<ButtonItem> m_toolbarButtons;
};
