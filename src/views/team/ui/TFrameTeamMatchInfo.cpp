/*
 * A page with the club's match and toss tables under five filter choosers. Filling the choosers,
 * resetting them or any user change starts a single-shot timer. On timeout the row labels are
 * rewritten, TeamMatchInfo::compute runs with the current filter and the cells are written.
 * m_filling makes changes the code makes itself skip the timer, so a refill starts one
 * computation, not one per chooser. A DbError leaves what is already shown.
 */
#include "views/team/ui/TFrameTeamMatchInfo.h"

#include "storage/DbError.h"
#include "views/common/ui/TableFit.h"
#include "views/team/TeamFilterChoices.h"
#include "views/team/ui/FilterChooser.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column 0 holds the row labels under a blank header, so each data column is shifted one right.
// hints needs at least as many entries as columns.
QTableWidget* newTable(const QString& name, const QStringList& columns, const QStringList& hints,
                       QWidget* parent) {
    auto* table = new QTableWidget(TeamMatchInfo::RowCount, int(columns.size()) + 1, parent);
    table->setObjectName(name);
    table->verticalHeader()->hide();
    // The tables are read-only views: no editing and no selection.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
    for (int i = 0; i < columns.size(); ++i) {
        auto* header = new QTableWidgetItem(columns.at(i));
        header->setToolTip(hints.at(i));
        table->setHorizontalHeaderItem(i + 1, header);
    }
    TableFit::install(table, 0);
    return table;
}

// Cells start at column 1, leaving column 0 to writeLabels. Each call puts new items in place of
// the old ones in those cells.
void setCells(QTableWidget* table, int row, const QStringList& cells) {
    for (int i = 0; i < cells.size(); ++i) {
        auto* item = new QTableWidgetItem(cells.at(i));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, i + 1, item);
    }
}

} // namespace

TFrameTeamMatchInfo::TFrameTeamMatchInfo(TLRDB& db, QWidget* parent)
    : MainWindowPage(parent), m_db(db) {
    setObjectName(QStringLiteral("FrameTeamMatchInfo"));
    // start() restarts a running timer, so several changes within RecalculationDelayMs end in one
    // computation.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RecalculationDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameTeamMatchInfo::TimerMatchInfoTimer);

    auto* filters = new QHBoxLayout;
    m_games = newChooser(QStringLiteral("ComboBoxGames"), QStringLiteral("Games"), filters);
    m_pitch = newChooser(QStringLiteral("ComboBoxPitch"), QStringLiteral("Pitch"), filters);
    m_weather = newChooser(QStringLiteral("ComboBoxWeather"), QStringLiteral("Weather"), filters);
    m_teamOrders =
        newChooser(QStringLiteral("ComboBoxTeamOrders"), QStringLiteral("Team Orders"), filters);
    m_season = newChooser(QStringLiteral("ComboBoxSeason"), QStringLiteral("Season No"), filters);
    m_reset = new QPushButton(QStringLiteral("Reset"), this);
    m_reset->setObjectName(QStringLiteral("ButtonReset"));
    filters->addWidget(m_reset, 0, Qt::AlignBottom);
    filters->addStretch(1);
    connect(m_reset, &QPushButton::clicked, this, &TFrameTeamMatchInfo::reset);

    auto* matchBox = new QGroupBox(QStringLiteral("Match information"), this);
    m_match = newTable(QStringLiteral("StringGridMatchInfo"), TeamMatchInfo::matchColumns(),
                       TeamMatchInfo::matchColumnHints(), matchBox);
    auto* matchLayout = new QVBoxLayout(matchBox);
    matchLayout->addWidget(m_match);
    matchLayout->addStretch();
    auto* tossBox = new QGroupBox(QStringLiteral("Toss information"), this);
    m_toss = newTable(QStringLiteral("StringGridTossInfo"), TeamMatchInfo::tossColumns(),
                      TeamMatchInfo::tossColumnHints(), tossBox);
    auto* tossLayout = new QVBoxLayout(tossBox);
    tossLayout->addWidget(m_toss);
    tossLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(matchBox);
    layout->addWidget(tossBox);
    layout->addStretch(1);
    writeLabels();
    // Until the first computation, the cells show what labels() gives for each row.
    for (int row = 0; row < TeamMatchInfo::RowCount; ++row) {
        setCells(m_match, row, TeamMatchInfo::labels()[std::size_t(row)].matchCells());
        setCells(m_toss, row, TeamMatchInfo::labels()[std::size_t(row)].tossCells());
    }
}

