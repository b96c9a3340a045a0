/*
 * Reads and writes a match type's default line-up as one table row per position. load orders the
 * rows by position, skips any outside 1..Rows, and takes the fields shared by the whole line-up
 * from the first row it keeps. save deletes the type's rows and inserts all Rows positions again
 * inside one transaction. readRow maps the per-position columns of the current row, using a small
 * table of column names for the spell flags.
 */
#include "storage/LineUpDefaults.h"

#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"

namespace {

// The column for each spell flag, in spell order. readRow reads spells[k] from SpellColumns[k],
// and save binds spells[0] to spells[4] to the same columns in the same order.
constexpr const char* SpellColumns[SavedLineUp::Spells] = {"AOD_B1", "AOD_B2", "AOD_B3",
                                                           "AOD_B4", "AOD_B5"};

// Reads by column name, so the column order of "Select *" does not matter. A missing or
// non-numeric column reads 0, and a flag is true for any nonzero value.
SavedLineUp::Row readRow(const DbStatement& query) {
    SavedLineUp::Row row;
    row.player = int(query.integer(QStringLiteral("AOD_PlayerID")));
    row.battingOrders = int(query.integer(QStringLiteral("AOD_BatOrders")));
    row.bowlingOrders = int(query.integer(QStringLiteral("AOD_BowlOrders")));
    row.captain = query.integer(QStringLiteral("AOD_Captain")) != 0;
    row.wicket = query.integer(QStringLiteral("AOD_Wicket")) != 0;
    for (int k = 0; k < SavedLineUp::Spells; ++k)
        row.spells[std::size_t(k)] = query.integer(QLatin1String(SpellColumns[k])) != 0;
    row.priority = int(query.integer(QStringLiteral("AOD_Priority")));
    row.maxOvers = int(query.integer(QStringLiteral("AOD_MaxOS")));
    row.minOvers = int(query.integer(QStringLiteral("AOD_MinOS")));
    row.maxRunRate = int(query.integer(QStringLiteral("AOD_MaxRRS")));
    return row;
}

} // namespace

std::optional<SavedLineUp> LineUpDefaults::load(int matchType) {
    DbStatement query(m_connection, QStringLiteral("Select * from LROrderDefaults Where "
                                                   "AOD_MatchType = ? Order by AOD_Row"));
    query.bind(1, matchType);
    std::optional<SavedLineUp> lineUp;
    while (query.step()) {
        const int position = int(query.integer(QStringLiteral("AOD_Row")));
        // A position outside 1..Rows would index past the rows array, so that row is skipped.
        // Example: position 0 is ignored, and position 1 fills rows[0].
        if (position < 1 || position > SavedLineUp::Rows)
            continue;
        // The team orders and preset repeat on every row, so only the first kept row sets them. If
        // no row has a valid position, the optional stays empty and load reports that nothing was
        // saved.
        if (!lineUp) {
            lineUp.emplace();
            lineUp->teamOrders = int(query.integer(QStringLiteral("AOD_TeamOrders")));
            lineUp->preset = int(query.integer(QStringLiteral("AOD_Preset")));
        }
        lineUp->rows[std::size_t(position - 1)] = readRow(query);
    }
    return lineUp;
}

void LineUpDefaults::save(int matchType, const SavedLineUp& lineUp) {
    // The transaction makes the delete and the inserts one change: if an insert throws, the
    // destructor rolls back and the old default stays.
    DbTransaction transaction(m_connection);
    DbStatement remove(m_connection,
                       QStringLiteral("Delete from LROrderDefaults Where AOD_MatchType = ?"));
    remove.bind(1, matchType);
    remove.execute();
    DbStatement insert(
        m_connection,
        QStringLiteral("insert into LROrderDefaults(AOD_MatchType,AOD_Row,AOD_PlayerID,"
                       "AOD_BatOrders,AOD_BowlOrders,AOD_Captain,AOD_Wicket,AOD_B1,AOD_B2,"
                       "AOD_B3,AOD_B4,AOD_B5,AOD_Priority,AOD_MaxOS,AOD_MinOS,AOD_MaxRRS,"
                       "AOD_TeamOrders,AOD_Preset) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    // Each of the Rows positions is written, whatever it holds, and numbered from 1, as load
    // expects.
    for (int n = 0; n < SavedLineUp::Rows; ++n) {
        const SavedLineUp::Row& row = lineUp.rows[std::size_t(n)];
        // The order of this array matches the column list of the insert, with values[i] going to
        // parameter i+1; booleans are stored as 0 or 1.
        const int values[] = {matchType,
                              n + 1,
                              row.player,
                              row.battingOrders,
                              row.bowlingOrders,
                              int(row.captain),
                              int(row.wicket),
                              int(row.spells[0]),
                              int(row.spells[1]),
                              int(row.spells[2]),
                              int(row.spells[3]),
                              int(row.spells[4]),
                              row.priority,
                              row.maxOvers,
                              row.minOvers,
                              row.maxRunRate,
                              lineUp.teamOrders,
                              lineUp.preset};
        // Resetting before the new values are bound lets the one prepared insert run again for the
        // next position.
        insert.reset();
        for (int i = 0; i < int(std::size(values)); ++i)
            insert.bind(i + 1, values[i]);
        insert.execute();
    }
    transaction.commit();
}
