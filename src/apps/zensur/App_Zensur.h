#pragma once

#include "apps/zensur/TableModel_Zensur.h"
#include "apps/zensur/ZensurBerechnung.h"
#include "desk/ButtonItem.h"
#include "framework/app/FamilyTableApp.h"

#include <QPointer>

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
class App_Zensur : public FamilyTableApp<App_Zensur, TableModel_Zensur>
{
    Q_OBJECT

public:
    static const QString Typ; // "Zensur"
    // The pad's texts row by row; the empty text is the photo.
    static QStringList padValues();

    App_Zensur(QString appName, QString kursName, QString roomId, const Stores& stores, QObject* parent);
    ~App_Zensur() override;

    void clear() override;
    void updateButtonData(ButtonItem* button, QString personId) override;
    void viewportResize() override;
    bool applyZoom() override;
    void showAppButtons(bool visible) override;

    QList<Komponente> getKomponenten() const;
    void updateZensurIcons(const QString& personId);

    ButtonItem* uebernehmenButton() const { return m_uebernehmenButton; }
    QString givenGrade(const QString& personId) const;
    QString proposal(const QString& personId) const;

    TableModel_Zensur* tableModel() const;

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue);
    void berechnen();
    void uebernehmenButtonClicked(ButtonItem* button);
    void updateData(QString id = QString()) override;
    // The pad's answer for the pupil id: a grade is stored; "X" and no choice change nothing.
    void acceptResult(QString result, QString leerString, QString id);

protected:
    // The table has neither notes nor a block of columns of its own: no button for one.
    int notesColumn() const override { return -1; }
    int firstBlockColumn() const override { return -1; }
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;
    void tableShown() override;
    bool exportAsksAboveLimit() const override { return true; }

private:
    void createUebernehmenButton();
    void placeUebernehmenButton();
    // The header high enough for the longest label as the toolbar shows them now.
    void fitHeaderHeight();
    void writeGiven(const QString& personId, const QString& grade);

    QPointer<ButtonItem> m_uebernehmenButton;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
