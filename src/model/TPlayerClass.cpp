/*
 * Loads one player by id into a view model: the player row, the newest two weekly training rows,
 * the notes, and a training replay that yields the sub-levels, followed by an estimated wage. The
 * settings passed to Load drive the replay, the ratings and the wage. Ratings and texts read only
 * loaded fields, so Load must run first. Match figures come separately, from computeMatchStats or
 * setMatchStats. Value maps each shown field to the weekly rows or to the player row, with stamina
 * capped at 10 when it is shown as a level or compared.
 */
#include "model/TPlayerClass.h"

#include "storage/SettingsStore.h"
#include "model/PlayerMatchStats.h"
#include "model/StrictColumns.h"
#include "model/TrainingReplay.h"
#include "model/TrainingRow.h"
#include "model/TrainingWeeksTable.h"
#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <QLocale>

#include <algorithm>

using Kind = PlayerRatings::Kind;

namespace {
// Copies one weekly row's rating, seven levels, experience, forms and fitness into the fields the
// player shows.
TPlayerClass::WeekValues weekValues(const TrainingRow& row) {
    TPlayerClass::WeekValues v;
    v.rating = row.rating;
    v.stamina = row.levels[Skill::Stamina];
    v.wicket = row.levels[Skill::Wicket];
    v.batting = row.levels[Skill::Batting];
    v.concentration = row.levels[Skill::Concentration];
    v.bowling = row.levels[Skill::Bowling];
    v.consistency = row.levels[Skill::Consistency];
    v.fielding = row.levels[Skill::Fielding];
    v.experience = row.experience;
    v.battingForm = row.battingForm;
    v.bowlingForm = row.bowlingForm;
    v.fitness = row.fitness;
    return v;
}

// The value of a weekly field; nothing for values that have no weekly history.
std::optional<int> weekField(const TPlayerClass::WeekValues& w, TPlayerClass::Value v) {
    using V = TPlayerClass::Value;
    // Values held only by the player row (leadership, aggression, bowling type, preference, trait)
    // reach the default. This lets CurrentValue look them up elsewhere, while PreviousValue reads
    // them as 0.
    switch (v) {
    case V::Rating:
        return w.rating;
    case V::Stamina:
        return w.stamina;
    case V::Wicket:
        return w.wicket;
    case V::Batting:
        return w.batting;
    case V::Concentration:
        return w.concentration;
    case V::Bowling:
        return w.bowling;
    case V::Consistency:
        return w.consistency;
    case V::Fielding:
        return w.fielding;
    case V::Experience:
        return w.experience;
    case V::BattingForm:
        return w.battingForm;
    case V::BowlingForm:
        return w.bowlingForm;
    case V::Fitness:
        return w.fitness;
    default:
        return std::nullopt;
    }
}

QString thousands(qint64 value) {
    // Groups digits by the current default locale; 12500 reads "12,500" in an English locale.
    return QLocale().toString(value);
}

QString withCurrency(qint64 value) {
    // The text is a currency sign, a blank, the grouped number and " p/w".
    return QChar(0x00A3) + QLatin1Char(' ') + thousands(value) + QLatin1String(" p/w");
}

constexpr int TopStamina = 10;

// Stamina above 10 counts as 10 wherever a week's value is shown as a level or compared with
// another week: an 11 held for two weeks is no change.
int comparable(TPlayerClass::Value v, int value) {
    // Only stamina is capped. An 12 compares as 10, so a week of 12 after a week of 11 is no
    // change.
    return v == TPlayerClass::Value::Stamina ? std::min(value, TopStamina) : value;
}
} // namespace

bool TPlayerClass::ensureOpen() {
    // An already open connection is kept; otherwise the database is opened here.
    return m_db.connection().isOpen() || m_db.OpenDatabase() == ResultCode::Ok;
}

int TPlayerClass::Load() {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Each call of this overload reads the settings again. A list that loads many players can read
    // them once and pass them to the other overload.
    SettingsStore store(m_db.connection());
    return Load(PlayerModelSettings::read(store));
}

int TPlayerClass::Load(const PlayerModelSettings& settings) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    m_settings = settings;
    // An id without a player row still returns Ok, and every other field keeps its earlier value.
    if (!loadPlayerRow())
        return ResultCode::Ok;
    // One query serves both the newest weeks and the replay.
    const std::vector<TrainingRow> rows = TrainingRow::loadForPlayer(m_db.connection(), id);
    loadWeeks(rows);
    loadNotes();
    replayTraining(rows);
    // This runs last because the wage needs both the newest week and the replayed sub-levels.
    estimatedWage = EstimateWage();
    return ResultCode::Ok;
}

