/*
 * Checks SquadSort's ordering of players for each sortable column, using TPlayerClass objects
 * built in memory from small Spec records rather than rows read from a database. Each case
 * stable-sorts the players with SquadSort::before as the comparator and compares the resulting
 * names with the expected order, so players with equal keys keep their input order. A second test
 * checks that compare returns 0 for equal keys and for a missing player.
 */
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/players/SquadColumns.h"
#include "views/players/SquadSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
using C = SquadColumns;

// A player as the sort sees him; values a case does not set stay 0.
struct Spec {
    const char* name;
    int age = 0;
    int rating = 0;
    int wages = 0;
    int shirt = 0;
    int stamina = 0;
    double staminaSub = 0;
    int bowlingType = 0;
    int aggression = 0;
};

// One table row: the column and direction passed to before, whether names sort by surname, the
// players in input order and their names in the expected order.
struct SortCase {
    const char* what;
    int column;
    bool ascending;
    bool bySurname;
    std::vector<Spec> players;
    std::vector<const char*> expected;
};

// Players are never loaded here, so the data access object needs no database.
class SquadSortTest : public ::testing::Test {
protected:
    // Ids are given as 1, 2, 3 in input order, and only the fields a Spec holds are set; the
    // stamina sub-level goes into subLevels at Skill::Stamina.
    std::vector<std::unique_ptr<TPlayerClass>> make(const std::vector<Spec>& specs) {
        std::vector<std::unique_ptr<TPlayerClass>> players;
        for (const Spec& s : specs) {
            auto p = std::make_unique<TPlayerClass>(lr, int(players.size()) + 1);
            p->name = QString::fromUtf8(s.name);
            p->age = s.age;
            p->week.rating = s.rating;
            p->wages = s.wages;
            p->shirtNumber = s.shirt;
            p->week.stamina = s.stamina;
            p->subLevels[Skill::Stamina] = s.staminaSub;
            p->bowlingType = s.bowlingType;
            p->battingAggression = s.aggression;
            players.push_back(std::move(p));
        }
        return players;
    }

    // Declared in this order so that connection and prompts are built before lr, which is
    // constructed from them.
    DbConnection connection;
    FakePrompts prompts;
    TLRDB lr{connection, prompts};
};

TEST_F(SquadSortTest, EachColumnSortsByItsOwnKey) {
    // Rating is ordered as a number, so 800, 9000, 10000; compared as text 10000 would come first.
    // Stamina 11 ties with 10 and the sub-levels 0.2 and 0.5 break the tie, so A goes before B.
    const SortCase cases[] = {
        {"wages 0 comes after every wage",
         C::Wages,
         true,
         false,
         {{.name = "A", .wages = 500}, {.name = "B", .wages = 0}, {.name = "C", .wages = 300}},
         {"C", "A", "B"}},
        {"descending reverses it",
         C::Wages,
         false,
         false,
         {{.name = "A", .wages = 500}, {.name = "B", .wages = 0}, {.name = "C", .wages = 300}},
         {"B", "A", "C"}},
        {"no shirt number comes after 99",
         C::ShirtNumber,
         true,
         false,
         {{.name = "A", .shirt = 0}, {.name = "B", .shirt = 99}, {.name = "C", .shirt = 5}},
         {"C", "B", "A"}},
        {"names ignore case",
         C::Name,
         true,
         false,
         {{"bob"}, {"Alan"}, {"Carl"}},
         {"Alan", "bob", "Carl"}},
        {"surname first",
         C::Name,
         true,
         true,
         {{"Ab De Villiers"}, {"Zak Able"}, {"Cher"}},
         {"Zak Able", "Cher", "Ab De Villiers"}},
        {"stamina 11 sorts as 10, then by sub-level",
         C::Stamina,
         true,
         false,
         {{.name = "A", .stamina = 11, .staminaSub = 0.2},
          {.name = "B", .stamina = 10, .staminaSub = 0.5},
          {.name = "C", .stamina = 9, .staminaSub = 0.9}},
         {"C", "A", "B"}},
        {"rating as a number, not as its text",
         C::Rating,
         true,
         false,
         {{.name = "A", .rating = 9000},
          {.name = "B", .rating = 10000},
          {.name = "C", .rating = 800}},
         {"C", "A", "B"}},
        {"bowling type by its word",
         C::BowlingType,
         true,
         false,
         {{.name = "A", .bowlingType = 2},
          {.name = "B", .bowlingType = 3},
          {.name = "C", .bowlingType = 1}},
         {"C", "B", "A"}},
        {"aggression by its code",
         C::BatAggression,
         true,
         false,
         {{.name = "A", .aggression = 5},
          {.name = "B", .aggression = 1},
          {.name = "C", .aggression = 3}},
         {"B", "C", "A"}},
        {"age descending",
         C::Age,
         false,
         false,
         {{.name = "A", .age = 19}, {.name = "B", .age = 31}, {.name = "C", .age = 24}},
         {"B", "C", "A"}},
    };
    for (const SortCase& c : cases) {
        auto players = make(c.players);
        std::vector<const TPlayerClass*> order;
        for (const auto& p : players)
            order.push_back(p.get());
        // stable_sort needs a strict ordering, so before must be false for equal keys, as the
        // second test checks.
        std::stable_sort(order.begin(), order.end(), [&c](auto* a, auto* b) {
            return SquadSort::before(a, b, c.column, c.ascending, c.bySurname);
        });
        std::vector<QString> names;
        for (const TPlayerClass* p : order)
            names.push_back(p->name);
        std::vector<QString> expected;
        for (const char* name : c.expected)
            expected.push_back(QString::fromUtf8(name));
        EXPECT_EQ(names, expected) << c.what;
    }
}

TEST_F(SquadSortTest, EqualKeysAndMissingPlayersCompareEqual) {
    auto players = make({{.name = "A", .age = 20}, {.name = "B", .age = 20}});
    // The last argument is the direction; with equal ages the result is 0 either way.
    EXPECT_EQ(SquadSort::compare(players[0].get(), players[1].get(), C::Age, false), 0);
    // A null player compares as 0 rather than being placed first or last.
    EXPECT_EQ(SquadSort::compare(players[0].get(), nullptr, C::Age, false), 0);
    EXPECT_FALSE(SquadSort::before(players[0].get(), players[1].get(), C::Age, false, false));
}
} // namespace
