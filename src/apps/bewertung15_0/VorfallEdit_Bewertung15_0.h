#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

// The editor of one mark of the grading App: the mark, the occasion, whether the parents'
// signature was shown, date, time and course. Saving, deleting and cancelling are the base's,
// which writes only what the teacher changed: a stored mark or course that the lists do not offer
// stays as it is.
class VorfallEdit_Bewertung15_0 : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    VorfallEdit_Bewertung15_0(const QString& id, const QString& appName, const QString& bereich,
                              const QString& vorfallId, MyModel* model, MyRoomModel* roomModel,
                              MySchedModel* schedModel, MyPrefModel* prefModel, QObject* owner,
                              QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void createFields() override;
    void attributeChanged(const QString& attribute, const QString& value, QObject* sender) override;

    // The scope the mark is written through: its own course once the editor has read it.
    QString scope() const { return bereich; }
};
