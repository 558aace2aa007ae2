#include "model/MyModel.h"

#include "model/MainDataTags.h"
#include "model/ModelLogging.h"

#include <optional>

using namespace MainDataTags;

namespace {
const QString TagUpdate = QStringLiteral("Update");
const QString Notwendig = QStringLiteral("notwendig");
} // namespace

bool MyModel::hasPersonApp(const QString& personId, const QString& appName, const QString& bereich) const
{
    return !findPersonApp(personId, appName, bereich).isNull();
}

bool MyModel::addAppToPerson(const QString& personId, const QString& appName, const QString& typ,
                             const QString& bereich)
{
    const QString scope = hasMetaApp(appName, ScopeGlobal) ? ScopeGlobal : bereich;
    setModified(true);
    QDomElement person = findPerson(personId);
    if (person.isNull())
        return false;
    QDomElement app = newAppElement(TagAnwendung, appName, scope);
    appendTextElement(app, TagTyp, typ);
    return !person.appendChild(app).isNull();
}

bool MyModel::isUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich) const
{
    return getAppValue(personId, appName, bereich, TagUpdate) == Notwendig;
}

void MyModel::setUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich,
                                 bool necessary)
{
    // The flag is cleared once the display cache was computed again: that changes no data.
    std::optional<UnmarkedWrites> recomputed;
    if (!necessary)
        recomputed.emplace(this);
    setAppValue(personId, appName, bereich, TagUpdate, necessary ? Notwendig : QString());
}

void MyModel::setUpdateNotwendigAll(const QString& appName, const QString& bereich, bool necessary)
{
    const QList<QDomElement> personApps = findPersonApps(appName, bereich);
    for (const QDomElement& personApp : personApps)
        setChildValue(personApp, TagUpdate, necessary ? Notwendig : QString());
}

void MyModel::changeAllPersonsName(const QString& oldAppName, const QString& newAppName,
                                   const QString& bereich)
{
    setModified(true);
    const QList<QDomElement> personApps = findPersonApps(oldAppName, bereich);
    for (int i = 0; i < personApps.size(); ++i) {
        QDomElement personApp = personApps.at(i);
        const QDomElement old = personApp.firstChildElement(TagAnwendungsname);
        if (old.isNull()) {
            qCDebug(lcModel).noquote()
                << QStringLiteral("Fehler in Model:changeAllPersonsName - es wurde eine "
                                  "personApp ohne Anwendungsname gefunden. i=%1")
                       .arg(i);
            continue;
        }
        QDomElement renamed = m_document.createElement(TagAnwendungsname);
        renamed.setAttribute(AttrBereich, old.attribute(AttrBereich));
        renamed.appendChild(m_document.createTextNode(newAppName));
        personApp.replaceChild(renamed, old);
    }
}
