/*
 * Builds, upgrades and seeds the program's database by running numbered steps in order:
 * CreateDatabase loops over RunStep until step 90 sets m_done or a step gives a non-Ok result.
 * Steps 1 to 3 open the connection, even steps from 4 to 50 build a CREATE statement in
 * m_statement and the following odd step runs it, and some steps then add columns to older tables
 * through runColumnUpgrade. From FirstSeedStep on, the reference rows are written inside one
 * transaction. Error texts go through report, which holds them while m_inTransaction is set. The
 * flags set by askTrainingQuestion decide what storeTrainingQuestionAsked and seedTrainingKind
 * later write.
 */
#include "storage/DatabaseSchema.h"

#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "storage/PitchChangePlans.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/SchemaCheck.h"
#include "storage/SchemaTables.h"
#include "storage/SeedData.h"
#include "storage/TLRDB.h"

#include <QDir>

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// Columns each upgrade adds, with the type text used in its ALTER TABLE statement; columnsOf also
// appends them after the columns a table is created with.
constexpr SchemaColumn MatchesPitchWeather[] = {
    {"LRM_Pitch2", "VARCHAR"}, {"LRM_Pitch3", "VARCHAR"},
    {"LRM_Weather2", "integer"}, {"LRM_Weather3", "integer"}};
constexpr SchemaColumn MatchesBotTeam[] = {{"LRM_BotTeam", "integer"}};
constexpr SchemaColumn PlayersNationality2[] = {{"PLY_nationality2", "integer"}};
constexpr SchemaColumn PlayersSquadNo[] = {{"PLY_SquadNo", "integer"}};
constexpr SchemaColumn PlayersBowlAggression[] = {
    {"PLY_BowlAggression", "integer"}, {"PLY_Preference", "integer"}, {"PLY_Trait", "integer"}};
constexpr SchemaColumn TeamDataClubInfo[] = {
    {"TD_YACond", "integer"}, {"TD_YAInvest", "integer"}, {"TD_SponsersConf", "integer"},
    {"TD_MembersConf", "integer"}, {"TD_ITS", "integer"}};
constexpr SchemaColumn TeamDataClubMembers[] = {{"TD_ClubMembers", "integer"}};
constexpr SchemaColumn TeamDataRanks[] = {
    {"TD_NationalRank", "integer"}, {"TD_GlobalRank", "integer"}, {"TD_ODPos", "integer"},
    {"TD_FCPos", "integer"}, {"TD_TTPos", "integer"}};

using Upgrade = DatabaseSchema::ColumnUpgrade;

// Each upgrade gives its table, the marker column whose name in the stored schema text means the
// upgrade has already run, the columns to add, and an UPDATE that sets the new columns in every
// row.
const Upgrade UpgradeMatchesPitchWeatherDef{
    "LRMatches", "LRM_Weather3", MatchesPitchWeather,
    "UPDATE LRMatches Set LRM_Pitch2 = '', LRM_Pitch3 = '', LRM_Weather2 = 0, LRM_Weather3 = 0 "};
const Upgrade UpgradeMatchesBotTeamDef{"LRMatches", "LRM_BotTeam", MatchesBotTeam,
                                       "UPDATE LRMatches Set LRM_BotTeam = 0 "};
const Upgrade UpgradePlayersNationality2Def{"LRPlayers", "PLY_nationality2", PlayersNationality2,
                                            "UPDATE LRPLayers Set PLY_Nationality2 = 0 "};
const Upgrade UpgradePlayersSquadNoDef{"LRPlayers", "PLY_SquadNo", PlayersSquadNo,
                                       "UPDATE LRPLayers Set PLY_SquadNo = 0 "};
const Upgrade UpgradePlayersBowlAggressionDef{
    "LRPlayers", "PLY_BowlAggression", PlayersBowlAggression,
    "UPDATE LRPLayers Set PLY_BowlAggression = 0 , PLY_Preference = 0, PLY_Trait = 0 ; "};
const Upgrade UpgradeTeamDataClubInfoDef{
    "LRTeamData", "TD_YACond", TeamDataClubInfo,
    "UPDATE LRTeamData Set TD_YACond = 0, TD_YAInvest = 0, TD_SponsersConf = 0, "
    "TD_MembersConf = 0, TD_ITS = 0 "};
const Upgrade UpgradeTeamDataClubMembersDef{"LRTeamData", "TD_ClubMembers", TeamDataClubMembers,
                                            "UPDATE LRTeamData Set TD_ClubMembers = 0 "};
