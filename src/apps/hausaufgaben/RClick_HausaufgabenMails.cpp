/*
 * Lists the unsent parent e-mails of all pupils and hands them one by one to the desktop's mail
 * program. The constructor builds a row per e-mail event, and the row's buttons carry the event id
 * from which the slots find pupil and course. Sending fills a template, opens a mailto link and
 * marks the event only once the launcher has answered; a later failure takes the mark back. The
 * event's "Verschickt" value and its outbox entry change together, in both directions.
 */
#include "apps/hausaufgaben/RClick_HausaufgabenMails.h"

#include "widgets/DesktopLauncher.h"
#include "widgets/MailtoLink.h"

#include "apps/hausaufgaben/HausaufgabenLogging.h"
#include "framework/app/AbstractApp.h"
#include "model/MyModel.h"
#include "widgets/MyMessageBox.h"

#include <QDate>
#include <QPushButton>
#include <QTextDocument>
#include <QTime>

#include <algorithm>

namespace {

const QString App = QStringLiteral("Hausaufgaben");
const QString Global = QStringLiteral("global");
const QString Postausgang = QStringLiteral("Postausgang");
const QString Vorfall = QStringLiteral("Vorfall");
const QString Verschickt = QStringLiteral("Verschickt");
const QString Typ = QStringLiteral("Typ");
const QString Kurs = QStringLiteral("Kurs");
const QString Datum = QStringLiteral("Datum");
const QString DefaultTemplate = QStringLiteral("Hausaufgaben__EmailText.htm");
const QString LineBreak = QStringLiteral("\r\n");

// The sendings of each e-mail so far, by person and event: a launcher's late failure speaks only for
// its own sending, not for one the teacher started again since (the panel may have closed meanwhile).
QHash<QString, quint64>& sendings()
{
    // Being static, the counts outlive each panel and are not reset, so a sending from a closed
    // panel cannot share its number with one started from a reopened panel.
    static QHash<QString, quint64> counted;
    return counted;
}

QDate dateOf(const QString& datum)
{
    // Reads year, month and day by position: "20241103" is 3 November 2024. An empty text gives 0,
    // 0, 0, which is an invalid date.
    return QDate(datum.mid(0, 4).toInt(), datum.mid(4, 2).toInt(), datum.mid(6, 2).toInt());
}

QTime timeOf(const QString& uhrzeit)
{
    // Missing digits count as 0, so "0815" is 08:15:00 and, unlike an empty date, an empty time is
    // valid and means midnight.
    return QTime(uhrzeit.mid(0, 2).toInt(), uhrzeit.mid(2, 2).toInt(), uhrzeit.mid(4, 2).toInt());
}

// One placeholder of the e-mail template with its wording for a pupil stored as "m", as "w" or as
// anything else.
struct Gendered
{
    const char* placeholder;
    const char* m;
    const char* w;
    const char* other;
};

// The placeholders are matched with their case, so a word that can open a sentence needs a second,
// capitalised entry.
const Gendered GenderedWords[] = {
    {"[SohnTochter]", "Sohn", "Tochter", "Sohn/Tochter"}, {"[IhrIhre]", "Ihr", "Ihre", "Ihr/e"},
    {"[IhremIhrer]", "Ihrem", "Ihrer", "Ihrem/Ihrer"},     {"[IhrenIhre]", "Ihren", "Ihre", "Ihren/Ihre"},
    {"[erSie]", "er", "sie", "er/sie"},                   {"[ErSie]", "Er", "Sie", "Er/Sie"},
    {"[seinIhr]", "sein", "ihr", "sein/ihr"},             {"[SeinIhr]", "Sein", "Ihr", "Sein/Ihr"},
    {"[ihnIhr]", "ihn", "ihr", "ihn/ihr"},                {"[IhnIhr]", "Ihn", "Ihr", "Ihn/Ihr"},
    {"[ihmIhr]", "ihm", "ihr", "ihm/ihr"},                {"[IhmIhr]", "Ihm", "Ihr", "Ihm/Ihr"},
};

} // namespace

