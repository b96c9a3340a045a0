#pragma once

#include "ClubGeneratorMatch.h"
#include "ClubGeneratorOtherPages.h"
#include "ClubGeneratorSquad.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

class DbConnection;

// Builds large databases the way a manager fills his own: week after week the pavilion, the
// squad page, the nets, club, ground and player pages, and the scorecard and summary of every
// match of a synthetic club go through the real import pipeline, each with the clock set to its
// moment. Seasons have 16 weeks; a pavilion is imported at the start
// of every season and every fourth week after, a squad page every week (Wednesday evening),
// and each match on the evening of its day: a friendly or a cup tie on Sunday, a first-class
// friendly now and then on Monday in seasons without first-class cricket, the first-class
// match on Tuesday, a twenty-over match on Thursday and the one-day league on Friday.
class ClubGenerator {
public:
    struct Options {
        int seasons = 10;
        quint32 seed = 1;
        // The game's season 15 began on Saturday 9 January 2010, as the stored season starts
        // say; every season lasts 16 weeks.
        int firstSeasonNumber = 15;
        QDate firstSeason = QDate(2010, 1, 9);
        int teamId = 4711;
    };

    // One played match, its scorecard page and the moment it is imported.
    struct Fixture {
        QDateTime moment;
        ClubGeneratorMatch::Match match;
        QString page;
        ClubGeneratorOtherPages::Report report;
        QString summary; // imported right after the scorecard
    };

    // The pages of one week and the moment they are imported.
    struct Week {
        QDateTime moment;
        int season = 0;   // the game's season number
        int week = 0;     // 1 to 16
        QString pavilion; // empty in weeks without a pavilion import
        QString squad;
        std::vector<ClubGeneratorSquad::Player> players; // the players the squad page shows
        std::vector<Fixture> matches; // from Saturday to Friday; those before Wednesday are
                                      // played by the squad of the week before
        // After the squad page: the nets of the week, and now and then the club information,
        // the ground, one of the club's players and a player on the transfer list (imported
        // again a day later with a new bid).
        std::vector<ClubGeneratorOtherPages::NetSlot> netSlots;
        QString nets;
        ClubGeneratorOtherPages::Club club;
        QString clubPage; // empty in weeks without one
        ClubGeneratorOtherPages::Ground ground;
        QString groundPage;
        int ownPlayer = 0; // the player of ownPlayerPage
        QString ownPlayerPage;
        int listedPlayer = 0;
        int listedTeam = 0;
        std::array<int, 2> listedBids{}; // the current bid of each of the two pages
        std::array<QString, 2> listedPages;
    };

    static constexpr int WeeksInSeason = 16;

    explicit ClubGenerator(const Options& options) : m_options(options) {}

    // Every week's pages, oldest first.
    std::vector<Week> Pages() const;

    // Creates the tables and reference rows of a new database on an open connection.
    static bool CreateDatabase(DbConnection& connection, QString& error);
    // Imports the weeks in order through the import pipeline, setting the season number (and
    // the season's start date when none is stored) as the manager would. Stops at the first page
    // that is not imported, or when the stored squad does not hold the page's players, and says
    // why. Each scorecard is imported with the match type chosen as the manager would choose it.
    // With verify, every player's stored row and training row of the week is compared with what
    // the page showed, and every match's stored innings (team, runs, wickets, overs) and lines
    // (how many, their runs and wickets) with what was played.
    static bool Import(DbConnection& connection, const std::vector<Week>& weeks, QString& error,
                       bool verify = false);

private:
    Options m_options;
};
