#include "apps/status/Widg_Status.h"

#include "apps/status/ListModelStatus.h"

#include <QGraphicsScene>
#include <QLabel>

Widg_Status::Widg_Status(const QString& appName, const QString& id, const QString& kursName, MyModel* model,
                         MyRoomModel* roomModel, MySchedModel* schedModel, MyPrefModel* prefs,
                         QGraphicsScene* scene, QWidget* parent)
    : VorfallContextWidget(appName, QStringLiteral("Status"), id, kursName, model, roomModel, schedModel, prefs,
                           scene, parent)
{
    buildPanel();
}

Widg_Status::~Widg_Status() = default;

QStandardItemModel* Widg_Status::makeListModel(QWidget* parent)
{
    return new ListModelStatus(m_appName, m_kurs, m_id, m_model, rowHeight(), parent);
}

void Widg_Status::writeSummary(const QList<QHash<QString, QString>>& events, QLabel* first, QLabel* second,
                               QLabel* third)
{
    const int n = events.size();
    first->setText(n == 0 ? QStringLiteral("Keine Ereignisse")
                          : QString::number(n) + (n > 1 ? QStringLiteral(" Ereignisse") : QStringLiteral(" Ereignis")));
    second->hide();
    third->hide();
}
