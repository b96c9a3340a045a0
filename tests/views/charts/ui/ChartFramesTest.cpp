/*
 * Shows each of the seven chart frames as a real offscreen window over one model database and
 * checks what a user sees. The fixture fills in six weekly matches, their batting and bowling
 * lines and eight weekly club snapshots. shown() builds and exposes a frame, and
 * expectDrawnAndSaved() checks the legend, the drawing and the PNG and SVG saves against an empty
 * SeriesChartView of the same size. Player frames draw only when their timer fires, so those tests
 * wait on it with QTRY; team frames are drawn directly with showChart() or draw().
 */
#include "views/charts/ui/TFrameBattingChart.h"
#include "views/charts/ui/TFrameBowlingChart.h"
#include "views/charts/ui/TFrameGroundStats.h"
#include "views/charts/ui/TFrameLast5ODHomeGraph.h"
#include "views/charts/ui/TFrameMembers.h"
#include "views/charts/ui/TFrameRanking.h"
#include "views/charts/ui/TFrameTeamMoraleChart.h"

#include "support/MatchRows.h"
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/charts/ui/PictureSizeDialog.h"

#include <QAction>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMenu>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The seven charts on real windows, offscreen: each draws something, has its legend and saves
// itself as PNG and SVG; the tick boxes, choosers, timers and "3D" act as a user expects.
namespace {

// Rookie has a player row but no batting or bowling line.
constexpr int Batsman = 10;
constexpr int Bowler = 20;
constexpr int Rookie = 11;
constexpr int Ground = 77;

class ChartFramesTest : public ::testing::Test {
protected:
    ChartFramesTest() {
        db.setSetting("TeamNumber", MatchRows::Team);
        db.addPlayer({.id = Batsman, .name = QStringLiteral("Ann Zed")});
        db.addPlayer({.id = Rookie, .name = QStringLiteral("Cy Rook")});
        db.addPlayer({.id = Bowler, .name = QStringLiteral("Bob Young")});
        TeamRecord team;
        team.id = MatchRows::Team;
        team.name = QStringLiteral("Home XI");
        team.groundId = Ground;
        EXPECT_EQ(db.lr.InsertTeam(team), 0);
        EXPECT_EQ(db.lr.InsertGround(Ground, QStringLiteral("The Park"), {3000, 2000, 1000, 500}),
                  0);
        for (int id = 1; id <= 6; ++id) {
            // Six matches a week apart from 8 June 2009, all type 3 except match 4, which is type
            // 4; every one has weather 4.
            rows.match({.id = id,
                        .type = id == 4 ? 4 : 3,
                        .date = QDate(2009, 6, 1).addDays(7 * id),
                        .weather = 4});
            // Standing attendance is 2000 + 100 x id, so match 6, the newest, has 2600.
            db.exec(QStringLiteral("update LRMatches set LRM_Standing = %1, LRM_Uncovered = %2, "
                                   "LRM_Covered = %3, LRM_Members = %4 where LRM_MatchID = %5")
                        .arg(2000 + 100 * id)
                        .arg(1500)
                        .arg(800)
                        .arg(400)
                        .arg(id));
            // Runs are 15 x id; odd matches get how-out 8 and even ones 1, with no fielder.
            rows.bat({.match = id, .player = Batsman, .runs = 15 * id, .howOut = id % 2 ? 8 : 1});
            rows.bowl(
                {.match = id, .player = Bowler, .overs = 80, .runs = 20 + id, .wickets = id % 3});
        }
        // Eight weekly snapshots from 1 June; week 3 has morale 10 and week 5 a member count of 0,
        // so both repeat rules take part.
        for (int week = 0; week < 8; ++week) {
            TeamData row;
            row.team = MatchRows::Team;
            row.morale = week == 3 ? 10 : 2 + week % 6;
            row.sponsorsConf = 4;
            row.membersConf = 5;
            row.clubMembers = week == 5 ? 0 : 300 + 10 * week;
            row.nationalRank = 40 - week;
            row.globalRank = 900 - 20 * week;
            row.date = QDateTime(QDate(2009, 6, 1).addDays(7 * week), QTime(9, 0));
            EXPECT_EQ(db.lr.InsertTeamData(row), 0);
        }
    }

