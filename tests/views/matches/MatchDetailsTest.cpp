/*
 * Checks MatchDetails, the data behind the match details dialog, without a window. Load reads a
 * stored match and builds its caption, date, ground, pitch kinds and man-of-the-match entries.
 * storedChoices turns the stored columns into selections, left empty where a value is not in its
 * list. Save writes a Choices back to the pitch columns and the reporter row. The Save cases each
 * run on a fresh database from StoredMatches::storeBoth, then apply a setup and a change to the
 * stored selections, and then compare both rows. A Save that fails must leave both rows as they
 * were, whether it returns a failure code or throws.
 */
#include "views/matches/MatchDetails.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"
#include "support/StoredMatches.h"

#include <gtest/gtest.h>

#include <functional>

// What the match details dialog lists and selects for a stored match, and what its Save
// writes, without a window.
void PrintTo(const MatchDetails::Entry& entry, std::ostream* os) {
    *os << '{' << entry.text.toStdString() << ", " << entry.value << '}';
}

namespace {

using Choices = MatchDetails::Choices;
using Entry = MatchDetails::Entry;

// Builds expected lists from UTF-8 literals, so that non-ASCII names compare equal.
QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The pitch words the dialog offers, in order. A stored pitch must match one of them exactly to be
// selected.
const QStringList PitchKinds =
    texts({"Cracked", "Dusty", "Flat", "Green", "Hard and Fast", "Slow", "Uneven"});

class MatchDetailsTest : public ::testing::Test {
protected:
    MatchDetailsTest() { StoredMatches::storeBoth(data); }

    ImportTestDatabase data;
    // Declared after data, so that the database exists when details is built.
    MatchDetails details{data.db()};
};

// Every one of the RatingCount ratings set to the same level.
std::array<std::optional<int>, MatchDetails::RatingCount> allRatings(int level) {
    std::array<std::optional<int>, MatchDetails::RatingCount> ratings;
    ratings.fill(level);
    return ratings;
}

} // namespace

TEST_F(MatchDetailsTest, AOneDayMatchListsItsBatsmenAndSelectsItsStoredValues) {
    ASSERT_TRUE(details.Load(StoredMatches::OneDay));
    EXPECT_TRUE(details.loaded());
    EXPECT_FALSE(details.firstClass());
    EXPECT_EQ(details.caption(), QStringLiteral("Lions XI v Tigers CC"));
    EXPECT_EQ(details.dateText(), QStringLiteral("16/01/2009"));
    EXPECT_EQ(details.groundName(), QStringLiteral("Lions Park"));
    EXPECT_EQ(details.pitchKinds(), PitchKinds);

    // Innings 1 (Tigers CC) and then innings 2 (Lions XI, the user's team), each under its
    // team's name; the batsmen by their short names.
    const QList<Entry>& motm = details.manOfTheMatchEntries();
    // Two team headings with value 0 plus eleven batsmen for each innings: 2 + 11 + 11 = 24
    // entries.
    ASSERT_EQ(motm.size(), 24);
    EXPECT_EQ(motm[0], (Entry{QStringLiteral("Tigers CC"), 0}));
    EXPECT_EQ(motm[1], (Entry{QStringLiteral("A. Tiger"), 555001}));
    EXPECT_EQ(motm[4], (Entry{QString::fromUtf8("Müller"), 555004}));
    EXPECT_EQ(motm[11], (Entry{QStringLiteral("J. Tail"), 555011}));
    EXPECT_EQ(motm[12], (Entry{QStringLiteral("Lions XI"), 0}));
    EXPECT_EQ(motm[13], (Entry{QStringLiteral("J. Smith"), 123456}));
    EXPECT_EQ(motm[14], (Entry{QStringLiteral("O'Neill"), 223344}));
    EXPECT_EQ(motm[15], (Entry{QString::fromUtf8("Παπαδόπουλος"), 334455}));

    // No reporter row: every rating "useless" and no man of the match.
    Choices expected;
    expected.pitch = QStringLiteral("Green");
    expected.weather[0] = 4;
    expected.ratings = allRatings(0);
    EXPECT_EQ(details.storedChoices(), expected);
}

