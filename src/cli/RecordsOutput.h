#pragma once

#include "views/records/ClubRecords.h"

#include <QString>

// The records of `longroom-cli records` as text: the five tabs as the page shows them, or one
// JSON object with a key per tab caption, each mapping every line's caption to its result text
// and every list's caption to its ten lines (empty strings for empty lines).
namespace RecordsOutput {
QString text(const ClubRecords& records);
QString json(const ClubRecords& records);
} // namespace RecordsOutput
