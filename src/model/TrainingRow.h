#pragma once

#include "model/Skill.h"

#include <QString>

#include <cstddef>
#include <optional>

#include <vector>

class DbConnection;

// One weekly row of a player (LRPlayerTraining): the levels the squad page showed that week, the
// nets he trained in, his form, fitness and rating.
struct TrainingRow {
    qint64 date = 0; // PTN_Date1, Unix seconds of the week
    int season = 0;
    PerSkill<int> levels{};
    int experience = 0;
    int battingForm = 0;
    int bowlingForm = 0;
    int fitness = 0;
    int rating = 0;
    PerNetArea<int> nets{};
    // The first stored value of the row that is not a whole number (it reads 0 above); nothing
    // when every value is one.
    std::optional<QString> unreadable;

    bool anyNets() const;
    // Throws ConversionError for the row's unreadable value: for the rows whose values must
    // hold, where a 0 in place of a level would be shown as the player's level.
    void requireWholeNumbers() const;

    // Rows of one date make one week, and the first of them written stands for it: its levels
    // are the week's levels and its nets the week's nets, on every screen. The index of that
    // row for the week of rows[index] (rows as loadForPlayer gives them).
    static std::size_t weekRow(const std::vector<TrainingRow>& rows, std::size_t index);
    // The row that stands for the newest week; nullptr without rows.
    static const TrainingRow* newestWeek(const std::vector<TrainingRow>& rows);

    // All rows of the player in one query, oldest first; rows of the same date keep the order in
    // which they were written. A value that is not a whole number reads 0 and is kept in
    // `unreadable`: the training replay reads every week as it stands, and one damaged old week
    // must not cost the player his newest ones.
    static std::vector<TrainingRow> loadForPlayer(DbConnection& connection, int playerId);
};
