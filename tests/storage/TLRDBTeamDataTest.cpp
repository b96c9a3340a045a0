#include "StorageTestSupport.h"

#include "core/FixedClock.h"
#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "support/LocalZone.h"

#include <functional>

namespace {

// Saturdays, as the imports file weekly snapshots.
const QDateTime Week1(QDate(2011, 1, 8), QTime(0, 0));
const QDateTime Week2(QDate(2011, 1, 15), QTime(0, 0));
const QDateTime Week3(QDate(2011, 1, 22), QTime(0, 0));

class TLRDBTeamDataTest : public StorageTest {
protected:
    void SetUp() override {
        ASSERT_EQ(create(), ResultCode::Ok);
        db.setClock(clock);
    }

    // fitness, morale, youth academy, sponsors, members, ITS, investment, club members,
    // national, global, one-day, first-class, twenty-over, date text: of every row of team 900
    // from the oldest, rows of one date in the order they were written.
    QStringList rows(int team = 900) {
        DbStatement query(file.connection(),
                          QStringLiteral(
                              "select TD_Fitness || ' ' || TD_Morale || ' ' || TD_YACond || ' ' "
                              "|| TD_SponsersConf || ' ' || TD_MembersConf || ' ' || TD_ITS || ' ' "
                              "|| TD_YAInvest || ' ' || TD_ClubMembers || ' ' || TD_NationalRank "
                              "|| ' ' || TD_GlobalRank || ' ' || TD_ODPos || ' ' || TD_FCPos || ' ' "
                              "|| TD_TTPos || ' ' || TD_Date from LRTeamData where TD_TeamID = ? "
                              "order by TD_Date1, rowid"));
        query.bind(1, team);
        QStringList result;
        while (query.step())
            result << query.text(0);
        return result;
    }

    TeamData snapshot(const QDateTime& date, int national, int global) {
        TeamData d;
        d.team = 900;
        d.date = date;
        d.nationalRank = national;
        d.globalRank = global;
        return d;
    }

    FixedClock clock{QDateTime(QDate(2011, 1, 20), QTime(18, 30))};
};

// The three saves, each with a group of values of its own; the keep variants send 10 for
// every morale and confidence of their group.
struct Save {
    const char* name;
    std::function<int(TLRDB&, const QDateTime&)> run;
    std::function<int(TLRDB&, const QDateTime&)> runKeeping;
    const char* firstRow;   // the row the save creates on its own
    const char* updatedRow; // the first row of the fixture below after the save (same date)
    const char* keptRow;    // ... after the keep variant
};

const Save Saves[] = {
    {"SaveTeamFitnessMorale",
     [](TLRDB& d, const QDateTime& w) { return d.SaveTeamFitnessMorale(900, 85, w, 6); },
     [](TLRDB& d, const QDateTime& w) { return d.SaveTeamFitnessMorale(900, 85, w, 10); },
     "85 6 10 10 10 0 0 0 0 0 0 0 0 08/01/2011",
     "85 6 2 3 4 50 60 2400 120 900 1 2 3 08/01/2011",
     "85 1 2 3 4 50 60 2400 120 900 1 2 3 08/01/2011"},
    {"SaveTeamRanks",
     [](TLRDB& d, const QDateTime& w) { return d.SaveTeamRanks(900, w, 12, 850, 4, 5, 6); },
     nullptr,
     "0 10 10 10 10 0 0 0 12 850 4 5 6 08/01/2011",
     "90 1 2 3 4 50 60 2400 12 850 4 5 6 08/01/2011",
     nullptr},
    {"SaveTeamClubInfo",
     [](TLRDB& d, const QDateTime& w) { return d.SaveTeamClubInfo(900, w, 7, 8, 5, 55, 65, 2600); },
     [](TLRDB& d, const QDateTime& w) { return d.SaveTeamClubInfo(900, w, 7, 10, 10, 55, 65, 2600); },
     "0 10 7 8 5 55 65 2600 0 0 0 0 0 08/01/2011",
     "90 1 7 8 5 55 65 2600 120 900 1 2 3 08/01/2011",
     "90 1 7 3 4 55 65 2600 120 900 1 2 3 08/01/2011"},
};

// One full row of week 1, written directly.
void addWeek1Row(TLRDB& db) {
    TeamData d;
    d.team = 900;
    d.fitness = 90;
    d.morale = 1;
    d.yaCond = 2;
    d.sponsorsConf = 3;
    d.membersConf = 4;
    d.its = 50;
    d.yaInvest = 60;
    d.clubMembers = 2400;
    d.nationalRank = 120;
    d.globalRank = 900;
    d.odPos = 1;
    d.fcPos = 2;
    d.ttPos = 3;
    d.date = Week1;
    ASSERT_EQ(db.InsertTeamData(d), ResultCode::Ok);
}

} // namespace

