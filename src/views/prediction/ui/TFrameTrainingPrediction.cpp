/*
 * Predicts training for the selected player: a weeks spin box, five nets combo boxes, a weeks-left
 * label and a Clear button sit beside a current and an estimated levels box, above a season grid.
 * setPlayerId reads the model settings and the player's inputs from the database and hands them to
 * SetPlayer, which shows current values, restores the starting choices and predicts at once when
 * there is a player. Manager edits reach choiceChanged, which restarts a single-shot timer; its
 * timeout runs Predict. m_filling silences the timer while the frame sets its own choices, and
 * Predict emits predicted only after a successful run.
 */
#include "views/prediction/ui/TFrameTrainingPrediction.h"

#include "core/Clock.h"
#include "model/TrainingWeeksTable.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PredictionLevelsBox.h"
#include "views/common/ui/PredictionSeasonGrid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Index n is the text for n nets; a combo box uses entries 0 to its maxNets.
const char* const NetsItems[] = {"None", "1 Net", "2 Nets", "3 Nets"};

// maxNets bounds both the items offered and the clamp of the player's stored nets.
struct NetsChoice {
    NetArea area;
    const char* caption;
    const char* name;
    int maxNets;
};
// Order here sets the order of the form rows below the weeks box.
constexpr NetsChoice NetsChoices[] = {
    {NetArea::Stamina, "Stamina Nets :", "ComboBoxStaminaNets", 2},
    {NetArea::Batting, "Batting Nets :", "ComboBoxBattingNets", 3},
    {NetArea::Bowling, "Bowling Nets :", "ComboBoxBowlingNets", 3},
    {NetArea::Fielding, "Fielding Nets :", "ComboBoxFieldingNets", 2},
    {NetArea::Wicket, "Wicket Nets :", "ComboBoxWicketNets", 2},
};
} // namespace

TFrameTrainingPrediction::TFrameTrainingPrediction(TLRDB& db, SettingsStore& settings,
                                                   const Clock& clock, QWidget* parent)
    : QWidget(parent), m_db(db), m_settings(settings), m_clock(clock) {
    setObjectName(QStringLiteral("TFrameTrainingPrediction"));
    m_timer.setObjectName(QStringLiteral("TimerPredict"));
    // Single shot with a fixed interval, so restarting it on each change moves the timeout to one
    // delay after the last change.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecalculationDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameTrainingPrediction::timerFired);

    m_current = new PredictionLevelsBox(QStringLiteral("Current Level"), QStringLiteral("Current"),
                                        true, this);
    m_estimated = new PredictionLevelsBox(QStringLiteral("Estimated Level"),
                                          QStringLiteral("Estimated"), true, this);
    m_grid = new PredictionSeasonGrid(true, this);
    auto* gridBox = new QGroupBox(QStringLiteral("Estimated level for end  of"), this);
    gridBox->setObjectName(QStringLiteral("GroupBoxSeasons"));
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->addWidget(m_grid);
    gridLayout->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(buildChoices());
    top->addWidget(m_current);
    top->addWidget(m_estimated);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gridBox, 1);
    // Starts from default inputs so every box and the grid have text; a prediction runs only if
    // their age is above 0.
    SetPlayer({});
}

QWidget* TFrameTrainingPrediction::buildChoices() {
    auto* box = new QGroupBox(QStringLiteral("Training Details"), this);
    box->setObjectName(QStringLiteral("GroupBoxTrainingDetails"));
    auto* form = new QFormLayout(box);
    m_weeks = new QSpinBox(box);
    m_weeks->setObjectName(QStringLiteral("SpinEditWeeks"));
    m_weeks->setRange(0, MaxTrainingWeeks);
    // valueChanged also fires when the frame sets the value itself, which choiceChanged ignores
    // while m_filling is set.
    connect(m_weeks, &QSpinBox::valueChanged, this, &TFrameTrainingPrediction::choiceChanged);
    form->addRow(QStringLiteral("Training Weeks :"), m_weeks);
    for (const NetsChoice& c : NetsChoices)
        m_nets[c.area] =
            addNetsChoice(form, QLatin1String(c.caption), QLatin1String(c.name), c.maxNets);
    m_weeksLeft = new QLabel(box);
    m_weeksLeft->setObjectName(QStringLiteral("LabelWeeksLeft"));
    form->addRow(QStringLiteral("Weeks Left In Season :"), m_weeksLeft);
    m_clear = new QPushButton(QStringLiteral("Clear"), box);
    m_clear->setObjectName(QStringLiteral("ButtonClear"));
    // setStartingChoices suppresses the change signals, so choiceChanged is called once afterwards
    // to schedule the delayed prediction.
    connect(m_clear, &QPushButton::clicked, this, [this] {
        setStartingChoices();
        choiceChanged();
    });
    form->addRow(m_clear);
    return box;
}

QComboBox* TFrameTrainingPrediction::addNetsChoice(QFormLayout* form, const QString& caption,
                                                   const QString& name, int maxNets) {
    // The combo box is owned by the form's widget, the "Training Details" group box.
    auto* combo = new QComboBox(form->parentWidget());
    combo->setObjectName(name);
    // For maxNets 2 the items are "None", "1 Net", "2 Nets", so the current index equals the
    // number of nets.
    for (int n = 0; n <= maxNets; ++n)
        combo->addItem(QLatin1String(NetsItems[n]));
    connect(combo, &QComboBox::currentIndexChanged, this, &TFrameTrainingPrediction::choiceChanged);
    form->addRow(caption, combo);
    return combo;
}