// Required columns go through StrictColumns, so a value that is not a whole number throws
// ConversionError out of Load.
bool TPlayerClass::loadPlayerRow() {
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select * from LRPlayers Where PLY_ID = ?"));
    query.bind(1, id);
    if (!query.step())
        return false;
    auto whole = [&query](const char* column) {
        return int(StrictColumns::wholeNumber(query, QLatin1String(column)));
    };
    // The name is read as text with no check.
    name = query.text(QStringLiteral("PLY_Name"));
    age = whole("PLY_age");
    battingHand = whole("PLY_BatType");
    bowlingType = whole("PLY_BowlType");
    leadership = whole("PLY_leadership");
    nationality = whole("PLY_nationality");
    nationality2 = whole("PLY_nationality2");
    wages = whole("PLY_Wages");
    battingAggression = whole("PLY_aggresion");
    // Columns that older files lack, or that rows of scorecard players leave empty, read 0.
    shirtNumber = int(query.integer(QStringLiteral("PLY_SquadNo")));
    bowlingAggression = int(query.integer(QStringLiteral("PLY_BowlAggression")));
    preference = int(query.integer(QStringLiteral("PLY_Preference")));
    trait = int(query.integer(QStringLiteral("PLY_Trait")));
    return true;
}

void TPlayerClass::loadWeeks(const std::vector<TrainingRow>& rows) {
    if (rows.empty())
        return;
    // The two weeks shown must hold whole numbers; older weeks only feed the replay, which
    // reads them as they stand.
    const std::size_t newest = TrainingRow::weekRow(rows, rows.size() - 1);
    rows[newest].requireWholeNumbers();
    week = weekValues(rows[newest]);
    weekDate = rows[newest].date;
    // When the newest row is at index 0, nothing lies before it, and the previous week keeps its
    // values.
    if (newest == 0)
        return;
    const std::size_t before = TrainingRow::weekRow(rows, newest - 1);
    rows[before].requireWholeNumbers();
    previous = weekValues(rows[before]);
    previousWeekDate = rows[before].date;
}

void TPlayerClass::loadNotes() {
    DbStatement query(m_db.connection(),
                      QStringLiteral("Select * from LRPlayerNotes Where APN_PlayerID = ?"));
    query.bind(1, id);
    // A player without a notes row keeps the markers and note he already had.
    if (!query.step())
        return;
    // A marker that is not a number reads as none.
    auto marker = [&query](const char* column) {
        return int(query.integer(QLatin1String(column)));
    };
    markers[Skill::Stamina] = marker("APN_Stamina");
    markers[Skill::Batting] = marker("APN_Batting");
    markers[Skill::Bowling] = marker("APN_Bowling");
    markers[Skill::Concentration] = marker("APN_Concentration");
    markers[Skill::Consistency] = marker("APN_Consistancy");
    markers[Skill::Fielding] = marker("APN_Fielding");
    markers[Skill::Wicket] = marker("APN_Wicket");
    note = query.text(QStringLiteral("APN_General"));
}

void TPlayerClass::replayTraining(const std::vector<TrainingRow>& rows) {
    // The replay starts from the player's start values and runs over every row with the overflow
    // rule from the settings.
    const PerSkill<int> start = TrainingReplay::startValues(m_db, id);
    const TrainingWeeksTable weeks(m_db.connection());
    const TrainingReplayResult result =
        TrainingReplay(TrainingReplay::Form::Model, weeks, m_settings).run(age, start, rows);
    // A weeks table with rows missing stops the replay; its partial progress is not kept.
    if (result.complete)
        subLevels = result.subLevels();
}

// Only these eight parts are set, so battingPosition and bowlingPosition stay 0, meaning no
// restriction.
int TPlayerClass::computeMatchStats(int gameType, int season, int weather, int teamOrders,
                                    const QString& pitch, int games, int bowlingOrders,
                                    int battingOrders) {
    PlayerStatsFilter filter;
    filter.gameType = gameType;
    filter.season = season;
    filter.weather = weather;
    filter.teamOrders = teamOrders;
    filter.pitch = pitch;
    filter.games = games;
    filter.bowlingOrders = bowlingOrders;
    filter.battingOrders = battingOrders;
    return computeMatchStats(filter);
}

int TPlayerClass::computeMatchStats(const PlayerStatsFilter& filter) {
    // The filter is stored even when the database fails to open, so statsFilter can name a filter
    // whose figures were never computed.
    statsFilter = filter;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Each call builds a PlayerMatchStats for this player alone. A list of many players can call
    // forPlayers once and hand each result to setMatchStats.
    matchStats = PlayerMatchStats(m_db).forPlayer(id, filter);
    return ResultCode::Ok;
}

void TPlayerClass::setMatchStats(const PlayerStatsFilter& filter,
                                 const PlayerMatchFigures& figures) {
    // This takes figures computed elsewhere and touches no database.
    statsFilter = filter;
    matchStats = figures;
}

