#include "views/common/PlannerText.h"

#include <QLocale>

namespace PlannerText {

namespace {
constexpr int PadWidth = 10;
} // namespace

QChar pound() {
    return QChar(0x00A3);
}

QString number(double value) {
    // The separators are part of the format, also in locales (such as C) that leave them out
    // by default.
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value, 'f', 2);
}

QString money(double value) {
    return pound() + number(value);
}

QString percent(double value) {
    return number(value) + QLatin1Char('%');
}

QString count(qint64 value) {
    return QString::number(value);
}

QString padded(const QString& text) {
    const qsizetype blanks = text.size() < PadWidth ? 2 * (PadWidth - text.size()) : 0;
    return QString(blanks, QLatin1Char(' ')) + text;
}

QString paddedMoney(double value) {
    return pound() + padded(number(value));
}

} // namespace PlannerText
