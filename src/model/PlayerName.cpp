/*
 * Turns a name round at its first blank so that lists sort it by surname.
 */
#include "model/PlayerName.h"

QString PlayerName::surnameFirst(const QString& name) {
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return name + QLatin1Char(' ');
    return name.mid(blank + 1) + QLatin1Char(' ') + name.left(blank);
}
