#pragma once

#include "framework/editor/AbstractVorfallEdit.h"

// The editor of one mark of a marks App: the mark ("Bewertung", a combo of the family's marks), the
// occasion, whether the parents' signature was shown, date, time and course. Saving, deleting and
// cancelling are the base's, which writes only what the teacher changed: a stored mark or course
// that the lists do not offer stays as it is. The mark is read and written under its own course,
// whatever scope the caller passed.
class MarkVorfallEdit : public AbstractVorfallEdit
{
    Q_OBJECT

public:
    MarkVorfallEdit(const QStringList& marks, const QString& id, const QString& appName, const QString& bereich,
                    const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                    Qt::WindowFlags flags = Qt::WindowFlags());

    void createFields() override;
    void attributeChanged(const QString& attribute, const QString& value, QObject* sender) override;

    // The scope the mark is written through: its own course once the editor has read it.
    QString scope() const { return bereich; }

private:
    QStringList m_marks;
};

// The mark editor of a family that names its marks in Editor::marks(); the family's editor class
// derives from it with its own name and takes its constructor over.
template <class Editor> class FamilyMarkVorfallEdit : public MarkVorfallEdit
{
public:
    FamilyMarkVorfallEdit(const QString& id, const QString& appName, const QString& bereich,
                          const QString& vorfallId, const Stores& stores, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags())
        : MarkVorfallEdit(Editor::marks(), id, appName, bereich, vorfallId, stores, parent, flags)
    {
    }
};
