/*
 * Builds the export tables, each a list of column names plus rows of cells that are empty, whole,
 * real or text. table picks the builder by name and clears the error first; a builder that fails
 * leaves its reason in m_error and returns nothing. Players and statistics come from the loaders
 * that SquadList and TeamPlayerStats provide, so they hold the figures those give. Training,
 * matches, innings, batting and bowling are SQL statements built with BoundSql and read by
 * fromQuery. fromQuery turns each column into a cell through a SqlColumn entry according to its
 * Kind, putting readable words beside stored codes.
 */
#include "cli/ExportQueries.h"

#include "cli/StatsOutput.h"
#include "model/BoundSql.h"
#include "model/PlayerMatchScope.h"
#include "model/Skill.h"
#include "model/TPlayerClass.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/players/SquadList.h"
#include "views/team/TeamPlayerStats.h"

#include <span>

namespace {

using Cell = ExportTable::Cell;

// How a stored column goes out.
enum class Kind {
    Number,   // an integer, or a real where one is stored
    Text,     // as stored
    Date,     // the integer form of a date pair, as yyyy-MM-dd
    DateTime, // the integer form of a date pair, as yyyy-MM-ddTHH:mm:ss
    Word      // the word of the code in the column
};

using WordOf = QString (*)(int code);

// One exported column: the statement column it reads and how its value goes out. An array of these
// sets the order and names of a table's exported columns, and one stored column may appear twice,
// once as its number and once as its word.
struct SqlColumn {
    const char* name; // the exported name
    const char* sql;  // the column of the statement
    // Entries that give only the two names go out as numbers.
    Kind kind = Kind::Number;
    // Only Kind::Word reads this, and cellOf calls it without a check, so every Word entry needs
    // one.
    WordOf word = nullptr;
};

// Makes one function per word table at compile time, so a table can be given where a plain WordOf
// pointer is wanted.
template <const Vocabulary::WordTable& table> QString wordIn(int code) {
    return Vocabulary::word(table, code);
}

// A negative column is one the statement does not have; that and NULL both give an empty cell.
Cell numberCell(const DbStatement& query, int column) {
    if (column < 0 || query.isNull(column))
        return std::monostate{};
    if (query.isInteger(column))
        return query.integer(column);
    // A value stored as a real or as text goes out as it reads.
    const QString text = query.text(column);
    bool whole = false;
    const qint64 integer = text.toLongLong(&whole);
    if (whole)
        return integer;
    bool real = false;
    const double value = text.toDouble(&real);
    if (real)
        return value;
    return text;
}

// Dates are stored as integer seconds of a date pair; DatePair::Undated marks one never set and
// goes out as an empty cell, like NULL.
Cell dateCell(const DbStatement& query, int column, bool withTime) {
    if (column < 0 || query.isNull(column))
        return std::monostate{};
    const qint64 seconds = query.integer(column);
    if (seconds == DatePair::Undated)
        return std::monostate{};
    const QDateTime moment = DatePair::fromSeconds(seconds);
    return withTime ? moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                    : moment.toString(QStringLiteral("yyyy-MM-dd"));
}

// Every kind gives an empty cell for a missing column or a NULL value.
Cell cellOf(const DbStatement& query, int column, const SqlColumn& definition) {
    switch (definition.kind) {
    case Kind::Number:
        return numberCell(query, column);
    case Kind::Text:
        if (column < 0 || query.isNull(column))
            return std::monostate{};
        return query.text(column);
    case Kind::Date:
    case Kind::DateTime:
        return dateCell(query, column, definition.kind == Kind::DateTime);
    case Kind::Word:
        if (column < 0 || query.isNull(column))
            return std::monostate{};
        return definition.word(int(query.integer(column)));
    }
    // A value outside the five kinds gives an empty cell.
    return std::monostate{};
}

// Runs the statement and takes each column as its definition says. A column the file does not have
// (one added by a later upgrade) goes out empty.
ExportTable fromQuery(TLRDB& db, const BoundSql& sql, std::span<const SqlColumn> columns) {
    // The header comes from the definitions, not from the statement, so a statement with no rows
    // still gives every column name.
    ExportTable table;
    for (const SqlColumn& column : columns)
        table.columns << QLatin1String(column.name);
    DbStatement query(db.connection(), sql.text());
    sql.bindTo(query);
    std::vector<int> indexes;
    bool first = true;
    while (query.step()) {
        // Column positions are looked up by name once, at the first row, and reused for every
        // later row; with no rows the lookup never runs.
        if (first) {
            for (const SqlColumn& column : columns)
                indexes.push_back(query.columnIndex(QLatin1String(column.sql)));
            first = false;
        }
        std::vector<Cell> row;
        // Each row gets exactly one cell per definition, in the definitions' order, so it lines up
        // with the header.
        row.reserve(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            row.push_back(cellOf(query, indexes[i], columns[i]));
        table.rows.push_back(std::move(row));
    }
    return table;
}

using namespace Vocabulary;

QString skillWord(int code) {
    return word(SkillWords, code);
}

// Read from t.* plus the PlayerName alias in training's statement. Each level goes out as its
// stored number followed by its word; rating and the nets columns have no word.
const SqlColumn TrainingColumns[] = {
    {"playerId", "PTN_PlayerID"},
    {"playerName", "PlayerName", Kind::Text},
    {"date", "PTN_Date1", Kind::Date},
    {"season", "PTN_Season"},
    {"week", "PTN_Week"},
    {"experience", "PTN_Experience"},
    {"experienceWord", "PTN_Experience", Kind::Word, &experienceWord},
    {"stamina", "PTN_Stamina"},
    {"staminaWord", "PTN_Stamina", Kind::Word, &wordIn<StaminaWords>},
    {"batting", "PTN_Batting"},
    {"battingWord", "PTN_Batting", Kind::Word, &skillWord},
    {"concentration", "PTN_Conc"},
    {"concentrationWord", "PTN_Conc", Kind::Word, &skillWord},
    {"bowling", "PTN_Bowling"},
    {"bowlingWord", "PTN_Bowling", Kind::Word, &skillWord},
    {"consistency", "PTN_Cons"},
    {"consistencyWord", "PTN_Cons", Kind::Word, &skillWord},
    {"fielding", "PTN_Field"},
    {"fieldingWord", "PTN_Field", Kind::Word, &skillWord},
    {"wicketKeeping", "PTN_Wicket"},
    {"wicketKeepingWord", "PTN_Wicket", Kind::Word, &skillWord},
    {"battingForm", "PTN_BatForm"},
    {"battingFormWord", "PTN_BatForm", Kind::Word, &wordIn<FormWords>},
    {"bowlingForm", "PTN_BowlForm"},
    {"bowlingFormWord", "PTN_BowlForm", Kind::Word, &wordIn<FormWords>},
    {"fitness", "PTN_PFL"},
    {"fitnessWord", "PTN_PFL", Kind::Word, &wordIn<FitnessWords>},
    {"rating", "PTN_RVR"},
    {"netsStamina", "PTN_NetsStamina"},
    {"netsBatting", "PTN_NetsBat"},
    {"netsBowling", "PTN_NetsBowl"},
    {"netsFielding", "PTN_NetsField"},
    {"netsWicketKeeping", "PTN_NetsWicket"},
};

// Read from m.* plus HomeName and AwayName, which teamName adds; the date goes out with its time.
const SqlColumn MatchColumns[] = {
    {"matchId", "LRM_MatchID"},
    {"date", "LRM_Date1", Kind::DateTime},
    {"season", "LRM_SeasonNo"},
    {"matchType", "LRM_MatchType"},
    {"matchTypeWord", "LRM_MatchType", Kind::Word, &wordIn<MatchTypeNames>},
    {"homeTeamId", "LRM_Home"},
    {"homeTeam", "HomeName", Kind::Text},
    {"awayTeamId", "LRM_Away"},
    {"awayTeam", "AwayName", Kind::Text},
    {"botTeam", "LRM_BotTeam"},
    {"groundId", "LRM_GroundID"},
    {"pitch", "LRM_Pitch", Kind::Text},
    {"pitch2", "LRM_Pitch2", Kind::Text},
    {"pitch3", "LRM_Pitch3", Kind::Text},
    {"weather", "LRM_Weather"},
    {"weatherWord", "LRM_Weather", Kind::Word, &wordIn<WeatherWords>},
    {"weather2", "LRM_Weather2"},
    {"weather2Word", "LRM_Weather2", Kind::Word, &wordIn<WeatherWords>},
    {"weather3", "LRM_Weather3"},
    {"weather3Word", "LRM_Weather3", Kind::Word, &wordIn<WeatherWords>},
    {"tossTeamId", "LRM_Toss"},
    {"tossDecision", "LRM_TossDes"},
    {"tossDecisionWord", "LRM_TossDes", Kind::Word, &wordIn<TossWords>},
    {"standing", "LRM_Standing"},
    {"uncovered", "LRM_Uncovered"},
    {"covered", "LRM_Covered"},
    {"members", "LRM_Members"},
    {"teamOrders", "LRM_Orders"},
    {"teamOrdersWord", "LRM_Orders", Kind::Word, &wordIn<TeamOrderWords>},
    {"resultId", "LRM_ResultID"},
    {"result", "LRM_Result", Kind::Text},
    {"homeCaptainId", "LRM_HCaptain"},
    {"homeWicketKeeperId", "LRM_HWicket"},
    {"awayCaptainId", "LRM_ACaptain"},
    {"awayWicketKeeperId", "LRM_AWicket"},
};

// MatchDate comes from the matchDate subquery and TeamName from teamName, both added by
// matchTable's innings statement.
const SqlColumn InningsColumns[] = {
    {"matchId", "AMI_MatchID"},
    {"matchDate", "MatchDate", Kind::DateTime},
    {"innings", "AMI_Innings"},
    {"teamId", "AMI_TeamID"},
    {"team", "TeamName", Kind::Text},
    {"runs", "AMI_Runs"},
    {"wickets", "AMI_Wickets"},
    {"overs", "AMI_Overs"},
    {"byes", "AMI_Byes"},
    {"legByes", "AMI_LegByes"},
    {"wides", "AMI_Wides"},
    {"noBalls", "AMI_NoBalls"},
    {"fallOfWickets", "AMI_FOW", Kind::Text},
    {"fallOfWicketsBatsmen", "AMI_FOWBat", Kind::Text},
};

// BowlerName and FielderName come from playerName subqueries. An id with no player row gives NULL
// and so an empty cell.
const SqlColumn BattingColumns[] = {
    {"matchId", "ABT_MatchID"},
    {"matchDate", "MatchDate", Kind::DateTime},
    {"innings", "ABT_Innings"},
    {"batNo", "ABT_BatNo"},
    {"playerId", "ABT_PlayerID"},
    {"playerName", "PlayerName", Kind::Text},
    {"orders", "ABT_Order"},
    {"ordersWord", "ABT_Order", Kind::Word, &wordIn<OrderWords>},
    {"howOut", "ABT_HowOut"},
    {"howOutWord", "ABT_HowOut", Kind::Word, &wordIn<DismissalShort>},
    {"bowlerId", "ABT_BowlerID"},
    {"bowlerName", "BowlerName", Kind::Text},
    {"fielderId", "ABT_FielderID"},
    {"fielderName", "FielderName", Kind::Text},
    {"runs", "ABT_Runs"},
    {"balls", "ABT_Balls"},
    {"fours", "ABT_Four"},
    {"sixes", "ABT_Six"},
};

const SqlColumn BowlingColumns[] = {
    {"matchId", "ABO_MatchID"},
    {"matchDate", "MatchDate", Kind::DateTime},
    {"innings", "ABO_Innings"},
    {"bowlNo", "ABO_BowlNo"},
    {"playerId", "ABO_PlayerID"},
    {"playerName", "PlayerName", Kind::Text},
    {"orders", "ABO_Orders"},
    {"ordersWord", "ABO_Orders", Kind::Word, &wordIn<OrderWords>},
    {"overs", "ABO_Overs"},
    {"maidens", "ABO_Maidens"},
    {"runs", "ABO_Runs"},
    {"wickets", "ABO_Wickets"},
    {"noBalls", "ABO_NoBalls"},
    {"wides", "ABO_Wides"},
};

// A correlated subquery for one player's name under the alias as; limit 1 keeps it to one value,
// and no matching player gives NULL. For ("t.PTN_PlayerID", "PlayerName") it reads PLY_Name where
// PLY_ID = t.PTN_PlayerID as PlayerName.
QString playerName(const char* idColumn, const char* as) {
    return QStringLiteral("(Select PLY_Name from LRPlayers Where PLY_ID = %1 limit 1) as %2")
        .arg(QLatin1String(idColumn), QLatin1String(as));
}

// The match's LRM_Date1 under the fixed alias MatchDate, which the innings, batting and bowling
// statements also sort by.
QString matchDate(const char* matchColumn) {
    return QStringLiteral(
               "(Select LRM_Date1 from LRMatches Where LRM_MatchID = %1 limit 1) as MatchDate")
        .arg(QLatin1String(matchColumn));
}

// Works as playerName does, but reads the team's name from LRTeam.
QString teamName(const char* idColumn, const char* as) {
    return QStringLiteral("(Select TM_Name from LRTeam Where TM_ID = %1 limit 1) as %2")
        .arg(QLatin1String(idColumn), QLatin1String(as));
}

} // namespace

// The names run accepts and lists in its messages, in this order.
QStringList ExportQueries::tableNames() {
    return {QStringLiteral("players"), QStringLiteral("training"),  QStringLiteral("matches"),
            QStringLiteral("innings"), QStringLiteral("batting"),   QStringLiteral("bowling"),
            QStringLiteral("statistics")};
}

// Every table except players takes --season.
bool ExportQueries::takesSeason(const QString& table) {
    return table != QLatin1String("players");
}

// Training takes a season but not a type, so "training --type 2" is a usage error.
bool ExportQueries::takesType(const QString& table) {
    return table != QLatin1String("players") && table != QLatin1String("training");
}

std::optional<ExportTable> ExportQueries::table(const QString& name, const Filter& filter) {
    // Clearing first means an error from an earlier call never shows beside a later success.
    m_error.clear();
    if (name == QLatin1String("players"))
        return players();
    if (name == QLatin1String("training"))
        return training(filter);
    if (name == QLatin1String("statistics")) {
        // A season is refused when its start or the next season's start is not stored, since those
        // bound its matches; without --season nothing is checked.
        if (filter.season && !PlayerMatchScope::seasonDates(m_db, *filter.season)) {
            m_error = QStringLiteral("the start of season %1 or of the season after it is not "
                                     "stored, so its matches cannot be told apart")
                          .arg(*filter.season);
            return std::nullopt;
        }
        return statistics(filter);
    }
    // Every other name reaches matchTable, which builds matches, innings and batting by name and
    // builds bowling for anything else.
    return matchTable(name, filter);
}

// The squad as the squad list loads it: each player's newest week, his sub-levels and the wage
// expected for next season.
std::optional<ExportTable> ExportQueries::players() {
    // Load reports failure through failureMessage, not through a return value.
    SquadList squad(m_db);
    squad.Load();
    if (!squad.failureMessage().isEmpty()) {
        m_error = squad.failureMessage();
        return std::nullopt;
    }
    using V = TPlayerClass::Value;
    struct Shown {
        const char* name;
        V value;
        bool word;
    };
    const Shown values[] = {
        {"leadership", V::Leadership, true},
        {"battingAggression", V::BattingAggression, true},
        {"bowlingAggression", V::BowlingAggression, true},
        {"bowlingType", V::BowlingType, true},
        {"preference", V::Preference, true},
        {"trait", V::Trait, true},
        {"rating", V::Rating, false},
        {"experience", V::Experience, true},
        {"stamina", V::Stamina, true},
        {"batting", V::Batting, true},
        {"concentration", V::Concentration, true},
        {"bowling", V::Bowling, true},
        {"consistency", V::Consistency, true},
        {"fielding", V::Fielding, true},
        {"wicketKeeping", V::Wicket, true},
        {"battingForm", V::BattingForm, true},
        {"bowlingForm", V::BowlingForm, true},
        {"fitness", V::Fitness, true},
    };
    const std::pair<const char*, Skill> subLevels[] = {
        {"staminaSubLevel", Skill::Stamina},       {"battingSubLevel", Skill::Batting},
        {"concentrationSubLevel", Skill::Concentration}, {"bowlingSubLevel", Skill::Bowling},
        {"consistencySubLevel", Skill::Consistency}, {"fieldingSubLevel", Skill::Fielding},
        {"wicketKeepingSubLevel", Skill::Wicket},
    };
    ExportTable table;
    // The header must list columns in the same order and number as the cells each row adds below.
    // That is 13 fixed columns, then each value followed by its word when word is set, then the
    // seven sub-levels: 13 + 35 + 7 = 55 in all.
    table.columns << QStringLiteral("id") << QStringLiteral("name") << QStringLiteral("age")
                  << QStringLiteral("nationality") << QStringLiteral("nationalityName")
                  << QStringLiteral("nationality2") << QStringLiteral("nationality2Name")
                  << QStringLiteral("battingHand") << QStringLiteral("battingHandWord")
                  << QStringLiteral("shirtNumber") << QStringLiteral("wages")
                  << QStringLiteral("estimatedWage") << QStringLiteral("weekDate");
    for (const Shown& shown : values) {
        table.columns << QLatin1String(shown.name);
        if (shown.word)
            table.columns << QLatin1String(shown.name) + QStringLiteral("Word");
    }
    for (const auto& [name, skill] : subLevels)
        table.columns << QLatin1String(name);
    for (int row = 0; row < squad.size(); ++row) {
        const TPlayerClass& p = *squad.player(row);
        // An undated week goes out as an empty cell; a dated one as yyyy-MM-dd, without the time.
        const Cell date = p.weekDate == DatePair::Undated
                              ? Cell(std::monostate{})
                              : Cell(DatePair::fromSeconds(p.weekDate).toString(
                                    QStringLiteral("yyyy-MM-dd")));
        std::vector<Cell> cells{qint64(p.id),          p.name,
                                qint64(p.age),         qint64(p.nationality),
                                p.NationalityText(),   qint64(p.nationality2),
                                p.Nationality2Text(),  qint64(p.battingHand),
                                p.BattingHandLongText(), qint64(p.shirtNumber),
                                qint64(p.wages),       qint64(p.estimatedWage),
                                date};
        for (const Shown& shown : values) {
            // CurrentValue goes out as an integer and Word as text, one after the other, as in the
            // header.
            cells.emplace_back(qint64(p.CurrentValue(shown.value)));
            if (shown.word)
                cells.emplace_back(p.Word(shown.value));
        }
        for (const auto& [name, skill] : subLevels)
            cells.emplace_back(p.subLevels[skill]);
        table.rows.push_back(std::move(cells));
    }
    return table;
}

ExportTable ExportQueries::training(const Filter& filter) {
    BoundSql sql;
    // "Where 1 = 1" lets every condition that follows begin with "and", whether or not a season is
    // given.
    sql.add(QStringLiteral("Select t.*, ") + playerName("t.PTN_PlayerID", "PlayerName") +
            QStringLiteral(" from LRPlayerTraining t Where 1 = 1"));
    // The season is bound as a parameter, not written into the statement text.
    if (filter.season)
        sql.add(QStringLiteral(" and t.PTN_Season = ?"), qint64(*filter.season));
    // Putting rowid last gives rows with the same date and player a fixed order from one run to
    // the next.
    sql.add(QStringLiteral(" Order by t.PTN_Date1, t.PTN_PlayerID, t.rowid"));
    return fromQuery(m_db, sql, TrainingColumns);
}

std::optional<ExportTable> ExportQueries::matchTable(const QString& name, const Filter& filter) {
    PlayerStatsFilter statsFilter;
    // A filter that is absent goes to the stats filter as 0.
    statsFilter.gameType = filter.type.value_or(0);
    statsFilter.season = filter.season.value_or(0);
    const PlayerMatchScope scope(m_db, statsFilter);
    // With --season, seasonApplied is false when the season could not be bounded, and the export
    // stops with the same message statistics gives.
    if (filter.season && !scope.seasonApplied()) {
        m_error = QStringLiteral("the start of season %1 or of the season after it is not "
                                 "stored, so its matches cannot be told apart")
                      .arg(*filter.season);
        return std::nullopt;
    }
    // Without --type every match goes out, those of unknown type too.
    const BoundSql conditions = scope.matchConditions(
        filter.type ? PlayerMatchScope::Types::Filter : PlayerMatchScope::Types::Any);
    // Limits a table keyed by match to the matches the conditions keep; with no conditions it adds
    // nothing and every row goes out. For innings with --season 5, the statement gains " and
    // i.AMI_MatchID in (Select LRM_MatchID from LRMatches Where 1 = 1", then the season's
    // conditions, then ")".
    const auto inMatches = [&conditions](const char* column) {
        BoundSql sql;
        if (conditions.text().isEmpty())
            return sql;
        sql.add(QStringLiteral(" and %1 in (Select LRM_MatchID from LRMatches Where 1 = 1")
                    .arg(QLatin1String(column)));
        sql.add(conditions);
        sql.add(QStringLiteral(")"));
        return sql;
    };
    BoundSql sql;
    if (name == QLatin1String("matches")) {
        sql.add(QStringLiteral("Select m.*, ") + teamName("m.LRM_Home", "HomeName") +
                QStringLiteral(", ") + teamName("m.LRM_Away", "AwayName") +
                QStringLiteral(" from LRMatches m Where 1 = 1"));
        // The conditions follow "Where 1 = 1" directly, so each one must open with its own "and".
        sql.add(conditions);
        sql.add(QStringLiteral(" Order by m.LRM_Date1, m.LRM_MatchID, m.rowid"));
        return fromQuery(m_db, sql, MatchColumns);
    }
    if (name == QLatin1String("innings")) {
        sql.add(QStringLiteral("Select i.*, ") + matchDate("i.AMI_MatchID") + QStringLiteral(", ") +
                teamName("i.AMI_TeamID", "TeamName") +
                QStringLiteral(" from LRMatchInnings i Where 1 = 1"));
        sql.add(inMatches("i.AMI_MatchID"));
        // MatchDate is the subquery's alias, so innings sort by their match's date first.
        sql.add(QStringLiteral(" Order by MatchDate, i.AMI_MatchID, i.AMI_Innings, i.rowid"));
        return fromQuery(m_db, sql, InningsColumns);
    }
    if (name == QLatin1String("batting")) {
        sql.add(QStringLiteral("Select b.*, ") + matchDate("b.ABT_MatchID") + QStringLiteral(", ") +
                playerName("b.ABT_PlayerID", "PlayerName") + QStringLiteral(", ") +
                playerName("b.ABT_BowlerID", "BowlerName") + QStringLiteral(", ") +
                playerName("b.ABT_FielderID", "FielderName") +
                QStringLiteral(" from LRMatchBat b Where 1 = 1"));
        sql.add(inMatches("b.ABT_MatchID"));
        sql.add(QStringLiteral(
            " Order by MatchDate, b.ABT_MatchID, b.ABT_Innings, b.ABT_BatNo, b.rowid"));
        return fromQuery(m_db, sql, BattingColumns);
    }
    // Bowling rows are ordered the same way as batting rows, by match date, match, innings and
    // then bowler number.
    sql.add(QStringLiteral("Select o.*, ") + matchDate("o.ABO_MatchID") + QStringLiteral(", ") +
            playerName("o.ABO_PlayerID", "PlayerName") +
            QStringLiteral(" from LRMatchBowl o Where 1 = 1"));
    sql.add(inMatches("o.ABO_MatchID"));
    sql.add(QStringLiteral(" Order by MatchDate, o.ABO_MatchID, o.ABO_Innings, o.ABO_BowlNo, o.rowid"));
    return fromQuery(m_db, sql, BowlingColumns);
}

// Every player who batted for the club and the current squad, with the figures of the stats
// command under the filters, sorted by name as the team's list sorts them.
ExportTable ExportQueries::statistics(const Filter& filter) {
    // The filters are handed over as matchTable hands them, with 0 for an absent one.
    PlayerStatsFilter statsFilter;
    statsFilter.gameType = filter.type.value_or(0);
    statsFilter.season = filter.season.value_or(0);
    // The order load returns is replaced by the sort below.
    std::vector<TeamPlayerStats::Row> rows = TeamPlayerStats::load(m_db, statsFilter, true);
    SettingsStore settings(m_db.connection());
    // The last argument follows the stored Sort_Player setting and is true only when that setting
    // is 1.
    TeamPlayerStats::sort(rows, 0, true, settings.integer(SettingsKeys::Sort_Player) == 1);
    ExportTable table;
    table.columns << QStringLiteral("playerId") << QStringLiteral("name");
    // The header keys come from an empty PlayerMatchFigures, so namedFigures must give the same
    // keys in the same order for any figures, or rows will not line up with the header.
    for (const auto& [key, value] : StatsOutput::namedFigures(PlayerMatchFigures()))
        table.columns << QLatin1String(key);
    for (const TeamPlayerStats::Row& row : rows) {
        // A player with no name gets an empty cell, not empty text.
        std::vector<Cell> cells{qint64(row.playerId),
                                row.name.isEmpty() ? Cell(std::monostate{}) : Cell(row.name)};
        for (const auto& [key, value] : StatsOutput::namedFigures(row.figures)) {
            // Each figure keeps its type: an int is widened to qint64, a double goes out as a
            // real, and anything else is taken as text.
            if (const int* whole = std::get_if<int>(&value))
                cells.emplace_back(qint64(*whole));
            else if (const double* real = std::get_if<double>(&value))
                cells.emplace_back(*real);
            else
                cells.emplace_back(std::get<QString>(value));
        }
        table.rows.push_back(std::move(cells));
    }
    return table;
}
