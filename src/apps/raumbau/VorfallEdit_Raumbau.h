#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

#include <QString>
#include <QStringList>

// The editor of one room: creates a new room, renames one, replaces its tables by copies of
// another room's, and deletes it. The "event" is the room, named by its id (or, from older
// callers, by its name; empty for a new room). All changes go to the room store; afterwards the
// editor asks for the App to show and for the control bar's room list to be refreshed.
class VorfallEdit_Raumbau : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Raumbau(const QString& id, const QString& appName, const QString& bereich,
                        const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    QString raumId() const { return m_raumId; }
    // The rooms offered as copy sources, in the order of the room file, the edited one excluded.
    QStringList sourceIds() const { return m_sourceIds; }

    void createFields() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

signals:
    void roomsUpdaten();

public slots:
    void lineBeingChanged() override;
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    void vorfallLoeschen() override;

private:
    // The copy source chosen, by its place in the list (rooms of one name stay apart).
    QString chosenSourceId() const;
    void refuse(const QString& text, const QString& informativeText);
    void showNotYetThere(const QString& text);
    // Seats and course rooms that named the deleted room go with it.
    void forgetRoom(const QString& raumId);
    void finish(const QString& successor);

    QString m_raumName;
    QString m_kursName;
    QString m_raumId;
    QStringList m_modes;
    QStringList m_sourceIds;
};
