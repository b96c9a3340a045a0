#pragma once

#include "views/wages/BiddingPlayerList.h"

#include <QDialog>

#include <optional>
#include <vector>

class Prompts;
class QLabel;
class QPushButton;
class QTreeWidget;
class SettingsStore;
class TLRDB;

// "Select a Player": the bidding players the manager follows, for the wages page's
// "Load Player". Sorts by any column, describes the player under the mouse, deletes a bid.
class TFormPlayerSelect : public QDialog {
    Q_OBJECT
public:
    TFormPlayerSelect(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                      QWidget* parent = nullptr);

    // Reads the list again, newest import first.
    void reload();
    // The player chosen with "Select"; none after "Close".
    const std::optional<TBiddingPlayer>& chosen() const { return m_chosen; }
    const std::vector<TBiddingPlayer>& players() const { return m_players; }
    QTreeWidget* list() const { return m_list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void sortBy(int column);
    void showDetailsAt(const QPoint& viewportPos);
    const TBiddingPlayer* selectedPlayer() const;
    void deleteSelected();
    void selectClicked();

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    std::vector<TBiddingPlayer> m_players;
    std::optional<TBiddingPlayer> m_chosen;
    int m_sortColumn = BiddingPlayerList::ImportDate;
    bool m_ascending = false;

    QTreeWidget* m_list = nullptr;
    QLabel* m_details = nullptr;
    QPushButton* m_delete = nullptr;
};
