#pragma once

#include <QString>
#include <QUrl>

// mailto:address?subject=...&body=..., every part percent-encoded (UTF-8), so that no text of a
// name or an address can add or cut a field of the link.
class MailtoLink
{
public:
    static QUrl url(const QString& address, const QString& subject, const QString& body);
};
