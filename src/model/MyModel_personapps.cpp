#include "model/MyModel.h"

#include "model/ModelLogging.h"

namespace {
const QString TagAnwendungsname = QStringLiteral("Anwendungsname");
const QString TagUpdate = QStringLiteral("Update");
const QString AttrBereich = QStringLiteral("Bereich");
const QString ScopeGlobal = QStringLiteral("global");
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
    QDomElement app = m_document.createElement(QStringLiteral("Anwendung"));
    QDomElement name = m_document.createElement(TagAnwendungsname);
    name.setAttribute(AttrBereich, scope);
    name.appendChild(m_document.createTextNode(appName));
    app.appendChild(name);
    QDomElement type = m_document.createElement(QStringLiteral("Typ"));
    type.appendChild(m_document.createTextNode(typ));
    app.appendChild(type);
    return !person.appendChild(app).isNull();
}

bool MyModel::isUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich) const
{
    return getAppValue(personId, appName, bereich, TagUpdate) == Notwendig;
}

void MyModel::setUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich,
                                 bool necessary)
{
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
