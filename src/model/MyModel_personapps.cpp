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

// The flag "Update" is one per pupil and course. An element of a course App serves that course alone
// and keeps one plain child "Update". An element of a global App serves every course of the pupil and
// keeps its cached values per course: the plain child then says whether the values of every course
// are out of date, and a child "Update" with the attribute "Kurs" records, for one course, that its
// values were computed since. Every writer flags the element as a whole (the values of any course may
// rest on the event it changed); drawing a course clears only that course's answer.
namespace {
const QString AttrKurs = QStringLiteral("Kurs");

QDomElement plainFlag(const QDomElement& personApp)
{
    for (QDomElement flag = personApp.firstChildElement(TagUpdate); !flag.isNull();
         flag = flag.nextSiblingElement(TagUpdate)) {
        if (!flag.hasAttribute(AttrKurs))
            return flag;
    }
    return QDomElement();
}

QDomElement courseFlag(const QDomElement& personApp, const QString& kurs)
{
    for (QDomElement flag = personApp.firstChildElement(TagUpdate); !flag.isNull();
         flag = flag.nextSiblingElement(TagUpdate)) {
        if (flag.hasAttribute(AttrKurs) && flag.attribute(AttrKurs) == kurs)
            return flag;
    }
    return QDomElement();
}

// Whether the element keeps an answer per course for this scope.
bool perCourse(const QDomElement& personApp, const QString& bereich)
{
    return bereich != ScopeGlobal && bereich != ScopeAll &&
           personApp.firstChildElement(TagAnwendungsname).attribute(AttrBereich) == ScopeGlobal;
}

QList<QDomElement> courseFlags(const QDomElement& personApp)
{
    QList<QDomElement> flags;
    for (QDomElement flag = personApp.firstChildElement(TagUpdate); !flag.isNull();
         flag = flag.nextSiblingElement(TagUpdate)) {
        if (flag.hasAttribute(AttrKurs))
            flags.append(flag);
    }
    return flags;
}
} // namespace

bool MyModel::isUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich) const
{
    const QDomElement personApp = findPersonApp(personId, appName, bereich);
    if (perCourse(personApp, bereich)) {
        const QDomElement own = courseFlag(personApp, bereich);
        if (!own.isNull())
            return own.text() == Notwendig;
    }
    return plainFlag(personApp).text() == Notwendig;
}

void MyModel::setUpdateNotwendig(const QString& personId, const QString& appName, const QString& bereich,
                                 bool necessary)
{
    QDomElement personApp = findPersonApp(personId, appName, bereich);
    if (personApp.isNull())
        return;
    if (necessary) {
        flagForUpdate(personApp);
        return;
    }
    // The flag is cleared once the display cache was computed again: that changes no data.
    UnmarkedWrites recomputed(this);
    clearUpdateFlag(personApp, bereich);
}

void MyModel::setUpdateNotwendigAll(const QString& appName, const QString& bereich, bool necessary)
{
    const QList<QDomElement> personApps = findPersonApps(appName, bereich);
    for (QDomElement personApp : personApps) {
        if (necessary)
            flagForUpdate(personApp);
        else
            clearUpdateFlag(personApp, bereich);
    }
}

void MyModel::flagForUpdate(QDomElement personApp)
{
    if (personApp.isNull())
        return;
    setModified(true);
    writeFlag(personApp, plainFlag(personApp), Notwendig);
    for (const QDomElement& flag : courseFlags(personApp))
        deleteElement(flag);
}

void MyModel::clearUpdateFlag(QDomElement personApp, const QString& bereich)
{
    if (personApp.isNull())
        return;
    setModified(true);
    if (perCourse(personApp, bereich)) {
        QDomElement own = courseFlag(personApp, bereich);
        if (plainFlag(personApp).text() == Notwendig) {
            // The other courses stay out of date.
            writeFlag(personApp, own, QString(), &bereich);
            return;
        }
        if (!own.isNull())
            deleteElement(own);
    } else {
        // The whole element is up to date: no course keeps an answer of its own.
        for (const QDomElement& flag : courseFlags(personApp))
            deleteElement(flag);
    }
    writeFlag(personApp, plainFlag(personApp), QString());
}

void MyModel::writeFlag(QDomElement personApp, const QDomElement& old, const QString& value, const QString* kurs)
{
    QDomElement flag = m_document.createElement(TagUpdate);
    if (kurs)
        flag.setAttribute(AttrKurs, *kurs);
    flag.appendChild(m_document.createTextNode(value));
    if (!old.isNull())
        personApp.replaceChild(flag, old);
    else if (personApp.appendChild(flag).isNull())
        qCDebug(lcModel) << "Das Erzeugte ist NULL";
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
