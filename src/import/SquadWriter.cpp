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

SquadWriter::SquadWriter(ImportContext& context) : m_context(context) {
    const QDateTime week(TrainingWeekDate(context.clock.now()), QTime(0, 0));
    m_weekSeconds = DatePair::toSeconds(week);
    m_weekText = DatePair::trainingText(week);
}

SquadWriter::~SquadWriter() = default;

int SquadWriter::Write(const std::vector<TPlayerDetails>& players) {
    DbConnection& connection = m_context.db.connection();
    if (!connection.isOpen() && !connection.open())
        return ResultCode::CannotOpen;
    m_findPlayer = std::make_unique<DbStatement>(
        connection, QStringLiteral("Select * from LRPlayers Where PLY_ID = ?"));
    FindWeekRows();
    if (const int rc = ReleaseSquad())
        return rc;
    for (const TPlayerDetails& player : players) {
        int rc = SavePlayer(player);
        if (rc == ResultCode::Ok)
            rc = SaveTraining(player);
        if (rc == ResultCode::Ok)
            rc = m_context.db.SetSquadNumber(player.id, player.shirtNumber);
        if (rc != ResultCode::Ok)
            return rc;
    }
    return ResultCode::Ok;
}

// A first squad import finds nobody to release; that is no failure.
int SquadWriter::ReleaseSquad() {
    DbStatement release(m_context.db.connection(),
                        QStringLiteral("update LRPlayers Set PLY_TeamID = 0 Where PLY_TeamID = ?"));
    release.bind(1, m_context.teamId);
    return run(release, ResultCode::UpdateFailed, false);
}

int SquadWriter::SavePlayer(const TPlayerDetails& player) {
    m_findPlayer->bind(1, player.id);
    const bool stored = m_findPlayer->step();
    const int rc = stored ? UpdatePlayer(player, *m_findPlayer) : InsertPlayer(player);
    m_findPlayer->reset();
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
             player.wages, m_context.teamId, player.battingAggression, m_context.teamId,
             player.shirtNumber, player.bowlingAggression, player.preference, player.trait},
            3);
    return run(insert, ResultCode::InsertFailed, false);
}

int SquadWriter::UpdatePlayer(const TPlayerDetails& player, const DbStatement& stored) {
    QString sql = QStringLiteral("update LRPlayers Set PLY_Age = ?, PLY_TeamID = ?");
    QList<qint64> changed;
    for (const OptionalColumn& column : OptionalColumns) {
        const int value = player.*column.value;
        if (value != 0 && value != stored.integer(QLatin1String(column.column))) {
            sql += QStringLiteral(", ") + QLatin1String(column.column) + QStringLiteral(" = ?");
            changed << value;
        }
    }
    sql += QStringLiteral(", PLY_Name = ? Where PLY_ID = ?");
    DbStatement update(m_context.db.connection(), sql);
    update.bind(1, player.age).bind(2, m_context.teamId);
    int index = 3;
    for (qint64 value : changed)
        update.bind(index++, value);
    update.bind(index, player.name);
    update.bind(index + 1, player.id);
    return run(update, ResultCode::UpdateFailed, true);
}

// One look at the week instead of one per player: the training table holds every week of
// every player the club ever had, and it has no index.
void SquadWriter::FindWeekRows() {
    DbStatement query(
        m_context.db.connection(),
        QStringLiteral("Select PTN_PlayerID from LRPlayerTraining Where PTN_Date1 = ?"));
    query.bind(1, m_weekSeconds);
    while (query.step())
        m_weekRows.insert(int(query.integer(0)));
}

int SquadWriter::SaveTraining(const TPlayerDetails& player) {
    if (m_weekRows.contains(player.id))
        return UpdateTraining(player);
    const int rc = InsertTraining(player);
    // A player listed twice finds the row his first listing wrote.
    if (rc == ResultCode::Ok)
        m_weekRows.insert(player.id);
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

int SquadWriter::UpdateTraining(const TPlayerDetails& player) {
    if (!m_updateTraining)
        m_updateTraining = std::make_unique<DbStatement>(
            m_context.db.connection(),
            QStringLiteral("update LRPlayerTraining Set PTN_Experience = ?, PTN_Stamina = ?, "
                           "PTN_Batting = ?, PTN_Conc = ?, PTN_Bowling = ?, PTN_Cons = ?, "
                           "PTN_Field = ?, PTN_Wicket = ?, PTN_BatForm = ?, PTN_BowlForm = ?, "
                           "PTN_PFL = ?, PTN_RVR = ?, PTN_Season = ? "
                           "Where PTN_PlayerID = ? AND PTN_Date1 = ?"));
    bindAll(*m_updateTraining,
            {player.experience, player.stamina, player.batting, player.concentration,
             player.bowling, player.consistency, player.fielding, player.wicket, player.battingForm,
             player.bowlingForm, player.fitness, player.rating, m_context.seasonNumber, player.id,
             m_weekSeconds});
    return run(*m_updateTraining, ResultCode::UpdateFailed, true);
}
