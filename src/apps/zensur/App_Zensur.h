#pragma once

#include "apps/zensur/ZensurBerechnung.h"
#include "framework/AbstractApp.h"
#include "framework/AppTableToolbarButtons.h"

#include <QPointer>

class AppTableDisplay;
class ButtonItem;
class QGraphicsProxyWidget;
class QSortFilterProxyModel;
class TableModel_Zensur;

// Deficient: 4 points or less; a text that is no grade (-1) counts as deficient.
bool isDefizitaer(MyModel* model, const QString& note);
// "cardred.png" when the deciding grade (the given one, else the proposal) is deficient.
QString getRoteKarteIcon(MyModel* model, const QString& given, const QString& proposal);
// -1 when either text is empty, else the distance of their points.
int getPunkteAbweichung(MyModel* model, const QString& given, const QString& proposal);
// The frame by the distance: 0 green, 1 yellow, more red, none without a distance.
QString getAbweichungsRahmen(MyModel* model, const QString& given, const QString& proposal);

// The App of kind "Zensur": one grade per pupil, composed of the results of other grading Apps of
// the course. Each pupil button shows the given grade (top right, white) and the proposal (bottom
// right, light grey), framed by how far they lie apart, with a red card for a deficient grade and
// the bottom-right quadrant faded while there is no proposal. A tap opens a pad of grades; the
// desk button "Übernehmen" adopts the proposals. The App stores its grades on the pupils' App
// elements ("Data1" given, "Data3" proposed, each with the attribute "Kurs") and records no events.
class App_Zensur : public AbstractApp
{
    Q_OBJECT

public:
    static const QString Typ; // "Zensur"
    // The pad's texts row by row; the empty text is the photo.
    static QStringList padValues();

    App_Zensur(QString appName, QString kursName, QString roomId, MyModel* model, MyRoomModel* roomModel,
               MySchedModel* schedModel, MyPrefModel* prefModel, QGraphicsScene* scene, QObject* parent);
    ~App_Zensur() override;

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

    QList<Komponente> getKomponenten() const;
    void updateZensurIcons(const QString& personId);
    // The table as shown, through the one export procedure.
    void xlsExport();

    ButtonItem* uebernehmenButton() const { return m_uebernehmenButton; }
    QString givenGrade(const QString& personId) const;
    QString proposal(const QString& personId) const;

    TableModel_Zensur* tableModel() const;
    QSortFilterProxyModel* proxyModel() const;
    AppTabelle* tableView() const;
    QGraphicsProxyWidget* tableProxyWidget() const;
    ButtonItem* toolbarButton(const QString& name) const { return m_toolbarButtons.button(name); }
    QList<ButtonItem*> toolbarList() const { return m_tableButtons; }
    QString selectionMode() const;
    QString allNoneMode() const;
    bool narrowHeaders() const;

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue);
    void berechnen();
    void uebernehmenButtonClicked(ButtonItem* button);
    void tableButtonClicked(ButtonItem* button);
    void tableButtonClicked(QString buttonName);
    void tabelleWasChanged(QModelIndex topLeft, QModelIndex bottomRight) override;
    void tabelleDataChange(QString id, QString dataRole, QString data, QModelIndex& index);
    void updateData(QString id = QString()) override;
    // The pad's answer for the pupil id: a grade is stored; "X" and no choice change nothing.
    void acceptResult(QString result, QString leerString, QString id);

private:
    void createUebernehmenButton();
    void placeUebernehmenButton();
    void createToolbar();
    void placeToolbar();
    void setHeaderHeight(const QString& longestLabel);
    void writeGiven(const QString& personId, const QString& grade);

    bool m_ended = false;
    QPointer<ButtonItem> m_uebernehmenButton;
    AppTableDisplay* m_display = nullptr;
    AppTableToolbarButtons<ButtonItem> m_toolbarButtons;
};