const Upgrade UpgradeTeamDataRanksDef{
    "LRTeamData", "TD_NationalRank", TeamDataRanks,
    "UPDATE LRTeamData Set TD_NationalRank = 0, TD_GlobalRank = 0, TD_ODPos = 0, "
    "TD_FCPos = 0, TD_TTPos = 0 "};

// Read only by columnsOf here, so its order is the order of appended columns: for LRTeamData, the
// club info columns, then TD_ClubMembers, then the rank columns.
const Upgrade* const ColumnUpgrades[] = {
    &UpgradeMatchesPitchWeatherDef, &UpgradeMatchesBotTeamDef,      &UpgradePlayersNationality2Def,
    &UpgradePlayersSquadNoDef,      &UpgradePlayersBowlAggressionDef, &UpgradeTeamDataClubInfoDef,
    &UpgradeTeamDataClubMembersDef, &UpgradeTeamDataRanksDef,
};

// Created at FirstSeedStep by createTablesWithoutStep, not by a numbered pair of steps.
const char* const TablesWithoutStep[] = {"LROrderDefaults"};

// The step at which the file is checked and the table transaction opens, before that step's own
// statement is built.
constexpr int FirstTableStep = 4;
// Steps 52 to 70 map to country indexes 0 to 18; for example, step 60 seeds index 8.
constexpr int FirstCountryStep = 52;
constexpr int LastCountryStep = 70;
// Step 80 seeds training kind 7 (80 - 73).
constexpr int FirstTrainingKindStep = 73; // kind 0, after the training question
constexpr int LastTrainingKindStep = 89;  // kind 16

const QString TrainingQuestion = QStringLiteral(
    "The Training Info has been changed do you wish to update yours to the latest values?");

} // namespace

// The references are kept, so db, settings and prompts must outlive this object.
DatabaseSchema::DatabaseSchema(TLRDB& db, SettingsStore& settings, Prompts& prompts)
    : m_db(db), m_settings(settings), m_prompts(prompts) {}

int DatabaseSchema::CreateDatabase(const Progress& progress) {
    // Every flag of a previous run is cleared, so a second call starts like the first.
    m_done = false;
    m_updateTraining = false;
    m_questionAnswered = false;
    m_questionAsked = false;
    m_newDatabase = false;
    m_inTransaction = false;
    m_heldReports.clear();
    // The table steps share one transaction, so that a new file costs one write to disk instead
    // of one per statement; it is committed before the seeds even when a table step fails, as
    // the tables made before the failure are kept. The seeds have a transaction of their own
    // that a failing seed, or a database error leaving this function, rolls back.
    std::optional<DbTransaction> tables;
    std::optional<DbTransaction> seeding;
    // Ends the open transaction (a failed seeding rolls back), then shows what was held back.
    const auto endTransaction = [&] {
        if (tables) {
            tables->commit();
            tables.reset();
        }
        seeding.reset();
        m_inTransaction = false;
        showHeldReports();
    };
    // Steps 1 to 90 each have a case, so the loop ends when step 90 succeeds or when any step
    // returns non-Ok.
    int step = 0;
    while (!m_done) {
        ++step;
        if (step == FirstTableStep) {
            // A file without LRTraining is treated as new, which later spares it the training
            // question.
            m_newDatabase = !hasTable("LRTraining");
            if (isOtherProgramsDatabase()) {
                // Returns before any transaction opens, so nothing is written to the foreign file.
                m_prompts.error(otherProgramsDatabaseText(m_db.connection().path()));
                return ResultCode::CannotOpen;
            }
            tables.emplace(m_db.connection());
            m_inTransaction = true;
        }
        // Runs before step 52's own RunStep call: the remaining tables and indexes join the table
        // transaction, which is committed before the question and the seeds.
        if (step == FirstSeedStep) {
            createTablesWithoutStep();
            createIndexes();
            endTransaction();
            // Asked with no transaction open: the question may wait as long as the user likes
            // without holding the database from other writers.
            askTrainingQuestion();
            seeding.emplace(m_db.connection());
            m_inTransaction = true;
        }
        const int rc = RunStep(step);
        // Progress is reported even for a failing step, just before its code is returned.
        if (progress)
            progress(step);
        if (rc != ResultCode::Ok) {
            // In the table phase this commits what was made so far; in the seed phase it drops the
            // uncommitted seeding transaction.
            endTransaction();
            return rc;
        }
    }
    // Reached only after step 90 succeeds; the seeds and the training setting commit together
    // here.
    if (seeding)
        seeding->commit();
    m_inTransaction = false;
    showHeldReports();
    return ResultCode::Ok;
}

