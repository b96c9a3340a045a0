#include "storage/RebuildCarryOver.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QUrl>

namespace {

// Rows the program seeds or the user keeps that imports may read while a page is stored.
const char* const ReferenceTables[] = {"LRRegistry", "LRSeasonData", "LRTraining",
                                       "LRPitches",  "LRCountry",    "LRRegion",
                                       "LRSystemSettings"};
// Tables no page writes: taken over whole once the pages are stored (the settings again, as
// the pages store some of them).
const char* const UserTables[] = {"LRRegistry",  "LRSeasonData",  "LRTraining",
                                  "LRPitches",   "LRCountry",     "LRRegion",
                                  "LRSystemSettings", "LRMessages", "LRPlayerNotes",
                                  "LRPlayerStart", "LROrderDefaults"};

// Rows pages store, keyed as the pages store them; a row of the old database whose key no page
// made again is taken over when it is dated before the archive's first page (or has no date).
struct KeyedTable {
    const char* table;
    const char* key;  // one column, or a pair as "a || '/' || b"
    const char* date; // the integer date of the row, or nullptr when it has none
};
const KeyedTable KeyedTables[] = {
    {"LRPlayers", "PLY_ID", nullptr},
    {"LRTeam", "TM_ID", nullptr},
    {"LRGrounds", "GD_ID", nullptr},
    {"LRSeason", "SN_Number", nullptr},
    {"LRPlayerTraining", "PTN_PlayerID || '/' || PTN_Date1", "PTN_Date1"},
    {"LRTeamData", "TD_TeamID || '/' || TD_Date1", "TD_Date1"},
};
// The tables of one match, each with its match column.
const char* const MatchTables[][2] = {
    {"LRMatchInnings", "AMI_MatchID"}, {"LRMatchBat", "ABT_MatchID"},
    {"LRMatchBowl", "ABO_MatchID"},    {"LRMatchReporter", "AMR_MatchID"},
    {"LRMatchComm", "ACM_MatchID"},    {"LRPartnerships", "APS_MatchID"},
};

// Edits the user makes to rows that pages store. Those a page may also give (pitches and
// weather, the man of the match, a player's shirt number, nationalities and wage) fill only
// what the pages leave empty, so that a mended importer's value stands; those only the user
// changes after the import (the competition and bot mark of a match, nets set by hand, the
// notice of a bid) are taken over as they are.
struct EditedColumns {
    const char* table;
    QStringList keys;
    QStringList columns;
    bool onlyWhereEmpty;
};

} // namespace

bool RebuildCarryOver::attach(const QString& path) {
    const QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                        QStringLiteral("?mode=ro");
    try {
        DbStatement statement(m_connection, QStringLiteral("ATTACH DATABASE ? AS old"));
        statement.bind(1, uri);
        statement.execute();
    } catch (...) {
        return false;
    }
    return true;
}

void RebuildCarryOver::detach() {
    m_connection.tryExec(QStringLiteral("DETACH DATABASE old"));
}

bool RebuildCarryOver::oldHasTable(const QString& table) {
    DbStatement query(m_connection, QStringLiteral("select count(*) from old.sqlite_master where "
                                                   "type = 'table' and name = ? collate nocase"));
    query.bind(1, table);
    return query.step() && query.integer(0) > 0;
}

QStringList RebuildCarryOver::commonColumns(const QString& table) {
    QStringList columns;
    DbStatement query(m_connection,
                      QStringLiteral("select n.name from pragma_table_info(?, 'main') n where "
                                     "exists (select 1 from pragma_table_info(?, 'old') o where "
                                     "o.name = n.name collate nocase) order by n.cid"));
    query.bind(1, table).bind(2, table);
    while (query.step())
        columns << query.text(0);
    return columns;
}

// Table and column names come from the program's own lists and schema, never from outside.
void RebuildCarryOver::replaceTable(const QString& table) {
    if (!oldHasTable(table))
        return;
    const QString columns = commonColumns(table).join(QStringLiteral(", "));
    m_connection.exec(QStringLiteral("delete from main.%1").arg(table));
    m_connection.exec(QStringLiteral("insert into main.%1 (%2) select %2 from old.%1 order by rowid")
                          .arg(table, columns));
}

int RebuildCarryOver::copyMissingRows(const QString& table, const QString& key,
                                      const QString& condition) {
    if (!oldHasTable(table))
        return 0;
    const QString columns = commonColumns(table).join(QStringLiteral(", "));
    m_connection.exec(
        QStringLiteral("insert into main.%1 (%2) select %2 from old.%1 where (%3) not in "
                       "(select %3 from main.%1 where %3 is not null)%4 order by rowid")
            .arg(table, columns, key,
                 condition.isEmpty() ? QString() : QStringLiteral(" and ") + condition));
    return m_connection.changes();
}

void RebuildCarryOver::copyColumns(const QString& table, const QStringList& keys,
                                   const QStringList& columns, bool onlyWhereEmpty) {
    if (!oldHasTable(table))
        return;
    const QStringList common = commonColumns(table);
    QStringList where;
    for (const QString& key : keys)
        where << QStringLiteral("o.%1 = main.%2.%1").arg(key, table);
    const QString match = where.join(QStringLiteral(" and "));
    for (const QString& column : columns) {
        if (!common.contains(column, Qt::CaseInsensitive))
            continue;
        const QString value =
            QStringLiteral("(select o.%1 from old.%2 o where %3 limit 1)").arg(column, table, match);
        QString sql = QStringLiteral("update main.%1 set %2 = %3 where exists (select 1 from "
                                     "old.%1 o where %4)")
                          .arg(table, column, value, match);
        if (onlyWhereEmpty)
            sql += QStringLiteral(" and (%1 is null or %1 = '' or %1 = 0) and %1 is not %2")
                       .arg(column, value);
        else
            sql += QStringLiteral(" and %1 is not %2").arg(column, value);
        m_connection.exec(sql);
    }
}

