#pragma once

#include "model/SettingsTrainingWeeks.h"

#include <QString>

class TLRDB;

// Stores the weeks of one training kind for the ages 17 to 35 as one change.
class TrainingWeeksEdit {
public:
    // All ages in one transaction: a failing age rolls every age back. Returns an empty text, or
    // why nothing was saved.
    static QString save(TLRDB& db, int kind, const SettingsTrainingWeeks::Weeks& weeks);
};
