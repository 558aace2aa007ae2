/*
 * Converts between grade texts, points from 0 to 15, decimal grades from 0 to 6 and percentages.
 * Text and point conversions are fixed arithmetic; percentages depend on a named template, read
 * from the META_DB element of the loaded document on each call, so changes there take effect at
 * once. The two decimal conversions interpolate linearly between neighbouring thresholds and
 * mirror each other, so their segment borders must be changed together.
 */
#include "model/MyModel.h"

#include "model/XmlText.h"
#include "model/UserGateway.h"

#include <QtMath>

namespace {
const QString TagProzent = QStringLiteral("Prozent");

// Floating-point products such as (2/3) * 3 may land just below the whole number they stand for.
const double Slack = 1e-9;

double threshold(const QHash<int, int>& table, int punkte)
{
    return double(table.value(punkte, 0));
}
} // namespace

// Plain grades lie three points apart and a sign shifts by one: "2+" gives 18 - 6 = 12, "2" gives
// 11, "2-" gives 10. Unusable text gives -1, since 0 is a real result.
int MyModel::noteToPunkte(const QString& note)
{
    if (note.size() > 2 || note.isEmpty())
        return -1;
    const QChar first = note.at(0);
    const int d = (first >= QLatin1Char('0') && first <= QLatin1Char('9')) ? first.unicode() - '0' : 0;
    if (d == 6)
        return 0;
    if (d < 1 || d > 5)
        return -1;
    const QChar last = note.at(note.size() - 1);
    if (note.size() == 2 && last == QLatin1Char('+'))
        return 18 - 3 * d;
    if (note.size() == 2 && last == QLatin1Char('-'))
        return 16 - 3 * d;
    return note.size() == 1 ? 17 - 3 * d : -1;
}

QString MyModel::punkteToNote(int punkte)
{
    static const char* const texts[] = {"6", "5-", "5",  "5+", "4-", "4",  "4+", "3-",
                                        "3", "3+", "2-", "2",  "2+", "1-", "1",  "1+"};
    if (punkte < 0 || punkte > 15)
        return QStringLiteral("?");
    return QString::fromLatin1(texts[punkte]);
}

// From 5 to 6 a point spans half a grade, below that a third; both formulas give 2 at grade 5.
// Grades better than 2/3 stay at 15.
double MyModel::dezimalnoteToPunkte(double note)
{
    if (note < 0 || note > 6)
        return -1;
    if (note >= 5)
        return 12 - 2 * note;
    const double p = 17 - 3 * note;
    if (p > 15)
        return 15;
    // Five decimal places, so that whole points come out exact.
    return std::floor(p * 100000 + 0.5) / 100000;
}

QMap<QString, QHash<int, int>> MyModel::getProzentTabellen() const
{
    QMap<QString, QHash<int, int>> tables;
    const QDomElement meta = m_document.documentElement().firstChildElement(QStringLiteral("META_DB"));
    for (QDomElement entry = meta.firstChildElement(TagProzent); !entry.isNull();
         entry = entry.nextSiblingElement(TagProzent)) {
        const QDomNamedNodeMap attributes = entry.attributes();
        if (attributes.isEmpty())
            continue;
        // The attribute's name is the template and its value the points, while the element text is
        // the percentage. A later entry for the same pair replaces the earlier one.
        const QDomNode first = attributes.item(0);
        tables[first.nodeName()][first.nodeValue().toInt()] = entry.text().toInt();
    }
    return tables;
}

QHash<int, int> MyModel::getProzentTabelle(const QString& vorlage) const
{
    return getProzentTabellen().value(vorlage);
}

QHash<int, int> MyModel::getProzentTabelleInvers(const QString& vorlage) const
{
    const QHash<int, int> table = getProzentTabelle(vorlage);
    QHash<int, int> inverse;
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        inverse.insert(it.value(), it.key());
    return inverse;
}

int MyModel::getNoteFromProzent(int prozent, const QString& vorlage) const
{
    const QHash<int, int> table = getProzentTabelle(vorlage);
    int result = 0;
    int best = 0;
    for (int k = 1; k <= 15; ++k) {
        // A missing or zero threshold never exceeds best, so gaps are skipped. With 20, 27 and 33
        // for 1 to 3 points, 30 percent yields 2.
        const int v = table.value(k, 0);
        if (v > best && prozent >= v) {
            result = k;
            best = v;
        }
    }
    return result;
}

