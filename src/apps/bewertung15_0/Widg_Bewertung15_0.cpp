#include "apps/bewertung15_0/Widg_Bewertung15_0.h"

#include "apps/bewertung15_0/BewertungStats.h"
#include "apps/bewertung15_0/ListModelBewertung15_0.h"
#include "model/MyModel.h"

#include <QLabel>
#include <QStandardItemModel>

Widg_Bewertung15_0::Widg_Bewertung15_0(const QString& appName, const QString& id, const QString& kurs,
                                       const Stores& stores, QWidget* parent)
    : VorfallContextWidget(appName, QStringLiteral("Bewertung15_0"), id, kurs, stores, parent)
{
    buildPanel();
}

Widg_Bewertung15_0::~Widg_Bewertung15_0() = default;

QStandardItemModel* Widg_Bewertung15_0::makeListModel(QWidget* parent)
{
    return new ListModelBewertung15_0(m_appName, m_id, m_kurs, m_model, rowHeight(), parent);
}

void Widg_Bewertung15_0::writeSummary(const QList<QHash<QString, QString>>&, QLabel* first, QLabel* second,
                                      QLabel* third)
{
    int total = 0, nbCount = 0, tCount = 0;
    double percent = 0, percentPoints = 0, points = 0;
    QString vorlage;
    calculateBewertungDetails(m_model, m_prefs, m_appName, m_kurs, m_id, nullptr, &total, &nbCount, &tCount,
                              &percent, &percentPoints, &points, &vorlage);
    // Only numbers and grade texts of our own go into these two lines: the grade is bold.
    const auto line = [&](const QString& caption, double value) {
        if (total == nbCount)
            return QStringLiteral("Durchschnittswert: (keine Daten)");
        const int p = int(value);
        return caption + QStringLiteral("<b>") + MyModel::punkteToNote(p) + QStringLiteral("</b> (") +
               QString::number(p) + QStringLiteral("P) / ") + QString::number(percent, 'g', 6) +
               QStringLiteral("%");
    };
    const QString percentLine = line(QStringLiteral("Durchschnitt (Prozent): "), percentPoints);
    const QString pointsLine = line(QStringLiteral("Durchschnitt (Punkte): "), points);
    const QString mode = m_model->getMetaAppValue(m_appName, m_kurs, QStringLiteral("Anzeigemodus"));
    first->setTextFormat(Qt::RichText);
    second->setTextFormat(Qt::RichText);
    if (mode == QLatin1String("beide Berechnungen")) {
        first->setText(percentLine);
        second->setText(pointsLine);
    } else if (mode == QLatin1String("Prozent-Durchschnitt")) {
        first->setText(percentLine);
        second->clear();
    } else if (mode == QLatin1String("Noten-Durchschnitt")) {
        first->setText(pointsLine);
        second->clear();
    }
    third->setText(QStringLiteral("Datenbasis: ") + QString::number(total) +
                   QStringLiteral(" Vorf. (davon ") + QString::number(total - nbCount) +
                   QStringLiteral(" gewertet)"));
}
