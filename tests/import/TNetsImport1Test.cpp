/*
 * Tests the nets importer directly, reading the slots of a cleaned page, and through the page
 * import fixture, which files nets per player and week and counts coaches per kind on the team
 * row. netsPage builds a synthetic page with one table row per slot, each holding a select that
 * offers two players. The fixture constructor stores team 4711 and its TeamNumber setting so the
 * coach counts have a team to update. importNets sets the week on the pipeline before each import,
 * so rows are filed under that week rather than under the import time. Refused pages are checked
 * by comparing database dumps taken before and after.
 */
#include "import/TNetsImport1.h"
#include "DatabaseDump.h"
#include "PageImportFixture.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "storage/DatePair.h"
#include "storage/ResultCode.h"
#include "support/QStringPrinter.h"

#include <utility>
#include <vector>

namespace {

// A nets page with one slot per entry: its kind and the chosen player (0: none chosen).
QString netsPage(const std::vector<std::pair<const char*, int>>& slots) {
    QString rows;
    int number = 0;
    for (const auto& [kind, player] : slots) {
        // Slots are numbered from 1; the number appears in the session link, in the select name
        // and in the session named by error messages.
        ++number;
        // QString::arg fills every %1, so the session number lands in the link, its text and the
        // select name.
        rows += QStringLiteral("<tr><td><a href=\"nets.asp?s=%1\">Session %1</a></td><td>%2</td>"
                               "<td><select name=\"nets%1\"><option value=\"0\">-</option>")
                    .arg(number)
                    .arg(QString::fromUtf8(kind));
        // A player other than these two, such as 0, marks no option, which leaves the slot with
        // nobody chosen.
        for (int id : {123456, 223344})
            rows += QStringLiteral("<option value=\"%1\"%2>Player %1</option>")
                        .arg(id)
                        .arg(id == player ? QStringLiteral(" selected") : QString());
        rows += QStringLiteral("</select></td></tr>\n");
    }
    // A session link follows the table, as on a real page, and slots are read only up to that
    // menu.
    return QStringLiteral("<html><body id=\"nets\"><div class=\"pagetitle\">Ravelin &raquo; "
                          "Nets</div><h3 class=\"trainingsessions\">Training Sessions</h3>"
                          "<table>\n") +
           rows +
           QStringLiteral("</table><div class=\"menusect\"><a href=\"x.asp\">Session 9</a></div>"
                          "</body></html>");
}

const QDateTime Wednesday(QDate(2010, 3, 17), QTime(10, 0));
const QDate Week(2010, 3, 13);
// Both weeks start on a Saturday, one week apart; Wednesday falls inside Week.
const QDate EarlierWeek(2010, 3, 6);

class NetsImportTest : public PageImportFixture {
protected:
    // The team row must exist before coaches() can read its counts.
    NetsImportTest() {
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        TeamRecord team;
        team.id = 4711;
        team.name = QStringLiteral("Lions XI");
        data.db().InsertTeam(team);
    }

    ImportOutcome importNets(const QString& text, const QDate& week) {
        pipeline.SetNetsWeek(week);
        return importText(text, Wednesday);
    }

    // Nets of the week per player: stamina, batting, bowling, fielding, wicket.
    QStringList nets(int player, const QDate& week) {
        // PTN_Date1 holds the week as seconds, so the week is converted the same way for the
        // lookup.
        return row(QStringLiteral("select PTN_NetsStamina, PTN_NetsBat, PTN_NetsBowl, "
                                  "PTN_NetsField, PTN_NetsWicket from LRPlayerTraining where "
                                  "PTN_PlayerID = %1 and PTN_Date1 = %2")
                       .arg(player)
                       .arg(DatePair::toSeconds(week)));
    }
    // The column order differs from nets(): batting, bowling, fielding, keeping, then fitness.
    QStringList coaches() {
        return row(QStringLiteral("select TM_Staff_Bat, TM_Staff_Bowl, TM_Staff_Field, "
                                  "TM_Staff_WK, TM_Staff_Fitness from LRTeam where TM_ID = 4711"));
    }
};

} // namespace

TEST(TNetsImport1, ReadsTheSlotsUpToTheMenu) {
    TNetsImport1 importer;
    // Cleaned first, as the pipeline does, since the importer reads cleaned text.
    importer.PageText = PageCleaner::Clean(dataPage("nets/training-sessions.html"));
    ASSERT_EQ(importer.Import(), ResultCode::Ok) << importer.ErrorText.toStdString();
    EXPECT_EQ(importer.Slots[0].Kind, QStringLiteral("Batting"));
    EXPECT_EQ(importer.Slots[0].PlayerValue, QStringLiteral("123456"));
    EXPECT_EQ(importer.Slots[0].PlayerText, QStringLiteral("J. Smith"));
    EXPECT_EQ(importer.Slots[1].PlayerValue, QStringLiteral("223344")); // selected="selected"
    EXPECT_EQ(importer.Slots[2].Kind, QStringLiteral("Keeping"));
    EXPECT_TRUE(importer.Slots[2].PlayerValue.isEmpty()); // nobody chosen
    // Slots past those on the page stay with an empty kind.
    for (size_t slot = 3; slot < importer.Slots.size(); ++slot)
        EXPECT_TRUE(importer.Slots[slot].Kind.isEmpty()) << slot;
    EXPECT_EQ(QList<int>({importer.FitnessSlots, importer.BattingSlots, importer.BowlingSlots,
                          importer.FieldingSlots, importer.KeepingSlots}),
              QList<int>({1, 1, 0, 0, 1}));

    // A page cut inside a slot is refused.
    QString cut = dataPage("nets/training-sessions.html");
    // Cut just before the third slot's select, so the page gives a kind for that slot but no
    // player to read.
    cut.truncate(cut.indexOf(QLatin1String("<select name=\"nets3\"")));
    importer.PageText = PageCleaner::Clean(cut);
    EXPECT_EQ(importer.Import(), ResultCode::ZeroArgument);
    EXPECT_EQ(importer.ErrorText, ImportMessages::InvalidImportData());
}

