/*
 * Builds the "Player Dismissals" page: a filter panel above a set of tabs. The "Data" tab holds
 * the batting and bowling tables, and each competition has a tab with a batting pie and a bowling
 * pie. ShowPlayerDismissals sets the player and recomputes at once. Later filter changes restart a
 * single-shot timer whose timeout calls recompute. recompute resets everything to zero, then, when
 * there is a player and an open database, asks PlayerDismissals for the counts and writes them
 * through fill. Table row n and pie tab n both show the match type at position n of
 * Vocabulary::MatchTypeViewOrder.
 */
#include "views/playerstats/ui/TFramePlayerDismissal.h"

#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PlayerFilterPanel.h"
#include "views/playerstats/ui/DismissalPie.h"
#include "views/playerstats/ui/StatsGrid.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Header = StatsGrid::Header;
using Counts = PlayerDismissals::Counts;

Header header(const char* caption, const char* hint = "") {
    return {QString::fromUtf8(caption), QString::fromUtf8(hint)};
}

// Row captions in display order. fill writes row n from the match type at position n of
// MatchTypeViewOrder.
std::vector<Header> competitionRows() {
    return {header("OD", "One Day Games"),
            header("FC", "First Class Games"),
            header("RV20", "Ravelin Twenty20 Games"),
            header("Friend", "Friendly Games"),
            header("Cup", "Cup Games"),
            header("RV20Frd", "Ravelin Twenty20 Friendly Games"),
            header("FC Frd", "First Class Friendly Games")};
}

// The pie tabs, in the order of Vocabulary::MatchTypeViewOrder.
const char* const PieTabs[TFramePlayerDismissal::Competitions] = {"OD",  "FC",      "RV20", "Frd",
                                                                  "Cup", "RV20Frd", "FCFrd"};
// The tabs whose "Batting" / "Bowling" choice moves together.
constexpr int LinkedTabs = 5;

