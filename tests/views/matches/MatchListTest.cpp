/*
 * Checks MatchList without a window. Load turns the stored matches into rows for one own team
 * under a Filter, sort orders those rows by a column, and static lists supply the entries of the
 * filter boxes. The expectations come from the four sample matches. Some tests first change the
 * stored rows with plain SQL to reach a case the samples lack, and they call Load again after the
 * change so the rows reflect it.
 */
#include "views/matches/MatchList.h"

#include "storage/DbStatement.h"
#include "support/MatchesDatabase.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

// The matches list without a window: what each filter lets through, the texts of a row, the
// order of the rows and the entries of the filters.
namespace {

QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

using Filter = MatchList::Filter;
namespace M = MatchesDatabase;
constexpr int OwnTeam = 4711;

class MatchListTest : public ::testing::Test {
protected:
    MatchListTest() { MatchesDatabase::store(data); }

    // The matches the filter lets through, smallest id first.
    QList<int> matches(const Filter& filter) {
        QList<int> ids;
        for (const MatchList::Row& row : list.Load(filter, OwnTeam))
            ids << row.info.match;
        // Sorting makes the comparison independent of the order in which Load returns its rows.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    MatchList::Row row(int match) {
        // An empty Filter lets every match through (see the "no filter" case), so every stored
        // match has a row here.
        for (const MatchList::Row& r : list.Load({}, OwnTeam)) {
            if (r.info.match == match)
                return r;
        }
        // ADD_FAILURE lets the test go on, and the empty Row returned here then fails the caller's
        // comparison too.
        ADD_FAILURE() << "no row of match " << match;
        return {};
    }
    QStringList cells(int match) {
        const auto c = row(match).cells;
        return QStringList(c.begin(), c.end());
    }

    ImportTestDatabase data;
    MatchList list{data.db()};
};

// Lets each case set only the fields it tests on an otherwise default Filter. The lambdas capture
// nothing, so they convert to this plain function pointer.
Filter with(void (*set)(Filter&)) {
    Filter filter;
    set(filter);
    return filter;
}

} // namespace

TEST_F(MatchListTest, EachFilterNarrowsTheList) {
    struct Case {
        const char* what;
        Filter filter;
        QList<int> expected;
    };
    const QList<int> all{M::Twenty20, M::OneDay, M::Friendly, M::FirstClass};
    // Codes follow the filter entries tested below: match types 4 First Class, 5 RV20, 2 Cup (no
    // sample is a cup match); weather 4 sunny, 5 overcast and cold; orders 1 Take It Easy, 3 Go
    // For It!. A filter that matches nothing yields an empty list, not every match. The pitch text
    // with a quote and SQL words in it matches no row, so the text is compared as one whole value.
    const Case cases[] = {
        {"no filter", {}, all},
        {"home games",
         with([](Filter& f) { f.games = MatchList::GamesHome; }),
         {M::OneDay, M::FirstClass}},
        {"away games",
         with([](Filter& f) { f.games = MatchList::GamesAway; }),
         {M::Twenty20, M::Friendly}},
        {"first class", with([](Filter& f) { f.matchType = 4; }), {M::FirstClass}},
        {"twenty-over", with([](Filter& f) { f.matchType = 5; }), {M::Twenty20}},
        {"cup: none", with([](Filter& f) { f.matchType = 2; }), {}},
        {"pitch Flat", with([](Filter& f) { f.pitch = QStringLiteral("Flat"); }), {M::Friendly}},
        {"pitch Hard and Fast",
         with([](Filter& f) { f.pitch = QStringLiteral("Hard and Fast"); }),
         {M::Twenty20}},
        {"pitch with a quote: none",
         with([](Filter& f) { f.pitch = QStringLiteral("x' or 1=1"); }),
         {}},
        {"sunny", with([](Filter& f) { f.weather = 4; }), {M::Twenty20, M::OneDay}},
        {"overcast and cold", with([](Filter& f) { f.weather = 5; }), {M::Friendly}},
        {"Take It Easy", with([](Filter& f) { f.orders = 1; }), {M::Friendly}},
        {"Go For It!", with([](Filter& f) { f.orders = 3; }), {M::Twenty20, M::OneDay}},
        {"season 11",
         with([](Filter& f) { f.season = M::JanuarySeason; }),
         {M::OneDay, M::Friendly, M::FirstClass}},
        {"season 10", with([](Filter& f) { f.season = M::JuneSeason; }), {M::Twenty20}},
        {"season 12: none", with([](Filter& f) { f.season = 12; }), {}},
        {"season 30, whose next season has no start: every season",
         with([](Filter& f) { f.season = 30; }), all},
        {"home games that were sunny",
         with([](Filter& f) {
             // Conditions combine: only matches passing both remain, here the one home match that
             // was sunny.
             f.games = MatchList::GamesHome;
             f.weather = 4;
         }),
         {M::OneDay}},
        {"away first-class games: none",
         with([](Filter& f) {
             // Each condition alone matches something, since the first-class match is a home game,
             // but together they match nothing.
             f.games = MatchList::GamesAway;
             f.matchType = 4;
         }),
         {}},
    };
    // The case's text is printed with any failure so the cases can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(matches(c.filter), c.expected) << c.what;
}

