/*
 * Builds the "Match Stats" panel: a player filter panel above a batting and fielding grid of 13
 * columns and a bowling grid of 12, each with one row per competition. ShowPlayerStats stores the
 * player, refills the panel's choosers and calls recompute, and every "changed" signal of the
 * panel calls recompute again with no delay. recompute always starts from zeroed grids, so
 * stopping early on no player, a database that will not open or a DbError leaves zeros rather than
 * earlier figures. Figures come from PlayerMatchStats::byGameType and reach row i through
 * Vocabulary::MatchTypeViewOrder.
 */
#include "views/playerstats/ui/TFramePlayerStats.h"

#include "model/PlayerMatchStats.h"
#include "model/Vocabulary.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/common/ui/PlayerFilterPanel.h"
#include "views/playerstats/ui/StatsGrid.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

using Header = StatsGrid::Header;

// Both strings are read as UTF-8; a caption given alone gets an empty hint.
Header header(const char* caption, const char* hint = "") {
    return {QString::fromUtf8(caption), QString::fromUtf8(hint)};
}

// Rows in the order of Vocabulary::MatchTypeViewOrder.
std::vector<Header> rows(const char* const (&labels)[7]) {
    // The hints are fixed in this order, so labels[i] is paired with hints[i] and any label array
    // passed in must list its competitions in the same order.
    const char* const hints[7] = {"One Day Games",      "First Class Games",
                                  "Ravelin Twenty20 Games", "Friendly Games",
                                  "Cup Games",          "Ravelin Twenty20 Friendly Games",
                                  "First Class Friendly Games"};
    std::vector<Header> result;
    for (int i = 0; i < 7; ++i)
        result.push_back(header(labels[i], hints[i]));
    return result;
}

// The two label sets differ only in the spacing of their last two entries; each feeds its own
// grid.
const char* const BattingRows[7] = {"OD", "FC", "RV20", "Friend", "Cup", "RV20Frd", "FCFrd"};
const char* const BowlingRows[7] = {"OD", "FC", "RV20", "Friend", "Cup", "RV20 Frd", "FC Frd"};

// The order and count of these 13 columns must match the batting array in recompute and the 13
// cells written by resetTables.
std::vector<Header> battingColumns() {
    return {header("M", "Matches Played"),
            header("I", "Number of Innings Batted"),
            header("NO", "Number of Not Outs"),
            header("Runs", "Number of Runs Scored"),
            header("HS", "High Score"),
            header("Ave", "Average Runs Scored"),
            header("SR", "Stike Rate - Number of Runs Scored per 100 Balls"),
            header("100", "100s - Number of times a Batsman has scored 100 runs or more on an "
                          "Innings"),
            header("50", "50s - Number of times a Batsman has scored 50 runs or more but less "
                         "than 100 runs in an Innings"),
            header("Ct", "Number of Catches taken"),
            header("St", "Number of Stumping made"),
            header("4s", "4s - Number of 4s scored"),
            header("6s", "6s - Number of 6s scored")};
}

// These 12 columns are indexed by position in resetTables (1, 5, 6, 7) and by the bowling array in
// recompute, so reordering them means changing both.
std::vector<Header> bowlingColumns() {
    return {header("M", "Matches Played"),
            header("O", "Overs Bowled"),
            header("Mdns", "Maiden Overs Bowled"),
            header("Runs", "Runs Scored off Bowler"),
            header("W", "Wickets taken by Bowler"),
            header("Ave", "Average Runs per Wicket"),
            header("SR", "Stike Rate - Number of Balls Bowled for each Wicket"),
            header("Econ", "Economy - Numbers of Average Runs scored per Over"),
            header("BBI", "Best Bowling for an Innings"),
            header("BBM", "Best Bowling for a Match"),
            header("5", "Fifers - Number of times a bowler has take 5 wickets or more in an "
                        "Innings"),
            header("10", "Tenfers - Number of times a bowler has taken 10 wickets or more in a "
                         "Match")};
}

QString whole(int value) {
    return QString::number(value);
}

// Rounds to one decimal place, e.g. 23.456 becomes "23.5".
QString oneDecimal(double value) {
    return QString::asprintf("%.1f", value);
}

// Plain text keeps a caption from being read as rich text; the label's own font is copied and only
// made bold.
QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

