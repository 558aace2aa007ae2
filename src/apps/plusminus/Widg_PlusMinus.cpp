#include "apps/plusminus/Widg_PlusMinus.h"

#include "apps/plusminus/ListModelPlusMinus.h"
#include "apps/plusminus/PlusMinusAuswertung.h"
#include "model/MyModel.h"

#include <QLabel>

namespace {
const QString Global = QStringLiteral("global");
// The App kind of App_PlusMinus.
const QString Kind = QStringLiteral("Bewertung+-");
} // namespace

Widg_PlusMinus::Widg_PlusMinus(const QString& appName, const QString& id, const QString& kursName,
                               const Stores& stores, QWidget* parent)
    : VorfallContextWidget(appName, QStringLiteral("PlusMinus"), id, kursName, stores, parent)
{
    buildPanel();
}

Widg_PlusMinus::~Widg_PlusMinus() = default;

QString Widg_PlusMinus::personAppKind() const
{
    return Kind;
}

QStandardItemModel* Widg_PlusMinus::makeListModel(QWidget* parent)
{
    return new ListModelPlusMinus(m_appName, m_id, m_kurs, m_model, rowHeight(), parent);
}

QString Widg_PlusMinus::evaluationScope(const QList<QHash<QString, QString>>& events) const
{
    if (!m_kurs.isEmpty())
        return m_kurs;
    if (m_model->hasMetaApp(m_appName, Global))
        return Global;
    // Marks of courses whose settings may differ cannot be rated as one; "NB" carries no worth.
    QString shared;
    for (const QHash<QString, QString>& event : events) {
        const QString wert = event.value(QStringLiteral("Wert"));
        if (wert.isEmpty() || wert == QLatin1String("NB"))
            continue;
        const QString kurs = event.value(QStringLiteral("Kurs"));
        if (kurs.isEmpty() || (!shared.isEmpty() && kurs != shared))
            return QString();
        shared = kurs;
    }
    return shared;
}

void Widg_PlusMinus::writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                                  QLabel* third)
{
    const QString scope = evaluationScope(events);
    const PlusMinusAuswertung r = calculatePlusMinusDetails(m_model, m_prefs, m_appName, scope, m_id, events);
    // Only numbers and fixed texts go into the two rich-text lines.
    first->setTextFormat(Qt::RichText);
    second->setTextFormat(Qt::RichText);
    third->setTextFormat(Qt::PlainText);
    if (r.nb == r.rated || scope.isEmpty()) {
        first->setText(QStringLiteral("Notenvorschlag: (keine Daten)"));
    } else {
        const int points = int(r.points);
        first->setText(QStringLiteral("Notenvorschlag: <b>") + MyModel::punkteToNote(points) +
                       QStringLiteral("</b> (") + QString::number(points) + QStringLiteral("P) / ") +
                       QString::number(r.averagePercent, 'g', 6) + QStringLiteral("%"));
    }
    QString text = QStringLiteral("Einzeln: ");
    const std::pair<int, const char*> items[] = {{r.plusPlus, "x<b>++</b>"},   {r.plus, "x<b>+</b>"},
                                                 {r.null, "x<b>0</b>"},        {r.minus, "x<b>-</b>"},
                                                 {r.minusMinus, "x<b>--</b>"}, {r.nb, "x<b>NB</b>"},
                                                 {r.tVersuch, "x<b>T</b>!"}};
    for (const auto& item : items) {
        if (item.first <= 0)
            continue;
        if (text.size() > 9)
            text += QStringLiteral(",");
        text += QString::number(item.first) + QLatin1String(item.second);
    }
    second->setText(r.rated == 0 ? QStringLiteral("Einzeln: -") : text);
    third->setText(QStringLiteral("Datenbasis: ") + QString::number(r.rated) +
                   QStringLiteral(" Vorf. (davon ") + QString::number(r.rated - r.nb) +
                   QStringLiteral(" gewertet)"));
}
