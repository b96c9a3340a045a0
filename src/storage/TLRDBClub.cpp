// TLRDB: teams, club snapshots, grounds, regions, countries, pitch plans and messages.
#include "storage/TLRDB.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"

// ---- Countries ----

int TLRDB::GetCountryName(int country, QString& name) {
    // The name is set before the connection check, so a caller reads "Unknown" both when the
    // database cannot be opened (CannotOpen) and when no row has that identifier (NoRow).
    name = QStringLiteral("Unknown");
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    // A failing prepare or step throws DbError to the caller; only a missing row turns into a
    // result code.
    DbStatement query(m_connection, QStringLiteral("Select * from LRCountry Where CTY_ID = ?"));
    query.bind(1, country);
    if (!query.step())
        return ResultCode::NoRow;
    name = query.text(QStringLiteral("CTY_Name"));
    return ResultCode::Ok;
}

int TLRDB::GetCountryId(const QString& name, int& country) {
    // The identifier is reset first, so on CannotOpen or NoRow the caller reads 0. The name is
    // bound as a parameter and compared as the exact text; when several rows share it, the first
    // row the step returns decides.
    country = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRCountry Where CTY_Name = ?"));
    query.bind(1, name);
    if (!query.step())
        return ResultCode::NoRow;
    country = int(query.integer(QStringLiteral("CTY_ID")));
    return ResultCode::Ok;
}

int TLRDB::InsertCountry(const CountryRecord& c) {
    // requireChange is off, so any insert that runs without DbError counts as done (0); a DbError
    // gives InsertFailed (70).
    return runWrite(
        QStringLiteral("insert into LRCountry(CTY_ID,CTY_Name,CTY_Abbr,CTY_NetsDay,CTY_NetsTime,"
                       "CTY_FinDay,CTY_FinTime,CTY_RVDiff,CTY_Matches,CTY_ODDay,CTY_FRDDay,"
                       "CTY_FC1Day,CTY_Friendlies,CTY_DailyUpdates,CTY_Image) "
                       "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, c.id).bind(2, c.name).bind(3, c.abbr).bind(4, c.netsDay).bind(5, c.netsTime);
            s.bind(6, c.finDay).bind(7, c.finTime).bind(8, c.rvDiff).bind(9, c.matches);
            s.bind(10, c.odDay).bind(11, c.frdDay).bind(12, c.fc1Day).bind(13, c.friendlies);
            s.bind(14, c.dailyUpdates).bind(15, c.image);
        },
        ResultCode::InsertFailed, false);
}

