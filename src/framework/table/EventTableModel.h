#pragma once

#include "framework/Stores.h"

#include "framework/table/AppTableModel.h"

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

// The table model of the Apps whose pupils carry one value per event: one row per member of the
// course (by surname, first name), the columns "Nachname", "Vorname", "Aktuell" (the App's current
// value), "Notizen" (the pupil's notes for the App) and one column per date with events in the
// course, labelled "dd.MM.yy", showing the value of the pupil's last event of that date. The App
// says how its current value and its event values look.
class EventTableModel : public AppTableModel
{
    Q_OBJECT

public:
    // How an App family's values look in its table, for one table: the pupil's current value and
    // the background and sort key of the current value and of an event's value (no sort key: the
    // text sorts).
    struct Look
    {
        std::function<QString(const QString& id)> aktuell;
        std::function<QColor(const QString& value)> aktuellColour;
        std::function<QColor(const QString& value)> eventColour;
        std::function<QVariant(const QString& value)> aktuellSortKey;
        std::function<QVariant(const QString& value)> eventSortKey;
    };
    // What an App family states of its table: the event's value shown per date, the long label of
    // "Aktuell" and the look, made once per table from what the App's settings say.
    struct Family
    {
        QString eventKey;
        QString aktuellLabel;
        Look (*look)(MyModel* model, const QString& appName, const QString& kurs) = nullptr;
    };

    // withNotes false leaves the notes column empty: nothing is read or deciphered for a column
    // the table does not show.
    EventTableModel(const Family& family, bool withNotes, const QString& appName, const QString& kurs,
                    const Stores& stores, QObject* parent = nullptr);
    ~EventTableModel() override;

    // The background of a cell of "Aktuell" that shows the value, as the look says (the first
    // scheme colour without one).
    QColor aktuellColour(const QString& value) const;

    // The column key of a stored date: "dd.MM.yy" (empty for an empty or broken date).
    static QString dateKey(const QString& datum);

protected:
    // Builds the table, headers aligned left; the derived model's constructor calls it.
    void buildTable();

    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    // The cell of the current value and of an event value of a date column, as the look says.
    TableCell aktuellCell(const QString& id, const QVariant& rowId, int column);
    TableCell eventCell(const QVariant& rowId, int column, const QString& value);
    // A cell of the text in that colour, sorted by sortKey (the text when invalid).
    TableCell colouredCell(const QString& text, const QVariant& rowId, int column, const QColor& colour,
                           const QVariant& sortKey = QVariant()) const;
    // The brush of a colour as the cells hold it, made once per colour.
    const QVariant& brushOf(const QColor& colour) const;
    void collect();
    QString notesOf(const QString& id) const;

    QString m_eventKey;
    QString m_aktuellLabel;
    Look m_look;
    bool m_withNotes;
    QStringList m_ids;
    QStringList m_dates;
    // Person id to stored date to the value of the person's last event of that date.
    QHash<QString, QMap<QString, QString>> m_values;
    mutable QList<QPair<QColor, QVariant>> m_brushes;
};
