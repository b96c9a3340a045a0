/*
 * Turns a stored training-weeks value into the text of one grid cell, and reads that value for a
 * kind and age.
 */
#include "views/training/TrainingWeeksCell.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QLocale>

QString TrainingWeeksCell::text(std::optional<double> weeks) {
    if (!weeks)
        return QStringLiteral("0");
    // The grid always shows "." as decimal point, whatever the user's locale.
    QLocale c(QLocale::C);
    c.setNumberOptions(QLocale::DefaultNumberOptions);
    QString shown = c.toString(*weeks, 'f', 2);
    // Short values are padded so the decimal points line up: "6.00" has four characters and
    // becomes "  6.00", while "11.10" stays as it is.
    if (shown.size() < 5)
        shown.prepend(QStringLiteral("  "));
    return shown;
}

std::optional<double> TrainingWeeksCell::stored(DbConnection& connection, int kind, int age) {
    DbStatement query(connection,
                      QStringLiteral("Select * from LRTraining where LRT_Age = ? AND LRT_Type = ?"));
    query.bind(1, age).bind(2, kind);
    // Only the first matching row is read.
    if (!query.step())
        return std::nullopt;
    bool ok = false;
    const double weeks = query.text(QStringLiteral("LRT_Weeks")).trimmed().toDouble(&ok);
    // A text that does not parse, such as a blank field, reads as 0 while the row still exists.
    return ok ? weeks : 0.0;
}
