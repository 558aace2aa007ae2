#pragma once

#include "framework/Stores.h"

#include "framework/editor/AbstractVorfallEdit.h"

class MyComboBox;
class MyTimeEdit;

// The editor of the standard lesson times: begin and end of one numbered lesson, its coupling
// into a double lesson with the lesson before or after it, and the range of lessons the timetable
// shows. Choosing another lesson stores what is pending and shows that lesson.
class VorfallEdit_StandardStunde : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_StandardStunde(const QString& id, const QString& appName, const QString& bereich,
                               const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                               Qt::WindowFlags flags = Qt::WindowFlags());

    void createFields() override;
    void changeStunde(int nr);
    int getStundenNr() const { return stundenNr; }

public slots:
    void lineBeingChanged() override;
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    void vorfallLoeschen() override {}

private:
    // The lesson before, no coupling, and the lesson after, as far as they exist.
    QStringList kopplungsListe(int nr) const;
    void selectKopplung(int nr);
    // Couples lesson stundenNr as the choice value says, uncoupling old partners on both sides.
    bool writeKopplung(const QString& value);

    bool loading = false;
    MyTimeEdit* beginnEdit = nullptr;
    MyTimeEdit* endeEdit = nullptr;
    MyComboBox* stundenNummerCombo = nullptr;
    MyComboBox* doppelCombo = nullptr;
    int stundenNr = 0;
    int maxStundenNr = 16;
};
