#include "import/NameMatcher.h"

#include <QSet>

QVector<quint32> NameMatcher::bigrams(const QString& text)
{
    // One blank on either side, as the store pads; case folded as its case-insensitive search.
    const QString padded = QLatin1Char(' ') + text.toCaseFolded() + QLatin1Char(' ');
    QVector<quint32> grams;
    grams.reserve(padded.size() - 1);
    for (int i = 0; i + 1 < padded.size(); ++i)
        grams.append((quint32(padded.at(i).unicode()) << 16) | padded.at(i + 1).unicode());
    return grams;
}

NameMatcher::NameMatcher(const QStringList& names)
{
    m_lengths.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        m_lengths.append(name.size());
        if (name.isEmpty())
            continue;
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
        // The store divides by the window count of the shorter padded text.
        const int divisor = qMin(length, int(name.size())) + 1;
        if (100.0 * m_hits.at(i) / divisor > threshold)
            return i;
    }
    return -1;
}
