#pragma once

#include <QComboBox>

#include <vector>

// The season chooser of the "Weekly Changes" and "Training" tabs: "Current and Previous"
// (value 0) followed by the player's seasons, newest first. Refilling it goes back to
// "Current and Previous" without reporting a choice; only the user's choices emit seasonChosen.
class SeasonChooser : public QComboBox {
    Q_OBJECT
public:
    explicit SeasonChooser(QWidget* parent = nullptr);

    void setSeasons(const std::vector<int>& seasons);
    int chosenSeason() const;

Q_SIGNALS:
    void seasonChosen(int season);
};
