#include "import/NameMatcher.h"

#include "model/MyModel.h"

#include <QSet>

bool NameMatcher::isIndexable(const QString& text)
{
    for (const QChar c : text)
        if (c.isSurrogate())
            return false;
    return true;
}

QVector<quint32> NameMatcher::bigrams(const QString& text)
{
    // One blank on either side, as the store pads; each unit folded as its case-insensitive
    // search folds it.
    QVector<ushort> units;
    units.reserve(text.size() + 2);
    units.append(' ');
    for (const QChar c : text)
        units.append(c.toCaseFolded().unicode());
    units.append(' ');
    QVector<quint32> grams;
    grams.reserve(units.size() - 1);
    for (int i = 0; i + 1 < units.size(); ++i)
        grams.append((quint32(units.at(i)) << 16) | units.at(i + 1));
    return grams;
}

NameMatcher::NameMatcher(const QStringList& names) : m_names(names)
{
    m_lengths.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (name.isEmpty()) {
            m_lengths.append(0);
            continue;
        }
        if (!isIndexable(name)) {
            m_lengths.append(-1);
            continue;
        }
        m_lengths.append(name.size());
        QHash<quint32, int> counts;
        for (quint32 gram : bigrams(name))
            ++counts[gram];
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            m_index[it.key()].append({i, it.value()});
    }
    m_hits.resize(names.size());
}

int NameMatcher::firstSimilar(const QString& name, double threshold) const
{
    if (name.isEmpty())
        return -1;
    const auto store = [&](int i) {
        return MyModel::isSimilar(m_names.at(i), name, threshold, 2, Qt::CaseInsensitive);
    };
    if (!isIndexable(name)) {
        for (int i = 0; i < m_names.size(); ++i)
            if (store(i))
                return i;
        return -1;
    }
    m_hits.fill(0);
    // Every bigram of a listed name that occurs anywhere in the name is a hit, as often as the
    // listed name has it.
    const QVector<quint32> grams = bigrams(name);
    QSet<quint32> seen;
    for (quint32 gram : grams) {
        if (seen.contains(gram))
            continue;
        seen.insert(gram);
        const auto it = m_index.constFind(gram);
        if (it == m_index.cend())
            continue;
        for (const Posting& posting : it.value())
            m_hits[posting.name] += posting.count;
    }
    for (int i = 0; i < m_lengths.size(); ++i) {
        const int length = m_lengths.at(i);
        if (length == 0)
            continue;
        if (length < 0) {
            if (store(i))
                return i;
            continue;
        }
        // The store divides by the window count of the shorter padded text.
        const int divisor = qMin(length, int(name.size())) + 1;
        if (100.0 * m_hits.at(i) / divisor > threshold)
            return i;
    }
    return -1;
}
