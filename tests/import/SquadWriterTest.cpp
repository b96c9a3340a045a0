#include "import/SquadWriter.h"
#include "core/FixedClock.h"
#include "import/ImportContext.h"
#include "model/TPlayerDetails.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "support/ImportTestDatabase.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int Team = 4711;

class SquadWriterTest : public ::testing::Test {
protected:
    SquadWriterTest() {
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QString::number(Team));
    }

    void addNumberedPlayer(int id, int team, int number) {
        data.addPlayer(id, team);
        data.connection().exec(QStringLiteral("update LRPlayers set PLY_SquadNo = %1 where "
                                              "PLY_ID = %2")
                                   .arg(number)
                                   .arg(id));
    }
    static TPlayerDetails listed(int id, int shirt) {
        TPlayerDetails player;
        player.id = id;
        player.name = QStringLiteral("Player %1").arg(id);
        player.age = 20;
        player.rating = 100;
        player.shirtNumber = shirt;
        return player;
    }
    int write(const std::vector<TPlayerDetails>& players) {
        ImportContext context{data.db(), data.settings(), prompts, clock, Team, 3, false, {}};
        DbTransaction transaction(data.connection());
        const int rc = SquadWriter(context).Write(players);
        if (rc == ResultCode::Ok)
            transaction.commit();
        return rc;
    }
    qint64 number(int id) {
        return data.number(
            QStringLiteral("select PLY_SquadNo from LRPlayers where PLY_ID = %1").arg(id));
    }
    qint64 totalChanges() { return data.number(QStringLiteral("select total_changes()")); }

    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2010, 3, 17), QTime(10, 0))};
};

} // namespace

// Each player of the page in turn takes his number from whoever wore it, on any team; the
// later of two players of the page with one number keeps it.
TEST_F(SquadWriterTest, ShirtNumbersEndAsIfGivenOneAfterTheOther) {
    addNumberedPlayer(1, Team, 7);  // keeps his number
    addNumberedPlayer(2, 9999, 10); // another team's player loses a number of the page
    addNumberedPlayer(3, 9999, 11); // a number not on the page stays
    addNumberedPlayer(4, Team, 12); // shown without a number
    addNumberedPlayer(6, 9999, 14); // a number taken, then given up by its taker
    const std::vector<TPlayerDetails> page = {listed(1, 7),  listed(5, 10), listed(4, 0),
                                              listed(7, 14), listed(8, 20), listed(9, 20),
                                              listed(7, 15)};
    ASSERT_EQ(write(page), ResultCode::Ok);
    const struct {
        int player;
        qint64 number;
    } expected[] = {{1, 7}, {2, 0}, {3, 11}, {4, 0}, {5, 10}, {6, 0}, {7, 15}, {8, 0}, {9, 20}};
    for (const auto& e : expected)
        EXPECT_EQ(number(e.player), e.number) << "player " << e.player;
    // Player 7, listed twice, is one row with one training row.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_ID = 7")), 1);
    EXPECT_EQ(
        data.number(QStringLiteral("select count(*) from LRPlayerTraining where PTN_PlayerID = 7")),
        1);
}

// The rows a squad import writes grow with the squad: players without a number are not
// rewritten for every player of the page.
TEST_F(SquadWriterTest, WritesRowsInProportionToTheSquad) {
    for (int id = 1; id <= 30; ++id)
        addNumberedPlayer(id, Team, 0);
    for (int players : {40, 160}) {
        std::vector<TPlayerDetails> page;
        for (int id = 1; id <= players; ++id)
            page.push_back(listed(id, id % 4 == 0 ? id : 0));
        const qint64 before = totalChanges();
        ASSERT_EQ(write(page), ResultCode::Ok);
        // The release, then per player his row, his training row and his number.
        EXPECT_LE(totalChanges() - before, 4 * players) << players << " players";
        clock.set(clock.now().addDays(7));
    }
}

// PLY_TimeID names the club a player belongs or belonged to, so that the lists of every player
// the club ever had find him after he leaves.
TEST_F(SquadWriterTest, EveryListedPlayerBelongsToTheClub) {
    // Stored first from a scorecard: no club of his own.
    ASSERT_EQ(data.db().InsertPlayer(1, QStringLiteral("Player 1")), ResultCode::Ok);
    data.addPlayer(2, Team); // a squad player of an older file
    ASSERT_EQ(write({listed(1, 0), listed(2, 0), listed(3, 0)}), ResultCode::Ok);
    ASSERT_EQ(write({listed(3, 0)}), ResultCode::Ok);
    for (int id : {1, 2, 3})
        EXPECT_EQ(data.number(QStringLiteral("select PLY_TimeID from LRPlayers where PLY_ID = %1")
                                  .arg(id)),
                  Team)
            << "player " << id;
    // Players 1 and 2 have left the squad.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = %1")
                              .arg(Team)),
              1);
}
