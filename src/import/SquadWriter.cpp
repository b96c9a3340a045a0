#include "import/SquadWriter.h"

#include "core/Clock.h"
#include "import/ImportContext.h"
#include "model/TPlayerDetails.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <QSet>
#include <initializer_list>

namespace {

// Runs a write statement: failureCode when it fails, or, with requireChange, when it changed
// no row.
int run(DbStatement& statement, int failureCode, bool requireChange) {
    try {
        const int changed = statement.execute();
        statement.reset();
        return requireChange && changed == 0 ? failureCode : ResultCode::Ok;
    } catch (const DbError&) {
        statement.reset();
        return failureCode;
    }
}

void bindAll(DbStatement& statement, std::initializer_list<qint64> values, int first = 1) {
    int index = first;
    for (qint64 value : values)
        statement.bind(index++, value);
}

// The columns of a stored player that the page may change only to a known, different value,
// in the order the update sets them.
struct OptionalColumn {
    const char* column;
    int TPlayerDetails::*value;
};
constexpr OptionalColumn OptionalColumns[] = {
    {"PLY_LeaderShip", &TPlayerDetails::leadership},
    {"PLY_BowlType", &TPlayerDetails::bowlingType},
    {"PLY_aggresion", &TPlayerDetails::battingAggression},
    {"PLY_BowlAggression", &TPlayerDetails::bowlingAggression},
    {"PLY_Preference", &TPlayerDetails::preference},
    {"PLY_Trait", &TPlayerDetails::trait},
    {"PLY_Wages", &TPlayerDetails::wages},
};

} // namespace

SquadWriter::SquadWriter(ImportContext& context, const QDate& weekDate)
    : m_context(context), m_team(context.teamId) {
    const QDateTime week(weekDate.isValid() ? weekDate : TrainingWeekDate(context.clock.now()),
                         QTime(0, 0));
    m_weekSeconds = DatePair::toSeconds(week);
    m_weekText = DatePair::trainingText(week);
}

SquadWriter::~SquadWriter() = default;

int SquadWriter::Write(const std::vector<TPlayerDetails>& players) {
    DbConnection& connection = m_context.db.connection();
    if (!connection.isOpen() && !connection.open())
        return ResultCode::CannotOpen;
    FindPlayers();
    FindWeekRows();
    if (const int rc = ReleaseSquad())
        return rc;
    for (const TPlayerDetails& player : players) {
        int rc = SavePlayer(player);
        if (rc == ResultCode::Ok)
            rc = SaveTraining(player);
        if (rc != ResultCode::Ok)
            return rc;
    }
    return SetSquadNumbers(players);
}

int SquadWriter::WritePlayer(const TPlayerDetails& player, int team, bool training) {
    DbConnection& connection = m_context.db.connection();
    if (!connection.isOpen() && !connection.open())
        return ResultCode::CannotOpen;
    m_team = team;
    FindPlayers(player.id);
    int rc = SavePlayer(player);
    if (rc == ResultCode::Ok && training) {
        FindWeekRows(player.id);
        rc = SaveTraining(player);
    }
    return rc;
}

int SquadWriter::InsertTrainingRow(const TPlayerDetails& player) {
    return InsertTraining(player);
}

// One look at the players instead of one per player of the page.
void SquadWriter::FindPlayers(int player) {
    QString sql = QStringLiteral("Select rowid, PLY_ID, PLY_SquadNo");
    for (const OptionalColumn& column : OptionalColumns)
        sql += QStringLiteral(", ") + QLatin1String(column.column);
    sql += QStringLiteral(" from LRPlayers");
    if (player != 0)
        sql += QStringLiteral(" Where PLY_ID = ?");
    DbStatement query(m_context.db.connection(), sql);
    if (player != 0)
        query.bind(1, player);
    while (query.step()) {
        const qint64 row = query.integer(0);
        const int id = int(query.integer(QStringLiteral("PLY_ID")));
        StoredPlayer& stored = m_players[id];
        // The first row of an id is the one a look-up by id reads.
        if (stored.rows.isEmpty()) {
            for (size_t i = 0; i < OptionalCount; ++i)
                stored.optional[i] = query.integer(QLatin1String(OptionalColumns[i].column));
        }
        stored.rows << row;
        const qint64 number = query.integer(QStringLiteral("PLY_SquadNo"));
        if (number != 0)
            m_numberedRows[int(number)] << NumberedRow{row, id};
    }
}

// A first squad import finds nobody to release; that is no failure.
int SquadWriter::ReleaseSquad() {
    DbStatement release(m_context.db.connection(),
                        QStringLiteral("update LRPlayers Set PLY_TeamID = 0 Where PLY_TeamID = ?"));
    release.bind(1, m_team);
    return run(release, ResultCode::UpdateFailed, false);
}