TEST_F(MatchListTest, ARowShowsDateTypeGameResultAndOutcome) {
    // Cells come in column order: date, type, game, result, outcome text. The result is seen from
    // Lions XI's side, so the one-day match that Tigers CC won is a Loss.
    EXPECT_EQ(cells(M::OneDay), texts({"16/01/2009", "One Day", "Lions XI v Tigers CC", "Loss",
                                       "Tigers CC won by 21 runs."}));
    EXPECT_EQ(cells(M::FirstClass), texts({"20/01/2009", "First Class", "Lions XI v St. Mary's XI",
                                           "Win", "Lions XI won by 6 wickets"}));
    EXPECT_EQ(cells(M::Friendly),
              texts({"23/01/2009", "Friendly", "Rovers v Lions XI", "Tie", "Match was a Tie."}));
    const MatchList::Row twenty20 = row(M::Twenty20);
    // botTeam comes from the stored match; of these two, only the Twenty20 match has it set.
    EXPECT_TRUE(twenty20.info.botTeam);
    EXPECT_FALSE(row(M::OneDay).info.botTeam);
    // The row names type 5 "Twenty20", while the filter entry for the same code reads "RV20".
    EXPECT_EQ(twenty20.cells[MatchList::ColumnType], QStringLiteral("Twenty20"));
}

TEST_F(MatchListTest, AMatchWithoutWinnerIsDrawnOnlyInTwoInningsCompetitions) {
    struct Case {
        int type;
        const char* result;
    };
    // Only codes 4 (First Class) and 7 (FC Friendly) turn a match without a winner into a Draw;
    // every other code gives Tie.
    const Case cases[] = {{0, "Tie"},  {1, "Tie"}, {2, "Tie"}, {3, "Tie"},
                          {4, "Draw"}, {5, "Tie"}, {6, "Tie"}, {7, "Draw"}};
    for (const Case& c : cases) {
        // The same friendly is retyped for each case, with a return of 0 taken as success, and
        // row() loads it afresh every time.
        ASSERT_EQ(data.db().UpdateMatchType(M::Friendly, c.type), 0);
        EXPECT_EQ(row(M::Friendly).cells[MatchList::ColumnResult], QLatin1String(c.result))
            << c.type;
    }
}

TEST_F(MatchListTest, ATeamThatIsNotStoredIsUnknown) {
    // Deleting team 5150 leaves the one-day match pointing at no team row. The row is still
    // listed, and the missing side is named Unknown.
    data.connection().exec(QStringLiteral("delete from LRTeam where TM_ID = 5150"));
    EXPECT_EQ(row(M::OneDay).cells[MatchList::ColumnGame], QStringLiteral("Lions XI v Unknown"));
}

