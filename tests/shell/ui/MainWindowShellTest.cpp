#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "import/ImportMessages.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormSettings.h"
#include "storage/ResultCode.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/players/ui/TFramePlayers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The main window as start-up leaves it, over a database whose settings each test chooses
// before a second start.
class MainWindowShellTest : public ::testing::Test {
protected:
    std::unique_ptr<TFormMain> start() {
        prompts.defaultAnswer = {false, false};
        return ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
    }

    // A first start makes the database; the settings are stored for the next start.
    void storeSettings(const QList<QPair<QString, QString>>& values) {
        auto first = start();
        ASSERT_TRUE(first);
        for (const auto& [key, value] : values)
            ASSERT_EQ(first->settings().SetSetting(key, value), ResultCode::Ok);
    }

    QTemporaryDir dir;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
};

} // namespace

// One of the two diagnostic team numbers: a training weeks value the database refuses to
// update is reported by the settings dialog as well.
TEST_F(MainWindowShellTest, DiagnosticModeReachesTheSettingsDialog) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")},
                   {QStringLiteral("TeamNumber"), QStringLiteral("999999999")}});
    auto window = start();
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->diagnosticMode());
    ASSERT_EQ(window->db().UpdateTrainingWeeks(0, 17, 6.5), ResultCode::Ok);
    window->connection().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE UPDATE ON LRTraining BEGIN SELECT RAISE(ABORT, 'no'); END"));

    TFormSettings* dialog = window->settingsDialog();
    dialog->loadControls();
    dialog->show();
    auto* kinds = dialog->findChild<QListWidget*>(QStringLiteral("TrainingKindList"));
    auto* age17 = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("TrainingWeeks17"));
    ASSERT_TRUE(kinds && age17);
    kinds->setCurrentRow(0);
    age17->setValue(7.25);
    prompts.clear();
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("bsSkinButtonApply")),
                      Qt::LeftButton);
    EXPECT_TRUE(prompts.texts.contains(QStringLiteral("Error in Update : ")));
    dialog->hide();
}

// The stored size and the placement are those of the whole window, frame included. The
// offscreen platform gives windows a frame once they are shown (on a desktop of 800 x 800).
TEST_F(MainWindowShellTest, SizeAndPlacementAreThoseOfTheFrame) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")},
                   {QStringLiteral("AppSize"), QStringLiteral("-1")},
                   {QStringLiteral("AppPosition"), QStringLiteral("0")},
                   {QStringLiteral("App_Width"), QStringLiteral("780")},
                   {QStringLiteral("App_Height"), QStringLiteral("720")}});
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    const QRect frame = window->frameGeometry();
    ASSERT_NE(frame.size(), window->size()) << "the platform draws no frame";
    EXPECT_EQ(frame.size(), QSize(780, 720));
    const QSize desktop = window->screen()->geometry().size();
    EXPECT_EQ(frame.topLeft(), QPoint((desktop.width() - 780) / 2, (desktop.height() - 720) / 2));

    window->resize(760, 700);
    const QSize closingFrame = window->frameGeometry().size();
    window->close();
    EXPECT_EQ(window->settings().integer(SettingsKeys::App_Width), closingFrame.width());
    EXPECT_EQ(window->settings().integer(SettingsKeys::App_Height), closingFrame.height());
    EXPECT_NE(closingFrame.width(), 760);
}

// The detail tabs are refreshed for the (empty) selection when start-up shows the Players page
// and again when the window is first shown; the pending selection refresh is done then.
TEST_F(MainWindowShellTest, PlayerTabsAreRefreshedWhereStartUpShowsThePlayersPage) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")}});
    auto window = start();
    ASSERT_TRUE(window);
    QSignalSpy refreshed(window->playersPage(), &TFramePlayers::playerSelected);

    window->PrepareMainWindow(nullptr);
    ASSERT_EQ(refreshed.count(), 1);
    EXPECT_EQ(refreshed.first().first().toInt(), 0);

    window->playersPage()->selectionTimer()->start();
    window->show();
    EXPECT_EQ(refreshed.count(), 2);
    EXPECT_FALSE(window->playersPage()->selectionTimer()->isActive());
    window->show();
    EXPECT_EQ(refreshed.count(), 2) << "only the first showing";
}

// Settings that cannot be read after an import are reported as such, not as a missing season,
// and the window keeps its team.
TEST_F(MainWindowShellTest, UnreadableSettingsAfterAnImportAreNotAMissingSeason) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")}});
    auto window = start();
    ASSERT_TRUE(window);
    const QString caption = window->windowTitle();
    window->connection().exec(QStringLiteral("alter table LRRegistry rename to LRRegistryAway"));
    prompts.clear();
    std::array<bool, ImportKinds::Count> imported{};
    imported[ikPavilion] = true;
    window->RefreshAfterImport(imported);
    ASSERT_FALSE(prompts.texts.isEmpty());
    EXPECT_TRUE(prompts.texts.first().startsWith(QStringLiteral("The team's settings could not be read: ")))
        << prompts.texts.first().toStdString();
    EXPECT_FALSE(prompts.texts.contains(ImportMessages::NoSeasonNumber()));
    EXPECT_EQ(window->seasonNumber(), 41);
    EXPECT_EQ(window->windowTitle(), caption);
    window->connection().exec(QStringLiteral("alter table LRRegistryAway rename to LRRegistry"));
}