QComboBox* TFrameTeamMatchInfo::newChooser(const QString& name, const QString& label,
                                           QBoxLayout* layout) {
    // A change the code makes while filling or resetting does not start the timer; the caller
    // starts it once at the end.
    return FilterChooser::add(this, layout, name, label, [this] {
        if (!m_filling)
            m_timer.start();
    });
}

// Headers and row labels are written again before each computation; the numbers stay until the
// new ones are written.
void TFrameTeamMatchInfo::writeLabels() {
    const TeamMatchInfo::Rows rows = TeamMatchInfo::labels();
    for (QTableWidget* table : {m_match, m_toss}) {
        for (int row = 0; row < TeamMatchInfo::RowCount; ++row) {
            auto* label = new QTableWidgetItem(rows[std::size_t(row)].label);
            label->setToolTip(rows[std::size_t(row)].hint);
            table->setItem(row, 0, label);
        }
    }
}

void TFrameTeamMatchInfo::ShowTeamMatchInfo() {
    m_filling = true;
    // Any DbError from the choice lists is caught below, so the flag is cleared and the timer
    // started in every case.
    try {
        const TeamFilterChoices choices = TeamFilterChoices::load(m_db);
        FilterChooser::fill(m_games, choices.games);
        FilterChooser::fill(m_pitch, choices.pitch);
        FilterChooser::fill(m_weather, choices.weather);
        FilterChooser::fill(m_teamOrders, choices.teamOrders);
        FilterChooser::fill(m_season, choices.seasons);
    } catch (const DbError&) {
        // The choosers keep their entries; the tables are computed as far as they can be.
    }
    m_filling = false;
    // The timer starts even when the choices could not be read, so the tables are still computed
    // with whatever the choosers hold.
    m_timer.start();
}

void TFrameTeamMatchInfo::reset() {
    m_filling = true;
    // Each setCurrentIndex emits a change, which m_filling turns into a no-op until the single
    // start below.
    for (QComboBox* combo : {m_games, m_pitch, m_weather, m_teamOrders, m_season})
        combo->setCurrentIndex(0);
    m_filling = false;
    m_timer.start();
}

TeamMatchFilter TFrameTeamMatchInfo::filter() const {
    TeamMatchFilter f;
    f.games = FilterChooser::value(m_games);
    // The pitch goes by its entry text, the other filters by their item values; "All" gives empty
    // text or 0.
    f.pitch = FilterChooser::text(m_pitch);
    f.weather = FilterChooser::value(m_weather);
    f.teamOrders = FilterChooser::value(m_teamOrders);
    f.season = FilterChooser::value(m_season);
    return f;
}

void TFrameTeamMatchInfo::TimerMatchInfoTimer() {
    m_timer.stop();
    // Labels are written before compute, so they are in place even when compute throws.
    writeLabels();
    try {
        const TeamMatchInfo::Rows rows = TeamMatchInfo::compute(m_db, filter());
        for (int row = 0; row < TeamMatchInfo::RowCount; ++row) {
            // Both tables are written from the same computed row.
            setCells(m_match, row, rows[std::size_t(row)].matchCells());
            setCells(m_toss, row, rows[std::size_t(row)].tossCells());
        }
    } catch (const DbError&) {
        // A database that cannot be read: the numbers shown before stay.
    }
}

void TFrameTeamMatchInfo::load(int step) {
    // The choosers are filled only at LoadStep; other load steps leave the page as it is.
    if (step == LoadStep)
        ShowTeamMatchInfo();
}

// Only scorecards change the club's match record; a reload puts every chooser back on "All", so
// the pages that change nothing here leave the manager's choice alone.
void TFrameTeamMatchInfo::reloadAfterImport(const ImportedKinds& imported) {
    if (imported[ikMatch])
        ShowTeamMatchInfo();
}
