#pragma once

#include <QWidget>

#include <array>

class MatchDisplay;
class QLabel;

// The "Summary" tab of the matches page: for each innings its one-line score and its three best
// batsmen and bowlers. The third and fourth innings show only when they were played.
class MatchSummaryPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Innings = 4;
    static constexpr int Lines = 6;

    explicit MatchSummaryPanel(QWidget* parent = nullptr);

    void display(const MatchDisplay& match);

private:
    struct InningsBox {
        QWidget* box = nullptr;
        QLabel* heading = nullptr;
        std::array<QLabel*, Lines> lines{};
    };
    std::array<InningsBox, Innings> m_innings{};
};
