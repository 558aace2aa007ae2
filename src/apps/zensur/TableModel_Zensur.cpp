/*
 * Computes the grades table of a course, colouring low grades, large distances and missing
 * obligatory components. Building runs in a fixed order: buildColumns loads the components,
 * buildRowIds uses them to fetch the events, and buildRow needs both for its calculation. Columns
 * and cells are appended in the same sequence, so a change to one list has to be made in the other
 * too. Sort keys are mostly negated numbers, which puts the best values first in ascending order.
 */
#include "apps/zensur/TableModel_Zensur.h"

#include "framework/table/AppTabelle.h"
#include "model/MyModel.h"

#include <QGraphicsScene>

namespace {
const QString KeyKurs = QStringLiteral("Kurs");

// Length is counted in characters, not in drawn width. The first of equally long labels wins, and
// an empty list gives an empty text.
QString longest(const QStringList& labels)
{
    QString best;
    for (const QString& label : labels) {
        if (label.size() > best.size())
            best = label;
    }
    return best;
}

bool isPercentMode(const QString& mode)
{
    return mode == QLatin1String("Prozent-Durchschnitt") || mode == QLatin1String("ProzentPLUS");
}
} // namespace

TableModel_Zensur::TableModel_Zensur(const QString& appName, const QString& kursName, const Stores& stores,
                                     QObject* parent)
    : AppTableModel(appName, kursName, stores, parent), m_scene(stores.scene)
{
    // The alarm colour is set before build(), because buildRow copies it into the cells.
    m_alarm = stores.model->color5;
    m_alarm.setAlpha(170);
    setHeaderAlignment(Qt::AlignLeft);
    // Called here and not left to the base constructor, where virtual calls would not yet reach
    // the overrides of this class.
    build();
}

TableModel_Zensur::~TableModel_Zensur() = default;

bool TableModel_Zensur::setData(const QModelIndex& index, const QVariant& value, int role)
{
    return AppTableModel::setData(index, value, role);
}

QString TableModel_Zensur::shortName(const QString& name)
{
    // "Hausaufgaben" becomes "Haus.aben". A shortened name has exactly 9 characters, so it is no
    // longer than the longest name left as it is.
    return name.size() <= 9 ? name : name.left(4) + QLatin1Char('.') + name.right(4);
}

QString TableModel_Zensur::getLongestShortLabel() const
{
    QStringList labels;
    for (const ColumnInfo& c : columns())
        labels.append(c.shortLabel);
    return longest(labels);
}

QString TableModel_Zensur::getLongestLongLabel() const
{
    QStringList labels;
    for (const ColumnInfo& c : columns())
        labels.append(c.longLabel);
    return longest(labels);
}

QList<AppTableModel::ColumnInfo> TableModel_Zensur::buildColumns()
{
    m_komponenten = getZensurKomponenten(m_model, m_prefs, m_scene, m_appName, m_kurs);
    // These six columns are the count returned by getAnzahlNormaleHeader, and
    // App_Zensur::setUpDelegates addresses columns 2 to 5 by number. Adding or moving one means
    // changing both.
    QList<ColumnInfo> list{{"Nachname", "Nachname", "Name"},
                           {"Vorname", "Vorname", "Vorn."},
                           {"Note", "Note", "Note"},
                           {"(Punkte)", " (Punkte)", "(P)"},
                           {"Errechnet", " Note errechnet", "err"},
                           {"(PunkteErr)", " (Punkte errechnet)", "(P)"}};
    // Each component adds a value column and a weight column, so three components make 6 + 6 = 12
    // columns.
    for (const Komponente& k : qAsConst(m_komponenten)) {
        const QString name = k.value(QStringLiteral("Name"));
        const QString weight = k.value(QStringLiteral("Gewicht"));
        const bool obligat = k.value(QStringLiteral("Obligat")) != QLatin1String("nein");
        const bool fix = k.value(QStringLiteral("Fix")) != QLatin1String("nein");
        list.append({name, " " + name + "\n" + (obligat ? "(zwingend)" : "(verzichtbar)"),
                     " " + shortName(name) + "\n" + (obligat ? "(zwgd)" : "(verz)")});
        list.append({"Gewicht " + name,
                     " App-Gewichtung\n" + (fix ? "(fixe " + weight + "%)" : "(variable " + weight + "%)"),
                     " Gewicht\n" + (fix ? "(fix:" + weight + "%)" : "(var:" + weight + "%)")});
    }
    return list;
}

QStringList TableModel_Zensur::buildRowIds()
{
    const QStringList ids = m_model->getPersonsOfKurs(m_kurs, true);
    // Only the plus/minus components are computed from the lists handed in; the others read the
    // store themselves.
    QStringList names;
    // Relies on m_komponenten as filled by buildColumns; run earlier, it would collect no names
    // and the plus/minus components would lack their events.
    for (const Komponente& k : qAsConst(m_komponenten)) {
        if (k.value(QStringLiteral("Typ")) == QLatin1String("Bewertung+-"))
            names.append(k.value(QStringLiteral("Name")));
    }
    m_vorfallListen = m_model->getVorfallListsOfPersons(ids, names, m_kurs);
    return ids;
}

// Blanks whatever background makeCell set, so a colour has to be put on the returned cell
// afterwards.
TableCell TableModel_Zensur::cell(const QString& id, const QString& key, const QString& text,
                                  const QVariant& sortKey, const QString& zustand) const
{
    TableCell item = makeCell(text, id, key, sortKey, zustand);
    // Only the rules of the table colour a cell's background.
    item.setData(QVariant(), Qt::BackgroundRole);
    return item;
}

