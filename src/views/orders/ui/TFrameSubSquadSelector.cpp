/*
 * Shows one OrdersPlanner as a grid of eleven rows beside a column with team orders, bowling plan,
 * three buttons, a status line and six estimate figures. Every user change goes straight into the
 * planner through a setter. The affected widgets are then redrawn from the planner's state with
 * their signals blocked, so a redraw never comes back as a new change. Changes that affect the
 * estimate restart a single-shot timer, and a burst of changes costs one Recalculate when it
 * fires.
 */
#include "views/orders/ui/TFrameSubSquadSelector.h"

#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "views/orders/SpellOvers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Grid columns, left to right.
enum Column {
    // OversColumn comes right after the last spell column. Priority and the three limit columns
    // must stay last, because buildGrid files every header from PriorityColumn on as a first-class
    // header.
    NumberColumn,
    PlayerColumn,
    BattingColumn,
    BowlingColumn,
    CaptainColumn,
    WicketColumn,
    FirstSpellColumn,
    OversColumn = FirstSpellColumn + OrdersPlanner::Spells,
    PriorityColumn,
    MaxOversColumn,
    MinOversColumn,
    MaxRunRateColumn,
};

// Index i of both tables matches values[i] in Recalculate: top, middle, lower, seam, spin,
// fielding.
const char* const EstimateCaptions[6] = {"Top Order", "Middle Order", "Lower Order",
                                         "Seam",      "Spin",         "Fielding"};
const char* const EstimateNames[6] = {"LabelEstimateTop",  "LabelEstimateMiddle",
                                      "LabelEstimateLower", "LabelEstimateSeam",
                                      "LabelEstimateSpin", "LabelEstimateFielding"};

// Object names count rows from 1, so row 0 gets the suffix 1.
QString numbered(const char* name, int n) {
    return QLatin1String(name) + QString::number(n + 1);
}

// Code 0 of the table is skipped, so list index k shows code k + 1, matching the planner's index =
// code - 1.
QStringList entries(const Vocabulary::WordTable& table) {
    QStringList words;
    for (int code = 1; code < table.size(); ++code)
        words << word(table, code);
    return words;
}

QComboBox* newList(const QString& name, const QStringList& items, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->addItems(items);
    // No entry is selected until showState sets one from the planner.
    list->setCurrentIndex(-1);
    return list;
}

QCheckBox* newTick(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* tick = new QCheckBox(parent);
    tick->setObjectName(name);
    tick->setAccessibleName(accessibleName);
    return tick;
}

QSpinBox* newLimit(const QString& name, QWidget* parent) {
    auto* limit = new QSpinBox(parent);
    limit->setObjectName(name);
    // 0 can be typed; it is put back to 1 as any value below 1.
    limit->setRange(0, 99);
    limit->setValue(1);
    return limit;
}

} // namespace

// The grid and the side column must exist before setTabOrder chains their controls and before
// showKind hides one kind's controls. The lists stay empty until a Refresh.
TFrameSubSquadSelector::TFrameSubSquadSelector(TLRDB& db, int matchType, QWidget* parent)
    : QWidget(parent), m_planner(db, matchType) {
    setObjectName(QStringLiteral("TFrameSubSquadSelector"));
    auto* layout = new QHBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    buildGrid(grid);
    layout->addLayout(grid);
    layout->addWidget(buildSide());
    layout->addStretch(1);
    setTabOrder();
    // changed restarts this timer, and each restart pushes Recalculate back by RecalculateDelayMs.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecalculateDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameSubSquadSelector::Recalculate);
    showKind();
}

void TFrameSubSquadSelector::buildGrid(QGridLayout* grid) {
    const struct {
        int column;
        const char* caption;
    } headers[] = {{PlayerColumn, "Player"},      {BattingColumn, "Batting Orders"},
                   {BowlingColumn, "Bowling Orders"}, {CaptainColumn, "Captain"},
                   {WicketColumn, "WK"},          {PriorityColumn, "Priority"},
                   {MaxOversColumn, "Max O/S"},   {MinOversColumn, "Min O/S"},
                   {MaxRunRateColumn, "Max RR/S"}};
    for (const auto& header : headers) {
        auto* label = new QLabel(QLatin1String(header.caption), this);
        grid->addWidget(label, 0, header.column);
        // The priority and limit headers land at index column - PriorityColumn (0 to 3) so that
        // showKind can toggle them.
        if (header.column >= PriorityColumn)
            m_firstClassHeaders[std::size_t(header.column - PriorityColumn)] = label;
    }
    for (int k = 0; k < OrdersPlanner::Spells; ++k) {
        auto* label = new QLabel(QStringLiteral("b") + QString::number(k + 1), this);
        grid->addWidget(label, 0, FirstSpellColumn + k, Qt::AlignHCenter);
        m_spellHeaders[std::size_t(k)] = label;
    }
    for (int n = 0; n < OrdersPlanner::Rows; ++n) {
        buildRow(grid, n);
        connectRow(n);
    }
    // The header takes grid row 0 and the rows 1 to Rows, so stretching the next grid row keeps
    // the rows at the top.
    grid->setRowStretch(OrdersPlanner::Rows + 1, 1);
}

