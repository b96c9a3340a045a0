/*
 * Builds the player statistics list and keeps it in step with eight filter choosers and an
 * all-players box. Chooser changes and box clicks restart a single-shot timer, and its timeout
 * runs fillList. fillList loads rows for filter() and allPlayers(), sorts them by the current
 * column and direction, rebuilds the tree and reapplies the hidden columns. Header clicks only
 * re-sort the rows already held in m_rows. m_filling is set while ShowTeamPlayerStats refills the
 * choosers, so their change callbacks do not start the timer. The column choice is read from and
 * written to the settings store in the database.
 */
#include "views/team/ui/TFrameTeamPlayerStats.h"

#include "model/AppSettings.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/ReadProblemLine.h"
#include "views/common/ui/TableFit.h"
#include "views/team/TeamFilterChoices.h"
#include "views/team/ui/FilterChooser.h"
#include "views/team/ui/TFormColumnselect.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameTeamPlayerStats::TFrameTeamPlayerStats(TLRDB& db, QWidget* parent)
    : MainWindowPage(parent), m_db(db) {
    setObjectName(QStringLiteral("FrameTeamPlayerStats"));
    // Single-shot with RefillDelayMs (1000 ms); start() on a running timer restarts it, so several
    // quick filter changes lead to one fill a second after the last of them.
    m_timer.setSingleShot(true);
    m_timer.setInterval(RefillDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &TFrameTeamPlayerStats::TimerTeamStatsTimer);

    auto* filters = new QHBoxLayout;
    m_gameType =
        newChooser(QStringLiteral("ComboBoxGameType"), QStringLiteral("Game Type :"), filters);
    m_games = newChooser(QStringLiteral("ComboBoxGames"), QStringLiteral("Games"), filters);
    m_pitch = newChooser(QStringLiteral("ComboBoxPitch"), QStringLiteral("Pitch"), filters);
    m_weather = newChooser(QStringLiteral("ComboBoxWeather"), QStringLiteral("Weather"), filters);
    m_teamOrders =
        newChooser(QStringLiteral("ComboBoxTeamOrders"), QStringLiteral("Team Orders"), filters);
    m_battingOrders = newChooser(QStringLiteral("ComboBoxBattingOrders"),
                                 QStringLiteral("Batting Orders"), filters);
    m_bowlingOrders = newChooser(QStringLiteral("ComboBoxBowlingOrders"),
                                 QStringLiteral("Bowling Orders"), filters);
    m_season = newChooser(QStringLiteral("ComboBoxSeason"), QStringLiteral("Season No"), filters);
    m_allPlayers = new QCheckBox(QStringLiteral("All Players :"), this);
    m_allPlayers->setObjectName(QStringLiteral("CheckBoxAllPlayers"));
    m_allPlayers->setToolTip(QStringLiteral("Show Stats for all Players (both current and past)"));
    // Right-to-left places the check box after its caption text.
    m_allPlayers->setLayoutDirection(Qt::RightToLeft);
    filters->addWidget(m_allPlayers, 0, Qt::AlignBottom);
    filters->addStretch(1);
    // clicked fires for user clicks only, not for setChecked, so a change made by code does not
    // restart the timer.
    connect(m_allPlayers, &QCheckBox::clicked, this, [this] { m_timer.start(); });

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListViewTeamStats"));
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    // Qt's own sorting stays off: the order shown is the order of m_rows as TeamPlayerStats::sort
    // leaves it, and showRows sets the header indicator by hand.
    m_list->setSortingEnabled(false);
    m_list->setColumnCount(TeamStatsColumns::Count);
    auto* header = new QTreeWidgetItem;
    for (int column = 0; column < TeamStatsColumns::Count; ++column) {
        header->setText(column, m_columns.at(column).caption);
        header->setToolTip(column, m_columns.at(column).description);
        // The Name column keeps the default left alignment and every figure column is
        // right-aligned, here for the header and again for each cell in showRows.
        if (column != TeamStatsColumns::Name)
            header->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_list->setHeaderItem(header);
    m_list->header()->setSectionsClickable(true);
    m_list->header()->setSortIndicatorShown(true);
    m_list->header()->setStretchLastSection(false);
    // Header clicks go to sortBy, which re-sorts the rows already held without reading the
    // database.
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &TFrameTeamPlayerStats::sortBy);
    m_columnSelect = new QAction(QStringLiteral("Column Select"), m_list);
    m_columnSelect->setObjectName(QStringLiteral("MenuColumnSelect"));
    m_list->addAction(m_columnSelect);
    // With ActionsContextMenu the list's right-click menu shows its actions, here only Column
    // Select.
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_columnSelect, &QAction::triggered, this, &TFrameTeamPlayerStats::chooseColumns);
    TableFit::install(m_list, TeamStatsColumns::Name);
    // Applies the default column choice until readColumns loads the stored one at LoadStep.
    applyColumns();

    m_problem = new ReadProblemLine(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_problem);
    layout->addWidget(m_list, 1);
}

