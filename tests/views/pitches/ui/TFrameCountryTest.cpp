/*
 * Widget test for TFrameCountry, which is built on db.lr and fills the GridCountries table with
 * the seeded countries. It formats times in the frame's own locale and highlights the country of
 * the team named by the TeamNumber setting. Each locale case builds a fresh frame, loads it, shows
 * it and waits until it is exposed before reading cells, so one case's state never reaches the
 * next.
 */
#include "storage/ResultCode.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/pitches/ui/TFrameCountry.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(TFrameCountryTest, TimetableInTheLocaleWithTheManagersCountryHighlighted) {
    ModelDatabase db;
    // The frame finds the manager's team through this setting. Team 900 is then placed in country
    // 2, so that country's row should be highlighted.
    db.setSetting("TeamNumber", 900);
    TeamRecord team;
    team.id = 900;
    team.name = QStringLiteral("Ravens");
    team.countryId = 2; // Australia
    ASSERT_EQ(db.lr.InsertTeam(team), ResultCode::Ok);

    struct Case {
        QLocale locale;
        const char* dailyUpdate;
    } cases[] = {{QLocale(QLocale::English, QLocale::UnitedStates), "08:00 pm Every Day"},
                 {QLocale(QLocale::German, QLocale::Germany), "20:00 Every Day"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        TFrameCountry frame(db.lr);
        frame.setLocale(c.locale);
        frame.resize(1100, 600);
        // The frame is loaded before it is shown, so the table is already filled when the window
        // is exposed.
        frame.load(TFrameCountry::LoadStep);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        auto* grid = frame.findChild<QTableWidget*>(QStringLiteral("GridCountries"));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), 18);
        EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), QStringLiteral("Cup / Friendlies"));
        EXPECT_TRUE(frame.findChild<QGroupBox*>(QStringLiteral("GroupCountries"))
                        ->title()
                        .startsWith(QStringLiteral("Please Note : All times")));
        const auto found = grid->findItems(QStringLiteral("Australia"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const int row = found[0]->row();
        // Column 1 holds the daily update time: the stored 20:00 becomes "08:00 pm" in US English
        // and stays "20:00" in German.
        EXPECT_EQ(grid->item(row, 1)->text(), QLatin1String(c.dailyUpdate));
        // The highlighted row's name cell takes the palette's Highlight colour. Row 0 belongs to
        // another country, so it must not take that colour.
        EXPECT_EQ(found[0]->background().color(), grid->palette().color(QPalette::Highlight));
        EXPECT_NE(grid->item(0, 0)->background().color(),
                  grid->palette().color(QPalette::Highlight));
    }
    QString name;
    ASSERT_EQ(db.lr.GetCountryName(2, name), ResultCode::Ok);
    EXPECT_EQ(name, QStringLiteral("Australia"));
}
