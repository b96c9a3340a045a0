/*
 * Builds the Matches page: the filters and list on the left, the detail panel on the right, and
 * the summary and innings tabs below. Any filter change calls ShowMatchList, which rebuilds the
 * list newest first and clears the shown match. A change of selection only restarts a single-shot
 * timer, and TimerMatchesTimer then shows the first selected match. Header clicks re-sort the rows
 * in place and keep the selection, with m_resorting holding the timer back. The type and bot
 * dialogs refill the list in its current order when they finish.
 */
#include "views/matches/ui/TFrameMatches.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/TableFit.h"
#include "views/matches/ui/InningsScorecardFrame.h"
#include "views/matches/ui/MatchChangeFailure.h"
#include "views/matches/ui/MatchDetailsPanel.h"
#include "views/matches/ui/MatchListModel.h"
#include "views/matches/ui/MatchSummaryPanel.h"
#include "views/matches/ui/TFormMatchBotUpdate.h"
#include "views/matches/ui/TFormMatchInformation.h"
#include "views/matches/ui/TFormMatchTypeUpdate.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Tab captions take "&" as a shortcut marker; team names show theirs as written.
QString literal(QString text) {
    // Example: "Kent & Sussex" becomes "Kent && Sussex", which the tab shows as "Kent & Sussex"
    // with no shortcut.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Appends without clearing, so the caller must clear the chooser first.
void fill(QComboBox* chooser, const QList<MatchList::Choice>& choices) {
    for (const MatchList::Choice& choice : choices)
        chooser->addItem(choice.text, choice.value);
}

} // namespace

TFrameMatches::TFrameMatches(TLRDB& db, Prompts& prompts, const Clock& clock, QWidget* parent)
    : MainWindowPage(parent), m_db(db), m_prompts(prompts), m_clock(clock), m_list(db),
      m_display(db), m_changes(db) {
    setObjectName(QStringLiteral("FrameMatches"));
    // Single-shot, so each start restarts the countdown and a run of clicks leads to one display,
    // a second after the last click.
    m_selectionTimer.setSingleShot(true);
    m_selectionTimer.setInterval(SelectionDelayMs);
    connect(&m_selectionTimer, &QTimer::timeout, this, &TFrameMatches::TimerMatchesTimer);

    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(buildFilters());
    leftLayout->addWidget(buildList(), 1);
    m_details = new MatchDetailsPanel(this);
    connect(m_details->editButton(), &QPushButton::clicked, this, &TFrameMatches::editMatchDetails);

    auto* upper = new QSplitter(Qt::Horizontal, this);
    upper->addWidget(left);
    upper->addWidget(m_details);
    upper->setStretchFactor(0, 1);
    upper->setStretchFactor(1, 1);
    upper->setChildrenCollapsible(false);
    auto* split = new QSplitter(Qt::Vertical, this);
    split->addWidget(upper);
    split->addWidget(buildTabs());
    // Only the tabs get a stretch factor, so extra height goes to the scorecards.
    split->setStretchFactor(1, 1);
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);

    // Both dialogs are made once and reused. Whatever a dialog's result, its finished signal
    // refills the list in the current order.
    m_typeDialog = new TFormMatchTypeUpdate(m_changes, m_prompts, this);
    connect(m_typeDialog, &QDialog::finished, this, &TFrameMatches::refillList);
    m_botDialog = new TFormMatchBotUpdate(m_changes, m_prompts, this);
    connect(m_botDialog, &QDialog::finished, this, &TFrameMatches::refillList);
    // These come after every widget is built, because they use the actions, the detail panel and
    // the tabs.
    enableSelectionActions(false);
    ShowMatch(0);
}

TFrameMatches::~TFrameMatches() {
    // The widgets are deleted after this page's own members: none of them may call back into it
    // on the way out.
    for (QObject* sender : std::initializer_list<QObject*>{
             m_games, m_type, m_pitch, m_weather, m_orders, m_season, m_view->selectionModel(),
             m_view->header(), m_typeDialog, m_botDialog, m_matchInformation}) {
        // m_matchInformation exists only after the first edit, so it can still be null here.
        if (sender)
            sender->disconnect(this);
    }
}

QComboBox* TFrameMatches::addFilter(const QString& name) {
    auto* chooser = new QComboBox(this);
    chooser->setObjectName(name);
    chooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Every filter change runs ShowMatchList, which also resets the sort and the shown match.
    connect(chooser, &QComboBox::currentIndexChanged, this, &TFrameMatches::ShowMatchList);
    return chooser;
}

