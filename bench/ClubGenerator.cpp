/*
 * Generates a synthetic club's pages season by season and imports them through the import
 * pipeline, optionally checking the database against each page. Pages() draws from three random
 * sources seeded from one seed (the squad, the matches and OtherPages) and builds one Week per
 * week: squad, pavilion, scorecards, nets, club, ground, player and summary pages. Import()
 * replays the weeks in order on a FixedClock shared by the database and the pipeline. For each
 * week it imports the matches played before the week's moment, then the week's pages, then the
 * later matches; each scorecard is followed by its summary. Every failure returns false, with a
 * message naming the season, week, page or match.
 */
#include "ClubGenerator.h"

#include "ClubGeneratorPages.h"
#include "ClubGeneratorSquad.h"
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "import/ImportPipeline.h"
#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <algorithm>

namespace {

// Keeps what the pipeline says; answers every question with Yes, as a manager importing his
// own pages would.
class RecordingPrompts : public Prompts {
public:
    // The texts are kept so that a failed import can report what it asked. Every question is
    // answered Yes, without a tick.
    PromptAnswer ask(const PromptRequest& request) override {
        texts << request.text;
        return {true, false};
    }
    QStringList texts;
};

// The names and ids are fixed, and the ground's id equals the team's. Country 10 is the
// nationality verifyOthers expects of the club's own player.
ClubGeneratorPages::Pavilion club(const ClubGenerator::Options& options) {
    ClubGeneratorPages::Pavilion p;
    p.teamId = options.teamId;
    p.teamName = QStringLiteral("St Kevin's Larks");
    p.manager = QString::fromUtf8("Se\u00e1n O'Brien");
    p.countryId = 10;
    p.countryName = QStringLiteral("Ireland");
    p.regionId = 305;
    p.regionName = QStringLiteral("Munster & Leinster");
    p.groundId = options.teamId;
    p.groundName = QString::fromUtf8("P\u00e1irc na Larks");
    return p;
}

// The leagues of the club's n-th season; every third season it plays no first-class cricket.
void newSeason(ClubGeneratorPages::Pavilion& p, int season, ClubGeneratorSquad& squad) {
    p.season = season;
    // For season 1 the one-day league is 203 to 205, the first-class league is 401 and the
    // twenty-over league is 602. In seasons 3, 6, 9 and so on fcLeague is 0.
    p.odLeague = 200 + season * 3 + squad.Between(0, 2);
    p.fcLeague = season % 3 == 0 ? 0 : 400 + season;
    p.rv20League = 600 + season * 2;
    // Ranks are drawn only in the first season; after that they drift in newStanding.
    if (season == 1) {
        p.nationalRank = squad.Between(400, 900);
        p.globalRank = p.nationalRank * 11 + squad.Between(0, 99);
    }
}

void newStanding(ClubGeneratorPages::Pavilion& p, ClubGeneratorSquad& squad) {
    // fcPosition stays 0 in a season without a first-class league. The national rank never drops
    // below 1, and the global rank never falls below the national rank.
    p.odPosition = squad.Between(1, 8);
    p.fcPosition = p.fcLeague ? squad.Between(1, 8) : 0;
    p.rv20Position = squad.Between(1, 6);
    p.nationalRank = std::max(1, p.nationalRank + squad.Between(-40, 30));
    p.globalRank = std::max(p.nationalRank, p.globalRank + squad.Between(-300, 250));
}

ClubGeneratorPages::Style style(ClubGeneratorSquad& squad) {
    // One page in four was copied from a running browser.
    return squad.Chance(0.25) ? ClubGeneratorPages::Style::Serialised
                              : ClubGeneratorPages::Style::Served;
}

} // namespace

namespace {

struct Booking {
    int day; // days after the week's Saturday
    int type;
};

// The week's fixtures, Saturday to Friday. Days and types are those the scorecard's type check
// expects: first-class on Tuesday, twenty-over on Thursday, one-day on Friday, friendlies and
// the cup on Sunday.
std::vector<Booking> fixtures(ClubGeneratorMatch& games, int week, bool firstClassSeason,
                              bool inCup) {
    using M = ClubGeneratorMatch;
    // Worked case: in week 3 of a first-class season, with the club still in the cup, the bookings
    // are the cup on Sunday (3 % 3 is 0), first-class on Tuesday, twenty-over on Thursday (an odd
    // week) and one-day on Friday. games.Chance is called only on some branches, so how many draws
    // a week takes varies with the week.
    std::vector<Booking> list;
    if (inCup && week % 3 == 0)
        list.push_back({1, M::Cup});
    else if (games.Chance(0.5))
        list.push_back({1, M::Friendly});
    if (!firstClassSeason && games.Chance(0.25))
        list.push_back({2, M::FirstClassFriendly});
    if (firstClassSeason && week >= 2 && week <= 15)
        list.push_back({3, M::FirstClass});
    if (week % 2 == 1)
        list.push_back({5, M::Twenty20});
    else if (games.Chance(0.3))
        list.push_back({5, M::Twenty20Friendly});
    if (week <= 14)
        list.push_back({6, M::OneDay});
    return list;
}

} // namespace

