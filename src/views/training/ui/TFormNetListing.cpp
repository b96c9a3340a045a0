/*
 * Runs the nets dialog, with a tree of training weeks on the left and, on the right, a grid of
 * combo box pairs (an area and a player) for the chosen week. Picking a week loads that week's
 * players and its stored nets into the pairs, and any later change by the user enables Save. The
 * flag m_filling marks changes made by the code itself, so filling the tree or the pairs neither
 * reloads the week nor marks it changed. Saving checks the pairs, writes them through
 * NetListing::save, refreshes the week's tree text and emits netsSaved().
 */
#include "views/training/ui/TFormNetListing.h"

#include "core/Prompts.h"
#include "model/TPlayerClass.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Each week item keeps its date, in seconds, under this role.
constexpr int DateRole = Qt::UserRole;
} // namespace

TFormNetListing::TFormNetListing(TLRDB& db, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompts(prompts) {
    setObjectName(QStringLiteral("FormNetListing"));
    setWindowTitle(QStringLiteral("Net Listing"));
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeWeeks"));
    m_tree->setHeaderHidden(true);
    auto* pairsPage = new QWidget;
    m_pairsLayout = new QGridLayout(pairsPage);
    m_pairsLayout->addWidget(new QLabel(QStringLiteral("Net"), pairsPage), 0, 0);
    m_pairsLayout->addWidget(new QLabel(QStringLiteral("Player"), pairsPage), 0, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // the pairs inside take the focus, not the frame
    scroll->setWidget(pairsPage);
    m_save = new QPushButton(QStringLiteral("&Save"), this);
    m_save->setObjectName(QStringLiteral("ButtonSave"));
    m_clear = new QPushButton(QStringLiteral("Clear &Nets"), this);
    m_clear->setObjectName(QStringLiteral("ButtonClearNets"));
    m_close = new QPushButton(QStringLiteral("&Close"), this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    // With auto-default off on every button, only Save reacts to Enter.
    for (QPushButton* b : {m_save, m_clear, m_close})
        b->setAutoDefault(false);
    // Enter saves the week shown (nothing while there is no edit); Escape closes.
    m_save->setDefault(true);
    connect(m_save, &QPushButton::clicked, this, &TFormNetListing::save);
    connect(m_clear, &QPushButton::clicked, this, &TFormNetListing::clearNets);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // The pairs follow the chosen week at once, so the Save button never stands for choices of
    // a week other than the one selected.
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &TFormNetListing::showWeek);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* body = new QHBoxLayout;
    body->addWidget(m_tree, 1);
    body->addWidget(scroll, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addLayout(buttons);
    // Made after the buttons, because the pairs' tab order and setDirty() use them.
    makePairs(MinimumPairs);
    setDirty(false);
}

void TFormNetListing::reload() {
    // The tree is filled first, then the pairs follow its selection; fillTree() keeps showWeek()
    // out while it runs.
    fillTree();
    showWeek();
}

void TFormNetListing::fillTree() {
    // Clearing and selecting items fire currentItemChanged; the flag stops showWeek() from running
    // for each one.
    m_filling = true;
    m_tree->clear();
    // The root item has no date, and it stays even when reading the weeks fails.
    auto* root = new QTreeWidgetItem(m_tree, {QStringLiteral("Net Information")});
    try {
        for (const NetListing::Week& week : NetListing::weeks(m_db)) {
            auto* child = new QTreeWidgetItem(root, {week.text});
            child->setData(0, DateRole, week.date);
        }
    } catch (const DbError& e) {
        m_prompts.error(e.message());
    }
    m_tree->expandAll();
    // Selecting the root leaves the pairs undated until a week is chosen.
    m_tree->setCurrentItem(root);
    m_filling = false;
}

qint64 TFormNetListing::selectedDate(bool& dated) const {
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Only a child of the root is a dated week; with the root or nothing selected, the current
    // training week's date is used, so the player lists still fill but no pairs load and save()
    // refuses.
    dated = item && item->parent();
    if (dated)
        return item->data(0, DateRole).toLongLong();
    return DatePair::toSeconds(TrainingWeekDate(QDateTime::currentDateTime()));
}

void TFormNetListing::showWeek() {
    if (m_filling)
        return;
    bool dated = false;
    const qint64 date = selectedDate(dated);
    QList<NetListing::Pair> pairs;
    try {
        // Players come first, because makePairs() fills the player choices from them.
        loadPlayers(date);
        if (dated)
            pairs = NetListing::pairs(m_db, date);
    } catch (const std::exception& e) {
        m_prompts.error(QString::fromUtf8(e.what()));
    }
    m_filling = true;
    // At least MinimumPairs rows, and one row for every stored net, so no stored net is left out
    // of the grid and dropped by the next save.
    makePairs(std::max(MinimumPairs, int(pairs.size())));
    for (int i = 0; i < pairCount(); ++i) {
        m_nets[i]->setCurrentIndex(-1);
        m_players[i]->setCurrentIndex(-1);
        if (i < pairs.size()) {
            // findText and findData give -1 for an area or player not among the choices, leaving
            // that box blank.
            m_nets[i]->setCurrentIndex(m_nets[i]->findText(pairs[i].area));
            m_players[i]->setCurrentIndex(m_players[i]->findData(pairs[i].player));
        }
    }
    m_filling = false;
    // save() and clearNets() act on this remembered week rather than reading the tree again.
    m_shownDated = dated;
    m_shownDate = date;
    setDirty(false);
}

void TFormNetListing::loadPlayers(qint64 date) {
    // Emptied first, so after a failed read the list holds only the players read before it.
    m_weekPlayers.clear();
    QList<int> ids;
    {
        // The statement is confined to this block and is gone before each TPlayerClass load.
        DbStatement query(m_db.connection(), QStringLiteral("Select PTN_PlayerID from "
                                                            "LRPlayerTraining Where PTN_Date1 = ?"));
        query.bind(1, date);
        while (query.step())
            ids << int(query.integer(0));
    }
    for (const int id : ids) {
        TPlayerClass player(m_db, id);
        player.Load();
        m_weekPlayers.append({player.name, id});
    }
    // Same key and case-insensitive order as NetListing::sortNames, applied to (name, id) pairs.
    std::stable_sort(m_weekPlayers.begin(), m_weekPlayers.end(), [this](const auto& a, const auto& b) {
        return QString::compare(NetListing::sortKey(a.first, m_bySurname),
                                NetListing::sortKey(b.first, m_bySurname), Qt::CaseInsensitive) < 0;
    });
}

void TFormNetListing::makePairs(int count) {
    // New pairs go one row below their index, since row 0 holds the headings; their names count
    // from 1.
    while (pairCount() < count) {
        const int i = pairCount();
        auto* net = new QComboBox;
        net->setObjectName(QStringLiteral("ComboNet%1").arg(i + 1));
        net->setAccessibleName(QStringLiteral("Net %1").arg(i + 1));
        auto* player = new QComboBox;
        player->setObjectName(QStringLiteral("ComboPlayer%1").arg(i + 1));
        player->setAccessibleName(QStringLiteral("Player %1").arg(i + 1));
        m_pairsLayout->addWidget(net, i + 1, 0);
        m_pairsLayout->addWidget(player, i + 1, 1);
        // A pair added to the open window shows (and takes the focus) at once, not only after
        // the layout's own delayed show.
        net->show();
        player->show();
        connect(net, &QComboBox::currentIndexChanged, this, &TFormNetListing::choiceChanged);
        connect(player, &QComboBox::currentIndexChanged, this, &TFormNetListing::choiceChanged);
        m_nets << net;
        m_players << player;
    }
    // Extra pairs are removed from the end.
    while (pairCount() > count) {
        delete m_nets.takeLast();
        delete m_players.takeLast();
    }
    orderTabs();
    // The caller's flag is restored afterwards, so a call from showWeek() stays in filling mode.
    const bool filling = m_filling;
    m_filling = true;
    // Every pair, old or new, gets the area words and the current week's players, with nothing
    // selected.
    for (int i = 0; i < pairCount(); ++i) {
        m_nets[i]->clear();
        m_nets[i]->addItems(NetListing::areaWords());
        m_nets[i]->setCurrentIndex(-1);
        m_players[i]->clear();
        for (const auto& [name, id] : m_weekPlayers)
            m_players[i]->addItem(name, id);
        m_players[i]->setCurrentIndex(-1);
    }
    m_filling = filling;
}

// Pairs are made after the buttons (and more of them for a week with many nets), so the tab
// order is set out: the weeks, each pair's net then player, then the buttons.
void TFormNetListing::orderTabs() {
    // The chain starts at the tree and ends at the Close button.
    QWidget* previous = m_tree;
    for (int i = 0; i < pairCount(); ++i) {
        for (QWidget* choice : {static_cast<QWidget*>(m_nets[i]), static_cast<QWidget*>(m_players[i])}) {
            setTabOrder(previous, choice);
            previous = choice;
        }
    }
    for (QWidget* button : {m_clear, m_save, m_close}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

QList<NetListing::Pair> TFormNetListing::shownPairs() const {
    QList<NetListing::Pair> pairs;
    for (int i = 0; i < pairCount(); ++i)
        pairs.append({m_nets[i]->currentText(), m_players[i]->currentData().toInt()});
    return pairs;
}

bool TFormNetListing::save() {
    // Nothing is saved while the root is shown.
    if (!m_shownDated)
        return false;
    const QList<NetListing::Pair> pairs = shownPairs();
    // An empty list is saved only when the user confirms; the save then just zeroes the week's
    // counters.
    if (!NetListing::anyNet(pairs) &&
        !m_prompts.confirm(QStringLiteral("No Nets were Selected is this correct?"),
                           PromptButtons::OkCancel)) {
        m_prompts.information(QStringLiteral("No Nets were Selected"));
        m_nets[0]->setFocus();
        return false;
    }
    // Each net needs a player; the first one that lacks a player gets the focus.
    const int missing = NetListing::firstNetWithoutPlayer(pairs);
    if (missing >= 0) {
        m_prompts.information(QStringLiteral("No Player selected for net"));
        m_players[missing]->setFocus();
        return false;
    }
    const NetListing::SaveResult result = NetListing::save(m_db, m_shownDate, pairs);
    if (!result.saved) {
        m_prompts.error(QStringLiteral("The nets were not saved: %1").arg(result.reason));
        return false;
    }
    // The week's text is read again, so its has-nets mark follows what was just saved.
    if (QTreeWidgetItem* item = m_tree->currentItem(); item && item->parent())
        item->setText(0, NetListing::week(m_db, m_shownDate).text);
    setDirty(false);
    Q_EMIT netsSaved();
    return true;
}

void TFormNetListing::clearNets() {
    if (!m_shownDated)
        return;
    // Clearing under the flag sends no change per box; the week is marked changed once at the end.
    m_filling = true;
    for (int i = 0; i < pairCount(); ++i) {
        m_nets[i]->setCurrentIndex(-1);
        m_players[i]->setCurrentIndex(-1);
    }
    m_filling = false;
    setDirty(true);
}

void TFormNetListing::choiceChanged() {
    // An undated view never becomes dirty, so Save stays off for the root.
    if (!m_filling)
        setDirty(m_shownDated);
}

void TFormNetListing::setDirty(bool dirty) {
    // Save is enabled only while there are unsaved changes.
    m_dirty = dirty;
    m_save->setEnabled(dirty);
}
