/*
 * The wages page. Inputs for salary, age, skill levels, sub-levels, wage formula and training
 * choices feed WagesCalculator; the page shows each skill's wage, the total, the best, middle and
 * worst sub-level estimates and the projected levels. Every input widget is wired to inputChanged,
 * which restarts a single-shot timer, so a burst of edits leads to one Recalculate. Code that sets
 * many widgets at once raises m_filling to silence those signals, then calls Recalculate itself.
 * Recalculate builds a fresh TrainingWeeksTable and SkillWages on every run, keeps the result in
 * m_result and then refreshes the three display areas.
 */
#include "views/wages/ui/TFrameWages.h"

#include "core/Clock.h"
#include "model/TPlayerClass.h"
#include "model/TrainingWeeksTable.h"
#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PredictionLevelsBox.h"
#include "views/common/ui/PredictionSeasonGrid.h"
#include "views/wages/BiddingPlayerList.h"
#include "views/wages/ui/TFormPlayerSelect.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Top of the salary spin box; copied wages are clamped to it.
constexpr int MaxSalary = 999999999;
// Level choices run from code 1 up to these codes: stamina has 11 items and every other skill has
// 20.
constexpr int TopStaminaCode = 11;
constexpr int TopSkillCode = 20;
// A copied stamina is taken no higher than 10, even though the stamina choice goes up to 11.
constexpr int CopiedStaminaTop = 10;
// A sub-level of 0.29 is a hair below 29 hundredths in binary; it still copies as 29 percent.
constexpr double PercentTolerance = 1e-9;

// One nets choice per training area; maxNets limits its combo to the items from None up to that
// many nets.
struct NetsChoice {
    NetArea area;
    const char* caption;
    const char* name;
    int maxNets;
};
constexpr NetsChoice NetsChoices[] = {
    {NetArea::Stamina, "Stamina Nets :", "ComboBoxStaminaNets", 2},
    {NetArea::Batting, "Batting Nets :", "ComboBoxBattingNets", 3},
    {NetArea::Bowling, "Bowling Nets :", "ComboBoxBowlingNets", 3},
    {NetArea::Fielding, "Fielding Nets :", "ComboBoxFieldingNets", 2},
    {NetArea::Wicket, "Wicket Nets :", "ComboBoxWicketNets", 2},
};
// Indexed by net count, so a nets combo's index is its number of nets.
const char* const NetsItems[] = {"None", "1 Net", "2 Nets", "3 Nets"};

QStringList levelItems(Skill skill) {
    const bool stamina = skill == Skill::Stamina;
    const Vocabulary::WordTable& table =
        stamina ? Vocabulary::StaminaWords : Vocabulary::SkillWords;
    QStringList items;
    // Item i holds code i + 1, which is why inputs() adds 1 to the combo index.
    for (int code = 1; code <= (stamina ? TopStaminaCode : TopSkillCode); ++code)
        items << Vocabulary::levelChoiceLabel(table, code);
    return items;
}

QString key(Skill skill) {
    return PredictionLevelsBox::skillKey(skill);
}
} // namespace