// The tables have no keys, and every save first looks its row up by the game's identifiers:
// without these indexes each lookup reads the whole table, which grows with every week and
// match imported. They are not unique, as older files may hold repeated rows, and they change
// no table, so other readers of the file are unaffected. A failure leaves the lookups slow but
// right, so it is not an error.
void DatabaseSchema::createIndexes() {
    // tryExec records a failure on the connection and returns false; that result is dropped.
    for (const SchemaIndex& index : SchemaTables::indexes())
        m_db.connection().tryExec(SchemaTables::createStatement(index));
}

// Tables added after the numbered steps were laid down are made here, in the transaction of the
// table steps; a file that has them keeps them as they are.
void DatabaseSchema::createTablesWithoutStep() {
    for (const char* table : TablesWithoutStep) {
        // Checking first keeps an existing table from being replaced.
        if (!hasTable(table))
            m_db.connection().tryExec(SchemaTables::createStatement(SchemaTables::table(table)));
    }
}

bool DatabaseSchema::hasTable(const char* table) {
    // A failed step gives false, as does a count of 0.
    DbStatement query(m_db.connection(), QStringLiteral("select count(*) from sqlite_master "
                                                        "where type = 'table' and name = ?"));
    query.bind(1, QString::fromLatin1(table));
    return query.step() && query.integer(0) > 0;
}

bool DatabaseSchema::isOtherProgramsDatabase() {
    // The test itself belongs to SchemaCheck; this only gives it the current connection.
    return SchemaCheck(m_db.connection()).holdsOnlyOtherTables();
}

std::vector<SchemaColumn> DatabaseSchema::columnsOf(const char* table) {
    const SchemaTable& created = SchemaTables::table(table);
    // Starts from the layout used at creation, then appends upgrade columns for the same table
    // name.
    std::vector<SchemaColumn> columns(created.columns.begin(), created.columns.end());
    const auto known = [&columns](const char* name) {
        // The match ignores case, and it also sees columns appended by earlier upgrades, so a
        // column named by two upgrades appears once.
        return std::any_of(columns.begin(), columns.end(), [name](const SchemaColumn& column) {
            return QLatin1String(column.name).compare(QLatin1String(name), Qt::CaseInsensitive) ==
                   0;
        });
    };
    for (const Upgrade* upgrade : ColumnUpgrades) {
        // The table names must match exactly, since strcmp is case-sensitive.
        if (std::strcmp(upgrade->table, created.name) != 0)
            continue;
        for (const SchemaColumn& column : upgrade->columns) {
            if (!known(column.name))
                columns.push_back(column);
        }
    }
    return columns;
}

QString DatabaseSchema::otherProgramsDatabaseText(const QString& path) {
    // The path is shown with the platform's separators.
    return QStringLiteral("The file \"%1\" is another program's database: none of its tables "
                          "belong to Longroom, so it has been left as it is.\r\nMove it elsewhere "
                          "to start a new database in its place, or use your Longroom database "
                          "file instead.")
        .arg(QDir::toNativeSeparators(path));
}

void DatabaseSchema::report(const QString& text) {
    // While a transaction is open, no error box waits for the user; the text is queued for
    // showHeldReports.
    if (m_inTransaction)
        m_heldReports << text;
    else
        m_prompts.error(text);
}

void DatabaseSchema::showHeldReports() {
    // The list is emptied before any box is shown, so a second call shows nothing again.
    const QStringList held = std::exchange(m_heldReports, {});
    for (const QString& text : held)
        m_prompts.error(text);
}

