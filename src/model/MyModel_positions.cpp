#include "model/MyModel.h"

#include "model/MainDataTags.h"

using namespace MainDataTags;

namespace {
const QString TagPultposition = QStringLiteral("Pultposition");
} // namespace

QString MyModel::metaAppTextAt(const QString& childTag, int number, const QString& resultTag) const
{
    const QString text = QString::number(number);
    const QDomElement root = m_document.documentElement();
    for (QDomElement app = root.firstChildElement(TagMetaApp); !app.isNull();
         app = app.nextSiblingElement(TagMetaApp)) {
        const QDomElement child = app.firstChildElement(childTag);
        if (!child.isNull() && child.text() == text)
            return app.firstChildElement(resultTag).text();
    }
    return QString();
}

QString MyModel::getAppNameAtPosition(int position) const
{
    return metaAppTextAt(TagPosition, position, QStringLiteral("Anwendungsname"));
}

QString MyModel::getAppNameAtPultposition(int pultposition) const
{
    return metaAppTextAt(TagPultposition, pultposition, QStringLiteral("Anwendungsname"));
}

QString MyModel::getAppTypeAtPultposition(int pultposition) const
{
    return metaAppTextAt(TagPultposition, pultposition, QStringLiteral("Typ"));
}

int MyModel::getAppPositionAt(const QPointF& pos, const QString& bereich)
{
    const double side = getAppIconPos(2).x() - getAppIconPos(1).x();
    const QList<int> places = getAppPositions(bereich).uniqueKeys();
    for (const int n : places) {
        if (n <= 0)
            continue;
        const QPointF corner = getAppIconPos(n);
        if (corner.x() < pos.x() && pos.x() < corner.x() + side && corner.y() < pos.y() &&
            pos.y() < corner.y() + side)
            return n;
    }
    return -1;
}

void MyModel::moveAppToPosition(const QString& appName, int position)
{
    setModified(true);
    // Only a global App holds a bar place; for any other name the shifts below would move the
    // others off their places while the App itself is not written.
    const QString max = getMetaDBValue(QStringLiteral("AnwendungMaxPosition"));
    const int old = getMetaAppValue(appName, ScopeGlobal, TagPosition).toInt();
    if (!hasMetaApp(appName, ScopeGlobal) || old < 1)
        return;
    // Places stay 1 up to the counter: a drop beyond the last place moves the App to the end.
    const int target = qBound(1, position, qMax(max.toInt(), old) + 1);
    if (old == target)
        return;
    const QMultiMap<int, QString> m = getAppPositions(QString());
    const auto place = [&](const QString& name, int n) {
        if (!name.isEmpty())
            setMetaAppValue(name, ScopeGlobal, TagPosition, QString::number(n));
    };
    if (old < target) {
        for (int i = old + 1; i <= target - 1; ++i)
            place(m.value(i), i - 1);
        place(appName, target - 1);
    } else {
        for (int i = target; i <= old - 1; ++i)
            place(m.value(i), i + 1);
        place(appName, target);
    }
}

int MyModel::getPultPosition(const QString& appName) const
{
    return getMetaAppValue(appName, ScopeGlobal, TagPultposition).toInt();
}

void MyModel::setPultPosition(const QString& appName, int pultposition)
{
    setModified(true);
    // Only a global App can sit on the desk; any other name would only take the slot's App off it.
    if (!hasMetaApp(appName, ScopeGlobal))
        return;
    const QString other = getAppNameAtPultposition(pultposition);
    const QString oldSlot = findMetaApp(appName, ScopeGlobal).firstChildElement(TagPultposition).text();
    setMetaAppValue(appName, ScopeGlobal, TagPultposition, QString::number(pultposition));
    if (!other.isEmpty() && other != appName)
        setMetaAppValue(other, ScopeGlobal, TagPultposition, oldSlot);
}
