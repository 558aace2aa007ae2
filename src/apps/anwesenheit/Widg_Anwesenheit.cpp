#include "apps/anwesenheit/Widg_Anwesenheit.h"

#include "apps/anwesenheit/AnwesenheitSummen.h"
#include "apps/anwesenheit/ListModelAnwesenheit.h"

Widg_Anwesenheit::Widg_Anwesenheit(const QString& id, const QString& kursName, const Stores& stores,
                                   QWidget* parent)
    : VorfallContextWidget(QStringLiteral("Anwesenheit"), QStringLiteral("Spezialtyp"), id, kursName, stores,
                           parent)
{
    setObjectName(QStringLiteral("Widg_Anwesenheit"));
    buildPanel();
}

Widg_Anwesenheit::~Widg_Anwesenheit() = default;

QStandardItemModel* Widg_Anwesenheit::makeListModel(QWidget* parent)
{
    return new ListModelAnwesenheit(m_kurs, m_id, m_model, rowHeight(), parent);
}

QStringList Widg_Anwesenheit::summary(const QList<QHash<QString, QString>>& events)
{
    const AnwesenheitSummen s = AnwesenheitSummen::of(events);
    const auto n = [](int value) { return QString::number(value); };
    const QString gefehlt = s.gezaehlteFehlzeiten == 0
                                ? QStringLiteral("Gefehlt: -")
                                : QStringLiteral("Gefehlt:") + n(s.gezaehlteFehlzeiten) +
                                      QStringLiteral("x(") + n(s.gezaehlteStunden) + QStringLiteral("Std),") +
                                      n(s.unentschuldigteFehlzeiten) + QStringLiteral("u");
    const QString verspaetet = s.verspaetungen == 0 ? QStringLiteral("Verspätet: -")
                                                    : QStringLiteral("Verspätet:") + n(s.verspaetungen) +
                                                          QStringLiteral("x(") + n(s.verspaetungsMinuten) +
                                                          QStringLiteral("min)");
    const QString schulisch = s.schulischeFehlzeiten == 0 && s.schulischeMinuten == 0
                                  ? QStringLiteral("Schulisch: -")
                                  : QStringLiteral("Schulisch:") + n(s.schulischeFehlzeiten) +
                                        QStringLiteral("x(") + n(s.schulischeStunden) +
                                        QStringLiteral("Std), Versp.:") + n(s.schulischeMinuten) +
                                        QStringLiteral("min");
    return {gefehlt, verspaetet, schulisch};
}
