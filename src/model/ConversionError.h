#pragma once

#include "storage/DbError.h"

// A stored value that should be a whole number is not one. It travels as a database error (the
// code of SQLite's "datatype mismatch"), so every caller that copes with a failing query copes
// with it too.
class ConversionError : public DbError {
public:
    static constexpr int Code = 20;
    explicit ConversionError(const QString& text)
        : DbError(Code,
                  QLatin1Char('\'') + text + QLatin1String("' is not a valid integer value")) {}
};