QComboBox* TFrameTeamPlayerStats::newChooser(const QString& name, const QString& label,
                                             QBoxLayout* layout) {
    return FilterChooser::add(this, layout, name, label, [this] {
        // m_filling is true while ShowTeamPlayerStats refills the choosers, so those changes made
        // by code do not start the timer; only later changes do.
        if (!m_filling)
            m_timer.start();
    });
}

TFormColumnselect* TFrameTeamPlayerStats::columnSelectDialog() {
    // Created once with the page as parent, so Qt deletes it with the page, and reused for every
    // later Column Select.
    if (!m_columnDialog)
        m_columnDialog = new TFormColumnselect(this);
    return m_columnDialog;
}

void TFrameTeamPlayerStats::ShowTeamPlayerStats() {
    m_filling = true;
    try {
        const TeamFilterChoices choices = TeamFilterChoices::load(m_db);
        FilterChooser::fill(m_gameType, choices.gameTypes);
        FilterChooser::fill(m_games, choices.games);
        FilterChooser::fill(m_pitch, choices.pitch);
        FilterChooser::fill(m_weather, choices.weather);
        FilterChooser::fill(m_teamOrders, choices.teamOrders);
        FilterChooser::fill(m_battingOrders, choices.battingOrders);
        FilterChooser::fill(m_bowlingOrders, choices.bowlingOrders);
        FilterChooser::fill(m_season, choices.seasons);
    } catch (const DbError&) {
        // The choosers keep their entries; the list is filled as far as it can be.
    }
    // Cleared even after a DbError, because the catch block swallows it, so later user changes
    // still restart the timer.
    m_filling = false;
    // Only the direction is reset and the sort column chosen earlier is kept, so a list sorted
    // descending by one column comes back ascending by that same column.
    m_ascending = true;
    fillList();
}

void TFrameTeamPlayerStats::TimerTeamStatsTimer() {
    // Stopping does nothing to a single-shot timer that has just fired, and on a direct call while
    // it is pending it keeps the pending fill from running a second time.
    m_timer.stop();
    fillList();
}

PlayerStatsFilter TFrameTeamPlayerStats::filter() const {
    PlayerStatsFilter f;
    f.gameType = FilterChooser::value(m_gameType);
    f.season = FilterChooser::value(m_season);
    f.weather = FilterChooser::value(m_weather);
    f.teamOrders = FilterChooser::value(m_teamOrders);
    // Pitch is taken by the chooser's shown text, while the other seven filters are taken by
    // value.
    f.pitch = FilterChooser::text(m_pitch);
    f.games = FilterChooser::value(m_games);
    f.bowlingOrders = FilterChooser::value(m_bowlingOrders);
    f.battingOrders = FilterChooser::value(m_battingOrders);
    return f;
}

bool TFrameTeamPlayerStats::allPlayers() const {
    return m_allPlayers->isChecked();
}

// A database that cannot be read keeps the rows shown before, in the order now asked for, and
// the line above them says why: an empty list would read as a squad without figures.
void TFrameTeamPlayerStats::fillList() {
    try {
        // On success m_rows is replaced as a whole and the problem line gets an empty text; on a
        // DbError m_rows keeps the previous rows.
        m_rows = TeamPlayerStats::load(m_db, filter(), allPlayers());
        m_problem->say(QString());
    } catch (const DbError& e) {
        m_problem->say(QStringLiteral("The statistics could not be read again (") + e.message() +
                       QStringLiteral("); the list shows them as they were read before."));
    }
    // Sorted here rather than in the load, so fresh rows and kept rows alike follow the current
    // column, direction and surname setting.
    TeamPlayerStats::sort(m_rows, m_sortColumn, m_ascending, m_bySurname);
    showRows();
    // Hidden columns are reapplied and the widths refitted to the new figures after the rebuild.
    applyColumns();
}