namespace {

// The club's other pages draw from a sequence of their own, so that the pavilion, squad and
// scorecards of a seed stay what they were.
class OtherPages {
public:
    // The seed is scrambled differently from the other sequences. The constructor draws the club's
    // starting members (1500 to 4000), academy condition and investment (a multiple of 500 up to
    // 10000), and the ground's first four values, leaving the pitch empty.
    OtherPages(quint32 seed, int teamId, QString teamName)
        : m_random(seed * 7919u + 17u), m_teamId(teamId), m_teamName(std::move(teamName)) {
        m_club.members = Between(1500, 4000);
        m_club.academyCondition = Between(2, 9);
        m_club.academyInvestment = Between(1, 20) * 500;
        m_ground = {Between(3000, 6000), Between(2000, 5000), Between(500, 2500),
                    Between(100, 600), QString()};
    }

    // Both bounds are included, so Between(0, 5) yields one of six values.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    void Fill(ClubGenerator::Week& week, int index) {
        using P = ClubGeneratorOtherPages;
        const std::vector<ClubGeneratorSquad::Player>& squad = week.players;
        static const char* const kinds[] = {"Fitness", "Stamina",  "Batting",
                                            "Bowling", "Fielding", "Keeping"};
        // Ten net slots a week, each of a random kind. One in ten is left with player 0, and the
        // rest go to a random member of the squad, which must therefore not be empty.
        for (int slot = 0; slot < 10; ++slot) {
            P::NetSlot net{QLatin1String(kinds[Between(0, 5)]), 0};
            if (!Chance(0.1))
                net.player = squad[size_t(Between(0, int(squad.size()) - 1))].id;
            week.netSlots.push_back(net);
        }
        week.nets = P::NetsPage(week.netSlots, squad);
        // The club page appears only in weeks 2, 6, 10 and 14 of a season. Members never fall
        // below 500 and the academy condition stays within 0 to 10. A mood is 10 with chance 0.15,
        // or else 0 to 8, so 9 never occurs.
        if (week.week % 4 == 2) {
            m_club.members = std::max(500, m_club.members + Between(-150, 250));
            m_club.academyCondition = std::clamp(m_club.academyCondition + Between(-1, 1), 0, 10);
            m_club.intensiveTraining = Between(0, 4);
            const auto mood = [this] { return Chance(0.15) ? 10 : Between(0, 8); };
            m_club.sponsors = mood();
            m_club.morale = mood();
            m_club.membersConfidence = mood();
            m_club.bowlingCoaches = Between(0, 3);
            m_club.battingCoaches = Between(0, 3);
            m_club.fieldingCoaches = Between(0, 2);
            m_club.keepingCoaches = Between(0, 2);
            m_club.staminaCoaches = Between(0, 3);
            m_club.psychologists = Between(0, 2);
            m_club.prOfficers = Between(0, 3);
            m_club.financialAdvisors = Between(0, 3);
            week.club = m_club;
            week.clubPage = P::ClubPage(m_club);
        }
        // The ground page is made only in the first week of each season; standing and covered
        // places only ever grow.
        if (week.week == 1) {
            static const char* const pitches[] = {"Green", "Flat", "Dusty", "Cracked",
                                                  "Hard and Fast", "Slow"};
            m_ground.standing += Between(0, 400);
            m_ground.covered += Between(0, 200);
            m_ground.pitch = QLatin1String(pitches[Between(0, 5)]);
            week.ground = m_ground;
            week.groundPage = P::GroundPage(m_ground);
        }
        // One of the club's players with a shirt number: the heading's number ends at its ".".
        std::vector<const ClubGeneratorSquad::Player*> numbered;
        for (const ClubGeneratorSquad::Player& p : squad) {
            if (p.shirt != 0)
                numbered.push_back(&p);
        }
        // Half of the weeks carry the page of one numbered player. In three of ten of those pages
        // it names England as a second country.
        if (!numbered.empty() && Chance(0.5)) {
            const ClubGeneratorSquad::Player& own = *numbered[size_t(Between(0, int(numbered.size()) - 1))];
            week.ownPlayer = own.id;
            week.ownPlayerPage = P::PlayerPage(
                own, {m_teamId, m_teamName, QStringLiteral("Ireland"),
                      Chance(0.3) ? QStringLiteral("England") : QString()},
                nullptr);
        }
        if (Chance(0.5)) {
            // The listed player copies a random squad member but takes an id of his own, 970001
            // plus the week's index. For example, index 27 gives the name "T. Lister-Bb"; the
            // letter pairs repeat after 676 weeks.
            ClubGeneratorSquad::Player listed = squad[size_t(Between(0, int(squad.size()) - 1))];
            listed.id = 970001 + index;
            // Digits in a name would join the ID the heading gives.
            listed.name = QStringLiteral("T. Lister-") + QChar(u'A' + index % 26) +
                          QChar(u'a' + index / 26 % 26);
            listed.shirt = Between(0, 1) ? Between(1, 40) : 0;
            week.listedPlayer = listed.id;
            // The listing club is one of twenty, with ids 980001 to 980020.
            week.listedTeam = 980001 + Between(0, 19);
            const P::PlayerTeam team{week.listedTeam, QStringLiteral("Transfer Club %1").arg(week.listedTeam),
                                     QStringLiteral("England"),
                                     Chance(0.2) ? QStringLiteral("Atlantis") : QString()};
            // The bidding ends three days after the date of the week's moment, at 20:xx. The
            // current bid is 5000 to 200000; the asking price is 0 in four cases of ten, otherwise
            // 2500 to 150000.
            P::Transfer transfer{QDateTime(week.moment.date().addDays(3), QTime(20, Between(0, 59))),
                                 Between(10, 400) * 500, Chance(0.4) ? 0 : Between(5, 300) * 500};
            week.listedBids[0] = transfer.currentBid;
            week.listedPages[0] = P::PlayerPage(listed, team, &transfer);
            // The second page raises the bid above the larger of the current bid and the asking
            // price by 500 to 10000. This last bid is the one verifyOthers expects as the single
            // bidding row.
            transfer.currentBid = std::max(transfer.currentBid, transfer.askingPrice) + Between(1, 20) * 500;
            week.listedBids[1] = transfer.currentBid;
            week.listedPages[1] = P::PlayerPage(listed, team, &transfer);
        }
        for (ClubGenerator::Fixture& fixture : week.matches) {
            P::Report& report = fixture.report;
            // Every home and away rating of the report is drawn from 0 to 20.
            for (size_t r = 0; r < report.home.size(); ++r) {
                report.home[r] = Between(0, 20);
                report.away[r] = Between(0, 20);
            }
            // In one case of ten no man of the match is set. Otherwise one side and one of
            // positions 0 to 10 are drawn, so each eleven must hold eleven players.
            if (!Chance(0.1)) {
                const auto& side = fixture.match.sides[size_t(Between(0, 1))];
                report.manOfTheMatch = side.eleven[size_t(Between(0, 10))].id;
            }
            // Only first-class reports get three days of pitch and of weather (1 to 5).
            if (ClubGeneratorMatch::IsFirstClass(fixture.match.type)) {
                static const char* const pitches[] = {"Green", "Flat", "Dusty", "Cracked"};
                for (int day = 0; day < 3; ++day) {
                    report.pitch[size_t(day)] = QLatin1String(pitches[Between(0, 3)]);
                    report.weather[size_t(day)] = Between(1, 5);
                }
            }
            // The summary page is built only after the report has been filled in.
            fixture.summary = P::SummaryPage(fixture.match, report);
        }
    }

private:
    std::mt19937 m_random;
    int m_teamId;
    QString m_teamName;
    ClubGeneratorOtherPages::Club m_club;
    ClubGeneratorOtherPages::Ground m_ground;
};

} // namespace

