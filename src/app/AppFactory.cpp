#include "app/AppFactory.h"

#include "model/MyModel.h"

#include <QHash>

namespace {

using Registry = QHash<QString, AppFactory::Creator>;

// The families built into the program, one line each:
//     registry.insert(QStringLiteral("Zählen"), AppFactory::standard<App_Zaehlen>());
void registerFamilies(Registry& registry)
{
    Q_UNUSED(registry)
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
