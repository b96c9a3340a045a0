#pragma once

#include <QString>

#include <optional>

class DbConnection;

// The text of one cell of the training weeks grid.
class TrainingWeeksCell {
public:
    // "0" without a row; otherwise the weeks with two decimals and thousands separators, with
    // two leading blanks when that text is shorter than five characters ("  6.00", "11.10").
    static QString text(std::optional<double> weeks);
    // The stored weeks of the kind and age; nullopt without a row, 0 for a value that is not a
    // number.
    static std::optional<double> stored(DbConnection& connection, int kind, int age);
};
