/*
 * A player chooser that keeps the bidding players in m_players and shows them in a flat
 * QTreeWidget. Each item stores its vector index in column 0's UserRole data. Every path that
 * reloads or reorders the vector (reload, sortBy) rebuilds the items through fillList, which keeps
 * those indices in step with the vector. Mouse moves over the viewport, caught by the event
 * filter, show the player under the mouse. Select copies the selected player into m_chosen and
 * accepts; Delete removes the bid from the database and reloads.
 */
#include "views/wages/ui/TFormPlayerSelect.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"
#include "views/common/ui/TableFit.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// One title for each BiddingPlayerList::Column, in the enum's order, because sortBy casts the
// clicked header index to a Column.
const char* const ColumnTitles[] = {"Player Name", "Team",     "Age",
                                    "Import Date", "Deadline", "Asking Price"};

QPushButton* addButton(QHBoxLayout* row, const QString& caption, const QString& name,
                       QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    row->addWidget(button);
    return button;
}
} // namespace

TFormPlayerSelect::TFormPlayerSelect(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                                     QWidget* parent)
    : QDialog(parent), m_db(db), m_settings(settings), m_prompts(prompts) {
    setObjectName(QStringLiteral("TFormPlayerSelect"));
    setWindowTitle(QStringLiteral("Select a Player"));
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListViewPlayers"));
    m_list->setRootIsDecorated(false);
    m_list->setColumnCount(BiddingPlayerList::ColumnCount);
    QStringList titles;
    for (const char* t : ColumnTitles)
        titles << QLatin1String(t);
    m_list->setHeaderLabels(titles);
    m_list->header()->setSectionsClickable(true);
    // Mouse tracking makes the viewport report moves even with no button held, which the event
    // filter needs to show hover details.
    m_list->setMouseTracking(true);
    m_list->viewport()->installEventFilter(this);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &TFormPlayerSelect::sortBy);
    TableFit::install(m_list, 0, TableFit::Height::Free);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_delete->setEnabled(selectedPlayer() != nullptr); });

    auto* detailsBox = new QGroupBox(QStringLiteral("Player Details"), this);
    m_details = new QLabel(detailsBox);
    m_details->setObjectName(QStringLiteral("LabelPlayerDetails"));
    // Room for nine lines, the number of lines description produces.
    m_details->setMinimumHeight(m_details->fontMetrics().lineSpacing() * 9);
    m_details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    (new QVBoxLayout(detailsBox))->addWidget(m_details);

    auto* buttons = new QHBoxLayout;
    m_delete = addButton(buttons, QStringLiteral("Delete"), QStringLiteral("ButtonDelete"), this);
    m_delete->setEnabled(false);
    buttons->addStretch();
    QPushButton* select =
        addButton(buttons, QStringLiteral("Select"), QStringLiteral("ButtonSelect"), this);
    QPushButton* close =
        addButton(buttons, QStringLiteral("Close"), QStringLiteral("ButtonClose"), this);
    connect(m_delete, &QPushButton::clicked, this, &TFormPlayerSelect::deleteSelected);
    connect(select, &QPushButton::clicked, this, &TFormPlayerSelect::selectClicked);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(detailsBox);
    layout->addLayout(buttons);
    resize(720, 480);
    reload();
}

void TFormPlayerSelect::reload() {
    // Clears any earlier choice, so chosen() only reflects a Select made after this load.
    m_chosen.reset();
    try {
        m_players = BiddingPlayerList::load(m_db.connection());
    } catch (const DbError& e) {
        m_players.clear();
        m_prompts.error(e.message());
    }
    // Matches load's newest-import-first order, so the next click on Import Date sorts ascending.
    m_sortColumn = BiddingPlayerList::ImportDate;
    m_ascending = false;
    fillList();
}

void TFormPlayerSelect::fillList() {
    // Clearing the items also drops the selection, which is why Delete is disabled below.
    m_list->clear();
    for (std::size_t i = 0; i < m_players.size(); ++i) {
        const TBiddingPlayer& p = m_players[i];
        auto* item = new QTreeWidgetItem(m_list, {p.name, p.teamName, QString::number(p.age),
                                                  p.importDateCaption(), p.deadlineCaption(),
                                                  p.askingPriceCaption()});
        // The index into m_players, not the player id, links each row back to its player.
        item->setData(0, Qt::UserRole, qulonglong(i));
    }
    m_delete->setEnabled(false);
    m_details->clear();
}

void TFormPlayerSelect::sortBy(int column) {
    // Clicking the sorted column flips the direction; a different column starts ascending.
    if (column == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        m_sortColumn = column;
        m_ascending = true;
    }
    bool surnameFirst = false;
    try {
        surnameFirst = m_settings.integer(SettingsKeys::Sort_Player) == 1;
    } catch (const DbError&) {
        // The list is still sorted, by first name, when the setting cannot be read.
    }
    // The header section index is taken as a Column; the six titles follow the enum's order.
    BiddingPlayerList::sort(m_players, BiddingPlayerList::Column(column), m_ascending,
                            surnameFirst);
    fillList();
}

bool TFormPlayerSelect::eventFilter(QObject* watched, QEvent* event) {
    // Only the list's viewport is handled, and every event is passed on to QDialog::eventFilter,
    // so none is consumed here.
    if (watched == m_list->viewport()) {
        if (event->type() == QEvent::MouseMove)
            showDetailsAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::Leave)
            m_details->clear();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormPlayerSelect::showDetailsAt(const QPoint& viewportPos) {
    const QTreeWidgetItem* item = m_list->itemAt(viewportPos);
    if (!item) {
        m_details->clear();
        return;
    }
    const auto index = std::size_t(item->data(0, Qt::UserRole).toULongLong());
    // An index beyond the vector shows an empty text instead of reading out of range.
    m_details->setText(index < m_players.size() ? m_players[index].description() : QString());
}

const TBiddingPlayer* TFormPlayerSelect::selectedPlayer() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    const auto index = std::size_t(selected.first()->data(0, Qt::UserRole).toULongLong());
    return index < m_players.size() ? &m_players[index] : nullptr;
}

void TFormPlayerSelect::deleteSelected() {
    const TBiddingPlayer* player = selectedPlayer();
    if (!player)
        return;
    // The note follows the question after a "\n\r" break.
    const QString question = QStringLiteral("Are you sure that you wish to delete Player : ") +
                             player->name + QStringLiteral("?") + QStringLiteral("\n\r") +
                             QStringLiteral("Note this action can not be undone.");
    if (!m_prompts.confirm(question))
        return;
    try {
        // reload runs whether the delete succeeds or fails, so the list and its indices are
        // rebuilt either way.
        m_db.DeletePlayerBidding(player->playerId);
    } catch (const DbError& e) {
        m_prompts.error(e.message());
    }
    reload();
}

void TFormPlayerSelect::selectClicked() {
    const TBiddingPlayer* player = selectedPlayer();
    if (!player) {
        m_prompts.information(QStringLiteral("Please Select a player from the list"));
        return;
    }
    // Copied by value, so the choice outlives later reloads of m_players.
    m_chosen = *player;
    accept();
}
