// Every text column the data access object writes keeps quotes, non-Latin letters and text
// that looks like SQL exactly as given, through its insert and its update.
#include "StorageTestSupport.h"

#include "storage/ResultCode.h"

namespace {

// The list is a function-local static, built on first use, so INSTANTIATE_TEST_SUITE_P can size
// its range from it and each test can index it. The texts hold an apostrophe, a doubled
// apostrophe, SQL-like text, non-Latin letters with typographic quotes and an emoji, backslash and
// placeholder-like characters, and a line break.
const QStringList& cases() {
    static const QStringList texts = {
        QStringLiteral("Łukasz O'Brien"),
        QStringLiteral("O''Neil"),
        QStringLiteral("'; drop table LRPlayers; --"),
        QStringLiteral("Zoë “Smith” – 日本語 🏏"),
        QStringLiteral("back\\slash %_ ? :name @p $1"),
        QStringLiteral("Line one\nline two"),
    };
    return texts;
}

// The test parameter is an index into cases(), running from 0 to one below its size.
class TLRDBTextRoundTripTest : public StorageTest,
                               public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { ASSERT_EQ(create(), ResultCode::Ok); }
    QString value() const { return cases().at(GetParam()); }
    // A second value for the update, different from the first.
    QString other() const { return value() + QStringLiteral(" ’'"); }
    // Each case gets its own id, from 1000 to 1005, so the ids of the six cases never meet.
    int id() const { return 1000 + GetParam(); }
};

} // namespace

TEST_P(TLRDBTextRoundTripTest, PlayerName) {
    ASSERT_EQ(db.InsertPlayer(id(), value()), ResultCode::Ok);
    QString name;
    ASSERT_EQ(db.GetPlayerName(id(), false, name), ResultCode::Ok);
    EXPECT_EQ(name, value());
}

TEST_P(TLRDBTextRoundTripTest, PlayerNote) {
    QString note;
    ASSERT_EQ(db.SavePlayerNote(id(), value()), ResultCode::Ok);
    ASSERT_EQ(db.GetPlayerNote(id(), note), ResultCode::Ok);
    EXPECT_EQ(note, value());
    ASSERT_EQ(db.SavePlayerNote(id(), other()), ResultCode::Ok);
    ASSERT_EQ(db.GetPlayerNote(id(), note), ResultCode::Ok);
    EXPECT_EQ(note, other());
}

// The team id is set to the same number as the player id, so the team name that SavePlayerBidding
// writes is read back from the LRTeam row with that id.
TEST_P(TLRDBTextRoundTripTest, SellingTeamName) {
    PlayerBidding bid;
    bid.player = id();
    bid.team = id();
    const auto teamName = [&] {
        DbStatement query(file.connection(), QStringLiteral("select TM_Name from LRTeam where TM_ID = ?"));
        query.bind(1, id());
        // A missing team row reads as an empty string, which fails the comparison.
        return query.step() ? query.text(0) : QString();
    };
    ASSERT_EQ(db.SavePlayerBidding(bid, value()), ResultCode::Ok);
    EXPECT_EQ(teamName(), value());
    ASSERT_EQ(db.SavePlayerBidding(bid, other()), ResultCode::Ok);
    EXPECT_EQ(teamName(), other());
}

TEST_P(TLRDBTextRoundTripTest, CountryTexts) {
    CountryRecord country;
    country.id = id();
    // Each of the eight columns gets its own suffix, so a value written to the wrong column would
    // show up in the comparison.
    const auto fill = [&](const QString& text) {
        country.name = text + QStringLiteral("n");
        country.abbr = text + QStringLiteral("a");
        country.netsTime = text + QStringLiteral("1");
        country.finTime = text + QStringLiteral("2");
        country.matches = text + QStringLiteral("3");
        country.friendlies = text + QStringLiteral("4");
        country.dailyUpdates = text + QStringLiteral("5");
        country.image = text + QStringLiteral("6");
    };
    const auto stored = [&] {
        DbStatement query(file.connection(),
                          QStringLiteral("select CTY_Name, CTY_Abbr, CTY_NetsTime, CTY_FinTime, "
                                         "CTY_Matches, CTY_Friendlies, CTY_DailyUpdates, CTY_Image "
                                         "from LRCountry where CTY_ID = ?"));
        query.bind(1, id());
        QStringList values;
        // No row gives an empty list, which cannot equal the eight expected values.
        if (query.step()) {
            for (int c = 0; c < 8; ++c)
                values << query.text(c);
        }
        return values;
    };
    const auto expected = [](const QString& text) {
        QStringList values;
        for (const char* suffix : {"n", "a", "1", "2", "3", "4", "5", "6"})
            values << text + QLatin1String(suffix);
        return values;
    };
    fill(value());
    ASSERT_EQ(db.SaveCountry(country, true), ResultCode::Ok);
    EXPECT_EQ(stored(), expected(value()));
    QString name;
    ASSERT_EQ(db.GetCountryName(id(), name), ResultCode::Ok);
    EXPECT_EQ(name, country.name);
    int found = 0;
    // Looking the country up by its stored name must find the same id, so these texts also work as
    // a search key.
    ASSERT_EQ(db.GetCountryId(country.name, found), ResultCode::Ok);
    EXPECT_EQ(found, id());
    fill(other());
    ASSERT_EQ(db.SaveCountry(country, true), ResultCode::Ok);
    EXPECT_EQ(stored(), expected(other()));
}

TEST_P(TLRDBTextRoundTripTest, RegionName) {
    QString name;
    int country = 0;
    ASSERT_EQ(db.SaveRegion(id(), value(), 3), ResultCode::Ok);
    ASSERT_EQ(db.GetRegion(id(), name, country), ResultCode::Ok);
    EXPECT_EQ(name, value());
    ASSERT_EQ(db.SaveRegion(id(), other(), 3), ResultCode::Ok);
    ASSERT_EQ(db.GetRegion(id(), name, country), ResultCode::Ok);
    EXPECT_EQ(name, other());
}

TEST_P(TLRDBTextRoundTripTest, PitchPlanTexts) {
    // The from and to keys hold the test text as well, so the lookup by key is tested along with
    // the stored values.
    const QString from = value() + QStringLiteral("f");
    const QString to = value() + QStringLiteral("t");
    PitchPlan plan;
    plan.current = value();
    for (int day = 0; day < 5; ++day)
        plan.days[day] = value() + QString::number(day);
    ASSERT_EQ(db.SavePitch(from, to, false, plan), ResultCode::Ok);
    PitchPlan read;
    ASSERT_EQ(db.GetPitch(from, to, read), ResultCode::Ok);
    EXPECT_EQ(read.current, plan.current);
    EXPECT_EQ(read.days, plan.days);
    plan.current = other();
    plan.days[4] = other();
    // The second save passes true and replaces only the current value and day 4; GetPitch must
    // then return the new current value and all five days as now set.
    ASSERT_EQ(db.SavePitch(from, to, true, plan), ResultCode::Ok);
    ASSERT_EQ(db.GetPitch(from, to, read), ResultCode::Ok);
    EXPECT_EQ(read.current, other());
    EXPECT_EQ(read.days, plan.days);
}

// One instance runs for each text in cases().
INSTANTIATE_TEST_SUITE_P(Texts, TLRDBTextRoundTripTest,
                         ::testing::Range(0, int(cases().size())));
