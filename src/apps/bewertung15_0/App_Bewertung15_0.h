#pragma once

#include "apps/bewertung15_0/TableModel_Bewertung15_0.h"
#include "framework/app/FamilyTableApp.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The grading App on 15 to 0 points: a tap on a pupil's button opens a pad of grade buttons over
// it, and the choice becomes the pupil's mark of today (or a further mark, when the App takes
// several marks a day). Each pupil's button shows today's mark at the top right and the number of
// marks in this course at the bottom right, drawn from values cached in the pupil's App element.
class App_Bewertung15_0 : public FamilyTableApp<App_Bewertung15_0, TableModel_Bewertung15_0>
{
    Q_OBJECT

public:
    // The pad's rows, top to bottom; the empty cell holds the pupil's photo.
    static const QStringList& padTexts();
    // The marks the pad and the editor offer, in the editor's order.
    static const QStringList& markTexts();
    // The pupil's notes file of this App in the data folder's texte/, made safe from the App name
    // the teacher typed.
    static QString notizenFileName(const QString& personId, const QString& appName);

    using FamilyTableApp::FamilyTableApp;

    // Whether the column counts as hidden in the table as it is shown: the averages the setting
    // "Anzeigemodus" leaves out, the notes, and every event column outside the block on screen
    // (all of them while no block is shown). The Excel export leaves these out.
    bool isColumnHidden(int column) const override;

    // The table while it is shown.
    TableModel_Bewertung15_0* tableModel() const;

    bool severalMarksADay() const { return m_mehrfacheingabe; }
    QString lastAnlass() const { return m_lastAnlass; }

public slots:
    void buttonClicked(ButtonItem* button) override;
    void valueChange(ButtonItem* button, QString changeValue, QString anlass);
    void updateData(QString id = QString()) override;
    virtual void acceptResult(QString result, QString anlass);

protected:
    int notesColumn() const override;
    void setUpDelegates(AppTabelle* view, QSortFilterProxyModel* proxy, int columnCount) override;

private:
    // The averages the setting "Anzeigemodus" leaves out.
    QList<int> averagesLeftOut() const;

    // The pad is modal: one at a time, for the pupil recorded here.
    QString m_padPersonId;
    // Only the exact text counts; "Ja" or "yes" mean one mark a day.
    bool m_mehrfacheingabe = setting(QStringLiteral("Mehrfacheingabe")) == QLatin1String("ja");
    QString m_lastAnlass;

    // The App kind and the table's tag, read by the base.
    friend FamilyTableApp;
    static const TableAppFamily family;
};
