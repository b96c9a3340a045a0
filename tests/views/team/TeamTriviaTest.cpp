/*
 * Checks TeamTrivia, which turns the squad of the club set as TeamNumber into the text lines and
 * tables of the team trivia page: a captain choice, averages of age, aggression and wages, a dual
 * nationality count, a table per country and a table per aggression level. The fixture seeds four
 * squad players, one player of club 999 and weekly experience rows, and every expected string is
 * worked out by hand from those numbers. compute is run both with the weights read from settings
 * and with weights passed in, and the scoring and half-even rounding helpers are tested on their
 * own. An empty squad and TeamTrivia::empty() fix the text shown when there is nothing to count.
 */
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include "views/team/TeamTrivia.h"

#include <gtest/gtest.h>

namespace {

// The club number written to the TeamNumber setting; a player whose teamId differs, as player 5
// with 999, is left out of every figure below.
constexpr int Team = 4711;
constexpr int England = 1;
constexpr int SouthAfrica = 5;
// The pound sign used in the wage lines, built from its code point.
const QString Pound(QChar(0x00A3));

// A squad of four and a player of another club who must count nowhere.
class TeamTriviaTest : public ::testing::Test {
protected:
    TeamTriviaTest() {
        db.setSetting("TeamNumber", Team);
        using P = ModelDatabase::Player;
        // Ab holds both nationalities, South Africa first and England second, so he is the only
        // dual national and the only second-nationality player of England.
        db.addPlayer(P{.id = 1,
                       .name = QStringLiteral("Ab De Villiers"),
                       .age = 27,
                       .leadership = 8,
                       .nationality = SouthAfrica,
                       .nationality2 = England,
                       .wages = 1000,
                       .aggression = 5});
        db.addPlayer(P{.id = 2,
                       .name = QStringLiteral("John Smith"),
                       .age = 20,
                       .leadership = 3,
                       .nationality = England,
                       .wages = 500,
                       .aggression = 1});
        db.addPlayer(P{.id = 3,
                       .name = QStringLiteral("Ian Bell"),
                       .age = 26,
                       .leadership = 8,
                       .nationality = England,
                       .wages = 1500,
                       .aggression = 1});
        // Zed sets no leadership or wages, so he adds 0 to the wage total while still counting in
        // the divisor of 4.
        db.addPlayer(P{.id = 4,
                       .name = QStringLiteral("Zed Young"),
                       .age = 17,
                       .nationality = England,
                       .aggression = 3});
        // Player 5 has the highest leadership, wages and age, so any figure that took him in would
        // differ from the expected text.
        db.addPlayer(P{.id = 5,
                       .name = QStringLiteral("Other Club"),
                       .age = 40,
                       .leadership = 20,
                       .nationality = England,
                       .wages = 9000,
                       .aggression = 2,
                       .teamId = 999});
        // The first argument of addWeek is the player id; Zed (4) has no week row at all.
        db.addWeek(1, {.date = QDate(2011, 1, 1), .experience = 5});
        db.addWeek(2, {.date = QDate(2011, 1, 1), .experience = 5});
        // Only the newest week counts: with the older one Ian would score more than Ab.
        db.addWeek(3, {.date = QDate(2010, 12, 25), .experience = 20});
        db.addWeek(3, {.date = QDate(2011, 1, 1), .experience = 5});
        // Player 5 gets the top experience, which must not make him captain, since he plays for
        // another club.
        db.addWeek(5, {.date = QDate(2011, 1, 1), .experience = 20});
    }

    ModelDatabase db{Team};
};

} // namespace

