/*
 * Runs the export subcommand against a model database and checks the tables it writes. The fixture
 * holds the own team and an opponent whose name has a comma, and two squad players with names
 * built to trouble CSV and spreadsheets. It also holds a third player with team 0, weekly rows for
 * two players, a home one-day match with one innings, an away first-class match a year later,
 * three batting lines and one bowling spell. run builds the command line, csv reads the output
 * back through readCsv, and json parses it as an array. count asks the database directly, so
 * expected row counts and sums come from the stored data rather than being typed in. column picks
 * values by header name, so the tests do not depend on column order.
 */
#include "storage/DbStatement.h"
#include "support/CsvReader.h"
#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The stored data through longroom-cli export: every table as CSV read back by a spreadsheet's
// rules and as JSON, the figures equal to the database's, the filters, and the exit codes of
// wrong arguments.
namespace {

// The output is kept as raw bytes so line ends and a byte-order mark can be checked exactly.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

// A name with everything a CSV field must survive, and one that a spreadsheet would run.
const QString AwkwardName = QStringLiteral("D'Souza, \"Raj\"\nराज Дравид");
const QString FormulaName = QStringLiteral("=HYPERLINK(\"x\")");

class CliExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.setSetting("TeamNumber", MatchRows::Team);
        // Stored as a team so the matches can name it. Its comma must come back inside a single
        // CSV field, and InsertTeam must return 0.
        TeamRecord rovers;
        rovers.id = MatchRows::Opponent;
        rovers.name = QStringLiteral("Rovers, Town");
        ASSERT_EQ(db.lr.InsertTeam(rovers), 0);
        db.addPlayer({.id = 1, .name = AwkwardName, .teamId = MatchRows::Team});
        db.addPlayer({.id = 2, .name = FormulaName, .teamId = MatchRows::Team});
        // Team 0 puts this player outside the squad, so the players table leaves him out while a
        // batting line can still name him as the bowler.
        db.addPlayer({.id = 3, .name = QStringLiteral("Old Hand"), .teamId = 0});
        // Player 1 gets two weeks, so the players table must pick the newer one (batting 12) while
        // training keeps both rows.
        db.addWeek(1, {.date = QDate(2009, 2, 28), .season = 12, .batting = 11});
        db.addWeek(1, {.date = QDate(2009, 3, 7), .season = 12, .batting = 12});
        db.addWeek(2, {.date = QDate(2009, 3, 7), .season = 12});
        // A one-day home match in season 12 and a first-class away match a year later.
        rows.match({.id = 1, .type = 3, .winner = MatchRows::Team});
        rows.innings({.match = 1, .innings = 1, .runs = 250, .wickets = 6});
        rows.match({.id = 2, .type = 4, .date = QDate(2010, 3, 1), .home = MatchRows::Opponent,
                    .away = MatchRows::Team});
        rows.bat({.match = 1, .player = 1, .runs = 45, .balls = 60, .howOut = 8, .bowler = 3,
                  .fours = 5, .sixes = 1});
        rows.bat({.match = 1, .player = 2, .runs = 0, .balls = 3, .position = 2, .howOut = 4});
        rows.bat({.match = 2, .player = 1, .runs = 101, .balls = 120, .innings = 2});
        rows.bowl({.match = 1, .player = 2, .overs = 100, .runs = 31, .wickets = 2});
    }

    // With withDb false, a test can give its own --db, here one that does not exist, without a
    // second --db in front of it.
    CliRun run(const QStringList& arguments, bool withDb = true) {
        QProcess process;
        QStringList all{QStringLiteral("export")};
        if (withDb)
            all << QStringLiteral("--db") << db.db.path();
        process.start(QStringLiteral(LONGROOM_CLI_PATH), all + arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), process.readAllStandardOutput(),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // The table as CSV, read back; the header row first.
    QList<QStringList> csv(const QStringList& arguments) {
        const CliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        // The output is decoded as UTF-8 before parsing. read.ok is false when the text breaks CSV
        // rules.
        const CsvReadResult read = readCsv(QString::fromUtf8(result.out));
        EXPECT_TRUE(read.ok) << result.out.toStdString();
        return read.rows;
    }

    QJsonArray json(const QStringList& arguments) {
        const CliRun result = run(arguments + QStringList{QStringLiteral("--format"),
                                                          QStringLiteral("json")});
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        QJsonParseError error;
        // Parse errors are reported through error. A document that is not an array gives an empty
        // array.
        const QJsonArray array = QJsonDocument::fromJson(result.out, &error).array();
        EXPECT_EQ(error.error, QJsonParseError::NoError) << result.out.toStdString();
        return array;
    }

    qint64 count(const QString& sql) {
        DbStatement query(db.connection(), sql);
        // Returns -1 when no row comes back.
        return query.step() ? query.integer(0) : -1;
    }

    ModelDatabase db{MatchRows::Team};
    MatchRows rows{db.lr};
};

