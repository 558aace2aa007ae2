#include "app/AppFactory.h"

#include "desk/ButtonItem.h"
#include "apps/anwesenheit/VorfallEdit_EinzelDoppel.h"
#include "apps/anwesenheit/App_Anwesenheit.h"
#include "apps/bewertung15_0/App_Bewertung15_0.h"
#include "apps/hausaufgaben/App_Hausaufgaben.h"
#include "apps/plusminus/App_PlusMinus.h"
#include "apps/status/App_Status.h"
#include "apps/stundenplan/App_Stundenplan.h"
#include "apps/zaehlen/App_Zaehlen.h"
#include "apps/zensur/App_Zensur.h"
#include "model/MyModel.h"

#include <QHash>

namespace {

using Registry = QHash<QString, AppFactory::Creator>;

// The families built into the program, one line each.
void registerFamilies(Registry& registry)
{
    registry.insert(QStringLiteral("Anwesenheit"), AppFactory::standard<App_Anwesenheit>());
    registry.insert(QStringLiteral("Hausaufgaben"), AppFactory::standard<App_Hausaufgaben>());
    registry.insert(QStringLiteral("Bewertung15_0"), AppFactory::standard<App_Bewertung15_0>());
    registry.insert(QStringLiteral("Bewertung+-"), AppFactory::standard<App_PlusMinus>());
    registry.insert(QStringLiteral("Zählen"), AppFactory::standard<App_Zaehlen>());
    registry.insert(QStringLiteral("Status"), AppFactory::standard<App_Status>());
    registry.insert(QStringLiteral("Stundenplan"), AppFactory::standard<App_Stundenplan>());
    registry.insert(QStringLiteral("Zensur"), AppFactory::standard<App_Zensur>());
}

Registry& registry()
{
    static Registry families = [] {
        Registry built;
        registerFamilies(built);
        return built;
    }();
    return families;
}

} // namespace

QStringList AppFactory::kinds()
{
    return MyModel::getAppTypeList(true);
}

bool AppFactory::isKnownKind(const QString& kind)
{
    return kinds().contains(kind, Qt::CaseSensitive);
}

QString AppFactory::instanceName(const QString& kind, const QString& requestedName)
{
    static const QStringList fixedNames{
        QStringLiteral("Anwesenheit"), QStringLiteral("Hausaufgaben"), QStringLiteral("Raumbau"),
        QStringLiteral("Stundenplan"), QStringLiteral("Notizen"),      QStringLiteral("Sitzplan"),
        QStringLiteral("Apps"),        QStringLiteral("Kurse")};
    return fixedNames.contains(kind) ? kind : requestedName;
}

bool AppFactory::showsKursOnDesk(const QString& kind)
{
    static const QStringList pupilKinds{QStringLiteral("Zählen"),        QStringLiteral("Status"),
                                        QStringLiteral("Anwesenheit"),   QStringLiteral("Hausaufgaben"),
                                        QStringLiteral("Bewertung+-"),   QStringLiteral("Bewertung15_0"),
                                        QStringLiteral("Zensur"),        QStringLiteral("Sitzplan"),
                                        QStringLiteral("Basisdaten")};
    return pupilKinds.contains(kind);
}

void AppFactory::registerKind(const QString& kind, Creator creator)
{
    registry().insert(kind, std::move(creator));
}

void AppFactory::unregisterKind(const QString& kind)
{
    registry().remove(kind);
}

bool AppFactory::canCreate(const QString& kind)
{
    return registry().contains(kind);
}

AbstractApp* AppFactory::create(const QString& kind, const Arguments& arguments)
{
    const auto it = registry().constFind(kind);
    return it == registry().constEnd() ? nullptr : it.value()(arguments);
}
