#pragma once

#include "views/common/PlayerDetailsData.h"

#include <QWidget>

#include <array>

class QLabel;
class QProgressBar;

// The player whose start sub-values are being set, as the manager knows him from the squad: his
// name, hand, bowling, aggression, countries, age, rating and wages, and a gauge per value with
// its level text.
class PlayerStartDetails : public QWidget {
    Q_OBJECT
public:
    explicit PlayerStartDetails(QWidget* parent = nullptr);

    void showDetails(const PlayerDetailsData& details);

private:
    enum Text { Batsman, Bowler, Aggression, Nationality, Nationality2, Age, Rating, Wages, TextCount };

    QLabel* m_name = nullptr;
    std::array<QLabel*, TextCount> m_texts{};
    std::array<QProgressBar*, PlayerDetailsData::GaugeCount> m_gauges{};
};
