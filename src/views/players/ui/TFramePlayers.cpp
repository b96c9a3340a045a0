/*
 * Builds the Players page as a vertical splitter with the squad list above and the detail tabs
 * below, and relays between those two and the main window. A selection change in the list restarts
 * a single-shot timer. When it fires, RefreshSelectedPlayer reads the selected player, updates the
 * note actions, fills the tabs (a DbError is caught, so tabs filled before it stay) and emits
 * playerSelected. Edits saved in the Details tab refresh that player's row and restart the timer.
 * The list's share of the height is stored in thousandths and applied once the splitter has a real
 * height: at the first show, or at once if setListShare is called while the page is visible.
 */
#include "views/players/ui/TFramePlayers.h"

#include "model/AppSettings.h"
#include "model/TPlayerClass.h"
#include "storage/DbError.h"
#include "views/players/ui/SquadListModel.h"
#include "views/players/ui/TFrameSquadList.h"

#include <QAction>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

TFramePlayers::TFramePlayers(TLRDB& db, Prompts& prompts, QWidget* parent)
    : MainWindowPage(parent) {
    setObjectName(QStringLiteral("TabSheetPlayers"));
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("SplitterPlayers"));
    // Neither pane can be dragged down to nothing, so the list and the tabs each keep at least
    // their minimum height.
    splitter->setChildrenCollapsible(false);
    m_splitter = splitter;
    m_list = new TFrameSquadList(db, prompts, splitter);
    // The content of each detail tab scrolls below its tab bar, so the tabs' least height is
    // small and the user may give the list any share of the page.
    m_details = new TFramePlayerDetails(db, splitter);
    splitter->addWidget(m_list);
    splitter->addWidget(m_details);
    // The 2:3 stretch only shares out extra height when the page is resized; the first split comes
    // from applyListShare.
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TimerPlayerListview"));
    m_timer->setSingleShot(true);
    m_timer->setInterval(SelectionDelayMs);
    connect(m_timer, &QTimer::timeout, this, &TFramePlayers::TimerPlayerListviewTimer);

    m_details->setNoteActions(m_list->addNoteAction(), m_list->editNoteAction(),
                              m_list->deleteNoteAction());
    // The Details tab asks the list for the selected player when an edit is pressed, so it always
    // gets the row selected at that moment.
    m_details->setPlayerSource([this] { return m_list->selectedPlayer(); });

    connect(m_list, &TFrameSquadList::selectionChanged, this, &TFramePlayers::restartTimer);
    connect(m_list, &TFrameSquadList::removePlayerEnabledChanged, this,
            &TFramePlayers::removePlayerEnabledChanged);
    connect(m_list, &TFrameSquadList::sortChanged, this, &TFramePlayers::sortChanged);
    connect(m_list, &TFrameSquadList::copyToWagesRequested, this,
            &TFramePlayers::copyToWagesRequested);
    connect(m_list, &TFrameSquadList::setSubValuesRequested, this,
            &TFramePlayers::setSubValuesRequested);
    connect(m_list, &TFrameSquadList::playerListLoaded, this, &TFramePlayers::playerListLoaded);
    // A refill that kept the selected player shows his new state at once.
    connect(m_list, &TFrameSquadList::playerListLoaded, this, [this] {
        // Calling the timer slot here also stops any timer that the reselection during the refill
        // started, so the tabs are filled only once.
        if (m_list->selectedPlayer())
            TimerPlayerListviewTimer();
    });

    PlayerDetailsTab* edits = m_details->detailsTab();
    connect(edits, &PlayerDetailsTab::wagesSaved, this, &TFramePlayers::playerEdited);
    connect(edits, &PlayerDetailsTab::nationalitySaved, this, &TFramePlayers::playerEdited);
    // A shirt number change reloads the whole list rather than one row; the kept selection then
    // refreshes the tabs through playerListLoaded.
    connect(edits, &PlayerDetailsTab::shirtNumberSaved, this, &TFramePlayers::LoadPlayerList);
}

void TFramePlayers::setListShare(int perMille) {
    // Values outside 1..999 fall back to DefaultListShare, so neither pane gets the whole height;
    // for example, 0 or 1200 become 400.
    m_listShare = perMille > 0 && perMille < 1000 ? perMille : DefaultListShare;
    m_shareApplied = false;
    // A hidden page has no usable splitter height yet, so the share is applied later by showEvent.
    if (isVisible())
        applyListShare();
}

int TFramePlayers::listShare() const {
    const QList<int> sizes = m_splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // Until the share has been applied, the stored value is returned, because the splitter's sizes
    // do not reflect it yet.
    if (!m_shareApplied || total <= 0)
        return m_listShare;
    // For example, sizes 300 and 450 give 300 * 1000 / 750 = 400. The qint64 product cannot
    // overflow int for tall windows.
    return int(qint64(sizes.value(0)) * 1000 / total);
}

void TFramePlayers::showEvent(QShowEvent* event) {
    MainWindowPage::showEvent(event);
    if (!m_shareApplied)
        applyListShare();
}

void TFramePlayers::applyListShare() {
    // The handle is left out so the two panes together take exactly the rest: a height of 1005
    // with a 5-pixel handle and a share of 400 gives 400 and 600.
    const int total = m_splitter->height() - m_splitter->handleWidth();
    if (total <= 0)
        return;
    const int list = total * m_listShare / 1000;
    m_splitter->setSizes({list, total - list});
    m_shareApplied = true;
}

void TFramePlayers::setSettings(const AppSettings& settings) {
    m_list->setSettings(settings);
    m_details->setSettings(settings);
}

