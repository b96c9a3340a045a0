/*
 * Tests the data classes behind the player tabs, all on a SquadTestDatabase. They cover
 * PlayerDetailsData texts and gauges from a loaded TPlayerClass, PlayerHistory rows, seasons and
 * training replay, WeeklyChangesSeries chart points, TrainingWeekList rows and cell texts, and
 * CountryList. SetUp adds player 101 with one week. addTrainedPlayer adds player 201 with training
 * rates and four weeks over seasons 38 to 40. Most builders take a chosen season, where 0 means
 * the default view, together with the current season 40.
 */
#include "model/TPlayerClass.h"
#include "model/TrainingReplay.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"
#include "support/SquadTestDatabase.h"
#include "views/players/CountryList.h"
#include "views/common/PlayerDetailsData.h"
#include "views/players/PlayerHistory.h"
#include "views/players/TrainingWeekList.h"
#include "views/players/WeeklyChangesSeries.h"

#include <gtest/gtest.h>

namespace {
using L = TrainingWeekList;
using S = WeeklyChangesSeries;
using Week = SquadTestDatabase::Week;

class PlayerTabsDataTest : public ::testing::Test {
protected:
    // Player 101's codes are what DetailsTexts expects to turn into words: for example, bowlType 9
    // reads "Left Hand finger spin" and trait 17 reads "Party Animal".
    void SetUp() override {
        db.addPlayer({.id = 101,
                      .name = QStringLiteral("John Smith"),
                      .age = 23,
                      .batType = 2,
                      .bowlType = 9,
                      .leadership = 4,
                      .nationality = 1,
                      .wages = 1234,
                      .aggression = 4,
                      .squadNo = 7,
                      .bowlAggression = 2,
                      .preference = 11,
                      .trait = 17});
        // This single week supplies stamina 11 and experience 25, both above their gauge tops,
        // which the gauge test relies on.
        db.addWeek(101, {.date = QDate(2024, 1, 20), .stamina = 11, .experience = 25});
    }

    // A player of 20 in season 40 with four weeks over three seasons: batting in one net a
    // week gains half a level, concentration a quarter; the newest page left batting out.
    void addTrainedPlayer() {
        db.addPlayer({.id = 201, .name = QStringLiteral("Net Trainee"), .age = 20});
        for (int age : {19, 20}) {
            // The rates 2.0 and 4.0 match the half and quarter level per net in the comment above.
            // They are set for both ages 19 and 20, so the rate is known whichever age the replay
            // uses.
            ASSERT_EQ(db.lr.UpdateTrainingWeeks(0, age, 2.0), ResultCode::Ok);
            ASSERT_EQ(db.lr.UpdateTrainingWeeks(9, age, 4.0), ResultCode::Ok);
        }
        db.addWeek(201, {.date = QDate(2023, 12, 30), .season = 38, .stamina = 11});
        db.addWeek(201, {.date = QDate(2024, 1, 6), .season = 39, .stamina = 11, .netsBat = 1});
        db.addWeek(
            201,
            {.date = QDate(2024, 1, 13), .season = 40, .batting = 11, .stamina = 11, .netsBat = 1});
        db.addWeek(201, {.date = QDate(2024, 1, 20),
                         .season = 40,
                         .batting = 0,
                         .stamina = 11,
                         .netsStamina = 0,
                         .netsBowl = 0});
    }

    // The player is returned even if Load fails; the EXPECT records the failure and lets the test
    // go on.
    std::unique_ptr<TPlayerClass> loaded(int id) {
        auto player = std::make_unique<TPlayerClass>(db.lr, id);
        EXPECT_EQ(player->Load(), ResultCode::Ok);
        return player;
    }