int SquadWriter::SavePlayer(const TPlayerDetails& player) {
    const auto stored = m_players.find(player.id);
    if (stored != m_players.end())
        return UpdatePlayer(player, *stored);
    const int rc = InsertPlayer(player);
    // A player listed twice finds the row his first listing wrote.
    if (rc == ResultCode::Ok) {
        StoredPlayer inserted;
        inserted.rows << LastInsertedRow();
        for (size_t i = 0; i < OptionalCount; ++i)
            inserted.optional[i] = player.*OptionalColumns[i].value;
        m_players.insert(player.id, inserted);
    }
    return rc;
}

int SquadWriter::InsertPlayer(const TPlayerDetails& player) {
    if (!m_insertPlayer)
        m_insertPlayer = std::make_unique<DbStatement>(
            m_context.db.connection(),
            QStringLiteral("insert into LRPlayers(PLY_ID,PLY_Name,PLY_age,PLY_BatType,"
                           "PLY_BowlType,PLY_leadership,PLY_nationality,PLY_nationality2,"
                           "PLY_Wages,PLY_TimeID,PLY_aggresion,PLY_TeamID,PLY_SquadNo,"
                           "PLY_BowlAggression,PLY_Preference,PLY_Trait) "
                           "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    DbStatement& insert = *m_insertPlayer;
    insert.bind(1, player.id).bind(2, player.name);
    bindAll(insert,
            {player.age, player.battingHand, player.bowlingType, player.leadership, 0, 0,
             player.wages, m_team, player.battingAggression, m_team,
             player.shirtNumber, player.bowlingAggression, player.preference, player.trait},
            3);
    return run(insert, ResultCode::InsertFailed, false);
}

int SquadWriter::UpdatePlayer(const TPlayerDetails& player, StoredPlayer& stored) {
    // A player in the squad belongs to the club: PLY_TimeID keeps that after he leaves, also
    // for a player first stored from a scorecard, whose row has none.
    QString sql = QStringLiteral("update LRPlayers Set PLY_Age = ?, PLY_TeamID = ?, "
                                 "PLY_TimeID = coalesce(nullif(?, 0), PLY_TimeID)");
    QList<qint64> changed;
    for (size_t i = 0; i < OptionalCount; ++i) {
        const int value = player.*OptionalColumns[i].value;
        if (value != 0 && value != stored.optional[i]) {
            sql += QStringLiteral(", ") + QLatin1String(OptionalColumns[i].column) +
                   QStringLiteral(" = ?");
            changed << value;
            stored.optional[i] = value;
        }
    }
    sql += QStringLiteral(", PLY_Name = ? Where rowid = ?");
    DbStatement update(m_context.db.connection(), sql);
    // Another team's player (a transfer-listed page) keeps the club he once had.
    const int club = m_team == m_context.teamId ? m_team : 0;
    for (qint64 row : stored.rows) {
        update.bind(1, player.age).bind(2, m_team).bind(3, club);
        int index = 4;
        for (qint64 value : changed)
            update.bind(index++, value);
        update.bind(index, player.name);
        update.bind(index + 1, row);
        if (const int rc = run(update, ResultCode::UpdateFailed, true))
            return rc;
    }
    return ResultCode::Ok;
}

// One look at the week instead of one per player: the training table holds every week of
// every player the club ever had.
void SquadWriter::FindWeekRows(int player) {
    QString sql =
        QStringLiteral("Select rowid, PTN_PlayerID from LRPlayerTraining Where PTN_Date1 = ?");
    if (player != 0)
        sql += QStringLiteral(" and PTN_PlayerID = ?");
    DbStatement query(m_context.db.connection(), sql);
    query.bind(1, m_weekSeconds);
    if (player != 0)
        query.bind(2, player);
    while (query.step())
        m_weekRows[int(query.integer(1))] << query.integer(0);
}

int SquadWriter::SaveTraining(const TPlayerDetails& player) {
    const auto rows = m_weekRows.constFind(player.id);
    if (rows != m_weekRows.constEnd())
        return UpdateTraining(player, *rows);
    const int rc = InsertTraining(player);
    // A player listed twice finds the row his first listing wrote.
    if (rc == ResultCode::Ok)
        m_weekRows[player.id] << LastInsertedRow();
    return rc;
}

int SquadWriter::InsertTraining(const TPlayerDetails& player) {
    if (!m_insertTraining)
        m_insertTraining = std::make_unique<DbStatement>(
            m_context.db.connection(),
            QStringLiteral(
                "insert into LRPlayerTraining(PTN_Date,PTN_Date1,PTN_PlayerID,PTN_Experience,"
                "PTN_Stamina,PTN_Batting,PTN_Conc,PTN_Bowling,PTN_Cons,PTN_Field,PTN_Wicket,"
                "PTN_BatForm,PTN_BowlForm,PTN_PFL,PTN_NetsStamina,PTN_NetsBat,PTN_NetsBowl,"
                "PTN_NetsField,PTN_NetsWicket,PTN_RVR,PTN_Week,PTN_Season) "
                "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,0,0,0,0,?,0,?)"));
    DbStatement& insert = *m_insertTraining;
    insert.bind(1, m_weekText);
    bindAll(insert,
            {m_weekSeconds, player.id, player.experience, player.stamina, player.batting,
             player.concentration, player.bowling, player.consistency, player.fielding,
             player.wicket, player.battingForm, player.bowlingForm, player.fitness, player.rating,
             m_context.seasonNumber},
            2);
    return run(insert, ResultCode::InsertFailed, false);
}

int SquadWriter::UpdateTraining(const TPlayerDetails& player, const QList<qint64>& rows) {
    if (!m_updateTraining)
        m_updateTraining = std::make_unique<DbStatement>(
            m_context.db.connection(),
            QStringLiteral("update LRPlayerTraining Set PTN_Experience = ?, PTN_Stamina = ?, "
                           "PTN_Batting = ?, PTN_Conc = ?, PTN_Bowling = ?, PTN_Cons = ?, "
                           "PTN_Field = ?, PTN_Wicket = ?, PTN_BatForm = ?, PTN_BowlForm = ?, "
                           "PTN_PFL = ?, PTN_RVR = ?, PTN_Season = ? Where rowid = ?"));
    for (qint64 row : rows) {
        bindAll(*m_updateTraining,
                {player.experience, player.stamina, player.batting, player.concentration,
                 player.bowling, player.consistency, player.fielding, player.wicket,
                 player.battingForm, player.bowlingForm, player.fitness, player.rating,
                 m_context.seasonNumber, row});
        if (const int rc = run(*m_updateTraining, ResultCode::UpdateFailed, true))
            return rc;
    }
    return ResultCode::Ok;
}

// As if each player of the page in turn took his number from whoever wore it (so of two players
// of the page with one number the later keeps it), worked out in memory first; then only the
// outcome is written: players not on the page lose the numbers of the page, and each player of
// the page gets the number he ends with. Unnumbered players are left alone.
int SquadWriter::SetSquadNumbers(const std::vector<TPlayerDetails>& players) {
    QHash<int, int> wearer;   // shirt number -> player of the page
    QHash<int, int> numberOf; // player of the page -> shirt number
    QList<int> order;         // the players of the page, each once
    for (const TPlayerDetails& player : players) {
        const auto previous = numberOf.constFind(player.id);
        if (previous == numberOf.constEnd())
            order << player.id;
        else if (*previous != 0 && wearer.value(*previous) == player.id)
            wearer.remove(*previous);
        if (player.shirtNumber != 0) {
            const auto holder = wearer.constFind(player.shirtNumber);
            if (holder != wearer.constEnd() && *holder != player.id)
                numberOf[*holder] = 0;
            wearer[player.shirtNumber] = player.id;
        }
        numberOf[player.id] = player.shirtNumber;
    }
    if (!m_setSquadNumber)
        m_setSquadNumber = std::make_unique<DbStatement>(
            m_context.db.connection(),
            QStringLiteral("Update LRPlayers Set PLY_SquadNo = ? Where rowid = ?"));
    DbStatement& set = *m_setSquadNumber;
    // Every number of the page was taken from the players who wore it, even one that nobody of
    // the page wears in the end.
    QSet<int> pageNumbers;
    for (const TPlayerDetails& player : players) {
        if (player.shirtNumber != 0)
            pageNumbers.insert(player.shirtNumber);
    }
    for (int number : pageNumbers) {
        for (const NumberedRow& other : m_numberedRows.value(number)) {
            if (numberOf.contains(other.player))
                continue;
            set.bind(1, 0).bind(2, other.row);
            if (const int rc = run(set, ResultCode::UpdateFailed, false))
                return rc;
        }
    }
    for (int id : order) {
        for (qint64 row : m_players.value(id).rows) {
            set.bind(1, numberOf.value(id)).bind(2, row);
            if (const int rc = run(set, ResultCode::UpdateFailed, false))
                return rc;
        }
    }
    return ResultCode::Ok;
}

qint64 SquadWriter::LastInsertedRow() {
    if (!m_lastRow)
        m_lastRow = std::make_unique<DbStatement>(m_context.db.connection(),
                                                  QStringLiteral("select last_insert_rowid()"));
    m_lastRow->step();
    const qint64 row = m_lastRow->integer(0);
    m_lastRow->reset();
    return row;
}