TEST_F(TeamTriviaTest, LinesWorkedByHand) {
    // The second argument is the list of estimated wages read by estimatedWagesLine below.
    const TeamTrivia t = TeamTrivia::compute(db.lr, {1000, 2000, 1001});
    // Ab 20 x 5 x 10 + 8 x 10 x 70 + 5 x 10 x 40 = 8600; Ian ties at 8600 but comes later.
    EXPECT_EQ(t.captainLine,
              QStringLiteral("The best player to be captain would be Ab De Villiers"));
    // Only the four squad players count: (27 + 20 + 26 + 17) / 4 = 90 / 4 = 22.5, shown with one
    // decimal.
    EXPECT_EQ(t.averageAgeLine, QStringLiteral("The average age of your squad is 22.5"));
    // Ab alone has a second nationality; the line keeps the plural "players" even for one.
    EXPECT_EQ(t.dualNationalityLine, QStringLiteral("There are 1 players with dual nationality."));
    // Counts 2, 0, 1, 0, 1: round(10 / 4 = 2.5) to the even 2.
    EXPECT_EQ(t.averageAggressionLine,
              QStringLiteral("The average aggression of your squad is cautious"));
    // 1000 + 500 + 1500 + 0 = 3000 in total and 3000 / 4 = 750 on average, both with a thousands
    // separator.
    EXPECT_EQ(t.wagesLine, QStringLiteral("Players salaries : ") + Pound +
                               QStringLiteral("3,000 (The average wage of your squad is ") + Pound +
                               QStringLiteral("750)"));
    // 4001 / 3 = 1333.67.
    EXPECT_EQ(t.estimatedWagesLine,
              QStringLiteral("Est Players salaries : ") + Pound +
                  QStringLiteral("4,001 (The est average wage of your squad is ") + Pound +
                  QStringLiteral("1,334)"));
    // With no estimates the line falls back to the 3,000 of real wages and drops the average part.
    EXPECT_EQ(TeamTrivia::compute(db.lr, {}).estimatedWagesLine,
              QStringLiteral("Est Players salaries : ") + Pound + QStringLiteral("3,000"));
}

TEST_F(TeamTriviaTest, CountryAndAggressionTables) {
    const TeamTrivia t = TeamTrivia::compute(db.lr, {});
    ASSERT_EQ(t.countries.size(), 18u) << "every seeded country but Unknown";
    // Afghanistan heads the table, so rows are in name order, and a country with no player still
    // gets a row.
    EXPECT_EQ(t.countries.front().name, QStringLiteral("Afghanistan"));
    EXPECT_EQ(t.countries.front().playersText(), QStringLiteral("0 (0)"));
    for (const TeamTrivia::CountryRow& row : t.countries) {
        if (row.countryId == England) {
            // 3 (1): England is the first nationality of John, Ian and Zed and the second of Ab.
            EXPECT_EQ(row.playersText(), QStringLiteral("3 (1)"));
            // The hint lists first-nationality players by name rather than by id (Ian, id 3,
            // before John, id 2), then an empty line, then the second-nationality players.
            EXPECT_EQ(row.hint(),
                      QStringLiteral("Ian Bell\nJohn Smith\nZed Young\n\nAb De Villiers"));
        } else if (row.countryId == SouthAfrica) {
            EXPECT_EQ(row.playersText(), QStringLiteral("1 (0)"));
            // An empty second list still leaves the separating newline after the first.
            EXPECT_EQ(row.hint(), QStringLiteral("Ab De Villiers\n"));
        } else {
            EXPECT_EQ(row.playersText(), QStringLiteral("0 (0)")) << row.name.toStdString();
        }
    }
    // Aggression values 1 to 5 map to these labels in order; the squad's values 5, 1, 1 and 3 give
    // the counts below.
    const char* const labels[] = {"defensive", "cautious", "steady", "attacking", "destructive"};
    const char* const counts[] = {"2", "0", "1", "0", "1"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(t.aggression[i].label, QLatin1String(labels[i]));
        EXPECT_EQ(t.aggression[i].playersText(), QLatin1String(counts[i]));
    }
    // Unlike the country hints, this one is not in name order: John (id 2) comes before Ian (id
    // 3).
    EXPECT_EQ(t.aggression[0].hint(), QStringLiteral("John Smith\nIan Bell"));
    // A level with no player has an empty hint, not a blank line.
    EXPECT_EQ(t.aggression[1].hint(), QString());
}

