#pragma once

#include "model/Skill.h"
#include "views/players/TTrainingPop.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

struct TrainingReplayResult;
struct TrainingReplayWeek;

// The rows of the "Training" list: the replayed weeks that pass the season chooser, newest
// first, each with its date, the nets and progress of every skill, and the level changes.
class TrainingWeekList {
public:
    enum Column {
        Week,
        Batting,
        Concentration,
        Bowling,
        Consistency,
        Stamina,
        WicketKeeping,
        Fielding,
        Count
    };

    struct Row {
        TTrainingPop pop;
        std::array<QString, Count> cells;
        // The skill of the column changed level in this week.
        bool changed(int column) const;
    };

    static QString caption(int column);
    static std::optional<Skill> skill(int column);

    // showRemaining ("Training_Perc_Display" 1) shows what is left to the next level instead
    // of the progress.
    static std::vector<Row> build(const TrainingReplayResult& replay, int chosenSeason,
                                  int currentSeason, bool showRemaining);
    // A skill cell: the nets count and the progress ("2 (45.5%)"), or two blanks and the
    // progress when the skill has no nets of its own that week ("  (45.5%)"), or empty when
    // there is nothing to tell.
    static QString cellText(const TrainingReplayWeek& week, Skill skill, bool showRemaining);
};