std::vector<int> TFramePlayers::estimatedWages() const {
    std::vector<int> wages;
    const SquadList& list = m_list->model()->list();
    // Rows are read in the model's current sort order, so the vector lines up with the rows as
    // shown.
    for (int row = 0; row < list.size(); ++row)
        wages.push_back(list.player(row)->estimatedWage);
    return wages;
}

void TFramePlayers::setTabView(TFramePlayerDetails::Tab tab, QWidget* view,
                               std::function<void(int playerId)> showPlayer) {
    m_details->setTabView(tab, view);
    // The view is the connection's context object, so Qt drops the connection when the view is
    // destroyed.
    connect(m_details, &TFramePlayerDetails::playerShown, view, std::move(showPlayer));
}

void TFramePlayers::setPredictionLoad(std::function<void()> load) {
    m_predictionLoad = std::move(load);
}

// Loading all data (at start, after a restore) refills the tabs for the player the list kept
// selected, and clears them when none is: a highlighted row never stands over empty tabs.
void TFramePlayers::load(int step) {
    // Other step numbers do nothing on this page.
    if (step == ClearDetailsLoadStep)
        RefreshSelectedPlayer();
    else if (step == PredictionLoadStep && m_predictionLoad)
        m_predictionLoad();
}

void TFramePlayers::applySettings(const AppSettings& values) {
    setSettings(values);
}

void TFramePlayers::reloadAfterImport(const ImportedKinds& imported) {
    // Other kinds of import leave the list as it is.
    if (imported[ikSquad] || imported[ikNets] || imported[ikPlayer])
        reloadList();
}

void TFramePlayers::reloadAfterSettings(const SettingsChanges&) {
    reloadList();
}

void TFramePlayers::reloadList() {
    try {
        LoadPlayerList();
    } catch (const DbError&) {
        // The list shows what could be loaded.
    }
}

void TFramePlayers::attachActions(const ActionLookup& action) {
    // Names that the lookup does not find are skipped without a connection.
    auto forward = [&](const char* name, void (TFramePlayers::*slot)()) {
        if (QAction* found = action(QLatin1String(name)))
            connect(found, &QAction::triggered, this, slot);
    };
    forward("ActionRemovePlayer", &TFramePlayers::removeSelectedPlayer);
    forward("ActionCopyToWages", &TFramePlayers::copyToWages);
    forward("ActionSaveWages", &TFramePlayers::toggleWagesEdit);
    forward("ActionSaveShirtNumber", &TFramePlayers::toggleShirtNumberEdit);
    forward("ActionSaveCOuntry", &TFramePlayers::toggleNationalityEdit);
    // "Remove Player" is offered only while a row with a player is selected.
    if (QAction* remove = action(QStringLiteral("ActionRemovePlayer"))) {
        connect(this, &TFramePlayers::removePlayerEnabledChanged, remove, &QAction::setEnabled);
        // The action starts disabled. After that, it follows each selection change of the list
        // through removePlayerEnabledChanged.
        remove->setEnabled(false);
    }
}

void TFramePlayers::setSort(int column, bool ascending) {
    m_list->setSort(column, ascending);
}

int TFramePlayers::sortColumn() const {
    return m_list->sortColumn();
}

bool TFramePlayers::sortAscending() const {
    return m_list->sortAscending();
}

int TFramePlayers::playerCount() const {
    return m_list->playerCount();
}

TPlayerClass* TFramePlayers::player(int playerId) const {
    SquadListModel* model = m_list->model();
    // An id that is not in the list gives a negative row, and the model's player() then yields
    // null.
    return model->player(model->rowOf(playerId));
}

int TFramePlayers::LoadPlayerList() {
    return m_list->LoadPlayerList();
}

void TFramePlayers::restartTimer() {
    m_timer->start();
}

void TFramePlayers::TimerPlayerListviewTimer() {
    // Stopping matters when this is called directly, so that a pending timeout does not refresh
    // the tabs a second time.
    m_timer->stop();
    RefreshSelectedPlayer();
}

void TFramePlayers::RefreshSelectedPlayer() {
    const TPlayerClass* player = m_list->selectedPlayer();
    // The note actions follow the same player as the tabs and are all disabled when no player is
    // selected.
    m_list->setNoteActions(player);
    try {
        m_details->showPlayer(player);
    } catch (const DbError&) {
        // A player whose weeks cannot be read shows what was filled before the failure.
    }
    // This is emitted even after a DbError, so the other tabs still load the selected player.
    Q_EMIT playerSelected(player ? player->id : 0);
}

void TFramePlayers::ClearPlayerDetails() {
    m_list->setNoteActions(nullptr);
    try {
        m_details->showPlayer(nullptr);
    } catch (const DbError&) {
        // Clearing reads nothing; nothing to report.
    }
    Q_EMIT playerSelected(0);
}

void TFramePlayers::playerEdited(int playerId) {
    // Only the edited row is reloaded. The tabs follow after the selection delay, and the squad
    // statistics are announced as stale.
    m_list->refreshPlayer(playerId);
    restartTimer();
    Q_EMIT teamStatisticsChanged();
}

void TFramePlayers::wageFormulaChanged() {
    // Wages are recomputed in place without reading the database. Only a selected player's tabs
    // need refreshing, and that is done at once.
    m_list->recomputeEstimatedWages();
    if (m_list->selectedPlayer())
        TimerPlayerListviewTimer();
}

void TFramePlayers::removeSelectedPlayer() {
    m_list->removeSelectedPlayer();
}

void TFramePlayers::copyToWages() {
    m_list->copyToWages();
}

void TFramePlayers::toggleWagesEdit() {
    m_details->detailsTab()->toggleWagesEdit();
}

void TFramePlayers::toggleShirtNumberEdit() {
    m_details->detailsTab()->toggleShirtNumberEdit();
}

void TFramePlayers::toggleNationalityEdit() {
    m_details->detailsTab()->toggleNationalityEdit();
}
