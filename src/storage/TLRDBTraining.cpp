// TLRDB: weekly training rows, the training weeks table and the season start dates.
#include "storage/TLRDB.h"

#include "core/Prompts.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

#include <algorithm>

namespace {

// Weeks go to the NUMERIC column as the text of a number with a fixed count of decimals and "."
// as separator; SQLite turns that text into the same number a literal in the statement gives.
QString weeksText(double weeks, int decimals) {
    // Fixed-point format always uses "." and exactly the given decimals: weeksText(2.456, 1) gives
    // "2.5" and weeksText(2.456, 2) gives "2.46". Inserts use 1 decimal and updates use 2, so the
    // same weeks can be stored with different rounding depending on the path.
    return QString::number(weeks, 'f', decimals);
}

constexpr int YoungestTrainingAge = 17;
constexpr int OldestTrainingAge = 35;
// This is what GetTrainingWeeks leaves in weeks when it cannot open the database or finds no row.
constexpr double MissingTrainingWeeks = 11.1;

} // namespace

// ---- Training rows ----

int TLRDB::GetNetsTotals(const QDateTime& week, NetsTotals& totals) {
    // An aggregate without GROUP BY yields one row even for a week with no training rows, so the
    // totals come from that single row.
    totals = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(
        m_connection,
        QStringLiteral("Select Sum (PTN_NetsStamina)as netsstam, Sum (PTN_NetsBat) as netsbat, "
                       "Sum (PTN_NetsBowl) as netsbowl, SUM (PTN_NetsField) as netsfield, "
                       "Sum (PTN_NetsWicket) as netswicket from LRPlayerTraining "
                       "WHERE PTN_Date1 = ?"));
    // The week must match PTN_Date1 to the second.
    query.bind(1, DatePair::toSeconds(week));
    if (!query.step())
        return ResultCode::NoRow;
    totals.stamina = int(query.integer(QStringLiteral("netsstam")));
    totals.batting = int(query.integer(QStringLiteral("netsbat")));
    totals.bowling = int(query.integer(QStringLiteral("netsbowl")));
    totals.fielding = int(query.integer(QStringLiteral("netsfield")));
    totals.wicket = int(query.integer(QStringLiteral("netswicket")));
    return ResultCode::Ok;
}

// Expands each net count into one entry per net in two parallel lists of equal length. For
// example, player 7 with NetsBat 2 and NetsWicket 1 adds Batting, Batting, Wicket to areas and 7,
// 7, 7 to players. A count of 0 or below adds nothing.
int TLRDB::GetNetsAssignments(const QDateTime& week, QStringList& areas, QList<int>& players) {
    areas.clear();
    players.clear();
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPlayerTraining WHERE PTN_Date1 = ?"));
    query.bind(1, DatePair::toSeconds(week));
    static const struct {
        const char* column;
        const char* area;
    } Areas[] = {{"PTN_NetsStamina", "Stamina"},
                 {"PTN_NetsBat", "Batting"},
                 {"PTN_NetsBowl", "Bowling"},
                 {"PTN_NetsField", "Fielding"},
                 {"PTN_NetsWicket", "Wicket"}};
    bool any = false;
    while (query.step()) {
        any = true;
        const int player = int(query.integer(QStringLiteral("PTN_PlayerID")));
        for (const auto& area : Areas) {
            const qint64 nets = query.integer(QLatin1String(area.column));
            for (qint64 n = 0; n < nets; ++n) {
                areas.append(QLatin1String(area.area));
                players.append(player);
            }
        }
    }
    // NoRow means the week has no training rows; rows whose counts are all zero still give Ok with
    // empty lists.
    return any ? ResultCode::Ok : ResultCode::NoRow;
}

// ---- Training weeks ----

int TLRDB::GetTrainingWeeks(int kind, int age, double& weeks) {
    weeks = MissingTrainingWeeks;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // Ages outside the table are clamped before the lookup: 40 reads the age 35 row and 15 reads
    // the age 17 row.
    age = std::clamp(age, YoungestTrainingAge, OldestTrainingAge);
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRTraining Where LRT_Age = ? AND LRT_TYpe = ?"));
    query.bind(1, age).bind(2, kind);
    if (!query.step())
        return ResultCode::NoRow;
    weeks = query.real(QStringLiteral("LRT_Weeks"));
    return ResultCode::Ok;
}