// The three random sources are created from the same seed. Weeks are produced in order, and each
// week's squad and fixtures depend on everything drawn before them.
std::vector<ClubGenerator::Week> ClubGenerator::Pages() const {
    ClubGeneratorSquad squad(m_options.seed);
    ClubGeneratorPages::Pavilion pavilion = club(m_options);
    ClubGeneratorMatch games(m_options.seed, {pavilion.teamId, pavilion.teamName,
                                              pavilion.groundId, pavilion.groundName});
    OtherPages others(m_options.seed, pavilion.teamId, pavilion.teamName);
    // Matches booked before Wednesday use the squad of the previous week's page, because the
    // week's squad page comes later. In the very first week this list is still empty, so those
    // matches are skipped. The list carries over from one season to the next.
    std::vector<ClubGeneratorSquad::Player> lastWeek; // the squad the database holds
    std::vector<Week> weeks;
    weeks.reserve(size_t(m_options.seasons * WeeksInSeason));
    for (int index = 0; index < m_options.seasons; ++index) {
        const int season = m_options.firstSeasonNumber + index;
        // Both calls are given the 1-based season index, not the season number; that number is
        // offset by firstSeasonNumber.
        squad.StartSeason(index + 1);
        newSeason(pavilion, index + 1, squad);
        bool inCup = true;
        // PlayWeek runs only from week 2 on, so week 1 shows the squad as StartSeason left it.
        for (int week = 1; week <= WeeksInSeason; ++week) {
            if (week > 1)
                squad.PlayWeek();
            Week pages;
            pages.season = season;
            pages.week = week;
            // The week's Saturday lies (index * WeeksInSeason + week - 1) weeks after firstSeason.
            // Week 3 of the second season (index 1) is WeeksInSeason + 2 weeks after it.
            const QDate saturday =
                m_options.firstSeason.addDays((index * WeeksInSeason + week - 1) * 7);
            // Wednesday evening of the week, with some minutes of difference.
            pages.moment = QDateTime(saturday.addDays(4),
                                     QTime(18, squad.Between(0, 59), squad.Between(0, 59)));
            // A pavilion page comes in weeks 1, 5, 9 and 13; newStanding runs first, so its
            // positions and ranks change every time.
            if (week % 4 == 1) {
                newStanding(pavilion, squad);
                pages.pavilion = ClubGeneratorPages::PavilionPage(pavilion, style(squad));
            }
            pages.squad =
                ClubGeneratorPages::SquadPage(squad.Players(), pavilion.teamName, style(squad));
            pages.players = squad.Players();
            for (const Booking& booking :
                 fixtures(games, week, pavilion.fcLeague != 0, inCup)) {
                // Days 1 to 3 (Sunday to Tuesday) fall before the week's Wednesday moment, so they
                // use last week's squad. Thursday and Friday matches use this week's.
                const std::vector<ClubGeneratorSquad::Player>& eleven =
                    booking.day < 4 ? lastWeek : pages.players;
                if (eleven.empty())
                    continue; // before the first squad page: nobody to play
                Fixture fixture;
                // Each match is dated by its day offset from the week's Saturday, and its page is
                // stamped at 22:xx on that date, after the week's 18:xx Wednesday moment.
                fixture.match = games.Play(booking.type, saturday.addDays(booking.day), eleven);
                fixture.moment = QDateTime(fixture.match.date,
                                           QTime(22, games.Between(0, 59), games.Between(0, 59)));
                fixture.page = ClubGeneratorPages::MatchPage(
                    fixture.match, games.Chance(0.25) ? ClubGeneratorPages::Style::Serialised
                                                      : ClubGeneratorPages::Style::Served);
                // The club stays in the cup only while it wins its cup matches. A draw (winner <
                // 0) or a loss ends the cup for the rest of the season, and each new season starts
                // in it again.
                if (booking.type == ClubGeneratorMatch::Cup)
                    inCup = fixture.match.winner >= 0 &&
                            fixture.match.sides[size_t(fixture.match.winner)].id ==
                                pavilion.teamId;
                pages.matches.push_back(std::move(fixture));
            }
            lastWeek = pages.players;
            // The running count of weeks gives Fill a unique index across all seasons; this index
            // makes the listed player's id and name.
            others.Fill(pages, int(weeks.size()));
            weeks.push_back(std::move(pages));
        }
    }
    return weeks;
}