TEST_F(NetsImportTest, FilesOneNetPerSlotAndTheCoachesOfEachKind) {
    // A squad row of the week keeps its skills; a player without one gets a row of zeros.
    data.addNets(Week, 123456, 0);
    // Sets skills on the only row present, that of 123456, so the test can show the import keeps
    // them.
    DbStatement(data.connection(),
                QStringLiteral("update LRPlayerTraining set PTN_Batting = 9, PTN_Season = 3"))
        .execute();
    // Fitness and Stamina both count toward stamina, so 223344 gets 2; 123456 gets one batting and
    // one bowling net, and the fourth slot names nobody.
    const QString page =
        netsPage({{"Fitness", 223344}, {"Stamina", 223344}, {"Batting", 123456}, {"Batting", 0},
                  {"Bowling", 123456}});
    ASSERT_TRUE(importNets(page, Week).imported) << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nets(123456, Week), texts({"0", "1", "1", "0", "0"}));
    EXPECT_EQ(nets(223344, Week), texts({"2", "0", "0", "0", "0"}));
    EXPECT_EQ(data.number(QStringLiteral("select PTN_Batting from LRPlayerTraining where "
                                         "PTN_PlayerID = 123456")),
              9);
    EXPECT_EQ(row(QStringLiteral("select PTN_Date, PTN_Batting, PTN_RVR, PTN_Season from "
                                 "LRPlayerTraining where PTN_PlayerID = 223344")),
              texts({"2010/03/13 00:00:00.000", "0", "0", "3"}));
    // Slots, not players: the slot without a player still counts as a batting coach.
    EXPECT_EQ(coaches(), texts({"2", "1", "0", "0", "2"}));
    EXPECT_TRUE(pipeline.ImportedKinds()[ikNets]);

    // Again over the same week: asked first, and the last import of a week wins.
    prompts.clear();
    ASSERT_TRUE(importNets(page, Week).imported);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NetsAlreadyStored()});
    EXPECT_EQ(nets(123456, Week), texts({"0", "1", "1", "0", "0"}));
    EXPECT_EQ(nets(223344, Week), texts({"2", "0", "0", "0", "0"}));
    // Still two rows, so the repeated import replaced them instead of adding more.
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining")), 2);

    // Another week is filed apart.
    ASSERT_TRUE(importNets(netsPage({{"Keeping", 123456}}), EarlierWeek).imported);
    EXPECT_EQ(nets(123456, EarlierWeek), texts({"0", "0", "0", "0", "1"}));
    EXPECT_EQ(nets(123456, Week), texts({"0", "1", "1", "0", "0"}));
}

TEST_F(NetsImportTest, ARefusedNetsPageLeavesTheDatabaseAsItWas) {
    // Storing a week first makes every case below meet the overwrite question.
    ASSERT_TRUE(importNets(netsPage({{"Batting", 123456}}), Week).imported);
    const QString problem = ImportMessages::ImportProblem();
    struct Case {
        const char* what;
        QString page;
        bool answer; // to the overwrite question
        QStringList messages;
    };
    const Case cases[] = {
        {"overwrite answered No", netsPage({{"Bowling", 223344}}), false,
         {ImportMessages::NetsAlreadyStored()}},
        {"a kind the nets cannot hold", netsPage({{"Bowling", 223344}, {"Running", 123456}}),
         true,
         {ImportMessages::NetsAlreadyStored(),
          problem + QStringLiteral("(Session 2 is of a kind the nets cannot hold: Running)")}},
        {"a player value that is no ID",
         netsPage({{"Batting", 123456}}).replace(QStringLiteral("value=\"123456\""),
                                                 QStringLiteral("value=\"12x\"")),
         true,
         {ImportMessages::NetsAlreadyStored(),
          problem + QStringLiteral("Invalid Import Data (the player of Session 1 is not a "
                                   "player ID)")}},
    };
    for (const Case& c : cases) {
        const QStringList before = DatabaseDump::Dump(data.connection());
        prompts.clear();
        // Queued before the import so the overwrite question gets this answer; a Yes lets the
        // later checks refuse the page.
        prompts.queue(c.answer);
        EXPECT_FALSE(importNets(c.page, Week).imported) << c.what;
        EXPECT_EQ(prompts.texts, c.messages) << c.what;
        EXPECT_EQ(DatabaseDump::Dump(data.connection()), before) << c.what;
    }
}
