/*
 * Runs the PIN pad as one modal question. Touched keys arrive through yieldsResult and typed keys
 * through keyReleaseEvent; both end in touched(), which edits the typed digits, redraws the title
 * line and closes the dialog on "OK". ask() returns whether the dialog was accepted, and with a
 * test hook set it takes the hook's answer before a pad is built.
 */
#include "widgets/LockscreenWahlfeld.h"

#include "model/MyModel.h"
#include "model/SperrPin.h"

#include <QKeyEvent>

namespace {

constexpr int Rows = 4;
constexpr int Columns = 3;

} // namespace

const QString LockscreenWahlfeld::Placeholder = QStringLiteral("-PIN-");

bool LockscreenWahlfeld::ask(MyModel* model, QObject* scene, const QString& pin)
{
    if (Seam::isSet())
        return Seam::answer(Request{Placeholder});
    LockscreenWahlfeld pad(model, scene, pin);
    return pad.exec() == QDialog::Accepted;
}

int LockscreenWahlfeld::keySize(QObject* scene)
{
    const QSize window = MyModel::mainWindowSize(scene);
    // With a widget height of 40, a window of 800 x 480 gives min(80, 96) = 80, and one of 800 x
    // 300 gives min(80, 60) = 60.
    return qMin(2 * MyModel::getWidgetHeight(scene), qMin(window.width(), window.height()) / 5);
}

LockscreenWahlfeld::LockscreenWahlfeld(MyModel* model, QObject* scene, const QString& pin)
    : Wahlfeld(0, 0, Rows, Columns, keySize(scene), QString(), QString(), nullptr, model, nullptr, scene),
      m_pin(pin)
{
    const char* const texts[Rows][Columns] = {
        {"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"0", "<", "OK"}};
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
            setButtonText(row, column, QLatin1String(texts[row][column]), QString());
    // "OK" is left out because it has no one-character key text; keyReleaseEvent gets such
    // commands from commandKeyOf.
    m_keys = QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                         QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                         QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("<")};
    setTitleText(Placeholder);
    setAnlassVisible(false);
    connect(this, &Wahlfeld::yieldsResult, this, &LockscreenWahlfeld::touched, Qt::UniqueConnection);
    setModal(true);
}

LockscreenWahlfeld::~LockscreenWahlfeld() = default;

void LockscreenWahlfeld::touched(const QString& text, const QString& /*anlassText*/)
{
    if (text == QLatin1String("<")) {
        // On an empty entry this removes nothing, and the placeholder stays.
        m_entered.chop(1);
    } else if (text == QLatin1String("OK")) {
        const bool right = SperrPin::matches(m_pin, m_entered);
        // Emptied before the dialog ends, so the digits do not outlast the comparison.
        m_entered.clear();
        if (right)
            accept();
        else
            reject();
        return;
    } else if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9')) {
        m_entered += text;
    } else {
        return;
    }
    setTitleText(m_entered.isEmpty() ? Placeholder : QString(m_entered.size(), QLatin1Char('*')));
}

void LockscreenWahlfeld::keyReleaseEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (m_keys.contains(text))
        touched(text);
    const QString command = commandKeyOf(event->key());
    if (!command.isEmpty())
        touched(command);
}
