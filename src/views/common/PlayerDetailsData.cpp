/*
 * Turns a player record into the texts and gauges the details views show. from copies the
 * ready-made texts from TPlayerClass and names both nationalities through the database. It fills
 * the twelve gauges in the order of the Gauges table, which follows the Gauge enum. Each gauge
 * keeps its raw value, its maximum and the level text for the display form given.
 */
#include "views/common/PlayerDetailsData.h"

#include "model/TPlayerClass.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <algorithm>

using Value = TPlayerClass::Value;

namespace {
struct GaugeInfo {
    const char* label;
    Value value;
    int maximum;
};

// Indexed by the Gauge enum, so gaugeLabel(g) and gauges[g] describe the same gauge; the maximum
// is 20 or 10.
const std::array<GaugeInfo, PlayerDetailsData::GaugeCount> Gauges = {{
    {"Experience:", Value::Experience, 20},
    {"Leadership skills:", Value::Leadership, 10},
    {"PFL :", Value::Fitness, 10},
    {"Stamina :", Value::Stamina, 10},
    {"Wicket Keeping :", Value::Wicket, 20},
    {"Batting Form:", Value::BattingForm, 10},
    {"Bowling Form :", Value::BowlingForm, 10},
    {"Batting :", Value::Batting, 20},
    {"Bowling :", Value::Bowling, 20},
    {"Concentration :", Value::Concentration, 20},
    {"Consistency :", Value::Consistency, 20},
    {"Fielding :", Value::Fielding, 20},
}};

QString firstLetterUpper(const QString& word) {
    // An empty word comes back unchanged; "abc" becomes "Abc".
    return word.isEmpty() ? word : word.left(1).toUpper() + word.mid(1);
}

QString countryName(TLRDB& db, int country) {
    QString name;
    if (country == 0 || db.GetCountryName(country, name) != ResultCode::Ok)
        return QStringLiteral("Unknown");
    return name;
}
} // namespace

int PlayerDetailsData::GaugeValue::position() const {
    // E.g. experience 23 on a maximum of 20 sits at 20, and a negative value sits at 0.
    return std::clamp(value, 0, maximum);
}

QString PlayerDetailsData::gaugeLabel(int gauge) {
    // Indexes outside 0..GaugeCount-1, GaugeCount itself included, give an empty label.
    return gauge >= 0 && gauge < GaugeCount ? QString::fromLatin1(Gauges[std::size_t(gauge)].label)
                                            : QString();
}

PlayerDetailsData PlayerDetailsData::from(const TPlayerClass& p, TLRDB& db, int detailsDisplay) {
    PlayerDetailsData d;
    d.name = p.name + QLatin1String(" (") + p.IdText() + QLatin1Char(')');
    d.batsman = p.BattingHandLongText();
    d.bowler = p.BowlingTypeLongText();
    d.batAggression = firstLetterUpper(p.Word(Value::BattingAggression));
    d.bowlAggression = firstLetterUpper(p.Word(Value::BowlingAggression));
    d.nationalityId = p.nationality;
    d.nationality = countryName(db, p.nationality);
    d.nationality2Id = p.nationality2;
    d.nationality2 = countryName(db, p.nationality2);
    d.age = p.AgeText();
    d.rating = p.RatingText();
    d.wages = p.WagesWithCurrencyText();
    d.estimatedWages = p.EstimatedWageWithCurrencyText();
    d.shirtNumber = p.ShirtNumberText();
    d.preference = p.Word(Value::Preference);
    d.trait = p.Word(Value::Trait);
    for (std::size_t g = 0; g < Gauges.size(); ++g) {
        const GaugeInfo& info = Gauges[g];
        const int value =
            info.value == Value::Stamina ? p.CappedStamina() : p.CurrentValue(info.value);
        // The raw value is stored unclamped; only position() holds it to the range.
        d.gauges[g] = {value, info.maximum, p.LevelText(info.value, detailsDisplay)};
    }
    return d;
}
