#include "apps/zaehlen/App_Zaehlen.h"

#include "desk/ButtonItem.h"
#include "model/MyModel.h"

namespace {
const QString Wert = QStringLiteral("Wert");
const QString Data1 = QStringLiteral("Data1");
const QString Icon = QStringLiteral("Icon");
const QString White = QStringLiteral("white");

// A counter of 0 shows nothing.
QString shown(const QString& counter)
{
    return counter == QLatin1String("0") ? QString() : counter;
}
} // namespace

const TableAppFamily App_Zaehlen::family{QStringLiteral("Zählen"), QStringLiteral("tabelleZaehlen")};

void App_Zaehlen::buttonUpClicked(ButtonItem* button)
{
    if (!m_clicksBlocked)
        valueChange(button, 1);
}

void App_Zaehlen::buttonDownClicked(ButtonItem* button)
{
    if (!m_clicksBlocked)
        valueChange(button, -1);
}

void App_Zaehlen::valueChange(ButtonItem* button, int value)
{
    if (m_clicksBlocked)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    bool created = false;
    const QString vorfallId = ensureVorfallOfTheDay(id, {{Wert, QStringLiteral("0")}}, &created);
    if (vorfallId.isEmpty())
        return;
    if (!created)
        m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                 getCurrentTimeString());
    const QString old = m_model->getVorfallValue(id, m_appName, m_kursName, vorfallId, Wert);
    m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, Wert,
                             sumAsString(old, QString::number(value)));
    updateData(id);
}

QString App_Zaehlen::thresholdIcon(int counter) const
{
    QString icon;
    const QString s1 = setting(QStringLiteral("Schwelle1"));
    const QString s2 = setting(QStringLiteral("Schwelle2"));
    if (!s1.isEmpty() && counter >= s1.toInt())
        icon = setting(QStringLiteral("Icon1"));
    // The second threshold wins when both are reached.
    if (!s2.isEmpty() && counter >= s2.toInt())
        icon = setting(QStringLiteral("Icon2"));
    return icon;
}

void App_Zaehlen::updateData(QString id)
{
    ButtonItem* button = m_idToButton.value(id);
    if (id.isEmpty() || !button)
        return;
    qint64 counter = 0;
    // The pupil's events of this course, counted while the pupil is a member of it (the events of
    // the pupil's courses are those of the courses that list the pupil), read in place.
    const auto add = [&](const VorfallRef& event) {
        if (event.hasValue(QStringLiteral("Kurs"), m_kursName))
            counter += event.value(Wert).toInt();
    };
    if (m_kursName.isEmpty())
        m_model->forEachVorfall(id, m_appName, QString(), add);
    else if (m_model->getPersonsOfKurs(m_kursName, false).contains(id))
        m_model->forEachVorfall(id, m_appName, m_kursName, add);
    const QString text = QString::number(counter);
    setCachedValue(id, Data1, text);
    // On the right in the middle, between the "+" and the "-" of the overlay, where no counter of
    // any length meets them or the threshold icon.
    button->setMiddleRightText(shown(text), White, true);
    const QString icon = thresholdIcon(int(qBound<qint64>(INT_MIN, counter, INT_MAX)));
    button->setTopLeftIcon(icon, m_model->getIconsPath(), true);
    setCachedValue(id, Icon, icon);
}

void App_Zaehlen::drawButton(ButtonItem* button, const QString& personId)
{
    button->setMiddleRightText(shown(cachedValue(personId, Data1)), White, true);
    button->setFaded(false, 0, true);
    button->setOverlay(QStringLiteral("greenredoverlay.png"), m_model->getIconsPath(), true);
    const QString icon = cachedValue(personId, Icon);
    button->setTopLeftIcon(icon, icon.isEmpty() ? QString() : m_model->getIconsPath(), true);
}
