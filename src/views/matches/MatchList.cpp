/*
 * Serves the matches list: the choice lists of the filter boxes, the pitch kinds and past seasons
 * read from the database, and Load, which builds a filtered query on LRMatches and turns each row
 * into a TMatchInfo with its five display texts. compare and sort order rows by a column: dates
 * and types by value, every other column by its text without regard to case. Reads open the
 * database when it is closed and return an empty list when it cannot be opened.
 */
#include "views/matches/MatchList.h"

#include "model/PlayerMatchScope.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <variant>
#include <vector>

namespace {

// "All" with value 0 comes first, then codes from 1 up; code 0's word is never offered, since Load
// treats 0 as no filter.
QList<MatchList::Choice> allThenWords(const Vocabulary::WordTable& table) {
    QList<MatchList::Choice> choices{{QStringLiteral("All"), 0}};
    for (int code = 1; code < table.size(); ++code)
        choices.append({Vocabulary::word(table, code), code});
    return choices;
}

} // namespace

MatchList::MatchList(TLRDB& db) : m_db(db) {}

QStringList MatchList::columnTitles() {
    return {QStringLiteral("Date"), QStringLiteral("Type"), QStringLiteral("Game"),
            QStringLiteral("Result"), QStringLiteral("Outcome")};
}

QList<MatchList::Choice> MatchList::gameChoices() {
    return {{QStringLiteral("All"), 0},
            {QStringLiteral("Home"), GamesHome},
            {QStringLiteral("Away"), GamesAway}};
}

QList<MatchList::Choice> MatchList::matchTypeChoices() {
    using namespace Vocabulary;
    return {{QStringLiteral("All"), 0},
            {QStringLiteral("One Day"), MatchTypeOneDay},
            {QStringLiteral("First Class"), MatchTypeFirstClass},
            {QStringLiteral("RV20"), MatchTypeTwenty20},
            {QStringLiteral("Friendly"), MatchTypeFriendly},
            {QStringLiteral("Cup"), MatchTypeCup},
            {QStringLiteral("RV20 Friendly"), MatchTypeTwenty20Friendly},
            {QStringLiteral("FC Friendly"), MatchTypeFCFriendly}};
}

QList<MatchList::Choice> MatchList::weatherChoices() {
    return allThenWords(Vocabulary::WeatherWords);
}

QList<MatchList::Choice> MatchList::teamOrderChoices() {
    return allThenWords(Vocabulary::TeamOrderWords);
}

bool MatchList::ensureOpen() {
    return m_db.connection().isOpen() || m_db.OpenDatabase() == ResultCode::Ok;
}

QStringList MatchList::pitchKinds() {
    QStringList kinds;
    if (!ensureOpen())
        return kinds;
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select Distinct LRP_Current from LRPitches"));
    while (query.step())
        kinds << query.text(0);
    return kinds;
}

// Only seasons whose first start date lies before now, newest first; season numbers of 0 or below
// are dropped.
QList<int> MatchList::pastSeasons(const QDateTime& now) {
    QList<int> seasons;
    if (!ensureOpen())
        return seasons;
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select Distinct SD_SeasonNum from LRSeasonData where "
                                     "SD_StartDate1 < ? order by SD_SeasonNum DESC"));
    query.bind(1, DatePair::toSeconds(now));
    while (query.step()) {
        const int season = int(query.integer(0));
        if (season > 0)
            seasons << season;
    }
    return seasons;
}