int MyModel::getProzentFromNote(int punkte, const QString& vorlage) const
{
    return getProzentTabelle(vorlage).value(punkte, 0);
}

double MyModel::getProzentFromDezimalnote(double note, const QString& vorlage) const
{
    if (note < 0 || note > 6)
        return -1;
    const QHash<int, int> t = getProzentTabelle(vorlage);
    const double twoThirds = 2.0 / 3.0;
    // The factor 3 * 0.5 stretches the span of 2/3 to 1, so grade 0 reaches exactly 100.
    if (note < twoThirds)
        return threshold(t, 15) + (twoThirds - note) * 3 * 0.5 * (100 - threshold(t, 15));
    if (note > 5) {
        double upper = 6;
        int high = 1;
        int low = 0;
        // Grade 6 keeps the presets, because rounding down to halves would put its upper border at
        // 6.5. For 5.25 the border is 5.5, giving the midpoint between the thresholds of 1 and 2
        // points.
        if (note != 6) {
            const double f = std::floor(note * 2 + Slack) / 2;
            upper = f + 0.5;
            if (f == 5) {
                high = 2;
                low = 1;
            }
        }
        return threshold(t, low) + (upper - note) * 2 * (threshold(t, high) - threshold(t, low));
    }
    const double e = std::floor(note * 3 + Slack) / 3;
    const double upper = e + 1.0 / 3.0;
    // For 2.5, e is 7/3 and p is 10, so the result lies halfway between the thresholds of 9 and 10
    // points. The lower bound 2 keeps p - 1 at 1 or more.
    const int p = qBound(2, int(dezimalnoteToPunkte(e) + Slack), 15);
    return threshold(t, p - 1) + (upper - note) * 3 * (threshold(t, p) - threshold(t, p - 1));
}

double MyModel::getDezimalnoteFromProzent(double prozent, const QString& vorlage) const
{
    if (prozent < 0)
        return -1;
    const QHash<int, int> t = getProzentTabelle(vorlage);
    int k = 1;
    // Stops at the first threshold above prozent, so the one before it is not above. The
    // differences divided by below are therefore positive.
    while (k <= 15 && !(threshold(t, k) > prozent))
        ++k;
    double note = 0;
    if (k == 1) {
        note = 6 - prozent / (2 * threshold(t, 1));
    } else if (k == 2) {
        note = 5.5 - (prozent - threshold(t, 1)) / (2 * (threshold(t, 2) - threshold(t, 1)));
    } else if (k <= 15) {
        const int l = k - 1;
        note =
            pointsToGradeValue(l) - (prozent - threshold(t, l)) / (3 * (threshold(t, k) - threshold(t, l)));
    } else {
        // Above the threshold of 15 points the grade runs on to 0 at 100 %. A template that asks 100 %
        // for 15 points has nothing above it, and more than 100 % earns no more than 100 %.
        const double top = threshold(t, 15);
        if (top >= 100)
            note = 2.0 / 3.0;
        else
            note = (100 - qMin(prozent, 100.0)) * (2.0 / 3.0) / (100 - top);
    }
    return qBound(0.0, note, 6.0);
}

QString MyModel::getAppProzentValue(const QString& appName, const QString& bereich, const QString& label,
                                    const QString& value) const
{
    // The label "Standard" is looked up under "Wert"; other labels are used as they are.
    const QString stored = label == QLatin1String("Standard") ? QStringLiteral("Wert") : label;
    return getMetaAppValue(appName, bereich, TagProzent, stored, value);
}

bool MyModel::isValidProzentvorlageName(const QString& name)
{
    // A template name serves as an XML attribute name in the Prozent entries, so it must be a
    // valid XML name.
    return XmlText::isName(name);
}

bool MyModel::checkProzentvorlageName(const QString& name)
{
    if (isValidProzentvorlageName(name))
        return true;
    UserGateway::message(
        this, m_prefs, m_messageOwner, nullptr, QStringLiteral("Ungültiger Vorlagenname"),
        QStringLiteral("Der Name '%1' kann nicht gespeichert werden.\n\nEin Vorlagenname beginnt mit einem "
                       "Buchstaben oder '_' und enthält nur Buchstaben, Ziffern, '_', '-' und '.', "
                       "keine Leerzeichen.")
            .arg(name));
    return false;
}
