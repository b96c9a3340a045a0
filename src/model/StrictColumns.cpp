#include "model/StrictColumns.h"

#include "model/ConversionError.h"
#include "storage/DbStatement.h"

namespace StrictColumns {

std::optional<qint64> tryWholeNumber(const DbStatement& row, int column) {
    // Stored integers, by far the common case, need one type check and no text.
    if (row.isInteger(column))
        return row.integer(column);
    if (row.isNull(column))
        return 0;
    bool ok = false;
    const qint64 value = row.text(column).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 wholeNumber(const DbStatement& row, int column) {
    if (const std::optional<qint64> value = tryWholeNumber(row, column))
        return *value;
    throw ConversionError(row.text(column));
}

qint64 wholeNumber(const DbStatement& row, const QString& column) {
    return wholeNumber(row, row.columnIndex(column));
}

} // namespace StrictColumns
