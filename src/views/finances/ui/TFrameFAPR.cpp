/*
 * Builds the advisors and officers page and keeps its tables in step with its inputs. Each spin
 * box change restarts a single-shot timer, so a table recalculates once after typing pauses; the
 * calculation runs through FinancePlan and FinanceTables into the grids and labels. Load reads the
 * team's values through FinanceStore while m_filling keeps the change handlers quiet, then
 * recalculates directly. The save buttons write through FinanceStore, show its reason as a warning
 * on refusal and emit teamChanged on success; attachActions can route them through the window's
 * actions.
 */
#include "views/finances/ui/TFrameFAPR.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/PlannerText.h"
#include "views/common/ui/PlannerGrid.h"
#include "views/finances/FinanceTables.h"

#include <QAction>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// Typed staff above the largest number are shown as that number, so the field takes two digits.
constexpr int StaffFieldMax = 99;

// A bare label with an object name; the calculations set its text later.
QLabel* newLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    return label;
}

} // namespace

TFrameFAPR::TFrameFAPR(TLRDB& db, Prompts& prompts, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_prompts(prompts), m_store(db) {
    setObjectName(QStringLiteral("TFrameFAPR"));
    // Starting a single-shot timer that is already running restarts it, so five quick keystrokes
    // give one recalculation 500 ms after the last.
    for (QTimer* timer : {&m_advisorTimer, &m_officerTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(RecalculationDelayMs);
    }
    connect(&m_advisorTimer, &QTimer::timeout, this, &TFrameFAPR::CalculateAdvisors);
    connect(&m_officerTimer, &QTimer::timeout, this, &TFrameFAPR::CalculateOfficers);

    auto* layout = new QHBoxLayout(this);
    // The advisors' side gets 3 parts of the width to the officers' 2.
    layout->addWidget(buildAdvisors(), 3);
    layout->addWidget(buildOfficers(), 2);
    // Fills the tables from inputs of 0 before any team is loaded.
    CalculateAdvisors();
    CalculateOfficers();
}

QSpinBox* TFrameFAPR::newSpin(const QString& name, int min, int max) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(min, max);
    // Holding an arrow speeds up the steps, which helps over the wide balance and members ranges.
    spin->setAccelerated(true);
    return spin;
}

QWidget* TFrameFAPR::buildAdvisors() {
    auto* box = new QGroupBox(QLatin1String(FinanceTables::AdvisorCaption));
    auto* layout = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    // The balance accepts negative values, which the charged rates handle; FinanceStore refuses to
    // save a balance of 0 or less.
    m_balance = newSpin(QStringLiteral("SpinBalance"), std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max());
    m_advisorCount = newSpin(QStringLiteral("SpinAdvisors"), 0, StaffFieldMax);
    auto* balanceLabel = new QLabel(QStringLiteral("Current &Balance"));
    balanceLabel->setBuddy(m_balance);
    auto* advisorsLabel = new QLabel(QStringLiteral("Current # of &FAs"));
    advisorsLabel->setBuddy(m_advisorCount);
    form->addRow(balanceLabel, m_balance);
    form->addRow(advisorsLabel, m_advisorCount);
    m_saveFinances = new QPushButton(QStringLiteral("Save Fi&nances"));
    m_saveFinances->setObjectName(QStringLiteral("ButtonSaveFinances"));
    m_saveFinances->setToolTip(QStringLiteral("Save Financial Information"));
    form->addRow(m_saveFinances);
    layout->addLayout(form);
    m_advisorGrid = PlannerGrid::create(QStringLiteral("GridAdvisors"));
    layout->addWidget(m_advisorGrid);
    auto* lines = new QGridLayout;
    for (int i = 0; i < AdvisorLines; ++i) {
        m_lineLabels[i] = newLabel(QStringLiteral("LabelAdvisorLine%1").arg(i));
        m_lineValues[i] = newLabel(QStringLiteral("LabelAdvisorValue%1").arg(i));
        m_lineValues[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lines->addWidget(m_lineLabels[i], i, 0);
        lines->addWidget(m_lineValues[i], i, 1);
    }
    layout->addLayout(lines);
    layout->addStretch(1);

    connect(m_balance, &QSpinBox::valueChanged, this, [this](int value) {
        // The tool tip shows the balance as money text and stays current even while filling.
        m_balance->setToolTip(PlannerText::money(value));
        if (!m_filling)
            m_advisorTimer.start();
    });
    connect(m_advisorCount, &QSpinBox::valueChanged, this, [this] {
        // holdStaff may set the value back to 10, which runs this handler once more with a value
        // it leaves alone; restarting the timer twice gives still one recalculation.
        holdStaff(m_advisorCount);
        if (!m_filling)
            m_advisorTimer.start();
    });
    connect(m_saveFinances, &QPushButton::clicked, this, &TFrameFAPR::SaveFinances);
    m_balance->setToolTip(PlannerText::money(0));
    return box;
}

QWidget* TFrameFAPR::buildOfficers() {
    auto* box = new QGroupBox(QLatin1String(FinanceTables::OfficerCaption));
    auto* layout = new QVBoxLayout(box);
    auto* form = new QFormLayout;
    m_members = newSpin(QStringLiteral("SpinMembers"), 0, std::numeric_limits<int>::max());
    m_officerCount = newSpin(QStringLiteral("SpinOfficers"), 0, StaffFieldMax);
    auto* membersLabel = new QLabel(QStringLiteral("&Members"));
    membersLabel->setBuddy(m_members);
    auto* officersLabel = new QLabel(QStringLiteral("Current # of &PRs"));
    officersLabel->setBuddy(m_officerCount);
    form->addRow(membersLabel, m_members);
    form->addRow(officersLabel, m_officerCount);
    m_saveMembers = new QPushButton(QStringLiteral("&Save Members"));
    m_saveMembers->setObjectName(QStringLiteral("ButtonSaveMembers"));
    m_saveMembers->setToolTip(QStringLiteral("Save Member Information"));
    form->addRow(m_saveMembers);
    layout->addLayout(form);
    m_officerGrid = PlannerGrid::create(QStringLiteral("GridOfficers"));
    layout->addWidget(m_officerGrid);
    m_officerAdvice = newLabel(QStringLiteral("LabelOfficerAdvice"));
    layout->addWidget(m_officerAdvice);
    layout->addStretch(1);

    connect(m_members, &QSpinBox::valueChanged, this, [this](int value) {
        // Loading and setMembers change the members without emitting membersChanged, so a value
        // received from another page is never sent back to it.
        if (m_filling)
            return;
        Q_EMIT membersChanged(value);
        m_officerTimer.start();
    });
    connect(m_officerCount, &QSpinBox::valueChanged, this, [this] {
        holdStaff(m_officerCount);
        if (!m_filling)
            m_officerTimer.start();
    });
    connect(m_saveMembers, &QPushButton::clicked, this, &TFrameFAPR::SaveMembers);
    return box;
}

// Staff above 10 show as 10.
void TFrameFAPR::holdStaff(QSpinBox* spin) {
    // Also runs during filling, where the loaded counts are already within 0..10.
    if (spin->value() > FinancePlan::MaxStaff)
        spin->setValue(FinancePlan::MaxStaff);
}

int TFrameFAPR::team() const {
    // Reads the current team from the settings on every call, so a change of team needs no notice
    // here; FinanceStore treats 0 as no team.
    return SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
}

void TFrameFAPR::load(int step) {
    // Only load step 8 reads the values; other steps leave the page alone.
    if (step == LoadStep)
        Load();
}

void TFrameFAPR::reloadAfterImport(const ImportedKinds& imported) {
    // Only imports of ground or club info reload the page.
    if (imported[ikGround] || imported[ikClubInfo])
        Load();
}

void TFrameFAPR::reloadAfterTeamChange() {
    Load();
}

void TFrameFAPR::attachActions(const ActionLookup& action) {
    const auto bind = [&](const char* name, const char* hint, QPushButton* button,
                          void (TFrameFAPR::*save)()) {
        // Without the action the button stays wired straight to its save slot.
        QAction* found = action(QLatin1String(name));
        if (!found)
            return;
        found->setStatusTip(QLatin1String(hint));
        // The direct connection is dropped first, so a click runs the save once, through the
        // action, by the same path as the action's own trigger.
        disconnect(button, &QPushButton::clicked, this, save);
        connect(button, &QPushButton::clicked, found, &QAction::trigger);
        connect(found, &QAction::triggered, this, save);
    };
    bind("ActionSaveMembers", "Save Member Information", m_saveMembers, &TFrameFAPR::SaveMembers);
    bind("ActionSaveFinances", "Save Financial Information", m_saveFinances,
         &TFrameFAPR::SaveFinances);
}

void TFrameFAPR::fill(const FinanceStore::Values& values) {
    // While m_filling is set, the change handlers neither start the timers nor emit
    // membersChanged; Load recalculates afterwards itself.
    m_filling = true;
    const auto held = [](qint64 value, const QSpinBox* spin) {
        // Each qint64 is clamped into its spin box's range, so a value beyond it shows as the
        // nearest limit.
        return int(std::clamp<qint64>(value, spin->minimum(), spin->maximum()));
    };
    m_balance->setValue(held(values.balance, m_balance));
    // Staff counts need no clamp here: FinanceStore already held them to 0..10.
    m_advisorCount->setValue(values.advisors);
    m_members->setValue(held(values.members, m_members));
    m_officerCount->setValue(values.officers);
    m_filling = false;
}

void TFrameFAPR::Load() {
    // A database that cannot be read leaves the inputs as they were; the window says why.
    try {
        fill(m_store.load(team()));
    } catch (const DbError&) {
    }
    // Recalculates even when reading failed, so the tables match whatever the inputs show.
    CalculateAdvisors();
    CalculateOfficers();
}

void TFrameFAPR::CalculateAdvisors() {
    // Stopping the timer drops a pending recalculation that this call makes redundant, whether the
    // timer, Load or the constructor called it.
    m_advisorTimer.stop();
    m_advisors = FinancePlan::advisors(m_balance->value(), m_advisorCount->value());
    PlannerGrid::fill(m_advisorGrid, FinanceTables::advisorTable(m_advisors));
    const auto lines = FinanceTables::advisorLines(m_advisors);
    // Lines beyond those returned are emptied and hidden, so without firing advice the last two of
    // the six stay hidden.
    for (int i = 0; i < AdvisorLines; ++i) {
        const bool shown = i < lines.size();
        m_lineLabels[i]->setText(shown ? lines[i].label : QString());
        m_lineValues[i]->setText(shown ? lines[i].text : QString());
        m_lineLabels[i]->setVisible(shown);
        m_lineValues[i]->setVisible(shown);
    }
}

void TFrameFAPR::CalculateOfficers() {
    m_officerTimer.stop();
    // Only the members enter the calculation; the officer count is saved with them but does not
    // change the table.
    m_officers = FinancePlan::officers(m_members->value());
    PlannerGrid::fill(m_officerGrid, FinanceTables::officerTable(m_officers));
    m_officerAdvice->setText(FinanceTables::officerAdvice(m_officers));
}

void TFrameFAPR::setMembers(int members) {
    // An equal value would need no recalculation and would not emit valueChanged anyway.
    if (m_members->value() == members)
        return;
    m_filling = true;
    m_members->setValue(members);
    m_filling = false;
    // The handler was kept quiet, so the recalculation is started here instead.
    m_officerTimer.start();
}

void TFrameFAPR::SaveMembers() {
    QString problem;
    try {
        // Refusals come back as text; only DbError is caught and turned into the same kind of
        // warning.
        problem = m_store.saveMembers(team(), m_members->value(), m_officerCount->value());
    } catch (const DbError& e) {
        problem = QStringLiteral("The members could not be saved: ") + e.message();
    }
    if (!problem.isEmpty()) {
        m_prompts.warning(problem);
        return;
    }
    // The team's members changed: this page, the ground planner and the team summary load again.
    Q_EMIT teamChanged();
}

void TFrameFAPR::SaveFinances() {
    QString problem;
    try {
        problem = m_store.saveFinances(team(), m_balance->value(), m_advisorCount->value());
    } catch (const DbError& e) {
        problem = QStringLiteral("The balance could not be saved: ") + e.message();
    }
    if (!problem.isEmpty()) {
        m_prompts.warning(problem);
        return;
    }
    // Refused or failed saves return before this, so the signal only follows a stored balance.
    Q_EMIT teamChanged();
}
