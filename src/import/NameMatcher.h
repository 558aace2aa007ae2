#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The similarity test of the store (MyModel::isSimilar with bigrams, case ignored) of one name
// against a fixed list of names, answered at once for the whole list: the list's bigrams are
// indexed once, so a school's export against a full data file stays fast.
class NameMatcher
{
public:
    explicit NameMatcher(const QStringList& names);

    // The index of the first name of the list (in list order) n for which
    // MyModel::isSimilar(n, name, threshold, 2, Qt::CaseInsensitive) holds; -1 when none does.
    int firstSimilar(const QString& name, double threshold) const;

private:
    struct Posting
    {
        int name;
        int count;
    };
    static QVector<quint32> bigrams(const QString& text);

    QVector<int> m_lengths; // length of each name; 0 for an empty one
    QHash<quint32, QVector<Posting>> m_index;
    mutable QVector<int> m_hits;
};
