#pragma once

#include <QString>
#include <QUrl>

// Addresses the program accepts for the message service, and for the download link the service
// names: only http and https with a host. Anything else (file:, javascript:, a program's own
// scheme) is never contacted or opened.
class ServiceAddress {
public:
    static bool isWebAddress(const QString& text);
    // The address as a URL, or an invalid URL when it is not a web address.
    static QUrl webUrl(const QString& text);
};
