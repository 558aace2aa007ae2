/*
 * Takes a pupil's mark from the tap to the store. buttonClicked finds the pupil of the button and
 * opens the pad; the pad's answer goes through acceptResult to valueChange, which creates,
 * rewrites or deletes the event and then has updateData refresh the cached marks. m_padPersonId
 * carries the pupil from the opened pad to its answer, and m_lastAnlass carries the occasion on to
 * the next pad. While m_clicksBlocked is set, no tap opens a pad and no choice reaches the store.
 */
#include "apps/bewertung15_0/App_Bewertung15_0.h"

#include "desk/ButtonItem.h"
#include "framework/panels/VorfallContextWidget.h"
#include "model/MyModel.h"
#include "model/MySchedModel.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

const QString KeyWert = QStringLiteral("Wert");
const QString KeyKurs = QStringLiteral("Kurs");
// Handed to the pad as its cancel value and compared again in acceptResult, so both places must
// keep using this one text.
const QString Cancel = QStringLiteral("X");

} // namespace

const TableAppFamily App_Bewertung15_0::family{QStringLiteral("Bewertung15_0"), QStringLiteral("tabelleBewertung15_0")};

const QStringList& App_Bewertung15_0::padTexts()
{
    return gradePadValues();
}

const QStringList& App_Bewertung15_0::markTexts()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The sixteen grades run from 15 points down to 0, followed by the two marks outside
    // the scale.
    static const QStringList texts{QStringLiteral("1+"), QStringLiteral("1"),  QStringLiteral("1-"),
                                   QStringLiteral("2+"), QStringLiteral("2"),  QStringLiteral("2-"),
                                   QStringLiteral("3+"), QStringLiteral("3"),  QStringLiteral("3-"),
                                   QStringLiteral("4+"), QStringLiteral("4"),  QStringLiteral("4-"),
                                   QStringLiteral("5+"), QStringLiteral("5"),  QStringLiteral("5-"),
                                   QStringLiteral("6"),  QStringLiteral("T!"), QStringLiteral("NB")};
    return texts;
}

QString App_Bewertung15_0::notizenFileName(const QString& personId, const QString& appName)
{
    return VorfallContextWidget::notesFileName(personId, appName);
}

// --- the pupil's element and its cached values -------------------------------------------------

void App_Bewertung15_0::updateData(QString id)
{
    // Today's mark is the latest of those dated today: a mark dated later must not hide it.
    refreshCachedMarks(id, true);
}

// --- clicks and the mark pad ---------------------------------------------------------------------

void App_Bewertung15_0::buttonClicked(ButtonItem* button)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QHash<QString, QString> today = getVorfallOfTheDay(id);
    // The highlight follows the setting as it is stored now.
    const bool several = m_model->getMetaAppValue(m_appName, m_kursName, QStringLiteral("Mehrfacheingabe")) ==
                         QLatin1String("ja");
    // A mark is highlighted only where the App keeps one mark a day and the pupil already has it.
    // With several marks a day a choice stands for a further mark, so nothing is highlighted.
    const bool changesToday = !several && !today.isEmpty();
    const QString current = today.value(KeyWert);

    MarksPad pad;
    pad.rows = 5;
    pad.columns = 4;
    pad.values = padTexts();
    pad.cancelValue = Cancel;
    pad.highlighted = changesToday ? current : QString();
    pad.accentColour = m_model->colorString5;
    pad.anlass = m_lastAnlass;
    m_padPersonId = id;
    // The pad goes by itself after its one answer; bound to this App, it goes with it too.
    openMarksPad(button, pad, [this](const QString& person, const QString& value, const QString& anlass) {
        m_padPersonId = person;
        acceptResult(value, anlass);
    });
}

void App_Bewertung15_0::acceptResult(QString result, QString anlass)
{
    // No choice (the photo, Escape): nothing to record.
    if (result.isEmpty() || result == Cancel)
        return;
    // A pupil who has no button any more gives a null button here, and valueChange then returns
    // without writing.
    valueChange(m_idToButton.value(m_padPersonId), result, anlass);
    m_lastAnlass = anlass;
}

void App_Bewertung15_0::valueChange(ButtonItem* button, QString changeValue, QString anlass)
{
    if (m_clicksBlocked || !button)
        return;
    const QString id = m_buttonToId.value(button);
    if (id.isEmpty())
        return;
    const QHash<QString, QString> mark{{KeyWert, changeValue}, {QStringLiteral("Anlass"), anlass}};
    if (m_mehrfacheingabe) {
        // The pupil's App element has to exist before an event is created in it.
        if (!m_model->hasPersonApp(id, m_appName, m_kursName))
            createAnwendung(id);
        QHash<QString, QString> fields = mark;
        fields.insert(QStringLiteral("Datum"), getCurrentDateString());
        fields.insert(QStringLiteral("Uhrzeit"), getCurrentTimeString());
        fields.insert(KeyKurs, m_kursName);
        m_model->createVorfall(id, m_appName, m_kursName, fields);
    } else {
        bool created = false;
        const QString vorfallId = ensureVorfallOfTheDay(id, mark, &created);
        // A newly created event was already given the mark, and an empty id leaves no event to
        // change. For an existing "2+", a second "2+" deletes the event, while "3" overwrites
        // mark, occasion and time; the date needs no change because the event is today's.
        if (!created && !vorfallId.isEmpty()) {
            // The same grade once more takes today's mark back.
            if (m_model->getVorfallValue(id, m_appName, m_kursName, vorfallId, KeyWert) == changeValue) {
                m_model->deleteVorfall(id, m_appName, m_kursName, vorfallId);
            } else {
                m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, KeyWert, changeValue);
                m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Anlass"),
                                         anlass);
                m_model->setVorfallValue(id, m_appName, m_kursName, vorfallId, QStringLiteral("Uhrzeit"),
                                         getCurrentTimeString());
            }
        }
    }
    // Runs after a deletion as well as after a new or changed mark, so the drawn mark and count
    // follow each outcome.
    updateData(id);
}