// Send and Revoke are more than labels: verschicktSetzen() compares the button's text with them to
// choose what a click does, so the texts must differ.
const QString RClick_HausaufgabenMails::Send = QStringLiteral("Verschicken!");
const QString RClick_HausaufgabenMails::Revoke = QStringLiteral("Widerrufen");
const QString RClick_HausaufgabenMails::Subject = QStringLiteral("Benachrichtigung aus dem Unterricht");

// The rows come from the events, not from the stored outbox entries, so an unsent e-mail is listed
// even when its entry is missing.
RClick_HausaufgabenMails::RClick_HausaufgabenMails(int x, int y, const QString& bereich, AbstractApp* app,
                                                   MyModel* model, MyPrefModel* prefs, ButtonItem* button,
                                                   QObject* owner, Qt::WindowFlags flags)
    : AbstractRClickMenu(x, y, true, 3, QString(), bereich, App, model, prefs, button, owner, 0, flags), m_app(app),
      m_reference(owner)
{
    setPersonName(QStringLiteral("Zu verschicken:"));
    move(x, y);

    const int buttonWidth = int(MyModel::getWidgetHeight(owner) * 3.5);
    for (const QString& personId : m_model->getAllPersonIds()) {
        for (const QHash<QString, QString>& event : m_model->getVorfallListOfAllKurse(personId, App)) {
            // Anything but "ja" counts as unsent, including an event that has no "Verschickt"
            // value yet.
            if (event.value(Typ) != QLatin1String("Email") || event.value(Verschickt) == QLatin1String("ja"))
                continue;
            const int row = rowCount();
            addRow();
            const QString text = m_model->getName(personId) + QStringLiteral(", ") + dayText(event.value(Datum)) +
                                 QStringLiteral(" / ") + event.value(Kurs);
            setRow(row, text, QString(), QString(), 0);
            const QString vorfallId = event.value(QStringLiteral("ID"));
            // The buttons carry only the event id; this map leads back from it to the pupil.
            m_personIdByVorfallId.insert(vorfallId, personId);

            QPushButton* send = rowButton(row, 0);
            QPushButton* remove = rowButton(row, 1);
            QPushButton* editButton = rowButton(row, 2);
            send->setText(Send);
            QFont font = send->font();
            font.setPixelSize(qMax(1, send->height() / 2));
            send->setFont(font);
            send->setMinimumWidth(buttonWidth);
            send->setMaximumWidth(buttonWidth);
            // Both slots read the event id from the sender's object name, so send and edit button
            // must each carry it.
            send->setObjectName(vorfallId);
            editButton->setObjectName(vorfallId);
            connect(send, &QPushButton::clicked, this, &RClick_HausaufgabenMails::verschicktSetzen);
            connect(editButton, &QPushButton::clicked, this, &RClick_HausaufgabenMails::edit);
            // Deleting is not offered in this panel, so the row's second button stays hidden and
            // unconnected.
            remove->hide();
        }
    }
    fitToRows();
    // An empty panel is left to its opener, which discards it before connecting anything.
}

RClick_HausaufgabenMails::~RClick_HausaufgabenMails() = default;

void RClick_HausaufgabenMails::fitToRows()
{
    // As wide as the longest row and as high as the rows, within the main window: every row
    // shows its whole text, and no empty area is left below the last one.
    const QSize window = MyModel::mainWindowSize(m_reference);
    int wanted = width();
    for (int row = 0; row < rowCount(); ++row)
        wanted = qMax(wanted, rowWidthHint(row));
    // A window size of 0 means there is no usable limit; clamping to it would shrink the panel to
    // nothing.
    if (window.width() > 0)
        wanted = qMin(wanted, window.width());
    // Half a row is added to the optimal height as spare room before the window's height limits
    // it.
    int high = getOptimalSize().height() + rowHeight() / 2;
    if (window.height() > 0)
        high = qMin(high, window.height());
    resizePanel(QSize(wanted, high));
}