void RebuildCarryOver::copyReference() {
    for (const char* table : ReferenceTables)
        replaceTable(QString::fromLatin1(table));
}

void RebuildCarryOver::copyAfterPages(qint64 firstPage) {
    for (const char* table : UserTables)
        replaceTable(QString::fromLatin1(table));

    const QString before = QString::number(firstPage);
    int earlierRows = 0; // weekly rows and matches from before the archive
    for (const KeyedTable& keyed : KeyedTables) {
        QString condition;
        if (keyed.date && firstPage != 0)
            condition = QStringLiteral("%1 < %2").arg(QLatin1String(keyed.date), before);
        const int copied = copyMissingRows(QString::fromLatin1(keyed.table),
                                           QString::fromLatin1(keyed.key), condition);
        if (keyed.date)
            earlierRows += copied;
    }
    // A match the pages did not make comes over with all its rows, when it was played before
    // the first page.
    if (oldHasTable(QStringLiteral("LRMatches"))) {
        const QString oldMatches =
            QStringLiteral("select LRM_MatchID from old.LRMatches where LRM_MatchID not in "
                           "(select LRM_MatchID from main.LRMatches where LRM_MatchID is not "
                           "null)%1")
                .arg(firstPage != 0 ? QStringLiteral(" and LRM_Date1 < ") + before : QString());
        m_connection.exec(QStringLiteral("create temp table carried_matches as ") + oldMatches);
        for (const auto& [table, key] : MatchTables) {
            copyMissingRows(QString::fromLatin1(table), QString::fromLatin1(key),
                            QStringLiteral("%1 in (select LRM_MatchID from carried_matches)")
                                .arg(QLatin1String(key)));
        }
        earlierRows += copyMissingRows(QStringLiteral("LRMatches"), QStringLiteral("LRM_MatchID"),
                                       QStringLiteral("LRM_MatchID in (select LRM_MatchID from "
                                                      "carried_matches)"));
        m_connection.exec(QStringLiteral("drop table temp.carried_matches"));
    }

    const EditedColumns edits[] = {
        {"LRMatches", {QStringLiteral("LRM_MatchID")},
         {QStringLiteral("LRM_Pitch"), QStringLiteral("LRM_Pitch2"), QStringLiteral("LRM_Pitch3"),
          QStringLiteral("LRM_Weather"), QStringLiteral("LRM_Weather2"),
          QStringLiteral("LRM_Weather3")},
         true},
        {"LRMatches", {QStringLiteral("LRM_MatchID")},
         {QStringLiteral("LRM_MatchType"), QStringLiteral("LRM_BotTeam")}, false},
        {"LRMatchReporter", {QStringLiteral("AMR_MatchID")}, {QStringLiteral("AMR_MOTM")}, true},
        {"LRPlayers", {QStringLiteral("PLY_ID")},
         {QStringLiteral("PLY_SquadNo"), QStringLiteral("PLY_nationality"),
          QStringLiteral("PLY_nationality2"), QStringLiteral("PLY_Wages")},
         true},
        {"LRTeam", {QStringLiteral("TM_ID")}, {QStringLiteral("TM_Staff_Phychs")}, true},
        {"LRPlayerTraining", {QStringLiteral("PTN_PlayerID"), QStringLiteral("PTN_Date1")},
         {QStringLiteral("PTN_NetsStamina"), QStringLiteral("PTN_NetsBat"),
          QStringLiteral("PTN_NetsBowl"), QStringLiteral("PTN_NetsField"),
          QStringLiteral("PTN_NetsWicket")},
         false},
        {"LRPlayerBidding", {QStringLiteral("APB_PlayerID")},
         {QStringLiteral("APB_Notify"), QStringLiteral("APB_MinutesBefore")}, false},
    };
    for (const EditedColumns& edit : edits)
        copyColumns(QString::fromLatin1(edit.table), edit.keys, edit.columns, edit.onlyWhereEmpty);

    // History from before the archive also filled in players, teams, grounds and seasons that
    // later pages store again only in part (a scorecard names a player, the squad page gives
    // his skills): what the later pages leave empty comes over. With the whole history in the
    // archive nothing is filled, so that a mended importer's empty value stands.
    if (earlierRows > 0) {
        for (const KeyedTable& keyed : KeyedTables) {
            if (keyed.date)
                continue;
            const QString table = QString::fromLatin1(keyed.table);
            const QString key = QString::fromLatin1(keyed.key);
            QStringList columns = commonColumns(table);
            columns.removeIf([&key](const QString& c) { return c.compare(key, Qt::CaseInsensitive) == 0; });
            copyColumns(table, {key}, columns, true);
        }
    }

    // A player released by the user and a bid the user removed stay so.
    if (oldHasTable(QStringLiteral("LRPlayers")))
        m_connection.exec(QStringLiteral(
            "update main.LRPlayers set PLY_TeamID = 0 where PLY_TeamID <> 0 and PLY_ID in "
            "(select PLY_ID from old.LRPlayers where PLY_TeamID = 0)"));
    if (oldHasTable(QStringLiteral("LRPlayerBidding")))
        m_connection.exec(QStringLiteral(
            "delete from main.LRPlayerBidding where APB_PlayerID not in (select APB_PlayerID "
            "from old.LRPlayerBidding where APB_PlayerID is not null)"));
}