    SquadTestDatabase db;
};

TEST_F(PlayerTabsDataTest, DetailsTexts) {
    const auto player = loaded(101);
    // The third argument picks the gauge text form. As the gauge test shows, 3 gives the word with
    // the number, 1 the word only and 0 the number only.
    const PlayerDetailsData d = PlayerDetailsData::from(*player, db.lr, 3);
    EXPECT_EQ(d.name, QStringLiteral("John Smith (101)"));
    EXPECT_EQ(d.batsman, QStringLiteral("Left Hand"));
    EXPECT_EQ(d.bowler, QStringLiteral("Left Hand finger spin"));
    EXPECT_EQ(d.batAggression, QStringLiteral("Attacking"));
    EXPECT_EQ(d.bowlAggression, QStringLiteral("Cautious"));
    EXPECT_EQ(d.nationality, QStringLiteral("England"));
    EXPECT_EQ(d.nationalityId, 1);
    EXPECT_EQ(d.nationality2, QStringLiteral("Unknown"));
    EXPECT_EQ(d.age, QStringLiteral("23"));
    // Rating and wages use thousands separators. The estimated wage is formatted with the default
    // QLocale, so the expected text is built the same way.
    EXPECT_EQ(d.rating, QStringLiteral("1,000"));
    EXPECT_EQ(d.wages, QStringLiteral("\u00a3 1,234 p/w"));
    EXPECT_EQ(d.estimatedWages, QStringLiteral("\u00a3 ") +
                                    QLocale().toString(player->estimatedWage) +
                                    QStringLiteral(" p/w"));
    EXPECT_EQ(d.shirtNumber, QStringLiteral("7"));
    EXPECT_EQ(d.preference, QStringLiteral("Favours Green Pitches"));
    EXPECT_EQ(d.trait, QStringLiteral("Party Animal"));

    // A country that is not stored reads "Unknown" as well.
    player->nationality = 99;
    // Nationality 99 has no stored country, so it falls back to "Unknown", the same text as the
    // unset second nationality.
    EXPECT_EQ(PlayerDetailsData::from(*player, db.lr, 3).nationality, QStringLiteral("Unknown"));
}

TEST_F(PlayerTabsDataTest, GaugesHoldTheirRangeAndShowTheLevelText) {
    const auto player = loaded(101);
    using G = PlayerDetailsData;
    const G threeForm = G::from(*player, db.lr, 3);
    EXPECT_EQ(G::gaugeLabel(G::Fitness), QStringLiteral("PFL :"));
    // Experience 25 passes the gauge's top of 20.
    EXPECT_EQ(threeForm.gauges[G::Experience].value, 25);
    // value keeps 25 while position stops at the gauge's maximum of 20, and the text names the
    // excess as "+5".
    EXPECT_EQ(threeForm.gauges[G::Experience].position(), 20);
    EXPECT_EQ(threeForm.gauges[G::Experience].text, QStringLiteral("elite+5 (25)"));
    // Stamina 11: the word of 11 with the number 10, on a scale to 10.
    EXPECT_EQ(threeForm.gauges[G::Stamina].value, 10);
    EXPECT_EQ(threeForm.gauges[G::Stamina].maximum, 10);
    EXPECT_EQ(threeForm.gauges[G::Stamina].text, QStringLiteral("superb* (10)"));
    EXPECT_EQ(threeForm.gauges[G::Leadership].text, QStringLiteral("feeble (4)"));
    EXPECT_EQ(G::from(*player, db.lr, 1).gauges[G::Batting].text, QStringLiteral("superb"));
    EXPECT_EQ(G::from(*player, db.lr, 0).gauges[G::Batting].text, QStringLiteral("10"));
}

TEST_F(PlayerTabsDataTest, SeasonsAndTheSeasonTest) {
    addTrainedPlayer();
    const auto player = loaded(201);
    const PlayerHistory history = PlayerHistory::load(db.lr, *player);
    // One history row is made for each stored week, so four weeks give four rows.
    EXPECT_EQ(history.rows.size(), 4u);
    // Seasons are listed newest first, each once, even though season 40 has two weeks.
    EXPECT_EQ(history.seasons(), (std::vector<int>{40, 39, 38}));

    struct Case {
        int row, chosen;
        bool shown;
    };
    // With chosen 0, rows of season 40, of the season before it (39) and of season 0 are shown,
    // but season 38 is not. With chosen 38, only season 38 is shown.
    const Case cases[] = {{40, 0, true},  {39, 0, true},  {0, 0, true},
                          {38, 0, false}, {38, 38, true}, {40, 38, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerHistory::showsSeason(c.row, c.chosen, 40), c.shown)
            << c.row << " " << c.chosen;
}

TEST_F(PlayerTabsDataTest, WeeklySeriesRepeatSkillsThePageLeftOut) {
    db.addPlayer({.id = 301, .name = QStringLiteral("Chart Player")});
    db.addWeek(301, {.date = QDate(2023, 12, 30), .season = 38, .batting = 9});
    db.addWeek(301, {.date = QDate(2024, 1, 6),
                     .season = 39,
                     .batting = 10,
                     .stamina = 9,
                     .experience = 5,
                     .rating = 1000});
    // A week stored with zeros stands for a page that left those skills out.
    db.addWeek(301, {.date = QDate(2024, 1, 13),
                     .season = 40,
                     .batting = 0,
                     .stamina = 0,
                     .experience = 0,
                     .batForm = 0,
                     .rating = 0});
    db.addWeek(301, {.date = QDate(2024, 1, 20),
                     .season = 40,
                     .batting = 0,
                     .stamina = 10,
                     .experience = 6,
                     .rating = 1200});
    const auto player = loaded(301);
    const PlayerHistory history = PlayerHistory::load(db.lr, *player);

    // Chosen 0 with current 40 keeps the three rows of seasons 39 and 40. x counts from the oldest
    // row as 1, even though that row is hidden, so the first point has x 2.
    const S current = S::build(history.rows, 0, 40);
    auto ys = [&current](S::Series s) {
        std::vector<double> values;
        for (const QPointF& p : current.points[s])
            values.push_back(p.y());
        return values;
    };
    // Rows keep their numbers from the oldest row, shown or not.
    ASSERT_EQ(current.labels.size(), 3u);
    EXPECT_EQ(current.points[S::Batting].front().x(), 2);
    EXPECT_EQ(current.labels.front().text, QStringLiteral("06/01/2024"));
    // Batting and stamina zeros repeat the previous value: the two zero batting weeks show 10, and
    // stamina 0 shows the earlier 9. The batting form of 0 in the third week likewise repeats the
    // earlier form.
    EXPECT_EQ(ys(S::Batting), (std::vector<double>{10, 10, 10}));
    EXPECT_EQ(ys(S::Stamina), (std::vector<double>{9, 9, 10}));
    EXPECT_EQ(ys(S::BattingForm), (std::vector<double>{8, 8, 8}));
    // Experience and rating are drawn as stored, 0 included.
    EXPECT_EQ(ys(S::Experience), (std::vector<double>{5, 0, 6}));
    EXPECT_EQ(ys(S::RVR), (std::vector<double>{1000, 0, 1200}));

    // Chosen 38 keeps only the oldest row, which is x 1 with batting 9.
    const S older = S::build(history.rows, 38, 40);
    ASSERT_EQ(older.labels.size(), 1u);
    EXPECT_EQ(older.points[S::Batting].front(), QPointF(1, 9));
    EXPECT_EQ(S::title(S::RVR), QStringLiteral("RVR"));
    EXPECT_EQ(S::title(S::Fielding), QStringLiteral("Fielding"));
    // No rows give an empty series.
    EXPECT_TRUE(S::build({}, 0, 40).empty());
}

TEST_F(PlayerTabsDataTest, TrainingCellTexts) {
    TrainingReplayWeek week;
    week.nets[NetArea::Batting] = 2;
    // The cell shows the nets count, then the progress percent with one decimal in parentheses.
    // With remaining set, it shows 100 minus the progress, so 45.5 becomes 54.5. A skill with no
    // nets gets two spaces where the count would be, and 12.25 rounds to 12.3.
    week.progressPercent[Skill::Batting] = 45.5;
    week.progressPercent[Skill::Concentration] = 12.25;
    week.levelChanged[Skill::Consistency] = true;
    week.levelChanged[Skill::Bowling] = true;
    struct Case {
        Skill skill;
        bool remaining;
        const char* text;
    };
    const Case cases[] = {
        {Skill::Batting, false, "2 (45.5%)"},
        {Skill::Batting, true, "2 (54.5%)"},
        {Skill::Concentration, false, "  (12.3%)"},
        // Consistency changed level: shown even without progress.
        {Skill::Consistency, false, "  (0.0%)"},
        // Bowling changed level but is not a mental skill: nothing to tell.
        {Skill::Bowling, false, ""},
        // No nets and no progress: what is left is the whole level.
        {Skill::Fielding, true, "  (100.0%)"},
        {Skill::Fielding, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::cellText(week, c.skill, c.remaining), QLatin1String(c.text))
            << int(c.skill) << " " << c.remaining;
}

TEST_F(PlayerTabsDataTest, TrainingListNewestFirstWithLevelChanges) {
    addTrainedPlayer();
    const auto player = loaded(201);
    const PlayerHistory history = PlayerHistory::load(db.lr, *player);
    // The replay must be complete for the list to be built from it.
    ASSERT_TRUE(history.replay.complete);

    // Rows come newest first: the 20/01 week is row 0 and the oldest shown week is last. The
    // season 38 week is left out by chosen 0.
    const std::vector<L::Row> rows = L::build(history.replay, 0, 40, false);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells[L::Week], QStringLiteral("20/01/2024"));
    EXPECT_EQ(rows[2].cells[L::Week], QStringLiteral("06/01/2024"));
    // One net at a rate of 2.0 gives half a level (50%), and the same week moves concentration, at
    // a rate of 4.0, by a quarter (25%).
    EXPECT_EQ(rows[2].cells[L::Batting], QStringLiteral("1 (50.0%)"));
    EXPECT_EQ(rows[2].cells[L::Concentration], QStringLiteral("  (25.0%)"));
    EXPECT_FALSE(rows[2].changed(L::Batting));
    // The second net completes the level: progress back to 0, the change marked.
    EXPECT_EQ(rows[1].cells[L::Batting], QStringLiteral("1 (0.0%)"));
    EXPECT_TRUE(rows[1].changed(L::Batting));
    EXPECT_TRUE(rows[1].pop.levelChanged[Skill::Batting]);
    // pop carries the replay week behind the row. Replay weeks run oldest first while rows run
    // newest first, so row 1 pairs with replay week 2.
    EXPECT_EQ(rows[1].pop.date, history.replay.weeks[2].date);
    EXPECT_FALSE(rows[1].changed(L::Concentration));
    EXPECT_FALSE(rows[1].changed(L::Week));
    // A week without nets, whose page left batting out: no change, nothing to tell.
    EXPECT_EQ(rows[0].cells[L::Batting], QString());
    // Concentration has gained two quarters by this week, 50%, and the cell shows it even though
    // the week had no nets.
    EXPECT_EQ(rows[0].cells[L::Concentration], QStringLiteral("  (50.0%)"));
    EXPECT_FALSE(rows[0].changed(L::Batting));

    // Chosen 38 keeps only the season 38 week, which has no nets and no batting progress, so its
    // cell is empty.
    const std::vector<L::Row> older = L::build(history.replay, 38, 40, false);
    ASSERT_EQ(older.size(), 1u);
    EXPECT_EQ(older[0].cells[L::Batting], QString());
    // With remaining set, the newest week's batting shows the whole level left (100%) in place of
    // an empty cell.
    EXPECT_EQ(L::build(history.replay, 0, 40, true)[0].cells[L::Batting],
              QStringLiteral("  (100.0%)"));
}

TEST_F(PlayerTabsDataTest, CountriesByNameWithoutUnknown) {
    // Countries are sorted by name with the "Unknown" entry left out, so 18 remain and the first
    // by name, Afghanistan, has id 9.
    const std::vector<CountryList::Country> countries = CountryList::load(db.connection());
    ASSERT_EQ(countries.size(), 18u);
    EXPECT_EQ(countries.front().name, QStringLiteral("Afghanistan"));
    EXPECT_EQ(countries.front().id, 9);
    EXPECT_EQ(countries.back().name, QStringLiteral("Zimbabwe"));
}
} // namespace