void RClick_HausaufgabenMails::message(const QString& title, const QString& text)
{
    MyMessageBox::message(m_model, m_prefs, m_reference, nullptr, title, text);
}

void RClick_HausaufgabenMails::edit()
{
    const QString vorfallId = sender() ? sender()->objectName() : QString();
    // Emitted before close(), while the panel and its map still exist; an unknown event id gives
    // an empty person id.
    emit vorfallZuBearbeiten(m_personIdByVorfallId.value(vorfallId), App, m_bereich, vorfallId, true,
                             QStringList());
    close();
}

void RClick_HausaufgabenMails::verschicktSetzen()
{
    // The button is both the source of the event id and the holder of the send or revoke state, so
    // nothing can be done without it.
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button)
        return;
    const QString vorfallId = button->objectName();
    const QString personId = m_personIdByVorfallId.value(vorfallId);
    if (personId.isEmpty())
        return;
    // The outbox lists every course's e-mails: each is marked in its own course.
    const QString kurs = m_model->getVorfallValue(personId, App, Global, vorfallId, Kurs);

    if (button->text() == Send) {
        // Trimmed first, so an address of nothing but spaces is treated as missing.
        const QString address = m_model->getPersonValue(personId, QStringLiteral("EmailEltern")).trimmed();
        if (address.isEmpty()) {
            message(QStringLiteral("Keine Adresse"),
                    QStringLiteral("Für ") + m_model->getName(personId) +
                        QStringLiteral(" ist keine Eltern-Email-Adresse (\"EmailEltern\") eingetragen. Die Email "
                                       "wurde nicht verschickt."));
            return;
        }
        const QString vorlage = templateName();
        const QString body = composeBody(personId, kurs, vorlage);
        // A reminder without text would reach the parents as an empty e-mail.
        if (body.trimmed().isEmpty()) {
            message(QStringLiteral("Kein Email-Text"),
                    QStringLiteral("Der Email-Text für die Eltern von ") + m_model->getName(personId) +
                        QStringLiteral(" ist leer: die Vorlage \"") + vorlage +
                        QStringLiteral("\" fehlt, ist leer oder kann nicht gelesen werden. Die Email wurde "
                                       "nicht verschickt und bleibt im Postausgang."));
            return;
        }
        // Only what the desktop took counts as sent: until it has answered, the e-mail stays unsent
        // and its button waits. The answer may come after the panel has closed.
        button->setEnabled(false);
        // Guarded pointers turn null when the panel's button or the App is destroyed, and the
        // callbacks test them before each use.
        const QPointer<QPushButton> sendButton(button);
        const QPointer<AbstractApp> app(m_app);
        // The members are copied into locals because a lambda that named them would capture the
        // panel's "this", which may be gone when the launcher answers.
        MyModel* model = m_model;
        MyPrefModel* prefs = m_prefs;
        QObject* reference = m_reference;
        const QString name = m_model->getName(personId);
        const QString datum = longDate(m_model->getVorfallValue(personId, App, Global, vorfallId, Datum));
        const QString sendingKey = personId + QLatin1Char('/') + vorfallId;
        // A new key starts at 0, so the first sending gets 1 and a repeat gets 2. The callbacks
        // keep their own number as a copy and can later compare it with the current count.
        const quint64 sending = ++sendings()[sendingKey];
        const auto answered = [=](bool taken) {
            // Enabled again on success and on failure alike: the teacher can then revoke the
            // e-mail or try once more.
            if (sendButton)
                sendButton->setEnabled(true);
            if (!taken) {
                qCWarning(lcHausaufgaben) << "mailto could not be opened";
                MyMessageBox::message(
                    model, prefs, reference, nullptr, QStringLiteral("Email nicht geöffnet"),
                    QStringLiteral("Die Email an die Eltern von ") + name +
                        QStringLiteral(" konnte nicht an das Email-Programm übergeben werden. "
                                       "Sie bleibt im Postausgang."));
                return;
            }
            if (sendButton)
                sendButton->setText(Revoke);
            // The mark and the removal from the outbox belong together, and both come before the
            // refresh so that the views redraw from the finished state.
            model->setVorfallValue(personId, App, kurs, vorfallId, Verschickt, QStringLiteral("ja"));
            model->deleteMetaAppValue(App, kurs, Postausgang, personId, Vorfall, vorfallId);
            eventsChanged(model, personId, App, kurs);
            if (app)
                app->updateData(personId);
        };
        // The launcher still ran when it was counted as taken, and has failed since: the e-mail goes
        // back into the outbox, unless it was revoked, sent again or deleted meanwhile.
        const auto failedLater = [=] {
            // If sending 1 fails after sending 2 was started, the count is 2 and this call stops
            // here; otherwise it would undo the mark of the newer sending.
            if (sendings().value(sendingKey) != sending) {
                qCWarning(lcHausaufgaben) << "mailto launcher failed after the hand-over; the e-mail has "
                                             "been sent again since";
                return;
            }
            qCWarning(lcHausaufgaben)
                << "mailto launcher failed after the hand-over; the e-mail is unsent again";
            // Writing to an event deleted meanwhile is avoided, and with no e-mail left to send
            // the message is skipped too.
            if (model->findVorfall(personId, App, kurs, vorfallId).isNull())
                return;
            // A revoked e-mail already holds "nein" and has its outbox entry back, so only one
            // still marked "ja" is reset. The message below appears in both cases.
            if (model->getVorfallValue(personId, App, kurs, vorfallId, Verschickt) == QLatin1String("ja")) {
                model->setVorfallValue(personId, App, kurs, vorfallId, Verschickt, QStringLiteral("nein"));
                model->setMetaAppValue(App, kurs, Postausgang, personId, Vorfall, vorfallId);
                eventsChanged(model, personId, App, kurs);
                if (app)
                    app->updateData(personId);
            }
            // The panel may still be open with the button on Revoke; set back to Send, the next
            // click sends again instead of revoking.
            if (sendButton && sendButton->text() == Revoke)
                sendButton->setText(Send);
            MyMessageBox::message(
                model, prefs, reference, nullptr, QStringLiteral("Email nicht geöffnet"),
                QStringLiteral("Die Email vom ") + datum + QStringLiteral(" (Kurs ") + kurs +
                    QStringLiteral(") an die Eltern von ") + name +
                    QStringLiteral(
                        " wurde doch nicht im Email-Programm geöffnet: Sein Aufruf ist mit einem "
                        "Fehler zu Ende gegangen. Sie ist wieder im Postausgang und nicht mehr als "
                        "verschickt markiert."));
        };
        // Nothing is marked here: the outcome arrives through the two callbacks. They refresh the
        // views themselves, which is why this branch returns before the shared refresh at the end.
        DesktopLauncher::open(mailtoUrl(address, Subject, body), m_model, answered, failedLater);
        return;
    } else if (button->text() == Revoke) {
        // Revoking reverses a sending: the event becomes unsent, its outbox entry returns and the
        // button offers to send again. It cannot recall what the mail program already received.
        button->setText(Send);
        m_model->setVorfallValue(personId, App, kurs, vorfallId, Verschickt, QStringLiteral("nein"));
        m_model->setMetaAppValue(App, kurs, Postausgang, personId, Vorfall, vorfallId);
    }
    eventsChanged(personId, kurs);
    if (m_app)
        m_app->updateData(personId);
}

