/*
 * Builds and drives a Team-page chart from a Setup: the constructor lays out the chooser, tick
 * boxes, 3D control and chart and wires them together. load at the frame's own step, or a matching
 * import, calls showChart, which refills the chooser, reads the 3D setting and draws. A chooser
 * pick restarts the timer, and its timeout calls draw, which asks the subclass's compute for
 * series. render only repaints the held series with the current look, 3D state and ticks, so
 * toggling a box or 3D never reads the database.
 */
#include "views/charts/ui/TeamChartFrame.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/PlayerFilterChoices.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// True when the connection is already open or opening it now succeeds; otherwise the callers leave
// the chart empty.
bool databaseOpen(TLRDB& db) {
    return db.connection().isOpen() || db.OpenDatabase() == ResultCode::Ok;
}

} // namespace

TeamChartFrame::TeamChartFrame(TLRDB& db, Setup setup, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_setup(std::move(setup)) {
    setObjectName(QLatin1String(m_setup.objectName));
    auto* layout = new QVBoxLayout(this);
    auto* controls = new QHBoxLayout;
    layout->addLayout(controls);
    if (m_setup.chooser != Chooser::None) {
        const bool season = m_setup.chooser == Chooser::Season;
        auto* label = new QLabel(
            season ? QStringLiteral("&Season No") : QStringLiteral("&Game Type :"), this);
        m_chooser = new QComboBox(this);
        m_chooser->setObjectName(season ? QStringLiteral("ComboSeason")
                                        : QStringLiteral("ComboGameType"));
        m_chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        label->setBuddy(m_chooser);
        controls->addWidget(label);
        controls->addWidget(m_chooser);
        // Each pick restarts the delay, so several quick picks lead to one draw, made with the
        // last choice.
        connect(m_chooser, &QComboBox::activated, this, [this] { m_timer.start(); });
    }
    // Up to five tick boxes a row, so that the ten of the ground chart fit the page.
    constexpr int PerRow = 5;
    auto* ticks = new QGridLayout;
    controls->addLayout(ticks);
    for (const TickBox& tick : m_setup.tickBoxes) {
        auto* box = new QCheckBox(tick.caption, this);
        box->setObjectName(QStringLiteral("Check") +
                           QString(tick.caption).remove(QLatin1Char(' ')));
        box->setChecked(true);
        // Boxes fill rows left to right, five to a row: the seventh box (at 6) lands in row 1,
        // column 1.
        const int at = int(m_ticks.size());
        ticks->addWidget(box, at / PerRow, at % PerRow);
        // Copied so that the lambda holds the number itself. Toggling only shows or hides that
        // series in the chart already drawn, with no recompute.
        const int series = tick.series;
        connect(box, &QCheckBox::toggled, this,
                [this, series](bool on) { m_chart->setSeriesShown(series, on); });
        m_ticks.push_back(box);
    }
    m_chart = new SeriesChartView(this);
    m_chart->setObjectName(QStringLiteral("Chart"));
    // Without a box, the 3D state lives on a checkable action that the chart adds to its context
    // menu; either control repaints from the series already held.
    if (m_setup.threeDBox) {
        m_threeD = new QCheckBox(QStringLiteral("&3D"), this);
        m_threeD->setObjectName(QStringLiteral("Check3D"));
        controls->addWidget(m_threeD);
        connect(m_threeD, &QCheckBox::toggled, this, [this] { render(); });
    } else {
        connect(m_chart->addThreeDAction(), &QAction::toggled, this, [this] { render(); });
    }
    controls->addStretch(1);
    layout->addWidget(m_chart, 1);
    // The timer repeats unless stopped; draw stops it first, so each chooser pick gives one draw.
    m_timer.setInterval(m_setup.delayMs);
    connect(&m_timer, &QTimer::timeout, this, &TeamChartFrame::draw);
}

SeriesChartView::Look TeamChartFrame::look() const {
    return {};
}

bool TeamChartFrame::threeD() const {
    return m_threeD ? m_threeD->isChecked() : m_chart->threeDAction()->isChecked();
}

void TeamChartFrame::setThreeD(bool on) {
    // m_threeD may be null here. The blockers keep the stored setting from triggering a render
    // before showChart draws.
    const QSignalBlocker blockBox(m_threeD);
    const QSignalBlocker blockItem(m_chart->threeDAction());
    if (m_threeD)
        m_threeD->setChecked(on);
    else
        m_chart->threeDAction()->setChecked(on);
}

void TeamChartFrame::fillChooser() {
    if (!m_chooser)
        return;
    // Blocked so that clearing and refilling emits no change signals while the list is rebuilt.
    const QSignalBlocker block(m_chooser);
    m_chooser->clear();
    if (m_setup.chooser == Chooser::GameType) {
        // Text and the game-type code passed to compute, in display order; the first entry, "One
        // Day" with code 3, becomes the default.
        const std::pair<const char*, int> types[] = {
            {"One Day", 3}, {"First Class", 4},   {"RV20", 5},       {"Friendly", 1},
            {"Cup", 2},     {"RV20 Friendly", 6}, {"FC Friendly", 7}};
        for (const auto& [text, code] : types)
            m_chooser->addItem(QLatin1String(text), code);
    } else {
        // Player 0 reads no player lines, only the seasons: "All", "Current" and the seasons begun
        // before now.
        PlayerFilterChoices::Entries seasons = PlayerFilterChoices::none({}).seasons;
        try {
            seasons = PlayerFilterChoices::forPlayer(m_db, 0, {}).seasons;
        } catch (const DbError&) {
            // Only "All" is offered.
        }
        for (const PlayerFilterChoices::Entry& entry : seasons)
            m_chooser->addItem(entry.text, entry.value);
    }
    // Index 0 is "All" (value 0) for seasons, so a refill first shows every season.
    m_chooser->setCurrentIndex(0);
}

void TeamChartFrame::showChart() {
    // Drops any pending chooser draw and empties the chart before checking the database, so a
    // closed database leaves an empty chart.
    m_timer.stop();
    m_chart->clearSeries();
    m_series.clear();
    if (!databaseOpen(m_db))
        return;
    fillChooser();
    bool flat = false;
    try {
        // A nonzero setting means flat. A zero value or a failed read leaves 3D on.
        flat = SettingsStore(m_db.connection()).integer(m_setup.threeDSetting) != 0;
    } catch (const DbError&) {
    }
    setThreeD(!flat);
    draw();
}

void TeamChartFrame::draw() {
    m_timer.stop();
    m_series.clear();
    if (databaseOpen(m_db)) {
        try {
            // The item data is the season number or game-type code; frames without a chooser pass
            // 0.
            m_series = compute(m_db, m_chooser ? m_chooser->currentData().toInt() : 0);
        } catch (const DbError&) {
            // A failed compute draws an empty chart rather than a partial list.
            m_series.clear();
        }
    }
    render();
}

std::vector<bool> TeamChartFrame::ticked() const {
    // Series without a box stay shown, and a box whose series number lies past the computed list
    // is ignored. E.g. three series with boxes for 0 and 2 gives index 1 always true.
    std::vector<bool> on(m_series.size(), true);
    for (std::size_t i = 0; i < m_ticks.size(); ++i) {
        const auto index = std::size_t(m_setup.tickBoxes[i].series);
        if (index < on.size())
            on[index] = m_ticks[i]->isChecked();
    }
    return on;
}

void TeamChartFrame::render() {
    // The subclass's look is fetched fresh on each render, and only its threeD flag is
    // overwritten.
    SeriesChartView::Look chartLook = look();
    chartLook.threeD = threeD();
    m_chart->draw(m_series, chartLook, ticked());
}

void TeamChartFrame::load(int step) {
    if (step == m_setup.loadStep)
        showChart();
}

void TeamChartFrame::reloadAfterImport(const ImportedKinds& imported) {
    // Match, match-summary or ground imports count as match data, club-info or pavilion imports as
    // club data; each frame reloads only for the kinds its Setup asks for.
    const bool matches = imported[ikMatch] || imported[ikMatchSummary] || imported[ikGround];
    const bool club = imported[ikClubInfo] || imported[ikPavilion];
    if ((m_setup.afterMatchImports && matches) || (m_setup.afterClubImports && club))
        showChart();
}
