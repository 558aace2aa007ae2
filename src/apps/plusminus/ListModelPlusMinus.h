#pragma once

#include <QDateTime>
#include <QStandardItemModel>
#include <QString>

class MyModel;

// The event list of the plus/minus context panel: one row per mark of one pupil within a course
// filter (empty: all the pupil's courses), columns "Bew.", "Gez.", "Anlass", "Kurs", "Datum" (a
// date-time value, so that a sort on it is chronological). The event id is in role 256 of column
// 0. Rows are inserted at the top: the store's order reversed.
class ListModelPlusMinus : public QStandardItemModel
{
    Q_OBJECT

public:
    static constexpr int EventIdRole = Qt::UserRole;

    ListModelPlusMinus(QString appName, QString personId, QString scope, MyModel* model, int rowHeight,
                       QObject* parent = nullptr);

    void addVorfallRow(QString eventId, QString wert, QString gezeigtText, QString anlass, QString kurs,
                       QDateTime dateTime, int rowHeight);
};
