#pragma once

#include "model/PlayerMatchFigures.h"
#include "model/PlayerModelSettings.h"
#include "model/PlayerRatings.h"
#include "model/PlayerStatsFilter.h"
#include "model/Skill.h"
#include "storage/DatePair.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

class TLRDB;
struct TrainingRow;

// One player of the database as the views see him: fixed attributes, the levels of his newest
// week and of the week before, markers and note, progress within each skill level (sub-levels,
// from the training replay), ratings and the wage expected for next season. A view creates one
// for a player id, calls Load, reads what it needs and drops it.
class TPlayerClass {
public:
    // The values a view shows per player, for the word, level text and change lookups.
    enum class Value {
        Rating,
        Stamina,
        Wicket,
        Batting,
        Concentration,
        Bowling,
        Consistency,
        Fielding,
        Experience,
        BattingForm,
        BowlingForm,
        Fitness,
        Leadership,
        BattingAggression,
        BowlingAggression,
        BowlingType,
        Preference,
        Trait
    };
    enum class Change { None, Up, Down };

    // The values of one weekly row.
    struct WeekValues {
        int rating = 0;
        int stamina = 0;
        int wicket = 0;
        int batting = 0;
        int concentration = 0;
        int bowling = 0;
        int consistency = 0;
        int fielding = 0;
        int experience = 0;
        int battingForm = 0;
        int bowlingForm = 0;
        int fitness = 0;
    };

    TPlayerClass(TLRDB& db, int id) : id(id), m_db(db) {}

    // Reads the player, his weekly rows and notes, replays his training and estimates his wage:
    // 0, or 4 when the database cannot be opened (the object is then left as it was). A player
    // without a row loads nothing and succeeds. A stored value that is not a whole number, in
    // his player row or in the rows of his two newest weeks, throws ConversionError; the object
    // keeps what was read before it. Older weekly rows read such a value as 0.
    int Load();
    // The same with settings a list has read once for all its players.
    int Load(const PlayerModelSettings& settings);

    // Stamina is shown to 10 on most scales; above 10 counts as 10.
    int CappedStamina() const;

    // ---- Ratings ----
    // With the algorithm of "skill_type": computed, stored and returned; for an unknown
    // algorithm the stored value (0 for a new player) is returned.
    double BattingRating();
    double BowlingRating();
    double FieldingRating();
    double WicketRating();
    // "Reporters Summary" with the levels shifted by -1, 0 or +1, cut to a whole number; the
    // unrounded value is kept as the rating work value of the skill.
    int SummaryBattingRating(int shift = 0);
    int SummaryBowlingRating(int shift = 0);
    int SummaryFieldingRating(int shift = 0);
    int SummaryWicketRating();

    // ---- Values by role ----
    int CurrentValue(Value v) const;
    // 0 when there is no previous week, and for values without weekly history.
    int PreviousValue(Value v) const;
    // The game's word for the value (stamina on its own scale, experience past 20 as
    // "elite+N"); previous skills and forms read on the skill scale, a previous stamina as
    // capped at 10.
    QString Word(Value v) const;
    QString PreviousWord(Value v) const;
    // The value in a display form of "Data_Display" (0 number, 1 word, 2 "N (W)", 3 "W (N)");
    // stamina shows its capped number, in both weeks.
    QString LevelText(Value v, int mode) const;
    QString PreviousLevelText(Value v, int mode) const;
    // Up or down against the previous week; nothing when the previous value is 0. Stamina is
    // compared capped on both sides, so 11 after 11 (or after 10) is no change.
    Change ChangeOf(Value v) const;

    // ---- Texts ----
    QString AgeText() const;
    QString IdText() const;
    QString RatingText() const;
    QString PreviousRatingText() const;
    QString WagesText() const;
    QString WagesWithCurrencyText() const;
    QString EstimatedWageWithCurrencyText() const;
    QString BattingHandShortText() const;
    QString BattingHandLongText() const;
    QString BowlingTypeLongText() const;
    QString ShirtNumberText() const;
    // Country names: "Unknown" (second: "None") for 0 or a country not stored.
    QString NationalityText() const;
    QString Nationality2Text() const;

    QDateTime WeekDate() const;
    QDateTime PreviousWeekDate() const;

    // The wage for next season from the levels and sub-levels, never below the current wages.
    int EstimateWage() const;

    // ---- Match statistics ----
    // Keeps the filters and computes the player's figures from the stored scorecards
    // (PlayerMatchStats) into matchStats: 0, or 4 when the database cannot be opened. When
    // anything fails the figures keep their previous values; a failing query throws DbError.
    int computeMatchStats(int gameType, int season, int weather, int teamOrders,
                          const QString& pitch, int games, int bowlingOrders, int battingOrders);
    int computeMatchStats(const PlayerStatsFilter& filter);
    // Figures a list computed for all its players at once.
    void setMatchStats(const PlayerStatsFilter& filter, const PlayerMatchFigures& figures);

    const PlayerModelSettings& settings() const { return m_settings; }
    void setSettings(const PlayerModelSettings& settings) { m_settings = settings; }

    int id = 0;
    QString name;
    int nationality = 0;
    int nationality2 = 0;
    int age = 0;
    int wages = 0;
    int battingHand = 0; // 1 right, 2 left, 0 unknown
    int bowlingType = 0;
    int battingAggression = 0;
    int bowlingAggression = 0;
    int leadership = 0;
    int shirtNumber = 0;
    int preference = 0;
    int trait = 0;
    WeekValues week;
    WeekValues previous;
    // Unix seconds of PTN_Date1; the undated value when there is no such week.
    qint64 weekDate = DatePair::Undated;
    qint64 previousWeekDate = DatePair::Undated;
    // Marker 0 (none) to 5 per skill.
    PerSkill<int> markers{};
    QString note;
    PerSkill<double> subLevels{};
    // Batting, bowling, fielding, wicket keeping, indexed by PlayerRatings::Kind.
    std::array<double, 4> ratings{};
    // Unrounded "Reporters Summary" values, same index.
    std::array<double, 4> ratingWork{};
    int estimatedWage = 0;
    // The filters of the last match statistics and their figures.
    PlayerStatsFilter statsFilter;
    PlayerMatchFigures matchStats;

private:
    bool ensureOpen();
    bool loadPlayerRow();
    void loadWeeks(const std::vector<TrainingRow>& rows);
    void loadNotes();
    void replayTraining(const std::vector<TrainingRow>& rows);
    PlayerRatings::Inputs ratingInputs() const;
    double rating(PlayerRatings::Kind kind);
    int summary(PlayerRatings::Kind kind, int shift);
    QString countryName(int country, const QString& none) const;

    TLRDB& m_db;
    PlayerModelSettings m_settings;
};
