#pragma once

#include "storage/TLRDB.h"

#include <QDialog>

#include <array>

class PlayerStartDetails;
class Prompts;
class QLabel;
class QPushButton;
class QSpinBox;
class TPlayerClass;

// "Set Player Sub Values": how far into their current levels a player's seven skills were when
// his weekly rows begin, in percent of a level (0 to 99).
class TFormPlayerStart : public QDialog {
    Q_OBJECT
public:
    // The skills in the order of the inputs.
    enum Input { Stamina, Batting, Bowling, Fielding, Wicket, Concentration, Consistency };
    static constexpr int InputCount = 7;

    TFormPlayerStart(TLRDB& db, Prompts& prompts, QWidget* parent = nullptr);

    // The form of the level texts on the gauges ("Data_Display").
    void setDisplayMode(int mode) { m_displayMode = mode; }
    // Shows the player and his stored values; starts clean, whatever the last player left.
    void setPlayer(int playerId);
    // Closed with unsaved edits dropped: the caller does not refill the squad list.
    bool cancelled() const { return m_cancelled; }
    bool dirty() const { return m_dirty; }

    QSpinBox* input(Input skill) const { return m_inputs[skill]; }
    // Saves the inputs when they were edited; false when the save failed (the edits stay).
    bool save();

public Q_SLOTS:
    void reject() override;

private:
    void fill();
    void showDetails(const TPlayerClass& player);
    void inputChanged(int index);
    PlayerStart typed() const;
    void setDirty(bool dirty);

    TLRDB& m_db;
    Prompts& m_prompts;
    int m_player = 0;
    bool m_dirty = false;
    bool m_filling = false;
    bool m_cancelled = false;
    int m_displayMode = 0;
    PlayerStartDetails* m_details = nullptr;
    std::array<QLabel*, InputCount> m_levels{};
    std::array<QSpinBox*, InputCount> m_inputs{};
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
};