TEST_F(MatchDetailsTest, AFirstClassMatchSelectsTheWeatherOfThreeDays) {
    // Twelve ratings in two groups of six, plus the man of the match.
    ASSERT_EQ(data.db().SaveMatchReporter(StoredMatches::FirstClass,
                                          {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 700003}),
              ResultCode::Ok);
    // A pitch and a weather for each of the three days. The dialog selects only the first day's
    // pitch but all three weathers.
    ASSERT_EQ(data.db().UpdateMatchPitches(
                  StoredMatches::FirstClass,
                  {QStringLiteral("Flat"), QStringLiteral("Dusty"), QStringLiteral("Slow")},
                  {4, 1, 5}),
              ResultCode::Ok);
    ASSERT_TRUE(details.Load(StoredMatches::FirstClass));
    EXPECT_TRUE(details.firstClass());
    EXPECT_EQ(details.caption(), QStringLiteral("Lions XI v St. Mary's XI"));
    EXPECT_EQ(details.dateText(), QStringLiteral("20/01/2009"));
    EXPECT_EQ(details.manOfTheMatchEntries().size(), 24);

    Choices expected;
    expected.pitch = QStringLiteral("Flat");
    expected.weather = {4, 1, 5};
    expected.manOfTheMatch = 700003;
    for (int i = 0; i < MatchDetails::RatingCount; ++i)
        expected.ratings[size_t(i)] = i + 1;
    EXPECT_EQ(details.storedChoices(), expected);
}

// Values the lists cannot show select nothing: a pitch word not among the pitch kinds, a code
// outside the weather or skill words, a man of the match who is not on the card.
TEST_F(MatchDetailsTest, StoredValuesOutsideTheListsSelectNothing) {
    // "green" in lower case is not among the pitch kinds, and weather 6 lies past the codes 0 to
    // 5.
    data.connection().exec(QStringLiteral(
        "update LRMatches set LRM_Pitch = 'green', LRM_Weather = 6 where LRM_MatchID = 987654"));
    // 21 and -1 lie outside the rating codes 0 to 20, and 999999 is on neither team's card. The
    // zeros stay selected as "useless".
    ASSERT_EQ(data.db().SaveMatchReporter(StoredMatches::OneDay,
                                          {{21, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, -1}, 999999}),
              ResultCode::Ok);
    ASSERT_TRUE(details.Load(StoredMatches::OneDay));
    const Choices stored = details.storedChoices();
    EXPECT_FALSE(stored.pitch);
    EXPECT_FALSE(stored.weather[0]);
    EXPECT_FALSE(stored.manOfTheMatch);
    EXPECT_FALSE(stored.ratings[0]);
    EXPECT_FALSE(stored.ratings[11]);
    EXPECT_EQ(stored.ratings[1], 0);
}

TEST_F(MatchDetailsTest, AMatchThatIsNotStoredLeavesNothingOfTheMatchBefore) {
    ASSERT_TRUE(details.Load(StoredMatches::OneDay));
    // The failed Load keeps the requested id but clears the caption, lists and selections of the
    // match loaded before.
    EXPECT_FALSE(details.Load(123));
    EXPECT_FALSE(details.loaded());
    EXPECT_EQ(details.match().id, 123);
    EXPECT_TRUE(details.caption().isEmpty());
    EXPECT_TRUE(details.dateText().isEmpty());
    EXPECT_TRUE(details.groundName().isEmpty());
    EXPECT_TRUE(details.pitchKinds().isEmpty());
    EXPECT_TRUE(details.manOfTheMatchEntries().isEmpty());
    EXPECT_EQ(details.storedChoices(), Choices{});

    // Nothing is written for it.
    EXPECT_EQ(details.Save({QStringLiteral("Flat"), {1, 1, 1}, 555001, allRatings(3)}),
              ResultCode::NoRow);
    EXPECT_TRUE(StoredMatches::reporterRow(data, 123).isEmpty());
}

