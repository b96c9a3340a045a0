#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/wages/WagesCalculator.h"

#include <QTimer>

class Clock;
class PredictionLevelsBox;
class PredictionSeasonGrid;
class Prompts;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class SettingsStore;
class TLRDB;
class TPlayerClass;
struct TBiddingPlayer;

// The "Wages" page: what a player's skills add to his weekly wage, how far into each level his
// skills must be to earn the wage he is paid (best, middle and worst estimate), and the
// projection of those skills over the chosen weeks and the next five seasons. The wage formula
// chosen here is the one every skill wage of the program uses while the page exists.
// Recalculates one second after the last change of an input.
class TFrameWages : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RecalculationDelayMs = 1000;
    static constexpr int MaxTrainingWeeks = 200;
    // The steps of loading all data that are this page's: set-up when the page is created
    // with the window's data, the weeks left once everything else is loaded.
    static constexpr int SetUpLoadStep = 1;
    static constexpr int WeeksLeftLoadStep = 21;

    // Builds the page; "Tavo's Formula" is selected from here on. setUp() fills it.
    TFrameWages(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                QWidget* parent = nullptr);
    // The program's skill wages go back to the "Original" formula with the page.
    ~TFrameWages() override;

    // Creating the page: weeks left from the clock and the stored season starts, every input at
    // its starting value, and a recalculation now.
    void setUp();
    // The main window's reload of all data: the weeks left in this season (whole weeks), the
    // levels, sub-levels, nets, basis and training weeks back to their starting values (salary
    // and age stay), and a recalculation now.
    void SetWeeksLeft(int weeksLeft);
    // The same with the weeks left worked out from the clock and the stored season starts.
    void reloadWeeksLeft();
    // "Copy to Wages" of the squad list: the player's levels (stamina held to 10), wages, age and
    // sub-levels, then a recalculation now.
    void CopyFromPlayer(const TPlayerClass& player);
    // What "Load Player" does with the player chosen from the bidding players.
    void LoadBiddingPlayer(const TBiddingPlayer& player);
    // Recalculates every figure of the page from the inputs, now.
    void Recalculate();

    void load(int step) override;

    WagesCalculator::Inputs inputs() const;
    const WagesCalculator::Result& result() const { return m_result; }
    int weeksLeft() const { return m_weeksLeftValue; }
    QTimer& timer() { return m_timer; }

Q_SIGNALS:
    void recalculated();
    // Every skill wage of the program now follows another formula.
    void wageFormulaChanged();

private:
    QWidget* buildPlayerBox();
    QWidget* buildContributionBox();
    QWidget* buildEstimatesBox();
    QWidget* buildTrainingBox();
    QWidget* buildFormulaBox();
    QSpinBox* newSpin(const QString& name, int min, int max);
    QComboBox* newCombo(const QString& name, const QStringList& items);
    QLabel* newLabel(const QString& name);
    void setLevel(Skill skill, int level);
    void setSubLevel(Skill skill, int percent);
    void resetInputs();
    void resetTraining();
    void resetChoices();
    void inputChanged();
    void formulaChosen(int formula);
    void loadPlayerClicked();
    void recalculateNow();
    void showContribution();
    void showEstimates();
    void showPrediction();

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
    int m_weeksLeftValue = 0;
    int m_secondaryPercent = SkillWages::DefaultSecondaryPercent;
    bool m_filling = false;
    QTimer m_timer;
    WagesCalculator::Result m_result;

    QSpinBox* m_salary = nullptr;
    QSpinBox* m_age = nullptr;
    PerSkill<QComboBox*> m_levels{};
    PerSkill<QLabel*> m_contributionLevels{};
    PerSkill<QLabel*> m_skillWages{};
    QGroupBox* m_subLevelsBox = nullptr;
    PerSkill<QSpinBox*> m_subLevels{};
    QLabel* m_total = nullptr;
    QGroupBox* m_contributionBox = nullptr;
    QGroupBox* m_estimatesBox = nullptr;
    PerSkill<QLabel*> m_best{};
    PerSkill<QLabel*> m_middle{};
    PerSkill<QLabel*> m_worst{};
    QButtonGroup* m_formula = nullptr;
    QSpinBox* m_weeks = nullptr;
    PerNetArea<QComboBox*> m_nets{};
    QComboBox* m_basis = nullptr;
    QLabel* m_weeksLeft = nullptr;
    PredictionLevelsBox* m_current = nullptr;
    PredictionLevelsBox* m_estimated = nullptr;
    PredictionSeasonGrid* m_grid = nullptr;
};
