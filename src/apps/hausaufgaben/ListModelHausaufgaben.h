#pragma once

#include "framework/panels/VorfallListModel.h"

class MyModel;

// A pupil's homework events in the context panel: "Typ" ("Hausaufgaben", "Material", "Email"),
// "gez." (shown later or not), "Wert", "Kurs" and "Datum".
class ListModelHausaufgaben : public VorfallListModel
{
    Q_OBJECT

public:
    // An empty course title lists the events of all the pupil's courses.
    ListModelHausaufgaben(const QString& kurs, const QString& personId, MyModel* model, int rowHeight,
                          QObject* parent = nullptr);
    ~ListModelHausaufgaben() override;

    void addVorfall(const QString& vorfallId, const QString& typ, const QString& gezeigt, const QString& wert,
                    const QString& kurs, const QDateTime& zeit, int rowHeight);
    // "Wert" with one decimal at the most: "1", "0.5", "-3"; an empty or unreadable value is "0".
    static QString wertText(const QString& wert);
};
