/*
 * The ground planner page, whose widgets feed StadiumPlan::calculate and whose Result fills four
 * grids, six construction-cost labels and a pie chart. User edits go through inputChanged, which
 * restarts a single-shot timer, so Calculate runs once after a burst of changes. m_filling is
 * raised while the code itself sets widgets, so those changes neither restart the timer nor
 * rebalance the shares. Load pulls values from StadiumStore after the load step, an import or a
 * team change. SaveStadium recalculates, writes through the store and emits teamChanged when any
 * part was stored. The latest crowd is kept in m_result and fed back as an input.
 */
#include "views/ground/ui/TFrameStadium.h"

#include "core/Prompts.h"
#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PlannerGrid.h"
#include "views/ground/StadiumTables.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// In Kind order; builds object names such as "SpinCapacityStanding".
const char* const KindNames[StadiumPlan::KindCount] = {"Standing", "Uncovered", "Covered",
                                                       "Members"};
// Four kinds, then fixed and total, matching the rows of StadiumTables::construction by index.
const char* const CostNames[StadiumPlan::KindCount + 2] = {
    "LabelCostStanding", "LabelCostUncovered", "LabelCostCovered",
    "LabelCostMembers",  "LabelCostFixed",     "LabelCostTotal"};
// In the order StadiumTables::tables returns its tables.
const char* const TableNames[4] = {"GridDetails", "GridRevenue", "GridMaintenance",
                                   "GridGameInformation"};

QString kindLabel(int kind) {
    return QLatin1String(StadiumPlan::kinds()[kind].label) + QLatin1Char(':');
}

// Stored colours are 0x00BBGGRR.
QColor storedColour(int value) {
    // Red is the low byte: 0x00332211 gives red 0x11, green 0x22, blue 0x33.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

TFrameStadium::TFrameStadium(TLRDB& db, Prompts& prompts, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_prompts(prompts), m_store(db) {
    setObjectName(QStringLiteral("TFrameStadium"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecalculationDelayMs);
    // The timer is wired before any widget connects to inputChanged, so no early change can start
    // an unconnected timer.
    connect(&m_timer, &QTimer::timeout, this, &TFrameStadium::Calculate);

    auto* left = new QVBoxLayout;
    left->addWidget(buildInputs());
    left->addWidget(buildCapacities());
    left->addWidget(buildShares());
    left->addWidget(buildConstruction());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(buildTables(), 3);
    right->addWidget(buildPie(), 2);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    // The page's own starting values until the first load: the default shares, "happy" and
    // "Don't Demolish".
    StadiumStore::Values values;
    // Raw defaultShare values, not balanced, until the first load replaces them.
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        values.shares[k] = StadiumPlan::kinds()[k].defaultShare;
    fill(values);
    // Set after fill while m_filling is down, so the toggle starts the timer; the direct Calculate
    // below stops it again.
    m_dontDemolish->setChecked(true);
    // Runs directly so the tables and pie show figures before any load.
    Calculate();
}

// Every spin box starts at 0; acceleration speeds up held arrow keys over ranges as wide as the
// int maximum.
QSpinBox* TFrameStadium::newSpin(const QString& name, int max) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(0, max);
    spin->setAccelerated(true);
    return spin;
}

QWidget* TFrameStadium::buildInputs() {
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    m_members = newSpin(QStringLiteral("SpinClubMembers"), std::numeric_limits<int>::max());
    m_confidence = new QComboBox;
    m_confidence->setObjectName(QStringLiteral("ComboMembersConfidence"));
    // Item index equals the confidence value 0 to 8, so currentIndex can be stored and passed on
    // as the confidence itself.
    for (int c = 0; c < StadiumPlan::ConfidenceCount; ++c)
        m_confidence->addItem(Vocabulary::word(Vocabulary::MoraleWords, c));
    m_multiplier = new QComboBox;
    m_multiplier->setObjectName(QStringLiteral("ComboMultiplier"));
    // Item i shows multiplier i + 5, giving 5 to 25 over the 21 items; the index, not the
    // multiplier, goes into Inputs.multiplierItem.
    for (int i = 0; i < StadiumPlan::MultiplierCount; ++i)
        m_multiplier->addItem(QString::number(i + StadiumPlan::FirstMultiplier) +
                              QStringLiteral(" x Members"));
    m_dontDemolish = new QCheckBox(QStringLiteral("Don't &Demolish"));
    m_dontDemolish->setObjectName(QStringLiteral("CheckDontDemolish"));

    auto* membersLabel = new QLabel(QStringLiteral("Club &Members:"));
    membersLabel->setBuddy(m_members);
    auto* confidenceLabel = new QLabel(QStringLiteral("Members &confidence:"));
    confidenceLabel->setBuddy(m_confidence);
    auto* multiplierLabel = new QLabel(QStringLiteral("M&ultiplier:"));
    multiplierLabel->setBuddy(m_multiplier);
    form->addRow(membersLabel, m_members);
    form->addRow(confidenceLabel, m_confidence);
    form->addRow(multiplierLabel, m_multiplier);
    form->addRow(QString(), m_dontDemolish);

    m_save = new QPushButton(QStringLiteral("&Save"));
    m_save->setObjectName(QStringLiteral("ButtonSaveStadium"));
    m_save->setToolTip(QStringLiteral("Save Ground Information"));
    m_reload = new QPushButton(QStringLiteral("&Reload"));
    m_reload->setObjectName(QStringLiteral("ButtonReloadDefaults"));
    m_reload->setToolTip(QStringLiteral("Reload Saved Defaults"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_reload);
    buttons->addStretch(1);
    form->addRow(buttons);

    // membersChanged is emitted only for user edits; programmatic sets raise m_filling, so a value
    // pushed in by another page is not echoed back.
    connect(m_members, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_filling)
            return;
        Q_EMIT membersChanged(value);
        inputChanged();
    });
    // Confidence goes through confidenceChosen, which first moves the multiplier to match.
    connect(m_confidence, &QComboBox::currentIndexChanged, this, &TFrameStadium::confidenceChosen);
    connect(m_multiplier, &QComboBox::currentIndexChanged, this, &TFrameStadium::inputChanged);
    connect(m_dontDemolish, &QCheckBox::toggled, this, &TFrameStadium::inputChanged);
    connect(m_save, &QPushButton::clicked, this, &TFrameStadium::SaveStadium);
    connect(m_reload, &QPushButton::clicked, this, &TFrameStadium::ReloadDefaults);
    return box;
}

QGroupBox* TFrameStadium::buildCapacities() {
    // Shows 0 until the first calculation retitles it with the current total.
    m_capacityBox = new QGroupBox(StadiumTables::capacityCaption(0));
    m_capacityBox->setObjectName(QStringLiteral("GroupCapacity"));
    auto* form = new QFormLayout(m_capacityBox);
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        m_capacity[k] = newSpin(QStringLiteral("SpinCapacity") + QLatin1String(KindNames[k]),
                                std::numeric_limits<int>::max());
        form->addRow(kindLabel(k), m_capacity[k]);
        connect(m_capacity[k], &QSpinBox::valueChanged, this, &TFrameStadium::inputChanged);
    }
    return m_capacityBox;
}