void TFrameSubSquadSelector::buildRow(QGridLayout* grid, int n) {
    PlannerRowWidgets& w = m_rows[std::size_t(n)];
    const int line = n + 1;
    w.number = new QLabel(QString::number(line), this);
    w.player = newList(numbered("bsSkinComboBoxPlayer", n), {}, this);
    w.player->setMinimumContentsLength(18);
    w.player->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w.battingOrders = newList(numbered("bsSkinComboBoxPlayerBatOrders", n), {}, this);
    w.bowlingOrders = newList(numbered("bsSkinComboBoxPlayerBowlingOrders", n), {}, this);
    w.captain = newTick(numbered("bsSkinCheckRadioBoxCaptain", n),
                        QStringLiteral("Captain ") + QString::number(line), this);
    w.wicket = newTick(numbered("bsSkinCheckRadioBoxWicket", n),
                       QStringLiteral("WK ") + QString::number(line), this);
    for (int k = 0; k < OrdersPlanner::Spells; ++k) {
        const QString spell = QStringLiteral("b") + QString::number(k + 1);
        w.spells[std::size_t(k)] =
            newTick(QStringLiteral("bsSkinCheckRadioBox") + spell + QString::number(line),
                    spell + QLatin1Char(' ') + QString::number(line), this);
    }
    w.overs = new QLabel(this);
    w.overs->setObjectName(numbered("bsSkinStdLabelOvers", n));
    // Sized for a long over text so the column keeps its width while labels change.
    w.overs->setMinimumWidth(w.overs->fontMetrics().horizontalAdvance(
        QStringLiteral("Overs : 22 24 26 28 30 35 37 39 42 44 ")));
    w.priority = newList(numbered("bsSkinComboBoxPriority", n), {}, this);
    w.maxOvers = newLimit(numbered("bsSkinSpinEditMaxOS", n), this);
    w.minOvers = newLimit(numbered("bsSkinSpinEditMinOS", n), this);
    w.maxRunRate = newLimit(numbered("bsSkinSpinEditMaxRRS", n), this);

    grid->addWidget(w.number, line, NumberColumn, Qt::AlignRight);
    grid->addWidget(w.player, line, PlayerColumn);
    grid->addWidget(w.battingOrders, line, BattingColumn);
    grid->addWidget(w.bowlingOrders, line, BowlingColumn);
    grid->addWidget(w.captain, line, CaptainColumn, Qt::AlignHCenter);
    grid->addWidget(w.wicket, line, WicketColumn, Qt::AlignHCenter);
    for (int k = 0; k < OrdersPlanner::Spells; ++k)
        grid->addWidget(w.spells[std::size_t(k)], line, FirstSpellColumn + k, Qt::AlignHCenter);
    grid->addWidget(w.overs, line, OversColumn);
    grid->addWidget(w.priority, line, PriorityColumn);
    grid->addWidget(w.maxOvers, line, MaxOversColumn);
    grid->addWidget(w.minOvers, line, MinOversColumn);
    grid->addWidget(w.maxRunRate, line, MaxRunRateColumn);
}