int DatabaseSchema::RunStep(int step) {
    // Checked before the switch, because these ranges have no cases of their own.
    if (step >= FirstCountryStep && step <= LastCountryStep)
        return seedCountry(step - FirstCountryStep);
    if (step >= FirstTrainingKindStep && step <= LastTrainingKindStep) {
        // The setting is written inside the seeding transaction, so it commits or rolls back with
        // the training rows.
        if (step == FirstTrainingKindStep)
            storeTrainingQuestionAsked();
        return seedTrainingKind(step - FirstTrainingKindStep);
    }
    switch (step) {
    case 1:
    case 2:
    case 3: return openConnection(step);
    case 4: return prepareCreate("LRCountry");
    case 6: return prepareCreate("LRGrounds");
    case 8: return prepareCreate("LRMatchBat");
    case 10: return prepareCreate("LRMatchBowl");
    case 12: return prepareCreate("LRMatchComm");
    case 14: return prepareCreate("LRMatches");
    case 16: return prepareCreate("LRMatchInnings");
    case 18: return prepareCreate("LRMatchReporter");
    case 5:
    case 7:
    case 9:
    case 11:
    case 13:
    case 15:
    case 17:
    case 19: return createPrepared();
    // LRPitches has no pair of steps: when the table is missing, hasMarker finds no schema text,
    // so UpgradePitchesTable creates it.
    case 20: return UpgradePitchesTable();
    case 21: {
        const int rc = UpgradeMatchesPitchWeather();
        // The bot team upgrade runs only when the pitch and weather upgrade gives Ok.
        return rc != ResultCode::Ok ? rc : UpgradeMatchesBotTeam();
    }
    case 22: return prepareCreate("LRPlayers");
    case 23: return createPrepared();
    case 24:
        // These results are ignored; only the bowl aggression upgrade can stop the step before
        // LRPlayerTraining is prepared.
        UpgradePlayersNationality2();
        UpgradePlayersSquadNo();
        {
            const int rc = UpgradePlayersBowlAggression();
            if (rc != ResultCode::Ok)
                return rc;
        }
        return prepareCreate("LRPlayerTraining");
    case 25: return createPrepared();
    case 26: return prepareCreate("LRRegion");
    case 28: return prepareCreate("LRRegistry");
    case 30: return prepareCreate("LRSeason");
    case 32: return prepareCreate("LRSystemSettings");
    case 34: return prepareCreate("LRTeam");
    case 36: return prepareCreate("LRTeamData");
    case 27:
    case 29:
    case 31:
    case 33:
    case 35: return createPrepared();
    case 37:
        // The create result and the three upgrade results are ignored; step 37 always returns Ok.
        createPrepared();
        UpgradeTeamDataClubInfo();
        UpgradeTeamDataClubMembers();
        UpgradeTeamDataRanks();
        return ResultCode::Ok;
    case 38: return prepareCreate("LRTraining");
    case 40: return prepareCreate("LRMessages");
    case 42: return prepareCreate("LRSeasonData");
    case 44: return prepareCreate("LRPlayerNotes");
    case 46: return prepareCreate("LRPlayerStart");
    case 48: return prepareCreate("LRPlayerBidding");
    case 50: return prepareCreate("LRPartnerships");
    case 39:
    case 41:
    case 43:
    case 45:
    case 47:
    case 51: return createPrepared();
    case 49:
        createPrepared();
        return AddBiddingExperienceColumn();
    case 71: return seedPitchPlans();
    case 72: return seedRegion();
    case 90: {
        // Only the undated training delete decides the result; m_done is set only when it gives
        // Ok, so a failure ends CreateDatabase with its code.
        seedSeasonStarts();
        UpgradePlayersClub();
        const int rc = DeleteUndatedTraining();
        m_done = rc == ResultCode::Ok;
        return rc;
    }
    default:
        // Reached only by step numbers below 1 or above 90.
        report(QStringLiteral("Statement Overflow in CreateDatabase"));
        return ResultCode::StepOverflow;
    }
}

int DatabaseSchema::UpgradePlayersClub() {
    int team = 0;
    try {
        team = m_settings.integer(SettingsKeys::TeamNumber);
    } catch (const DbError&) {
        return ResultCode::Ok;
    }
    if (team == 0)
        return ResultCode::Ok;
    try {
        DbStatement update(m_db.connection(),
                           QStringLiteral("Update LRPlayers Set PLY_TimeID = ? Where PLY_TeamID = ? "
                                          "And PLY_TimeID Is Not ?"));
        update.bind(1, team).bind(2, team).bind(3, team);
        update.execute();
    } catch (const DbError&) {
        // The lists of past players stay as short as before; nothing else depends on it.
    }
    return ResultCode::Ok;
}

// A connection that is not open yet is opened, closed and opened again; an open one is kept.
int DatabaseSchema::openConnection(int step) {
    // Only step 1 samples the state; steps 2 and 3 depend on the m_wasOpen value that step 1 set.
    if (step == 1)
        m_wasOpen = m_db.connection().isOpen();
    if (m_wasOpen)
        return ResultCode::Ok;
    if (step == 2) {
        m_db.CloseDatabase();
        return ResultCode::Ok;
    }
    // Step 1 and step 3 both open the file when it was closed at step 1.
    return m_db.OpenDatabase();
}