QGroupBox* TFrameStadium::buildShares() {
    auto* box = new QGroupBox(QStringLiteral("Capacity &Percentages"));
    box->setObjectName(QStringLiteral("GroupPercentages"));
    auto* form = new QFormLayout(box);
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        m_shares[k] = newSpin(QStringLiteral("SpinShare") + QLatin1String(KindNames[k]), 100);
        form->addRow(kindLabel(k), m_shares[k]);
        // Capturing k tells shareChanged which share the user moved, which decides the balancing
        // share.
        connect(m_shares[k], &QSpinBox::valueChanged, this, [this, k] { shareChanged(k); });
    }
    return box;
}

QGroupBox* TFrameStadium::buildConstruction() {
    auto* box = new QGroupBox(QLatin1String(StadiumTables::ConstructionCosts));
    box->setObjectName(QStringLiteral("GroupConstructionCosts"));
    auto* form = new QFormLayout(box);
    for (int i = 0; i < int(m_costs.size()); ++i) {
        m_costs[i] = new QLabel;
        m_costs[i]->setObjectName(QLatin1String(CostNames[i]));
        m_costs[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QString label = i < StadiumPlan::KindCount ? kindLabel(i)
                              : i == StadiumPlan::KindCount ? QStringLiteral("Fixed Value:")
                                                            : QStringLiteral("Total:");
        form->addRow(label, m_costs[i]);
    }
    return box;
}

QWidget* TFrameStadium::buildTables() {
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* captions[4] = {StadiumTables::Details, StadiumTables::Revenue,
                               StadiumTables::Maintenance, StadiumTables::GameInformation};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QGroupBox(QLatin1String(captions[i]));
        auto* layout = new QVBoxLayout(box);
        m_tables[i] = PlannerGrid::create(QLatin1String(TableNames[i]));
        layout->addWidget(m_tables[i]);
        // Two by two: Details top left, Revenue top right, Maintenance bottom left, Game
        // Information bottom right.
        grid->addWidget(box, i / 2, i % 2);
    }
    return area;
}