QWidget* TFrameMatches::buildFilters() {
    auto* box = new QGroupBox(QStringLiteral("Filters"), this);
    box->setObjectName(QStringLiteral("GroupBoxFilters"));
    m_games = addFilter(QStringLiteral("ComboBoxGames"));
    m_type = addFilter(QStringLiteral("ComboBoxGameType"));
    m_pitch = addFilter(QStringLiteral("ComboBoxPitch"));
    m_weather = addFilter(QStringLiteral("ComboBoxWeather"));
    m_orders = addFilter(QStringLiteral("ComboBoxTeamOrders"));
    m_season = addFilter(QStringLiteral("ComboBoxSeasonNo"));
    const std::pair<const char*, QComboBox*> filters[] = {
        {"Games", m_games},     {"Game Type :", m_type},   {"Pitch", m_pitch},
        {"Weather", m_weather}, {"Team Orders", m_orders}, {"Season No", m_season}};
    auto* grid = new QGridLayout(box);
    int index = 0;
    for (const auto& [caption, chooser] : filters) {
        // There are three filters per row, each a label and chooser pair. Example: index 4 gives
        // row 1, columns 2 and 3.
        const int row = index / 3;
        const int column = (index % 3) * 2;
        grid->addWidget(new QLabel(QLatin1String(caption), box), row, column);
        grid->addWidget(chooser, row, column + 1);
        ++index;
    }
    return box;
}

QWidget* TFrameMatches::buildList() {
    m_model = new MatchListModel(this);
    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("ListViewMatches"));
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView* header = m_view->header();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // The header click is handled by headerClicked, which sorts the rows itself. applySort only
    // draws the indicator.
    connect(header, &QHeaderView::sectionClicked, this, &TFrameMatches::headerClicked);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFrameMatches::selectionChanged);
    // The list's height is the splitter's to set; its spare width goes to the game (the two teams).
    TableFit::install(m_view, MatchList::ColumnGame, TableFit::Height::Free);

    // Each action is owned by the page and added to the view. With ActionsContextMenu the
    // right-click menu lists them in the order they were added.
    auto action = [this](const char* text, const char* name) {
        auto* a = new QAction(QLatin1String(text), this);
        a->setObjectName(QLatin1String(name));
        m_view->addAction(a);
        return a;
    };
    auto separator = [this] {
        auto* a = new QAction(this);
        a->setSeparator(true);
        m_view->addAction(a);
    };
    m_deleteAction = action("Delete Match", "ActionDeleteMatch");
    separator();
    m_typeAction = action("Change Match Type", "ActionChangeMatchType");
    separator();
    m_botAction = action("Change Bot Team", "ActionChangeBotTeam");
    m_view->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_deleteAction, &QAction::triggered, this, &TFrameMatches::deleteMatch);
    connect(m_typeAction, &QAction::triggered, this, &TFrameMatches::changeMatchType);
    connect(m_botAction, &QAction::triggered, this, &TFrameMatches::changeBotTeam);
    return m_view;
}

QWidget* TFrameMatches::buildTabs() {
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PageControlMatch"));
    m_summary = new MatchSummaryPanel(m_tabs);
    m_summary->setObjectName(QStringLiteral("TabSummary"));
    m_tabs->addTab(m_summary, QStringLiteral("Summary"));
    // Tab i+1 holds m_innings[i]. The captions stay empty until ShowMatch sets them.
    for (int i = 0; i < InningsTabs; ++i) {
        auto* frame = new InningsScorecardFrame(m_tabs);
        frame->setObjectName(QStringLiteral("FrameInnings%1").arg(i + 1));
        m_innings[size_t(i)] = frame;
        m_tabs->addTab(frame, QString());
    }
    return m_tabs;
}

void TFrameMatches::load(int step) {
    if (step == MatchesLoadStep)
        ReloadMatches();
}

void TFrameMatches::reloadAfterImport(const ImportedKinds& imported) {
    // Only imported matches or match summaries change what this page shows.
    if (imported[ikMatch] || imported[ikMatchSummary])
        ReloadMatches();
}

// Results, home and away games and the "Current" season are read for the manager's team: a new
// team reloads the list.
void TFrameMatches::reloadAfterTeamChange() {
    ReloadMatches();
}

int TFrameMatches::ownTeam() const {
    // These values are read from the settings on each call, so a change of team or season is seen
    // on the next reload.
    return SettingsStore(m_db.connection()).integer(SettingsKeys::TeamNumber);
}

int TFrameMatches::currentSeason() const {
    return SettingsStore(m_db.connection()).integer(SettingsKeys::SeasonNumber);
}

