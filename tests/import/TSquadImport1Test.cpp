#include "import/TSquadImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "import/SquadPlayerReader.h"
#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

namespace {

// A player record as one comparable list: the name, then every number in a fixed order.
QStringList record(const TPlayerDetails& p) {
    QStringList values{p.name};
    for (int value : {p.id,          p.shirtNumber,
                      p.age,         p.rating,
                      p.wages,       p.battingAggression,
                      p.battingHand, p.bowlingAggression,
                      p.bowlingType, p.leadership,
                      p.experience,  p.preference,
                      p.trait,       p.battingForm,
                      p.bowlingForm, p.fitness,
                      p.stamina,     p.wicket,
                      p.batting,     p.concentration,
                      p.bowling,     p.consistency,
                      p.fielding,    p.nationality,
                      p.nationality2})
        values << QString::number(value);
    return values;
}

int readPage(TSquadImport1& importer, const QString& text) {
    importer.PageText = PageCleaner::Clean(text);
    return importer.Import();
}

// The page's text with the last occurrence of from replaced: the last player is the one cut.
QString withLast(QString text, const char* from, const char* to) {
    const qsizetype at = text.lastIndexOf(QLatin1String(from));
    EXPECT_GE(at, 0) << from;
    if (at >= 0)
        text.replace(at, qsizetype(qstrlen(from)), QString::fromUtf8(to));
    return text;
}

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0)); // filed under Saturday 13 March
const QDateTime NextWednesday = Wednesday.addDays(7);

const char* const PlayerColumns =
    "select PLY_Name, PLY_age, PLY_BatType, PLY_BowlType, PLY_leadership, PLY_nationality, "
    "PLY_nationality2, PLY_Wages, PLY_TimeID, PLY_aggresion, PLY_TeamID, PLY_SquadNo, "
    "PLY_BowlAggression, PLY_Preference, PLY_Trait from LRPlayers where PLY_ID = ";
const char* const TrainingColumns =
    "select PTN_Date, PTN_Experience, PTN_Stamina, PTN_Batting, PTN_Conc, PTN_Bowling, "
    "PTN_Cons, PTN_Field, PTN_Wicket, PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_NetsStamina, "
    "PTN_NetsBat, PTN_NetsBowl, PTN_NetsField, PTN_NetsWicket, PTN_RVR, PTN_Week, PTN_Season "
    "from LRPlayerTraining where PTN_PlayerID = ";

class SquadImportTest : public PageImportFixture {
protected:
    SquadImportTest() { data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711")); }

    QStringList player(int id) { return row(QLatin1String(PlayerColumns) + QString::number(id)); }
    QStringList training(int id, const QDateTime& at) {
        const qint64 week = DatePair::toSeconds(at.date().addDays(-4));
        return row(QLatin1String(TrainingColumns) + QString::number(id) +
                   QStringLiteral(" and PTN_Date1 = ") + QString::number(week));
    }
    qint64 trainingRows(int id) {
        return data.number(
            QStringLiteral("select count(*) from LRPlayerTraining where PTN_PlayerID = ") +
            QString::number(id));
    }
};

} // namespace

TEST(TSquadImport1, ReadsEveryPlayerOfThePage) {
    TSquadImport1 importer;
    ASSERT_EQ(readPage(importer, dataPage("squad/week-1.html")), ResultCode::Ok)
        << importer.ErrorText.toStdString();
    ASSERT_EQ(importer.Players.size(), 3u) << "the block after the menu section is no player";
    // name, id, shirt, age, rating, wages, bat aggression, bat hand, bowl aggression, bowling
    // type, leadership, experience, preference, trait, bat form, bowl form, fitness, stamina,
    // wicket keeping, batting, concentration, bowling, consistency, fielding, nationalities.
    // clang-format off
    const QStringList expected[] = {
        // A stamina at the top of its scale ("Maximum") is level 11.
        texts({"J. Smith", "123456", "7", "24", "1234", "1500", "4", "1", "3", "4", "6", "7", "8",
               "16", "10", "9", "9", "11", "2", "11", "9", "5", "6", "8", "0", "0"}),
        // Upper-case markup, an entity and a line break in the name, a left-handed finger
        // spinner, a leadership word outside its table (0), experience above the scale, words
        // in lower case, a changeable fitness (11), a level title without "of" (0).
        texts({"Sean O'Neill", "223344", "5", "31", "987", "850", "1", "2", "5", "9", "0", "22",
               "11", "17", "3", "4", "11", "10", "0", "4", "8", "14", "13", "7", "0", "0"}),
        // Unquoted values, a name in Greek letters, no shirt number, no wage.
        texts({"\u0394\u03b7\u03bc\u03ae\u03c4\u03c1\u03b7\u03c2 "
               "\u03a0\u03b1\u03c0\u03b1\u03b4\u03cc\u03c0\u03bf\u03c5\u03bb\u03bf\u03c2",
               "334455", "0", "19", "402", "0", "2", "1", "4", "6", "1", "1", "0", "13", "6", "7",
               "6", "3", "1", "5", "4", "9", "6", "5", "0", "0"}),
    };
    // clang-format on
    for (size_t i = 0; i < importer.Players.size(); ++i)
        EXPECT_EQ(record(importer.Players[i]), expected[i]) << "player " << i;
}

