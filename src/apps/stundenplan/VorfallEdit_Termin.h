#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

#include <QTime>

class MyComboBox;
class MyTimeEdit;

// The editor of one appointment of the timetable: course, room, weekday, the time as a span of
// standard lessons or as free clock times, and the weeks it takes place in. A change that would
// overlap another appointment is refused. Opened for an appointment the timetable has just made,
// cancelling removes that appointment again.
class VorfallEdit_Termin : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Termin(const QString& id, const QString& appName, const QString& bereich,
                       const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    void createFields() override;
    void attributeChanged(const QString& attribute, const QString& value, QObject* sender) override;
    // The edited values, for the timetable's tests.
    QHash<QString, QString> editedValues() const { return changedValues; }

public slots:
    void changeToNew() override;
    void lineBeingChanged() override;
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    void vorfallLoeschen() override;
    // Escape and the title bar's close button: in the new state the appointment goes again.

private:
    void showTimeRows(bool standard);
    void refuse(const QString& text);
    void removeNewRecord() override;
    void removeTermin();

    MyComboBox* anfangsstundeCombo = nullptr;
    MyComboBox* endstundeCombo = nullptr;
    MyTimeEdit* beginnEdit = nullptr;
    MyTimeEdit* endeEdit = nullptr;
    int anfangsstunde = -1;
    int endstunde = -1;
    QTime loadedBeginn;
    QTime loadedEnde;
    // The room as loaded: a name stands for its first room, so an unchanged name keeps the id.
    QString loadedRaumName;
};