TEST_F(MatchListTest, RowsSortByEachColumnBothWays) {
    // The friendly moves to 23:00 on the day of the first-class match: by calendar day the two
    // are equal and keep the order they were loaded in (the first-class match first).
    data.connection().exec(QStringLiteral(
        "update LRMatches set LRM_Date1 = (select LRM_Date1 + 82800 from LRMatches where "
        "LRM_MatchID = 987800) where LRM_MatchID = 987700"));
    // Loaded once; each sort works on its own copy, so every ordering starts from load order.
    const QList<MatchList::Row> loaded = list.Load({}, OwnTeam);
    auto sorted = [&](int column, bool descending) {
        QList<MatchList::Row> rows = loaded;
        MatchList::sort(rows, column, descending);
        QList<int> ids;
        for (const MatchList::Row& r : rows)
            ids << r.info.match;
        return ids;
    };
    // Because the two matches fall on the same day, the first-class match stays before the
    // friendly in both directions. This shows the sort is stable and does not simply reverse.
    EXPECT_EQ(sorted(MatchList::ColumnDate, true),
              QList<int>({M::FirstClass, M::Friendly, M::OneDay, M::Twenty20}));
    EXPECT_EQ(sorted(MatchList::ColumnDate, false),
              QList<int>({M::Twenty20, M::OneDay, M::FirstClass, M::Friendly}));
    // Friendly 1, One Day 3, First Class 4, Twenty20 5.
    EXPECT_EQ(sorted(MatchList::ColumnType, false),
              QList<int>({M::Friendly, M::OneDay, M::FirstClass, M::Twenty20}));
    EXPECT_EQ(sorted(MatchList::ColumnType, true),
              QList<int>({M::Twenty20, M::FirstClass, M::OneDay, M::Friendly}));
    // Games compare as text: "Lions XI v St. Mary's XI" precedes "Lions XI v Tigers CC" because S
    // comes before T.
    EXPECT_EQ(sorted(MatchList::ColumnGame, false).first(2),
              QList<int>({M::FirstClass, M::OneDay}));
    // "Loss", "Tie", "Win", "Win" (in the order loaded).
    EXPECT_EQ(sorted(MatchList::ColumnResult, false).first(2),
              QList<int>({M::OneDay, M::Friendly}));
    // Texts compare without regard to case: "at last..." comes before "Lions...".
    data.connection().exec(QStringLiteral(
        "update LRMatches set LRM_Result = 'at last, a win' where LRM_MatchID = 981000"));
    // Reloaded so that the changed outcome text appears in the cells.
    QList<MatchList::Row> rows = list.Load({}, OwnTeam);
    MatchList::sort(rows, MatchList::ColumnOutcome, false);
    QStringList outcomes;
    for (const MatchList::Row& r : rows)
        outcomes << r.cells[MatchList::ColumnOutcome];
    // Compared case by case, 'a' (97) would follow 'L' (76), and "at last, a win" would come last.
    EXPECT_EQ(outcomes, texts({"at last, a win", "Lions XI won by 6 wickets", "Match was a Tie.",
                               "Tigers CC won by 21 runs."}));
}

TEST_F(MatchListTest, FilterEntries) {
    auto shown = [](const QList<MatchList::Choice>& choices) {
        QStringList list;
        for (const MatchList::Choice& c : choices)
            list << c.text;
        return list;
    };
    EXPECT_EQ(shown(MatchList::gameChoices()), texts({"All", "Home", "Away"}));
    EXPECT_EQ(shown(MatchList::matchTypeChoices()),
              texts({"All", "One Day", "First Class", "RV20", "Friendly", "Cup", "RV20 Friendly",
                     "FC Friendly"}));
    QList<int> codes;
    for (const MatchList::Choice& c : MatchList::matchTypeChoices())
        codes << c.value;
    // Entries are not in code order, and a filter stores the code rather than the position: First
    // Class is the third entry but has code 4.
    EXPECT_EQ(codes, QList<int>({0, 3, 4, 5, 1, 2, 6, 7}));
    EXPECT_EQ(shown(MatchList::weatherChoices()),
              texts({"All", "partially cloud", "partially cloudy and humid",
                     "partially cloudy and windy", "sunny", "overcast and cold"}));
    EXPECT_EQ(shown(MatchList::teamOrderChoices()),
              texts({"All", "Take It Easy", "Play as Normal", "Go For It!"}));
    EXPECT_EQ(list.pitchKinds().size(), 7);
    EXPECT_TRUE(list.pitchKinds().contains(QStringLiteral("Hard and Fast")));
    // Seasons that began before 24/01/2009: 11 (4 October 2008) down to 1.
    const QList<int> seasons = list.pastSeasons(QDateTime(QDate(2009, 1, 24), QTime(12, 0)));
    ASSERT_EQ(seasons.size(), 11);
    EXPECT_EQ(seasons.first(), 11);
    EXPECT_EQ(seasons.last(), 1);
}
