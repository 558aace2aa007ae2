/*
 * Fills the context panel for one pupil: summary lines with both grades and the calculation
 * settings, and below them the list of components. writeSummary does the calculation and leaves
 * its results in members, which makeListModel passes to the list, so the summary has to be written
 * before the list is made. Opening a row or the button for new entries just emits a signal and
 * changes no data here.
 */
#include "apps/zensur/Widg_Zensur.h"

#include "apps/zensur/App_Zensur.h"
#include "apps/zensur/ListModelZensur.h"
#include "desk/ButtonItem.h"
#include "model/MyModel.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeView>

namespace {
const QString Keys[] = {QStringLiteral("Notenprozente"), QStringLiteral("Berechnungsmodus")};
} // namespace

const ContextPanelFamily Widg_Zensur::family = [] {
    ContextPanelFamily panel;
    panel.appType = QStringLiteral("Zensur");
    panel.columnWidths = {16, 4, 3, 7, 4};
    panel.redrawSortColumn = -1;
    panel.selectsAlle = true;
    panel.newEventCaption = QStringLiteral("+ Einstellungen ändern");
    return panel;
}();

Widg_Zensur::Widg_Zensur(const QString& appName, const QString& id, const QString& kursName,
                         const Stores& stores, QWidget* parent)
    : FamilyContextWidget(appName, id, kursName, stores, parent, BuiltByPanel)
{
    // Started from this constructor, because overrides of this class can be reached only after the
    // base part has been constructed.
    buildPanel();
}

Widg_Zensur::~Widg_Zensur() = default;

void Widg_Zensur::writeSummary(const QList<QHash<QString, QString>>&, QLabel* first, QLabel* second,
                               QLabel* third)
{
    m_komponenten = getZensurKomponenten(m_model, m_prefs, m_owner, m_appName, m_kurs);
    QStringList names;
    for (const Komponente& k : qAsConst(m_komponenten))
        names.append(k.value(QStringLiteral("Name")));
    const ZensurVorfallListen events = m_model->getVorfallListsOfPersons({m_id}, names, m_kurs);
    QString result;
    int resultPoints = -1;
    // The lists are reused at each refresh. Emptying them keeps old values from mixing with the
    // new ones, which the list model matches to the components by index.
    m_texts.clear();
    m_percents.clear();
    m_points.clear();
    m_hasData.clear();
    m_weights.clear();
    const bool ok = calculateZensur(m_model, m_prefs, m_owner, m_id, m_appName, m_kurs, events, m_komponenten,
                                    m_texts, m_percents, m_points, m_hasData, m_weights, result, resultPoints,
                                    &m_overWeightWarned);

    const QString given = m_model->getAppValue(m_id, m_appName, m_kurs, QStringLiteral("Data1"),
                                               QStringLiteral("Kurs"), m_kurs);
    // The given grade is the teacher's text: escaped in the one rich-text line.
    first->setTextFormat(Qt::RichText);
    // At 11 points the line ends in "(11P)". Escaping is needed because a "<" in the grade would
    // otherwise be read as markup.
    first->setText(given.isEmpty()
                       ? QStringLiteral("Note: (Keine Note vergeben)")
                       : QStringLiteral("Note: <strong>") + given.toHtmlEscaped() +
                             QStringLiteral("</strong> (") + QString::number(MyModel::noteToPunkte(given)) +
                             QStringLiteral("P)"));
    // Without a result the distance is set to -1, the same value getPunkteAbweichung gives for a
    // missing grade, so both cases stay uncoloured.
    const int abweichung = ok ? getPunkteAbweichung(m_model, given, result) : -1;
    // Distances of -1 and 0 set an empty style sheet, which also removes a colour left from an
    // earlier refresh. 1 takes one colour, 2 or more the other.
    first->setStyleSheet(abweichung <= 0 ? QString()
                         : abweichung == 1
                             ? QStringLiteral("background:") + m_model->colorString3 + QLatin1Char(';')
                             : QStringLiteral("background:") + m_model->colorString5 + QLatin1Char(';'));
    second->setText(ok ? QStringLiteral("Errechnet: ") + result + QStringLiteral(" (") +
                             QString::number(resultPoints) + QStringLiteral("P)")
                       : QStringLiteral("Errechnet: (Kein Ergebnis)"));
    const QString notenprozente = m_model->getMetaAppValue(m_appName, m_kurs, Keys[0], QString(), QString());
    third->setText(QStringLiteral("Prozent-Noten-Zuordnung: ") +
                   (notenprozente.isEmpty() ? QStringLiteral("(keine)") : notenprozente));
    const QString modus = m_model->getMetaAppValue(m_appName, m_kurs, Keys[1], QString(), QString());
    // The method is handed three labels, so the line for the mode is fetched separately. The
    // stored text is shown as it is, with "(keiner)" for an empty one.
    summaryLabel(3)->setText(QStringLiteral("Berechnungsmodus: ") +
                             (modus.isEmpty() ? QStringLiteral("(keiner)") : modus));
}

QStandardItemModel* Widg_Zensur::makeListModel(QWidget* parent)
{
    return new ListModelZensur(m_appName, m_id, m_kurs, m_model, rowHeight(), parent, m_komponenten, m_texts,
                               m_percents, m_points, m_hasData, m_weights);
}

// Copies of the results go in at construction, so a later calculation shows up only in a newly
// made model.
int Widg_Zensur::listSortRole() const
{
    // Sorting by the displayed text would compare weights as strings and put "9" above "40"; this
    // role holds the numbers.
    return ListModelZensur::SortRole;
}

void Widg_Zensur::sortFirstTime(QTreeView* list)
{
    // The heaviest component on top.
    list->sortByColumn(0, Qt::AscendingOrder);
    // The last sort decides the order, and the one by name before it can matter only between equal
    // weights. Components without a weight sort as -1 and end at the bottom.
    list->sortByColumn(3, Qt::DescendingOrder);
}

void Widg_Zensur::openRow(int sourceRow)
{
    // The row counts in the unsorted model, not in the visible order. Its first cell holds the
    // component's name, which is the App the panel is asked to switch to.
    emit changeContextWidgetTo(listModel()->index(sourceRow, 0).data().toString());
}

void Widg_Zensur::neuerVorfall()
{
    // No event is recorded for this kind of App, so the button asks for the App's settings to be
    // opened.
    emit editAppsSignal(m_appName, m_kurs);
}