// The schema is created with prompts that answer Yes. Any result other than Ok is reported with
// its code.
bool ClubGenerator::CreateDatabase(DbConnection& connection, QString& error) {
    RecordingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    const int rc = DatabaseSchema(db, settings, prompts).CreateDatabase();
    if (rc != ResultCode::Ok)
        error = QStringLiteral("creating the database stopped with result %1").arg(rc);
    return rc == ResultCode::Ok;
}

namespace {

// The pipeline imports the page as the kind it detects itself. On failure the message lists the
// questions the pipeline asked during this page, which is why they are cleared first.
bool importPage(ImportPipeline& pipeline, RecordingPrompts& prompts, const QString& page,
                const char* kind, const ClubGenerator::Week& week, QString& error) {
    prompts.texts.clear();
    pipeline.LoadSource(page);
    pipeline.SetChosenKind(pipeline.DetectedKind());
    const ImportOutcome outcome = pipeline.Run(pipeline.Source());
    if (outcome.imported)
        return true;
    error = QStringLiteral("the %1 page of season %2, week %3 was not imported: %4")
                .arg(QLatin1String(kind))
                .arg(week.season)
                .arg(week.week)
                .arg(prompts.texts.join(QStringLiteral(" / ")));
    return false;
}

// Returns -1 only if the count query yields no row.
int squadCount(DbConnection& connection, int team) {
    DbStatement query(connection,
                      QStringLiteral("select count(*) from LRPlayers where PLY_TeamID = ?"));
    query.bind(1, team);
    return query.step() ? int(query.integer(0)) : -1;
}

// What the database holds of a player for the week, in the order of expected().
QList<qint64> stored(DbConnection& connection, int player, qint64 week, QString& name) {
    // The row is matched on the player and on the training row's seconds key, PTN_Date1.
    DbStatement query(
        connection,
        QStringLiteral(
            "select PLY_Name, PLY_age, PLY_TeamID, PLY_SquadNo, PLY_BatType, PLY_BowlType, "
            "PLY_aggresion, PLY_BowlAggression, PLY_leadership, PLY_Preference, PLY_Trait, "
            "PLY_Wages, PTN_Experience, PTN_Stamina, PTN_Wicket, PTN_Batting, PTN_Conc, "
            "PTN_Bowling, PTN_Cons, PTN_Field, PTN_BatForm, PTN_BowlForm, PTN_PFL, PTN_RVR, "
            "PTN_Season from LRPlayers join LRPlayerTraining on PTN_PlayerID = PLY_ID "
            "where PLY_ID = ? and PTN_Date1 = ?"));
    query.bind(1, player).bind(2, week);
    QList<qint64> values;
    if (!query.step())
        return values;
    name = query.text(0);
    // Column 0 is the name; columns 1 to 24 are read as integers, in the same order as the list
    // expected() builds.
    for (int column = 1; column < query.columnCount(); ++column)
        values << query.integer(column);
    return values;
}

QList<qint64> expected(const ClubGeneratorSquad::Player& p, int team, int season) {
    using S = ClubGeneratorSquad;
    // The 24 values must follow the select list of stored(): shirt is PLY_SquadNo, batHand is
    // PLY_BatType, fitness is PTN_PFL and rating is PTN_RVR.
    return {p.age,
            team,
            p.shirt,
            p.batHand,
            p.bowlingType,
            p.batAggression,
            p.bowlAggression,
            p.leadership,
            p.preference,
            p.trait,
            p.wage,
            p.experience,
            p.skills[S::Stamina],
            p.skills[S::Wicket],
            p.skills[S::Batting],
            p.skills[S::Concentration],
            p.skills[S::Bowling],
            p.skills[S::Consistency],
            p.skills[S::Fielding],
            p.batForm,
            p.bowlForm,
            p.fitness,
            p.rating,
            season};
}

bool verifyWeek(DbConnection& connection, const ClubGenerator::Week& week, int team,
                QString& error) {
    // The key is the seconds form of the training week holding the week's moment.
    const qint64 key = DatePair::toSeconds(TrainingWeekDate(week.moment));
    for (const ClubGeneratorSquad::Player& p : week.players) {
        QString name;
        const QList<qint64> values = stored(connection, p.id, key, name);
        // When the row is missing, both the name and the list come back empty, so the comparison
        // fails and the player is reported.
        if (name != p.name || values != expected(p, team, week.season)) {
            error = QStringLiteral("season %1, week %2: player %3 (%4) is stored as \"%5\"")
                        .arg(week.season)
                        .arg(week.week)
                        .arg(p.id)
                        .arg(p.name, name);
            return false;
        }
    }
    return true;
}

// A scorecard goes in as the manager imports it: the type chosen in the window's list.
bool importMatch(ImportPipeline& pipeline, RecordingPrompts& prompts,
                 const ClubGenerator::Fixture& fixture, QString& error) {
    prompts.texts.clear();
    pipeline.LoadSource(fixture.page);
    pipeline.SetChosenKind(pipeline.DetectedKind());
    // The match type comes from the fixture, as a manager would pick it, and the opponent is never
    // marked as a bot.
    pipeline.SetMatchType(fixture.match.type);
    pipeline.SetBotOpponent(false);
    const ImportOutcome outcome = pipeline.Run(pipeline.Source());
    if (outcome.imported)
        return true;
    error = QStringLiteral("the scorecard of match %1 (type %2, %3) was not imported: %4")
                .arg(fixture.match.id)
                .arg(fixture.match.type)
                .arg(fixture.match.date.toString(Qt::ISODate), prompts.texts.join(QStringLiteral(" / ")));
    return false;
}

// What the database holds of a match, in the order of playedMatch(); the result line apart.
QList<qint64> storedMatch(DbConnection& connection, int match, QString& result) {
    QList<qint64> values;
    DbStatement head(connection,
                     QStringLiteral("select LRM_Result, LRM_MatchType, LRM_Home, LRM_Away, "
                                    "LRM_ResultID, LRM_GroundID, LRM_HCaptain, LRM_HWicket, "
                                    "LRM_ACaptain, LRM_AWicket from LRMatches "
                                    "where LRM_MatchID = ?"));
    head.bind(1, match);
    if (!head.step())
        return values;
    // The result text is kept apart from the integers, because verifyMatch compares it only for
    // first-class matches.
    result = head.text(0);
    for (int column = 1; column < head.columnCount(); ++column)
        values << head.integer(column);
    // Per innings: team, runs, wickets, overs; the batting lines, their runs; the bowling
    // lines, their wickets.
    DbStatement innings(
        connection,
        QStringLiteral(
            "select AMI_TeamID, AMI_Runs, AMI_Wickets, AMI_Overs, "
            "(select count(*) from LRMatchBat where ABT_MatchID = AMI_MatchID and "
            "ABT_Innings = AMI_Innings), "
            "(select coalesce(sum(ABT_Runs), 0) from LRMatchBat where ABT_MatchID = AMI_MatchID "
            "and ABT_Innings = AMI_Innings), "
            "(select count(*) from LRMatchBowl where ABO_MatchID = AMI_MatchID and "
            "ABO_Innings = AMI_Innings), "
            "(select coalesce(sum(ABO_Wickets), 0) from LRMatchBowl where ABO_MatchID = "
            "AMI_MatchID and ABO_Innings = AMI_Innings) "
            "from LRMatchInnings where AMI_MatchID = ? order by AMI_Innings"));
    // Each innings adds eight values, in innings order: team, runs, wickets, overs, batting lines,
    // their runs, bowling lines and their wickets.
    innings.bind(1, match);
    while (innings.step()) {
        for (int column = 0; column < innings.columnCount(); ++column)
            values << innings.integer(column);
    }
    return values;
}

QList<qint64> playedMatch(const ClubGeneratorMatch::Match& m) {
    const auto player = [&m](int side, int position) -> qint64 {
        return m.sides[size_t(side)].eleven[size_t(position)].id;
    };
    // Captain and keeper are positions within each eleven and are turned into player ids. A match
    // without a winner gives 0 as its result id.
    QList<qint64> values{m.type,
                         m.Home(),
                         m.Away(),
                         m.winner < 0 ? 0 : m.sides[size_t(m.winner)].id,
                         m.groundId,
                         player(0, m.sides[0].captain),
                         player(0, m.sides[0].keeper),
                         player(1, m.sides[1].captain),
                         player(1, m.sides[1].keeper)};
    for (const ClubGeneratorMatch::Innings& inn : m.innings) {
        int batted = 0, wickets = 0;
        for (const ClubGeneratorMatch::BattingLine& line : inn.lines)
            batted += line.runs;
        for (const ClubGeneratorMatch::BowlingLine& line : inn.bowling)
            wickets += line.wickets;
        // Overs are written as whole overs times ten plus the odd balls: 203 balls give 33 * 10 +
        // 5 = 335, that is 33.5 overs.
        values << m.sides[size_t(inn.batting)].id << inn.runs << inn.wickets
               << (inn.balls / 6) * 10 + inn.balls % 6 << qint64(inn.lines.size()) << batted
               << qint64(inn.bowling.size()) << wickets;
    }
    return values;
}

// Only builds the texts for error messages.
QString joined(const QList<qint64>& values) {
    QStringList texts;
    for (qint64 value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(' '));
}

bool verifyMatch(DbConnection& connection, const ClubGeneratorMatch::Match& match,
                 QString& error) {
    QString result;
    const QList<qint64> stored = storedMatch(connection, match.id, result);
    const QList<qint64> played = playedMatch(match);
    // A first-class page carries its result line; the others' is worked out by the importer.
    const bool sameResult = !ClubGeneratorMatch::IsFirstClass(match.type) || result == match.result;
    if (stored == played && sameResult)
        return true;
    error = QStringLiteral("match %1 (type %2, %3) is stored as [%4] \"%5\", was played as "
                           "[%6] \"%7\"")
                .arg(match.id)
                .arg(match.type)
                .arg(match.date.toString(Qt::ISODate), joined(stored), result, joined(played),
                     match.result);
    return false;
}

// The first column of the first row of a query with integer keys; -1 without a row.
qint64 scalar(DbConnection& connection, const QString& sql, std::initializer_list<qint64> keys) {
    DbStatement query(connection, sql);
    int index = 1;
    for (qint64 key : keys)
        query.bind(index++, key);
    return query.step() ? query.integer(0) : -1;
}

// The message is set only when the check fails, and the outcome is passed through so calls can be
// chained.
bool check(bool holds, const ClubGenerator::Week& week, const QString& what, QString& error) {
    if (!holds)
        error = QStringLiteral("season %1, week %2: %3")
                    .arg(week.season)
                    .arg(week.week)
                    .arg(what);
    return holds;
}

// The nets filed under the week's training week, the club's staff and members, the ground's
// places, the club player's rows and the listed player's one bidding row, as the pages said.
bool verifyOthers(DbConnection& connection, const ClubGenerator::Week& week, int team,
                  QString& error) {
    const qint64 key = DatePair::toSeconds(TrainingWeekDate(week.moment));
    // Each filled slot is expected to add exactly one to the nets columns of the week's training
    // rows, summed over every player.
    qint64 nets = 0;
    for (const ClubGeneratorOtherPages::NetSlot& slot : week.netSlots)
        nets += slot.player != 0;
    if (!check(scalar(connection,
                      QStringLiteral("select sum(PTN_NetsStamina + PTN_NetsBat + PTN_NetsBowl + "
                                     "PTN_NetsField + PTN_NetsWicket) from LRPlayerTraining "
                                     "where PTN_Date1 = ?"),
                      {key}) == nets,
               week, QStringLiteral("the nets of the week are not those of the page"), error))
        return false;
    // Members and two staff counts are packed into one number: 2400 members, 2 psychologists and 3
    // batting coaches give 240023. This holds because both counts stay below 10.
    if (!week.clubPage.isEmpty() &&
        !check(scalar(connection,
                      QStringLiteral("select TM_Members * 100 + TM_Staff_Phychs * 10 + "
                                     "TM_Staff_Bat from LRTeam where TM_ID = ?"),
                      {team}) == week.club.members * 100 + week.club.psychologists * 10 +
                                     week.club.battingCoaches,
               week, QStringLiteral("the club's members and staff are not those of the page"),
               error))
        return false;
    if (!week.groundPage.isEmpty() &&
        !check(scalar(connection,
                      QStringLiteral("select GD_Stand from LRGrounds join LRTeam on "
                                     "TM_GroundID = GD_ID where TM_ID = ?"),
                      {team}) == week.ground.standing,
               week, QStringLiteral("the ground's places are not those of the page"), error))
        return false;
    // 10 is the club's country id set in club(); the player page names Ireland as his first
    // country.
    if (week.ownPlayer != 0 &&
        !check(scalar(connection,
                      QStringLiteral("select PLY_nationality from LRPlayers where PLY_ID = ?"),
                      {week.ownPlayer}) == 10,
               week, QStringLiteral("player %1 has not the nationality of his page").arg(week.ownPlayer),
               error))
        return false;
    // The count and the last bid are checked in one number: one row with a bid of 5500 gives
    // 1000005500, while two rows would give more than 2000000000. Bids here never exceed 210000.
    if (week.listedPlayer != 0 &&
        !check(scalar(connection,
                      QStringLiteral("select count(*) * 1000000000 + max(APB_CurrentBid) from "
                                     "LRPlayerBidding where APB_PlayerID = ?"),
                      {week.listedPlayer}) == 1000000000 + week.listedBids[1],
               week, QStringLiteral("listed player %1 has not one bidding row with the last bid")
                         .arg(week.listedPlayer),
               error))
        return false;
    return true;
}

bool verifySummary(DbConnection& connection, const ClubGenerator::Fixture& fixture,
                   QString& error) {
    const ClubGeneratorOtherPages::Report& report = fixture.report;
    const int match = fixture.match.id;
    QString pitch2;
    {
        // The stored pitch of the second day is compared with report.pitch[1].
        DbStatement query(connection,
                          QStringLiteral("select LRM_Pitch2 from LRMatches where LRM_MatchID = ?"));
        query.bind(1, match);
        if (query.step())
            pitch2 = query.text(0);
    }
    const bool holds =
        scalar(connection,
               QStringLiteral("select AMR_MOTM from LRMatchReporter where AMR_MatchID = ?"),
               {match}) == report.manOfTheMatch &&
        scalar(connection,
               QStringLiteral("select AMR_AFielding from LRMatchReporter where AMR_MatchID = ?"),
               {match}) == report.away[5] &&
        pitch2 == report.pitch[1];
    if (!holds)
        error = QStringLiteral("the summary of match %1 is not stored as the page said").arg(match);
    return holds;
}

} // namespace

