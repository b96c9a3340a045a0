/*
 * Turns the texts of the squad and player pages into the fields of TPlayerDetails. Each setter
 * trims its text and then does one of four things: parses a whole number, joins the digits it
 * finds, looks a word up in a Vocabulary table, or asks the database for a country id. Each setter
 * writes only its own field, so they can be called in any order. A failed parse leaves 0 in the
 * field rather than the old value.
 */
#include "model/TPlayerDetails.h"

#include "model/Vocabulary.h"
#include "storage/TLRDB.h"

namespace {
// The whole trimmed text must be the number: " 23 " gives 23 and true, while "23y" gives 0 and
// false. The explicit 0 keeps a failed parse from leaving a stale value.
bool wholeNumber(const QString& text, int& value) {
    bool ok = false;
    value = Vocabulary::trimmedPageText(text).toInt(&ok);
    if (!ok)
        value = 0;
    return ok;
}

// The digits of the text as one number; false when there are none, or too many to be a number.
bool digits(const QString& text, int& value) {
    // Everything but ASCII digits is dropped, so "1,234 p/w" becomes "1234" and a minus sign is
    // lost ("-5" reads 5). No digits at all leaves kept empty, so toInt fails and the result is 0
    // and false.
    QString kept;
    for (QChar c : Vocabulary::trimmedPageText(text)) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kept += c;
    }
    bool ok = false;
    // A run of digits too long for an int also fails here and yields 0.
    value = kept.toInt(&ok);
    if (!ok)
        value = 0;
    return ok;
}

int countryId(const QString& text, TLRDB& db) {
    int id = 0;
    // The result of GetCountryId is not checked. id starts at 0, so 0 is returned unless the call
    // writes another id.
    db.GetCountryId(Vocabulary::trimmedPageText(text), id);
    return id;
}
} // namespace

using Vocabulary::code;

bool TPlayerDetails::SetId(const QString& text) {
    return wholeNumber(text, id);
}
bool TPlayerDetails::SetAge(const QString& text) {
    return wholeNumber(text, age);
}
void TPlayerDetails::SetName(const QString& text) {
    name = Vocabulary::trimmedPageText(text);
}

void TPlayerDetails::SetStamina(const QString& text) {
    stamina = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetWicket(const QString& text) {
    wicket = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetBatting(const QString& text) {
    batting = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetConcentration(const QString& text) {
    concentration = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetBowling(const QString& text) {
    bowling = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetConsistency(const QString& text) {
    consistency = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetFielding(const QString& text) {
    fielding = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetExperience(const QString& text) {
    experience = code(Vocabulary::SkillWords, text);
}
void TPlayerDetails::SetLeadership(const QString& text) {
    leadership = code(Vocabulary::LeadershipWords, text);
}
void TPlayerDetails::SetBattingForm(const QString& text) {
    battingForm = code(Vocabulary::FormWords, text);
}
void TPlayerDetails::SetBowlingForm(const QString& text) {
    bowlingForm = code(Vocabulary::FormWords, text);
}
void TPlayerDetails::SetFitness(const QString& text) {
    fitness = code(Vocabulary::FitnessWords, text);
}

void TPlayerDetails::SetNationality(const QString& text, TLRDB& db) {
    nationality = countryId(text, db);
}
void TPlayerDetails::SetNationality2(const QString& text, TLRDB& db) {
    nationality2 = countryId(text, db);
}

bool TPlayerDetails::SetRating(const QString& text) {
    return digits(text, rating);
}
void TPlayerDetails::SetWages(const QString& text) {
    // The success flag is dropped; on failure wages is already 0.
    digits(text, wages);
}
void TPlayerDetails::SetShirtNumber(const QString& text) {
    digits(text, shirtNumber);
}

void TPlayerDetails::SetBattingHand(const QString& text) {
    const QString hand = Vocabulary::trimmedPageText(text);
    // The comparison is exact and case-sensitive, so "rh" or "Right" gives 0.
    battingHand = hand == QLatin1String("RH") ? 1 : hand == QLatin1String("LH") ? 2 : 0;
}
void TPlayerDetails::SetBowlingType(const QString& text) {
    bowlingType = code(Vocabulary::BowlerTypeShort, text);
}
void TPlayerDetails::SetBattingAggression(const QString& text) {
    battingAggression = code(Vocabulary::AggressionWords, text);
}
void TPlayerDetails::SetBowlingAggression(const QString& text) {
    bowlingAggression = code(Vocabulary::AggressionWords, text);
}
void TPlayerDetails::SetPreference(const QString& text) {
    preference = code(Vocabulary::PreferenceWords, text);
}
void TPlayerDetails::SetTrait(const QString& text) {
    trait = code(Vocabulary::TraitWords, text);
}
