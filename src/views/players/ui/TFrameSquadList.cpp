/*
 * Shows the squad in a table over a SquadListModel, where only one whole row can be selected at a
 * time, and owns the context menu whose actions work on the selected row: notes, skill markers,
 * removing a player, sub values and copy to wages. LoadPlayerList refills the model from the
 * database in the current sort order, selects the previous player again by id and reports the
 * first load failure once. Selection changes update the remove action and are passed on as
 * signals; the page above decides when its detail tabs are refreshed. Header clicks sort the
 * model, and the column and direction are kept in m_sortColumn and m_ascending.
 */
#include "views/players/ui/TFrameSquadList.h"

#include "core/Prompts.h"
#include "model/AppSettings.h"
#include "model/TPlayerClass.h"
#include "model/Vocabulary.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "views/common/ui/ColorButton.h"
#include "views/common/ui/TableActions.h"
#include "views/common/ui/TableFit.h"
#include "views/players/SquadColumns.h"
#include "views/players/ui/SquadCellDelegate.h"
#include "views/players/ui/SquadListModel.h"
#include "views/players/ui/TFormEnterPlayerNote.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

using C = SquadColumns;

namespace {
QAction* newAction(const QString& name, const QString& caption, QObject* parent) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(name);
    return action;
}

QIcon swatch(int windowsColor) {
    // The icon is a 12x12 square in the marker's colour, converted from its stored value by
    // ColorButton::toQColor.
    QPixmap pixmap(12, 12);
    pixmap.fill(ColorButton::toQColor(windowsColor));
    return QIcon(pixmap);
}
} // namespace