QList<MatchList::Row> MatchList::Load(const Filter& filter, int ownTeam) {
    QList<Row> rows;
    if (!ensureOpen())
        return rows;
    // When seasonDates gives no pair, no date condition is added.
    const auto season = PlayerMatchScope::seasonDates(m_db, filter.season);

    // Each condition binds its values in the order they are added.
    QString sql = QStringLiteral("Select * from LRMatches where 1=1");
    // Whole numbers are held as qint64 and the pitch as text; std::visit later picks the matching
    // bind overload.
    std::vector<std::variant<qint64, QString>> values;
    auto add = [&](const char* condition, std::initializer_list<std::variant<qint64, QString>> v) {
        sql += QLatin1String(condition);
        values.insert(values.end(), v);
    };
    // For Home games with match type 2 the text becomes "... where 1=1 And LRM_Home = ? And
    // LRM_MatchType = ?" with values {ownTeam, 2}.
    if (filter.games == GamesHome)
        add(" And LRM_Home = ?", {qint64(ownTeam)});
    else if (filter.games == GamesAway)
        add(" And LRM_Away = ?", {qint64(ownTeam)});
    if (filter.matchType > 0)
        add(" And LRM_MatchType = ?", {qint64(filter.matchType)});
    if (filter.pitch)
        add(" And LRM_Pitch = ?", {*filter.pitch});
    if (filter.orders > 0)
        add(" And LRM_Orders = ?", {qint64(filter.orders)});
    if (filter.weather > 0)
        add(" And LRM_Weather = ?", {qint64(filter.weather)});
    // Half-open range: a match dated exactly at the second bound belongs to the next span.
    if (season)
        add(" And (LRM_Date1 >= ? And LRM_Date1 < ?)", {season->first, season->second});

    // Team names are cached for this call only, so each team is looked up once however many rows
    // name it; GetTeamName's result is ignored and whatever name holds afterwards is cached.
    QHash<int, QString> names;
    auto teamName = [&](int team) {
        auto found = names.constFind(team);
        if (found != names.constEnd())
            return *found;
        QString name;
        m_db.GetTeamName(team, name);
        names.insert(team, name);
        return name;
    };

    DbStatement query(m_db.connection(), sql);
    // Bind positions start at 1, following the order of the values.
    int index = 1;
    for (const auto& value : values)
        std::visit([&](const auto& v) { query.bind(index++, v); }, value);
    // Columns are found by name because the query selects every column.
    const int id = query.columnIndex(QStringLiteral("LRM_MatchID"));
    const int date = query.columnIndex(QStringLiteral("LRM_Date1"));
    const int home = query.columnIndex(QStringLiteral("LRM_Home"));
    const int away = query.columnIndex(QStringLiteral("LRM_Away"));
    const int winner = query.columnIndex(QStringLiteral("LRM_ResultID"));
    const int type = query.columnIndex(QStringLiteral("LRM_MatchType"));
    const int bot = query.columnIndex(QStringLiteral("LRM_BotTeam"));
    const int result = query.columnIndex(QStringLiteral("LRM_Result"));
    while (query.step()) {
        Row row;
        TMatchInfo& info = row.info;
        info.match = int(query.integer(id));
        info.date = DatePair::fromSeconds(query.integer(date));
        info.home = int(query.integer(home));
        info.away = int(query.integer(away));
        info.homeName = teamName(info.home);
        info.awayName = teamName(info.away);
        info.winner = int(query.integer(winner));
        info.type = int(query.integer(type));
        // Only a stored 1 marks a bot team.
        info.botTeam = query.integer(bot) == 1;
        info.result = query.text(result);
        row.cells = cells(info, ownTeam);
        rows.append(std::move(row));
    }
    return rows;
}

// The texts follow the order of columnTitles: date, type, game, result, outcome.
std::array<QString, MatchList::ColumnCount> MatchList::cells(const TMatchInfo& info, int ownTeam) {
    return {QLocale().toString(info.date.date(), QLocale::ShortFormat),
            Vocabulary::word(Vocabulary::MatchTypeNames, info.type),
            info.homeName + QStringLiteral(" v ") + info.awayName,
            Vocabulary::resultWord(info.type, info.winner, ownTeam), info.result};
}

// Date and type give -1, 0 or 1 by value, and only the calendar date is compared, so two matches
// on the same day tie. Other valid columns compare their text without regard to case; a column
// outside the range gives 0 for every pair, leaving the order unchanged.
int MatchList::compare(const Row& a, const Row& b, int column) {
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case ColumnDate:
        return order(a.info.date.date(), b.info.date.date());
    case ColumnType:
        return order(a.info.type, b.info.type);
    default:
        if (column < 0 || column >= ColumnCount)
            return 0;
        return a.cells[size_t(column)].compare(b.cells[size_t(column)], Qt::CaseInsensitive);
    }
}

void MatchList::sort(QList<Row>& rows, int column, bool descending) {
    // The stable sort keeps tied rows in their earlier order, and descending tests c > 0 instead
    // of reversing the result, so ties keep that order in both directions.
    std::stable_sort(rows.begin(), rows.end(), [column, descending](const Row& a, const Row& b) {
        const int c = compare(a, b, column);
        return descending ? c > 0 : c < 0;
    });
}
