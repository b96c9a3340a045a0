/*
 * Tests how TPlayerClass loads one player, with weekly training rows, a note and markers, from a
 * ModelDatabase, and what it derives from them: week-on-week changes, texts, an estimated wage and
 * ratings. SetUp writes player 7; addHistory adds three dated weeks, with two rows on the newest
 * date; loaded() builds and loads a fresh object, so later changes to rows or settings are read.
 * Load is expected to read the newest date's first row as the current week and the next older date
 * as the previous week. It returns 4 when the database cannot be opened and throws ConversionError
 * on a non-number in a column it needs.
 */
#include "support/ModelDatabase.h"

#include "model/ConversionError.h"
#include "model/TPlayerClass.h"
#include "model/Vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {
using Value = TPlayerClass::Value;
using Change = TPlayerClass::Change;
using Week = ModelDatabase::Week;

// Three week dates, seven days apart, oldest first.
const QDate Oldest(2024, 1, 6);
const QDate Previous(2024, 1, 13);
const QDate Newest(2024, 1, 20);

class TPlayerClassTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.addPlayer({.id = 7,
                      .name = QStringLiteral("John Smith"),
                      .age = 23,
                      .batType = 2,
                      .bowlType = 9,
                      .leadership = 4,
                      .nationality = 1,
                      .nationality2 = 0,
                      .wages = 1234,
                      .aggression = 4,
                      .squadNo = 7,
                      .teamId = 3,
                      .bowlAggression = 2,
                      .preference = 11,
                      .trait = 17});
    }

    // Three dates; the newest has two rows, of which the first written counts.
    void addHistory() {
        // Only batting and rating are set in the oldest row; no test expects its values to be
        // read.
        db.addWeek(7, {.date = Oldest, .batting = 9, .rating = 12000});
        db.addWeek(7, {.date = Previous,
                       .batting = 10,
                       .concentration = 7,
                       .bowling = 10,
                       .consistency = 6,
                       .fielding = 8,
                       .stamina = 10,
                       .wicket = 2,
                       .experience = 24,
                       .batForm = 9,
                       .bowlForm = 8,
                       .fitness = 9,
                       .rating = 13000});
        // The newest date gets newest first and then a second row with batting 15 and rating
        // 99999; tests expect 11 and 14284, so only the first row written for that date is read.
        db.addWeek(7, newest);
        db.addWeek(7, {.date = Newest, .batting = 15, .rating = 99999});
    }

    // Builds and loads a fresh TPlayerClass, so any row or setting changed since the last call is
    // read; a nonzero Load result is reported without stopping the test.
    TPlayerClass loaded() {
        TPlayerClass p(db.lr, 7);
        EXPECT_EQ(p.Load(), 0);
        return p;
    }

    // The current week's levels; stamina 11 lies above 10, the value that comparisons and texts
    // cap it at.
    const Week newest{.date = Newest,
                      .batting = 11,
                      .concentration = 7,
                      .bowling = 9,
                      .consistency = 6,
                      .fielding = 8,
                      .stamina = 11,
                      .wicket = 2,
                      .experience = 25,
                      .batForm = 8,
                      .bowlForm = 7,
                      .fitness = 9,
                      .rating = 14284};
    ModelDatabase db;
};
} // namespace