void TFrameTrainingPrediction::load() {
    // Reloads the same player, re-reading the settings and the current time.
    setPlayerId(m_playerId);
}

void TFrameTrainingPrediction::setPlayerId(int playerId) {
    m_playerId = playerId;
    TrainingPredictionInputs inputs;
    // Settings are read first because forPlayer takes m_model; on a DbError m_playerId and
    // possibly m_model already hold the new values while the shown figures stay unchanged.
    try {
        m_model = PlayerModelSettings::read(m_settings);
        inputs = TrainingPredictionInputs::forPlayer(m_db, m_model, m_clock.now(), playerId);
    } catch (const DbError&) {
        // A database that cannot be read leaves the panel as it was, without a message.
        return;
    }
    SetPlayer(inputs);
}

void TFrameTrainingPrediction::SetPlayer(const TrainingPredictionInputs& inputs) {
    m_inputs = inputs;
    // Cancels a delayed prediction pending from earlier choices, since this call predicts
    // immediately if at all.
    m_timer.stop();
    showCurrent();
    setStartingChoices();
    // An age above 0 marks a real player; default inputs get no prediction.
    if (m_inputs.start.age > 0)
        Predict();
}

void TFrameTrainingPrediction::showCurrent() {
    // Wages need no weeks table.
    const TrainingWeeksTable noWeeks;
    // This engine is built only to compute the wage, so it gets an empty weeks table and no net
    // fallback.
    const TrainingPrediction engine(noWeeks, currentWages(), TrainingPrediction::NetFallback::None);
    const PredictionStart& start = m_inputs.start;
    const int wage = engine.wageFor(start.values, start.wages);
    for (Skill s : PredictionRows) {
        m_current->setValueText(s, TrainingPrediction::currentText(start.values[s]));
        // Until a prediction runs, the estimate is where the player stands: never the previous
        // player's figures.
        m_estimated->setValueText(s, TrainingPrediction::estimatedText(start.values[s]));
    }
    m_current->setWageText(TrainingPrediction::wageText(wage));
    m_estimated->setWageText(TrainingPrediction::wageText(wage));
    m_weeksLeft->setText(QString::number(start.weeksLeft));
    // Before any prediction every season in the grid shows the current values and wage.
    m_grid->showEverySeason(start.values, wage);
}

void TFrameTrainingPrediction::setStartingChoices() {
    // Set only around the programmatic changes below so their signals do not start the timer.
    m_filling = true;
    // Weeks left outside 0 to 200 are clamped, e.g. 250 shows as 200 and -3 as 0.
    m_weeks->setValue(std::clamp(m_inputs.start.weeksLeft, 0, MaxTrainingWeeks));
    for (const NetsChoice& c : NetsChoices)
        m_nets[c.area]->setCurrentIndex(std::clamp(m_inputs.nets[c.area], 0, c.maxNets));
    m_filling = false;
}

SkillWages TFrameTrainingPrediction::currentWages() const {
    // The formula is the one chosen on the wages page at this moment.
    return SkillWages(SkillWages::selectedFormula(), m_model.wages.secondaryPercent());
}

PredictionChoices TFrameTrainingPrediction::choices() const {
    PredictionChoices c;
    c.trainingWeeks = m_weeks->value();
    for (const NetsChoice& n : NetsChoices)
        c.nets[n.area] = m_nets[n.area]->currentIndex();
    return c;
}

void TFrameTrainingPrediction::choiceChanged() {
    if (m_filling)
        return;
    // Every change starts the delay again, so a run of quick changes gives one prediction.
    m_timer.start();
}

void TFrameTrainingPrediction::timerFired() {
    m_timer.stop();
    // The timer fires once after the last change; with no player nothing is computed.
    if (m_inputs.start.age > 0)
        Predict();
}

void TFrameTrainingPrediction::Predict() {
    // Stopping here lets a direct call cancel a delayed run that would repeat the same prediction.
    m_timer.stop();
    PredictionResult result;
    try {
        // The weeks table is read from the connection on every prediction; a DbError leaves all
        // boxes unchanged and predicted is not emitted.
        const TrainingWeeksTable weeks(m_db.connection());
        result =
            TrainingPrediction(weeks, currentWages(), TrainingPrediction::NetFallback::SmallerCount)
                .predict(m_inputs.start, choices());
    } catch (const DbError&) {
        return;
    }
    for (Skill s : PredictionRows) {
        m_current->setValueText(s, TrainingPrediction::currentText(result.current[s]));
        m_estimated->setValueText(s, TrainingPrediction::estimatedText(result.estimated[s]));
    }
    m_current->setWageText(TrainingPrediction::wageText(result.currentWage));
    m_estimated->setWageText(TrainingPrediction::wageText(result.estimatedWage));
    m_grid->showSeasons(result);
    // Emitted only after the boxes, wages and grid all show the new result.
    Q_EMIT predicted();
}
