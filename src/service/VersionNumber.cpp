#include "service/VersionNumber.h"

#include <QStringList>

VersionNumber::VersionNumber(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < int(m_parts.size()) && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).trimmed().toInt(&ok);
        m_parts[std::size_t(i)] = ok ? value : 0;
    }
}