void TFrameTeamPlayerStats::showRows() {
    // Updates are switched off so that clearing and adding every row repaints once, when they are
    // switched on again.
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(m_rows.size()));
    for (const TeamPlayerStats::Row& row : m_rows) {
        auto* item = new QTreeWidgetItem;
        for (int column = 0; column < TeamStatsColumns::Count; ++column) {
            item->setText(column, TeamPlayerStats::cell(row, column));
            if (column != TeamStatsColumns::Name)
                item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        // The player's id is kept in column 0 under Qt::UserRole; the text cells alone do not
        // carry it.
        item->setData(0, Qt::UserRole, row.playerId);
        items.append(item);
    }
    // All rows are added in one call after they are built, not inserted one at a time.
    m_list->addTopLevelItems(items);
    m_list->header()->setSortIndicator(m_sortColumn,
                                       m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    m_list->setUpdatesEnabled(true);
}

// The columns shown are as wide as their figures (the fit sizes them); the chosen ones only
// decide which are shown.
void TFrameTeamPlayerStats::applyColumns() {
    for (int column = 0; column < TeamStatsColumns::Count; ++column)
        m_list->setColumnHidden(column, !m_columns.at(column).shown);
    TableFit::of(m_list)->refit();
}

void TFrameTeamPlayerStats::sortBy(int column) {
    // Columns outside 0 to Count-1 are ignored.
    if (column < 0 || column >= TeamStatsColumns::Count)
        return;
    // A click on the current column turns the order round, and a click on another column keeps the
    // present direction. For example, from ascending by column 3, a click on 3 gives descending by
    // 3, and a click on 5 after that gives descending by 5.
    if (column == m_sortColumn)
        m_ascending = !m_ascending;
    else
        m_sortColumn = column;
    TeamPlayerStats::sort(m_rows, m_sortColumn, m_ascending, m_bySurname);
    showRows();
}

void TFrameTeamPlayerStats::chooseColumns() {
    // When choose returns false, the columns, the view and the stored setting stay as they were.
    if (!columnSelectDialog()->choose(m_columns))
        return;
    applyColumns();
    // Applied before storing, so a failed store still leaves the new choice on screen.
    storeColumns();
}

void TFrameTeamPlayerStats::readColumns() {
    try {
        // The hidden columns are kept as one text under SettingsKeys::TeamStatsColumns and handed
        // to m_columns as it is.
        m_columns.setHiddenText(
            SettingsStore(m_db.connection()).text(SettingsKeys::TeamStatsColumns));
    } catch (const DbError& e) {
        m_problem->say(QStringLiteral("The column choice could not be read (") + e.message() +
                       QStringLiteral("); the columns stay as they are."));
    }
    // Runs whether or not the read failed, so the view always matches m_columns.
    applyColumns();
}

// The choice holds for this run whatever happens; a failed write only means it is not kept.
void TFrameTeamPlayerStats::storeColumns() {
    SettingsStore settings(m_db.connection());
    QString reason;
    try {
        const int rc = settings.setText(SettingsKeys::TeamStatsColumns, m_columns.hiddenText());
        // A result other than 0 counts as a failure. The store's lastError is the reason when it
        // has one, and otherwise the number, so a result of 5 reads "result 5".
        if (rc != 0)
            reason = settings.lastError().isEmpty() ? QStringLiteral("result %1").arg(rc)
                                                    : settings.lastError();
    } catch (const DbError& e) {
        reason = e.message();
    }
    // reason stays null only when setText returned 0 without throwing, so only a failure is
    // reported.
    if (!reason.isNull())
        m_problem->say(QStringLiteral("The column choice could not be stored (") + reason +
                       QStringLiteral("); it holds until the program ends."));
}

// The stored column choice is read with the rest of the data, so a restored database brings
// its own.
void TFrameTeamPlayerStats::load(int step) {
    // Only step LoadStep (13) does anything, and it reads the columns before the list is filled.
    if (step != LoadStep)
        return;
    readColumns();
    ShowTeamPlayerStats();
}

void TFrameTeamPlayerStats::applySettings(const AppSettings& values) {
    // Only a Sort_Player of exactly 1 sorts by surname; the flag is used at the next sort and does
    // not reorder the rows shown now.
    m_bySurname = values.Sort_Player == 1;
}

void TFrameTeamPlayerStats::reloadAfterImport(const ImportedKinds& imported) {
    // Only squad, nets, match and player imports refill; other kinds leave the list as it is.
    if (imported[ikSquad] || imported[ikNets] || imported[ikMatch] || imported[ikPlayer])
        ShowTeamPlayerStats();
}

void TFrameTeamPlayerStats::reloadAfterSettings(const SettingsChanges&) {
    // Any settings change refills the choosers and the list and sets the direction back to
    // ascending.
    ShowTeamPlayerStats();
}
