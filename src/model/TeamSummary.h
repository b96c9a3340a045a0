#pragma once

#include "model/Vocabulary.h"

#include <QDateTime>
#include <QString>

class TLRDB;
struct TeamData;

// What the team summary shows of a club's snapshots: the morale and the two confidences as
// gauges with their words, and the national and global rankings with the best rank ever held.
class TeamSummary {
public:
    struct Gauge {
        bool shown = false; // false: the gauge stays clear
        int value = 0;
        QString text;
    };

    // Reads the team's newest snapshot and best ranks (GetLatestTeamData); a rank of 0 in the
    // newest snapshot gives way to the newest positive rank stored. A team without any
    // snapshot leaves the gauges clear and the rankings empty. Returns the data access result.
    int Load(TLRDB& db, int team);
    // The same from a snapshot already read.
    void show(const TeamData& data);

    Gauge morale;
    Gauge membersConfidence;
    Gauge sponsorsConfidence;
    QString nationalRanking;
    QString globalRanking;

    // The word of the value, " (", the value and ")": "hopeful (3)".
    static QString gaugeText(const Vocabulary::WordTable& words, int value);
    // "current Best : best (date)", the date in the short date format; empty when no positive
    // rank was ever stored (best is the largest integer then).
    static QString rankingText(int current, int best, const QDateTime& bestDate);
};