QWidget* TFrameSubSquadSelector::buildSide() {
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(12, 0, 0, 0);
    m_teamOrders = newList(QStringLiteral("bsSkinComboBoxTeamOrders"), {}, side);
    m_teamOrdersLabel = new QLabel(QStringLiteral("&Team Orders"), side);
    m_teamOrdersLabel->setBuddy(m_teamOrders);
    // The preset list is filled here once; fillLists does not refill it.
    m_preset = newList(QStringLiteral("bsSkinComboBoxTeamBowlingOrders"),
                       SpellOvers::presetNames(), side);
    m_presetLabel = new QLabel(QStringLiteral("Bowling Pl&an"), side);
    m_presetLabel->setBuddy(m_preset);
    layout->addWidget(m_teamOrdersLabel);
    layout->addWidget(m_teamOrders);
    layout->addWidget(m_presetLabel);
    layout->addWidget(m_preset);

    const struct {
        const char* name;
        const char* caption;
        void (TFrameSubSquadSelector::*clicked)();
    } buttons[] = {
        {"bsSkinButtonLoadLastGame", "&Load Last Game", &TFrameSubSquadSelector::loadLastGameClicked},
        {"bsSkinButtonLoadSavedDefault", "Load &Saved Default",
         &TFrameSubSquadSelector::loadDefaultClicked},
        {"bsSkinButtonSaveAsDefault", "Sa&ve as Default",
         &TFrameSubSquadSelector::saveDefaultClicked},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QLatin1String(b.caption), side);
        button->setObjectName(QLatin1String(b.name));
        connect(button, &QPushButton::clicked, this, b.clicked);
        layout->addWidget(button);
    }
    m_status = new QLabel(side);
    m_status->setObjectName(QStringLiteral("LabelDefaultStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    auto* estimate = new QGridLayout;
    for (int i = 0; i < 6; ++i) {
        estimate->addWidget(new QLabel(QLatin1String(EstimateCaptions[i]) + QLatin1Char(':'), side),
                            i, 0);
        m_estimate[std::size_t(i)] = new QLabel(side);
        m_estimate[std::size_t(i)]->setObjectName(QLatin1String(EstimateNames[i]));
        estimate->addWidget(m_estimate[std::size_t(i)], i, 1);
    }
    layout->addLayout(estimate);
    layout->addStretch(1);

    // These two side lists are the only ones that reach the planner; both restart the estimate
    // timer.
    connect(m_teamOrders, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_planner.setTeamOrders(index);
        changed();
    });
    connect(m_preset, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_planner.setPreset(index);
        changed();
    });
    return side;
}

// Along each row from left to right, then down to the next row; the lists and buttons beside
// the rows come last.
void TFrameSubSquadSelector::setTabOrder() {
    QList<QWidget*> chain;
    for (const PlannerRowWidgets& w : m_rows) {
        chain << w.player << w.battingOrders << w.bowlingOrders << w.captain << w.wicket;
        for (QCheckBox* spell : w.spells)
            chain << spell;
        chain << w.priority << w.maxOvers << w.minOvers << w.maxRunRate;
    }
    chain << m_teamOrders << m_preset;
    for (auto* button : findChildren<QPushButton*>())
        chain << button;
    // Each control is linked to the next, which gives the order described above. The buttons
    // follow in the order findChildren returns them.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void TFrameSubSquadSelector::connectRow(int n) {
    PlannerRowWidgets& w = m_rows[std::size_t(n)];
    // setPlayer may have emptied another row, and only that row needs a redraw.
    connect(w.player, &QComboBox::currentIndexChanged, this, [this, n](int index) {
        const int emptied = m_planner.setPlayer(n, index);
        if (emptied >= 0)
            showRow(emptied);
        changed();
    });
    // The orders lists do not call changed because estimate reads no orders.
    connect(w.battingOrders, &QComboBox::currentIndexChanged, this,
            [this, n](int index) { m_planner.setBattingOrders(n, index); });
    connect(w.bowlingOrders, &QComboBox::currentIndexChanged, this,
            [this, n](int index) { m_planner.setBowlingOrders(n, index); });
    // Ticking one row unticks others, and a new keeper's spells move, so every row is redrawn.
    connect(w.captain, &QCheckBox::toggled, this, [this, n](bool ticked) {
        m_planner.setCaptain(n, ticked);
        showState();
        changed();
    });
    connect(w.wicket, &QCheckBox::toggled, this, [this, n](bool ticked) {
        m_planner.setWicket(n, ticked);
        showState();
        changed();
    });
    for (int k = 0; k < OrdersPlanner::Spells; ++k) {
        connect(w.spells[std::size_t(k)], &QCheckBox::toggled, this, [this, n, k](bool ticked) {
            m_planner.setSpell(n, k, ticked);
            showState();
            changed();
        });
    }
    connect(w.priority, &QComboBox::currentIndexChanged, this, [this, n](int index) {
        const int emptied = m_planner.setPriority(n, index);
        if (emptied >= 0)
            showRow(emptied);
        changed();
    });
    // Limits do not call changed because estimate reads no limit. Putting 0 back to 1 emits
    // valueChanged once more, with 1.
    const struct {
        QSpinBox* box;
        void (OrdersPlanner::*set)(int, int);
    } limits[] = {{w.maxOvers, &OrdersPlanner::setMaxOvers},
                  {w.minOvers, &OrdersPlanner::setMinOvers},
                  {w.maxRunRate, &OrdersPlanner::setMaxRunRate}};
    for (const auto& limit : limits) {
        QSpinBox* box = limit.box;
        const auto set = limit.set;
        connect(box, &QSpinBox::valueChanged, this, [this, n, box, set](int value) {
            (m_planner.*set)(n, value);
            if (value < 1)
                box->setValue(1);
        });
    }
}