// The clock is set before every import, so each page is taken in at its own moment.
bool ClubGenerator::Import(DbConnection& connection, const std::vector<Week>& weeks, QString& error,
                           bool verify) {
    RecordingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    FixedClock clock;
    db.setClock(clock);
    ImportPipeline pipeline(db, settings, prompts, clock);
    const auto playMatches = [&](const Week& week, bool beforePages) {
        for (const Fixture& fixture : week.matches) {
            // Matches stamped before the week's moment are imported in the first pass, ahead of
            // the week's pages; the rest come in the second pass, after them.
            if ((fixture.moment < week.moment) != beforePages)
                continue;
            clock.set(fixture.moment);
            if (!importMatch(pipeline, prompts, fixture, error) ||
                (verify && !verifyMatch(connection, fixture.match, error)))
                return false;
            // The summary is imported five minutes after its scorecard.
            clock.set(fixture.moment.addSecs(300));
            if (!importPage(pipeline, prompts, fixture.summary, "summary", week, error) ||
                (verify && !verifySummary(connection, fixture, error)))
                return false;
        }
        return true;
    };
    for (const Week& week : weeks) {
        clock.set(week.moment);
        // The season starts four days before the date of the Wednesday moment, on the week's
        // Saturday, at midnight.
        if (week.week == 1) {
            settings.setInteger(SettingsKeys::SeasonNumber, week.season);
            db.SaveSeasonStart(week.season, false,
                               QDateTime(week.moment.date().addDays(-4), QTime(0, 0)));
        }
        if (!playMatches(week, true))
            return false;
        // Importing the matches moved the clock, so it is set back to the week's moment before the
        // pages.
        clock.set(week.moment);
        if (!week.pavilion.isEmpty() &&
            !importPage(pipeline, prompts, week.pavilion, "pavilion", week, error))
            return false;
        if (!importPage(pipeline, prompts, week.squad, "squad", week, error))
            return false;
        // The team is read from the settings after the squad import.
        const int team = settings.integer(SettingsKeys::TeamNumber);
        const int squad = squadCount(connection, team);
        // The squad count is checked even when verify is off.
        if (squad != int(week.players.size())) {
            error = QStringLiteral("season %1, week %2: %3 players on the page, %4 stored")
                        .arg(week.season)
                        .arg(week.week)
                        .arg(week.players.size())
                        .arg(squad);
            return false;
        }
        if (verify && !verifyWeek(connection, week, team, error))
            return false;
        // The nets page is filed under the week's training week.
        pipeline.SetNetsWeek(TrainingWeekDate(week.moment));
        // The other pages go in this order; each empty page is skipped.
        for (const auto& [page, kind] : {std::pair{&week.nets, "nets"},
                                         std::pair{&week.clubPage, "club information"},
                                         std::pair{&week.groundPage, "ground"},
                                         std::pair{&week.ownPlayerPage, "player"},
                                         std::pair{&week.listedPages[0], "listed player"}}) {
            if (!page->isEmpty() && !importPage(pipeline, prompts, *page, kind, week, error))
                return false;
        }
        // The second page of the listed player is imported a day later, so its bid comes after the
        // first.
        if (!week.listedPages[1].isEmpty()) {
            clock.set(week.moment.addDays(1));
            if (!importPage(pipeline, prompts, week.listedPages[1], "listed player", week, error))
                return false;
        }
        // The club player's page files the same values as his line of the squad page.
        if (verify && (!verifyWeek(connection, week, team, error) ||
                       !verifyOthers(connection, week, team, error)))
            return false;
        // Last come the Thursday and Friday matches, which were played after this week's pages.
        if (!playMatches(week, false))
            return false;
    }
    return true;
}
