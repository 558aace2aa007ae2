#pragma once

#include "framework/panels/AbstractRClickMenu.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QUrl>

class AbstractApp;

// The outbox of parent e-mails: one row per e-mail event not yet sent, of every pupil and course.
// A row's send button hands the filled e-mail to the desktop's mail program as a "mailto:" link
// and marks the event sent only once the desktop took the link; an e-mail without address or
// without text is not handed over. A launcher that took the link while still running and fails
// afterwards puts the e-mail back into the outbox. Pressed again the button revokes the sending.
// The edit button asks for the event editor. Each e-mail is marked in its own course.
class RClick_HausaufgabenMails : public AbstractRClickMenu
{
    Q_OBJECT

public:
    RClick_HausaufgabenMails(int x, int y, const QString& bereich, AbstractApp* app, MyModel* model,
                             MyPrefModel* prefs, ButtonItem* button, QObject* owner, Qt::WindowFlags flags);
    ~RClick_HausaufgabenMails() override;

    static const QString Send;
    static const QString Revoke;
    static const QString Subject;

    // The template text with the pupil's data: names, threshold, gendered words and the list of
    // the marks and e-mails of the course kurs. Line breaks asked for by the template and the list
    // come out as "\r\n"; the link encodes them as %0D%0A.
    QString fillEmailText(const QString& personId, const QString& text, const QString& kurs) const;
    // mailto:address?subject=...&body=..., every part percent-encoded (UTF-8), so that no text can
    // end a field or add one; "@" and "," of the address stay.
    static QUrl mailtoUrl(const QString& address, const QString& subject, const QString& body);
    // Earlier "Datum", then earlier "Uhrzeit"; an unreadable date before every valid one.
    static bool vorfallLessThan(const QHash<QString, QString>& a, const QHash<QString, QString>& b);

    QString personOfRow(const QString& vorfallId) const { return m_personIdByVorfallId.value(vorfallId); }

public slots:
    void verschicktSetzen();
    void edit();

private:
    void fitToRows();
    // The template's file name in texte/ (setting "EmailText"); an empty setting gets the default.
    QString templateName();
    // The filled template; empty when it is missing or cannot be read.
    QString composeBody(const QString& personId, const QString& kurs, const QString& vorlage);
    QString einzeldaten(const QString& personId, const QString& kurs) const;
    void message(const QString& title, const QString& text);

    QPointer<AbstractApp> m_app;
    QObject* m_reference;
    QHash<QString, QString> m_personIdByVorfallId;
};