// In both lists each word's code equals its position: weathers 0 to 5, ratings 0 to 20.
TEST(MatchDetailsLists, WeatherAndRatingListsHoldTheirWordsWithTheirCodes) {
    const QList<Entry> weather = MatchDetails::weatherEntries();
    ASSERT_EQ(weather.size(), 6);
    EXPECT_EQ(weather[0], (Entry{QStringLiteral("Unknown"), 0}));
    EXPECT_EQ(weather[5], (Entry{QStringLiteral("overcast and cold"), 5}));
    const QList<Entry> levels = MatchDetails::ratingEntries();
    ASSERT_EQ(levels.size(), 21);
    EXPECT_EQ(levels[0], (Entry{QStringLiteral("useless"), 0}));
    EXPECT_EQ(levels[20], (Entry{QStringLiteral("elite"), 20}));
}

namespace {

// One Save scenario: a setup run on the database before Load, a change to the loaded selections,
// and the expected pitch row and reporter row.
struct SaveCase {
    const char* what;
    int match;
    // Rows stored before the dialog reads the match.
    std::function<void(TLRDB&)> before;
    // The user's changes to the selections the stored match gives.
    std::function<void(Choices&)> change;
    QStringList pitches;  // the three pitches and the three weathers afterwards
    QStringList reporter; // the twelve ratings and the man of the match; empty for no row
};

void nothing(TLRDB&) {}
void noChange(Choices&) {}

// A reporter row with ratings 1 to 12 and a man of the match, 999999, who is not on the card.
const MatchReporter Rated{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 999999};

} // namespace

