#pragma once

#include "model/AppSettings.h"
#include "shell/ui/PlayersPageViews.h"
#include "storage/DbStatement.h"
#include "support/QStringPrinter.h"
#include "support/SquadTestDatabase.h"
#include "views/common/ui/ColorButton.h"
#include "views/players/SquadColumns.h"
#include "views/players/ui/SquadListModel.h"
#include "views/players/ui/TFramePlayers.h"
#include "views/players/ui/TFrameSquadList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The "Players" page on a real window, offscreen, over a squad of three players of team 9:
// John Smith (two weeks: rating and batting form up, batting and bowling form down, shirt 7),
// Ab De Villiers (one week) and zed Brown (no weekly rows).
class PlayersPageFixture : public ::testing::Test {
protected:
    using C = SquadColumns;
    using Week = SquadTestDatabase::Week;

    void SetUp() override {
        settings.SeasonNumber = SquadTestDatabase::Season;
        db.addPlayer({.id = 101,
                      .name = QStringLiteral("John Smith"),
                      .age = 23,
                      .nationality = 1,
                      .wages = 1234,
                      .squadNo = 7});
        db.addWeek(101, {.date = QDate(2024, 1, 13),
                         .batting = 11,
                         .batForm = 8,
                         .bowlForm = 8,
                         .rating = 14000});
        db.addWeek(101, {.date = QDate(2024, 1, 20),
                         .batting = 10,
                         .batForm = 9,
                         .bowlForm = 7,
                         .rating = 14284});
        db.addPlayer(
            {.id = 102, .name = QStringLiteral("Ab De Villiers"), .age = 30, .wages = 800});
        db.addWeek(102, {.date = QDate(2024, 1, 20)});
        db.addPlayer({.id = 103, .name = QStringLiteral("zed Brown"), .age = 19});
    }

    // Shows the page with the settings and fills the list.
    void open() {
        page = std::make_unique<TFramePlayers>(db.lr, db.prompts);
        PlayersPageViews::attachStatistics(*page, db.lr);
        page->setSettings(settings);
        page->resize(1400, 900);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        ASSERT_EQ(page->LoadPlayerList(), 0);
        for (int column = 0; column < C::Count; ++column)
            table()->horizontalHeader()->resizeSection(column, 110);
    }

    TFrameSquadList* list() const { return page->squadList(); }
    QTableView* table() const { return list()->table(); }
    SquadListModel* model() const { return list()->model(); }
    QModelIndex cell(int playerId, int column) const {
        return model()->index(model()->rowOf(playerId), column);
    }
    // The middle of a cell, scrolled into view.
    QPoint centre(const QModelIndex& index) const {
        table()->scrollTo(index);
        return table()->visualRect(index).center();
    }

    void click(const QModelIndex& index) {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, centre(index));
    }

    // Selects the player's row and refreshes the tabs at once, as the timer would a second later.
    void select(int playerId) {
        click(cell(playerId, C::Name));
        page->TimerPlayerListviewTimer();
    }

    // A right click on the cell (which selects its row), then the menu opens at the pointer.
    QMenu* openMenu(const QModelIndex& index) {
        QWidget* viewport = table()->viewport();
        const QPoint pos = centre(index);
        QTest::mouseClick(viewport, Qt::RightButton, {}, pos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
        QApplication::sendEvent(viewport, &event);
        QMenu* menu = list()->contextMenu();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }

    QAction* menuAction(const char* name) const {
        return list()->findChild<QAction*>(QLatin1String(name));
    }

    void clickMenuItem(QMenu* menu, QAction* action) {
        ASSERT_TRUE(action);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    }

    // The colour drawn near the right edge of a cell, away from its left-aligned text.
    QColor background(const QModelIndex& index) const {
        table()->scrollTo(index);
        const QImage image = table()->viewport()->grab().toImage();
        const QRect rect = table()->visualRect(index);
        return image.pixelColor(rect.right() - 3, rect.center().y());
    }

    // Whether the cell's text is drawn in the colour (some glyph pixel has it exactly).
    bool textDrawnIn(const QModelIndex& index, const QColor& colour) const {
        table()->scrollTo(index);
        const QImage image = table()->viewport()->grab().toImage();
        const QRect rect = table()->visualRect(index).adjusted(1, 1, -1, -1);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    return true;
            }
        }
        return false;
    }

    qint64 storedInteger(const QString& sql, int playerId) {
        DbStatement query(db.connection(), sql);
        query.bind(1, playerId);
        return query.step() ? query.integer(0) : -1;
    }

    SquadTestDatabase db;
    AppSettings settings;
    std::unique_ptr<TFramePlayers> page;
};