TableRow TableModel_Zensur::buildRow(const QString& id)
{
    const QString nachname = m_model->getNachname(id);
    const QString vorname = m_model->getVorname(id);
    QList<QString> texts;
    QList<std::optional<double>> percents;
    QList<std::optional<int>> points;
    QList<bool> hasData;
    QList<std::optional<double>> weights;
    QString result;
    int resultPoints = -1;
    // The warning flag is a member, so its state carries over from one pupil's row to the next.
    const bool ok =
        calculateZensur(m_model, m_prefs, m_scene, id, m_appName, m_kurs, m_vorfallListen, m_komponenten,
                        texts, percents, points, hasData, weights, result, resultPoints, &m_overWeightWarned);
    const QString given =
        m_model->getAppValue(id, m_appName, m_kurs, QStringLiteral("Data1"), KeyKurs, m_kurs);
    const int gp = MyModel::noteToPunkte(given);
    m_berechnungsmodus = m_model->getMetaAppValue(m_appName, m_kurs, QStringLiteral("Berechnungsmodus"));
    // A missing or unknown mode is treated as the percentage average. The result is kept for
    // getBerechnungsmodus, so the mode is known only after a row has been built.
    if (m_berechnungsmodus != QLatin1String("Noten-Durchschnitt") && !isPercentMode(m_berechnungsmodus))
        m_berechnungsmodus = QStringLiteral("Prozent-Durchschnitt");
    const QString zustand = m_model->getAppValue(id, QStringLiteral("Anwesenheit"), m_kurs,
                                                 QStringLiteral("Zustand"), KeyKurs, m_kurs);

    // The same limit as in isDefizitaer, with 4 points low and 5 not. The test for an empty text
    // keeps a missing grade from being coloured as a low one.
    const bool givenLow = !given.isEmpty() && gp < 5;
    const bool resultPresent = ok && !result.isEmpty();
    const bool resultLow = resultPresent && resultPoints < 5;
    const QBrush alarm(m_alarm);
    QVariant difference;
    if (resultPresent && !given.isEmpty()) {
        // 8 points against 10 gives 2 and the alarm colour, 9 against 10 gives yellow. Equal
        // points leave the variant invalid, which means no background.
        const int d = qAbs(resultPoints - gp);
        if (d == 1)
            difference = QBrush(QColor(Qt::yellow));
        else if (d >= 2)
            difference = alarm;
    }

    TableRow row;
    TableCell c = cell(id, "Nachname", nachname, MyModel::tableNameKey(nachname, vorname), zustand);
    c.setData(QBrush(m_model->color1), Qt::BackgroundRole);
    row.append(c);
    c = cell(id, "Vorname", vorname, MyModel::tableNameKey(vorname, nachname), zustand);
    c.setData(QBrush(m_model->color1), Qt::BackgroundRole);
    row.append(c);
    // Points are negated so that 13 sorts before 5. A missing grade has -1 points and gets the key
    // 1, behind a grade of 0 points.
    c = cell(id, "Note", given, -gp, zustand);
    if (givenLow)
        c.setData(alarm, Qt::BackgroundRole);
    row.append(c);
    c = cell(id, "(Punkte)", given.isEmpty() ? QString() : QString::number(gp), -gp, zustand);
    c.setData(difference, Qt::BackgroundRole);
    row.append(c);
    // A missing result gets 1000 and so stands behind all real results, whose keys are the negated
    // points.
    const int resultSort = resultPresent ? -resultPoints : 1000;
    c = cell(id, "Errechnet", resultPresent ? result : QString(), resultSort, zustand);
    if (resultLow)
        c.setData(alarm, Qt::BackgroundRole);
    row.append(c);
    c = cell(id, "(PunkteErr)", resultPresent ? QString::number(resultPoints) : QString(), resultSort,
             zustand);
    c.setData(difference, Qt::BackgroundRole);
    row.append(c);

    const bool percentMode = isPercentMode(m_berechnungsmodus);
    for (int i = 0; i < m_komponenten.size(); ++i) {
        const QString name = m_komponenten.at(i).value(QStringLiteral("Name"));
        // The setting is looked up by position: the second component reads "Bewertung1Obligat".
        // The order of m_komponenten therefore has to match that numbering.
        const bool obligat =
            m_model->getMetaAppValue(m_appName, m_kurs, "Bewertung" + QString::number(i) + "Obligat") == "ja";
        QString text;
        QVariant sortKey;
        QSize hint(10, 10);
        if (percentMode) {
            const std::optional<double> percent = percents.value(i);
            if (!percent) {
                sortKey = 1;
                hint = QSize(0, 0);
            } else {
                // The fraction is cut off, not rounded: 79.9 shows as "79" with the key -79. A
                // missing percentage has the key 1 and follows even 0 %.
                const int v = int(*percent);
                text = QString::number(v);
                sortKey = -v;
            }
        } else {
            text = texts.value(i);
            // Missing points become -1 and, negated, 1, which places them last as in the
            // percentage modes.
            sortKey = -points.value(i).value_or(-1);
        }
        c = cell(id, name, text, sortKey, zustand);
        c.setData(hint, Qt::SizeHintRole);
        if (text.isEmpty() && obligat)
            c.setData(alarm, Qt::BackgroundRole);
        row.append(c);
        // A weight is shown only beside a visible value. Without one the cell stays empty and
        // sorts last with 1000, whatever weight was computed.
        const bool shown = !text.isEmpty() && weights.value(i).has_value();
        const int weight = shown ? int(*weights.value(i)) : 0;
        c = cell(id, "Gewicht " + name, shown ? QString::number(weight) : QString(), shown ? -weight : 1000,
                 zustand);
        if (!shown && obligat)
            c.setData(alarm, Qt::BackgroundRole);
        row.append(c);
    }
    return row;
}
