#pragma once

#include "model/Skill.h"

// What a skill adds to a player's weekly wage, in whole pounds. Batting, bowling and wicket
// keeping are primary skills; stamina, fielding, concentration and consistency secondary. The
// estimated wage of a player, the training prediction and the wages calculator all use these.
class SkillWages {
public:
    // The formula chosen on the wages calculator page; "Original" until that page exists.
    enum class Formula { Original = 0, Tavo = 1 };
    static constexpr int DefaultSecondaryPercent = 20;
    // Added to the skill wages of every player.
    static constexpr int BaseWage = 250;

    explicit SkillWages(Formula formula = Formula::Original,
                        int secondaryPercent = DefaultSecondaryPercent)
        : m_formula(formula), m_secondaryPercent(secondaryPercent) {}

    // x is the level plus the sub-level (7.45 is level 7, 45% of the way to 8). Worked in 64
    // bits and held to the int range, so a level far beyond the game's scale (a damaged row)
    // gives the top of the range instead of overflowing.
    int PrimarySkillWage(double x) const;
    int SecondarySkillWage(double x) const;
    // The primary wage for batting, bowling and wicket keeping, the secondary for the others.
    int skillWage(Skill skill, double x) const;
    // The seven skill wages plus the base wage, or the current wages when they are higher;
    // summed in 64 bits and held to 0 to the top of the int range.
    int totalWage(const PerSkill<double>& values, int currentWages) const;

    Formula formula() const { return m_formula; }
    int secondaryPercent() const { return m_secondaryPercent; }

    // The formula of the wages calculator page is the one every skill wage of the program uses;
    // the page sets it when it is created and whenever the choice changes.
    static Formula selectedFormula();
    static void setSelectedFormula(Formula formula);

private:
    Formula m_formula;
    int m_secondaryPercent;
};