int TLRDB::InsertTrainingWeeks(int kind, int age, double weeks) {
    return runWrite(
        QStringLiteral("insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(?,?,?)"),
        [&](DbStatement& s) { s.bind(1, age).bind(2, kind).bind(3, weeksText(weeks, 1)); },
        ResultCode::InsertFailed, false);
}

// Works as an upsert: a missing (age, type) row is inserted with 2 decimals rather than reported
// as a failed update. The presence query ends in its own block before any write.
int TLRDB::UpdateTrainingWeeks(int kind, int age, double weeks) {
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    bool present = false;
    {
        DbStatement query(m_connection,
                          QStringLiteral("Select * from LRTraining where LRT_Age = ? AND LRT_Type = ?"));
        query.bind(1, age).bind(2, kind);
        present = query.step();
    }
    const QString text = weeksText(weeks, 2);
    if (!present) {
        return runWrite(
            QStringLiteral("insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(?,?,?)"),
            [&](DbStatement& s) { s.bind(1, age).bind(2, kind).bind(3, text); },
            ResultCode::InsertFailed, false);
    }
    const int rc = runWrite(
        QStringLiteral("Update LRTraining Set LRT_Weeks = ? Where LRT_Age = ? AND LRT_Type = ?"),
        [&](DbStatement& s) { s.bind(1, text).bind(2, age).bind(3, kind); },
        ResultCode::UpdateFailed, true);
    // The prompt appears only in diagnostic mode; rc is returned either way.
    if (rc != ResultCode::Ok && DiagnosticMode)
        m_prompts.error(QStringLiteral("Error in Update : "));
    return rc;
}

// NoRow leads to an insert. CannotOpen and other failures are returned as they are. An existing
// row with overwrite false returns Ok and stays unchanged.
int TLRDB::SaveTrainingWeeks(int kind, int age, bool overwrite, double weeks) {
    double existing = 0.0;
    const int rc = GetTrainingWeeks(kind, age, existing);
    if (rc == ResultCode::NoRow)
        return InsertTrainingWeeks(kind, age, weeks);
    if (rc != ResultCode::Ok || !overwrite)
        return rc;
    return UpdateTrainingWeeks(kind, age, weeks);
}

// ---- Season starts ----

int TLRDB::GetSeasonStart(int season, QDateTime& start) {
    // A null QDateTime is what callers get on CannotOpen or NoRow.
    start = QDateTime();
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRSeasonData Where SD_SeasonNum = ?"));
    query.bind(1, season);
    if (!query.step())
        return ResultCode::NoRow;
    // Read from the seconds column; SD_StartDate holds display text only.
    start = DatePair::fromSeconds(query.integer(QStringLiteral("SD_StartDate1")));
    return ResultCode::Ok;
}

int TLRDB::InsertSeasonStart(int season, const QDateTime& start) {
    return runWrite(
        QStringLiteral("insert into LRSeasonData(SD_SeasonNum,SD_StartDate,SD_StartDate1) "
                       "values(?,?,?)"),
        [&](DbStatement& s) {
            // Both columns are written from the same start: display text in SD_StartDate and
            // seconds in SD_StartDate1, which GetSeasonStart reads back.
            s.bind(1, season).bind(2, DatePair::displayText(start)).bind(3, DatePair::toSeconds(start));
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdateSeasonStart(int season, const QDateTime& start) {
    return runWrite(
        QStringLiteral("Update LRSeasonData Set SD_StartDate = ?, SD_StartDate1 = ? "
                       "WHERE SD_SeasonNum = ?"),
        [&](DbStatement& s) {
            s.bind(1, DatePair::displayText(start)).bind(2, DatePair::toSeconds(start)).bind(3, season);
        },
        ResultCode::UpdateFailed, true);
}

// Same flow as SaveTrainingWeeks: insert when missing, keep the existing date unless overwrite is
// set, and pass on any other failure code.
int TLRDB::SaveSeasonStart(int season, bool overwrite, const QDateTime& start) {
    QDateTime existing;
    const int rc = GetSeasonStart(season, existing);
    if (rc == ResultCode::NoRow)
        return InsertSeasonStart(season, start);
    if (rc != ResultCode::Ok || !overwrite)
        return rc;
    return UpdateSeasonStart(season, start);
}