TEST(TSquadImport1, LevelsAreTheDigitsBeforeOf) {
    const std::pair<const char*, int> titles[] = {
        {"Level 7 of 20", 7}, {"Level 11 of 10", 11}, {"Level 1 2 of 20", 12},
        {"Level seven", 0},   {"Level of 20", 0},     {"", 0},
    };
    for (const auto& [title, level] : titles)
        EXPECT_EQ(SquadPlayerReader::LevelOf(QString::fromUtf8(title)), level) << title;
}

// Each marker of a player that the page lacks stops the import with its own message; a value
// that must be a number and is not gives an unexpected failure (4).
TEST(TSquadImport1, RefusesAPlayerThatLacksAMarker) {
    struct Case {
        const char* from;
        const char* to;
        const char* message;
        int result;
    };
    const Case cases[] = {
        {"player_shirtnumber", "shirt", "Invalid Import Data (No Shirt Number Found)", 1},
        {"player_name", "name", "Invalid Import Data (No Player Name Found)", 1},
        {"player_age", "age", "Invalid Import Data (No Player Age Found)", 1},
        {"player_rvr", "rvr", "Invalid Import Data (No Player RVR Found)", 1},
        {"player_wage", "wage", "Invalid Import Data", 1},
        {"player_bathand", "hand", "Invalid Import Data (No Player BatHand Found)", 1},
        {"player_aggressionbowl", "bowl", "Invalid Import Data (No Player Aggression Found)", 1},
        {"player_bowlhand", "hand", "Invalid Import Data (No Player BowlHand Found)", 1},
        {"player_bowltype", "type", "Invalid Import Data (No Player Bowl Type Found)", 1},
        {"player_leadership", "lead", "Invalid Import Data (No Player Leadership Found)", 1},
        {"player_experience", "exp", "Invalid Import Data (No Player Experience Found)", 1},
        {"player_preference", "pref", "Invalid Import Data", 1},
        {"player_trait", "trait", "Invalid Import Data", 1},
        {"player_batform", "form", "Invalid Import Data (No Player Bat Form Found)", 1},
        {"player_bowlform", "form", "Invalid Import Data (No Player Bowl Form Found)", 1},
        {"player_fitness", "fit", "Invalid Import Data (No Player Fitness Found)", 1},
        {"Fielding:", "Throwing:", "Invalid Import Data", 1},
        {"playerID=334455", "playerID=33445x", "Invalid Import Data (Player ID is not a number)",
         4},
        {">20<", ">twenty<", "Invalid Import Data (Player Age is not a number)", 4},
        {">455<", ">-<", "Invalid Import Data (Player RVR is not a number)", 4},
    };
    const QString page = dataPage("squad/week-2.html");
    for (const Case& c : cases) {
        TSquadImport1 importer;
        const QString text = withLast(page, c.from, c.to);
        EXPECT_EQ(readPage(importer, text), c.result) << c.from;
        EXPECT_EQ(importer.ErrorText, QString::fromUtf8(c.message)) << c.from;
    }
}

