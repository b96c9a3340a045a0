#pragma once

#include <QString>

class TPlayerClass;

// The order of the squad list. Every column sorts by its own key: numbers numerically, words
// without regard to case, the skills by level and then by progress within the level; a player
// without a shirt number comes after number 99 and one without wages after every wage.
class SquadSort {
public:
    // Negative, 0 or positive as a comes before, with or after b in ascending order. With
    // bySurname ("Sort_Player" 1) the name column compares surname first.
    static int compare(const TPlayerClass* a, const TPlayerClass* b, int column, bool bySurname);
    // The order of the list: ascending, or the reverse of compare.
    static bool before(const TPlayerClass* a, const TPlayerClass* b, int column, bool ascending,
                       bool bySurname);

private:
    static int compareNumbers(double a, double b);
    static int compareTexts(const QString& a, const QString& b);
};