    template <typename Frame> std::unique_ptr<Frame> shown() {
        auto frame = std::make_unique<Frame>(db.lr);
        frame->resize(1000, 650);
        frame->show();
        // Later grabs and saves read the painted chart, so the window must be exposed first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        return frame;
    }

    // The legend lays its keys out once events are processed.
    static int visibleKeys(const SeriesChartView* view) {
        QCoreApplication::processEvents();
        int keys = 0;
        for (const QLegendMarker* marker : view->chart()->legend()->markers())
            keys += marker->isVisible() ? 1 : 0;
        return keys;
    }

    // Whether a good share of two pictures of one size differ.
    static bool differ(const QImage& a, const QImage& b) {
        // Pictures of different sizes count as different without any pixel count.
        if (a.size() != b.size())
            return true;
        qint64 other = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                other += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
        // More than 1% of pixels must differ, which at 1000 x 650 is over 6500, so a few stray
        // pixels don't count.
        return other > qint64(a.width()) * a.height() / 100;
    }

    // A chart is not blank when it differs from a chart of no series of the same size, on the
    // screen and in its picture.
    QImage blank(QSize size, bool picture) {
        SeriesChartView empty;
        empty.resize(size);
        empty.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&empty));
        QCoreApplication::processEvents();
        if (!picture)
            return empty.grab().toImage();
        // The blank picture is written to the fixture's temporary folder as blank.png and read
        // back.
        const QString path = dir.filePath(QStringLiteral("blank.png"));
        EXPECT_TRUE(empty.savePicture(path));
        return QImage(path);
    }
    bool drawn(SeriesChartView* view) {
        return differ(view->grab().toImage(), blank(view->size(), false));
    }
    bool drawn(const QImage& picture, SeriesChartView* view) {
        // Both images are converted to ARGB32 first, since a loaded PNG can come in another
        // format.
        return differ(picture.convertToFormat(QImage::Format_ARGB32),
                      blank(view->size(), true).convertToFormat(QImage::Format_ARGB32));
    }

    // The checks every chart must pass once drawn.
    void expectDrawnAndSaved(SeriesChartView* view, const char* name) {
        SCOPED_TRACE(name);
        QCoreApplication::processEvents();
        EXPECT_TRUE(view->chart()->legend()->isVisible());
        EXPECT_GT(visibleKeys(view), 0);
        EXPECT_TRUE(drawn(view));
        const QString png = dir.filePath(QLatin1String(name) + QStringLiteral(".png"));
        const QString svg = dir.filePath(QLatin1String(name) + QStringLiteral(".svg"));
        ASSERT_TRUE(view->savePicture(png));
        ASSERT_TRUE(view->savePicture(svg));
        const QImage picture(png);
        ASSERT_FALSE(picture.isNull());
        // The saved PNG takes the chart's size, not the view's.
        EXPECT_EQ(picture.size(), view->chart()->size().toSize());
        EXPECT_TRUE(drawn(picture, view));
        QSvgRenderer renderer(svg);
        EXPECT_TRUE(renderer.isValid());
        // The SVG's view box must match the same chart size.
        EXPECT_EQ(renderer.viewBoxF().size().toSize(), view->chart()->size().toSize());
    }

    ModelDatabase db;
    MatchRows rows{db.lr};
    QTemporaryDir dir;
};

TEST_F(ChartFramesTest, TeamChartsDrawShowTheirLegendAndSaveAsPictures) {
    struct Case {
        const char* name;
        // Each case returns a fresh frame through the shared TeamChartFrame base.
        std::function<std::unique_ptr<TeamChartFrame>()> make;
        std::size_t series;
    };
    const Case cases[] = {
        {"ground", [this] { return shown<TFrameGroundStats>(); }, 10},
        {"last5", [this] { return shown<TFrameLast5ODHomeGraph>(); }, 8},
        {"morale", [this] { return shown<TFrameTeamMoraleChart>(); }, 3},
        {"members", [this] { return shown<TFrameMembers>(); }, 1},
        {"ranking", [this] { return shown<TFrameRanking>(); }, 2},
    };
    for (const Case& c : cases) {
        std::unique_ptr<TeamChartFrame> frame = c.make();
        // Team frames draw on showChart without waiting for a timer.
        frame->showChart();
        ASSERT_EQ(frame->series().size(), c.series) << c.name;
        expectDrawnAndSaved(frame->chartView(), c.name);
    }
}

