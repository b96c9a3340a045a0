#pragma once

#include "views/players/TrainingWeekList.h"

#include <QColor>
#include <QWidget>

#include <vector>

class PlayerHistory;
class QTableWidget;
class SeasonChooser;

// The "Training" tab: the selected player's replayed weeks, newest first, with the nets and
// progress of every skill; a skill that changed level in a week is coloured in "IncreaseColor"
// (its text with "Highlight" 1, its background otherwise).
class TrainingTab : public QWidget {
    Q_OBJECT
public:
    explicit TrainingTab(QWidget* parent = nullptr);

    void setDisplay(int increaseColor, int highlight, bool showRemaining);
    void setHistory(const PlayerHistory* history, int currentSeason);
    void clear();

    QTableWidget* list() const { return m_list; }
    SeasonChooser* seasonChooser() const { return m_seasons; }
    // The week and level changes kept with each listed row, in list order.
    const std::vector<TrainingWeekList::Row>& rows() const { return m_rows; }

private:
    void fill();

    const PlayerHistory* m_history = nullptr;
    int m_currentSeason = 0;
    QColor m_increase;
    bool m_changeOnText = false;
    bool m_showRemaining = false;
    QTableWidget* m_list = nullptr;
    SeasonChooser* m_seasons = nullptr;
    std::vector<TrainingWeekList::Row> m_rows;
};