TEST_F(TPlayerClassTest, LoadsExactlyWhatWasWritten) {
    addHistory();
    // The note and markers are saved before loading so that Load picks them up.
    ASSERT_EQ(db.lr.SavePlayerNote(7, QStringLiteral("Don't rush him")), 0);
    ASSERT_EQ(db.lr.SavePlayerMarker(7, 2, 3), 0); // batting
    ASSERT_EQ(db.lr.SavePlayerMarker(7, 7, 5), 0); // wicket keeping
    const TPlayerClass p = loaded();

    EXPECT_EQ(p.name, QStringLiteral("John Smith"));
    EXPECT_EQ(p.age, 23);
    EXPECT_EQ(p.battingHand, 2);
    EXPECT_EQ(p.bowlingType, 9);
    EXPECT_EQ(p.leadership, 4);
    EXPECT_EQ(p.nationality, 1);
    EXPECT_EQ(p.nationality2, 0);
    EXPECT_EQ(p.wages, 1234);
    EXPECT_EQ(p.battingAggression, 4);
    EXPECT_EQ(p.shirtNumber, 7);
    EXPECT_EQ(p.bowlingAggression, 2);
    EXPECT_EQ(p.preference, 11);
    EXPECT_EQ(p.trait, 17);

    // The newest date's first row, not its second and not the older rows.
    const int current[] = {14284, 11, 2, 11, 7, 9, 6, 8, 25, 8, 7, 9};
    const int before[] = {13000, 10, 2, 10, 7, 10, 6, 8, 24, 9, 8, 9};
    const Value weekly[] = {Value::Rating,      Value::Stamina,       Value::Wicket,
                            Value::Batting,     Value::Concentration, Value::Bowling,
                            Value::Consistency, Value::Fielding,      Value::Experience,
                            Value::BattingForm, Value::BowlingForm,   Value::Fitness};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(p.CurrentValue(weekly[i]), current[i]) << i;
        EXPECT_EQ(p.PreviousValue(weekly[i]), before[i]) << i;
    }
    // Week dates come back as midnight on the stored date.
    EXPECT_EQ(p.WeekDate(), QDateTime(Newest, QTime(0, 0)));
    EXPECT_EQ(p.PreviousWeekDate(), QDateTime(Previous, QTime(0, 0)));

    EXPECT_EQ(p.markers[Skill::Batting], 3);
    EXPECT_EQ(p.markers[Skill::Wicket], 5);
    // Skills without a saved marker read 0.
    EXPECT_EQ(p.markers[Skill::Stamina], 0);
    EXPECT_EQ(p.markers[Skill::Concentration], 0);
    EXPECT_EQ(p.note, QStringLiteral("Don't rush him"));
}

