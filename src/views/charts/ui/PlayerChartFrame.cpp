/*
 * Holds the shared machinery of a player's chart tab. The constructor builds the game-type combo,
 * the "3D" box, one side's filter panel and the chart view. ShowPlayerCharts resets everything for
 * a player and starts the timer. Every chooser change restarts that timer, so draw runs once,
 * after RedrawDelayMs without changes. draw asks the subclass's compute for series, and render
 * hands them to the chart view with the subclass's look. Toggling "3D" only re-renders the series
 * already held, without querying again.
 */
#include "views/charts/ui/PlayerChartFrame.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// An already open connection counts as open; otherwise this is true only when opening returns Ok.
bool databaseOpen(TLRDB& db) {
    return db.connection().isOpen() || db.OpenDatabase() == ResultCode::Ok;
}

using Panel = PlayerFilterPanel;

} // namespace

PlayerChartFrame::PlayerChartFrame(TLRDB& db, Side side, SettingsKeys::Key threeDSetting,
                                   QWidget* parent)
    : QWidget(parent), m_db(db), m_threeDSetting(threeDSetting) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* label = new QLabel(QStringLiteral("&Game Type :"), this);
    m_gameType = new QComboBox(this);
    m_gameType->setObjectName(QStringLiteral("ComboGameType"));
    label->setBuddy(m_gameType);
    top->addWidget(label);
    top->addWidget(m_gameType);
    m_threeD = new QCheckBox(QStringLiteral("&3D"), this);
    m_threeD->setObjectName(QStringLiteral("Check3D"));
    top->addWidget(m_threeD);
    top->addStretch(1);

    m_panel =
        new PlayerFilterPanel(side == Side::Batting ? PlayerFilterChoices::Positions::WithGroups
                                                    : PlayerFilterChoices::Positions::Single,
                              this);
    // Batting shows the batting-order and batting-position choosers, bowling shows the bowling
    // ones, never both.
    const bool batting = side == Side::Batting;
    m_panel->setChooserShown(Panel::BattingOrders, batting);
    m_panel->setChooserShown(Panel::BattingPosition, batting);
    m_panel->setChooserShown(Panel::BowlingOrders, !batting);
    m_panel->setChooserShown(Panel::BowlingPosition, !batting);
    if (batting)
        m_panel->setCaption(Panel::Season, QStringLiteral("SeasonNo"));
    layout->addWidget(m_panel);

    m_chart = new SeriesChartView(this);
    m_chart->setObjectName(QStringLiteral("Chart"));
    layout->addWidget(m_chart, 1);

    fillGameTypes();
    m_timer.setInterval(RedrawDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &PlayerChartFrame::draw);
    // Restarting a running timer pushes the draw back, so several quick changes lead to a single
    // draw.
    connect(m_gameType, &QComboBox::activated, this, [this] { m_timer.start(); });
    connect(m_panel, &PlayerFilterPanel::changed, this, [this] { m_timer.start(); });
    connect(m_threeD, &QCheckBox::toggled, this, &PlayerChartFrame::render);
}

// The default Look; render overrides its threeD from the box.
SeriesChartView::Look PlayerChartFrame::look() const {
    return {};
}

void PlayerChartFrame::adjustChoices(TLRDB&, int, PlayerFilterPanel&) {}

void PlayerChartFrame::fillGameTypes() {
    const QSignalBlocker block(m_gameType);
    m_gameType->clear();
    // Each item's data is the code filter() sends as gameType; the list order differs from the
    // code order, and "All" (code 0) comes first.
    const std::pair<const char*, int> types[] = {
        {"All", 0},      {"One Day", 3}, {"First Class", 4},   {"RV20", 5},
        {"Friendly", 1}, {"Cup", 2},     {"RV20 Friendly", 6}, {"FC Friendly", 7}};
    for (const auto& [text, code] : types)
        m_gameType->addItem(QLatin1String(text), code);
    m_gameType->setCurrentIndex(0);
}

PlayerStatsFilter PlayerChartFrame::filter() const {
    PlayerStatsFilter f = m_panel->filter();
    // The combo's code replaces any game type the panel set.
    f.gameType = m_gameType->currentData().toInt();
    return f;
}

void PlayerChartFrame::ShowPlayerCharts(int playerId) {
    // Stopped first so a pending draw cannot run for the previous player while the choosers are
    // refilled.
    m_timer.stop();
    m_playerId = playerId;
    m_series.clear();
    m_chart->clearSeries();
    fillGameTypes();
    if (!databaseOpen(m_db)) {
        // With no database, the choosers are left empty and the timer is not started, so the chart
        // stays cleared.
        m_panel->setChoices(PlayerFilterChoices::none(m_panel->positions()));
        return;
    }
    m_panel->setChoicesFor(m_db, playerId);
    bool flat = false;
    try {
        adjustChoices(m_db, playerId, *m_panel);
        // A nonzero setting means flat. If adjustChoices throws, this read is skipped and flat
        // stays false.
        flat = SettingsStore(m_db.connection()).integer(m_threeDSetting) != 0;
    } catch (const DbError&) {
        // The choosers keep what they hold; the chart is drawn in 3D.
    }
    {
        // Blocked so that setting the box does not trigger render; the timer's draw follows.
        const QSignalBlocker block(m_threeD);
        m_threeD->setChecked(!flat);
    }
    m_timer.start();
}

void PlayerChartFrame::draw() {
    m_timer.stop();
    m_series.clear();
    // A player id of 0 means no player, and the chart is then rendered empty; a DbError also
    // yields an empty chart.
    if (m_playerId != 0 && databaseOpen(m_db)) {
        try {
            m_series = compute(m_db, m_playerId, filter());
        } catch (const DbError&) {
            m_series.clear();
        }
    }
    render();
}

void PlayerChartFrame::render() {
    SeriesChartView::Look chartLook = look();
    chartLook.threeD = m_threeD->isChecked();
    m_chart->draw(m_series, chartLook);
}