TEST_F(TeamTriviaTest, WeightsOfTheSettingsChooseTheCaptain) {
    // With age alone counting, Ab (27) and Ian (26) both score 20 x 5 x 10 = 1000: the first
    // read is the captain. With nothing counting no score is above 0: no captain.
    db.setSetting("Captain_Leadership", 0);
    // With both settings at 0, age is the only weighted part of the score that compute reads from
    // settings.
    db.setSetting("Captain_Experience", 0);
    EXPECT_EQ(TeamTrivia::compute(db.lr, {}).captainLine,
              QStringLiteral("The best player to be captain would be Ab De Villiers"));
    // This overload takes the club number and the three weights directly; with all three at 0
    // every score is 0, none is above 0, and the line ends in "...".
    EXPECT_EQ(TeamTrivia::compute(db.lr, Team, {0, 0, 0}, {}).captainLine,
              QStringLiteral("The best player to be captain would be ..."));
    // Ab and Ian are alike on every factor (the same age score, leadership 8, experience 5), so
    // whichever factor the third weight drives, the tie again goes to Ab as the first read.
    EXPECT_EQ(TeamTrivia::compute(db.lr, Team, {0, 0, 1}, {}).captainLine,
              QStringLiteral("The best player to be captain would be Ab De Villiers"));
}

// A club number with no player behind it: every average divides by a count of 0 and must still
// give text.
TEST(TeamTriviaEmptyTest, SquadWithoutPlayers) {
    ModelDatabase db;
    db.setSetting("TeamNumber", Team);
    const TeamTrivia t = TeamTrivia::compute(db.lr, {});
    EXPECT_EQ(t.captainLine, QStringLiteral("The best player to be captain would be ..."));
    EXPECT_EQ(t.averageAgeLine, QStringLiteral("The average age of your squad is 0.0"));
    EXPECT_EQ(t.averageAggressionLine,
              QStringLiteral("The average aggression of your squad is Unknown"));
    EXPECT_EQ(t.dualNationalityLine, QStringLiteral("There are 0 players with dual nationality."));
    EXPECT_EQ(t.wagesLine, QStringLiteral("Players salaries : ") + Pound +
                               QStringLiteral("0 (The average wage of your squad is ") + Pound +
                               QStringLiteral("0)"));
    // empty() is the text shown before any computation; it differs from an empty squad in the
    // lower-case "unknown" and the "Salary :" wage line.
    const TeamTrivia initial = TeamTrivia::empty();
    EXPECT_EQ(initial.captainLine,
              QStringLiteral("The best player to be captain would be unknown"));
    EXPECT_EQ(initial.wagesLine, QStringLiteral("Salary : ") + Pound +
                                     QStringLiteral("0 (The average wage of your squad is ") +
                                     Pound + QStringLiteral("0)"));
    EXPECT_EQ(initial.estimatedWagesLine, initial.wagesLine);
}

TEST(TeamTriviaArithmeticTest, CaptainScoreAndRounding) {
    // Default-constructed weights, which score Ab's 27, 8 and 5 as the 8600 of the fixture.
    const TeamTrivia::CaptainWeights defaults;
    struct Score {
        int age, leadership, experience;
        qint64 score;
    };
    // Ages 15 to 17 with nothing else score 0; at 13 the age term is -200, and one point of
    // leadership adds 10 x 70 = 700.
    for (const Score& s : {Score{27, 8, 5, 8600}, Score{16, 0, 0, 0}, Score{17, 0, 0, 0},
                           Score{15, 0, 0, 0}, Score{13, 1, 0, -200 + 700}}) {
        EXPECT_EQ(TeamTrivia::captainScore(s.age, s.leadership, s.experience, defaults), s.score)
            << s.age;
    }
    struct Round {
        qint64 num, den, result;
    };
    // 5/2 and 10/4 are both 2.5 and go down to the even 2; 7/2 = 3.5 goes up to 4 and 3/2 = 1.5 up
    // to 2; 1/3 and 2/3 go to the nearest whole; a zero denominator gives 0 instead of dividing.
    for (const Round& r : {Round{5, 2, 2}, Round{7, 2, 4}, Round{10, 4, 2}, Round{3, 2, 2},
                           Round{1, 3, 0}, Round{2, 3, 1}, Round{0, 0, 0}, Round{3000, 4, 750}}) {
        EXPECT_EQ(TeamTrivia::roundHalfEven(r.num, r.den), r.result) << r.num << "/" << r.den;
    }
}
