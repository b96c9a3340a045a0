#pragma once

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

    // x is the level plus the sub-level (7.45 is level 7, 45% of the way to 8).
    int PrimarySkillWage(double x) const;
    int SecondarySkillWage(double x) const;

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