TEST_F(ChartFramesTest, PlayerChartsDrawOnceTheTimerFires) {
    auto batting = shown<TFrameBattingChart>();
    batting->ShowPlayerCharts(Batsman);
    // ShowPlayerCharts only starts the timer; the series stay empty until it fires, within 3
    // seconds here, and it stops afterwards.
    EXPECT_TRUE(batting->timer().isActive());
    EXPECT_TRUE(batting->series().empty());
    QTRY_VERIFY_WITH_TIMEOUT(!batting->series().empty(), 3000);
    EXPECT_FALSE(batting->timer().isActive());
    expectDrawnAndSaved(batting->chartView(), "batting");

    auto bowling = shown<TFrameBowlingChart>();
    bowling->ShowPlayerCharts(Bowler);
    QTRY_VERIFY_WITH_TIMEOUT(!bowling->series().empty(), 3000);
    expectDrawnAndSaved(bowling->chartView(), "bowling");
}

TEST_F(ChartFramesTest, PictureAtAChosenSize) {
    auto frame = shown<TFrameMembers>();
    frame->showChart();
    const QSizeF before = frame->chartView()->chart()->size();
    const QString png = dir.filePath(QStringLiteral("big.png"));
    const QString svg = dir.filePath(QStringLiteral("big.svg"));
    ASSERT_TRUE(frame->chartView()->savePicture(png, QSize(1600, 900)));
    ASSERT_TRUE(frame->chartView()->savePicture(svg, QSize(640, 480)));
    EXPECT_EQ(QImage(png).size(), QSize(1600, 900));
    EXPECT_FALSE(QImage(png).isNull());
    EXPECT_EQ(QSvgRenderer(svg).viewBoxF().size().toSize(), QSize(640, 480));
    // The chart on the page keeps its size.
    EXPECT_EQ(frame->chartView()->chart()->size(), before);
    // A folder that does not exist makes savePicture return false.
    EXPECT_FALSE(frame->chartView()->savePicture(dir.filePath(QStringLiteral("no/such/x.png"))));
}

TEST_F(ChartFramesTest, ContextMenuOffersBothSavesAndTheSizeDialogStartsAtTheShownSize) {
    auto frame = shown<TFrameLast5ODHomeGraph>();
    QStringList names;
    for (const QAction* action : frame->chartView()->contextMenu()->actions())
        names << action->objectName();
    EXPECT_TRUE(names.contains(QStringLiteral("ActionSavePicture")));
    EXPECT_TRUE(names.contains(QStringLiteral("ActionSavePictureSized")));
    // "Last 5 OD" switches 3D from its context menu.
    EXPECT_TRUE(names.contains(QStringLiteral("Action3D")));

    // The dialog is built straight from a size, without going through the menu action.
    PictureSizeDialog dialog(QSize(700, 400));
    dialog.show();
    EXPECT_EQ(dialog.pictureSize(), QSize(700, 400));
    dialog.widthBox()->setFocus();
    // Selecting all first makes the typed 1200 replace 700 rather than add to it; the height stays
    // 400.
    dialog.widthBox()->selectAll();
    QTest::keyClicks(dialog.widthBox(), QStringLiteral("1200"));
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pictureSize(), QSize(1200, 400));
}

TEST_F(ChartFramesTest, TickBoxesHideAndShowAtOnceAndEveryDrawFollowsThem) {
    auto frame = shown<TFrameRanking>();
    frame->showChart();
    SeriesChartView* view = frame->chartView();
    EXPECT_TRUE(view->seriesShown(0));
    // The click takes effect at once, before any redraw.
    frame->tickBox(0)->click();
    EXPECT_FALSE(view->seriesShown(0));
    EXPECT_TRUE(view->seriesShown(1));
    // One legend key is left, for the Global series that is still shown.
    EXPECT_EQ(visibleKeys(view), 1);
    // A redraw keeps the unticked series hidden, and ticking shows it again without one.
    frame->draw();
    EXPECT_FALSE(view->seriesShown(0));
    frame->tickBox(0)->click();
    EXPECT_TRUE(view->seriesShown(0));
    EXPECT_EQ(visibleKeys(view), 2);
}

