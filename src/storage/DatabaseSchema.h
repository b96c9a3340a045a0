#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <span>
#include <vector>

class TLRDB;
class SettingsStore;
class Prompts;
struct SchemaColumn;

// Creates the tables of a new database file, upgrades the tables of older files and seeds or
// refreshes the reference rows. Runs at every start, before any other data is read.
class DatabaseSchema {
public:
    // Called after each step with its number (1 to StepCount).
    using Progress = std::function<void(int step)>;
    static constexpr int StepCount = 90;
    // The steps from this one on write the reference rows, all in one transaction.
    static constexpr int FirstSeedStep = 52;

    DatabaseSchema(TLRDB& db, SettingsStore& settings, Prompts& prompts);

    // Runs the numbered steps; 0 when all ran, else the code of the step that failed. A failing
    // seed rolls every seed of this run back; tables created and upgraded before it stay.
    // Nothing waits for the user while a transaction is open: the training question is asked
    // between the table steps and the seeds, and its answer is stored with the seeds, so it is
    // asked again at the next start when they do not commit. A file of another program is
    // refused with a message before anything is written (result 4).
    int CreateDatabase(const Progress& progress = {});

    // Whether the open file holds tables and none of them is one of the program's: another
    // program's database, chosen by mistake.
    bool isOtherProgramsDatabase();
    // Every column of the table once CreateDatabase has run: those it creates the table with,
    // then those its upgrades add, in that order.
    static std::vector<SchemaColumn> columnsOf(const char* table);
    // What the user is told about such a file.
    static QString otherProgramsDatabaseText(const QString& path);

    // One numbered step of CreateDatabase. A number past StepCount is an internal error: it
    // reports "Statement Overflow in CreateDatabase" and gives 17.
    int RunStep(int step);

    // Column upgrades of older files: each looks for its marker column in the stored schema
    // text of its table and, when it is missing, adds its columns and sets them in every row.
    // Failing statements are ignored; they give 0.
    int UpgradeMatchesPitchWeather();
    int UpgradeMatchesBotTeam();
    int UpgradePlayersNationality2();
    int UpgradePlayersSquadNo();
    // Also shows the database's message when adding a column fails.
    int UpgradePlayersBowlAggression();
    int UpgradeTeamDataClubInfo();
    int UpgradeTeamDataClubMembers();
    int UpgradeTeamDataRanks();
    // Adds APB_Experience without looking first; the failure when it exists is ignored.
    int AddBiddingExperienceColumn();
    // A pitch table without LRP_From is of an older layout: it is dropped (rows and all) and
    // created anew.
    int UpgradePitchesTable();

    // Older files set PLY_TimeID only for players first stored by a squad page: the players of
    // the current squad ("TeamNumber") get the club there. A failing statement is ignored; 0.
    int UpgradePlayersClub();

    // Training rows dated 1899-12-30 (the undated encoding) are removed: 0, or 72.
    int DeleteUndatedTraining();

    struct ColumnUpgrade {
        const char* table;
        const char* marker;
        std::span<const SchemaColumn> columns;
        const char* update;
    };

private:
    int runColumnUpgrade(const ColumnUpgrade& upgrade, bool reportAlterFailure);
    bool hasMarker(const char* table, const char* marker);
    // The two steps of a table: build its statement, then run it (an existing table stays).
    int prepareCreate(const char* table);
    int createPrepared();
    int openConnection(int step);
    int seedCountry(int index);
    int seedPitchPlans();
    void createIndexes();
    void createTablesWithoutStep();
    int seedRegion();
    void askTrainingQuestion();
    bool hasTable(const char* table);
    void storeTrainingQuestionAsked();
    // Error boxes of the steps: held back while a transaction is open and shown after it ends.
    void report(const QString& text);
    void showHeldReports();
    int seedTrainingKind(int kind);
    int seedSeasonStarts();

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;

    QString m_statement;           // built by the first step of a table's pair
    bool m_wasOpen = false;        // the connection was open when the steps began
    bool m_updateTraining = false; // the user agreed to refresh the later training kinds
    bool m_questionAnswered = false; // the training question was settled in this run
    bool m_newDatabase = false; // the tables were made in this run
    bool m_questionAsked = false;  // ... by asking it, so that the setting is to be stored
    bool m_inTransaction = false;
    QStringList m_heldReports;
    bool m_done = false;           // the last step ran
};