int DatabaseSchema::prepareCreate(const char* table) {
    // Kept until the next odd step runs it; the next even step overwrites it.
    m_statement = SchemaTables::createStatement(SchemaTables::table(table));
    return ResultCode::Ok;
}

int DatabaseSchema::createPrepared() {
    // An existing table makes the statement fail; the table is left as it is.
    m_db.connection().tryExec(m_statement);
    return ResultCode::Ok;
}

// ---- Upgrades ----

bool DatabaseSchema::hasMarker(const char* table, const char* marker) {
    // Reads the sql text of the first sqlite_master row for the table; no row gives an empty text,
    // so a missing table counts as lacking the marker.
    DbStatement query(m_db.connection(),
                      QStringLiteral("select sql from sqlite_master where tbl_name = ?"));
    query.bind(1, QString::fromLatin1(table));
    const QString schema = query.step() ? query.text(0) : QString();
    // A plain substring test that respects case: the marker may match anywhere in the CREATE text.
    return schema.contains(QLatin1String(marker), Qt::CaseSensitive);
}

int DatabaseSchema::runColumnUpgrade(const ColumnUpgrade& upgrade, bool reportAlterFailure) {
    if (hasMarker(upgrade.table, upgrade.marker))
        return ResultCode::Ok;
    DbConnection& connection = m_db.connection();
    // Each column gets its own ALTER, such as "ALTER TABLE LRPlayers  ADD PLY_SquadNo integer ; ",
    // so one failure does not stop the others.
    for (const SchemaColumn& column : upgrade.columns) {
        const QString alter = QStringLiteral("ALTER TABLE ") + QLatin1String(upgrade.table) +
                              QStringLiteral("  ADD ") + QLatin1String(column.name) +
                              QLatin1Char(' ') + QLatin1String(column.type) + QStringLiteral(" ; ");
        if (!connection.tryExec(alter) && reportAlterFailure)
            report(connection.lastError());
    }
    // Runs even when some ALTERs failed; its own failure is ignored.
    connection.tryExec(QLatin1String(upgrade.update));
    return ResultCode::Ok;
}

int DatabaseSchema::UpgradeMatchesPitchWeather() {
    return runColumnUpgrade(UpgradeMatchesPitchWeatherDef, false);
}

int DatabaseSchema::UpgradeMatchesBotTeam() {
    return runColumnUpgrade(UpgradeMatchesBotTeamDef, false);
}

int DatabaseSchema::UpgradePlayersNationality2() {
    return runColumnUpgrade(UpgradePlayersNationality2Def, false);
}

int DatabaseSchema::UpgradePlayersSquadNo() {
    return runColumnUpgrade(UpgradePlayersSquadNoDef, false);
}

int DatabaseSchema::UpgradePlayersBowlAggression() {
    // The only upgrade whose failed ALTERs reach the user, through report.
    return runColumnUpgrade(UpgradePlayersBowlAggressionDef, true);
}

int DatabaseSchema::UpgradeTeamDataClubInfo() {
    return runColumnUpgrade(UpgradeTeamDataClubInfoDef, false);
}

int DatabaseSchema::UpgradeTeamDataClubMembers() {
    return runColumnUpgrade(UpgradeTeamDataClubMembersDef, false);
}

int DatabaseSchema::UpgradeTeamDataRanks() {
    return runColumnUpgrade(UpgradeTeamDataRanksDef, false);
}

int DatabaseSchema::AddBiddingExperienceColumn() {
    // The SQL is run every time, including on files that already have the column.
    m_db.connection().tryExec(
        QStringLiteral("ALTER TABLE LRPlayerBidding  ADD APB_Experience integer ; "));
    return ResultCode::Ok;
}

int DatabaseSchema::UpgradePitchesTable() {
    if (hasMarker("LRPitches", "LRP_From"))
        return ResultCode::Ok;
    DbConnection& connection = m_db.connection();
    // The old rows are lost; a failing DROP because no table exists is ignored, and the create
    // still runs.
    connection.tryExec(QStringLiteral("DROP TABLE LRPitches "));
    connection.tryExec(SchemaTables::createStatement(SchemaTables::table("LRPitches")));
    return ResultCode::Ok;
}

int DatabaseSchema::DeleteUndatedTraining() {
    // The number is DatePair::Undated written out: rows carrying the undated encoding.
    return m_db.connection().tryExec(
               QStringLiteral("delete from LRPlayerTraining where PTN_Date1 = -2209161600 "))
               ? ResultCode::Ok
               : ResultCode::DeleteFailed;
}

