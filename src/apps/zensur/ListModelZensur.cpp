/*
 * Builds the list of one pupil's components, one row of six cells per component, from parallel
 * lists in which index j belongs to component j. The constructor formats the texts and hands them
 * with the raw numbers to addKomponente, which stores display text and sort value under separate
 * roles.
 */
#include "apps/zensur/ListModelZensur.h"

namespace {
QString numberText(const std::optional<double>& value)
{
    return value ? QString::number(*value, 'g', 6) : QString();
}
} // namespace

ListModelZensur::ListModelZensur(const QString& appName, const QString& personId, const QString& kurs, MyModel*,
                                 int rowHeight, QObject* parent, const QList<Komponente>& komponenten,
                                 const QList<QString>& texts, const QList<std::optional<double>>& percents,
                                 const QList<std::optional<int>>&, const QList<bool>&,
                                 const QList<std::optional<double>>& weights)
    : QStandardItemModel(0, 6, parent), m_appName(appName), m_kurs(kurs)
{
    setHorizontalHeaderLabels({tr("App"), tr("Note"), tr("%"), tr("Gewicht"), tr("fix"), tr("notw.")});
    setHeaderData(0, Qt::Horizontal, QSize(1, rowHeight), Qt::SizeHintRole);
    for (int j = 0; j < komponenten.size(); ++j) {
        const Komponente& k = komponenten.at(j);
        // value() gives an empty optional when a list is shorter than the components, so a missing
        // entry is treated like a component without data.
        const std::optional<double> percent = percents.value(j);
        const std::optional<double> weight = weights.value(j);
        QString weightText = numberText(weight);
        const QString configured = k.value(QStringLiteral("Gewicht"));
        // An effective weight of 50 with 40 configured gives "50(40)", equal weights give a plain
        // "40", and a missing weight leaves "(40)".
        if (!weight || *weight != double(configured.toInt()))
            weightText += QLatin1Char('(') + configured + QLatin1Char(')');
        addKomponente(personId,
                      {k.value(QStringLiteral("Name")), texts.value(j), numberText(percent), weightText,
                       k.value(QStringLiteral("Fix")) == QLatin1String("ja") ? QStringLiteral("fix")
                                                                           : QStringLiteral("var."),
                       k.value(QStringLiteral("Obligat")) == QLatin1String("ja") ? QStringLiteral("zwin.")
                                                                               : QStringLiteral("verz.")},
                      {percent.value_or(-1), weight.value_or(-1)}, rowHeight);
    }
}

ListModelZensur::~ListModelZensur() = default;

void ListModelZensur::addKomponente(const QString& personId, const QStringList& cells, const QList<double>& numbers,
                                    int rowHeight)
{
    QList<QStandardItem*> row;
    // Columns 2 and 3 take their sort values from numbers at index 0 and 1, hence c - 2 below; the
    // caller has to pass percentage first and weight second.
    for (int c = 0; c < 6; ++c) {
        auto* item = new QStandardItem(cells.value(c));
        // Percentage and weight sort by their numbers, the rest by text.
        if (c == 2 || c == 3)
            item->setData(numbers.value(c - 2, -1), SortRole);
        else
            item->setData(cells.value(c), SortRole);
        row.append(item);
    }
    // The first cell carries the pupil's id beside its visible text, and its size hint sets the
    // height for the row.
    row.at(0)->setData(personId, Qt::UserRole);
    row.at(0)->setData(QSize(1, rowHeight), Qt::SizeHintRole);
    // Inserting at the top reverses the order: components A, B, C end up as C, B, A.
    insertRow(0, row);
}
