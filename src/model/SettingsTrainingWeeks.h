#pragma once

#include <QString>
#include <QStringList>

#include <array>

class TLRDB;

// The weeks of training one level takes (LRTraining) for one training kind and the ages 17 to
// 35, as the training weeks editor of the settings dialog loads and saves them.
class SettingsTrainingWeeks {
public:
    static constexpr int FirstAge = 17;
    static constexpr int LastAge = 35;
    static constexpr int AgeCount = LastAge - FirstAge + 1;
    static constexpr int KindCount = 17;
    using Weeks = std::array<double, AgeCount>;

    explicit SettingsTrainingWeeks(TLRDB& db) : m_db(db) {}

    // The weeks of each age; 0 for an age without a row (or with a value that is not a
    // number). Throws DbError when the table cannot be read.
    Weeks load(int kind);
    // Stores the weeks of every age in ascending order with UpdateTrainingWeeks, as one change:
    // an age that fails rolls every age back, so the table never holds half an edit. Returns an
    // empty text, or why nothing was saved.
    QString save(int kind, const Weeks& weeks);

    // The names of the training kinds, code 0 to 16.
    static QStringList kindNames();

private:
    TLRDB& m_db;
};