TEST(TSquadImport1, ThePlayerListEndsAtTheMenuOrAtABlockWithoutAPlayerLink) {
    TSquadImport1 importer;
    // The last block names no player: the players before it are the squad.
    ASSERT_EQ(readPage(importer, withLast(dataPage("squad/week-2.html"), "playerID=", "userID=")),
              ResultCode::Ok)
        << importer.ErrorText.toStdString();
    ASSERT_EQ(importer.Players.size(), 1u);
    EXPECT_EQ(importer.Players[0].id, 123456);

    // A page whose only player link stands outside every player block holds no player.
    EXPECT_EQ(readPage(importer, dataPage("squad/no-players.html")), ResultCode::ZeroArgument);
    EXPECT_EQ(importer.ErrorText, ImportMessages::InvalidImportData());
    EXPECT_EQ(readPage(importer, withLast(dataPage("squad/no-players.html"), "transfers.asp",
                                          "player.asp?playerID=1")),
              ResultCode::ZeroArgument);
    EXPECT_TRUE(importer.Players.empty());
}

// Week after week: the players of the page are inserted or updated, their rows filed under
// the training week, and a player who left keeps his rows with team 0.
// clang-format off
TEST_F(SquadImportTest, FilesEachWeekAndReleasesThePlayersWhoLeft) {
    data.addPlayer(555, 9999); // a player of another team is never touched
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_EQ(player(123456), texts({"J. Smith", "24", "1", "4", "6", "0", "0", "1500", "4711",
                                     "4", "4711", "7", "3", "8", "16"}));
    EXPECT_EQ(training(123456, Wednesday),
              texts({"2010/03/13 00:00:00.000", "7", "11", "11", "9", "5", "6", "8", "2", "10",
                     "9", "9", "0", "0", "0", "0", "0", "1234", "0", "3"}));
    EXPECT_EQ(player(223344), texts({"Sean O'Neill", "31", "2", "9", "0", "0", "0", "850", "4711",
                                     "1", "4711", "5", "5", "11", "17"}));

    ASSERT_TRUE(importPage("squad/week-2.html", NextWednesday).imported);
    // The bat hand is never changed by the page; an unknown leadership word and a preference
    // or trait of "None" keep what is stored; age and name are always replaced.
    EXPECT_EQ(player(123456), texts({"J. Smith", "25", "1", "6", "6", "0", "0", "1650", "4711",
                                     "4", "4711", "10", "3", "8", "16"}));
    EXPECT_EQ(player(334455), texts({"Dimitris Papadopoulos", "20", "1", "6", "2", "0", "0",
                                     "300", "4711", "2", "4711", "5", "4", "0", "13"}));
    // Sean O'Neill left: team 0, his shirt number taken by the player who now wears it.
    EXPECT_EQ(player(223344), texts({"Sean O'Neill", "31", "2", "9", "0", "0", "0", "850", "4711",
                                     "1", "0", "0", "5", "11", "17"}));
    EXPECT_EQ(trainingRows(123456), 2);
    EXPECT_EQ(trainingRows(334455), 2);
    EXPECT_EQ(trainingRows(223344), 1);
    EXPECT_EQ(training(123456, NextWednesday),
              texts({"2010/03/20 00:00:00.000", "8", "11", "12", "9", "5", "6", "8", "2", "8",
                     "9", "7", "0", "0", "0", "0", "0", "1300", "0", "3"}));
    EXPECT_EQ(data.number(QStringLiteral("select PLY_TeamID from LRPlayers where PLY_ID = 555")),
              9999);
}

TEST_F(SquadImportTest, ASecondImportInTheSameWeekUpdatesThatWeeksRowsAndKeepsTheNets) {
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    // The nets import of that week gave J. Smith two batting nets.
    data.connection().exec(
        QStringLiteral("update LRPlayerTraining set PTN_NetsBat = 2 where PTN_PlayerID = 123456"));
    data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("4"));
    // Friday is still the week of Saturday 13 March.
    ASSERT_TRUE(importPage("squad/week-2.html", Wednesday.addDays(2)).imported);
    EXPECT_EQ(trainingRows(123456), 1);
    EXPECT_EQ(trainingRows(334455), 1);
    EXPECT_EQ(training(123456, Wednesday),
              texts({"2010/03/13 00:00:00.000", "8", "11", "12", "9", "5", "6", "8", "2", "8",
                     "9", "7", "0", "2", "0", "0", "0", "1300", "0", "4"}));
    EXPECT_EQ(training(334455, Wednesday),
              texts({"2010/03/13 00:00:00.000", "1", "4", "5", "4", "10", "6", "5", "1", "6",
                     "7", "6", "0", "0", "0", "0", "0", "455", "0", "4"}));
    // The player who left keeps the row of the first import.
    EXPECT_EQ(trainingRows(223344), 1);
}
// clang-format on

