#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TLRDB;

// The data of the nets editor: the weeks that have training rows, the nets recorded in a week as
// (area, player) pairs, the checks before a save and the save itself.
class NetListing {
public:
    // A dated week of the tree, newest first.
    struct Week {
        qint64 date = 0;
        QString text; // the short date, with " (has nets)" when any net is recorded
        bool hasNets = false;
    };
    // One net: the area word ("Batting" ... "Stamina", empty for none) and the player (0 none).
    struct Pair {
        QString area;
        int player = 0;
        bool operator==(const Pair&) const = default;
    };
    // What a save did; reason says why it wrote nothing.
    struct SaveResult {
        bool saved = false;
        QString reason;
    };

    // The net areas in the order the choices offer them.
    static QStringList areaWords();

    static QList<Week> weeks(TLRDB& db);
    // The tree text of one week.
    static Week week(TLRDB& db, qint64 date);
    // Every net of the week, in row order and within a row Stamina, Batting, Bowling, Fielding,
    // Wicket; all of them, however many, so that a save never drops one that is not shown.
    static QList<Pair> pairs(TLRDB& db, qint64 date);

    static bool anyNet(const QList<Pair>& pairs);
    // The index of the first pair with a net and no player; -1 when every net has a player.
    static int firstNetWithoutPlayer(const QList<Pair>& pairs);

    // Empties the week's nets and counts every pair with a net, in one transaction: a failing
    // statement (an error, or a count that changes no row) rolls the whole save back.
    static SaveResult save(TLRDB& db, qint64 date, const QList<Pair>& pairs);

    // The key the week's players sort by: the name, or with bySurname ("Sort_Player" 1) the part
    // after its first blank, a blank and the part before it.
    static QString sortKey(const QString& name, bool bySurname);
    // Sorts names case-insensitively by their keys.
    static void sortNames(QStringList& names, bool bySurname);
};
