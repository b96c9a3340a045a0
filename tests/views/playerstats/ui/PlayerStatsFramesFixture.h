#pragma once

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

// Hand-made matches for the "Match Stats" and "Player Dismissals" tabs on real windows: the
// manager's team plays a one-day match at home (1), a first-class match away (2) and a
// twenty-over match at home (3). The batsman (10) bats at 2, 5 and 4; the bowler (20) takes
// 6-40 and 5-70 in the first-class match and 2-30 in the one-day match.
class PlayerStatsFramesFixture : public ::testing::Test {
protected:
    static constexpr int Batsman = 10;
    static constexpr int Bowler = 20;
    static constexpr int Keeper = 30;

    PlayerStatsFramesFixture() {
        db.setSetting("TeamNumber", MatchRows::Team);
        db.addPlayer({.id = Batsman, .name = QStringLiteral("Ann Zed")});
        db.addPlayer({.id = Bowler, .name = QStringLiteral("Bob Young")});
        rows.match({.id = 1, .type = 3, .weather = 4, .homeKeeper = Keeper});
        rows.match({.id = 2, .type = 4, .home = 902, .away = MatchRows::Team,
                    .awayKeeper = Keeper});
        rows.match({.id = 3, .type = 5, .weather = 1});
        rows.bat({.match = 1, .player = Batsman, .runs = 45, .balls = 50, .position = 2,
                  .howOut = 1, .bowler = Bowler, .fielder = Keeper, .fours = 5});
        rows.bat({.match = 2, .player = Batsman, .runs = 120, .balls = 150, .position = 5,
                  .howOut = 8, .innings = 2, .bowler = Bowler, .sixes = 2});
        rows.bat({.match = 2, .player = Batsman, .runs = 0, .balls = 4, .position = 5,
                  .howOut = 11, .innings = 4, .bowler = Bowler});
        rows.bat({.match = 3, .player = Batsman, .runs = 60, .balls = 40, .position = 4,
                  .howOut = 4});
        rows.bowl({.match = 1, .player = Bowler, .overs = 100, .runs = 30, .wickets = 2});
        rows.bowl({.match = 2, .player = Bowler, .overs = 154, .runs = 40, .wickets = 6,
                   .innings = 1});
        rows.bowl({.match = 2, .player = Bowler, .overs = 200, .runs = 70, .wickets = 5,
                   .innings = 3});
    }

    // Picks an entry of a chooser with the keyboard, as a user would.
    static void choose(QComboBox* box, const QString& text) {
        const int target = box->findText(text);
        ASSERT_GE(target, 0) << text.toStdString();
        box->setFocus();
        while (box->currentIndex() < target)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > target)
            QTest::keyClick(box, Qt::Key_Up);
    }

    static QStringList texts(const QComboBox* box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
};
