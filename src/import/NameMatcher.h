#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// The similarity test of the store (MyModel::isSimilar with bigrams, case ignored) of one name
// against a fixed list of names, answered at once for the whole list: the list's bigrams are
// indexed once, so a school's export against a full data file stays fast. It gives exactly the
// store's answer: the store compares UTF-16 units, each folded on its own, and so does the index;
// a name with characters beyond the basic plane (two units each, which the store folds as a pair
// in one text and not in the other) is compared by the store's own test.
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
    static bool isIndexable(const QString& text);
    static QVector<quint32> bigrams(const QString& text);

    QStringList m_names;
    QVector<int> m_lengths; // length of each name; 0 for an empty one, -1 for one compared directly
    QHash<quint32, QVector<Posting>> m_index;
    mutable QVector<int> m_hits;
};