// The values of one column by the header's name.
QStringList column(const QList<QStringList>& table, const QString& name) {
    QStringList values;
    // An empty table, with not even a header, gives no values.
    if (table.isEmpty())
        return values;
    // A header that is not found gives "<no column>" for every row, so a comparison fails visibly
    // with the right length. value() gives an empty string for a short row.
    const qsizetype index = table.first().indexOf(name);
    for (qsizetype row = 1; row < table.size(); ++row)
        values << (index < 0 ? QStringLiteral("<no column>") : table.at(row).value(index));
    return values;
}

} // namespace

// One CSV row per stored batting line with the database's figures; the awkward name comes back
// identical and the formula name as text.
TEST_F(CliExportTest, BattingCsvHasEveryStoredLineWithItsFigures) {
    const QList<QStringList> table = csv({QStringLiteral("batting"), QStringLiteral("--format"),
                                          QStringLiteral("csv")});
    // One header row plus one row for each stored batting line.
    ASSERT_EQ(table.size(), count(QStringLiteral("select count(*) from LRMatchBat")) + 1);
    EXPECT_EQ(column(table, QStringLiteral("matchId")),
              QStringList({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(column(table, QStringLiteral("runs")),
              QStringList({QStringLiteral("45"), QStringLiteral("0"), QStringLiteral("101")}));
    EXPECT_EQ(column(table, QStringLiteral("balls")),
              QStringList({QStringLiteral("60"), QStringLiteral("3"), QStringLiteral("120")}));
    EXPECT_EQ(column(table, QStringLiteral("fours")).value(0), QStringLiteral("5"));
    EXPECT_EQ(column(table, QStringLiteral("sixes")).value(0), QStringLiteral("1"));
    // The formula name comes back with a leading apostrophe, so a spreadsheet shows it as text.
    // The awkward name, with its comma, quotes, newline and non-Latin letters, survives quoting
    // unchanged.
    EXPECT_EQ(column(table, QStringLiteral("playerName")),
              QStringList({AwkwardName, QLatin1Char('\'') + FormulaName, AwkwardName}));
    // Each line's dismissal code comes with its word beside it.
    EXPECT_EQ(column(table, QStringLiteral("howOutWord")),
              QStringList({QStringLiteral("b."), QStringLiteral("not"), QStringLiteral("b.")}));
    // Player 3, outside the squad, is the bowler of the first line.
    EXPECT_EQ(column(table, QStringLiteral("bowlerName")).value(0), QStringLiteral("Old Hand"));
    EXPECT_EQ(column(table, QStringLiteral("matchDate")).value(0),
              QStringLiteral("2009-03-01T10:00:00"));

    // Sums over every line agree with the database's.
    qint64 runs = 0;
    // The total over every row must match the database's own sum, so no line is lost or doubled.
    for (const QString& value : column(table, QStringLiteral("runs")))
        runs += value.toLongLong();
    EXPECT_EQ(runs, count(QStringLiteral("select sum(ABT_Runs) from LRMatchBat")));
}

// CSV by the rules: CRLF line ends, no byte-order mark unless asked for.
TEST_F(CliExportTest, CsvEndsLinesWithCrLfAndTakesAByteOrderMarkOnRequest) {
    const CliRun plain = run({QStringLiteral("bowling")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.out.startsWith("matchId,")) << plain.out.left(20).toStdString();
    // The bowling table has one line plus the header, so there are two line ends. The count of
    // '\n' equals the count of "\r\n", so no bare LF appears.
    EXPECT_EQ(plain.out.count("\r\n"), 2);
    EXPECT_EQ(plain.out.count('\n'), 2);

    const CliRun marked = run({QStringLiteral("bowling"), QStringLiteral("--bom")});
    ASSERT_EQ(marked.exitCode, 0);
    // --bom changes nothing but the three leading UTF-8 bytes.
    EXPECT_EQ(marked.out, QByteArray("\xEF\xBB\xBF") + plain.out);
}

// JSON with numbers as numbers, ISO dates, the words beside the codes and names untouched.
TEST_F(CliExportTest, JsonHasNumbersDatesAndWords) {
    const QJsonArray matches = json({QStringLiteral("matches")});
    ASSERT_EQ(matches.size(), 2);
    const QJsonObject first = matches.at(0).toObject();
    // Numbers are written as JSON numbers, not strings.
    EXPECT_TRUE(first.value(QStringLiteral("matchId")).isDouble());
    EXPECT_EQ(first.value(QStringLiteral("matchType")).toInt(), 3);
    EXPECT_EQ(first.value(QStringLiteral("matchTypeWord")).toString(), QStringLiteral("One Day"));
    EXPECT_EQ(first.value(QStringLiteral("date")).toString(), QStringLiteral("2009-03-01T10:00:00"));
    // The opponent is the away team of the home match, with its comma intact.
    EXPECT_EQ(first.value(QStringLiteral("awayTeam")).toString(), QStringLiteral("Rovers, Town"));
    EXPECT_EQ(matches.at(1).toObject().value(QStringLiteral("matchTypeWord")).toString(),
              QStringLiteral("First Class"));

    const QJsonArray batting = json({QStringLiteral("batting")});
    ASSERT_EQ(batting.size(), 3);
    // In JSON the formula name keeps no apostrophe.
    EXPECT_EQ(batting.at(1).toObject().value(QStringLiteral("playerName")).toString(), FormulaName);
    EXPECT_EQ(batting.at(0).toObject().value(QStringLiteral("runs")).toDouble(), 45.0);
    // A batting line with no fielder gives null, not an empty string.
    EXPECT_TRUE(batting.at(0).toObject().value(QStringLiteral("fielderName")).isNull());
}

// The filters narrow the match tables as the stats command does; --type 0 is every known type.
TEST_F(CliExportTest, SeasonAndTypeNarrowTheMatchTables) {
    struct Case {
        QStringList arguments;
        QStringList matchIds;
    };
    // Match 1 is in season 12 and match 2 is a year later, so --season 12 drops match 2. Season 12
    // with type 4 gives a table with a header and no rows.
    const Case cases[] = {
        {{QStringLiteral("batting")}, {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2")}},
        {{QStringLiteral("batting"), QStringLiteral("--type"), QStringLiteral("4")},
         {QStringLiteral("2")}},
        {{QStringLiteral("batting"), QStringLiteral("--season"), QStringLiteral("12")},
         {QStringLiteral("1"), QStringLiteral("1")}},
        {{QStringLiteral("matches"), QStringLiteral("--season"), QStringLiteral("12"),
          QStringLiteral("--type"), QStringLiteral("4")},
         {}},
        {{QStringLiteral("innings"), QStringLiteral("--type"), QStringLiteral("3")},
         {QStringLiteral("1")}},
        {{QStringLiteral("bowling"), QStringLiteral("--type"), QStringLiteral("0")},
         {QStringLiteral("1")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const QList<QStringList> table = csv(c.arguments);
        // Even a table with no rows must print its header.
        ASSERT_FALSE(table.isEmpty());
        EXPECT_EQ(column(table, QStringLiteral("matchId")), c.matchIds);
    }
}

// The squad with its newest week, every weekly row, and the club's statistics.
TEST_F(CliExportTest, PlayersTrainingAndStatisticsTables) {
    const QJsonArray players = json({QStringLiteral("players")});
    // Only the two squad players are listed; player 3, with team 0, is left out.
    ASSERT_EQ(players.size(), 2);
    QJsonObject awkward;
    // Row order is not assumed; the player is found by id.
    for (const QJsonValue& player : players) {
        if (player.toObject().value(QStringLiteral("id")).toInt() == 1)
            awkward = player.toObject();
    }
    EXPECT_EQ(awkward.value(QStringLiteral("name")).toString(), AwkwardName);
    EXPECT_EQ(awkward.value(QStringLiteral("batting")).toInt(), 12);
    EXPECT_FALSE(awkward.value(QStringLiteral("battingWord")).toString().isEmpty());
    // The newer of player 1's two weeks.
    EXPECT_EQ(awkward.value(QStringLiteral("weekDate")).toString(), QStringLiteral("2009-03-07"));

    const QList<QStringList> training = csv({QStringLiteral("training")});
    ASSERT_EQ(training.size(), count(QStringLiteral("select count(*) from LRPlayerTraining")) + 1);
    // Training keeps every weekly row; the first is the older week, with batting 11.
    EXPECT_EQ(column(training, QStringLiteral("batting")).mid(0, 1),
              QStringList({QStringLiteral("11")}));
    EXPECT_EQ(column(training, QStringLiteral("date")).value(0), QStringLiteral("2009-02-28"));

    // With --type 3, player 1 has one innings of 45 from match 1; match 2 is type 4 and is left
    // out.
    const QJsonArray statistics = json({QStringLiteral("statistics"), QStringLiteral("--type"),
                                        QStringLiteral("3")});
    bool found = false;
    for (const QJsonValue& row : statistics) {
        const QJsonObject object = row.toObject();
        if (object.value(QStringLiteral("playerId")).toInt() != 1)
            continue;
        found = true;
        EXPECT_EQ(object.value(QStringLiteral("runs")).toInt(), 45);
        EXPECT_EQ(object.value(QStringLiteral("innings")).toInt(), 1);
    }
    EXPECT_TRUE(found);
}

// --out writes the file and nothing to the standard output.
TEST_F(CliExportTest, OutWritesTheFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("batting.csv"));
    const CliRun result = run({QStringLiteral("batting"), QStringLiteral("--out"), path});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file matches, byte for byte, what the same export prints without --out.
    EXPECT_EQ(file.readAll(), run({QStringLiteral("batting")}).out);

    // A path inside a missing folder cannot be opened, so the export exits with 1.
    const CliRun blocked = run({QStringLiteral("batting"), QStringLiteral("--out"),
                                folder.filePath(QStringLiteral("missing/batting.csv"))});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.contains(QStringLiteral("cannot write"))) << blocked.err.toStdString();
}

// Usage errors exit 2, failures 1, each saying why.
TEST_F(CliExportTest, WrongArgumentsSayWhy) {
    struct Case {
        QStringList arguments;
        int exitCode;
        const char* says;
    };
    // A malformed value is a usage error (exit 2). A well-formed season that cannot be served is a
    // failure (exit 1) whose message names the season.
    const Case cases[] = {
        {{}, 2, "one table"},
        {{QStringLiteral("wages")}, 2, "unknown table wages"},
        {{QStringLiteral("batting"), QStringLiteral("bowling")}, 2, "one table"},
        {{QStringLiteral("batting"), QStringLiteral("--format"), QStringLiteral("xml")}, 2,
         "--format takes csv or json"},
        {{QStringLiteral("batting"), QStringLiteral("--type"), QStringLiteral("8")}, 2,
         "--type takes a whole number from 0 to 7"},
        {{QStringLiteral("batting"), QStringLiteral("--season"), QStringLiteral("x")}, 2,
         "--season takes a whole number"},
        {{QStringLiteral("players"), QStringLiteral("--season"), QStringLiteral("12")}, 2,
         "does not take --season"},
        {{QStringLiteral("training"), QStringLiteral("--type"), QStringLiteral("3")}, 2,
         "does not take --type"},
        {{QStringLiteral("batting"), QStringLiteral("--json"), QStringLiteral("--bom")}, 2,
         "--bom goes with CSV only"},
        {{QStringLiteral("batting"), QStringLiteral("--colour")}, 2, "unknown option --colour"},
        {{QStringLiteral("batting"), QStringLiteral("--season"), QStringLiteral("99")}, 1,
         "season 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.says))) << result.err.toStdString();
        // Nothing partial reaches standard output on error.
        EXPECT_TRUE(result.out.isEmpty());
    }
    // Here the test gives --db itself, pointing at a file that is not there.
    const CliRun missing = run({QStringLiteral("--db"), db.db.path() + QStringLiteral(".none"),
                                QStringLiteral("batting")},
                               false);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("there is no database")));
}