// First-class types plan by priorities and limits, the others by spells and team orders.
void TFrameSubSquadSelector::showKind() {
    // Called once in the constructor, since a planner's match type never changes.
    const bool firstClass = m_planner.isFirstClass();
    for (QWidget* header : m_firstClassHeaders)
        header->setVisible(firstClass);
    for (QWidget* header : m_spellHeaders)
        header->setVisible(!firstClass);
    m_teamOrders->setVisible(!firstClass);
    m_teamOrdersLabel->setVisible(!firstClass);
    for (const PlannerRowWidgets& w : m_rows) {
        for (QWidget* control : {static_cast<QWidget*>(w.priority),
                                 static_cast<QWidget*>(w.maxOvers),
                                 static_cast<QWidget*>(w.minOvers),
                                 static_cast<QWidget*>(w.maxRunRate)})
            control->setVisible(firstClass);
        for (QCheckBox* spell : w.spells)
            spell->setVisible(!firstClass);
        w.overs->setVisible(!firstClass);
    }
}

void TFrameSubSquadSelector::Refresh() {
    // A pending recalculation is dropped and the estimate cleared. No changed call follows, so the
    // figures stay blank until the next user change.
    m_timer.stop();
    clearEstimate();
    m_status->clear();
    try {
        m_planner.Refresh();
    } catch (const DbError& error) {
        // fillLists still runs after an error, so the lists show whatever the planner holds.
        m_status->setText(QStringLiteral("The squad or the last game could not be read: ") +
                          error.message());
    }
    fillLists();
}

void TFrameSubSquadSelector::Refresh(const std::vector<PlannerPlayer>& squad) {
    m_timer.stop();
    clearEstimate();
    m_status->clear();
    try {
        m_planner.Refresh(squad);
    } catch (const DbError& error) {
        m_status->setText(QStringLiteral("The last game could not be read: ") + error.message());
    }
    fillLists();
}

// Every list filled afresh (no player chosen) and the planner's state shown.
void TFrameSubSquadSelector::fillLists() {
    // Without the blockers, clear would send -1 and addItems would select entry 0 into the
    // planner's setters.
    const QSignalBlocker blockTeamOrders(m_teamOrders);
    m_teamOrders->clear();
    m_teamOrders->addItems(entries(Vocabulary::TeamOrderWords));
    for (PlannerRowWidgets& w : m_rows) {
        const QSignalBlocker blockPlayer(w.player);
        const QSignalBlocker blockBatting(w.battingOrders);
        const QSignalBlocker blockBowling(w.bowlingOrders);
        const QSignalBlocker blockPriority(w.priority);
        w.player->clear();
        w.player->addItems(m_planner.playerNames());
        w.battingOrders->clear();
        w.battingOrders->addItems(entries(Vocabulary::OrderWords));
        w.bowlingOrders->clear();
        w.bowlingOrders->addItems(entries(Vocabulary::OrderWords));
        w.priority->clear();
        // "-" comes first, so a list index equals the planner's priority entry.
        w.priority->addItem(QStringLiteral("-"));
        for (int k = 1; k < OrdersPlanner::PriorityEntries; ++k)
            w.priority->addItem(QString::number(k));
        // Over labels come back only when Recalculate runs.
        w.overs->clear();
    }
    showState();
}

void TFrameSubSquadSelector::clearEstimate() {
    for (QLabel* label : m_estimate)
        label->clear();
}

