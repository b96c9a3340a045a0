#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

struct TrainingRow;

// The eleven lines of the "Weekly Changes" chart of one player. Rows are numbered 1, 2, 3 ...
// oldest first; each shown row gives every line one point at its number, labelled with the
// row's date. A skill or form that a row holds as 0 (the page did not show it) repeats the
// value before it, so that the chart draws no drop to 0; experience and rating are drawn as
// stored.
class WeeklyChangesSeries {
public:
    enum Series {
        RVR,
        Experience,
        BattingForm,
        BowlingForm,
        Stamina,
        WicketKeeping,
        Batting,
        Bowling,
        Concentration,
        Consistency,
        Fielding,
        Count
    };

    struct Label {
        double x = 0;
        QString text;
    };

    static QString title(int series);
    // The colour of a line (0xRRGGBB): eleven colours that are told apart easily on a light
    // chart, so the key beside the tick boxes names every line.
    static std::uint32_t colour(int series);

    // rows oldest first; chosenSeason and currentSeason as PlayerHistory::showsSeason takes them.
    static WeeklyChangesSeries build(const std::vector<TrainingRow>& rows, int chosenSeason,
                                     int currentSeason);

    bool empty() const { return labels.empty(); }

    std::array<QList<QPointF>, Count> points;
    std::vector<Label> labels;
};