TEST_F(TLRDBTeamDataTest, FirstSaveOfATeamCreatesARowWithTensAndZeros) {
    for (const Save& save : Saves) {
        SCOPED_TRACE(save.name);
        exec("delete from LRTeamData");
        ASSERT_EQ(save.run(db, Week1), ResultCode::Ok);
        EXPECT_EQ(rows(), QStringList{QString::fromUtf8(save.firstRow)});
        EXPECT_EQ(integer("select TD_Date1 from LRTeamData"), DatePair::toSeconds(Week1));
    }
}

// With no row the newest date reads as "now"; a snapshot dated exactly now must still be
// stored as a new row, not sent to an update that finds nothing.
TEST_F(TLRDBTeamDataTest, FirstSaveDatedNowIsStillStored) {
    clock.set(Week1);
    for (const Save& save : Saves) {
        SCOPED_TRACE(save.name);
        exec("delete from LRTeamData");
        ASSERT_EQ(save.run(db, Week1), ResultCode::Ok);
        EXPECT_EQ(rows(), QStringList{QString::fromUtf8(save.firstRow)});
    }
}

TEST_F(TLRDBTeamDataTest, SameDateUpdatesTheGroupAndTenKeepsTheStoredValue) {
    for (const Save& save : Saves) {
        SCOPED_TRACE(save.name);
        exec("delete from LRTeamData");
        addWeek1Row(db);
        ASSERT_EQ(save.run(db, Week1), ResultCode::Ok);
        EXPECT_EQ(rows(), QStringList{QString::fromUtf8(save.updatedRow)});
        if (!save.runKeeping)
            continue;
        exec("delete from LRTeamData");
        addWeek1Row(db);
        ASSERT_EQ(save.runKeeping(db, Week1), ResultCode::Ok);
        EXPECT_EQ(rows(), QStringList{QString::fromUtf8(save.keptRow)});
    }
}

TEST_F(TLRDBTeamDataTest, OnlyTheNewestRowIsComparedWithThePageDate) {
    addWeek1Row(db);
    ASSERT_EQ(db.SaveTeamRanks(900, Week2, 110, 880, 1, 1, 1), ResultCode::Ok);
    // Another team's newer row plays no part.
    ASSERT_EQ(db.SaveTeamRanks(901, Week3, 1, 1, 1, 1, 1), ResultCode::Ok);

    // A page of week 1, older than the newest row: a second row of week 1, the first untouched.
    ASSERT_EQ(db.SaveTeamClubInfo(900, Week1, 7, 8, 10, 55, 65, 2600), ResultCode::Ok);
    // A page of week 2 updates the newest row; a later page starts a new row.
    ASSERT_EQ(db.SaveTeamFitnessMorale(900, 70, Week2, 5), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamFitnessMorale(900, 75, Week3, 10), ResultCode::Ok);
    EXPECT_EQ(rows(), (QStringList{
                          QStringLiteral("90 1 2 3 4 50 60 2400 120 900 1 2 3 08/01/2011"),
                          QStringLiteral("0 10 7 8 10 55 65 2600 0 0 0 0 0 08/01/2011"),
                          QStringLiteral("70 5 10 10 10 0 0 0 110 880 1 1 1 15/01/2011"),
                          QStringLiteral("75 10 10 10 10 0 0 0 0 0 0 0 0 22/01/2011")}));
    EXPECT_EQ(rows(901).size(), 1);
}

TEST_F(TLRDBTeamDataTest, TeamZeroStoresNothing) {
    const QStringList before = dump();
    EXPECT_EQ(db.SaveTeamFitnessMorale(0, 85, Week1, 6), ResultCode::Ok);
    EXPECT_EQ(db.SaveTeamRanks(0, Week1, 12, 850, 4, 5, 6), ResultCode::Ok);
    EXPECT_EQ(db.SaveTeamClubInfo(0, Week1, 7, 8, 5, 55, 65, 2600), ResultCode::Ok);
    EXPECT_EQ(dump(), before);
}

