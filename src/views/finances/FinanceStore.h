#pragma once

#include <QString>

class TLRDB;

// The club's balance, advisors, members and officers as the advisors and officers page reads
// and saves them.
class FinanceStore {
public:
    struct Values {
        qint64 balance = 0;
        int advisors = 0;
        qint64 members = 0;
        int officers = 0;
    };

    explicit FinanceStore(TLRDB& db) : m_db(db) {}

    // The team's values; all 0 without a team.
    Values load(int team);
    // Members and officers; refused (with the reason) without a team or with no members.
    // Empty when saved.
    QString saveMembers(int team, qint64 members, int officers);
    // Balance and advisors; refused without a team or with a balance of 0 or less.
    QString saveFinances(int team, qint64 balance, int advisors);

private:
    TLRDB& m_db;
};
