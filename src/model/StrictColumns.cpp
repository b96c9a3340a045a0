#include "model/StrictColumns.h"

#include "model/ConversionError.h"
#include "storage/DbStatement.h"

namespace StrictColumns {

qint64 wholeNumber(const DbStatement& row, int column) {
    // Stored integers, by far the common case, need one type check and no text.
    if (row.isInteger(column))
        return row.integer(column);
    if (row.isNull(column))
        return 0;
    const QString text = row.text(column);
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw ConversionError(text);
    return value;
}

qint64 wholeNumber(const DbStatement& row, const QString& column) {
    return wholeNumber(row, row.columnIndex(column));
}

} // namespace StrictColumns