QString RClick_HausaufgabenMails::templateName()
{
    QString name = m_model->getMetaAppValue(App, Global, QStringLiteral("EmailText"));
    // The default is also stored, so from the first sending on the setting names the template in
    // use.
    if (name.isEmpty()) {
        name = DefaultTemplate;
        m_model->setMetaAppValue(App, Global, QStringLiteral("EmailText"), name);
    }
    return name;
}

QString RClick_HausaufgabenMails::composeBody(const QString& personId, const QString& kurs,
                                              const QString& vorlage)
{
    QTextDocument document;
    // An unreadable template gives an empty text, which verschicktSetzen() reports instead of
    // sending.
    if (!m_model->openTextFile(&document, vorlage, false))
        return QString();
    return fillEmailText(personId, document.toPlainText(), kurs);
}

QUrl RClick_HausaufgabenMails::mailtoUrl(const QString& address, const QString& subject, const QString& body)
{
    return MailtoLink::url(address, subject, body);
}

bool RClick_HausaufgabenMails::vorfallLessThan(const QHash<QString, QString>& a, const QHash<QString, QString>& b)
{
    const QDate da = dateOf(a.value(Datum));
    const QDate db = dateOf(b.value(Datum));
    // Events without a valid date come first. Deciding this before comparing the dates keeps the
    // order consistent for sorting.
    if (da.isValid() != db.isValid())
        return !da.isValid();
    if (da != db)
        return da < db;
    return timeOf(a.value(QStringLiteral("Uhrzeit"))) < timeOf(b.value(QStringLiteral("Uhrzeit")));
}

