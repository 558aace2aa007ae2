/*
 * Reads the numbered mark names and colour words of one App from the settings into two parallel
 * lists. Later questions are answered from these lists without the model.
 */
#include "apps/status/StatusListe.h"

#include "model/MyModel.h"

StatusListe::StatusListe(MyModel* model, const QString& appName, const QString& bereich)
{
    // Without a model the list stays empty: indexOf gives -1 and nextName an empty name.
    if (!model)
        return;
    const int n = model->getMetaAppValue(appName, bereich, QStringLiteral("Statusanzahl")).toInt();
    m_firstName = model->getMetaAppValue(appName, bereich, QStringLiteral("Statusname0"));
    // Both lists grow in the same pass, so one index names the same mark in each. A count that is
    // missing or no number gives 0 and no marks.
    for (int i = 0; i < n; ++i) {
        m_names.append(model->getMetaAppValue(appName, bereich, QStringLiteral("Statusname") + QString::number(i)));
        m_colours.append(
            model->getMetaAppValue(appName, bereich, QStringLiteral("Statusfarbe") + QString::number(i)));
    }
}

int StatusListe::indexOf(const QString& name) const
{
    return m_names.indexOf(name);
}

QString StatusListe::nextName(const QString& current) const
{
    if (m_names.isEmpty())
        return m_firstName;
    // With three marks, index 2 gives 3 and wraps to 0; an unknown name gives -1 + 1 = 0.
    const int next = indexOf(current) + 1;
    return m_names.at(next >= m_names.size() ? 0 : next);
}

bool StatusListe::overlayFor(const QString& colourWord, QString* file)
{
    static const QList<QPair<QString, QString>> pictures{
        {QStringLiteral("keine"), QString()},
        {QStringLiteral("grün"), QStringLiteral("statusgreen.png")},
        {QStringLiteral("rot"), QStringLiteral("statusred.png")},
        {QStringLiteral("gelb"), QStringLiteral("statusyellow.png")},
        {QStringLiteral("blau"), QStringLiteral("statusblue.png")},
        {QString(), QStringLiteral("statuswarning.png")}};
    for (const auto& entry : pictures) {
        if (entry.first == colourWord || (entry.first.isEmpty() && colourWord.isEmpty())) {
            *file = entry.second;
            return true;
        }
    }
    // An unknown word leaves *file untouched.
    return false;
}

QColor StatusListe::backgroundFor(const QString& name, const QColor& fallback) const
{
    // For an unknown name the index is -1, the word is empty and the fallback is returned as it
    // came, without the alpha below.
    const QString word = colour(indexOf(name));
    QColor colour = fallback;
    if (word == QStringLiteral("grün"))
        colour = QColor(2, 191, 29);
    else if (word == QLatin1String("rot"))
        colour = QColor(209, 87, 13);
    else if (word == QLatin1String("gelb"))
        colour = QColor(222, 241, 0);
    else if (word == QLatin1String("blau"))
        colour = QColor(18, 13, 209);
    else
        return fallback;
    colour.setAlpha(170);
    return colour;
}