QWidget* TFrameStadium::buildPie() {
    auto* chart = new QChart;
    chart->setTitle(QLatin1String(StadiumTables::GameInformation));
    chart->legend()->setAlignment(Qt::AlignRight);
    m_pie = new QPieSeries(chart);
    chart->addSeries(m_pie);
    auto* view = new QChartView(chart);
    view->setObjectName(QStringLiteral("ChartGameInformation"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(200);
    return view;
}

int TFrameStadium::team() const {
    // Read from the settings on every call, so a team change is seen without any cached copy.
    return SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
}

void TFrameStadium::load(int step) {
    if (step == LoadStep)
        Load();
}

// Matches, grounds and club information all change what the planner starts from.
void TFrameStadium::reloadAfterImport(const ImportedKinds& imported) {
    // Other import kinds leave the planner's inputs as they are.
    if (imported[ikMatch] || imported[ikGround] || imported[ikClubInfo])
        Load();
}

void TFrameStadium::reloadAfterTeamChange() {
    Load();
}

void TFrameStadium::attachActions(const ActionLookup& action) {
    QAction* save = action(QStringLiteral("ActionSaveStadium"));
    if (!save)
        return;
    save->setStatusTip(QStringLiteral("Save Ground Information"));
    // The direct connection is removed first; otherwise one click would run SaveStadium twice,
    // once directly and once through the action.
    disconnect(m_save, &QPushButton::clicked, this, &TFrameStadium::SaveStadium);
    connect(m_save, &QPushButton::clicked, save, &QAction::trigger);
    connect(save, &QAction::triggered, this, &TFrameStadium::SaveStadium);
}

StadiumPlan::Inputs TFrameStadium::inputs() const {
    StadiumPlan::Inputs in;
    in.members = m_members->value();
    in.multiplierItem = m_multiplier->currentIndex();
    in.dontDemolish = m_dontDemolish->isChecked();
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        in.capacity[k] = m_capacity[k]->value();
        in.shares[k] = m_shares[k]->value();
    }
    // The crowd is not a widget, so it comes from the last result; Load puts it there before
    // calling Calculate.
    in.attendance = m_result.attendance;
    return in;
}

void TFrameStadium::fill(const StadiumStore::Values& values) {
    m_filling = true;
    // Stored values above the spin box maximum are cut to it rather than wrapped.
    m_members->setValue(int(std::min<qint64>(values.members, m_members->maximum())));
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        m_capacity[k]->setValue(int(std::min<qint64>(values.capacity[k], m_capacity[k]->maximum())));
    setShares(values.shares);
    // No confidence shows as index -1, an empty selection.
    m_confidence->setCurrentIndex(values.confidence ? *values.confidence : -1);
    // The multiplier always follows the loaded confidence, replacing any multiplier the user
    // picked.
    m_multiplier->setCurrentIndex(StadiumPlan::multiplierItemFor(values.confidence));
    m_filling = false;
}

void TFrameStadium::setShares(const StadiumPlan::Shares& shares) {
    // The previous flag is restored rather than cleared, so a call nested inside fill or
    // ReloadDefaults does not end their m_filling early.
    const bool filling = m_filling;
    m_filling = true;
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        m_shares[k]->setValue(shares[k]);
    m_filling = filling;
}

void TFrameStadium::Load() {
    StadiumStore::Values values;
    // The page's current members and capacities are the fallback, because load leaves them
    // unchanged when the team is not stored.
    values.members = m_members->value();
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        values.capacity[k] = m_capacity[k]->value();
    m_filling = true;
    // Reset under m_filling so the toggle does not start the timer; Calculate below runs at once
    // anyway.
    m_dontDemolish->setChecked(true);
    m_filling = false;
    // A database that cannot be read leaves the inputs as they were; the window says why.
    try {
        m_store.load(team(), values);
    } catch (const DbError&) {
    }
    fill(values);
    // Stored before Calculate so inputs() passes the new crowd to the plan.
    m_result.attendance = values.attendance;
    Calculate();
}

void TFrameStadium::ReloadDefaults() {
    StadiumStore::Values values;
    // The current choice is seeded because reloadShares leaves the confidence untouched when the
    // team is not stored.
    values.confidence = m_confidence->currentIndex() >= 0
                            ? std::optional<int>(m_confidence->currentIndex())
                            : std::nullopt;
    try {
        m_store.reloadShares(team(), values);
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The saved defaults could not be read: ") + e.message());
        // On a read error no widget changes.
        return;
    }
    m_filling = true;
    setShares(values.shares);
    m_confidence->setCurrentIndex(values.confidence ? *values.confidence : -1);
    m_multiplier->setCurrentIndex(StadiumPlan::multiplierItemFor(values.confidence));
    m_filling = false;
    // Recalculates through the delay like a user edit, since the updates above were made under
    // m_filling.
    m_timer.start();
}

void TFrameStadium::Calculate() {
    // Stopping the timer drops any pending delayed run, so a direct call is not followed by a
    // duplicate calculation.
    m_timer.stop();
    m_result = StadiumPlan::calculate(inputs());
    showResult(m_result);
    Q_EMIT calculated();
}

void TFrameStadium::showResult(const StadiumPlan::Result& r) {
    m_capacityBox->setTitle(StadiumTables::capacityCaption(r.currentTotal));
    const auto tables = StadiumTables::tables(r);
    for (int i = 0; i < 4; ++i)
        PlannerGrid::fill(m_tables[i], tables[i]);
    const auto costs = StadiumTables::construction(r);
    // Takes the text of the single cell in each of the six construction rows.
    for (int i = 0; i < int(m_costs.size()); ++i)
        m_costs[i]->setText(costs.rows[i].cells[0].text);
    // Cleared and rebuilt on every calculation, one slice per Result.pie entry, 2 * KindCount in
    // all.
    m_pie->clear();
    for (const auto& slice : r.pie) {
        QPieSlice* added = m_pie->append(QLatin1String(slice.label), slice.value);
        added->setBrush(storedColour(slice.colour));
    }
}

void TFrameStadium::setMembers(int members) {
    // Returning on an equal value stops a loop when another page relays membersChanged back here.
    if (m_members->value() == members)
        return;
    // m_filling keeps the spin box from emitting membersChanged again; the plan still recalculates
    // through inputChanged.
    m_filling = true;
    m_members->setValue(members);
    m_filling = false;
    inputChanged();
}

void TFrameStadium::shareChanged(int kind) {
    if (m_filling)
        return;
    StadiumPlan::Shares shares{};
    for (int k = 0; k < StadiumPlan::KindCount; ++k)
        shares[k] = m_shares[k]->value();
    // Shares 45/40/11/4 with Covered set to 20: standing room takes the 9-point excess, giving
    // 36/40/20/4; they are written under m_filling so these value changes do not call shareChanged
    // again.
    setShares(StadiumPlan::balance(shares, StadiumPlan::Kind(kind), shares[kind]));
    inputChanged();
}

void TFrameStadium::confidenceChosen(int index) {
    if (m_filling)
        return;
    m_filling = true;
    // Index -1, no confidence, maps to NoConfidenceMultiplierItem; m_filling keeps the
    // multiplier's own signal quiet, so only the call below restarts the timer.
    m_multiplier->setCurrentIndex(
        StadiumPlan::multiplierItemFor(index >= 0 ? std::optional<int>(index) : std::nullopt));
    m_filling = false;
    inputChanged();
}

void TFrameStadium::inputChanged() {
    if (m_filling)
        return;
    // Every change starts the delay again, so a run of quick changes gives one calculation.
    m_timer.start();
}

void TFrameStadium::SaveStadium() {
    // Runs first so a pending delayed calculation is flushed and the shown figures match what is
    // saved.
    Calculate();
    const std::optional<int> confidence =
        m_confidence->currentIndex() >= 0 ? std::optional<int>(m_confidence->currentIndex())
                                          : std::nullopt;
    StadiumPlan::PerKind capacity{};
    StadiumPlan::Shares shares{};
    for (int k = 0; k < StadiumPlan::KindCount; ++k) {
        capacity[k] = m_capacity[k]->value();
        shares[k] = m_shares[k]->value();
    }
    StadiumStore::SaveOutcome outcome;
    try {
        outcome = m_store.save(team(), m_members->value(), confidence, capacity, shares);
    } catch (const DbError& e) {
        // A database error joins the other problems, so everything is reported in one warning.
        outcome.problems << QStringLiteral("The ground information could not be saved: ") +
                                e.message();
    }
    if (!outcome.problems.isEmpty())
        m_prompts.warning(outcome.problems.join(QLatin1Char('\n')));
    // The team's members changed: every page that shows them loads again, this one included.
    if (outcome.anything())
        Q_EMIT teamChanged();
}
