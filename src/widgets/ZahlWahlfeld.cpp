/*
 * Runs a number pad whose entry is kept as text. Pad buttons and keyboard both end in touched(),
 * which edits m_value and shows it again through showValue(). A longer or re-signed text is taken
 * when canGrow() says it can still lead into the range; "OK" asks the stricter isInRange() and
 * then copies m_value to m_result, the text the caller gets. Equal bounds mean that there is no
 * range, and both tests then accept everything.
 */
#include "widgets/ZahlWahlfeld.h"

#include "widgets/WidgetsLogging.h"

#include <QKeyEvent>
#include <QLabel>

#include <cmath>

namespace {

constexpr int Rows = 4;
constexpr int Columns = 4;
const char* const Comma = ",";
const char* const SignKey = "+-";

// Whether some value in [lo, hi] (hi excluded when open) lies in [a, b]; integral asks for a
// whole number.
bool meets(double lo, double hi, bool open, double a, double b, bool integral)
{
    // The lowest candidate decides: the overlap starts at the larger lower end, rounded up for
    // whole numbers. For 10 to 19 against 5 to 12 that is 10, which lies below both upper ends;
    // whole numbers between 5.5 and 5.9 would start at 6 and fail.
    double from = qMax(lo, a);
    if (integral)
        from = std::ceil(from);
    if (from > b)
        return false;
    // The open end is never reached: 1,1 grows below 1,2 however many digits follow, also where
    // 1.1 + 0.1 lands a little above 1.2.
    return open ? from < hi - 1e-9 * qMax(1.0, std::fabs(hi)) : from <= hi;
}

} // namespace

QString ZahlWahlfeld::ask(MyModel* model, QObject* scene, const QString& prompt, double minimum, double maximum,
                          QString& proposal, bool integersOnly, bool positiveOnly)
{
    if (Seam::isSet()) {
        // Checked before the hook sees it, so the recorded proposal and the caller's string match
        // those of a real pad.
        checkProposal(proposal, minimum, maximum, integersOnly, positiveOnly);
        return Seam::answer(Request{prompt, minimum, maximum, proposal, integersOnly, positiveOnly});
    }
    ZahlWahlfeld pad(model, scene, prompt, minimum, maximum, proposal, integersOnly, positiveOnly);
    // Blocks until accept() or reject(). After a cancel m_result is still empty, which is what the
    // caller reads as cancelled.
    pad.exec();
    return pad.getValue();
}

ZahlWahlfeld::ZahlWahlfeld(MyModel* model, QObject* scene, const QString& prompt, double minimum, double maximum,
                           QString& proposal, bool integersOnly, bool positiveOnly)
    : Wahlfeld(0, 0, Rows, Columns, 0, QString(), QString(), nullptr, model, nullptr, scene),
      m_prompt(prompt), m_integersOnly(integersOnly), m_positiveOnly(positiveOnly), m_minimum(minimum),
      m_maximum(maximum), m_rangeActive(minimum != maximum)
{
    // Must come before the copy, as it may empty the caller's string; pad and caller then start
    // from the same text.
    checkProposal(proposal, minimum, maximum, integersOnly, positiveOnly);
    m_value = proposal;

    // Keys that the mode forbids get an empty text and so yield no value.
    const QString texts[Rows][Columns] = {
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("X")},
        {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
         positiveOnly ? QString() : QLatin1String(SignKey)},
        {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("C")},
        {QStringLiteral("0"), QStringLiteral("<"), integersOnly ? QString() : QLatin1String(Comma),
         QStringLiteral("OK")}};
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            setButtonText(row, column, texts[row][column], QString());
    setButtonColors(0, 3, accentColour(), QString());

    // Compared with the text of a key event, so case matters: "x" cancels, a typed "X" or "C" does
    // nothing. Return and Backspace are missing because commandKeyOf() handles them.
    m_keys = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                         QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("<"), QStringLiteral("+"),
                         QStringLiteral("-"), QStringLiteral(","), QStringLiteral("x")};
    showValue();
    setAnlassVisible(false);
    connect(this, &Wahlfeld::yieldsResult, this, &ZahlWahlfeld::touched, Qt::UniqueConnection);
    setModal(true);
}

