#pragma once

#include "framework/Stores.h"

#include "apps/zensur/ZensurBerechnung.h"
#include "framework/table/AppTableModel.h"

class QGraphicsScene;

// The grades table: one row per pupil of the course (in name order) with the given grade, the
// proposal, their points, and per component its value and its effective weight. Built complete
// on construction; the display builds a new one each time the table is shown.
class TableModel_Zensur : public AppTableModel
{
    Q_OBJECT

public:
    TableModel_Zensur(const QString& appName, const QString& kursName, const Stores& stores,
                      QObject* parent = nullptr);
    ~TableModel_Zensur() override;

    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setNarrowHeaders(bool narrow) { setShortLabels(narrow); }
    int getAnzahlNormaleHeader() const { return 6; }
    int getAnzahlHeaderMitApps() const { return columns().size(); }
    QString getLongestShortLabel() const;
    QString getLongestLongLabel() const;
    QString getBerechnungsmodus() const { return m_berechnungsmodus; }
    QList<Komponente> komponenten() const { return m_komponenten; }

    // The short label of a component name: up to 9 characters as it is, else first four "." last four.
    static QString shortName(const QString& name);

protected:
    QList<ColumnInfo> buildColumns() override;
    QStringList buildRowIds() override;
    TableRow buildRow(const QString& id) override;

private:
    TableCell cell(const QString& id, const QString& key, const QString& text, const QVariant& sortKey,
                   const QString& zustand) const;

    QGraphicsScene* m_scene;
    QColor m_alarm;
    QList<Komponente> m_komponenten;
    ZensurVorfallListen m_vorfallListen;
    QString m_berechnungsmodus;
    bool m_overWeightWarned = false;
};