TFrameWages::TFrameWages(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                         QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_settings(settings), m_prompts(prompts),
      m_clock(clock) {
    setObjectName(QStringLiteral("TFrameWages"));
    m_timer.setObjectName(QStringLiteral("TimerRecalculate"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecalculationDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameWages::Recalculate);

    // Silences inputChanged while widgets are built and given their first values. Checking Tavo in
    // buildFormulaBox still runs formulaChosen's other steps.
    m_filling = true;
    m_current = new PredictionLevelsBox(QStringLiteral("Current Level"), QStringLiteral("Current"),
                                        false, this);
    m_estimated = new PredictionLevelsBox(QStringLiteral("Estimated Level"),
                                          QStringLiteral("Estimated"), false, this);
    m_grid = new PredictionSeasonGrid(false, this);
    auto* gridBox = new QGroupBox(QStringLiteral("Estimated level for end  of"), this);
    gridBox->setObjectName(QStringLiteral("GroupBoxSeasons"));
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->addWidget(m_grid);
    gridLayout->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(buildPlayerBox());
    left->addWidget(buildFormulaBox());
    left->addWidget(buildTrainingBox());
    left->addStretch();
    auto* inputs = new QHBoxLayout;
    inputs->addLayout(left);
    inputs->addWidget(buildContributionBox(), 1);
    inputs->addWidget(buildEstimatesBox());
    auto* prediction = new QHBoxLayout;
    prediction->addWidget(m_current);
    prediction->addWidget(m_estimated);
    prediction->addWidget(gridBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addLayout(prediction, 1);
    m_filling = false;
}

TFrameWages::~TFrameWages() {
    // The formula choice is held statically in SkillWages, so it is put back to Original when the
    // page goes.
    SkillWages::setSelectedFormula(SkillWages::Formula::Original);
}

// ---- Building the page ----

QSpinBox* TFrameWages::newSpin(const QString& name, int min, int max) {
    auto* spin = new QSpinBox(this);
    spin->setObjectName(name);
    spin->setRange(min, max);
    // Every spin box reports through inputChanged, so any edit schedules a recalculation.
    connect(spin, &QSpinBox::valueChanged, this, &TFrameWages::inputChanged);
    return spin;
}

QComboBox* TFrameWages::newCombo(const QString& name, const QStringList& items) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(name);
    combo->addItems(items);
    connect(combo, &QComboBox::currentIndexChanged, this, &TFrameWages::inputChanged);
    return combo;
}

QLabel* TFrameWages::newLabel(const QString& name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    return label;
}

QWidget* TFrameWages::buildPlayerBox() {
    auto* box = new QGroupBox(QStringLiteral("Player"), this);
    box->setObjectName(QStringLiteral("GroupBoxPlayer"));
    auto* form = new QFormLayout(box);
    m_salary = newSpin(QStringLiteral("SpinEditSalary"), 0, MaxSalary);
    m_salary->setGroupSeparatorShown(true);
    m_age =
        newSpin(QStringLiteral("SpinEditAge"), WagesCalculator::MinAge, WagesCalculator::MaxAge);
    form->addRow(QStringLiteral("Salary :"), m_salary);
    form->addRow(QStringLiteral("Age :"), m_age);
    auto* reset = new QPushButton(QStringLiteral("Reset"), box);
    reset->setObjectName(QStringLiteral("ButtonReset"));
    connect(reset, &QPushButton::clicked, this, &TFrameWages::resetInputs);
    auto* load = new QPushButton(QStringLiteral("Load Player"), box);
    load->setObjectName(QStringLiteral("ButtonLoadPlayer"));
    connect(load, &QPushButton::clicked, this, &TFrameWages::loadPlayerClicked);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addWidget(load);
    form->addRow(buttons);
    return box;
}

QWidget* TFrameWages::buildContributionBox() {
    m_contributionBox = new QGroupBox(this);
    m_contributionBox->setObjectName(QStringLiteral("GroupBoxWageContribution"));
    auto* grid = new QGridLayout(m_contributionBox);
    grid->addWidget(new QLabel(QStringLiteral("Level"), m_contributionBox), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wage Contribution"), m_contributionBox), 0, 2);
    m_subLevelsBox = new QGroupBox(QStringLiteral("Sub Levels"), this);
    m_subLevelsBox->setObjectName(QStringLiteral("GroupBoxSubLevels"));
    m_subLevelsBox->setCheckable(true);
    m_subLevelsBox->setChecked(false);
    // Turning sub-levels on or off also schedules a recalculation.
    connect(m_subLevelsBox, &QGroupBox::toggled, this, &TFrameWages::inputChanged);
    auto* subForm = new QFormLayout(m_subLevelsBox);
    int row = 1;
    for (Skill s : PredictionRows) {
        const QString caption = TrainingPrediction::rowCaption(s) + QStringLiteral(" :");
        m_levels[s] = newCombo(QStringLiteral("ComboBoxLevel") + key(s), levelItems(s));
        m_contributionLevels[s] = newLabel(QStringLiteral("LabelContribution") + key(s));
        m_skillWages[s] = newLabel(QStringLiteral("LabelWage") + key(s));
        grid->addWidget(new QLabel(caption, m_contributionBox), row, 0);
        grid->addWidget(m_levels[s], row, 1);
        grid->addWidget(m_contributionLevels[s], row, 2);
        grid->addWidget(m_skillWages[s], row, 3);
        // The sub-level spins sit inside the checkable box, so Qt disables them while the box is
        // unchecked.
        m_subLevels[s] =
            newSpin(QStringLiteral("SpinEditSub") + key(s), 0, WagesCalculator::MaxSubLevel);
        subForm->addRow(caption, m_subLevels[s]);
        ++row;
    }
    m_total = newLabel(QStringLiteral("LabelTotalWage"));
    grid->addWidget(m_total, row, 0, 1, 4);
    // The sub-levels box spans every row in the last column.
    grid->addWidget(m_subLevelsBox, 0, 4, row + 1, 1);
    // Spare height goes below the rows, not between them.
    grid->setRowStretch(row + 1, 1);
    return m_contributionBox;
}

QWidget* TFrameWages::buildEstimatesBox() {
    m_estimatesBox = new QGroupBox(this);
    m_estimatesBox->setObjectName(QStringLiteral("GroupBoxEstimates"));
    auto* grid = new QGridLayout(m_estimatesBox);
    const char* const titles[] = {"Best", "Middle", "Worst"};
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(QLatin1String(titles[c]), m_estimatesBox), 0, c + 1);
    int row = 1;
    for (Skill s : PredictionRows) {
        grid->addWidget(
            new QLabel(TrainingPrediction::rowCaption(s) + QStringLiteral(" :"), m_estimatesBox),
            row, 0);
        m_best[s] = newLabel(QStringLiteral("LabelBest") + key(s));
        m_middle[s] = newLabel(QStringLiteral("LabelMiddle") + key(s));
        m_worst[s] = newLabel(QStringLiteral("LabelWorst") + key(s));
        grid->addWidget(m_best[s], row, 1);
        grid->addWidget(m_middle[s], row, 2);
        grid->addWidget(m_worst[s], row, 3);
        ++row;
    }
    grid->setRowStretch(row, 1);
    return m_estimatesBox;
}

QWidget* TFrameWages::buildFormulaBox() {
    auto* box = new QGroupBox(QStringLiteral("Wage Formula"), this);
    box->setObjectName(QStringLiteral("RadioGroupWageFormula"));
    auto* layout = new QVBoxLayout(box);
    m_formula = new QButtonGroup(box);
    const struct {
        const char* caption;
        const char* name;
        SkillWages::Formula formula;
    } items[] = {{"Original", "RadioButtonOriginal", SkillWages::Formula::Original},
                 {"Tavo's Formula", "RadioButtonTavo", SkillWages::Formula::Tavo}};
    for (const auto& item : items) {
        auto* radio = new QRadioButton(QLatin1String(item.caption), box);
        radio->setObjectName(QLatin1String(item.name));
        // The button id is the formula's enum value, which formulaChosen casts back.
        m_formula->addButton(radio, int(item.formula));
        layout->addWidget(radio);
    }
    // idToggled fires for the button that is unchecked as well as the one that is checked; only
    // the checked one acts.
    connect(m_formula, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            formulaChosen(id);
    });
    // Checking Tavo here runs formulaChosen at once, which sets the formula while m_filling still
    // holds back the timer.
    m_formula->button(int(SkillWages::Formula::Tavo))->setChecked(true);
    return box;
}

QWidget* TFrameWages::buildTrainingBox() {
    auto* box = new QGroupBox(QStringLiteral("Training Details"), this);
    box->setObjectName(QStringLiteral("GroupBoxTrainingDetails"));
    auto* form = new QFormLayout(box);
    m_weeks = newSpin(QStringLiteral("SpinEditWeeks"), 0, MaxTrainingWeeks);
    form->addRow(QStringLiteral("Training Weeks :"), m_weeks);
    for (const NetsChoice& c : NetsChoices) {
        QStringList items;
        for (int n = 0; n <= c.maxNets; ++n)
            items << QLatin1String(NetsItems[n]);
        m_nets[c.area] = newCombo(QLatin1String(c.name), items);
        form->addRow(QLatin1String(c.caption), m_nets[c.area]);
    }
    // The items follow the Basis enum's order, so inputs() casts the index straight to Basis.
    m_basis = newCombo(QStringLiteral("ComboBoxBasis"),
                       {QStringLiteral("Wage Contribution"), QStringLiteral("Best Estimate"),
                        QStringLiteral("Middle Estimate"), QStringLiteral("Worst Estimate")});
    form->addRow(QStringLiteral("Base Current Level on :"), m_basis);
    m_weeksLeft = newLabel(QStringLiteral("LabelWeeksLeft"));
    form->addRow(QStringLiteral("Weeks Left In Season :"), m_weeksLeft);
    auto* reset = new QPushButton(QStringLiteral("Reset"), box);
    reset->setObjectName(QStringLiteral("ButtonResetTraining"));
    connect(reset, &QPushButton::clicked, this, &TFrameWages::resetTraining);
    form->addRow(reset);
    return box;
}

// ---- Filling the inputs ----

void TFrameWages::setLevel(Skill skill, int level) {
    // A level below the choice's range (0, "useless") selects nothing and counts as 0; one
    // above it takes the top item.
    QComboBox* combo = m_levels[skill];
    // Level 0 gives index -1, level 5 gives index 4, and level 25 on a 20-item combo gives index
    // 19.
    combo->setCurrentIndex(level < 1 ? -1 : std::min(level, combo->count()) - 1);
}

void TFrameWages::setSubLevel(Skill skill, int percent) {
    // A percent outside 0..99 is clamped to the spin box's range.
    m_subLevels[skill]->setValue(std::clamp(percent, 0, WagesCalculator::MaxSubLevel));
}

// Every skill goes back to its first level with no sub-level, then the training choices are reset;
// SetWeeksLeft calls this under m_filling.
void TFrameWages::resetChoices() {
    for (Skill s : AllSkills) {
        setLevel(s, 1);
        setSubLevel(s, 0);
    }
    m_subLevelsBox->setChecked(false);
    resetTraining();
}

// Unlike resetChoices, this leaves levels and training alone. It also runs without m_filling, so
// each change schedules a recalculation through the timer.
void TFrameWages::resetInputs() {
    m_age->setValue(WagesCalculator::MinAge);
    m_salary->setValue(0);
    for (Skill s : AllSkills)
        setSubLevel(s, 0);
    m_subLevelsBox->setChecked(false);
}

void TFrameWages::resetTraining() {
    // Training weeks default to the weeks left in the season, kept within the spin box's range.
    m_weeks->setValue(std::clamp(m_weeksLeftValue, 0, MaxTrainingWeeks));
    // Index 0 is None in every nets combo.
    for (QComboBox* nets : m_nets)
        nets->setCurrentIndex(0);
    m_basis->setCurrentIndex(int(WagesCalculator::Basis::WageContribution));
}

void TFrameWages::load(int step) {
    if (step == SetUpLoadStep)
        setUp();
    else if (step == WeeksLeftLoadStep)
        reloadWeeksLeft();
}

void TFrameWages::setUp() {
    m_filling = true;
    m_salary->setValue(0);
    m_age->setValue(WagesCalculator::MinAge);
    // Re-checking Tavo sets the formula again only if another button was checked; if Tavo is
    // already checked, no toggle fires.
    m_formula->button(int(SkillWages::Formula::Tavo))->setChecked(true);
    m_filling = false;
    // reloadWeeksLeft ends by resetting the choices and recalculating.
    reloadWeeksLeft();
}

void TFrameWages::reloadWeeksLeft() {
    int weeks = 0;
    try {
        // If any of the three reads fails, weeks stays 0; if this read itself fails,
        // m_secondaryPercent keeps its earlier value.
        m_secondaryPercent = m_settings.integer(SettingsKeys::Secondary_perc);
        const int season = m_settings.integer(SettingsKeys::SeasonNumber);
        weeks = TrainingPrediction::weeksLeftInSeason(m_db, season, m_clock.now());
    } catch (const DbError&) {
        // Without readable settings or season starts the page works with no weeks left.
    }
    SetWeeksLeft(weeks);
}

void TFrameWages::SetWeeksLeft(int weeksLeft) {
    // A negative count is taken as 0.
    m_weeksLeftValue = std::max(0, weeksLeft);
    m_filling = true;
    // resetChoices sets the training weeks from m_weeksLeftValue, so the new value must be stored
    // first.
    resetChoices();
    m_filling = false;
    Recalculate();
}

void TFrameWages::CopyFromPlayer(const TPlayerClass& player) {
    m_filling = true;
    for (Skill s : AllSkills)
        setSubLevel(s, 0);
    // Sub-levels start cleared and off; the loop below turns the box on only for a player with any
    // sub-level.
    m_subLevelsBox->setChecked(false);
    setLevel(Skill::Wicket, player.week.wicket);
    setLevel(Skill::Fielding, player.week.fielding);
    setLevel(Skill::Consistency, player.week.consistency);
    setLevel(Skill::Bowling, player.week.bowling);
    setLevel(Skill::Concentration, player.week.concentration);
    setLevel(Skill::Batting, player.week.batting);
    setLevel(Skill::Stamina, std::min(player.CappedStamina(), CopiedStaminaTop));
    m_salary->setValue(std::clamp(player.wages, 0, MaxSalary));
    // An age outside 17..35 is clamped by the spin box's range.
    m_age->setValue(player.age);
    for (Skill s : AllSkills) {
        if (player.subLevels[s] > 0) {
            m_subLevelsBox->setChecked(true);
            // Fractions become whole percents by truncation: 0.295 gives 29.
            setSubLevel(s, int(std::trunc(player.subLevels[s] * 100.0 + PercentTolerance)));
        }
    }
    m_filling = false;
    Recalculate();
}

// Unlike CopyFromPlayer, this leaves the sub-levels and their box as they were, and it takes
// stamina up to the combo's top item.
void TFrameWages::LoadBiddingPlayer(const TBiddingPlayer& player) {
    m_filling = true;
    setLevel(Skill::Stamina, player.stamina);
    setLevel(Skill::Batting, player.batting);
    setLevel(Skill::Concentration, player.concentration);
    setLevel(Skill::Bowling, player.bowling);
    setLevel(Skill::Consistency, player.consistency);
    setLevel(Skill::Fielding, player.fielding);
    setLevel(Skill::Wicket, player.wicket);
    m_salary->setValue(std::clamp(player.wages, 0, MaxSalary));
    m_age->setValue(player.age);
    m_filling = false;
    Recalculate();
}

void TFrameWages::loadPlayerClicked() {
    // The chooser is modal and lives only for this call.
    TFormPlayerSelect chooser(m_db, m_settings, m_prompts, this);
    // Only Select fills the inputs; Close leaves them unchanged.
    if (chooser.exec() == QDialog::Accepted && chooser.chosen())
        LoadBiddingPlayer(*chooser.chosen());
}

void TFrameWages::inputChanged() {
    // Changes made while m_filling is set are ignored here; the code that filled the widgets
    // recalculates afterwards.
    if (m_filling)
        return;
    // Every change starts the delay again, so a run of quick changes gives one recalculation.
    m_timer.start();
}

void TFrameWages::formulaChosen(int formula) {
    // The radio id is cast back to a Formula and set in SkillWages before wageFormulaChanged is
    // emitted and a recalculation is scheduled.
    SkillWages::setSelectedFormula(SkillWages::Formula(formula));
    Q_EMIT wageFormulaChanged();
    inputChanged();
}

// ---- Recalculating ----

WagesCalculator::Inputs TFrameWages::inputs() const {
    WagesCalculator::Inputs in;
    in.salary = m_salary->value();
    in.age = m_age->value();
    in.subLevelsOn = m_subLevelsBox->isChecked();
    for (Skill s : AllSkills) {
        // Combo index -1, no level chosen, becomes level 0.
        in.levels[s] = m_levels[s]->currentIndex() + 1;
        in.subLevels[s] = m_subLevels[s]->value();
    }
    in.weeksLeft = m_weeksLeftValue;
    in.choices.trainingWeeks = m_weeks->value();
    for (const NetsChoice& c : NetsChoices)
        in.choices.nets[c.area] = m_nets[c.area]->currentIndex();
    in.basis = WagesCalculator::Basis(m_basis->currentIndex());
    return in;
}

void TFrameWages::Recalculate() {
    // Stops any pending timer, so a direct call is not followed by a second run.
    m_timer.stop();
    try {
        // Built afresh on each run from the database and the current formula and secondary
        // percent.
        const TrainingWeeksTable weeks(m_db.connection());
        const SkillWages wages(SkillWages::selectedFormula(), m_secondaryPercent);
        m_result = WagesCalculator(weeks, wages).calculate(inputs());
    } catch (const DbError&) {
        // The weeks table cannot be read: the page keeps its last figures.
        return;
    }
    showContribution();
    showEstimates();
    showPrediction();
    Q_EMIT recalculated();
}

void TFrameWages::showContribution() {
    for (Skill s : AllSkills) {
        // The contribution column repeats the chosen level's text.
        m_contributionLevels[s]->setText(m_levels[s]->currentText());
        m_skillWages[s]->setText(TrainingPrediction::wageText(m_result.wages[s]));
    }
    const QString total = WagesCalculator::totalText(m_result.total);
    m_total->setText(total);
    // The total text also serves as both group boxes' titles.
    m_contributionBox->setTitle(total);
    m_estimatesBox->setTitle(total);
}

void TFrameWages::showEstimates() {
    const WagesCalculator::Estimates& e = m_result.estimates;
    for (Skill s : AllSkills) {
        m_best[s]->setText(WagesCalculator::shownText(e.best[s]));
        m_middle[s]->setText(WagesCalculator::shownText(e.middle[s]));
        m_worst[s]->setText(WagesCalculator::shownText(e.worst[s]));
    }
}

void TFrameWages::showPrediction() {
    const PredictionResult& p = m_result.prediction;
    for (Skill s : AllSkills) {
        m_current->setValueText(s, TrainingPrediction::currentText(p.current[s]));
        m_estimated->setValueText(s, TrainingPrediction::estimatedText(p.estimated[s]));
    }
    m_grid->showSeasons(p);
    // The weeks-left label shows the stored count, already raised to 0 if it was negative.
    m_weeksLeft->setText(QString::number(m_weeksLeftValue));
}