TFramePlayerStats::TFramePlayerStats(TLRDB& db, QWidget* parent) : QWidget(parent), m_db(db) {
    setObjectName(QStringLiteral("FramePlayerStats"));
    m_panel = new PlayerFilterPanel(PlayerFilterChoices::Positions::WithGroups, this);
    m_batting = new StatsGrid(battingColumns(), rows(BattingRows), this);
    m_batting->setObjectName(QStringLiteral("BattingTable"));
    m_bowling = new StatsGrid(bowlingColumns(), rows(BowlingRows), this);
    m_bowling->setObjectName(QStringLiteral("BowlingTable"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panel);
    layout->addWidget(caption(QStringLiteral("Batting and Fielding"), this));
    layout->addWidget(m_batting, 1);
    layout->addWidget(caption(QStringLiteral("Bowling"), this));
    layout->addWidget(m_bowling, 1);
    layout->addStretch();

    // The panel's signal goes straight to recompute, so every chooser change reads the database at
    // once.
    connect(m_panel, &PlayerFilterPanel::changed, this, &TFramePlayerStats::recompute);
    // Fills the grids with zeros before any player is chosen.
    resetTables();
}

void TFramePlayerStats::ShowPlayerStats(int playerId) {
    m_playerId = playerId;
    // The choosers are refilled before recompute, which reads the filter from them.
    m_panel->setChoicesFor(m_db, playerId);
    recompute();
}

void TFramePlayerStats::resetTables() {
    // Counts must equal the column counts of battingColumns and bowlingColumns.
    std::vector<QString> batting(13, QStringLiteral("0"));
    std::vector<QString> bowling(12, QStringLiteral("0"));
    for (int column : {1, 5, 6, 7}) // "O", "Ave", "SR", "Econ"
        bowling[std::size_t(column)] = QStringLiteral("0.0");
    m_batting->reset(batting);
    m_bowling->reset(bowling);
}

void TFramePlayerStats::recompute() {
    // Resetting first means every early return below leaves zeros, never the previous player's
    // figures.
    resetTables();
    if (m_playerId == 0)
        return;
    // Opens the database lazily; if opening fails the panel quietly keeps its zeros.
    if (!m_db.connection().isOpen() && m_db.OpenDatabase() != ResultCode::Ok)
        return;
    PlayerMatchStats::ByGameType figures;
    // Only DbError is caught; the grids then stay zeroed and any other exception propagates.
    try {
        figures = PlayerMatchStats(m_db).byGameType(m_playerId, m_panel->filter());
    } catch (const DbError&) {
        return;
    }
    // Row 0 shows the figures stored at index MatchTypeViewOrder[0], and so on for all seven rows,
    // matching the label order given to rows().
    for (int row = 0; row < 7; ++row) {
        const PlayerMatchFigures& f =
            figures[std::size_t(Vocabulary::MatchTypeViewOrder[std::size_t(row)])];
        const QString batting[] = {whole(f.matches),    whole(f.innings),
                                   whole(f.notOuts),    whole(f.runs),
                                   whole(f.highest),    oneDecimal(f.battingAverage),
                                   oneDecimal(f.battingStrikeRate), whole(f.hundreds),
                                   whole(f.fifties),    whole(f.catches),
                                   whole(f.stumpings),  whole(f.fours),
                                   whole(f.sixes)};
        for (int c = 0; c < 13; ++c)
            m_batting->setText(row, c, batting[c]);
        // bestInnings and bestMatch are already text and are shown as they are.
        const QString bowling[] = {whole(f.bowlingMatches),      whole(f.overs),
                                   whole(f.maidens),             whole(f.runsConceded),
                                   whole(f.wickets),             oneDecimal(f.bowlingAverage),
                                   oneDecimal(f.bowlingStrikeRate), oneDecimal(f.economy),
                                   f.bestInnings,                f.bestMatch,
                                   whole(f.fiveWicketInnings),   whole(f.tenWicketMatches)};
        for (int c = 0; c < 12; ++c)
            m_bowling->setText(row, c, bowling[c]);
    }
    // Widths are fitted after every cell of all seven rows is written, so they follow the longest
    // text.
    m_batting->fitColumns();
    m_bowling->fitColumns();
}
