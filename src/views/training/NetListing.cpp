/*
 * Reads and writes the weekly nets counters of LRPlayerTraining. Each area word maps to one
 * counter column. The weeks are listed from the distinct PTN_Date1 values, and a week's nets come
 * back from the database as (area, player) pairs. A save first zeroes every counter of the week
 * and then adds one per pair with a net, all inside one transaction, so after a committed save the
 * counters reflect only the pairs passed in. Any statement that changes no row throws DbError,
 * which save() turns into a reason text.
 */
#include "views/training/NetListing.h"

#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

#include <algorithm>

namespace {
// Links an area word offered to the user with the counter column it updates.
struct AreaColumn {
    const char* word;
    const char* column;
};
// The order here is the order of areaWords() and so of the net choices.
constexpr AreaColumn AreaColumns[] = {{"Batting", "PTN_NetsBat"},
                                      {"Bowling", "PTN_NetsBowl"},
                                      {"Fielding", "PTN_NetsField"},
                                      {"Wicket", "PTN_NetsWicket"},
                                      {"Stamina", "PTN_NetsStamina"}};

// Finds the column of an area word by exact, case-sensitive match; a word not in the table gives
// an empty text.
QString columnOf(const QString& area) {
    for (const AreaColumn& a : AreaColumns) {
        if (area == QLatin1String(a.word))
            return QLatin1String(a.column);
    }
    return {};
}

// True when at least one of the five totals is above zero; all zero counts as a week without nets.
bool anyNets(const NetsTotals& t) {
    return t.stamina > 0 || t.batting > 0 || t.bowling > 0 || t.fielding > 0 || t.wicket > 0;
}

// Zeroes all five counters of every row of the week, so the counts that follow start from nothing;
// a week with no rows changes nothing, and that is reported as an error rather than saved as
// empty.
void resetWeek(DbConnection& connection, qint64 date) {
    DbStatement reset(connection,
                      QStringLiteral("update LRPlayerTraining Set PTN_NetsStamina = 0, "
                                     "PTN_NetsBat = 0, PTN_NetsBowl = 0, PTN_NetsField = 0, "
                                     "PTN_NetsWicket = 0 Where PTN_Date1 = ?"));
    reset.bind(1, date);
    if (reset.execute() == 0)
        throw DbError(ResultCode::UpdateFailed, QStringLiteral("The week has no training rows."));
}

// Adds one to the pair's area column on the player's row of the week; %1 fills both sides, e.g.
// Batting gives "PTN_NetsBat = PTN_NetsBat + 1", and two pairs with the same area and player count
// that net twice.
void countNet(DbConnection& connection, qint64 date, const NetListing::Pair& pair) {
    const QString column = columnOf(pair.area);
    DbStatement count(connection, QStringLiteral("update LRPlayerTraining Set %1 = %1 + 1 "
                                                 "Where PTN_PlayerID = ? and PTN_Date1 = ?")
                                      .arg(column));
    count.bind(1, pair.player).bind(2, date);
    if (count.execute() == 0) {
        throw DbError(ResultCode::UpdateFailed,
                      QStringLiteral("Player %1 has no training row in this week.").arg(pair.player));
    }
}
} // namespace

QStringList NetListing::areaWords() {
    QStringList words;
    for (const AreaColumn& a : AreaColumns)
        words << QLatin1String(a.word);
    return words;
}

QList<NetListing::Week> NetListing::weeks(TLRDB& db) {
    QList<qint64> dates;
    {
        // The statement lives only in this block, so it is gone before week() runs its own reads
        // for each date.
        DbStatement query(db.connection(), QStringLiteral("Select Distinct PTN_Date1 from "
                                                          "LRPlayerTraining order by PTN_Date1 DESC"));
        while (query.step())
            dates << query.integer(0);
    }
    QList<Week> result;
    // One Week per date, in the DESC order of the query, so the newest comes first.
    for (const qint64 date : dates)
        result << week(db, date);
    return result;
}

NetListing::Week NetListing::week(TLRDB& db, qint64 date) {
    NetsTotals totals;
    Week w;
    w.date = date;
    // A week whose totals cannot be read is shown without the mark instead of stopping the whole
    // list.
    try {
        w.hasNets = db.GetNetsTotals(DatePair::fromSeconds(date), totals) == ResultCode::Ok &&
                    anyNets(totals);
    } catch (const DbError&) {
        w.hasNets = false;
    }
    w.text = DatePair::displayText(DatePair::fromSeconds(date).date());
    if (w.hasNets)
        w.text += QStringLiteral(" (has nets)");
    return w;
}

QList<NetListing::Pair> NetListing::pairs(TLRDB& db, qint64 date) {
    QStringList areas;
    QList<int> players;
    db.GetNetsAssignments(DatePair::fromSeconds(date), areas, players);
    QList<Pair> result;
    // Walks to the shorter of the two lists and drops entries missing an area or a player.
    for (qsizetype i = 0; i < areas.size() && i < players.size(); ++i) {
        if (!areas[i].isEmpty() && players[i] != 0)
            result << Pair{areas[i], players[i]};
    }
    return result;
}

bool NetListing::anyNet(const QList<Pair>& pairs) {
    // A pair counts when it names an area, whether or not a player is set.
    return std::any_of(pairs.begin(), pairs.end(), [](const Pair& p) { return !p.area.isEmpty(); });
}

int NetListing::firstNetWithoutPlayer(const QList<Pair>& pairs) {
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        if (!pairs[i].area.isEmpty() && pairs[i].player == 0)
            return int(i);
    }
    return -1;
}

NetListing::SaveResult NetListing::save(TLRDB& db, qint64 date, const QList<Pair>& pairs) {
    DbConnection& connection = db.connection();
    try {
        // A closed connection is opened here; if that fails, the connection's own message is the
        // reason.
        if (!connection.isOpen() && !connection.open())
            return {false, connection.lastError()};
        // Both the reset and every count throw on failure, so an error leaves commit() unreached.
        DbTransaction transaction(connection);
        resetWeek(connection, date);
        for (const Pair& pair : pairs) {
            if (!pair.area.isEmpty())
                countNet(connection, date, pair);
        }
        transaction.commit();
    } catch (const DbError& e) {
        // A busy database gets a prefix telling the user that another program holds it.
        return {false, e.isBusy() ? QStringLiteral("The database is in use by another program: %1")
                                        .arg(e.message())
                                  : e.message()};
    }
    return {true, {}};
}

QString NetListing::sortKey(const QString& name, bool bySurname) {
    if (!bySurname)
        return name;
    // With bySurname the name is split at its first blank: "Anne Marie Lee" gives "Marie Lee
    // Anne".
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    // A name without a blank keeps the same shape with an empty first part, "Smith" giving "Smith
    // ".
    if (blank < 0)
        return name + QLatin1Char(' ');
    return name.mid(blank + 1) + QLatin1Char(' ') + name.left(blank);
}

void NetListing::sortNames(QStringList& names, bool bySurname) {
    // Stable, so names with equal keys keep their incoming order.
    std::stable_sort(names.begin(), names.end(), [bySurname](const QString& a, const QString& b) {
        return QString::compare(sortKey(a, bySurname), sortKey(b, bySurname), Qt::CaseInsensitive) <
               0;
    });
}
