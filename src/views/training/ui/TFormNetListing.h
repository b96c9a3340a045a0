#pragma once

#include "views/training/NetListing.h"

#include <QDialog>
#include <QList>

class Prompts;
class QComboBox;
class QGridLayout;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TLRDB;

// "Net Listing": which player trained in which net, week by week. The pairs shown are every net
// recorded for the chosen week (at least ten rows), so a save keeps nets past the tenth.
class TFormNetListing : public QDialog {
    Q_OBJECT
public:
    static constexpr int MinimumPairs = 10;

    TFormNetListing(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // The players sort surname first ("Sort_Player" 1).
    void setSortBySurname(bool bySurname) { m_bySurname = bySurname; }
    // Starts from the database again: the week tree, and the pairs of the week chosen.
    void reload();
    // Saves the week whose pairs are shown; false when nothing was written.
    bool save();
    // Empties every pair of the shown week (an edit, to be saved).
    void clearNets();

    QTreeWidget* tree() const { return m_tree; }
    int pairCount() const { return int(m_nets.size()); }
    QComboBox* netChoice(int pair) const { return m_nets.value(pair); }
    QComboBox* playerChoice(int pair) const { return m_players.value(pair); }
    QPushButton* saveButton() const { return m_save; }
    bool dirty() const { return m_dirty; }

Q_SIGNALS:
    // The nets of a week were saved: what is replayed from them is out of date.
    void netsSaved();

private:
    void fillTree();
    void showWeek();
    void makePairs(int count);
    void orderTabs();
    void loadPlayers(qint64 date);
    QList<NetListing::Pair> shownPairs() const;
    qint64 selectedDate(bool& dated) const;
    void choiceChanged();
    void setDirty(bool dirty);

    TLRDB& m_db;
    Prompts& m_prompts;
    bool m_bySurname = false;
    bool m_filling = false;
    bool m_dirty = false;
    // The week whose pairs are shown; a save writes this week and no other.
    bool m_shownDated = false;
    qint64 m_shownDate = 0;
    // The week's players in the sorted order: name and id.
    QList<QPair<QString, int>> m_weekPlayers;
    QTreeWidget* m_tree = nullptr;
    QGridLayout* m_pairsLayout = nullptr;
    QList<QComboBox*> m_nets;
    QList<QComboBox*> m_players;
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_close = nullptr;
};