TEST_F(TLRDBTeamDataTest, BestRanksAreTheLowestPositiveWithTheDateFirstReached) {
    // Written out of date order: the ranks are taken in date order, not in row order.
    ASSERT_EQ(db.InsertTeamData(snapshot(Week3, 9, 300)), ResultCode::Ok);
    ASSERT_EQ(db.InsertTeamData(snapshot(Week1, 12, 0)), ResultCode::Ok);
    ASSERT_EQ(db.InsertTeamData(snapshot(Week3.addDays(7), 9, 300)), ResultCode::Ok);
    ASSERT_EQ(db.InsertTeamData(snapshot(Week2, 0, 0)), ResultCode::Ok);

    BestRanks best;
    ASSERT_EQ(db.GetBestRanks(900, best), ResultCode::Ok);
    EXPECT_EQ(best.national, 9);
    EXPECT_EQ(best.nationalDate, Week3);
    EXPECT_EQ(best.global, 300);
    EXPECT_EQ(best.globalDate, Week3);

    // No positive rank at all: the largest integer and no date.
    ASSERT_EQ(db.InsertTeamData([&] {
                  TeamData d = snapshot(Week1, 0, 0);
                  d.team = 901;
                  return d;
              }()),
              ResultCode::Ok);
    for (int team : {901, 902}) {
        ASSERT_EQ(db.GetBestRanks(team, best), ResultCode::Ok);
        EXPECT_EQ(best.national, BestRanks::NoRank);
        EXPECT_EQ(best.global, 2147483647);
        EXPECT_FALSE(best.nationalDate.isValid());
        EXPECT_FALSE(best.globalDate.isValid());
    }
}

TEST_F(TLRDBTeamDataTest, LatestTeamDataIsTheNewestRowOrNow) {
    TeamData data;
    data.morale = 4; // a caller's value, kept when there is no row
    data.fitness = 77;
    ASSERT_EQ(db.GetLatestTeamData(900, data), ResultCode::Ok);
    EXPECT_EQ(data.fitness, 0);
    EXPECT_EQ(data.morale, 4);
    EXPECT_EQ(data.date, clock.now());
    EXPECT_EQ(data.best.national, BestRanks::NoRank);

    addWeek1Row(db);
    ASSERT_EQ(db.SaveTeamRanks(900, Week2, 130, 0, 1, 1, 1), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamFitnessMorale(900, 88, Week2, 7), ResultCode::Ok);
    ASSERT_EQ(db.GetLatestTeamData(900, data), ResultCode::Ok);
    EXPECT_EQ(data.team, 900);
    EXPECT_EQ(data.date, Week2);
    EXPECT_EQ(std::tuple(data.fitness, data.morale, data.yaCond, data.sponsorsConf,
                         data.membersConf, data.nationalRank, data.globalRank),
              std::tuple(88, 7, 10, 10, 10, 130, 0));
    EXPECT_EQ(std::tuple(data.best.national, data.best.global), std::tuple(120, 900));
    EXPECT_EQ(data.best.nationalDate, Week1);
}

// 01:30 on 28 March 2010 does not exist on London's clocks, but a page may carry it: it is stored
// with its own date and found again by the next save of that date instead of being duplicated.
TEST_F(TLRDBTeamDataTest, SnapshotInTheHourSkippedBySummerTimeIsStoredAndFoundAgain) {
    LocalZone london("Europe/London");
    const QDateTime skipped(QDate(2010, 3, 28), QTime(1, 30));
    ASSERT_EQ(db.SaveTeamRanks(900, skipped, 12, 850, 4, 5, 6), ResultCode::Ok);
    ASSERT_EQ(db.SaveTeamFitnessMorale(900, 85, skipped, 6), ResultCode::Ok);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("85 6 10 10 10 0 0 0 12 850 4 5 6 "
                                                 "28/03/2010 01:30:00")});
    EXPECT_EQ(integer("select TD_Date1 from LRTeamData"), 1269739800);
}

// The text form is for reading: the short date and the time, and no zone name.
TEST_F(TLRDBTeamDataTest, DateTextCarriesNoZoneName) {
    ASSERT_EQ(db.SaveTeamRanks(900, QDateTime(QDate(2010, 1, 9), QTime(10, 30)), 1, 2, 3, 4, 5),
              ResultCode::Ok);
    EXPECT_EQ(text("select TD_Date from LRTeamData"), QStringLiteral("09/01/2010 10:30:00"));
}