// Colours as the program stores them, 0x00BBGGRR.
QColor fromStored(quint32 bgr) {
    // The lowest byte becomes red, the next byte green and the one above it blue; the top byte is
    // ignored.
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

// A column of a dismissal table: its header, and how its figure is read from the counts.
struct Column {
    Header header;
    // Points to the Counts member this column shows; fill reads it as counts.*count.
    int Counts::*count;
};

const std::vector<Column>& battingColumns() {
    // Built once on first use and shared by the table headers, resetTables and fill, so all three
    // use the same column count and order.
    static const std::vector<Column> columns = {
        {header("Dis", "Number of Dismissals"), &Counts::dismissals},
        {header("bwd", "Bowled"), &Counts::bowled},
        {header("c fie", "Caught by fielder"), &Counts::caughtFielder},
        {header("c wk", "Caught by wicket keeper"), &Counts::caughtKeeper},
        {header("c bwl", "Caught and bowled"), &Counts::caughtBowled},
        {header("st", "Stumped"), &Counts::stumped},
        {header("lbw", "Leg before wicket"), &Counts::lbw},
        {header("hw", "Hit wicket"), &Counts::hitWicket},
        {header("ro", "Run Out"), &Counts::runOut},
        {header("oth", "Other dismissals"), &Counts::other},
        {header("no", "Not Out"), &Counts::notOut},
        {header("D", "Number of Ducks"), &Counts::ducks}};
    return columns;
}

const std::vector<Column>& bowlingColumns() {
    // Two columns fewer than the batting table, because run outs and not outs are not counted for
    // the bowler.
    static const std::vector<Column> columns = {
        {header("Dis", "Number of Dismissals"), &Counts::dismissals},
        {header("bwd", "Bowled"), &Counts::bowled},
        {header("c fie", "Caught fielder"), &Counts::caughtFielder},
        {header("c wk", "Caught wicket keeper"), &Counts::caughtKeeper},
        {header("c bwl", "Caught and bowled"), &Counts::caughtBowled},
        {header("st", "Stumped"), &Counts::stumped},
        {header("lbw", "Leg before wicket"), &Counts::lbw},
        {header("hw", "Hit wicket"), &Counts::hitWicket},
        {header("oth", "Other Dismissals"), &Counts::other},
        {header("D", "Number of Ducks"), &Counts::ducks}};
    return columns;
}

std::vector<Header> headers(const std::vector<Column>& columns) {
    std::vector<Header> result;
    for (const Column& column : columns)
        result.push_back(column.header);
    return result;
}

// The slices of a pie, in order; run outs and not outs only on the batting pie.
std::vector<DismissalPie::Slice> slices(const Counts& c, bool batting) {
    // Slices are listed even when their count is 0, so each pie keeps the same order and colours:
    // 10 slices on a batting pie and 8 on a bowling pie.
    std::vector<DismissalPie::Slice> result = {
        {QStringLiteral("Bowled"), fromStored(255), c.bowled},
        {QStringLiteral("Caught by fielder"), fromStored(32768), c.caughtFielder},
        {QStringLiteral("Caught by wicket keeper"), fromStored(65535), c.caughtKeeper},
        {QStringLiteral("Caught and bowled"), fromStored(16711680), c.caughtBowled},
        {QStringLiteral("Stumped"), fromStored(16777215), c.stumped},
        {QStringLiteral("Leg before wicket"), fromStored(8421504), c.lbw},
        {QStringLiteral("Hit wicket"), fromStored(16711935), c.hitWicket},
    };
    if (batting)
        result.push_back({QStringLiteral("Run Out"), fromStored(65280), c.runOut});
    result.push_back({QStringLiteral("Other dismissals"), fromStored(8421376), c.other});
    if (batting)
        result.push_back({QStringLiteral("Not Out"), fromStored(8388736), c.notOut});
    return result;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

bool databaseOpen(TLRDB& db) {
    // Tries to open the database only when the connection is not already open.
    return db.connection().isOpen() || db.OpenDatabase() == ResultCode::Ok;
}

} // namespace

TFramePlayerDismissal::TFramePlayerDismissal(TLRDB& db, QWidget* parent)
    : QWidget(parent), m_db(db) {
    setObjectName(QStringLiteral("FramePlayerDismissal"));
    m_panel = new PlayerFilterPanel(PlayerFilterChoices::Positions::Single, this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("DismissalTabs"));
    m_tabs->addTab(buildDataTab(), QStringLiteral("Data"));
    buildPieTabs();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addWidget(m_tabs, 1);

    m_timer.setObjectName(QStringLiteral("TimerDismissals"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecomputeDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFramePlayerDismissal::recompute);
    // Each filter change restarts the single-shot timer, so a burst of quick changes leads to a
    // single recompute, RecomputeDelayMs after the last change.
    connect(m_panel, &PlayerFilterPanel::changed, &m_timer, qOverload<>(&QTimer::start));
    // The tables show zeros until a player is chosen.
    resetTables();
}

QWidget* TFramePlayerDismissal::buildDataTab() {
    auto* page = new QWidget(this);
    m_batting = new StatsGrid(headers(battingColumns()), competitionRows(), page);
    m_batting->setObjectName(QStringLiteral("BattingDismissalTable"));
    m_bowling = new StatsGrid(headers(bowlingColumns()), competitionRows(), page);
    m_bowling->setObjectName(QStringLiteral("BowlingDismissalTable"));
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(caption(QStringLiteral("Batting Dismissals"), page));
    layout->addWidget(m_batting, 1);
    layout->addWidget(caption(QStringLiteral("Bowling Dismissals"), page));
    layout->addWidget(m_bowling, 1);
    layout->addStretch();
    return page;
}

void TFramePlayerDismissal::buildPieTabs() {
    for (int i = 0; i < Competitions; ++i) {
        auto* sub = new QTabWidget(m_tabs);
        sub->setObjectName(QStringLiteral("DismissalSubTabs_") + QLatin1String(PieTabs[i]));
        m_battingPies[std::size_t(i)] = new DismissalPie(sub);
        m_battingPies[std::size_t(i)]->setObjectName(QStringLiteral("PieBatting_") +
                                                     QLatin1String(PieTabs[i]));
        m_bowlingPies[std::size_t(i)] = new DismissalPie(sub);
        m_bowlingPies[std::size_t(i)]->setObjectName(QStringLiteral("PieBowling_") +
                                                     QLatin1String(PieTabs[i]));
        // Each pie sits on a page of its own, so that a hidden pie leaves its page in place.
        for (DismissalPie* pie : {m_battingPies[std::size_t(i)], m_bowlingPies[std::size_t(i)]}) {
            auto* page = new QWidget(sub);
            auto* layout = new QVBoxLayout(page);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(pie);
            // The tab label is chosen by comparing the pie with the batting pie, which is the
            // first of the two pages.
            sub->addTab(page, pie == m_battingPies[std::size_t(i)] ? QStringLiteral("Batting")
                                                                   : QStringLiteral("Bowling"));
        }
        m_subTabs[std::size_t(i)] = sub;
        m_tabs->addTab(sub, QLatin1String(PieTabs[i]));
        // The lambda carries the competition index, so subTabChosen knows which tab moved.
        connect(sub, &QTabWidget::currentChanged, this,
                [this, i](int index) { subTabChosen(i, index); });
    }
}

void TFramePlayerDismissal::subTabChosen(int competition, int index) {
    // Only the first LinkedTabs competitions move together. A change on one of the other tabs
    // stays on that tab and does not move the linked ones.
    if (competition >= LinkedTabs)
        return;
    for (int i = 0; i < LinkedTabs; ++i) {
        if (i == competition)
            continue;
        // Blocking signals stops each forced index change from calling subTabChosen again for that
        // tab.
        const QSignalBlocker quiet(m_subTabs[std::size_t(i)]);
        m_subTabs[std::size_t(i)]->setCurrentIndex(index);
    }
}

void TFramePlayerDismissal::ShowPlayerDismissals(int playerId) {
    // A pending filter-change run is dropped, because recompute runs right away instead.
    m_timer.stop();
    m_playerId = playerId;
    // The panel's choices are refilled for this player before recompute reads its filter.
    m_panel->setChoicesFor(m_db, playerId);
    recompute();
}

void TFramePlayerDismissal::resetTables() {
    m_batting->reset(std::vector<QString>(battingColumns().size(), QStringLiteral("0")));
    m_bowling->reset(std::vector<QString>(bowlingColumns().size(), QStringLiteral("0")));
}

void TFramePlayerDismissal::recompute() {
    m_timer.stop();
    // Everything is zeroed, and every pie is emptied and shown, before any query. An early return
    // or a database error therefore leaves a zero state rather than the previous player's figures.
    resetTables();
    for (int i = 0; i < Competitions; ++i) {
        for (DismissalPie* pie : {m_battingPies[std::size_t(i)], m_bowlingPies[std::size_t(i)]}) {
            pie->clear();
            pie->setVisible(true);
        }
    }
    // Player id 0 means no player is chosen, so nothing is queried.
    if (m_playerId == 0 || !databaseOpen(m_db))
        return;
    try {
        const PlayerDismissals::Tables tables =
            PlayerDismissals(m_db).compute(m_playerId, m_panel->filter());
        // A stored graph setting of 0 selects shaded 3D slices; any other value selects flat
        // slices.
        const bool threeD =
            SettingsStore(m_db.connection()).integer(SettingsKeys::GraphPLayerDismissals) == 0;
        fill(tables, threeD);
    } catch (const DbError&) {
        // On a database error the tables go back to zeros; the pies were already emptied above.
        resetTables();
    }
}

void TFramePlayerDismissal::fill(const PlayerDismissals::Tables& tables, bool threeD) {
    for (int row = 0; row < Competitions; ++row) {
        // Turns the display row into the match type index used by both count tables.
        const std::size_t type = std::size_t(Vocabulary::MatchTypeViewOrder[std::size_t(row)]);
        const Counts& batting = tables.batting[type];
        const Counts& bowling = tables.bowling[type];
        const auto& bat = battingColumns();
        for (std::size_t c = 0; c < bat.size(); ++c)
            m_batting->setText(row, int(c), QString::number(batting.*bat[c].count));
        const auto& bowl = bowlingColumns();
        for (std::size_t c = 0; c < bowl.size(); ++c)
            m_bowling->setText(row, int(c), QString::number(bowling.*bowl[c].count));

        DismissalPie* battingPie = m_battingPies[std::size_t(row)];
        // Slices are set even on a pie that is about to be hidden. A pie with no dismissals is
        // hidden, but its tab page stays, because each pie sits on a page of its own.
        battingPie->setSlices(slices(batting, true), threeD);
        battingPie->setVisible(batting.dismissals > 0);
        DismissalPie* bowlingPie = m_bowlingPies[std::size_t(row)];
        bowlingPie->setSlices(slices(bowling, false), threeD);
        bowlingPie->setVisible(bowling.dismissals > 0);
    }
    // The columns are fitted now, so the new figures show at full width straight away.
    m_batting->fitColumns();
    m_bowling->fitColumns();
}
