#pragma once

#include <QString>

#include <optional>

class DbStatement;

// Reading columns that must hold whole numbers. The player model reads most of its columns this
// way: a value that is not a whole number is an error to report, not a level of 0.
namespace StrictColumns {

// The column's whole number; 0 when it is null or the column is missing. Throws
// ConversionError when it holds anything else.
qint64 wholeNumber(const DbStatement& row, int column);
qint64 wholeNumber(const DbStatement& row, const QString& column);
// The same without the throw: nothing when the column holds something other than a whole
// number, for readers that decide later whether that value matters.
std::optional<qint64> tryWholeNumber(const DbStatement& row, int column);

} // namespace StrictColumns