TFrameSquadList::TFrameSquadList(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_db(db), m_prompts(prompts) {
    setObjectName(QStringLiteral("PanelSquadList"));
    createTable();
    createMenu();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // Default settings give the marker actions text and icons before any real settings arrive. The
    // note and remove actions start disabled because nothing is selected yet.
    setSettings(AppSettings());
    setNoteActions(nullptr);
    m_removePlayer->setEnabled(false);
}

void TFrameSquadList::createTable() {
    m_model = new SquadListModel(m_db, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("PlayerListview"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new SquadCellDelegate(*m_model, m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; changes go through the note dialog, the context menu and
    // the Details tab.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    // The arrow keys move through the rows; Tab moves on to the next control.
    m_table->setTabKeyNavigation(false);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    // Each row is the font's height plus 6 pixels, for example 16 + 6 = 22.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(m_sortColumn, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &TFrameSquadList::onHeaderClicked);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TFrameSquadList::onSelectionChanged);
    connect(m_table, &QWidget::customContextMenuRequested, this, &TFrameSquadList::showContextMenu);
    // The list's height is the splitter's to set.
    TableFit::install(m_table, C::Name, TableFit::Height::Free);
}

void TFrameSquadList::createMenu() {
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PopupMenuPlayers"));
    m_addNote = newAction(QStringLiteral("PopupAddNote"), QStringLiteral("Add Note"), this);
    m_editNote = newAction(QStringLiteral("PopupEditNote"), QStringLiteral("Edit Note"), this);
    m_deleteNote =
        newAction(QStringLiteral("PopupDeleteNote"), QStringLiteral("Delete Note"), this);
    m_menu->addActions({m_addNote, m_editNote, m_deleteNote});
    m_menu->addSeparator();
    // There is one action per entry of m_markers. Action i applies marker i + 1, because 0 stands
    // for no marker, as Remove Marker and showContextMenu use it.
    for (int i = 0; i < int(m_markers.size()); ++i) {
        QAction* marker = newAction(QStringLiteral("PopupMarker%1").arg(i + 1), QString(), this);
        connect(marker, &QAction::triggered, this, [this, i] { applyMarker(i + 1); });
        m_markers[std::size_t(i)] = marker;
        m_menu->addAction(marker);
    }
    m_removeMarker =
        newAction(QStringLiteral("PopupRemoveMarker"), QStringLiteral("Remove Marker"), this);
    m_menu->addAction(m_removeMarker);
    m_menu->addSeparator();
    m_removePlayer =
        newAction(QStringLiteral("PopupRemovePlayer"), QStringLiteral("Remove Player"), this);
    m_menu->addAction(m_removePlayer);
    m_menu->addSeparator();
    m_setSubValues =
        newAction(QStringLiteral("PopupSetSubValues"), QStringLiteral("Set Sub Values"), this);
    m_menu->addAction(m_setSubValues);
    m_menu->addSeparator();
    m_copyToWages =
        newAction(QStringLiteral("PopupCopyToWages"), QStringLiteral("Copy to Wages"), this);
    m_menu->addAction(m_copyToWages);
    // The table's own shared entries from TableActions go after Copy to Wages.
    TableActions::of(m_table)->addTo(m_menu);

    // Add and Edit both go to addOrEditNote, which picks the mode from whether the player already
    // has a note, not from the action pressed.
    connect(m_addNote, &QAction::triggered, this, &TFrameSquadList::addOrEditNote);
    connect(m_editNote, &QAction::triggered, this, &TFrameSquadList::addOrEditNote);
    connect(m_deleteNote, &QAction::triggered, this, &TFrameSquadList::deleteNote);
    connect(m_removeMarker, &QAction::triggered, this, [this] { applyMarker(0); });
    connect(m_removePlayer, &QAction::triggered, this, &TFrameSquadList::removeSelectedPlayer);
    connect(m_setSubValues, &QAction::triggered, this, &TFrameSquadList::setSubValues);
    connect(m_copyToWages, &QAction::triggered, this, &TFrameSquadList::copyToWages);
}

int TFrameSquadList::LoadPlayerList() {
    // The player selected before the refill stays selected when he is still in the squad, so a
    // stored note or edit shows on him at once instead of leaving nothing selected.
    const TPlayerClass* before = selectedPlayer();
    // The id is kept rather than the pointer, because a player pointer from the list is valid only
    // until the list is loaded again.
    const int keepId = before ? before->id : 0;
    // Repainting is held off while the model is refilled and its columns are adjusted, and resumes
    // before the selection is restored.
    m_table->setUpdatesEnabled(false);
    int rc = ResultCode::Ok;
    try {
        rc = m_model->LoadPlayerList(m_sortColumn, m_ascending);
    } catch (const DbError& error) {
        // A DbError with code 0 is reported as CannotOpen, so a failed load never returns Ok.
        rc = error.code() != 0 ? error.code() : ResultCode::CannotOpen;
    }
    // "Bat Type" is kept in the list but never shown.
    m_table->setColumnHidden(C::BatType, true);
    m_table->horizontalHeader()->setSortIndicator(m_sortColumn, m_ascending ? Qt::AscendingOrder
                                                                            : Qt::DescendingOrder);
    m_table->setUpdatesEnabled(true);
    // When no player was selected, or he has left the squad, the selection signals are sent by
    // hand: the remove action is disabled and the page clears its tabs when its timer fires.
    if (keepId == 0 || !selectPlayer(keepId))
        onSelectionChanged();
    Q_EMIT playerListLoaded(m_model->rowCount());
    // Players who could not be loaded are left out of the list; the user learns who they are
    // once per fill, over the list of the others.
    if (rc == ResultCode::Ok) {
        const SquadList& list = m_model->list();
        if (!list.failures().empty()) {
            rc = list.failures().front().code;
            m_prompts.error(list.failureMessage());
        }
    }
    return rc;
}

void TFrameSquadList::setSettings(const AppSettings& settings) {
    const TPlayerClass* selected = selectedPlayer();
    m_model->setSettings(settings);
    // Another level text form redoes the rows, which drops the selection.
    if (selectedPlayer() != selected)
        onSelectionChanged();
    for (int i = 0; i < int(m_markers.size()); ++i) {
        const MarkerList::Marker& marker = settings.markers.at(i);
        m_markers[std::size_t(i)]->setText(marker.name);
        m_markers[std::size_t(i)]->setIcon(swatch(marker.color));
    }
}

void TFrameSquadList::setSort(int column, bool ascending) {
    // A column outside 0..C::Count-1 falls back to 0; for example, -1 or C::Count sort by the
    // first column.
    m_sortColumn = column >= 0 && column < C::Count ? column : 0;
    m_ascending = ascending;
    applySort();
}

void TFrameSquadList::onHeaderClicked(int section) {
    // The same column flips the direction; another column keeps it.
    if (section == m_sortColumn)
        m_ascending = !m_ascending;
    else
        m_sortColumn = section;
    applySort();
    // Only header clicks announce the new order; setSort, used to restore a saved order, does not
    // echo it back.
    Q_EMIT sortChanged(m_sortColumn, m_ascending);
}

void TFrameSquadList::applySort() {
    const Qt::SortOrder order = m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
    m_model->sort(m_sortColumn, order);
    m_table->horizontalHeader()->setSortIndicator(m_sortColumn, order);
}

int TFrameSquadList::playerCount() const {
    return m_model->rowCount();
}

int TFrameSquadList::selectedRow() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // Single selection means at most one row; -1 means none, which selectedPlayer turns into null.
    return rows.isEmpty() ? -1 : rows.first().row();
}

TPlayerClass* TFrameSquadList::selectedPlayer() const {
    return m_model->player(selectedRow());
}

bool TFrameSquadList::selectPlayer(int playerId) {
    const int row = m_model->rowOf(playerId);
    if (row < 0)
        return false;
    // The current index is set first so keyboard navigation continues from the reselected row.
    m_table->setCurrentIndex(m_model->index(row, 0));
    m_table->selectRow(row);
    return true;
}

void TFrameSquadList::refreshPlayer(int playerId) {
    m_model->refreshPlayer(playerId);
}

void TFrameSquadList::recomputeEstimatedWages() {
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (TPlayerClass* player = m_model->player(row))
            player->estimatedWage = player->EstimateWage();
    }
}

void TFrameSquadList::onSelectionChanged() {
    m_removePlayer->setEnabled(selectedPlayer() != nullptr);
    Q_EMIT removePlayerEnabledChanged(m_removePlayer->isEnabled());
    Q_EMIT selectionChanged();
}

void TFrameSquadList::setNoteActions(const TPlayerClass* player) {
    // A player with an empty note counts as having none: only Add is enabled. With a note, Edit
    // and Delete are enabled instead.
    const bool hasNote = player && !player->note.isEmpty();
    m_addNote->setEnabled(player && !hasNote);
    m_editNote->setEnabled(hasNote);
    m_deleteNote->setEnabled(hasNote);
}

void TFrameSquadList::showContextMenu(const QPoint& pos) {
    const QModelIndex index = m_table->indexAt(pos);
    // The column under the mouse is remembered for applyMarker; -1 means the click was outside any
    // cell.
    m_menuColumn = index.isValid() ? index.column() : -1;
    const TPlayerClass* player = index.isValid() ? m_model->player(index.row()) : nullptr;
    const bool skillCell = player && C::isSkillColumn(m_menuColumn);
    for (QAction* marker : m_markers)
        marker->setEnabled(skillCell);
    // The short circuit keeps C::skill from being dereferenced unless the cell is a skill column
    // of a player row; Remove Marker needs a marker already set on that skill.
    m_removeMarker->setEnabled(skillCell && player->markers[*C::skill(m_menuColumn)] != 0);
    m_menu->popup(m_table->viewport()->mapToGlobal(pos));
}

void TFrameSquadList::applyMarker(int marker) {
    const int row = selectedRow();
    // The marker goes on the selected row, in the column remembered when the menu opened; nothing
    // happens without a selection or outside skill columns.
    if (row < 0 || !C::isSkillColumn(m_menuColumn))
        return;
    try {
        m_model->SetMarker(row, m_menuColumn, marker);
    } catch (const DbError& error) {
        m_prompts.error(error.message());
    }
}

void TFrameSquadList::openNoteDialog(int mode) {
    const TPlayerClass* player = selectedPlayer();
    if (!player)
        return;
    // The dialog is created once and reused, so the accepted connection is made only once and a
    // stored note reloads the list a single time.
    if (!m_noteDialog) {
        m_noteDialog = new TFormEnterPlayerNote(m_db, m_prompts, this);
        // A stored note shows in the list and the tabs after the list is loaded again.
        connect(m_noteDialog, &QDialog::accepted, this, &TFrameSquadList::LoadPlayerList);
    }
    m_noteDialog->setPlayer(player->id, player->name, mode);
    // open() returns at once; the reload happens only when the dialog is accepted.
    m_noteDialog->open();
}

void TFrameSquadList::addOrEditNote() {
    const TPlayerClass* player = selectedPlayer();
    if (player)
        openNoteDialog(player->note.isEmpty() ? Vocabulary::NoteAdd : Vocabulary::NoteEdit);
}

void TFrameSquadList::deleteNote() {
    const TPlayerClass* player = selectedPlayer();
    if (player && !player->note.isEmpty())
        openNoteDialog(Vocabulary::NoteDelete);
}

void TFrameSquadList::removeSelectedPlayer() {
    const TPlayerClass* player = selectedPlayer();
    if (!player)
        return;
    // The question puts the player's name between the two lines of text.
    const QString question = QStringLiteral("Are you sure that you wish to remove : ") +
                             player->name + QStringLiteral("\n\r") +
                             QStringLiteral("from your team?");
    // Removing is the one question of the list that changes the squad: Return answers No.
    if (!m_prompts.confirmDefaultNo(question))
        return;
    try {
        // The player leaves the squad but stays in the database.
        m_db.ReleasePlayer(player->id);
    } catch (const DbError& error) {
        m_prompts.error(error.message());
    }
    LoadPlayerList();
}

void TFrameSquadList::copyToWages() {
    // These only emit the player's id; whoever is connected to the signal does the work.
    if (const TPlayerClass* player = selectedPlayer())
        Q_EMIT copyToWagesRequested(player->id);
}

void TFrameSquadList::setSubValues() {
    if (const TPlayerClass* player = selectedPlayer())
        Q_EMIT setSubValuesRequested(player->id);
}
