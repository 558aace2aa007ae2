#include "apps/hausaufgaben/Widg_Hausaufgaben.h"

#include "apps/hausaufgaben/ListModelHausaufgaben.h"
#include "model/SafeFileName.h"

namespace {
const QString App = QStringLiteral("Hausaufgaben");

QString sumText(double sum)
{
    return QString::number(sum, 'g', 6);
}
} // namespace

Widg_Hausaufgaben::Widg_Hausaufgaben(const QString& id, const QString& kursName, const Stores& stores,
                                     QWidget* parent)
    : VorfallContextWidget(App, QStringLiteral("Spezialtyp"), id, kursName, stores, parent)
{
    buildPanel();
}

Widg_Hausaufgaben::~Widg_Hausaufgaben() = default;

QStringList Widg_Hausaufgaben::summary(const QList<QHash<QString, QString>>& events)
{
    double homework = 0, shown = 0, material = 0;
    int homeworkEvents = 0, materialEvents = 0, mails = 0, signedMails = 0;
    for (const QHash<QString, QString>& event : events) {
        const QString typ = event.value(QStringLiteral("Typ"));
        const bool gezeigt = event.value(QStringLiteral("Gezeigt")) == QLatin1String("ja");
        // Single precision, as the desk reads the weights.
        const double wert = double(event.value(QStringLiteral("Wert")).toFloat());
        if (typ == QLatin1String("Hausaufgaben")) {
            homework += wert;
            ++homeworkEvents;
            if (gezeigt)
                shown += wert;
        } else if (typ == QLatin1String("Material")) {
            material += wert;
            ++materialEvents;
        } else if (typ == QLatin1String("Email")) {
            ++mails;
            if (gezeigt)
                ++signedMails;
        }
    }
    return {homeworkEvents == 0
                ? QStringLiteral("Fehlende HA: -")
                : QStringLiteral("Fehlende HA: %1 (%2 nachgez.), %3 Vorf.")
                      .arg(sumText(homework), sumText(shown), QString::number(homeworkEvents)),
            materialEvents == 0 ? QStringLiteral("Material verg.: -")
                                : QStringLiteral("Material verg.: %1, %2 Vorf.")
                                      .arg(sumText(material), QString::number(materialEvents)),
            mails == 0 ? QStringLiteral("Emails: -")
                       : QStringLiteral("Emails: %1 (%2 unterschr.)")
                             .arg(QString::number(mails), QString::number(signedMails))};
}

QStandardItemModel* Widg_Hausaufgaben::makeListModel(QWidget* parent)
{
    return new ListModelHausaufgaben(m_kurs, m_id, m_model, rowHeight(), parent);
}

QString Widg_Hausaufgaben::notesFile() const
{
    return SafeFileName::fromData(m_id + QStringLiteral("_Hausaufgaben_Notizen.htm"));
}