// A page the import refuses, and a page whose storing fails half-way, leave the database
// exactly as it was: no player released, no row written.
TEST_F(SquadImportTest, ARefusedOrFailedImportChangesNothing) {
    ASSERT_TRUE(importPage("squad/week-1.html", Wednesday).imported);
    struct Case {
        const char* what;
        QString text;
        QStringList messages;
    };
    const QString problem = ImportMessages::ImportProblem();
    const Case cases[] = {
        {"a page cut off in the middle of a player", page("squad/cut-off.html"),
         QStringList{problem + QStringLiteral("Invalid Import Data (No Player Leadership Found)")}},
        {"a squad page without a player link", page("squad/no-players.html"),
         QStringList{problem + ImportMessages::InvalidImportData()}},
        {"a player ID that is not a number",
         withLast(page("squad/week-2.html"), "playerID=334455", "playerID=x"),
         QStringList{problem + QStringLiteral("Invalid Import Data (Player ID is not a number)")}},
        {"an age too large for an integer",
         withLast(page("squad/week-2.html"), "player_age\">20", "player_age\">99999999999"),
         QStringList{problem + QStringLiteral("Invalid Import Data (Player Age is too large)")}},
        {"a pavilion of another team", page("pavilion/other-team.html"),
         QStringList{problem +
                     QStringLiteral("You are trying to import another managers pavilion")}},
        // The training row of the last player cannot be written: the players stored before it
        // are taken back with it, and the message says what the database refused.
        {"a training row that cannot be written", page("squad/week-2.html"),
         QStringList{problem + QStringLiteral("(the page was not stored: refused)")}},
    };
    data.connection().exec(QStringLiteral(
        "create trigger refuse_row before insert on LRPlayerTraining when NEW.PTN_PlayerID = "
        "334455 begin select raise(abort, 'refused'); end"));
    for (const Case& c : cases) {
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        const ImportOutcome outcome = importText(c.text, NextWednesday);
        EXPECT_FALSE(outcome.imported) << c.what;
        EXPECT_EQ(prompts.texts, c.messages) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
    }
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = 4711")),
              3);
}

// A number larger than its column holds (an int) refuses the page, naming the field, instead of
// being stored as 0; so does a negative player ID. The largest int is still read.
TEST(TSquadImport1, RefusesNumbersThatDoNotFitTheirColumn) {
    struct Case {
        const char* from; // in the last player of week 2
        const char* to;
        const char* message; // nullptr: read
    };
    const Case cases[] = {
        {"#5<", "#2147483648<", "Player Shirt Number is too large"},
        {"player_age\">20", "player_age\">2147483648", "Player Age is too large"},
        {"player_rvr\">455", "player_rvr\">9,999,999,999", "Player RVR is too large"},
        {"&pound;300", "&pound;3,000,000,000", "Player Wage is too large"},
        {"playerID=334455", "playerID=99999999999", "Player ID is too large"},
        {"playerID=334455", "playerID=-334455", "Player ID is negative"},
        {"player_experience\"><a href=\"showLevels.asp?type=skill\" title=\"Level 1",
         "player_experience\"><a href=\"showLevels.asp?type=skill\" title=\"Level 3000000000",
         "Player Experience is too large"},
        {"Level 4 of 10\">feeble", "Level 4000000000 of 10\">feeble",
         "Player Stamina is too large"},
        {"Level 10 of 20\">superb", "Level 10000000000 of 20\">superb",
         "Player Bowling is too large"},
        {"&pound;300", "&pound;2,147,483,647", nullptr},
        {"#5<", "#2147483647<", nullptr},
    };
    for (const Case& c : cases) {
        TSquadImport1 importer;
        const int rc = readPage(importer, withLast(dataPage("squad/week-2.html"), c.from, c.to));
        if (!c.message) {
            EXPECT_EQ(rc, ResultCode::Ok) << c.to << ": " << importer.ErrorText.toStdString();
            ASSERT_EQ(importer.Players.size(), 2u) << c.to;
            const TPlayerDetails& last = importer.Players[1];
            EXPECT_EQ(std::max(last.wages, last.shirtNumber), 2147483647) << c.to;
            continue;
        }
        EXPECT_EQ(rc, ResultCode::ZeroArgument) << c.to;
        EXPECT_EQ(importer.ErrorText, QStringLiteral("Invalid Import Data (") +
                                          QString::fromUtf8(c.message) + QLatin1Char(')'))
            << c.to;
    }
}