void TFrameMatches::fillChoosers() {
    QComboBox* const choosers[] = {m_games, m_type, m_pitch, m_weather, m_orders, m_season};
    for (QComboBox* chooser : choosers)
        chooser->clear();
    fill(m_games, MatchList::gameChoices());
    fill(m_type, MatchList::matchTypeChoices());
    // "All" has no data. chosenFilter checks its index, not its data, so no pitch filter is set
    // for it.
    m_pitch->addItem(QStringLiteral("All"));
    for (const QString& kind : m_list.pitchKinds())
        m_pitch->addItem(kind, kind);
    fill(m_weather, MatchList::weatherChoices());
    fill(m_orders, MatchList::teamOrderChoices());
    m_season->addItem(QStringLiteral("All"), 0);
    // "Current" carries the season number from the settings, and "All" carries 0.
    m_season->addItem(QStringLiteral("Current"), currentSeason());
    for (const int season : m_list.pastSeasons(m_clock.now()))
        m_season->addItem(QString::number(season), season);
    for (QComboBox* chooser : choosers)
        chooser->setCurrentIndex(0);
}

void TFrameMatches::ReloadMatches() {
    QComboBox* const choosers[] = {m_games, m_type, m_pitch, m_weather, m_orders, m_season};
    // Without blocking, each clear, addItem and setCurrentIndex would run ShowMatchList. Blocked,
    // the list is shown once at the end.
    for (QComboBox* chooser : choosers)
        chooser->blockSignals(true);
    // If a read fails partway, a chooser cleared but not refilled has index -1. chosenFilter then
    // fails, and the list stays empty.
    try {
        fillChoosers();
    } catch (const DbError&) {
        // The choosers offer what could be read; the list shows what it can.
    }
    // The exception is caught above, so signals are always unblocked again.
    for (QComboBox* chooser : choosers)
        chooser->blockSignals(false);
    ShowMatchList();
}

bool TFrameMatches::chosenFilter(MatchList::Filter& filter) const {
    const QComboBox* const choosers[] = {m_games, m_type, m_pitch, m_weather, m_orders, m_season};
    for (const QComboBox* chooser : choosers) {
        // A chooser with no entry, such as one left empty after a failed read, gives no filter and
        // so no rows.
        if (chooser->currentIndex() < 0)
            return false;
    }
    filter.games = m_games->currentData().toInt();
    filter.matchType = m_type->currentData().toInt();
    // For any entry past "All", the data is the pitch kind string itself.
    if (m_pitch->currentIndex() > 0)
        filter.pitch = m_pitch->currentData().toString();
    filter.weather = m_weather->currentData().toInt();
    filter.orders = m_orders->currentData().toInt();
    filter.season = m_season->currentData().toInt();
    return true;
}

void TFrameMatches::fillList() {
    QList<MatchList::Row> rows;
    MatchList::Filter filter;
    try {
        if (chosenFilter(filter))
            rows = m_list.Load(filter, ownTeam());
    } catch (const DbError&) {
        rows.clear();
    }
    // The rows are sorted here before they reach the model. applySort only marks the header.
    MatchList::sort(rows, m_sortColumn, m_descending);
    m_model->setRows(std::move(rows));
    applySort();
}

void TFrameMatches::applySort() {
    m_view->header()->setSortIndicator(m_sortColumn,
                                       m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TFrameMatches::ShowMatchList() {
    // Each new filter goes back to date, newest first, and drops any earlier header sort.
    m_sortColumn = MatchList::ColumnDate;
    m_descending = true;
    fillList();
    // The timer is stopped so that a selection change still pending from the old rows cannot show
    // a match.
    m_selectionTimer.stop();
    enableSelectionActions(false);
    ShowMatch(0);
}

void TFrameMatches::refillList() {
    fillList();
    // The selection went with the old rows: the panel follows as after any change of it.
    m_selectionTimer.start();
}

void TFrameMatches::headerClicked(int column) {
    // Clicking the same column flips the direction, while a new column keeps the current one.
    // Example: date descending, click date gives ascending, then click type gives type ascending.
    if (column == m_sortColumn)
        m_descending = !m_descending;
    else
        m_sortColumn = column;
    // The selection stays with its matches. Sorting changes no selection: the shown match, its
    // open tab and a change of selection still waiting for the timer all stay as they are,
    // although the rows are laid out anew (which clears the view's selection on the way).
    const QList<int> selected = selectedMatches();
    const QModelIndex current = m_view->currentIndex();
    // The current row is remembered by match number, because its row index changes with the sort.
    const int currentMatch = current.isValid() ? m_model->row(current.row()).info.match : 0;
    QList<MatchList::Row> rows = m_model->rows();
    MatchList::sort(rows, m_sortColumn, m_descending);
    // The flag covers both setRows and the select below, so neither one restarts the selection
    // timer.
    m_resorting = true;
    m_model->setRows(std::move(rows));
    applySort();
    QItemSelection selection;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int match = m_model->row(row).info.match;
        // The whole row is selected, from column 0 to the last column, to match SelectRows.
        if (selected.contains(match))
            selection.select(m_model->index(row, 0),
                             m_model->index(row, MatchList::ColumnCount - 1));
        if (match == currentMatch && currentMatch != 0)
            m_view->selectionModel()->setCurrentIndex(m_model->index(row, 0),
                                                      QItemSelectionModel::NoUpdate);
    }
    // ClearAndSelect replaces whatever the relayout left with the restored set, in one change.
    m_view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_resorting = false;
}

void TFrameMatches::selectionChanged() {
    // Each real change restarts the one-second wait.
    if (!m_resorting)
        m_selectionTimer.start();
}

QList<int> TFrameMatches::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        rows << index.row();
    // The rows are sorted so the first entry is the topmost selected row, whatever order the rows
    // were picked in.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> TFrameMatches::selectedMatches() const {
    QList<int> matches;
    for (const int row : selectedRows())
        matches << m_model->row(row).info.match;
    return matches;
}

