/*
 * Tests a page whose grid shows weeks per training kind and age, read from the LRTraining table.
 * SetUp replaces the table's rows with two known ones and shows the page. The tests check that the
 * grid fills only at the page's own load step, how cells, headers and absent pairs read, and that
 * a double-click or Return emits editRequested with the row's kind.
 */
#include "support/ModelDatabase.h"
#include "support/QStringPrinter.h"
#include "views/training/ui/TFrameTrainingInfo.h"

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The page on its own over a training weeks table with one hand-made row and one value that is
// not a number.
class TFrameTrainingInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.exec(QStringLiteral("delete from LRTraining"));
        db.exec(QStringLiteral(
            "insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(20,3,'6')"));
        db.exec(QStringLiteral(
            "insert into LRTraining(LRT_Age,LRT_Type,LRT_Weeks) values(35,16,'11.1')"));
        page.show();
    }
    QString cell(int kind, int age) const {
        const QTableWidgetItem* item = page.grid()->item(kind + 1, age - 16);
        return item ? item->text() : QStringLiteral("<none>");
    }

    ModelDatabase db;
    // Declared after db, so the database exists before the page takes db.lr.
    TFrameTrainingInfo page{db.lr};
};

} // namespace

TEST_F(TFrameTrainingInfoTest, FilledAtItsLoadStepOnly) {
    for (int step = 1; step <= MainWindowPage::LoadSteps; ++step) {
        if (step != TFrameTrainingInfo::LoadStep)
            page.load(step);
    }
    // Every other step has run, yet the inserted cell is still absent.
    EXPECT_EQ(cell(3, 20), QStringLiteral("<none>"));
    page.load(TFrameTrainingInfo::LoadStep);
    EXPECT_EQ(cell(3, 20), QStringLiteral("  6.00"));
}

TEST_F(TFrameTrainingInfoTest, CellsHeadersAndMissingRows) {
    page.refill();
    const struct {
        int row;
        int column;
        const char* text;
    } cases[] = {{0, 0, ""},          {0, 1, "17"},         {0, 19, "35"},
                 {4, 4, "  6.00"},    {17, 19, "11.10"},    {1, 1, "0"},
                 {4, 5, "0"}};
    // Headers run from age 17 in column 1 to 35 in column 19. '11.1' shows with two decimals, and
    // kind and age pairs with no stored row show "0".
    for (const auto& c : cases)
        EXPECT_EQ(page.grid()->item(c.row, c.column)->text(), QLatin1String(c.text))
            << c.row << "," << c.column;
    // One header row plus kinds 0 to 16, and one header column plus ages 17 to 35.
    EXPECT_EQ(page.grid()->rowCount(), 18);
    EXPECT_EQ(page.grid()->columnCount(), 20);
}

TEST_F(TFrameTrainingInfoTest, DoubleClickAndEnterAskForTheRowsKind) {
    page.refill();
    QSignalSpy asked(&page, &TFrameTrainingInfo::editRequested);
    const struct {
        int row;
        int kind;
    } cases[] = {{0, 0}, {1, 0}, {4, 3}, {17, 16}};
    // Row 0, the header row, asks for kind 0 like row 1; every other case asks for row - 1.
    for (const auto& c : cases) {
        QTableWidget* grid = page.grid();
        grid->setCurrentCell(c.row, 1);
        // Row 17 may lie below the visible area; scrolling first makes its rectangle land on the
        // cell.
        grid->scrollTo(grid->model()->index(c.row, 1));
        const QPoint at = grid->visualRect(grid->model()->index(c.row, 1)).center();
        // A user's double-click: the first click selects, the second opens.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        ASSERT_FALSE(asked.isEmpty()) << c.row;
        EXPECT_EQ(asked.takeLast().at(0).toInt(), c.kind) << c.row;
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        ASSERT_FALSE(asked.isEmpty()) << c.row;
        EXPECT_EQ(asked.takeLast().at(0).toInt(), c.kind) << c.row;
        // Drops any further emissions so the next case sees only its own.
        asked.clear();
    }
}
