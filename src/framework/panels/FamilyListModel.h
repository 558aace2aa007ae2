#pragma once

#include "framework/panels/VorfallListModel.h"

// The event list of an App family's context panel: the family's columns (List::columns, a list of
// VorfallListModel::Column), then "Kurs" and "Datum". The family's list class derives from it
// with its own name and takes its constructor over.
template <class List> class FamilyListModel : public VorfallListModel
{
public:
    FamilyListModel(const QString& appName, const QString& kursName, const QString& personId, MyModel* model,
                    int rowHeight, QObject* parent = nullptr)
        : VorfallListModel(headersOf(List::columns), appName, kursName, rowHeight, parent)
    {
        addEvents(List::columns, model, personId, rowHeight);
    }
};
