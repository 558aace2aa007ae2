#pragma once

#include "apps/plusminus/TableModel_PlusMinus.h"
#include "framework/app/FamilyTableApp.h"

// The App of kind "Bewertung+-": a tap on a pupil's button opens a pad of marks ("++" to "--",
// "T!", "NB"); the chosen mark becomes the pupil's mark of the day in this course (or replaces or
// takes back today's mark unless the setting "Mehrfacheingabe" is "ja"). The pupil's button shows
// today's mark top right and the number of marks bottom right. The display "Tabelle" shows the
// course's marks with the proposals of the evaluation.
class App_PlusMinus : public FamilyTableApp<App_PlusMinus, TableModel_PlusMinus>
{
    Q_OBJECT

public:
    static const QString Typ; // "Bewertung+-"
    // The pad's buttons, row by row; "X" closes it, the photo (empty) does nothing.
    static QStringList padValues();

    using FamilyTableApp::FamilyTableApp;

    // Whether the Excel export leaves the column out: the notes column always, event columns
    // outside the block on screen.
    bool isColumnHidden(int column) const override;
    // The table as isColumnHidden() leaves it: the event columns of all blocks while none is shown.
    void xlsExport() override;

    bool mehrfacheingabe() const { return m_mehrfacheingabe; }
    QString lastAnlass() const { return m_lastAnlass; }

    TableModel_PlusMinus* tableModel() const;

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue, QString anlass);
    void updateData(QString id = QString()) override;
    // The pad's answer for the pupil id: a value records it ("X" and the empty value change nothing).
    void acceptResult(QString result, QString anlass, QString id);

protected:
    int notesColumn() const override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;

private:
    bool m_mehrfacheingabe = setting(QStringLiteral("Mehrfacheingabe")) == QLatin1String("ja");
    QString m_lastAnlass;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
