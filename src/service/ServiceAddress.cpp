/*
 * Both checks rest on webUrl; isWebAddress only asks whether the URL it returns is valid.
 */
#include "service/ServiceAddress.h"

QUrl ServiceAddress::webUrl(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

bool ServiceAddress::isWebAddress(const QString& text) {
    return webUrl(text).isValid();
}
