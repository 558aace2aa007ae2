#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

#include <QString>
#include <QStringList>

// The seating plan of one course in one room: change it by hand (the seating plan App opens), copy
// the plan the course has in another room, or delete it. The id is the course title, the event id
// the room (its id, or from older callers its name).
class VorfallEdit_Sitzplan : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Sitzplan(const QString& id, const QString& appName, const QString& bereich,
                         const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::WindowFlags());

    QString raumId() const { return m_raumId; }
    // The course's other rooms with a seating plan, by id, in the course's order.
    QStringList sourceIds() const { return m_sourceIds; }

    void createFields() override;
    void attributeChanged(const QString& key, const QString& value, QObject* sender) override;

public slots:
    void vorfallUebernehmen(bool closeAndUpdate) override;
    void vorfallUebernehmen() { vorfallUebernehmen(true); }
    void vorfallLoeschen() override;

private:
    QString chosenSourceId() const;

    QString m_raumName;
    QString m_kursName;
    QString m_raumId;
    QStringList m_modes;
    QStringList m_sourceIds;
};
