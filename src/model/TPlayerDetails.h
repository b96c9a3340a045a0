#pragma once

#include <QString>

class TLRDB;

// A player as the squad and player pages describe him, parsed from page text before the values
// go to the database. Every setter takes the text as the page has it (it is trimmed of blanks and
// control characters first); a word that is not in its table gives code 0.
class TPlayerDetails {
public:
    void Clear() { *this = TPlayerDetails(); }

    // Whole numbers: false (and 0) when the text is not one.
    bool SetId(const QString& text);
    bool SetAge(const QString& text);
    void SetName(const QString& text);

    // Words of the skill scale (SkillWords).
    void SetStamina(const QString& text);
    void SetWicket(const QString& text);
    void SetBatting(const QString& text);
    void SetConcentration(const QString& text);
    void SetBowling(const QString& text);
    void SetConsistency(const QString& text);
    void SetFielding(const QString& text);
    void SetExperience(const QString& text);
    void SetLeadership(const QString& text);
    void SetBattingForm(const QString& text);
    void SetBowlingForm(const QString& text);
    void SetFitness(const QString& text);

    // Country names, turned into country ids through the database (0 when not stored).
    void SetNationality(const QString& text, TLRDB& db);
    void SetNationality2(const QString& text, TLRDB& db);

    // The digits of the text, in order, as one number ("1,234 p/w" is 1234). The rating needs at
    // least one digit (false and 0 without); wages and shirt number are 0 without digits.
    bool SetRating(const QString& text);
    void SetWages(const QString& text);
    void SetShirtNumber(const QString& text);

    // "RH" 1, "LH" 2, anything else 0.
    void SetBattingHand(const QString& text);
    void SetBowlingType(const QString& text);
    void SetBattingAggression(const QString& text);
    void SetBowlingAggression(const QString& text);
    // Compared without regard to case.
    void SetPreference(const QString& text);
    void SetTrait(const QString& text);

    int id = 0;
    QString name;
    int stamina = 0;
    int wicket = 0;
    int batting = 0;
    int concentration = 0;
    int bowling = 0;
    int consistency = 0;
    int fielding = 0;
    int leadership = 0;
    int experience = 0;
    int battingForm = 0;
    int bowlingForm = 0;
    int fitness = 0;
    int nationality = 0;
    int nationality2 = 0;
    int age = 0;
    int rating = 0;
    int wages = 0;
    int battingHand = 0;
    int bowlingType = 0;
    int battingAggression = 0;
    int shirtNumber = 0;
    int bowlingAggression = 0;
    int preference = 0;
    int trait = 0;
};
