/*
 * Lists a pupil's open absences as rows of buttons and writes the taps back to the store. The
 * constructor hands the base a filter, a row text and the slots for the row buttons; entschuldigen
 * and entfernen find the tapped button through sender() and take the event's id from its object
 * name. A change is stored first, then eventsChanged runs, and dataNeedsUpdate goes out after
 * that, so that its receivers read the new values.
 */
#include "apps/anwesenheit/RClick_Anwesenheit.h"

#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
// The store knows the attendance events under this name whatever the App is called.
const QString App = QStringLiteral("Anwesenheit");
const QString Entschuldigt = QStringLiteral("Entschuldigt");
const QString Zaehlbar = QStringLiteral("Zählbar");
const QString Ja = QStringLiteral("ja");
const QString Nein = QStringLiteral("nein");
} // namespace

RClick_Anwesenheit::RClick_Anwesenheit(int x, int y, bool build, int buttonsPerRow, const QString& id,
                                       const QString& bereich, const QString& appName, MyModel* model,
                                       MyPrefModel* prefs, ButtonItem* button, QObject* owner, int spare,
                                       Qt::WindowFlags flags)
    : AbstractRClickMenu(x, y, build, buttonsPerRow, id, bereich, appName, model, prefs, button, owner, spare, flags)
{
    setPersonName(m_model->getName(m_id));
    listEvents<RClick_Anwesenheit>(&isListed, &rowText, &RClick_Anwesenheit::entschuldigen,
                                   &RClick_Anwesenheit::entfernen, &AbstractRClickMenu::edit);
    placeInsideMainWindow();
}

RClick_Anwesenheit::~RClick_Anwesenheit() = default;

bool RClick_Anwesenheit::isListed(const QHash<QString, QString>& event)
{
    // A missing field counts differently in these tests: without "Entschuldigt" the event is left
    // out, without "Zählbar" it is listed. "nie" is not "nein", so such an absence gets no row
    // either.
    return event.value(QStringLiteral("Typ")) == QLatin1String("Fehlstunden") && event.value(Entschuldigt) == Nein &&
           event.value(Zaehlbar) != Nein;
}

QString RClick_Anwesenheit::rowText(const QHash<QString, QString>& event)
{
    const QString datum = event.value(QStringLiteral("Datum"));
    return dayText(datum) + QStringLiteral(", ") + event.value(QStringLiteral("Stundenzahl")) +
           QStringLiteral(" Std, ") + event.value(QStringLiteral("Kurs"));
}

// The letter stands for the pair of fields: U is "nein" and "ja", E is "ja" and "ja", S is "nein"
// and "nein". Both are written on each step, since the excuse alone could not tell U from S.
void RClick_Anwesenheit::write(const QString& vorfallId, const QString& entschuldigt, const QString& zaehlbar)
{
    m_model->setVorfallValue(m_id, App, m_bereich, vorfallId, Entschuldigt, entschuldigt);
    m_model->setVorfallValue(m_id, App, m_bereich, vorfallId, Zaehlbar, zaehlbar);
    eventsChanged(m_id, m_bereich);
}

void RClick_Anwesenheit::entschuldigen()
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const QString vorfallId = button->objectName();
    // The button's own text is the state that is stepped, not the stored fields. Each branch sets
    // the next letter together with the pair that belongs to it, and the two must stay matched.
    const QString letter = button->text();
    if (letter == QLatin1String("U")) {
        button->setText(QStringLiteral("E"));
        write(vorfallId, Ja, Ja);
    } else if (letter == QLatin1String("E")) {
        button->setText(QStringLiteral("S"));
        write(vorfallId, Nein, Nein);
    } else if (letter == QLatin1String("S")) {
        button->setText(QStringLiteral("U"));
        write(vorfallId, Nein, Ja);
    } else {
        return;
    }
    emit dataNeedsUpdate(m_id);
}

void RClick_Anwesenheit::entfernen()
{
    const QObject* button = sender();
    // Without a sending button, or with one that carries no id, nothing is asked or deleted.
    const QString vorfallId = button ? button->objectName() : QString();
    if (vorfallId.isEmpty())
        return;
    const QString datum = m_model->getVorfallValue(m_id, App, m_bereich, vorfallId, QStringLiteral("Datum"));
    const int answer = MyMessageBox::ask(
        MyMessageBox::NoIcon, m_model, m_prefs, owner(), nullptr, QString(),
        QStringLiteral("Hiermit löschen Sie den Vorfall vom ") + datum + QStringLiteral(" aus der Datenbank."),
        QStringLiteral("Dies kann nicht rückgängig gemacht werden! Sind Sie sicher?"),
        {int(QMessageBox::Yes), int(QMessageBox::No)});
    if (answer != QMessageBox::Yes)
        return;
    m_model->deleteVorfall(m_id, App, m_bereich, vorfallId);
    eventsChanged(m_id, m_bereich);
    emit dataNeedsUpdate(m_id);
    // The host disposes of the panel; the clicked button must outlive this slot.
    closeRClickMenuSlot();
}