// CTY_FC1Day keeps the value the row was inserted with.
int TLRDB::UpdateCountry(const CountryRecord& c) {
    // Parameter 14 is the key in the Where clause. With requireChange on, an identifier that has
    // no row gives UpdateFailed (71) rather than 0.
    return runWrite(
        QStringLiteral("Update LRCountry Set CTY_Name = ?, CTY_Abbr = ?, CTY_NetsDay = ?, "
                       "CTY_NetsTime = ?, CTY_FinDay = ?, CTY_FinTime = ?, CTY_RVDiff = ?, "
                       "CTY_Matches = ?, CTY_ODDay = ?, CTY_FRDDay = ?, CTY_Friendlies = ?, "
                       "CTY_DailyUpdates = ?, CTY_Image = ? Where CTY_ID = ?"),
        [&](DbStatement& s) {
            s.bind(1, c.name).bind(2, c.abbr).bind(3, c.netsDay).bind(4, c.netsTime);
            s.bind(5, c.finDay).bind(6, c.finTime).bind(7, c.rvDiff).bind(8, c.matches);
            s.bind(9, c.odDay).bind(10, c.frdDay).bind(11, c.friendlies).bind(12, c.dailyUpdates);
            s.bind(13, c.image).bind(14, c.id);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::SaveCountry(const CountryRecord& country, bool overwrite) {
    QString name;
    // GetCountryName serves only as an existence check; the name it reads is dropped.
    const int rc = GetCountryName(country.id, name);
    if (rc == ResultCode::NoRow)
        return InsertCountry(country);
    // CannotOpen is passed through unchanged. A stored country without overwrite is left as it is
    // and reported as 0.
    if (rc != ResultCode::Ok || !overwrite)
        return rc;
    return UpdateCountry(country);
}

// ---- Regions ----

int TLRDB::GetRegion(int region, QString& name, int& country) {
    name = QStringLiteral("Unknown");
    country = 0;
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection, QStringLiteral("Select * from LRRegion Where RGN_ID = ?"));
    query.bind(1, region);
    if (!query.step())
        return ResultCode::NoRow;
    name = query.text(QStringLiteral("RGN_Name"));
    country = int(query.integer(QStringLiteral("RGN_CountryID")));
    return ResultCode::Ok;
}

int TLRDB::InsertRegion(int region, const QString& name, int country) {
    // The three values go in column order, so parameter 3 is the country identifier.
    return runWrite(
        QStringLiteral("insert into LRRegion(RGN_ID,RGN_Name,RGN_CountryID) values(?,?,?)"),
        [&](DbStatement& s) { s.bind(1, region).bind(2, name).bind(3, country); },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdateRegion(int region, const QString& name, int country) {
    return runWrite(
        QStringLiteral("Update LRREGION Set RGN_Name = ?, RGN_CountryID = ? Where RGN_ID = ?"),
        [&](DbStatement& s) { s.bind(1, name).bind(2, country).bind(3, region); },
        ResultCode::UpdateFailed, true);
}

int TLRDB::SaveRegion(int region, const QString& name, int country) {
    QString storedName;
    int storedCountry = 0;
    // Unlike SaveCountry and SavePitch there is no overwrite flag: a stored region is always
    // rewritten with the given name and country.
    const int rc = GetRegion(region, storedName, storedCountry);
    if (rc == ResultCode::NoRow)
        return InsertRegion(region, name, country);
    return rc != ResultCode::Ok ? rc : UpdateRegion(region, name, country);
}

// ---- Pitch plans ----

int TLRDB::GetPitch(const QString& from, const QString& to, PitchPlan& plan) {
    // The plan is emptied before the connection check, so on CannotOpen or NoRow the caller gets
    // empty texts.
    plan = {};
    if (!ensureOpen())
        return ResultCode::CannotOpen;
    DbStatement query(m_connection,
                      QStringLiteral("Select * from LRPitches Where LRP_From = ? AND LRP_TO = ?"));
    query.bind(1, from).bind(2, to);
    if (!query.step())
        return ResultCode::NoRow;
    plan.current = query.text(QStringLiteral("LRP_Current"));
    // Column names are built from the index: day 0 reads LRP_Day1 and day 4 reads LRP_Day5.
    for (int day = 0; day < 5; ++day)
        plan.days[day] = query.text(QStringLiteral("LRP_Day") + QString::number(day + 1));
    return ResultCode::Ok;
}

int TLRDB::InsertPitch(const QString& from, const QString& to, const PitchPlan& plan) {
    // An empty key gives 0 without writing anything, so SavePitch also reports success for a plan
    // it did not store.
    if (from.isEmpty() || to.isEmpty())
        return ResultCode::Ok;
    return runWrite(
        QStringLiteral("insert into LRPitches(LRP_From,LRP_To,LRP_Current,LRP_Day1,LRP_Day2,"
                       "LRP_Day3,LRP_Day4,LRP_Day5) values(?,?,?,?,?,?,?,?)"),
        [&](DbStatement& s) {
            s.bind(1, from).bind(2, to).bind(3, plan.current);
            // Parameters 1 to 3 take from, to and current; days[0] to days[4] go to parameters 4
            // to 8.
            for (int day = 0; day < 5; ++day)
                s.bind(4 + day, plan.days[day]);
        },
        ResultCode::InsertFailed, false);
}

int TLRDB::UpdatePitch(const QString& from, const QString& to, const PitchPlan& plan) {
    return runWrite(
        QStringLiteral("Update LRPitches Set LRP_Current = ?, LRP_Day1 = ?, LRP_Day2 = ?, "
                       "LRP_Day3 = ?, LRP_Day4 = ?, LRP_Day5 = ? "
                       "Where LRP_From = ? AND LRP_TO = ?"),
        [&](DbStatement& s) {
            s.bind(1, plan.current);
            // Days go to parameters 2 to 6, so the key lands on 7 and 8 in the Where clause, after
            // every Set value.
            for (int day = 0; day < 5; ++day)
                s.bind(2 + day, plan.days[day]);
            s.bind(7, from).bind(8, to);
        },
        ResultCode::UpdateFailed, true);
}

int TLRDB::SavePitch(const QString& from, const QString& to, bool overwrite, const PitchPlan& plan) {
    PitchPlan stored;
    // GetPitch fills stored only so its days can be compared with the plan.
    const int rc = GetPitch(from, to, stored);
    if (rc == ResultCode::NoRow)
        return InsertPitch(from, to, plan);
    if (rc != ResultCode::Ok)
        return rc;
    // The current kind is not compared: it always equals the "from" kind.
    if (!overwrite && stored.days == plan.days)
        return ResultCode::Ok;
    // Reached with overwrite on, or when any day differs. For example, with stored days {X, Y, "",
    // "", ""}, overwrite off and a plan {X, Z, "", "", ""}, day 2 differs and the row is updated;
    // the same days would return 0 without writing.
    return UpdatePitch(from, to, plan);
}
