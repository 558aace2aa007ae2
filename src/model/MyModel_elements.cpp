#include "model/MyModel.h"

QString MyModel::getMetaDBValue(const QString& key) const
{
    return m_document.documentElement().firstChildElement(QStringLiteral("META_DB")).firstChildElement(key).text();
}

double MyModel::getMaxValue(const QDomNode& node, const QString& tagName, int& count)
{
    // Covers the node, its following siblings and all their descendants. Walked with an explicit
    // stack: the sibling chains of large files are far deeper than the call stack allows.
    double best = 0.0;
    QList<QDomElement> pending;
    if (!node.isNull())
        pending.append(node.isElement() ? node.toElement() : node.nextSiblingElement());
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        if (element.isNull())
            continue;
        if (element.tagName() == tagName) {
            ++count;
            best = qMax(best, double(element.text().toFloat()));
        }
        pending.append(element.nextSiblingElement());
        pending.append(element.firstChildElement());
    }
    return best;
}