TEST_F(ChartFramesTest, ChartHiddenForOnePlayerShowsAgainForTheNext) {
    auto frame = shown<TFrameBattingChart>();
    frame->ShowPlayerCharts(Rookie); // never batted
    // draw() is called directly so that the test need not wait for the timer.
    frame->draw();
    // With no innings the series is hidden and has no legend key.
    EXPECT_FALSE(frame->chartView()->seriesShown(0));
    EXPECT_EQ(visibleKeys(frame->chartView()), 0);
    frame->ShowPlayerCharts(Batsman);
    frame->draw();
    // The next player's data shows both series again; the hidden state is not carried over.
    EXPECT_TRUE(frame->chartView()->seriesShown(0));
    EXPECT_TRUE(frame->chartView()->seriesShown(1));
}

TEST_F(ChartFramesTest, ChoosersRestartTheTimerAndTheDrawFollowsThem) {
    auto frame = shown<TFrameBattingChart>();
    frame->ShowPlayerCharts(Batsman);
    frame->draw();
    // All six innings are drawn under the default All filter.
    ASSERT_EQ(frame->series()[0].points.size(), 6u);
    QComboBox* type = frame->gameType();
    type->setFocus();
    // Down moves from All to One Day, which restarts the timer; match 4 is type 4, so five innings
    // remain.
    QTest::keyClick(type, Qt::Key_Down); // "One Day"
    EXPECT_EQ(type->currentText(), QStringLiteral("One Day"));
    EXPECT_TRUE(frame->timer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!frame->timer().isActive(), 3000);
    EXPECT_EQ(frame->series()[0].points.size(), 5u);

    auto seasons = shown<TFrameMembers>();
    seasons->showChart();
    EXPECT_EQ(seasons->chooser()->currentText(), QStringLiteral("All"));
    // The members frame waits 500 ms after a change before it draws.
    EXPECT_EQ(seasons->timer().interval(), 500);
    // The chooser holds season numbers as item data; stepping one key at a time passes through
    // each entry down to season 13.
    const int season13 = seasons->chooser()->findData(13);
    ASSERT_GE(season13, 0);
    seasons->chooser()->setFocus();
    while (seasons->chooser()->currentIndex() < season13)
        QTest::keyClick(seasons->chooser(), Qt::Key_Down);
    EXPECT_TRUE(seasons->timer().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!seasons->timer().isActive(), 3000);
    // Season 13 runs from 30 May to 19 September 2009, so all eight snapshots, 1 June to 20 July,
    // fall in it; week 5's zero is filled, not dropped.
    EXPECT_EQ(seasons->series()[0].points.size(), 8u);
}

TEST_F(ChartFramesTest, PlayerChartsShowTheirSideOfTheFilterPanel) {
    auto batting = shown<TFrameBattingChart>();
    auto bowling = shown<TFrameBowlingChart>();
    using Panel = PlayerFilterPanel;
    EXPECT_TRUE(batting->filterPanel()->chooser(Panel::BattingPosition)->isVisible());
    EXPECT_FALSE(batting->filterPanel()->chooser(Panel::BowlingOrders)->isVisible());
    EXPECT_TRUE(bowling->filterPanel()->chooser(Panel::BowlingPosition)->isVisible());
    EXPECT_FALSE(bowling->filterPanel()->chooser(Panel::BattingPosition)->isVisible());
    // All, followed by seven further entries.
    EXPECT_EQ(batting->gameType()->count(), 8);
    EXPECT_EQ(batting->gameType()->itemText(0), QStringLiteral("All"));
    bowling->ShowPlayerCharts(Bowler);
    QComboBox* weather = bowling->filterPanel()->chooser(Panel::Weather);
    // Every one of the bowler's matches has weather 4, so a single entry follows the first: sunny.
    ASSERT_EQ(weather->count(), 2);
    EXPECT_EQ(weather->itemText(1), QStringLiteral("sunny"));
}

