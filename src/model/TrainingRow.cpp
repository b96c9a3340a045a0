/*
 * Reads a player's weekly training rows from LRPlayerTraining into TrainingRow values and answers
 * small questions about them. loadForPlayer runs one select ordered by date and then rowid, and
 * reads each column through read, which puts 0 in place of a value that is not a whole number and
 * keeps the first such text in unreadable, so a damaged row still loads. requireWholeNumbers later
 * turns that text into a ConversionError for callers that need exact values. weekRow and
 * newestWeek rely on that load order to find the first-written row of a week.
 */
#include "model/TrainingRow.h"

#include "model/ConversionError.h"
#include "model/StrictColumns.h"
#include "storage/DbStatement.h"

#include <utility>

namespace {
// Columns in the order of the select below.
enum Column {
    Date,
    Season,
    Batting,
    Concentration,
    Bowling,
    Consistency,
    Fielding,
    Stamina,
    Wicket,
    Experience,
    BatForm,
    BowlForm,
    Fitness,
    Rating,
    NetsStamina,
    NetsBat,
    NetsBowl,
    NetsField,
    NetsWicket
};

// Only the first failing value of a row is kept, so the stored text comes from the earliest bad
// column in select order. Any failure gives 0.
qint64 read(const DbStatement& query, int column, TrainingRow& row) {
    const std::optional<qint64> value = StrictColumns::tryWholeNumber(query, column);
    if (!value && !row.unreadable)
        row.unreadable = query.text(column);
    return value.value_or(0);
}

int value(const DbStatement& query, int column, TrainingRow& row) {
    return int(read(query, column, row));
}
} // namespace

void TrainingRow::requireWholeNumbers() const {
    if (unreadable)
        throw ConversionError(*unreadable);
}

bool TrainingRow::anyNets() const {
    // A count of 0 or below means no nets in that area; one area with 1 or more is enough.
    for (int count : nets) {
        if (count >= 1)
            return true;
    }
    return false;
}

std::size_t TrainingRow::weekRow(const std::vector<TrainingRow>& rows, std::size_t index) {
    std::size_t first = index;
    // Steps back while the previous row has the same date. Because rows are sorted by date and
    // then rowid, this ends on the earliest-written row of that date. For example, dates 5, 7, 7,
    // 7 with index 3 give 1. Index 0 gives 0. Index must be below rows.size().
    while (first > 0 && rows[first - 1].date == rows[index].date)
        --first;
    return first;
}

const TrainingRow* TrainingRow::newestWeek(const std::vector<TrainingRow>& rows) {
    // The last row has the newest date; weekRow then steps back to the first row written for that
    // date.
    return rows.empty() ? nullptr : &rows[weekRow(rows, rows.size() - 1)];
}

std::vector<TrainingRow> TrainingRow::loadForPlayer(DbConnection& connection, int playerId) {
    DbStatement query(
        connection,
        QStringLiteral(
            "Select PTN_Date1, PTN_Season, PTN_Batting, PTN_Conc, PTN_Bowling, PTN_Cons, "
            "PTN_Field, "
            "PTN_Stamina, PTN_Wicket, PTN_Experience, PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_RVR, "
            "PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, PTN_NetsField, PTN_NetsWicket "
            "from LRPlayerTraining Where PTN_PlayerID = ? Order By PTN_Date1 ASC, rowid ASC"));
    query.bind(1, playerId);
    std::vector<TrainingRow> rows;
    while (query.step()) {
        TrainingRow r;
        // The date is kept as qint64; the other columns go through value and are narrowed to int.
        r.date = read(query, Date, r);
        r.season = value(query, Season, r);
        r.levels[Skill::Batting] = value(query, Batting, r);
        r.levels[Skill::Concentration] = value(query, Concentration, r);
        r.levels[Skill::Bowling] = value(query, Bowling, r);
        r.levels[Skill::Consistency] = value(query, Consistency, r);
        r.levels[Skill::Fielding] = value(query, Fielding, r);
        r.levels[Skill::Stamina] = value(query, Stamina, r);
        r.levels[Skill::Wicket] = value(query, Wicket, r);
        r.experience = value(query, Experience, r);
        r.battingForm = value(query, BatForm, r);
        r.bowlingForm = value(query, BowlForm, r);
        r.fitness = value(query, Fitness, r);
        r.rating = value(query, Rating, r);
        r.nets[NetArea::Stamina] = value(query, NetsStamina, r);
        r.nets[NetArea::Batting] = value(query, NetsBat, r);
        r.nets[NetArea::Bowling] = value(query, NetsBowl, r);
        r.nets[NetArea::Fielding] = value(query, NetsField, r);
        r.nets[NetArea::Wicket] = value(query, NetsWicket, r);
        rows.push_back(std::move(r));
    }
    return rows;
}
