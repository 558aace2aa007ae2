/*
 * Keeps one list of App kinds and answers from it how a kind is built. Registrations fill the list
 * through install, find searches it by kind, and createNewEvent combines the two to start an event
 * with the kind's own values.
 */
#include "framework/app/AppFamily.h"

#include "framework/editor/KursVorfallEdit.h"

AppFamily::NewEventValues AppFamily::fixedValues(const QHash<QString, QString>& values)
{
    // The lambda keeps its own copy of the values and ignores its arguments.
    return [values](MyModel*, const QString&, const QString&) { return values; };
}

QString AppFamilies::kindOf(const QString& type, const QString& appName)
{
    return type == QLatin1String("Spezialtyp") ? appName : type;
}

QList<AppFamily>& AppFamilies::all()
{
    // Created on first use, so it exists whenever a caller needs it.
    static QList<AppFamily> families;
    return families;
}

void AppFamilies::install(const QList<Registration>& registrations)
{
    for (Registration registration : registrations) {
        AppFamily family;
        registration(family);
        // Kinds are not compared here; of two equal ones find returns the first.
        all().append(family);
    }
}

const AppFamily* AppFamilies::find(const QString& kind)
{
    if (kind.isEmpty())
        return nullptr;
    // The result points into the list, so do not keep it across changes.
    for (const AppFamily& family : all())
        if (family.kind == kind)
            return &family;
    return nullptr;
}

void AppFamilies::add(const AppFamily& family)
{
    QList<AppFamily>& families = all();
    for (AppFamily& each : families) {
        if (each.kind == family.kind) {
            // Replaced in place, so the order stays.
            each = family;
            return;
        }
    }
    families.append(family);
}

QString AppFamilies::createNewEvent(MyModel* model, const QString& type, const QString& id,
                                    const QString& appName, const QString& bereich)
{
    const AppFamily* family = find(kindOf(type, appName));
    if (!family || !family->newEvent)
        return QString();
    return KursVorfallEdit::createNewVorfall(model, type, id, appName, bereich,
                                             family->newEvent(model, appName, bereich));
}