int TPlayerClass::CappedStamina() const {
    return comparable(Value::Stamina, week.stamina);
}

int TPlayerClass::EstimateWage() const {
    // Each skill's value is its level plus its replayed sub-level; batting 7 with sub-level 0.45
    // gives 7.45.
    PerSkill<double> values{};
    for (Skill s : AllSkills)
        values[s] = subLevels[s];
    // The stored stamina counts here, not the capped one.
    values[Skill::Stamina] += week.stamina;
    values[Skill::Batting] += week.batting;
    values[Skill::Bowling] += week.bowling;
    values[Skill::Fielding] += week.fielding;
    values[Skill::Wicket] += week.wicket;
    values[Skill::Concentration] += week.concentration;
    values[Skill::Consistency] += week.consistency;
    // The stored wages act as a floor: when they exceed the skill wages plus the base wage, they
    // are returned instead.
    return m_settings.wages.totalWage(values, wages);
}

// ---- Ratings -----------------------------------------------------------------------------

PlayerRatings::Inputs TPlayerClass::ratingInputs() const {
    PlayerRatings::Inputs in;
    // Ratings see stamina capped at 10, whereas the wage uses the stored level.
    in.stamina = CappedStamina();
    in.batting = week.batting;
    in.bowling = week.bowling;
    in.concentration = week.concentration;
    in.consistency = week.consistency;
    in.fielding = week.fielding;
    in.wicket = week.wicket;
    in.experience = week.experience;
    in.battingForm = week.battingForm;
    in.bowlingForm = week.bowlingForm;
    in.fitness = week.fitness;
    in.subBatting = subLevels[Skill::Batting];
    in.subBowling = subLevels[Skill::Bowling];
    in.subConcentration = subLevels[Skill::Concentration];
    in.subConsistency = subLevels[Skill::Consistency];
    in.subFielding = subLevels[Skill::Fielding];
    in.subWicket = subLevels[Skill::Wicket];
    return in;
}

double TPlayerClass::rating(Kind kind) {
    // The order of Kind indexes both ratings and ratingWork.
    const std::size_t i = std::size_t(kind);
    const std::optional<double> value = PlayerRatings::rating(kind, ratingInputs(), m_settings);
    // For an unknown algorithm, the rating last stored for this kind is returned unchanged.
    if (value) {
        ratings[i] = *value;
        // Under "Reporters Summary", the value is also kept as the working value that summary
        // writes.
        if (m_settings.skillType == 4)
            ratingWork[i] = *value;
    }
    return ratings[i];
}

int TPlayerClass::summary(Kind kind, int shift) {
    // This always uses the "Reporters Summary" formula, whatever skillType holds.
    const double value = PlayerRatings::reportersSummary(kind, ratingInputs(), shift);
    ratingWork[std::size_t(kind)] = value;
    // The value is truncated toward zero, so 6.4 returns 6 while ratingWork keeps 6.4.
    return int(value);
}

double TPlayerClass::BattingRating() {
    return rating(Kind::Batting);
}
double TPlayerClass::BowlingRating() {
    return rating(Kind::Bowling);
}
double TPlayerClass::FieldingRating() {
    return rating(Kind::Fielding);
}
double TPlayerClass::WicketRating() {
    return rating(Kind::Wicket);
}
int TPlayerClass::SummaryBattingRating(int shift) {
    return summary(Kind::Batting, shift);
}
int TPlayerClass::SummaryBowlingRating(int shift) {
    return summary(Kind::Bowling, shift);
}
int TPlayerClass::SummaryFieldingRating(int shift) {
    return summary(Kind::Fielding, shift);
}
int TPlayerClass::SummaryWicketRating() {
    // Wicket keeping takes no shift, since reportersSummary never shifts it.
    return summary(Kind::Wicket, 0);
}

// ---- Values by role -------------------------------------------------------------------------

int TPlayerClass::CurrentValue(Value v) const {
    // Weekly values come from the newest week, and stamina is returned uncapped here.
    if (const std::optional<int> weekly = weekField(week, v))
        return *weekly;
    switch (v) {
    case Value::Leadership:
        return leadership;
    case Value::BattingAggression:
        return battingAggression;
    case Value::BowlingAggression:
        return bowlingAggression;
    case Value::BowlingType:
        return bowlingType;
    case Value::Preference:
        return preference;
    case Value::Trait:
        return trait;
    default:
        // Any other value reads 0.
        return 0;
    }
}

int TPlayerClass::PreviousValue(Value v) const {
    return weekField(previous, v).value_or(0);
}