TEST_F(TPlayerClassTest, ChangesAgainstThePreviousWeek) {
    addHistory();
    const TPlayerClass p = loaded();
    struct Case {
        Value value;
        Change change;
    };
    // Each change compares the newest date's first row with the previous week: rating 14284
    // against 13000 is up, bowling 9 against 10 down, battingForm 8 against 9 down and experience
    // 25 against 24 up.
    const Case cases[] = {
        {Value::Rating, Change::Up},
        {Value::Batting, Change::Up},
        {Value::Bowling, Change::Down},
        {Value::BattingForm, Change::Down},
        {Value::Experience, Change::Up},
        {Value::Fielding, Change::None},
        // 11 against 10: stamina is compared as capped at 10.
        {Value::Stamina, Change::None},
        // No weekly history: never a change.
        {Value::Leadership, Change::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(p.ChangeOf(c.value), c.change) << int(c.value);
}

TEST_F(TPlayerClassTest, StaminaAboveTenComparesCappedInBothWeeks) {
    struct Case {
        int previous;
        int current;
        Change change;
        const char* previousText; // "Data_Display" 3
    };
    // Both weeks are capped at 10 before comparing, so 11 then 9 is down and 9 then 11 is up,
    // while any pair of 10 and 11 is no change; text mode 0 shows the capped number.
    const Case cases[] = {
        // 11 two weeks running is no change, and the previous week reads as the list shows it.
        {11, 11, Change::None, "superb (10)"}, {11, 10, Change::None, "superb (10)"},
        {10, 11, Change::None, "superb (10)"}, {11, 9, Change::Down, "superb (10)"},
        {9, 11, Change::Up, "strong (9)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " then " << c.current);
        // Clearing the training rows leaves exactly this case's two weeks.
        db.exec(QStringLiteral("delete from LRPlayerTraining"));
        db.addWeek(7, {.date = Previous, .stamina = c.previous});
        db.addWeek(7, {.date = Newest, .stamina = c.current});
        const TPlayerClass p = loaded();
        EXPECT_EQ(p.ChangeOf(Value::Stamina), c.change);
        EXPECT_EQ(p.PreviousLevelText(Value::Stamina, 3), QLatin1String(c.previousText));
        EXPECT_EQ(p.PreviousLevelText(Value::Stamina, 0),
                  QString::number(std::min(c.previous, 10)));
        // The stored values themselves stay as they are.
        EXPECT_EQ(p.PreviousValue(Value::Stamina), c.previous);
        EXPECT_EQ(p.CurrentValue(Value::Stamina), c.current);
    }
}

// With one week there is no previous row: previous values read 0, no value changes and the
// previous date stays Undated.
TEST_F(TPlayerClassTest, OneWeekHasNoPreviousWeek) {
    db.addWeek(7, newest);
    const TPlayerClass p = loaded();
    EXPECT_EQ(p.week.batting, 11);
    for (Value v : {Value::Rating, Value::Batting, Value::Stamina, Value::Experience}) {
        EXPECT_EQ(p.PreviousValue(v), 0);
        EXPECT_EQ(p.ChangeOf(v), Change::None);
    }
    EXPECT_EQ(p.previousWeekDate, DatePair::Undated);
}

TEST_F(TPlayerClassTest, TextForms) {
    addHistory();
    const TPlayerClass p = loaded();
    struct Case {
        QString actual;
        const char* expected;
    };
    // Mode 0 is the number, 1 the word, 2 the number then the word, and 3 the word then the
    // number. Stamina 11 shows as superb* with the capped 10, and the previous 10 as plain superb.
    // Experience 25 and 24 read elite+5 and elite+4.
    const Case cases[] = {
        {p.AgeText(), "23"},
        {p.IdText(), "7"},
        {p.RatingText(), "14,284"},
        {p.PreviousRatingText(), "13,000"},
        {p.WagesText(), "1,234"},
        {p.BattingHandShortText(), "LH"},
        {p.BattingHandLongText(), "Left Hand"},
        {p.Word(Value::BowlingType), "LH finger spin"},
        {p.BowlingTypeLongText(), "Left Hand finger spin"},
        {p.Word(Value::BattingAggression), "attacking"},
        {p.Word(Value::BowlingAggression), "cautious"},
        {p.Word(Value::Batting), "quality"},
        {p.Word(Value::Stamina), "superb*"},
        {p.PreviousWord(Value::Stamina), "superb"},
        {p.Word(Value::Experience), "elite+5"},
        {p.PreviousWord(Value::Experience), "elite+4"},
        {p.Word(Value::BattingForm), "proficient"},
        {p.PreviousWord(Value::BattingForm), "strong"},
        {p.Word(Value::Leadership), "feeble"},
        {p.Word(Value::Fitness), "energetic"},
        {p.Word(Value::Preference), "Favours Green Pitches"},
        {p.Word(Value::Trait), "Party Animal"},
        {p.ShirtNumberText(), "7"},
        {p.NationalityText(), "England"},
        {p.Nationality2Text(), "None"},
        {p.LevelText(Value::Batting, 0), "11"},
        {p.LevelText(Value::Batting, 1), "quality"},
        {p.LevelText(Value::Batting, 2), "11 (quality)"},
        {p.LevelText(Value::Batting, 3), "quality (11)"},
        {p.LevelText(Value::Stamina, 3), "superb* (10)"},
        {p.PreviousLevelText(Value::Batting, 2), "10 (superb)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, QString::fromUtf8(c.expected));
    // The currency text puts a pound sign before the grouped amount and p/w after it.
    EXPECT_EQ(p.WagesWithCurrencyText(), QStringLiteral("\u00a3 1,234 p/w"));
    EXPECT_EQ(p.CappedStamina(), 10);
}

TEST_F(TPlayerClassTest, CountriesNotStored) {
    // There is no Load here; the fields are set by hand. An unknown first nationality reads
    // Unknown, an unknown second one None, and shirt number 0 gives empty text.
    TPlayerClass p(db.lr, 7);
    p.nationality = 0;
    p.nationality2 = 0;
    EXPECT_EQ(p.NationalityText(), QStringLiteral("Unknown"));
    EXPECT_EQ(p.Nationality2Text(), QStringLiteral("None"));
    p.nationality = 99;
    p.nationality2 = 99;
    EXPECT_EQ(p.NationalityText(), QStringLiteral("Unknown"));
    EXPECT_EQ(p.Nationality2Text(), QStringLiteral("None"));
    p.nationality2 = 2;
    EXPECT_EQ(p.Nationality2Text(), QStringLiteral("Australia"));
    p.shirtNumber = 0;
    EXPECT_TRUE(p.ShirtNumberText().isEmpty());
}

TEST_F(TPlayerClassTest, EstimatedWage) {
    // No nets and no start values: every sub-level is 0. Original formula, "Secondary_perc" 20:
    // stamina S(11) = 512 * 10 * .2 + 5 = 1029 (the stored 11, not the capped 10, which gives
    // 622), batting P(11) = 10 * 512 + 11 = 5131, bowling P(9) = 8 * 216 + 9 = 1737, fielding
    // S(8) = 175 + 4, wicket P(2) = 2, concentration S(7) = 76 + 3, consistency S(6) = 27 + 3;
    // plus 250.
    db.addWeek(7, newest);
    // The comment's terms summed: 1029 + 5131 + 1737 + 179 + 2 + 79 + 30 + 250 = 8437.
    EXPECT_EQ(loaded().estimatedWage, 8437);
    EXPECT_EQ(loaded().EstimatedWageWithCurrencyText(), QStringLiteral("\u00a3 8,437 p/w"));

    // Current wages above the estimate stand.
    db.exec(QStringLiteral("update LRPlayers set PLY_Wages = 20000"));
    // Stored wages of 20000 lie above the estimate, so they stand.
    EXPECT_EQ(loaded().estimatedWage, 20000);

    // A higher weight of secondary skills raises their wages: S(11) at 40% = 2048 + 5, etc.
    db.exec(QStringLiteral("update LRPlayers set PLY_Wages = 0"));
    db.setSetting("Secondary_perc", 40);
    // Only the secondary wages change; at 40% each term is the 20% one doubled before truncation:
    // stamina 2048 against 1024, fielding 350 against 175, concentration 153 against 76 and
    // consistency 54 against 27.
    EXPECT_EQ(loaded().estimatedWage, 8437 + 1024 + 175 + 77 + 27);
}

TEST_F(TPlayerClassTest, EstimatedWageOfLevelsFarBeyondTheScale) {
    // Each primary wage at 200 is 199 * 197^3 + 200 = 1,521,429,427: it fits an int, but
    // three of them do not. The estimate holds to the top of the int range.
    db.addWeek(7, {.date = Newest, .batting = 200, .bowling = 200, .wicket = 200});
    EXPECT_EQ(loaded().estimatedWage, std::numeric_limits<int>::max());
    // A level that no wage formula can hold in an int gives the top of the range too.
    db.exec(QStringLiteral("update LRPlayerTraining set PTN_Batting = 1000000, "
                           "PTN_Bowling = 10, PTN_Wicket = 2"));
    EXPECT_EQ(loaded().estimatedWage, std::numeric_limits<int>::max());
}

TEST_F(TPlayerClassTest, NoTrainingRows) {
    // Wages are set to zero so that the stored 1234 cannot stand above the small estimate.
    db.exec(QStringLiteral("update LRPlayers set PLY_Wages = 0"));
    ASSERT_EQ(db.lr.SavePlayerStart(7, {.stamina = 11,
                                        .batting = 22,
                                        .bowling = 33,
                                        .conc = 44,
                                        .cons = 55,
                                        .fielding = 66,
                                        .wicket = 77}),
              0);
    const TPlayerClass p = loaded();
    EXPECT_EQ(p.week.batting, 0);
    EXPECT_EQ(p.week.rating, 0);
    EXPECT_EQ(p.weekDate, DatePair::Undated);
    // The start value 22 is read as a sub-level of 0.22.
    EXPECT_DOUBLE_EQ(p.subLevels[Skill::Batting], 0.22);
    // Zero levels plus the start values: P(.22) 16, P(.33) 12, P(.77) 2, S(.11) 4, S(.44) 1,
    // S(.55) 1, S(.66) 0, plus 250.
    EXPECT_EQ(p.estimatedWage, 286);
}

TEST_F(TPlayerClassTest, PlayerWithoutRowKeepsWhatItHad) {
    // There is no row for id 4242: Load still returns 0, the name set by hand is kept and no wage
    // is estimated.
    TPlayerClass p(db.lr, 4242);
    p.name = QStringLiteral("kept");
    EXPECT_EQ(p.Load(), 0);
    EXPECT_EQ(p.name, QStringLiteral("kept"));
    EXPECT_EQ(p.estimatedWage, 0);
}

TEST_F(TPlayerClassTest, DatabaseThatCannotBeOpened) {
    // A path inside a folder that does not exist, so the database cannot be opened; Load returns 4
    // and the fields keep their values.
    DbConnection broken(db.db.folder() + QStringLiteral("/missing/folder/Longroom.db3"));
    TLRDB lr(broken, db.prompts);
    TPlayerClass p(lr, 7);
    p.name = QStringLiteral("kept");
    EXPECT_EQ(p.Load(), 4);
    EXPECT_EQ(p.name, QStringLiteral("kept"));
}

TEST_F(TPlayerClassTest, ValuesThatAreNotNumbers) {
    struct Case {
        const char* name;
        const char* sql;
        bool throws;
    };
    const Case cases[] = {
        {"age", "update LRPlayers set PLY_age = 'abc'", true},
        {"wages", "update LRPlayers set PLY_Wages = '12 p/w'", true},
        {"a level", "update LRPlayerTraining set PTN_Batting = 'high'", true},
        {"a net count", "update LRPlayerTraining set PTN_NetsBat = 'x'", true},
        // Columns older files lack, and markers, read 0 instead.
        {"shirt number", "update LRPlayers set PLY_SquadNo = 'x'", false},
        {"preference", "update LRPlayers set PLY_Preference = ''", false},
        {"trait", "update LRPlayers set PLY_Trait = 'Lazy'", false},
        {"marker", "update LRPlayerNotes set APN_Batting = 'red'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same rows, with the numeric player columns restored, one week
        // and one marker, before its single bad value is written.
        db.exec(QStringLiteral("delete from LRPlayerTraining; delete from LRPlayerNotes; "
                               "update LRPlayers set PLY_age = 23, PLY_Wages = 1234, "
                               "PLY_SquadNo = 7, PLY_Preference = 11, PLY_Trait = 17"));
        db.addWeek(7, newest);
        ASSERT_EQ(db.lr.SavePlayerMarker(7, 2, 3), 0);
        db.exec(QString::fromLatin1(c.sql));
        TPlayerClass p(db.lr, 7);
        if (c.throws) {
            EXPECT_THROW(p.Load(), ConversionError);
            // What came before the bad value was read.
            EXPECT_EQ(p.name, QStringLiteral("John Smith"));
        } else {
            // A lenient column reads 0, and the rest of the load goes on as normal.
            EXPECT_EQ(p.Load(), 0);
            EXPECT_EQ(p.week.batting, 11);
        }
    }
}

TEST_F(TPlayerClassTest, OnlyTheTwoNewestWeeksMustHoldNumbers) {
    // Rows in the order addHistory writes them: 0 the oldest week, 1 the previous week, 2 the
    // newest week's first row (the one read), 3 its second row.
    struct Case {
        const char* name;
        int row;
        const char* assignment;
        bool throws;
    };
    const Case cases[] = {
        {"oldest level", 0, "PTN_Batting = 'high'", false},
        {"oldest net count", 0, "PTN_NetsBat = 'x'", false},
        {"oldest season", 0, "PTN_Season = ''", false},
        {"second row of the newest date", 3, "PTN_Stamina = 'tired'", false},
        {"previous level", 1, "PTN_Bowling = 'high'", true},
        {"previous net count", 1, "PTN_NetsField = 'x'", true},
        {"newest rating", 2, "PTN_RVR = '14k'", true},
    };
    addHistory();
    // The estimated wage of the undamaged history, which a bad value in the oldest row or in the
    // newest date's second row must leave unchanged.
    const int undamagedWage = loaded().estimatedWage;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.exec(QStringLiteral("delete from LRPlayerTraining"));
        addHistory();
        // Damages exactly one row, picked by its position in rowid order, the order in which
        // addHistory wrote the rows.
        db.exec(QStringLiteral("update LRPlayerTraining set %1 where rowid = (select rowid from "
                               "LRPlayerTraining order by rowid limit 1 offset %2)")
                    .arg(QLatin1String(c.assignment))
                    .arg(c.row));
        TPlayerClass p(db.lr, 7);
        if (c.throws) {
            EXPECT_THROW(p.Load(), ConversionError);
            continue;
        }
        EXPECT_EQ(p.Load(), 0);
        EXPECT_EQ(p.week.batting, 11);
        EXPECT_EQ(p.week.rating, 14284);
        EXPECT_EQ(p.previous.bowling, 10);
        EXPECT_EQ(p.previous.rating, 13000);
        EXPECT_EQ(p.estimatedWage, undamagedWage);
    }
}

TEST_F(TPlayerClassTest, RatingsFollowTheChosenAlgorithm) {
    db.addWeek(7, newest);
    // Reporters Summary: x = 11 * 3/4 + 7 * 1/4 = 10, cut 10% for form 8 and 5% for fitness 9.
    {
        TPlayerClass p = loaded();
        // Under the default algorithm, Reporters Summary, the comment's x of 10 cut by 15% gives
        // 8.5, which is also stored in ratings[0].
        EXPECT_DOUBLE_EQ(p.BattingRating(), 8.5);
        EXPECT_DOUBLE_EQ(p.ratings[0], 8.5);
        // One level up: x = 11, 11 - 1.1 - .55 = 9.35.
        EXPECT_EQ(p.SummaryBattingRating(+1), 9);
        EXPECT_DOUBLE_EQ(p.ratingWork[0], 9.35);
        // One level down, x = 10 * 3/4 + 6 * 1/4 = 9, and the 15% cut gives 7.65.
        // SummaryBattingRating drops the fraction, giving 9, 7 and 8, while ratingWork[0] holds
        // the unrounded value.
        EXPECT_EQ(p.SummaryBattingRating(-1), 7);
        EXPECT_EQ(p.SummaryBattingRating(), 8);
        // The summary does not touch the stored rating.
        EXPECT_DOUBLE_EQ(p.ratings[0], 8.5);
    }
    // Simple Algo takes stamina capped at 10: (11 + 7 * .6 + 10 * .7 + 25 * .2) / 2.5 + 8/4 + 9/4.
    db.setSetting("skill_type", 1);
    // The skill_type setting is read on each load, so a new loaded() follows it.
    EXPECT_NEAR(loaded().BattingRating(), 27.2 / 2.5 + 2 + 2.25, 1e-9);
    // No such algorithm: nothing is computed and every rating stays 0.
    db.setSetting("skill_type", 3);
    TPlayerClass p = loaded();
    EXPECT_EQ(p.BattingRating(), 0.0);
    EXPECT_EQ(p.BowlingRating(), 0.0);
    EXPECT_EQ(p.FieldingRating(), 0.0);
    EXPECT_EQ(p.WicketRating(), 0.0);
}