// Every item of the main menus has a mnemonic; Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+PgUp/PgDn
// go through the pages wherever the focus is; F5 reloads.
TEST_F(MainWindowShellTest, TheKeyboardReachesMenusAndPages) {
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    std::function<void(QMenu*)> walk = [&walk](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            const QString text = item->text();
            EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|[^&])&[^&]"))))
                << text.toStdString();
            if (item->menu())
                walk(item->menu());
        }
    };
    for (QAction* top : window->menuBar()->actions())
        walk(top->menu());
    EXPECT_EQ(window->action(QStringLiteral("ActionReload"))->shortcut(),
              QKeySequence(Qt::Key_F5));

    QTabWidget* pages = window->pages();
    QWidget* list = window->findChild<QWidget*>(QStringLiteral("PlayerListview"));
    ASSERT_TRUE(list);
    window->activateWindow();
    list->setFocus();
    pages->setCurrentIndex(TFormMain::PagePlayers);
    const struct {
        QKeyCombination key;
        int page;
    } steps[] = {
        {Qt::CTRL | Qt::Key_Tab, TFormMain::PageTeam},
        {Qt::CTRL | Qt::Key_PageDown, TFormMain::PageMatches},
        {Qt::CTRL | Qt::Key_PageUp, TFormMain::PageTeam},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, TFormMain::PagePlayers},
        {Qt::CTRL | Qt::Key_PageUp, TFormMain::PageOrders}, // round from the first to the last
    };
    for (const auto& step : steps) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(focus, step.key.key(), step.key.keyboardModifiers());
        EXPECT_EQ(pages->currentIndex(), step.page);
    }
    // F5 with the list on show reloads it.
    pages->setCurrentIndex(TFormMain::PagePlayers);
    QSignalSpy loaded(window->playersPage(), &TFramePlayers::playerListLoaded);
    window->action(QStringLiteral("ActionReload"))->trigger();
    EXPECT_GE(loaded.count(), 1);
}

// Opening every page (the ones created on first opening included, whatever pages are
// registered) leaves the window able to shrink to 1024 x 700; the default size fits the
// screen's work area.
TEST_F(MainWindowShellTest, EveryPageFitsASmallScreen) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")}});
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QSize available = window->screen()->availableGeometry().size();
    EXPECT_LE(window->frameGeometry().width(), available.width());
    EXPECT_LE(window->frameGeometry().height(), available.height());

    QTabWidget* pages = window->pages();
    const QSize frame = window->frameGeometry().size() - window->size();
    for (int tab = 0; tab < pages->count(); ++tab) {
        pages->setCurrentIndex(tab);
        QApplication::processEvents();
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + frame;
        EXPECT_LE(least.width(), 1024) << pages->tabText(tab).toStdString();
        EXPECT_LE(least.height(), 700) << pages->tabText(tab).toStdString();
    }
    window->resize(QSize(1024, 700) - frame);
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry().size(), QSize(1024, 700));
}

// The detail tabs start with the larger part of the Players page, their tab bar outside what
// scrolls; the squad list keeps the height the user gives it.
TEST_F(MainWindowShellTest, TheSquadListSplitIsRemembered) {
    storeSettings({{QStringLiteral("SeasonNumber"), QStringLiteral("41")}});
    {
        auto window = start();
        ASSERT_TRUE(window);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QApplication::processEvents();
        const QList<int> sizes = window->playersPage()->splitter()->sizes();
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_LT(sizes[0], sizes[1]) << "the detail tabs start with the larger part";
        TFramePlayerDetails* tabs = window->playersPage()->details();
        for (QWidget* up = tabs->parentWidget(); up && up != window->playersPage();
             up = up->parentWidget())
            EXPECT_FALSE(qobject_cast<QScrollArea*>(up)) << "the tab bar scrolls away";
        EXPECT_TRUE(qobject_cast<QScrollArea*>(tabs->widget(TFramePlayerDetails::Details)));
        const int total = sizes[0] + sizes[1];
        window->playersPage()->splitter()->setSizes({total * 3 / 10, total - total * 3 / 10});
        window->close();
        EXPECT_NEAR(window->settings().integer(SettingsKeys::PlayersSplit), 300, 5);
    }
    auto window = start();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
    EXPECT_NEAR(window->playersPage()->listShare(), 300, 10);
}
