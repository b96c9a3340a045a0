#pragma once

#include "model/Skill.h"

#include <QtGlobal>

// What a row of the "Training" list keeps besides its texts: the week (Unix seconds of its
// date) and, per skill, whether the skill changed level in that week.
struct TTrainingPop {
    qint64 date = 0;
    PerSkill<bool> levelChanged{};
};
