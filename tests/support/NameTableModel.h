#pragma once

#include "framework/table/AppTableModel.h"
#include "model/MyModel.h"
#include "support/MainStore.h"

#include <QStandardItem>

namespace tafeltest {

// A main data document with one course of four pupils, one of them with a name title, and one
// pupil outside the course.
inline QByteArray namesDocument()
{
    return QByteArrayLiteral(R"(<!DOCTYPE schoolxbel>
<schoolxbel version="1.0">
    <META_DB><PersonMaxID>5</PersonMaxID><VorfallMaxID>0</VorfallMaxID></META_DB>
    <META_Kurs><Kurstitel>Mathe 7b</Kurstitel><ID>1</ID><ID>2</ID><ID>3</ID><ID>4</ID></META_Kurs>
    <Person><ID>1</ID><Name>Anna Zander</Name><Vorname>Anna</Vorname><Nachname>Zander</Nachname></Person>
    <Person><ID>2</ID><Name>Bernd Abel</Name><Vorname>Bernd</Vorname><Nachname>Abel</Nachname></Person>
    <Person><ID>3</ID><Name>Carla Meier</Name><Vorname>Carla</Vorname><Nachname>Meier</Nachname><Namenstitel>Dr.</Namenstitel></Person>
    <Person><ID>4</ID><Name>Dieter Özer</Name><Vorname>Dieter</Vorname><Nachname>Özer</Nachname></Person>
    <Person><ID>5</ID><Name>Anna Abel</Name><Vorname>Anna</Vorname><Nachname>Abel</Nachname></Person>
</schoolxbel>
)");
}

// The smallest App table: one row per member of the course, the shown surname (with the name
// title) and the first name, sorted by their lower-case texts.
class NameTableModel : public AppTableModel
{
public:
    enum Column
    {
        NachnameColumn = 0,
        VornameColumn = 1
    };

    NameTableModel(MyModel* model, const QString& kurs)
        : AppTableModel(QStringLiteral("Anwesenheit"), kurs,
                        Stores{model, nullptr, nullptr, nullptr, nullptr})
    {
        build();
    }

protected:
    QList<ColumnInfo> buildColumns() override
    {
        return {{QStringLiteral("Nachname"), QStringLiteral("Nachname"), QStringLiteral("Name")},
                {QStringLiteral("Vorname"), QStringLiteral("Vorname"), QStringLiteral("Vorn.")}};
    }
    QStringList buildRowIds() override { return m_model->getPersonsOfKurs(m_kurs, false); }
    TableRow buildRow(const QString& id) override
    {
        const QString nachname = m_model->getNachname(id);
        const QString vorname = m_model->getVorname(id);
        return {makeCell(nachname, id, QStringLiteral("Nachname"), nachname.toLower()),
                makeCell(vorname, id, QStringLiteral("Vorname"), vorname.toLower())};
    }
};

} // namespace tafeltest