QString RClick_HausaufgabenMails::einzeldaten(const QString& personId, const QString& kurs) const
{
    QList<QHash<QString, QString>> events = m_model->getVorfallListOfAllKurse(personId, App);
    // The sort is stable, so events with equal date and time keep their stored order.
    std::stable_sort(events.begin(), events.end(), vorfallLessThan);
    QString list;
    for (const QHash<QString, QString>& event : qAsConst(events)) {
        if (event.value(Kurs) != kurs)
            continue;
        const QString typ = event.value(Typ);
        const QString date = AbstractRClickMenu::longDate(event.value(Datum)) + QStringLiteral(": ");
        if (typ == QLatin1String("Hausaufgaben") || typ == QLatin1String("Material")) {
            // Only the exact text "1" takes the singular: a material event of value "2" in course
            // 10a reads "2 Striche (Material), 10a" after its date.
            const QString wert = event.value(QStringLiteral("Wert"));
            list += date + wert + QStringLiteral(" Strich") +
                    (wert == QLatin1String("1") ? QString() : QStringLiteral("e")) + QStringLiteral(" (") + typ +
                    QStringLiteral("), ") + kurs + LineBreak;
        } else if (typ == QLatin1String("Email")) {
            list += date + QStringLiteral(" (Email an Sie erzeugt)") + LineBreak;
        }
    }
    return list;
}

QString RClick_HausaufgabenMails::fillEmailText(const QString& personId, const QString& text,
                                                const QString& kurs) const
{
    QString filled = text;
    // The brackets are part of each placeholder, so "[Name]" does not match inside "[Nachname]" or
    // "[Vorname]" and the order of these three is free.
    filled.replace(QStringLiteral("[Nachname]"), m_model->getNachname(personId));
    filled.replace(QStringLiteral("[Name]"), m_model->getName(personId));
    filled.replace(QStringLiteral("[Vorname]"), m_model->getVorname(personId));
    filled.replace(QStringLiteral("[enter]"), LineBreak);
    filled.replace(QStringLiteral("[\n]"), LineBreak);
    filled.replace(QStringLiteral("[br]"), LineBreak);
    filled.replace(QStringLiteral("[Schwelle]"), m_model->getMetaAppValue(App, Global, QStringLiteral("Schwelle")));
    // The list needs all of the pupil's events loaded and sorted, so it is built only for a
    // template that asks for it.
    if (filled.contains(QStringLiteral("[Einzeldaten]")))
        filled.replace(QStringLiteral("[Einzeldaten]"), einzeldaten(personId, kurs));
    // Lower case lets "M" and "W" match as well; an empty or different value gets the neutral
    // double form, such as "Sohn/Tochter".
    const QString geschlecht = m_model->getPersonValue(personId, QStringLiteral("Geschlecht")).toLower();
    for (const Gendered& word : GenderedWords) {
        const char* replacement = geschlecht == QLatin1String("m")   ? word.m
                                  : geschlecht == QLatin1String("w") ? word.w
                                                                     : word.other;
        filled.replace(QLatin1String(word.placeholder), QString::fromUtf8(replacement));
    }
    return filled;
}