QString TPlayerClass::Word(Value v) const {
    using namespace Vocabulary;
    // Stamina is looked up here by its stored, uncapped level.
    const int n = CurrentValue(v);
    switch (v) {
    case Value::Rating:
        return RatingText();
    case Value::Stamina:
        return word(StaminaWords, n);
    case Value::Experience:
        return experienceWord(n);
    case Value::BattingForm:
    case Value::BowlingForm:
        return word(FormWords, n);
    case Value::Fitness:
        return word(FitnessWords, n);
    case Value::Leadership:
        return word(LeadershipWords, n);
    case Value::BattingAggression:
    case Value::BowlingAggression:
        return word(AggressionWords, n);
    case Value::BowlingType:
        return word(BowlerTypeShort, n);
    case Value::Preference:
        return word(PreferenceWords, n);
    case Value::Trait:
        return word(TraitWords, n);
    default:
        // Batting, bowling, concentration, consistency, fielding and wicket keeping all use the
        // skill words.
        return word(SkillWords, n);
    }
}

QString TPlayerClass::PreviousWord(Value v) const {
    using namespace Vocabulary;
    // A value with no weekly history gets an empty text.
    if (!weekField(previous, v))
        return {};
    // Unlike Word, this caps stamina before the lookup.
    const int n = comparable(v, PreviousValue(v));
    switch (v) {
    case Value::Rating:
        return PreviousRatingText();
    // The word form of the current experience, so that "elite+N" reads the same both weeks.
    case Value::Experience:
        return experienceWord(n);
    case Value::Fitness:
        return word(FitnessWords, n);
    // Previous stamina and both previous forms fall through to the skill words, unlike Word, which
    // uses the stamina and form words.
    default:
        return word(SkillWords, n);
    }
}

QString TPlayerClass::LevelText(Value v, int mode) const {
    // The number passed is capped for stamina, while the word comes from Word.
    return Vocabulary::levelText(mode, comparable(v, CurrentValue(v)), Word(v));
}

QString TPlayerClass::PreviousLevelText(Value v, int mode) const {
    return Vocabulary::levelText(mode, comparable(v, PreviousValue(v)), PreviousWord(v));
}

TPlayerClass::Change TPlayerClass::ChangeOf(Value v) const {
    const int before = comparable(v, PreviousValue(v));
    // A previous value of 0 or below counts as no previous week, so a player's first week shows no
    // change.
    if (before <= 0)
        return Change::None;
    const int now = comparable(v, CurrentValue(v));
    if (now < before)
        return Change::Down;
    // Worked example: stamina 11 before and 13 now both compare as 10, so the result is None.
    return now > before ? Change::Up : Change::None;
}

// ---- Texts ------------------------------------------------------------------------------

QString TPlayerClass::AgeText() const {
    return QString::number(age);
}
QString TPlayerClass::IdText() const {
    return QString::number(id);
}
QString TPlayerClass::RatingText() const {
    return thousands(week.rating);
}
QString TPlayerClass::PreviousRatingText() const {
    return thousands(previous.rating);
}
QString TPlayerClass::WagesText() const {
    return thousands(wages);
}
QString TPlayerClass::WagesWithCurrencyText() const {
    return withCurrency(wages);
}
QString TPlayerClass::EstimatedWageWithCurrencyText() const {
    return withCurrency(estimatedWage);
}

QString TPlayerClass::BattingHandShortText() const {
    // Code 2 is left hand; every other code, including 0, shows as right hand.
    return battingHand == 2 ? QStringLiteral("LH") : QStringLiteral("RH");
}

QString TPlayerClass::BattingHandLongText() const {
    return battingHand == 2 ? QStringLiteral("Left Hand") : QStringLiteral("Right Hand");
}

QString TPlayerClass::BowlingTypeLongText() const {
    return Vocabulary::word(Vocabulary::BowlerTypeLong, bowlingType);
}

QString TPlayerClass::ShirtNumberText() const {
    // A shirt number of 0 means none and shows as empty text.
    return shirtNumber == 0 ? QString() : QString::number(shirtNumber);
}

QString TPlayerClass::countryName(int country, const QString& none) const {
    // Country 0 gives the fallback text without a database query.
    if (country == 0)
        return none;
    QString name;
    // A failed lookup also gives the fallback text.
    return m_db.GetCountryName(country, name) == ResultCode::Ok ? name : none;
}

QString TPlayerClass::NationalityText() const {
    return countryName(nationality, QStringLiteral("Unknown"));
}

QString TPlayerClass::Nationality2Text() const {
    return countryName(nationality2, QStringLiteral("None"));
}

QDateTime TPlayerClass::WeekDate() const {
    // The week dates are stored as seconds and converted only when asked for.
    return DatePair::fromSeconds(weekDate);
}
QDateTime TPlayerClass::PreviousWeekDate() const {
    return DatePair::fromSeconds(previousWeekDate);
}
