#pragma once

#include "views/matches/TMatchInfo.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TLRDB;

// The data of the matches list: the entries of its six filters, the stored matches they let
// through, the texts of each row and the order of the rows.
class MatchList {
public:
    // One entry of a filter: the text shown and the value it stands for.
    struct Choice {
        QString text;
        int value = 0;
        bool operator==(const Choice&) const = default;
    };

    // The six filters; every value at its default lets every match through.
    struct Filter {
        int games = 0;     // 0 all, GamesHome or GamesAway (the user's team at home or away)
        int matchType = 0; // a code of MatchTypeNames; 0 every type
        std::optional<QString> pitch; // the pitch kind of day 1; none for every pitch
        int weather = 0;              // a code of WeatherWords; 0 every weather
        int orders = 0;               // a code of TeamOrderWords; 0 every team order
        int season = 0;               // a season number; 0 every season
    };
    static constexpr int GamesHome = 1;
    static constexpr int GamesAway = 2;

    enum Column { ColumnDate, ColumnType, ColumnGame, ColumnResult, ColumnOutcome, ColumnCount };

    // A row of the list: the match and the texts of its five cells.
    struct Row {
        TMatchInfo info;
        std::array<QString, ColumnCount> cells;
    };

    explicit MatchList(TLRDB& db);

    static QStringList columnTitles();
    // "All", "Home", "Away".
    static QList<Choice> gameChoices();
    // "All" and the competitions in the order the views list them, with their codes. The match
    // type dialog offers the same entries, "All" standing for type 0.
    static QList<Choice> matchTypeChoices();
    // "All" and the weather words 1 to 5.
    static QList<Choice> weatherChoices();
    // "All" and the team order words 1 to 3.
    static QList<Choice> teamOrderChoices();
    // Each of the three reads below gives nothing when the database cannot be opened.
    // The distinct current kinds of the pitch plans, in the order the table gives them.
    QStringList pitchKinds();
    // The seasons above 0 that began before now, highest first.
    QList<int> pastSeasons(const QDateTime& now);

    // The matches the filter lets through, in the order the database returns them, with the
    // names of their teams; ownTeam is the user's team (home and away games, "Win" and "Loss").
    // A season whose start or the next season's start is not stored restricts nothing. A
    // failing query throws DbError.
    QList<Row> Load(const Filter& filter, int ownTeam);

    // The short date, the competition, "Home v Away", "Win"/"Loss"/"Draw"/"Tie", the result text.
    static std::array<QString, ColumnCount> cells(const TMatchInfo& info, int ownTeam);
    // Sorts stably by one column: the date by calendar day, the type by its code, the other
    // columns by their texts without regard to case; descending reverses the order.
    static void sort(QList<Row>& rows, int column, bool descending);
    // Negative, 0 or positive as a comes before, with or after b in ascending order.
    static int compare(const Row& a, const Row& b, int column);

private:
    // Opens the database when it is not open; false when it cannot be opened.
    bool ensureOpen();

    TLRDB& m_db;
};