ZahlWahlfeld::~ZahlWahlfeld() = default;

int ZahlWahlfeld::getValueInt() const
{
    // Reads whole numbers only: "12" gives 12, while "1,5" and an empty text give 0.
    return m_result.toInt(nullptr, 10);
}

double ZahlWahlfeld::getValueFloat() const
{
    // Works on a copy because replace() changes the string in place.
    QString text = m_result;
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

bool ZahlWahlfeld::isInRange(const QString& text, double minimum, double maximum)
{
    // Equal bounds switch the test off. Otherwise an empty text counts as 0: it passes for -5 to 5
    // and fails for 1 to 6.
    if (minimum == maximum)
        return true;
    QString number = text;
    // QString::toDouble reads the C notation whatever the locale; a text that is none gives 0.
    const double value = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return minimum <= value && value <= maximum;
}

bool ZahlWahlfeld::canGrowIntoRange(const QString& text, double minimum, double maximum, bool integersOnly,
                                    bool positiveOnly)
{
    if (minimum == maximum)
        return true;
    // Sign and magnitude are treated apart, so a lone "-" leaves an empty body that can still
    // become a number.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString body = negative ? text.mid(1) : text;
    const int comma = body.indexOf(QLatin1Char(','));
    if (comma >= 0 && (integersOnly || body.indexOf(QLatin1Char(','), comma + 1) >= 0))
        return false;
    const QString integral = comma >= 0 ? body.left(comma) : body;
    const QString fraction = comma >= 0 ? body.mid(comma + 1) : QString();
    for (const QChar c : integral + fraction)
        if (!c.isDigit() || c.unicode() > '9')
            return false;

    // The magnitudes that appending can reach, tested against the range for each sign the
    // number may end with: the sign it has, and the other one where negatives are allowed.
    const auto reachable = [&](double a, double b) {
        if (b < 0)
            return false;
        if (comma >= 0) {
            // The fraction's length sets the width: "1,1" covers 1.1 up to but not including 1.2,
            // and "1," covers 1 up to 2.
            const double from = (integral + QLatin1Char('.') + fraction).toDouble();
            return meets(from, from + std::pow(10.0, -fraction.size()), true, a, b, false);
        }
        if (integral.isEmpty())
            return meets(0.0, INFINITY, false, a, b, integersOnly);
        const double digits = integral.toDouble();
        // No digit follows a leading zero in whole-number mode.
        if (integersOnly && integral.startsWith(QLatin1Char('0')))
            return integral == QLatin1String("0") && meets(0.0, 0.0, false, a, b, true);
        const double limit = qMax(std::fabs(minimum), std::fabs(maximum));
        // One round per appended digit. "1" in 5 to 12 misses with 1 itself, then hits with 10 to
        // 19; "2" misses, and 20 is past the limit, so it is refused.
        for (double scale = 1.0; scale < 1e18; scale *= 10.0) {
            const double lo = digits * scale;
            if (lo > limit && lo > 0)
                break;
            if (integersOnly ? meets(lo, lo + scale - 1.0, false, a, b, true)
                             : meets(lo, lo + scale, true, a, b, false))
                return true;
            // Zero stays zero however it is scaled. With decimals allowed, "0" may go on as "07",
            // so the whole magnitude range is open.
            if (lo == 0)
                return meets(0.0, INFINITY, false, a, b, integersOnly);
        }
        return false;
    };
    // For a negative number the range is mirrored: -12 to -5 becomes the magnitudes 5 to 12.
    const auto withSign = [&](bool minus) { return minus ? reachable(-maximum, -minimum) : reachable(minimum, maximum); };
    if (withSign(negative))
        return true;
    // The sign key may still be pressed, so "-5" is taken in 0 to 10 although "OK" would refuse
    // it.
    return !positiveOnly && withSign(!negative);
}

void ZahlWahlfeld::checkProposal(QString& proposal, double minimum, double maximum, bool integersOnly,
                                 bool positiveOnly)
{
    // An emptied proposal passes the two checks below. With equal bounds this check lets
    // everything through, but sign and comma are still examined.
    if (!isInRange(proposal, minimum, maximum)) {
        qCDebug(lcWidgets).noquote() << "Fehler im Zahlwahlfeld: Vorschlagsgröße außerhalb des Raumes von min-max.";
        proposal.clear();
    }
    if (positiveOnly && proposal.contains(QLatin1Char('-'))) {
        qCDebug(lcWidgets).noquote()
            << "Fehler im Zahlwahlfeld: Vorschlag ist negativ, nur positive Zahlen sind erlaubt.";
        proposal.clear();
    }
    if (integersOnly && proposal.contains(QLatin1Char(','))) {
        qCDebug(lcWidgets).noquote()
            << "Fehler im Zahlwahlfeld: Vorschlag enthält Komma, nur ganze Zahlen sind erlaubt.";
        proposal.clear();
    }
}

bool ZahlWahlfeld::isInRange(const QString& text) const
{
    return !m_rangeActive || isInRange(text, m_minimum, m_maximum);
}

bool ZahlWahlfeld::canGrow(const QString& text) const
{
    return !m_rangeActive || canGrowIntoRange(text, m_minimum, m_maximum, m_integersOnly, m_positiveOnly);
}

void ZahlWahlfeld::showValue()
{
    // Deleting the last character brings the prompt back.
    setTitleText(m_value.isEmpty() ? m_prompt : m_value);
}

void ZahlWahlfeld::touched(const QString& text, const QString& /*anlassText*/)
{
    // These two guards are needed beside canGrow(), which lets everything pass when there is no
    // range.
    if (text == QLatin1String(Comma) && (m_value.contains(QLatin1Char(',')) || m_integersOnly))
        return;
    if (m_positiveOnly && text == QLatin1String(SignKey))
        return;
    if (text == QLatin1String("<")) {
        // Does nothing on an empty text. "-5" becomes "-", so the sign has to be deleted
        // separately.
        m_value.chop(1);
    } else if (text == QLatin1String("OK")) {
        // The range is checked here, on the whole number; a number outside it keeps the pad open.
        if (!isInRange(m_value))
            return;
        // Stored before accept(), since the caller reads it as soon as exec() returns.
        m_result = m_value;
        accept();
    } else if (text == QLatin1String(SignKey)) {
        // Toggles the sign; an empty text becomes "-" and a second press empties it again.
        const QString candidate =
            m_value.startsWith(QLatin1Char('-')) ? m_value.mid(1) : QLatin1Char('-') + m_value;
        if (canGrow(candidate))
            m_value = candidate;
    } else if (text == QLatin1String("C")) {
        // Written with the pad's decimal comma, so that the number can be typed on.
        m_value = isInRange(QString()) ? QString()
                                       : QString::number(m_minimum, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
    } else if (text == QLatin1String("X")) {
        m_result.clear();
        reject();
    } else if (!text.isEmpty()) {
        const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
        if (!digit && text != QLatin1String(Comma))
            return;
        // Without a range canGrow() would let "0" become "05", so the leading zero is guarded
        // here.
        if (m_integersOnly && (m_value == QLatin1String("0") || m_value == QLatin1String("-0")))
            return;
        const QString candidate = m_value + text;
        if (canGrow(candidate))
            m_value = candidate;
    }
    showValue();
}

void ZahlWahlfeld::keyReleaseEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (m_keys.contains(text)) {
        // The keyboard's own sign and cancel keys: "-" changes the sign like "+-", "+" makes the
        // number positive again, "x" cancels like "X".
        if (text == QLatin1String("-"))
            touched(QLatin1String(SignKey));
        else if (text == QLatin1String("+")) {
            // The sign key toggles, so without this test "+" would make a positive number
            // negative.
            if (m_value.startsWith(QLatin1Char('-')))
                touched(QLatin1String(SignKey));
        } else if (text == QLatin1String("x"))
            touched(QStringLiteral("X"));
        else
            touched(text);
    }
    // Looked up by key code, because Return and Backspace carry no text that m_keys lists.
    const QString command = commandKeyOf(event->key());
    if (!command.isEmpty())
        touched(command);
}
