#pragma once

#include "cli/ExportTable.h"

#include <QString>
#include <QStringList>

#include <optional>

class TLRDB;

// The stored data of `longroom-cli export`, one table per name: the squad with its current
// values, every weekly training row, the matches, their innings, batting and bowling lines, and
// every club player's statistics. Codes the program shows as words carry the word in the next
// column ("matchType", "matchTypeWord"); dates are ISO 8601 without a zone, as stored.
class ExportQueries {
public:
    struct Filter {
        std::optional<int> season; // a season number
        std::optional<int> type;   // a match type; 0 every type but unknown, as in stats
    };

    explicit ExportQueries(TLRDB& db) : m_db(db) {}

    static QStringList tableNames();
    // Whether the table takes the season or the match type filter.
    static bool takesSeason(const QString& table);
    static bool takesType(const QString& table);

    // The table; nothing, with the reason in error(), when it cannot be made (a season whose
    // dates are not stored, a player who cannot be loaded). Throws DbError.
    std::optional<ExportTable> table(const QString& name, const Filter& filter);
    QString error() const { return m_error; }

private:
    std::optional<ExportTable> players();
    ExportTable training(const Filter& filter);
    std::optional<ExportTable> matchTable(const QString& name, const Filter& filter);
    ExportTable statistics(const Filter& filter);

    TLRDB& m_db;
    QString m_error;
};
