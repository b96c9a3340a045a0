/*
 * Builds databases, alters them one way at a time, and checks what SchemaCheck reports.
 * foreignObjects and tableProblems return text findings that name each object or column the
 * program would not have made. holdsOnlyOtherTables tells a file of another program's tables apart
 * from an empty file or one that has any program table. Findings are joined into one string, so
 * each case only has to find its expected phrase somewhere in it, and a failure prints everything
 * found.
 */
#include "storage/SchemaCheck.h"

#include "storage/DbConnection.h"
#include "storage/PageArchive.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

QString joined(const QStringList& list) {
    return list.join(QStringLiteral(" | "));
}

} // namespace

TEST(SchemaCheck, TheProgramsOwnDatabasePasses) {
    ImportTestDatabase database;
    database.addPlayer(101, 7);
    SchemaCheck check(database.connection());
    // A database from ImportTestDatabase with one player added must give no finding at all; the
    // streamed text lists any that do appear.
    EXPECT_TRUE(check.foreignObjects().isEmpty()) << joined(check.foreignObjects()).toStdString();
    EXPECT_TRUE(check.tableProblems().isEmpty()) << joined(check.tableProblems()).toStdString();
    // The file holds the program's own tables, so it does not count as holding only other tables.
    EXPECT_FALSE(check.holdsOnlyOtherTables());
}

