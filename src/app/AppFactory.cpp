/*
 * Resolves an App kind through AppFamilies on each call and keeps no copy, so a family changed
 * there takes effect at the next call. The list of known kinds comes from MyModel instead, so
 * isKnownKind and canCreate can differ for the same kind.
 */
#include "app/AppFactory.h"

#include "model/MyModel.h"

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
    const AppFamily* family = AppFamilies::find(kind);
    // The condition groups as (family && fixedName), so an unknown kind keeps the requested name.
    return family && family->fixedName ? kind : requestedName;
}

bool AppFactory::showsKursOnDesk(const QString& kind)
{
    const AppFamily* family = AppFamilies::find(kind);
    return family && family->showsKursOnDesk;
}

bool AppFactory::isAlwaysOffered(const QString& kind)
{
    const AppFamily* family = AppFamilies::find(kind);
    return family && family->alwaysOffered;
}

void AppFactory::registerKind(const QString& kind, Creator creator)
{
    // Starts from a copy of the known family, so its flags, such as fixedName, survive and only
    // the creator changes.
    const AppFamily* known = AppFamilies::find(kind);
    AppFamily family = known ? *known : AppFamily();
    family.kind = kind;
    family.app = std::move(creator);
    AppFamilies::add(family);
}

void AppFactory::unregisterKind(const QString& kind)
{
    if (const AppFamily* known = AppFamilies::find(kind)) {
        AppFamily family = *known;
        family.app = nullptr;
        AppFamilies::add(family);
    }
}

bool AppFactory::canCreate(const QString& kind)
{
    const AppFamily* family = AppFamilies::find(kind);
    return family && family->app;
}

AbstractApp* AppFactory::create(const QString& kind, const Arguments& arguments)
{
    const AppFamily* family = AppFamilies::find(kind);
    return family && family->app ? family->app(arguments) : nullptr;
}