// clang-format off
TEST(MatchDetailsSave, WritesWhatWasChosen) {
    // The pitch row is the three pitches followed by the three weathers. A one-day match stores
    // only the first of each.
    const QStringList oneDayAsImported = texts({"Green", "", "", "4", "0", "0"});
    const QStringList firstClassAsImported = texts({"", "", "", "0", "0", "0"});
    // Twelve zero ratings followed by a man of the match of 0.
    const QStringList useless = texts({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    const SaveCase cases[] = {
        {"one day, no change: the ratings as shown (useless) are stored", StoredMatches::OneDay,
         nothing, noChange, oneDayAsImported, useless},
        {"one day, everything changed", StoredMatches::OneDay, nothing,
         [](Choices& c) {
             c.pitch = QStringLiteral("Dusty");
             c.weather[0] = 2;
             c.manOfTheMatch = 555003;
             for (int i = 0; i < MatchDetails::RatingCount; ++i)
                 c.ratings[size_t(i)] = 20 - i;
         },
         texts({"Dusty", "", "", "2", "0", "0"}),
         texts({"20", "19", "18", "17", "16", "15", "14", "13", "12", "11", "10", "9", "555003"})},
        {"one day: the weather of later days is not its to store", StoredMatches::OneDay, nothing,
         [](Choices& c) { c.weather = {1, 2, 3}; },
         texts({"Green", "", "", "1", "0", "0"}), useless},
        {"no pitch chosen: neither pitch nor weather is stored", StoredMatches::OneDay, nothing,
         [](Choices& c) { c.pitch.reset(); c.weather[0] = 5; },
         oneDayAsImported, useless},
        {"no weather chosen: neither pitch nor weather is stored", StoredMatches::OneDay, nothing,
         [](Choices& c) { c.pitch = QStringLiteral("Slow"); c.weather[0].reset(); },
         oneDayAsImported, useless},
        {"a rating not chosen: only the man of the match is stored", StoredMatches::OneDay,
         nothing,
         [](Choices& c) { c.ratings[7].reset(); c.ratings[3] = 9; c.manOfTheMatch = 555001; },
         oneDayAsImported,
         texts({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "555001"})},
        {"a team heading chosen stands for no man of the match", StoredMatches::OneDay,
         [](TLRDB& db) { db.SaveMatchReporter(StoredMatches::OneDay, {{}, {}, 555003}); },
         [](Choices& c) { c.manOfTheMatch = 0; },
         oneDayAsImported, useless},
        {"a man of the match the list does not show is kept", StoredMatches::OneDay,
         [](TLRDB& db) { db.SaveMatchReporter(StoredMatches::OneDay, Rated); },
         [](Choices& c) { c.ratings[0] = 10; },
         oneDayAsImported,
         texts({"10", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "999999"})},
        {"first class: the weather of all three days", StoredMatches::FirstClass, nothing,
         [](Choices& c) { c.pitch = QStringLiteral("Flat"); c.weather = {1, 2, 3}; },
         texts({"Flat", "", "", "1", "2", "3"}), useless},
        {"first class: the pitches of days 2 and 3 stay", StoredMatches::FirstClass,
         [](TLRDB& db) {
             db.UpdateMatchPitches(StoredMatches::FirstClass,
                                   {QStringLiteral("Green"), QStringLiteral("Dusty"),
                                    QStringLiteral("Slow")}, {4, 4, 4});
         },
         [](Choices& c) { c.pitch = QStringLiteral("Cracked"); c.weather[2] = 5; },
         texts({"Cracked", "Dusty", "Slow", "4", "4", "5"}), useless},
        {"first class: a day without a chosen weather keeps its own", StoredMatches::FirstClass,
         [](TLRDB& db) {
             db.UpdateMatchPitches(StoredMatches::FirstClass,
                                   {QStringLiteral("Green"), QString(), QString()}, {4, 1, 2});
         },
         [](Choices& c) { c.weather[0] = 3; c.weather[1].reset(); c.weather[2].reset(); },
         texts({"Green", "", "", "3", "1", "2"}), useless},
        {"first class without a pitch: the weather is not stored", StoredMatches::FirstClass,
         nothing, [](Choices& c) { c.weather = {1, 2, 3}; },
         firstClassAsImported, useless},
    };
    // Each case gets its own database, so no case sees what another saved.
    for (const SaveCase& c : cases) {
        ImportTestDatabase data;
        StoredMatches::storeBoth(data);
        // The setup runs before Load, so the stored selections already reflect it.
        c.before(data.db());
        MatchDetails details(data.db());
        ASSERT_TRUE(details.Load(c.match)) << c.what;
        // Starting from the stored selections means each case changes only what it names.
        Choices choices = details.storedChoices();
        c.change(choices);
        EXPECT_EQ(details.Save(choices), ResultCode::Ok) << c.what;
        EXPECT_EQ(StoredMatches::pitchRow(data, c.match), c.pitches) << c.what;
        EXPECT_EQ(StoredMatches::reporterRow(data, c.match), c.reporter) << c.what;
    }
}
// clang-format on

// A write that fails after others took every write of the Save back, whether it reports its
// failure by its result or by throwing.
TEST_F(MatchDetailsTest, ASaveThatFailsWritesNothing) {
    ASSERT_TRUE(details.Load(StoredMatches::OneDay));
    Choices choices = details.storedChoices();
    choices.pitch = QStringLiteral("Uneven");
    choices.weather[0] = 1;
    choices.manOfTheMatch = 555001;

    // The reporter's row cannot be inserted: SaveManOfTheMatch fails with its result.
    data.connection().exec(
        QStringLiteral("create temp trigger refuse before insert on LRMatchReporter "
                       "begin select raise(abort, 'no reporter today'); end"));
    EXPECT_EQ(details.Save(choices), ResultCode::InsertFailed);
    EXPECT_TRUE(details.lastError().contains(QLatin1String("no reporter today")))
        << details.lastError().toStdString();
    EXPECT_EQ(StoredMatches::pitchRow(data, StoredMatches::OneDay),
              texts({"Green", "", "", "4", "0", "0"}));
    EXPECT_TRUE(StoredMatches::reporterRow(data, StoredMatches::OneDay).isEmpty());

    // Another connection holds the database: the Save cannot begin and throws.
    data.connection().exec(QStringLiteral("drop trigger refuse"));
    // A second connection holding "begin immediate" keeps a write lock, so the Save's own
    // transaction cannot begin.
    DbConnection other;
    other.setPath(data.path());
    ASSERT_TRUE(other.open());
    other.exec(QStringLiteral("begin immediate"));
    // A 20 ms busy timeout makes the locked Save give up quickly and throw DbError instead of
    // waiting.
    data.connection().setBusyTimeout(20);
    EXPECT_THROW(details.Save(choices), DbError);
    // Releases the other connection's lock before the fixture's connection reads the pitch row
    // back.
    other.exec(QStringLiteral("rollback"));
    EXPECT_EQ(StoredMatches::pitchRow(data, StoredMatches::OneDay),
              texts({"Green", "", "", "4", "0", "0"}));
}