void TFrameMatches::enableSelectionActions(bool enabled) {
    m_deleteAction->setEnabled(enabled);
    m_typeAction->setEnabled(enabled);
    m_botAction->setEnabled(enabled);
    m_details->editButton()->setEnabled(enabled);
}

void TFrameMatches::TimerMatchesTimer() {
    // This is also callable directly, and stopping keeps a timeout that is still pending from
    // showing the match a second time.
    m_selectionTimer.stop();
    const QList<int> matches = selectedMatches();
    enableSelectionActions(!matches.isEmpty());
    // With several rows selected, only the topmost is shown. No selection clears the panels and
    // disables the actions.
    ShowMatch(matches.isEmpty() ? 0 : matches.first());
}

void TFrameMatches::ShowMatch(int match) {
    try {
        m_display.ShowMatch(match);
    } catch (const DbError&) {
        // A failed read shows an empty match rather than a partial one.
        m_display.Clear();
    }
    m_details->display(m_display);
    m_summary->display(m_display);
    for (int i = 0; i < InningsTabs; ++i) {
        const InningsScorecard& card = m_display.innings(i);
        m_innings[size_t(i)]->display(card);
        // Tab 0 is the summary, so innings i goes to tab i+1. Its tab is hidden when the match has
        // no such innings.
        m_tabs->setTabText(i + 1, literal(card.tabCaption()));
        m_tabs->setTabVisible(i + 1, m_display.inningsShown(i));
    }
    // Every newly shown match opens on the summary tab.
    m_tabs->setCurrentIndex(0);
}

void TFrameMatches::deleteMatch() {
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Only the first selected match is deleted.
    const MatchList::Row& row = m_model->row(rows.first());
    // The prompt names the match by the same date, type and game that the list shows.
    const QString text = QStringLiteral("Are you sure that you want to delete the match\n\r") +
                         row.cells[MatchList::ColumnDate] + QLatin1Char(' ') +
                         row.cells[MatchList::ColumnType] + QLatin1Char(' ') +
                         row.cells[MatchList::ColumnGame] + QStringLiteral(" ?");
    if (!m_prompts.confirm(text))
        return;
    // The number is copied now, because row refers into the model's rows, which ShowMatchList
    // replaces.
    const int match = row.info.match;
    MatchChangeFailure::run(
        m_prompts, m_changes, [&] { return m_changes.DeleteMatch(match); },
        QStringLiteral("The match could not be deleted."));
    // The list is refilled whether or not the delete succeeded, which also resets the sort to
    // newest first.
    ShowMatchList();
}

void TFrameMatches::changeMatchType() {
    const QList<int> matches = selectedMatches();
    if (matches.isEmpty())
        return;
    m_typeDialog->SetMatches(matches);
    // open() returns at once. The list is refilled from the dialog's finished signal.
    m_typeDialog->open();
}

void TFrameMatches::changeBotTeam() {
    const QList<int> matches = selectedMatches();
    if (matches.isEmpty())
        return;
    m_botDialog->SetMatches(matches);
    m_botDialog->open();
}

void TFrameMatches::editMatchDetails() {
    // The edit works on the shown match, not the selection, and the two can differ while the timer
    // is waiting. 0 means nothing is shown.
    if (m_display.match() == 0)
        return;
    // The dialog is made and connected on first use only, so the connection is never added twice.
    if (!m_matchInformation) {
        m_matchInformation = new TFormMatchInformation(m_db, m_prompts, this);
        connect(m_matchInformation, &QDialog::finished, this, [this] {
            // Saved details show once the selection timer fires.
            if (!m_matchInformation->Cancelled())
                m_selectionTimer.start();
        });
    }
    m_matchInformation->SetMatchID(m_display.match());
    m_matchInformation->open();
}