TEST_F(ChartFramesTest, ThreeDFollowsItsSettingAndDropsTheLineMarkers) {
    auto frame = shown<TFrameTeamMoraleChart>();
    frame->showChart();
    // With GraphMoral unset, the box starts ticked.
    ASSERT_TRUE(frame->threeDBox()->isChecked());
    // In 3D the line draws no point markers; the first drawn part of series 0 is looked up again
    // after the click.
    auto* line = qobject_cast<QLineSeries*>(frame->chartView()->drawnSeries(0).front());
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->pointsVisible());
    frame->threeDBox()->click();
    line = qobject_cast<QLineSeries*>(frame->chartView()->drawnSeries(0).front());
    EXPECT_TRUE(line->pointsVisible());

    // GraphMoral 1 is read on the next showChart and leaves the box unticked.
    db.setSetting("GraphMoral", 1);
    frame->showChart();
    EXPECT_FALSE(frame->threeDBox()->isChecked());
}

TEST_F(ChartFramesTest, MoraleAxisSpeaksInWordsAndRankOneIsAtTheTop) {
    auto morale = shown<TFrameTeamMoraleChart>();
    morale->showChart();
    const QList<QAbstractAxis*> moraleAxes = morale->chartView()->chart()->axes(Qt::Vertical);
    ASSERT_EQ(moraleAxes.size(), 1);
    auto* words = qobject_cast<QCategoryAxis*>(moraleAxes.front());
    ASSERT_TRUE(words);
    const QStringList labels = words->categoriesLabels();
    // Nine morale words label the vertical category axis, from desolate first to over the moon
    // last.
    ASSERT_EQ(labels.size(), 9);
    EXPECT_EQ(labels.front(), QStringLiteral("desolate"));
    EXPECT_EQ(labels.back(), QStringLiteral("over the moon"));

    auto ranking = shown<TFrameRanking>();
    ranking->showChart();
    auto* ranks =
        qobject_cast<QValueAxis*>(ranking->chartView()->chart()->axes(Qt::Vertical).front());
    ASSERT_TRUE(ranks);
    // The rank axis is reversed, so rank 1 sits at the top.
    EXPECT_TRUE(ranks->isReverse());
}

TEST_F(ChartFramesTest, MatchImportsRedrawTheGroundAndTheLastFiveHomeMatches) {
    auto ground = shown<TFrameGroundStats>();
    auto last5 = shown<TFrameLast5ODHomeGraph>();
    // Loading with LoadStep fills the series before any import.
    ground->load(TFrameGroundStats::LoadStep);
    last5->load(TFrameLast5ODHomeGraph::LoadStep);
    // Series 0 holds match 6's standing, 2000 + 600.
    ASSERT_EQ(last5->series()[0].points.back().y, 2600);
    // Match 9 becomes the newest type-3 match, with standing 2999.
    rows.match({.id = 9, .type = 3, .date = QDate(2009, 9, 1)});
    db.exec(QStringLiteral("update LRMatches set LRM_Standing = 2999 where LRM_MatchID = 9"));
    MainWindowPage::ImportedKinds imported{};
    imported[ikMatch] = true;
    // A match import reloads both frames, so match 9 becomes the last point; series 1 of the
    // ground chart is Standing.
    ground->reloadAfterImport(imported);
    last5->reloadAfterImport(imported);
    EXPECT_EQ(last5->series()[0].points.back().y, 2999);
    EXPECT_EQ(ground->series()[1].points.back().y, 2999);
    // A club page changes neither.
    db.exec(QStringLiteral("update LRMatches set LRM_Standing = 1 where LRM_MatchID = 9"));
    // A club-info import starts no reload, so the changed standing of 1 is not read.
    MainWindowPage::ImportedKinds club{};
    club[ikClubInfo] = true;
    last5->reloadAfterImport(club);
    EXPECT_EQ(last5->series()[0].points.back().y, 2999);
}

TEST_F(ChartFramesTest, GroundWithoutHomeMatchesOfTheTypeDrawsAnEmptyChart) {
    auto frame = shown<TFrameGroundStats>();
    frame->showChart();
    QComboBox* type = frame->chooser();
    EXPECT_EQ(type->currentText(), QStringLiteral("One Day"));
    // No match here has type 7, so all ten series are hidden.
    type->setCurrentIndex(type->findData(7));
    frame->draw();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(frame->chartView()->seriesShown(i)) << i;
}

} // namespace