void TFrameSubSquadSelector::showState() {
    for (int n = 0; n < OrdersPlanner::Rows; ++n)
        showRow(n);
    // The rows are redrawn first; then the side lists are set with their signals blocked.
    const QSignalBlocker blockTeamOrders(m_teamOrders);
    const QSignalBlocker blockPreset(m_preset);
    m_teamOrders->setCurrentIndex(m_planner.teamOrders());
    m_preset->setCurrentIndex(m_planner.preset());
}

void TFrameSubSquadSelector::showRow(int n) {
    const OrdersPlanner::Row& r = m_planner.row(n);
    PlannerRowWidgets& w = m_rows[std::size_t(n)];
    const QList<QWidget*> controls = {w.player,  w.battingOrders, w.bowlingOrders, w.captain,
                                      w.wicket,  w.spells[0],     w.spells[1],     w.spells[2],
                                      w.spells[3], w.spells[4],   w.priority,      w.maxOvers,
                                      w.minOvers, w.maxRunRate};
    // Signals are blocked by hand on all fourteen controls and must be unblocked at the end,
    // otherwise later user changes would no longer reach the planner.
    for (QWidget* control : controls)
        control->blockSignals(true);
    w.player->setCurrentIndex(r.player);
    w.battingOrders->setCurrentIndex(r.battingOrders);
    w.bowlingOrders->setCurrentIndex(r.bowlingOrders);
    w.captain->setChecked(r.captain);
    w.wicket->setChecked(r.wicket);
    for (int k = 0; k < OrdersPlanner::Spells; ++k) {
        w.spells[std::size_t(k)]->setChecked(r.spells[std::size_t(k)]);
        // The keeper of a one-day type gets disabled spell ticks.
        w.spells[std::size_t(k)]->setEnabled(m_planner.spellsEnabled(n));
    }
    w.priority->setCurrentIndex(r.priority);
    w.maxOvers->setValue(r.maxOvers);
    w.minOvers->setValue(r.minOvers);
    w.maxRunRate->setValue(r.maxRunRate);
    for (QWidget* control : controls)
        control->blockSignals(false);
}

void TFrameSubSquadSelector::changed() {
    m_timer.start();
}

void TFrameSubSquadSelector::Recalculate() {
    // The stop also covers a direct call made while the timer is still running.
    m_timer.stop();
    const std::array<QString, OrdersPlanner::Rows> overs = m_planner.oversLabels();
    for (int n = 0; n < OrdersPlanner::Rows; ++n)
        m_rows[std::size_t(n)].overs->setText(overs[std::size_t(n)]);
    const LineUpEstimate e = m_planner.estimate();
    const double values[6] = {e.top, e.middle, e.lower, e.seam, e.spin, e.fielding};
    for (int i = 0; i < 6; ++i)
        m_estimate[std::size_t(i)]->setText(LineUpEstimate::text(values[i]));
}

void TFrameSubSquadSelector::loadLastGameClicked() {
    m_status->clear();
    try {
        // The rows are not reset first, so rows the last match does not name keep their current
        // values, and without a stored match nothing changes.
        m_planner.LoadLastGame();
    } catch (const DbError& error) {
        m_status->setText(QStringLiteral("The last game could not be read: ") + error.message());
    }
    showState();
    changed();
}

void TFrameSubSquadSelector::loadDefaultClicked() {
    try {
        const OrdersPlanner::DefaultLoad loaded = m_planner.LoadSavedDefault();
        // The message tells apart no saved default, a full load and a load with departed players.
        if (!loaded.found)
            m_status->setText(QStringLiteral("No default line-up is saved for this match type."));
        else if (loaded.missing.isEmpty())
            m_status->setText(QStringLiteral("The default line-up is loaded."));
        else
            m_status->setText(QStringLiteral("The default line-up is loaded. No longer in the "
                                             "squad: ") +
                              loaded.missing.join(QStringLiteral(", ")) + QLatin1Char('.'));
    } catch (const DbError& error) {
        m_status->setText(QStringLiteral("The default line-up could not be read: ") +
                          error.message());
    }
    // Redrawn whatever happened, from whatever the planner now holds.
    showState();
    changed();
}

void TFrameSubSquadSelector::saveDefaultClicked() {
    try {
        // Saving leaves the planner's state unchanged, so neither a redraw nor a recalculation
        // follows.
        m_planner.SaveAsDefault();
        m_status->setText(QStringLiteral("The line-up is saved as the default of this match "
                                         "type."));
    } catch (const DbError& error) {
        m_status->setText(QStringLiteral("The default line-up could not be saved: ") +
                          error.message());
    }
}