// ---- Seeds ----

int DatabaseSchema::seedCountry(int index) {
    // index comes from RunStep as step - FirstCountryStep.
    const SeedData::Country& seed = SeedData::Countries.at(index);
    CountryRecord country;
    country.id = seed.id;
    country.name = QLatin1String(seed.name);
    country.abbr = QLatin1String(seed.abbr);
    country.netsDay = SeedData::CountryNetsDay;
    country.netsTime = QLatin1String(seed.netsTime);
    country.finDay = SeedData::CountryFinDay;
    country.finTime = QLatin1String(seed.finTime);
    country.rvDiff = 0;
    country.matches = QLatin1String(seed.matches);
    country.odDay = SeedData::CountryODDay;
    country.frdDay = SeedData::CountryFRDDay;
    country.fc1Day = SeedData::CountryFC1Day;
    // Friendlies start with the same text as the matches.
    country.friendlies = country.matches;
    country.dailyUpdates = QLatin1String(seed.dailyUpdates);
    return m_db.SaveCountry(country, true);
}

// Only the result of the last plan counts.
int DatabaseSchema::seedPitchPlans() {
    int rc = ResultCode::Ok;
    for (const PitchChangePlan& seed : PitchChangePlans) {
        PitchPlan plan;
        plan.current = QLatin1String(seed.current);
        // Copies as many day texts as plan.days holds.
        for (std::size_t day = 0; day < plan.days.size(); ++day)
            plan.days[day] = QLatin1String(seed.days[day]);
        rc = m_db.SavePitch(QLatin1String(seed.from), QLatin1String(seed.to), false, plan);
    }
    return rc;
}

int DatabaseSchema::seedRegion() {
    return m_db.SaveRegion(0, QStringLiteral("Unknown"), 0);
}

// Asked once per database file: the setting remembers that it was asked, whatever the answer.
void DatabaseSchema::askTrainingQuestion() {
    // Marked answered first, so storeTrainingQuestionAsked does not ask a second time in the same
    // run.
    m_questionAnswered = true;
    m_questionAsked = false;
    m_updateTraining = false;
    // A database made in this run is given the latest training weeks by its seeds: there is
    // nothing to update, so nothing to ask; it counts as asked.
    if (m_newDatabase) {
        m_questionAsked = true;
        return;
    }
    const QString asked = m_settings.text(SettingsKeys::UpdateTraining);
    // An empty setting or "0" means not yet asked; any other value returns here with
    // m_updateTraining false, so no training rows are overwritten.
    if (!asked.isEmpty() && asked != QLatin1String("0"))
        return;
    // The answer sets m_updateTraining, which only seedTrainingKind reads.
    m_updateTraining = m_prompts.confirm(TrainingQuestion, PromptButtons::YesNo);
    m_questionAsked = true;
}

// Written with the seeds, so that it commits with them or not at all.
void DatabaseSchema::storeTrainingQuestionAsked() {
    if (!m_questionAnswered)
        askTrainingQuestion(); // the step run on its own
    // "1" is written only when the question was asked in this run or the file is new; an earlier
    // value is left alone.
    if (m_questionAsked)
        m_settings.setText(SettingsKeys::UpdateTraining, QStringLiteral("1"));
}

// Only the result of the last age counts.
int DatabaseSchema::seedTrainingKind(int kind) {
    // Existing weeks are overwritten only for kinds past LastKeptTrainingKind, and only after a
    // yes.
    const bool overwrite = kind > SeedData::LastKeptTrainingKind && m_updateTraining;
    int rc = ResultCode::Ok;
    for (int age = SeedData::FirstTrainingAge; age <= SeedData::LastTrainingAge; ++age) {
        // Rows of the table are ages counted from FirstTrainingAge; columns are kinds.
        const double weeks = SeedData::TrainingWeeks[age - SeedData::FirstTrainingAge][kind];
        rc = m_db.SaveTrainingWeeks(kind, age, overwrite, weeks);
    }
    return rc;
}

int DatabaseSchema::seedSeasonStarts() {
    int season = 0;
    for (const SeedData::SeasonStart& start : SeedData::SeasonStarts) {
        // Seasons are numbered from 1 in list order.
        ++season;
        // Each start is stored at midnight of its date; SaveSeasonStart results are ignored, and
        // the function returns Ok.
        const QDateTime date(QDate(start.year, start.month, start.day), QTime(0, 0));
        m_db.SaveSeasonStart(season, true, date);
    }
    return ResultCode::Ok;
}