// Each change to a database the program made is found and named.
TEST(SchemaCheck, WhatTheProgramDoesNotMakeIsNamed) {
    struct Case {
        const char* name;
        const char* sql;
        const char* found; // in foreignObjects() or tableProblems()
    };
    // The expected phrases show the form of the findings. Foreign objects read 'the <kind>
    // <name>', a changed table is named by quoting the offending declaration such as 'RGN_ID
    // integer NOT NULL', and lost parts read 'is missing'. ANALYZE creates SQLite's sqlite_stat1
    // table, which also counts as foreign. An index under one of the program's own names is still
    // named if it is unique, partial, on an expression or on other columns, so indexes are
    // compared by their definition and not by name alone.
    const Case cases[] = {
        {"a trigger",
         "CREATE TRIGGER t AFTER INSERT ON LRPlayers BEGIN DELETE FROM LRMatches; END;",
         "the trigger t"},
        {"a trigger that refuses writes",
         "CREATE TRIGGER stop BEFORE INSERT ON LRMatches BEGIN SELECT RAISE(ABORT, 'no'); END;",
         "the trigger stop"},
        {"a view", "CREATE VIEW v AS SELECT * FROM LRPlayers;", "the view v"},
        {"a table of its own", "CREATE TABLE Notes (x);", "the table Notes"},
        {"SQLite's statistics", "ANALYZE;", "the table sqlite_stat1"},
        {"a unique index", "CREATE UNIQUE INDEX once ON LRPlayers (PLY_ID);", "the index once"},
        {"a unique index under the program's name",
         "DROP INDEX LRIdx_Players; CREATE UNIQUE INDEX LRIdx_Players ON LRPlayers (PLY_ID);",
         "the index LRIdx_Players"},
        {"the program's index on an expression",
         "DROP INDEX LRIdx_Matches; CREATE INDEX LRIdx_Matches ON LRMatches (LRM_MatchID + 1);",
         "the index LRIdx_Matches"},
        {"the program's index partial",
         "DROP INDEX LRIdx_Matches; "
         "CREATE INDEX LRIdx_Matches ON LRMatches (LRM_MatchID) WHERE LRM_MatchID > 5;",
         "the index LRIdx_Matches"},
        {"the program's index on other columns",
         "DROP INDEX LRIdx_MatchBat; "
         "CREATE INDEX LRIdx_MatchBat ON LRMatchBat (ABT_MatchID, ABT_Innings);",
         "the index LRIdx_MatchBat"},
        {"a generated column", "ALTER TABLE LRPlayers ADD COLUMN Twice AS (PLY_ID * 2);",
         "the generated column LRPlayers.Twice"},
        {"a column of its own", "ALTER TABLE LRTeam ADD COLUMN Motto text;",
         "the column LRTeam.Motto"},
        {"a column that may not be empty",
         "DROP TABLE LRRegion; CREATE TABLE LRRegion (RGN_ID integer NOT NULL, RGN_Name "
         "varchar(100), RGN_CountryID integer);",
         "RGN_ID integer NOT NULL"},
        {"a check on the table",
         "DROP TABLE LRRegion; CREATE TABLE LRRegion (RGN_ID integer, RGN_Name varchar(100), "
         "RGN_CountryID integer, CHECK (RGN_ID > 0));",
         "CHECK (RGN_ID > 0)"},
        {"a key",
         "DROP TABLE LRRegion; CREATE TABLE LRRegion (RGN_ID integer PRIMARY KEY, RGN_Name "
         "varchar(100), RGN_CountryID integer);",
         "RGN_ID integer PRIMARY KEY"},
        {"a table without row ids",
         "DROP TABLE LRRegion; CREATE TABLE LRRegion (RGN_ID integer PRIMARY KEY, RGN_Name "
         "varchar(100), RGN_CountryID integer) WITHOUT ROWID;",
         "the table LRRegion as"},
        {"the matches with one column",
         "DROP TABLE LRMatches; CREATE TABLE LRMatches (LRM_MatchID Integer);",
         "the table LRMatches is missing its column LRM_Date"},
        {"the players without their names",
         "ALTER TABLE LRPlayers DROP COLUMN PLY_Name;",
         "the table LRPlayers is missing its column PLY_Name"},
        {"a table missing", "DROP TABLE LRPartnerships;", "the table LRPartnerships is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database per case keeps one case's change from showing up in the next.
        ImportTestDatabase database;
        // Several cases drop and recreate an object in one string, so they depend on exec running
        // every statement in it.
        database.connection().exec(QString::fromLatin1(c.sql));
        SchemaCheck check(database.connection());
        const QString found = joined(check.foreignObjects() + check.tableProblems());
        EXPECT_TRUE(found.contains(QString::fromLatin1(c.found))) << found.toStdString();
    }
}

TEST(SchemaCheck, AnotherProgramsDatabaseHoldsOnlyOtherTables) {
    const struct {
        const char* name;
        const char* sql;
        bool onlyOther;
    } cases[] = {
        {"an empty file", "", false},
        {"another program's tables", "CREATE TABLE Recipes (name text);", true},
        {"one of the program's tables among others",
         "CREATE TABLE Recipes (name text); CREATE TABLE lrplayers (PLY_ID integer);", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase database;
        if (*c.sql)
            database.connection().exec(QString::fromLatin1(c.sql));
        // An empty file gives false, as a file with a program table does. The lowercase lrplayers
        // case shows that a program table is recognised whatever the case of its name.
        EXPECT_EQ(SchemaCheck(database.connection()).holdsOnlyOtherTables(), c.onlyOther);
    }
}

// The page archive is made by the first import: a file with it passes as the program's own, a
// file without it too, and a changed archive table is named like any other.
TEST(SchemaCheck, ThePageArchiveMayBeMissingAndIsCheckedWhenPresent) {
    const struct {
        const char* name;
        const char* sql;
        const char* found; // empty: the file passes
    } cases[] = {
        {"no archive", "", ""},
        {"the archive as an import makes it", "", ""},
        {"a column of its own in the archive", "ALTER TABLE LRPageArchive ADD COLUMN Note text;",
         "the column LRPageArchive.Note"},
        {"the archive without its pages", "ALTER TABLE LRPageArchive DROP COLUMN ARC_Page;",
         "the table LRPageArchive is missing its column ARC_Page"},
        {"a trigger on the archive",
         "CREATE TRIGGER keep BEFORE DELETE ON LRPageArchive BEGIN SELECT RAISE(ABORT, 'no'); "
         "END;",
         "the trigger keep"},
        {"a unique index under the archive's name",
         "DROP INDEX LRIdx_PageArchive; CREATE UNIQUE INDEX LRIdx_PageArchive ON LRPageArchive "
         "(ARC_Hash);",
         "the index LRIdx_PageArchive"},
        {"a key in the archive",
         "DROP TABLE LRPageArchive; CREATE TABLE LRPageArchive (ARC_ID Integer PRIMARY KEY, "
         "ARC_Kind Integer, ARC_Moment VARCHAR, ARC_Moment1 Integer, ARC_TeamID Integer, "
         "ARC_SeasonNo Integer, ARC_MatchType Integer, ARC_BotTeam Integer, ARC_NetsWeek "
         "Integer, ARC_Overwrite Integer, ARC_Size Integer, ARC_Hash VARCHAR, ARC_Page BLOB);",
         "ARC_ID Integer PRIMARY KEY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportTestDatabase database;
        // Every case except 'no archive' stores a page first, which creates the archive table as
        // an import leaves it; any change then runs on that table. A recreated table with ARC_ID
        // as PRIMARY KEY is reported by quoting that declaration, as with LRRegion.
        if (std::string_view(c.name) != "no archive") {
            ArchivedPage page;
            page.kind = 2;
            PageArchive(database.connection()).store(page, QStringLiteral("<html>squad</html>"));
        }
        if (*c.sql)
            database.connection().exec(QString::fromLatin1(c.sql));
        SchemaCheck check(database.connection());
        const QString found = joined(check.foreignObjects() + check.tableProblems());
        // An empty expected phrase means the file must pass with no finding at all, as in both the
        // 'no archive' case and the untouched-archive case.
        if (*c.found)
            EXPECT_TRUE(found.contains(QString::fromLatin1(c.found))) << found.toStdString();
        else
            EXPECT_TRUE(found.isEmpty()) << found.toStdString();
    }
}
