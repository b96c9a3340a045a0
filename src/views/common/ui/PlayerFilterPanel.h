#pragma once

#include "model/PlayerStatsFilter.h"
#include "views/common/PlayerFilterChoices.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class TLRDB;

// The player filter panel of the "Match Stats", "Player Dismissals" and chart tabs: nine
// choosers, each starting on "All", and "Reset". Only the user's changes are reported.
class PlayerFilterPanel : public QWidget {
    Q_OBJECT
public:
    enum Chooser {
        Games,
        Pitch,
        Weather,
        BattingOrders,
        BowlingOrders,
        BattingPosition,
        BowlingPosition,
        TeamOrders,
        Season,
        ChooserCount
    };

    explicit PlayerFilterPanel(PlayerFilterChoices::Positions positions,
                               QWidget* parent = nullptr);

    PlayerFilterChoices::Positions positions() const { return m_positions; }
    // Refills every chooser; each ends on "All". Reports nothing.
    void setChoices(const PlayerFilterChoices& choices);
    // Refills the choosers with the entries of one player's matches; with only the fixed entries
    // when the database cannot be read.
    void setChoicesFor(TLRDB& db, int playerId);
    // The filter the choosers make (game type 0).
    PlayerStatsFilter filter() const;
    QComboBox* chooser(Chooser which) const { return m_choosers[which]; }
    // For a view that filters by one side only: a chooser (with its caption) left out of the
    // panel, another caption, or the entries of one chooser replaced (on its first entry).
    void setChooserShown(Chooser which, bool shown);
    void setCaption(Chooser which, const QString& caption);
    void setEntries(Chooser which, const PlayerFilterChoices::Entries& entries);

public Q_SLOTS:
    // Every chooser back on "All"; one change is reported when any moved.
    void reset();

Q_SIGNALS:
    void changed();

private:
    int value(Chooser which) const;

    PlayerFilterChoices::Positions m_positions;
    std::array<QComboBox*, ChooserCount> m_choosers{};
    std::array<QLabel*, ChooserCount> m_labels{};
};
