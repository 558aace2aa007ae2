/*
 * Builds the link from parts it encodes itself: "@" and "," stay literal in the address, while an
 * "&" in the subject becomes "%26".
 */
#include "widgets/MailtoLink.h"

QUrl MailtoLink::url(const QString& address, const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(QString::fromLatin1(QUrl::toPercentEncoding(address, "@,")), QUrl::StrictMode);
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject)) +
                     QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body)),
                 QUrl::StrictMode);
    return url;
}
